// The rig rebuild: fresh layers, the worn identifiers and their weapon classes, colours and elements, the
// pictures of the sheet tables, pivots, placements, standing heights and the animations the body steps
// play; then the stat hand-over that ends it.
#include <iterator>
#include <sstream>
#include <string_view>
#include <tuple>

#include "GUI/inventory/itemList.h"
#include "character/EquipmentSheets.h"
#include "character/Player.h"
#include "engine/Log.h"
#include "engine/Printable.h"
#include "mechanics/Handover.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"

namespace {

// The colour and element a rarity code gives the weapons; "holy" leaves the off hand's colour.
struct RarityLook {
    std::int32_t rarity;
    std::uint32_t color;
    const char* element;
    bool offColor;
};

// clang-format off
constexpr RarityLook rarityLooks[] = {
    { 7, Global::colorghostBlue,  "magic",     true},
    { 6, Global::colorBlackItems, "chaos",     true},
    { 5, Global::colorRed,        "lightning", true},
    { 4, Global::colorgreenitem,  "poison",    true},
    { 3, Global::purple,          "gem",       true},
    { 2, Global::orange,          "fire",      true},
    { 1, Global::colorItemBlue,   "ice",       true},
    {-1, Global::colorGrey,       "magic",     true},
    {-2, 0x000000,                "holy",      false},
};

// The body animations every rebuild gives: {name, frames, rate}.
struct Anim {
    const char* name;
    std::vector<int> frames;
    double rate;
};

const std::vector<Anim>& facingAnims() { // helm and chest
    static const std::vector<Anim> a = {{"down", {0}, 0.1}, {"right", {1}, 0.1}, {"left", {2}, 0.1}, {"up", {3}, 0.1}};
    return a;
}
const std::vector<Anim>& capeAnims() {
    static const std::vector<Anim> a = {
        {"down", {0}, 0.1},       {"right", {1}, 0.1},       {"left", {2}, 0.1},      {"up", {3}, 0.1},
        {"walkdown", {0}, 0.1},   {"walkright", {1}, 0.1},   {"walkleft", {2}, 0.1},  {"sneakdown", {0}, 0.1},
        {"sneakright", {1}, 0.1}, {"sneakleft", {2}, 0.1},   {"sneakup", {4, 3}, 0.1}, {"walkup", {5, 4, 3}, 0.2}};
    return a;
}
const std::vector<Anim>& bootsAnims() {
    static const std::vector<Anim> a = {
        {"down", {0}, 0.1},                 {"right", {3}, 0.1},                 {"left", {6}, 0.1},
        {"up", {9}, 0.1},                   {"walkdown", {1, 0, 2, 0}, 0.15},    {"walkright", {4, 3, 5, 3}, 0.15},
        {"walkleft", {7, 6, 8, 6}, 0.15},   {"walkup", {10, 9, 11, 9}, 0.15},    {"sneakdown", {1, 0, 2, 0}, 0.05},
        {"sneakright", {4, 3, 5, 3}, 0.05}, {"sneakleft", {7, 6, 8, 6}, 0.05},   {"sneakup", {10, 9, 11, 9}, 0.05}};
    return a;
}
const std::vector<Anim>& capeSideAnims() {
    static const std::vector<Anim> a = {{"play", {2, 1, 0}, 0.25}, {"still", {0}, 0.25}, {"right", {1}, 0.1}, {"left", {2}, 0.1}};
    return a;
}
const std::vector<Anim>& plumeAnims() {
    static const std::vector<Anim> a = {
        {"down", {0}, 0.1},           {"right", {3}, 0.1},          {"left", {3}, 0.1},          {"up", {7}, 0.1},
        {"walkdown", {0, 1, 2}, 0.22}, {"walkright", {3, 4, 5}, 0.22}, {"walkleft", {3, 4, 5}, 0.22}, {"walkup", {6, 7}, 0.22}};
    return a;
}
const std::vector<Anim>& spinAnims(const char* which) {
    static const std::vector<Anim> helmChest = {{"spinAttack", {2, 0, 1, 3}, 0.2}};
    static const std::vector<Anim> bootsSpin = {{"spinAttack", {6, 0, 3, 9}, 0.2}};
    static const std::vector<Anim> capeSpin = {{"spinAttack", {2, 0, 1, 5}, 0.2}};
    static const std::vector<Anim> sideSpin = {{"spinAttack", {2, 3, 2, 3}, 0.2}};
    const std::string_view w = which;
    return w == "boots" ? bootsSpin : w == "cape" ? capeSpin : w == "side" ? sideSpin : helmChest;
}
const std::vector<Anim>& offhandAnims() {
    static const std::vector<Anim> a = {{"left", {0}, 0.1}, {"up", {3}, 0.1}, {"right", {1}, 0.1}, {"down", {1}, 0.1}};
    return a;
}
// clang-format on

void give(engine::Spritemap& layer, const std::vector<Anim>& anims) {
    for (const Anim& a : anims) layer.add(a.name, a.frames, a.rate, true);
}

void pivotCentre(engine::Spritemap& l) {
    l.originX = l.frameWidth() / 2.0;
    l.originY = l.frameHeight() / 2.0;
}
void pivotFeet(engine::Spritemap& l) {
    l.originX = l.frameWidth() / 2.0;
    l.originY = l.frameHeight();
}

// Where the hero holds its weapons: pivot (frame width /, frame height / and less), x, mirrored, angle,
// base height. The main hand goes by its class.
struct ClassPlacement {
    WeaponClass cls;
    Rig::Placement at;
};
// clang-format off
constexpr ClassPlacement kMainHand[] = {
    {WeaponClass::bow,       {2,   1,   3, 4,  true,  0,  -1}},
    {WeaponClass::staff,     {2,   1.5, 0, -6, false, 0,  -12}},
    {WeaponClass::twoHanded, {1.1, 1.1, 0, 15, true,  0,  -6}},
    {WeaponClass::dagger,    {2,   1,   3, -4, false, 0,  -2}},
    {WeaponClass::spear,     {2,   1.5, 0, -6, false, 90, -6}},
    {WeaponClass::oneHanded, {2,   1,   3, -6, false, 90, -6}},
};
constexpr Rig::Placement kOffDagger{2, 1,   3, -6, false, 90, -2};
constexpr Rig::Placement kOffItem  {2, 2,   0, 6,  false, 0,  -6}; // a shield or a book
constexpr Rig::Placement kOffWeapon{2, 1,   3, 6,  false, 90, -6};
constexpr Rig::Placement kOffSpear {2, 1.5, 0, 6,  false, 90, -6};
// clang-format on

const Rig::Placement& mainHandPlacement(WeaponClass cls) {
    for (const ClassPlacement& r : kMainHand)
        if (r.cls == cls) return r.at;
    return kMainHand[std::size(kMainHand) - 1].at;
}

// Identifiers without a row are logged once each: only a damaged store reaches them.
void unlisted(const char* slot, const std::string& id) {
    if (id.empty()) return;
    engine::log::warnOnce(engine::log::concat("rig|", slot, "|", id), "rig: no sheet for ", slot, " \"", id,
                          "\"; the layer keeps its default picture");
}

std::string cut(const equipment::Sheet& s) {
    return engine::log::concat(s.image.name, " ", s.width, "x", s.height);
}
std::string cut(const std::optional<equipment::Sheet>& s) {
    return s ? cut(*s) : "none";
}
std::string hex(std::uint32_t c) {
    std::ostringstream out;
    out << "0x" << std::hex << std::uppercase;
    out.width(6);
    out.fill('0');
    out << c;
    return out.str();
}

} // namespace

