// The online mode's plumbing: the sync message's strict reading, each peer's ring of waiting messages,
// and the client over an in-process rendezvous service on the loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "engine/Log.h"
#include "engine/platform/Group.h"
#include "engine/platform/Network.h"
#include "network/ConnectionManager.h"
#include "network/MessageBuffer.h"
#include "network/OnlineSettings.h"
#include "network/PeerMessage.h"
#include "network/RemotePlayers.h"

namespace {

using Json = nlohmann::json;

// The baseline that the codec tests damage one field at a time, so its values have to stay inside
// what decode accepts; a value out of bounds here would make the refusal tests pass for the wrong
// reason. It leaves still unset, which the check on the optional fields relies on.
PeerMessage sample(const std::string& name = "hero", std::int32_t sequence = 0) {
    PeerMessage m;
    m.userName = name;
    m.currentLevelName = "ow_c09";
    m.online = true;
    m.pvp = true;
    m.oldUserlist = {"a", "b"};
    m.xStart = 120.5, m.yStart = -64;
    m.mouseenemyX = 130, m.mouseenemyY = 70;
    m.dir = "left";
    m.attackType = "Normal";
    m.HP = 50, m.maxHealth = 250;
    m.Armor = 12;
    m.coins = 2147483647;
    m.slotWeapon_01_ID = "sword_01";
    m.color = 0xFFFFFF;
    m.sequence = sequence;
    return m;
}

// Shared and const because that is the form addMessage is handed; the ring tests look at the
// sequence number and ignore the rest of the message.
std::shared_ptr<const PeerMessage> numbered(std::int32_t sequence) {
    return std::make_shared<const PeerMessage>(sample("hero", sequence));
}

// --- The message
// -------------------------------------------------------------------------------------------

TEST(PeerMessageCodec, WhatOurHeroWritesReadsBackAsItWas) {
    const PeerMessage m = sample();
    const std::optional<PeerMessage> back = PeerMessage::decode(m.encode());
    ASSERT_TRUE(back.has_value());
    // Comparing the two encodings covers the whole written message without listing its fields. A
    // field that encode left out would still compare equal, so a text, an integer and the colour
    // are also checked directly.
    EXPECT_EQ(back->encode(), m.encode());
    EXPECT_EQ(back->dir, std::optional<std::string>("left"));
    EXPECT_EQ(back->Armor, m.Armor);
    EXPECT_DOUBLE_EQ(back->color, 0xFFFFFF);

    // The optional fields may be left out, and stay unset.
    PeerMessage bare = sample();
    bare.online.reset(), bare.pvp.reset(), bare.dir.reset();
    const std::optional<PeerMessage> b = PeerMessage::decode(bare.encode());
    ASSERT_TRUE(b.has_value());
    EXPECT_FALSE(b->online.has_value());
    EXPECT_FALSE(b->dir.has_value());
    EXPECT_FALSE(b->still.has_value());
}

TEST(PeerMessageCodec, AHeroOfLongFractionsStillFitsOneDatagram) {
    // Positions anywhere in the largest level, every other number with a long fraction (as long as its
    // bound lets it be), the longest name, the highest member id and sequence number.
    const PeerMessage::Limits& l = PeerMessage::limits();
    // Picks the value with many digits that still lies inside the range. A high bound of 360 gives
    // 359.666..., while a bound above about 100000.32 gives 99999.987654321. A value past its
    // bound would be held to the bound by encode and could come out shorter.
    auto longFraction = [](const PeerMessage::Range& r) {
        return std::min(99999.987654321, r.high - 1.0 / 3);
    };
    PeerMessage m = sample();
    m.xStart = m.yStart = m.enemyPlayerX = m.enemyPlayerY = m.mouseenemyX = m.mouseenemyY = -4095.123456789;
    m.slowDown = longFraction(l.slowStep), m.angle = longFraction(l.angle);
    m.HP = m.maxHealth = longFraction(l.health), m.STAM = longFraction(l.stamina);
    m.attackspeed = m.offAttackspeed = l.attackSpeed.high, m.runSpeed = longFraction(l.runSpeed);
    m.Damage = longFraction(l.damage), m.ArrowDamage = m.offArrowDamage = longFraction(l.shotDamage);
    m.maxStam = m.coins = 2147483647, m.Armor = m.magicArmor = static_cast<std::int32_t>(l.armor.high);
    m.attackType = m.attackTypeHeart = m.magicBoltType = m.magicBoltType2 = "lightning";
    m.slotHelm_ID = m.slotChest_ID = m.slotCape_ID = m.slotBoots_ID = m.slotWeapon_02_ID = "great_sword_08";
    m.userName = std::string(PeerMessage::maxName, 'n');
    m.sender = "4294967295";
    m.sequence = PeerMessage::maxSequence;
    // In JSON false takes five characters and true four, so false makes the longer message.
    // Assigning still also makes that optional field present, which adds its name to the text.
    m.still = m.enemy = m.clickHit = false;
    const std::string text = m.encode();
    EXPECT_LE(text.size(), engine::group::maxPayload) << text;
    const auto back = PeerMessage::decode(text);
    ASSERT_TRUE(back.has_value());
    // Encoding may shorten fractions to fit the payload; the tolerances say by how much. A
    // position may move by 0.05 and health by 0.005, so code that compares a peer's values with
    // its own must not expect exact equality.
    EXPECT_NEAR(back->xStart, m.xStart, 0.05);
    EXPECT_NEAR(back->HP, m.HP, 0.005);
}

TEST(PeerMessageCodec, WhatOurHeroWritesIsHeldToWhatPeersAccept) {
    // A dying hero's health below 0, a stamina overdrawn by a charge: sent as the bound, never refused.
    PeerMessage m = sample();
    m.HP = -40;
    m.STAM = -3.5;
    m.runSpeed = 1e300;
    m.Armor = 2147483647;
    // The holding to bounds has to happen in encode, because decode refuses a number out of range.
    // Had encode written -40 for the health, nothing would come back here and the assertion below
    // would stop the test.
    const auto back = PeerMessage::decode(m.encode());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->HP, 0);
    EXPECT_EQ(back->STAM, 0);
    EXPECT_EQ(back->runSpeed, PeerMessage::limits().runSpeed.high);
    EXPECT_EQ(back->Armor, PeerMessage::limits().armor.high);
}

