// The rig rebuild as far as the bare hero needs it (fresh layers, the worn identifiers and their weapon
// classes, colours and elements, the empty-slot pictures, pivots, standing heights and the body
// animations) and the stat hand-over that ends it.
#include <string_view>

#include "character/EquipmentSheets.h"
#include "character/Player.h"
#include "engine/Log.h"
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
    using equipment::Layer;
    // 1. Fresh pictures: nothing of the old ones survives.
    helm = picture(Layer::helm);
    chest = picture(Layer::chest);
    cape = picture(Layer::cape);
    capeSide = picture(Layer::capeSide);
    boots = picture(Layer::boots);
    plume = picture(Layer::plume);
    plume->visible = false;
    weapon_01 = picture(Layer::weapon_01);
    weapon_02 = picture(Layer::weapon_02);
    arrow = picture(Layer::arrow);
    arrows = picture(Layer::arrows);
    magicBolt = picture(Layer::magicBolt);
    shadow = picture(Layer::shadow);
    spincape = picture(Layer::cape);
    spincapeside = picture(Layer::capeSide);
    spinhelm = spinchest = spinboots = nullptr;

    // 2. The worn identifiers, the weapon classes, colours and elements.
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
        magicBoltType2 = bookElement();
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

    // 4. Pictures by identifier. The worn items' rows come with the equipment rig; until then only the
    // empty slots have rows, and an item without one keeps the layer's default.
    if (auto sheet = equipment::helm(slotHelm_ID)) helm = picture(*sheet);
    if (auto sheet = equipment::spinHelm(slotHelm_ID)) spinhelm = picture(*sheet);
    if (auto sheet = equipment::boots(slotBoots_ID)) boots = picture(*sheet), spinboots = picture(*sheet);
    if (auto sheet = equipment::chest(slotChest_ID)) chest = picture(*sheet);
    if (auto sheet = equipment::spinChest(slotChest_ID)) spinchest = picture(*sheet);
    if (!slotWeapon_01_ID.empty()) weapon_01 = picture(equipment::unlistedMainHand());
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

    // 10. The bolt shows only while a staff draws (its pivot on the weapon comes with the equipment rig).
    magicBolt->visible = false;
    // (11 and 12, the weapon placements, come with the equipment rig.)

    // 13. Standing heights.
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

    // 15. The body animations.
    give(*helm, facingAnims());
    give(*chest, facingAnims());
    give(*cape, capeAnims());
    give(*boots, bootsAnims());
    give(*capeSide, capeSideAnims());
    give(*plume, plumeAnims());
    give(*weapon_02, offhandAnims());

    // 16. Dual wielding and the element the Combat hands on.
    const std::string_view off = slotWeapon_02_ID;
    combat->dualwield = !off.empty() && !std::string_view(off).starts_with("shield") &&
                        !std::string_view(off).starts_with("book");
    combat->magicBoltType = magicBoltType;

    // 17. The totals, handed to the hero and its companions.
    if (local()) {
        PlayerStats::statsTotal();
        statsTotal();
    }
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
