// The charged weapon abilities: what an armed charge fires on top of the charged strike, by the gear in
// both hands. One cast may combine several (a dagger with a shield bashes and sneaks): a fury for a second
// weapon, a spin of three area hits for a great axe or sword, a shield bash, a spell ring or orbiting bolts
// for a book by its element, and the sneak for a dagger or a blade. The orbiting bolts live in six slots
// that `magicOrbs` turns about the hero every frame.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "FX/Effect.h"
#include "GUI/inventory/itemList.h"
#include "SoundPlayer.h"
#include "character/Player.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "mechanics/MagicBolt.h"
#include "mechanics/PlayerStats.h"
#include "mechanics/stunAttack.h"
#include "scripts/Global.h"

namespace {

// A book's spell: ring bolts fly out at evenly spaced angles (360, never 0, so none is a short bolt),
// orbit bolts fill the first slots.
struct Spell {
    std::string_view element;
    int ring, orbit;
    std::uint32_t colour;
    int auraFrame; // -1 leaves the aura as it is
};
constexpr Spell kSpells[] = {
    {"fire", 8, 0, Global::colorRedOrgange, -1},
    {"lightning", 8, 0, Global::colorRed, -1},
    {"magic", 4, 0, Global::colorghostBlue, -1},
    {"ice", 0, 3, Global::colorItemBlue, 1},
    {"gem", 0, 3, Global::purple, 5},
    {"poison", 0, 6, Global::colorgreenitem, 4},
    {"chaos", 0, 6, Global::colorBlackItems, 3},
    {"ghost", 8, 6, Global::colorRed, 2},
};

// The orbit slots sit at these angles from the ring's base angle (slots 4 to 6 are 1 to 3 turned by 64).
constexpr std::array<int, 6> kSlotOffsets{0, 121, 243, 64, 185, 307};

void play(const SoundPlayer::SoundPtr& sound, double volume) {
    if (sound) sound->play(volume);
}

} // namespace

void Player::makeOrbits() {
    for (auto& tween : orbit) {
        tween = std::make_shared<engine::CircularMotion>();
        addTween(tween);
    }
}

bool Player::castsOnArming() const {
    return twoHanded || dagger || !slotWeapon_02_ID.empty();
}

void Player::magicOrbCast() {
    const WeaponClass off = itemList::kindOf(slotWeapon_02_ID).cls;
    const bool shield = off == WeaponClass::shield, book = off == WeaponClass::book;
    const bool blade = itemList::kindOf(slotWeapon_01_ID).light;
    const std::string side = enemy ? "enemy" : "player";

    // 1. Fury. During a berserk the aura only changes its picture.
    if (combat->dualwield) {
        heart->buffCounter = 2;
        if (!PlayerStats::buffBerserk) {
            heart->aura->setFrame(6);
            PlayerStats::buffFurry = true;
        } else {
            heart->aura->setFrame(7);
        }
    }
    // 2. Spin.
    if (twoHanded && !blade) {
        chargeTimer = 16;
        SpinFX->play("spin", true);
    }
    // 3. Shield bash, from where the shield is drawn.
    if (shield) {
        scene()->add(std::make_shared<stunAttack>(engine::toInt32(x + weapon_02->x),
                                                  engine::toInt32(y + weapon_02->y), combat->Damage, side,
                                                  true, "Stun"));
        Global::shakeScale = 2;
    }
    // 4 and 6. The cost: a negative stamina counts as 1, and the cast never leaves it below 0.
    if (combat->STAM < 0) combat->STAM = 1;
    if (shield || book) weapon_02->scale = 2; // the off hand swells
    combat->STAM = combat->STAM > 30 ? combat->STAM - 30 : 0;
    if (offhand) heart->stunResist(); // a shield or book ends any stun
    // 8. The bolts of the last cast burst; the orbit step empties their slots.
    for (const auto& bolt : orbitMagic)
        if (bolt) bolt->blocked();
    castSpell();
    if (dagger || blade) sneakAttack();
}

void Player::castSpell() {
    if (!magicBoltType2) return;
    const Spell* spell = nullptr;
    for (const Spell& s : kSpells)
        if (s.element == *magicBoltType2) spell = &s;
    if (!spell) return;
    const double damage = engine::roundHalfUp(combat->Int);
    const std::string side = type();
    const std::string element(spell->element);
    const int ox = engine::toInt32(x + weapon_02->x), oy = engine::toInt32(y + weapon_02->y);
    for (int i = 1; i <= spell->ring; ++i) {
        const double a = 360.0 * i / spell->ring;
        scene()->add(std::make_shared<MagicBolt>(ox, oy, a, 1.5, weak_from_this(), damage, side, false, false,
                                                 "", element, spell->colour, 0, 0, true, true));
    }
    for (int k = 0; k < spell->orbit; ++k) {
        auto bolt = std::make_shared<MagicBolt>(engine::toInt32(x), engine::toInt32(y), angle + 180, 1.5,
                                                weak_from_this(), damage, side, false, true, "", element,
                                                spell->colour);
        orbitMagic[static_cast<std::size_t>(k)] = bolt;
        scene()->add(bolt);
    }
    if (spell->auraFrame >= 0) heart->aura->setFrame(spell->auraFrame);
}

void Player::spinAttack() {
    // Three hidden area hits of half the weapon's damage: on the cast frame, 16 and 30 frames later.
    if (chargeTimer == 16 || chargeTimer == 8 || chargeTimer == 1) {
        scene()->add(std::make_shared<stunAttack>(engine::toInt32(x), engine::toInt32(y), Damage / 2,
                                                  enemy ? "enemy" : "player", false, "SpinHit"));
        play(chargeTimer == 1 ? SoundPlayer::clickhit : SoundPlayer::slash, 0.75);
    }
    if (chargeTimer > 1) {
        sheath = true;
        heart->stunned = false;
        SpinFX->visible = true;
        if (!screengrab) spinAttackAnimation();
    } else {
        SpinFX->visible = false;
    }
}

void Player::sneakAttack() {
    runTimer = 0;
    helm->alpha = 0; // the rig follows the helm's alpha
    combat->sneakAttack = true;
    combat->attackType = "SneakAttack";
    scene()->add(std::make_shared<Effect>(engine::toInt32(x), engine::toInt32(y - 15), "DodgeUp"));
}

void Player::magicOrbs() {
    orbpos -= 2;
    if (orbpos < 0) orbpos += 360; // the same angles, kept in [0, 360)
    for (std::size_t k = 0; k < orbit.size(); ++k)
        orbit[k]->setMotionSpeed(x, y - 8, 16, orbpos + kSlotOffsets[k], true, 1);
    for (std::size_t k = 0; k < orbitMagic.size(); ++k) {
        auto& bolt = orbitMagic[k];
        if (!bolt) continue;
        heart->buffCounter = 0.1; // the aura stays lit while a bolt orbits
        bolt->orbitX = engine::toInt32(orbit[k]->x);
        bolt->orbitY = engine::toInt32(orbit[k]->y);
        if (bolt->block) bolt.reset();
    }
}
