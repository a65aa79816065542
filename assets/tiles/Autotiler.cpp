/*
 * Turns a grid of cell roles into four layers of tile indices: background, detail, high and
 * foreground. Each cell looks at its neighbours' roles, packs them into a bit mask or a wall part,
 * and adds the result to a tile base; hashed choices come from the cell's position and the seed,
 * so equal input gives equal layers. The passes in autotile run in a fixed order because later
 * ones read what earlier ones wrote: wall details look at the background and at the door frames,
 * small decoration avoids large, and crowns give way to lintels. Neighbour reads past the border
 * return the nearest border cell.
 */
#include "Autotiler.h"

#include <algorithm>

namespace tiles {

namespace {

// A stateless hash of a cell, so a cell's choice does not depend on the order cells are visited.
std::uint32_t cellHash(int x, int y, std::uint32_t seed, std::uint32_t salt) {
    // Both coordinates go through uint32_t first, so a negative y cannot sign-extend into the half
    // that holds x.
    std::uint64_t h = (std::uint64_t(std::uint32_t(x)) << 32) ^ std::uint32_t(y);
    h ^= (std::uint64_t(seed) << 17) ^ (std::uint64_t(salt) * 0x9E3779B97F4A7C15ull);
    h ^= h >> 30, h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27, h *= 0x94D049BB133111EBull;
    h ^= h >> 31;
    return std::uint32_t(h);
}
// Maps the top 24 bits to [0, 1), so a rate of 0 never passes a `unit(h) < rate` test and a rate
// of 1 passes every time. The low 8 bits are dropped here, which leaves them free for callers to
// pick a tile independently of that test.
double unit(std::uint32_t h) {
    return (h >> 8) * (1.0 / 16777216.0);
}

// One salt per kind of choice, so that a cell's floor variant says nothing about its decoration.
// Renumbering these changes what a given seed produces.
enum Salt : std::uint32_t {
    FLOOR_SALT = 1,
    PATH_SALT,
    WATER_SALT,
    PIT_SALT,
    FACE_SALT,
    WALL_DECO_SALT,
    DECO_SALT,
    LARGE_SALT,
    PICK_SALT
};

// Solid cells a face stands against: a wall over water or a pit still shows its face.
bool blocksFace(Role r) {
    return r == Role::Wall || r == Role::Cliff || r == Role::Void;
}
// Unlike blocksFace this leaves out Void: it hides a wall's face but throws no shadow on the
// floor.
bool castsShadow(Role r) {
    return r == Role::Wall || r == Role::Cliff;
}

// Neighbour mask of (x, y): bit set where `alike(neighbour)`.
template <class F> std::uint8_t maskOf(int x, int y, F alike) {
    // The offsets go clockwise from north, with y growing downwards: bit 0 is north, 2 east, 4
    // south, 6 west, and the odd bits are the diagonals. Neighbours alike to the north and east
    // alone give 1 | 4 = 5.
    static constexpr int dx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    static constexpr int dy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    std::uint8_t m = 0;
    for (int i = 0; i < 8; ++i)
        if (alike(x + dx[i], y + dy[i])) m |= std::uint8_t(1u << i);
    return m;
}

// The run of cells of role `r` through (x, y) along one axis: its first and last cell.
std::pair<int, int> runOf(const RoleMap& m, int x, int y, Role r, bool horizontal) {
    int a = horizontal ? x : y, b = a;
    auto is = [&](int t) {
        // The inside test is what ends the loops at the border: at() repeats the border cell, so
        // without it a run touching the edge would go on matching.
        return horizontal ? m.inside(t, y) && m.at(t, y) == r : m.inside(x, t) && m.at(x, t) == r;
    };
    while (is(a - 1)) --a;
    while (is(b + 1)) ++b;
    return {a, b};
}

// An opening walked through north-south has walls at both ends of its row run.
bool northSouthOpening(const RoleMap& m, int x, int y) {
    // The row run is tried first. Failing that, the opening is west-east only if its column run
    // has blocking cells at both ends, so an unclear opening counts as north-south. With doorways
    // at x = 3..4 and walls at 2 and 5 the first test already succeeds.
    const auto [a, b] = runOf(m, x, y, Role::Doorway, true);
    if (blocksFace(m.at(a - 1, y)) && blocksFace(m.at(b + 1, y))) return true;
    const auto [c, d] = runOf(m, x, y, Role::Doorway, false);
    return !(blocksFace(m.at(x, c - 1)) && blocksFace(m.at(x, d + 1)));
}

} // namespace

// The sizes are read through `this->` because the bare names are the parameters, which may still
// be negative. Members are initialised in declaration order, so the sizes must be declared before
// `roles`, and `roles` before the grids sized from it.
RoleMap::RoleMap(int w, int h, Role fill)
    : w(std::max(0, w)), h(std::max(0, h)), roles(std::size_t(this->w) * this->h, fill),
      bridges(roles.size(), Bridge::None), canopy(roles.size(), 0), plain(roles.size(), 0) {}

// Clamping makes the border cell repeat outwards, so water or a wall at the edge looks as if it
// continued and gets no border tile there. The index check covers a grid shorter than w * h.
Role RoleMap::at(int x, int y) const {
    if (w <= 0 || h <= 0) return Role::Floor;
    x = std::clamp(x, 0, w - 1), y = std::clamp(y, 0, h - 1);
    const std::size_t i = std::size_t(y) * w + x;
    if (i >= roles.size()) return Role::Floor;
    return roles[i];
}

Bridge RoleMap::bridgeAt(int x, int y) const {
    if (w <= 0 || h <= 0) return Bridge::None;
    x = std::clamp(x, 0, w - 1), y = std::clamp(y, 0, h - 1);
    const std::size_t i = std::size_t(y) * w + x;
    if (i >= bridges.size()) return Bridge::None;
    return bridges[i];
}

bool RoleMap::canopyAt(int x, int y) const {
    if (w <= 0 || h <= 0) return false;
    x = std::clamp(x, 0, w - 1), y = std::clamp(y, 0, h - 1);
    const std::size_t i = std::size_t(y) * w + x;
    if (i >= canopy.size()) return false;
    return canopy[i] != 0;
}

void RoleMap::set(int x, int y, Role r) {
    // For a negative coordinate this wraps to a huge value, but it is used only once inside() has
    // passed.
    const std::size_t i = std::size_t(y) * w + x;
    if (inside(x, y) && i < roles.size()) roles[i] = r;
}

// Clipped cell by cell through set(), so the rectangle may hang over the border; a zero or
// negative size writes nothing.
void RoleMap::fillRect(int x, int y, int rw, int rh, Role r) {
    for (int j = y; j < y + rh; ++j)
        for (int i = x; i < x + rw; ++i) set(i, j, r);
}

void RoleMap::setBridge(int x, int y, int rw, int rh, Bridge b) {
    for (int j = y; j < y + rh; ++j)
        for (int i = x; i < x + rw; ++i)
            if (inside(i, j) && std::size_t(j) * w + i < bridges.size()) bridges[std::size_t(j) * w + i] = b;
}

void RoleMap::setCanopy(int x, int y, int rw, int rh, bool on) {
    for (int j = y; j < y + rh; ++j)
        for (int i = x; i < x + rw; ++i)
            if (inside(i, j) && std::size_t(j) * w + i < canopy.size()) canopy[std::size_t(j) * w + i] = on;
}

// In autotile this mark keeps scattered decoration away; floor variants and shadows still apply to
// the cell.
void RoleMap::setPlain(int x, int y, int rw, int rh, bool on) {
    for (int j = y; j < y + rh; ++j)
        for (int i = x; i < x + rw; ++i)
            if (inside(i, j) && std::size_t(j) * w + i < plain.size()) plain[std::size_t(j) * w + i] = on;
}

// Faces are the lowest two cells of a solid column: Wall, Wall, Wall, Floor from the top gives
// Top, UpperFace, LowerFace. An upper face needs the same role below it, so a wall resting on a
// cliff's lower face is a Top. On the bottom row the cell below is the cell itself, which also
// gives Top.
WallPart wallPart(const RoleMap& m, int x, int y) {
    const Role r = m.at(x, y);
    if (r != Role::Wall && r != Role::Cliff) return WallPart::NotWall;
    if (!blocksFace(m.at(x, y + 1))) return WallPart::LowerFace;
    if (m.at(x, y + 1) == r && !blocksFace(m.at(x, y + 2))) return WallPart::UpperFace;
    return WallPart::Top;
}

Layers autotile(const RoleMap& given, std::uint32_t seed, const Options& opt) {
    // A map whose grids were resized by hand is evened out rather than read past its end.
    const std::size_t cells = std::size_t(std::max(0, given.w)) * std::size_t(std::max(0, given.h));
    RoleMap fixed;
    const bool consistent = given.w >= 0 && given.h >= 0 && given.roles.size() == cells &&
                            given.bridges.size() == cells && given.canopy.size() == cells &&
                            given.plain.size() == cells;
    if (!consistent) {
        // The copy is made only for an uneven map. Resizing keeps each entry's index and fills or
        // cuts the tail: a 3 by 2 map with four roles gets Floor in its last two cells.
        fixed = given;
        fixed.w = std::max(0, given.w), fixed.h = std::max(0, given.h);
        fixed.roles.resize(cells, Role::Floor);
        fixed.bridges.resize(cells, Bridge::None);
        fixed.canopy.resize(cells, 0);
        fixed.plain.resize(cells, 0);
    }
    const RoleMap& m = consistent ? given : fixed;
    Layers out;
    out.w = m.w, out.h = m.h;
    const std::size_t n = std::size_t(m.w) * m.h;
    out.background.assign(n, EMPTY);
    out.detail.assign(n, EMPTY);
    out.high.assign(n, EMPTY);
    out.foreground.assign(n, EMPTY);
    if (n == 0) return out;

    auto idx = [&](int x, int y) { return std::size_t(y) * m.w + x; };
    auto hash = [&](int x, int y, Salt s) { return cellHash(x, y, seed, s); };
    // Returns 0 for the ordinary tile or 1 to count - 1 for a variant, so count must be above 1.
    // With count 4, rate 0.1 and h = 0x1000000A, unit gives 0.0625, which passes, and the low byte
    // 10 % 3 + 1 picks variant 2.
    auto variant = [&](int x, int y, Salt s, double rate, int count) {
        const std::uint32_t h = hash(x, y, s);
        return unit(h) < rate ? 1 + int((h & 0xFF) % unsigned(count - 1)) : 0;
    };
    auto plainFloor = [&](int x, int y) { return FLOOR + parity(x, y); };

    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            const Role r = m.at(x, y);
            int& bg = out.background[idx(x, y)];
            int& dt = out.detail[idx(x, y)];
            switch (r) {
            case Role::Floor: {
                // These `n` and `w` are the north and west neighbours and hide the outer cell
                // count. The corner shadow is used only when neither straight neighbour casts one.
                const bool n = castsShadow(m.at(x, y - 1)), w = castsShadow(m.at(x - 1, y));
                const bool nw = castsShadow(m.at(x - 1, y - 1));
                int kind = -1;
                if (opt.shadows)
                    kind = n && w ? SHADOW_NW : n ? SHADOW_N : w ? SHADOW_W : nw ? SHADOW_CORNER : -1;
                bg = kind >= 0 ? FLOOR_SHADOW + kind * 4 + parity(x, y)
                               : FLOOR + 4 * variant(x, y, FLOOR_SALT, opt.floorVariants, FLOOR_VARIANTS) +
                                     parity(x, y);
                break;
            }
            case Role::Path: {
                // Paths run on into walls, doorways and stairs without a margin.
                const std::uint8_t mask = maskOf(x, y, [&](int i, int j) {
                    const Role o = m.at(i, j);
                    return o == Role::Path || blocksFace(o) || o == Role::Doorway || o == Role::StairsDown ||
                           o == Role::StairsUp;
                });
                // Only a fully surrounded cell gets the solid tile; otherwise an edge piece goes
                // in the detail layer over plain floor. That filled detail also keeps later passes
                // from decorating the cell.
                if (canonical(mask) == 0xFF)
                    bg = PATH + variant(x, y, PATH_SALT, opt.floorVariants, 4);
                else
                    bg = plainFloor(x, y), dt = PATH_EDGE + blobSlot(mask);
                break;
            }
            case Role::Water: {
                // Walls, cliffs and void count as water here, so no shore is drawn along their
                // feet.
                const std::uint8_t mask = maskOf(x, y, [&](int i, int j) {
                    const Role o = m.at(i, j);
                    return o == Role::Water || blocksFace(o);
                });
                if (canonical(mask) == 0xFF)
                    bg = WATER + int(hash(x, y, WATER_SALT) % 4);
                else
                    bg = plainFloor(x, y), dt = WATER_EDGE + blobSlot(mask);
                break;
            }
            case Role::Pit: {
                const std::uint8_t mask = maskOf(x, y, [&](int i, int j) {
                    const Role o = m.at(i, j);
                    return o == Role::Pit || blocksFace(o);
                });
                // Unlike path and water, the pit's edge tiles go straight into the background and
                // leave the detail layer empty.
                bg =
                    canonical(mask) == 0xFF ? PIT + int(hash(x, y, PIT_SALT) % 2) : PIT_EDGE + blobSlot(mask);
                break;
            }
            case Role::Wall:
            case Role::Cliff: {
                const bool wall = r == Role::Wall;
                const WallPart part = wallPart(m, x, y);
                if (part == WallPart::Top) {
                    // A top joins only tops of its own role, and void. Face cells count as
                    // different, which draws the rim where the top meets its own face.
                    const std::uint8_t mask = maskOf(x, y, [&](int i, int j) {
                        const Role o = m.at(i, j);
                        return o == Role::Void || (o == r && wallPart(m, i, j) == WallPart::Top);
                    });
                    const int slot = blobSlot(mask);
                    bg = !wall && slot == BLOB_FULL ? cliffTopFill(x, y)
                                                    : (wall ? WALL_TOP : CLIFF_TOP) + slot;
                } else {
                    const bool lower = part == WallPart::LowerFace;
                    const bool lip = !blocksFace(m.at(x, y - 1));
                    const bool capL = !blocksFace(m.at(x - 1, y)), capR = !blocksFace(m.at(x + 1, y));
                    const int bits = (lower ? FACE_LOWER : 0) | (lip ? FACE_LIP : 0) |
                                     (capL ? FACE_CAP_LEFT : 0) | (capR ? FACE_CAP_RIGHT : 0);
                    bg = (wall ? WALL_FACE : CLIFF_FACE) + bits;
                    // The alternative faces carry no lip or cap, so they may replace only a face
                    // that needs none. The four tiles are ordered upper pair, then lower pair: a
                    // lower face with an odd hash takes offset 3.
                    if (!lip && !capL && !capR) {
                        const std::uint32_t h = hash(x, y, FACE_SALT);
                        if (unit(h) < opt.faceVariants)
                            bg = (wall ? WALL_FACE_ALT : CLIFF_FACE_ALT) + (lower ? 2 : 0) + int(h & 1);
                    }
                }
                break;
            }
            case Role::Void:
                bg = VOID_CELL;
                break;
            case Role::Doorway:
                bg = northSouthOpening(m, x, y) ? DOOR_SILL_NS : DOOR_SILL_WE;
                break;
            case Role::StairsDown:
            case Role::StairsUp: {
                // The 2x2 pattern counts from the start of the run rather than the map's origin,
                // so a staircase starting at an odd x still begins with its left half: for a run
                // from 5, cell 7 gives (7 - 5) & 1 = 0.
                const int qx = (x - runOf(m, x, y, r, true).first) & 1;
                const int qy = (y - runOf(m, x, y, r, false).first) & 1;
                bg = (r == Role::StairsDown ? STAIRS_DOWN : STAIRS_UP) + qx + 2 * qy;
                break;
            }
            case Role::Ledge:
                // Offset 0 is a middle piece, 1 a left end, 2 a right end and 3 a ledge one cell
                // wide.
                bg =
                    LEDGE + (m.at(x - 1, y) != Role::Ledge ? 1 : 0) + (m.at(x + 1, y) != Role::Ledge ? 2 : 0);
                break;
            }
        }

