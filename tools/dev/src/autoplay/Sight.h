#pragma once
// What the player of `vh2dev autoplay` knows in one frame, read from the running game the way a player
// reads the screen: the level as loaded (name, size, terrain), the things lying on it by kind, the enemies
// on screen, the hero as it shows itself and the HUD's numbers. This file and its source are the only
// places of the player that know the game's classes; everything else works on these plain records.
#include <cstdint>
#include <string>
#include <vector>

#include "GUI/inventory/itemList.h"

namespace autoplay {

class Terrain;

struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double cx() const { return (x0 + x1) / 2; }
    double cy() const { return (y0 + y1) / 2; }
    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    Box grown(double d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
};

// The hero's box is 16 x 16 standing on its feet at (x, y).
inline Box heroBox(double x, double y) {
    return {x - 8, y - 16, x + 8, y};
}

struct Hero {
    double x = 0, y = 0; // the feet
    double hp = 0, maxHp = 1, stamina = 0, maxStamina = 1;
    std::string dir, state; // facing; "active", "resting", "rested", "dying", "falling", "not started"
    bool marked = false;    // an enemy in reach: the hero stands to fight
    bool striking = false;  // its strike is due
    bool charged = false;   // its next strike is a charged one
    bool braced = false;    // it holds still to charge
    bool onBridge = false;  // it walks on the bridge level
    bool onExit = false;    // it stands on an exit and leaves
    bool bow = false;       // it shoots: a bow in the main hand (no melee, no guard)
    bool hurt = false;      // a blow reached it this frame
    Box box() const { return heroBox(x, y); }
};

struct Foe {
    const void* id = nullptr; // the same for the same enemy while it lives
    std::string cls, name;
    double x = 0, y = 0;
    Box box;
    double hp = 0;
    bool alerted = false, boss = false, waiting = false; // waiting: a boss that has not been greeted
    bool windUp = false, strike = false;                 // its swing winds up / strikes now
    bool ranged = false;                                 // it shoots or casts
    bool solid = false;                                  // it stands still as an obstacle (a box is open)
    std::string phase;                                   // a boss's encounter phase
};

enum class Kind {
    Key,        // lying: `on`; hidden until it drops: !on
    BossKey,    //
    Loot,       // an item on the ground or for sale: `item`, `cost`, `shop`, ready to take: `on`
    Chest,      // closed: `on`; `cost` black coins
    Crate,      //
    Potion,     // a potion on the ground
    BlackCoin,  //
    Shrine,     // a stat shrine: `what` "str", "dex", "int", "spr" or "con"
    Plate,      // a plate that rises when left; down: `on`
    LatchPlate, // a plate that stays down; down: `on`
    Block,      // a push block (pushable: `on`)
    SlideBlock, // a block that slides once (`what` its direction)
    Door,       // shut: `on`; `what` "key", "boss", "noenemy", "trigger", "secret"
    CampFire,   // ready: `on`; `what` "out" once an ambusher has put it out (else it warms up)
    Talker,     // a character who talks when touched
    Ghost,      // the ghost who gives the soul
    LostSoul,   // the soul lost at the last death
    Grave,      // the wife's grave
};

struct Thing {
    Kind kind = Kind::Key;
    const void* id = nullptr;
    double x = 0, y = 0;
    Box box;
    bool on = false;
    std::string what;
    ItemRecord item; // loot
    int cost = 0;    // loot and chests, in black coins
    bool shop = false;
};

struct ExitView {
    const void* id = nullptr;
    Box box;
    std::string to, entrance; // the level it leads to ("random": a dungeon's way out; "" a dungeon mouth)
    bool stairs = false, mouth = false, armed = false;
    std::string theme; // a dungeon mouth's theme
};

// What the HUD and the equipment screen show of the character.
struct Sheet {
    int keys = 0, bossKeys = 0, blackCoins = 0, coins = 0, soul = 0;
    double level = 1;
    std::string theme; // the dungeon theme of the run
    // The worn item of each category the loot comparison names ("weapon" is the main hand, "shield" the
    // off hand); an empty identifier where nothing is worn.
    ItemRecord worn(const std::string& category) const;
    ItemRecord mainHand, offHand, helm, chest, boots, cape, ring, amulet, rune;
};

struct Sight {
    enum class Screen { None, Title, Play, Other } screen = Screen::None;
    std::uint64_t sceneSerial = 0; // changes with every new scene
    std::string level;
    int width = 0, height = 0; // the level, px
    double camX = 0, camY = 0; // the level point at the screen's top-left
    int screenW = 320, screenH = 180;
    bool heroPresent = false;
    Hero hero;
    std::vector<Foe> foes; // every enemy the screen shows (and the waiting bosses of the level)
    int foesInLevel = 0;   // how many enemies the level holds (what an emptied level's gates wait for)
    std::vector<Thing> things;
    std::vector<ExitView> exits;
    // What stops the hero besides the grids: shut gates, hidden walls, blocks, statues; `door` is the
    // index of the gate among the things, -1 for the rest.
    struct Solid {
        Box box;
        int door = -1;
        const void* id = nullptr;
    };
    std::vector<Solid> solids;
    std::vector<std::pair<std::string, const void*>> fallen; // enemies of the level lying dead: class, id
    // The foes' arrows, bolts and boss shots in flight.
    struct Missile {
        const void* id = nullptr;
        double x = 0, y = 0; // the middle of its box
    };
    std::vector<Missile> missiles;
    bool dialogue = false;  // a dialogue box is open
    bool restSheet = false; // the character sheet of a rest is open
    bool paused = false;
    bool bossAlive = false; // one of the bosses is in the level
    std::string bossName;   // its name, "" for none
    Sheet sheet;

    bool onScreen(const Box& b, double margin = 0) const {
        return b.x1 > camX - margin && b.x0 < camX + screenW + margin && b.y1 > camY - margin &&
               b.y0 < camY + screenH + margin;
    }
};

// Reads the current frame into `sight`; `terrain` takes the level's grids when the scene is new (its
// objects are the caller's: Sight::solids and Sight::exits).
class Eyes {
  public:
    void look(Sight& sight, Terrain& terrain);

  private:
    const void* scene_ = nullptr;
    std::uint64_t serial_ = 0;
    bool gridsRead_ = false;
};

// An item's values as its tooltip shows them.
GeneratedItem expand(const ItemRecord& record);
// Where the stairs named "random" of a dungeon's deeper floors lead for a theme, and whether a level is a
// dungeon's first floor (whose "random" stairs lead back to where the dungeon was entered).
std::string wayOut(const std::string& theme);
bool firstFloor(const std::string& level);

} // namespace autoplay
