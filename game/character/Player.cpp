// The hero's construction, its entry into and exit from the scene, and its frame step: the fixed order of
// every per-frame operation. Each numbered line of `update` is one step; the steps that need more than a
// few lines live in character/player/ by concern.
#include "character/Player.h"

#include <algorithm>

#include "GUI/inventory/itemList.h"
#include "LightingSystem/Lighting.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "mechanics/PlayerStats.h"
#include "network/ConnectionManager.h"
#include "scripts/Global.h"
#include "scripts/PlayServices.h"
#include "scripts/StoreKeys.h"
#include "scripts/WorldRules.h"
#include "scripts/saveGame.h"

namespace {

bool isSide(const std::optional<std::string>& d) {
    return d && (*d == "up" || *d == "down" || *d == "left" || *d == "right");
}

} // namespace

Player::Player(std::int32_t x, std::int32_t y, bool enemy, std::string userName, std::int32_t playerNumber)
    : enemy(enemy), playerNumber(playerNumber), color(Global::colorBloodRed) {
    // 2. Identity. No buff outlives a level.
    if (enemy) {
        this->userName = std::move(userName);
    } else {
        this->userName = PlayerStats::userCharacter;
        Global::userlist.clear();
        Global::oldUserlist.clear();
        PlayerStats::buffArmor = PlayerStats::buffBerserk = PlayerStats::buffFurry = false;
    }

    // 3. Position: a replica where it is told; a local hero by the level hand-over.
    if (enemy) {
        this->x = x;
        this->y = y;
    } else {
        const Global::Point at = Global::arrivalPoint();
        this->x = at.x;
        this->y = at.y;
        // Through an exit or a fall the hero is up at once; at the start point it stands up first.
        start = Global::LevelChange;
        if (start) {
            rested = resting = false;
            restTimer = 1;
        }
    }

    // 4. Arrival facing: the side it slid in from, else by the level.
    if (isSide(Global::slideDirection)) {
        dir = *Global::slideDirection;
        Global::slideDirection = "stairs";
    } else if (Global::levelName == "ow_demon_03") {
        dir = "up";
    } else if (std::string_view(Global::levelName).starts_with("ow") ||
               std::string_view(Global::levelName).starts_with("dw")) {
        dir = "down";
    } else {
        dir = this->y < Global::levelHeight / 2.0 ? "down" : "up";
    }

    // 5. Collision type; a local hero publishes where it stands.
    if (enemy) {
        setType(PlayerStats::pvp || pvp ? "enemy" : "player");
    } else {
        setType("player");
        seat().x = engine::toInt32(this->x);
        seat().y = engine::toInt32(this->y);
    }

    // 6. The feet at (x, y).
    setHitbox(16, 16, 8, 16);

    // 7. Companions. A local hero's stat copies are still empty: the rebuild's hand-over fills them, and
    // the scene entry gives the current health and stamina. The owner link is made again on entry, when
    // the hero can be pointed at.
    const std::int32_t ix = engine::toInt32(this->x), iy = engine::toInt32(this->y);
    heart = std::make_shared<Heart>(ix, iy, this, 8, 12, maxHealth, type(), Armor, enemy, magicArmor);
    combat = std::make_shared<Combat>(ix, iy, Damage, maxStam, this, type(), attackspeed, Armor, enemy, false,
                                      offAttackspeed, oDamage);
    heart->ownerType = combat->ownerType = type();
    combat->player2 = seat().player2;
    makeOrbits();

    // 8. The rig, and for a local hero the stat hand-over.
    equipment();

    // 9. Overlays, the picture, the light.
    debugText->setSize(engine::Text::defaultSize / 2);
    debugText->x = 16;
    debugText->y = -12;
    playerName->setText(this->userName);
    playerName->setSize(engine::Text::defaultSize / 2);
    playerName->x = -20;
    playerName->y = -52;
    chargeTimerBar->y = -32;
    chargeTimerBar->alpha = 0;
    graphic = gfxList;
    playerlight = std::make_shared<Light>(ix, iy, 1, 1);
}

