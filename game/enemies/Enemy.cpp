/*
 * Runs an enemy's life from construction to death. A kind sets its name and sprite, then
 * addSprite() looks up the stats, builds the Heart and Combat and makes the graphic list; added()
 * decides whether the enemy may enter and brings those two companions into the scene. Each frame,
 * update() deals with death, being stuck and dialogue, then hands a living enemy to livingFrame().
 * The parts talk through shared flags: heart->hit and heart->death and combat->attackHit are read
 * here, while damage, stamina and colours are written back.
 */
#include "enemies/Enemy.h"

#include <algorithm>
#include <array>

#include "Assets.h"
#include "FX/DialogueBox.h"
#include "engine/Engine.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/Combat.h"
#include "mechanics/Handover.h"
#include "mechanics/Heart.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/WorldRules.h"
#include "scripts/saveGame.h"

Enemy::Enemy(double x, double y) : Entity(x, y) {
    // Assigns only the EnemyTiers base part of the object; the other members are untouched.
    static_cast<EnemyTiers&>(*this) = EnemyTiers::current();

    debugText = std::make_shared<engine::Text>("");
    debugText->scale = 0.5;
    debugText->centerOrigin();
    shadow = std::make_shared<engine::Spritemap>(Assets::image(Assets::SHADOW_01), 13, 10);
    shadow->centerOrigin();
    // Invisible until livingFrame() raises it, which it does not do for kinds that hide.
    shadow->alpha = 0;
    attackWarn = std::make_shared<engine::Spritemap>(Assets::image(Assets::ATTACK_WARN), 4, 12);
    attackWarn->add("play", {0, 1}, 0.1, true);
    attackWarn->centerOrigin();
    attackWarn->visible = false;
    HPinfo = engine::Image::createRect(24, 1);
    HPinfo->color = Heart::healthBarColor;
    // Pivot at the left end: a clipped bar shrinks from the right and stays where the full bar starts.
    HPinfo->originY = 0.5;
    HPinfo->x = -12;
    HPinfo->visible = false;
    HPinfoBG = engine::Image::createRect(26, 3, 0xFF000000);
    HPinfoBG->centerOrigin();
    HPinfoBG->visible = false;
    setType("enemy");
}

Enemy::~Enemy() = default;

void Enemy::statsList() {
    enemystats::apply(enemyName, *this, PlayerStats::wifeDificulty, *this);
}

// A 32 x 30 sprite gives a 21 x 20 box with its origin at (10, 20), the bottom centre. Without a
// sprite the box is empty.
void Enemy::fitHitbox() {
    const int w = spr ? static_cast<int>(spr->scaledWidth() / 1.5) : 0;
    const int h = spr ? static_cast<int>(spr->scaledHeight() / 1.5) : 0;
    setHitbox(w, h, w / 2, h);
}

void Enemy::addStats() {
    // Has to come first, because the Heart is built from the width and height set here.
    fitHitbox();
    const auto ix = static_cast<int>(x), iy = static_cast<int>(y);
    heart = std::make_shared<Heart>(ix, iy, this, width, height, maxHP, "enemy");
    combat = std::make_shared<Combat>(ix, iy, Damage, maxStam, this, "enemy");
    applyTo(*heart, *combat, *this);
    // The heart's maximum is the stamina value: for enemies it only caps and scales the Regen heal.
    heart->MaxHP = maxStam;
    combat->ArrowDamage = Damage;
    combat->magicBoltType = magicBoltType;
}

void Enemy::addSprite() {
    statsList();
    addStats();
    gfxList = std::make_shared<engine::GraphicList>(std::initializer_list<std::shared_ptr<engine::Graphic>>{
        shadow, spr, HPinfoBG, HPinfo, attackWarn, debugText});
    graphic = gfxList;
}

// Each companion is checked for a scene of its own, since an enemy turned away in added() never
// brought them in.
void Enemy::removeWithCompanions() {
    if (!scene()) return;
    if (heart && heart->scene()) scene()->remove(heart.get());
    if (combat && combat->scene()) scene()->remove(combat.get());
    scene()->remove(this);
}

