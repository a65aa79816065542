/*
 * Reacts to the hero's touch according to whether he carries a soul. With one, the grave takes it
 * and plays "crumble", smoking until the animation ends; the next update then clears the solid
 * type and adds "Baphomet". Without one it speaks once.
 */
#include "NPC/WifeStatue.h"

#include "Assets.h"
#include "FX/DialogueBox.h"
#include "FX/Explosion.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Factory.h"
#include "scripts/StoreKeys.h"
#include "scripts/WorldRules.h"
#include "scripts/saveGame.h"

WifeStatue::WifeStatue(int x, int y) : Entity(x + 8, y + 16) {
    spr = std::make_shared<engine::Spritemap>(Assets::image(Assets::WIFE_GRAVE_01), 48, 32);
    spr->originX = 24;
    spr->originY = 32;
    spr->add("crumble", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0.1, false);
    spr->setFrame(0);
    graphic = spr;
    setHitbox(48, 16, 24, 16);
    setType("solid");
    setLayer(static_cast<std::int32_t>(-this->y));
}

void WifeStatue::update() {
    if (spr->currentAnim() == "crumble" && !spr->complete()) {
        smoketick -= 0.9;
        // A puff comes every second frame: 1 drops to 0.1, then to -0.8, which resets the counter
        // to 1.
        if (smoketick < 0.001) {
            smoketick = 1;
            const int px = static_cast<int>(x) - 24 + engine::rand(48);
            const int py = static_cast<int>(y) - 32 + engine::rand(16);
            scene()->add(std::make_shared<Explosion>(px, py, engine::rand(360), true));
        }
    } else if (clickhit && type() == "solid") {
        // Dropping "solid" also closes this branch, so "Baphomet" is added only once.
        setType("");
        factory::add(*scene(), "Baphomet", {static_cast<int>(x) - 8, static_cast<int>(y) - 42});
    }

    if (!world::touchingHero(*this)) return;
    // The soul is tested before `touched`, so a hero turned away earlier can still return with it.
    if (PlayerStats::soulLevel > 0) {
        touched = clickhit = true;
        spr->play("crumble");
        PlayerStats::soulLevel = 0;
        saveGame::saveVar(storekeys::soulLevel, 0);
    } else if (!touched) {
        touched = true;
        // The grave speaks whether or not another box is open.
        scene()->add(
            std::make_shared<DialogueBox>(static_cast<int>(x), static_cast<int>(y), line, false, "wife"));
    }
}
