#include "GUI/Mute.h"

#include "Assets.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "mechanics/PlayerStats.h"

Mute::Mute(int x, int y) : engine::Entity(x, y) {
    sprite = std::make_shared<engine::Spritemap>(Assets::image(Assets::MUTEICO), 16, 16);
    sprite->setFrame(0);
    sprite->centerOrigin();
    graphic = sprite;
    setHitbox(16, 16, 8, 8);
    setLayer(drawLayer);
}

void Mute::update() {
    // Fixed to the screen: the entity follows the camera and keeps its picture and box at one screen point.
    auto& eng = engine::engine();
    x = eng.camera.x + eng.width - 64;
    y = eng.camera.y + 10;
    sprite->setFrame(PlayerStats::Mute ? 1 : 0);

    const auto& in = engine::input();
    if (in.mousePressed() && collidePoint(x, y, in.mouseX() + eng.camera.x, in.mouseY() + eng.camera.y)) {
        PlayerStats::Mute = !PlayerStats::Mute;
        eng.masterVolume = PlayerStats::Mute ? 0 : 0.5;
    }
}
