/*
 * Types a line by raising the number of revealed characters, while the clip around it plays the
 * labels for entering, changing and leaving. ChangeDialogue resets length, count and timer
 * together, because Complete compares the first two.
 */
#include "cinematics/ConversationPanel.h"

namespace marrowick {
namespace {

// The timer restarts from 0 and drops any excess, so the frame rate matters: at 60 updates a
// second, a character appears every second update, about 30 a second.
constexpr double kSecondsPerCharacter = 0.03;
constexpr int kEndOfExit = 34;

const Behaviour<ConversationPanel> kPanel("ConversationPanel");
const Behaviour<ConversationPanelAnimation> kWrapper("ConversationPanelAnimation");

}  // namespace

ConversationPanel::ConversationPanel(const Blueprint& blueprint) : Clip(blueprint) { m_next.SetVisible(false); }

void ConversationPanel::ChangeDialogue(std::string_view text) {
    m_txtDialogue.SetText(text);
    m_length = text.size();
    m_dialogueTimer = 0;
    Show(0);
}

void ConversationPanel::Show(size_t characters) {
    m_currentDialogueIndex = characters;
    m_txtDialogue.Reveal(characters);
}

void ConversationPanel::Update(double dt) {
    m_dialogueTimer += dt;
    if (!Complete() && m_dialogueTimer >= kSecondsPerCharacter) {
        m_dialogueTimer = 0;
        Show(m_currentDialogueIndex + 1);
    }
    m_next.SetVisible(Complete());
}

void ConversationPanelAnimation::StartConversation(std::string_view name, std::string_view text,
                                                   std::string_view portrait) {
    SwapSpeaker(name, text, portrait);
    // Must follow SwapSpeaker, which starts "change". The later jump wins.
    GotoAndPlay("enter");
}

void ConversationPanelAnimation::SwapSpeaker(std::string_view name, std::string_view text, std::string_view portrait) {
    m_panel.ChangeDialogue(text);
    m_panel.m_txtName.SetText(name);
    if (m_portrait.HasLabel(portrait)) m_portrait.GotoAndStop(portrait);
    GotoAndPlay("change");
}

void ConversationPanelAnimation::ContinueConversation(std::string_view text) {
    m_panel.ChangeDialogue(text);
    GotoAndPlay("continue");
}

void ConversationPanelAnimation::EndConversation() {
    if (CurrentLabel() != "init" && CurrentLabel() != "exit") GotoAndPlay("exit");
}

void ConversationPanelAnimation::FrameScript(int frame) {
    // Parks the panel on "init", which EndConversation takes as away.
    if (frame == kEndOfExit) GotoAndStop("init");
}

}  // namespace marrowick
