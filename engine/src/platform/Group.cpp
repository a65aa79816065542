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

namespace engine::group {

static_assert(sizeof(sockaddr_in) == 16, "socket addresses are kept in 16 bytes");

namespace {

constexpr std::uint8_t magic[4] = {'V', 'H', '2', 'G'};
constexpr std::size_t head = 5; // magic and kind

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

bool sameAddress(const RawAddress& x, const RawAddress& y) {
    const sockaddr_in a = fromRaw(x), b = fromRaw(y);
    return a.sin_family == b.sin_family && a.sin_port == b.sin_port && a.sin_addr.s_addr == b.sin_addr.s_addr;
}

void putId(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t getId(std::span<const std::uint8_t> b) {
    return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) | b[3];
}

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

// One datagram from `fd`, or nothing when none is waiting. Longer ones than the limit are dropped.
bool receive(int fd, std::vector<std::uint8_t>& buffer, RawAddress& from) {
    for (;;) {
        buffer.resize(maxDatagram + 1);
        sockaddr_in src{};
        socklen_t len = sizeof src;
        const ssize_t n =
            ::recvfrom(fd, buffer.data(), buffer.size(), MSG_TRUNC, reinterpret_cast<sockaddr*>(&src), &len);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false; // EAGAIN: nothing more; any other error: nothing this pump
        }
        if (static_cast<std::size_t>(n) > maxDatagram || len != sizeof src) continue;
        buffer.resize(static_cast<std::size_t>(n));
        from = toRaw(src);
        return true;
    }
}

void sendDatagram(int fd, const std::vector<std::uint8_t>& bytes, const RawAddress& to) {
    if (fd < 0 || bytes.empty()) return;
    const sockaddr_in a = fromRaw(to);
    // A full send buffer or an unreachable peer loses this datagram, as the network may.
    (void)::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&a), sizeof a);
}

