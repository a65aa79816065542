/*
 * Carries out the steps that boss classes share, as free functions over an Enemy and its
 * BossFields. A class dresses and arms itself once, then calls frame on every update; frame
 * handles waiting, the greeting and the cycle timer before it runs the class's script and fires
 * the strike shots. Scripts steer through the timers: changeTimer runs down to a rest and endRest
 * refills it, while phaseTimer drives the fury windows. The swing flags in Combat link the script,
 * the shots and the poses.
 */
#include "enemies/bosses/BossTemplate.h"

#include "FX/DialogueBox.h"
#include "character/Player.h"
#include "enemies/Bestiary.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/Combat.h"
#include "mechanics/Handover.h"
#include "mechanics/Heart.h"
#include "mechanics/Projectile.h"
#include "scripts/Global.h"

namespace bossfight {

void dress(Enemy& e, int x, int y, const char* name, assets::ImageRef sheet, int w, int h, double lift) {
    e.x = x;
    e.y = y;
    e.enemyName = name;
    e.spr = bestiary::sheet(sheet, w, h, lift);
}

// Replaces the shadow object, so call it before drawList, which would otherwise hold the old one.
// It starts fully transparent.
void bigShadow(Enemy& e, double y, double scaleX, double scaleY) {
    e.shadow = std::make_shared<engine::Spritemap>(Assets::image(Assets::SHADOW_02), 134, 86);
    e.shadow->centerOrigin();
    e.shadow->y = y;
    e.shadow->scaleX = scaleX;
    e.shadow->scaleY = scaleY;
    e.shadow->alpha = 0;
}

// The stat row comes first because the heart is built from maxHP. Sizes are cut to whole pixels:
// an unscaled 56 x 59 sprite gets a Low box of 28 x 19 with origin 14, 19, or a Tall one of 44 x
// 47 with origin 22, 47.
void arm(Enemy& e, Box box) {
    e.statsList();
    e.addStats();
    const double w = e.spr->scaledWidth(), h = e.spr->scaledHeight();
    if (box == Box::Tall) {
        e.setHitbox(static_cast<int>(w / 1.25), static_cast<int>(h / 1.25), static_cast<int>(w / 2.5),
                    static_cast<int>(h / 1.25));
    } else {
        e.setHitbox(static_cast<int>(w / 2), static_cast<int>(h / 3), static_cast<int>(w / 4),
                    static_cast<int>(h / 3));
    }
    e.heart =
        std::make_shared<Heart>(static_cast<int>(e.x), static_cast<int>(e.y), &e, static_cast<int>(w / 1.25),
                                static_cast<int>(h / 1.25), e.maxHP, "enemy");
    applyTo(*e.heart, *e.combat, record(e));
}

FighterStats record(const Enemy& e) {
    // Copies just the FighterStats part, so the zeroing below leaves the enemy's own numbers
    // alone.
    FighterStats s = e;
    // Only the row's armour, in whole points: no magic armour, no defensive chance, no gibs. (No boss row
    // has armour today; the cut keeps a fraction out of the heart should one get some.)
    s.armor = static_cast<std::int32_t>(e.armor);
    s.magicArmor = 0;
    s.block = s.parry = s.dodge = s.phase = s.regen = s.buff = s.berserk = 0;
    s.gibType.reset();
    return s;
}

void drawList(Enemy& e, std::initializer_list<std::shared_ptr<engine::Graphic>> extras, bool shadow,
              bool bar) {
    e.gfxList = std::make_shared<engine::GraphicList>();
    if (shadow) e.gfxList->add(e.shadow);
    e.gfxList->add(e.spr);
    for (const auto& g : extras) e.gfxList->add(g);
    if (bar) {
        e.gfxList->add(e.HPinfoBG);
        e.gfxList->add(e.HPinfo);
    }
    e.graphic = e.gfxList;
}

bool dialogueOpen(const Enemy& e) {
    return e.scene() && e.scene()->has<DialogueBox>();
}

bool held(const Enemy& e, const BossFields& b) {
    // The weak pointer covers a greeting the scene does not list yet; the second test covers boxes
    // opened by anything else.
    return !b.box.expired() || dialogueOpen(e);
}

void checks(Enemy& e, const BossFields& b) {
    if (e.heart->hit && b.begin) e.alerted = true;
}

engine::Entity* firstHero(const Enemy& e) {
    return e.scene() ? e.scene()->classFirst<Player>() : nullptr;
}

void wait(Enemy& e) {
    e.userInteraction();
    // A blow that would kill it before the greeting is undone too, whichever of the boss and its heart
    // updates first.
    e.heart->HP = e.maxHP;
    e.heart->death = false;
}

bool greet(Enemy& e, BossFields& b, const Greeting& g, bool always) {
    if ((b.begin && !always) || !e.mouseClick || !e.scene()) return false;
    // Testing at the hero's y leaves only horizontal overlap to count. A click that fails here
    // keeps its flag, so the greeting can still open when the hero steps into line.
    if (!e.collide("player", e.x, Global::PlayerY) || dialogueOpen(e)) return false;
    if (g.frame >= 0) e.spr->setFrame(g.frame);
    e.mouseClick = false;
    auto box = std::make_shared<DialogueBox>(static_cast<int>(e.x), static_cast<int>(e.y), b.NPCDialogue,
                                             false, g.portrait);
    e.scene()->add(box);
    b.begin = true;
    // Held weakly, so the pointer expires by itself once the box's last owner lets it go.
    b.box = box;
    note(e, "greets: \"" + b.NPCDialogue + "\"");
    return true;
}

void frame(Enemy& e, BossFields& b, const Rules& r, const std::function<void()>& script) {
    const bool boxOpen = dialogueOpen(e);
    if (boxOpen && !r.swingsUnderBox) e.combat->enemyCheck = false;
    if (!b.begin) {
        wait(e);
        if (!r.swingsUnderBox) e.combat->enemyCheck = false;
    }
    greet(e, b, r.greeting, r.greetsOnEveryTouch);
    // held is asked again after greet, so the timer already stands still on the frame the greeting
    // opens.
    if (r.cyclesWhileAlerted ? e.alerted : (b.begin && !held(e, b))) b.changeTimer -= 0.5;
    if (e.alerted) e.runSpeed = r.alertedPace;
    if (!e.dead && firstHero(e)) {
        // Runs before the strike test so that a rest can cancel the swing before it fires. It also
        // runs before the greeting, so a script must rely on the timers, which start high.
        script();
        // attackHit may last several frames; `attacked` limits a swing to one round of shots until
        // the class clears it.
        if (e.combat->attackHit && !b.attacked) {
            b.attacked = true;
            for (const Muzzle& m : r.muzzles) shoot(e, m.dx, m.dy, r.shotKind);
        }
    }
    if (e.dead) {
        e.spr->play("dead");
        e.shadow->visible = false;
    }
}

void shoot(Enemy& e, double dx, double dy, const char* kind) {
    const engine::Entity* hero = firstHero(e);
    if (!hero || !e.scene()) return;
    const double fx = e.x + dx, fy = e.y + dy;
    // Aimed from the muzzle, not the body: a boss at (100, 200) with muzzle (0, -32) fires from
    // (100, 168).
    const double aim = engine::angleBetween(fx, fy, hero->x, hero->y);
    // Boss shots are the enemy side's whatever type the boss has this frame.
    e.scene()->add(std::make_shared<Projectile>(static_cast<int>(fx), static_cast<int>(fy), aim, 10,
                                                e.weak_from_this(), e.Damage, "enemy", kind));
}

void cancelSwing(Combat& c) {
    c.attackPrep = false;
    c.attackHit = false;
    c.attackReset = true;
    c.attackSwing = 0.9;
}

// Meant for every frame of a rest. Resetting phaseTimer each time keeps a fury window from opening
// until the rest is over.
void restFrame(Enemy& e, BossFields& b, bool calms) {
    b.phaseTimer = 100;
    e.combat->block = false;
    e.heart->stunned = true;
    e.heart->statusCounter = 0;
    cancelSwing(*e.combat);
    if (calms) {
        e.alerted = false;
        e.combat->enemyCheck = false;
    }
}

// From 100, the 76th call reaches 24 and raises the attack speed; the 126th reaches -26, restores
// it and starts over. The starting 100000 keeps fury away until something lowers the timer, as a
// rest does.
void fury(Enemy& e, BossFields& b) {
    b.phaseTimer -= 1;
    if (b.phaseTimer < 25) e.combat->attackSpeed = 0.05;
    if (b.phaseTimer < -25) {
        b.phaseTimer = 100;
        e.combat->attackSpeed = 0.025;
    }
}

// At 0.5 a frame, a cycle from 300 drops below 1 on the 599th counted frame and below -150 on the
// 901st, where it is refilled.
void endRest(Enemy& e, BossFields& b, bool alerts) {
    if (b.changeTimer >= -150) return;
    if (alerts) e.alerted = true;
    b.changeTimer = 300;
}

void blink(Enemy& e) {
    const int dx = engine::rand(128) - 64, dy = engine::rand(128) - 64;
    // Each axis moves separately, so a wall beside the boss does not cancel the vertical part.
    e.moveBy(dx, 0, {"solid", "enemy", "player"});
    e.moveBy(0, dy, {"solid", "enemy", "player"});
}

// Setting hitTimer to 1 keeps the walk from replacing a swing pose until the timer has run down.
// If both swing flags are set, the strike frame wins.
void poses(Enemy& e, int windUp, int strike, bool walks) {
    if (walks && e.hitTimer < 0.01 && e.alerted && !bestiary::heroBeside(e)) e.spr->play("walk");
    if (e.combat->attackPrep) {
        e.spr->setFrame(windUp);
        e.hitTimer = 1;
    }
    if (e.combat->attackHit) {
        e.spr->setFrame(strike);
        e.hitTimer = 1;
    }
}

bool roomToSummon(const Enemy& e) {
    // The count takes in everything of type "enemy", not just summons: 63 leaves room, 64 does
    // not.
    return e.scene() && e.scene()->typeCount("enemy") < summonCap;
}

// The first match wins, so a class's own phase shows only on a living boss whose greeting is over.
const char* phase(const Enemy& e, const BossFields& b, const char* special) {
    if (e.dead) return "dead";
    if (!b.begin) return "waiting";
    if (held(e, b)) return "greeting";
    if (special) return special;
    return e.alerted ? "fighting" : "calm";
}

void track(const Enemy& e, BossFields& b, const char* now) {
    // Compares text, not pointers, so an unchanged phase logs nothing however often this is
    // called.
    if (b.lastPhase == now) return;
    if (!b.lastPhase.empty()) note(e, "phase " + b.lastPhase + " -> " + now);
    b.lastPhase = now;
}

void note(const Enemy& e, const std::string& what) {
    engine::log::info("boss ", e.enemyName, " at (", static_cast<int>(e.x), ", ", static_cast<int>(e.y),
                      "): ", what);
}

} // namespace bossfight
