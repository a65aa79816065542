#include "enemies/level_01/Humanoid.h"

#include "Assets.h"
#include "FX/DialogueBox.h"
#include "enemies/Bestiary.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/Combat.h"
#include "mechanics/Heart.h"
#include "scripts/Global.h"

namespace {

using Layer = std::shared_ptr<engine::Spritemap>;

Layer cutOf(const humanoidgear::Cut& cut) {
    return std::make_shared<engine::Spritemap>(Assets::image(cut.sheet), cut.w, cut.h);
}

std::string pick(const std::vector<std::string_view>& list) {
    if (list.empty()) return "";
    return std::string(list[static_cast<std::size_t>(engine::rand(static_cast<int>(list.size())))]);
}

// An empty hand still has a layer for the draw lists; it is never shown.
const humanoidgear::Cut kNoWeapon{"SWORD_01", 9, 15};
const humanoidgear::Cut kNoCape{"CAPE_01", 17, 16}, kNoCapeSide{"CAPESIDE_01", 15, 14};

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

const char* Humanoid::weaponClass() const {
    using humanoidgear::WeaponClass;
    if (twoHanded) return className(WeaponClass::twoHanded);
    if (staff) return className(WeaponClass::staff);
    if (bow) return className(WeaponClass::bow);
    if (dagger) return className(WeaponClass::dagger);
    if (spear) return className(WeaponClass::spear);
    return className(WeaponClass::other);
}

// --- Equipment ------------------------------------------------------------------------------------------

void Humanoid::equipment() {
    using namespace humanoidgear;
    // 1. The slots and the name's extras. A name without an outfit wears nothing.
    if (const Outfit* o = outfit(enemyName)) {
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
    weapon_02 = cutOf(offHand(""));
    magicBolt = cutOf({"MAGICBOLT_01", 16, 16});
    arrow = cutOf({"ARROW", 16, 16});
    magicBolt->centerOrigin();
    arrow->centerOrigin();
    arrow->scale = 1.5;

    // 3. The body.
    const Cut helmCut = humanoidgear::helm(slotHelm_ID), chestCut = humanoidgear::chest(slotChest_ID),
              bootsCut = humanoidgear::boots(slotBoots_ID);
    helm = cutOf(helmCut);
    spr = cutOf(chestCut);
    boots = cutOf(bootsCut);
    helmHeight = helmCut.h;
    chestHeight = chestCut.h;
    bootsHeight = bootsCut.h;

    // 4. The main weapon and its class; a staff brings its bolt and element, a dagger its twin.
    const Weapon* weapon = mainHand(slotWeapon_01_ID);
    main_ = weapon ? weapon->cut : kNoWeapon;
    weapon_01 = cutOf(main_);
    weapon_01->visible = weapon != nullptr;
    const WeaponClass cls = weapon ? weapon->cls : WeaponClass::other;
    twoHanded = cls == WeaponClass::twoHanded;
    staff = cls == WeaponClass::staff;
    bow = cls == WeaponClass::bow;
    dagger = cls == WeaponClass::dagger;
    spear = cls == WeaponClass::spear;
    if (staff) {
        magicBolt = cutOf({weapon->bolt, 16, 16});
        magicBolt->centerOrigin();
        magicBoltType = std::string(weapon->element);
    }
    if (dagger) weapon_02 = cutOf(main_);

    // The off-hand's own sheet beside a one-handed weapon (before it is shown).
    if (!dagger && !bow && !twoHanded) weapon_02 = cutOf(offHand(slotWeapon_02_ID));
    // Shown while the off hand holds something.
    weapon_02->visible = !slotWeapon_02_ID.empty();

    // 7. The cape and its side flap.
    const std::optional<Cape> worn = humanoidgear::cape(slotCape_ID);
    cape = cutOf(worn ? worn->cape : kNoCape);
    capeSide = cutOf(worn ? worn->side : kNoCapeSide);
    cape->visible = capeSide->visible = worn.has_value();

    // 8. Where the weapons sit and how fast they swing.
    placeByClass();

    // 9. The body layers stand on their feet; the cape hangs from its centre.
    for (const auto& [layer, cut] : {std::pair{helm, helmCut}, {spr, chestCut}, {boots, bootsCut}}) {
        layer->originX = cut.w / 2.0;
        layer->originY = cut.h;
    }
    cape->centerOrigin();
    capeSide->centerOrigin();
    chestPos = -3;
    capePos = 6 - chestHeight;
    helmPos = capePos - 2;
    capeSidePos = -7;
    bootsPos = 0;
    helm->y = helmPos;
    spr->y = chestPos;
    boots->y = bootsPos;
    cape->y = capePos;
    capeSide->y = capeSidePos;
    weapon_01->y = weapon_01Pos;
    weapon_02->y = weapon_02Pos;
    shadow->y = -1;

    addAnimations();
}

void Humanoid::placeByClass() {
    const double w = main_.w, h = main_.h;
    auto& m = *weapon_01;
    auto& o = *weapon_02;
    auto offCentred = [&] {
        o.centerOrigin();
        o.x = 6;
        o.flipped = false;
        weapon_02Pos = -8;
    };
    if (bow) {
        m.originX = w / 2, m.originY = h - 3;
        m.x = 4;
        m.flipped = true;
        weapon_01Pos = -1;
        arrow->angle = 90;
        arrow->y = -10;
    } else if (staff) {
        m.originX = w / 2, m.originY = h / 2;
        m.x = -6;
        m.flipped = false;
        weapon_01Pos = -12;
        offCentred();
        attackSpeed = 0.01;
    } else if (twoHanded) {
        m.originX = w / 1.1, m.originY = h / 1.1;
        m.x = 15;
        m.flipped = true;
        weapon_01Pos = -8;
        o.visible = false;
        attackSpeed = 0.02;
    } else if (dagger) {
        m.originX = w / 2, m.originY = h - 3;
        m.x = -4;
        m.flipped = false;
        weapon_01Pos = -4;
        o.originX = w / 2, o.originY = h - 3;
        o.x = 4;
        o.flipped = true;
        o.visible = true;
        weapon_02Pos = -4;
        attackSpeed = 0.04;
    } else {
        m.originX = w / 2, m.originY = spear ? h / 1.5 : h - 3;
        m.x = -6;
        m.flipped = false;
        weapon_01Pos = -8;
        offCentred();
        attackSpeed = 0.03;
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
