#include "Motions.h"

#include <functional>
#include <iostream>

#include "battle/Level.h"
#include "hosts/desktop/common/Photographer.h"
#include "hosts/headless/devices/SavedCity.h"
#include "hosts/headless/driver/Driver.h"
#include "platform/Format.h"
#include "shell/Game.h"

namespace marrowick {
namespace {

constexpr int kZoom = 3;  // pixels to a unit
constexpr int kGap = 2;
constexpr Vector2 kNearArcher{300, 230};  // on the road beside the first plot
constexpr Vector2 kRoad{480, 240};

struct Motion {
    std::string_view name;
    SavedCity city;
    // Sets the scene up and returns just before the motion begins.
    std::function<void(Driver&)> cue;
    // Starts it, in the frame after the first one shown; by default that frame simply runs.
    std::function<void(Driver&)> act;
    Rect view;  // stage units
    int frames;
    int step = 1;
};

Level& Battle() { return static_cast<Level&>(State::m_game->GetCurrentState()); }

// A boss who stands on the road, mid-stride, and takes blows for a long while. He is frozen, without the tint.
void PinBoss(Driver& game, Vector2 at) {
    Battle().SetState(Level::LEVEL_CINEMATIC);
    Enemy& enemy = *Battle().ForceSpawnEnemy("EnemyBoss0", 1);
    game.Frames(8);
    enemy.Freeze(1e6);
    enemy.SetColoring({});
    enemy.SetAlpha(1);
    enemy.MoveTo(at);
}

// The first tower's shot at a boss, from the frame in which its pool first gives one out.
std::function<void(Driver&)> Shot(const RunStatic<EntityFactory*>& pool) {
    return [&pool](Driver& game) {
        PinBoss(game, kNearArcher + Vector2{70, 40});
        if (!game.WaitUntil([&] { return pool->GetActiveCount() > 0; }, 5)) throw Driver::Error("nobody shoots");
    };
}

std::vector<Motion> Motions() {
    return {
        {"arrow", SavedCity().Archer(0).Level(60), Shot(Entity::sm_arrowFactory), {}, {230, 120, 190, 170}, 32, 2},
        {"bomb", SavedCity().Cannon(0).Level(60), Shot(Entity::sm_bombFactory), {}, {220, 70, 200, 220}, 64, 4},
        {"blow",
         SavedCity().Level(60),
         [](Driver& game) { PinBoss(game, kRoad); },
         [](Driver& game) {
             game.Click(kRoad + Vector2{0, -29});
         },
         {kRoad.x - 40, kRoad.y - 80, 80, 100},
         6},
    };
}

}  // namespace

void WriteMotions(Photographer& photographer, const std::filesystem::path& output) {
    std::filesystem::create_directories(output);
    for (const Motion& motion : Motions()) {
        const int cellWidth = ToInt(motion.view.width * kZoom);
        const int cellHeight = ToInt(motion.view.height * kZoom);
        const int cells = (motion.frames + motion.step - 1) / motion.step;
        const int columns = std::min(cells, 8);
        const int rows = (cells + columns - 1) / columns;
        SdlSurface strip = BlankPicture(columns * (cellWidth + kGap) - kGap, rows * (cellHeight + kGap) - kGap);

        Driver game(motion.city, {.width = Stage::kWidth * kZoom, .height = Stage::kHeight * kZoom});
        motion.cue(game);
        for (int frame = 0; frame < motion.frames; ++frame) {
            if (frame == 1 && motion.act) {
                motion.act(game);
            } else if (frame > 0) {
                game.Frames(1);
            }
            if (frame % motion.step != 0) continue;
            const int cell = frame / motion.step;
            // The pointer would cover the blow.
            if (DisplayObject* cursor = game.Find("cursor")) cursor->SetVisible(false);
            const SdlSurface picture = photographer.Take(game.GetApp().Draw());
            SDL_Rect from{ToInt(motion.view.x * kZoom), ToInt(motion.view.y * kZoom), cellWidth, cellHeight};
            SDL_Rect to{cell % columns * (cellWidth + kGap), cell / columns * (cellHeight + kGap)};
            SDL_BlitSurface(picture.get(), &from, strip.get(), &to);
        }
        const std::string file = output / Format("{}.png", motion.name);
        SavePng(*strip, file);
        std::cout << file << '\n';
    }
}

}  // namespace marrowick
