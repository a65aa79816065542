#pragma once
// The level: turns one level document into a populated scene. It is built (and the document parsed) by
// the play scene; when it enters the scene it writes the hand-over values into Global, builds its two
// lower tile layers and the wall grid, adds the other terrain layers, and then creates every object the
// document lists, one element name at a time in a fixed order, so that what one kind of object reads
// while it is built (the level's name and size, the theme) is already the new level's.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Entity.h"
#include "engine/Mask.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Tilemap.h"
#include "scripts/EnemyTable.h"
#include "scripts/Factory.h"
#include "scripts/LevelDocument.h"
#include "scripts/PlayServices.h"

class Level : public engine::Entity, public EnemyTable {
  public:
    static constexpr std::int32_t drawLayer = 2000;

    // document: the level's text; source: its name.
    Level(std::string_view document, std::string source);

    std::shared_ptr<const LevelDocument> xml;
    std::string source;  // the level name
    std::string tileMap; // the tile sheet in use; "" until the level has entered
    std::shared_ptr<engine::Tilemap> background_tiles, detail_tiles;
    std::shared_ptr<engine::Grid> grid; // the walls: this entity's collision mask
    bool stopLoading = false;           // the guardian latch

    std::int32_t levelWidth() const { return xml->width(); }
    std::int32_t levelHeight() const { return xml->height(); }

    // The load pass; runs once.
    void added() override;

    // The boss of the current dungeon theme at (x, y): the class for "TILES_01" .. "TILES_07".
    static const std::string_view bosses[7];
    void spawnBoss(int x, int y);
    // One random enemy slot at (x, y), filled from the theme's table only when the document holds a
    // `key`, `bosskey` or `randomtreasure` element.
    void spawnEnemy(int x, int y);

    // An object the document asks for; the pass shows each to the play scene's watcher as it is met
    // (PlayServices::levelPlaced).
    using Placed = LevelPlaced;

    // One row of the load pass: the elements of one name in one container, what they make (the class the
    // factory builds; "" where the rule decides), and the rule that handles each.
    using Handler = void (Level::*)(const pugi::xml_node& node, std::string_view cls);
    struct Rule {
        const char* container;
        const char* element;
        Handler handle;
        const char* cls = "";
    };

    // The pass in its order (for tests and tools).
    static const std::vector<Rule>& rules();

  protected:
    void addEnemy(const EnemyKind& kind, int x, int y) override;

  private:
    // Builds the class at the spot and queues it; `detail` adds what the loader itself decided ("box 4",
    // "number 2") for the pass's observer.
    static factory::Spot spotOf(const pugi::xml_node& node);
    void place(std::string_view cls, const factory::Spot& spot, std::string detail = "");

    // One handler per kind of rule.
    void build(const pugi::xml_node& node, std::string_view cls); // the class of the row, from the element
    void nothing(const pugi::xml_node&, std::string_view) {}
    void block(const pugi::xml_node& node, std::string_view);
    void displayName(const pugi::xml_node& node, std::string_view);
    void randomtreasure(const pugi::xml_node& node, std::string_view cls);
    void treasure(const pugi::xml_node& node, std::string_view cls);
    void entrance(const pugi::xml_node& node, std::string_view);
    void enemySlot(const pugi::xml_node& node, std::string_view);
    void castleknight(const pugi::xml_node& node, std::string_view cls);
    void spirit(const pugi::xml_node& node, std::string_view cls);
    void guardian(const pugi::xml_node& node, std::string_view cls);
    void crate(const pugi::xml_node& node, std::string_view cls);
    void themeBoss(const pugi::xml_node& node, std::string_view);

    std::string element_ = "level"; // the element in hand, for the records of what it makes
    bool loaded_ = false;
    bool slotsOpen_ = false; // the slot gate
    int crates_ = 0;         // crate numbering of this pass
};
