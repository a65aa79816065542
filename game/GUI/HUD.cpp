/*
 * Draws the in-play overlay and decides when the area title and its music change. The constructor
 * builds and fills the pictures, added() picks the title once there is a scene to search, and
 * update() refreshes the numbers from PlayerStats and moves both fades on.
 * Global::currentlevelName and oldlevelName carry the title from one level to the next, which is
 * how added() tells a new area from the same one. Global::musicChange joins the two halves of a
 * track change: added() sets it and update() keeps fading until it drops.
 */
#include "GUI/HUD.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "Assets.h"
#include "SoundPlayer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Factory.h"
#include "scripts/Global.h"
#include "scripts/ScreenFlags.h"
#include "scripts/WorldRules.h"

namespace {

// Dungeon floors: the tile set names the dungeon; its boss's store key turns it into a treasure room.
struct DungeonRow {
    std::string_view tileSet, bossKey, title;
};
// clang-format off
constexpr DungeonRow kDungeons[] = {
    {"TILES_01", "Wizard",          "Grief Dungeon"},
    {"TILES_02", "Soul Collector",  "Tomb of Souls"},
    {"TILES_03", "King Skeleton",   "Fortress of Frost"},
    {"TILES_04", "Fire Nob Glob",   "The Snake Pit"},
    {"TILES_05", "Lava Hydra",      "The Ancient Depths"},
    {"TILES_06", "Leontocephaline", "Demonic Oubliette"},
    {"TILES_07", "Yaldabaoth",      "Black Church"},
};

// Rows 8 to 20: a kind in the scene (its class, or one derived from it), or (rows 8 to 11) the store key
// of the level name followed by the guardian's name, which its death writes, so a region keeps its title
// after its guardian is gone.
struct KindRow {
    int row;
    std::string_view keySuffix; // "" for the bosses, which keep no such key
    std::string_view title;
    std::string_view cls;
};
// The order decides, since areaTitle keeps the last matching row: a scene with both a BlackGhost
// (row 8) and a Spirit_01 (row 10) is titled Grief Forest.
constexpr KindRow kKinds[] = {
    {8,  "Black Ghost", "Dark World",      "BlackGhost"},
    {9,  "IceKnight",   "Endless War",     "IceKnight"},
    {10, "Spirit",      "Grief Forest",    "Spirit_01"},
    {11, "Sand Ghost",  "The Lost Desert", "SandGhost"},
    {12, "", "Demiurge",        "Demiurge"},
    {13, "", "Fire Nob Glob",   "FireNobGlob"},
    {14, "", "The Eater",       "LavaHydra"},
    {15, "", "Soul Collector",  "SoulCollector"},
    {16, "", "Ice Gollum",      "Gollum"},
    {17, "", "King Skeleton",   "SkeletonKing"},
    {18, "", "Cursed Wizard",   "Wizard"},
    {19, "", "Leontocephaline", "Leontocephaline"},
    {20, "", "Yaldabaoth",      "Yaldabaoth"},
};
// clang-format on

constexpr const char* kTreasureRoom = "Treasure Room";

std::shared_ptr<engine::Spritemap> sheet(assets::ImageRef ref, int w, int h) {
    auto s = std::make_shared<engine::Spritemap>(Assets::image(ref), w, h);
    s->centerOrigin();
    return s;
}

std::shared_ptr<engine::Text> counter() {
    auto t = std::make_shared<engine::Text>("0");
    t->scale = 0.5;
    t->setOutline(0, 5);
    return t;
}

} // namespace

