// The key-value store: every kind round-trips through the file, absent stays distinct, the truthy rule,
// frame commits, unreadable files moved aside and unavailable files retried.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/platform/Store.h"

#include <sqlite3.h>

using engine::Store;
using engine::StorePoint;
using engine::StoreValue;
namespace fs = std::filesystem;

namespace {

using storetest::named;
using storetest::TempDir;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

std::vector<std::pair<std::string, StoreValue>> everyKind() {
    return {
        {"true", true},
        {"false", false},
        {"zero", 0},
        {"negZero", -0.0},
        {"whole", -1},
        {"real", 0.1},
        {"big", 1e300},
        {"tiny", 5e-324},
        {"nan", kNaN},
        {"inf", kInf},
        {"-inf", -kInf},
        {"empty", ""},
        {"text", "ow_c09"},
        {"Soul Collector", "Soul Collector"},
        {"odd text", std::string("a;b,c\n\"q\"\\\0z", 12)},
        {"null", nullptr},
        {"noPoints", std::vector<StorePoint>{}},
        {"points", std::vector<StorePoint>{{1, 2}, {-3.5, 16}, {0.1, 1e9}}},
    };
}

} // namespace

TEST(StoreValue, Truthiness) {
    struct Case {
        StoreValue value;
        bool truthy, present;
    };
    const Case cases[] = {
        {StoreValue(), false, false},
        {nullptr, false, false},
        {false, false, true},
        {true, true, true},
        {0, false, true},
        {kNaN, false, true},
        {-1, true, true},
        {0.5, true, true},
        {"", false, true},
        {"0", true, true},
        {"false", true, true},
        {std::vector<StorePoint>{}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(StoreValue::kindName(c.value.kind()));
        EXPECT_EQ(c.value.truthy(), c.truthy);
        EXPECT_EQ(c.value.present(), c.present);
    }
}

TEST(Store, EveryKindRoundTripsThroughTheFile) {
    TempDir dir;
    const std::string path = dir.file("s.db");
    {
        Store store(path);
        for (auto& [key, value] : everyKind()) store.set(key, value);
        EXPECT_TRUE(store.commit());
    }
    Store reopened(path);
    EXPECT_FALSE(reopened.movedAside());
    for (auto& [key, value] : everyKind()) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(reopened.get(key).sameAs(value)) << StoreValue::kindName(reopened.get(key).kind());
    }
    EXPECT_TRUE(reopened.get("never written").isAbsent());
    EXPECT_EQ(reopened.size(), everyKind().size());
}

TEST(Store, ReplaceEraseAndClearReachTheFile) {
    TempDir dir;
    const std::string path = dir.file("s.db");
    {
        Store store(path);
        store.set("a", 1);
        store.set("b", "x");
        store.set("c", true);
        ASSERT_TRUE(store.commit());
        store.set("a", "now text");
        store.set("b", StoreValue::absent());
        ASSERT_TRUE(store.commit());
    }
    {
        Store store(path);
        EXPECT_EQ(store.get("a").text(), "now text");
        EXPECT_TRUE(store.get("b").isAbsent());
        EXPECT_EQ(store.keys(), (std::vector<std::string>{"a", "c"}));
        store.clear();
        EXPECT_TRUE(store.get("c").isAbsent());
        store.set("d", 4); // written after the wipe in the same frame
        ASSERT_TRUE(store.commit());
    }
    Store store(path);
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"d"}));
}

TEST(Store, CommitsAtTheEndOfAFrameThatChangedSomething) {
    engine::Engine::get().reset();
    TempDir dir;
    const std::string path = dir.file("s.db");
    Store store(path);
    // What the game's start-up registers.
    engine::Engine::get().afterUpdate.set("store", [&store] { store.commit(); });
    store.set("coins", 250);
    EXPECT_TRUE(store.dirty());
    engine::Engine::get().step();
    EXPECT_FALSE(store.dirty());
    {
        Store other(path); // a second reader sees the committed frame
        EXPECT_EQ(other.get("coins").number(), 250);
    }
    // An engine reset (tests do) keeps the hook, also while changes are waiting.
    store.set("coins", 600);
    engine::Engine::get().reset();
    engine::Engine::get().step();
    EXPECT_FALSE(store.dirty());
    engine::Engine::get().afterUpdate.remove("store");
}

