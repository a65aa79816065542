// The rig outside walking and fighting: the kneel at a camp fire and the rise, the idle breath, the spin
// pose and the click-hit spin that shows it.
#include "SoundPlayer.h"
#include "character/Player.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/PlayServices.h"
#include "scripts/ScreenFlags.h"

void Player::rest() {
    if (SoundPlayer::chargeup->playing()) SoundPlayer::chargeup->stop();
    // A resting hero is whole, whatever hits it.
    heart->HP = sheet().maxHealth;
    if (restTimer > 0) restTimer -= 0.004;
    if (restTimer <= 0.01) return; // kneeling until the fire lets go

    for (const Layer& l : {chest, cape, boots}) l->play("down");
    playHelm("down");
    graphic = poseOrder({shadow, weapon_02, weapon_01, boots, chest, cape, helm, plume, debugText, playerName,
                         chargeTimerBar});
    weapon_01->visible = weapon_02->visible = false;

    if (helm->y < helmPos + 8) {
        helm->y += 0.2;
        if (chest->y < chestPos + 6) chest->y += 0.19;
        if (cape->y < capePos + 6) cape->y += 0.19;
        if (boots->y < bootsPos + 6) boots->y += 0.2;
    } else if (!rested) {
        Global::StartX = engine::toInt32(x);
        Global::StartY = engine::toInt32(y);
        Global::LevelChange = false;
        rested = true;
        // The rest sheet saves the game and ends the rest on the next mouse release.
        if (local() && scene()) {
            engine::log::info("rest: the character sheet opens (resting) for player ", playerNumber);
            if (PlayServices* play = PlayServices::of(scene())) play->openCharacterSheet(false);
        }
    }
}

void Player::stand() {
    // Getting up at the start point marks the sheet button's flag open, every frame of it.
    if (local() && seat().usesMouse) screenflags::sheetOpen = true; // the flag is this game's
    for (const Layer& l : {chest, cape, boots}) l->play("down");
    playHelm("down");
    if (helm->y > helmPos) {
        helm->y -= 0.2;
        if (chest->y > chestPos) chest->y -= 0.19;
        if (cape->y > capePos) cape->y -= 0.19;
        if (boots->y > bootsPos) boots->y -= 0.2;
        return;
    }
    if (local()) {
        moveTargetX() = x;
        moveTargetY() = y;
    }
    rested = resting = false;
    restTimer = 1;
    start = true;
}

void Player::idleAnimation() {
    if (stillAnimation > 0) {
        stillAnimation -= 0.25;
        if (stillAnimation < 0.01) stillAnimation = 30;
    }
    // The breath: the body rises a pixel, the head follows, both settle.
    if (stillAnimation == 20) {
        chest->y = chestPos - 1;
        cape->y = capePos - 1;
        capeSide->y = capeSidePos - 1;
        helm->setFrame(1);
    }
    if (stillAnimation == 18) helm->y = helmPos - 1;
    if (stillAnimation == 3) {
        chest->y = chestPos;
        cape->y = capePos;
        capeSide->y = capeSidePos;
    }
    if (stillAnimation == 1) helm->y = helmPos;
}

void Player::spinAttackAnimation() {
    // 1. Only the turning figure and its swoosh.
    graphic = poseOrder({debugText, shadow, SpinFX, Spin, SpinFlipped, spincapeside, spinboots, spinchest,
                         spincape, spinhelm});

    // 2. The swoosh drawn for the facing; the figure mirrored with it.
    const bool facingLeft = dir == "left";
    Spin->visible = facingLeft;
    SpinFlipped->visible = !facingLeft;
    SpinFX->flipped = facingLeft;
    const Layer spinLayers[] = {spinhelm, spinchest, spinboots, spincape, spincapeside};
    for (const Layer& l : spinLayers)
        if (l) l->flipped = !facingLeft;

    // 3. The flap swings out to the side the body turns to.
    if (spinhelm && spinhelm->frame() == 1) spincapeside->x = -8;
    if (spinhelm && spinhelm->frame() == 2) spincapeside->x = 8;

    // 4, 5. Turning through the facings, in the spin's colour.
    for (const Layer& l : spinLayers) {
        if (!l) continue;
        l->play("spinAttack");
        l->color = Global::purple;
        l->tintMode = engine::TintMode::Colorize;
        l->tintAmount = 0.5;
    }

    // 6. The swoosh in the weapon's colour; its strength pulses with the frame.
    for (const Layer& l : {Spin, SpinFlipped}) {
        l->color = combat->color;
        l->tintMode = engine::TintMode::Colorize;
    }
}

void Player::chargedAttackSpin() {
    if (mouseClickTimer > 0) {
        heart->stunned = false;
        mouseDown = false;
        if (!screengrab) spinAttackAnimation();
        SpinFX->visible = false;
        still = true;
    }
    if (mouseClickTimer == 1) sheath = false;
}
