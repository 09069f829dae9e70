// The plain sheet that a stand-in lays over the whole game where a device would show a view of its own.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "display/Container.h"

namespace marrowick {

class Cover : public Container {
public:
    struct Button {
        std::string_view name;
        std::string_view label;
        std::function<void()> pressed;
    };

    // Puts one on top of the stage, where it catches all input. It is named "sandboxCover", and its texts
    // "txtCoverTitle" and "txtCoverBody".
    static Cover& Show(std::string_view title, std::string_view body, std::vector<Button> buttons);
};

}  // namespace marrowick
