// The numbers that rise over the battle and fade: coins gained and damage done. Each ends with its own animation.
#pragma once

#include "battle/entities/Entity.h"
#include "display/TextField.h"

namespace marrowick {

class FloatingText : public Entity {
public:
    using Entity::Entity;

    // Each shows a text a little above a point of the world, if its setting is on and its pool has one.
    static void ShowCoins(double coins, Vector2 at, double scale);
    static void ShowDamage(double damage, Vector2 at);

    void Init(std::string_view text) { m_text.SetText(text); }

private:
    static void Show(EntityFactory& pool, std::string_view text, Vector2 at, double scale);

    TextField& m_text = Child<TextField>("floatingText/txt");
};

}  // namespace marrowick
