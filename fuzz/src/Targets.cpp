/*
 * Ties each target's name to the function that runs it; a target missing from the table cannot be
 * found by name.
 */
#include "Fuzz.h"

namespace fuzz {

namespace {
constexpr Target kTargets[] = {
    {"store_file", storeFile},       {"store_journal", storeJournal}, {"store_value", storeValue},
    {"item_data", itemData},         {"level_load", levelLoad},       {"save_load", saveLoad},
    {"peer_message", peerMessage},   {"account_reply", accountReply}, {"group_datagram", groupDatagram},
    {"group_welcome", groupWelcome},
};
} // namespace

std::span<const Target> targets() {
    return kTargets;
}

const Target* findTarget(std::string_view name) {
    for (const Target& t : kTargets)
        if (t.name == name) return &t;
    // Names must match exactly; callers have to handle null.
    return nullptr;
}

} // namespace fuzz
