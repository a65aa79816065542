// The sync message as a peer's post hands it over. Whatever the bytes, decoding never fails but by
// refusing; what it accepts holds to every bound a replica relies on (every number within what our own
// hero can have, a printable name), and writes and reads back the same.
#include <cmath>
#include <string>

#include "Fuzz.h"
#include "engine/Printable.h"
#include "network/PeerMessage.h"

namespace fuzz {

namespace {

// Finiteness is asked apart from the range, so NaN or an infinity fails whatever holds() answers.
bool within(double v, const PeerMessage::Range& r) {
    return std::isfinite(v) && r.holds(v);
}

} // namespace

// A refusal ends the run early, as there is then no message to look at. Everything after it tests
// decode's promises on the values it returned, then the round trip through encode.
int peerMessage(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const std::optional<PeerMessage> m = PeerMessage::decode(text, &why);
    if (!m) {
        check(!why.empty(), "a refused message says why");
        return 0;
    }
    const std::string& name = m->userName;
    // The empty test must come first, since front() and back() need at least one character.
    // Comparing with printable(name) asks that cleaning the name again would change nothing.
    check(!name.empty() && name.front() != ' ' && name.back() != ' ' && engine::printable(name) == name &&
              engine::characters(name) <= PeerMessage::maxName,
          "an accepted message has a trimmed, printable name of 24 characters at most");
    check(PeerMessage::knownLevel(m->currentLevelName), "an accepted message names a known level");
    const PeerMessage::Limits& l = PeerMessage::limits();
    for (double v : {m->xStart, m->yStart, m->enemyPlayerX, m->enemyPlayerY, m->mouseenemyX, m->mouseenemyY})
        check(within(v, l.position), "an accepted message's positions are in bounds");
    // Each value is paired with a pointer to its range, so that values sharing a bound, such as HP
    // and maxHealth, name the same one.
    const std::pair<double, const PeerMessage::Range*> numbers[] = {
        {m->angle, &l.angle},
        {m->slowDown, &l.slowStep},
        {m->HP, &l.health},
        {m->maxHealth, &l.health},
        {m->STAM, &l.stamina},
        {double(m->maxStam), &l.stamina},
        {double(m->Armor), &l.armor},
        {double(m->magicArmor), &l.armor},
        {m->runSpeed, &l.runSpeed},
        {m->attackspeed, &l.attackSpeed},
        {m->offAttackspeed, &l.attackSpeed},
        {m->Damage, &l.damage},
        {m->ArrowDamage, &l.shotDamage},
        {m->offArrowDamage, &l.shotDamage},
        {double(m->coins), &l.coins},
    };
    for (const auto& [v, range] : numbers) check(within(v, *range), "every number is one our hero can have");
    check(m->color >= 0 && m->color <= PeerMessage::maxColor, "the colour is a colour");
    check(m->sequence >= 0 && m->sequence <= PeerMessage::maxSequence, "the sequence number is one sent");
    check(m->oldUserlist.size() <= PeerMessage::maxUsers, "the user list is bounded");
    for (const std::string* id : {&m->slotHelm_ID, &m->slotChest_ID, &m->slotCape_ID, &m->slotBoots_ID,
                                  &m->slotWeapon_01_ID, &m->slotWeapon_02_ID})
        check(PeerMessage::knownItem(*id), "every item is known");
    // The second encoding is compared with the first and not with the input, so an input spelled
    // otherwise than encode would write it still passes. What must hold is that encode's own
    // output is accepted and comes out the same again.
    const std::string again = m->encode();
    const std::optional<PeerMessage> back = PeerMessage::decode(again);
    check(back.has_value() && back->encode() == again, "an accepted message reads back as written");
    return 0;
}

} // namespace fuzz
