/*
 * Takes the two pop-ups from their text to their removal. An answer or a press runs the caller's
 * function and then plays "hide", and FrameScript removes the clip on its last frame. The
 * question's window holds the buttons, while the animation around it does the hiding.
 */
#include "ui/kit/Messages.h"

namespace marrowick {
namespace {

const Behaviour<ConfirmationMessageWindow> kQuestion("ConfirmationMessageWindow");
const Behaviour<ConfirmationMessageAnimation> kQuestionWrapper("ConfirmationMessageAnimation");
const Behaviour<GenericMessageAnimation> kNotice("GenericMessageAnimation");

}  // namespace

ConfirmationMessageWindow::ConfirmationMessageWindow(const Blueprint& blueprint) : Clip(blueprint) {
    Child<GameButton>("btnOk").eventButtonPressed = [this] { Answer(true); };
    Child<GameButton>("btnCancel").eventButtonPressed = [this] { Answer(false); };
}

void ConfirmationMessageWindow::Init(std::string_view markup, std::function<void(bool)> callback) {
    Child<TextField>("txtMessage").SetMarkup(markup);
    m_callback = std::move(callback);
}

void ConfirmationMessageWindow::Answer(bool yes) {
    // The callback leaves the member before it runs, so neither a second press during "hide" nor a
    // press made from within it can call it again.
    if (const auto callback = std::exchange(m_callback, nullptr)) callback(yes);
    Close();
}

void ConfirmationMessageWindow::Close() {
    // A question closed from outside is dropped without an answer.
    m_callback = nullptr;
    Ancestor<ConfirmationMessageAnimation>()->GotoAndPlay("hide");
}

void ConfirmationMessageAnimation::FrameScript(int frame) {
    if (frame == TotalFrames()) RemoveFromParent();
}

GenericMessageAnimation::GenericMessageAnimation(const Blueprint& blueprint, std::string_view text) : Clip(blueprint) {
    // Without a text, Init is still to be called; until then the button has no action.
    if (!text.empty()) Init(text);
}

void GenericMessageAnimation::Init(std::string_view text) {
    Child<TextField>("genericMessage/txtMessage").SetText(text);
    messageButton.eventButtonPressed = [this] {
        // Read at the press, so ButtonPressed may also be set after Init.
        Perform(ButtonPressed);
        GotoAndPlay("hide");
        messageButton.SetEnabled(false);
    };
}

void GenericMessageAnimation::FrameScript(int frame) {
    // Also covers a "hide" played by the creator, with no press before it.
    if (CurrentLabel() == "hide") SetInteractive(false);
    if (frame == TotalFrames()) RemoveFromParent();
}

}  // namespace marrowick
