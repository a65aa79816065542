/*
 * Lets members of a named group exchange payloads over UDP through a service that relays them. A
 * Client sends a Join with a fresh nonce; the Service answers with a Welcome that echoes the nonce
 * and carries a member id and token. After that each Post must show the token, and the Service
 * passes it to the group's other members as a Relay bearing the receiver's own token. Nothing runs
 * in the background: sockets are non-blocking, and pump on either side reads what has arrived,
 * while the client's pump also repeats lost joins and sends keep-alives.
 */
#include "engine/platform/Group.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <vector>

#include "engine/Log.h"
#include "engine/Printable.h"

namespace engine::group {

static_assert(sizeof(sockaddr_in) == 16, "socket addresses are kept in 16 bytes");

namespace {

constexpr std::uint8_t magic[4] = {'V', 'H', '2', 'G'};
constexpr std::size_t head = 5; // magic and kind

// The clients that pumpAll serves. The pointers own nothing: connect adds a client and close,
// which the destructor also calls, takes it out, so no entry outlives its client.
std::vector<Client*>& openClients() {
    static std::vector<Client*> list;
    return list;
}

using RawAddress = std::array<std::uint8_t, 16>;

RawAddress toRaw(const sockaddr_in& a) {
    RawAddress r{};
    std::memcpy(r.data(), &a, sizeof a);
    return r;
}

sockaddr_in fromRaw(const RawAddress& r) {
    sockaddr_in a{};
    std::memcpy(&a, r.data(), sizeof a);
    return a;
}

// Compares the three fields that identify a peer and not the 16 raw bytes, since a sockaddr_in
// also holds padding that says nothing about who sent a datagram.
bool sameAddress(const RawAddress& x, const RawAddress& y) {
    const sockaddr_in a = fromRaw(x), b = fromRaw(y);
    return a.sin_family == b.sin_family && a.sin_port == b.sin_port && a.sin_addr.s_addr == b.sin_addr.s_addr;
}

// Most significant byte first whatever the machine's own order: 0x01020304 goes out as 1, 2, 3, 4,
// and getId puts it back together the same way.
void putId(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t getId(std::span<const std::uint8_t> b) {
    return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) | b[3];
}

// The socket must be non-blocking: receive is called until it reports nothing left, and on a
// blocking socket that last call would stall the pump. Returns -1 on failure, with no descriptor
// left open.
int openSocket(const sockaddr_in& bindTo) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&bindTo), sizeof bindTo) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// One datagram from `fd`, or nothing when none is waiting. One longer than the limit keeps its first
// maxDatagram + 1 bytes, which no decoding accepts.
bool receive(int fd, std::vector<std::uint8_t>& buffer, RawAddress& from) {
    for (;;) {
        buffer.resize(maxDatagram + 1);
        sockaddr_in src{};
        socklen_t len = sizeof src;
        // With MSG_TRUNC the result is the datagram's real length, which may exceed the buffer, so
        // it is cut back before the resize. A datagram 50 bytes over maxDatagram leaves
        // maxDatagram + 1 bytes here, and decode refuses it by size. An empty datagram counts as
        // received and fails decode's minimum instead.
        const ssize_t n =
            ::recvfrom(fd, buffer.data(), buffer.size(), MSG_TRUNC, reinterpret_cast<sockaddr*>(&src), &len);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false; // EAGAIN: nothing more; any other error: nothing this pump
        }
        if (len != sizeof src) continue;
        buffer.resize(std::min(static_cast<std::size_t>(n), maxDatagram + 1));
        from = toRaw(src);
        return true;
    }
}

void sendDatagram(int fd, const std::vector<std::uint8_t>& bytes, const RawAddress& to) {
    // encode returns no bytes for a datagram it will not build, so a refused one ends here without
    // reaching the socket.
    if (fd < 0 || bytes.empty()) return;
    const sockaddr_in a = fromRaw(to);
    // A full send buffer or an unreachable peer loses this datagram, as the network may.
    (void)::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&a), sizeof a);
}

