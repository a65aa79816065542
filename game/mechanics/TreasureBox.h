#pragma once
// A chest of the level file: opened by the hero, it drops one random item of its kind's drop list; two
// kinds cost black coins. A shop chest is never shown: it puts a priced shop item in its place. A level
// remembers one flag for all its ordinary chests ("treasure" + level), except houses, which shut their
// chests again on every visit, and the secret room, which stores nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Entity.h"
#include "engine/gfx/Spritemap.h"
#include "mechanics/LootRoll.h"

class TreasureBox : public engine::Entity {
  public:
    static constexpr double fall = 10;
    static constexpr const char* secretRoom = "secret_up";

    TreasureBox(int x = 0, int y = 0, std::string itemID = "itemName", std::string store = "",
                std::string dropType = "", std::int32_t boxType = 0);

    std::string itemID;   // a shop chest's item
    std::string store;    // "store": a shop chest
    std::string dropType; // "", " " or "trigger"
    std::int32_t boxType = 0;
    std::int32_t orignalY = 0;
    bool jumped = false; // landed
    bool mouseClick = false;
    std::vector<std::string> lootList;
    std::shared_ptr<engine::Spritemap> spr;

    // The black coins a kind costs (0: free).
    static int price(int kind);
    // The item a kind drops; kind 0 by its roll r of 0..99.
    static LootRoll lootFor(int kind, int r = 0);

    void added() override;
    void update() override;

    void lootDrop();
    void userInteraction();
    void playerInteraction();

  private:
    bool validKind() const { return boxType >= 0 && boxType <= 5; }
    int shutFrame() const;
    int openFrame() const { return shutFrame() + 1; }
    void openUp();
};