TEST(Store, DumpJson) {
    TempDir dir;
    Store store(dir.file("s.db"));
    store.set("b", true);
    store.set("n", kNaN);
    store.set("p", std::vector<StorePoint>{{1, 2}});
    store.set("t", "say \"hi\"\n");
    store.set("z", nullptr);
    store.set("a", -1.5);
    EXPECT_EQ(store.dumpJson(), "{\n"
                                "  \"a\": {\"kind\": \"number\", \"value\": -1.5},\n"
                                "  \"b\": {\"kind\": \"boolean\", \"value\": true},\n"
                                "  \"n\": {\"kind\": \"number\", \"value\": \"NaN\"},\n"
                                "  \"p\": {\"kind\": \"points\", \"value\": [{\"x\": 1, \"y\": 2}]},\n"
                                "  \"t\": {\"kind\": \"text\", \"value\": \"say \\\"hi\\\"\\n\"},\n"
                                "  \"z\": {\"kind\": \"null\", \"value\": null}\n"
                                "}\n");
    Store empty(dir.file("e.db"));
    EXPECT_EQ(empty.dumpJson(), "{}\n");
}

TEST(Store, UnreadableFileIsMovedAsideNeverOverwritten) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // A file that is not a database at all, and a database whose header was cut short.
    std::string truncated;
    {
        TempDir dir;
        {
            Store good(dir.file("g.db"));
            for (int i = 0; i < 200; ++i) good.set(named("k", i), std::string(100, 'x'));
            good.flush();
        }
        std::ifstream in(dir.file("g.db"), std::ios::binary);
        truncated.assign(std::istreambuf_iterator<char>(in), {});
        truncated.resize(truncated.size() / 3);
        truncated.replace(4096 + 100, 64, std::string(64, '\x7f')); // scribble over the first table page
    }
    const Case cases[] = {{"garbage", "this is not a save file at all, but it is someone's data"},
                          {"damaged", truncated}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("s.db");
        std::ofstream(path, std::ios::binary) << c.bytes;
        engine::log::clearRecent();
        Store store(path);
        ASSERT_TRUE(store.movedAside());
        EXPECT_EQ(store.size(), 0u);
        std::ifstream aside(*store.movedAside(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), c.bytes);
        bool reported = false;
        for (auto& line : engine::log::recent()) reported |= line.find("moved to") != std::string::npos;
        EXPECT_TRUE(reported);
        // The fresh store works.
        store.set("coins", 3);
        EXPECT_TRUE(store.commit());
        Store again(path);
        EXPECT_FALSE(again.movedAside());
        EXPECT_EQ(again.get("coins").number(), 3);
    }
}

TEST(Store, ARowThatIsNoValueIsSkipped) {
    // Rows an earlier build or a damaged disk may have left; the codec refuses each, and the store reads
    // the rest of the file as it is.
    const std::pair<const char*, const char*> rows[] = {
        {"number", "4x"}, {"boolean", "2"}, {"points", "1,2;"}, {"null", "x"}, {"colour", "red"}};
    TempDir dir;
    const std::string path = dir.file("s.db");
    {
        Store store(path);
        store.set("kept", "yes");
        store.flush();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    for (const auto& [kind, bytes] : rows) {
        const std::string sql = std::string("INSERT INTO store(key, kind, value) VALUES('bad ") + kind +
                                "', '" + kind + "', '" + bytes + "')";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3_close(db);
    Store store(path);
    EXPECT_FALSE(store.movedAside());
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"kept"}));
}

TEST(Store, ForeignTableLayoutIsMovedAside) {
    TempDir dir;
    const std::string path = dir.file("s.db");
    {
        Store store(path);
        store.set("x", 1);
        store.flush();
    }
    // Another program's table of the same name.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "DROP TABLE store; CREATE TABLE store(a, b)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    Store store(path);
    EXPECT_TRUE(store.movedAside());
}

