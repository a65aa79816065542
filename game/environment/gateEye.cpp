/*
 * Shows one eye and removes it on entry when the store holds a truthy value under its boss's name.
 */
#include "environment/gateEye.h"

#include "Assets.h"
#include "engine/Scene.h"
#include "scripts/saveGame.h"

gateEye::gateEye(int x, int y, std::int32_t eye) : Entity(x + 7, y), eye(eye) {
    collidable = false;
    spr = std::make_shared<engine::Spritemap>(Assets::image(Assets::BOSS_EYES), 16, 16);
    spr->originX = 8;
    spr->originY = 16;
    spr->setFrame(eye);
    graphic = spr;
}

std::optional<std::string_view> gateEye::flag(std::int32_t eye) {
    static constexpr std::string_view bosses[] = {"Wizard",        "Soul Collector", "King Skeleton",
                                                  "Fire Nob Glob", "Lava Hydra",     "Yaldabaoth"};
    // Numbers outside 1 to 6 name no boss, so such an eye stays.
    if (eye < 1 || eye > 6) return std::nullopt;
    return bosses[eye - 1];
}

void gateEye::added() {
    if (const auto f = flag(eye); f && saveGame::loadVar(*f).truthy()) scene()->remove(this);
    // In front of the arch where the gate's art would cover the eye.
    const std::int32_t lift = eye == 1 || eye == 3 ? 4 : eye == 6 ? 100 : 64;
    // Eye 6 lies 79 above the gate's y, so a lift of 100 puts it 21 layers before the gate; eye 1,
    // 3 above, ends up 1 before.
    setLayer(engine::toInt32(-y - lift));
}
