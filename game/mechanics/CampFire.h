#pragma once
// The rest point: a hero who sits down at a burning fire is healed, every cleared level fills again,
// the fire's level becomes the one a death returns to, and the level is rebuilt with the hero at the
// fire. The first rest at a new fire may bring an ambusher when the rebuilt level's fire enters.
#include <cstdint>
#include <memory>
#include <string_view>

#include "Assets.h"
#include "LightingSystem/Light.h"
#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class Player;

class CampFire : public engine::Entity {
  public:
    static constexpr std::uint32_t lightColor = 0xFF0009;
    static constexpr int outFrame = 6;

    // (x, y) is the element's point; `fireType` picks the art on overworld levels.
    CampFire(int x = 0, int y = 0, std::int32_t fireType = 1);

    std::int32_t fireType = 1;
    std::shared_ptr<engine::Spritemap> spr;
    std::shared_ptr<Light> fireLight;
    bool light = false;
    double rdyTimer = 1; // exactly 0 once the fire is ready
    double animationCounter = 1;
    bool spriteFlip = false;
    bool mouseClick = false; // armed: a hero asked to rest
    bool save = false;       // the once-per-rest work is done
    bool disabled = false;   // out until the scene ends

    // The art of a fire: by `fireType` on "ow" levels, else by the dungeon theme.
    static assets::ImageRef artFor(std::string_view levelName, std::int32_t fireType);

    // The encounter roll.
    void added() override;
    void update() override;

  private:
    void flicker();
    void mirror();
    void heroContact(engine::Entity* hero);
    void restRules(Player& hero);
};
