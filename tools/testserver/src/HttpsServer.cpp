/*
 * Runs a TLS server on one background thread, which polls the listener and handles each accepted
 * connection to its end before taking the next. A connection carries one request: it is read,
 * parsed, recorded under the mutex, shown to onRequest, then answered with what the handler
 * returns. The waits for new clients, for request data and before a reply look at the stop flag
 * between short steps, so stop() can join the thread before it frees what the thread uses.
 */
#include "testserver/HttpsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstring>

namespace testserver {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A '%' without two hex digits after it is kept as it stands. So "a%2Bb+c" gives "a+b c", and
// "100%" stays "100%".
std::string percentDecode(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 && hexDigit(s[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string lower(std::string s) {
    // The cast matters: std::tolower is undefined for a negative char, which bytes above 127 can
    // be.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

const char* reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        // Any other status still gets a valid status line, such as "503 Status".
        return "Status";
    }
}

// Waits up to `ms` for the socket to be readable; false on time-out or error.
bool readable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
}

} // namespace

std::string sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr)) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        // High half first, so byte 0x2f becomes "2f".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

// Splitting comes before decoding, so an encoded %26 or %3D stays part of its name or value.
// "a=1&b&a=2" gives a="2" and b="": a later duplicate wins, and a name without '=' gets an empty
// value. Only the first '=' splits, so "a=b=c" gives "b=c".
std::map<std::string, std::string> formDecode(std::string_view body) {
    std::map<std::string, std::string> out;
    std::size_t pos = 0;
    while (pos <= body.size()) {
        const auto amp = body.find('&', pos);
        const std::string_view pair =
            body.substr(pos, amp == std::string_view::npos ? std::string_view::npos : amp - pos);
        if (!pair.empty()) {
            const auto eq = pair.find('=');
            out[percentDecode(pair.substr(0, eq))] =
                eq == std::string_view::npos ? std::string() : percentDecode(pair.substr(eq + 1));
        }
        if (amp == std::string_view::npos) break;
        pos = amp + 1;
    }
    return out;
}

HttpsServer::HttpsServer(Certificates certificates, Handler handler)
    : certificates_(std::move(certificates)), handler_(std::move(handler)) {}

HttpsServer::~HttpsServer() {
    stop();
}

bool HttpsServer::start(std::uint16_t port) {
    // A client that hangs up mid-reply (a cut reply, a refused certificate) must not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx) return false;
    // Stored at once, so that stop() frees the context even when a later step here fails.
    context_ = ctx;
    BIO* certBio =
        BIO_new_mem_buf(certificates_.certPem.data(), static_cast<int>(certificates_.certPem.size()));
    BIO* keyBio = BIO_new_mem_buf(certificates_.keyPem.data(), static_cast<int>(certificates_.keyPem.size()));
    X509* cert = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
    EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
    BIO_free(certBio);
    BIO_free(keyBio);
    const bool ok =
        cert && key && SSL_CTX_use_certificate(ctx, cert) == 1 && SSL_CTX_use_PrivateKey(ctx, key) == 1;
    // The context holds its own references by now, so these are released whether or not the
    // loading worked.
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!ok) return false;

    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) return false;
    const int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listener_, 8) != 0) {
        ::close(listener_);
        listener_ = -1;
        return false;
    }
    // With port 0 the system picks the port, so the real number is read back from the socket.
    socklen_t len = sizeof a;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    // Cleared before the thread starts; after an earlier stop() the flag is still set and serve()
    // would return at once.
    stopping_ = false;
    thread_ = std::thread([this] { serve(); });
    return true;
}

// The thread must end before the listener is closed and the context freed, because it uses both.
// Calling this again, or without a start(), does nothing harmful. The handler and onRequest must
// not call it: they run on the thread being joined.
void HttpsServer::stop() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
    listener_ = -1;
    if (context_) SSL_CTX_free(static_cast<SSL_CTX*>(context_));
    context_ = nullptr;
}

std::vector<Request> HttpsServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void HttpsServer::serve() {
    while (!stopping_) {
        // The short time-out bounds how long an idle server takes to notice stop().
        if (!readable(listener_, 50)) continue;
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        connection(fd);
        ::close(fd);
    }
}

