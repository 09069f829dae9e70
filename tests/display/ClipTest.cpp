/*
 * Builds small libraries from XML and runs their clips on a Scene, to pin down when scripts run,
 * when clips advance and die, how motions combine with positions set by code, and how sizes are
 * measured. Probe records what a clip is told, and the tests read its record after a number of
 * frames.
 */
#include <gmock/gmock.h>

#include "display/Scene.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Probe : public Clip {
public:
    // The base is constructed before `known`, so the name and the properties can already be read
    // here.
    explicit Probe(const Blueprint& blueprint) : Clip(blueprint), known(Name() + std::string(Property("side"))) {}

    std::string known;
    std::vector<int> scripts;
    int arrivals = 0;

private:
    void FirstAddedToStage() override { ++arrivals; }
    void FrameScript(int frame) override {
        scripts.push_back(frame);
        // Takes away the clip that holds this one while this one's script is still running.
        if (frame == 6) Parent()->RemoveFromParent();
    }
};
const Behaviour<Probe> kProbe("Probe");

// Frame 1 stops the clip, and frame 4 sends it back to "loop", which is frame 2. Left to play, it
// thus goes round 2, 3, 4 and does not reach 6.
const std::string kProbes = R"(
    <clip name="Probe" frames="6" labels="loop:2 leave:5" stops="1" loops="4:loop"/>
    <clip name="Holder"><group><child name="inner" clip="Probe" side="Left" visible="false"/></group></clip>)";

TEST(Clips, KnowTheirNameAndPropertiesInTheConstructorAndHearOfTheStageOnce) {
    Scene scene(kProbes);
    const auto holder = Create("Holder");
    auto& probe = holder->Child<Probe>("inner");
    EXPECT_EQ(probe.known, "innerLeft");
    EXPECT_EQ(probe.arrivals, 0);
    scene.stage.AddChild(holder).RemoveFromParent();
    scene.stage.AddChild(holder);
    EXPECT_EQ(probe.arrivals, 1);
}

TEST(Timelines, RunEachScriptAdvanceWhileHiddenAndRestOffTheStage) {
    Scene scene(kProbes);
    const auto holder = Create("Holder");
    auto& probe = holder->Child<Probe>("inner");
    probe.GotoAndPlay("loop");
    // Scripts 1 and 2 ran on creation and on the jump to "loop". Off the stage, three frames add
    // nothing.
    scene.Frames(3);
    EXPECT_THAT(probe.scripts, ElementsAre(1, 2));
    scene.stage.AddChild(holder);
    scene.Frames(3);
    // Three frames run four scripts: 3, then 4 with its jump to 2, then 3. The clip is hidden all
    // the while.
    EXPECT_THAT(probe.scripts, ElementsAre(1, 2, 3, 4, 2, 3));
    // Frame 1 is a stop, which wins over the request to play.
    probe.GotoAndPlay(1);
    EXPECT_FALSE(probe.IsPlaying());
}

TEST(Timelines, AdvanceOnceAFrameWhileOthersComeAndGo) {
    Scene scene("<clip name='Long' frames='50'/>");
    Clip& first = scene.Show("Long");
    Clip& second = scene.Show("Long");
    Clip& third = scene.Show("Long");
    Clip& moved = scene.Show("Long");
    first.RemoveFromParent();
    // The last child of the stage is `moved`, which now hangs below `third`. Neither the move nor
    // the removals around it may make a clip skip a frame or advance twice: four frames from frame
    // 1 give 5.
    third.AddChild(scene.stage.Children().back());
    scene.Frames(2);
    second.RemoveFromParent();
    scene.Frames(2);
    EXPECT_EQ(third.CurrentFrame(), 5);
    EXPECT_EQ(moved.CurrentFrame(), 5);
}

TEST(Timelines, AScriptMayRemoveItsAncestorWhichLivesToTheEndOfTheTick) {
    Scene scene("<clip name='Holder'><child name='inner' clip='Probe'/></clip><clip name='Probe' frames='6'/>");
    // This reference does not keep the clip alive; it reads as null once the clip is gone.
    const Ref<Clip> holder = &scene.Show("Holder");
    scene.Frames(4);
    // Four frames have brought the inner clip to 5, and this step runs the script of 6. Frames is
    // not used here because it would settle at once and hide the moment between removal and
    // release.
    scene.stage.AdvanceFrame();
    ASSERT_NE(holder.Get(), nullptr);
    EXPECT_FALSE(holder->OnStage());
    scene.run.Settle();
    EXPECT_EQ(holder.Get(), nullptr);
}

TEST(Timelines, AnimateOnTopOfWhatCodeHasSet) {
    Scene scene(R"(
        <motion name="Slide" labels="in:1 gone:4" far="10"><track target="arm/hand" x="1:0 3:{far}"/></motion>
        <clip name="Rig"><use name="Slide" far="40" at="2"/>
          <group name="arm" on="in"><sprite name="hand" art="box" x="5"/></group></clip>)");
    EXPECT_THAT(scene.library->Problems(), ElementsAre());
    Clip& rig = scene.Show("Rig");
    auto& hand = rig.Child<DisplayObject>("hand");
    hand.SetX(100);
    rig.GotoAndStop(3);
    // The motion begins at frame 2 of the rig, so frame 3 is its second frame, halfway from 0 to
    // 40. The 20 is added on the stage, while X() still gives the 100 set by code.
    EXPECT_EQ(hand.X(), 100);
    EXPECT_EQ(hand.StagePosition().x, 120);
    EXPECT_TRUE(hand.Shown());
    // "gone" ends the span of "in", the label at which the arm is shown, and the hand disappears
    // with it.
    rig.GotoAndStop("gone");
    EXPECT_FALSE(hand.Shown());
}

TEST(Sizes, AreBoundsInTheParentAndRecoverFromZero) {
    Scene scene("<clip name='Pair'><sprite art='box'/><sprite art='box' x='30' scale='2' visible='false'/></clip>");
    Clip& pair = scene.Show("Pair");
    // The first box spans -10 to 10 across, the second, doubled and at 30, spans 10 to 50.
    // Together they are 60 wide, and the hidden one counts.
    EXPECT_EQ(pair.Bounds(), (Rect{-10, -10, 60, 20}));
    pair.SetWidth(0);
    pair.SetWidth(30);
    // 30 of the unscaled 60. The width of zero has not lost the measure to scale from.
    EXPECT_EQ(pair.ScaleX(), 0.5);
}

// One load gathers all these mistakes instead of ending at the first. A clip that would hold
// itself is reported like one that does not exist.
TEST(Library, NamesEveryMistake) {
    const Scene scene(R"(
        <clip name="A" class="Nobody"><sprite art="gone" on="never" colour="red"/><text>&#x4E00;</text>
          <track target="ghost" x="1:0"/><child clip="A"/></clip>)");
    EXPECT_THAT(
        scene.library->Problems(),
        UnorderedElementsAre("A: there is no class Nobody", "A: there is no sprite gone", "A: A has no label \"never\"",
                             "A: <sprite> has no colour", "A: text lacks the glyphs \u4E00",
                             "A: a track's target ghost is missing", "A: there is no clip A that it can hold"));
}

}  // namespace
}  // namespace marrowick
