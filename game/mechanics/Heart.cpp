#include "mechanics/Heart.h"

#include <cstdio>

#include "Assets.h"
#include "FX/BloodPuddle.h"
#include "FX/Effect.h"
#include "FX/FootPrint.h"
#include "FX/Gibs.h"
#include "GUI/CombatText.h"
#include "SoundPlayer.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "mechanics/DamageSource.h"
#include "mechanics/Facing.h"
#include "mechanics/MagicBolt.h"
#include "mechanics/PlayerStats.h"
#include "mechanics/healthMod.h"
#include "scripts/Global.h"

namespace {

using engine::roundHalfUp;

// The source kinds a heart meets, in the order it prefers them.
const char* const kSourceTypes[] = {"arrow", "magicbolt", "melee", "stunAttack", "projectile"};

std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

struct Offset {
    int dx, dy;
};

// One element rule: stun timer, tint, text kind, and where its burst bolts start from the source.
struct ElementRule {
    const char* element;
    double status;
    std::uint32_t colour;
    std::int32_t textKind;
    std::vector<Offset> burst;
};

// clang-format off
const std::vector<ElementRule>& elementTable() {
    static const std::vector<ElementRule> table = {
        {"SuperSmite", 3,  0xFFFFFF,               2,  {}},
        {"holy",       3,  0xFFFFFF,               2,  {}},
        {"magic",      6,  Global::colorghostBlue, 3,  {}},
        {"ghost",      6,  Global::colorghostBlue, 3,  {}},
        {"poison",     4,  Global::colorGreen,     13, {{0, -10}, {0, 10}, {10, 0}, {-10, 0}}},
        {"ice",        10, Global::colorItemBlue,  9,  {}},
        {"gem",        8,  Global::purple,         6,  {}},
        {"fire",       4,  Global::ColorFireOrange, 4, {{0, -10}, {0, 10}, {10, 0}, {-10, 0}}},
        {"lightning",  2,  Global::colorRed,       12, {{0, -5}, {5, 5}, {-5, 5}}},
        {"chaos",      2,  Global::colorBlackItems, 15, {{0, -5}, {5, 5}, {-5, 5}}},
    };
    return table;
}
// clang-format on

const Offset kFireRoot[] = {{-18, 18}, {18, 18}, {18, -18}, {-18, -18}, {0, -18}, {0, 0}, {18, 0}, {-18, 0}};

} // namespace

Heart::Heart(std::int32_t x, std::int32_t y, OwnerRef owner, std::int32_t width, std::int32_t height,
             double health, std::optional<std::string> ownerType, std::int32_t armor, bool network,
             std::int32_t magicArmor)
    : Entity(x, y), owner(owner.bind()), ownerType(std::move(ownerType)), network(network), HP(health),
      MaxHP(health), armor(armor), magicArmor(magicArmor), ownerHint_(owner) {
    setHitbox(width, height, width / 2, height);
    setLayer(-y + 10);

    stunStars = std::make_shared<engine::Spritemap>(Assets::image(Assets::STUN), 9, 11);
    stunStars->add("play", {0, 1, 2, 3}, 0.2, true);
    stunStars->play("play");
    stunStars->centerOrigin();
    stunStars->y = -(height + 24);
    stunStars->visible = false;
    root = std::make_shared<engine::Spritemap>(Assets::image(Assets::DEATH_MAGIC), 16, 25);
    root->centerOrigin();
    root->y = -16;
    root->visible = false;
    aura = std::make_shared<engine::Spritemap>(Assets::image(Assets::EFFECT_AURA), 38, 37);
    aura->centerOrigin();
    aura->visible = false;
    healthBarBack = engine::Image::createRect(26, 3, 0xFF000000);
    healthBarBack->x = -13;
    healthBarBack->y = -32 - 1.5;
    healthBarBack->visible = false;
    healthBar = engine::Image::createRect(24, 1, 0xFF000000 | healthBarColor);
    healthBar->x = -12;
    healthBar->y = -32 - 0.5;
    healthBar->visible = false;
    pictures = std::make_shared<engine::GraphicList>(std::initializer_list<std::shared_ptr<engine::Graphic>>{
        stunStars, root, aura, healthBarBack, healthBar});
    graphic = pictures;
}

void Heart::added() {
    if (owner.expired()) owner = ownerHint_.bind();
    ownerHint_ = {};
}

