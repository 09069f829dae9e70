/*
 * Fits a text field's box to its text, within a largest size, and moves the box to suit the
 * alignment; each setter ends in resize so that text, box and position stay in step.
 */
#include "halvix/utils/HalvixTextField.h"

#include "halvix/utils/Texts.h"

namespace marrowick::halvix {
namespace {

constexpr double kGutter = 2;  // above the text

}  // namespace

HalvixTextField::HalvixTextField(Vector2 anchor, Vector2 maxSize, std::string_view alignment, const TextStyle& style)
    : TextField({}, style), m_anchor(anchor), m_maxSize(maxSize), _align(alignment) {
    resize();
}

void HalvixTextField::SetText(std::string_view text) {
    TextField::SetText(ForDisplay(text));
    resize();
}

void HalvixTextField::SetAnchor(Vector2 anchor) {
    m_anchor = anchor;
    resize();
}

void HalvixTextField::align(std::string_view alignment) {
    _align = alignment;
    resize();
}

void HalvixTextField::resize() {
    const double width = std::min(TextWidth(), m_maxSize.x);
    SetBox({0, kGutter, width, std::min(TextHeight(), m_maxSize.y)});
    // With a width of 40, a right anchor at 300 gives 260, and centring in a largest width of 100
    // gives 30.
    const double x = _align == RIGHT ? m_anchor.x - width : _align == CENTER ? (m_maxSize.x - width) / 2 : m_anchor.x;
    MoveTo({x, m_anchor.y});
}

}  // namespace marrowick::halvix
