// One line of plain text that is as wide as its text, up to a limit at which it is cut, and stays at an anchor.
#pragma once

#include "display/TextField.h"

namespace marrowick::halvix {

class HalvixTextField : public TextField {
public:
    static constexpr std::string_view LEFT = "left";
    static constexpr std::string_view RIGHT = "right";
    static constexpr std::string_view CENTER = "center";  // within the largest width, wherever the anchor is

    HalvixTextField(Vector2 anchor, Vector2 maxSize, std::string_view alignment, const TextStyle& style);

    // Safe for text from outside, however long.
    void SetText(std::string_view text);
    void SetAnchor(Vector2 anchor);
    std::string_view align() const { return _align; }
    void align(std::string_view alignment);

private:
    void resize();

    Vector2 m_anchor;
    Vector2 m_maxSize;
    std::string _align;
};

}  // namespace marrowick::halvix
