#include "FX/Effect.h"

#include <vector>

#include "Assets.h"
#include "SoundPlayer.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "scripts/Global.h"

namespace {

struct Kind {
    const char* name;
    assets::ImageRef sheet;
    int width, height;
    std::vector<int> frames;
    double rateFactor;            // times animationSpeed
    bool randomMirror;            // mirrored on a coin flip, once
    SoundPlayer::SoundPtr* sound; // started unless already sounding; null: silent
    bool shake;                   // sets Global::shakeScale to shakeValue
    std::int32_t layer;
    bool followsScreenshot = false; // hidden while the level-change screenshot is taken
    double alpha = 1;
};

// clang-format off
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> table = {
        {"TransUp",    Assets::EFFECT_DODGE,    15, 29, {0, 3, 1, 3, 2, 3}, 2, false, nullptr, false, Effect::drawLayer},
        {"TransRight", Assets::EFFECT_DODGE_01, 15, 29, {0, 3, 1, 3, 2, 3}, 2, false, nullptr, false, Effect::drawLayer},
        {"Target",     Assets::CLICKWAVE,       16, 16, {0, 1, 2, 3, 4},    1, false, nullptr, false, Effect::targetLayer,
         true, 0.5},
    };
    return table;
}
// clang-format on

const Kind* find(std::string_view name) {
    for (const Kind& k : kinds())
        if (name == k.name) return &k;
    return nullptr;
}

} // namespace

bool Effect::known(std::string_view kind) {
    return find(kind) != nullptr;
}

Effect::Effect(std::int32_t x, std::int32_t y, std::string effectType)
    : engine::Entity(x, y), effectType(std::move(effectType)) {
    const Kind* kind = find(this->effectType);
    if (!kind) {
        engine::log::warn("Effect: no effect of kind \"", this->effectType, "\"");
        spr = std::make_shared<engine::Spritemap>(nullptr);
        spr->visible = false;
        graphic = spr;
        setType("");
        setLayer(drawLayer);
        return;
    }
    spr = std::make_shared<engine::Spritemap>(Assets::image(kind->sheet), kind->width, kind->height);
    spr->add("play", kind->frames, animationSpeed * kind->rateFactor, false);
    spr->play("play");
    if (kind->randomMirror) spr->flipped = engine::choose({true, false});
    if (kind->sound && *kind->sound && !(*kind->sound)->playing()) (*kind->sound)->play(1);
    if (kind->shake) Global::shakeScale = shakeValue;
    spr->centerOrigin();
    spr->alpha = kind->alpha;
    followsScreenshot_ = kind->followsScreenshot;
    if (followsScreenshot_) spr->visible = Global::visibleScreenShot;
    graphic = spr;
    setType("");
    setLayer(kind->layer);
}

void Effect::update() {
    if (followsScreenshot_) spr->visible = Global::visibleScreenShot;
    if (spr->complete() && scene()) scene()->remove(this);
}
