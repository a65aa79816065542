#pragma once
// The HUD's sheet button: an undrawn spot over the orbs. "stats" or a click opens and closes the
// view-only character sheet; "back" closes it (and is used up). While the equipment screen is open,
// "stats" belongs to that screen, so this button leaves it alone.
#include <cstdint>

#include "engine/Entity.h"
#include "scripts/ScreenFlags.h"

class lifeIco : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -2000002;
    static constexpr int size = 36;

    // The view-only sheet is open; kept from level to level (the hero also sets it when it gets up at its
    // start point, so the first "stats" after that only clears it).
    static inline bool& open = screenflags::sheetOpen;

    lifeIco();

    double tint = 0;

    void update() override;
    // Asks the play scene for a view-only character sheet (the sheet reads this button's flag, so the
    // scene builds it: PlayServices).
    void openInv();

  private:
    double screenX_ = 0, screenY_ = 0;
};
