#pragma once
// A key: a pickup that raises one of the two key counters (ordinary keys open key doors, boss keys boss
// doors, any door of its kind in any level). It may lie in place, drop in at once, or drop in when the
// level holds no enemy or no raised plate. A taken key is remembered per level: one flag per kind, and
// a taken boss key takes every key of the level with it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class Keys : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -20000;
    static constexpr double fall = 10;

    Keys(int x = 0, int y = 0, std::int32_t keyNumber = 0, std::string dropType = "", bool bossKey = false);

    std::int32_t keyNumber = 0; // kept; no rule uses it
    std::string dropType;       // "", " ", "noenemy" or "trigger"
    bool bossKey = false;
    std::int32_t orignalY = 0;
    bool coingot = false;
    double coincounter = 1;
    std::shared_ptr<engine::Spritemap> spr;
    std::shared_ptr<engine::Spritemap> shadow;

    void added() override;
    void update() override;

  private:
    void take();
};
