#pragma once
// Shared drawing kit of the bestiary: a shape painter that shades from the top left,
// pose descriptions, generic death transforms and the sheet builder that turns a pose list into a strip.
#include <functional>
#include <utility>
#include <vector>

#include "Raster.h"
#include "art/Materials.h"

namespace bestiary {

using art::Color;
using art::Ramp;
using art::Raster;
namespace c = art::db32;

// Materials (shadow, base, light): the shared table.
namespace mat = art::mat;

struct P {
    double x, y;
};

// Builds a shape mask from primitives, then commits it to the target in one material, shaded so that
// the light falls from the top left. Coordinates are in pixels (fractions allowed).
class Painter {
  public:
    explicit Painter(Raster& target);

    Painter& ell(double cx, double cy, double rx, double ry);
    Painter& circ(double cx, double cy, double r) { return ell(cx, cy, r, r); }
    Painter& rect(double x, double y, double w, double h);
    Painter& poly(const std::vector<P>& pts);
    // A tapered capsule from (x0, y0) of radius r0 to (x1, y1) of radius r1.
    Painter& limb(double x0, double y0, double x1, double y1, double r0, double r1);
    Painter& limb(double x0, double y0, double x1, double y1, double r) { return limb(x0, y0, x1, y1, r, r); }
    // Following shapes remove from the mask instead of adding to it, until erase(false).
    Painter& erase(bool on = true);

    // Commits the mask shaded in `m`. `sep` draws a dark seam where the shape lies over earlier paint.
    void paint(const Ramp& m, bool sep = false);
    // Commits the mask in one colour.
    void flat(Color col);
    void clear();
    const Raster& shape() const { return mask; }

  private:
    void plot(int x, int y);
    Raster& dst;
    Raster mask;
    bool erasing = false;
};

// Single pixels and lines straight onto a raster.
void px(Raster& r, double x, double y, Color col);
void seg(Raster& r, double x0, double y0, double x1, double y1, Color col);
// Pixels of `col` scattered by a fixed seed over the opaque area of r where `keep` allows.
void speckle(Raster& r, Color col, int permille, unsigned seed, Color onlyOver = 0);

enum class Dir { Down, Up, Left, Right };
enum class Act { Stand, Walk, Windup, Strike, Cast, Release, Dead, Rise, Buried, Idle, Special };

struct Pose {
    Dir dir = Dir::Down;
    Act act = Act::Stand;
    int phase = 0;  // walk phase, rise depth, idle variant ...
    int stage = 0;  // death stage
    int stages = 3; // number of death frames
};

inline Pose stand(Dir d) {
    return {d, Act::Stand, 0, 0, 3};
}
inline Pose walk(Dir d, int ph) {
    return {d, Act::Walk, ph, 0, 3};
}
inline Pose windup(Dir d) {
    return {d, Act::Windup, 0, 0, 3};
}
inline Pose strike(Dir d) {
    return {d, Act::Strike, 0, 0, 3};
}
inline Pose cast(Dir d) {
    return {d, Act::Cast, 0, 0, 3};
}
inline Pose release(Dir d) {
    return {d, Act::Release, 0, 0, 3};
}
inline Pose dead(Dir d, int stage, int stages = 3) {
    return {d, Act::Dead, 0, stage, stages};
}
inline Pose rise(Dir d, int depth) {
    return {d, Act::Rise, depth, 0, 3};
}
inline Pose special(Dir d, int ph, int st = 0) {
    return {d, Act::Special, ph, st, 3};
}

enum class Death {
    Collapse, // the standing figure topples and sinks toward the ground, fading
    Dissolve, // the figure thins, rises a little and fades (spirits)
    Custom,   // the draw routine draws its own death frames
};

using DrawFn = std::function<void(Raster&, const Pose&)>;

struct SheetLayout {
    int fw = 0, fh = 0;
    int footY = 0; // lowest row of the figure (outline goes one row lower)
    Death death = Death::Collapse;
    bool outline = true;
    Color outlineColor = art::OUTLINE;
};

// Renders each pose in its own cell (right-facing poses are drawn facing left and mirrored), outlines
// it and lays the cells out in one strip.
Raster sheet(const SheetLayout& layout, const std::vector<Pose>& poses, const DrawFn& draw);

// Moves a frame up or down so that its lowest opaque row lies on `ground`: a figure's feet (or its base,
// tail or mound) stay on the origin row through every pose, so it neither bobs nor sinks as it turns,
// strikes or dies.
void standOnGround(Raster& cell, int ground);

// One rendered frame, outlined and standing on the layout's ground row (the outline under `footY`), as
// the sheet builder would make it.
Raster frame(const SheetLayout& layout, const Pose& pose, const DrawFn& draw);

// The palette colour nearest to `c` darkened by a quarter (alpha kept): shading that stays on the palette.
Color darker(Color c);

// Death transforms of a standing figure (without its outline).
Raster collapse(const Raster& fig, int footY, int stage, int stages, int leanDir = 1);
Raster dissolve(const Raster& fig, int stage, int stages, unsigned seed = 7);
// Clips the figure to rows above `groundY` and moves it down by `depth`, with a mound of earth.
Raster sunk(const Raster& fig, int groundY, int depth, const Ramp& earth);

// A small fixed-seed generator for texture noise.
struct Noise {
    unsigned s;
    explicit Noise(unsigned seed) : s(seed * 2654435761u + 1u) {}
    unsigned next() {
        s ^= s << 13, s ^= s >> 17, s ^= s << 5;
        return s;
    }
    double unit() { return double(next() % 10000) / 10000.0; }
};

// Scales a picture by nearest sampling to the given size (used for the fitting of drawn figures).
Raster resized(const Raster& src, int w, int h);

} // namespace bestiary
