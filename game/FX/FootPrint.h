#pragma once
// A print of a fighter that walked through a puddle, in the puddle's colour, turned by its facing. The
// newest five prints of a scene always stay; an older print counts down while five newer ones exist,
// then fades and goes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class FootPrint : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = 1;
    static constexpr int kept = 5;

    FootPrint(int x, int y, std::optional<std::string> dir = std::nullopt, std::uint32_t color = 0);

    std::optional<std::string> dir;
    std::uint32_t color = 0;
    double removeCounter = 1;
    std::shared_ptr<engine::Spritemap> spr;

    void added() override;
    void update() override;

  private:
    // Prints in the scene made after this one, as the scene stood when this update began.
    int newerPrints() const;
    std::uint64_t sequence_ = 0; // order of making, to tell the newer prints
};