const PlayerSheet& Player::sheet() const {
    return PlayerStats::sheet(playerNumber);
}
const PlayerSeat& Player::seat() const {
    return Global::seat(playerNumber);
}

double& Player::moveTargetX() const {
    return seat().moveX;
}
double& Player::moveTargetY() const {
    return seat().moveY;
}

void Player::added() {
    // 1. The level-change screenshot is over.
    Global::visibleScreenShot = true;

    // 2. Every level starts from the stored sheet.
    if (local()) {
        PlayerStats::statsReset();
        saveGame::load();
        moveTargetX() = x;
        moveTargetY() = y;
        combat->STAM = sheet().Stam;
        currentLevelName = PlayerStats::currentLevelName;
        PlayerStats::online = true;
        if (!std::string_view(PlayerStats::currentLevelName.value_or("")).starts_with("secret")) {
            saveGame::saveVar(storekeys::lastX, x - 16);
            saveGame::saveVar(storekeys::lastY, y - 16);
        }
    }

    // 3. The companions enter with the hero; now that the hero is shared they can point at it.
    heart->owner = combat->owner = weak_from_this();
    if (seat().player2) heart->player2 = true;
    scene()->add(heart);
    scene()->add(combat);

    // 4. A charge armed when the last level was left is armed again. The charge is this game's hero's: a
    // replica's peer sends none.
    if (local()) combat->chargedAttack = Global::playerCharged;

    // 5. The health the last level ended with, not the cap. A replica keeps what its peer's message
    // gave it (its own `Health` is never set: it would die on its first frame).
    if (local()) heart->HP = Health;
    combat->MaxStam = maxStam;

    // 6. Upright and facing, from the reloaded sheet; the first frame rebuilds once more.
    playerName->visible = false;
    frames();
    weaponFrames();
    equipment();
    equipmentUpdate = true;
}

void Player::removed() {
    if (engine::Scene* s = scene()) {
        s->remove(heart);
        s->remove(combat);
    }
}

void Player::update() {
    move = Move::stand;
    speed = 0;
    if (!debugText->text().empty()) debugText->setText("");

    if (local()) pulseSpinLayers();
    if (local()) resetEquipmentSums(); // a replica never touches the sheet
    levelChangeScreenshot();
    outOfLevelGuard();
    if (local()) levelUpTest();                                 // nor levels it up
    if (Spin->complete()) Spin->setFrame(0);                    // the swoosh back at its start
    if (local()) Global::playerCharged = combat->chargedAttack; // an armed charge outlives the level
    if (local()) chooseSlideDirection();
    if (!characterSheetOpen()) sneakVisibility();
    swingSpeed();
    dropDownLedge();
    bridgeLevel();
    if (local()) takeRebuildRequest();
    heart->dir = dir;
    collisionType();
    chargedRelease();
    if (enemy) // a replica whose peer has left the level or the game
        disconnected = currentLevelName != PlayerStats::currentLevelName || !online;
    followLight();
    takePotion();
    healOverTime();
    if (local()) GmouseCheck = Global::mouseCheck; // the pointer over the interface
    plume->y = helm->y - 8;
    takeLifeStealOrb();
    sheathing();
    fightInput();
    pointerOverInterface();
    weaponPulse();
    chargedShotDrop();
    if (castOrbs) { // the weapon ability the last frame armed
        magicOrbCast();
        castOrbs = false;
    }
    if (!start && !rested) stand();
    if (!resting && start)
        acting();
    else if (resting)
        rest();
    // Player 1's hero tells the peer group where it is and what it does, every frame while joined.
    if (local() && seat().talksToPeers && ConnectionManager::Instance().connected) netcode();
}