HUD::HUD() {
    setLayer(drawLayer);
    collidable = false;
    healthOrb = sheet(Assets::HEALTHBAR, 37, 37);
    staminaOrb = sheet(Assets::MANABAR, 37, 37);
    staminaOrb->flipped = true;
    blackCoinIcon = sheet(Assets::BLACKCOIN, 8, 10);
    blackCoinIcon->setFrame(4);
    keyIcon = sheet(Assets::ICOKEY, 7, 12);
    bossKeyIcon = sheet(Assets::ICOKEY02, 9, 14);
    blackCoinText = counter();
    keyText = counter();
    bossKeyText = counter();
    title = std::make_shared<engine::Text>("");
    title->setOutline(0, 5);
    title->alpha = 0;
    title->scale = 1.25;
    title->visible = false;
    pictures = std::make_shared<engine::GraphicList>(std::initializer_list<std::shared_ptr<engine::Graphic>>{
        blackCoinIcon, blackCoinText, bossKeyIcon, bossKeyText, keyIcon, keyText, title, healthOrb,
        staminaOrb});
    // With no scroll factor the overlay stays put on the screen while the camera moves.
    pictures->scrollX = pictures->scrollY = 0;
    graphic = pictures;
    // Laid out and filled in now: a scene's entities are drawn once before their first update.
    layout();
    showStats();
}

int HUD::orbFrame(double value, double max) {
    // NaN fails every comparison, so it would slip past the two tests below and reach the cast to
    // int, which is undefined for it.
    if (std::isnan(value) || std::isnan(max)) return 0;
    // Tested before the empty case, so 0 of 0 shows full. For 30 of 100 one frame is worth 100 /
    // 28, about 3.57, and the 8.4 frames are cut to 8; 1 of 100 is 0.28 and already shows the
    // empty frame.
    if (value >= max) return orbFrames;
    if (value <= 0) return 0;
    // value < max here, so max > 0 and the share is below 28.
    return std::clamp(static_cast<int>(std::trunc(value / (max / orbFrames))), 0, orbFrames);
}

std::optional<std::string> HUD::areaTitle(const std::string& levelName, const std::string& tileSet,
                                          const std::function<bool(int row)>& present) {
    std::optional<std::string> title;
    // A dungeon is any level whose name has none of these four prefixes; the tile set counts for
    // nothing elsewhere.
    const bool dungeon = !levelName.starts_with("ow") && !levelName.starts_with("dw") &&
                         !levelName.starts_with("house") && !levelName.starts_with("secret");
    if (dungeon)
        for (const DungeonRow& r : kDungeons)
            if (r.tileSet == tileSet)
                title = world::flagSet(std::string(r.bossKey)) ? kTreasureRoom : std::string(r.title);
    for (const KindRow& r : kKinds) {
        // A level "ow5" with the key "ow5Spirit" in the store stays Grief Forest with no spirit
        // left in it.
        const bool keyed = !r.keySuffix.empty() && world::flagSet(levelName + std::string(r.keySuffix));
        // Runs after the dungeon rows and overrides them: on TILES_01 a Wizard in the scene gives
        // Cursed Wizard, and once he is gone with his key set the title is Treasure Room. The
        // scene is asked only when the store key did not settle the row.
        if (keyed || (present && present(r.row))) title = std::string(r.title);
    }
    return title;
}

bool HUD::kindPresent(int row) const {
    const engine::Scene* s = scene();
    if (!s) return false;
    for (const KindRow& r : kKinds)
        if (r.row == row) return factory::has(*s, r.cls);
    return false;
}

std::string HUD::trackName(const std::shared_ptr<engine::Sound>& sound) {
    if (!sound || !sound->clip()) return "";
    return sound->clip()->name();
}

void HUD::musicChange() {
    // The last step of a fade, taken at once.
    double silent = 0;
    // Raised first, because the call below works on this flag and drops it when the swap is done.
    Global::musicChange = true;
    SoundPlayer::fadeToPendingTrack(silent, Global::musicChange);
}