bool sameSecret(const Secret& a, const Secret& b) {
    std::uint8_t diff = 0; // every byte compared, whatever the first difference
    for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<std::uint8_t>(a[i] ^ b[i]);
    return diff == 0;
}

// A source for the log and the rate limit: its IPv4 address and port.
std::uint64_t sourceKey(const RawAddress& r) {
    const sockaddr_in a = fromRaw(r);
    return (std::uint64_t(ntohl(a.sin_addr.s_addr)) << 16) | ntohs(a.sin_port);
}

std::string sourceText(std::uint64_t source) {
    in_addr a{};
    a.s_addr = htonl(static_cast<std::uint32_t>(source >> 16));
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &a, text, sizeof text);
    return std::string(text) + ":" + std::to_string(source & 0xFFFF);
}

void putSecret(std::vector<std::uint8_t>& out, const Secret& s) {
    out.insert(out.end(), s.begin(), s.end());
}

Secret getSecret(std::span<const std::uint8_t> b) {
    Secret s{};
    std::copy(b.begin(), b.begin() + secretSize, s.begin());
    return s;
}

} // namespace

// --- Codec
// -------------------------------------------------------------------------------------------------

Secret randomSecret() {
    Secret c{};
    std::size_t got = 0;
    while (got < c.size()) {
        const ssize_t n = ::getrandom(c.data() + got, c.size() - got, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return c;
}

// Turns wire bytes into a Datagram, or nothing if any length is off. Each size check comes before
// the reads it covers, because getSecret, getId and the indexing check nothing themselves. Fields
// that a kind does not carry keep their defaults.
std::optional<Datagram> decode(std::span<const std::uint8_t> b) {
    if (b.size() < head || b.size() > maxDatagram || !std::equal(magic, magic + 4, b.begin())) return {};
    Datagram d;
    const std::uint8_t kind = b[4];
    auto rest = b.subspan(head);
    switch (kind) {
    case static_cast<std::uint8_t>(Kind::Join): {
        d.kind = Kind::Join;
        if (rest.size() < secretSize + 1) return {};
        d.nonce = getSecret(rest);
        rest = rest.subspan(secretSize);
        const std::size_t g = rest[0];
        // After the nonce come a length byte and the group, then a length byte and the key. Group
        // "ab" with key "k" is 2, a, b, 1, k: g is 2, the key length is read at index 3, and the
        // total must be exactly 1 + 2 + 1 + 1 = 5. The group may not be empty, but the key may.
        if (g < 1 || g > maxName || rest.size() < 1 + g + 1) return {};
        d.group.assign(rest.begin() + 1, rest.begin() + 1 + static_cast<std::ptrdiff_t>(g));
        const std::size_t k = rest[1 + g];
        if (k > maxName || rest.size() != 1 + g + 1 + k) return {};
        d.key.assign(rest.begin() + static_cast<std::ptrdiff_t>(2 + g), rest.end());
        return d;
    }
    case static_cast<std::uint8_t>(Kind::Welcome):
        d.kind = Kind::Welcome;
        if (rest.size() != secretSize + 4 + secretSize) return {};
        d.nonce = getSecret(rest);
        d.member = getId(rest.subspan(secretSize));
        d.token = getSecret(rest.subspan(secretSize + 4));
        return d;
    case static_cast<std::uint8_t>(Kind::Post):
        d.kind = Kind::Post;
        // The extra byte demands a payload of at least one byte, matching encode, which refuses an
        // empty one. Relay has the same rule, while Welcome and KeepAlive have one exact size.
        if (rest.size() < secretSize + 1) return {};
        d.token = getSecret(rest);
        d.payload.assign(rest.begin() + secretSize, rest.end());
        return d;
    case static_cast<std::uint8_t>(Kind::Relay):
        d.kind = Kind::Relay;
        if (rest.size() < secretSize + 4 + 1) return {};
        d.token = getSecret(rest);
        d.member = getId(rest.subspan(secretSize));
        d.payload.assign(rest.begin() + secretSize + 4, rest.end());
        return d;
    case static_cast<std::uint8_t>(Kind::KeepAlive):
        d.kind = Kind::KeepAlive;
        if (rest.size() != secretSize) return {};
        d.token = getSecret(rest);
        return d;
    default:
        return {};
    }
}

// Writes the layout that decode reads, so a change to either needs the same change in the other.
// An empty result means the datagram breaks a limit; a valid one is never empty, as it starts with
// the magic and the kind.
std::vector<std::uint8_t> encode(const Datagram& d) {
    std::vector<std::uint8_t> out(magic, magic + 4);
    out.push_back(static_cast<std::uint8_t>(d.kind));
    switch (d.kind) {
    case Kind::Join:
        if (d.group.empty() || d.group.size() > maxName || d.key.size() > maxName) return {};
        putSecret(out, d.nonce);
        // The length travels in a single byte, so maxName must not exceed 255 or the cast would
        // cut it short.
        out.push_back(static_cast<std::uint8_t>(d.group.size()));
        out.insert(out.end(), d.group.begin(), d.group.end());
        out.push_back(static_cast<std::uint8_t>(d.key.size()));
        out.insert(out.end(), d.key.begin(), d.key.end());
        break;
    case Kind::Welcome:
        putSecret(out, d.nonce);
        putId(out, d.member);
        putSecret(out, d.token);
        break;
    case Kind::Post:
        if (d.payload.empty()) return {};
        putSecret(out, d.token);
        out.insert(out.end(), d.payload.begin(), d.payload.end());
        break;
    case Kind::Relay:
        if (d.payload.empty()) return {};
        putSecret(out, d.token);
        putId(out, d.member);
        out.insert(out.end(), d.payload.begin(), d.payload.end());
        break;
    case Kind::KeepAlive:
        putSecret(out, d.token);
        break;
    default:
        return {};
    }
    if (out.size() > maxDatagram) return {};
    return out;
}

std::optional<Address> parseAddress(std::string_view text) {
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string host(text.substr(0, colon));
    const std::string_view port = text.substr(colon + 1);
    unsigned value = 0;
    const auto r = std::from_chars(port.data(), port.data() + port.size(), value);
    if (port.empty() || r.ec != std::errc() || r.ptr != port.data() + port.size() || value < 1 ||
        value > 65535)
        return {};
    if (host == "localhost") host = "127.0.0.1";
    in_addr probe{};
    if (::inet_pton(AF_INET, host.c_str(), &probe) != 1) return {};
    return Address{host, static_cast<std::uint16_t>(value)};
}

// True the first time a source is seen, so that a caller logs it once. With a cap of 3, the first
// three sources return true, the fourth sets full_ and logs the closing line, and every later call
// returns false.
bool LogOnce::first(std::uint64_t source) {
    if (full_ || seen_.count(source)) return false;
    if (seen_.size() >= cap_) {
        full_ = true;
        log::warn("group: more than ", cap_, " sources refused; no more are logged");
        return false;
    }
    seen_.insert(source);
    return true;
}

// --- Client
// ------------------------------------------------------------------------------------------------

Client::Client() = default;

Client::~Client() {
    close();
}

// Prepares the socket but sends nothing; join starts the exchange. The old connection is closed
// before the arguments are checked, so a false result leaves the client closed.
bool Client::connect(const Address& service, std::string key) {
    close();
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(service.port);
    if (::inet_pton(AF_INET, service.host.c_str(), &to.sin_addr) != 1 || service.port == 0) return false;
    if (key.size() > maxName) return false;
    // On the loopback the member stays on it; elsewhere it takes whichever interface the route picks.
    sockaddr_in from{};
    // The port stays 0, which makes the system pick a free one; localPort reads back which.
    from.sin_family = AF_INET;
    from.sin_addr.s_addr =
        (ntohl(to.sin_addr.s_addr) >> 24) == 127 ? htonl(INADDR_LOOPBACK) : htonl(INADDR_ANY);
    fd_ = openSocket(from);
    if (fd_ < 0) return false;
    service_ = toRaw(to);
    key_ = std::move(key);
    announced_ = false;
    openClients().push_back(this);
    return true;
}

void Client::join(std::string group) {
    // A call that fails these checks changes nothing, so an existing membership survives it.
    if (fd_ < 0 || group.empty() || group.size() > maxName) return;
    group_ = std::move(group);
    // A new join forgets the old membership: only a Welcome with this nonce makes a new one.
    joined_ = false;
    member_ = 0;
    token_ = {};
    nonce_ = randomSecret();
    joining_ = true;
    sendJoin();
}

void Client::sendJoin() {
    Datagram d;
    d.kind = Kind::Join;
    d.nonce = nonce_;
    d.group = group_;
    d.key = key_;
    send(d);
}

// True means that the payload was handed on for sending, not that anyone received it: a datagram
// may be lost, and posts are not repeated.
bool Client::post(std::string_view payload) {
    if (!joined_ || payload.empty() || payload.size() > maxPayload) return false;
    Datagram d;
    d.kind = Kind::Post;
    d.token = token_;
    d.payload.assign(payload);
    send(d);
    return true;
}

// May be called repeatedly and from within an event handler. Setting fd_ to -1 is what stops a
// pump in progress, and leaving the list is what makes pumpAll pass this client by.
void Client::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    joined_ = joining_ = announced_ = false;
    member_ = 0;
    nonce_ = token_ = {};
    received_ = 0;
    refused_.clear();
    auto& list = openClients();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::uint16_t Client::localPort() const {
    if (fd_ < 0) return 0;
    sockaddr_in a{};
    socklen_t len = sizeof a;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) return 0;
    return ntohs(a.sin_port);
}

void Client::send(const Datagram& d) {
    sendDatagram(fd_, encode(d), service_);
    // Any datagram sent, a post as well as a keep-alive, restarts the count of silent pumps.
    quiet_ = 0;
}

void Client::refuse(std::uint64_t source, const char* why) {
    if (refused_.first(source)) log::warn("group: dropped ", why, " from ", sourceText(source));
}

void Client::take(std::span<const std::uint8_t> bytes, bool fromService, std::uint64_t source) {
    ++received_;
    // Only the service speaks to a member: anything else, whatever it claims, is dropped.
    if (!fromService) return refuse(source, "a datagram that is not the service's");
    const std::optional<Datagram> d = decode(bytes);
    if (!d) return refuse(source, "a malformed datagram");
    switch (d->kind) {
    case Kind::Welcome:
        if (!joining_) return refuse(source, "a welcome outside a join");
        if (!sameSecret(d->nonce, nonce_)) return refuse(source, "a welcome to another join");
        // The state is complete before the handler runs, so the handler can post at once or join
        // another group. A second copy of the same welcome finds joining_ false and is dropped.
        joining_ = false;
        joined_ = true;
        member_ = d->member;
        token_ = d->token;
        if (onEvent) onEvent({Event::Kind::Joined, 0, {}});
        return;
    case Kind::Relay:
        if (!joined_ || !sameSecret(d->token, token_))
            return refuse(source, "a relay without this member's token");
        if (onEvent) onEvent({Event::Kind::Posted, d->member, d->payload});
        return;
    default:
        return refuse(source, "a datagram of a member's kind");
    }
}

void Client::pump() {
    if (fd_ < 0) return;
    // Connected is reported from the first pump and not from connect, so the handler is never
    // entered while connect is still running.
    if (!announced_) {
        announced_ = true;
        if (onEvent) onEvent({Event::Kind::Connected, 0, {}});
        if (fd_ < 0) return; // the handler closed it
    }
    std::vector<std::uint8_t> buffer;
    RawAddress from{};
    while (fd_ >= 0 && receive(fd_, buffer, from)) take(buffer, sameAddress(from, service_), sourceKey(from));
    if (fd_ < 0) return;
    // Counts pumps since the last send, not since the last receipt, because the service drops
    // members it has not heard from, however much it relays to them. If keepAlivePumps were 3, two
    // silent pumps would pass and the third would send and restart the count.
    if (++quiet_ >= keepAlivePumps) {
        if (joined_) {
            Datagram k;
            k.kind = Kind::KeepAlive;
            k.token = token_;
            send(k);
        } else if (joining_) {
            sendJoin(); // the join or its answer was lost: the same join, the same nonce
        } else {
            quiet_ = 0;
        }
    }
}

void Client::pumpAll() {
    // A copy: a handler may open or close clients.
    const std::vector<Client*> clients = openClients();
    // Looks each pointer up in the live list before using it. If the handler of the first client
    // destroys the second, the copy still holds the second's address, but the list does not, so it
    // is skipped. A client opened meanwhile waits for the next call.
    for (Client* c : clients)
        if (std::find(openClients().begin(), openClients().end(), c) != openClients().end()) c->pump();
}

// --- Service
// -----------------------------------------------------------------------------------------------

Service::~Service() {
    close();
}

// Listens on the loopback address only. An empty key admits any join. Port 0 lets the system
// choose, which is why port_ is read back from the socket and not copied from the argument.
bool Service::open(std::uint16_t port, std::string key) {
    close();
    if (key.size() > maxName) return false;
    fd_ = openSocket(loopback(port));
    if (fd_ < 0) {
        log::error("rendezvous: cannot listen on 127.0.0.1:", port, ": ", std::strerror(errno));
        return false;
    }
    sockaddr_in bound{};
    socklen_t len = sizeof bound;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&bound), &len);
    port_ = ntohs(bound.sin_port);
    key_ = std::move(key);
    return true;
}

