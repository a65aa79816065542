#pragma once
// The hero's body, as the helm, chest and boots sheets draw it, and the anchors that make the layers
// stack. Coordinates are pixels with x = 0 on the hero's centre column and y growing downward.
//
//   helm sheets   pivot on their bottom edge; y = 0 is that edge. The bare crown's outline is at
//                 y = -13, the chin's at -4, so a taller helm frame only adds room above.
//   chest sheets  y = 0 is the hero's feet; the frame's bottom edge sits 3 px above them. The torso
//                 runs from the shoulders (y -11, or -12 on the 12-px "tall" frames) to the waist
//                 (y -6); the bottom frame row (y -4) is left to skirts and hems.
//   boots sheets  y = 0 is the feet; the legs show below the waist (y -4 to -2).
//   cape sheets   y = 0 is the feet of a hero whose chest frame is 11 px high.
//   side flaps    y = 0 is the feet; x = 0 lies 8 px in front of the flap's centre.
#include "Kit.h"

namespace hero {

// Item icons reuse the equipment drawers. While this is set the head is drawn as the empty inside of
// the headgear and the widest parts are trimmed so the piece fits a 16 px icon.
extern bool iconMode;

// Crops a picture to its opaque pixels and centres it in a w x h cell (shrinking it if it is larger).
Raster fitIcon(const Raster& r, int w = 16, int h = 16);

namespace rig {
constexpr int HEAD_TOP = -13;
constexpr int HEAD_CHIN = -4;
} // namespace rig

Paint helmPaint(int w, int h);
Paint chestPaint(int h);
Paint bootsPaint();
Paint capePaint(int h);
Paint flapPaint();

// ---- head ----------------------------------------------------------------------------------------------
struct HeadLook {
    Ramp skin = mat::skinFair;
    Ramp hair = mat::hair;
    bool hair_ = true; // false: a close cap or hood hides it
    bool eyes = true;
    Color eye = pal::VALHALLA;
};
struct HeadInks {
    int skin = -1, hair = -1;
};
HeadInks head(Paint& p, Facing f, const HeadLook& look = {});
// The eyes alone (helms that cover the face draw them again over a visor slit or mask).
void eyes(Paint& p, Facing f, Color col = pal::VALHALLA);

// ---- torso -----------------------------------------------------------------------------------------------
struct TorsoLook {
    Ramp body = mat::skinFair;
    Ramp sleeve = mat::skinFair;
    Ramp hand = mat::skinFair;
    int tall = 0;       // 1 on the 12-px chest frames
    int sleeveEnd = -9; // last row of the sleeve; the hand (skin) below it
    Color seam = 0;     // line between arms and body (0: the sleeve's shadow)
};
struct TorsoInks {
    int farArm = -1, body = -1, armL = -1, armR = -1, handL = -1, handR = -1;
};
TorsoInks torso(Paint& p, Facing f, const TorsoLook& look);
// Outer x of the torso at row y (either side), for trims that follow the silhouette.
int torsoHalfWidth(Facing f, int y);

// ---- legs ---------------------------------------------------------------------------------------------
// Boots sheets hold three frames per facing: standing, then the two steps.
struct LegLook {
    Ramp leg = mat::linen;
    Ramp foot = mat::skinFair;
    int footTop = -3;  // first row of the foot (shoe) colour
    int wide = 0;      // 1: the foot flares a pixel outward (greaves, treads)
    bool cuff = false; // a band on the foot's first row
    Ramp cuffRamp = mat::leather;
    Color sole = 0;       // colour of the bottom row (0: the foot's own shading)
    bool pointed = false; // side views: the toe reaches a pixel further
};
struct Leg {
    int x0, x1; // columns of the leg
    int bottom; // last filled row (the sole)
    bool far;   // behind the other leg (side views)
    int toe;    // side views: extra columns of the foot toward the facing
};
std::vector<Leg> legs(Facing f, int step);
// Draws both legs and returns the two leg inks (left/near first).
std::pair<int, int> drawLegs(Paint& p, Facing f, int step, const LegLook& look);

} // namespace hero
