// The walk toward the move target with its run build-up, what a stop saves, and the terrain steps of the
// frame: the level-change screenshot, the out-of-level guard, the slide side, ledges and bridges.
#include <cmath>

#include "FX/Effect.h"
#include "SoundPlayer.h"
#include "character/Player.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Shell.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/StoreKeys.h"
#include "scripts/saveGame.h"

namespace {

// The walk calls this every frame, so the playing() check lets a sound that is under way run on; a
// null sound is skipped.
void startIfIdle(const SoundPlayer::SoundPtr& sound, double volume) {
    if (sound && !sound->playing()) sound->play(volume);
}

} // namespace

// One frame of movement toward (tx, ty). Arrival is a box of one pixel on each axis, and it
// returns before updateDirection is set.
void Player::controls(double tx, double ty) {
    if (std::abs(x - tx) <= 1 && std::abs(y - ty) <= 1) {
        thiefShadow->visible = false;
        currentX = engine::toInt32(x);
        currentY = engine::toInt32(y);
        runTimer = 0;
        // Saves only on the frame where the walk ends, so a standing hero does not write to the
        // save every frame.
        if (walk) {
            walk = false;
            saveStop();
        }
        return;
    }

    // This branch leaves runTimer alone, so brushing a wall does not cost the run build-up.
    if (wallAhead()) {
        walk = true;
        move = Move::wall;
        step(tx, ty, 0.4);
    } else if (!still && !GmouseCheck) {
        walk = quickMove = true;
        if (combat->STAM > 0) {
            if (runTimer < 1) runTimer += 0.0132;
            // At 0.0132 a frame the timer passes 0.99 after roughly 76 frames. Setting it to 1.1
            // puts it outside this window, so the effect appears once per run.
            if (runTimer > 0.99 && runTimer < 1.1 && !combat->chargedAttack) {
                // The dash: the first stride of a run.
                combat->sneakAttack = false;
                runTimer = 1.1;
                const bool side = dir == "left" || dir == "right";
                if (scene())
                    scene()->create<Effect>(engine::toInt32(x), engine::toInt32(y - 15),
                                            side ? "TransRight" : "TransUp");
            }
            // Either condition is enough: with chargedAttack set, the hero runs even after an
            // arrival has zeroed runTimer, until the flag is cleared.
            if (combat->chargedAttack || runTimer > 1) {
                if (runIncrease < 0.5) runIncrease += 0.005;
                combat->chargedAttack = true; // a running hero's next strike is a charged one
                move = Move::run;
                step(tx, ty, 1.5 + runSpeed + runIncrease);
                startIfIdle(SoundPlayer::run, 1);
            } else {
                // Walking fills the bonus to 0.5 in about 50 frames, before the run begins at
                // about 76, so with runSpeed 0 the speed goes from 1.5 to 2.
                if (runIncrease < 0.5) runIncrease += 0.01;
                move = Move::walk;
                startIfIdle(SoundPlayer::walk, 1);
                step(tx, ty, 1 + runSpeed + runIncrease);
            }
        } else {
            runIncrease = runTimer = 0;
            move = Move::exhausted;
            step(tx, ty, 0.75 + runSpeed);
        }
    } else {
        runIncrease = runTimer = 0;
        // Braced or over the interface: a creep, while the mouse button is up (a replica: its fight input).
        const bool buttonUp = enemy ? !mouseDown : !engine::input().mouseDown();
        if (buttonUp) {
            move = Move::creep;
            step(tx, ty, slowDown);
        }
    }
    // Lets chooseSlideDirection look again, since the hero may now stand elsewhere relative to an
    // exit.
    updateDirection = true;
}

// Walls are whatever gridArray names at the moment, and bridgeLevel rewrites that list for each
// height.
void Player::step(double tx, double ty, double s) {
    speed = s;
    moveTowards(tx, ty, s, gridArray);
}

