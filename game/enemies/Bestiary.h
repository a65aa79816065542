#pragma once
// What the enemy kinds share besides the Enemy base: cutting a sheet with the feet on the position,
// adding animation tables, the graphic list, the wind-up and strike poses by facing, and the three ways
// side-view kinds mirror themselves. Each kind stays a direct subclass of Enemy and keeps its own tables.
#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Assets.h"
#include "enemies/Enemy.h"
#include "engine/gfx/Spritemap.h"

namespace bestiary {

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

// While alive: drawn as the sheet (facing left) when facing left, mirrored otherwise.
void facingFlip(Enemy& e);
// Alerted with a hero in the scene: as the sheet when right of the chase target (or, with
// `orFacingLeft`, when facing left), else mirrored; calm: by the facing.
void targetFlip(Enemy& e, bool orFacingLeft);

// The body's part of dying: the "dead" animation and no shadow.
void deadPose(Enemy& e);

} // namespace bestiary