void Player::equipment() {
    // 1. Fresh pictures: nothing of the old ones survives.
    freshPictures();

    // 2. The worn identifiers, the weapon classes, colours and elements (a replica's come with its
    // peer's message).
    if (local()) {
        const PlayerSheet& s = sheet();
        slotHelm_ID = s.helm.id;
        slotCape_ID = s.cape.id;
        slotChest_ID = s.chest.id;
        slotBoots_ID = s.boots.id;
        slotWeapon_01_ID = s.mainHand.id;
        slotWeapon_02_ID = s.offHand.id;
        takeClass(slotWeapon_01_ID);
        offhand = itemList::kindOf(slotWeapon_02_ID).offhandItem();
        for (const RarityLook& r : rarityLooks) {
            if (r.rarity == s.mainRarity) {
                combat->color = r.color;
                magicBoltType = r.element;
            }
            if (r.rarity == s.offRarity && r.offColor) combat->offColor = r.color;
        }
    }

    // 3. Quiver and arrow.
    arrow->visible = false;
    arrows->visible = bow;
    arrow->scale = 1.5;
    magicBolt->scale = 1.25;

    // 4. Pictures by identifier.
    wearSheets();

    // 5. The weapons show only what is worn.
    weapon_01->visible = !slotWeapon_01_ID.empty();
    weapon_02->visible = !slotWeapon_02_ID.empty();

    // 6. The draw order.
    if (!screengrab) graphicSorting();

    // 7. Untinted, in the colourising mode the hit flash and the glow use.
    for (const auto& l : {weapon_01, weapon_02, plume, helm, chest, boots, cape, capeSide}) {
        l->tintMode = engine::TintMode::Colorize;
        l->tintAmount = 0;
    }

    // 8. The kept pictures.
    for (const auto& l : {chargeTimerBar, Spin, SpinFlipped, SpinFX}) pivotCentre(*l);
    Spin->y = SpinFlipped->y = -8;
    SpinFX->y = -4;
    SpinFX->color = combat->color;
    SpinFX->tintMode = engine::TintMode::Colorize;
    SpinFX->tintAmount = 1;

    // 9. Pivots.
    for (const auto& l :
         {arrow, plume, weapon_01, weapon_02, thiefShadow, cape, spincape, spincapeside, capeSide, shadow})
        pivotCentre(*l);
    for (const auto& l : {helm, chest, boots}) pivotFeet(*l);
    if (spinboots) pivotFeet(*spinboots);

    // 10. The bolt sits a little right of and below the weapon's centre, and shows only while casting.
    magicBolt->originX = weapon_01->frameWidth() / 2.0 + 3;
    magicBolt->originY = weapon_01->frameHeight() / 2.0 + 10;
    magicBolt->visible = false;

    // 11 and 12. The weapons in their hands.
    placeWeapons();

    // 13. Standing heights: a taller chest lifts the cape and the helm with it.
    standingHeights();
    plume->y = helm->y - 8;
    shadow->y = 0;
    thiefShadow->y = -10;

    // 14. The spin copies.
    if (spinhelm) pivotFeet(*spinhelm), spinhelm->y = helmPos;
    if (spinchest) pivotFeet(*spinchest), spinchest->y = chestPos;
    if (spinboots) spinboots->y = bootsPos;
    spincape->y = spincapeside->y = capePos;

    // 15. The animations.
    giveAnimations();

    // 16. Dual wielding and the element the Combat hands on.
    combat->dualwield = !slotWeapon_02_ID.empty() && !itemList::kindOf(slotWeapon_02_ID).offhandItem();
    combat->magicBoltType = magicBoltType;

    // 17. The totals, handed to the hero and its companions.
    if (local()) {
        PlayerStats::statsTotal();
        statsTotal();
    }

    logRebuild();
}

