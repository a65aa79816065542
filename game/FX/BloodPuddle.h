#pragma once
// A floor stain of collision type "corpse": fighters walking through it take its colour and print a
// trail of footprints. Ghost-blue and black-item puddles are never poured; green and fire-orange ones
// and colour 0 lie hidden (a hidden puddle still prints, black). Puddles last as long as the scene.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class BloodPuddle : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = 2;

    BloodPuddle(int x, int y, std::uint32_t color = 1, std::string bloodType = "");

    std::uint32_t color = 1;
    std::string bloodType;
    std::shared_ptr<engine::Spritemap> spr;

    void added() override;
    void update() override;
};
