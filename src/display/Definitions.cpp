/*
 * Looks up labels by name or by frame, scanning the list from its start.
 */
#include "display/Definitions.h"

namespace marrowick {

int ClipDefinition::FrameOf(std::string_view label) const {
    for (const Label& candidate : labels) {
        if (candidate.name == label) return candidate.frame;
    }
    return 0;
}

std::string_view ClipDefinition::LabelAt(int frame) const {
    std::string_view current;
    for (const Label& label : labels) {
        // Needs labels in frame order, since a later match replaces an earlier one.
        if (label.frame <= frame) current = label.name;
    }
    return current;
}

}  // namespace marrowick
