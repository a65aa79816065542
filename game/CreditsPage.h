#pragma once
// The credits: one block of lines scrolls up for 800 frames, then the options scene returns. No input
// is read.
#include <memory>

#include "engine/Scene.h"
#include "engine/gfx/Text.h"

class CreditsPage : public engine::Scene {
  public:
    CreditsPage();

    double endTimer = 8;
    std::shared_ptr<engine::Text> block;

    // The credit block's text, one line each.
    static std::string creditText();

    void begin() override;
    void update() override;

  private:
};
