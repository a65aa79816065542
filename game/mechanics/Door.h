#pragma once
// A gate: opened by a key of its kind (key doors and boss doors), by an empty level ("noenemy"), by no
// raised plate ("trigger"), or, as a hidden wall ("secret"), by a hit. A level remembers one key door,
// one boss door and one hidden wall; doors of the other kinds keep no flag and may repeat.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"

class Door : public engine::Entity {
  public:
    // The loader passes the element's attributes; an absent one arrives as "" (0 for `keyNumber`).
    Door(int x = 0, int y = 0, std::string Dir = "", std::string OpenWith = "", std::int32_t keyNumber = 0,
         std::string bossDoor = " ", std::string open = "False", std::string broken = "False");

    std::string Dir;      // "up", "left", "right" or "down"
    std::string OpenWith; // "noenemy", "trigger", "key", "secret" or "secretopen"
    std::string bossDoor; // "boss" makes a key door a boss door
    std::string open;     // "True": stands open
    std::string broken;   // "True": broken
    std::int32_t keyNumber = 0;
    bool unlock = false;
    double animationCounter = 1;
    std::shared_ptr<engine::Spritemap> spr;
    std::shared_ptr<engine::Spritemap> doorlight;

    bool isBossDoor() const { return OpenWith == "key" && bossDoor == "boss"; }
    bool isKeyDoor() const { return OpenWith == "key" && bossDoor != "boss"; }

    void added() override;
    void update() override;

    // The glow colour of a dungeon theme (0xRRGGBB).
    static std::uint32_t glowFor(const std::string& tileMap);

  private:
    void place();
    void shut();
    bool keyTurned();
    bool hasLook_ = true;
};
