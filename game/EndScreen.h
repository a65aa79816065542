#pragma once
// The ending: the ending picture for 500 frames, then a new play scene.
#include <memory>

#include "engine/Scene.h"
#include "engine/gfx/Spritemap.h"

class EndScreen : public engine::Scene {
  public:
    EndScreen();

    double endTimer = 5;
    std::shared_ptr<engine::Spritemap> picture;

    void begin() override;
    void update() override;
};
