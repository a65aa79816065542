#include "enemies/level_01/Humanoid.h"

#include "FX/DialogueBox.h"
#include "enemies/Bestiary.h"
#include "enemies/level_01/HumanoidGear.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/Combat.h"
#include "mechanics/Heart.h"
#include "scripts/Global.h"

namespace {

using Layer = std::shared_ptr<engine::Spritemap>;
using equipment::Sheet;
using equipment::Wearer;
using W = WeaponClass;

std::string pick(const std::vector<std::string_view>& list) {
    if (list.empty()) return "";
    return std::string(list[static_cast<std::size_t>(engine::rand(static_cast<int>(list.size())))]);
}

// A body layer's sheet: its row, else the human's bare one.
Sheet bodySheet(std::optional<Sheet> (*table)(std::string_view, Wearer), equipment::Layer layer,
                std::string_view id) {
    return table(id, Wearer::human).value_or(equipment::defaultSheet(layer, Wearer::human));
}

// How the human holds its weapons, by the main weapon's class: the main hand's placement (pivot: frame
// width /, frame height / and less; x, mirrored, angle, base height), what the off hand does, and the
// class's swing speed (a bow keeps the base's). A spear differs from the other one-handed weapons only
// in its pivot.
enum class OffHand { asIs, centred, twin, hidden };
struct Hold {
    WeaponClass cls;
    Rig::Placement main;
    OffHand off;
    double attackSpeed; // 0: left as it is
};
// clang-format off
constexpr Hold kHolds[] = {
    {W::bow,       {2,   1,   3, 4,  true,  0, -1},  OffHand::asIs,    0},
    {W::staff,     {2,   2,   0, -6, false, 0, -12}, OffHand::centred, 0.01},
    {W::twoHanded, {1.1, 1.1, 0, 15, true,  0, -8},  OffHand::hidden,  0.02},
    {W::dagger,    {2,   1,   3, -4, false, 0, -4},  OffHand::twin,    0.04},
    {W::spear,     {2,   1.5, 0, -6, false, 0, -8},  OffHand::centred, 0.03},
    {W::oneHanded, {2,   1,   3, -6, false, 0, -8},  OffHand::centred, 0.03},
};
constexpr Rig::Placement kOffCentred{2, 2, 0, 6,  false, 0, -8};
constexpr Rig::Placement kOffTwin   {2, 1, 3, 4,  true,  0, -4}; // the dagger's mirrored twin
// clang-format on

const Hold& holdOf(WeaponClass cls) {
    for (const Hold& h : kHolds)
        if (h.cls == cls) return h;
    return kHolds[std::size(kHolds) - 1];
}

} // namespace

Humanoid::Humanoid(std::int32_t x, std::int32_t y, std::string enemyName) {
    this->x = x;
    this->y = y;
    this->enemyName = std::move(enemyName);
    human = true;
    equipment();
    addSprite();
    updateGfxList();
    for (auto [layer, pos] : {std::pair{weapon_01, weapon_01Pos},
                              {weapon_02, weapon_02Pos},
                              {helm, helmPos},
                              {spr, chestPos},
                              {boots, bootsPos},
                              {cape, capePos},
                              {capeSide, capeSidePos}})
        layer->y = pos;
    shadow->y = -1;
    color = Global::colorBloodRed;
    engine::log::debug("Humanoid \"", this->enemyName, "\": helm \"", slotHelm_ID, "\" chest \"",
                       slotChest_ID, "\" boots \"", slotBoots_ID, "\" cape \"", slotCape_ID, "\" main \"",
                       slotWeapon_01_ID, "\" off \"", slotWeapon_02_ID, "\" (", weaponClass(), ")");
}

// --- Equipment ------------------------------------------------------------------------------------------