void HUD::added() {
    const std::string level = PlayerStats::currentLevelName.value_or("");
    const char* from = "the level file";
    // The level file's own name is used once and then reset, so the next level does not inherit
    // it.
    if (Global::displayName) {
        Global::currentlevelName = *Global::displayName;
        Global::displayName.reset();
    } else if (auto t =
                   areaTitle(level, PlayerStats::tileMap, [this](int row) { return kindPresent(row); })) {
        Global::currentlevelName = *t;
        from = "the area table";
    } else {
        from = "no row; kept";
    }
    engine::log::info("HUD ", level, ": area title \"", Global::currentlevelName, "\" (", from, ")");

    // When no row matched, the name of the level before still stands, so the HUD normally stops
    // here: no jingle, no title and no request for a track.
    if (Global::currentlevelName == Global::oldlevelName) return;
    world::playOnce(SoundPlayer::levelchange, 0.5);
    Global::oldlevelName = Global::currentlevelName;
    title->setText(Global::currentlevelName);
    title->centerOrigin();
    // A treasure room still gets its jingle and track; only the drawn title is left out. This is
    // the starting value, as update() sets visible from titleShown on each frame.
    title->visible = Global::currentlevelName != kTreasureRoom;
    titleShown = title->visible && Global::currentlevelName != "The Gate"; // the gate's title is never drawn
    Global::musicChange = SoundPlayer::pendAreaTrack(Global::currentlevelName);
    engine::log::info("HUD ", level, ": new title, jingle; pending track ",
                      trackName(SoundPlayer::oldOverworld),
                      Global::musicChange ? " (fading)" : " (no change)");
}

void HUD::layout() {
    const int W = Global::alignX, H = Global::alignY;
    // Remembered so that update() lays out again only after alignX or alignY has changed.
    laidWidth = W;
    laidHeight = H;
    healthOrb->x = staminaOrb->x = 24;
    healthOrb->y = staminaOrb->y = H - 22;
    blackCoinIcon->x = 47;
    blackCoinIcon->y = H - 10;
    blackCoinText->x = 52;
    blackCoinText->y = H - 14;
    keyIcon->x = W - 22;
    keyIcon->y = 6;
    keyText->x = W - 17;
    keyText->y = 4;
    bossKeyIcon->x = W - 38;
    bossKeyIcon->y = 6;
    bossKeyText->x = W - 32;
    bossKeyText->y = 4;
    title->x = W / 2.0 - 2;
    title->y = H / 2.0 - 22;
}

void HUD::animateTitle() {
    // Fading in takes 50 frames: alpha climbs by 0.02 to 1 while the scale drops by 0.005 from
    // 1.25 to 1, so both end together. Fading out is slow first and then quicker: about 100 frames
    // down to 0.9, some 54 down to 0.5 and 20 down to 0.
    if (!fadedIn) {
        if (title->alpha >= 1) {
            fadedIn = true;
        } else {
            title->alpha = std::min(1.0, title->alpha + 0.02);
            title->scale = std::max(1.0, title->scale - 0.005);
            // Fifty steps of 0.02 may fall a hair short of 1 in binary: count that as in.
            if (title->alpha > 0.9999) title->alpha = 1;
        }
    } else if (title->alpha > 0.9) {
        title->alpha -= 0.001;
    } else if (title->alpha > 0.5) {
        title->alpha -= 0.0075;
    } else if (title->alpha > 0) {
        title->alpha -= 0.025;
    }
}

void HUD::update() {
    if (laidWidth != Global::alignX || laidHeight != Global::alignY) layout();
    visible = Global::visibleScreenShot;
    // The fade stands still while the overlay is hidden, so the player misses no part of the
    // title.
    if (Global::visibleScreenShot) animateTitle();
    // The equipment screen stands where the title does: while it is open the title, still fading, is not
    // drawn.
    title->visible = titleShown && !screenflags::equipmentOpen;

    // A reference, so the mute and the fade below change Global::musicVolume itself.
    double& v = Global::musicVolume;
    if (!PlayerStats::Music) v = 0;
    if (Global::musicChange) {
        SoundPlayer::fadeToPendingTrack(v, Global::musicChange);
        // The fade may have dropped the flag just now, so it is tested again; this logs one line
        // for each swap.
        if (!Global::musicChange)
            engine::log::info("HUD: music swapped to ", trackName(SoundPlayer::overworld));
    }

    showStats();
}

void HUD::showStats() {
    blackCoinText->setText(std::to_string(PlayerStats::blackCoins));
    keyText->setText(std::to_string(PlayerStats::keys));
    bossKeyText->setText(std::to_string(PlayerStats::bossKeys));
    healthOrb->setFrame(orbFrame(PlayerStats::Health, PlayerStats::maxHealth));
    staminaOrb->setFrame(orbFrame(PlayerStats::Stam, PlayerStats::maxStam));
}
