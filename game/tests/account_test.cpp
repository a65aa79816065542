// The account form on the title scene and the two account requests, against a loopback HTTPS server
// whose certificates are made here.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "GUI/CreateAcountField.h"
#include "GUI/LoginFields.h"
#include "engine/Log.h"
#include "engine/input/TextField.h"
#include "engine/platform/Http.h"
#include "frontend_fixture.h"
#include "network/LoginManager.h"
#include "network/OnlineSettings.h"
#include "network/SubscriptionManager.h"
#include "scripts/saveGame.h"
#include "testserver/HttpsServer.h"

namespace {

using engine::Key;

// What the server answers next, by path.
std::mutex replyMutex;
// Read by the server's handler and written by the tests, so every access holds replyMutex.
std::map<std::string, testserver::Reply> replies;

// Copies the reply out while the lock is held. A path with no prepared reply gets the body "ok",
// so a test only sets up the answers it cares about. The entry is not used up: the same reply goes
// out until it is replaced or SetUp clears the map.
testserver::Reply answer(const testserver::Request& r) {
    std::lock_guard<std::mutex> lock(replyMutex);
    auto it = replies.find(r.path);
    if (it != replies.end()) return it->second;
    testserver::Reply ok;
    ok.body = "ok";
    return ok;
}

// Overwrites whatever was set for this path before. With silent set, the server is to leave the
// request unanswered, which is how a test reaches the time-out.
void replyWith(const std::string& path, std::string body, bool silent = false) {
    std::lock_guard<std::mutex> lock(replyMutex);
    testserver::Reply r;
    r.body = std::move(body);
    r.silent = silent;
    replies[path] = r;
}

// One server and one set of certificates serve the whole suite, while the global settings, client
// limits and log observer are changed and put back around each test. Since the server lives on,
// its record of requests grows from test to test.
struct AccountTest : FrontEndTest {
    static void SetUpTestSuite() {
        certificates_ = testserver::Certificates::make("localhost");
        // The process id in the name keeps test processes running side by side from overwriting
        // each other's file.
        caFile_ = (std::filesystem::temp_directory_path() /
                   ("vh2-account-ca-" + std::to_string(::getpid()) + ".pem"))
                      .string();
        // The temporary stream is destroyed at the end of this statement, so the file is flushed
        // and closed before a client reads it.
        std::ofstream(caFile_) << certificates_.caPem;
        server_ = new testserver::HttpsServer(certificates_, answer);
        ASSERT_TRUE(server_->start());
    }
    static void TearDownTestSuite() {
        // Pairs with the new in SetUpTestSuite; the raw pointer is the only owner.
        delete server_;
        server_ = nullptr;
        std::filesystem::remove(caFile_);
    }