TEST(PeerMessageCodec, NumbersBeyondWhatOurHeroCanHaveDropTheMessageWhole) {
    const PeerMessage::Limits& l = PeerMessage::limits();
    const Json good = Json::parse(sample().encode());
    // Bounds come from limits() instead of being repeated as literals, so the table follows a
    // change of the limits. Pairs of rows show that a high bound is itself allowed: runSpeed
    // passes at its high and is refused 0.01 above it, Armor passes at its high and is refused one
    // above.
    const struct {
        const char* field;
        double value;
        bool accepted;
    } cases[] = {
        {"HP", 1e300, false},
        {"HP", -1, false},
        {"HP", l.health.high, true},
        {"maxHealth", l.health.high + 1, false},
        {"STAM", l.stamina.high + 1, false},
        {"angle", 360, true},
        {"angle", 360.5, false},
        {"angle", -0.5, false},
        {"slowDown", 0.5, true},
        {"slowDown", 2, false},
        {"runSpeed", 1e300, false},
        {"runSpeed", l.runSpeed.high, true},
        {"runSpeed", l.runSpeed.high + 0.01, false},
        {"attackspeed", l.attackSpeed.high + 0.01, false},
        {"offAttackspeed", -0.01, false},
        {"Damage", 1e300, false},
        {"Damage", -5, false},
        {"Damage", l.damage.high, true},
        {"ArrowDamage", l.shotDamage.high * 2, false},
        {"Armor", l.armor.high, true},
        {"Armor", l.armor.high + 1, false},
        {"magicArmor", 1e6, false},
        {"maxStam", -1, false},
        {"coins", -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + std::to_string(c.value));
        Json j = good;
        // The value goes in as a double, so a whole number is dumped with a fraction part, such as
        // 5.0. The accepted Armor row therefore also requires decode to judge an integer field by
        // its value and not by how the number is spelled.
        j[c.field] = c.value;
        std::string why;
        EXPECT_EQ(PeerMessage::decode(j.dump(), &why).has_value(), c.accepted) << why;
    }
}