bool Heart::mirrorsSheet() const {
    return ownerType == "player" && !network && !player2;
}

void Heart::showOwner(bool shown) {
    if (engine::Entity* o = fighter()) o->visible = shown;
}

bool Heart::ownerHidden() const {
    const engine::Entity* o = fighter();
    return o && !o->visible;
}

double Heart::headY() const {
    const engine::Entity* o = fighter();
    return y - (o ? o->height : height) - 24;
}

void Heart::update() {
    // Player 2's small health bar.
    const bool bar = player2 && HP < MaxHP;
    healthBarBack->visible = healthBar->visible = bar && MaxHP > 0;
    if (bar && MaxHP > 0) healthBar->scaleX = (23 * (HP / MaxHP) + 1) / 24;
    // Root, stars and blink.
    if (root->visible) {
        visibleCounter = 1;
        showOwner(false);
    }
    if (!stunned) stunStars->visible = false;
    blink();
    footprints();
    if (mirrorsSheet()) PlayerStats::Health = HP;
    // On the owner's feet, drawn just behind it.
    if (engine::Entity* o = fighter()) {
        x = o->x;
        y = o->y;
    }
    setLayer(engine::toInt32(-y + 10));
    auraStep();
    // Death is raised every update while the hit points are gone.
    if (HP < 1) {
        hit = false;
        magichit = false;
        death = true;
        SoundPlayer::die->play(1);
    }
    timers();
    // The stun runs out.
    if (statusCounter > 0)
        statusCounter -= 0.1;
    else
        statusCounter = 0;
    // The open hit window heals a Regen and pushes the owner away from the blow.
    if (hit) {
        hitCounter -= 0.05;
        if (!boss) {
            if (attackType == "Regen" && HP < MaxHP) HP += MaxHP * 0.01;
            if (engine::Entity* o = fighter(); o && collidedDir)
                if (const auto step = facing::step(collidedDir))
                    o->moveTowards(o->x + step->x * 0.32, o->y + step->y * 0.32, 1,
                                   {"solid", "solid2", "jumpdown", "exit"});
        }
    }
    // The hit window closes.
    if (hitCounter < 0.01) {
        magichit = false;
        hit = false;
        hitCounter = 0.25;
    }
    // The stun is over.
    if (statusCounter < 0.01) {
        stunned = false;
        stunStars->visible = false;
    }
    receive();
}

void Heart::blink() {
    if (ownerHidden() && !visibleCounterStart) visibleCounterStart = true;
    if (visibleCounterStart) visibleCounter -= 0.05;
    if (visibleCounter < 0.01 || !stunned) {
        visibleCounter = 1;
        visibleCounterStart = false;
        showOwner(true);
        root->visible = false;
    }
}

void Heart::footprints() {
    if (auto* puddle = dynamic_cast<BloodPuddle*>(collide("corpse", x, y))) {
        bloodcolor = puddle->color;
        footPrintCounter = 1;
    }
    if (footPrintCounter > 0) {
        footPrint = true;
        footPrintCounter -= 0.01;
        footprintAcitive -= 0.1;
    } else {
        footPrint = false;
    }
    if (footprintAcitive < 0) {
        footprintAcitive = 1;
        if (scene()) scene()->create<FootPrint>(engine::toInt32(x), engine::toInt32(y), dir, bloodcolor);
    }
}

void Heart::auraStep() {
    aura->angle -= aura->frame() == 6 ? 5 : 0.25;
    if (auraGrowing_) {
        aura->scale += 0.01;
        if (aura->scale > 1.025) auraGrowing_ = false;
    } else {
        aura->scale -= 0.01;
        if (aura->scale < 0.975) auraGrowing_ = true;
    }
}

void Heart::timers() {
    if (buffCounter > 0) {
        aura->visible = true;
        buffCounter -= 0.01;
    }
    if (berserkCounter > 0) {
        aura->visible = true;
        berserkCounter -= 0.01;
        HP += 0.01;
    }
    if (buffCounter < 0) {
        aura->visible = false;
        buffCounter = 0;
        armor = OldArmor;
        magicArmor = OldMagicArmor;
        if (mirrorsSheet()) PlayerStats::buffArmor = PlayerStats::buffFurry = false;
    }
    if (berserkCounter < 0) {
        aura->visible = false;
        berserkCounter = 0;
        if (mirrorsSheet()) PlayerStats::buffBerserk = false;
    }
}

