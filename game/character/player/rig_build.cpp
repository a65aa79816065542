// The rig rebuild: fresh layers, the worn identifiers and their weapon classes, colours and elements, the
// pictures of the sheet tables, pivots, placements, standing heights and the animations the body steps
// play; then the stat hand-over that ends it.
#include <sstream>
#include <string_view>

#include "character/EquipmentSheets.h"
#include "character/Player.h"
#include "engine/Log.h"
#include "engine/Printable.h"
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

// The worn identifiers of one player's sheet.
struct Slots {
    const std::string &helm, &cape, &chest, &boots, &weapon_01, &weapon_02;
    std::int32_t weapon_01rarity, weapon_02rarity;
};

Slots slotsOf(int playerNumber) {
    using P = PlayerStats;
    if (playerNumber == 1)
        return {P::player2slotHelm_ID,         P::player2slotCape_ID,        P::player2slotChest_ID,
                P::player2slotBoots_ID,        P::player2slotWeapon_01_ID,   P::player2slotWeapon_02_ID,
                P::player2slotWeapon_01rarity, P::player2slotWeapon_02rarity};
    return {P::slotHelm_ID,      P::slotCape_ID,      P::slotChest_ID,        P::slotBoots_ID,
            P::slotWeapon_01_ID, P::slotWeapon_02_ID, P::slotWeapon_01rarity, P::slotWeapon_02rarity};
}

} // namespace

