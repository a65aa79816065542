#pragma once
// The replicas a play scene keeps: one per peer of the group, by the peer's member id. Each frame while
// connected the scene polls: it takes one waiting message from every peer; a message from the scene's own
// level goes to that peer's replica, made on the spot at the message's (xStart, yStart) cut to whole
// pixels; a message from another level takes the replica away, and the peer too when it says it is
// disconnected or not online. A replica whose peer the client has forgotten (silence) goes as well, and
// an entry whose replica has left the scene by itself (its death) counts as none, so the peer's next
// message from this level makes a new one.
//
// A peer whose queue holds more than `maxBehind` messages (this game stalled, a level loaded) is not
// worked off one a frame, which would leave its replica that far behind for good: the poll skips to the
// newest, and the replica walks from where it stands toward that message's move target, as ever. A cast
// asked for by a skipped message is kept.
//
// `Replica` is the hero's class: built as (x, y, true, name, 0) and told each message by enemyNetcode.
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Printable.h"
#include "engine/Scene.h"
#include "network/ConnectionManager.h"

template <typename Replica> class RemotePlayers {
  public:
    static constexpr std::int32_t maxBehind = 3;

    std::map<ConnectionManager::PeerId, std::shared_ptr<Replica>> entries;

    void poll(engine::Scene& scene, ConnectionManager& client, const std::string& level) {
        for (auto it = entries.begin(); it != entries.end();) {
            if (!client.peerMap.count(it->first)) {
                scene.remove(it->second);
                it = entries.erase(it);
            } else {
                ++it;
            }
        }
        std::vector<ConnectionManager::PeerId> leaving;
        for (auto& [id, peer] : client.peerMap) {
            const std::shared_ptr<const PeerMessage> m = next(peer.buffer);
            if (!m) continue;
            auto entry = entries.find(id);
            // A replica that has left the scene, or is leaving it, is none. (One made in the last poll has
            // entered since: the scene's adding step follows every update.)
            if (entry != entries.end() && (entry->second->scene() != &scene || entry->second->removing())) {
                entries.erase(entry);
                entry = entries.end();
            }
            if (m->currentLevelName == level) {
                if (entry == entries.end()) {
                    auto replica = std::make_shared<Replica>(static_cast<std::int32_t>(std::trunc(m->xStart)),
                                                             static_cast<std::int32_t>(std::trunc(m->yStart)),
                                                             true, engine::printable(m->userName), 0);
                    scene.add(replica);
                    entry = entries.emplace(id, std::move(replica)).first;
                }
                entry->second->enemyNetcode(*m);
            } else {
                if (m->disconnected || (m->online && !*m->online)) leaving.push_back(id);
                if (entry != entries.end()) {
                    scene.remove(entry->second);
                    entries.erase(entry);
                }
            }
        }
        for (ConnectionManager::PeerId id : leaving) client.removePeer(id);
    }

  private:
    // The oldest waiting message, or the newest when the queue has fallen more than `maxBehind` behind.
    static std::shared_ptr<const PeerMessage> next(MessageBuffer& buffer) {
        std::shared_ptr<const PeerMessage> m = buffer.takeMessage();
        if (!m || buffer.count < maxBehind) return m;
        bool cast = m->castOrbs;
        while (std::shared_ptr<const PeerMessage> newer = buffer.takeMessage()) {
            cast = cast || newer->castOrbs;
            m = std::move(newer);
        }
        if (cast && !m->castOrbs) {
            auto kept = std::make_shared<PeerMessage>(*m);
            kept->castOrbs = true;
            m = std::move(kept);
        }
        return m;
    }
};