void Enemy::added() {
    // Turned away where it lands on a wall or an exit, and where it would stand once moved in below:
    // a point clear above but walled below would leave it inside the wall.
    const bool blocked =
        collideTypes({"solid", "exit"}, x, y) || collideTypes({"solid", "exit"}, x + 8, y + 8);
    if (blocked && !rules().has(enemystats::wallsIgnoredAtEntry)) {
        scene()->remove(this); // its companions never entered
        return;
    }
    if (rules().has(enemystats::hides) && spr) spr->alpha = 0;
    const auto& level = PlayerStats::currentLevelName;
    // A truthy save value under the level's name keeps out every kind without entersCleared.
    if (level && saveGame::loadVar(*level).truthy() && !rules().has(enemystats::entersCleared)) {
        scene()->remove(this);
        return;
    }
    if (heart) scene()->add(heart);
    if (combat) scene()->add(combat);

    x += 8;
    y += 8;
    if (combat) combat->dir = engine::choose({"up", "down", "left", "right"});
    // For ordinary enemies the bar sits above the body: a frame 30 px high gives -32. A boss has
    // it 4 px below its position.
    const double barY = boss ? 4.0 : -((spr ? spr->frameHeight() : 0) + 2.0);
    HPinfo->y = HPinfoBG->y = barY;
    if (spr) spr->tintAmount = 0;
    if (combat) combat->color = textColor;
    // Must precede the uses of color below, so that the bar and the heart take the purple too.
    if (boss || miniBoss) {
        if (heart) heart->miniBoss = true;
        color = Global::purple;
    }
    HPinfo->color = color;
    if (heart) {
        heart->boss = boss;
        heart->color = color;
    }
}

void Enemy::removed() {
    if (spr) spr->release();
}

void Enemy::userInteraction() {
    if (!mouseClick) Global::musicVolume = 0;
    // At the pointer: the move target stands still while the pointer is over the interface.
    if (world::mousePressed()) mouseClick = world::pointerIn(*this);
}

bool Enemy::heroAt(double dx, double dy) const {
    return collide("player", x + dx, y + dy) != nullptr;
}

int Enemy::enemiesInScene() const {
    // Every kind derives from Enemy: the exact class counts see only the kinds.
    return scene() ? scene()->classDerivedCount<Enemy>() : 0;
}

void Enemy::update() {
    // Turned away at entry (a wall, an exit, a cleared level): it never takes part, not even this frame.
    if (removing()) return;
    if (dead && (boss || miniBoss)) explode();
    debugText->setText("");
    if (boss && hitTimer > 0) hitTimer -= 0.05;

    // mousebegin latches the first contact, so the probing stops once a hero has been one pixel
    // away.
    if (!mousebegin) {
        static constexpr std::array<std::array<int, 2>, 6> touch{
            {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {-1, 1}, {1, -1}}};
        for (const auto& [dx, dy] : touch)
            if (heroAt(dx, dy)) {
                mousebegin = mouseClick = true;
                break;
            }
    }
    if (combat && combat->attackHit) {
        combat->attackSpeed = 2 * attackSpeed; // until the next hit calms the swing again
        combat->enemyCheck = false;
    }
    const bool heartDead = heart && heart->death;
    if (heartDead && deathTimer > 0) {
        if (spr && spr->tintAmount > 0) spr->tintAmount -= 0.01;
        deathTimer -= 0.01;
    }
    // dead makes this a one-time step: death() and getAchievment() run on the first frame the
    // heart reports death, and explode() starts a frame later.
    if (heartDead && !dead) {
        dead = true;
        death();
        getAchievment();
    }
    if (dead && !boss && !miniBoss) deathUnlocking();
    // The death hooks above may have taken the enemy out, and everything below needs a scene.
    if (!scene()) return;

    if (collide("jumpdown", x, y)) y += 1.25;
    if (collide("solid", x, y)) {
        if (!boss && !dead) {
            // From 1 this allows about 100 frames inside a wall; a single frame clear of walls
            // restores it in full.
            if (stuckTimer > 0) stuckTimer -= 0.01;
            if (stuckTimer < 0.01 && rules().has(enemystats::vanishesWhenStuck)) {
                removeWithCompanions();
                return;
            }
        }
    } else {
        stuckTimer = 1;
    }
    if (!rules().has(enemystats::keepsLayer)) setLayer(engine::toInt32(-y));

    if (scene()->has<DialogueBox>()) {
        // The enemy stands as an obstacle while the dialogue lasts; livingFrame() gives it its
        // usual type again afterwards.
        if (!dead) setType("solid"); // the dead keep no type: a corpse is never an obstacle
        return;
    }
    if (!heartDead) {
        livingFrame();
    } else {
        HPinfo->visible = HPinfoBG->visible = false;
    }
}

