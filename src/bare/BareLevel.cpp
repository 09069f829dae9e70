// A battle screen that only shows the world.
#include "shell/State.h"

namespace marrowick {
namespace {

const Behaviour<State> kLevel("Level");

}  // namespace
}  // namespace marrowick
