// The online mode against a stranger, on the loopback: the play scene joined through a rendezvous service
// run here, one genuine peer posting its hero, and a hostile sender that forges datagrams from the
// service's own address (the service's socket sends them) or floods from its own. Every check counts
// frames, not time: on the loopback a datagram is queued for its receiver as it is sent.
//
// In every case the game stays joined, no forged member appears, no replica goes by a forgery, a replica
// keeps up with its peer, and a frame reads exactly the datagrams that came for it (no work is carried
// over from earlier frames).
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <random>

#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "character/Player.h"
#include "engine/Log.h"
#include "engine/platform/Group.h"
#include "network/ConnectionManager.h"
#include "network/OnlineSettings.h"
#include "network/PeerMessage.h"

namespace {

using engine::group::Datagram;
using engine::group::Kind;

// Sends bytes to a port on the loopback from `fd`: a socket of its own, or the service's.
void sendFrom(int fd, std::uint16_t port, const std::vector<std::uint8_t>& bytes) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
}

struct Stranger {
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    ~Stranger() { ::close(fd); }
};

// The genuine peer's hero where it stands, walking toward (targetX, 80).
PeerMessage heroAt(double targetX, const char* level = "ow_c09") {
    PeerMessage m;
    m.userName = "visitor";
    m.currentLevelName = level;
    m.online = true;
    m.pvp = false;
    m.xStart = m.enemyPlayerX = 60;
    m.yStart = m.enemyPlayerY = 80;
    m.mouseenemyX = targetX;
    m.mouseenemyY = 80;
    m.dir = "down";
    m.angle = 45;
    m.HP = 50, m.STAM = 40, m.maxHealth = 100, m.maxStam = 100;
    m.runSpeed = 1, m.attackspeed = m.offAttackspeed = 0.05, m.Damage = 5;
    m.coins = 5;
    return m;
}

Datagram relay(const engine::group::Secret& token, std::uint32_t from, const PeerMessage& m) {
    Datagram r;
    r.kind = Kind::Relay;
    r.token = token;
    r.member = from;
    r.payload = m.encode();
    return r;
}

struct HostilePeers : GameFixture {
    engine::group::Service service;
    ConnectionManager& cm = ConnectionManager::Instance();
    double clock = 0;
    std::unique_ptr<engine::group::Client> peer;
    int postsToPeer = 0; // the game's posts the peer has had relayed
    std::int32_t seq = 0;
    std::vector<std::string> logLines;

    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(service.open(0));
        online::settings().rendezvous = "127.0.0.1:" + std::to_string(service.port());
        engine::log::setObserver([this](engine::log::Level, const std::string& l) { logLines.push_back(l); });
        PlayerStats::MultiPlayer = true;
        addLevel("ow_c09", LevelXml().str());
        enter("ow_c09", "hero");
        ASSERT_TRUE(frameUntil([&] { return cm.connected; }));

        peer = std::make_unique<engine::group::Client>();
        peer->onEvent = [this](const engine::group::Event& e) {
            if (e.kind == engine::group::Event::Kind::Connected) peer->join("level");
            if (e.kind == engine::group::Event::Kind::Posted && e.from == cm.client().member()) ++postsToPeer;
        };
        ASSERT_TRUE(peer->connect({"127.0.0.1", service.port()}, ""));
        ASSERT_TRUE(frameUntil([&] { return peer->joined(); }));
    }
    void TearDown() override {
        engine::log::setObserver({});
        peer.reset();
        GameFixture::TearDown(); // the client, the settings and the sheet as a process starts
    }

    // One frame: the service answers what has come (its clock at 60 frames a second), then the game's
    // frame, which reads the network first.
    void frame() {
        service.pump(clock += 1.0 / 60);
        frames(1);
    }
    bool frameUntil(const std::function<bool()>& done, int most = 60) {
        for (int i = 0; i < most && !done(); ++i) frame();
        return done();
    }
    void peerPosts(PeerMessage m) {
        m.sequence = seq++;
        ASSERT_TRUE(peer->post(m.encode()));
    }
    // The peer's replica, made from its first two messages.
    Player* meet() {
        peerPosts(heroAt(60));
        frame();
        peerPosts(heroAt(61));
        frame();
        return replica();
    }
    Player* replica() {
        for (Player* p : all<Player>())
            if (p->enemy) return p;
        return nullptr;
    }
    std::uint16_t gamePort() const { return cm.client().localPort(); }
    void forge(const Datagram& d) { sendFrom(service.fd(), gamePort(), engine::group::encode(d)); }

    std::size_t logged(const std::string& part) const {
        std::size_t n = 0;
        for (const auto& l : logLines) n += l.find(part) != std::string::npos;
        return n;
    }
    // What must hold after every hostile case.
    void expectUnharmed(std::uint32_t member, Player* r) {
        EXPECT_TRUE(cm.connected);
        EXPECT_TRUE(cm.client().joined());
        EXPECT_EQ(cm.client().member(), member);
        ASSERT_EQ(cm.peerMap.size(), 1u) << "a forged member appeared";
        EXPECT_EQ(cm.peerMap.begin()->first, peer->member());
        EXPECT_EQ(replica(), r) << "the replica was removed or made anew";
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->scene(), world());
        // No stranger's text broke a log line or put a control character in one.
        for (const auto& l : logLines)
            EXPECT_TRUE(std::none_of(l.begin(), l.end(), [](char c) {
                return c == '\n' || c == '\x1b' || c == '\x07';
            })) << l;
    }
};

