/*
 * Builds a display tree from clip definitions and steps its timelines. The constructor makes the
 * children and links the animated ones to m_currentPoses; Begin then runs the first script. Later
 * frame changes go through Enter, from Advance or a goto, and moving that one pointer changes the
 * pose of all linked objects.
 */
#include "display/Clip.h"

#include <algorithm>
#include <map>

#include "display/Library.h"
#include "display/Shape.h"
#include "display/Sprite.h"
#include "display/Stage.h"
#include "display/TextField.h"
#include "platform/Format.h"
#include "platform/GameRun.h"

namespace marrowick {
namespace {

// Built on first use, because Behaviour objects register from static initialisers, whose order
// between source files is not fixed. The keys are views, so a name has to live as long as the
// program, as a literal does.
std::map<std::string_view, ClipDefinition::Factory>& Behaviours() {
    static std::map<std::string_view, ClipDefinition::Factory> behaviours;
    return behaviours;
}

}  // namespace

Clip::Clip(const Blueprint& blueprint) : m_definition(blueprint.clip), m_placement(blueprint.placement) {
    if (m_placement) Place(*m_placement);
    m_playing = !m_definition.frames.front().stop;
    if (m_definition.randomPhase) m_frame += ToInt(GameRun::Current().Random() * TotalFrames());

    m_children.reserve(m_definition.children.size());
    for (const ChildDefinition& child : m_definition.children) Build(child);
    m_placed = m_children;

    m_currentPoses = m_definition.PosesAt(m_frame);
    int track = 0;
    // A path {2, 0} means child 2 of this clip, then child 0 inside it. The paths get their pose
    // columns in the order in which ClipReader::BindTracks stored them.
    for (const ClipDefinition::Track& path : m_definition.tracks) {
        std::shared_ptr<DisplayObject> target = m_placed[path.front()];
        for (size_t i = 1; i < path.size(); ++i) target = static_cast<Clip&>(*target).m_placed[path[i]];
        target->m_poses = &m_currentPoses;
        target->m_track = track++;
        // A deeper target is kept here too, so that the destructor finds it. Being appended behind
        // the children, it shifts none of the indices that paths use.
        if (path.size() > 1) m_placed.push_back(std::move(target));
    }
}

Clip::~Clip() {
    if (m_timelineIndex) Stage::Current().GetTimelines().Remove(*this);
    // An object held elsewhere can outlive the clip and would be left pointing at a dead
    // m_currentPoses. One that another clip has linked since is left alone.
    for (const auto& object : m_placed) {
        if (object->m_poses == &m_currentPoses) object->m_poses = nullptr;
    }
}

void Clip::Build(const ChildDefinition& child) {
    if (const auto* clip = std::get_if<const ClipDefinition*>(&child.content)) {
        AddChild(Instantiate({**clip, &child}));
    } else if (const auto* sprite = std::get_if<SpriteDefinition>(&child.content)) {
        AddChild(std::make_shared<Sprite>(*sprite)).Place(child);
    } else if (const auto* text = std::get_if<TextDefinition>(&child.content)) {
        TextField& field = AddChild(std::make_shared<TextField>(text->box, text->style));
        field.Place(child);
        field.SetMarkup(text->markup);
    } else if (const auto* rect = std::get_if<RectDefinition>(&child.content)) {
        Shape& shape = AddChild(std::make_shared<Shape>());
        shape.Place(child);
        const Fill fill = rect->mask ? Fill(Color::Rgb(0)) : Fill(rect->top, rect->bottom);
        shape.FillRect(rect->box, fill, rect->radius, rect->feather);
        if (rect->mask) SetMask(shape);
    }
}

std::shared_ptr<Clip> Clip::Instantiate(const Blueprint& blueprint) {
    return blueprint.clip.factory ? blueprint.clip.factory(blueprint) : InstantiateAs<Clip>(blueprint);
}

// Runs after construction, when the virtual call reaches the derived class. A goto in the
// constructor has already run its frame's script, so that case is skipped.
void Clip::Begin() {
    if (!m_redirected) FrameScript(m_frame);
}

std::string_view Clip::Property(std::string_view name) const {
    if (!m_placement) return {};
    for (const auto& [key, value] : m_placement->properties) {
        if (key == name) return value;
    }
    return {};
}

double Clip::NumberProperty(std::string_view name, double fallback) const {
    return ParseNumber(Property(name)).value_or(fallback);
}

int Clip::FrameOf(std::string_view label) const {
    const int frame = m_definition.FrameOf(label);
    if (frame == 0) Fail(Format("{} has no label \"{}\"", ClipName(), label));
    return frame;
}

// m_playing is set before Enter, so a stop on the target frame wins over GotoAndPlay.
void Clip::Goto(int frame, bool play) {
    m_playing = play;
    m_redirected = true;
    Enter(std::clamp(frame, 1, TotalFrames()));
}

// The stop comes before the script, which may thus call Play() again. With a loop from 10 to 5,
// frame 10's script runs and frame 5 replaces it at once, unless the script moved or stopped the
// clip. ClipReader keeps only loops to a lower frame, so a chain of loops ends.
void Clip::Enter(int frame) {
    m_frame = frame;
    m_currentPoses = m_definition.PosesAt(frame);
    const ClipDefinition::Frame& rule = m_definition.frames[frame - 1];
    if (rule.stop) m_playing = false;
    FrameScript(frame);
    if (rule.loopTo != 0 && m_frame == frame && m_playing) Enter(rule.loopTo);
}

// After the last frame comes the first: at frame 12 of 12, 12 % 12 + 1 is 1.
void Clip::Advance() {
    // An earlier clip's script may have stopped this one, sent it elsewhere or taken it off the stage.
    if (m_playing && !m_redirected && OnStage()) Enter(m_frame % TotalFrames() + 1);
}

void Clip::SetOnStage(bool onStage) {
    Timelines& timelines = Stage::Current().GetTimelines();
    if (!onStage) timelines.Remove(*this);
    if (onStage && TotalFrames() > 1) timelines.Add(*this);
    Container::SetOnStage(onStage);
}

void RegisterBehaviour(std::string_view name, ClipDefinition::Factory factory) {
    if (!Behaviours().emplace(name, factory).second) Fail(Format("two classes are named {}", name));
}

ClipDefinition::Factory FindBehaviour(std::string_view name) {
    const auto found = Behaviours().find(name);
    return found == Behaviours().end() ? nullptr : found->second;
}

const ClipDefinition& LibraryClip(std::string_view name) {
    const ClipDefinition* clip = Stage::Current().Assets().FindClip(name);
    if (!clip) Fail(Format("there is no clip named {}", name));
    return *clip;
}

void FailOverClass(std::string_view clip) { Fail(Format("the clip {} is not of the class asked for", clip)); }

}  // namespace marrowick
