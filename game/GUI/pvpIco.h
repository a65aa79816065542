#pragma once
// The HUD's map button: never drawn, its spot near the top-right corner counts as interface. It keeps
// the mini-map switched on (ShowMap every frame); the action "map" or a click on it only flips its own
// flag, and only on overworld and dark-world levels.
#include <cstdint>

#include "engine/Entity.h"

class pvpIco : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -2000001;
    static constexpr int size = 20;
    static constexpr int fromRight = 58, down = 10; // the spot's centre from the screen's top-right

    // The button's state, shared by every instance and kept from level to level; it only picks the
    // button's own frame (1 open, 0 closed).
    static bool open;

    pvpIco();

    // The frame the state selects (the button is never drawn).
    int frame() const { return open ? 1 : 0; }
    // The tint the last update gave: 0.5 in a frame of change, 0.05 while engaged, else 0.
    double tint = 0;

    void update() override;

  private:
    void place();
};
