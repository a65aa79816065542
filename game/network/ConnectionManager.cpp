/*
 * Turns the group client's events into per-peer message rings. connect() starts the chain: the
 * Connected event asks to join, Joined sets `connected`, and Posted payloads pass through
 * receive() into the poster's entry in `peerMap`. receive() and frame() share each entry's quiet
 * count: a decoded message from a known peer zeroes it, a frame raises it.
 */
#include "network/ConnectionManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Printable.h"
#include "network/OnlineSettings.h"

ConnectionManager& ConnectionManager::Instance() {
    // Never destroyed: the group's list of open clients may already be gone at exit.
    static ConnectionManager* instance = new ConnectionManager;
    return *instance;
}

ConnectionManager::ConnectionManager() {
    client_.onEvent = [this](const engine::group::Event& e) { onEvent(e); };
}

void ConnectionManager::connect(const std::string& group) {
    // Kept before the client connects, because the Connected event reads it to join.
    groupName = group;
    const online::Settings& s = online::settings();
    const std::optional<engine::group::Address> service = engine::group::parseAddress(s.rendezvous);
    if (!service) {
        if (!s.rendezvous.empty()) engine::log::warn("online: the rendezvous address is not HOST:PORT");
        return;
    }
    client_.connect(*service, s.developerKey); // start-up registers frame() to run before each update
    PeerMessage::limits(); // worked out from the item catalogue now, not in the frame of the first message
}

void ConnectionManager::onEvent(const engine::group::Event& e) {
    switch (e.kind) {
    case engine::group::Event::Kind::Connected:
        client_.join(groupName);
        break;
    case engine::group::Event::Kind::Joined:
        connected = true;
        engine::log::info("online: joined the group \"", groupName, "\" as member ", client_.member());
        break;
    case engine::group::Event::Kind::Posted:
        receive(e.from, e.payload);
        break;
    }
}

void ConnectionManager::sendMessage() {
    // Tested before use, so the numbers sent run from 0 to 2147483645 and then 0 again. A
    // receiver's tooOld() sees that drop of 2147483645, which is not below `restartGap`, and
    // accepts the 0.
    if (seq >= MAX_SEQUENCE_NUM) seq = 0;
    messageToSend.sender = std::to_string(client_.member());
    messageToSend.sequence = seq;
    ++seq;
    const std::string payload = messageToSend.encode();
    // A post that fails before the group is joined stays silent. The number is used up either way,
    // and receivers accept jumps upwards.
    if (!client_.post(payload) && client_.joined())
        engine::log::warn("online: a sync message of ", payload.size(), " bytes was not posted");
}

void ConnectionManager::receive(PeerId from, std::string_view payload) {
    std::string why;
    std::optional<PeerMessage> m = PeerMessage::decode(payload, &why);
    if (!m) {
        if (reportedBad_.insert(from).second)
            engine::log::warn("online: dropped a malformed message from member ", from, ": ", why);
        return;
    }
    auto it = peerMap.find(from);
    if (it == peerMap.end()) {
        // A new poster: its first message only opens its buffer.
        if (peerCount() >= maxPeers) return;
        peerMap[from].userName = m->userName;
        return;
    }
    // Reached even by a message the buffer then refuses as too old; a malformed one has returned
    // above and does not keep its peer alive.
    it->second.quietFrames = 0;
    // Copied before the next line moves the message away.
    it->second.userName = m->userName;
    it->second.buffer.addMessage(std::make_shared<const PeerMessage>(std::move(*m)));
}

bool ConnectionManager::haveMessages(PeerId peer) const {
    auto it = peerMap.find(peer);
    return it != peerMap.end() && it->second.buffer.haveMessages();
}

void ConnectionManager::removePeer(PeerId peer) {
    peerMap.erase(peer);
}

void ConnectionManager::frame() {
    for (auto it = peerMap.begin(); it != peerMap.end();) {
        // Counted before the test: a peer whose count was just zeroed goes on the 600th call.
        if (++it->second.quietFrames >= silentFrames) {
            engine::log::info("online: member ", it->first, " (", engine::printable(it->second.userName),
                              ") fell silent");
            it = peerMap.erase(it);
        } else {
            ++it;
        }
    }
}

void ConnectionManager::reset() {
    client_.close();
    connected = false;
    seq = 0;
    messageToSend = {};
    peerMap.clear();
    groupName.clear();
    reportedBad_.clear();
}