TEST(PeerMessageCodec, ANameIsTrimmedPrintableAndAtMost24Characters) {
    const Json good = Json::parse(sample().encode());
    const std::string e = "\xC3\xA9"; // two bytes, one character
    std::string twentyFour;
    // 24 characters but 48 bytes, so a limit counted in bytes would refuse this name. One more
    // letter makes 25 characters and is refused, not cut short.
    for (int i = 0; i < 24; ++i) twentyFour += e;
    // In read, nullopt means that the whole message is refused because of its name. Outer spaces
    // are trimmed from an accepted name, and a name of four spaces has nothing left after
    // trimming. A control character within the name is not stripped out; it costs the message.
    const struct {
        std::string sent;
        std::optional<std::string> read;
    } cases[] = {
        {"Bob", "Bob"},
        {"  Bob the Brave  ", "Bob the Brave"},
        {twentyFour, twentyFour},
        {twentyFour + "x", std::nullopt},
        {"evil\n[error] forged", std::nullopt},
        {"tab\there", std::nullopt},
        {"bell\x07", std::nullopt},
        {"next\xC2\x85line", std::nullopt}, // U+0085, a C1 line break
        {"    ", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        Json j = good;
        j["userName"] = c.sent;
        const auto m = PeerMessage::decode(j.dump());
        ASSERT_EQ(m.has_value(), c.read.has_value());
        if (m) {
            EXPECT_EQ(m->userName, *c.read);
        }
    }
}

TEST(PeerMessageCodec, AnythingButExactlyTheMessageIsDroppedWhole) {
    const Json good = Json::parse(sample().encode());
    const std::string longText(65, 'x');
    // Several rows sit just past an edge: 1048576.5 is half a unit beyond 2^20, 2147483648 is one
    // more than a signed 32-bit integer holds, and 2147483646 is one more than the last sequence
    // number the client sends. Unknown and missing fields are refused alike, so adding a field to
    // the message makes peers with the old field list drop it.
    const struct {
        const char* what;
        std::function<void(Json&)> change;
    } cases[] = {
        {"a text as a number", [](Json& j) { j["userName"] = 5; }},
        {"a Boolean as a number", [](Json& j) { j["walk"] = 1; }},
        {"a number as a text", [](Json& j) { j["HP"] = "10"; }},
        {"a number as a Boolean", [](Json& j) { j["angle"] = true; }},
        {"a list as a text", [](Json& j) { j["oldUserlist"] = "a"; }},
        {"an optional field of the wrong type", [](Json& j) { j["still"] = "yes"; }},
        {"a null", [](Json& j) { j["slowDown"] = nullptr; }},
        {"a position beyond 2^20", [](Json& j) { j["xStart"] = 1048576.5; }},
        {"a position of 1e300", [](Json& j) { j["mouseenemyY"] = -1e300; }},
        {"a 32-bit field beyond its range", [](Json& j) { j["coins"] = 2147483648.0; }},
        {"a 32-bit field with a fraction", [](Json& j) { j["maxStam"] = 1.5; }},
        {"a colour beyond 0xFFFFFF", [](Json& j) { j["color"] = 0x1000000; }},
        {"a negative colour", [](Json& j) { j["color"] = -1; }},
        {"a sequence number never sent", [](Json& j) { j["sequence"] = 2147483646; }},
        {"a negative sequence number", [](Json& j) { j["sequence"] = -1; }},
        {"an unknown level", [](Json& j) { j["currentLevelName"] = "ow_z99"; }},
        {"an unknown item", [](Json& j) { j["slotHelm_ID"] = "crown_of_everything"; }},
        {"a facing that is none", [](Json& j) { j["dir"] = "north"; }},
        {"a long text", [&](Json& j) { j["attackType"] = longText; }},
        {"a long name in the user list", [&](Json& j) { j["oldUserlist"] = Json::array({longText}); }},
        {"a hundred names", [](Json& j) { j["oldUserlist"] = Json(std::vector<std::string>(100, "n")); }},
        {"a number in the user list", [](Json& j) { j["oldUserlist"] = Json::array({1}); }},
        {"a nested object",
         [](Json& j) {
             // The inner object repeats the field's own name, so a reader that accepted userName
             // at a deeper level would be caught here.
             j["userName"] = Json::object({{"userName", "x"}});
         }},
        {"an unknown field", [](Json& j) { j["admin"] = true; }},
        {"a missing field", [](Json& j) { j.erase("HP"); }},
        {"a missing user name", [](Json& j) { j.erase("userName"); }},
        {"an empty user name", [](Json& j) { j["userName"] = ""; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each row keeps one row's damage out of the next; otherwise later rows
        // would be refused for an earlier change.
        Json j = good;
        c.change(j);
        std::string why;
        EXPECT_FALSE(PeerMessage::decode(j.dump(), &why).has_value());
        EXPECT_FALSE(why.empty());
    }
    // Some of these are valid JSON but not an object, such as the list, the null and the quoted
    // text. NaN is no JSON number, and the last text holds two objects, so decode must also refuse
    // what follows a complete value.
    for (const char* text : {"", "[]", "{\"userName\": NaN}", "{", "null", "\"hero\"", "{} {}"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(PeerMessage::decode(text).has_value());
    }
    // Ten thousand unclosed brackets: a reader that called itself once per bracket could run out
    // of stack, so this must end in an ordinary refusal.
    EXPECT_FALSE(PeerMessage::decode(std::string(10000, '[')).has_value());
}

// --- One peer's ring
// ---------------------------------------------------------------------------------------

std::vector<std::int32_t> drain(MessageBuffer& b) {
    // Empties the buffer as it reads: takeMessage hands out the oldest message first and returns
    // null once nothing waits, which ends the loop.
    std::vector<std::int32_t> out;
    while (auto m = b.takeMessage()) out.push_back(m->sequence);
    return out;
}

TEST(MessageBufferRing, AFullRingLosesItsOldestAndTakesOldestFirst) {
    MessageBuffer b;
    // Numbers 0 to 104 go into a ring of 100, so the last five overwrite 0 to 4. The oldest left
    // is 5, and the count stays at 100 instead of running past the capacity.
    for (int s = 0; s < 105; ++s) b.addMessage(numbered(s));
    EXPECT_EQ(b.count, 100);
    const std::vector<std::int32_t> taken = drain(b);
    ASSERT_EQ(taken.size(), 100u);
    EXPECT_EQ(taken.front(), 5);
    EXPECT_EQ(taken.back(), 104);
    EXPECT_EQ(b.takeMessage(), nullptr);
    EXPECT_FALSE(b.haveMessages());
}

TEST(MessageBufferRing, OlderNumbersAreDroppedUnlessTheCounterStartedAgain) {
    // A lower number is dropped as late unless the fall is so large that the sender must have
    // started counting again. The edge is a fall of 2147483636: from that number to 0 is accepted,
    // from 2147483635 to 0 is not. An equal number is accepted, so a repeated message is filed
    // twice.
    const struct {
        const char* what;
        std::vector<std::int32_t> sent;
        std::vector<std::int32_t> taken;
    } cases[] = {
        {"lower than the newest waiting", {5, 3}, {5}},
        {"the same number", {5, 5}, {5, 5}},
        {"higher", {5, 9}, {5, 9}},
        {"a restarted counter", {2147483645, 0, 1}, {2147483645, 0, 1}},
        {"a gap just short of a restart", {2147483635, 0}, {2147483635}},
        {"a gap of exactly a restart", {2147483636, 0}, {2147483636, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MessageBuffer b;
        for (std::int32_t s : c.sent) b.addMessage(numbered(s));
        EXPECT_EQ(drain(b), c.taken);
    }
}

TEST(MessageBufferRing, JustAfterTheRingWrapsTheLastSlotIsWhatANewNumberIsHeldTo) {
    MessageBuffer b;
    for (int s = 1; s <= 100; ++s) b.addMessage(numbered(s));
    // With the ring full the next write position is back at slot 0, which holds number 1, the
    // oldest. The newest, 100, is in the last slot. Comparing with slot 0 would let 99 in, and
    // stepping back one from index 0 without wrapping would read outside the ring.
    ASSERT_EQ(b.addIndex, 0);
    EXPECT_FALSE(b.addMessage(numbered(99)));
    EXPECT_TRUE(b.addMessage(numbered(100)));
}

TEST(MessageBufferRing, TheLastAcceptedNumberOutlivesAnEmptiedRing) {
    MessageBuffer b;
    b.addMessage(numbered(40));
    drain(b);
    // The comparison still uses 40 although the ring is empty. If draining forgot it, a late 39
    // would be taken after 40 had already been handed out.
    EXPECT_FALSE(b.addMessage(numbered(39)));
    EXPECT_TRUE(b.addMessage(numbered(41)));
    EXPECT_EQ(drain(b), std::vector<std::int32_t>{41});
}

// --- The client's filing
// -----------------------------------------------------------------------------------

struct ConnectionTest : ::testing::Test {
    // One instance serves the whole process, so peers and counters left by one test would show up
    // in the next; hence the reset both before and after.
    ConnectionManager& cm = ConnectionManager::Instance();
    // Copied when the fixture is constructed, ahead of SetUp, so the copy holds the settings from
    // before a derived fixture or a test writes its own address and key.
    online::Settings saved = online::settings();
    void SetUp() override { cm.reset(); }
    void TearDown() override {
        cm.reset();
        online::settings() = saved;
        // The observers set by tests capture a local vector by reference. One left installed would
        // write into a destroyed vector when a later test logs.
        engine::log::setObserver({});
    }
    // Hands the encoded text straight to receive, as if the service had delivered it from that
    // member. Going through the text puts each post under decode's checks, and no socket is
    // needed.
    void post(ConnectionManager::PeerId from, const PeerMessage& m) { cm.receive(from, m.encode()); }
};

TEST_F(ConnectionTest, APeersFirstMessageOnlyOpensItsBuffer) {
    post(7, sample("hero", 0));
    ASSERT_EQ(cm.peerCount(), 1);
    EXPECT_FALSE(cm.haveMessages(7));
    // Message 0 opened the buffer without being filed, so the first one taken is number 1. Other
    // tests post twice for this reason when they want something waiting.
    post(7, sample("hero", 1));
    EXPECT_TRUE(cm.haveMessages(7));
    EXPECT_EQ(cm.peerMap.at(7).buffer.takeMessage()->sequence, 1);
}

TEST_F(ConnectionTest, NinetyNinePeersAtMostUntilOneIsRemoved) {
    for (ConnectionManager::PeerId id = 1; id <= 99; ++id) post(id, sample("p" + std::to_string(id)));
    EXPECT_EQ(cm.peerCount(), 99);
    // The 100th poster is ignored, not swapped in for an older peer. It gets in further down, once
    // removing peer 1 has freed a place, while removing an unknown id changes nothing.
    post(100, sample("late"));
    EXPECT_EQ(cm.peerCount(), 99);
    EXPECT_EQ(cm.peerMap.count(100), 0u);

    cm.removePeer(12345); // nobody of that id
    EXPECT_EQ(cm.peerCount(), 99);
    cm.removePeer(1);
    post(100, sample("late"));
    EXPECT_EQ(cm.peerCount(), 99);
    EXPECT_EQ(cm.peerMap.count(100), 1u);
}

TEST_F(ConnectionTest, TwoPostersClaimingOneNameAreTwoPeers) {
    post(3, sample("twin")), post(4, sample("twin"));
    // The second round is what gets filed. Peers are keyed by the poster's id, so two with the
    // same name and the same sequence numbers keep separate buffers and neither makes the other's
    // messages look late.
    post(3, sample("twin", 1)), post(4, sample("twin", 1));
    EXPECT_EQ(cm.peerCount(), 2);
    EXPECT_TRUE(cm.haveMessages(3));
    EXPECT_TRUE(cm.haveMessages(4));
}

TEST_F(ConnectionTest, AMalformedMessageIsDroppedAndLoggedOncePerPoster) {
    std::vector<std::string> lines;
    engine::log::setObserver([&](engine::log::Level, const std::string& l) {
        if (l.find("malformed") != std::string::npos) lines.push_back(l);
    });
    post(5, sample());
    // Three bad messages from poster 5 give one log line and poster 6 gives another, hence two.
    // This keeps a peer that sends rubbish every frame from flooding the log. Poster 6 has sent
    // nothing valid, so no peer is opened for it.
    for (int i = 0; i < 3; ++i) cm.receive(5, "{\"userName\": 1}");
    cm.receive(6, "not json");
    EXPECT_FALSE(cm.haveMessages(5));
    EXPECT_EQ(cm.peerMap.count(6), 0u);
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(ConnectionTest, NoPeersTextReachesTheLogButAsPrintableCharacters) {
    std::vector<std::string> lines;
    engine::log::setObserver([&](engine::log::Level, const std::string& l) { lines.push_back(l); });
    post(5, sample("x\n[error] forged"));
    post(5, sample("x\n[error] forged", 1));
    EXPECT_EQ(cm.peerMap.count(5), 0u);
    post(9, sample("Bob"));
    // Bob's name is acceptable, so this peer is opened. Letting it fall silent brings out the log
    // line that quotes a peer's name, which the last check looks for.
    for (int f = 0; f < ConnectionManager::silentFrames; ++f) cm.frame();
    ASSERT_EQ(cm.peerMap.count(9), 0u);
    ASSERT_GE(lines.size(), 2u);
    for (const auto& l : lines) {
        EXPECT_EQ(l.find('\n'), std::string::npos) << l;
        // Searching backwards from position 0 can match at the very start and nowhere else, so
        // this asks whether the line begins with the tag. A forged name holding a line break would
        // otherwise start a line of its own.
        EXPECT_NE(l.rfind("[error]", 0), 0u) << l;
    }
    EXPECT_NE(lines.back().find("(Bob) fell silent"), std::string::npos) << lines.back();
}

TEST_F(ConnectionTest, APeerSilentForSixHundredFramesIsForgotten) {
    post(9, sample());
    // This runs 598 frames; the message then restarts the count and 599 more follow. That is 1197
    // frames in total, so the peer survives only if being heard really sets its silence back to
    // zero. The next frame is the 600th and removes it.
    for (int f = 1; f < 599; ++f) cm.frame();
    post(9, sample("hero", 1)); // heard again: the clock starts over
    for (int f = 1; f < 600; ++f) cm.frame();
    EXPECT_EQ(cm.peerMap.count(9), 1u);
    cm.frame();
    EXPECT_EQ(cm.peerMap.count(9), 0u);
}

TEST_F(ConnectionTest, SequenceNumbersRunUpToTheLastThenStartAgain) {
    // seq holds the number the next message will carry. The first send uses 2147483645 and the
    // count wraps; the second uses 0 and leaves seq at 1. Receivers recognise this large fall as a
    // restart. No connection is open here, yet messages are still numbered.
    cm.seq = ConnectionManager::MAX_SEQUENCE_NUM - 1;
    cm.sendMessage();
    EXPECT_EQ(cm.messageToSend.sequence, 2147483645);
    cm.sendMessage();
    EXPECT_EQ(cm.messageToSend.sequence, 0);
    EXPECT_EQ(cm.seq, 1);
}

TEST_F(ConnectionTest, WithoutAServiceAddressConnectingDoesNothing) {
    // The second address lacks a port, the third names port zero, and 99999 is above 65535, the
    // highest port there is. Each must be turned down before a socket is opened, which the closed
    // client shows.
    for (const char* address : {"", "nowhere", "host:0", "127.0.0.1:99999"}) {
        online::settings().rendezvous = address;
        cm.connect("level");
        EXPECT_FALSE(cm.client().open()) << address;
        EXPECT_FALSE(cm.connected);
    }
}

// --- Over the loopback
// -------------------------------------------------------------------------------------

struct TransportTest : ConnectionTest {
    engine::group::Service service;
    void SetUp() override {
        ConnectionTest::SetUp();
        // Port 0 asks the system for a free port, so tests do not collide over a fixed one. The
        // real number is known once the service is open, which is why the address is put together
        // afterwards.
        ASSERT_TRUE(service.open(0, "dev-key"));
        online::settings().rendezvous = "127.0.0.1:" + std::to_string(service.port());
        online::settings().developerKey = "dev-key";
    }
    // Pumps the service and every member until `done` holds, at most `ms`.
    bool spin(const std::function<bool()>& done, int ms = 5000) {
        // Service and clients share this thread, so neither side gets anywhere unless both are
        // pumped in turn. The condition is tested before the deadline, so one that already holds
        // succeeds at once; a false return means the time ran out. Conditions may read state that
        // the pumped callbacks change.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            service.pump(0);
            engine::net::pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // A second member of the group, as another game would be.
    std::unique_ptr<engine::group::Client> other(std::vector<engine::group::Event>* events = nullptr) {
        auto c = std::make_unique<engine::group::Client>();
        // The callback keeps a raw pointer, which stays valid when the unique_ptr is returned
        // because the client itself does not move. Joining waits for the Connected event. A vector
        // passed as events must outlive the client, since the callback goes on appending to it.
        engine::group::Client* raw = c.get();
        c->onEvent = [raw, events](const engine::group::Event& e) {
            if (e.kind == engine::group::Event::Kind::Connected) raw->join("level");
            if (events) events->push_back(e);
        };
        EXPECT_TRUE(c->connect(*engine::group::parseAddress(online::settings().rendezvous), "dev-key"));
        return c;
    }
};

TEST_F(TransportTest, PostsArriveFiledUnderTheServicesStampNotTheClaimedName) {
    cm.connect("level");
    ASSERT_TRUE(spin([&] { return cm.connected; }));
    auto b = other(), c = other();
    ASSERT_TRUE(spin([&] { return b->joined() && c->joined(); }));
    // Two posts from each member, because a peer's first message opens its buffer and is not
    // filed. Both use one name, so finding messages under both member ids shows that filing goes
    // by the id the service attached.
    for (int s = 0; s < 2; ++s) {
        b->post(sample("twin", s).encode());
        c->post(sample("twin", s).encode());
    }
    ASSERT_TRUE(spin([&] { return cm.haveMessages(b->member()) && cm.haveMessages(c->member()); }));
    EXPECT_EQ(cm.peerCount(), 2);

    // Ours reach the others, stamped with our member id.
    std::vector<engine::group::Event> seen;
    // Declared after seen, so the client is destroyed first and its callback cannot outlive the
    // vector. It has to have joined before our message goes out, since it is the one that records
    // the arrival.
    auto d = other(&seen);
    ASSERT_TRUE(spin([&] { return d->joined(); }));
    cm.messageToSend = sample("me");
    cm.sendMessage();
    ASSERT_TRUE(spin([&] {
        for (const auto& e : seen)
            if (e.kind == engine::group::Event::Kind::Posted) return true;
        return false;
    }));
    const auto& posted = seen.back();
    EXPECT_EQ(posted.from, cm.client().member());
    const auto m = PeerMessage::decode(posted.payload);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->userName, "me");
    // The sample leaves sender alone, so the id found here was written by sendMessage. It has to
    // agree with the from of the event, which comes from the service and not from the message.
    EXPECT_EQ(m->sender, std::to_string(cm.client().member()));
}

TEST_F(TransportTest, AWrongDeveloperKeyNeverJoins) {
    online::settings().developerKey = "not-it";
    cm.connect("level");
    EXPECT_TRUE(cm.client().open());
    // The result is dropped on purpose, as running out of time is the expected outcome. An open
    // client is not a joined one: the socket exists, but connected stays false. The 300 ms bound
    // keeps the wait short.
    spin([&] { return cm.connected; }, 300);
    EXPECT_FALSE(cm.connected);
}

// --- The scene's replicas
// ----------------------------------------------------------------------------------

// Stands in for the hero: remembers how it was built and which messages it was told.
struct FakeReplica : engine::Entity {
    // RemotePlayers builds its replicas through this parameter list, so the order and the integer
    // positions have to match what it passes; a change there must be followed here.
    FakeReplica(std::int32_t x, std::int32_t y, bool enemy, std::string name, std::int32_t playerNumber)
        : engine::Entity(x, y), enemy(enemy), name(std::move(name)), playerNumber(playerNumber) {}
    bool enemy;
    std::string name;
    std::int32_t playerNumber;
    std::vector<std::int32_t> told;
    bool cast = false;
    void enemyNetcode(const PeerMessage& m) {
        told.push_back(m.sequence);
        // Once set, the flag stays set, so a test can look for a cast after several messages have
        // been told.
        cast = cast || m.castOrbs;
    }
};

struct ReplicaPollTest : ConnectionTest {
    engine::Scene scene;
    RemotePlayers<FakeReplica> remote;
    // One frame: the poll, then the scene's adding step.
    void frame() {
        remote.poll(scene, cm, "ow_c09");
        // Additions and removals made by the poll show in the scene after this step. Without it
        // replicas() would still report the lists from before the poll.
        scene.updateLists();
    }
    PeerMessage at(std::int32_t sequence, const char* level = "ow_c09") {
        PeerMessage m = sample("visitor", sequence);
        m.currentLevelName = level;
        return m;
    }
    std::vector<FakeReplica*> replicas() {
        std::vector<FakeReplica*> out;
        scene.getClass(out);
        return out;
    }
};

TEST_F(ReplicaPollTest, TheSecondMessageMakesTheReplicaWhereItStoodAndEachIsToldOnce) {
    PeerMessage first = at(0);
    post(5, first);
    frame();
    EXPECT_TRUE(replicas().empty());
    PeerMessage second = at(1);
    // Fractions chosen to show the rounding: positions are cut towards zero, so 100.7 becomes 100
    // and -3.5 becomes -3, where rounding down would give -4.
    second.xStart = 100.7, second.yStart = -3.5;
    post(5, second);
    post(5, at(2));
    frame();
    ASSERT_EQ(replicas().size(), 1u);
    FakeReplica* r = replicas()[0];
    EXPECT_EQ(r->x, 100);
    EXPECT_EQ(r->y, -3);
    EXPECT_TRUE(r->enemy);
    EXPECT_EQ(r->name, "visitor");
    EXPECT_EQ(r->playerNumber, 0);
    EXPECT_EQ(r->told, std::vector<std::int32_t>{1}); // one message a frame
    frame();
    EXPECT_EQ(r->told, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(replicas().size(), 1u);
}

TEST_F(ReplicaPollTest, APeerMoreThanThreeMessagesBehindSkipsToItsNewestAndKeepsACast) {
    post(5, at(0)), post(5, at(1));
    frame();
    FakeReplica* r = replicas().at(0);
    // Three waiting: worked off one a frame.
    for (std::int32_t s = 2; s <= 4; ++s) post(5, at(s));
    frame();
    EXPECT_EQ(r->told.back(), 2);
    frame(), frame();
    EXPECT_EQ(r->told.back(), 4);
    // Sixty waiting (a stall), one of them asking for a cast: the next frame is told the newest.
    for (std::int32_t s = 5; s < 65; ++s) {
        PeerMessage m = at(s);
        // Number 20 lies in the middle of the skipped stretch, so the cast reaches the replica
        // only if the poll carries it over from skipped messages. Sixty messages fit in the ring
        // of 100, so none is lost before the poll sees it.
        m.castOrbs = s == 20;
        post(5, m);
    }
    frame();
    EXPECT_EQ(r->told.back(), 64);
    EXPECT_TRUE(r->cast);
    EXPECT_FALSE(cm.haveMessages(5));
}

TEST_F(ReplicaPollTest, AnotherLevelTakesTheReplicaAndThePeerOnlyWhenItLeftTheGame) {
    const struct {
        const char* what;
        std::optional<bool> online;
        bool disconnected;
        bool peerKept;
    } cases[] = {
        {"online", true, false, true},
        {"online left out", std::nullopt, false, true},
        {"no longer online", false, false, false},
        {"disconnected", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Three places remember the previous row: the client's peers, the poll's entries and the
        // scene. The scene's removal is queued, so updateLists has to run before the row posts
        // anything, or the old replica would be counted too.
        cm.reset();
        remote.entries.clear();
        scene.removeAll();
        scene.updateLists();
        post(5, at(0)), post(5, at(1));
        frame();
        ASSERT_EQ(replicas().size(), 1u);
        // The replica goes in each row, because the message names a level other than the polled
        // one. The peer is forgotten when online is present and false or when disconnected is set;
        // an online field left out counts as still playing.
        PeerMessage away = at(2, "ow_c10");
        away.online = c.online;
        away.disconnected = c.disconnected;
        post(5, away);
        frame();
        EXPECT_TRUE(replicas().empty());
        EXPECT_TRUE(remote.entries.empty());
        EXPECT_EQ(cm.peerMap.count(5), c.peerKept ? 1u : 0u);
    }
}

TEST_F(ReplicaPollTest, ASilentPeersReplicaGoesAndOneThatLeftByItselfIsMadeAnew) {
    post(5, at(0)), post(5, at(1));
    post(6, at(0)), post(6, at(1)); // the same name, another peer
    frame();
    ASSERT_EQ(replicas().size(), 2u);

    // Peer 6's replica dies and leaves the scene on its own: its next message makes a new one.
    // Held here, so the new replica cannot take the old one's freed address.
    const std::shared_ptr<FakeReplica> six = remote.entries.at(6);
    scene.remove(six.get());
    scene.updateLists();
    // The entry for peer 6 still points at a replica that is no longer in the scene. The poll has
    // to notice this and build a new one instead of telling the message to the old object.
    post(6, at(2));
    frame();
    ASSERT_EQ(replicas().size(), 2u);
    EXPECT_NE(remote.entries.at(6), six);

    // These frames advance the client's silence count without touching the scene. Both peers are
    // forgotten here, and the poll after the loop is what removes the replicas whose peers are
    // gone.
    for (int f = 0; f < ConnectionManager::silentFrames; ++f) cm.frame();
    frame();
    EXPECT_TRUE(replicas().empty());
    EXPECT_TRUE(remote.entries.empty());
}

// --- The play scene's connection
// --------------------------------------------------------------------------

struct OnlinePlayScene : GameFixture {
    engine::group::Service service;
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(service.open(0));
        // The address has to be in the settings before a test enters a level, since entering the
        // play scene is what starts the connection.
        online::settings().rendezvous = "127.0.0.1:" + std::to_string(service.port());
        addLevel("ow_c09", LevelXml().str());
    }
};

TEST_F(OnlinePlayScene, ThePlaySceneConnectsOnceWithAUserNameAndTheOnlineOption) {
    const struct {
        const char* what;
        bool multiPlayer;
        const char* userName;
        bool connects;
    } cases[] = {
        {"the option off", false, "hero", false},
        {"no user name", true, "", false},
        {"both", true, "hero", true},
    };
    // The connecting row has to stay last, because the code after the loop goes on with the
    // connection it leaves open.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConnectionManager::Instance().reset();
        Global::connected = false;
        PlayerStats::MultiPlayer = c.multiPlayer;
        enter("ow_c09", c.userName);
        // Global::connected is already true on return from enter, before the service has been
        // pumped. ConnectionManager's own connected follows later, once the join has been
        // answered, so the two flags can differ for some frames.
        EXPECT_EQ(Global::connected, c.connects);
        EXPECT_EQ(ConnectionManager::Instance().client().open(), c.connects);
    }
    // Joined through the service; the next play scene finds the same client and does not connect again.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!ConnectionManager::Instance().connected && std::chrono::steady_clock::now() < deadline) {
        service.pump(0);
        frames(1);
    }
    EXPECT_TRUE(ConnectionManager::Instance().connected);
    EXPECT_EQ(ConnectionManager::Instance().groupName, "level");
    // Entering again must keep this id and leave the service with one member; a second connection
    // would join as a further member.
    const std::uint32_t member = ConnectionManager::Instance().client().member();
    enter("ow_c09", "hero");
    EXPECT_EQ(ConnectionManager::Instance().client().member(), member);
    EXPECT_EQ(service.members(), 1u);
}

} // namespace
