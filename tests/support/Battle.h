// A Driver that can also reach into the battle screen, to set a scene that would take minutes to play.
#pragma once

#include <gmock/gmock.h>

#include "battle/Level.h"
#include "battle/towers/Tower.h"
#include "hosts/headless/devices/SavedCity.h"
#include "hosts/headless/driver/Driver.h"
#include "model/Model.h"
#include "shell/Game.h"

namespace marrowick {

struct Battle : Driver {
    // With the HUD in.
    explicit Battle(const Setup& setup, const DriverOptions& options = {}) : Driver(setup, options) { Wait(0.5); }

    static Level& Field() { return static_cast<Level&>(State::m_game->GetCurrentState()); }
    static Tower& TowerAt(int slot) { return *Field().GetTowers()[slot]; }

    // The world goes on, but no wave spawns.
    static void Calm() { Field().SetState(Level::LEVEL_CINEMATIC); }

    Enemy& Spawn(std::string_view key = "EnemyBandit0", int path = 1) {
        Enemy& enemy = *Field().ForceSpawnEnemy(key, path);
        Frames(1);
        return enemy;
    }

    // An enemy that stays where it is put.
    Enemy& Pin(Vector2 at, std::string_view key = "EnemyBoss0") {
        Enemy& enemy = Spawn(key);
        enemy.Freeze(1e6);
        enemy.MoveTo(at);
        return enemy;
    }

    // Sends an enemy down the rest of its path and out.
    void LetThrough(Enemy& enemy) {
        const EnemyTarget life(enemy);
        for (int node = 0; node < 12 && life.Get() && enemy.IsAlive(); ++node) enemy.Update(1000);
        Frames(1);
    }

    static int Alive() {
        const auto& enemies = Field().GetEnemies();
        return static_cast<int>(std::count_if(enemies.begin(), enemies.end(), std::mem_fn(&Enemy::IsAlive)));
    }

    // Archers in every slot.
    static SavedCity Fortress(int towerLevel) {
        SavedCity city;
        for (int slot = 0; slot < Model::towersMax; ++slot) city.Archer(slot, towerLevel);
        return city;
    }
};

inline Model& Saved() { return Model::Instance(); }

inline auto About(double value) { return testing::DoubleNear(value, std::abs(value) * 1e-9); }

}  // namespace marrowick