void Player::acting() {
    // Weapon visibility.
    const bool book = itemList::kindOf(slotWeapon_02_ID).cls == WeaponClass::book;
    if (bow) weapon_01->visible = !sheath;
    if (book && sheath) weapon_02->visible = false;
    if (!sheath && (offhand || book)) weapon_02->visible = true;

    // The weapon's own hook.
    if (bow)
        bowAttack();
    else if (staff)
        staffMagicAttack();
    else if (twoHanded && !itemList::kindOf(slotWeapon_01_ID).light)
        spinAttack();

    if (!bow) chargedAttackSpin();
    if (!heart->stunned) stunAttackUpdate();
    if (equipmentUpdate) { // the rebuild the last equip asked for
        equipment();
        equipmentUpdate = false;
    }
    if (local()) checks();
    magicOrbs();
    status();
    tinting();

    // Dying, or falling into a pit.
    const bool overPit = overlaps("pit");
    if (heart->death || overPit) dying(overPit);

    // The body's animations, held while the hero stands on an exit.
    const bool onExit = overlaps("exit");
    if (!onExit) {
        animation_walk();
        animation_attack();
        if (!walk && !still && !combat->enemyCheck && !equipmentUpdate) idleAnimation();
        weaponFrames();
        if (!GmouseCheck) frames();
    }

    if (!screengrab) graphicSorting();

    // Moving: the orbiting bolts, the bow's and staff's aim, the walk.
    if (!heart->stunned && !heart->death && !overPit && !onExit) {
        MagicMoveUpdate();
        if (bow) bowControls();
        if (staff) staffControls();
        walkToTarget();
    }

    if (local() && GmouseCheck) { // the pointer over the interface sets no target
        moveTargetX() = x;
        moveTargetY() = y;
    }
}

// --- Small steps of the frame ---------------------------------------------------------------------------

void Player::pulseSpinLayers() {
    for (const auto& layer : {SpinFX, Spin, SpinFlipped}) {
        if (layer->tintAmount > 0)
            layer->tintAmount -= 0.05;
        else
            layer->tintAmount = 1;
    }
}

void Player::resetEquipmentSums() {
    // Player 1's sheet for either hero.
    const bool bare = !PlayerStats::slotHelm && PlayerStats::slotRune_ID.empty() &&
                      PlayerStats::slotAmulet_ID.empty() && PlayerStats::slotRing_ID.empty() &&
                      PlayerStats::slotHelm_ID.empty() && PlayerStats::slotCape_ID.empty() &&
                      PlayerStats::slotChest_ID.empty() && PlayerStats::slotBoots_ID.empty() &&
                      PlayerStats::slotWeapon_01_ID.empty() && PlayerStats::slotWeapon_02_ID.empty();
    if (bare) PlayerStats::bonusReset();
}

void Player::sneakVisibility() {
    const Layer faded[] = {chest, boots, weapon_01, weapon_02, cape, capeSide, shadow, heart->aura};
    if (combat->sneakAttack) {
        setType("sneak");
        heart->dodge = 100;
        thiefShadow->visible = true;
        combat->chargedAttack = false;
        helm->alpha = engine::clamp(helm->alpha + 0.001, 0, 1);
        for (const Layer& l : faded) l->alpha = helm->alpha;
        if (enemy) visible = false;
    } else if (!combat->attackHit) {
        helm->alpha = 1;
        for (const Layer& l : faded) l->alpha = 1;
        if (local()) {
            setType("player");
            heart->dodge = *sheet()[stattable::dodge].total;
        } else {
            visible = true;
        }
    }
}

void Player::swingSpeed() {
    // The buff flags are player 1's, for either hero.
    const bool buffed = local() && (PlayerStats::buffBerserk || PlayerStats::buffFurry);
    if (buffed || combat->chargedAttack || combat->sneakAttack) {
        double step = 0.256;
        if (!combat->chargedAttack && !combat->sneakAttack) {
            if (PlayerStats::buffFurry)
                step = 0.128;
            else
                heart->HP += 0.011; // berserk
        }
        combat->attackSpeed = combat->offAttackSpeed = step;
        attackAnimationSpeed = combat->attackSpeed * 200;
        offAttackAnimationSpeed = combat->offAttackSpeed * 200;
    } else if (local()) {
        attackAnimationSpeed = attackspeed * 200;
        offAttackAnimationSpeed = offAttackspeed * 200;
        combat->attackSpeed = attackspeed;
        combat->offAttackSpeed = offAttackspeed;
        runSpeed = sheet()[stattable::runSpeed].value() * 0.01;
    }
}