TEST_F(HostilePeers, ForgedWelcomesRelaysAndLeavesFromTheServicesAddressChangeNothing) {
    Player* r = meet();
    ASSERT_NE(r, nullptr);
    const std::uint32_t member = cm.client().member();
    const int postsBefore = postsToPeer;

    PeerMessage intruder = heroAt(200);
    intruder.userName = "intruder";
    PeerMessage left = heroAt(61, "ow_c10"); // "I left the game", in the genuine peer's name
    left.online = false;
    left.disconnected = true;
    left.sequence = 1'000'000;
    for (int f = 0; f < 120; ++f) {
        if (f % 10 == 0) {
            Datagram welcome;
            welcome.kind = Kind::Welcome;
            welcome.member = 777;
            welcome.nonce = f == 0 ? engine::group::Secret{} : engine::group::randomSecret();
            welcome.token = engine::group::randomSecret();
            forge(welcome);
            for (std::int32_t s = 0; s < 2; ++s) {
                intruder.sequence = f + s;
                forge(relay(engine::group::randomSecret(), 777, intruder));
            }
            forge(relay(engine::group::randomSecret(), peer->member(), left));
            forge(relay({}, peer->member(), left));
        }
        peerPosts(heroAt(62 + f));
        frame();
        ASSERT_EQ(r->mouseenemyX, 62 + f); // the genuine peer is heard every frame
    }
    expectUnharmed(member, r);
    EXPECT_GE(postsToPeer - postsBefore, 119) << "the game's posts stopped reaching its peer";
    EXPECT_EQ(logged("group: dropped"), 1u); // one source: the service's address
}

TEST_F(HostilePeers, AFloodOfJunkOversizeAndTruncatedDatagramsIsReadAndDroppedInItsOwnFrame) {
    Player* r = meet();
    ASSERT_NE(r, nullptr);
    const std::uint32_t member = cm.client().member();
    Stranger stranger;
    std::mt19937 random(7);
    const std::vector<std::uint8_t> genuine =
        engine::group::encode(relay(engine::group::randomSecret(), peer->member(), heroAt(300)));
    // Junk of every sort: random bytes, a relay cut at every length, a relay with one byte changed, one
    // that is too long to be a datagram of ours.
    auto junk = [&](int i) {
        std::vector<std::uint8_t> b;
        switch (i % 4) {
        case 0:
            b.resize(random() % 200);
            for (auto& c : b) c = static_cast<std::uint8_t>(random());
            break;
        case 1:
            b.assign(genuine.begin(),
                     genuine.begin() + static_cast<std::ptrdiff_t>(random() % genuine.size()));
            break;
        case 2:
            b = genuine;
            b[random() % b.size()] ^= static_cast<std::uint8_t>(1 + random() % 255);
            break;
        default:
            b.assign(engine::group::maxDatagram + 1 + random() % 300, 'V');
            b[0] = 'V', b[1] = 'H', b[2] = '2', b[3] = 'G', b[4] = 4;
        }
        return b;
    };
    const int perSource = 30; // a frame's worth that the socket's queue surely holds
    for (int f = 0; f < 30; ++f) {
        for (int i = 0; i < perSource; ++i) {
            sendFrom(stranger.fd, gamePort(), junk(i));
            sendFrom(service.fd(), gamePort(), junk(i + 1));
        }
        peerPosts(heroAt(62 + f));
        const std::uint64_t before = cm.client().received();
        frame();
        ASSERT_EQ(cm.client().received() - before, 2u * perSource + 1) << "frame " << f;
        ASSERT_EQ(r->mouseenemyX, 62 + f) << "frame " << f;
    }
    expectUnharmed(member, r);
    EXPECT_LE(logged("group: dropped"), 2u); // once per source
}

