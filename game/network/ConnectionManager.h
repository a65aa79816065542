#pragma once
// The online mode's one client of the peer group (engine::group): it connects to the rendezvous service
// named by the settings, joins the group the play scene asks for, posts the local hero's sync message
// stamped with a sequence number, and files every message it receives under the poster's member id, as
// the service stamped it. That id, not the name a message claims, is who a peer is: two peers claiming
// one name are two peers, and nobody can post as another. `userName` only names the peer's replica.
//
// A new poster's first message only opens its buffer; at most 99 peers are kept; a message that does not
// decode is dropped whole (and logged once per poster); a peer that has sent nothing for 600 frames is
// forgotten, which the play scene sees as its peer gone from `peerMap`.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/platform/Group.h"
#include "network/MessageBuffer.h"
#include "network/PeerMessage.h"

class ConnectionManager {
  public:
    using PeerId = std::uint32_t; // the poster's member id in the group

    static constexpr std::int32_t MAX_SEQUENCE_NUM = 2147483646;
    static constexpr int maxPeers = 99;      // as many as the play scene keeps replicas
    static constexpr int silentFrames = 600; // ten seconds without a message ends a peer

    struct Peer {
        MessageBuffer buffer;
        std::string userName; // as its last message claimed it
        int quietFrames = 0;
    };

    static ConnectionManager& Instance();

    // Connects to the rendezvous service and then joins `group`. Without a usable service address in the
    // settings nothing happens (and `connected` stays false).
    void connect(const std::string& group);
    void sendMessage();
    bool haveMessages(PeerId peer) const;
    void removePeer(PeerId peer);

    // One frame of the peers' clocks (start-up registers it to run before each update): peers silent for
    // `silentFrames` are forgotten.
    void frame();

    // What one posted payload does (the group's Posted event).
    void receive(PeerId from, std::string_view payload);

    // Back to a fresh client: the connection closed, every peer and the counter gone (tests, the tool).
    void reset();

    bool connected = false;
    std::int32_t seq = 0;
    PeerMessage messageToSend;
    std::map<PeerId, Peer> peerMap;
    std::string groupName;

    int peerCount() const { return static_cast<int>(peerMap.size()); }
    const engine::group::Client& client() const { return client_; }

  private:
    ConnectionManager();
    void onEvent(const engine::group::Event& e);

    engine::group::Client client_;
    std::set<PeerId> reportedBad_; // posters whose malformed message has been logged
};
