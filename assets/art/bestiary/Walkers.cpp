// The two-legged kinds: walkers, skeletons, knights, robed casters and their mini-boss editions.
#include "Humanoid.h"
#include "Registry.h"

namespace bestiary {
namespace {

const Dir kOrder[4] = {Dir::Down, Dir::Up, Dir::Left, Dir::Right};

// The layout shared by the four-way walkers: three rows of walk frames by facing (down, up, left,
// right), strikes 12-15, the fall 16-18, wind-ups 19-22.
std::vector<Pose> fourWay() {
    std::vector<Pose> v;
    // Phase is the outer loop, so a walk frame is phase * 4 plus the facing's place in kOrder:
    // walk(Dir::Left, 1) lands at 1 * 4 + 2 = 6.
    for (int ph = 0; ph < 3; ++ph)
        for (Dir d : kOrder) v.push_back(walk(d, ph));
    for (Dir d : kOrder) v.push_back(strike(d));
    // The fall is drawn facing down only, which takes three frames instead of twelve, so the
    // wind-ups begin at 12 + 4 + 3 = 19 and the list ends with 23 poses.
    for (int k = 0; k < 3; ++k) v.push_back(dead(Dir::Down, k));
    for (Dir d : kOrder) v.push_back(windup(d));
    return v;
}

// Draws one figure once per pose. The order of poses is the frame numbering, so a pose inserted in
// the middle shifts the frames after it. A negative cx means the middle of the frame, while 0
// counts as a real column.
Raster humanSheet(int fw, int fh, int footY, const Humanoid& h, const std::vector<Pose>& poses,
                  double cx = -1, Death death = Death::Collapse) {
    SheetLayout layout{fw, fh, footY, death};
    // A 17-wide frame centres the figure at 8.5, so the division must stay in floating point. The
    // callers that pass a cx choose one right of the middle, which leaves more room on the left.
    const double x = cx < 0 ? fw / 2.0 : cx;
    // footY goes to both the layout and the figure so the two agree on the ground row. The lambda
    // holds references to this call's locals, so it must not outlive the call.
    return sheet(layout, poses, [&](Raster& r, const Pose& p) { drawHumanoid(r, h, p, x, footY); });
}

// The builder starts from a default Humanoid, and a field not named here keeps that default. The
// scale goes with the frame size: ZOMBIE_01 uses 1.0 in 17x25 and BOSSZOMBIE 2.05 in 34x50, so
// change both together.
Humanoid zombie(double s) {
    Humanoid h;
    h.scale = s;
    h.skin = mat::rot;
    h.hair = mat::moss;
    h.cloth = mat::rags;
    h.legs = {c::DEEP_KOAMARU, c::VENICE_BLUE, c::HEATHER};
    h.boots = mat::charred;
    h.eye = c::MANDY;
    h.reach = true;
    h.hunch = true;
    h.mouth = true;
    return h;
}

Humanoid spirit(double s) {
    Humanoid h;
    h.scale = s;
    h.skin = mat::oldWood;
    h.hair = mat::green;
    h.cloth = mat::moss;
    h.legs = mat::oldWood;
    h.boots = mat::moss;
    h.head = Head::Leaf;
    h.body = Body::Bare;
    h.eye = c::ATLANTIS;
    h.glowEyes = true;
    h.weapon = Weapon::Claws;
    h.hornM = mat::green;
    h.bulk = 0.9;
    return h;
}

// This is the fully dressed boss, used as it stands by BOSSKNIGHT; KNIGHT_01 takes it at half the
// scale and switches ornate, cape and glowEyes off. An extra added here therefore reaches the
// small one too unless it is switched off there.
Humanoid knight(double s) {
    Humanoid h;
    h.scale = s;
    h.head = Head::Helm;
    h.body = Body::Armor;
    h.metal = mat::steel;
    h.legs = mat::ironDark;
    h.boots = mat::ironDark;
    h.weapon = Weapon::Sword;
    h.shield = true;
    h.shieldM = mat::blue;
    h.cape = true;
    h.capeM = mat::blue;
    h.pauldrons = true;
    h.ornate = true;
    h.eye = c::MANDY;
    h.glowEyes = true;
    return h;
}

Humanoid rogue(double s) {
    Humanoid h;
    h.scale = s;
    h.head = Head::Hood;
    h.cloth = {c::VALHALLA, c::OPAL, c::SMOKEY_ASH};
    h.legs = mat::hide;
    h.boots = mat::charred;
    h.skin = mat::skin;
    h.weapon = Weapon::Dagger;
    h.weaponLen = 8;
    h.cape = true;
    h.capeM = {c::BLACK, c::VALHALLA, c::OPAL};
    h.eye = c::MANDY;
    h.glowEyes = true;
    h.ornate = true;
    h.trim = mat::blood;
    return h;
}

Humanoid slave(double s) {
    Humanoid h;
    h.scale = s;
    h.bulk = 1.8;
    h.headScale = 0.9;
    h.head = Head::Bare;
    h.body = Body::Bare;
    h.skin = mat::skinDark;
    h.hair = mat::charred;
    h.legs = mat::rags;
    h.boots = mat::charred;
    h.weapon = Weapon::Club;
    h.weaponLen = 9;
    h.haft = mat::oldWood;
    h.chains = true;
    h.hunch = true;
    h.mouth = true;
    h.eye = c::BROWN;
    return h;
}

Humanoid demonKnight(double s) {
    Humanoid h;
    h.scale = s;
    h.bulk = 0.9;
    h.legScale = 1.3;
    h.headScale = 0.78;
    h.head = Head::Horned;
    h.horns = true;
    h.hornM = mat::boneWarm;
    h.body = Body::Armor;
    h.skin = mat::blood;
    h.metal = mat::night;
    h.legs = mat::night;
    h.boots = mat::charred;
    h.weapon = Weapon::Axe;
    h.weaponMetal = mat::ironDark;
    h.eye = c::GOLDEN_FIZZ;
    h.glowEyes = true;
    h.mouth = true;
    return h;
}

// One flag switches bone, eye, weapon and weapon metal together: warm gives an axe in
// mat::ironDark, cold a sword in mat::steel. The knights and archers pass false and then overwrite
// fields, so a change to the cold set can reach them as well.
Humanoid skeleton(double s, bool warm) {
    Humanoid h;
    h.scale = s;
    h.head = Head::Skull;
    h.body = Body::Ribs;
    h.skin = warm ? mat::boneWarm : mat::boneCold;
    h.boots = warm ? mat::boneWarm : mat::boneCold;
    h.bulk = 0.85;
    h.eye = warm ? c::TAHITI_GOLD : c::VIKING;
    h.glowEyes = true;
    h.weapon = warm ? Weapon::Axe : Weapon::Sword;
    h.weaponMetal = warm ? mat::ironDark : mat::steel;
    h.weaponLen = 6;
    return h;
}

Humanoid necro(double s) {
    Humanoid h;
    h.scale = s;
    h.head = Head::Hood;
    h.body = Body::Robe;
    h.cloth = mat::blue;
    h.skin = mat::boneCold;
    h.trim = mat::frost;
    h.boots = mat::night;
    h.weapon = Weapon::Staff;
    h.weaponLen = 9;
    h.haft = mat::oldWood;
    h.eye = c::VIKING;
    h.glowEyes = true;
    h.bulk = 0.9;
    return h;
}

Humanoid iceKnight(double s) {
    Humanoid h;
    h.scale = s;
    h.bulk = 1.2;
    h.head = Head::Helm;
    h.body = Body::Armor;
    h.metal = mat::frost;
    h.legs = mat::ice;
    h.boots = mat::blue;
    h.weapon = Weapon::Sword;
    h.weaponMetal = mat::spectre;
    h.weaponLen = 11;
    h.pauldrons = true;
    h.ornate = true;
    h.trim = mat::spectre;
    h.capeM = mat::ice;
    h.eye = c::VIKING;
    h.glowEyes = true;
    h.horns = true;
    h.hornM = mat::spectre;
    return h;
}

Humanoid mystic(double s) {
    Humanoid h;
    h.scale = s;
    h.bulk = 0.85;
    h.legScale = 1.2;
    h.head = Head::Horned;
    h.horns = true;
    h.hornM = mat::boneWarm;
    h.body = Body::Robe;
    h.cloth = mat::purple;
    h.skin = mat::pink;
    h.trim = mat::paleGold;
    h.boots = mat::night;
    h.eye = c::GOLDEN_FIZZ;
    h.glowEyes = true;
    return h;
}

Humanoid beast(double s) {
    Humanoid h;
    h.scale = s;
    h.bulk = 1.15;
    h.head = Head::Beast;
    h.body = Body::Bare;
    h.skin = mat::hide;
    h.hair = mat::charred;
    h.legs = mat::hide;
    h.boots = mat::charred;
    h.weapon = Weapon::Claws;
    h.hornM = mat::boneWarm;
    h.hunch = true;
    h.eye = c::MANDY;
    h.glowEyes = true;
    return h;
}

Humanoid shade(double s) {
    Humanoid h;
    h.scale = s;
    h.bulk = 0.8;
    h.head = Head::Hood;
    h.body = Body::Tunic;
    h.cloth = mat::shadow;
    h.skin = mat::shadow;
    h.legs = mat::shadow;
    h.boots = {c::BLACK, c::BLACK, c::VALHALLA};
    h.eye = c::PLUM;
    h.glowEyes = true;
    h.weapon = Weapon::Claws;
    h.hornM = mat::night;
    return h;
}

Humanoid phantom(double s) {
    Humanoid h;
    h.scale = s;
    h.head = Head::Hood;
    h.body = Body::Ghost;
    h.floating = true;
    h.cloth = {c::DEEP_KOAMARU, c::VENICE_BLUE, c::VIKING};
    h.skin = mat::spectre;
    // A copy of the ramp as it is now, not a link. Code that recolours cloth later has to assign
    // legs again, as BLACKGHOST_01 does, or the legs keep these colours.
    h.legs = h.cloth;
    h.eye = c::WHITE;
    h.glowEyes = true;
    h.weapon = Weapon::Scythe;
    h.weaponLen = 10;
    h.haft = mat::ironDark;
    h.weaponMetal = mat::spectre;
    h.reach = true;
    return h;
}

// Walkers drawn in one strip per frame map.
void walkers() {
    using V = std::vector<Pose>;
    art::addImage("ZOMBIE_01", [] { return humanSheet(17, 25, 22, zombie(1.0), fourWay()); });
    art::addImage("BOSSZOMBIE", [] {
        Humanoid h = zombie(2.05);
        h.bulk = 1.15, h.chains = true, h.pauldrons = true, h.metal = mat::ironDark, h.eye = c::PLUM;
        // A standing row takes the place of walk phase 0, so the walk loop starts at phase 1 and
        // its first pose is still frame 4. Strikes and fall keep their fourWay numbers, but there
        // are no wind-ups: 4 + 8 + 4 + 3 = 19 poses.
        V v;
        for (Dir d : kOrder) v.push_back(stand(d));
        for (int ph = 1; ph < 3; ++ph)
            for (Dir d : kOrder) v.push_back(walk(d, ph));
        for (Dir d : kOrder) v.push_back(strike(d));
        for (int k = 0; k < 3; ++k) v.push_back(dead(Dir::Down, k));
        // Doubling the frame moves the foot row from 22 to 47, not 44, because the distance to the
        // frame's height stays at three rows: 25 - 22 and 50 - 47.
        return humanSheet(34, 50, 47, h, v);
    });
    art::addImage("SPIRIT_01",
                  [] { return humanSheet(18, 25, 22, spirit(1.0), fourWay(), -1, Death::Dissolve); });
    art::addImage("BOSSSPIRIT", [] {
        Humanoid h = spirit(2.05);
        h.crown = true, h.trim = mat::paleGold, h.cape = true, h.capeM = mat::moss, h.eye = c::GOLDEN_FIZZ;
        return humanSheet(36, 50, 47, h, fourWay(), -1, Death::Dissolve);
    });
    art::addImage("BOSSKNIGHT", [] { return humanSheet(36, 50, 45, knight(2.0), fourWay()); });
    art::addImage("KNIGHT_01", [] {
        Humanoid h = knight(1.0);
        h.ornate = false, h.cape = false, h.glowEyes = false;
        return humanSheet(17, 25, 22, h, {stand(Dir::Down)});
    });
    art::addImage("SLAVE", [] { return humanSheet(31, 29, 24, slave(1.1), fourWay()); });
    art::addImage("BOSSSLAVE", [] {
        Humanoid h = slave(2.35);
        h.pauldrons = true, h.metal = mat::ironDark, h.horns = true, h.hornM = mat::ironDark,
        h.eye = c::MANDY;
        h.glowEyes = true, h.weapon = Weapon::Axe, h.weaponLen = 10, h.weaponMetal = mat::ironDark;
        return humanSheet(62, 58, 53, h, fourWay());
    });
    art::addImage("BOSSROGUE", [] {
        V v{walk(Dir::Down, 1), walk(Dir::Up, 1),   walk(Dir::Down, 2), walk(Dir::Up, 2),   stand(Dir::Down),
            stand(Dir::Up),     dead(Dir::Down, 0), dead(Dir::Down, 1), dead(Dir::Down, 2), windup(Dir::Down),
            windup(Dir::Up),    strike(Dir::Down),  strike(Dir::Up)};
        return humanSheet(34, 52, 47, rogue(2.15), v);
    });
    art::addImage("DEMON_02", [] {
        // Five poses facing down come first and five facing up follow, but in different orders:
        // walk phase 0 is frame 1 facing down and frame 5 facing up. The last argument of dead
        // equals the number of fall frames in the sheet: 3 here, 5 in ICE_KNIGHT, 2 in FIEND_02.
        V v{walk(Dir::Down, 1),   walk(Dir::Down, 0), walk(Dir::Down, 2),    windup(Dir::Down),
            strike(Dir::Down),    walk(Dir::Up, 0),   walk(Dir::Up, 1),      walk(Dir::Up, 2),
            windup(Dir::Up),      strike(Dir::Up),    dead(Dir::Down, 0, 3), dead(Dir::Down, 1, 3),
            dead(Dir::Down, 2, 3)};
        return humanSheet(17, 34, 31, demonKnight(1.25), v);
    });
    art::addImage("BOSSDEMONKNIGHT", [] {
        Humanoid h = demonKnight(2.45);
        h.ornate = true, h.pauldrons = true, h.cape = true, h.capeM = mat::blood, h.trim = mat::paleGold;
        V v{strike(Dir::Down),  strike(Dir::Up),    walk(Dir::Down, 1), walk(Dir::Up, 1), walk(Dir::Down, 2),
            walk(Dir::Up, 2),   windup(Dir::Down),  windup(Dir::Up),    stand(Dir::Down), stand(Dir::Up),
            dead(Dir::Down, 0), dead(Dir::Down, 1), dead(Dir::Down, 2)};
        return humanSheet(34, 68, 65, h, v);
    });
    art::addImage("SKELKNIGHT", [] {
        Humanoid h = skeleton(1.4, false);
        h.shield = true, h.shieldM = mat::ironDark, h.pauldrons = true, h.metal = mat::ironDark,
        h.weaponLen = 8;
        // Five poses facing left are followed by the same five facing up, so an up frame is the
        // left one plus 5: the strikes are 2 and 7. The fall at 10-12 faces left only.
        V v{stand(Dir::Left),   windup(Dir::Left),  strike(Dir::Left), walk(Dir::Left, 1), walk(Dir::Left, 2),
            stand(Dir::Up),     windup(Dir::Up),    strike(Dir::Up),   walk(Dir::Up, 1),   walk(Dir::Up, 2),
            dead(Dir::Left, 0), dead(Dir::Left, 1), dead(Dir::Left, 2)};
        // cx 24 in a 30-wide frame stands the figure 9 columns right of the middle, which leaves
        // room for the sword on the side it faces.
        return humanSheet(30, 35, 32, h, v, 24);
    });
    art::addImage("BOSSSKELKNIGHT", [] {
        Humanoid h = skeleton(2.45, false);
        h.legScale = 1.25, h.shield = true, h.shieldM = mat::blue, h.pauldrons = true, h.metal = mat::steel;
        h.crown = true, h.ornate = true, h.cape = true, h.capeM = mat::blue, h.weaponLen = 9;
        // Left and up alternate, so through frame 7 an even number is left and the next one up.
        // The three fall frames at 8-10 break that rhythm: the wind-ups are 11 for left and 12 for
        // up.
        V v{stand(Dir::Left),   stand(Dir::Up),    walk(Dir::Left, 1), walk(Dir::Up, 1),   walk(Dir::Left, 2),
            walk(Dir::Up, 2),   strike(Dir::Left), strike(Dir::Up),    dead(Dir::Left, 0), dead(Dir::Left, 1),
            dead(Dir::Left, 2), windup(Dir::Left), windup(Dir::Up)};
        return humanSheet(34, 67, 64, h, v);
    });
    // Risers: walk 0-2, strike 3 (also the last rise frame), rise 4 and 5 (deepest), fall 6-8, wind-up 9.
    auto minion = [](bool warm) {
        SheetLayout layout{17, 25, 22, Death::Collapse};
        const Humanoid h = skeleton(1.0, warm);
        V v{walk(Dir::Left, 0), walk(Dir::Left, 1),  walk(Dir::Left, 2), strike(Dir::Left),
            rise(Dir::Left, 7), rise(Dir::Left, 14), dead(Dir::Left, 0), dead(Dir::Left, 1),
            dead(Dir::Left, 2), windup(Dir::Left)};
        return sheet(layout, v, [h, warm](Raster& r, const Pose& p) {
            // The rise has no drawing of its own: it is the wind-up figure put on a spare raster
            // and then passed through sunk, which is why this calls sheet directly instead of
            // humanSheet. phase carries the depth, 7 or 14, so the figure comes up when the frames
            // are played 5, 4, 3.
            if (p.act == Act::Rise) {
                Raster fig(r.w, r.h);
                drawHumanoid(fig, h, windup(Dir::Left), r.w / 2.0, 22);
                // r is replaced whole, so fig is made in the frame's own size. The 23 is one more
                // than foot row 22 and must move with it; DEMON_01 keeps the same relation with 30
                // and 29.
                r = sunk(fig, 23, p.phase, warm ? mat::sand : mat::stone);
            } else {
                drawHumanoid(r, h, p, r.w / 2.0, 22);
            }
        });
    };
    // minion is captured by value, as are archer, necroMap and beastMap below, so the registered
    // callables don't depend on locals of walkers after it returns.
    art::addImage("SKELKMINION", [minion] { return minion(false); });
    art::addImage("SKELKMINION_02", [minion] { return minion(true); });
    auto archer = [](int fw, int fh, int footY, const Humanoid& h) {
        V v{stand(Dir::Left),   stand(Dir::Up),     windup(Dir::Left), windup(Dir::Up),
            dead(Dir::Left, 0), dead(Dir::Left, 1), dead(Dir::Left, 2)};
        return humanSheet(fw, fh, footY, h, v);
    };
    art::addImage("SKELARCHER", [archer] {
        Humanoid h = skeleton(1.0, false);
        h.weapon = Weapon::Bow, h.haft = mat::oldWood, h.head = Head::Skull;
        return archer(17, 25, 22, h);
    });
    art::addImage("BOSSSKELARCHER", [archer] {
        Humanoid h = skeleton(2.05, false);
        h.weapon = Weapon::Bow, h.haft = mat::paleGold, h.crown = true, h.cape = true, h.capeM = mat::teal,
        h.eye = c::ATLANTIS;
        return archer(34, 50, 47, h);
    });
    auto necroMap = [] {
        // NECRO and BOSSNECRO share this map, so a reorder hits both. Left is even and up odd
        // through frame 9, with cast at 6 and 7 and release at 8 and 9; the fall at 10-12 faces
        // left only.
        return V{walk(Dir::Left, 0), walk(Dir::Up, 0), walk(Dir::Left, 1), walk(Dir::Up, 1),
                 walk(Dir::Left, 2), walk(Dir::Up, 2), cast(Dir::Left),    cast(Dir::Up),
                 release(Dir::Left), release(Dir::Up), dead(Dir::Left, 0), dead(Dir::Left, 1),
                 dead(Dir::Left, 2)};
    };
    art::addImage("NECRO", [necroMap] { return humanSheet(17, 27, 24, necro(1.05), necroMap()); });
    art::addImage("BOSSNECRO", [necroMap] {
        Humanoid h = necro(2.2);
        h.head = Head::Skull, h.skin = mat::boneCold, h.crown = true, h.trim = mat::paleGold, h.cape = true,
        h.capeM = mat::night;
        return humanSheet(34, 54, 51, h, necroMap());
    });
    art::addImage("ICE_KNIGHT", [] {
        V v{stand(Dir::Left),   walk(Dir::Left, 1), walk(Dir::Left, 2),
            walk(Dir::Left, 0), windup(Dir::Left),  strike(Dir::Left)};
        for (int k = 0; k < 5; ++k) v.push_back(dead(Dir::Left, k, 5));
        return humanSheet(46, 52, 49, iceKnight(2.1), v, 28);
    });
    art::addImage("DEMON_MYSTIC", [] {
        V v{walk(Dir::Down, 1), walk(Dir::Down, 0),    walk(Dir::Down, 2),
            cast(Dir::Down),    dead(Dir::Down, 0, 5), walk(Dir::Up, 1),
            walk(Dir::Up, 0),   walk(Dir::Up, 2),      cast(Dir::Up)};
        // The loop starts at 1 because stage 0 already sits at frame 4, among the poses facing
        // down. Stages 1-4 follow at 9-12, so the fall is not one unbroken run: 4, 9, 10, 11, 12.
        for (int k = 1; k < 5; ++k) v.push_back(dead(Dir::Down, k, 5));
        return humanSheet(23, 35, 33, mystic(1.35), v);
    });
    auto beastMap = [] {
        // The side walks come first (left 0-2, right 3-5), then wind-up and strike for left (6, 7)
        // and right (8, 9), then the five up poses (10-14) and the fall (15-17). BEAST and
        // BOSSSBEAST both use this numbering.
        return V{walk(Dir::Left, 0),  walk(Dir::Left, 1),  walk(Dir::Left, 2), walk(Dir::Right, 0),
                 walk(Dir::Right, 1), walk(Dir::Right, 2), windup(Dir::Left),  strike(Dir::Left),
                 windup(Dir::Right),  strike(Dir::Right),  walk(Dir::Up, 0),   walk(Dir::Up, 1),
                 walk(Dir::Up, 2),    windup(Dir::Up),     strike(Dir::Up),    dead(Dir::Left, 0),
                 dead(Dir::Left, 1),  dead(Dir::Left, 2)};
    };
    art::addImage("BEAST", [beastMap] { return humanSheet(22, 25, 22, beast(1.0), beastMap()); });
    art::addImage("BOSSSBEAST", [beastMap] {
        Humanoid h = beast(2.05);
        h.horns = true, h.hornM = mat::boneWarm, h.pauldrons = true, h.metal = mat::ironDark, h.ornate = true;
        // Both are changed because beast() gives skin and legs the same ramp; recolouring skin
        // alone would leave the legs in mat::hide.
        h.skin = mat::blood, h.legs = mat::blood;
        return humanSheet(44, 50, 47, h, beastMap());
    });
    art::addImage("FIEND_02", [] {
        V v{walk(Dir::Left, 0),   walk(Dir::Left, 1), walk(Dir::Left, 2), walk(Dir::Down, 0),
            walk(Dir::Down, 1),   walk(Dir::Down, 2), walk(Dir::Up, 0),   walk(Dir::Up, 1),
            walk(Dir::Up, 2),     windup(Dir::Left),  strike(Dir::Left),  windup(Dir::Down),
            strike(Dir::Down),    windup(Dir::Up),    strike(Dir::Up),    dead(Dir::Down, 0, 2),
            dead(Dir::Down, 1, 2)};
        return humanSheet(15, 25, 22, shade(0.95), v, -1, Death::Dissolve);
    });
    art::addImage("BLACKGHOST_01", [] {
        Humanoid h = phantom(1.45);
        h.cloth = mat::night;
        h.legs = h.cloth;
        h.skin = mat::night;
        h.eye = c::PLUM;
        h.weapon = Weapon::Claws;
        h.hornM = mat::purple;
        // Phase 1 is repeated at frame 3, giving the stride 0, 1, 2, 1 before the wind-up at 4.
        // FIEND_03 repeats phases 1 and 2, which puts its wind-up at 5.
        V v{walk(Dir::Left, 0), walk(Dir::Left, 1), walk(Dir::Left, 2), walk(Dir::Left, 1), windup(Dir::Left),
            strike(Dir::Left),  dead(Dir::Left, 0), dead(Dir::Left, 1), dead(Dir::Left, 2)};
        return humanSheet(25, 35, 32, h, v, -1, Death::Dissolve);
    });
    art::addImage("DEMON_01", [] {
        Humanoid h;
        h.scale = 1.3, h.bulk = 1.45, h.legScale = 0.75, h.headScale = 1.1;
        h.head = Head::Horned, h.horns = true, h.hornM = mat::boneWarm, h.body = Body::Bare;
        h.skin = mat::blood, h.legs = mat::blood, h.boots = mat::charred, h.weapon = Weapon::Claws;
        h.eye = c::GOLDEN_FIZZ, h.glowEyes = true, h.mouth = true, h.hunch = true;
        SheetLayout layout{29, 32, 29, Death::Collapse};
        // The rise runs from deepest to shallowest, 22, 15, 8 at frames 9-11, so it plays forward,
        // the reverse of the skeleton minions' order. Walk phase 0 is frame 5, after the strike.
        V v{stand(Dir::Left),   windup(Dir::Left),   walk(Dir::Left, 1),  walk(Dir::Left, 2),
            strike(Dir::Left),  walk(Dir::Left, 0),  dead(Dir::Left, 0),  dead(Dir::Left, 1),
            dead(Dir::Left, 2), rise(Dir::Left, 22), rise(Dir::Left, 15), rise(Dir::Left, 8)};
        return sheet(layout, v, [h](Raster& r, const Pose& p) {
            if (p.act == Act::Rise) {
                Raster fig(r.w, r.h);
                // The 29 here and in the other branch repeats the layout's foot row; if they
                // differed, the figure would jump when the rise gives way to the next pose.
                drawHumanoid(fig, h, windup(Dir::Left), r.w / 2.0, 29);
                r = sunk(fig, 30, p.phase, mat::charred);
            } else {
                drawHumanoid(r, h, p, r.w / 2.0, 29);
            }
        });
    });
    art::addImage("FIEND_03", [] {
        V v{walk(Dir::Left, 0), walk(Dir::Left, 1), walk(Dir::Left, 2), walk(Dir::Left, 1),
            walk(Dir::Left, 2), windup(Dir::Left),  strike(Dir::Left),  dead(Dir::Left, 0),
            dead(Dir::Left, 1), dead(Dir::Left, 2)};
        return humanSheet(31, 45, 42, phantom(1.85), v, 19, Death::Dissolve);
    });
}

} // namespace
} // namespace bestiary

// walkers sits in an unnamed namespace inside bestiary; this wrapper gives ART_FAMILY a plain name
// at global scope. Nothing else in the file calls walkers.
static void bestiaryWalkers() {
    bestiary::walkers();
}
ART_FAMILY(bestiaryWalkers);