void Humanoid::equipment() {
    using equipment::Layer;
    // 1. The slots and the name's extras. A name without an outfit wears nothing.
    if (const humanoidgear::Outfit* o = humanoidgear::outfit(enemyName)) {
        slotHelm_ID = o->helm;
        slotChest_ID = o->chest;
        slotBoots_ID = o->boots;
        slotWeapon_01_ID = pick(o->mainHand);
        slotWeapon_02_ID = pick(o->offHand);
        slotCape_ID = o->cape;
        miniBoss = o->miniBoss;
        NPCDialogue = o->line;
        if (!o->enemyType.empty()) enemyType = std::string(o->enemyType);
    }

    // 2. The layers the lookups may keep.
    weapon_02 = picture(equipment::defaultSheet(Layer::weapon_02, Wearer::human));
    magicBolt = picture(equipment::defaultSheet(Layer::magicBolt, Wearer::human));
    arrow = picture(equipment::defaultSheet(Layer::arrow, Wearer::human));
    magicBolt->centerOrigin();
    arrow->centerOrigin();
    arrow->scale = 1.5;

    // 3. The body; the chest is the base's body sprite.
    const Sheet helmCut = bodySheet(equipment::helm, Layer::helm, slotHelm_ID),
                chestCut = bodySheet(equipment::chest, Layer::chest, slotChest_ID),
                bootsCut = bodySheet(equipment::boots, Layer::boots, slotBoots_ID);
    helm = picture(helmCut);
    spr = chest = picture(chestCut);
    boots = picture(bootsCut);
    helmHeight = helmCut.height;
    chestHeight = chestCut.height;
    bootsHeight = bootsCut.height;

    // 4. The main weapon and its class (an empty hand keeps a hidden sword); a staff brings its bolt and
    // element, a dagger its twin.
    const std::optional<Sheet> weapon = equipment::mainHand(slotWeapon_01_ID, Wearer::human);
    const Sheet mainCut = weapon.value_or(equipment::unlistedMainHand());
    weapon_01 = picture(mainCut);
    weapon_01->visible = weapon.has_value();
    takeClass(slotWeapon_01_ID);
    if (staff) {
        if (auto bolt = equipment::staffBolt(slotWeapon_01_ID)) magicBolt = picture(*bolt);
        magicBolt->centerOrigin();
        magicBoltType = std::string(humanoidgear::staffElement(slotWeapon_01_ID));
    }
    if (dagger) weapon_02 = picture(mainCut);

    // The off-hand's own sheet beside a one-handed weapon (before it is shown).
    if (!dagger && !bow && !twoHanded)
        if (auto row = equipment::shieldOrBook(slotWeapon_02_ID, Wearer::human)) weapon_02 = picture(*row);
    // Shown while the off hand holds something.
    weapon_02->visible = !slotWeapon_02_ID.empty();

    // 7. The cape and its side flap.
    const auto worn = equipment::cape(slotCape_ID, Wearer::human);
    cape = picture(worn ? worn->cape : equipment::defaultSheet(Layer::cape, Wearer::human));
    capeSide = picture(worn ? worn->side : equipment::defaultSheet(Layer::capeSide, Wearer::human));
    cape->visible = capeSide->visible = worn.has_value();

    // 8. Where the weapons sit and how fast they swing.
    placeByClass();

    // 9. The body layers stand on their feet; the cape hangs from its centre.
    for (const auto& [layer, cut] : {std::pair{helm, helmCut}, {spr, chestCut}, {boots, bootsCut}}) {
        layer->originX = cut.width / 2.0;
        layer->originY = cut.height;
    }
    cape->centerOrigin();
    capeSide->centerOrigin();
    standingHeights();
    weapon_01->y = weapon_01Pos;
    weapon_02->y = weapon_02Pos;
    shadow->y = -1;

    addAnimations();
}

void Humanoid::placeByClass() {
    const Hold& hold = holdOf(wielded());
    weapon_01Pos = place(*weapon_01, hold.main);
    switch (hold.off) {
    case OffHand::asIs:
        break;
    case OffHand::centred:
        weapon_02Pos = place(*weapon_02, kOffCentred);
        break;
    case OffHand::twin:
        weapon_02Pos = place(*weapon_02, kOffTwin);
        weapon_02->visible = true;
        break;
    case OffHand::hidden:
        weapon_02->visible = false;
        break;
    }
    if (hold.attackSpeed > 0) attackSpeed = hold.attackSpeed;
    if (bow) {
        arrow->angle = 90;
        arrow->y = -10;
    }
}

void Humanoid::addAnimations() {
    for (const Layer& l : {helm, spr, cape, weapon_02}) {
        l->add("down", {0}, 0.1);
        l->add("right", {1}, 0.1);
        l->add("left", {2}, 0.1);
        l->add("up", {3}, 0.1);
    }
    capeSide->add("still", {0}, 0.25);
    boots->add("down", {0}, 0.1);
    boots->add("right", {3}, 0.1);
    boots->add("left", {6}, 0.1);
    boots->add("up", {9}, 0.1);
    boots->add("walkdown", {1, 0, 2, 0}, 0.1);
    boots->add("walkright", {4, 3, 5, 3}, 0.1);
    boots->add("walkleft", {7, 6, 8, 6}, 0.1);
    boots->add("walkup", {10, 9, 11, 9}, 0.1);
    magicBolt->add("play", {0, 1}, 0.35);
    magicBolt->play("play");
}

