// The two pop-ups: a question and a notice. Both block the pointer from what lies beneath them, but neither pauses
// anything: whoever opens one does that.
#pragma once

#include <functional>

#include "display/Clip.h"
#include "ui/kit/GameButton.h"

namespace marrowick {

class ConfirmationMessageWindow : public Clip {
public:
    explicit ConfirmationMessageWindow(const Blueprint& blueprint);

    // The callback is given the answer at most once.
    void Init(std::string_view markup, std::function<void(bool)> callback);
    void Close();

private:
    void Answer(bool yes);

    std::function<void(bool)> m_callback;
};

// Shows its question as soon as it is added, and removes itself after the answer.
class ConfirmationMessageAnimation : public Clip {
public:
    using Clip::Clip;

    ConfirmationMessageWindow& message = Child<ConfirmationMessageWindow>("message");

private:
    void FrameScript(int frame) override;
};

// Made with `Construct<GenericMessageAnimation>("GenericMessageAnimation", text)`; its creator places it and plays
// "show", and may play "hide" to withdraw it.
class GenericMessageAnimation : public Clip {
public:
    explicit GenericMessageAnimation(const Blueprint& blueprint, std::string_view text = {});

    void Init(std::string_view text);

    Action ButtonPressed;
    GameButton& messageButton = Child<GameButton>("genericMessage/btnOk");

private:
    void FrameScript(int frame) override;
};

}  // namespace marrowick
