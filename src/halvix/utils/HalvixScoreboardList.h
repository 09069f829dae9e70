// The scoreboard's window on the rows of one period, with a scrollbar when the rows have left room for one.
#pragma once

#include "display/Clip.h"
#include "display/Shape.h"
#include "halvix/utils/HalvixScoreboardEntry.h"

namespace marrowick::halvix {

class HalvixScrollbar;

class HalvixScoreboardList : public Container {
public:
    HalvixScoreboardList(double width, double height);

    // Shows the rows from the first on.
    void changeList(const Rows& rows);

    const double list_width;
    const double list_height;

private:
    void ShowScrollbar(bool show);

    Shape& m_shade = AddChild(std::make_shared<Shape>());
    Container& entry_container = AddChild(std::make_shared<Container>());
    Clip& shine = AddChild(Create("ScoreboardShine"));
    Shape& entry_mask = AddChild(std::make_shared<Shape>());
    std::shared_ptr<HalvixScrollbar> scrollbar;
};

}  // namespace marrowick::halvix