// --- Construction steps the base knows -----------------------------------------------------------------

void Humanoid::fitHitbox() {
    setHitbox(8, 12, 4, 12);
}

void Humanoid::addSprite() {
    for (const Layer& l : {spr, helm, boots, cape, capeSide}) l->tintMode = engine::TintMode::Colorize;
    statsList();
    addStats();
}

void Humanoid::updateGfxList() {
    gfxList = std::make_shared<engine::GraphicList>(std::initializer_list<std::shared_ptr<engine::Graphic>>{
        shadow, boots, spr, cape, helm, weapon_02, weapon_01, attackWarn, HPinfoBG, HPinfo});
    graphic = gfxList;
    using L = std::initializer_list<std::shared_ptr<engine::Graphic>>;
    orders_[0] = std::make_shared<engine::GraphicList>(L{shadow, capeSide, boots, spr, cape, helm, weapon_02,
                                                         weapon_01, magicBolt, arrow, HPinfoBG, HPinfo});
    orders_[1] = std::make_shared<engine::GraphicList>(
        L{shadow, arrow, weapon_01, weapon_02, boots, helm, spr, cape, magicBolt, HPinfoBG, HPinfo});
    orders_[2] = std::make_shared<engine::GraphicList>(L{shadow, capeSide, boots, spr, cape, helm, weapon_01,
                                                         weapon_02, magicBolt, arrow, HPinfoBG, HPinfo});
    orders_[3] = std::make_shared<engine::GraphicList>(L{shadow, capeSide, boots, spr, cape, weapon_01, helm,
                                                         weapon_02, magicBolt, arrow, HPinfoBG, HPinfo});
    orders_[4] = std::make_shared<engine::GraphicList>(
        L{shadow, boots, spr, cape, helm, weapon_02, weapon_01, magicBolt, arrow, HPinfoBG, HPinfo});
}

const std::shared_ptr<engine::GraphicList>& Humanoid::drawOrder(const std::string& facing) const {
    if (facing == "right") return orders_[0];
    if (facing == "up") return orders_[1];
    if (facing == "left") return orders_[twoHanded ? 2 : 3];
    return orders_[4];
}

// --- The frame ------------------------------------------------------------------------------------------

void Humanoid::update() {
    if (removing()) return; // turned away at entry, as the base is
    const bool dialogue = scene() && scene()->has<DialogueBox>();

    // 1. The ambusher waits unhurt and silent until clicked, speaks once the hero stands in its column,
    // and fights only once it is struck.
    if (miniBoss) {
        if (dialogue) combat->enemyCheck = false;
        if (!beginHunter) {
            userInteraction();
            setType("solid");
            heart->HP = maxHP;
            combat->enemyCheck = false;
        } else if (!heart->death && !dialogue) {
            setType("enemy");
        }
        if (beginHunter && heart->hit) alerted = true;
        if (!beginHunter && mouseClick && !dialogue && collide("player", x, Global::PlayerY)) {
            mouseClick = false;
            scene()->add(std::make_shared<DialogueBox>(static_cast<int>(x), static_cast<int>(y), NPCDialogue,
                                                       false, enemyName));
            beginHunter = true;
        }
    }

    // 2. The bar over the head.
    HPinfo->y = HPinfoBG->y = -(chestHeight + bootsHeight + helmHeight) - 2.0;

    // 3. The order of the facing, its offset cleared.
    gfxList = drawOrder(combat->dir);
    gfxList->x = gfxList->y = 0;
    graphic = gfxList;

    // 4. The rig follows the chest, which the base tints and fades.
    for (const Layer& l : {helm, boots, cape, capeSide}) {
        l->color = spr->color;
        l->tintAmount = spr->tintAmount;
    }
    for (const Layer& l : {helm, boots, weapon_01, weapon_02, cape, capeSide, arrow}) l->alpha = spr->alpha;

    animation_walk();

    // 6. Standing to swing.
    if (combat->enemyCheck) {
        helm->play(combat->dir);
        for (const Layer& l : {spr, boots, cape}) l->play(helm->currentAnim());
        capeSide->play("still");
    }

    // Falling, or turned to the fight.
    if (heart->death) {
        deathFall();
    } else if (!heart->stunned) {
        combatDir();
    } else if (!bow) {
        weapon_01->angle = 0;
    }

    Enemy::update();
}

