/*
 * Runs a rolled item on the ground from closed bag to pickup. The constructor rolls it, added()
 * either removes a failed roll or prepares the pictures, and update() animates it, opens the bag
 * and then handles tooltip and pickup. `popped` separates the two stages, so an item cannot be
 * taken before its bag has opened.
 */
#include "mechanics/Items/WorldItem.h"

#include "Assets.h"
#include "SoundPlayer.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "scripts/Global.h"

WorldItem::WorldItem(int x, int y, const std::string& kind) : GenericItem(x, y) {
    Blank = std::make_shared<engine::Spritemap>(Assets::image(Assets::BLANKTREASURE), 15, 18);
    Shadow = std::make_shared<engine::Spritemap>(Assets::image(Assets::SHADOW_01), 13, 10);
    gfx = std::make_shared<engine::GraphicList>();
    graphic = gfx;
    Generate(kind);
}

void WorldItem::added() {
    if (!generated()) {
        scene()->remove(this); // nothing was rolled (the reason is on the log)
        return;
    }
    if (Sprite) {
        Sprite->originX = Sprite->width() / 2.0;
        Sprite->originY = Sprite->height();
        Sprite->tintMode = engine::TintMode::Colorize;
        Sprite->color = Color;
        Sprite->tintAmount = 0;
    }
    Shadow->centerOrigin();
    Shadow->y = 4;
    Shadow->scale = 0.5;
    Blank->originX = 7.5;
    Blank->originY = 18;
    Blank->tintMode = engine::TintMode::Colorize;
    Blank->color = Color;
    Blank->tintAmount = 0.5;
    Blank->add("play", {0, 1, 0, 1}, 0.1, true);
    Blank->add("open", {1, 2}, 0.05, false);
    Blank->play("play");
    gfx->add(Shadow);
    gfx->add(Blank);
    setHitbox(16, 16, 8, 16);
}

void WorldItem::update() {
    if (!generated()) return; // on its way out
    setLayer(static_cast<std::int32_t>(-y - 16));
    animationStep();
    // Each axis picks its direction separately, so the step is always diagonal; an item still
    // overlapping another moves again on the next update.
    if (collide("treasure", x, y)) {
        x += engine::rand(2) ? 16 : -16;
        y += engine::rand(2) ? 16 : -16;
    }
    if (!popped) {
        if (!collideTypes({"player", "combat", "enemy"}, x, y)) Blank->play("open");
        if (Blank->currentAnim() == "open" && Blank->complete()) {
            popped = true;
            gfx->removeAll();
            gfx->add(Shadow);
            if (Sprite) gfx->add(Sprite);
            // Initialize also sets the flag that Update waits for, and adding the tooltip last
            // draws it over the item.
            for (auto& g : _ItemGUI->Initialize()) gfx->add(g);
        }
    }
    if (popped) {
        Update();
        interaction();
    }
}

void WorldItem::interaction() {
    if (!collide("player", x, y)) return;
    const bool clicked = collide("cursor", x, y) && engine::input().mousePressed();
    const bool action = Global::binder && Global::binder->isActive("action");
    if (!clicked && !action) return;
    SoundPlayer::itemdrop->play(1);
    scene()->remove(this);
    if (Global::binder) Global::binder->consume("action");
}

// One cycle lasts 100 updates. The item sinks for 25, rises for 50 and sinks for 25, so it ends
// where it began, and the shadow grows as the item sinks. The tint climbs for 50 updates and falls
// for 50.
void WorldItem::animationStep() {
    if (++animCounter >= 100) animCounter = 0;
    if (animCounter == 0) shadowStep = 0.004, itemStep = 0.1, tintStep = 0.005;
    if (animCounter == 25) shadowStep = -0.004, itemStep = -0.1;
    if (animCounter == 50) tintStep = -0.005;
    if (animCounter == 75) shadowStep = 0.004, itemStep = 0.1;
    if (Sprite) Sprite->y += itemStep;
    Shadow->scale += shadowStep;
    // Rarity 1 keeps its plain picture.
    if (Sprite && Rarity > 1) Sprite->tintAmount += tintStep;
}
