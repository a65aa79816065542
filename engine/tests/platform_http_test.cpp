// The HTTP client against loopback HTTPS servers whose certificates are made here.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "engine/Log.h"
#include "engine/platform/Http.h"
#include "testserver/HttpsServer.h"

using namespace engine;

namespace {

testserver::Reply reply(int status, std::string body) {
    testserver::Reply r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

testserver::Reply answer(const testserver::Request& r) {
    if (r.path == "/empty") return reply(200, "");
    // 5120 bytes, over the 4096 a reply may hold, so the client has to cut it.
    if (r.path == "/big") return reply(200, std::string(5 * 1024, 'b'));
    if (r.path == "/control") return reply(200, "one\r\ntwo\tthree\x01\x7F");
    if (r.path == "/error") return reply(500, "server says no");
    if (r.path == "/redirect") {
        testserver::Reply moved = reply(302, "moved");
        moved.headers = {{"Location", "https://localhost/elsewhere"}};
        return moved;
    }
    if (r.path == "/silent") {
        testserver::Reply silent;
        silent.silent = true;
        return silent;
    }
    return reply(200, "ok:" + r.path);
}

std::string writeTemp(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()) + ".pem");
    // The unnamed stream is closed at the end of this statement, so the text is written out before
    // the path is handed back.
    std::ofstream(path) << text;
    return path.string();
}

class HttpTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        trusted_ = testserver::Certificates::make("localhost");
        // Made for the same host as the trusted set, so a refusal can only come from the signing
        // authority, not from the name.
        other_ = testserver::Certificates::make("localhost");
        caFile_ = writeTemp("vh2-http-ca-", trusted_.caPem);
        otherCaFile_ = writeTemp("vh2-http-other-ca-", other_.caPem);
        server_ = new testserver::HttpsServer(trusted_, answer);
        ASSERT_TRUE(server_->start());
        // The right authority, a certificate for another host.
        wrongHost_ = new testserver::HttpsServer(wrongHostCerts(), answer);
        ASSERT_TRUE(wrongHost_->start());
    }
    // If the first server failed to start, SetUpTestSuite returned early and wrongHost_ is still
    // null, which delete accepts.
    static void TearDownTestSuite() {
        delete server_;
        delete wrongHost_;
        std::filesystem::remove(caFile_);
        std::filesystem::remove(otherCaFile_);
    }
    // A server certificate for "elsewhere.invalid" signed by the trusted authority: made by swapping in
    // the trusted set's own pair would need its key, so the set is made whole and its CA is trusted.
    static testserver::Certificates wrongHostCerts() {
        // Kept in the suite because a later test trusts this set's own CA: the chain then holds
        // and the host name is the one thing left to refuse.
        wrongHostSet_ = testserver::Certificates::make("elsewhere.invalid");
        return wrongHostSet_;
    }

    // The client is one object for the whole process, so its limits are saved here and put back in
    // TearDown; other tests, the one on the defaults included, rely on that.
    void SetUp() override {
        auto& c = http::Client::get();
        c.setCaFile(caFile_);
        limits_ = c.limits();
    }
    void TearDown() override {
        auto& c = http::Client::get();
        c.cancelAll();
        c.setCaFile("");
        c.setLimits(limits_);
    }

    static std::string url(const testserver::HttpsServer& s, const std::string& path) {
        return "https://localhost:" + std::to_string(s.port()) + path;
    }

    // Posts and pumps until the outcome arrives (or 20 s pass): nothing when no outcome ever came.
    static std::optional<std::optional<std::string>> post(const std::string& to,
                                                          const std::vector<http::Field>& fields = {}) {
        // Two layers: the outer one is empty until the callback runs, the inner one is empty when
        // the request ended without a reply. An empty body is therefore a filled inner string, not
        // a failure.
        std::optional<std::optional<std::string>> outcome;
        http::Client& c = http::Client::get();
        // The callback holds outcome by reference, so it is valid only while this call lasts.
        c.postForm(to, fields, [&](std::optional<std::string> reply) { outcome = std::move(reply); });
        // Longer than the client's default 15 seconds in all, so its own timeout reports first and
        // an empty result means that no outcome was delivered.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!outcome && std::chrono::steady_clock::now() < deadline) {
            c.pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return outcome;
    }

    static inline testserver::Certificates trusted_, other_, wrongHostSet_;
    static inline std::string caFile_, otherCaFile_;
    static inline testserver::HttpsServer* server_ = nullptr;
    static inline testserver::HttpsServer* wrongHost_ = nullptr;
    http::Limits limits_;
};

TEST(HttpForm, EveryValueIsEncodedOnItsOwn) {
    // An & or = left bare in a value would read as a separator, and a bare + as a space, so they
    // become %26, %3D and %2B. A space becomes %20, an empty value keeps its c=, and -._~ pass
    // unchanged.
    EXPECT_EQ(http::formEncode({{"a", "x&y=z"}, {"b", "1+1 %"}, {"c", ""}, {"d", "-._~Az9"}}),
              "a=x%26y%3Dz&b=1%2B1%20%25&c=&d=-._~Az9");
    EXPECT_EQ(http::formEncode({}), "");
}

