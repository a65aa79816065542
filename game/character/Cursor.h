#pragma once
// The pointer: turns the mouse (and touch), the movement keys and the left stick into what the rest of
// the game acts on. It shows or hides itself (hidden as soon as "action" is used, shown again when the
// mouse is pressed or moved), tells the game whether the pointer is over the interface
// (Global::mouseCheck) and moves the menu selection of the title menu, the option buttons and the
// equipment screen (Global::itemSelectedX / itemSelectedY).
//
// It also sets the heroes' move targets and aim points (Global::MouseX/Y, Mouse2X/Y, MouseAngleX/Y,
// MouseAngle2X/Y) from the mouse, the movement keys and the sticks, and marks each release of the mouse
// button with a "Target" effect.
#include <cstdint>
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"
#include "scripts/ScreenFlags.h"

class Cursor : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -20000005;

    // The picture frame the hero asks for (7 fight input held, 9 idle, 2 charging); shared by every
    // pointer and outliving scenes.
    static inline std::int32_t& mouseframe = screenflags::pointerFrame;

    Cursor(int x = 0, int y = 0);

    // The mouse has been pressed since this pointer was made.
    bool created = false;

    std::shared_ptr<engine::Spritemap> picture;

    void update() override;

    // What the scene holds, as the pointer's rules test it.
    struct Presence {
        bool dialogueBox = false; // a dialogue is open
        bool paperDoll = false;   // the equipment screen is open
        bool menu = false;        // the pause menu is open
        bool glif = false;        // the title menu (two rows)
        bool button = false;      // a page of menu buttons (six rows)
    };

  protected:
    // Reads the current scene. Virtual so that a test can stand in for screens built elsewhere.
    virtual Presence presence() const;

  private:
    // One player's movement input and the points it steers.
    struct Steering {
        const char *up, *down, *left, *right, *axisX, *axisY;
        std::int32_t *heroX, *heroY;
        double *moveX, *moveY, *aimX, *aimY;
    };
    static const Steering Player1, Player2;

    void menuSelection(const Presence& p);
    // Held keys keep the move target 5 px ahead of the hero and the aim 512 px away, that way.
    static void keyTargets(const Steering& keys);
    static void setMousePoints(double px, double py);

    int lastWindowX_ = 0, lastWindowY_ = 0;
    bool stickLatch_ = false;
};
