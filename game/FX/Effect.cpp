/*
 * Plays a short animation picked by name, with its sound and screen shake, and then removes
 * itself. The constructor looks the name up in a fixed table and does all the set-up from the row
 * it finds, so a new kind with ordinary behaviour needs only a new row. update() then waits for
 * the animation to complete. The "Target" kind is the exception: its layer, transparency and
 * visibility are set by code outside the table.
 */
#include "FX/Effect.h"

#include <vector>

#include "Assets.h"
#include "SoundPlayer.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "scripts/Global.h"

namespace {

// How a kind's sound behaves when it, or the block sound, is already playing.
enum class Voice {
    None,
    IfIdle,      // started unless already playing
    UnlessBlock, // started unless `block` is playing
    Armor,       // started if idle, then again unless `block` is playing
};

struct Kind {
    const char* name;
    assets::ImageRef sheet;
    int w, h;
    // Repeating a frame holds it longer: {2, 2, 2, 5, 5} shows frame 2 for three steps and frame 5
    // for two.
    std::vector<int> frames;
    double rateFactor; // times animationSpeed
    bool randomMirror;
    // Points at the player's sound slot, not at the sound, so a row built before the sound is
    // loaded still finds it at play time. Null means a silent kind.
    SoundPlayer::SoundPtr* sound;
    Voice voice;
    bool shake;
};

using S = SoundPlayer;

// clang-format off
const std::vector<Kind>& kinds() {
    // Built on the first call and never changed, so the row pointers that find() returns stay
    // valid.
    static const std::vector<Kind> table = {
        {"Hit",         Assets::EFFECT_HIT,      17, 17, {2, 2, 2, 5, 5},       1, true,  nullptr,     Voice::None,        false},
        {"ClickHit",    Assets::EFFECT_HIT,      17, 17, {1, 1, 1, 4, 4},       1, true,  nullptr,     Voice::None,        false},
        {"Stun",        Assets::EFFECT_HIT,      17, 17, {1, 1, 1, 4, 4},       1, true,  nullptr,     Voice::None,        true},
        {"ChargedHit",  Assets::EFFECT_HIT,      17, 17, {0, 0, 0, 3, 3},       1, true,  nullptr,     Voice::None,        false},
        {"Crit",        Assets::EFFECT_CRIT,     17, 17, {0, 0, 0, 1, 1},       1, false, &S::gib,     Voice::IfIdle,      true},
        {"SneakAttack", Assets::EFFECT_CRIT,     17, 17, {0, 0, 0, 1, 1},       1, false, &S::gib,     Voice::IfIdle,      true},
        {"Cleave",      Assets::EFFECT_CLEAVE,   21, 22, {0, 0, 0, 1, 1},       1, true,  &S::gib,     Voice::IfIdle,      true},
        {"Chop",        Assets::EFFECT_CLEAVE,   22, 22, {0, 0, 0, 1, 1},       1, true,  &S::gib,     Voice::IfIdle,      true},
        {"Block",       Assets::EFFECT_PARRY,    17, 17, {0, 0, 0, 1, 1},       1, false, &S::block,   Voice::IfIdle,      false},
        {"Parry",       Assets::EFFECT_PARRY,    17, 17, {0, 0, 0, 1, 1},       1, false, &S::sheath,  Voice::UnlessBlock, false},
        {"Armor",       Assets::EFFECT_ARMOR,    17, 17, {0, 0, 0, 1, 1},       1, false, &S::sheath,  Voice::Armor,       false},
        {"Dodge",       Assets::EFFECT_DODGE,    15, 29, {0, 3, 1, 3, 2, 3},    1, false, &S::dodge,   Voice::IfIdle,      false},
        {"DodgeUp",     Assets::EFFECT_DODGE,    15, 29, {0, 3, 1, 3, 2, 3},    1, false, &S::dodge,   Voice::IfIdle,      false},
        {"TransUp",     Assets::EFFECT_DODGE,    15, 29, {0, 3, 1, 3, 2, 3},    2, false, nullptr,     Voice::None,        false},
        {"TransRight",  Assets::EFFECT_DODGE_01, 15, 29, {0, 3, 1, 3, 2, 3},    2, false, nullptr,     Voice::None,        false},
        {"Regen",       Assets::EFFECT_REGEN,    25, 25, {3, 2, 1, 2, 3},       1, true,  &S::dodge,   Voice::IfIdle,      false},
        {"Phase",       Assets::EFFECT_PHASE,    16, 16, {0, 1, 2, 3, 4, 5, 6}, 1, false, &S::dodge,   Voice::IfIdle,      false},
        {"Buff",        Assets::EFFECT_CROWN,    17, 12, {0, 0, 0, 0, 0, 0},    1, false, &S::itembloop, Voice::IfIdle,    false},
        {"Berserk",     Assets::EFFECT_BERSERK,  17, 18, {0, 0, 0, 0, 0, 0},    1, false, nullptr,     Voice::None,        false},
        {"Projectile",  Assets::MAGICBOLT_04,    16, 16, {2, 2, 2, 2, 2},       1, true,  nullptr,     Voice::None,        false},
        {"Target",      Assets::CLICKWAVE,       16, 16, {0, 1, 2, 3, 4},       1, false, nullptr,     Voice::None,        false},
    };
    return table;
}
// clang-format on

const Kind* find(std::string_view name) {
    // Names match exactly, including case, and the first match wins.
    for (const Kind& k : kinds())
        if (name == k.name) return &k;
    return nullptr;
}

void sound(const Kind& k) {
    // Covers both a kind without a sound and a slot that is still empty.
    if (!k.sound || !*k.sound) return;
    engine::Sound& s = **k.sound;
    // Read before the switch, so starting this kind's own sound can't change the answer.
    const bool blockPlaying = SoundPlayer::block->playing();
    switch (k.voice) {
    case Voice::None:
        break;
    case Voice::IfIdle:
        if (!s.playing()) s.play(1);
        break;
    case Voice::UnlessBlock:
        if (!blockPlaying) s.play(1);
        break;
    case Voice::Armor:
        // The two tests are independent. Idle with no block playing starts the sound twice, idle
        // during a block starts it once, and a sound already playing is restarted only when no
        // block is heard.
        if (!s.playing()) s.play(1);
        if (!blockPlaying) s.play(1);
        break;
    }
}

} // namespace

