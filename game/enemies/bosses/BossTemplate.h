#pragma once
// The encounter every boss shares: it waits where it was placed and takes no lasting harm until the hero
// greets it, speaks one line in the dialogue box, then fights through its own cycle. Each boss stays a
// direct subclass of Enemy and carries the encounter's fields through BossFields; the steps they share
// live here as free functions, called in the order each class's update lists them.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Assets.h"
#include "enemies/Enemy.h"
#include "engine/gfx/Spritemap.h"

class Combat;

// The fields the encounter adds to an enemy.
struct BossFields {
    std::string NPCDialogue;
    bool begin = false;                // the greeting has been opened: the encounter has begun
    bool attacked = false;             // the strike shot of the current swing has been fired
    double changeTimer = 300;          // the phase cycle
    double soulTimer = 25;             // the rest pose, volleys and summons
    double phaseTimer = 100000;        // fury windows, guard and blinks
    std::string lastPhase = "waiting"; // what the log was last told
    std::weak_ptr<engine::Entity> box; // the greeting's box while it lasts
};

namespace bossfight {

// The greeting (the line is the boss's `NPCDialogue`): the portrait key and the frame shown as it opens
// (-1: unchanged).
struct Greeting {
    const char* portrait;
    int frame = -1;
};

// A strike shot's launch point, relative to the boss.
struct Muzzle {
    int dx, dy;
};

enum class Box { Tall, Low };

// Name, rank and sheet, set before addSprite(): the sheet cut w x h, centred, its origin `lift` px above
// the frame's bottom.
void dress(Enemy& e, int x, int y, const char* name, assets::ImageRef sheet, int w, int h, double lift);
// The large shadow, centred, with its offset and scale.
void bigShadow(Enemy& e, double y, double scaleX, double scaleY);
// The stat row and companions, the boss's own hitbox and a fresh Heart of the scaled size / 1.25 whose
// HP and MaxHP are the row's hit points, handed `record(e)`.
void arm(Enemy& e, Box box);
// What a boss's fresh heart holds of its stat record: the row's hit points and armour (cut to whole
// points), and no magic armour, defensive chance or gib kind.
FighterStats record(const Enemy& e);
// Shadow, sprite, extras, then the bar's background and the bar.
void drawList(Enemy& e, std::initializer_list<std::shared_ptr<engine::Graphic>> extras = {},
              bool shadow = true, bool bar = true);

bool dialogueOpen(const Enemy& e);
// A box is open, or the greeting's box is on its way in.
bool held(const Enemy& e, const BossFields& b);
// Only a hit after the greeting alerts a boss, and nothing calms it.
void checks(Enemy& e, const BossFields& b);
// The first hero (class Player) of the scene, or null.
engine::Entity* firstHero(const Enemy& e);

// Waiting: the music held until clicked or touched, and every blow undone, death included.
void wait(Enemy& e);
// Opens the greeting when the click flag is set, a hero stands within the boss's horizontal extent and
// no box is open; `always` skips the begun test. True when it opened.
bool greet(Enemy& e, BossFields& b, const Greeting& g, bool always = false);

// What a template class's frame needs to know of it. The defaults are the bosses'; the cave dweller
// differs in the last four.
struct Rules {
    Greeting greeting;
    std::vector<Muzzle> muzzles; // the strike shots
    const char* shotKind;
    bool swingsUnderBox = false;     // its swing is never held: not under a box, not while it waits
    bool greetsOnEveryTouch = false; // greets again whenever clicked and touched, the encounter begun
    bool cyclesWhileAlerted = false; // the cycle runs while alerted, not once the greeting has closed
    double alertedPace = 1;          // its run speed while alerted
};
// The template's frame up to the base update: the swing held under a box and while waiting, the
// greeting, the cycle timer, the alerted pace, `script` and the strike shots, the dead pose.
void frame(Enemy& e, BossFields& b, const Rules& r, const std::function<void()>& script);

// A Projectile of `kind` from (x + dx, y + dy), aimed from there at the first hero.
void shoot(Enemy& e, double dx, double dy, const char* kind);

// Stops the swing where it stands: back to the start, no hit line.
void cancelSwing(Combat& c);
// A rest frame's common part: no block, stunned for this frame only, swing cancelled; `calms` also ends
// the alert and the swing request (every class but the one that keeps fighting).
void restFrame(Enemy& e, BossFields& b, bool calms);
// The rest pose of the brutes: every 33 rest frames the pose, a fresh aim and `special`.
template <typename F> void restPose(Enemy& e, BossFields& b, int restFrame, F&& special) {
    if (b.soulTimer > 0) b.soulTimer -= 0.75;
    if (b.soulTimer < 25) e.spr->setFrame(restFrame);
    if (b.soulTimer < 5) e.spr->setFrame(0);
    if (b.soulTimer < 1) {
        e.updatePosTimer = -1;
        special();
        b.soulTimer = 25;
    }
}
// The fury windows of the brutes.
void fury(Enemy& e, BossFields& b);
// The end of a rest: hunting again (unless `alerts` is false) with a fresh cycle.
void endRest(Enemy& e, BossFields& b, bool alerts = true);

// A jump of up to 64 px on each axis that stops short of walls, enemies and heroes.
void blink(Enemy& e);

// The walk while alerted and clear of heroes, and the swing poses.
void poses(Enemy& e, int windUp, int strike, bool walks = true);

// Summons stop while the scene holds this many enemies.
constexpr int summonCap = 64;
bool roomToSummon(const Enemy& e);

// The encounter's phase as the trace names it, from the shared fields; `special` names a class's own
// phase when set ("resting", "frenzy").
const char* phase(const Enemy& e, const BossFields& b, const char* special = nullptr);
// Logs a phase change once.
void track(const Enemy& e, BossFields& b, const char* now);
// One log line about the boss.
void note(const Enemy& e, const std::string& what);

} // namespace bossfight