void Enemy::livingFrame() {
    // The hero's walk is blocked by type "enemy", so an overlapping enemy drops that type and the
    // two can part.
    setType(collideTypes({"player", "other"}, x, y) ? "none" : "enemy");
    // Refilled every frame, so stamina spent in one frame does not carry over to the next.
    combat->STAM = maxStam;
    if (rules().has(enemystats::hides)) {
        hide();
    } else {
        shadow->alpha = 1;
    }
    if (!alerted) {
        HPinfo->visible = HPinfoBG->visible = false;
        if (heart->HP < maxHP) heart->HP = std::min(heart->HP + 0.1, maxHP);
    }
    if (heart->hit && heart->HP > 0 && maxHP > 0) {
        const double p = heart->HP / maxHP;
        // Half health gives 12.5 px and almost none still 1 px, so the bar does not vanish before
        // death. Both formulas meet at 24 px for full health; above that the bar grows.
        const double w = p > 1 ? 24 * p : 1 + 23 * p;
        HPinfo->scaleX = w / 24;
        HPinfo->visible = HPinfoBG->visible = true;
    }
    if (!heart->stunned || boss) {
        specificAnimation();
        animation();
    }
    checks();
    // Comes before the choice between wandering and chasing, so a hit can start the chase in the
    // same frame.
    if (heart->hit && beginHunter) alerted = true;
    status();
    combatCTRL();
    stats();
    if (!alerted && !rules().has(enemystats::ambusher)) wandering();
    if (alerted && !heart->stunned && !stop) chase();
}

void Enemy::animation() {
    const std::string& dir = combat->dir;
    if (combat->attackPrep && !boss) {
        // The body shifts one pixel against its facing while it winds up.
        if (dir == "left") gfxList->x = 1;
        if (dir == "right") gfxList->x = -1;
        attackWarn->play("play");
        attackWarn->visible = true;
    } else {
        attackWarn->visible = false;
        if (!heart->hit) gfxList->x = gfxList->y = 0;
    }
}

// A hit sets the counter to 1. It is 0.5 after this frame and 0 after the next, when the tint
// starts to fall by 0.1 a frame from 0.9, so the flash lasts about ten frames.
void Enemy::status() {
    if (heart->hit) {
        tintCounter = 1;
        spr->tintMode = engine::TintMode::Colorize;
        // A magic hit or one without damage leaves the heart's colour as it was.
        if (!heart->magichit && !heart->noDamage) heart->color = color;
        spr->tintAmount = heart->noDamage ? 0 : 0.9;
    }
    if (tintCounter > 0) {
        tintCounter -= 0.5;
    } else {
        heart->noDamage = false;
    }
    spr->color = heart->color;
    if (tintCounter < 0.1 && spr->tintAmount > 0) {
        spr->tintAmount -= 0.1;
        // Clears the remainder that repeated subtraction of 0.1 can leave.
        if (spr->tintAmount < 0.01) spr->tintAmount = 0;
    }
}

void Enemy::combatCTRL() {
    if (heart->hit) {
        spr->scale = 1.05;
        // Ends the doubled swing speed that update() sets after a strike.
        combat->attackSpeed = attackSpeed;
        gfxList->y = -2;
    } else {
        // The 1.05 swell from a hit wears off in about five frames.
        if (spr->scale > 1) spr->scale -= 0.01;
        gfxList->y = 0;
    }
}

// Repeated every frame so that a later change to Damage reaches the Combat, which addStats()
// filled only once.
void Enemy::stats() {
    combat->Damage = Damage;
    combat->ArrowDamage = Damage;
}
