// What the controls of the kit have in common.
#pragma once

#include <functional>

#include "display/DisplayObject.h"

namespace marrowick {

using Action = std::function<void()>;

// For a control that cannot be used just now.
inline constexpr ColorTransform kDarkened = ColorTransform::Brightness(-0.35);

inline void Darken(DisplayObject& object, bool dark) { object.SetColoring(dark ? kDarkened : ColorTransform{}); }

// An action that is not set is skipped.
inline void Perform(const Action& action) {
    if (action) action();
}

// For a child that only some of a control's layouts have.
inline void ShowIfPresent(DisplayObject* object, bool visible) {
    if (object) object->SetVisible(visible);
}

void PlayEnterSound();
void PlayPressSound();

}  // namespace marrowick
