/*
 * Shared building blocks for enemy kinds: some set an Enemy up once (sheet, animations, graphic
 * list), the others run per frame to choose its pose, mirror it, hold or release its movement and
 * fire beams. They keep no state of their own; everything lives in the Enemy, its Combat and the
 * counters a caller passes by reference. The sprite must be in place before a list is built or a
 * pose is set. Where swing poses are set, the walk is played first and the strike frame last, so
 * the later call decides what shows.
 */
#include "enemies/Bestiary.h"

#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/Combat.h"
#include "mechanics/Projectile.h"
#include "scripts/Global.h"

#include <algorithm>

namespace bestiary {

// Any facing other than up, left or right, even an unknown one, gets the down frame.
int ByFacing::of(const std::string& dir) const {
    if (dir == "up") return up;
    if (dir == "left") return left;
    if (dir == "right") return right;
    return down;
}

std::shared_ptr<engine::Spritemap> sheet(assets::ImageRef image, int w, int h, double lift) {
    auto spr = std::make_shared<engine::Spritemap>(Assets::image(image), w, h);
    // Dividing by 2.0 keeps the half pixel of an odd width: 21 gives 10.5. A height of 32 with a
    // lift of 2 puts the origin at 30.
    spr->originX = w / 2.0;
    spr->originY = h - lift;
    return spr;
}

// Needs the shadow that the Enemy constructor makes, and must run before addSprite(), which looks
// the stats up by enemyName and sizes the hitbox from spr.
void dress(Enemy& e, int x, int y, const Look& look) {
    e.x = x;
    e.y = y;
    e.enemyName = look.name;
    e.miniBoss = look.miniBoss;
    e.spr = sheet(look.sheet, look.w, look.h, look.lift);
    e.shadow->scaleX = look.shadowX;
    e.shadow->scaleY = look.shadowY;
}

void add(engine::Spritemap& spr, std::initializer_list<Anim> anims) {
    for (const Anim& a : anims) spr.add(a.name, a.frames, a.speed, a.loop);
}

void addIdles(engine::Spritemap& spr) {
    // Called once per animation, so the three idles of one enemy can differ in speed.
    auto slow = [] { return engine::choose({0.01, 0.011, 0.012, 0.013, 0.014, 0.015}); };
    spr.add("alive", {0}, slow());
    spr.add("alive1", {1}, slow());
    spr.add("alive2", {2}, slow());
}

void playIdle(engine::Spritemap& spr) {
    const std::string name = engine::choose({"alive1", "alive", "alive2"});
    if (spr.has(name)) spr.play(name); // a kind without that idle keeps the frame it shows
}

// Replaces the whole list. After addSprite() this means attackWarn and debugText are no longer
// drawn unless they are passed as extras.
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
    // setFrame comes after play so that the pose overrides the walk frame; if both flags are set,
    // the strike wins.
    if (e.combat->attackPrep) e.spr->setFrame(windUp.of(dir));
    if (e.combat->attackHit) e.spr->setFrame(strike.of(dir));
}

void walkUnlessBeside(Enemy& e, const ByFacing& windUp, const ByFacing& strike) {
    const std::string& dir = e.combat->dir;
    if (!e.alerted || !heroBeside(e)) e.spr->play("walk" + dir); // beside the hero the pose runs on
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
        // With x 100 and playerX 80 the hero is to the left, so the sheet shows as drawn. At equal
        // x it is mirrored, unless orFacingLeft applies.
        e.spr->flipped = !(e.x > e.playerX || (orFacingLeft && facingLeft));
    } else {
        e.spr->flipped = !facingLeft;
    }
}

void deadPose(Enemy& e) {
    e.spr->play("dead");
    e.shadow->visible = false;
}

bool heroBeside(const Enemy& e) {
    // Only the four straight shifts are tried, so a hero who would be touched by a diagonal move
    // alone does not count.
    for (const auto& [dx, dy] : {std::pair{6, 0}, {-6, 0}, {0, -6}, {0, 6}})
        if (e.collide("player", e.x + dx, e.y + dy)) return true;
    return false;
}

std::shared_ptr<engine::Spritemap> orb(assets::ImageRef sheet, std::vector<int> frames) {
    auto o = std::make_shared<engine::Spritemap>(Assets::image(sheet), 16, 16);
    o->centerOrigin();
    o->add("play", std::move(frames), 0.35, true);
    o->play("play");
    return o;
}

