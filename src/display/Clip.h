// A container with a layout and a timeline, both from assets/clips. Frames count from 1.
//
// A clip class takes a Blueprint first. When its own members are initialised, the clip already has its instance name,
// its layout properties and all its children, complete; it has no parent yet.
//
//     class Notice : public Clip {
//     public:
//         explicit Notice(const Blueprint& blueprint) : Clip(blueprint) { m_ok.eventButtonPressed = ...; }
//     private:
//         void FrameScript(int frame) override;
//         GameButton& m_ok = Child<GameButton>("btnOk");
//     };
//     const Behaviour<Notice> kNotice("Notice");  // in its source file
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "display/Container.h"

namespace marrowick {

class Clip : public Container {
public:
    explicit Clip(const Blueprint& blueprint);
    ~Clip() override;

    // The name of the library clip that this is a copy of.
    const std::string& ClipName() const { return m_definition.name; }
    // An attribute that the parent's layout gave this copy; empty, or the fallback, when there is none.
    std::string_view Property(std::string_view name) const;
    double NumberProperty(std::string_view name, double fallback = 0) const;

    int CurrentFrame() const { return m_frame; }
    int TotalFrames() const { return static_cast<int>(m_definition.frames.size()); }
    std::string_view CurrentLabel() const { return m_definition.LabelAt(m_frame); }
    bool HasLabel(std::string_view label) const { return m_definition.FrameOf(label) != 0; }
    bool IsPlaying() const { return m_playing; }

    void Play() { m_playing = true; }
    void Stop() { m_playing = false; }
    // Each sets playing or stopped, then runs the target frame's script. A label that the clip lacks ends the program.
    void GotoAndPlay(int frame) { Goto(frame, true); }
    void GotoAndStop(int frame) { Goto(frame, false); }
    void GotoAndPlay(std::string_view label) { Goto(FrameOf(label), true); }
    void GotoAndStop(std::string_view label) { Goto(FrameOf(label), false); }

    // Builds the clip as its class, or as T with further arguments for T's constructor, and runs frame 1's script.
    static std::shared_ptr<Clip> Instantiate(const Blueprint& blueprint);
    template <class T, class... Arguments>
    static std::shared_ptr<T> InstantiateAs(const Blueprint& blueprint, Arguments&&... arguments) {
        auto clip = std::make_shared<T>(blueprint, std::forward<Arguments>(arguments)...);
        static_cast<Clip&>(*clip).Begin();
        return clip;
    }

protected:
    // Runs whenever the timeline reaches a frame, after a stop that the clip's data has there and before a loop.
    virtual void FrameScript(int /*frame*/) {}
    std::string_view Description() const override { return ClipName(); }

private:
    friend class Timelines;

    void Build(const ChildDefinition& child);
    void Begin();
    int FrameOf(std::string_view label) const;
    void Goto(int frame, bool play);
    void Enter(int frame);
    void Advance();
    void SetOnStage(bool onStage) override;

    const ClipDefinition& m_definition;
    const ChildDefinition* m_placement;
    const Pose* m_currentPoses = nullptr;
    int m_frame = 1;
    bool m_playing = true;
    bool m_redirected = false;              // a goto has happened since this frame's advance began
    std::optional<size_t> m_timelineIndex;  // among the stage's timelines
    // The layout's objects last as long as the clip, even when they are taken out of it.
    std::vector<std::shared_ptr<DisplayObject>> m_placed;
};

// Makes T the class of every clip that has this name, or names it as its class.
void RegisterBehaviour(std::string_view name, ClipDefinition::Factory factory);
ClipDefinition::Factory FindBehaviour(std::string_view name);

template <class T>
struct Behaviour {
    explicit Behaviour(std::string_view name) {
        RegisterBehaviour(name, [](const Blueprint& b) -> std::shared_ptr<Clip> { return Clip::InstantiateAs<T>(b); });
    }
};

// The library's clip of that name. The program ends, naming it, when there is none.
const ClipDefinition& LibraryClip(std::string_view name);
[[noreturn]] void FailOverClass(std::string_view clip);

// A new copy of a library clip, of the class that its data names, which must be a T.
template <class T = Clip>
std::shared_ptr<T> Create(std::string_view name) {
    auto clip = std::dynamic_pointer_cast<T>(Clip::Instantiate({LibraryClip(name)}));
    if (!clip) FailOverClass(name);
    return clip;
}

// A new copy of a library clip as a T, for a class whose constructor takes more than the blueprint.
template <class T, class... Arguments>
std::shared_ptr<T> Construct(std::string_view name, Arguments&&... arguments) {
    return Clip::InstantiateAs<T>({LibraryClip(name)}, std::forward<Arguments>(arguments)...);
}

}  // namespace marrowick
