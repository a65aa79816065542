#pragma once
// The missile of bows: a damage source of collision type "arrow". It flies straight along its angle,
// slowing and sinking a little, for at most 33 updates; it stops at walls, crates, other arrows and magic
// bolts, or when a heart or block zone takes it. An arrow that stops while still "arrow" lies stuck for
// 40 updates as "arrowhit" (a blow to crates), then leaves.
#include <memory>
#include <optional>
#include <string>

#include "engine/Entity.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Spritemap.h"
#include "mechanics/DamageSource.h"
#include "mechanics/OwnerRef.h"

class Arrow : public engine::Entity, public DamageSource {
  public:
    // The speed argument has no effect: a plain "Hit" shot starts at 2, every other at 2.5.
    Arrow(int x = 0, int y = 0, double angle = 180, double speed = 1, OwnerRef owner = {}, double Damage = 1,
          std::optional<std::string> ownerType = std::nullopt, std::string proc = "",
          std::optional<std::string> magicBoltType = "", std::optional<std::string> dir = "");

    double angle = 180;
    double speed = 2.5;
    double arrowCounter = 1;
    std::shared_ptr<engine::Spritemap> spr;
    std::shared_ptr<engine::Spritemap> shadow;
    std::shared_ptr<engine::GraphicList> pictures;

    void added() override;
    void update() override;
    void blocked();

  private:
    double pictureX_ = 0, pictureY_ = 0; // where the pictures were placed at the start of the update
    void placePictures();
};