void Player::freshPictures() {
    using Slot = equipment::Layer;
    const std::tuple<Layer&, equipment::Sheet&, Slot> layers[] = {
        {helm, cuts.helm, Slot::helm},
        {chest, cuts.chest, Slot::chest},
        {cape, cuts.cape, Slot::cape},
        {capeSide, cuts.capeSide, Slot::capeSide},
        {boots, cuts.boots, Slot::boots},
        {plume, cuts.plume, Slot::plume},
        {weapon_01, cuts.weapon_01, Slot::weapon_01},
        {weapon_02, cuts.weapon_02, Slot::weapon_02},
        {arrow, cuts.arrow, Slot::arrow},
        {arrows, cuts.arrows, Slot::arrows},
        {magicBolt, cuts.magicBolt, Slot::magicBolt},
        {shadow, cuts.shadow, Slot::shadow},
        {spincape, cuts.spincape, Slot::cape},
        {spincapeside, cuts.spincapeside, Slot::capeSide},
    };
    for (const auto& [layer, cut, slot] : layers) wear(layer, cut, equipment::defaultSheet(slot));
    plume->visible = false;
}

void Player::wearSheets() {
    using equipment::Sheet;
    // A listed identifier wears its row; an unlisted one keeps the default and is logged.
    auto worn = [](const char* slot, Layer& layer, Sheet& cut, const std::string& id,
                   std::optional<Sheet> row) {
        if (row)
            wear(layer, cut, *row);
        else
            unlisted(slot, id);
    };
    // A spin copy of an identifier without a row wears the empty slot's.
    auto spinCopy = [](std::optional<Sheet>& cut, Layer& layer, std::optional<Sheet> row,
                       std::optional<Sheet> bare) {
        cut = row ? row : bare;
        layer = cut ? picture(*cut) : nullptr;
    };
    worn("helm", helm, cuts.helm, slotHelm_ID, equipment::helm(slotHelm_ID));
    spinCopy(cuts.spinhelm, spinhelm, equipment::spinHelm(slotHelm_ID), equipment::spinHelm(""));
    worn("boots", boots, cuts.boots, slotBoots_ID, equipment::boots(slotBoots_ID));
    spinCopy(cuts.spinboots, spinboots, equipment::boots(slotBoots_ID), equipment::boots(""));
    worn("chest", chest, cuts.chest, slotChest_ID, equipment::chest(slotChest_ID));
    spinCopy(cuts.spinchest, spinchest, equipment::spinChest(slotChest_ID), equipment::spinChest(""));
    if (auto row = equipment::mainHand(slotWeapon_01_ID)) {
        wear(weapon_01, cuts.weapon_01, *row);
    } else if (!slotWeapon_01_ID.empty()) {
        wear(weapon_01, cuts.weapon_01, equipment::unlistedMainHand());
        unlisted("main hand", slotWeapon_01_ID);
    }
    // A rebuild without a book leaves no book element behind.
    magicBoltType2.reset();
    if (auto row = equipment::eitherHand(slotWeapon_02_ID)) {
        wear(weapon_02, cuts.weapon_02, *row);
    } else if (!bow && !twoHanded) {
        worn("off hand", weapon_02, cuts.weapon_02, slotWeapon_02_ID,
             equipment::shieldOrBook(slotWeapon_02_ID));
        if (auto b = equipment::book(slotWeapon_02_ID)) {
            magicBoltType2 = b->element;
            if (b->pageRate) {
                weapon_02->add("play", {0, 1, 2, 3, 2, 1}, *b->pageRate, true);
                weapon_02->play("play");
            }
        }
    }
    if (staff)
        if (auto row = equipment::staffBolt(slotWeapon_01_ID)) wear(magicBolt, cuts.magicBolt, *row);
    if (auto row = equipment::cape(slotCape_ID)) {
        wear(cape, cuts.cape, row->cape);
        wear(spincape, cuts.spincape, row->cape);
        wear(capeSide, cuts.capeSide, row->side);
        wear(spincapeside, cuts.spincapeside, row->side);
    } else {
        unlisted("cape", slotCape_ID);
    }
    if (slotCape_ID.empty())
        for (const auto& l : {cape, capeSide, spincape, spincapeside}) l->visible = false;
}

