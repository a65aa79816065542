#pragma once
// A small HTTPS server on the loopback for tests and the developer tool: it answers each request with
// what a handler returns and keeps every request it was sent. One connection at a time, on a thread of
// its own; the certificates are made when it is built (Certificates), never read from disk.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace testserver {

// A certificate authority and a server certificate it signed for `host` (a DNS name), in PEM.
struct Certificates {
    std::string caPem;
    std::string certPem;
    std::string keyPem;
    // Fresh keys and certificates, valid from now for a day.
    static Certificates make(const std::string& host = "localhost");
};

struct Request {
    std::string method, path, contentType, body;
    std::map<std::string, std::string> form; // the body read as application/x-www-form-urlencoded
};

struct Reply {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    bool silent = false; // accept the request and never answer
    int delayMs = 0;     // wait this long before answering
};

// name=value pairs split at '&' and '=', '+' read as a blank and %XX as that byte.
std::map<std::string, std::string> formDecode(std::string_view body);

// The SHA-256 digest of some bytes, as 64 lower-case hex digits: what a record keeps of a secret.
std::string sha256Hex(std::string_view bytes);

class HttpsServer {
  public:
    using Handler = std::function<Reply(const Request&)>;

    HttpsServer(Certificates certificates, Handler handler);
    ~HttpsServer();
    HttpsServer(const HttpsServer&) = delete;
    HttpsServer& operator=(const HttpsServer&) = delete;

    // Listens on 127.0.0.1:port (0: a free port) and serves until stop().
    bool start(std::uint16_t port = 0);
    void stop();
    std::uint16_t port() const { return port_; }

    // Every request read so far, oldest first.
    std::vector<Request> requests() const;
    // Called on the server's thread after each request has been read (the developer tool records it).
    std::function<void(const Request&)> onRequest;

  private:
    void serve();
    void connection(int fd);

    Certificates certificates_;
    Handler handler_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    void* context_ = nullptr; // SSL_CTX
};

} // namespace testserver
