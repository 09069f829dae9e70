// The streak that a shot leaves behind: a ribbon through the last few places where the shot has been, widest at the
// shot, narrowing to a point and fading as it goes back. It is a child of the shot and is drawn behind it, but its
// places are those of the shot's own parent, so the shot's turning does not turn it. The shot is moved by code, never
// by a timeline.
#pragma once

#include <array>
#include <span>

#include "display/DisplayObject.h"

namespace marrowick {

class Trail : public DisplayObject {
public:
    static constexpr size_t kPlaces = 7;

    struct Look {
        Color color;
        double width;         // at the shot, in units
        size_t places;        // up to kPlaces
        int framesApart = 1;  // between two places behind the shot
    };

    explicit Trail(const Look& look);

    // Starts a new flight from that place.
    void Restart(Vector2 place);
    // Where the shot is now. Once it stands still, the trail draws in behind it.
    void Follow(Vector2 place);
    // Newest first.
    std::span<const Vector2> Places() const { return {m_places.data(), m_count}; }

protected:
    // It is only seen, and is never measured or hit.
    std::optional<Rect> LocalBounds() const override { return std::nullopt; }
    void DrawContents(Painter& painter, const DrawState& state) override;

private:
    const Look m_look;
    const SpriteArt& m_art;
    std::array<Vector2, kPlaces> m_places;
    size_t m_count = 0;
    int m_framesSincePlace = 0;
};

}  // namespace marrowick
