// The posting group over the loopback: the datagrams' strict decoding, the session tokens that make a
// stamp trustworthy, and the service's rules on who may join and post and how much.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

#include "engine/Log.h"
#include "engine/platform/Group.h"

using namespace engine;
using group::Datagram;
using group::Kind;

namespace {

// A bare UDP socket on the loopback, to send what no well-behaved member would. Built on a descriptor
// it is given, it sends from that socket's address (the service's, to forge its datagrams).
struct RawSocket {
    int fd;
    bool owned;
    RawSocket() : fd(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0)), owned(true) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    explicit RawSocket(int borrowed) : fd(borrowed), owned(false) {}
    ~RawSocket() {
        if (owned) ::close(fd);
    }
    void sendTo(std::uint16_t port, const std::vector<std::uint8_t>& bytes) const {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    }
    void sendTo(std::uint16_t port, const Datagram& d) const { sendTo(port, group::encode(d)); }
    std::uint16_t port() const {
        sockaddr_in a{};
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        return ntohs(a.sin_port);
    }
    // One datagram and the port it came from, if one is waiting.
    std::optional<std::pair<std::vector<std::uint8_t>, std::uint16_t>> receive() const {
        std::vector<std::uint8_t> b(2048);
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t n = ::recvfrom(fd, b.data(), b.size(), 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (n < 0) return std::nullopt;
        b.resize(static_cast<std::size_t>(n));
        return std::make_pair(b, ntohs(from.sin_port));
    }
};

struct Member {
    group::Client client;
    std::vector<group::Event> events;
    Member(std::uint16_t port, std::string key, std::string groupName = "level") {
        client.onEvent = [this, groupName](const group::Event& e) {
            if (e.kind == group::Event::Kind::Connected) client.join(groupName);
            events.push_back(e);
        };
        client.connect({"127.0.0.1", port}, std::move(key));
    }
    std::vector<std::string> posts() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.kind == group::Event::Kind::Posted) out.push_back(std::to_string(e.from) + ":" + e.payload);
        return out;
    }
    int joins() const {
        int n = 0;
        for (const auto& e : events) n += e.kind == group::Event::Kind::Joined;
        return n;
    }
};

// Collects the log's lines that contain `part`.
struct LogLines {
    std::vector<std::string> lines;
    explicit LogLines(std::string part) {
        log::setObserver([this, part](log::Level, const std::string& l) {
            if (l.find(part) != std::string::npos) lines.push_back(l);
        });
    }
    ~LogLines() { log::setObserver({}); }
};

