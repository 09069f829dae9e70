/*
 * Turns written keys into one sorted map per property and samples them for a frame. Add parses and
 * stores a key, ValueAt blends the two keys around a frame, and PoseAt combines the properties
 * with the spans and the latest art. Keys may be added in any frame order.
 */
#include "display/Keyframes.h"

#include <algorithm>
#include <cmath>

#include "platform/Format.h"

namespace marrowick {
namespace {

// Dips below 0 before it rises, to about -0.088 halfway, and ends at 1.
double WindUp(double t) { return t * t * (2.70158 * t - 1.70158); }

double Bounce(double t) {
    // The end of each arc, its middle, and how near it comes to rest.
    constexpr double kArcs[][3] = {{1, 0, 0}, {2, 1.5, 0.75}, {2.5, 2.25, 0.9375}, {2.75, 2.625, 0.984375}};
    // At t = 0.5 this is 1.375, in the second arc: 0.125 squared + 0.75 = 0.766. At t = 1 no arc
    // matches and the result is 1.
    const double along = t * 2.75;
    for (const auto& [end, middle, height] : kArcs) {
        if (along < end) return (along - middle) * (along - middle) + height;
    }
    return 1;
}

// Holds the earlier key's value right up to the frame of the next key.
double Step(double /*t*/) { return 0; }

constexpr std::pair<std::string_view, double (*)(double)> kEases[] = {
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"inout", [](double t) { return t * t * (3 - 2 * t); }},
    {"windup", WindUp},
    {"back", [](double t) { return 1 - WindUp(1 - t); }},
    {"bounce", Bounce},
    {"step", Step},
};

// In the order of the Property enum, since a name's position here is used as its index into
// m_keys.
constexpr std::string_view kPropertyNames[] = {"x",      "y",     "rotation",   "scale",  "scaleX",
                                               "scaleY", "alpha", "brightness", "visible"};

}  // namespace

bool Keyframes::Add(std::string_view property, int frame, std::string_view key) {
    const size_t tilde = key.find('~');
    const std::string_view easeName = tilde == std::string_view::npos ? "linear" : key.substr(tilde + 1);
    const auto* ease =
        std::find_if(std::begin(kEases), std::end(kEases), [&](const auto& e) { return e.first == easeName; });
    const auto index = std::find(std::begin(kPropertyNames), std::end(kPropertyNames), property) - kPropertyNames;
    const std::optional<double> value = ParseNumber(key.substr(0, tilde));
    // A name that is not found gives the end position, which equals kProperties. Nothing is stored
    // unless all three parts are good.
    if (index == kProperties || ease == std::end(kEases) || !value) return false;
    // A second key on the same frame replaces the first. Visibility ignores the ease it was given,
    // as it has no halfway.
    m_keys[index][frame] = {*value, index == Visible ? Step : ease->second};
    return true;
}

double Keyframes::ValueAt(Property property, int frame, double atRest) const {
    const std::map<int, Key>& keys = m_keys[property];
    if (keys.empty()) return atRest;
    const auto next = keys.upper_bound(frame);
    // Before the first key its value already holds, and after the last key that one stays.
    if (next == keys.begin()) return next->second.value;
    const auto& [from, key] = *std::prev(next);
    if (next == keys.end()) return key.value;
    // The ease belongs to the key being approached. From 0 on frame 10 to 100 on frame 20 with
    // `in`, frame 15 is halfway, eased to 0.25, so the value is 25.
    const double progress = next->second.ease(static_cast<double>(frame - from) / (next->first - from));
    return key.value + (next->second.value - key.value) * progress;
}

Pose Keyframes::PoseAt(int frame) const {
    const double scale = ValueAt(Scale, frame, 1);
    Pose pose{Matrix::Linear(scale * ValueAt(ScaleX, frame, 1), scale * ValueAt(ScaleY, frame, 1),
                             ValueAt(Rotation, frame, 0))};
    pose.matrix.tx = static_cast<float>(ValueAt(X, frame, 0));
    pose.matrix.ty = static_cast<float>(ValueAt(Y, frame, 0));
    // Eases such as `back` overshoot their keys, so the result is brought back into range.
    pose.alpha = static_cast<float>(std::clamp(ValueAt(Alpha, frame, 1), 0.0, 1.0));
    pose.brightness = static_cast<float>(std::clamp(ValueAt(Brightness, frame, 0), -1.0, 1.0));

    // Both ends of a span count as inside.
    const auto covers = [frame](const auto& span) { return span.first <= frame && frame <= span.second; };
    pose.visible =
        ValueAt(Visible, frame, 1) != 0 && (m_spans.empty() || std::any_of(m_spans.begin(), m_spans.end(), covers));
    if (const auto next = m_art.upper_bound(frame); next != m_art.begin()) pose.art = std::prev(next)->second;
    return pose;
}

}  // namespace marrowick