// Probes two pixels ahead in the facing, against "solid" only and not the other types in
// gridArray. A facing outside the four gives false.
bool Player::wallAhead() const {
    double ax = x, ay = y;
    if (dir == "right")
        ax += 2;
    else if (dir == "left")
        ax -= 2;
    else if (dir == "down")
        ay += 2;
    else if (dir == "up")
        ay -= 2;
    else
        return false;
    return collide("solid", ax, ay) != nullptr;
}

void Player::saveStop() {
    if (enemy) return; // a replica writes nothing
    // The health the hero has now, not the copy of the last hand-over.
    saveGame::saveVar(storekeys::Health, heart->HP);
    // In a "secret" level only the health is saved, so lastX and lastY keep the position stored
    // before it.
    if (!std::string_view(PlayerStats::currentLevelName.value_or("")).starts_with("secret")) {
        saveGame::saveVar(storekeys::lastX, x - 16);
        saveGame::saveVar(storekeys::lastY, y - 16);
    }
}

void Player::walkToTarget() {
    if (enemy)
        controls(mouseenemyX, mouseenemyY);
    else
        controls(moveTargetX(), moveTargetY());
}

// The first call only hides things and returns, because the framebuffer still holds a frame drawn
// with them. Each later call, while screengrab stays set, stores the framebuffer anew and lowers
// the countdown.
void Player::levelChangeScreenshot() {
    if (!screengrab) return;
    if (Global::visibleScreenShot) {
        // First frame: the hero and the interface leave the picture.
        Global::visibleScreenShot = false;
        graphic = nullptr;
        heart->graphic = nullptr;
        playerlight->removed = true;
        return;
    }
    if (const engine::Shell* shell = engine::shell()) Global::slideImage = shell->framebuffer();
    screencountdown -= 1;
}

void Player::outOfLevelGuard() {
    if (y > Global::levelHeight || x > Global::levelWidth || x < 0 || y < 0) {
        x = 128;
        y = 164;
    }
}

// Looks for an exit 8 px away, above and below before the sides. While the hero overlaps the exit
// the last answer is kept; with none in reach it is "stairs".
void Player::chooseSlideDirection() {
    if (overlaps("exit") || !updateDirection) return;
    const char* side = "stairs";
    if (collide("exit", x, y - 8))
        side = "up";
    else if (collide("exit", x, y + 8))
        side = "down";
    else if (collide("exit", x - 8, y))
        side = "left";
    else if (collide("exit", x + 8, y))
        side = "right";
    Global::slideDirection = side;
    updateDirection = false;
}

void Player::dropDownLedge() {
    const Layer body[] = {helm, chest, boots, cape};
    if (overlaps("jumpdown") && graphic) {
        if (local()) moveTargetY() = y + 1; // so it does not walk back up
        gfxList->y = -8;
        graphic = gfxList;
        combat->dir = "down";
        // The helm's scale doubles as the falling flag: once it is 1.25, the sound is not started
        // again.
        if (helm->scale < 1.25) {
            startIfIdle(SoundPlayer::jump, 0.5);
            for (const Layer& l : body) l->scale = 1.25;
        }
        y += 1.25; // through walls
    } else if (!overlaps("pit")) {
        // Back to normal size, which also readies the sound for the next ledge. Over a pit the
        // scale is left alone.
        for (const Layer& l : body) l->scale = 1;
    }
}

// highLevel is remembered between the two markers: away from both it keeps its value, and on both
// "solid5" wins because it is tested last.
void Player::bridgeLevel() {
    if (overlaps("solid4")) highLevel = false;
    if (overlaps("solid5")) highLevel = true;
    if (enemy) {
        setLayer(engine::toInt32(-y));
        gridArray = {"solid", "solid2", "player", "secret"};
    } else if (highLevel) {
        setLayer(1001);
        gridArray = {"solid", "solid3", "enemy", "secret"};
    } else {
        setLayer(engine::toInt32(-y));
        gridArray = {"solid", "solid2", "enemy", "secret"};
    }
    playerlight->alpha = highLevel && overlaps("under") ? 0 : 1;
}
