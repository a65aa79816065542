#pragma once
// The HTTP client: form posts over HTTPS, run in the background on libcurl's multi interface and
// advanced between frames by the shells (net::pump), so the frame loop never waits for the network.
//
// Every request is held to the same rules: https:// only, the server's certificate and host name
// verified, redirects never followed (a 3xx answer counts as no reply), 5 s to connect and 15 s in all,
// at most 4096 bytes of reply kept. Each form value is percent-encoded on its own, so any character a
// player types arrives as part of its one field. The body lives in a buffer the request owns, is wiped
// when the request ends and is never logged. The outcome is the reply body, or nothing when the request
// failed, timed out or was refused.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::http {

// One form field. Its value may be a secret (a password): every copy of it is wiped when it goes or is
// replaced, wherever the copy was made (a braced list of fields, a vector growing).
struct Field {
    std::string name;
    std::string value;

    Field(std::string_view name, std::string_view value);
    Field(const Field& other);
    Field(Field&& other) noexcept;
    Field& operator=(const Field& other);
    Field& operator=(Field&& other) noexcept;
    ~Field();
};

struct Limits {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    std::size_t maxReply = 4096; // bytes; a longer reply is cut here
};

// Called once per request, between frames: the reply body, or nothing.
using Done = std::function<void(std::optional<std::string> reply)>;

// The body of an application/x-www-form-urlencoded post: name=value pairs joined by '&', every byte of
// every value outside A-Z a-z 0-9 - . _ ~ written as %XX.
std::string formEncode(const std::vector<Field>& fields);

class Client {
  public:
    // The one client, made on first use.
    static Client& get();
    // Whether the client exists and has requests under way (the shells pump only then).
    static bool busy();

    // Starts a post of `fields` to `url`. `done` is always called exactly once, from a later pump: with
    // nothing at once when the address is not https://.
    void postForm(const std::string& url, const std::vector<Field>& fields, Done done);
    // Advances every request without waiting and reports those that have ended.
    void pump();
    std::size_t pending() const;

    // The certificate authorities to trust, as a PEM file; "" (the default) is the system's store.
    void setCaFile(std::string path);
    const std::string& caFile() const { return caFile_; }
    void setLimits(const Limits& limits) { limits_ = limits; }
    const Limits& limits() const { return limits_; }

    // Ends every request with no reply (tests, shutdown).
    void cancelAll();

    ~Client();

  private:
    Client();
    struct Transfer;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string caFile_;
    Limits limits_;
};

} // namespace engine::http
