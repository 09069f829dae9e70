// The outermost clip. Frame 1 sets up the edition and shows the loading screen, which later sends it to frame 3,
// where the game begins.
#include "display/Clip.h"
#include "display/Stage.h"
#include "halvix/HalvixAPI.h"
#include "model/Model.h"
#include "model/Utils.h"
#include "services/GoogleAPI.h"
#include "services/TesselController.h"
#include "shell/Game.h"

namespace marrowick {
namespace {

// Owns the drawn cursor, which replaces the system pointer off the mobile edition and stays hidden
// on mobile.
class Root : public Clip {
public:
    using Clip::Clip;

private:
    void FrameScript(int frame) override {
        if (frame == 1) SetUpEdition();
        if (frame == 3) StartGame();
    }

    void SetUpEdition() {
        Stage& stage = Stage::Current();
        // Set before anything else, as FollowPointer and the intros reach the stage through it.
        Game::sm_stage = &stage;
        m_cursor.SetInteractive(false);
        m_cursor.SetVisible(false);
        if (Utils::IsMobile()) {
            stage.quality = Stage::Quality::Low;
            GoogleAPI::Instance().Load();
            TesselController::Instance().ReportGameEvent("GameStarted");
        } else {
            if (Model::IsHalvix()) {
                halvix::HalvixAPI::initialize(stage);
                halvix::HalvixAPI::setGame(settings::PORTAL_GAME_ID, settings::PORTAL_GAME_KEY);
            }
            stage.ShowPointer(false);
            stage.On(Pointer::Move, *this, [this] { FollowPointer(); });
            // Moves alone are not enough: the pointer can leave, or the system pointer be shown
            // again, without one, and the cursor must then vanish.
            EveryFrame([this] { FollowPointer(); });
        }
    }

    void FollowPointer() {
        m_cursor.MoveTo(Game::sm_stage->PointerPosition());
        // Drawn only while a pointer is there and the system's own is hidden, so that two are
        // never seen together.
        m_cursor.SetVisible(Game::sm_stage->PointerPresent() && !Game::sm_stage->PointerShown());
    }

    void StartGame() {
        Child("loadingScreen").RemoveFromParent();
        auto game = std::make_shared<Game>();
        game->SetName("game");
        // Starts the frame loop while there is no screen yet. The first one must be pushed before
        // a frame passes, because each unpaused tick asks for the top screen.
        game->Initialise();
        AddChild(game).PushState(Create<State>(Utils::IsMobile() ? "SponsorIntroStateImages" : "SponsorIntroFlash"));
        // The game was added after the cursor and would otherwise cover it.
        BringToFront(m_cursor);
    }

    Clip& m_cursor = Child("cursor");
};

const Behaviour<Root> kRoot("Root");

}  // namespace
}  // namespace marrowick
