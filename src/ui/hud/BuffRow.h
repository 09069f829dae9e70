// A row of buff icons on a panel. It starts at the panel's marker "buffIconSpawn", and takes no pointer input.
#pragma once

#include <vector>

#include "display/Clip.h"

namespace marrowick {

class BuffRow {
public:
    enum Direction { Leftwards = -1, Rightwards = 1 };

    BuffRow(Clip& panel, Direction direction);

    void Clear();
    // With an icon key: "spell0" to "spell9", "general" or "aura".
    void Add(std::string_view key);
    // Does nothing past the end of the row.
    void ShowSeconds(size_t position, int seconds);

private:
    struct Icon {
        Clip* clip;
        int seconds;  // as shown; -1 for none
    };

    Clip& m_panel;
    Clip& m_marker;
    Direction m_direction;
    std::vector<Icon> m_icons;
};

}  // namespace marrowick