void Player::takeRebuildRequest() {
    bool& request = seat().equipmentUpdate;
    if (request) {
        equipmentUpdate = true;
        request = false;
    }
}

void Player::collisionType() {
    if (overlaps("enemy") || overlaps("other")) {
        if (local()) setType("other");
        return;
    }
    if (combat->sneakAttack) return;
    if (local())
        setType("player");
    else
        setType(PlayerStats::pvp || pvp ? "enemy" : "player");
    heart->ownerType = combat->ownerType = type();
}

void Player::chargedRelease() {
    if (!combat->chargedAttack || mouseDown) return;
    combat->offAttackWait = false;
    if (combat->enemyCheck) sheath = false;
}

void Player::followLight() {
    if (!light) {
        if (Lighting* lighting = Lighting::of(scene())) lighting->add(playerlight);
        light = true;
    }
    playerlight->x = engine::toInt32(x);
    playerlight->y = engine::toInt32(y - 8);
}

void Player::sheathing() {
    if (still) {
        sheathTimer = 1;
        sheath = false;
    }
    if (sheathTimer > 0) sheathTimer -= 0.01;
    const double putAway = itemList::kindOf(slotWeapon_01_ID).sheathAt;
    if (!sheath && sheathTimer < putAway) {
        weapon_01->scale = weapon_02->scale = 1;
        sheath = true;
    }
}

void Player::fightInput() {
    if (enemy) return; // the sync message's
    // Player 1's mouse button counts too, and a selected cell of the equipment screen has player 1's
    // "action" to itself.
    const PlayerSeat& s = seat();
    const PlayServices* play = PlayServices::of(scene());
    mouseDown = (s.usesMouse && engine::input().mouseDown()) ||
                (Global::actionActive(s.action) && !(s.usesMouse && play && play->cellHoldsAction())) ||
                Global::actionActive(s.block);
}

void Player::pointerOverInterface() {
    if (!GmouseCheck || walk || heart->stunned) return;
    playHelm(dir);
    for (const Layer& l : {chest, boots, cape}) l->play(dir);
    capeSide->play("still");
}

void Player::weaponPulse() {
    if (combat->attackHit || combat->blockedAttack) {
        combat->enemyCheck = false;
        if (combat->attackHit) weapon_01->scale = 1.5;
        if (combat->blockedAttack) {
            weapon_01->scale = weapon_02->scale = 1.5;
            combat->blockedAttack = false;
        }
    } else if (weapon_01->scale > 1) {
        weapon_01->scale -= 0.05;
    } else {
        weapon_01->scale = 1;
    }
    if (weapon_02->scale > 1) weapon_02->scale -= 0.05;
}

void Player::chargedShotDrop() {
    if ((bow || staff) && combat->ArrowShoot && combat->chargedAttack) {
        combat->ArrowShoot = combat->attackHit = false;
        shotRaised = false; // the dropped shot no longer holds the draw's release
    }
}

void Player::MagicMoveUpdate() {
    if (chargeTimer > 0) chargeTimer -= 0.5;
    if (mouseClickTimer > 0) mouseClickTimer -= 0.5;
}

// --- What the trace and the tests read ------------------------------------------------------------------

const char* Player::moveName(Move m) {
    switch (m) {
    case Move::walk:
        return "walk";
    case Move::run:
        return "run";
    case Move::creep:
        return "creep";
    case Move::wall:
        return "wall";
    case Move::exhausted:
        return "exhausted";
    case Move::stand:
        break;
    }
    return "stand";
}

const char* Player::state() const {
    if (scene() && overlaps("pit")) return "falling";
    if (heart->death) return "dying";
    if (rested) return "rested";
    if (resting) return "resting";
    return start ? "active" : "not started";
}

bool Player::characterSheetOpen() const {
    return scene() && world::characterSheetPresent(*scene());
}
