#pragma once
// The posting group: a small datagram layer of our own for the online mode. A rendezvous service
// (group::Service; `vh2dev rendezvous`) keeps the members of named groups; a member (group::Client)
// joins a group and posts payloads, which the service relays to every other member of the group,
// stamped with the poster's member id. The stamp is the identity receivers trust.
//
// What makes a stamp trustworthy is the member's session token: 128 random bits the service gives in
// the Welcome that answers a join, and that every later datagram between that member and the service
// carries, both ways. A join carries 128 random bits of the member's own (the nonce), which the Welcome
// must echo; a member takes a Welcome only while its join is under way and only with its own nonce, so
// nobody who cannot read the service's datagrams to it can hand it an identity or speak for the service.
// The service keeps members by id (never by any name they claim), at most `maxMembers` to a group, and
// takes at most `rate` datagrams a second from any one source address. Whatever is refused is dropped
// and logged once per source.
//
// Everything is UDP, non-blocking, on numeric IPv4 addresses (the loopback in every test), with
// datagrams of at most 1200 bytes, decoded strictly: anything malformed is dropped. Failures are not
// reported; a member raises only the events Connected, Joined and Posted, between frames (net::pump).
//
// Datagrams: "VH2G", a kind byte, then
//   Join      nonce (16 bytes), group length (1..64), group, key length (0..64), key
//   Welcome   nonce (the join's, echoed), member id (4 bytes, big-endian), token (16 bytes)
//   Post      token, payload (1 byte or more)
//   Relay     token (the receiver's own), member id (the poster's), payload (1 byte or more)
//   KeepAlive token
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::group {

constexpr std::size_t maxDatagram = 1200;
constexpr std::size_t maxName = 64; // group names and keys
constexpr std::size_t secretSize = 16;
constexpr std::size_t postHeader = 4 + 1 + secretSize;      // magic, kind, token
constexpr std::size_t relayHeader = 4 + 1 + secretSize + 4; // magic, kind, token, member id
// What a post may carry so that its relay still fits one datagram.
constexpr std::size_t maxPayload = maxDatagram - relayHeader;
// A member that has sent nothing for this many pumps sends a keep-alive (or, not yet joined, its join
// again).
constexpr int keepAlivePumps = 60;

using Secret = std::array<std::uint8_t, secretSize>; // a nonce or a token
// 128 bits from the system's random source.
Secret randomSecret();

enum class Kind : std::uint8_t { Join = 1, Welcome = 2, Post = 3, Relay = 4, KeepAlive = 5 };

struct Datagram {
    Kind kind = Kind::Join;
    Secret nonce{};           // Join, Welcome
    std::string group, key;   // Join
    std::uint32_t member = 0; // Welcome, Relay
    Secret token{};           // Welcome, Post, Relay, KeepAlive
    std::string payload;      // Post, Relay
};

// Nothing when the bytes are not exactly one well-formed datagram.
std::optional<Datagram> decode(std::span<const std::uint8_t> bytes);
// Empty when the datagram cannot be sent (a name or payload out of bounds).
std::vector<std::uint8_t> encode(const Datagram& d);

// "HOST:PORT" with a numeric IPv4 host (or "localhost"); nothing when malformed.
struct Address {
    std::string host;
    std::uint16_t port = 0;
};
std::optional<Address> parseAddress(std::string_view text);

struct Event {
    enum class Kind { Connected, Joined, Posted };
    Kind kind;
    std::uint32_t from = 0; // Posted: the poster's member id, as the service stamped it
    std::string payload;    // Posted
};

// Remembers which sources have been logged, so that a flood writes one line per source; past `cap`
// sources it says so once and logs no more.
class LogOnce {
  public:
    explicit LogOnce(std::size_t cap = 256) : cap_(cap) {}
    // True the first time a source is seen (the caller then logs), false after.
    bool first(std::uint64_t source);
    void clear() { seen_.clear(), full_ = false; }

  private:
    std::size_t cap_;
    std::set<std::uint64_t> seen_;
    bool full_ = false;
};

class Client {
  public:
    Client();
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Opens a socket toward the service; Connected follows at the next pump. False (and nothing
    // follows) when the address is unusable or no socket can be had.
    bool connect(const Address& service, std::string key);
    // Asks to join `group` with a new nonce; Joined follows when the service answers.
    void join(std::string group);
    // Posts to the group once joined; dropped before, or when too long.
    bool post(std::string_view payload);
    void close();

    bool open() const { return fd_ >= 0; }
    bool joining() const { return joining_; }
    bool joined() const { return joined_; }
    std::uint32_t member() const { return member_; }
    // The port this member sends from (0 when closed), and the nonce of its join (tests, the fuzzer).
    std::uint16_t localPort() const;
    const Secret& nonce() const { return nonce_; }
    // Datagrams taken since the socket opened, whatever became of them.
    std::uint64_t received() const { return received_; }

    // Receives this member's events, during pump().
    std::function<void(const Event&)> onEvent;

    // Reads what has arrived, raises the events, keeps the membership alive. Never waits.
    void pump();
    // What one arrived datagram does: pump() calls it for each, with whether it came from the service's
    // address and a key of its source for the log. Public so that the fuzzer can hand it any bytes.
    void take(std::span<const std::uint8_t> bytes, bool fromService, std::uint64_t source);
    // Every open client, pumped by net::pump().
    static void pumpAll();

  private:
    void send(const Datagram& d);
    void sendJoin();
    void refuse(std::uint64_t source, const char* why);

    int fd_ = -1;
    std::array<std::uint8_t, 16> service_{}; // the service's socket address (sockaddr_in)
    std::string key_, group_;
    bool announced_ = false, joined_ = false, joining_ = false;
    std::uint32_t member_ = 0;
    Secret nonce_{}, token_{};
    int quiet_ = 0; // pumps since this member last sent
    std::uint64_t received_ = 0;
    LogOnce refused_;
};

class Service {
  public:
    Service() = default;
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Listens on 127.0.0.1:port (0: any free port). A non-empty key must be given by every join.
    bool open(std::uint16_t port, std::string key = {});
    void close();
    std::uint16_t port() const { return port_; }
    int fd() const { return fd_; }

    // Answers everything that has arrived. `now` is in seconds on any steady clock; members silent for
    // `memberTimeout` seconds are forgotten.
    void pump(double now);
    double memberTimeout = 30;
    // A group takes no more members than this; a join past it is refused.
    std::size_t maxMembers = 64;
    // Datagrams a second taken from one source address, with a burst of twice as many; the rest are
    // dropped. A game posts 60 a second.
    double rate = 120;
    // Sources with an allowance in use at one time; datagrams from further ones are dropped.
    static constexpr std::size_t maxSources = 4096;

    std::size_t members() const { return members_.size(); }
    std::size_t members(const std::string& group) const;

  private:
    struct Member {
        std::string group;
        std::array<std::uint8_t, 16> address{}; // sockaddr_in of its source
        Secret token{};
        double heard = 0;
    };
    // One source's allowance: `credit` datagrams, refilled at `rate` a second up to the burst.
    struct Allowance {
        double credit = 0, at = 0;
    };
    bool allowed(std::uint64_t source, double now);
    void handle(const Datagram& d, const std::array<std::uint8_t, 16>& from, std::uint64_t source,
                double now);
    void sendTo(const Datagram& d, const std::array<std::uint8_t, 16>& to);
    void refuse(std::uint64_t source, const char* why);

    int fd_ = -1;
    std::uint16_t port_ = 0;
    std::string key_;
    std::uint32_t nextMember_ = 1;
    std::map<std::uint32_t, Member> members_;
    std::map<std::uint64_t, Allowance> allowances_;
    double pruned_ = 0;
    LogOnce refused_, limited_;
    std::set<std::string> fullGroups_; // groups whose cap has been logged
    bool busyLogged_ = false;
};

} // namespace engine::group
