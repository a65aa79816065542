#pragma once
// What is left when a finishing special attack bursts a fighter: an element death (a short standing
// animation of the body turning to ice, fire, light or smoke) or body gibs, a heap that stays on the
// floor. Most kinds pour a blood puddle. More than 16 gibs in the scene clear every gibs at once.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class Gibs : public engine::Entity {
  public:
    static constexpr int cap = 16;

    Gibs(int x, int y, std::optional<std::string> gibType, double distanceMoved = 0,
         std::optional<std::string> colliedDir = std::nullopt, bool boss = false);

    std::optional<std::string> gibType;
    bool boss = false;
    double distanceMoved = 0;
    std::optional<std::string> colliedDir;
    std::shared_ptr<engine::Spritemap> spr;

    void added() override;
    void update() override;

    // The colour of the puddle the kind pours, or none.
    static std::optional<std::uint32_t> puddleColor(const std::optional<std::string>& gibType);

  private:
    bool vanishes_ = false; // removed when its animation has completed
};
