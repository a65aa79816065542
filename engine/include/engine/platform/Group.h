#pragma once
// The posting group: a small datagram layer of our own for the online mode. A rendezvous service
// (group::Service; `vh2dev rendezvous`) keeps the members of named groups; a member (group::Client)
// joins a group and posts payloads, which the service relays to every other member of the group,
// stamped with the poster's member id. The stamp is the identity receivers trust: the service alone
// gives it, each member's posts must carry the cookie it was given for its own source address, and a
// member takes relays only from the service's address.
//
// Everything is UDP, non-blocking, on numeric IPv4 addresses (the loopback in every test), with
// datagrams of at most 1200 bytes, decoded strictly: anything malformed is dropped. Failures are not
// reported; a member raises only the events Connected, Joined and Posted, between frames (net::pump).
//
// Datagrams: "VH2G", a kind byte, then
//   Join      group length (1..64), group, key length (0..64), key
//   Welcome   member id (4 bytes, big-endian), cookie (16 bytes)
//   Post      cookie, payload (1 byte or more)
//   Relay     member id, payload (1 byte or more)
//   KeepAlive cookie
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::group {

constexpr std::size_t maxDatagram = 1200;
constexpr std::size_t maxName = 64;            // group names and keys
constexpr std::size_t postHeader = 4 + 1 + 16; // magic, kind, cookie
constexpr std::size_t relayHeader = 4 + 1 + 4; // magic, kind, member id
constexpr std::size_t maxPayload = maxDatagram - postHeader;
// A member that has sent nothing for this many pumps sends a keep-alive (or, not yet joined, its join
// again).
constexpr int keepAlivePumps = 60;

using Cookie = std::array<std::uint8_t, 16>;

enum class Kind : std::uint8_t { Join = 1, Welcome = 2, Post = 3, Relay = 4, KeepAlive = 5 };

struct Datagram {
    Kind kind = Kind::Join;
    std::string group, key;   // Join
    std::uint32_t member = 0; // Welcome, Relay
    Cookie cookie{};          // Welcome, Post, KeepAlive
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

class Client {
  public:
    Client();
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Opens a socket toward the service; Connected follows at the next pump. False (and nothing
    // follows) when the address is unusable or no socket can be had.
    bool connect(const Address& service, std::string key);
    // Asks to join `group`; Joined follows when the service answers.
    void join(std::string group);
    // Posts to the group once joined; dropped before, or when too long.
    bool post(std::string_view payload);
    void close();

    bool open() const { return fd_ >= 0; }
    bool joined() const { return joined_; }
    std::uint32_t member() const { return member_; }

    // Receives this member's events, during pump().
    std::function<void(const Event&)> onEvent;

    // Reads what has arrived, raises the events, keeps the membership alive. Never waits.
    void pump();
    // Every open client, pumped by net::pump().
    static void pumpAll();

  private:
    void send(const Datagram& d);

    int fd_ = -1;
    std::array<std::uint8_t, 16> service_{}; // the service's socket address (sockaddr_in)
    std::string key_, group_;
    bool announced_ = false, joined_ = false, joining_ = false;
    std::uint32_t member_ = 0;
    Cookie cookie_{};
    int quiet_ = 0; // pumps since this member last sent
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

    std::size_t members() const { return members_.size(); }

  private:
    struct Member {
        std::string group;
        std::array<std::uint8_t, 16> address{}; // sockaddr_in of its source
        Cookie cookie{};
        double heard = 0;
    };
    void handle(const Datagram& d, const std::array<std::uint8_t, 16>& from, double now);
    void sendTo(const Datagram& d, const std::array<std::uint8_t, 16>& to);

    int fd_ = -1;
    std::uint16_t port_ = 0;
    std::string key_;
    std::uint32_t nextMember_ = 1;
    std::map<std::uint32_t, Member> members_;
};

} // namespace engine::group