void Heart::receive() {
    DamageSource* src = nullptr;
    for (const char* type : kSourceTypes)
        if (engine::Entity* e = collide(type, x, y)) {
            src = dynamic_cast<DamageSource*>(e);
            break;
        }
    if (!src || hit || src->ofSide(ownerType) || src->meleeCounter == meleeCounter) return;
    if (src->madeBy(fighter())) return;

    SoundPlayer::hit->play(0.5);
    meleeCounter = src->meleeCounter;
    if (src->magic()) magichit = true;

    double cut = 0;
    if (magichit && (src->boltType == "holy" || src->boltType == "SuperSmite")) {
        stunned = true;
    } else if (!magichit && armor > 0 && engine::rand(100) < 2 * armor) {
        cut = armor / 100;
        effect(x - 8 + engine::rand(16), y - 16 - engine::rand(8), "Armor");
    } else if (magichit && magicArmor > 0 && engine::rand(100) < 2 * magicArmor) {
        stunResist();
        cut = magicArmor / 100;
        src->root = false;
        effect(x, y - 15, "Phase");
    }
    const double left = src->Damage - src->Damage * cut;
    const double d = left > 0 ? roundHalfUp(left) : 1;
    const double c = roundHalfUp(HP / 10);

    if (!network) {
        if (src->proc == "ChargedHit")
            attackType = "hit";
        else
            passiveActive();
    }
    if (attackType == "hit") {
        landed(*src, d, c);
    } else {
        passives();
        if (attackType != "Dodge" && attackType != "Phase") src->block = true;
        src->entity().setType("");
    }
    if (onAccepted) onAccepted(*src, d);
}

void Heart::landed(DamageSource& src, double d, double c) {
    hit = true;
    src.block = true;
    const std::string& name = src.proc;
    const bool plain = name == "Hit" || name == "ClickHit" || name == "Magic" || name == "ChargedHit";
    if (!src.shield && d > HP && !plain) {
        if (!boss && !miniBoss) {
            if (magichit) gibType = src.boltType;
            distanceMove = 0.1;
            collidedDir = src.dir;
            gibs();
        }
        HP = 0;
    } else if (!src.shield) {
        HP -= d;
        if (src.entity().type() == "projectile") {
            Global::shakeScale = 2;
            effect(x, y, "Hit");
            text(x, y - 24, num(d), 5);
        }
        if (stunned) {
            distanceMove = 0.1;
            collidedDir = src.dir;
        }
    }
    nameRules(src, d, c);
    elementRules(src, d);
    rootRule(src);
    if (src.shield) {
        stunned = true;
        noDamage = true;
        if (statusCounter < 1) statusCounter = 5;
    } else {
        noDamage = false;
        if (statusCounter < 1) statusCounter = 3;
    }
}

