/*
 * Sends pointer events into a small screen and checks who receives them. The map fills the
 * background, and the panel with its button lies over it, centred on kSpot. The tests cover the
 * choice of target, the bubbling of clicks, presses that come to nothing, hover under a still
 * pointer, and masks.
 */
#include <gmock/gmock.h>

#include "display/Scene.h"

namespace marrowick {
namespace {

using testing::ElementsAre;

constexpr Vector2 kSpot{100, 100};
// The button has an alpha of 0 and still catches the pointer; it is visibility that takes an
// object out of reach.
const std::string kLayers = R"(
    <clip name="Screen"><group name="map"><rect w="2000" h="2000"/></group>
      <group name="panel" x="100" y="100"><group name="button" alpha="0"><sprite art="box"/></group></group></clip>)";

TEST(Pointer, FlagsAndVisibilityDecideTheTarget) {
    struct Case {
        bool own, children, visible;
        const char* target;
    };
    Scene scene(kLayers);
    Clip& panel = scene.Show("Screen").Child("panel");
    // With children off the panel answers for its button. With only its own flag off the button
    // still answers. With both off, or when hidden, the panel lets the pointer through to the map.
    for (const Case& c : {Case{true, true, true, "button"},
                          {true, false, true, "panel"},
                          {false, true, true, "button"},
                          {false, false, true, "map"},
                          {true, true, false, "map"}}) {
        panel.SetMouseEnabled(c.own);
        panel.SetMouseChildren(c.children);
        panel.SetVisible(c.visible);
        EXPECT_EQ(scene.stage.ObjectAt(kSpot).Name(), c.target) << c.own << c.children << c.visible;
    }
}

TEST(Pointer, AClickBubblesAlongItsPathEvenWhenAHandlerCutsIt) {
    Scene scene(kLayers);
    Clip& screen = scene.Show("Screen");
    std::vector<std::string> heard;
    // The path is settled before the handlers run. Without that, removing the panel here would
    // keep the click from the panel and the screen.
    screen.Child("button").On(Pointer::Click, [&] { screen.Child("panel").RemoveFromParent(); });
    screen.Child("panel").On(Pointer::Click, [&] { heard.emplace_back("panel"); });
    screen.On(Pointer::Click, [&](const PointerEvent& event) { heard.push_back("screen, on " + event.target.Name()); });
    scene.Click(kSpot);
    EXPECT_THAT(heard, ElementsAre("panel", "screen, on button"));
}

TEST(Pointer, APressDraggedOffAControlDoesNotClickIt) {
    Scene scene(kLayers);
    int clicks = 0;
    scene.Show("Screen").Child("button").On(Pointer::Click, [&] { ++clicks; });
    scene.stage.PressPointer(kSpot);
    // The press began on the button but ends over the map, so it is no click. The second press
    // ends where it began, but has been cancelled in between.
    scene.stage.ReleasePointer({300, 300});
    scene.stage.PressPointer(kSpot);
    scene.stage.CancelPress();
    scene.stage.ReleasePointer(kSpot);
    EXPECT_EQ(clicks, 0);
}

TEST(Pointer, HoverFollowsWhatMovesUnderARestingPointer) {
    Scene scene(kLayers);
    Clip& panel = scene.Show("Screen").Child("panel");
    std::string heard;
    panel.On(Pointer::Enter, [&] { heard += "enter "; });
    panel.On(Pointer::Leave, [&] { heard += "leave "; });
    scene.stage.MovePointer({200, 100});
    // The box reaches 10 to either side of the panel. At 200 it comes under the pointer, at 201 it
    // is still there and nothing is sent, and at 400 it has left. The pointer itself does not
    // move, so it is the frame that notices.
    for (const double x : {200, 201, 400}) {
        panel.SetX(x);
        scene.Frames(1);
    }
    EXPECT_EQ(heard, "enter leave ");
}

TEST(Masks, CutWhatIsDrawnAndWhatIsCaught) {
    Scene scene("<clip name='List'><rect w='50' h='50' mask='true'/><sprite art='box' scale='30'/></clip>");
    Clip& list = scene.Show("List");
    // The mask is centred on the origin and reaches 25 each way, so 20 is inside and 30 is
    // outside, although the enlarged box spans 300 to either side. Outside the mask the stage
    // itself answers.
    EXPECT_EQ(&scene.stage.ObjectAt({20, 20}), &list);
    EXPECT_EQ(&scene.stage.ObjectAt({30, 20}), &scene.stage);
    std::vector<Batch::Kind> kinds;
    for (const Batch& batch : scene.stage.Draw().batches) kinds.push_back(batch.kind);
    EXPECT_THAT(kinds, ElementsAre(Batch::Kind::PushMask, Batch::Kind::Draw, Batch::Kind::PopMask));
}

}  // namespace
}  // namespace marrowick
