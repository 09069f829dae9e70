/*
 * Lays out buff icons side by side from a hidden marker clip. The vector's order is the order on
 * screen, and its length gives the next icon's place, so Clear and Add must run before ShowSeconds
 * can address a position.
 */
#include "ui/hud/BuffRow.h"

#include <cmath>

#include "display/TextField.h"
#include "platform/Format.h"

namespace marrowick {
namespace {

constexpr double kGap = 5;

}  // namespace

BuffRow::BuffRow(Clip& panel, Direction direction)
    : m_panel(panel), m_marker(panel.Child("buffIconSpawn")), m_direction(direction) {
    m_marker.SetVisible(false);
    m_marker.SetEnabled(false);
}

void BuffRow::Clear() {
    for (const Icon& icon : m_icons) icon.clip->RemoveFromParent();
    m_icons.clear();
}

void BuffRow::Add(std::string_view key) {
    // Whole pixels only: a marker 40.6 wide gives trunc(45.6) = 45, so in a Leftwards row the
    // third icon stands at -90.
    const double step = static_cast<int>(m_direction) * std::trunc(m_marker.Width() + kGap);
    Clip& icon = m_panel.AddChild(Create("BuffIcon"));
    icon.SetName(Format("buff_{}", key));
    icon.GotoAndStop(key);
    icon.SetInteractive(false);
    icon.MoveTo(m_marker.Position() + Vector2{step * static_cast<double>(m_icons.size()), 0});
    m_icons.push_back({&icon, -1});
}

void BuffRow::ShowSeconds(size_t position, int seconds) {
    // The exchange stores the new value and yields the old one, so the text is written only on a
    // change.
    if (position >= m_icons.size() || std::exchange(m_icons[position].seconds, seconds) == seconds) return;
    for (const std::string_view name : {"duration", "duration_drop"}) {
        m_icons[position].clip->Child<TextField>(name).SetText(Format("{}", seconds));
    }
}

}  // namespace marrowick
