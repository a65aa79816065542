#include "GUI/DeathText.h"

#include <algorithm>

#include "GUI/SmallFont.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "scripts/Global.h"

std::uint32_t DeathText::colorOf(std::int32_t kind) {
    switch (kind) {
    case deathtextkind::gameOver:
        return Global::colorGrey;
    case deathtextkind::youDied:
        return Global::colorRed;
    case deathtextkind::levelUp:
        return Global::colorGold;
    case deathtextkind::extraLife:
        return Global::colorghostBlue;
    default:
        return 0xFFFFFF;
    }
}

double DeathText::startScale(std::int32_t slot) {
    return slot == 0 ? 2 : 1;
}

int DeathText::heightOf(std::int32_t slot) {
    switch (slot) {
    case 0:
        return 36;
    case 1:
        return 26;
    case 2:
        return 20;
    case 3:
        return 14;
    default:
        return 36; // no line uses another slot; stand with the large one
    }
}

DeathText::DeathText(int, int, std::string words, std::int32_t cType, std::int32_t spaceType,
                     std::int32_t playerNumber)
    : cType(cType), spaceType(spaceType), playerNumber(playerNumber) {
    setLayer(drawLayer);
    collidable = false;
    text = std::make_shared<engine::Text>(words);
    // The smaller slots stand 6 px apart once shrunk to half scale: the small face fits them.
    if (spaceType != 0) text->setFont(smallFont());
    text->setOutline(0x292929, 5);
    text->centerOrigin();
    text->alpha = 0;
    text->tintMode = engine::TintMode::Multiply;
    text->color = colorOf(cType);
    text->tintAmount = tint;
    text->scale = startScale(spaceType);
    graphic = text;
}

void DeathText::update() {
    if (tint > 0.75) tintFalling = true;
    if (tint < 0) tintFalling = false;
    tint += tintFalling ? -0.1 : 0.1;
    text->tintAmount = tint;

    if (cType == deathtextkind::levelUp || cType == deathtextkind::extraLife) {
        life -= 0.01;
        if (life < 0.01) text->alpha -= 0.1;
        if (life < 0.01 && text->alpha < 0.01) {
            if (scene()) scene()->remove(this);
            return;
        }
    }

    if (spaceType == 0)
        text->scale = std::max(1.0, text->scale - (cType == deathtextkind::levelUp ? 0.02 : 0.01));
    else
        text->scale = std::max(0.5, text->scale - 0.01);
    text->alpha = std::min(1.0, text->alpha + 0.01);

    x = playerNumber == 1 ? Global::Player2X : Global::PlayerX;
    y = (playerNumber == 1 ? Global::Player2Y : Global::PlayerY) - 24 - heightOf(spaceType);
    keepOnScreen();
}

void DeathText::keepOnScreen() {
    // Over the player where the line fits there; a hero near an edge of the view (or a line still
    // large) moves it in as far as its width and its outline need.
    const engine::Engine& e = engine::engine();
    const double halfW = text->scaledWidth() / 2 + 1, halfH = text->scaledHeight() / 2 + 1;
    auto within = [](double v, double from, double to) {
        return to < from ? (from + to) / 2 : std::clamp(v, from, to);
    };
    x = within(x, e.camera.x + halfW, e.camera.x + e.width - halfW);
    y = within(y, e.camera.y + halfH, e.camera.y + e.height - halfH);
}
