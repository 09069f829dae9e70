#include <gmock/gmock.h>

#include "hosts/headless/driver/Driver.h"

namespace marrowick {
namespace {

TEST(Assets, LackNoSpriteLabelClassOrGlyph) {
    for (const std::string& problem : Driver::Assets().Problems()) {
        ADD_FAILURE() << problem;
    }
}

}  // namespace
}  // namespace marrowick