    void SetUp() override {
        FrontEndTest::SetUp();
        {
            // The inner block releases the lock as soon as the map is empty. Without the clearing,
            // a reply set by an earlier test would still be served here.
            std::lock_guard<std::mutex> lock(replyMutex);
            replies.clear();
        }
        // Copied before the next line changes the shared settings, so that TearDown can restore
        // them.
        settings_ = online::settings();
        // The host has to be "localhost", the name the certificate was made for. The port comes
        // from the running server, so the suite must have started it already.
        online::settings().accountServer = "https://localhost:" + std::to_string(server_->port());
        auto& client = engine::http::Client::get();
        client.setCaFile(caFile_);
        // Saved for every test, because a test may shorten the time-outs on the shared client.
        limits_ = client.limits();
        // The observer captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        engine::log::setObserver(
            [this](engine::log::Level, const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        engine::log::setObserver({});
        auto& client = engine::http::Client::get();
        // Ends requests still under way before the certificate file, limits and address go back,
        // so nothing from this test runs on into the next.
        client.cancelAll();
        client.setCaFile("");
        client.setLimits(limits_);
        online::settings() = settings_;
        FrontEndTest::TearDown();
    }

    // Frames until `done` holds (the network is pumped between frames), at most 20 s.
    template <typename Done> bool framesUntil(Done done) {
        // The steady clock is not moved by changes to the system time, so the limit stays a true
        // 20 seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The condition is tested before the deadline and before a frame runs, so one that already
        // holds returns true at once. A false return means the time ran out; callers wrap the call
        // in ASSERT_TRUE to stop there.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frame();
            // Yields the processor for a moment so that the loop does not spin while the server
            // works.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Passing true asks the page for the account form instead of the title menu. The page is
    // returned so that a test can keep it alive and compare it with the page that follows.
    std::shared_ptr<LoginPage> openForm() {
        auto page = enter(std::make_shared<LoginPage>(true));
        frame();
        return page;
    }
    // Dereferences the lookup without a check, so openForm must have run first.
    CreateAcountField& form() { return *first<CreateAcountField>(); }

    // The text event names no field, so the click has to move the focus first. It lands 5 units in
    // from the field's own x and y.
    void type(engine::TextField& field, const std::string& text) {
        clickAt(field.x + 5, field.y + 5);
        engine::input().textEvent(text);
        frame();
    }
    void clickButton(const Button& b) { clickAt(b.x, b.y); }

    // Counts over the life of the shared server, not of one test. Callers take the count
    // beforehand and compare the difference.
    std::size_t posts(const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server_->requests())
            if (r.path == path) ++n;
        return n;
    }

    // Static because the suite-level hooks run without a fixture object.
    static inline testserver::Certificates certificates_;
    static inline std::string caFile_;
    static inline testserver::HttpsServer* server_ = nullptr;
    // What SetUp found in the shared state, held here until TearDown writes it back.
    online::Settings settings_;
    engine::http::Limits limits_;
    std::vector<std::string> logLines;
};

// The layout is measured from the middle of the screen: the fields start 50 left of it, at 192 -
// 50 = 142, and stand 32 apart, at 144 - 32 = 112, 144 and 144 + 32 = 176.
TEST_F(AccountTest, TheFormStandsWhereItsLayoutSaysWithTheEmailFieldFocused) {
    openForm();
    ASSERT_NE(first<CreateAcountField>(), nullptr);
    EXPECT_EQ(first<LoginFields>(), nullptr); // the form replaces the title menu
    auto& f = form();
    // 384 x 288: the middle is (192, 144).
    const struct {
        const engine::TextField* field;
        double x, y;
        bool password;
    } fields[] = {{f.emailField.get(), 142, 112, false},
                  {f.nameField.get(), 142, 144, false},
                  {f.passwordField.get(), 142, 176, true}};
    for (const auto& c : fields) {
        EXPECT_DOUBLE_EQ(c.field->x, c.x);
        EXPECT_DOUBLE_EQ(c.field->y, c.y);
        EXPECT_EQ(c.field->password(), c.password);
        // A field that was built but not added to a scene would pass the position checks, so its
        // presence is checked as well.
        EXPECT_NE(c.field->scene(), nullptr);
    }
    // Each prompt stands 6 above its field, for example 112 - 6 = 106 for the e-mail address. The
    // notice starts empty at 144 - 70 = 74.
    const struct {
        const engine::Text* text;
        const char* caption;
        double y;
    } prompts[] = {{f.emailPrompt.get(), "E-mail Address", 106},
                   {f.namePrompt.get(), "New Acount Name", 138},
                   {f.passwordPrompt.get(), "New Acount Password", 170},
                   {f.notice.get(), "", 74}};
    for (const auto& c : prompts) {
        EXPECT_EQ(c.text->text(), c.caption);
        EXPECT_DOUBLE_EQ(c.text->x, 192);
        EXPECT_DOUBLE_EQ(c.text->y, c.y);
        EXPECT_DOUBLE_EQ(c.text->scale, 0.5);
    }
    EXPECT_EQ(f.notice->textColor(), 0x838383u);
    // Captions are compared letter for letter, so a change to their wording in the form has to be
    // made here too.
    EXPECT_EQ(f.createButton->buttonText->text(), "Greate Acount");
    EXPECT_DOUBLE_EQ(f.createButton->y, 208);
    EXPECT_EQ(f.loginButton->buttonText->text(), "Login Page");
    EXPECT_DOUBLE_EQ(f.loginButton->y, 230);
    EXPECT_TRUE(f.emailField->focused());
}

// The typed texts contain the characters that have a meaning in a form body. Sent without
// escaping, "a&b=c" would arrive as account_name "a" plus a further field b.
TEST_F(AccountTest, ASignUpPostsTheTypedTextsWholeOnceAndShowsThePrintableReply) {
    // The reply mixes a line break, an escape byte and two bytes that are not valid UTF-8. The
    // notice must lose the control characters, keep the printable "[0m" after the escape, and show
    // one replacement character for each bad byte.
    replyWith(SubscriptionManager::path, "Account\r\n made\x1b[0m!\xff\xc3");
    openForm();
    auto& f = form();
    // The fields are filled out of their screen order and the focused e-mail field comes last, so
    // each text depends on its own click moving the focus.
    type(*f.nameField, "a&b=c");
    type(*f.passwordField, "p+%w d");
    type(*f.emailField, "x@y");
    const auto before = posts(SubscriptionManager::path);

    clickButton(*f.createButton);
    EXPECT_TRUE(f.connecting);
    EXPECT_EQ(f.passwordField->text(), ""); // not kept on the screen once sent
    clickButton(*f.createButton);           // still pending: sends nothing
    ASSERT_TRUE(framesUntil([&] { return !f.connecting; }));
    frame();

    // Exactly one more than before, which also shows that the second click sent nothing. The
    // assertion must come before back(), which needs at least one request.
    ASSERT_EQ(posts(SubscriptionManager::path), before + 1);
    const auto r = server_->requests().back();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded");
    // The whole map is compared, so a missing or additional field fails too. The order in which
    // the fields were sent is not checked.
    const std::map<std::string, std::string> expected = {{"code", online::defaults().subscriptionCode},
                                                         {"account_name", "a&b=c"},
                                                         {"password", "p+%w d"},
                                                         {"email", "x@y"}};
    EXPECT_EQ(r.form, expected);
    EXPECT_EQ(f.notice->text(), "Account made[0m!\xEF\xBF\xBD\xEF\xBF\xBD"); // broken UTF-8: U+FFFD
    // The reply is cleared from the request once the notice has it.
    EXPECT_EQ(f.subscription->result, "");

    // The password may appear neither in the log nor in the save data. The piece searched for has
    // no character that JSON would escape, so a plain search would find it there.
    for (const auto& line : logLines) EXPECT_EQ(line.find("p+%w"), std::string::npos) << line;
    EXPECT_EQ(saveGame::store().dumpJson().find("p+%w"), std::string::npos);
}

// One form goes through three fruitless outcomes in a row: an empty reply, a time-out and a
// refused certificate. Each must end with connecting false, or the next click would send nothing.
TEST_F(AccountTest, AnEmptyOrMissingReplyLeavesTheNoticeAndTheFormCanSendAgain) {
    openForm();
    auto& f = form();
    // A known text makes an untouched notice distinguishable from one that was overwritten with an
    // empty reply.
    f.notice->setText("earlier");

    replyWith(SubscriptionManager::path, "");
    clickButton(*f.createButton);
    ASSERT_TRUE(framesUntil([&] { return !f.connecting; }));
    frame();
    EXPECT_EQ(f.notice->text(), "earlier");

    // A server that never answers: the request ends at its time-out with nothing shown.
    engine::http::Limits quick;
    // These limits let the request end after 0.8 s, far inside the 20 s that framesUntil allows.
    // TearDown restores the old ones.
    quick.connectTimeoutMs = 500;
    quick.totalTimeoutMs = 800;
    engine::http::Client::get().setLimits(quick);
    replyWith(SubscriptionManager::path, "late", true);
    clickButton(*f.createButton);
    // Shows that the click after the empty reply really started a new request; otherwise the wait
    // below would succeed without testing anything.
    EXPECT_TRUE(f.subscription->pendingConnectionTry);
    ASSERT_TRUE(framesUntil([&] { return !f.connecting; }));
    EXPECT_EQ(f.notice->text(), "earlier");

    // An untrusted server: no reply either, and the next click sends again.
    engine::http::Client::get().setCaFile("/nonexistent/ca.pem");
    clickButton(*f.createButton);
    ASSERT_TRUE(framesUntil([&] { return !f.connecting; }));
    EXPECT_EQ(f.notice->text(), "earlier");
}

TEST_F(AccountTest, LoginPageTakesTheFieldsAwayAndOpensTheTitleMenu) {
    // Holding the old page keeps its address from being reused, so the pointer comparison with the
    // new page means something.
    auto form_page = openForm();
    auto& f = form();
    // A shared copy, so the field can still be examined after its page has gone.
    auto email = f.emailField;
    clickButton(*f.loginButton);
    auto* next = dynamic_cast<LoginPage*>(current());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, form_page.get());
    EXPECT_FALSE(next->createAcountPage);
    EXPECT_EQ(engine::TextField::focusedField(), nullptr);
    EXPECT_EQ(email->scene(), nullptr);
    // The new page is current straight after the click, but its menu is looked up only after it
    // has had a frame.
    frame();
    EXPECT_NE(first<LoginFields>(), nullptr);
    EXPECT_EQ(first<CreateAcountField>(), nullptr);
}

TEST_F(AccountTest, WhileAFieldHasTheKeysEscapeLeavesItAndEnterKeepsTheWindowMode) {
    openForm();
    auto& f = form();
    ASSERT_TRUE(f.emailField->focused());
    // Only a change of mode matters, so the test works whichever mode it starts in.
    const bool fullScreen = shell->fullScreen();
    tap(Key::Return);
    frame();
    EXPECT_EQ(shell->fullScreen(), fullScreen);
    // With a field focused, Escape gives up the focus and must not reach the title's own handling,
    // which would ask to quit.
    tap(Key::Escape);
    frame();
    EXPECT_FALSE(shell->quitRequested());
    EXPECT_FALSE(f.emailField->focused());
    // With no field focused the title's keys are live again.
    tap(Key::Return);
    EXPECT_NE(shell->fullScreen(), fullScreen);
}

TEST_F(AccountTest, ALoginPostsItsThreeFieldsAndDropsTheReply) {
    replyWith(LoginManager::path, "welcome");
    const auto before = posts(LoginManager::path);
    // The constructor sends the request itself, so it is pending before a single frame has run.
    LoginManager login("a&b=c", "p+%w d");
    EXPECT_TRUE(login.pendingConnectionTry);
    ASSERT_TRUE(framesUntil([&] { return !login.pendingConnectionTry; }));
    ASSERT_EQ(posts(LoginManager::path), before + 1);
    const std::map<std::string, std::string> expected = {
        {"code", online::defaults().loginCode}, {"account_name", "a&b=c"}, {"password", "p+%w d"}};
    EXPECT_EQ(server_->requests().back().form, expected);

    // A request that goes before its outcome is not told of it.
    auto gone = std::make_unique<LoginManager>("n", "p");
    // The owner is destroyed before another frame pumps the network. The client must still finish
    // with nothing pending, and must not call back into the destroyed object.
    gone.reset();
    ASSERT_TRUE(framesUntil([] { return engine::http::Client::get().pending() == 0; }));
}

// Names under .invalid are reserved and never resolve, so a build left on its defaults cannot
// reach a server.
TEST(OnlineSettings, TheBuildDefaultsConnectNowhereReal) {
    const online::Settings d = online::defaults();
    // rfind with position 0 can only match at the start, which makes this a prefix test.
    EXPECT_EQ(d.accountServer.rfind("https://", 0), 0u);
    EXPECT_NE(d.accountServer.find(".invalid"), std::string::npos);
    EXPECT_FALSE(d.loginCode.empty());
    EXPECT_NE(d.loginCode, d.subscriptionCode);
    EXPECT_EQ(d.rendezvous, "");
}

// The base here ends in a slash, while the address AccountTest sets up has none, so both forms of
// base are exercised.
TEST(AccountAddress, TheBaseAndThePathJoinWithOneSlash) {
    const online::Settings saved = online::settings();
    online::settings().accountServer = "https://host:8443/";
    EXPECT_EQ(AccountRequest::address(LoginManager::path), "https://host:8443/varnhollow2/Login.php");
    online::settings() = saved;
}

// The expected heights follow 288 - 34 / zoom: 254 at zoom 1, 288 - 17 = 271 at zoom 2, and 288 -
// 34/3 = 830/3 at zoom 3.
TEST_F(FrontEndTest, TheLoginNoticeStandsAboveTheBottomAndAWrongLoginGoesOnThe121stFrame) {
    const struct {
        double zoom;
        double y;
    } zooms[] = {{1, 254}, {2, 271}, {3, 830.0 / 3}};
    for (const auto& z : zooms) {
        // Set before the menu is built, so that each menu lays itself out under its own zoom. The
        // scale is global and goes back to 1 after the loop.
        Global::screenScale = z.zoom;
        LoginFields menu;
        EXPECT_DOUBLE_EQ(menu.loginNotice->y, z.y) << z.zoom;
        EXPECT_DOUBLE_EQ(menu.loginNotice->x, 192);
        EXPECT_EQ(menu.loginNotice->text(), "");
    }
    Global::screenScale = 1;
    enter(std::make_shared<LoginPage>());
    auto* menu = first<LoginFields>();
    ASSERT_NE(menu, nullptr);
    menu->setLoginNotice("Logged in");
    frames(200);
    EXPECT_EQ(menu->loginNotice->text(), "Logged in"); // only the wrong-login text goes

    menu->setLoginNotice(LoginFields::wrongLogin);
    // The boundary is tested from both sides: after 120 frames the text still stands, and the next
    // frame removes it and leaves the counter at 0.
    frames(120);
    EXPECT_EQ(menu->loginNotice->text(), LoginFields::wrongLogin);
    frame();
    EXPECT_EQ(menu->loginNotice->text(), "");
    EXPECT_EQ(menu->noticeTime, 0);
}

} // namespace
