#include "enemies/Bestiary.h"

#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/Combat.h"

namespace bestiary {

int ByFacing::of(const std::string& dir) const {
    if (dir == "up") return up;
    if (dir == "left") return left;
    if (dir == "right") return right;
    return down;
}

std::shared_ptr<engine::Spritemap> sheet(assets::ImageRef image, int w, int h, double lift) {
    auto spr = std::make_shared<engine::Spritemap>(Assets::image(image), w, h);
    spr->originX = w / 2.0;
    spr->originY = h - lift;
    return spr;
}

void add(engine::Spritemap& spr, std::initializer_list<Anim> anims) {
    for (const Anim& a : anims) spr.add(a.name, a.frames, a.speed, a.loop);
}

void addIdles(engine::Spritemap& spr) {
    auto slow = [] { return engine::choose({0.01, 0.011, 0.012, 0.013, 0.014, 0.015}); };
    spr.add("alive", {0}, slow());
    spr.add("alive1", {1}, slow());
    spr.add("alive2", {2}, slow());
}

void playIdle(engine::Spritemap& spr) {
    spr.play(engine::choose({"alive1", "alive", "alive2"}));
}

void drawList(Enemy& e, bool hpBar, std::initializer_list<std::shared_ptr<engine::Graphic>> extras) {
    e.gfxList = std::make_shared<engine::GraphicList>();
    e.gfxList->add(e.shadow);
    e.gfxList->add(e.spr);
    if (hpBar) {
        e.gfxList->add(e.HPinfoBG);
        e.gfxList->add(e.HPinfo);
    }
    for (const auto& g : extras) e.gfxList->add(g);
    e.graphic = e.gfxList;
}

void walkAndPoses(Enemy& e, const ByFacing& windUp, const ByFacing& strike, bool sideView) {
    const std::string& dir = e.combat->dir;
    e.spr->play(sideView ? std::string("walk") : "walk" + dir);
    if (e.combat->attackPrep) e.spr->setFrame(windUp.of(dir));
    if (e.combat->attackHit) e.spr->setFrame(strike.of(dir));
}

void facingFlip(Enemy& e) {
    if (!e.dead) e.spr->flipped = e.combat->dir != "left";
}

void targetFlip(Enemy& e, bool orFacingLeft) {
    const bool facingLeft = e.combat->dir == "left";
    const bool heroHere = e.scene() && e.scene()->typeCount("player") > 0;
    if (heroHere && e.alerted) {
        e.spr->flipped = !(e.x > e.playerX || (orFacingLeft && facingLeft));
    } else {
        e.spr->flipped = !facingLeft;
    }
}

void deadPose(Enemy& e) {
    e.spr->play("dead");
    e.shadow->visible = false;
}

} // namespace bestiary