void Player::placeWeapons() {
    // 11. The main hand by its class.
    weapon_01Pos = place(*weapon_01, mainHandPlacement(wielded()));
    if (bow) {
        arrow->angle = 90;
        arrow->y = -10;
        arrows->x = -14;
        arrows->y = -20;
    } else if (staff) {
        magicBolt->y = -36;
    }

    // 12. The off hand: every row that holds, in order (a replica's flag need not agree with its item).
    const WeaponClass off = itemList::kindOf(slotWeapon_02_ID).cls;
    if (off == WeaponClass::dagger) weapon_02Pos = place(*weapon_02, kOffDagger);
    if (offhand) weapon_02Pos = place(*weapon_02, kOffItem);
    if (off == WeaponClass::oneHanded || off == WeaponClass::spear)
        weapon_02Pos = place(*weapon_02, off == WeaponClass::spear ? kOffSpear : kOffWeapon);
    weapon_02->y = weapon_02Pos;
}

void Player::giveAnimations() {
    give(*helm, facingAnims());
    give(*chest, facingAnims());
    give(*cape, capeAnims());
    give(*boots, bootsAnims());
    give(*capeSide, capeSideAnims());
    give(*plume, plumeAnims());
    give(*weapon_02, offhandAnims());
    if (magicBoltType == "chaos")
        magicBolt->add("play", {0, 1, 2, 3, 4, 5, 6}, 0.5, true);
    else
        magicBolt->add("play", {0, 1}, 0.35, true);
    magicBolt->play("play");
    if (spinhelm) give(*spinhelm, spinAnims("helm"));
    if (spinchest) give(*spinchest, spinAnims("chest"));
    if (spinboots) give(*spinboots, spinAnims("boots"));
    give(*spincape, spinAnims("cape"));
    give(*spincapeside, spinAnims("side"));
    for (const auto& l : {Spin, SpinFlipped}) {
        l->add("spin", {0, 1, 2, 3, 4, 5, 6, 7}, 0.45, true);
        l->play("spin");
    }
    SpinFX->add("spin", {0, 1, 2, 3, 0, 1, 2, 3, 4, 5}, 0.4, false);
}