void Humanoid::animation_walk() {
    switch (boots->frame()) {
    case 0:
    case 3:
    case 6:
    case 9:
        shadow->y = 0;
        gfxList->x = gfxList->y = 0;
        break;
    case 1:
    case 2:
    case 4:
    case 5:
    case 7:
    case 8:
    case 10:
    case 11:
        shadow->y = 3;
        gfxList->y = -3;
        break;
    default:
        break;
    }
}

void Humanoid::deathFall() {
    boots->play(combat->dir);
    for (const Layer& l : {cape, capeSide, arrow, magicBolt, shadow, weapon_01, weapon_02})
        l->visible = false;
    const double t = deathTimer;
    if (t > 0.5 && t < 1) {
        helm->y += 0.1;
        spr->y += 0.1;
        for (const Layer& l : {spr, helm, boots}) l->angle -= 0.1;
    } else if (t > 0.2 && t < 0.5) {
        if (helm->y < shadow->y - 6) helm->y += 0.3;
        if (spr->y < shadow->y - 10) spr->y += 0.3;
        spr->angle -= 2;
        helm->angle -= 2;
        helm->x += 0.2;
        boots->angle -= 2;
    } else if (t > 0.1 && t < 0.2) {
        if (boots->y < -2) boots->y += 0.2;
        if (helm->y < -2) helm->y += 0.2;
        if (spr->y < -3) spr->y += 0.2;
        for (const Layer& l : {spr, helm, boots}) l->angle -= 1;
        helm->x += 0.1;
    } else if (t > 0 && t < 0.1) {
        boots->x = -1, boots->y = -2;
        helm->x = 6, helm->y = -4;
        spr->x = 0, spr->y = -3;
        for (const Layer& l : {spr, helm, boots}) l->angle = -90;
    }
}

void Humanoid::specificAnimation() {
    const std::string& dir = combat->dir;
    // The body faces the fight.
    spr->play(dir);
    helm->play(spr->currentAnim());
    weapon_02->play(helm->currentAnim());
    // 2. The bolt in the hand through the last 49 updates before each cast.
    magicBolt->visible = enemyType == "Mage" && rangedAttackTimer > 0.01 && rangedAttackTimer < 0.5;
    // 3. The nocked arrow through the last 32 updates before each shot; it is never grown back.
    arrow->visible = enemyType == "Scout" && rangedAttackTimer < 0.5;
    if (arrow->visible && arrow->scale > 1) arrow->scale -= 0.01;
    // The cape's side flap on the far side.
    capeSide->x = dir == "left" ? 8 : -8;
    capeSide->flipped = dir == "left";

    // The feet and the cape: facing down while waiting, walking while out of reach.
    auto faceDown = [&] {
        combat->dir = "down";
        helm->play("down");
        for (const Layer& l : {spr, boots, cape}) l->play(helm->currentAnim());
        capeSide->play("still");
    };
    if (miniBoss && !beginHunter) {
        faceDown();
        setType("solid");
        weapon_01->visible = weapon_02->visible = false;
    } else if (miniBoss && !alerted) {
        faceDown();
    } else if (!combat->enemyCheck && !bestiary::heroBeside(*this) && rangedAttackTimer > 0.99) {
        boots->play("walk" + dir);
        cape->play(dir);
        capeSide->play("still");
        if (miniBoss) {
            weapon_01->visible = true;
            if (!slotWeapon_02_ID.empty() && !twoHanded) weapon_02->visible = true;
        }
    } else {
        boots->play(dir);
        cape->play(dir);
        capeSide->play("still");
    }

    if (combat->enemyCheck) stoptimer = 1; // a swing stops the walk
}

void Humanoid::animation() {
    if (!combat->attackPrep) return; // no warning mark either
    const std::string& dir = combat->dir;
    if (dir == "up") gfxList->y = 1;
    if (dir == "down") gfxList->y = -1;
    if (dir == "left") gfxList->x = 1, gfxList->y = 1;
    if (dir == "right") gfxList->x = -1, gfxList->y = 1;
}

void Humanoid::combatCTRL() {
    // A hit only makes the body jump: no swell, and the swing stays at the doubled speed.
    if (combat->enemyCheck && heart->hit) {
        shadow->y = 2;
        gfxList->y = -2;
    }
}
