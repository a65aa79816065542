#pragma once
// A parametric two-legged figure: the walkers, skeletons, knights and robed casters are all this rig
// with their own materials, head, body and weapon. Sizes are in "units": at scale 1 the figure is about
// 21 px from the top of the head to the soles.
#include "Paint.h"

namespace bestiary {

enum class Head { Bare, Skull, Helm, Hood, Horned, Beast, Leaf };
enum class Body { Tunic, Armor, Robe, Ribs, Bare, Ghost };
enum class Weapon { None, Sword, Axe, Club, Bow, Staff, Spear, Claws, Dagger, Scythe, Hammer };

struct Humanoid {
    double scale = 1;     // pixels per unit
    double bulk = 1;      // width of the torso and limbs
    double headScale = 1; // head radius factor
    double legScale = 1;  // leg length factor
    Ramp skin = mat::skin, cloth = mat::hide, legs = mat::hide, boots = mat::charred, hair = mat::oldWood;
    Ramp metal = mat::steel, trim = mat::paleGold, weaponMetal = mat::steel, haft = mat::oldWood;
    Head head = Head::Bare;
    Body body = Body::Tunic;
    Weapon weapon = Weapon::None;
    double weaponLen = 7; // units
    bool shield = false;
    Ramp shieldM = mat::oldWood;
    Color eye = c::BLACK;
    bool glowEyes = false;
    bool horns = false;
    Ramp hornM = mat::boneWarm;
    bool crown = false;
    bool cape = false;
    Ramp capeM = mat::blood;
    bool pauldrons = false;
    bool ornate = false; // gold trim on the armour and belt
    bool hunch = false;
    bool reach = false;  // arms held forward (the dead and the hungry)
    bool chains = false; // shackles on wrists and a dragging chain
    bool mouth = false;  // a dark mouth pixel on the face
    bool beard = false;
    bool floating = false;
    bool longHair = false;
    bool hoodSkull = false; // a skull shows in the dark of the hood
    bool hat = false;       // a tall pointed hat in the cloth's colours
    // Act::Special: the weapon hand travels from low beside the body (phase 0) to high over the
    // head (phase 100), the weapon turning from swingFrom to swingTo (radians, 0 = pointing right);
    // the other hand rises with the pose's stage (0..100).
    double swingFrom = 0.3, swingTo = -1.3;
};

// Draws the figure (no outline) standing on row `footY`, centred on `cx`.
void drawHumanoid(Raster& r, const Humanoid& h, const Pose& pose, double cx, int footY);

// Dims a ramp for the far side of a figure.
inline Ramp dim(const Ramp& m) {
    return {m.shadow, m.shadow, m.base};
}

} // namespace bestiary
