#pragma once
// A stand-in opponent for tests and developer runs, built the way the enemy base builds its fighters: a box
// standing on its feet of collision type "enemy" ("none" while a "player" or "other" overlaps it, "" once
// dead), a real Heart and Combat of side "enemy" added when it enters and removed when it dies. It faces
// player 1 and swings while the hero stands within reach ahead of it and it is not stunned. Every accepted
// source, strike, what became of the strike's line and its death go to the log with the frame. A foe that
// dies without bursting pours a blood-red puddle.
//
// Not part of the game: it links into the game's tests and vh2dev only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Entity.h"
#include "mechanics/Combat.h"
#include "mechanics/Heart.h"

class TestFoe : public engine::Entity {
  public:
    static constexpr int bodyWidth = 12, bodyHeight = 18; // the heart takes two thirds of each
    static constexpr double reach = 20;                   // px from the hero at which it swings

    TestFoe(int x, int y, double hp = 60, int armor = 0);

    std::shared_ptr<Heart> heart;
    std::shared_ptr<Combat> combat;
    bool dead = false;
    // What it logged, oldest first (also written to the debug console).
    std::vector<std::string> events;

    void added() override;
    void update() override;

  private:
    void note(const std::string& what);
    void followNewestLine();
    void tellLine();
    void die();

    std::weak_ptr<engine::Entity> line_; // the newest hit line of its own
    bool lineTold_ = false;
};

// `X,Y[,HP[,ARMOR]]`, as vh2dev's --foe takes it; false on anything else.
struct FoeSpec {
    int x = 0, y = 0;
    double hp = 60;
    int armor = 0;
};
bool parseFoeSpec(const std::string& text, FoeSpec& out);
