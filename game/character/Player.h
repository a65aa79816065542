#pragma once
// The hero: the entity the player steers. One class serves player 1's hero (player number 0), player 2's
// (player number 1, built by the play scene and never added) and the replica of an online peer (`enemy`
// true). It owns a Heart that takes hits, a Combat that deals them, a light, and a body drawn as a rig of
// sprite layers (PlayerRig).
//
// The frame step (`update`, Player.cpp) runs every per-frame operation in one fixed order; the operations
// live in character/player/, one file per concern:
//   walk.cpp       walking toward the move target, the screenshot, the guard, the slide side, ledges, bridges
//   levelup.cpp    level costs and the level-up by coins
//   life.cpp       hit status, healing, dying, the soul, the game over and the respawn
//   melee.cpp      the published position, the wall and body push-out, guard, charge, reach, click hit
//   ranged.cpp     bows and staves: draw, release and loose
//   rig_build.cpp  the rig rebuild and the stat hand-over
//   rig_pose.cpp   facing, body animation, step bob and draw order
//   rig_weapons.cpp  attack motion, weapon poses and the weapon tint
//   rig_rest.cpp   the kneel and the rise, the idle breath, the spin pose and the click-hit spin
//   notices.cpp    the floating texts, the large texts and the level-up beam
//   abilities.cpp  the charged weapon abilities: fury, spin, bash, spells, orbiting bolts, sneak
//   netcode.cpp    the online sync message, sent and applied
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "LightingSystem/Light.h"
#include "character/PlayerRig.h"
#include "engine/Entity.h"
#include "engine/Tween.h"
#include "mechanics/Combat.h"
#include "mechanics/Heart.h"
#include "network/PeerMessage.h"

class MagicBolt;
struct PlayerSheet;
struct PlayerSeat;

class Player : public engine::Entity, public PlayerRig {
  public:
    // A local hero ignores x and y: it stands where the level hand-over puts it.
    Player(std::int32_t x = 0, std::int32_t y = 0, bool enemy = false, std::string userName = "",
           std::int32_t playerNumber = 0);

    // --- Identity and online state ---
    bool enemy = false;            // a replica of an online peer
    std::int32_t playerNumber = 0; // 0 player 1, 1 player 2
    std::string userName;
    std::optional<std::string> currentLevelName;
    bool online = true, pvp = false, disconnected = false;

    // --- Companions and light ---
    std::shared_ptr<Heart> heart;
    std::shared_ptr<Combat> combat;
    std::shared_ptr<Light> playerlight;
    bool light = false; // registered with the scene's lighting

    // --- Copies of the character sheet's totals (the stat hand-over fills them) ---
    double Damage = 0, oDamage = 0, damageDrain = 0, offDamageDrain = 0;
    double attackspeed = 0, offAttackspeed = 0;
    double maxHealth = 0, Health = 0;
    std::int32_t Armor = 0, magicArmor = 0, maxStam = 0;
    double runSpeed = 0; // pixels per frame
    double attackAnimationSpeed = 1, offAttackAnimationSpeed = 1;

    // --- Life cycle ---
    bool start = false; // stood up
    bool resting = false, rested = false;
    double restTimer = 1;
    double deathTimer = 1;
    bool screengrab = false;
    double screencountdown = 1;
    bool equipmentUpdate = false; // rebuild the rig in the next frame step
    bool castOrbs = false;        // cast the weapon ability in the next frame step

    // --- Facing and input ---
    std::string dir;          // "up", "down", "left" or "right"
    bool mouseDown = false;   // the fight input is held
    bool GmouseCheck = false; // the pointer lies over the interface

    // --- Walking, running and terrain ---
    bool walk = false, still = false;
    double runTimer = 0, runIncrease = 0, slowDown = 0.07;
    bool highLevel = false;
    engine::TypeList gridArray{"solid", "solid2", "enemy"};
    bool updateDirection = false;
    std::int32_t currentX = 0, currentY = 0;
    bool quickMove = true;
    std::int32_t mouseenemyX = 0, mouseenemyY = 0; // a replica's move target
    std::int32_t coins = 0;                        // a replica's peer's coins

    // --- Weapons drawn or put away ---
    bool sheath = true;
    double sheathTimer = 0;

    // --- Spin timer, click hit, guard and charge ---
    double chargeTimer = 0, mouseClickTimer = 0;
    double blockTimer = 1;
    double mouseCheck = 1; // hold gauge (not the pointer flag of Global)
    double mouseCharge = 0;
    bool clickhitController = false, clickHit = false;
    // Once a special attack has rolled, a new mark is struck at once: this is set when that strike has
    // been made and cleared when the reach test leaves nothing marked, so a mark is struck so only once.
    bool spinStruck = false;

    // --- Charged abilities (abilities.cpp): the orbit slots 1 to 6, their tweens, the ring's angle ---
    std::array<std::shared_ptr<MagicBolt>, 6> orbitMagic;
    std::array<std::shared_ptr<engine::CircularMotion>, 6> orbit;
    std::int32_t orbpos = 0;

    // --- Bows and staves ---
    double arrowSpeed = 0, arrowCounter = 0, angle = 0;

    // --- Healing and hit colour ---
    double healTimer = 0, healShowTimer = 1;
    std::uint32_t color;

    // --- Level costs, recomputed every frame ---
    double conlevelCostAmount = 10, strlevelCostAmount = 10, strdexlevelCostAmount = 10,
           dexlevelCostAmount = 10, intlevelCostAmount = 10, spilevelCostAmount = 10;

