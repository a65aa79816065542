#pragma once
// Drawing kit shared by the hero's equipment and the item icons.
//
// Everything is painted into a Paint: shapes are filled with an ink (a material ramp), and when the
// picture is rendered each ink is shaded from its own edges with the light from the top left (top and
// left rims take the light tone, bottom and right rims the shadow tone, and a shape lying over an
// earlier one throws a 1-px shadow down and to the right). Details (eyes, gems, glints) are plain
// dots over the shading. The 1-px outline goes around the whole silhouette last.
#include <functional>
#include <string>
#include <vector>

#include "Raster.h"
#include "art/Materials.h"

namespace hero {

using art::Color;
using art::Pt;
using art::Ramp;
using art::Raster;
namespace pal = art::db32;

// Materials: the shared table (three tones from one ramp of the palette).
namespace mat = art::mat;

// ---- rarity ----------------------------------------------------------------------------------------
// Codes as the items carry them: -2 the holy set, -1 common, 1 to 7 rising.
enum Rarity {
    HOLY = -2,
    GREY = -1,
    BLUE = 1,
    ORANGE = 2,
    PURPLE = 3,
    GREEN = 4,
    RED = 5,
    PINK = 6,
    CYAN = 7
};

// The rarity's hue as a material (cloth, enamel, trims). Holy is black cloth.
Ramp hue(int rarity);
// A deep version for large surfaces (cloaks, robes).
Ramp deepHue(int rarity);
// The brightest pixel of the hue: gems and glow.
Color glow(int rarity);
// How much ornament a tier carries: 0 plain .. 4 lavish (holy counts as 3).
int ornament(int rarity);

// ---- the paint ---------------------------------------------------------------------------------------
enum class Shade { Auto, Flat, Light, Dark, Soft /* light rim only, no shadow rim */ };

class Paint {
  public:
    Paint(int w, int h, int originX = 0, int originY = 0);

    int w, h;
    int ox, oy;          // pixel of the user origin: user (x, y) is column ox + x, row oy + y
    bool mirror = false; // flips user x about the origin column

    // A new ink lying over every earlier one.
    int ink(const Ramp& ramp, Shade shade = Shade::Auto);
    // The same ramp as an earlier ink, as a separate shape on top (its own rims).
    int again(int inkId);
    // Earlier inks touching this one take `col` along the seam: separates parts of one material.
    void seam(int inkId, Color col);

    void px(int k, int x, int y);
    void rect(int k, int x0, int y0, int x1, int y1); // corners inclusive, any order
    void hline(int k, int x0, int x1, int y) { rect(k, x0, y, x1, y); }
    void vline(int k, int x, int y0, int y1) { rect(k, x, y0, x, y1); }
    void line(int k, int x0, int y0, int x1, int y1);
    void ellipse(int k, double cx, double cy, double rx, double ry);
    void poly(int k, const std::vector<Pt>& pts);
    // Rows given as [x0, x1] spans from row y0 down: quick silhouettes.
    void spans(int k, int y0, const std::vector<std::pair<int, int>>& rows);
    void erase(int x, int y);
    void eraseRect(int x0, int y0, int x1, int y1);
    // A plain colour over the shading.
    void dot(Color col, int x, int y);
    void dots(Color col, const std::vector<Pt>& pts);

    bool filled(int x, int y) const;
    int inkAt(int x, int y) const;

    // Paints every frame pixel (column, row) for which `f` gives an ink (or -1): for shapes that are
    // easier to describe by a test than by outlines (rotated weapons).
    void field(const std::function<int(double cx, double cy)>& f);

    Raster render(Color outline = art::OUTLINE, bool withOutline = true) const;

  private:
    struct InkDef {
        Ramp ramp;
        Shade shade;
        Color seam = 0;
    };
    std::vector<InkDef> inks_;
    std::vector<int> cell_;   // ink per pixel, -1 empty
    std::vector<Color> dots_; // plain colours, 0 none
    int col(int x) const { return mirror ? ox - x : ox + x; }
    int row(int y) const { return oy + y; }
    void setCell(int k, int cx, int cy);
};

// ---- sheets -------------------------------------------------------------------------------------------
// Lays equal frames out in one row of cells of (cellW x cellH); frames are pasted top-left.
Raster row(const std::vector<Raster>& frames, int cellW, int cellH);

// Four facings in the order the equipment sheets use: down, right, left, up.
enum Facing { DOWN = 0, RIGHT = 1, LEFT = 2, UP = 3 };

} // namespace hero
