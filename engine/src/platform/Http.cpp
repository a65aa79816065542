/*
 * Posts forms over HTTPS through a curl multi handle without blocking the frame loop. postForm()
 * only queues a Transfer; pump(), called again and again, moves the bytes and hands each Done the
 * reply, or nullopt on failure. Refused addresses and failed starts are queued too, so Done never
 * runs inside postForm(). Field values and the encoded body are wiped when their objects go.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <list>

#include "engine/Log.h"
#include "engine/Wipe.h"

namespace engine::http {

namespace {

bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

void appendEncoded(std::string& out, std::string_view s) {
    static const char* hex = "0123456789ABCDEF";
    for (char ch : s) {
        // Through unsigned char, a byte above 127 stays a valid index: 0xE9 gives 14 and 9,
        // written as %E9. A space becomes %20, not a plus sign.
        const auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
}

bool isHttps(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    // The scheme with no host after it is refused; its letter case does not matter.
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

// The address without anything after the host (for the log: no query, no path).
std::string hostPart(std::string_view url) {
    const auto start = url.find("://");
    // The search starts past the scheme, whose own slashes would otherwise end the host. The
    // result keeps the scheme and a port.
    const auto from = start == std::string_view::npos ? 0 : start + 3;
    const auto end = url.find_first_of("/?#", from);
    return std::string(url.substr(0, end == std::string_view::npos ? url.size() : end));
}

} // namespace

Field::Field(std::string_view name, std::string_view value) : name(name), value(value) {}

Field::Field(const Field& other) = default;

Field::Field(Field&& other) noexcept : name(std::move(other.name)), value(std::move(other.value)) {
    wipe(other.value); // what the move left behind in the other's own buffer
}

Field& Field::operator=(const Field& other) {
    // Without this test, assigning a field to itself would wipe the value before copying it. The
    // wipe comes first because a shorter new value would overwrite only the front of the old one.
    if (this != &other) {
        wipe(value);
        name = other.name;
        value = other.value;
    }
    return *this;
}

Field& Field::operator=(Field&& other) noexcept {
    if (this != &other) {
        wipe(value);
        name = std::move(other.name);
        value = std::move(other.value);
        wipe(other.value);
    }
    return *this;
}

Field::~Field() {
    wipe(value);
}

std::string formEncode(const std::vector<Field>& fields) {
    std::string out;
    std::size_t room = 0;
    // Worst case: three bytes for each character, plus '=' and '&'. Name "id" with value "a b"
    // reserves 2 + 3 * 5 = 17 bytes and uses 8, as id=a%20b.
    for (const Field& f : fields) room += 2 + 3 * (f.name.size() + f.value.size());
    out.reserve(room); // one allocation: no stray copy of a value is left behind by regrowing
    for (const Field& f : fields) {
        if (!out.empty()) out += '&';
        appendEncoded(out, f.name);
        out += '=';
        appendEncoded(out, f.value);
    }
    return out;
}

// One request, together with what curl reaches by pointer: the body, the header list and the
// object itself. It is held by unique_ptr so that its address stays put while the list changes.
struct Client::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string url;
    std::string body;  // the form, wiped at the end
    std::string reply; // what has come so far
    std::size_t maxReply = 0;
    bool cut = false; // the reply reached the cap; the rest was refused
    bool failedAtStart = false;
    Done done;

    static std::size_t write(char* data, std::size_t size, std::size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const std::size_t n = size * count;
        // A reply may come in several pieces, so the room is what earlier ones left. With a cap of
        // 100 and 90 held, a piece of 30 adds 10 bytes and sets cut; a piece of exactly 10 fits
        // and does not.
        const std::size_t room = t->maxReply - std::min(t->maxReply, t->reply.size());
        if (n > room) {
            t->reply.append(data, room);
            t->cut = true;
            return 0; // ends the transfer: nothing past the cap is read
        }
        t->reply.append(data, n);
        return n;
    }

    // The easy handle must already be out of the multi handle, as pump() and cancelAll() see to.
    // The body is wiped last because the handle points into it.
    ~Transfer() {
        if (headers) curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
        wipe(body);
        wipe(reply);
    }
};

struct Client::Impl {
    CURLM* multi = nullptr;
    std::list<std::unique_ptr<Transfer>> transfers;
};

namespace {
// Lets busy() look for requests without creating the client or starting curl.
Client* instance_ = nullptr;
}

Client& Client::get() {
    static Client* client = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return new Client(); // lives to the end of the program, past every static that may still post
    }();
    instance_ = client;
    return *client;
}

bool Client::busy() {
    return instance_ && instance_->pending() > 0;
}

Client::Client() : impl_(std::make_unique<Impl>()) {
    impl_->multi = curl_multi_init();
}

Client::~Client() {
    // Handles have to leave the multi handle before it is cleaned up.
    cancelAll();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

void Client::setCaFile(std::string path) {
    caFile_ = std::move(path);
}

std::size_t Client::pending() const {
    return impl_->transfers.size();
}

void Client::postForm(const std::string& url, const std::vector<Field>& fields, Done done) {
    auto t = std::make_unique<Transfer>();
    t->url = url;
    t->done = std::move(done);
    t->maxReply = limits_.maxReply;
    if (!isHttps(url)) {
        log::warn("http: ", hostPart(url), " is not an https:// address; nothing is sent");
        t->failedAtStart = true;
        impl_->transfers.push_back(std::move(t));
        return;
    }
    t->body = formEncode(fields);
    // Reserved to the cap, which write() never exceeds, so the reply does not regrow and leave
    // pieces of itself in freed memory.
    t->reply.reserve(limits_.maxReply);

    CURL* e = curl_easy_init();
    t->easy = e;
    if (!e || !impl_->multi) {
        log::error("http: cannot start a request");
        t->failedAtStart = true;
        impl_->transfers.push_back(std::move(t));
        return;
    }
    t->headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
    curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // Following a redirect could carry the request to a host the caller did not name; pump()
    // reports one as a failure instead.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 demands that the certificate names this host; the option above checks that its chain leads
    // to a trusted root.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile_.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, caFile_.c_str());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // A proxy from the environment never carries a request to this machine.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // Sent from the request's own buffer (not copied into the library), so the wipe reaches it.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body.data());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    // Leads pump() from a finished handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    // Nothing is sent yet: the first bytes move in a later pump().
    curl_multi_add_handle(impl_->multi, e);
    impl_->transfers.push_back(std::move(t));
}

void Client::pump() {
    if (impl_->transfers.empty()) return;
    int running = 0;
    curl_multi_perform(impl_->multi, &running);

    // Ended requests: what curl reports done, and those that never started.
    std::vector<std::pair<Transfer*, std::optional<std::string>>> ended;
    int queued = 0;
    while (CURLMsg* m = curl_multi_info_read(impl_->multi, &queued)) {
        if (m->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        if (!t) continue;
        long status = 0;
        curl_easy_getinfo(m->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        const CURLcode code = m->data.result;
        std::optional<std::string> reply;
        // A reply cut at the cap ends in a write error that write() itself caused, so it still
        // counts as a reply. An error status such as 404 also reaches the caller as a plain body,
        // since the status is not passed on.
        if ((code == CURLE_OK || (code == CURLE_WRITE_ERROR && t->cut)) && status > 0) {
            if (status >= 300 && status < 400) {
                log::warn("http: ", hostPart(t->url), " answered with a redirect (", status,
                          "), which is not followed");
            } else {
                if (t->cut)
                    log::info("http: the reply of ", hostPart(t->url), " was cut at ", t->maxReply, " bytes");
                reply = std::move(t->reply);
            }
        } else {
            log::warn("http: request to ", hostPart(t->url), " failed: ", curl_easy_strerror(code));
        }
        ended.emplace_back(t, std::move(reply));
    }
    for (auto& owned : impl_->transfers)
        if (owned->failedAtStart) ended.emplace_back(owned.get(), std::nullopt);

    for (auto& [t, reply] : ended) {
        Done done = std::move(t->done);
        // Removal waits until curl's messages are all read, because it invalidates them. Done is
        // moved out first, as the Transfer that holds it is destroyed next. A request posted from
        // a callback joins the list and waits for the next pump().
        if (t->easy && impl_->multi) curl_multi_remove_handle(impl_->multi, t->easy);
        impl_->transfers.remove_if([t = t](const std::unique_ptr<Transfer>& p) { return p.get() == t; });
        // The transfer (and its body) is gone before the caller sees the outcome.
        if (done) done(std::move(reply));
    }
}

void Client::cancelAll() {
    // Moved out first, so a request posted by one of the callbacks lands in the emptied list and
    // is not cancelled by this loop.
    auto transfers = std::move(impl_->transfers);
    impl_->transfers.clear();
    for (auto& t : transfers) {
        if (t->easy && impl_->multi) curl_multi_remove_handle(impl_->multi, t->easy);
        Done done = std::move(t->done);
        t.reset();
        if (done) done(std::nullopt);
    }
}

} // namespace engine::http
