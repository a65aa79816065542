/*
 * Keeps the list of world-map cells the hero has visited and draws the block around the current
 * one as a small picture fixed to the screen. The constructor turns the stored points into clipped
 * rectangles through reveal. added() puts two markers into the scene and calls reloadStuff, which
 * records the current cell, saves the list and has cutWindow redraw the picture. update() then
 * only moves things and switches visibility, so a change of area shows up only after another
 * reloadStuff.
 */
#include "GUI/Map.h"

#include <cmath>

#include "Assets.h"
#include "character/Player.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/gfx/GraphicList.h"
#include "scripts/Global.h"
#include "scripts/StoreKeys.h"
#include "scripts/saveGame.h"

namespace {

// A second local hero, never an online replica, which also takes player number 1.
bool localPlayer2(const engine::Scene& s) {
    std::vector<Player*> heroes;
    s.getClass(heroes);
    for (const Player* p : heroes)
        if (p->playerNumber == 1 && !p->enemy) return true;
    return false;
}

// How an unrevealed pixel of the mask shows in the opaque window: its alpha multiplied into its colour,
// as the window's unblended copy gives it (about 14, 0, 0).
std::uint32_t shownMaskColor() {
    static const std::uint32_t shown = [] {
        engine::CanvasGraphic one(1, 1, 0xFF000000, true);
        one.copyPixels(engine::Canvas(1, 1, Map::maskColor), {0, 0, 1, 1}, 0, 0);
        return one.canvas().pixel(0, 0);
    }();
    return shown;
}

// A stored coordinate as a pixel position; a value that is no number, or far off any picture, reveals
// nothing.
bool toPixel(double v, int& out) {
    // The range test has to come before the cast, because converting a double that does not fit an
    // int is undefined behaviour.
    if (!std::isfinite(v) || std::fabs(v) > 1 << 24) return false;
    out = static_cast<int>(std::floor(v));
    return true;
}

std::shared_ptr<engine::Image> screenImage(std::shared_ptr<engine::Image> image) {
    image->scrollX = image->scrollY = 0;
    return image;
}

} // namespace

Map::Map() {
    setLayer(drawLayer);
    collidable = false;
    const engine::StoreValue stored = saveGame::loadVar(storekeys::DISCOVERED);
    if (stored.isPoints()) _discovered = stored.points();
    _mapBmd = Assets::image(Assets::MapPNG);
    // reveal and cutWindow dereference the picture without a test, so it must not stay null.
    if (!_mapBmd) _mapBmd = std::make_shared<engine::Canvas>();
    for (const engine::StorePoint& p : _discovered) reveal(p.x, p.y);

    _image = std::make_shared<engine::CanvasGraphic>(windowSize, windowSize, 0xFF000000, true);
    _image->scale = 1.0 / 16;
    outline = std::make_shared<engine::Image>(Assets::image(Assets::MapOutline));
    auto list = std::make_shared<engine::GraphicList>(
        std::initializer_list<std::shared_ptr<engine::Graphic>>{screenImage(_image), screenImage(outline)});
    list->scrollX = list->scrollY = 0;
    graphic = list;
    place();
}

// row runs from left to right and collum from the bottom up: in a picture 2048 pixels high, row 3
// and collum 1 give x = 512 and y = (8 - 1) * 256 = 1792. Both outputs are written even when the
// result is false.
bool Map::currentCell(int& x, int& y, int pictureHeight) {
    x = (Global::row - 1) * cellSize;
    y = (pictureHeight / cellSize - Global::collum) * cellSize;
    return Global::row >= 1 && Global::row <= 16 && Global::collum >= 1 && Global::collum <= 8;
}

void Map::reveal(double x, double y) {
    int px = 0, py = 0;
    if (!toPixel(x, px) || !toPixel(y, py)) return;
    const engine::gfx::Rect cell =
        engine::gfx::Rect{px, py, cellSize, cellSize}.intersect(engine::gfx::bounds(*_mapBmd));
    if (cell.empty()) return;
    for (const engine::gfx::Rect& r : revealed_)
        if (r == cell) return; // a repeat reveals the same pixels again
    revealed_.push_back(cell);
}

void Map::added() {
    for (auto* marker : {&_player, &_player_02}) {
        *marker =
            std::make_shared<engine::Entity>(0, 0, screenImage(engine::Image::createRect(1, 1, markerColor)));
        (*marker)->setLayer(drawLayer - 1);
        (*marker)->collidable = false;
        scene()->add(*marker);
    }
    reloadStuff();
    update();
}

void Map::reloadStuff() {
    int x = 0, y = 0;
    if (currentCell(x, y, _mapBmd->height())) {
        reveal(x, y);
        // Looked up first, so that a revisited area is not stored twice.
        bool listed = false;
        for (const engine::StorePoint& p : _discovered) listed = listed || (p.x == x && p.y == y);
        if (!listed) _discovered.push_back({static_cast<double>(x), static_cast<double>(y)});
    }
    saveGame::saveVar(storekeys::DISCOVERED, _discovered);
    // Starting one cell up and to the left puts the current cell in the middle: for x = 512 the
    // window spans 256 to 1023.
    cutWindow(x - cellSize, y - cellSize);
}

void Map::cutWindow(int x, int y) {
    using engine::gfx::Rect;
    _image->fill(0xFF000000);
    const Rect window{x, y, windowSize, windowSize};
    const Rect inside = window.intersect(engine::gfx::bounds(*_mapBmd));
    if (inside.empty()) return;
    // The order of the fills matters: black stays where the window hangs over the picture's edge,
    // the mask colour covers the rest, and the revealed pieces go on top.
    _image->fillRect({inside.x - x, inside.y - y, inside.w, inside.h}, shownMaskColor());
    for (const Rect& r : revealed_) {
        const Rect part = r.intersect(window);
        // In row 1 the window starts at x = -256, so the picture's column 0 lands at 256, the
        // start of the middle cell.
        if (!part.empty()) _image->copyPixels(*_mapBmd, part, part.x - x, part.y - y);
    }
}

void Map::place() {
    const engine::Engine& e = engine::engine();
    x = e.width - fromRight;
    y = fromTop;
}

void Map::update() {
    place();
    const bool shown = Global::levelName.starts_with("ow") && Global::visibleScreenShot && Global::ShowMap;
    visible = shown;
    // The hero's place within the middle cell, scaled to 255/16 of a pixel per cell.
    auto markerAt = [this](engine::Entity& marker, double px, double py) {
        // A level size of zero would otherwise divide by zero below.
        const double w = Global::levelWidth > 0 ? Global::levelWidth : 1;
        const double h = Global::levelHeight > 0 ? Global::levelHeight : 1;
        // The middle cell covers 16 to 32 in the window. A hero halfway across the level is marked
        // at 16 + 0.5 * 255 / 16, about 23.97, and one at the far edge at about 31.94, still
        // inside the cell.
        marker.x = screenSize / 3.0 + px / w * 255 * SCALE / 16 + x;
        marker.y = screenSize / 3.0 + py / h * 255 * SCALE / 16 + y;
    };
    if (_player) {
        markerAt(*_player, Global::PlayerX, Global::PlayerY);
        _player->visible = shown;
    }
    if (_player_02) {
        markerAt(*_player_02, Global::Player2X, Global::Player2Y);
        _player_02->visible = shown && scene() && localPlayer2(*scene());
    }
}
