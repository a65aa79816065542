#pragma once
// The play scene's camera: it follows player 1 with a speed that ramps up from a standstill, keeps the
// view inside the level (or centres a level smaller than the screen), and turns the screen shake into a
// short zoom pulse. Its own position is where it wants the view to be; the view trails it by one frame.
#include "engine/Entity.h"

class Camera : public engine::Entity {
  public:
    static constexpr double maxSpeed = 10; // below this the speed still grows
    static constexpr double speedStep = 0.1;

    // Starts centred on player 1's published position, at a standstill.
    Camera();

    double spd = 0; // the most it moves in one frame, in pixels

    void added() override;
    void update() override;
    void adjustScreen();
    void cameraShake();

  private:
    // The view at the camera's own position, kept inside the level (a smaller level is centred).
    void showView();
    double targetX() const;
    double targetY() const;
};