TEST_F(HostilePeers, NamesWithControlCharactersAndValuesOutOfRangeAreDroppedWhole) {
    Player* r = meet();
    ASSERT_NE(r, nullptr);
    const std::uint32_t member = cm.client().member();
    const struct {
        const char* what;
        std::function<void(PeerMessage&)> change;
    } cases[] = {
        {"a name with a forged log line", [](PeerMessage& m) { m.userName = "visitor\n[error] forged"; }},
        {"a name with an escape", [](PeerMessage& m) { m.userName = "\x1b[2Jvisitor"; }},
        {"a name of 25 characters", [](PeerMessage& m) { m.userName = std::string(25, 'v'); }},
        {"health of 1e300", [](PeerMessage& m) { m.HP = 1e300; }},
        {"a run speed of 1e300", [](PeerMessage& m) { m.runSpeed = 1e300; }},
        {"damage of 1e300", [](PeerMessage& m) { m.Damage = 1e300; }},
        {"an angle of 720", [](PeerMessage& m) { m.angle = 720; }},
        {"negative coins", [](PeerMessage& m) { m.coins = -1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Written by hand: our own writer would hold the numbers to their bounds.
        nlohmann::json j = nlohmann::json::parse(heroAt(400).encode());
        PeerMessage bad = heroAt(400);
        c.change(bad);
        j["userName"] = bad.userName;
        j["HP"] = bad.HP, j["runSpeed"] = bad.runSpeed, j["Damage"] = bad.Damage, j["angle"] = bad.angle;
        j["coins"] = bad.coins;
        j["sequence"] = seq++;
        peer->post(j.dump());
        frame();
        EXPECT_EQ(r->mouseenemyX, 61); // the message changed nothing
        EXPECT_EQ(r->runSpeed, 1);
        EXPECT_EQ(r->angle, 45);
        EXPECT_EQ(r->userName, "visitor");
    }
    expectUnharmed(member, r);
}

TEST_F(HostilePeers, APeersOtherWordsReachTheLogOnlyAsPrintableText) {
    // Words a message may carry as they are, which the replica's rig logs when it is built.
    for (std::int32_t s = 0; s < 2; ++s) {
        PeerMessage m = heroAt(60);
        m.magicBoltType = "fire\n[error] forged";
        m.attackType = "\x1b]0;title\x07";
        peerPosts(m);
        frame();
    }
    Player* r = replica();
    ASSERT_NE(r, nullptr);
    frame();
    EXPECT_GE(logged("rig: player 0 replica"), 1u);
    expectUnharmed(cm.client().member(), r);
}

TEST_F(HostilePeers, ATwentyHertzPeersReplicaLivesAndIsNeverMadeAnew) {
    Player* first = nullptr;
    for (int f = 0; f < 180; ++f) {
        if (f % 3 == 0) peerPosts(heroAt(60 + f / 3));
        frame();
        Player* r = replica();
        if (!first) {
            first = r;
            continue;
        }
        ASSERT_EQ(r, first) << "frame " << f;
        ASSERT_FALSE(r->heart->death) << "frame " << f;
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->mouseenemyX, 60 + 179 / 3);
}

TEST_F(HostilePeers, AReplicaKeepsUpWithinThreeFramesAfterEitherGameStalls) {
    Player* r = meet();
    ASSERT_NE(r, nullptr);
    const std::uint32_t member = cm.client().member();
    double target = 61;
    // The frames after a stall: the replica is told the newest message by the third, and every frame
    // reads exactly what came for it.
    auto keepUp = [&](const char* what, int relayed) {
        SCOPED_TRACE(what);
        for (int f = 0; f < 10; ++f) {
            peerPosts(heroAt(++target));
            const std::uint64_t before = cm.client().received();
            frame();
            EXPECT_EQ(cm.client().received() - before, static_cast<std::uint64_t>(f == 0 ? relayed + 1 : 1));
            if (f >= 2) {
                EXPECT_EQ(r->mouseenemyX, target) << "frame " << f;
            }
        }
    };

    // This game stalls for 60 frames (a level loading) while the peer goes on posting.
    for (int f = 0; f < 60; ++f) {
        peerPosts(heroAt(++target));
        service.pump(clock += 1.0 / 60);
    }
    keepUp("this game stalled", 60);

    // The peer stalls for 60 frames, then its held-back posts arrive at once.
    std::vector<PeerMessage> held;
    for (int f = 0; f < 60; ++f) {
        held.push_back(heroAt(++target));
        frame();
    }
    for (const PeerMessage& m : held) peerPosts(m);
    keepUp("the peer stalled", 60);
    expectUnharmed(member, r);
}

} // namespace
