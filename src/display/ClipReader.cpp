/*
 * Turns the parsed XML of the clip files into clip definitions with a pose for each track on each
 * frame. Read first gathers the named elements, then Resolve defines clips on demand, so a clip
 * may hold one that is written later. Define collects a timeline in a Draft, runs the work that
 * had to wait for labels and children, fixes the length and computes the poses. A mistake is noted
 * by Complain and reading goes on with a fallback, while m_open stops clips and pastes that
 * contain themselves.
 */
#include "display/ClipReader.h"

#include <algorithm>
#include <functional>
#include <list>

#include "display/Clip.h"
#include "display/TextLayout.h"
#include "platform/Format.h"

namespace marrowick {
namespace {

constexpr std::string_view kLabelPlaceholder = "{label}";
constexpr int kLongestTimeline = 10'000;

std::string_view AttributeOf(const XmlElement& element, std::string_view name) {
    const std::string* value = element.Attribute(name);
    return value ? std::string_view(*value) : std::string_view();
}

// "idle:1" gives "idle" and "1"; without the separator the second is empty.
std::pair<std::string_view, std::string_view> Halves(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string_view::npos ? std::string_view() : text.substr(at + 1)};
}

void Replace(std::string& text, std::string_view placeholder, std::string_view value) {
    // The search goes on behind the inserted value, so a value that itself contains the
    // placeholder is not filled in again and the loop ends.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

void FillIn(XmlElement& element, std::string_view placeholder, std::string_view value) {
    Replace(element.text, placeholder, value);
    for (auto& attribute : element.attributes) Replace(attribute.second, placeholder, value);
    for (XmlElement& child : element.children) FillIn(child, placeholder, value);
}

const ClipDefinition* ClipOf(const ChildDefinition& child) {
    const auto* clip = std::get_if<const ClipDefinition*>(&child.content);
    return clip ? *clip : nullptr;
}

// Extends the path to the nearest descendant of that name, and gives it.
const ChildDefinition* Descend(const ClipDefinition& root, std::string_view name, std::vector<size_t>& path) {
    // A breadth-first search, so the nearest match wins over a deeper one of the same name. The
    // queue grows while the loop walks it, which a list allows; a vector could move its elements
    // under the iterators. Each entry carries its own path, which starts with the one passed in.
    std::list<std::pair<const ClipDefinition*, std::vector<size_t>>> queue{{&root, path}};
    for (const auto& [clip, above] : queue) {
        for (size_t i = 0; i < clip->children.size(); ++i) {
            path = above;
            path.push_back(i);
            if (clip->children[i].name == name) return &clip->children[i];
            if (const ClipDefinition* inner = ClipOf(clip->children[i])) queue.emplace_back(inner, path);
        }
    }
    return nullptr;
}

// Whether a clip further down animates the object at the end of the path.
bool AnimatedWithin(const ClipDefinition& clip, std::span<const size_t> path) {
    // For the path {2, 0, 1} it asks whether child 2 has a track {0, 1}, then whether child 0 of
    // that one has a track {1}. An object has a single link to its poses, so two clips cannot both
    // drive it. The path must not be empty.
    const ClipDefinition* inner = ClipOf(clip.children[path.front()]);
    const std::span<const size_t> rest = path.subspan(1);
    if (!inner || rest.empty()) return false;
    const auto same = [rest](const auto& t) { return std::equal(rest.begin(), rest.end(), t.begin(), t.end()); };
    return std::any_of(inner->tracks.begin(), inner->tracks.end(), same) || AnimatedWithin(*inner, rest);
}

}  // namespace

// A clip while it is read.
struct ClipReader::Draft {
    ClipDefinition clip;
    int statedFrames = 0;
    int lastNamedFrame = 1;
    bool stopsEverywhere = false;
    std::vector<int> stops;
    std::vector<std::pair<std::string, bool>> classes;  // best first; true for one that was asked for outright
    std::map<Path, Keyframes> keys;
    // Deferred work and string views point into these elements, so they need a container that does
    // not move them as it grows.
    std::list<XmlElement> pasted;
    // What has to wait until all labels and children are known.
    std::vector<std::function<void()>> later;
    std::vector<std::pair<int, int>> loops;
};

// Reads an element's attributes, and knows which of them nobody has asked for.
class ClipReader::Attributes {
public:
    Attributes(ClipReader& reader, const XmlElement& element) : m_reader(reader), m_unread(element.attributes) {}

