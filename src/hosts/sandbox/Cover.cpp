/*
 * Builds a sheet with a title, a body text and a row of buttons, and adds it to the current Stage.
 * Show puts the cover's origin at the stage's centre, and the boxes and button positions count
 * from there. A press only runs the callback that came with the button; taking the cover down is
 * left to the caller.
 */
#include "hosts/sandbox/Cover.h"

#include "display/Shape.h"
#include "display/Stage.h"
#include "display/TextField.h"

namespace marrowick {
namespace {

constexpr Color kBackdrop = Color::Rgb(0x26292E);
constexpr Color kButtonFace = Color::Rgb(0x4A505A);
constexpr Color kBrightInk = Color::Rgb(0xF2F2F2);
constexpr Color kDimInk = Color::Rgb(0xAAB0BA);

// From the stage's centre.
constexpr Rect kTitleBox{-450, -220, 900, 90};
constexpr Rect kBodyBox{-400, -110, 800, 290};
constexpr Rect kButtonBox = Rect::Centred(220, 64);
constexpr double kButtonRow = 250;
// From centre to centre: buttons 220 wide leave gaps of 40.
constexpr double kButtonPitch = 260;

void AddText(Container& parent, std::string name, std::string_view text, const Rect& box, const TextStyle& style) {
    TextField& field = parent.AddChild(std::make_shared<TextField>(box, style));
    field.SetName(std::move(name));
    field.SetText(text);
}

void AddButton(Container& parent, Cover::Button button, Vector2 position) {
    Container& face = parent.AddChild(std::make_shared<Container>());
    face.SetName(std::string(button.name));
    face.MoveTo(position);
    // Makes the face itself the target of the pointer, not its shape or label, so that the one
    // listener and the hand cursor serve the whole button.
    face.SetMouseChildren(false);
    face.SetHandCursor(true);
    face.AddChild(std::make_shared<Shape>()).FillRect(kButtonBox, kButtonFace, 8);
    AddText(face, "", button.label, kButtonBox, {.size = 26, .color = kBrightInk});
    face.On(Pointer::Click, std::move(button.pressed));
}

}  // namespace

Cover& Cover::Show(std::string_view title, std::string_view body, std::vector<Button> buttons) {
    Cover& cover = Stage::Current().AddChild(std::make_shared<Cover>());
    cover.SetName("sandboxCover");
    cover.MoveTo({Stage::kWidth / 2.0, Stage::kHeight / 2.0});
    // A little over the edges, which would otherwise be soft.
    cover.AddChild(std::make_shared<Shape>())
        .FillRect(Rect::Centred(Stage::kWidest, Stage::kHeight).Grown(4), kBackdrop);
    AddText(cover, "txtCoverTitle", title, kTitleBox, {.size = 64, .color = kBrightInk});
    AddText(cover, "txtCoverBody", body, kBodyBox,
            {.size = 26, .color = kDimInk, .valign = TextStyle::Align::Start, .wrap = true, .leading = 1.4});

    // Centres the row on 0: two buttons stand at -130 and 130, three at -260, 0 and 260. With no
    // buttons the unsigned subtraction wraps, but then the loop does not run and x goes unused.
    double x = -kButtonPitch * static_cast<double>(buttons.size() - 1) / 2;
    for (Button& button : buttons) {
        AddButton(cover, std::move(button), {x, kButtonRow});
        x += kButtonPitch;
    }
    return cover;
}

}  // namespace marrowick
