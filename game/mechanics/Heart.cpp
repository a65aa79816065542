/*
 * Keeps a fighter's hit points and turns the blows that touch it into damage, stuns, defences,
 * pictures and death. Each update() first runs down the counters left by earlier blows and follows
 * the owner, then receive() looks at one touching source. A blow either goes to landed(), which
 * applies the name, element and root rules in that order, or is answered by passives(). The two
 * sides meet in shared counters: a blow sets hitCounter, statusCounter and the like, and later
 * updates count them down and undo what they stood for.
 */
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

// Writes a number without decimals, so 12.6 shows as "13"; snprintf keeps the text within the
// buffer whatever the size of the number.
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
    using enum textkind::Kind;
    static const std::vector<ElementRule> table = {
        {"SuperSmite", 3,  0xFFFFFF,                holy,      {}},
        {"holy",       3,  0xFFFFFF,                holy,      {}},
        {"magic",      6,  Global::colorghostBlue,  magic,     {}},
        {"ghost",      6,  Global::colorghostBlue,  magic,     {}},
        {"poison",     4,  Global::colorGreen,      poison,    {{0, -10}, {0, 10}, {10, 0}, {-10, 0}}},
        {"ice",        10, Global::colorItemBlue,   ice,       {}},
        {"gem",        8,  Global::purple,          gem,       {}},
        {"fire",       4,  Global::ColorFireOrange, fire,      {{0, -10}, {0, 10}, {10, 0}, {-10, 0}}},
        {"lightning",  2,  Global::colorRed,        lightning, {{0, -5}, {5, 5}, {-5, 5}}},
        {"chaos",      2,  Global::colorBlackItems, chaos,     {{0, -5}, {5, 5}, {-5, 5}}},
    };
    return table;
}
// clang-format on

const Offset kFireRoot[] = {{-18, 18}, {18, 18}, {18, -18}, {-18, -18}, {0, -18}, {0, 0}, {18, 0}, {-18, 0}};

// --- The rules of a blow's special-attack name ---------------------------------------------------------
// Each row shows its effect at each of its spots, plays its sound, shows its text and sets the stun timer,
// in that order, around the hooks of the few that do more. A row of one side serves only hearts of that
// side. Effects and texts stand at the source's picture (effects on it, the text 24 px above) or over the
// heart, 24 px above its feet; an area hit's over the heart, any other's at the picture.

enum class At : std::uint8_t { Picture, Heart, AreaOrPicture };
enum class Side : std::uint8_t { Any, Hero, Foe };

using Hook = void (*)(Heart&, DamageSource&, double d, double c);

// The defaults describe a blow that shows one effect at the picture and leaves the stun timer
// alone, so a row names only what differs. The spots serve twice: for the effects and, with
// followUps, for the starting points of the bolts.
struct NameRule {
    const char* name;
    Side side = Side::Any;
    At at = At::Picture;
    const char* effect = nullptr; // the effect shown at each spot
    std::vector<Offset> spots = {{0, 0}};
    int heartLift = 24; // how far above the heart's feet its effects stand
    struct Sound {
        // Holds the address of the pointer to the sound, not the sound itself, so the sound is
        // looked up when the row is played and not when the table is built.
        SoundPlayer::SoundPtr* which = nullptr;
        double volume = 0;
        bool ifSilent = false;   // not restarted while it sounds
        bool ifPhysical = false; // only for a blow of no element
    } sound = {};
    struct Text {
        std::optional<std::int32_t> kind = std::nullopt; // unset: no text
        const char* prefix = "";
        const char* suffix = "";
        bool always = false;    // shown for an elemental blow too, not only a physical one
        bool withTenth = false; // the number adds a tenth of the hit points the heart had
    } text = {};
    std::optional<double> status = std::nullopt;
    bool unlessStunStars = false; // nothing while the stun stars show
    bool followUps = false; // the source's element and tint, a short hit window and a follow-up bolt a spot
    Hook before = nullptr, after = nullptr;
};

void lifeStealOrb(Heart& h, DamageSource&, double, double) {
    if (h.scene()) h.scene()->create<healthMod>(engine::toInt32(h.x), engine::toInt32(h.y - 12), 0, true);
}

// The heal appears at the maker of the blow, or at the source itself when the maker no longer
// exists. Blows with an element give none.
void lifeStealHeal(Heart& h, DamageSource& src, double d, double) {
    // An enemy's life steal heals no hero.
    if (src.boltType != "" || src.ownerType == "enemy" || !h.scene()) return;
    const engine::Entity* maker = src.owner.lock().get();
    const double mx = maker ? maker->x : src.entity().x;
    const double my = maker ? maker->y : src.entity().y;
    h.scene()->create<healthMod>(engine::toInt32(mx), engine::toInt32(my - 24), d, false);
}