struct GroupTest : ::testing::Test {
    group::Service service;
    double now = 0;
    void SetUp() override { ASSERT_TRUE(service.open(0, "key")); }
    // Pumps the service (its clock a millisecond a turn) and every member until `done` holds.
    bool spin(const std::function<bool()>& done, int turns = 3000) {
        for (int i = 0; i < turns; ++i) {
            if (done()) return true;
            service.pump(now += 0.001);
            group::Client::pumpAll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Every datagram sent so far has been read: on the loopback a datagram is queued as it is sent.
    void settle() {
        for (int i = 0; i < 3; ++i) {
            service.pump(now += 0.001);
            group::Client::pumpAll();
        }
    }
};

TEST(GroupDatagram, EachKindReadsBackAndOnlyExactlyWellFormedBytesDecode) {
    Datagram join;
    join.kind = Kind::Join, join.nonce = group::randomSecret(), join.group = "level", join.key = "k";
    Datagram welcome;
    welcome.kind = Kind::Welcome, welcome.nonce = join.nonce, welcome.member = 0x01020304,
    welcome.token = group::randomSecret();
    Datagram post;
    post.kind = Kind::Post, post.token = welcome.token, post.payload = "p";
    Datagram relay = post;
    relay.kind = Kind::Relay, relay.member = 7;
    Datagram keep;
    keep.kind = Kind::KeepAlive, keep.token = welcome.token;
    for (const Datagram& d : {join, welcome, post, relay, keep}) {
        SCOPED_TRACE(static_cast<int>(d.kind));
        const auto bytes = group::encode(d);
        const auto back = group::decode(bytes);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(group::encode(*back), bytes);
        EXPECT_EQ(back->nonce, d.nonce);
        EXPECT_EQ(back->token, d.token);
        EXPECT_EQ(back->member, d.member);
        auto shorter = bytes; // a post or relay of one byte loses its payload
        shorter.pop_back();
        EXPECT_FALSE(group::decode(shorter).has_value());
        auto longer = bytes; // a post or relay just carries one byte more
        longer.push_back(0);
        EXPECT_EQ(group::decode(longer).has_value(), d.kind == Kind::Post || d.kind == Kind::Relay);
        for (std::size_t n = 0; n < 5 + group::secretSize; ++n) // cut inside the header or the secret
            EXPECT_FALSE(group::decode(std::span(bytes).first(std::min(n, bytes.size() - 1))).has_value())
                << n;
    }

    const auto bytes = group::encode(join);
    const struct {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> change;
    } cases[] = {
        {"a wrong magic", [](auto& b) { b[0] = 'X'; }},
        {"an unknown kind", [](auto& b) { b[4] = 9; }},
        {"an empty group", [](auto& b) { b.resize(5 + 16), b.push_back(0), b.push_back(0); }},
        {"nothing but the magic", [](auto& b) { b.resize(4); }},
        {"longer than a datagram", [](auto& b) { b.resize(group::maxDatagram + 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto b = bytes;
        c.change(b);
        EXPECT_FALSE(group::decode(b).has_value());
    }

    // The largest post's relay still fits one datagram; nothing larger is sent.
    relay.payload = std::string(group::maxPayload, 'p');
    EXPECT_EQ(group::encode(relay).size(), group::maxDatagram);
    relay.payload += 'p';
    EXPECT_TRUE(group::encode(relay).empty());
    relay.payload.clear();
    EXPECT_TRUE(group::encode(relay).empty());
}

TEST_F(GroupTest, PostsReachTheOtherMembersStampedByTheService) {
    Member a(service.port(), "key"), b(service.port(), "key"), c(service.port(), "key", "elsewhere");
    ASSERT_TRUE(spin([&] { return a.client.joined() && b.client.joined() && c.client.joined(); }));
    EXPECT_NE(a.client.member(), b.client.member());
    a.client.post("hello");
    ASSERT_TRUE(spin([&] { return !b.posts().empty(); }));
    settle();
    EXPECT_EQ(b.posts(), std::vector<std::string>{std::to_string(a.client.member()) + ":hello"});
    EXPECT_TRUE(a.posts().empty()); // not back to the poster
    EXPECT_TRUE(c.posts().empty()); // nor to another group
    EXPECT_EQ(a.client.post(std::string(group::maxPayload + 1, 'x')), false);
}

TEST_F(GroupTest, NoTokenAForgedRelayOrAWrongKeyGetsNothingThroughAndEachSourceIsLoggedOnce) {
    Member a(service.port(), "key"), b(service.port(), "key");
    ASSERT_TRUE(spin([&] { return a.client.joined() && b.client.joined(); }));
    LogLines log("rendezvous: dropped");

    RawSocket raw;
    // Posts with a token nobody was given, many times; a relay claiming to be a's, sent to the service
    // (which never passes on its own kinds).
    Datagram post;
    post.kind = Kind::Post;
    post.payload = "forged";
    for (int i = 0; i < 20; ++i) raw.sendTo(service.port(), post);
    Datagram relay;
    relay.kind = Kind::Relay;
    relay.member = a.client.member();
    relay.payload = "forged";
    raw.sendTo(service.port(), relay);

    Member wrongKey(service.port(), "nope");
    settle();
    EXPECT_FALSE(wrongKey.client.joined());
    EXPECT_TRUE(b.posts().empty());
    EXPECT_EQ(service.members(), 2u);
    EXPECT_EQ(log.lines.size(), 2u); // the raw socket once, the wrong key once
}

// A service of our own making, to answer a member's join as the real one would and then to send it what
// only a forger would: every datagram below comes from the service's own address.
struct FakeService : ::testing::Test {
    RawSocket service;
    std::unique_ptr<Member> m = std::make_unique<Member>(service.port(), "");
    Datagram join;
    std::uint16_t memberPort = 0;
    void SetUp() override {
        std::optional<std::pair<std::vector<std::uint8_t>, std::uint16_t>> got;
        for (int i = 0; i < 3000 && !got; ++i) {
            group::Client::pumpAll();
            got = service.receive();
            if (!got) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(got.has_value());
        join = *group::decode(got->first);
        ASSERT_EQ(join.kind, Kind::Join);
        memberPort = got->second;
        EXPECT_EQ(memberPort, m->client.localPort());
    }
    Datagram welcome(std::uint32_t member, const group::Secret& nonce) const {
        Datagram w;
        w.kind = Kind::Welcome;
        w.nonce = nonce;
        w.member = member;
        w.token = group::randomSecret();
        return w;
    }
    Datagram relay(const group::Secret& token, std::uint32_t from, std::string payload) const {
        Datagram r;
        r.kind = Kind::Relay;
        r.token = token;
        r.member = from;
        r.payload = std::move(payload);
        return r;
    }
    void pump() {
        for (int i = 0; i < 3; ++i) group::Client::pumpAll();
    }
};

TEST_F(FakeService, AWelcomeCountsOnlyDuringTheJoinAndOnlyWithItsNonce) {
    LogLines log("group: dropped");
    service.sendTo(memberPort, welcome(9, group::randomSecret())); // another join's
    pump();
    EXPECT_FALSE(m->client.joined());
    const Datagram real = welcome(4, join.nonce);
    service.sendTo(memberPort, real);
    pump();
    ASSERT_TRUE(m->client.joined());
    EXPECT_EQ(m->client.member(), 4u);

    // Once joined, no welcome changes who the member is, not even one echoing the old nonce.
    service.sendTo(memberPort, welcome(777, join.nonce));
    service.sendTo(memberPort, welcome(778, group::randomSecret()));
    pump();
    EXPECT_EQ(m->client.member(), 4u);
    EXPECT_EQ(m->joins(), 1);
    // Its posts still carry the token it was given.
    m->client.post("still here");
    std::optional<std::pair<std::vector<std::uint8_t>, std::uint16_t>> got;
    while ((got = service.receive()) && group::decode(got->first)->kind != Kind::Post) {
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(group::decode(got->first)->token, real.token);
    EXPECT_EQ(log.lines.size(), 1u); // one source: the service's address
}

TEST_F(FakeService, ARelayCountsOnlyFromTheServiceWithTheMembersOwnToken) {
    const Datagram w = welcome(4, join.nonce);
    service.sendTo(memberPort, w);
    pump();
    ASSERT_TRUE(m->client.joined());

    RawSocket stranger;
    stranger.sendTo(memberPort, relay(w.token, 1, "from a stranger, with the token"));
    service.sendTo(memberPort, relay(group::randomSecret(), 777, "from the service's address, no token"));
    service.sendTo(memberPort, relay({}, 2, "an empty token"));
    service.sendTo(memberPort, std::vector<std::uint8_t>(group::maxDatagram + 100, 'V')); // oversize
    auto cut = group::encode(relay(w.token, 3, "cut short"));
    cut.resize(5 + group::secretSize + 2);
    service.sendTo(memberPort, cut);
    service.sendTo(memberPort, relay(w.token, 1, "the service's"));
    pump();
    EXPECT_EQ(m->posts(), std::vector<std::string>{"1:the service's"});
    EXPECT_TRUE(m->client.joined());
}

TEST_F(GroupTest, AGroupTakesNoMoreThanItsCapAndTheCapIsLoggedOnce) {
    service.maxMembers = 2;
    LogLines log("is full");
    Member a(service.port(), "key"), b(service.port(), "key");
    ASSERT_TRUE(spin([&] { return a.client.joined() && b.client.joined(); }));
    Member c(service.port(), "key"), d(service.port(), "key"), e(service.port(), "key", "elsewhere");
    ASSERT_TRUE(spin([&] { return e.client.joined(); }));
    settle();
    EXPECT_FALSE(c.client.joined());
    EXPECT_FALSE(d.client.joined());
    EXPECT_EQ(service.members("level"), 2u);
    EXPECT_EQ(log.lines.size(), 1u);
    // A member that asks again keeps its place.
    a.client.join("level");
    ASSERT_TRUE(spin([&] { return a.client.joined(); }));
    EXPECT_EQ(service.members("level"), 2u);
}

TEST_F(GroupTest, ASourceSendingFasterThanTheRateIsCutAndLoggedOnceWhileOthersGoOn) {
    Member a(service.port(), "key"), b(service.port(), "key");
    ASSERT_TRUE(spin([&] { return a.client.joined() && b.client.joined(); }));
    LogLines log("datagrams a second");
    // Four seconds' worth of posts inside one millisecond of the service's clock: the burst (two
    // seconds' worth) gets through, the rest does not.
    const int sent = static_cast<int>(4 * service.rate);
    for (int i = 0; i < sent; ++i) {
        a.client.post("p" + std::to_string(i));
        if (i % 50 == 49) { // the sockets' queues are not endless
            service.pump(now);
            group::Client::pumpAll();
        }
    }
    service.pump(now);
    settle();
    const auto through = b.posts().size();
    EXPECT_GE(through, static_cast<std::size_t>(2 * service.rate) - 2);
    EXPECT_LE(through, static_cast<std::size_t>(2 * service.rate) + 2);
    EXPECT_EQ(log.lines.size(), 1u);
    // b was never held back, and a sending at its rate again is heard again.
    b.client.post("from b");
    now += 1;
    a.client.post("later");
    settle();
    EXPECT_EQ(a.posts().back(), std::to_string(b.client.member()) + ":from b");
    EXPECT_EQ(b.posts().back(), std::to_string(a.client.member()) + ":later");
}

TEST_F(GroupTest, AQuietMemberSendsAKeepAliveAfterSixtyPumps) {
    service.memberTimeout = 1;
    Member a(service.port(), "key");
    ASSERT_TRUE(spin([&] { return a.client.joined(); }));
    // Sixty pumps a second: after three seconds of pumping without posts, the member is still known.
    for (int i = 0; i < 180; ++i) {
        service.pump(now += 1 / 60.0);
        group::Client::pumpAll();
    }
    EXPECT_EQ(service.members(), 1u);
    // Without its keep-alives it would be gone.
    a.client.close();
    service.pump(now += 10);
    EXPECT_EQ(service.members(), 0u);
}

} // namespace
