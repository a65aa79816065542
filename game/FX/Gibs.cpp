/*
 * Turns a death's type text into one row of a table and shows that row's animation. The
 * constructor takes sheet, size, anchor and frames from the row, added pours the puddle once there
 * is a scene to hold it, and update settles the size and decides on removal. The lookup in kindOf
 * also serves puddleColor, so the puddle and the picture come from the same row.
 */
#include "FX/Gibs.h"

#include <vector>

#include "Assets.h"
#include "FX/BloodPuddle.h"
#include "SoundPlayer.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "scripts/Global.h"

namespace {

enum class Anchor { Bottom, Centre };

struct Kind {
    std::vector<const char*> names; // empty: every other text, or unset
    bool body;                      // body gibs (else an element death)
    assets::ImageRef sheet;
    int w, h;
    // Bottom stands the picture's lower edge on the entity's point; Centre puts its middle there.
    Anchor anchor;
    // Unset means no puddle, while 0 is a real colour, black, and does pour one.
    std::optional<std::uint32_t> puddle;
    bool vanishes;
};

// Repeated numbers hold a picture longer: kBodyFrames shows frame 2 for three steps before ending
// on 3.
const std::vector<int> kDeathFrames = {0, 0, 0, 1, 1, 2, 3};
const std::vector<int> kMagicFrames = {0, 4, 0, 1, 1, 2, 3};
const std::vector<int> kBodyFrames = {0, 1, 1, 2, 2, 2, 3};

// clang-format off
const std::vector<Kind>& kinds() {
    // Searched from the top, so the row without names must stay last; rows below it would never be
    // reached. The table lives until the program ends, which keeps the references from kindOf
    // valid.
    static const std::vector<Kind> table = {
        {{"holy", "SuperSmite"}, false, Assets::DEATH_HOLY,     16, 25, Anchor::Bottom, 0u,                     false},
        {{"lightning"},          false, Assets::DEATH_MAGIC_02, 25, 25, Anchor::Bottom, std::nullopt,           true},
        {{"magic"},              false, Assets::DEATH_MAGIC,    25, 25, Anchor::Bottom, std::nullopt,           true},
        {{"ghost"},              false, Assets::DEATH_MAGIC,    25, 25, Anchor::Centre, std::nullopt,           true},
        {{"purple", "chaos"},    false, Assets::DEATH_MAGIC_03, 25, 25, Anchor::Bottom, std::nullopt,           true},
        {{"ice"},                false, Assets::DEATH_ICE,      16, 25, Anchor::Bottom, Global::colorItemBlue,  false},
        {{"gem"},                false, Assets::DEATH_GEM,      16, 25, Anchor::Bottom, std::nullopt,           false},
        {{"fire", "lava"},       false, Assets::DEATH_FIRE,     16, 25, Anchor::Bottom, 0u,                     false},
        {{"poison"},             false, Assets::DEATH_POISON,   16, 25, Anchor::Bottom, 0u,                     false},
        {{"skel"},               true,  Assets::GIBS03,         32, 32, Anchor::Centre, Global::colorItemBlue,  false},
        {{"alien"},              true,  Assets::GIBS01,         32, 32, Anchor::Centre, Global::orange,         false},
        {{"demon", ""},          true,  Assets::GIBS01,         32, 32, Anchor::Centre, Global::colorBloodRed,  false},
        {{},                     true,  Assets::GIBS01,         32, 32, Anchor::Bottom, Global::colorBloodRed,  false},
    };
    return table;
}
// clang-format on

const Kind& kindOf(const std::optional<std::string>& gibType) {
    for (const Kind& k : kinds()) {
        // An unset type equals no name and ends here, whereas an empty text matches the "demon"
        // row: both use the same sheet and puddle colour, but the anchors differ.
        if (k.names.empty()) return k;
        for (const char* n : k.names)
            if (gibType == n) return k;
    }
    return kinds().back();
}

} // namespace

std::optional<std::uint32_t> Gibs::puddleColor(const std::optional<std::string>& gibType) {
    return kindOf(gibType).puddle;
}

Gibs::Gibs(int x, int y, std::optional<std::string> gibType, double distanceMoved,
           std::optional<std::string> colliedDir, bool boss)
    : Entity(x, y), gibType(std::move(gibType)), boss(boss), distanceMoved(distanceMoved),
      colliedDir(std::move(colliedDir)) {
    // Reads the member because the parameter of the same name has been moved from.
    const Kind& k = kindOf(this->gibType);
    vanishes_ = k.vanishes;
    spr = std::make_shared<engine::Spritemap>(Assets::image(k.sheet), k.w, k.h);
    // Width picks the frames of an element death: the 25 px sheets use the list that includes
    // frame 4, the 16 px ones do not.
    spr->add("play", k.body ? kBodyFrames : (k.w == 25 ? kMagicFrames : kDeathFrames), k.body ? 0.35 : 0.1,
             false);
    spr->play("play");
    spr->flipped = engine::choose({true, false});
    spr->originX = spr->width() / 2.0;
    spr->originY = k.anchor == Anchor::Bottom ? spr->height() : spr->height() / 2.0;
    spr->scale = boss ? 2 : 1.5;
    graphic = spr;
    // Element deaths take their layer from y, so they sort by their height on the screen; body
    // heaps all share layer 0.
    setLayer(k.body ? 0 : engine::toInt32(-this->y));
    if (k.body) {
        spr->angle = engine::choose({0, 90, 180, 270, 360});
        SoundPlayer::gib->play(0.75);
    }
}

void Gibs::added() {
    // Tests whether a colour is present, not its value, so black passes.
    if (const auto colour = puddleColor(gibType); colour && scene())
        scene()->create<BloodPuddle>(engine::toInt32(x), engine::toInt32(y), *colour);
}

void Gibs::update() {
    // Shrinks from 1.5 in about ten updates, or from 2 in about twenty; the else branch then pins
    // the scale to exactly 1, whatever rounding left.
    if (spr->scale > 1)
        spr->scale -= 0.05;
    else
        spr->scale = 1;
    if (!scene()) return;
    if ((vanishes_ && spr->complete()) || scene()->classCount<Gibs>() > cap) scene()->remove(this);
}