bool orbShown(const Enemy& e) {
    return e.rangedAttackTimer > 0 && e.rangedAttackTimer < 0.5;
}

// Refills the same list on each call, so it can follow every turn while e.graphic keeps pointing
// at it. Without a Combat the orb goes in front.
void casterList(Enemy& e, bool alwaysInFront) {
    const bool behind = !alwaysInFront && e.combat && e.combat->dir == "up";
    if (!e.gfxList) {
        e.gfxList = std::make_shared<engine::GraphicList>();
        e.graphic = e.gfxList;
    }
    e.gfxList->removeAll();
    e.gfxList->add(e.shadow);
    if (behind) e.gfxList->add(e.magicBolt);
    e.gfxList->add(e.spr);
    if (!behind) e.gfxList->add(e.magicBolt);
    e.gfxList->add(e.HPinfoBG);
    e.gfxList->add(e.HPinfo);
}

void playerFlip(Enemy& e) {
    if (e.alerted) {
        e.spr->flipped = !(Global::PlayerX < e.x);
    } else {
        // Calm, only "right" mirrors, so up and down show the sheet as drawn; facingFlip mirrors
        // for those two.
        e.spr->flipped = e.combat->dir == "right";
    }
}

// With restart at 1 the kind walks for about 198 frames, then stands for about 52.
void summonCycle(Enemy& e, double& counter, bool& ready, bool capAllows, double pace, double restart,
                 const std::function<void()>& summon) {
    counter -= 0.005;
    if (counter < 0.01) {
        e.runSpeed = 0;
        // ready is set before summon runs and blocks a second one in this window. If the cap lifts
        // while the window is open, the summon still happens.
        if (capAllows && !ready) {
            ready = true;
            summon();
        }
        if (counter < -0.25) {
            ready = false;
            counter = restart;
        }
    } else {
        e.runSpeed = pace;
    }
}

std::shared_ptr<engine::Spritemap> flash(assets::ImageRef sheet) {
    auto f = std::make_shared<engine::Spritemap>(Assets::image(sheet), 16, 16);
    f->add("play", {0, 1, 2, 3, 4, 5, 6}, 0.5, true);
    f->play("play");
    f->visible = false;
    return f;
}

// The counter pays for one beam per call at 0.05 each, so 1 lasts about 20 frames.
void beamBurst(Enemy& e, engine::Spritemap& f, double flashY, double divisor, const char* beam) {
    f.x = e.spr->flipped ? 0 : -16;
    f.y = flashY;
    // The shrink comes before the reset to 1.25 below, so the flash lights from the frame after
    // the first beam, stays lit through the burst, then fades over about three frames (1.25, 1.15,
    // 1.05).
    if (f.scale > 1) {
        f.visible = true;
        f.scale -= 0.1;
    } else {
        f.visible = false;
    }
    if (e.beamCannonCounter > 0) {
        e.beamCannonCounter -= 0.05;
        e.beamCannon = true;
    } else {
        e.beamCannon = false;
    }
    if (e.beamCannon && e.scene()) {
        f.scale = 1.25;
        const double angle = engine::angleBetween(e.x, e.y - 32, Global::PlayerX, Global::PlayerY);
        // f.x and f.y are the flash's top-left corner, so adding 8 starts the beam at the middle
        // of the 16 px frame. The owner goes in as a weak pointer, which does not keep the enemy
        // alive.
        e.scene()->add(std::make_shared<Projectile>(static_cast<int>(e.x + f.x + 8),
                                                    static_cast<int>(e.y + f.y + 8), angle, 6.5,
                                                    e.weak_from_this(), e.Damage / divisor, "enemy", beam));
    }
}

void drift(Enemy& e) {
    if (e.spr->frame() == 0 || e.spr->frame() == 1) e.stopped = true;
    if (e.dead) deadPose(e);
}

void riserAnimation(Enemy& e, int windUp, int strike) {
    if (e.spr->currentAnim() == "alive") {
        e.shadow->visible = false;
        e.alerted = false;
    }
    // Must follow the "alive" block: on the frame the rise completes, both run and this one has
    // the last word, so the kind ends up alerted.
    if (e.spr->complete() || e.spr->currentAnim() == "walk") {
        if (!e.dead) e.shadow->visible = true;
        e.stopAlert = 1; // held: a risen riser never calms down
        e.alerted = true;
    }
    const bool heroHere = e.scene() && e.scene()->typeCount("player") > 0;
    if (heroHere && e.alerted) e.spr->flipped = !(e.x > firstHeroX(e));
    if (e.alerted && !heroBeside(e)) e.spr->play("walk");
    if (e.combat->attackPrep) e.spr->setFrame(windUp);
    if (e.combat->attackHit) e.spr->setFrame(strike);
}