void stunStart(Heart& h, DamageSource&, double, double) {
    h.stunned = true;
    h.stunStars->visible = true;
}

// Takes the tenth on top of the damage landed() already subtracted. With 50 hit points and a blow
// of 12, c is 5: the heart goes to 38, then to 33, and the text shows 17.
void chopTenth(Heart& h, DamageSource&, double, double c) {
    h.HP -= c;
}

using S = NameRule::Sound;

const std::vector<NameRule>& nameTable() {
    using enum textkind::Kind;
    static const std::vector<NameRule> table = {
        {.name = "TwoHanded",
         .effect = "Cleave",
         .sound = S{&SoundPlayer::smash, 1, false, true},
         .text = {.kind = special, .suffix = " Smash!"}},
        {.name = "Magic", .sound = S{&SoundPlayer::magic, 0.5, true}, .followUps = true},
        {.name = "SuperMagic",
         .spots = {{-8, 0}, {8, 0}, {0, 8}, {0, -8}},
         .sound = S{&SoundPlayer::coin, 1, true},
         .followUps = true},
        {.name = "DeathStrike",
         .effect = "SneakAttack",
         .spots = {{4, 4}, {-4, -4}, {4, -4}, {-4, 4}},
         .text = {.kind = special, .suffix = " DeathStrike!"},
         .status = 2},
        {.name = "SneakAttack",
         .effect = "SneakAttack",
         .spots = {{4, 0}, {-4, 0}, {0, -4}, {0, 4}},
         .text = {.kind = special, .suffix = " Surprise!"},
         .status = 2},
        {.name = "Crit", .effect = "Crit", .text = {.kind = special, .suffix = " Crit!"}},
        {.name = "SuperCrit",
         .effect = "Crit",
         .spots = {{0, 0}, {0, -4}},
         .text = {.kind = special, .suffix = " SuperCrit!"}},
        {.name = "Cleave",
         .at = At::AreaOrPicture,
         .effect = "Cleave",
         .text = {.kind = cleave, .suffix = " Cleave"}},
        {.name = "SuperCleave",
         .at = At::AreaOrPicture,
         .effect = "Cleave",
         .text = {.kind = cleave, .suffix = " SuperCleave"}},
        {.name = "ChargedHit",
         .effect = "ChargedHit",
         .text = {.kind = charged, .suffix = "!"},
         .status = 2.5},
        {.name = "Stun",
         .at = At::Heart,
         .effect = "Stun",
         .text = {.kind = stun},
         .status = 20,
         .unlessStunStars = true,
         .after = stunStart},
        {.name = "LifeSteal",
         .text = {.kind = lifeSteal, .suffix = " LifeSteal", .always = true},
         .before = lifeStealOrb,
         .after = lifeStealHeal},
        {.name = "Chop",
         .effect = "Chop",
         .text = {.kind = chop, .suffix = " Chop!", .withTenth = true},
         .after = chopTenth},
        {.name = "ClickHit", .effect = "ClickHit", .text = {.kind = click}},
        {.name = "SpinHit", .at = At::Heart, .effect = "Hit", .text = {.kind = foeHit}},
        {.name = "Hit",
         .side = Side::Hero,
         .at = At::AreaOrPicture,
         .effect = "Hit",
         .text = {.kind = wound, .prefix = "-"}},
        {.name = "Hit",
         .side = Side::Foe,
         .at = At::AreaOrPicture,
         .effect = "Hit",
         .heartLift = 12,
         .text = {.kind = foeHit}},
    };
    return table;
}
// clang-format on

} // namespace