// Forgets every member, so their tokens stop working and they have to join again. nextMember_ is
// not reset, and ids continue from where they were after a reopen.
void Service::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    members_.clear();
    allowances_.clear();
    refused_.clear();
    limited_.clear();
    fullGroups_.clear();
    busyLogged_ = false;
}

std::size_t Service::members(const std::string& group) const {
    return static_cast<std::size_t>(std::count_if(members_.begin(), members_.end(),
                                                  [&](const auto& m) { return m.second.group == group; }));
}

void Service::sendTo(const Datagram& d, const RawAddress& to) {
    sendDatagram(fd_, encode(d), to);
}

void Service::refuse(std::uint64_t source, const char* why) {
    if (refused_.first(source)) log::warn("rendezvous: dropped ", why, " from ", sourceText(source));
}

// A credit account for each source: it refills by rate a second up to twice the rate, and each
// datagram costs 1. A source unseen so far starts full, so it may send 2 * rate datagrams at once
// before it is held to the steady rate. now must be in seconds and come from the same clock on
// each call.
bool Service::allowed(std::uint64_t source, double now) {
    const double burst = 2 * rate;
    // Sources that have sent nothing for long enough to be back at a full allowance are forgotten, so
    // the table holds only the busy ones.
    if (now - pruned_ >= 1) {
        // Forgetting a full account loses nothing, since a new one starts just as full. At a rate
        // of 10 the burst is 20: a source left with 5 credits is back at 5 + 1.5 * 10 = 20 after a
        // second and a half and can go. The sweep runs at most once a second.
        pruned_ = now;
        for (auto it = allowances_.begin(); it != allowances_.end();)
            it = it->second.credit + (now - it->second.at) * rate >= burst ? allowances_.erase(it)
                                                                           : std::next(it);
    }
    auto it = allowances_.find(source);
    if (it == allowances_.end()) {
        if (allowances_.size() >= maxSources) {
            if (!busyLogged_)
                log::warn("rendezvous: more than ", maxSources, " busy sources; the rest are dropped");
            busyLogged_ = true;
            return false;
        }
        it = allowances_.emplace(source, Allowance{burst, now}).first;
    }
    Allowance& a = it->second;
    a.credit = std::min(burst, a.credit + (now - a.at) * rate);
    // The time moves on even when the datagram is then refused, because the credit up to now has
    // just been added and must not be counted twice.
    a.at = now;
    if (a.credit < 1) {
        if (limited_.first(source))
            log::warn("rendezvous: ", sourceText(source), " sends more than ", rate,
                      " datagrams a second; the rest are dropped");
        return false;
    }
    a.credit -= 1;
    return true;
}

