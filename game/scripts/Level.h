#pragma once
// The level: turns one level document into a populated scene. It is built (and the document parsed) by
// the play scene; when it enters the scene it writes the hand-over values into Global, builds its two
// lower tile layers and the wall grid, adds the other terrain layers, and then creates every object the
// document lists, one element name at a time in a fixed order, so that what one kind of object reads
// while it is built (the level's name and size, the theme) is already the new level's.
#include <cstdint>
#include <functional>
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
#include "scripts/LevelDocument.h"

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

    // The boss of the current dungeon theme at (x, y).
    void spawnBoss(int x, int y);
    // One random enemy slot at (x, y), filled from the theme's table only when the document holds a
    // `key`, `bosskey` or `randomtreasure` element.
    void spawnEnemy(int x, int y);

    // An object the document asks for whose class is not part of the game yet: it is recognised, logged
    // on the debug console and listed here in the order of the pass, and nothing stands in for it.
    struct Skipped {
        std::string element; // the element that asked for it
        std::string cls;     // the class it makes
        std::string detail;  // the arguments that decide what it would be ("Castle Knight", "box 4" ...)
        int x = 0, y = 0;
    };
    std::vector<Skipped> skipped;
    // Called for every skipped object as it is met, while the pass runs (tools, tests).
    static std::function<void(const Skipped&)> onSkipped;

    // The tile sheet of a name from the registry; null (draws nothing) when missing. Tools and tests may
    // install their own sheets.
    using SheetSource = std::function<std::shared_ptr<const engine::Canvas>(const std::string& name)>;
    static SheetSource sheets;
    static std::shared_ptr<const engine::Canvas> tileSheet(const std::string& name);
    // The sheet a level of this name draws with: its own `TileSet` for names beginning "ow", "dw",
    // "house" or "secret", else the current dungeon theme; a name that is no tile sheet gives "TILES_01".
    static std::string sheetFor(std::string_view levelName, const std::string& tileSet);

  protected:
    void addEnemy(const EnemyKind& kind, int x, int y) override;

  private:
    using Handler = void (Level::*)(const pugi::xml_node&);
    struct Rule {
        const char* container;
        const char* element;
        Handler handle;
    };
    static const std::vector<Rule>& rules();

    void note(Skipped s);
    void skip(const pugi::xml_node& node, std::string cls, std::string detail = "");

    // One handler per element kind.
    void later(const pugi::xml_node& node); // a class of a later issue, by the element table
    void nothing(const pugi::xml_node& node) {}
    void displayName(const pugi::xml_node& node);
    void torchlight(const pugi::xml_node& node);
    void stats(const pugi::xml_node& node);
    void randomtreasure(const pugi::xml_node& node);
    void treasure(const pugi::xml_node& node);
    void entrance(const pugi::xml_node& node);
    void enemySlot(const pugi::xml_node& node);
    void castleknight(const pugi::xml_node& node);
    void spirit(const pugi::xml_node& node);
    void guardian(const pugi::xml_node& node);
    void crate(const pugi::xml_node& node);
    void themeBoss(const pugi::xml_node& node);

    std::string element_ = "level"; // the element in hand, for the records of what it makes
    bool loaded_ = false;
    bool slotsOpen_ = false; // the slot gate
    int crates_ = 0;         // crate numbering of this pass
};
