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
    static_assert(shrink == Assets::mapSample);
    _mapBmd = Assets::worldMap();
    const assets::Entry* whole = Assets::find(Assets::MapPNG.name);
    if (_mapBmd && whole) mapWidth = whole->width, mapHeight = whole->height;
    if (!_mapBmd) _mapBmd = std::make_shared<engine::Canvas>();
    for (const engine::StorePoint& p : _discovered) reveal(p.x, p.y);

    _image = std::make_shared<engine::CanvasGraphic>(screenSize, screenSize, 0xFF000000, true);
    outline = std::make_shared<engine::Image>(Assets::image(Assets::MapOutline));
    auto list = std::make_shared<engine::GraphicList>(
        std::initializer_list<std::shared_ptr<engine::Graphic>>{screenImage(_image), screenImage(outline)});
    list->scrollX = list->scrollY = 0;
    graphic = list;
    place();
}

bool Map::currentCell(int& x, int& y, int pictureHeight) {
    x = (Global::row - 1) * cellSize;
    y = (pictureHeight / cellSize - Global::collum) * cellSize;
    return Global::row >= 1 && Global::row <= 16 && Global::collum >= 1 && Global::collum <= 8;
}

void Map::reveal(double x, double y) {
    int px = 0, py = 0;
    if (!toPixel(x, px) || !toPixel(y, py)) return;
    const engine::gfx::Rect cell =
        engine::gfx::Rect{px, py, cellSize, cellSize}.intersect({0, 0, mapWidth, mapHeight});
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
    if (currentCell(x, y, mapHeight)) {
        reveal(x, y);
        bool listed = false;
        for (const engine::StorePoint& p : _discovered) listed = listed || (p.x == x && p.y == y);
        if (!listed) _discovered.push_back({static_cast<double>(x), static_cast<double>(y)});
    }
    saveGame::saveVar(storekeys::DISCOVERED, _discovered);
    cutWindow(x - cellSize, y - cellSize);
}

// The window's samples are the picture pixels x + 16 i + 8, y + 16 j + 8; x and y are whole cells, so
// sample i of the window is sample x / 16 + i of the world map's.
void Map::cutWindow(int x, int y) {
    using engine::gfx::Rect;
    _image->fill(0xFF000000);
    // The samples whose picture pixels lie in `r` (a rectangle of the picture), as a rectangle of the window.
    auto samples = [x, y](const Rect& r) {
        auto first = [](int from) { return from <= 0 ? -(-from / shrink) : (from + shrink - 1) / shrink; };
        const int i0 = first(r.x - x - shrink / 2), i1 = first(r.right() - x - shrink / 2);
        const int j0 = first(r.y - y - shrink / 2), j1 = first(r.bottom() - y - shrink / 2);
        return Rect{i0, j0, i1 - i0, j1 - j0}.intersect({0, 0, screenSize, screenSize});
    };
    const Rect window{x, y, windowSize, windowSize};
    const Rect inside = samples(window.intersect({0, 0, mapWidth, mapHeight}));
    if (inside.empty()) return;
    _image->fillRect(inside, shownMaskColor());
    for (const Rect& r : revealed_) {
        const Rect part = samples(r.intersect(window));
        if (!part.empty())
            _image->copyPixels(*_mapBmd, {x / shrink + part.x, y / shrink + part.y, part.w, part.h}, part.x,
                               part.y);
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
        const double w = Global::levelWidth > 0 ? Global::levelWidth : 1;
        const double h = Global::levelHeight > 0 ? Global::levelHeight : 1;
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