Cookie randomCookie() {
    Cookie c{};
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

bool sameCookie(const Cookie& a, const Cookie& b) {
    std::uint8_t diff = 0; // every byte compared, whatever the first difference
    for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<std::uint8_t>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

// --- Codec
// -------------------------------------------------------------------------------------------------

std::optional<Datagram> decode(std::span<const std::uint8_t> b) {
    if (b.size() < head || b.size() > maxDatagram || !std::equal(magic, magic + 4, b.begin())) return {};
    Datagram d;
    const std::uint8_t kind = b[4];
    auto rest = b.subspan(head);
    switch (kind) {
    case static_cast<std::uint8_t>(Kind::Join): {
        d.kind = Kind::Join;
        if (rest.empty()) return {};
        const std::size_t g = rest[0];
        if (g < 1 || g > maxName || rest.size() < 1 + g + 1) return {};
        d.group.assign(rest.begin() + 1, rest.begin() + 1 + static_cast<std::ptrdiff_t>(g));
        const std::size_t k = rest[1 + g];
        if (k > maxName || rest.size() != 1 + g + 1 + k) return {};
        d.key.assign(rest.begin() + static_cast<std::ptrdiff_t>(2 + g), rest.end());
        return d;
    }
    case static_cast<std::uint8_t>(Kind::Welcome):
        d.kind = Kind::Welcome;
        if (rest.size() != 4 + 16) return {};
        d.member = getId(rest);
        std::copy(rest.begin() + 4, rest.end(), d.cookie.begin());
        return d;
    case static_cast<std::uint8_t>(Kind::Post):
        d.kind = Kind::Post;
        if (rest.size() < 16 + 1) return {};
        std::copy(rest.begin(), rest.begin() + 16, d.cookie.begin());
        d.payload.assign(rest.begin() + 16, rest.end());
        return d;
    case static_cast<std::uint8_t>(Kind::Relay):
        d.kind = Kind::Relay;
        if (rest.size() < 4 + 1) return {};
        d.member = getId(rest);
        d.payload.assign(rest.begin() + 4, rest.end());
        return d;
    case static_cast<std::uint8_t>(Kind::KeepAlive):
        d.kind = Kind::KeepAlive;
        if (rest.size() != 16) return {};
        std::copy(rest.begin(), rest.end(), d.cookie.begin());
        return d;
    default:
        return {};
    }
}

std::vector<std::uint8_t> encode(const Datagram& d) {
    std::vector<std::uint8_t> out(magic, magic + 4);
    out.push_back(static_cast<std::uint8_t>(d.kind));
    switch (d.kind) {
    case Kind::Join:
        if (d.group.empty() || d.group.size() > maxName || d.key.size() > maxName) return {};
        out.push_back(static_cast<std::uint8_t>(d.group.size()));
        out.insert(out.end(), d.group.begin(), d.group.end());
        out.push_back(static_cast<std::uint8_t>(d.key.size()));
        out.insert(out.end(), d.key.begin(), d.key.end());
        break;
    case Kind::Welcome:
        putId(out, d.member);
        out.insert(out.end(), d.cookie.begin(), d.cookie.end());
        break;
    case Kind::Post:
        if (d.payload.empty()) return {};
        out.insert(out.end(), d.cookie.begin(), d.cookie.end());
        out.insert(out.end(), d.payload.begin(), d.payload.end());
        break;
    case Kind::Relay:
        if (d.payload.empty()) return {};
        putId(out, d.member);
        out.insert(out.end(), d.payload.begin(), d.payload.end());
        break;
    case Kind::KeepAlive:
        out.insert(out.end(), d.cookie.begin(), d.cookie.end());
        break;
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

// --- Client
// ------------------------------------------------------------------------------------------------

Client::Client() = default;

Client::~Client() {
    close();
}

bool Client::connect(const Address& service, std::string key) {
    close();
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(service.port);
    if (::inet_pton(AF_INET, service.host.c_str(), &to.sin_addr) != 1 || service.port == 0) return false;
    if (key.size() > maxName) return false;
    // On the loopback the member stays on it; elsewhere it takes whichever interface the route picks.
    sockaddr_in from{};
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
    if (fd_ < 0 || group.empty() || group.size() > maxName) return;
    group_ = std::move(group);
    joining_ = true;
    Datagram d;
    d.kind = Kind::Join;
    d.group = group_;
    d.key = key_;
    send(d);
}

bool Client::post(std::string_view payload) {
    if (!joined_ || payload.empty() || payload.size() > maxPayload) return false;
    Datagram d;
    d.kind = Kind::Post;
    d.cookie = cookie_;
    d.payload.assign(payload);
    send(d);
    return true;
}

void Client::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    joined_ = joining_ = announced_ = false;
    member_ = 0;
    cookie_ = {};
    auto& list = openClients();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Client::send(const Datagram& d) {
    sendDatagram(fd_, encode(d), service_);
    quiet_ = 0;
}

void Client::pump() {
    if (fd_ < 0) return;
    if (!announced_) {
        announced_ = true;
        if (onEvent) onEvent({Event::Kind::Connected, 0, {}});
        if (fd_ < 0) return; // the handler closed it
    }
    std::vector<std::uint8_t> buffer;
    RawAddress from{};
    while (fd_ >= 0 && receive(fd_, buffer, from)) {
        // Only the service speaks to a member: anything else, whatever it claims, is dropped.
        if (!sameAddress(from, service_)) continue;
        const std::optional<Datagram> d = decode(buffer);
        if (!d) continue;
        if (d->kind == Kind::Welcome && joining_) {
            const bool first = !joined_;
            member_ = d->member;
            cookie_ = d->cookie;
            joined_ = true;
            if (first && onEvent) onEvent({Event::Kind::Joined, 0, {}});
        } else if (d->kind == Kind::Relay && joined_) {
            if (onEvent) onEvent({Event::Kind::Posted, d->member, d->payload});
        }
    }
    if (fd_ < 0) return;
    if (++quiet_ >= keepAlivePumps) {
        if (joined_) {
            Datagram k;
            k.kind = Kind::KeepAlive;
            k.cookie = cookie_;
            send(k);
        } else if (joining_) {
            join(group_); // the join or its answer was lost
        } else {
            quiet_ = 0;
        }
    }
}

void Client::pumpAll() {
    // A copy: a handler may open or close clients.
    const std::vector<Client*> clients = openClients();
    for (Client* c : clients)
        if (std::find(openClients().begin(), openClients().end(), c) != openClients().end()) c->pump();
}

// --- Service
// -----------------------------------------------------------------------------------------------

Service::~Service() {
    close();
}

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

void Service::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    members_.clear();
}

void Service::sendTo(const Datagram& d, const RawAddress& to) {
    sendDatagram(fd_, encode(d), to);
}

void Service::handle(const Datagram& d, const RawAddress& from, double now) {
    switch (d.kind) {
    case Kind::Join: {
        if (!key_.empty() && d.key != key_) return;
        // A member asking again (its welcome was lost) keeps its id and cookie.
        auto it = std::find_if(members_.begin(), members_.end(), [&](const auto& m) {
            return m.second.group == d.group && sameAddress(m.second.address, from);
        });
        if (it == members_.end()) {
            Member m;
            m.group = d.group;
            m.address = from;
            m.cookie = randomCookie();
            it = members_.emplace(nextMember_++, m).first;
        }
        it->second.heard = now;
        Datagram w;
        w.kind = Kind::Welcome;
        w.member = it->first;
        w.cookie = it->second.cookie;
        sendTo(w, from);
        return;
    }
    case Kind::Post:
    case Kind::KeepAlive: {
        // The cookie must be the one given to this very source.
        auto it = std::find_if(members_.begin(), members_.end(), [&](const auto& m) {
            return sameAddress(m.second.address, from) && sameCookie(m.second.cookie, d.cookie);
        });
        if (it == members_.end()) return;
        it->second.heard = now;
        if (d.kind == Kind::KeepAlive) return;
        Datagram r;
        r.kind = Kind::Relay;
        r.member = it->first;
        r.payload = d.payload;
        const std::string& group = it->second.group;
        for (const auto& [id, m] : members_)
            if (id != it->first && m.group == group) sendTo(r, m.address);
        return;
    }
    case Kind::Welcome:
    case Kind::Relay:
        return; // the service's own kinds
    }
}

void Service::pump(double now) {
    if (fd_ < 0) return;
    std::vector<std::uint8_t> buffer;
    RawAddress from{};
    while (receive(fd_, buffer, from))
        if (const std::optional<Datagram> d = decode(buffer)) handle(*d, from, now);
    for (auto it = members_.begin(); it != members_.end();)
        it = now - it->second.heard > memberTimeout ? members_.erase(it) : std::next(it);
}

} // namespace engine::group
