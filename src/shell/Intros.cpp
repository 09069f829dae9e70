// The sponsor's and the developer's intros, which lead from the loading screen to the battle.
#include "model/SoundManager.h"
#include "platform/Settings.h"
#include "shell/Game.h"

namespace marrowick {
namespace {

constexpr int kIntroFrameRate = 60;
constexpr int kGameFrameRate = 30;

// Plays its timeline at the higher frame rate, with a jingle that ignores the sound settings, and hands over.
class Intro : public State {
public:
    Intro(const Blueprint& blueprint, int jingle, int jingleFrame, std::string_view nextScreen)
        : State(blueprint), m_jingle(jingle), m_jingleFrame(jingleFrame), m_nextScreen(nextScreen) {}

private:
    void FrameScript(int frame) override {
        if (frame == 1) Game::sm_stage->frameRate = kIntroFrameRate;
        if (frame == m_jingleFrame) SoundManager::Instance().PlaySFX(m_jingle, true);
        if (frame != TotalFrames()) return;
        Stop();
        Game::sm_stage->frameRate = kGameFrameRate;
        m_game->SetState(Create<State>(m_nextScreen));
    }

    int m_jingle;
    int m_jingleFrame;
    std::string_view m_nextScreen;
};

class SponsorIntro : public Intro {
public:
    explicit SponsorIntro(const Blueprint& blueprint)
        : Intro(blueprint, SoundManager::AUDIO_HALVIX_INTRO, 9, "OrvaneIntro") {}

    void Enter() override {
        On(Pointer::Click, [] { CurrentHost().device.OpenAddress(settings::SPONSOR_SITE); });
    }
    void Exit() override { Off(*this); }
};

class OrvaneIntro : public Intro {
public:
    explicit OrvaneIntro(const Blueprint& blueprint) : Intro(blueprint, SoundManager::AUDIO_ORVANE_INTRO, 1, "Level") {}
};

const Behaviour<SponsorIntro> kWebIntro("SponsorIntroFlash");
const Behaviour<SponsorIntro> kMobileIntro("SponsorIntroStateImages");
const Behaviour<OrvaneIntro> kOrvaneIntro("OrvaneIntro");

}  // namespace
}  // namespace marrowick
