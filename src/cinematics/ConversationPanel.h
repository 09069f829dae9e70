// The panel in which a script's lines are typed out beside the speaker's portrait.
#pragma once

#include <string_view>

#include "display/Clip.h"
#include "display/TextField.h"

namespace marrowick {

// The text box. It types at most one character an update, and shows the marker "next" once the line is whole.
class ConversationPanel : public Clip {
public:
    explicit ConversationPanel(const Blueprint& blueprint);

    void ChangeDialogue(std::string_view text);
    void FastFoward() { Show(m_length); }
    void Update(double dt);
    bool Complete() const { return m_currentDialogueIndex == m_length; }

    TextField& m_txtName = Child<TextField>("txtName/txt");

private:
    void Show(size_t characters);

    TextField& m_txtDialogue = Child<TextField>("txtDialogue/txt");
    Clip& m_next = Child("next");
    size_t m_length = 0;
    size_t m_currentDialogueIndex = 0;
    double m_dialogueTimer = 0;
};

// Brings the text box and the portrait in and out.
class ConversationPanelAnimation : public Clip {
public:
    using Clip::Clip;

    // With a portrait that the art lacks, the last one stays.
    void StartConversation(std::string_view name, std::string_view text, std::string_view portrait);
    void SwapSpeaker(std::string_view name, std::string_view text, std::string_view portrait);
    void ContinueConversation(std::string_view text);
    // Does nothing with a panel that is away or leaving.
    void EndConversation();

    void Update(double dt) { m_panel.Update(dt); }
    bool DialogueComplete() const { return m_panel.Complete(); }
    void FastForward() { m_panel.FastFoward(); }

private:
    void FrameScript(int frame) override;

    ConversationPanel& m_panel = Child<ConversationPanel>("panel");
    Clip& m_portrait = Child("portrait");
};

}  // namespace marrowick