void lurch(Enemy& e) {
    const int f = e.spr->frame();
    e.shadow->scale = (f == 2 || f == 3) ? 0.75 : 1;
    if (f == 0 || f == 1) {
        // During a swing on these frames, stop is not cleared but keeps the value it had.
        if (!e.combat->enemyCheck && !e.combat->attackHit) e.stop = true;
    } else {
        e.stop = false;
    }
    if (e.dead) deadPose(e);
}

double firstHeroX(const Enemy& e) {
    const engine::Entity* hero = e.scene() ? e.scene()->typeFirst("player") : nullptr;
    return hero ? hero->x : e.x;
}

// The order of the rules matters, since later lines override earlier ones: a release frame clears
// stop, but a countdown still above 0.01 or a hold frame sets it again.
void burrowStep(Enemy& e, double& begin, const Burrow& rules) {
    auto shows = [&](const std::vector<int>& frames) {
        return std::find(frames.begin(), frames.end(), e.spr->frame()) != frames.end();
    };
    const bool swinging = e.combat->enemyCheck;
    if (rules.alwaysAlerted) e.alerted = true;
    // From 1 the countdown needs about 66 alerted frames to come down to 0.01; max keeps it from
    // going below 0.
    if (begin > 0 && e.alerted) begin = std::max(0.0, begin - 0.015);
    if (shows(rules.release)) {
        e.stop = false;
        e.shadow->visible = true;
    }
    if (begin > 0.01 && !swinging) e.stop = true; // buried and emerging: held
    if (e.alerted && begin > 0.01) e.spr->play("alive");
    // Out of the ground and calm again, it buries itself and the countdown starts over. With
    // alwaysAlerted this cannot happen.
    if (begin < 0.01 && !e.alerted) {
        begin = 1;
        if (rules.hidesShadowBuried) e.shadow->visible = false;
        e.spr->play("nest");
    }
    if (rules.stillWhenComplete && e.spr->complete() && !e.dead) e.spr->play("still");
    if (shows(rules.hold) && !swinging && !e.combat->attackHit) e.stop = true;
    if (e.dead) deadPose(e);
}

void burrowAnimation(Enemy& e, double begin, double refX, int windUp, int windUpUp, int strike,
                     int strikeUp) {
    const bool up = e.combat->dir == "up";
    const bool heroHere = e.scene() && e.scene()->typeCount("player") > 0;
    if (heroHere && e.alerted) e.spr->flipped = !(e.x > refX);
    // Uses the same 0.01 limit as burrowStep, so the walk does not replace the emerging animation.
    if (e.alerted && begin < 0.01 && !heroBeside(e)) e.spr->play(up ? "walkup" : "walk");
    if (e.combat->attackPrep) e.spr->setFrame(up ? windUpUp : windUp);
    if (e.combat->attackHit) e.spr->setFrame(up ? strikeUp : strike);
}

void casterPose(Enemy& e, bool turns) {
    if (e.dead) {
        e.magicBolt->visible = false;
        deadPose(e);
    } else if (turns) {
        playerFlip(e);
    }
}

void beamList(Enemy& e, const std::shared_ptr<engine::Spritemap>& flash) {
    drawList(e);
    // The bar is taken out and added again so that it is drawn over the flash. The Enemy's own
    // pointers keep both images alive in between.
    e.gfxList->remove(e.HPinfoBG.get());
    e.gfxList->remove(e.HPinfo.get());
    e.gfxList->add(flash);
    e.gfxList->add(e.HPinfoBG);
    e.gfxList->add(e.HPinfo);
}

void beamPoses(Enemy& e, double& burstCounter) {
    walkAndPoses(e, {5, 5, 5, 5}, {6, 6, 6, 6}, true);
    // Set again on every frame the strike flag is up, so the countdown starts from the last of
    // them.
    if (e.combat->attackHit) burstCounter = 1;
}

} // namespace bestiary