    // --- What the equipment worn makes of the hero (the identifiers and the weapon class are the Rig's) ---
    bool offhand = false; // a shield or a book in the off hand
    std::optional<std::string> magicBoltType, magicBoltType2;

    // --- Facing from the pointer ---
    double lookAngle = 0;

    // --- Dying pose ---
    double stillAnimation = 1; // the idle counter

    // The facing the helm last played: the body keeps it through a spin.
    const std::string& rigFacing() const { return rigFacing_; }

    // What the walk did this frame, for traces and tests.
    enum class Move { stand, walk, run, creep, wall, exhausted };
    Move move = Move::stand;
    double speed = 0; // the step the walk asked for this frame, px
    static const char* moveName(Move m);
    // "not started", "active", "resting", "rested", "dying" or "falling".
    const char* state() const;

    // --- Hooks ---
    void added() override;
    void removed() override;
    void update() override;

    // --- Walking, running and terrain (walk.cpp) ---
    void controls(double targetX, double targetY);

    // --- Level-up (levelup.cpp) ---
    void levelUp();
    void Player2levelUp();

    // --- Status, death (life.cpp) ---
    void status();
    void death();
    // Drops the hero's own coins as one coin and the items of bag cells 1 to 8 as loot 8 px to its left,
    // and empties those cells in the sheet and the store. Nothing in the game calls it.
    void loooseItems();

    // --- Published position, wall push-out and the fighting input (melee.cpp) ---
    void checks();
    void stunAttackUpdate();

    // --- Charged abilities (abilities.cpp), bows and staves (ranged.cpp) ---
    void magicOrbCast();
    void magicOrbs();
    void spinAttack();
    void sneakAttack();
    // Whether an armed charge fires an ability with this gear (a bow or a staff alone does not).
    bool castsOnArming() const;
    void bowAttack();
    void staffMagicAttack();
    void bowControls();
    void staffControls();
    void rangedAttack();
    // The sync message (netcode.cpp): player 1's hero posts itself; a replica applies what its peer sent.
    void netcode();
    void netcodeStats(PeerMessage& m) const; // the stats and gear, written last
    void enemyNetcode(const PeerMessage& m);

    // --- The rig (rig_build.cpp, rig_pose.cpp, rig_weapons.cpp, rig_rest.cpp) ---
    void equipment();
    void statsTotal(); // the stat hand-over
    void tinting();
    void frames();
    void changeAngle();
    void animation_walk();
    void weaponFrames();
    void animation_attack();
    void graphicSorting(bool force = false);
    void chargedAttackSpin();
    void idleAnimation();
    void spinAttackAnimation();
    void rest();
    void stand();
    void MagicMoveUpdate();

    // The texts and the beam, one route each (notices.cpp); `player` is the player number they follow.
    void combatText(double x, double y, const std::string& text, int kind) const;
    void deathText(const std::string& text, int kind, int slot, int player) const;
    void levelUpBeam(int player) const;

  private:
    bool local() const { return !enemy; }
    // This hero's player's sheet and seat (PlayerStats::sheet, Global::seat): what a hero reads and writes
    // of its own player goes through them. A replica reads player 1's, as its number is 0.
    const PlayerSheet& sheet() const;
    const PlayerSeat& seat() const;
    bool overlaps(const char* type) const { return collide(type, x, y) != nullptr; }
    double& moveTargetX() const;
    double& moveTargetY() const;

    // Bows and staves (ranged.cpp): the aim point, and the one shot a release raises.
    double aimX() const;
    double aimY() const;
    void raiseReleaseShot();
    bool shotRaised = false; // a release's shot waits for its loose

    // Frame steps (Player.cpp and the files of their concern).
    void pulseSpinLayers();
    void resetEquipmentSums();
    void levelChangeScreenshot();
    void outOfLevelGuard();
    void levelUpTest();
    void chooseSlideDirection();
    void sneakVisibility();
    void swingSpeed();
    void dropDownLedge();
    void bridgeLevel();
    void takeRebuildRequest();
    void collisionType();
    void chargedRelease();
    void followLight();
    void takePotion();
    void healOverTime();
    void takeLifeStealOrb();
    void sheathing();
    void fightInput();
    void pointerOverInterface();
    void weaponPulse();
    void chargedShotDrop();
    void makeOrbits();
    void castSpell();
    void acting();
    void dying(bool overPit);

    // Walk helpers.
    bool wallAhead() const;
    void step(double tx, double ty, double speed);
    void saveStop();
    void walkToTarget();
    // Level-up helpers.
  public:
    // The coins player 1 (0) or player 2 (1) needs for the next level, by the class; none without one.
    static std::optional<double> levelCost(int playerNumber);

  private:
    void levelCosts(double conLevel, double strLevel, double dexLevel, double intLevel, double spiLevel,
                    double playerLevel);
    // Death helpers.
    void collapse();
    void deathNotice();
    void endOfDying(bool fell);
    // Whether a character sheet panel is open (it pauses the sneak step).
    bool characterSheetOpen() const;

    // The rig's own helpers (rig_build.cpp, rig_pose.cpp): the rebuild's steps, in its order.
    void freshPictures();
    void wearSheets();
    void placeWeapons();
    void giveAnimations();
    void playHelm(const std::string& facing);
    void logRebuild() const;

    std::string rigFacing_;
    bool deathNoticed_ = false; // the notice runs on the first frame of dying only
    bool dyingOverPit_ = false;
};
