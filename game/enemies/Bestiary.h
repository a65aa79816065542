#pragma once
// What the enemy kinds share besides the Enemy base: cutting a sheet with the feet on the position,
// adding animation tables, the graphic list, the wind-up and strike poses by facing, and the three ways
// side-view kinds mirror themselves. Each kind stays a direct subclass of Enemy and keeps its own tables.
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Assets.h"
#include "enemies/Enemy.h"
#include "engine/gfx/Spritemap.h"

namespace bestiary {

// Who a kind is and how it is cut: the stat-row name, the sheet and its frame size, the lift of the feet
// above the frame's bottom, the shadow's scale and the rank. A mini-boss is its twin in another look.
struct Look {
    const char* name;
    assets::ImageRef sheet;
    int w, h;
    double lift = 2;
    double shadowX = 1, shadowY = 1;
    bool miniBoss = false;
};
// Sets the position, the name, the rank, the sheet and the shadow: what a kind's constructor sets before
// addSprite().
void dress(Enemy& e, int x, int y, const Look& look);

struct Anim {
    const char* name;
    std::vector<int> frames;
    double speed;
    bool loop = true;
};

// A frame per facing, in the order down, up, left, right.
struct ByFacing {
    int down, up, left, right;
    int of(const std::string& dir) const;
};

// The sheet cut into w x h frames, its origin at the horizontal centre, `lift` px above the bottom.
std::shared_ptr<engine::Spritemap> sheet(assets::ImageRef image, int w, int h, double lift = 2);
void add(engine::Spritemap& spr, std::initializer_list<Anim> anims);
// "alive", "alive1", "alive2" on frames 0, 1, 2, each at a slow speed drawn from 0.010 .. 0.015.
void addIdles(engine::Spritemap& spr);
// One of "alive1", "alive", "alive2", drawn uniformly.
void playIdle(engine::Spritemap& spr);

// The graphic list: shadow, sprite, then (unless `hpBar` is false) the bar's background and the bar,
// then the extras; made the entity's graphic.
void drawList(Enemy& e, bool hpBar = true,
              std::initializer_list<std::shared_ptr<engine::Graphic>> extras = {});

// The walk of the facing ("walk" + facing, or one "walk" for a side-view kind), then the wind-up pose
// while the Combat winds up and the strike pose while it strikes.
void walkAndPoses(Enemy& e, const ByFacing& windUp, const ByFacing& strike, bool sideView = false);

// The chained walkers' gait: the walk of the facing only while calm or with no hero beside, then the
// swing poses.
void walkUnlessBeside(Enemy& e, const ByFacing& windUp, const ByFacing& strike);

// While alive: drawn as the sheet (facing left) when facing left, mirrored otherwise.
void facingFlip(Enemy& e);
// Alerted with a hero in the scene: as the sheet when right of the chase target (or, with
// `orFacingLeft`, when facing left), else mirrored; calm: by the facing.
void targetFlip(Enemy& e, bool orFacingLeft);

// The body's part of dying: the "dead" animation and no shadow.
void deadPose(Enemy& e);

// Whether a hero ("player") hitbox touches the kind's moved 6 px left, right, up or down.
bool heroBeside(const Enemy& e);

// --- Casters ---------------------------------------------------------------------------------------------
// A caster's orb: a 16 x 16 bolt sheet centred, "play" looping at 0.35 from its start.
std::shared_ptr<engine::Spritemap> orb(assets::ImageRef sheet, std::vector<int> frames = {0, 1});
// The orb shows in the second half of each bolt cycle.
bool orbShown(const Enemy& e);
// The graphic list of a caster: the orb behind the body while facing up (unless `alwaysInFront`), in
// front of it otherwise.
void casterList(Enemy& e, bool alwaysInFront = false);
// Calm, mirrored when facing right; alerted, as the sheet while player 1 is to its left.
void playerFlip(Enemy& e);
// A caster's body at the end of its step: dead, the orb goes and the body lies down; alive, it turns by
// `playerFlip` unless `turns` is false.
void casterPose(Enemy& e, bool turns = true);

// The summon cycle of the summoners and egg-layers, every frame of their life: the counter falls by 0.005;
// below 0.01 the kind stands and, once per window and while `capAllows`, `summon` runs; below -0.25 the
// window ends and the counter restarts at `restart`. Outside the window the kind walks at `pace`.
void summonCycle(Enemy& e, double& counter, bool& ready, bool capAllows, double pace, double restart,
                 const std::function<void()>& summon);

// --- Beam strikers -------------------------------------------------------------------------------------
// The mouth flash: a 16 x 16 bolt sheet playing frames 0..6, placed by its top-left corner.
std::shared_ptr<engine::Spritemap> flash(assets::ImageRef sheet);
// After each strike a 20-frame burst: one beam piece per frame from the flash toward player 1, of the
// kind's damage divided by `divisor`; the flash shows while it shrinks back from 1.25.
void beamBurst(Enemy& e, engine::Spritemap& flash, double flashY, double divisor, const char* beam);
// A beam striker's graphic list: the body's, with the flash drawn before the bar.
void beamList(Enemy& e, const std::shared_ptr<engine::Spritemap>& flash);
// A beam striker's side-view walk and its swing poses (5 winding up, 6 striking); a strike during a burst
// starts the burst over.
void beamPoses(Enemy& e, double& burstCounter);

// --- Drifters -------------------------------------------------------------------------------------------
// The jerky drift: frames 0 and 1 end every pause of the idle walk at once, so it turns at random.
void drift(Enemy& e);

// --- Risers --------------------------------------------------------------------------------------------
// Rising ("alive") hides the shadow and keeps the kind calm; risen, it is alerted for good, faces the
// scene's first hero, walks unless beside a hero and shows its swing poses.
void riserAnimation(Enemy& e, int windUp, int strike);
// The lurching gait of the sand ghost and the larva: the shadow shrinks on frames 2 and 3 and frames 0
// and 1 hold the kind unless it swings.
void lurch(Enemy& e);

// --- Burrowers and emergers ----------------------------------------------------------------------------
struct Burrow {
    bool alwaysAlerted;
    std::vector<int> hold, release; // frames that set and clear `stop`
    bool stillWhenComplete;         // "still" again once an animation has ended
    bool hidesShadowBuried;         // the shadow shows only above ground
};
// The burrow step of `update`, before the base frame; `begin` is the kind's emergence countdown.
void burrowStep(Enemy& e, double& begin, const Burrow& rules);
// The walk once out, then the swing poses; `refX` is the x the kind mirrors by.
void burrowAnimation(Enemy& e, double begin, double refX, int windUp, int windUpUp, int strike, int strikeUp);
// The x of the scene's first hero, or the kind's own x when there is none.
double firstHeroX(const Enemy& e);

} // namespace bestiary
