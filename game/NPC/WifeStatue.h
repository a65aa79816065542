#pragma once
// The grave of the soul quest: a solid stone that asks for the soul; brought the soul, it takes it,
// crumbles in smoke for 100 frames and lets "Baphomet" rise. Nothing of it is stored.
#include <cstdint>
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class WifeStatue : public engine::Entity {
  public:
    static constexpr const char* line = "Bring... Me... My... Soul...";

    WifeStatue(int x = 0, int y = 0);

    std::shared_ptr<engine::Spritemap> spr;
    double smoketick = 1;
    bool clickhit = false; // given the soul
    bool touched = false;  // has reacted to a touch in this visit

    void update() override;
};
