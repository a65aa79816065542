#pragma once
// The invisible 16 x 16 trigger cell that moves the hero to another level. Edge exits slide to the next
// level once the hero has captured the screen; stairs exits walk the hero down for 25 frames first.
// Random dungeon entries start a dungeon theme on the first floor the run's path gives it; the exit
// named "random" is the way back out of a dungeon; "ow_wife_01"'s way out starts new game plus.
//
// An exit arms for 58 updates (it is a wall meanwhile, so a hero standing on it at the start cannot use
// it at once). The entry of a beaten boss's dungeon closes itself (`blockdoor`), and the exit to the
// final level leaves while any star-gate eye is in the scene.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Entity.h"

class Player;

class Exit : public engine::Entity {
  public:
    Exit(int x, int y, std::string levelName, std::string toEntrance, std::string stairs = "",
         bool random = false, std::string tileMap = "", std::string dungeonExit = "");

    std::string levelName;
    std::string toEntrance;
    std::string stairs;
    bool random = false;
    std::string tileMap;
    std::string dungeonExit;
    double exitReady = 1;
    double stairsCounter = 1;
    bool enterRoom = false;
    std::string randomName;

    void added() override;
    void update() override;
    // Takes the exit away and closes the cell below it with a Blocking.
    void blockdoor();
    // Fills the seven first floors of the dungeon themes from the run's path.
    static void randomlevels();

    // The overworld level a deeper floor of the theme leads out to (a theme outside the seven leads as
    // "TILES_01" does).
    static std::string_view wayOut(std::string_view theme);
    // Whether the level is one of the eight first floors.
    static bool firstFloor(std::string_view level);
    // The boss whose defeat closes the random entries of the overworld level; none for other levels.
    static std::optional<std::string_view> closingBoss(std::string_view level);

  private:
    void descend(Player& hero);
    void leaveByEdge();
    void leaveByStairs();
    static void newGamePlus();

    std::weak_ptr<Player> entered_; // the local hero that stepped on, whose countdown an edge exit waits for
    bool left_ = false;             // the next level is built: nothing more to do in this scene
};