    // Takes the attribute out, so a second request for it gets the fallback. A value of several
    // words is therefore fetched once and then split with Figure and Shade.
    std::string Text(std::string_view name, std::string_view fallback = {}) {
        const auto found =
            std::find_if(m_unread.begin(), m_unread.end(), [name](const auto& a) { return a.first == name; });
        if (found == m_unread.end()) return std::string(fallback);
        std::string value = std::move(found->second);
        m_unread.erase(found);
        return value;
    }
    double Number(std::string_view name, double fallback) { return Figure(Text(name), 0, fallback); }
    Color Colour(std::string_view name, Color fallback) { return Shade(Text(name), fallback); }
    bool Flag(std::string_view name, bool fallback) { return Choice(name, "false true", fallback) == 1; }
    Rect Box() { return Rect::Centred(Number("w", 100), Number("h", 24)); }

    // The index of the value among the choices.
    int Choice(std::string_view name, std::string_view choices, int fallback) {
        const std::string value = Text(name);
        const std::vector<std::string_view> words = Split(choices);
        const auto found = std::find(words.begin(), words.end(), value);
        if (found == words.end() && !value.empty()) m_reader.Complain(Format("{} cannot be \"{}\"", name, value));
        return found == words.end() ? fallback : static_cast<int>(found - words.begin());
    }

    // One word of a value that has several.
    double Figure(std::string_view value, size_t word, double fallback) {
        const std::vector<std::string_view> words = Split(value);
        if (word >= words.size()) return fallback;
        const std::optional<double> number = ParseNumber(words[word]);
        if (!number) m_reader.Complain(Format("\"{}\" is no number", words[word]));
        return number.value_or(fallback);
    }
    Color Shade(std::string_view value, Color fallback) {
        if (value.empty()) return fallback;
        const std::optional<Color> color = ParseColor(Halves(value, ' ').first);
        if (!color) m_reader.Complain(Format("\"{}\" is no colour", value));
        return color.value_or(fallback);
    }