void Heart::nameRules(DamageSource& src, double d, double c) {
    const std::string& name = src.proc;
    const engine::Point g = src.picturePoint();
    const double gx = g.x, gy = g.y;
    const bool physical = src.boltType == "";
    const bool area = src.entity().type() == "stunAttack";
    auto followUps = [&](std::initializer_list<Offset> at) {
        gibType = src.magicBoltType;
        color = src.pictureColor();
        hitCounter = 0.1;
        for (const Offset& o : at)
            bolt(gx + o.dx, gy + o.dy, 1, 0.1, src, "Proc", src.magicBoltType, src.pictureColor(), true);
    };

    if (name == "TwoHanded") {
        effect(gx, gy, "Cleave");
        if (physical) {
            SoundPlayer::smash->play(1);
            text(gx, gy - 24, num(d) + " Smash!", 12);
        }
    } else if (name == "Magic") {
        if (!SoundPlayer::magic->playing()) SoundPlayer::magic->play(0.5);
        followUps({{0, 0}});
    } else if (name == "SuperMagic") {
        if (!SoundPlayer::coin->playing()) SoundPlayer::coin->play(1);
        followUps({{-8, 0}, {8, 0}, {0, 8}, {0, -8}});
    } else if (name == "DeathStrike" || name == "SneakAttack") {
        const bool death = name == "DeathStrike";
        const Offset at[4] = {death ? Offset{4, 4} : Offset{4, 0}, death ? Offset{-4, -4} : Offset{-4, 0},
                              death ? Offset{4, -4} : Offset{0, -4}, death ? Offset{-4, 4} : Offset{0, 4}};
        for (const Offset& o : at) effect(gx + o.dx, gy + o.dy, "SneakAttack");
        if (physical) text(gx, gy - 24, num(d) + (death ? " DeathStrike!" : " Surprise!"), 12);
        statusCounter = 2;
    } else if (name == "Crit") {
        effect(gx, gy, "Crit");
        if (physical) text(gx, gy - 24, num(d) + " Crit!", 12);
    } else if (name == "SuperCrit") {
        effect(gx, gy, "Crit");
        effect(gx, gy - 4, "Crit");
        if (physical) text(gx, gy - 24, num(d) + " SuperCrit!", 12);
    } else if (name == "Cleave" || name == "SuperCleave") {
        if (area)
            effect(x, y - 24, "Cleave");
        else
            effect(gx, gy, "Cleave");
        if (physical) {
            const std::string words = num(d) + " " + name;
            if (area)
                text(x, y - 24, words, 4);
            else
                text(gx, gy - 24, words, 4);
        }
    } else if (name == "ChargedHit") {
        effect(gx, gy, "ChargedHit");
        if (physical) text(gx, gy - 24, num(d) + "!", 6);
        statusCounter = 2.5;
    } else if (name == "Stun") {
        if (!stunStars->visible) {
            effect(x, y - 24, "Stun");
            if (physical) text(x, y - 24, num(d), 11);
            statusCounter = 20;
            stunned = true;
            stunStars->visible = true;
        }
    } else if (name == "LifeSteal") {
        if (scene()) scene()->create<healthMod>(engine::toInt32(x), engine::toInt32(y - 12), 0, true);
        text(gx, gy - 24, num(d) + " LifeSteal", 7);
        // An enemy's life steal heals no hero.
        if (physical && src.ownerType != "enemy" && scene()) {
            const engine::Entity* maker = src.owner.lock().get();
            const double mx = maker ? maker->x : src.entity().x;
            const double my = maker ? maker->y : src.entity().y;
            scene()->create<healthMod>(engine::toInt32(mx), engine::toInt32(my - 24), d, false);
        }
    } else if (name == "Chop") {
        effect(gx, gy, "Chop");
        if (physical) text(gx, gy - 24, num(c + d) + " Chop!", 8);
        HP -= c;
    } else if (name == "ClickHit") {
        effect(gx, gy, "ClickHit");
        if (physical) text(gx, gy - 24, num(d), 10);
    } else if (name == "SpinHit") {
        effect(x, y - 24, "Hit");
        if (physical) text(x, y - 24, num(d), -1);
    } else if (name == "Hit") {
        const bool hero = ownerType == "player";
        if (area)
            effect(x, y - (hero ? 24 : 12), "Hit");
        else
            effect(gx, gy, "Hit");
        if (physical) {
            const std::string words = hero ? "-" + num(d) : num(d);
            if (area)
                text(x, y - 24, words, hero ? 5 : -1);
            else
                text(gx, gy - 24, words, hero ? 5 : -1);
        }
    }
}

void Heart::elementRules(DamageSource& src, double d) {
    const ElementRule* rule = nullptr;
    for (const ElementRule& r : elementTable())
        if (src.boltType == r.element) rule = &r;
    if (!rule) return;
    const engine::Entity& s = src.entity();
    statusCounter = rule->status;
    color = rule->colour;
    text(s.x, s.y - 24, num(d), rule->textKind);
    if (src.boltAngle() != 0 && src.boltCombo())
        for (const Offset& o : rule->burst)
            bolt(s.x + o.dx, s.y + o.dy, 0, 0, src, src.proc, src.boltType, src.lightColor(), false);
}

void Heart::rootRule(DamageSource& src) {
    if (!src.root) return;
    stunned = true;
    const engine::Entity& s = src.entity();
    if (src.boltType == "magic" || src.boltType == "lightning") {
        const bool magic = src.boltType == "magic";
        statusCounter = magic ? 8 : 5;
        setRoot(magic ? Assets::DEATH_MAGIC : Assets::DEATH_MAGIC_02, 25, true);
    } else if (src.boltType == "poison") {
        statusCounter = 1;
    } else if (src.boltType == "ice") {
        statusCounter = 10;
        setRoot(Assets::DEATH_ICE, 16, false);
    } else if (src.boltType == "fire" && src.boltCombo()) {
        statusCounter = 1;
        for (const Offset& o : kFireRoot)
            bolt(s.x + o.dx, s.y + o.dy, 0, 0, src, src.proc, src.boltType, src.lightColor(), false);
    }
}