void Player::equipment() {
    using Slot = equipment::Layer;
    using equipment::Sheet;
    auto fresh = [](PlayerRig::Layer& layer, Sheet& cut, const Sheet& sheet) {
        cut = sheet;
        layer = picture(sheet);
    };
    // 1. Fresh pictures: nothing of the old ones survives.
    fresh(helm, cuts.helm, equipment::defaultSheet(Slot::helm));
    fresh(chest, cuts.chest, equipment::defaultSheet(Slot::chest));
    fresh(cape, cuts.cape, equipment::defaultSheet(Slot::cape));
    fresh(capeSide, cuts.capeSide, equipment::defaultSheet(Slot::capeSide));
    fresh(boots, cuts.boots, equipment::defaultSheet(Slot::boots));
    fresh(plume, cuts.plume, equipment::defaultSheet(Slot::plume));
    plume->visible = false;
    fresh(weapon_01, cuts.weapon_01, equipment::defaultSheet(Slot::weapon_01));
    fresh(weapon_02, cuts.weapon_02, equipment::defaultSheet(Slot::weapon_02));
    fresh(arrow, cuts.arrow, equipment::defaultSheet(Slot::arrow));
    fresh(arrows, cuts.arrows, equipment::defaultSheet(Slot::arrows));
    fresh(magicBolt, cuts.magicBolt, equipment::defaultSheet(Slot::magicBolt));
    fresh(shadow, cuts.shadow, equipment::defaultSheet(Slot::shadow));
    fresh(spincape, cuts.spincape, equipment::defaultSheet(Slot::cape));
    fresh(spincapeside, cuts.spincapeside, equipment::defaultSheet(Slot::capeSide));

    // 2. The worn identifiers, the weapon classes, colours and elements (a replica's come with its
    // peer's message).
    if (local()) {
        const Slots s = slotsOf(playerNumber);
        slotHelm_ID = s.helm;
        slotCape_ID = s.cape;
        slotChest_ID = s.chest;
        slotBoots_ID = s.boots;
        slotWeapon_01_ID = s.weapon_01;
        slotWeapon_02_ID = s.weapon_02;
        const std::string_view main = slotWeapon_01_ID, off = slotWeapon_02_ID;
        twoHanded = std::string_view(main).starts_with("great_axe") ||
                    std::string_view(main).starts_with("great_sword") ||
                    std::string_view(main).starts_with("blade");
        spear = std::string_view(main).starts_with("spear");
        staff = std::string_view(main).starts_with("staff");
        bow = std::string_view(main).starts_with("bow");
        dagger = std::string_view(main).starts_with("dagger");
        offhand = std::string_view(off).starts_with("shield") || std::string_view(off).starts_with("book");
        for (const RarityLook& r : rarityLooks) {
            if (r.rarity == s.weapon_01rarity) {
                combat->color = r.color;
                magicBoltType = r.element;
            }
            if (r.rarity == s.weapon_02rarity && r.offColor) combat->offColor = r.color;
        }
    }

    // 3. Quiver and arrow.
    arrow->visible = false;
    arrows->visible = bow;
    arrow->scale = 1.5;
    magicBolt->scale = 1.25;

    // 4. Pictures by identifier. A spin copy of an identifier without a row wears the empty slot's.
    auto spinCopy = [](std::optional<Sheet>& cut, PlayerRig::Layer& layer, std::optional<Sheet> row,
                       std::optional<Sheet> bare) {
        cut = row ? row : bare;
        layer = cut ? picture(*cut) : nullptr;
    };
    if (auto row = equipment::helm(slotHelm_ID))
        fresh(helm, cuts.helm, *row);
    else
        unlisted("helm", slotHelm_ID);
    spinCopy(cuts.spinhelm, spinhelm, equipment::spinHelm(slotHelm_ID), equipment::spinHelm(""));
    if (auto row = equipment::boots(slotBoots_ID))
        fresh(boots, cuts.boots, *row);
    else
        unlisted("boots", slotBoots_ID);
    spinCopy(cuts.spinboots, spinboots, equipment::boots(slotBoots_ID), equipment::boots(""));
    if (auto row = equipment::chest(slotChest_ID))
        fresh(chest, cuts.chest, *row);
    else
        unlisted("chest", slotChest_ID);
    spinCopy(cuts.spinchest, spinchest, equipment::spinChest(slotChest_ID), equipment::spinChest(""));
    if (auto row = equipment::mainHand(slotWeapon_01_ID)) {
        fresh(weapon_01, cuts.weapon_01, *row);
    } else if (!slotWeapon_01_ID.empty()) {
        fresh(weapon_01, cuts.weapon_01, equipment::unlistedMainHand());
        unlisted("main hand", slotWeapon_01_ID);
    }
    // A rebuild without a book leaves no book element behind.
    magicBoltType2.reset();
    if (auto row = equipment::eitherHand(slotWeapon_02_ID)) {
        fresh(weapon_02, cuts.weapon_02, *row);
    } else if (!bow && !twoHanded) {
        if (auto row2 = equipment::shieldOrBook(slotWeapon_02_ID)) {
            fresh(weapon_02, cuts.weapon_02, *row2);
            if (auto b = equipment::book(slotWeapon_02_ID)) {
                magicBoltType2 = b->element;
                if (b->pageRate) {
                    weapon_02->add("play", {0, 1, 2, 3, 2, 1}, *b->pageRate, true);
                    weapon_02->play("play");
                }
            }
        } else {
            unlisted("off hand", slotWeapon_02_ID);
        }
    }
    if (staff)
        if (auto row = equipment::staffBolt(slotWeapon_01_ID)) fresh(magicBolt, cuts.magicBolt, *row);
    if (auto row = equipment::cape(slotCape_ID)) {
        fresh(cape, cuts.cape, row->cape);
        fresh(spincape, cuts.spincape, row->cape);
        fresh(capeSide, cuts.capeSide, row->side);
        fresh(spincapeside, cuts.spincapeside, row->side);
    } else {
        unlisted("cape", slotCape_ID);
    }
    if (slotCape_ID.empty())
        for (const auto& l : {cape, capeSide, spincape, spincapeside}) l->visible = false;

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
    const double w1 = weapon_01->frameWidth(), h1 = weapon_01->frameHeight();
    magicBolt->originX = w1 / 2 + 3;
    magicBolt->originY = h1 / 2 + 10;
    magicBolt->visible = false;

    // 11. Main-hand placement, by the first class that holds.
    auto place = [](engine::Spritemap& l, double ox, double oy, double x, bool flipped, double angle) {
        l.originX = ox, l.originY = oy;
        l.x = x, l.flipped = flipped, l.angle = angle;
    };
    if (bow) {
        place(*weapon_01, w1 / 2, h1 - 3, 4, true, 0);
        weapon_01Pos = -1;
        arrow->angle = 90;
        arrow->y = -10;
        arrows->x = -14;
        arrows->y = -20;
    } else if (staff) {
        place(*weapon_01, w1 / 2, h1 / 1.5, -6, false, 0);
        weapon_01Pos = -12;
        magicBolt->y = -36;
    } else if (twoHanded) {
        place(*weapon_01, w1 / 1.1, h1 / 1.1, 15, true, 0);
        weapon_01Pos = -6;
    } else if (dagger) {
        place(*weapon_01, w1 / 2, h1 - 3, -4, false, 0);
        weapon_01Pos = -2;
    } else if (spear) {
        place(*weapon_01, w1 / 2, h1 / 1.5, -6, false, 90);
        weapon_01Pos = -6;
    } else {
        place(*weapon_01, w1 / 2, h1 - 3, -6, false, 90);
        weapon_01Pos = -6;
    }

    // 12. Off-hand placement: every row that holds, in order.
    const std::string_view off = slotWeapon_02_ID;
    const double w2 = weapon_02->frameWidth(), h2 = weapon_02->frameHeight();
    if (off.starts_with("dagger")) {
        place(*weapon_02, w2 / 2, h2 - 3, -6, false, 90);
        weapon_02Pos = -2;
    }
    if (offhand) {
        place(*weapon_02, w2 / 2, h2 / 2, 6, false, 0);
        weapon_02Pos = -6;
    }
    if (off.starts_with("sword") || off.starts_with("hammer") || off.starts_with("axe") ||
        off.starts_with("spear")) {
        place(*weapon_02, w2 / 2, off.starts_with("spear") ? h2 / 1.5 : h2 - 3, 6, false, 90);
        weapon_02Pos = -6;
    }
    weapon_02->y = weapon_02Pos;

    // 13. Standing heights: a taller chest lifts the cape and the helm with it.
    chestPos = -3;
    capePos = 6 - chest->frameHeight();
    helmPos = capePos - 2;
    capeSidePos = -7;
    bootsPos = 0;
    helm->y = helmPos;
    chest->y = chestPos;
    cape->y = capePos;
    capeSide->y = capeSidePos;
    boots->y = bootsPos;
    plume->y = helm->y - 8;
    shadow->y = 0;
    thiefShadow->y = -10;

    // 14. The spin copies.
    if (spinhelm) pivotFeet(*spinhelm), spinhelm->y = helmPos;
    if (spinchest) pivotFeet(*spinchest), spinchest->y = chestPos;
    if (spinboots) spinboots->y = bootsPos;
    spincape->y = spincapeside->y = capePos;

    // 15. The animations.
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

    // 16. Dual wielding and the element the Combat hands on.
    combat->dualwield = !off.empty() && !off.starts_with("shield") && !off.starts_with("book");
    combat->magicBoltType = magicBoltType;

    // 17. The totals, handed to the hero and its companions.
    if (local()) {
        PlayerStats::statsTotal();
        statsTotal();
    }

    logRebuild();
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

namespace {

// One player's totals, as the hand-over reads them.
struct Totals {
    double &finalDamage, &oFinalDamage, &damage, &oDamage, &attackSpeed, &offAttackSpeed, &maxHealth, &Health;
    std::int32_t &armor, &magicArmor;
    double &runSpeed, &maxStam;
    std::int32_t &block, &dodge, &parry, &phase, &regen, &buff, &berserk;
    std::int32_t &crit, &superCrit, &cleave, &superCleave, &proc, &superProc, &holy, &superSmite, &lifeSteal,
        &chop, &deathStrike, &stun;
    std::int32_t& intel;
};

Totals totalsOf(int playerNumber) {
    using P = PlayerStats;
    if (playerNumber == 1)
        return {P::Player2finalDamage, P::Player2oFinalDamage,   P::Player2damage,      P::Player2oDamage,
                P::Player2attackSpeed, P::Player2offAttackSpeed, P::Player2maxHealth,   P::Player2Health,
                P::Player2armor,       P::Player2magicArmor,     P::Player2runSpeed,    P::Player2maxStam,
                P::Player2block,       P::Player2dodge,          P::Player2parry,       P::Player2phase,
                P::Player2regen,       P::Player2buff,           P::Player2berserk,     P::Player2crit,
                P::Player2superCrit,   P::Player2cleave,         P::Player2superCleave, P::Player2proc,
                P::Player2superProc,   P::Player2holy,           P::Player2superSmite,  P::Player2lifeSteal,
                P::Player2chop,        P::Player2deathStrike,    P::Player2stun,        P::Player2intel};
    return {P::finalDamage, P::oFinalDamage, P::damage,     P::oDamage,    P::attackSpeed, P::offAttackSpeed,
            P::maxHealth,   P::Health,       P::armor,      P::magicArmor, P::runSpeed,    P::maxStam,
            P::block,       P::dodge,        P::parry,      P::phase,      P::regen,       P::buff,
            P::berserk,     P::crit,         P::superCrit,  P::cleave,     P::superCleave, P::proc,
            P::superProc,   P::holy,         P::superSmite, P::lifeSteal,  P::chop,        P::deathStrike,
            P::stun,        P::intel};
}

// The chance of a "TwoHanded" hit by the main weapon; the first prefix that matches wins.
std::int32_t twoHandBonus(std::string_view main) {
    // clang-format off
    static constexpr std::pair<std::string_view, std::int32_t> rows[] = {
        {"hammer", 10}, {"axe", 5}, {"great_axe", 25}, {"great_sword", 15},
    };
    // clang-format on
    for (const auto& [prefix, bonus] : rows)
        if (std::string_view(main).starts_with(prefix)) return bonus;
    return 0;
}

} // namespace

void Player::statsTotal() {
    if (enemy) return; // a replica's numbers come with its peer's messages
    const Totals t = totalsOf(playerNumber);

    Damage = t.finalDamage;
    oDamage = t.oFinalDamage;
    damageDrain = t.damage;
    offDamageDrain = t.oDamage;
    attackspeed = t.attackSpeed;
    offAttackspeed = t.offAttackSpeed;
    maxHealth = t.maxHealth;
    Health = t.Health;
    Armor = t.armor;
    magicArmor = t.magicArmor;
    runSpeed = t.runSpeed * 0.01;
    maxStam = engine::toInt32(t.maxStam);

    // Caps and rates only: the current hit points and stamina stay.
    heart->armor = heart->OldArmor = Armor;
    heart->magicArmor = heart->OldMagicArmor = magicArmor;
    heart->MaxHP = maxHealth;
    heart->block = t.block;
    heart->dodge = t.dodge;
    heart->parry = t.parry;
    heart->phase = t.phase;
    heart->regen = t.regen;
    heart->buff = t.buff;
    heart->berserk = t.berserk;

    combat->Damage = Damage;
    combat->offDamage = oDamage;
    combat->DamageDrain = damageDrain;
    combat->offDamageDrain = offDamageDrain;
    combat->armor = Armor;
    combat->attackSpeed = attackspeed;
    combat->offAttackSpeed = offAttackspeed;
    combat->twoHandBonus = twoHandBonus(slotWeapon_01_ID);
    combat->crit = t.crit;
    combat->superCrit = t.superCrit;
    combat->cleave = t.cleave;
    combat->superCleave = t.superCleave;
    combat->proc = t.proc;
    combat->superProc = t.superProc;
    combat->holy = t.holy;
    combat->superSmite = t.superSmite;
    combat->lifeSteal = t.lifeSteal;
    combat->chop = t.chop;
    combat->deathStrike = t.deathStrike;
    combat->stun = t.stun;
    combat->Int = t.intel;
}
