#pragma once
// Shared drawing helpers of the world family (effects, missiles, interface, world objects, torches and
// light). Only this directory uses them.
#include <cstdint>
#include <vector>

#include "Raster.h"
#include "art/Materials.h"

namespace vhworld {

using art::Color;
using art::Pt;
using art::Ramp;
using art::Raster;
namespace c = art::db32;

constexpr Color NONE = art::CLEAR;

// Materials (shadow, base, light): the shared table.
namespace mat = art::mat;

// A small fixed-seed generator for texture noise and scatter (xorshift32).
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
    std::uint32_t next();
    double unit();             // 0 <= u < 1
    int range(int lo, int hi); // lo..hi inclusive
    double span(double lo, double hi);
    bool chance(double p) { return unit() < p; }

  private:
    std::uint32_t s;
};

// Deterministic per-cell hash in 0..1, and smooth value noise over it (period `wrap` when > 0).
double hash2(int x, int y, std::uint32_t seed);
double valueNoise(double x, double y, std::uint32_t seed, int wrap = 0);
// Sum of octaves of value noise, 0..1.
double fbm(double x, double y, std::uint32_t seed, int octaves, int wrap = 0);

// 4x4 ordered dither: true where a tone of strength `level` (0..1) shows at (x, y).
bool dither(int x, int y, double level);

// Recolours every opaque pixel as a bevel lit from the top left: pixels whose upper or left
// neighbour is clear take the light tone, pixels whose lower or right neighbour is clear the shadow
// tone (`depth` pixels deep), the rest the base.
void bevel(Raster& r, const Ramp& ramp, int depth = 1);
// The same, limited to pixels that currently hold `only`.
void bevelColor(Raster& r, Color only, const Ramp& ramp, int depth = 1);

// A ball lit from the top left in three tones with an optional highlight pixel.
void ball(Raster& r, double cx, double cy, double rad, const Ramp& ramp, Color highlight = NONE);
// A filled annulus between radii r0 and r1 (ellipse with y squash `sy`).
void ring(Raster& r, double cx, double cy, double r0, double r1, Color col, double sy = 1.0);
// The part of an annulus between two angles (degrees, 0 = right, counter-clockwise on screen).
void arc(Raster& r, double cx, double cy, double r0, double r1, double a0, double a1, Color col,
         double sy = 1.0);
// A star of `points` spikes.
void star(Raster& r, double cx, double cy, int points, double rIn, double rOut, double phaseDeg, Color col);
// A 4-point sparkle (plus shape) of arm length `len`, centre `core`, arms `arm`.
void sparkle(Raster& r, int cx, int cy, int len, Color core, Color arm);
// Thick line by stamping discs.
void thickLine(Raster& r, double x0, double y0, double x1, double y1, double width, Color col);

// Sets with wrap-around, for seamless tiles.
void setWrap(Raster& r, int x, int y, Color col);

// Nearest-neighbour rotation about the picture centre (degrees, counter-clockwise on screen).
Raster rotated(const Raster& src, double degrees);
// Nearest-neighbour scaling of a picture to a new size.
Raster resized(const Raster& src, int w, int h);

// Removes pixels at random until about `keep` of them are left (deterministic for a seed).
void erode(Raster& r, double keep, std::uint32_t seed);
// Keeps only pixels whose colour is in the list (others cleared).
void keepColors(Raster& r, const std::vector<Color>& colors);

// One horizontal strip of equal frames.
Raster row(const std::vector<Raster>& frames);

// A 1-px outline like Raster::outline, but only around pixels that are not of `skip` colour.
void outlineExcept(Raster& r, Color outlineColor, Color skip);

} // namespace vhworld

namespace vhworld {
// Recolours every opaque pixel of `m` as laid stone blocks (`courseH` rows high, `blockW` wide,
// every other course offset): lit top and left edges, dark mortar lines, a few worn specks.
void masonry(Raster& m, const Ramp& rp, Color mortar, int courseH, int blockW, std::uint32_t seed, int ox = 0,
             int oy = 0);
// Recolours the opaque pixels as rough rock: broad lit and shaded facets from value noise, lit from
// the top left.
void rock(Raster& m, const Ramp& rp, Color dark, std::uint32_t seed, double scale = 6.0);
} // namespace vhworld
