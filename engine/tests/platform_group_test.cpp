// The posting group over the loopback: the datagrams' strict decoding, and the service's rules on who
// may post and what a member believes.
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

#include "engine/platform/Group.h"

using namespace engine;
using group::Datagram;
using group::Kind;

namespace {

// A bare UDP socket on the loopback, to send what no well-behaved member would.
struct RawSocket {
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    RawSocket() {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    ~RawSocket() { ::close(fd); }
    void sendTo(std::uint16_t port, const std::vector<std::uint8_t>& bytes) const {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    }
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
};

struct GroupTest : ::testing::Test {
    group::Service service;
    void SetUp() override { ASSERT_TRUE(service.open(0, "key")); }
    bool spin(const std::function<bool()>& done, int ms = 3000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            service.pump(0);
            group::Client::pumpAll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void settle() {
        spin([] { return false; }, 100);
    }
};

TEST(GroupDatagram, OnlyExactlyWellFormedBytesDecode) {
    Datagram join;
    join.kind = Kind::Join, join.group = "level", join.key = "k";
    const auto bytes = group::encode(join);
    ASSERT_TRUE(group::decode(bytes).has_value());
    EXPECT_EQ(group::decode(bytes)->group, "level");

    const struct {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> change;
    } cases[] = {
        {"a wrong magic", [](auto& b) { b[0] = 'X'; }},
        {"an unknown kind", [](auto& b) { b[4] = 9; }},
        {"one byte short", [](auto& b) { b.pop_back(); }},
        {"one byte too many", [](auto& b) { b.push_back(0); }},
        {"an empty group", [](auto& b) { b.resize(5), b.push_back(0), b.push_back(0); }},
        {"nothing but the magic", [](auto& b) { b.resize(4); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto b = bytes;
        c.change(b);
        EXPECT_FALSE(group::decode(b).has_value());
    }

    Datagram post;
    post.kind = Kind::Post;
    post.payload = std::string(group::maxPayload, 'p');
    EXPECT_EQ(group::encode(post).size(), group::maxDatagram);
    post.payload += 'p';
    EXPECT_TRUE(group::encode(post).empty());
    post.payload.clear();
    EXPECT_TRUE(group::encode(post).empty());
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
}

TEST_F(GroupTest, NoCookieAForgedRelayOrAWrongKeyGetsNothingThrough) {
    Member a(service.port(), "key"), b(service.port(), "key");
    ASSERT_TRUE(spin([&] { return a.client.joined() && b.client.joined(); }));

    RawSocket raw;
    // A post with a cookie nobody was given; a relay claiming to be a's, sent to the service (which
    // never passes on its own kinds).
    Datagram post;
    post.kind = Kind::Post;
    post.payload = "forged";
    raw.sendTo(service.port(), group::encode(post));
    Datagram relay;
    relay.kind = Kind::Relay;
    relay.member = a.client.member();
    relay.payload = "forged";
    raw.sendTo(service.port(), group::encode(relay));

    Member wrongKey(service.port(), "nope");
    settle();
    EXPECT_FALSE(wrongKey.client.joined());
    EXPECT_TRUE(b.posts().empty());
    EXPECT_EQ(service.members(), 2u);
}

TEST_F(GroupTest, AMemberTakesRelaysOnlyFromTheService) {
    // A service of our own making answers the join; a stranger then relays to the member.
    RawSocket fake, stranger;
    Member m(fake.port(), "");
    std::optional<std::pair<std::vector<std::uint8_t>, std::uint16_t>> join;
    ASSERT_TRUE(spin([&] { return (join = fake.receive()).has_value(); }));
    ASSERT_EQ(group::decode(join->first)->kind, Kind::Join);
    const std::uint16_t memberPort = join->second;
    Datagram welcome;
    welcome.kind = Kind::Welcome;
    welcome.member = 4;
    fake.sendTo(memberPort, group::encode(welcome));
    ASSERT_TRUE(spin([&] { return m.client.joined(); }));

    Datagram relay;
    relay.kind = Kind::Relay;
    relay.member = 1;
    relay.payload = "from a stranger";
    stranger.sendTo(memberPort, group::encode(relay));
    relay.payload = "from the service";
    fake.sendTo(memberPort, group::encode(relay));
    ASSERT_TRUE(spin([&] { return !m.posts().empty(); }));
    settle();
    EXPECT_EQ(m.posts(), std::vector<std::string>{"1:from the service"});
}

TEST_F(GroupTest, AQuietMemberSendsAKeepAliveAfterSixtyPumps) {
    service.memberTimeout = 1;
    Member a(service.port(), "key");
    ASSERT_TRUE(spin([&] { return a.client.joined(); }));
    // Sixty pumps a second: after two seconds of pumping without posts, the member is still known.
    for (int i = 0; i < 180; ++i) {
        service.pump(i / 60.0);
        group::Client::pumpAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(service.members(), 1u);
    // Without its keep-alives it would be gone.
    a.client.close();
    service.pump(10);
    EXPECT_EQ(service.members(), 0u);
}

} // namespace
