#pragma once
// The base of every hostile creature: an entity of type "enemy" with a Heart that takes its hits and a
// Combat that swings for it. Kinds derive from it directly: their constructor sets the position, the name
// (the key of its stat row), the sheet and the flags and calls addSprite() then updateGfxList(); their
// update() does its own work and ends with Enemy::update(), the frame every enemy shares.
//
// The frame (Enemy.cpp), the alert, chase, idle walk and ranged steps (EnemyAI.cpp) and death, rewards and
// loot (EnemyDeath.cpp) are split by concern; the numbers come from the stat table (EnemyStats.h).
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "enemies/EnemyStats.h"
#include "engine/Entity.h"
#include "engine/gfx/GraphicList.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Spritemap.h"
#include "engine/gfx/Text.h"

class Heart;
class Combat;

class Enemy : public engine::Entity, public EnemyTiers, public FighterStats {
  public:
    // The tiers are fixed here, from the run as it stands.
    explicit Enemy(double x = 0, double y = 0);
    ~Enemy() override;

    // --- Identity and companions ---------------------------------------------------------------------
    std::string enemyName;
    std::optional<std::string> enemyType; // "Mage" casts, "Scout" shoots; anything else strikes
    bool boss = false, miniBoss = false, human = false;
    std::shared_ptr<Heart> heart;
    std::shared_ptr<Combat> combat;

    // --- AI state --------------------------------------------------------------------------------------
    bool alerted = false;
    double stopAlert = 2;
    double updatePosTimer = 0;
    std::int32_t playerX = 0, playerY = 0; // the target point last taken from player 1
    std::int32_t lookAngle = 0;            // degrees to the target, 0 right, 90 up
    double rangedAttackTimer = 1;
    double stoptimer = 0;
    bool stopped = false;
    bool stop = false;        // burrowing and rising kinds: no chase while set
    bool beginHunter = false; // ambushers: a hit alerts once their fight began

    // --- Engagement ------------------------------------------------------------------------------------
    bool mousebegin = false, mouseClick = false;

    // --- Life and death --------------------------------------------------------------------------------
    bool dead = false;
    double deathTimer = 1, explodeTimer = 1;
    bool looted = false;
    std::vector<std::string> lootList; // only grows: every drop appends its list and picks from all
    double stuckTimer = 1, hitTimer = 1, tintCounter = 1;

    // --- Beam bursts (the kinds that have one) ---------------------------------------------------------
    bool beamCannon = false;
    double beamCannonCounter = 0;

    // --- Graphics --------------------------------------------------------------------------------------
    std::shared_ptr<engine::Spritemap> spr; // made by the kind
    std::shared_ptr<engine::Spritemap> shadow, attackWarn;
    std::shared_ptr<engine::Image> HPinfo, HPinfoBG;
    std::shared_ptr<engine::Spritemap> magicBolt, arrow; // casters' orb, scouts' nocked arrow
    std::shared_ptr<engine::GraphicList> gfxList;
    std::shared_ptr<engine::Text> debugText;
    engine::TypeList gridArray{"solid", "pit", "player", "other", "exit"};

    // What the base does differently for this kind: the rules column of its row, found by its name.
    const enemystats::KindRules& rules() const { return enemystats::rulesOf(enemyName); }

    // --- Operations, in the order kinds know them ------------------------------------------------------
    virtual void lootDrop();
    virtual void addStats();
    virtual void addSprite();
    virtual void updateGfxList() {}
    void added() override;
    void removed() override;
    virtual void userInteraction();
    void update() override;
    virtual void specificAnimation() {}
    virtual void movingTo();
    virtual void explode();
    virtual void deathUnlocking();
    virtual void death();
    // What a kind's death pays beyond what every death pays: after a boss's payout, before the loot
    // roll. What it drops goes into the death's log line.
    virtual void deathReward(std::ostream& report) {}
    virtual void getAchievment();
    virtual void stats();
    virtual void combatCTRL();
    virtual void animation();
    virtual void status();
    virtual void direction();
    virtual void wandering();
    virtual void magicAttack();
    virtual void rangedAttack();
    virtual void bowAttack();
    virtual void hide();
    virtual void checks();
    virtual void statsList();
    // The encounter phase of a boss ("waiting", "fighting", ...), null for every other enemy.
    virtual const char* bossPhase() const { return nullptr; }

    // The hitbox that addStats gives: a third smaller than the scaled sprite, standing on its feet.
    virtual void fitHitbox();
    // Takes the enemy and its companions out of the scene.
    void removeWithCompanions();

  protected:
    // The target step of an alerted enemy: a new target point when due, then its attack kind.
    void chase();
    // The life of an enemy that is not dead and that no dialogue box holds: the frame's living part.
    void livingFrame();
    // How many Enemy bodies the scene holds (counted once per update for the corpse cap).
    int enemiesInScene() const;
    // Whether a "player" entity overlaps this enemy moved by (dx, dy).
    bool heroAt(double dx, double dy) const;

  private:
    double heldTint_ = 0;
    bool heldPicture_ = false;
};
