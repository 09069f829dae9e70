// What stands in front of the battle, as the screen shows it.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "display/Clip.h"
#include "hosts/headless/driver/Driver.h"

namespace marrowick {

// The window in front of the battle, which holds it and takes every click, or null when there is none. A window on
// its way out no longer counts, nor do a question and the lesson's last page, which leave the battle going.
inline const Clip* ModalInFront(Driver& game) {
    constexpr std::string_view kBesideThePlay[] = {"InstructionsPinchWindowAnimation"};
    const DisplayObject* blocker = game.Find("blocker");
    const auto* wrapper = blocker ? dynamic_cast<const Clip*>(blocker->Parent()) : nullptr;
    if (!wrapper || !wrapper->HasLabel("out") || wrapper->CurrentLabel() == "out") return nullptr;
    const bool beside = std::find(std::begin(kBesideThePlay), std::end(kBesideThePlay), wrapper->ClipName()) !=
                        std::end(kBesideThePlay);
    return beside ? nullptr : wrapper;
}

// The line of the conversation as far as it has been typed, or nothing when no conversation is shown.
inline std::string Said(Driver& game) {
    constexpr const char* kLine = "txtDialogue/txt";
    return game.Visible(kLine) ? game.Text(kLine) : "";
}

// The day's reward window, at any of its days.
inline bool DailyShown(Driver& game) { return game.Visible("reward0"); }

}  // namespace marrowick
