// The sync message as a peer's post hands it over. Whatever the bytes, decoding never fails but by
// refusing; what it accepts holds to every bound a replica relies on, and writes and reads back the same.
#include <cmath>
#include <string>

#include "Fuzz.h"
#include "network/PeerMessage.h"

namespace fuzz {

namespace {

bool shortText(const std::string& s) {
    return s.size() <= PeerMessage::maxText;
}

bool position(double v) {
    return std::isfinite(v) && std::fabs(v) <= PeerMessage::maxPosition;
}

} // namespace

int peerMessage(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const std::optional<PeerMessage> m = PeerMessage::decode(text, &why);
    if (!m) {
        check(!why.empty(), "a refused message says why");
        return 0;
    }
    check(!m->userName.empty() && shortText(m->userName), "an accepted message has a short user name");
    check(PeerMessage::knownLevel(m->currentLevelName), "an accepted message names a known level");
    check(position(m->xStart) && position(m->yStart) && position(m->mouseenemyX) && position(m->mouseenemyY),
          "an accepted message's positions are in bounds");
    check(std::isfinite(m->HP) && std::isfinite(m->STAM) && std::isfinite(m->angle), "numbers are finite");
    check(m->color >= 0 && m->color <= PeerMessage::maxColor, "the colour is a colour");
    check(m->sequence >= 0 && m->sequence <= PeerMessage::maxSequence, "the sequence number is one sent");
    check(m->oldUserlist.size() <= PeerMessage::maxUsers, "the user list is bounded");
    for (const std::string* id : {&m->slotHelm_ID, &m->slotChest_ID, &m->slotCape_ID, &m->slotBoots_ID,
                                  &m->slotWeapon_01_ID, &m->slotWeapon_02_ID})
        check(PeerMessage::knownItem(*id), "every item is known");
    const std::string again = m->encode();
    const std::optional<PeerMessage> back = PeerMessage::decode(again);
    check(back.has_value() && back->encode() == again, "an accepted message reads back as written");
    return 0;
}

} // namespace fuzz