Heart::Heart(std::int32_t x, std::int32_t y, OwnerRef owner, std::int32_t width, std::int32_t height,
             double health, std::optional<std::string> ownerType, std::int32_t armor, bool network,
             std::int32_t magicArmor)
    : Entity(x, y), owner(owner.bind()), ownerType(std::move(ownerType)), network(network), HP(health),
      MaxHP(health), armor(armor), magicArmor(magicArmor), ownerHint_(owner) {
    // The hitbox has its origin at the middle of its bottom edge, so x and y are the fighter's
    // feet and the pictures above it have negative y.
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
    // The back is two pixels wider and higher than the bar and starts one pixel further left and
    // up, which leaves a border of one pixel around it.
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

// An owner that could not be bound while the heart was made gets a second try here. The hint is
// dropped afterwards, so from then on only the weak reference leads to the owner.
void Heart::added() {
    if (owner.expired()) owner = ownerHint_.bind();
    ownerHint_ = {};
}

// True for the local first hero alone. Other hearts must not write PlayerStats, which holds the
// numbers of that one hero.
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

// The order matters: the heart moves to its owner before it looks for sources, and receive() comes
// last so that a new blow's counters start at full length instead of losing a step in the same
// update.
void Heart::update() {
    // Player 2's small health bar.
    const bool bar = player2 && HP < MaxHP;
    healthBarBack->visible = healthBar->visible = bar && MaxHP > 0;
    // Keeps one of the 24 pixels at zero hit points and reaches full width at MaxHP. Half health
    // gives 12.5 / 24, about 0.52. The test of MaxHP keeps the division from a zero maximum.
    if (bar && MaxHP > 0) healthBar->scaleX = (23 * (HP / MaxHP) + 1) / 24;
    // Root, stars and blink.
    if (root->visible) {
        // Refilled on each update while the root shows, or blink() would bring the owner back
        // after 20 updates though the stun still holds it.
        visibleCounter = 1;
        showOwner(false);
    }
    if (!stunned) stunStars->visible = false;
    blink();
    footprints();
    // The heart's number is the leading one: whatever else was written to the sheet's Health is
    // replaced here on the next update.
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
        // The window opens at 0.25 and loses 0.05 an update, so it lasts five updates. A Regen
        // therefore heals five times: with a MaxHP of 200 that is 2 each time, 10 in all.
        hitCounter -= 0.05;
        if (!boss) {
            if (attackType == "Regen" && HP < MaxHP) HP += MaxHP * 0.01;
            // The goal is set 0.32 pixels further on at each update of the window; a direction
            // that is none of the four facings gives no step and no push.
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

// Brings a hidden owner back: at once when it is not stunned, else after 20 updates (1 in steps of
// 0.05). An unstunned heart shows its owner on every update, so hiding a fighter from elsewhere
// does not last.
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

// Standing in a puddle keeps the counter at 1; after leaving it the feet stay wet for about 100
// updates, in the colour of the last puddle. A print is left roughly every eleven updates, when
// the second counter drops below zero.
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

// The scale swings between about 0.975 and 1.025, turning round just past each limit. Frame 6
// spins twenty times as fast as the others.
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

// For both counters 0 means idle, above 0 running and below 0 just ended. Ending sets the counter
// back to 0, so the cleanup happens once and not on every idle update.
void Heart::timers() {
    if (buffCounter > 0) {
        aura->visible = true;
        buffCounter -= 0.01;
    }
    if (berserkCounter > 0) {
        aura->visible = true;
        berserkCounter -= 0.01;
        // A full Berserk counter of 8 lasts about 800 updates, so this returns about 8 hit points
        // over its run.
        HP += 0.01;
    }
    // The armour goes back to the remembered values, so OldArmor and OldMagicArmor must hold the
    // unbuffed numbers before a Buff ends.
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
            // The first kind touched settles which source is looked at in this update, even if the
            // checks below then refuse it.
            break;
        }
    // Refuses a blow while the hit window of the last one is open, from the heart's own side, or
    // with the count it already met.
    if (!src || hit || src->ofSide(ownerType) || src->meleeCounter == meleeCounter) return;
    if (src->madeBy(fighter())) return;

    SoundPlayer::hit->play(0.5);
    // Remembered before the outcome is known. One swing can overlap the heart for several updates,
    // and this makes it count once, whether it lands or is dodged.
    meleeCounter = src->meleeCounter;
    if (src->magic()) magichit = true;

    double cut = 0;
    // Holy magic stuns and goes past the magic armour, because the armour rolls are in the other
    // branches.
    if (magichit && (src->boltType == "holy" || src->boltType == "SuperSmite")) {
        // Armour acts by chance and by amount: 20 armour has a 40 percent chance to take off 20
        // percent, so 30 damage becomes 24. From 50 up it acts every time; the 75 of a Buff leaves
        // 7.5 of 30.
        stunned = true;
    } else if (!magichit && armor > 0 && engine::rand(100) < 2 * armor) {
        cut = armor / 100;
        effect(x - 8 + engine::rand(16), y - 16 - engine::rand(8), "Armor");
    } else if (magichit && magicArmor > 0 && engine::rand(100) < 2 * magicArmor) {
        stunResist();
        cut = magicArmor / 100;
        // rootRule() reads this flag later, so a spell that the magic armour met cannot root.
        src->root = false;
        effect(x, y - 15, "Phase");
    }
    const double left = src->Damage - src->Damage * cut;
    // Halves go up, so 7.5 counts as 8, and a blow cut down to nothing still costs 1.
    const double d = left > 0 ? roundHalfUp(left) : 1;
    // Taken before any damage, because Chop needs a tenth of what the heart had when it was
    // struck.
    const double c = roundHalfUp(HP / 10);

    // A network heart rolls nothing and goes by the attackType it already holds. A ChargedHit
    // skips the roll, so no passive can turn it away.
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
        // Without its type the source is no longer found by collide(), so a blow that was turned
        // away cannot strike again.
        src->entity().setType("");
    }
    // Told of passives too, with the damage the blow would have done, so d alone does not mean
    // that hit points were lost.
    if (onAccepted) onAccepted(*src, d);
}

// Applies a blow that no passive stopped. A shield blow costs no damage here and mainly stuns; a
// deadly one bursts the fighter into gibs unless its name is a plain one or the heart is a boss's.
void Heart::landed(DamageSource& src, double d, double c) {
    hit = true;
    src.block = true;
    const std::string& name = src.proc;
    const bool plain = name == "Hit" || name == "ClickHit" || name == "Magic" || name == "ChargedHit";
    // Strictly more than the hit points: a Crit of 10 against 10 leaves 0 without gibs, and the
    // next update() raises the death. Plain names take that path for larger blows as well.
    if (!src.shield && d > HP && !plain) {
        if (!boss && !miniBoss) {
            // The kind, distance and direction have to be set before gibs(), which hands them to
            // the Gibs.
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
            text(x, y - 24, num(d), textkind::projectileHit);
        }
        // Only a heart that is already stunned gets a new push direction from a blow it survives.
        if (stunned) {
            distanceMove = 0.1;
            collidedDir = src.dir;
        }
    }
    // Each of the three may set statusCounter, and the later one wins: a rooting poison blow gets
    // 4 from its element and then 1 from its root.
    nameRules(src, d, c);
    elementRules(src, d);
    rootRule(src);
    if (src.shield) {
        stunned = true;
        noDamage = true;
        // Fills in a timer where the rules left less than 1, since update() would soon end a stun
        // that has none. A timer of 1 or more is kept.
        if (statusCounter < 1) statusCounter = 5;
    } else {
        noDamage = false;
        if (statusCounter < 1) statusCounter = 3;
    }
}

// Plays the row of the blow's name. An unset or other owner type counts as a foe when the name has
// a row for each side, and a name without a row does nothing.
void Heart::nameRules(DamageSource& src, double d, double c) {
    const bool hero = ownerType == "player";
    const NameRule* rule = nullptr;
    for (const NameRule& r : nameTable())
        if (src.proc == r.name && (r.side == Side::Any || (r.side == Side::Hero) == hero)) rule = &r;
    // A second Stun under showing stars is dropped whole, so it does not set the timer back to 20.
    if (!rule || (rule->unlessStunStars && stunStars->visible)) return;
    const bool physical = src.boltType == "";
    const engine::Point g = src.picturePoint();
    const bool atHeart =
        rule->at == At::Heart || (rule->at == At::AreaOrPicture && src.entity().type() == "stunAttack");
    // At the heart the effects are raised from the feet, at the picture they are not. An area Hit
    // on a foe with its feet at y 100 shows its effect at 88 and its text at 76.
    const double ax = atHeart ? x : g.x, ay = atHeart ? y : g.y;

    if (rule->before) rule->before(*this, src, d, c);
    if (rule->effect)
        for (const Offset& o : rule->spots)
            effect(ax + o.dx, ay - (atHeart ? rule->heartLift : 0) + o.dy, rule->effect);
    if (const NameRule::Sound& snd = rule->sound; snd.which && (physical || !snd.ifPhysical)) {
        engine::Sound& sound = **snd.which;
        if (!snd.ifSilent || !sound.playing()) sound.play(snd.volume);
    }
    // An elemental blow gets its number from elementRules(), so showing it here as well would
    // double it; LifeSteal asks for both.
    if (const NameRule::Text& t = rule->text; t.kind && (physical || t.always))
        text(ax, ay - 24, t.prefix + num(t.withTenth ? c + d : d) + t.suffix, *t.kind);
    if (rule->status) statusCounter = *rule->status;
    if (rule->followUps) {
        gibType = src.magicBoltType;
        color = src.pictureColor();
        // Shortens the window to two updates, so that the follow-up bolts can land soon after.
        hitCounter = 0.1;
        for (const Offset& o : rule->spots)
            bolt(g.x + o.dx, g.y + o.dy, 1, 0.1, src, "Proc", src.magicBoltType, src.pictureColor(), true);
    }
    if (rule->after) rule->after(*this, src, d, c);
}

// Runs after the name's rule and replaces its timer and tint. An element without a row, or a blow
// without one, changes nothing.
void Heart::elementRules(DamageSource& src, double d) {
    const ElementRule* rule = nullptr;
    for (const ElementRule& r : elementTable())
        if (src.boltType == r.element) rule = &r;
    if (!rule) return;
    const engine::Entity& s = src.entity();
    statusCounter = rule->status;
    color = rule->colour;
    text(s.x, s.y - 24, num(d), rule->textKind);
    // The burst bolts are made with angle 0 and without combo, so they fail this test and a burst
    // does not set off another.
    if (src.boltAngle() != 0 && src.boltCombo())
        for (const Offset& o : rule->burst)
            bolt(s.x + o.dx, s.y + o.dy, 0, 0, src, src.proc, src.boltType, src.lightColor(), false);
}

// Holds the fighter in place of the element's own timer: magic 8, lightning 5, ice 10. An element
// not named here, or fire without combo, stuns for the time already set.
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
    // A boss keeps the stun and its timer, but without the picture its owner is not hidden.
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
    // A copy, so it outlives removeAll(). Refilling in the old order keeps the stars below the
    // root and the aura and bars above it; root may change only after the loop, which looks for
    // the old one.
    std::vector<std::shared_ptr<engine::Graphic>> members = pictures->members();
    for (auto& m : members)
        if (m == root) m = next;
    root = next;
    pictures->removeAll();
    for (auto& m : members) pictures->add(m);
}

