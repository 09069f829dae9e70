// The keys that a clip's tracks give one object, and the pose that they make on each frame.
#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "display/Definitions.h"

namespace marrowick {

class Keyframes {
public:
    // Adds one key, written as `0.5` or `0.5~out`. False when the property, the number or the ease is none that we
    // know.
    bool Add(std::string_view property, int frame, std::string_view key);
    void AddArt(int frame, const SpriteArt* art) { m_art[frame] = art; }
    // Once this is called, the object is in the frame only during the spans given.
    void ShowDuring(int first, int last) { m_spans.emplace_back(first, last); }

    Pose PoseAt(int frame) const;

private:
    enum Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Brightness, Visible, kProperties };
    struct Key {
        double value;
        double (*ease)(double);
    };

    double ValueAt(Property property, int frame, double atRest) const;

    std::array<std::map<int, Key>, kProperties> m_keys;
    std::map<int, const SpriteArt*> m_art;
    std::vector<std::pair<int, int>> m_spans;
};

}  // namespace marrowick
