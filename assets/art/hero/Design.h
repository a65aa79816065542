#pragma once
// Weapons and other long items are described along their own axis, not in pixels of a frame: u runs
// from the grip toward the tip or head, v across it (positive to the right when the tip points up).
// One design then renders upright for the hand sprites, slanted for the two-handed ones and the item
// icons, in true pixel sizes (scale 1) or shrunk to fit.
#include <vector>

#include "Kit.h"

namespace hero {

struct Design {
    struct InkDef {
        Ramp ramp;
        Shade shade;
    };
    struct Shape {
        enum Kind { BOX, POLY, DISC } kind = BOX;
        int ink = -1;
        double v0 = 0, v1 = 0, u0 = 0, u1 = 0, r = 0;
        std::vector<std::pair<double, double>> pts; // (v, u)
    };
    struct Dot {
        double v, u;
        Color col;
    };
    std::vector<InkDef> inks;
    std::vector<Shape> shapes;
    std::vector<Dot> dots;
    // Thin parts painted after the outline, without one of their own (a bow's string).
    std::vector<std::pair<Shape, Color>> after;
    Color outline = art::OUTLINE;
    // Boxes name pixel cells (true for the upright sheets): a box covers half a pixel beyond its
    // bounds, so a one-cell box stays a pixel thick when the design is turned.
    bool cells = true;

    int ink(const Ramp& r, Shade s = Shade::Auto);
    // Inclusive box: v0..v1 across, u0..u1 along.
    void box(int k, double v0, double v1, double u0, double u1);
    void poly(int k, std::vector<std::pair<double, double>> pts);
    void disc(int k, double v, double u, double r);
    // Same shape on both sides of the axis (pts given for v >= 0).
    void mirrored(int k, std::vector<std::pair<double, double>> pts);
    void dot(Color col, double v, double u);
    void thread(Color col, double v0, double v1, double u0, double u1);
};

struct Pose {
    double gx, gy;      // where the grip (u = v = 0) sits in the frame, in pixels
    double angle = 0;   // degrees the tip leans from straight up, positive toward the left
    double scale = 1;   // design units per pixel: above 1 shrinks
    bool flipV = false; // mirror the design across its axis
};

Raster render(const Design& d, int w, int h, const Pose& pose);
// The design laid diagonally (tip to the top right) and centred in a w x h icon, shrunk as needed.
Raster iconOf(const Design& d, int w = 16, int h = 16, double angle = -45);

} // namespace hero
