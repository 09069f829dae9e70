// One of the level selector's medallions. A click selects the level that it shows.
#pragma once

#include "display/Clip.h"
#include "display/TextField.h"

namespace marrowick {

class LevelPanel;

class LevelIcon : public Clip {
public:
    LevelIcon(const Blueprint& blueprint, LevelPanel& levelPanel);

    // Hides the icon for an index that names no level within the player's reach.
    void Update(int index);
    void mouseClick();
    void eventMouseOver();

private:
    LevelPanel& m_levelPanel;
    TextField& m_txtLevel = Child<TextField>("txtLevel");
    DisplayObject& m_indicator = Child<DisplayObject>("indicator");
    DisplayObject& m_selectedArrow = Child<DisplayObject>("selectedLevelAnimation");
    int m_index = -1;
};

}  // namespace marrowick