    const XmlElement::Attributes& Unread() const { return m_unread; }

private:
    ClipReader& m_reader;
    XmlElement::Attributes m_unread;
};

void ClipReader::Read(const XmlElement& root) {
    for (const XmlElement& file : root.children) {
        for (const XmlElement& element : file.children) {
            m_clipName = AttributeOf(element, "name");
            if (element.name == "font") {
                const auto font = m_library.m_fonts.find(AttributeOf(element, "is"));
                if (font == m_library.m_fonts.end()) {
                    Complain("it is no font that we have");
                } else {
                    m_library.m_fonts[m_clipName] = font->second;
                }
            } else if (!m_sources.emplace(m_clipName, &element).second) {
                Complain("the name is taken");
            }
        }
    }
    // Only now are all names known. A motion is no clip of its own and is read where something
    // pastes it.
    for (const auto& [name, source] : m_sources) {
        if (source->name != "motion") Resolve(name);
    }
}

void ClipReader::Complain(std::string_view mistake) {
    m_library.m_problems.push_back(Format("{}: {}", m_clipName, mistake));
}

const ClipDefinition* ClipReader::Resolve(const std::string& name) {
    if (const ClipDefinition* known = m_library.FindClip(name)) return known;
    const auto source = m_sources.find(name);
    // The insertion into m_open comes last, so it happens only for a clip that is then defined. If
    // A holds B and B holds A, the second request for A finds it open and is refused, where it
    // would otherwise recurse without end.
    if (source == m_sources.end() || source->second->name != "clip" || !m_open.insert(source->second).second) {
        Complain(Format("there is no clip {} that it can hold", name));
        return nullptr;
    }
    std::string outer = std::exchange(m_clipName, name);
    // The right side runs first, so the name is entered only when the definition is complete.
    // Parents keep pointers to definitions, so m_definitions must not move its elements.
    const ClipDefinition* clip = m_library.m_clips[name] = &Define(*source->second, name);
    m_clipName = std::move(outer);
    m_open.erase(source->second);
    return clip;
}

const ClipDefinition& ClipReader::Define(const XmlElement& element, std::string name) {
    Draft draft;
    draft.clip.name = std::move(name);
    ReadTimeline(draft, element, 0);
    // ReadSpans looks for the first label behind a given frame, which needs ascending order. The
    // stable sort keeps labels that share a frame in the order they were read.
    std::stable_sort(draft.clip.labels.begin(), draft.clip.labels.end(),
                     [](const auto& a, const auto& b) { return a.frame < b.frame; });
    for (const auto& finish : draft.later) finish();

    // The clip's own length holds over all that it pastes in.
    const int own = ToInt(ParseNumber(AttributeOf(element, "frames")).value_or(0));
    // With frames="20" and a motion of 30 frames pasted in at 11, statedFrames is 40 but the clip
    // gets 20; without a length of its own it would get 40.
    const int frames =
        std::clamp(own > 0 ? own : std::max(draft.statedFrames, draft.lastNamedFrame), 1, kLongestTimeline);
    // Long enough at first for the highest named frame, so that the stops and loops index within
    // it even when the clip's own length is shorter. The resize then cuts off the excess.
    draft.clip.frames.assign(std::max(frames, draft.lastNamedFrame), {draft.stopsEverywhere});
    for (const int frame : draft.stops) draft.clip.frames[frame - 1].stop = true;
    // Only a backward loop is kept, and 0 means none. Clip::Enter follows loops by recursion and
    // relies on the target being lower.
    for (const auto& [frame, target] : draft.loops) draft.clip.frames[frame - 1].loopTo = target < frame ? target : 0;
    draft.clip.frames.resize(frames);

    BindTracks(draft);
    if (m_classes == Library::Classes::Bound) BindClass(draft);
    return m_library.m_definitions.emplace_back(std::move(draft.clip));
}

// Serves a clip, a group and a pasted element alike. The shift is added to frame numbers as they
// are written: with a shift of 10, frame 1 lands on 11. Labels are stored with the shift applied,
// so looking one up adds no shift again.
void ClipReader::ReadTimeline(Draft& draft, const XmlElement& element, int shift) {
    // The list is in order of preference: a class asked for goes before the clip's own name, and
    // both go before those of elements that are pasted in further down.
    if (const std::string* name = element.Attribute("class")) draft.classes.emplace_back(*name, true);
    if (element.name == "clip") draft.classes.emplace_back(AttributeOf(element, "name"), false);
    draft.clip.randomPhase |= AttributeOf(element, "phase") == "random";
    if (const auto frames = ParseNumber(AttributeOf(element, "frames"))) {
        draft.statedFrames = std::max(draft.statedFrames, ToInt(*frames) + shift);
    }

    // A label without a number stands one frame behind the label before it: "idle walk:10 run"
    // gives the frames 1, 10 and 11 when there is no shift.
    int frame = shift;
    for (const std::string_view entry : Split(AttributeOf(element, "labels"))) {
        const auto [label, number] = Halves(entry, ':');
        frame = number.empty() ? ReadFrame(draft, "1", frame) : ReadFrame(draft, number, shift);
        draft.clip.labels.push_back({std::string(label), frame});
    }
    for (const std::string_view entry : Split(AttributeOf(element, "stops"))) {
        draft.stopsEverywhere |= entry == "all";
        if (entry != "all") draft.stops.push_back(ReadFrame(draft, entry, shift));
    }
    for (const std::string_view entry : Split(AttributeOf(element, "loops"))) {
        // A loop may name a label that a later paste brings in, so it has to wait. The closure
        // refers to the draft and to the element's text, which both last until Define has run it.
        draft.later.emplace_back([this, &draft, entry, shift] {
            const auto [from, to] = Halves(entry, ':');
            draft.loops.emplace_back(ReadFrame(draft, from, shift),
                                     ParseNumber(to) ? ReadFrame(draft, to, shift) : ReadLabel(draft, to));
        });
    }

    for (const XmlElement& child : element.children) {
        if (child.name == "use") {
            ReadUse(draft, child, shift);
        } else if (child.name != "track") {
            ReadChild(draft, child, shift);
        } else if (!child.Attribute("target") && element.name != "group") {
            Complain("a track has no target");
        }
        // For "body/arm", Descend finds body, say at {2}, and goes on from there to arm, giving
        // {2, 0}, the kind of path that Clip's constructor walks. Tracks that arrive at the same
        // path add to one set of keys.
        for (const std::string_view target :
             child.name == "track" ? Split(AttributeOf(child, "target")) : std::vector<std::string_view>()) {
            draft.later.emplace_back([this, &draft, &child, target, shift] {
                Path path;
                const ClipDefinition* within = &draft.clip;
                for (const std::string_view step : Split(target, "/")) {
                    const ChildDefinition* found = within ? Descend(*within, step, path) : nullptr;
                    if (!found) return Complain(Format("a track's target {} is missing", target));
                    within = ClipOf(*found);
                }
                ReadTrack(draft, draft.keys[path], child, shift);
            });
        }
    }
}

void ClipReader::ReadUse(Draft& draft, const XmlElement& use, int shift) {
    const auto source = m_sources.find(AttributeOf(use, "name"));
    if (source == m_sources.end() || !m_open.insert(source->second).second) {
        return Complain(Format("there is no {} that it can use", AttributeOf(use, "name")));
    }
    // A copy, since filling in the placeholders changes it. The use element gives its values first
    // and so wins: with skin="red" there and skin="blue" on the source, "{skin}" becomes red, and
    // blue only when the use names no skin.
    XmlElement& pasted = draft.pasted.emplace_back(*source->second);
    for (const XmlElement* giver : {&use, source->second}) {
        for (const auto& [key, value] : giver->attributes) {
            if (key != "name") FillIn(pasted, Format("{{{}}}", key), value);
        }
    }
    // Frame 1 of the pasted element lands on the frame that "at" names: for 11 in an unshifted
    // clip the new shift is 0 + 11 - 1 = 10.
    ReadTimeline(draft, pasted, shift + ToInt(ParseNumber(AttributeOf(use, "at")).value_or(1)) - 1);
    m_open.erase(source->second);
}

void ClipReader::ReadChild(Draft& draft, const XmlElement& element, int shift) {
    Attributes attributes(*this, element);
    ChildDefinition child{.name = attributes.Text("name")};
    child.position = {attributes.Number("x", 0), attributes.Number("y", 0)};
    child.scale =
        Vector2{attributes.Number("scaleX", 1), attributes.Number("scaleY", 1)} * attributes.Number("scale", 1);
    child.rotation = attributes.Number("rotation", 0);
    child.alpha = attributes.Number("alpha", 1);
    child.color = ColorTransform::Brightness(attributes.Number("brightness", 0)) *
                  ColorTransform::Tinted(attributes.Colour("tint", Color::Rgb(0xFFFFFF)));
    child.visible = attributes.Flag("visible", true);
    child.mouse = attributes.Flag("mouse", true);
    const std::string spans = attributes.Text("on");

    if (element.name == "sprite") {
        child.content = ReadSprite(attributes);
    } else if (element.name == "text") {
        child.content = ReadText(attributes, element.text);
    } else if (element.name == "rect") {
        const Color top = attributes.Colour("color", {});
        child.content = RectDefinition{attributes.Box(),
                                       top,
                                       attributes.Colour("color2", top),
                                       attributes.Number("radius", 0),
                                       attributes.Number("feather", 0),
                                       attributes.Flag("mask", false)};
    } else if (element.name == "group") {
        // A group is defined on the spot as a clip whose timeline starts at 1, whatever the shift
        // here. It is not entered in m_clips under its name.
        child.content = &Define(element, Format("{}/{}", draft.clip.name, child.name));
    } else if (element.name != "child") {
        return Complain(Format("<{}> is no element of a clip", element.name));
    } else if (const ClipDefinition* clip = Resolve(attributes.Text("clip"))) {
        child.content = clip;
    }
    // What is left over on a clip becomes its properties, read later by Clip::Property; on other
    // elements it is a mistake. Known attributes therefore have to be fetched before this point.
    if (ClipOf(child)) {
        child.properties = attributes.Unread();
    } else {
        for (const auto& unread : attributes.Unread()) Complain(Format("<{}> has no {}", element.name, unread.first));
    }

    // The index that the child is about to get. The braces matter: parentheses would make a vector
    // of that many zeros.
    const Path path{draft.clip.children.size()};
    draft.clip.children.push_back(std::move(child));
    // The order counts: spans decide visibility, and art for a label is looked up only where the
    // sprite is visible, so a label that hides it needs no picture. A child without tracks, spans
    // or label art gets no entry in keys from here.
    draft.later.emplace_back([this, &draft, &element, path, spans, shift] {
        for (const XmlElement& track : element.children) {
            if (track.name == "track" && !track.Attribute("target")) ReadTrack(draft, draft.keys[path], track, shift);
        }
        if (!spans.empty()) ReadSpans(draft, draft.keys[path], spans, shift);
        const std::string_view pattern = AttributeOf(element, "art");
        if (element.name != "sprite" || pattern.find(kLabelPlaceholder) == std::string_view::npos) return;
        for (const ClipDefinition::Label& label : draft.clip.labels) {
            std::string art(pattern);
            Replace(art, kLabelPlaceholder, label.name);
            if (draft.keys[path].PoseAt(label.frame).visible) draft.keys[path].AddArt(label.frame, FindArt(art));
        }
    });
}

void ClipReader::ReadTrack(Draft& draft, Keyframes& keys, const XmlElement& track, int shift) {
    for (const auto& [property, list] : track.attributes) {
        if (property == "target") continue;
        for (const std::string_view entry : Split(list)) {
            const auto [number, value] = Halves(entry, ':');
            const int frame = ReadFrame(draft, number, shift);
            if (property == "art") {
                keys.AddArt(frame, FindArt(value));
            } else if (!keys.Add(property, frame, value)) {
                Complain(Format("\"{}\" is no key of {}", entry, property));
            }
        }
    }
}

void ClipReader::ReadSpans(Draft& draft, Keyframes& keys, std::string_view spans, int shift) {
    for (const std::string_view span : Split(spans)) {
        const auto [from, to] = Halves(span, '-');
        if (ParseNumber(from)) {
            keys.ShowDuring(ReadFrame(draft, from, shift), ReadFrame(draft, to.empty() ? from : to, shift));
            continue;
        }
        const int first = ReadLabel(draft, span);
        const auto& labels = draft.clip.labels;
        const auto next =
            std::find_if(labels.begin(), labels.end(), [first](const auto& l) { return l.frame > first; });
        // With labels at 1 and 10, the first covers frames 1 to 9. The open end of the last label
        // does not go through ReadFrame, so it does not lengthen the clip.
        keys.ShowDuring(first, next == labels.end() ? kLongestTimeline : next->frame - 1);
    }
}

int ClipReader::ReadFrame(Draft& draft, std::string_view text, int shift) {
    // Text that is no number counts as -10000, which fails the range test for shifts up to 10000.
    // The fallback 1 is a frame that every clip has, so callers can index with it.
    const double frame = ParseNumber(text).value_or(-kLongestTimeline) + shift;
    if (frame < 1 || frame > kLongestTimeline) {
        Complain(Format("\"{}\" is no frame", text));
        return 1;
    }
    draft.lastNamedFrame = std::max(draft.lastNamedFrame, ToInt(frame));
    return ToInt(frame);
}

int ClipReader::ReadLabel(const Draft& draft, std::string_view label) {
    const int frame = draft.clip.FrameOf(label);
    if (frame == 0) Complain(Format("{} has no label \"{}\"", draft.clip.name, label));
    return std::max(frame, 1);
}

SpriteDefinition ClipReader::ReadSprite(Attributes& attributes) {
    const std::string art = attributes.Text("art");
    const std::string slice = attributes.Text("slice");
    const double sides = attributes.Figure(slice, 0, 0);
    const bool fixed = !art.empty() && art.find(kLabelPlaceholder) == std::string::npos;
    return {fixed ? FindArt(art) : nullptr,
            {attributes.Number("w", 0), attributes.Number("h", 0)},
            {sides, attributes.Figure(slice, 1, sides)}};
}

TextDefinition ClipReader::ReadText(Attributes& attributes, const std::string& markup) {
    TextDefinition text{attributes.Box(), {}, markup};
    TextStyle& style = text.style;
    const std::string font = attributes.Text("font", "text");
    style.font = m_library.FindFont(font);
    if (!style.font) {
        Complain(Format("there is no font {}", font));
        style.font = m_library.FindFont("text");
    }
    style.size = attributes.Number("size", style.size);
    style.color = attributes.Colour("color", style.color);
    // The index is cast to the enum, so the words have to stand in the enum's order. Both axes
    // share that enum, with 1 as the middle.
    style.align = static_cast<TextStyle::Align>(attributes.Choice("align", "left center right", 1));
    style.valign = static_cast<TextStyle::Align>(attributes.Choice("valign", "top middle bottom", 1));
    style.wrap = attributes.Flag("wrap", false);
    style.leading = attributes.Number("leading", style.leading);
    const std::string outline = attributes.Text("outline");
    style.outline = attributes.Shade(outline, {});
    style.outlineWidth = attributes.Figure(outline, 1, outline.empty() ? 0 : 1);
    const std::string shadow = attributes.Text("shadow");
    style.shadow = attributes.Shade(shadow, {});
    style.shadowOffset = {attributes.Figure(shadow, 1, 1), attributes.Figure(shadow, 2, 1)};

    // A trial layout, made only to name the glyphs that the font lacks while the clips are being
    // read; its result is dropped.
    TextLayout layout;
    layout.Arrange(markup, true, style, text.box);
    if (const std::string missing = layout.Missing(); !missing.empty())
        Complain(Format("{} lacks the glyphs {}", font, missing));
    return text;
}

const SpriteArt* ClipReader::FindArt(std::string_view name) {
    const SpriteArt* art = m_library.FindSprite(name);
    if (!art) Complain(Format("there is no sprite {}", name));
    return art;
}

// Tracks and poses are both filled in the map's order, so a track's place in the list is also its
// column in each frame's row. With 3 tracks, the second one's pose for frame 2 is at index (2 - 1)
// * 3 + 1 = 4.
void ClipReader::BindTracks(Draft& draft) {
    for (const auto& [path, keys] : draft.keys) {
        if (AnimatedWithin(draft.clip, path)) Complain("two timelines animate one child: wrap it in a group");
        draft.clip.tracks.push_back(path);
    }
    draft.clip.poses.reserve(draft.clip.frames.size() * draft.keys.size());
    for (int frame = 1; frame <= std::ssize(draft.clip.frames); ++frame) {
        for (const auto& [path, keys] : draft.keys) draft.clip.poses.push_back(keys.PoseAt(frame));
    }
}

void ClipReader::BindClass(Draft& draft) {
    // A class that was asked for and is missing ends the search with a complaint. A clip name
    // without a class is normal, and the next candidate is tried. When none fits, the factory is
    // null and Clip::Instantiate builds a plain Clip.
    for (const auto& [name, asked] : draft.classes) {
        draft.clip.factory = FindBehaviour(name);
        if (draft.clip.factory) return;
        if (asked) return Complain(Format("there is no class {}", name));
    }
}

}  // namespace marrowick