void HttpsServer::connection(int fd) {
    SSL* ssl = SSL_new(static_cast<SSL_CTX*>(context_));
    // The SSL object does not own the descriptor: SSL_free leaves it open and serve() closes it.
    SSL_set_fd(ssl, fd);
    // The client may refuse the certificate: then the handshake fails and the connection just ends.
    if (!readable(fd, 2000) || SSL_accept(ssl) != 1) {
        SSL_free(ssl);
        // A failed handshake leaves entries in this thread's OpenSSL error queue, which would
        // otherwise carry over to the next connection.
        ERR_clear_error();
        return;
    }
    std::string in;
    char buf[4096];
    std::size_t headerEnd = std::string::npos;
    std::size_t length = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline && !stopping_) {
        // The 4 is the blank line's "\r\n\r\n". With headerEnd 60 and a length of 11, reading
        // stops once 75 bytes are in.
        if (headerEnd != std::string::npos && in.size() >= headerEnd + 4 + length) break;
        // Bytes OpenSSL has already decrypted no longer show on the socket, so its own buffer is
        // asked before polling.
        if (SSL_pending(ssl) == 0 && !readable(fd, 50)) continue;
        const int n = SSL_read(ssl, buf, sizeof buf);
        if (n <= 0) break;
        in.append(buf, static_cast<std::size_t>(n));
        if (headerEnd == std::string::npos && (headerEnd = in.find("\r\n\r\n")) != std::string::npos) {
            const std::string head = lower(in.substr(0, headerEnd));
            const auto cl = head.find("\r\ncontent-length:");
            // 17 is the length of "\r\ncontent-length:"; strtoul skips the blanks after it.
            // Without the header, length stays 0 and the body is empty.
            if (cl != std::string::npos) length = std::strtoul(head.c_str() + cl + 17, nullptr, 10);
        }
    }
    // The client closed or time ran out before the headers were complete: nothing is recorded or
    // answered.
    if (headerEnd == std::string::npos) {
        SSL_free(ssl);
        return;
    }

    Request r;
    const std::string head = in.substr(0, headerEnd);
    const auto sp1 = head.find(' '), sp2 = head.find(' ', sp1 + 1);
    r.method = head.substr(0, sp1);
    // For "GET /a HTTP/1.1" the blanks are at 3 and 6, so the path is the 2 characters from 4.
    r.path = head.substr(sp1 + 1, sp2 - sp1 - 1);
    // Lowering keeps every offset, so positions found here also fit head, from which the value is
    // taken with its case intact.
    const std::string lowHead = lower(head);
    if (const auto ct = lowHead.find("\r\ncontent-type:"); ct != std::string::npos) {
        const auto end = head.find("\r\n", ct + 2);
        std::string v = head.substr(ct + 15, end == std::string::npos ? std::string::npos : end - ct - 15);
        while (!v.empty() && v.front() == ' ') v.erase(0, 1);
        r.contentType = v;
    }
    // Bytes past the announced length are dropped; if reading ended early, the body is just what
    // had arrived.
    r.body = in.substr(headerEnd + 4, length);
    r.form = formDecode(r.body);
    {
        // The lock is released before the callbacks run, so they may call requests() without a
        // deadlock.
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(r);
    }
    if (onRequest) onRequest(r);

    const Reply reply = handler_ ? handler_(r) : Reply{};
    // delayMs counts from the handler's return and is ignored for a silent reply. With the default
    // 0 the loop below is normally skipped.
    const auto wait = std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.delayMs);
    while (!stopping_ && (reply.silent || std::chrono::steady_clock::now() < wait)) {
        // Silent: hold the connection until the client gives up (it closes) or the server stops.
        // Whatever it still sends (a TLS close alert) is read and dropped, so a closed connection shows.
        if (reply.silent && readable(fd, 50)) {
            char drained[256];
            // Read straight from the socket, not through TLS, since only the close matters: 0 or
            // an error ends the wait.
            if (::recv(fd, drained, sizeof drained, 0) <= 0) break;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    if (!reply.silent && !stopping_) {
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) + "\r\n";
        // The length counts bytes of the body, and the close header tells the client not to send a
        // second request here.
        out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n";
        for (const auto& [k, v] : reply.headers) out += k + ": " + v + "\r\n";
        out += "\r\n" + reply.body;
        SSL_write(ssl, out.data(), static_cast<int>(out.size()));
        SSL_shutdown(ssl);
    }
    SSL_free(ssl);
}

} // namespace testserver
