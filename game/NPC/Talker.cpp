/*
 * Gives talking characters their look, light and talk trigger. A subclass constructor calls
 * dress(), which must come before the first update because the trigger tints `spr`. everyFrame()
 * then handles light, layer and arming, and talkIfAsked() runs after it, so a click made while the
 * hero already overlaps can open the box in the same update.
 */
#include "NPC/Talker.h"

#include "FX/DialogueBox.h"
#include "LightingSystem/Lighting.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "engine/gfx/GraphicList.h"
#include "scripts/WorldRules.h"

Talker::Talker(double x, double y, std::string type, std::string line, std::string portraitKey)
    : Entity(x, y), NPCDialogue(std::move(line)), portraitKey(std::move(portraitKey)) {
    setType(type);
    // Depth follows the feet: the further down the screen, the lower the layer. everyFrame() sets
    // it again as y changes.
    setLayer(static_cast<std::int32_t>(-y));
    fireLight = std::make_shared<Light>(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y) - 8, 2, 1);
    fireLight->color = lightColor;
}

void Talker::dress(assets::ImageRef art, int frameWidth, int frameHeight) {
    spr = std::make_shared<engine::Spritemap>(Assets::image(art), frameWidth, frameHeight);
    spr->originX = frameWidth / 2.0;
    spr->originY = frameHeight;
    spr->tintMode = engine::TintMode::Colorize;
    spr->tintAmount = 0;
    spr->color = 0xFFFFFF;
    shadow = std::make_shared<engine::Spritemap>(Assets::image(Assets::SHADOW_01), 13, 10);
    shadow->centerOrigin();
    shadow->y = -2;
    graphic = std::make_shared<engine::GraphicList>(
        std::initializer_list<std::shared_ptr<engine::Graphic>>{shadow, spr});
}

void Talker::userInteraction() {
    // An armed character stays tinted after the pointer leaves, until talkIfAsked() disarms it.
    spr->tintAmount = mouseClick ? 0.5 : 0;
    const bool pointed = world::pointerIn(*this);
    if (pointed || world::hero(*this)) {
        spr->tintAmount = 0.5;
        const bool asked = (world::mousePressed() && pointed) || world::actionTapped();
        if (asked && !scene()->has<DialogueBox>()) mouseClick = true;
    }
}

void Talker::registerLight() {
    // The lookup repeats each frame until the scene has a Lighting; `light` then keeps the same
    // light from being added twice.
    Lighting* lighting = light ? nullptr : Lighting::of(scene());
    if (!lighting) return;
    light = true;
    lighting->add(fireLight);
}

void Talker::everyFrame() {
    registerLight();
    setLayer(static_cast<std::int32_t>(-y));
    userInteraction();
}

bool Talker::asked() const {
    return mouseClick && world::hero(*this) && !scene()->has<DialogueBox>();
}

bool Talker::talkIfAsked(const std::string& line) {
    if (!asked()) return false;
    // Disarmed before the box opens, so another box needs a new click or "action".
    mouseClick = false;
    scene()->add(
        std::make_shared<DialogueBox>(static_cast<int>(x), static_cast<int>(y), line, false, portraitKey));
    return true;
}

NPCTalker::NPCTalker(int x, int y, std::string type, std::string line, std::string portraitKey,
                     bool alternates)
    : Talker(x + 10, y + 12, std::move(type), std::move(line), std::move(portraitKey)),
      alternates_(alternates) {}

void NPCTalker::update() {
    // The draw may pick the same animation again, so the length of a pause varies.
    if (alternates_ && spr->complete()) spr->play(engine::choose<std::string>({"play", "tail"}));
    everyFrame();
    talkIfAsked(NPCDialogue);
}
