#pragma once
// The overworld mini-map: the hero's area and its eight neighbours cut out of the world-map picture, in
// which only the areas seen so far ("DISCOVERED" in the store) are revealed. One comes with every play
// scene; it marks the current area each time and shows only on "ow" levels.
//
// The mask of the picture is kept as the list of revealed rectangles rather than as a second picture of
// the world map's size: the 3 x 3 window is cut from the picture and that list, pixel for pixel as a
// mask picture would give it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Entity.h"
#include "engine/gfx/CanvasGraphic.h"
#include "engine/gfx/Draw.h"
#include "engine/gfx/Image.h"
#include "engine/platform/Store.h"

class Map : public engine::Entity {
  public:
    static constexpr int SCALE = 1;
    static constexpr int cellSize = 256 * SCALE;
    static constexpr int windowCells = 3;
    static constexpr int windowSize = windowCells * cellSize; // 768
    static constexpr int screenSize = windowSize / 16;        // 48 on screen
    static constexpr std::int32_t drawLayer = -2000006;
    static constexpr std::uint32_t maskColor = 0x0FF00000;
    static constexpr std::uint32_t markerColor = 0xFF00E8E8;
    // The window's place: its top-left corner stands this far from the screen's right edge, and down,
    // below the HUD's key and boss-key counters, which hold the top-right corner.
    static constexpr int fromRight = 52, fromTop = 16;

    Map();

    std::vector<engine::StorePoint> _discovered;
    std::shared_ptr<const engine::Canvas> _mapBmd;
    std::shared_ptr<engine::CanvasGraphic> _image;
    std::shared_ptr<engine::Image> outline;
    std::shared_ptr<engine::Entity> _player, _player_02;

    void added() override;
    // Marks the current area and rebuilds the window.
    void reloadStuff();
    void update() override;

    // The current area's cell corner in the picture, from `row` and `collum`; false off the 16 x 8 grid.
    static bool currentCell(int& x, int& y, int pictureHeight);

  private:
    void reveal(double x, double y);
    void cutWindow(int x, int y);
    void place();
    std::vector<engine::gfx::Rect> revealed_; // clipped to the picture
};