// A new root picture takes the old one's place in the list; bosses show none.
void Heart::setRoot(assets::ImageRef sheet, int frameWidth, bool animated) {
    if (boss) return;
    auto next = std::make_shared<engine::Spritemap>(Assets::image(sheet), frameWidth, 25);
    if (animated) {
        next->add("play", {0, 4}, 0.5, true);
        next->play("play");
    } else {
        next->setFrame(0);
    }
    next->centerOrigin();
    next->y = -16;
    if (miniBoss) next->scale = 2;
    next->visible = true;
    std::vector<std::shared_ptr<engine::Graphic>> members = pictures->members();
    for (auto& m : members)
        if (m == root) m = next;
    root = next;
    pictures->removeAll();
    for (auto& m : members) pictures->add(m);
}

void Heart::passiveActive() {
    struct Row {
        std::int32_t Heart::*chance;
        const char* outcome;
    };
    static constexpr Row rows[] = {{&Heart::dodge, "Dodge"},    {&Heart::phase, "Phase"},
                                   {&Heart::parry, "Parry"},    {&Heart::block, "Block"},
                                   {&Heart::regen, "Regen"},    {&Heart::buff, "Buff"},
                                   {&Heart::berserk, "Berserk"}};
    for (const Row& r : rows)
        if (engine::chance(this->*r.chance)) {
            attackType = r.outcome;
            return;
        }
    attackType = "hit";
}

void Heart::passives() {
    const int r16 = engine::rand(16), r8 = engine::rand(8);
    if (attackType == "Dodge") {
        effect(x, y - 24, "Dodge");
        showOwner(false);
        color = 0x000000;
        hit = true;
    } else if (attackType == "Phase") {
        text(x, headY(), "Phase", 6);
        effect(x, y - 15, "Phase");
        showOwner(false);
        color = Global::colorghostBlue;
        hit = true;
    } else if (attackType == "Parry" || attackType == "Block") {
        text(x, y - 16, *attackType, -2);
        effect(x - 8 + r16, y - 16 - r8, attackType->c_str());
        color = 0xFFFFFF;
    } else if (attackType == "Regen") {
        text(x, headY(), "Regen", 7);
        effect(x, y - 12, "Regen");
        showOwner(false);
        color = Global::colorGreen;
        visibleCounter = 1;
        hit = true;
    } else if (attackType == "Buff") {
        text(x, headY(), "Buff", 4);
        effect(x, y - 46, "Buff");
        showOwner(true);
        color = Global::colorGold;
        if (buffCounter == 0) {
            armor = magicArmor = 75;
            if (mirrorsSheet()) PlayerStats::buffArmor = true;
        }
        buffCounter = 8;
        aura->setFrame(8);
        hit = true;
    } else if (attackType == "Berserk") {
        text(x, headY(), "Berserk", 5);
        effect(x, y - 46, "Berserk");
        showOwner(true);
        color = Global::colorBloodRed;
        aura->setFrame(7);
        if (berserkCounter == 0 && mirrorsSheet()) PlayerStats::buffBerserk = true;
        berserkCounter = 8;
        hit = true;
    }
}

void Heart::gibs() {
    visibleDeath = false;
    death = true;
    const engine::Entity* o = fighter();
    const double gx = o ? o->x : x, gy = o ? o->y : y;
    if (scene())
        scene()->create<Gibs>(engine::toInt32(gx), engine::toInt32(gy), gibType, distanceMove, collidedDir);
}

void Heart::effect(double px, double py, const char* kind) {
    if (scene()) scene()->create<Effect>(engine::toInt32(px), engine::toInt32(py), kind);
}

void Heart::text(double px, double py, const std::string& words, std::int32_t kind) {
    if (scene()) scene()->create<CombatText>(engine::toInt32(px), engine::toInt32(py), words, kind);
}

void Heart::bolt(double px, double py, double angle, double speed, const DamageSource& src, std::string proc,
                 std::optional<std::string> element, std::uint32_t colour, bool combo) {
    if (!scene()) return;
    scene()->create<MagicBolt>(engine::toInt32(px), engine::toInt32(py), angle, speed, shared_from_this(),
                               src.Damage, src.ownerType, false, false, std::move(proc), std::move(element),
                               colour, 0, 0, combo);
}
