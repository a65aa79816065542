#pragma once
// A large pulsing line that hangs over a player: level-up, stat gains, death, game over, the extra life.
// The kind picks the colour, the slot the start scale and the height over the player; the line stays in
// the view when its player stands near an edge. Level-up and extra-life lines fade out after about three
// seconds; the others stay until the scene ends.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Entity.h"
#include "engine/gfx/Text.h"

// The kinds, named by what shows them. Any other number is white and stays.
namespace deathtextkind {
enum Kind : std::int32_t {
    gameOver = 1,  // grey: the hero died without a soul
    youDied = 2,   // red: the hero died carrying one
    levelUp = 3,   // gold: a level-up and its gains; fades, and shrinks faster in the large slot
    extraLife = 4, // blue: a soul received; fades
};
} // namespace deathtextkind

class DeathText : public engine::Entity {
  public:
    static constexpr std::int32_t drawLayer = -20000005;

    // x and y play no part: the line places itself over its player.
    DeathText(int x = 0, int y = 0, std::string text = "", std::int32_t cType = 0, std::int32_t spaceType = 0,
              std::int32_t playerNumber = 0);

    std::int32_t cType = 0, spaceType = 0, playerNumber = 0;
    std::shared_ptr<engine::Text> text;
    double tint = 1;
    bool tintFalling = false;
    double life = 2;

    void update() override;
    // Moves the line into the view where it would cross an edge.
    void keepOnScreen();

    static std::uint32_t colorOf(std::int32_t kind);
    // The slot's start scale and its height over the player.
    static double startScale(std::int32_t slot);
    static int heightOf(std::int32_t slot);
};
