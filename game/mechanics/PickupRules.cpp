/*
 * Sets a pickup's layer next to enemies and runs a coin from its first frame to its removal. A
 * coin needs coinLook first, then passes the result to coinStep on each update together with its
 * own taken flag and countdown.
 */
#include "mechanics/PickupRules.h"

#include "Assets.h"
#include "engine/Scene.h"

namespace pickup {

void layerNearEnemies(engine::Entity& e) {
    // The enemy below is tested first and wins when both are near; with none near, the layer stays
    // as it was.
    if (e.collide("enemy", e.x, e.y - 8))
        e.setLayer(-20);
    else if (e.collide("enemy", e.x, e.y + 8))
        e.setLayer(0);
}

CoinLook coinLook(engine::Entity& e) {
    CoinLook l;
    l.sprite = std::make_shared<engine::Spritemap>(Assets::image(Assets::BLACKCOIN), 8, 10);
    l.sprite->centerOrigin();
    l.sprite->add("play", {0, 1, 2, 3}, 0.1, false);
    l.sprite->add("still", {3, 4}, 0.1, true);
    l.sprite->play("play");
    l.shadow = std::make_shared<engine::Spritemap>(Assets::image(Assets::SHADOW_01), 13, 10);
    l.shadow->centerOrigin();
    l.shadow->y = 8;
    l.shadow->scale = 0.5;
    l.gfx = std::make_shared<engine::GraphicList>(
        std::initializer_list<std::shared_ptr<engine::Graphic>>{l.shadow, l.sprite});
    e.graphic = l.gfx;
    e.setHitbox(16, 16, 8, 8);
    // Written as a far larger number once; this is the 32-bit layer it came to, in front of everything.
    e.setLayer(-1321730048);
    e.setType("coin");
    return l;
}

bool coinStep(engine::Entity& e, CoinLook& look, bool& taken, double& removeCounter) {
    if (look.sprite->currentAnim() == "play" && look.sprite->complete()) look.sprite->play("still");
    bool takenNow = false;
    if (!taken && e.collide("player", e.x, e.y)) {
        taken = takenNow = true;
        // Without its type the rising coin is no longer found by searches for "coin".
        e.setType("");
    }
    if (taken) {
        look.shadow->visible = false;
        e.y -= 2;
        // A countdown that starts at 1 lasts 20 updates, in which the coin rises 40 px.
        removeCounter -= 0.05;
        if (removeCounter < 0.01 && e.scene()) e.scene()->remove(&e);
    }
    return takenNow;
}

} // namespace pickup