TEST(Store, UnavailableFileKeepsMemoryAndRetriesEachCommit) {
    TempDir dir;
    const std::string path = dir.file("s.db");
    fs::create_directory(path); // something in the way that no one can open as a database
    Store store(path);
    EXPECT_FALSE(store.onDisk());
    EXPECT_FALSE(store.movedAside()); // not ours to move
    store.set("coins", 7);
    EXPECT_EQ(store.get("coins").number(), 7);
    EXPECT_FALSE(store.commit());
    EXPECT_FALSE(store.commit());
    EXPECT_EQ(store.failedCommits(), 2);
    EXPECT_TRUE(store.dirty());
    fs::remove(path);
    EXPECT_TRUE(store.commit());
    EXPECT_EQ(store.failedCommits(), 0);
    Store reopened(path);
    EXPECT_EQ(reopened.get("coins").number(), 7);
}

TEST(Store, AFileRemovedWhileRunningIsWrittenAnewFromMemory) {
    TempDir dir;
    const std::string path = dir.file("s.db");
    Store store(path);
    store.set("coins", 7);
    store.set("LevelName", "ow_c09");
    ASSERT_TRUE(store.commit());
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path + suffix);
    EXPECT_TRUE(store.commit()); // nothing changed, yet the file is back
    store.set("coins", 8);
    EXPECT_TRUE(store.commit());
    ASSERT_TRUE(store.flush());
    Store reopened(path);
    EXPECT_EQ(reopened.get("coins").number(), 8);
    EXPECT_EQ(reopened.get("LevelName").text(), "ow_c09");
}

TEST(Store, RetriesOfAnUnusableFileAreReportedNowAndThen) {
    TempDir dir;
    const std::string path = dir.file("s.db");
    fs::create_directory(path);
    Store store(path);
    store.set("coins", 7);
    engine::log::clearRecent();
    auto linesAboutTheFile = [&] {
        int n = 0;
        for (auto& line : engine::log::recent()) n += line.find(path) != std::string::npos;
        return n;
    };
    EXPECT_FALSE(store.commit());
    const int first = linesAboutTheFile();
    EXPECT_GT(first, 0);
    for (int frame = 1; frame < 300; ++frame) store.commit(); // five seconds of frames
    EXPECT_EQ(linesAboutTheFile(), first);
}

// A save that exists but cannot be read at start (another program holds it locked) was never seen by
// memory: once it can be opened it is kept aside, not replaced by what this run wrote.
TEST(Store, AFileThatCouldNotBeReadIsNeverOverwrittenLater) {
    TempDir dir;
    const std::string path = dir.file("s.db");
    {
        Store save(path);
        save.set("coins", 900);
        save.flush();
    }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    Store store(path);
    sqlite3_close(holder);
    EXPECT_FALSE(store.onDisk());
    EXPECT_TRUE(store.get("coins").isAbsent());
    store.set("path", 3);
    ASSERT_TRUE(store.commit());
    ASSERT_TRUE(store.movedAside());
    EXPECT_EQ(Store(*store.movedAside()).get("coins").number(), 900);
    Store again(path);
    EXPECT_EQ(again.get("path").number(), 3);
    EXPECT_TRUE(again.get("coins").isAbsent());

    // A file that did not exist, or held nothing, is simply written.
    TempDir other;
    const std::string empty = other.file("e.db");
    fs::create_directory(empty);
    Store fresh(empty);
    fs::remove(empty);
    fresh.set("path", 4);
    ASSERT_TRUE(fresh.commit());
    EXPECT_FALSE(fresh.movedAside());
}

TEST(Store, DataDirectoryFollowsXdgDataHome) {
    TempDir dir;
    const char* old = std::getenv("XDG_DATA_HOME");
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", dir.path.c_str(), 1);
    std::string d = Store::dataDirectory("varnhollowII");
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(d, (dir.path / "varnhollowII").string() + "/");
    EXPECT_TRUE(fs::is_directory(d));
}

TEST(Store, RewritingTheSameValueIsNoChange) {
    TempDir dir;
    Store store(dir.file("s.db"));
    store.set("a", 1);
    store.set("n", kNaN);
    store.set("z", -0.0);
    ASSERT_TRUE(store.commit());
    store.set("a", 1);
    store.set("n", kNaN);
    store.set("gone", StoreValue::absent());
    EXPECT_FALSE(store.dirty());
    store.set("z", 0.0); // a different number for the file, if not for ==
    store.set("a", "1"); // a different kind
    EXPECT_TRUE(store.dirty());
}
