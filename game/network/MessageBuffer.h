#pragma once
// One peer's waiting messages: a ring of 100, taken oldest first, in which a full ring's newest message
// replaces its oldest. A message numbered below the last one accepted from the peer is too old and
// dropped, unless the gap is so wide that the sender's counter has started again at 0. The last accepted
// number is kept when the ring empties, so a late straggler is still refused after a take.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "network/PeerMessage.h"

class MessageBuffer {
  public:
    static constexpr std::int32_t size = 100;
    // A gap this wide or wider is a restarted counter, not an old message.
    static constexpr std::int32_t restartGap = 2147483646 - 10;

    // False when the message was dropped as too old.
    bool addMessage(std::shared_ptr<const PeerMessage> message);
    std::shared_ptr<const PeerMessage> takeMessage();
    bool haveMessages() const { return count != 0; }

    bool tooOld(std::int32_t sequence) const;

    std::int32_t addIndex = 0, takeIndex = 0, count = 0;
    std::optional<std::int32_t> lastAccepted;

  private:
    std::array<std::shared_ptr<const PeerMessage>, size> slots_;
};
