#pragma once
// The in-play overlay: the health and stamina orb, the black-coin, key and boss-key counters, and the
// area title with its music. One per play scene; the scene adds it first in its begin step, so when it
// enters, the objects of the level file are already there and the random spawns are not yet.
//
// On entry it decides the area title (the level file's own name first, else the table of areaTitle),
// and when the title is new plays the jingle, shows the title and asks for the area's track. Every frame
// it animates the title, fades the music toward a pending track and swaps it in, and shows the orbs and
// counters. The title and the music state live in Global and SoundPlayer and outlast the scene.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Entity.h"
#include "engine/audio/Sound.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Spritemap.h"
#include "engine/gfx/Text.h"

class HUD : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -2000001;
    static constexpr int orbFrames = 28; // frames 0 (empty) to 28 (full)

    HUD();

    std::shared_ptr<engine::Spritemap> healthOrb, staminaOrb, blackCoinIcon, keyIcon, bossKeyIcon;
    std::shared_ptr<engine::Text> blackCoinText, keyText, bossKeyText, title;
    std::shared_ptr<engine::GraphicList> pictures;
    bool fadedIn = false;    // the title has finished fading in
    bool titleShown = false; // this level's title is new and drawn (it gives way to the equipment screen)
    std::int32_t laidWidth = -1, laidHeight = -1;

    void added() override;
    void update() override;

    // Stops the playing area track, makes the pending one the playing one and ends the change.
    static void musicChange();

    // The orb frame of a value against its maximum: full at or above it, else the share in 28ths cut
    // toward zero above 0, else empty. A maximum of 0 or a value that is not a number never divides.
    static int orbFrame(double value, double max);

    // The area title the table gives for a level (name and tile set), the last matching row winning, or
    // nothing when no row matches. `present(row)` tells whether the kind of rows 8 to 20 is in the scene;
    // the store keys are read from the save store.
    static std::optional<std::string> areaTitle(const std::string& levelName, const std::string& tileSet,
                                                const std::function<bool(int row)>& present);

    // The track asset that a music object plays ("" for none), as the trace and the log name it.
    static std::string trackName(const std::shared_ptr<engine::Sound>& sound);

  private:
    void layout();
    void showStats(); // the counters and the orbs from the sheet
    void animateTitle();
    bool kindPresent(int row) const;
};
