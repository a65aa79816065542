/*
 * Runs a fixed turret whose fight hangs on CombatCounter, which falls from 5 to just below -1 in
 * steps of 0.01 and is then set back. update pins the position, advances the counter, fires,
 * chooses frames and sounds, and only then calls Enemy::update. Falling thresholds announce the
 * barrage: frame 2 below 1, the gem below 0.75, and frame 3 with the shots below 0.5.
 */
#include "enemies/bosses/Leontocephaline.h"

#include "SoundPlayer.h"
#include "enemies/Bestiary.h"
#include "mechanics/Combat.h"

namespace {
const bossfight::Greeting kGreeting{"Leontocephaline", -1};
}

Leontocephaline::Leontocephaline(int x, int y) {
    bossfight::dress(*this, x, y, "Leontocephaline", Assets::LEONTOCEPHALINE, 235, 166, 16);
    initalX = x + 8;
    initalY = y + 8;
    boss = true;
    spr->tintMode = engine::TintMode::Colorize;
    spr->tintAmount = 0;
    magicBoltType = "magic";
    addSprite();
    updateGfxList();
}

void Leontocephaline::addSprite() {
    bossfight::arm(*this, bossfight::Box::Tall);
    NPCDialogue = "A spirit!? In this sacred temple!? NOW DIE!";
    magicBolt = bestiary::orb(Assets::MAGICGEM);
    // The same height as the shots in update, so that they leave from the gem.
    magicBolt->y = -42;
    magicBolt->scale = 3;
    magicBolt->visible = false;
}

void Leontocephaline::updateGfxList() {
    bestiary::add(*spr, {{"still", {0, 1}, 0.01},
                         {"death", {0}, 0.1, false},
                         {"shoot", {0}, 0.1, false},
                         {"attack", {0}, 0.1, false},
                         {"still1", {0}, 0.1, false},
                         {"phase", {0}, 0.1, false}});
    gfxList = std::make_shared<engine::GraphicList>();
    gfxList->add(spr);
    gfxList->add(attackWarn);
    gfxList->add(magicBolt);
    graphic = gfxList;
    spr->play("still");
}

void Leontocephaline::update() {
    // Nothing moves it: a swing's lunge of last frame is undone here.
    x = initalX;
    y = initalY;
    combat->noMelee = true;
    // Has to come before the setFrame calls below, or it would replace their warning and firing
    // frames.
    spr->play("still");
    setLayer(0);
    if (!begin) bossfight::wait(*this);
    if (begin && !bossfight::held(*this, *this)) CombatCounter -= 0.01;
    // Counter values from 0.49 to -1.01 make the 151 firing frames. firing_ keeps the last frame's
    // result, so the note is made once per barrage.
    const bool firing = CombatCounter < 0.5 && !dead && bossfight::firstHero(*this);
    if (firing) {
        if (!firing_) bossfight::note(*this, "barrage begins");
        bossfight::shoot(*this, 0, -42, "Leontocephaline");
        if (SoundPlayer::attackWarn->playing()) SoundPlayer::attackWarn->stop();
        if (!SoundPlayer::magic->playing()) SoundPlayer::magic->play(1);
    }
    firing_ = firing;
    // The reset follows the shot, so the last frame of a barrage still fires but already shows the
    // idle sprite without the gem.
    if (CombatCounter < -1) CombatCounter = 5;
    if (CombatCounter < 1) {
        if (!SoundPlayer::attackWarn->playing()) SoundPlayer::attackWarn->play(1);
        spr->setFrame(2);
    }
    if (CombatCounter < 0.5) spr->setFrame(3);
    magicBolt->visible = CombatCounter < 0.75;
    bossfight::greet(*this, *this, kGreeting);
    Enemy::update();
    bossfight::track(*this, *this, bossPhase());
}

const char* Leontocephaline::bossPhase() const {
    // Its barrage is its whole fight, alerted or not.
    return bossfight::phase(*this, *this, begin ? "fighting" : nullptr);
}