// Rolls the defences in order and stops at the first success, so a later one only gets what the
// earlier ones left. With dodge 20 and phase 50, Phase comes up in 40 percent of blows.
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

// Shows the outcome passiveActive() chose. All but Parry and Block open the hit window, which
// shuts out further blows for a few updates; after those two the next swing can be met at once.
void Heart::passives() {
    const int r16 = engine::rand(16), r8 = engine::rand(8);
    if (attackType == "Dodge") {
        effect(x, y - 24, "Dodge");
        showOwner(false);
        color = 0x000000;
        hit = true;
    } else if (attackType == "Phase") {
        text(x, headY(), "Phase", textkind::phase);
        effect(x, y - 15, "Phase");
        showOwner(false);
        color = Global::colorghostBlue;
        hit = true;
    } else if (attackType == "Parry" || attackType == "Block") {
        text(x, y - 16, *attackType, textkind::outcome);
        effect(x - 8 + r16, y - 16 - r8, attackType->c_str());
        color = 0xFFFFFF;
    } else if (attackType == "Regen") {
        text(x, headY(), "Regen", textkind::regen);
        effect(x, y - 12, "Regen");
        showOwner(false);
        color = Global::colorGreen;
        visibleCounter = 1;
        hit = true;
    } else if (attackType == "Buff") {
        text(x, headY(), "Buff", textkind::buff);
        effect(x, y - 46, "Buff");
        showOwner(true);
        color = Global::colorGold;
        // The armour is raised only when no Buff is running; another one in the meantime just
        // refills the counter, which lasts about 800 updates.
        if (buffCounter == 0) {
            armor = magicArmor = 75;
            if (mirrorsSheet()) PlayerStats::buffArmor = true;
        }
        buffCounter = 8;
        aura->setFrame(8);
        hit = true;
    } else if (attackType == "Berserk") {
        text(x, headY(), "Berserk", textkind::berserk);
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

// Like text() and bolt(), does nothing for a heart outside a scene, so the rules can call it
// without asking first.
void Heart::effect(double px, double py, const char* kind) {
    if (scene()) scene()->create<Effect>(engine::toInt32(px), engine::toInt32(py), kind);
}

void Heart::text(double px, double py, const std::string& words, std::int32_t kind) {
    if (scene()) scene()->create<CombatText>(engine::toInt32(px), engine::toInt32(py), words, kind);
}

// Each bolt carries the striker's side and its full Damage, before any armour cut, so armour is
// rolled anew where it lands. shared_from_this() needs a heart that is held by a shared_ptr.
void Heart::bolt(double px, double py, double angle, double speed, const DamageSource& src, std::string proc,
                 std::optional<std::string> element, std::uint32_t colour, bool combo) {
    if (!scene()) return;
    scene()->create<MagicBolt>(engine::toInt32(px), engine::toInt32(py), angle, speed, shared_from_this(),
                               src.Damage, src.ownerType, false, false, std::move(proc), std::move(element),
                               colour, 0, 0, combo);
}