bool Effect::known(std::string_view kind) {
    return find(kind) != nullptr;
}

Effect::Effect(std::int32_t x, std::int32_t y, std::string effectType)
    : Entity(x, y), effectType(std::move(effectType)) {
    // Uses the member through `this->` because the parameter of the same name has already been
    // moved from.
    const Kind* k = find(this->effectType);
    if (!k) {
        engine::log::warn("Effect: unknown kind \"", this->effectType, "\"");
        setLayer(drawLayer);
        // Leaves `spr` null, which update() takes as a sign to remove the effect.
        return;
    }
    spr = std::make_shared<engine::Spritemap>(Assets::image(k->sheet), k->w, k->h);
    // The member initialisers have already run, so animationSpeed is 0.3 here; a factor of 2 gives
    // 0.6 and halves the playing time. The animation has to end, since update() waits for
    // complete().
    spr->add("play", k->frames, animationSpeed * k->rateFactor, false);
    spr->play("play");
    if (k->randomMirror) spr->flipped = engine::choose({true, false});
    sound(*k);
    // Assigned, not added, so several shaking effects at once don't build up a stronger shake.
    if (k->shake) Global::shakeScale = shakeValue;
    spr->centerOrigin();
    graphic = spr;
    setType("");
    if (this->effectType == "Target") {
        setLayer(targetLayer);
        spr->alpha = 0.5;
        followsScreenshot_ = true;
        // Set here as well as in update(), so the marker has the right visibility before its first
        // update.
        visible = Global::visibleScreenShot;
    } else {
        setLayer(drawLayer);
    }
}

void Effect::update() {
    if (followsScreenshot_) visible = Global::visibleScreenShot;
    // The null test comes first, so an unknown kind leaves without touching a sprite. Outside a
    // scene there is nothing to be removed from.
    if ((!spr || spr->complete()) && scene()) scene()->remove(this);
}
