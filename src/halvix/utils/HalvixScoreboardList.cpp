/*
 * Shows a column of rows through a mask of fixed size. Each change of list swaps the rows, decides
 * from their width whether the scrollbar appears, then has the scrollbar measure them and starts
 * at the top.
 */
#include "halvix/utils/HalvixScoreboardList.h"

#include "halvix/utils/HalvixScrollbar.h"
#include "halvix/utils/Looks.h"

namespace marrowick::halvix {

HalvixScoreboardList::HalvixScoreboardList(double width, double height) : list_width(width), list_height(height) {
    SetName("entry_list");
    m_shade.FillRect({0, 0, width, height}, Black(0.3));
    entry_container.SetName("entry_container");
    entry_container.SetMouseChildren(false);
    shine.SetInteractive(false);
    shine.SetHeight(height);
    entry_mask.FillRect({0, 0, width, height}, Black(1));
    SetMask(entry_mask);
    scrollbar = std::make_shared<HalvixScrollbar>(entry_container, entry_mask);
    scrollbar->SetX(width - HalvixScrollbar::kWidth);
    ShowScrollbar(false);
}

void HalvixScoreboardList::changeList(const Rows& rows) {
    entry_container.RemoveChildren();
    // Rows come with their width already set; a first row whose width differs from the list's
    // means that room was left for the scrollbar.
    ShowScrollbar(!rows.empty() && rows.front()->entry_width != list_width);
    for (size_t i = 0; i < rows.size(); ++i) {
        entry_container.AddChild(rows[i]).SetY(static_cast<double>(i) * rows[i]->entry_height);
    }
    // The scrollbar counts the container's children, so this must follow the loop.
    scrollbar->setup(entry_container, entry_mask);
    entry_container.SetY(0);
}

void HalvixScoreboardList::ShowScrollbar(bool show) {
    if (show) {
        AddChild(scrollbar);
    } else {
        RemoveChild(*scrollbar);
    }
    entry_container.SetHandCursor(show);
    shine.SetWidth(list_width - (show ? HalvixScrollbar::kWidth : 0));
}

}  // namespace marrowick::halvix
