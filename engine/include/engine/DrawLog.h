#pragma once
// What a frame drew, for the layout checks of tests and tools: while a log is installed, every picture
// and every text that draws adds a record of where it landed on the target, and the scene names the
// entity whose turn it is. With no log installed (always, in the game) a draw costs one test of a null
// pointer more.
//
//     engine::DrawLog log;
//     engine::drawLog = &log;   // the next render records
//     ... render a frame ...
//     engine::drawLog = nullptr;
#include <string>
#include <vector>

namespace engine {

class Entity;
class Graphic;

// A box on the target, half-open: [x, x + w) x [y, y + h).
struct DrawBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    bool intersects(const DrawBox& o) const {
        return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    DrawBox grown(int by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
    bool contains(const DrawBox& o) const {
        return o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom();
    }
    bool operator==(const DrawBox&) const = default;
};

struct DrawRecord {
    enum class Kind { Picture, Text };
    Kind kind = Kind::Picture;
    // A picture: the whole frame as placed. A text: its glyphs, without the outline around them.
    DrawBox box;
    // A plate (a picture that captions stand on): the part of it a caption may cover; empty otherwise.
    DrawBox face;
    int outline = 0;               // how far a text's outline reaches past its glyphs
    std::string text;              // a text's characters
    const Entity* owner = nullptr; // whose render made the draw
    const Graphic* graphic = nullptr;
};

struct DrawLog {
    std::vector<DrawRecord> draws;
    const Entity* owner = nullptr; // the entity being drawn; the scene sets it before each

    void add(DrawRecord r) {
        r.owner = owner;
        draws.push_back(std::move(r));
    }
};

// The log draws add to; null records nothing.
extern DrawLog* drawLog;

} // namespace engine
