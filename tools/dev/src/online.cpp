// The online mode's two services on the loopback, for developers and tests:
//   vh2dev rendezvous --port P [--key K] [--max-members N] [--rate R] [--seconds S]
//       the peer group's rendezvous service on 127.0.0.1:P (0: any free port, printed on stdout); at most N
//       members to a group (64) and R datagrams a second from one source (120)
//   vh2dev accounts-server --port Q --dir D [--delay MS] [--seconds S]
//       an account server over HTTPS on 127.0.0.1:Q with a certificate made at start: D/ca.pem is the
//       authority to trust (vh2dev run --ca), D/port the port it listens on, and D/posts.jsonl holds one
//       JSON line per request with its path and decoded form fields (a password by its SHA-256 only).
// Both run until SIGINT or SIGTERM (or for S seconds).
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Command.h"
#include "engine/platform/Group.h"
#include "testserver/HttpsServer.h"

namespace vh2dev {

namespace {

std::atomic<bool> stopRequested{false};

void onSignal(int) {
    stopRequested = true;
}

struct ServiceOptions {
    long port = -1;
    std::string key, dir;
    double seconds = 0; // 0: until a signal
    long delayMs = 0;   // the account server answers this late (a slow server, for tests)
    long maxMembers = 64;
    double rate = 120;
};

bool parseServiceOptions(const char* command, const std::vector<std::string>& args, ServiceOptions& o,
                         bool wantsDir) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "vh2dev %s: %s needs a value\n", command, a.c_str());
            return false;
        }
        const std::string& v = args[++i];
        char* end = nullptr;
        if (a == "--port") {
            o.port = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end || o.port < 0 || o.port > 65535) return false;
        } else if (a == "--seconds") {
            o.seconds = std::strtod(v.c_str(), &end);
            if (v.empty() || *end || !(o.seconds > 0)) return false;
        } else if (a == "--delay" && wantsDir) {
            o.delayMs = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end || o.delayMs < 0 || o.delayMs > 60000) return false;
        } else if (a == "--key" && !wantsDir) {
            o.key = v;
        } else if (a == "--max-members" && !wantsDir) {
            o.maxMembers = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end || o.maxMembers < 1 || o.maxMembers > 100000) return false;
        } else if (a == "--rate" && !wantsDir) {
            o.rate = std::strtod(v.c_str(), &end);
            if (v.empty() || *end || !(o.rate >= 1 && o.rate <= 1e6)) return false;
        } else if (a == "--dir" && wantsDir) {
            o.dir = v;
        } else {
            std::fprintf(stderr, "vh2dev %s: unknown option '%s'\n", command, a.c_str());
            return false;
        }
    }
    if (o.port < 0 || (wantsDir && o.dir.empty())) {
        std::fprintf(stderr, "vh2dev %s: --port%s needed\n", command, wantsDir ? " and --dir are" : " is");
        return false;
    }
    return true;
}

// Calls `step` about every millisecond until a signal or the time is up.
template <typename Step> void serve(double seconds, Step step) {
    stopRequested = false;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    const auto start = std::chrono::steady_clock::now();
    while (!stopRequested) {
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (seconds > 0 && now >= seconds) break;
        step(now);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

int rendezvous(const std::vector<std::string>& args) {
    ServiceOptions o;
    if (!parseServiceOptions("rendezvous", args, o, false)) return 2;
    engine::group::Service service;
    service.maxMembers = static_cast<std::size_t>(o.maxMembers);
    service.rate = o.rate;
    if (!service.open(static_cast<std::uint16_t>(o.port), o.key)) return 1;
    std::printf("%u\n", service.port());
    std::fflush(stdout);
    serve(o.seconds, [&](double now) { service.pump(now); });
    return 0;
}

bool writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// The server's replies: any text will do for the game, which shows a sign-up's reply as it comes.
testserver::Reply accountReply(const testserver::Request& r) {
    testserver::Reply reply;
    if (r.method != "POST") {
        reply.status = 405;
        reply.body = "POST only";
    } else if (r.path == "/varnhollow2/Subscription.php") {
        const auto name = r.form.find("account_name");
        reply.body = "Account " + (name == r.form.end() ? std::string() : name->second) + " created";
    } else if (r.path == "/varnhollow2/Login.php") {
        reply.body = "Logged in";
    } else {
        reply.status = 404;
        reply.body = "No such page";
    }
    return reply;
}

int accountsServer(const std::vector<std::string>& args) {
    ServiceOptions o;
    if (!parseServiceOptions("accounts-server", args, o, true)) return 2;
    const std::filesystem::path dir(o.dir);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);

    testserver::Certificates certificates = testserver::Certificates::make("localhost");
    const std::string caPem = certificates.caPem;
    testserver::HttpsServer server(std::move(certificates),
                                   [delay = o.delayMs](const testserver::Request& r) {
                                       testserver::Reply reply = accountReply(r);
                                       reply.delayMs = static_cast<int>(delay);
                                       return reply;
                                   });
    std::mutex fileMutex;
    const std::filesystem::path posts = dir / "posts.jsonl";
    std::ofstream(posts, std::ios::trunc).flush();
    server.onRequest = [&](const testserver::Request& r) {
        nlohmann::json line = {{"method", r.method}, {"path", r.path}, {"contentType", r.contentType}};
        // Every field as it arrived, but a password only by its digest: a test can still see that every
        // character arrived, and no secret lies on disk in the clear.
        nlohmann::json form = r.form;
        if (auto it = r.form.find("password"); it != r.form.end()) {
            form.erase("password");
            form["password_sha256"] = testserver::sha256Hex(it->second);
        }
        line["form"] = form;
        std::lock_guard<std::mutex> lock(fileMutex);
        std::ofstream(posts, std::ios::app)
            << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    };
    if (!server.start(static_cast<std::uint16_t>(o.port))) {
        std::fprintf(stderr, "vh2dev accounts-server: cannot listen on 127.0.0.1:%ld\n", o.port);
        return 1;
    }
    // The port last: a script waits for it, and by then the authority is on disk.
    if (!writeText(dir / "ca.pem", caPem) ||
        !writeText(dir / "port.tmp", std::to_string(server.port()) + "\n"))
        return 1;
    std::filesystem::rename(dir / "port.tmp", dir / "port", ec);
    std::printf("%u\n", server.port());
    std::fflush(stdout);
    serve(o.seconds, [](double) {});
    server.stop();
    return 0;
}

} // namespace

VH2DEV_COMMAND(
    "rendezvous",
    "rendezvous --port P [--key K] [--max-members N] [--rate R]: the peer group's service on the loopback",
    rendezvous);
VH2DEV_COMMAND("accounts-server", "accounts-server --port Q --dir D: a loopback HTTPS account server",
               accountsServer);

} // namespace vh2dev
