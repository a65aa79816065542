#pragma once
// A full-screen black overlay that fades: from black to clear when a level opens after stairs, a fall, a
// death, a rest, new game plus or the secret room (fadeDir 1), or from clear to black (fadeDir 0).
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/CanvasGraphic.h"

class Transition : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -200000000;

    explicit Transition(double fadeDir = 1, std::function<void()> callback = {});

    double fadeDir;
    std::function<void()> callback; // a fade to black calls it on every frame it is fully black
    double counter = 1;             // the delay before the fade begins
    std::shared_ptr<engine::CanvasGraphic> canvas; // black, the size of the screen when built

    void update() override;
    // Drawn where the view stands when the frame is drawn, which may have moved after this update.
    void render(engine::Canvas& target) override;
};
