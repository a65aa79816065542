#pragma once
// What the play scene does for the objects in it that they must not do themselves: open its screens, lay
// loot, tell its heroes apart, say what its screens are doing, and show its level's load pass to a
// watcher. The actors stand below the screens (a hero must not build the character sheet, whose unit
// reads the hero's values), so they ask the scene they play in, by this one route:
//
//     if (PlayServices* play = PlayServices::of(scene())) play->dropLoot(x, y, record);
//
// The play scene (GameWorld) is the one that offers them. In any other scene (the title pages, a bare
// test scene) `of` is null and an asker goes without: no screen opens, no loot is laid, every hero is
// player 1, no bag shows, no cell holds "action" and nobody watches a load pass.
#include <string>

struct ItemRecord;

namespace engine {
class Entity;
class Scene;
} // namespace engine

// An object the level's load pass asks for: the element, the class and what the loader decided.
struct LevelPlaced {
    std::string element; // the element that asked for it
    std::string cls;     // the class it makes
    std::string detail;  // the arguments that decide what it is ("Castle Knight", "box 4" ...)
    int x = 0, y = 0;
};

class PlayServices {
  public:
    // The services of the scene; null when it is no play scene, or there is none.
    static PlayServices* of(engine::Scene* scene);

    // The equipment screen and its selection marker (the HUD's inventory button).
    virtual void openEquipment() = 0;
    // The character sheet: view only (the HUD's sheet button), or the rest sheet, which saves the game
    // and ends the rest.
    virtual void openCharacterSheet(bool viewOnly) = 0;
    // An owned loot of the record at (x, y): an item taken off or lost.
    virtual void dropLoot(int x, int y, const ItemRecord& record) = 0;

    // Which player (0 or 1) an entity of type "player" is.
    virtual int playerNumberOf(const engine::Entity& hero) const = 0;
    // The bag is shown.
    virtual bool bagShown() const = 0;
    // A selected cell of the equipment screen has player 1's "action" to itself.
    virtual bool cellHoldsAction() const = 0;

    // Someone watches the level's load pass (tests, tools): only then is each object described to
    // `levelPlaced`, as it is met; `made` is the new object, not yet in the scene (null if none).
    virtual bool levelWatched() const = 0;
    virtual void levelPlaced(const LevelPlaced& placed, const engine::Entity* made) = 0;

  protected:
    ~PlayServices() = default;
};
