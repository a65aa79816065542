// Datagrams as they reach a member of the peer group from the service's address, the one address a
// forger would claim. The input's first byte chooses what the harness writes in before the datagram is
// handed over: bit 0 the member's own token (for a relay) or its join's nonce (for a welcome), where a
// forger could not have put it; the rest of the input is the datagram.
#include <algorithm>

#include "Fuzz.h"
#include "engine/platform/Group.h"

namespace fuzz {

namespace {

using engine::group::Client;
using engine::group::Datagram;
using engine::group::Event;
using engine::group::Kind;
using engine::group::secretSize;

constexpr std::size_t head = 5;          // magic and kind
constexpr std::uint64_t fromService = 1; // the source key the harness hands over

// A member whose join is under way, its socket aimed at the loopback's discard port: nothing it sends
// is answered, and nothing but the harness speaks to it.
struct Harness {
    Client client;
    std::vector<Event> events;
    Harness() {
        client.onEvent = [this](const Event& e) { events.push_back(e); };
        check(client.connect({"127.0.0.1", 9}, ""), "a member's socket can be had");
        client.join("level");
    }
    std::vector<std::uint8_t> datagram(const std::uint8_t* data, std::size_t size,
                                       const engine::group::Secret& fill) {
        if (size == 0) return {};
        std::vector<std::uint8_t> bytes(data + 1, data + size);
        if ((data[0] & 1) && bytes.size() >= head + secretSize)
            std::copy(fill.begin(), fill.end(), bytes.begin() + head);
        return bytes;
    }
};

Harness& welcomeHarness() {
    static Harness h;
    return h;
}

Harness& relayHarness() {
    static Harness h;
    return h;
}

// The exact reading of a datagram: what decodes writes back byte for byte.
void checkCodec(const std::vector<std::uint8_t>& bytes, const std::optional<Datagram>& d) {
    if (d) check(engine::group::encode(*d) == bytes, "a decoded datagram encodes to the bytes it came from");
}

} // namespace

int groupWelcome(const std::uint8_t* data, std::size_t size) {
    Harness& h = welcomeHarness();
    h.client.join("level"); // a new join, a new nonce
    h.events.clear();
    const std::vector<std::uint8_t> bytes = h.datagram(data, size, h.client.nonce());
    const std::optional<Datagram> d = engine::group::decode(bytes);
    checkCodec(bytes, d);
    const bool welcome = d && d->kind == Kind::Welcome && d->nonce == h.client.nonce();

    h.client.take(bytes, true, fromService);
    check(h.client.joined() == welcome, "a member joins on a welcome with its nonce, and on nothing else");
    check(h.events.size() == (welcome ? 1u : 0u), "a join raises one event; anything else raises none");
    if (!welcome) return 0;
    check(h.client.member() == d->member, "the member is who the welcome says");
    // Once joined, the same welcome again (a replay) and a welcome to another member change nothing.
    Datagram other = *d;
    other.member = d->member + 1;
    h.client.take(bytes, true, fromService);
    h.client.take(engine::group::encode(other), true, fromService);
    check(h.client.member() == d->member && h.events.size() == 1, "a joined member takes no welcome");
    return 0;
}

int groupDatagram(const std::uint8_t* data, std::size_t size) {
    Harness& h = relayHarness();
    // A joined member whose token the harness knows, as a welcome made it.
    static const engine::group::Secret token = engine::group::randomSecret();
    if (!h.client.joined()) {
        h.client.join("level");
        Datagram w;
        w.kind = Kind::Welcome;
        w.nonce = h.client.nonce();
        w.member = 5;
        w.token = token;
        h.client.take(engine::group::encode(w), true, fromService);
        check(h.client.joined(), "the harness's welcome joins");
    }
    h.events.clear();
    const std::vector<std::uint8_t> bytes = h.datagram(data, size, token);
    const std::optional<Datagram> d = engine::group::decode(bytes);
    checkCodec(bytes, d);
    const bool relay = d && d->kind == Kind::Relay && d->token == token;

    h.client.take(bytes, false, 2); // from anywhere else: never a post
    check(h.events.empty(), "a datagram that is not the service's raises nothing");
    h.client.take(bytes, true, fromService);
    check(h.events.size() == (relay ? 1u : 0u), "only a relay with the member's own token is a post");
    if (relay)
        check(h.events[0].kind == Event::Kind::Posted && h.events[0].from == d->member &&
                  h.events[0].payload == d->payload,
              "a post is the relay's poster and payload");
    check(h.client.joined() && h.client.member() == 5, "no datagram unseats a joined member");
    return 0;
}

} // namespace fuzz