void Service::handle(const Datagram& d, const RawAddress& from, std::uint64_t source, double now) {
    switch (d.kind) {
    case Kind::Join: {
        if (!key_.empty() && d.key != key_) return refuse(source, "a join with the wrong key");
        // A member asking again (its welcome was lost) keeps its id and token; the welcome echoes the
        // nonce of this join. Only that member's own address ever receives its token.
        auto it = std::find_if(members_.begin(), members_.end(), [&](const auto& m) {
            return m.second.group == d.group && sameAddress(m.second.address, from);
        });
        // Members are matched by group and address together, so one address can belong to two
        // groups, with a separate id and token in each. The limit applies to newcomers only; a
        // member asking again is answered even when its group is full.
        if (it == members_.end()) {
            if (members(d.group) >= maxMembers) {
                if (fullGroups_.insert(d.group).second)
                    log::warn("rendezvous: the group \"", printable(d.group), "\" is full (", maxMembers,
                              " members); further joins are refused");
                return;
            }
            Member m;
            m.group = d.group;
            m.address = from;
            m.token = randomSecret();
            it = members_.emplace(nextMember_++, m).first;
        }
        // A repeated join counts as a sign of life, just as a post or a keep-alive does.
        it->second.heard = now;
        Datagram w;
        w.kind = Kind::Welcome;
        w.nonce = d.nonce;
        w.member = it->first;
        w.token = it->second.token;
        sendTo(w, from);
        return;
    }
    case Kind::Post:
    case Kind::KeepAlive: {
        // The token must be the one given to this very source.
        auto it = std::find_if(members_.begin(), members_.end(), [&](const auto& m) {
            return sameAddress(m.second.address, from) && sameSecret(m.second.token, d.token);
        });
        // Also reached by a member that has timed out: its old token no longer matches an entry,
        // and it is not admitted again until it sends a join.
        if (it == members_.end()) return refuse(source, "a datagram without a member's token");
        it->second.heard = now;
        if (d.kind == Kind::KeepAlive) return;
        Datagram r;
        r.kind = Kind::Relay;
        // The id names the sender, while the token set in the loop belongs to the receiver, whose
        // take checks it. The sender gets no copy of its own post.
        r.member = it->first;
        r.payload = d.payload;
        const std::string& group = it->second.group;
        for (const auto& [id, m] : members_)
            if (id != it->first && m.group == group) {
                r.token = m.token; // each receiver's own
                sendTo(r, m.address);
            }
        return;
    }
    case Kind::Welcome:
    case Kind::Relay:
        return refuse(source, "a datagram of the service's own kind");
    }
}

void Service::pump(double now) {
    if (fd_ < 0) return;
    std::vector<std::uint8_t> buffer;
    RawAddress from{};
    while (receive(fd_, buffer, from)) {
        const std::uint64_t source = sourceKey(from);
        // The allowance is charged before decoding, so malformed datagrams use it up too. A source
        // over its limit has its datagrams read and discarded, which keeps them from blocking the
        // queue for others.
        if (!allowed(source, now)) continue;
        if (const std::optional<Datagram> d = decode(buffer))
            handle(*d, from, source, now);
        else
            refuse(source, "a malformed datagram");
    }
    // Runs after the reading, so a member whose keep-alive was waiting in the socket is renewed
    // before its age is checked. Were memberTimeout 30, a member last heard at 10 would still be
    // there at 40 and go at the first pump after that.
    for (auto it = members_.begin(); it != members_.end();)
        it = now - it->second.heard > memberTimeout ? members_.erase(it) : std::next(it);
}

} // namespace engine::group
