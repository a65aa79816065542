/*
 * Fills and empties one ring by two wrapping indices, with `count` telling a full ring from an
 * empty one.
 */
#include "network/MessageBuffer.h"

bool MessageBuffer::tooOld(std::int32_t sequence) const {
    if (!lastAccepted) return false;
    // 64 bits keep the subtraction from overflowing. After 2147483640, a 5 is too old (gap
    // 2147483635) but a 3 passes as a restart (gap 2147483637).
    const std::int64_t s = *lastAccepted;
    return s > sequence && s - sequence < restartGap;
}

bool MessageBuffer::addMessage(std::shared_ptr<const PeerMessage> message) {
    if (!message || tooOld(message->sequence)) return false;
    // Read before the message is moved into its slot.
    lastAccepted = message->sequence;
    slots_[static_cast<std::size_t>(addIndex)] = std::move(message);
    ++addIndex;
    ++count;
    if (addIndex == size) addIndex = 0;
    if (count > size) count = size;
    // A full ring: the newest has replaced the oldest, and the next oldest is taken first.
    if (count == size) takeIndex = addIndex;
    return true;
}

std::shared_ptr<const PeerMessage> MessageBuffer::takeMessage() {
    if (count == 0) return nullptr;
    std::shared_ptr<const PeerMessage> m = std::move(slots_[static_cast<std::size_t>(takeIndex)]);
    slots_[static_cast<std::size_t>(takeIndex)].reset();
    ++takeIndex;
    if (takeIndex == size) takeIndex = 0;
    --count;
    return m;
}