// A field's value may be a password: no copy of it may leave the secret behind when it goes, which a
// braced list of fields makes (its copies are destroyed, never moved from).
TEST(HttpForm, AFieldLeavesNoTraceOfItsValueWhenItGoesOrIsMovedFrom) {
    const std::string secret = "hunter2"; // short: held inside the field's own bytes, where we can look
    auto holds = [&](const unsigned char* bytes, std::size_t n) {
        return std::string_view(reinterpret_cast<const char*>(bytes), n).find(secret) !=
               std::string_view::npos;
    };
    // Raw storage outlives the field built in it, so its bytes can still be searched once the
    // destructor has run. The destructors are called by hand because nothing else ends an object
    // made by placement new.
    alignas(http::Field) unsigned char a[sizeof(http::Field)];
    alignas(http::Field) unsigned char b[sizeof(http::Field)];
    auto* field = new (a) http::Field("password", secret);
    // Shows that the search can find the secret at all; without it the checks for absence below
    // would pass for nothing.
    ASSERT_TRUE(holds(a, sizeof a));
    auto* moved = new (b) http::Field(std::move(*field));
    EXPECT_FALSE(holds(a, sizeof a)) << "the moved-from field";
    field->~Field();
    EXPECT_EQ(moved->value, secret);
    moved->~Field();
    EXPECT_FALSE(holds(b, sizeof b)) << "the destroyed field";
}

TEST(HttpLimits, TheDefaultsAreFiveSecondsToConnectFifteenInAllAndFourKilobytes) {
    const http::Limits d;
    EXPECT_EQ(d.connectTimeoutMs, 5000);
    EXPECT_EQ(d.totalTimeoutMs, 15000);
    EXPECT_EQ(d.maxReply, 4096u);
    EXPECT_EQ(http::Client::get().limits().connectTimeoutMs, 5000);
    EXPECT_EQ(http::Client::get().limits().totalTimeoutMs, 15000);
}

TEST_F(HttpTest, FieldsArriveWholeAsOneFormPost) {
    const std::vector<http::Field> fields = {
        {"code", "w0rd"}, {"account_name", "a&b=c"}, {"password", "p+%w d"}, {"email", " x@y "}};
    // The server is shared by the suite and keeps earlier requests, so only the difference counts.
    const auto before = server_->requests().size();
    const auto outcome = post(url(*server_, "/varnhollow2/Subscription.php"), fields);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(*outcome, std::optional<std::string>("ok:/varnhollow2/Subscription.php"));

    const auto requests = server_->requests();
    ASSERT_EQ(requests.size(), before + 1);
    const auto& r = requests.back();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/varnhollow2/Subscription.php");
    EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded");
    const std::map<std::string, std::string> expected = {
        {"code", "w0rd"}, {"account_name", "a&b=c"}, {"password", "p+%w d"}, {"email", " x@y "}};
    EXPECT_EQ(r.form, expected);
}

TEST_F(HttpTest, RepliesArriveAsTheServerSentThemUpToFourKilobytes) {
    const struct {
        const char* path;
        std::optional<std::string> reply;
    } cases[] = {
        {"/empty", std::string()},
        {"/big", std::string(4096, 'b')},
        {"/control", std::string("one\r\ntwo\tthree\x01\x7F")},
        {"/error", std::string("server says no")}, // any body is a reply, whatever the status
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto outcome = post(url(*server_, c.path));
        ASSERT_TRUE(outcome.has_value());
        // For /big the 5120 bytes end as exactly 4096, and the cut reply still counts as a reply.
        EXPECT_EQ(*outcome, c.reply);
    }
}

TEST_F(HttpTest, RefusedOrFailedRequestsEndWithNoReply) {
    auto& client = http::Client::get();
    // With the default 15 seconds the silent server would overrun the 5-second bound below; here
    // it ends after about 1.5.
    http::Limits quick;
    quick.connectTimeoutMs = 1000;
    quick.totalTimeoutMs = 1500;
    client.setLimits(quick);

    const std::string plain = "http://localhost:" + std::to_string(server_->port()) + "/echo";
    // Each case gives its own reason to refuse: the wrong-host one trusts the CA that signed the
    // server, and the redirect has a body, moved, that must not be returned.
    const struct {
        const char* what;
        std::string url;
        std::string ca;
    } cases[] = {
        {"an authority we do not trust", url(*server_, "/echo"), otherCaFile_},
        {"a certificate for another host", url(*wrongHost_, "/echo"),
         writeTemp("vh2-http-wrong-", wrongHostSet_.caPem)},
        {"plain http", plain, caFile_},
        {"a redirect", url(*server_, "/redirect"), caFile_},
        {"a server that never answers", url(*server_, "/silent"), caFile_},
        {"nobody listening", "https://localhost:1/echo", caFile_},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        client.setCaFile(c.ca);
        const auto started = std::chrono::steady_clock::now();
        const auto outcome = post(c.url);
        ASSERT_TRUE(outcome.has_value()) << "the request never ended";
        EXPECT_EQ(*outcome, std::nullopt);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
        EXPECT_EQ(client.pending(), 0u);
    }
}

TEST_F(HttpTest, APlainAddressSendsNothingAtAll) {
    const auto before = server_->requests().size();
    post("http://localhost:" + std::to_string(server_->port()) + "/echo", {{"password", "secret"}});
    EXPECT_EQ(server_->requests().size(), before);
}

TEST_F(HttpTest, TheBodyIsNeverLogged) {
    std::vector<std::string> lines;
    log::setObserver([&](log::Level, const std::string& line) { lines.push_back(line); });
    post(url(*server_, "/redirect"), {{"password", "hunter2&more"}});
    post(url(*server_, "/echo"), {{"password", "hunter2&more"}});
    // Here the address itself carries the word password in its query, so a log line quoting the
    // whole address would be caught too.
    post("http://localhost:1/x?password=no", {{"password", "hunter2&more"}});
    // The observer writes into the local lines, so it has to go before they do.
    log::setObserver({});
    for (const auto& l : lines) {
        // Form encoding changes the & but not hunter2, so this finds the value raw or encoded.
        EXPECT_EQ(l.find("hunter2"), std::string::npos) << l;
        EXPECT_EQ(l.find("password"), std::string::npos) << l;
    }
}

} // namespace