    // Doorway frames: jambs and the lintel of north-south openings, head and foot of west-east ones.
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            if (m.at(x, y) != Role::Doorway) continue;
            if (northSouthOpening(m, x, y)) {
                for (int side = 0; side < 2; ++side) {
                    const int wx = side == 0 ? x - 1 : x + 1;
                    if (!m.inside(wx, y)) continue;
                    const WallPart p = wallPart(m, wx, y);
                    // In a wide opening the neighbour may be another doorway cell, which gets no
                    // jamb.
                    if (p == WallPart::NotWall) continue;
                    const int kind = p == WallPart::UpperFace ? 0 : p == WallPart::LowerFace ? 1 : 2;
                    out.detail[idx(wx, y)] = DOOR_JAMB + side * 3 + kind;
                }
                // The lintel sits on the opening's top face row: faces beside it, no face above them.
                const auto [a, b] = runOf(m, x, y, Role::Doorway, true);
                // The wall at the west end decides for the whole run, so its cells agree. In an
                // opening two cells deep through an upper and a lower face, the lower row finds a
                // face above and gets no lintel.
                const WallPart beside = wallPart(m, a - 1, y);
                const bool faceRow = beside == WallPart::UpperFace || beside == WallPart::LowerFace;
                const WallPart above = wallPart(m, a - 1, y - 1);
                if (faceRow && above != WallPart::UpperFace && above != WallPart::LowerFace) {
                    // For a run from 4 to 6 the pieces are 0, 1 and 2; a single doorway takes 3,
                    // which has both ends.
                    const int piece = a == b ? 3 : x == a ? 0 : x == b ? 2 : 1;
                    out.foreground[idx(x, y)] = DOOR_LINTEL + piece;
                }
            } else {
                if (m.inside(x, y - 1) && wallPart(m, x, y - 1) != WallPart::NotWall)
                    out.detail[idx(x, y - 1)] = DOOR_HEAD_WE;
                if (m.inside(x, y + 1) && wallPart(m, x, y + 1) != WallPart::NotWall)
                    out.detail[idx(x, y + 1)] = DOOR_FOOT_WE;
            }
        }

    // Details on plain faces.
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            const int bg = out.background[idx(x, y)];
            const bool wallFace =
                (bg >= WALL_FACE && bg < WALL_FACE + 16) || (bg >= WALL_FACE_ALT && bg < WALL_FACE_ALT + 4);
            const bool cliffFace = (bg >= CLIFF_FACE && bg < CLIFF_FACE + 16) ||
                                   (bg >= CLIFF_FACE_ALT && bg < CLIFF_FACE_ALT + 4);
            // A jamb, door head or door foot already in the detail layer wins over wall
            // decoration.
            if (!(wallFace || cliffFace) || out.detail[idx(x, y)] != EMPTY) continue;
            const int bits = bg < WALL_FACE_ALT ? (bg - (wallFace ? WALL_FACE : CLIFF_FACE)) : 0;
            if (bits & (FACE_LIP | FACE_CAP_LEFT | FACE_CAP_RIGHT)) continue;
            if (m.at(x - 1, y) == Role::Doorway || m.at(x + 1, y) == Role::Doorway) continue;
            const std::uint32_t h = hash(x, y, WALL_DECO_SALT);
            if (unit(h) < opt.wallDecoration)
                out.detail[idx(x, y)] = (wallFace ? WALL_DECO : CLIFF_DECO) + int(h & 3);
        }

    // Scattered decoration on open floor: the 2x2 pieces first, then the small ones.
    auto open = [&](int x, int y) {
        // inside() must come first, since the grids are indexed directly. The detail layer is read
        // live, so each piece placed closes its cells to the ones after it.
        return m.inside(x, y) && m.at(x, y) == Role::Floor && !m.plain[idx(x, y)] &&
               m.bridges[idx(x, y)] == Bridge::None && out.detail[idx(x, y)] == EMPTY;
    };
    for (int y = 0; y + 1 < m.h; ++y)
        for (int x = 0; x + 1 < m.w; ++x) {
            if (!(open(x, y) && open(x + 1, y) && open(x, y + 1) && open(x + 1, y + 1))) continue;
            const std::uint32_t h = hash(x, y, LARGE_SALT);
            if (unit(h) >= opt.largeDecoration) continue;
            const int piece = DECO_LARGE + 4 * int((h & 0xFF) % DECO_LARGE_COUNT);
            // The four tiles run left to right, then down: q = 1 is the upper right and q = 3 the
            // lower right.
            for (int q = 0; q < 4; ++q) out.detail[idx(x + (q & 1), y + q / 2)] = piece + q;
        }
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            if (!open(x, y)) continue;
            // Whether to decorate and what to place use separate salts, so the choice is not tied
            // to the hash values that pass the rate.
            if (unit(hash(x, y, DECO_SALT)) < opt.decoration)
                out.detail[idx(x, y)] = DECO + int(hash(x, y, PICK_SALT) % DECO_COUNT);
        }

    // High layer: bridge decks with their rails and ends.
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            const Bridge b = m.bridgeAt(x, y);
            if (b == Bridge::None) continue;
            const bool we = b == Bridge::WestEast;
            // "before"/"after" across the deck (north/south or west/east rails) and along it (its ends).
            const bool railA = we ? m.bridgeAt(x, y - 1) != b : m.bridgeAt(x - 1, y) != b;
            const bool railB = we ? m.bridgeAt(x, y + 1) != b : m.bridgeAt(x + 1, y) != b;
            const bool endA = we ? m.bridgeAt(x - 1, y) != b : m.bridgeAt(x, y - 1) != b;
            const bool endB = we ? m.bridgeAt(x + 1, y) != b : m.bridgeAt(x, y + 1) != b;
            // Three tiles along for each of four cross-sections: a west-east deck one cell wide
            // and three long uses BRIDGE_H + 9, + 10 and + 11. A deck one cell long takes the
            // first end, as endA is tested first.
            const int across = railA && railB ? 3 : railA ? 0 : railB ? 2 : 1;
            const int along = endA ? 0 : endB ? 2 : 1;
            out.high[idx(x, y)] = (we ? BRIDGE_H : BRIDGE_V) + across * 3 + along;
        }

    // Foreground: crowns over marked cells; a lintel keeps its place.
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            if (!m.canopyAt(x, y) || !m.inside(x, y) || out.foreground[idx(x, y)] != EMPTY) continue;
            // The mask reads the canopy marks, not the tiles placed, so a marked cell that kept
            // its lintel still joins its neighbours' crowns.
            const int slot = blobSlot(maskOf(x, y, [&](int i, int j) { return m.canopyAt(i, j); }));
            out.foreground[idx(x, y)] = slot == BLOB_FULL ? canopyFill(x, y) : CANOPY + slot;
        }
    return out;
}

// Writes comma-separated rows with a newline between them and none after the last. Cells missing
// from a short vector are written as EMPTY, so the text has w * h entries regardless.
std::string layerText(const std::vector<int>& cells, int w, int h) {
    std::string s;
    s.reserve(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        if (y) s += '\n';
        for (int x = 0; x < w; ++x) {
            if (x) s += ',';
            const std::size_t i = std::size_t(y) * w + x;
            s += std::to_string(i < cells.size() ? cells[i] : EMPTY);
        }
    }
    return s;
}

} // namespace tiles
