// What the library holds: sprites and clips as read from the assets, ready to be copied onto the stage. The format
// that they are written in is described in docs/assets.md.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "display/Geometry.h"

namespace marrowick {

class Clip;
class Font;
struct Blueprint;
struct ClipDefinition;

struct SpriteArt {
    Rect bounds;  // stage units, about its origin
    std::int16_t texture = 0;
    std::uint16_t u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// What a timeline does to an object on one frame, on top of the object's own properties.
struct Pose {
    Matrix matrix;
    float alpha = 1;
    float brightness = 0;
    const SpriteArt* art = nullptr;
    bool visible = true;
};

struct TextStyle {
    enum class Align { Start, Middle, End };
    enum class Overflow { Shrink, Cut };

    const Font* font = nullptr;  // null for the library's "text"
    double size = 16;
    Color color = Color::Rgb(0x891908);
    Align align = Align::Middle;
    Align valign = Align::Middle;
    bool wrap = false;
    bool italic = false;
    Overflow overflow = Overflow::Shrink;
    double leading = 1.2;  // the height of a line, in sizes
    Color outline;
    double outlineWidth = 0;
    Color shadow;
    Vector2 shadowOffset;
};

struct SpriteDefinition {
    const SpriteArt* art = nullptr;
    Vector2 size;   // 0 on an axis that is not stretched
    Vector2 slice;  // the borders that keep their size
};

struct TextDefinition {
    Rect box;
    TextStyle style;
    std::string markup;
};

struct RectDefinition {
    Rect box;
    Color top;
    Color bottom;
    double radius = 0;
    double feather = 0;
    bool mask = false;
};

struct ChildDefinition {
    std::variant<SpriteDefinition, TextDefinition, RectDefinition, const ClipDefinition*> content;
    std::string name;
    Vector2 position;
    Vector2 scale{1, 1};
    double rotation = 0;
    double alpha = 1;
    ColorTransform color;
    bool visible = true;
    bool mouse = true;
    std::vector<std::pair<std::string, std::string>> properties;
};

struct ClipDefinition {
    using Factory = std::shared_ptr<Clip> (*)(const Blueprint&);

    struct Label {
        std::string name;
        int frame;
    };
    struct Frame {
        bool stop = false;
        int loopTo = 0;
    };
    using Track = std::vector<size_t>;  // indices of children, from the clip down to the animated object

    // 0 when there is no such label.
    int FrameOf(std::string_view label) const;
    // The last label at or before the frame, or an empty text.
    std::string_view LabelAt(int frame) const;
    const Pose* PosesAt(int frame) const { return poses.data() + (frame - 1) * tracks.size(); }

    std::string name;
    Factory factory = nullptr;  // null for a clip without a class
    bool randomPhase = false;
    std::vector<Label> labels;  // by frame
    std::vector<Frame> frames{1};
    std::vector<ChildDefinition> children;
    std::vector<Track> tracks;
    // Frame after frame, one for each track: what a clip needs to draw itself lies together in memory.
    std::vector<Pose> poses;
};

// What a clip is built from. Clip classes take it as their constructor's first argument and hand it to their base.
struct Blueprint {
    const ClipDefinition& clip;
    const ChildDefinition* placement = nullptr;  // its entry in its parent's layout, if it has one
};

}  // namespace marrowick