void Player::logRebuild() const {
    // A replica's elements are its peer's words: shown as printable as any stranger's text.
    auto opt = [](const std::optional<std::string>& t) {
        return t ? "\"" + engine::printable(*t) + "\"" : std::string("unset");
    };
    engine::log::debug(
        "rig: player ", playerNumber, enemy ? " replica" : "", " helm ", cut(cuts.helm), " chest ",
        cut(cuts.chest), " cape ", slotCape_ID.empty() ? "none" : cut(cuts.cape), " capeSide ",
        slotCape_ID.empty() ? "none" : cut(cuts.capeSide), " boots ", cut(cuts.boots), " weapon_01 ",
        slotWeapon_01_ID.empty() ? "none" : cut(cuts.weapon_01), " weapon_02 ",
        slotWeapon_02_ID.empty() ? "none" : cut(cuts.weapon_02), " magicBolt ", cut(cuts.magicBolt),
        " spinhelm ", cut(cuts.spinhelm), " spinchest ", cut(cuts.spinchest), " spinboots ",
        cut(cuts.spinboots), " | twoHanded ", twoHanded, " spear ", spear, " staff ", staff, " bow ", bow,
        " dagger ", dagger, " offhand ", offhand, " dualwield ", combat->dualwield, " | color ",
        hex(combat->color), " offColor ", hex(combat->offColor), " magicBoltType ", opt(magicBoltType),
        " magicBoltType2 ", opt(magicBoltType2), " | twoHandBonus ", combat->twoHandBonus);
}

void Player::statsTotal() {
    if (enemy) return; // a replica's numbers come with its peer's messages
    const FighterStats t = PlayerStats::totals(playerNumber);

    Damage = t.Damage;
    oDamage = t.offDamage;
    damageDrain = t.DamageDrain;
    offDamageDrain = t.offDamageDrain;
    attackspeed = t.attackSpeed;
    offAttackspeed = t.offAttackSpeed;
    maxHealth = t.maxHP;
    Health = sheet().Health;
    Armor = engine::toInt32(t.armor);
    magicArmor = engine::toInt32(t.magicArmor);
    runSpeed = t.runSpeed * 0.01;
    maxStam = engine::toInt32(t.maxStam);

    // Caps and rates only: the current hit points and stamina stay. Only a hero's armour buff ends, so
    // only a hero's heart remembers the armour to go back to.
    applyTo(*heart, *combat, t);
    heart->OldArmor = Armor;
    heart->OldMagicArmor = magicArmor;
    combat->twoHandBonus = itemList::kindOf(slotWeapon_01_ID).twoHandBonus;
}
