#pragma once
// The pointer: turns the mouse (and touch), the movement keys and the left stick into what the rest of
// the game acts on. It shows or hides itself (hidden as soon as "action" is used, shown again when the
// mouse is pressed or moved), tells the game whether the pointer is over the interface
// (Global::mouseCheck) and moves the menu selection of the title menu, the option buttons and the
// equipment screen (Global::itemSelectedX / itemSelectedY).
//
// The heroes' move targets and aim points (Global::MouseX/Y, Mouse2X/Y, MouseAngleX/Y, MouseAngle2X/Y
// from the mouse, the keys and the sticks, and the "Target" mark at a release) come with the hero.
#include <cstdint>
#include <memory>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class Cursor : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -20000005;

    // The picture frame the hero asks for (7 fight input held, 9 idle, 2 charging); shared by every
    // pointer and outliving scenes.
    static std::int32_t mouseframe;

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
    void menuSelection(const Presence& p);

    int lastWindowX_ = 0, lastWindowY_ = 0;
    bool stickLatch_ = false;
};
