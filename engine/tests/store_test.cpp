// The key-value store: every kind round-trips through the file, absent stays distinct, the truthy rule,
// frame commits, unreadable files moved aside and unavailable files retried.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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

// NaN compares unequal even to itself, so the tests below check it through sameAs(), truthy() or
// the dumped text and not with ==.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// One key per value, so the round-trip test can also compare the store's size with the list's. The
// edge cases matter: -0.0 equals 0 under ==, 5e-324 is the smallest positive double, and "odd
// text" gives its length of 12 because a plain literal would end at the embedded NUL.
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

// Binary mode keeps the bytes exactly as they lie on disk, which the byte-for-byte comparisons of
// files moved aside rely on. A file that can't be opened reads as an empty string.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs statements over a connection of its own, outside the store, to shape a file the way another
// program could. ASSERT_EQ needs a void function and leaves just this helper, so the calling test
// goes on after a failed open.
void sql(const std::string& path, const char* statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Counts lines and not occurrences: a line that holds the words twice adds 1. Callers clear the
// recent log first, so that earlier cases don't count.
int logLinesWith(const std::string& words) {
    int n = 0;
    for (const auto& line : engine::log::recent()) n += line.find(words) != std::string::npos;
    return n;
}

// A save of `rows` keys "k0".. holding `fill`, folded into its file.
void makeSave(const std::string& path, int rows, const std::string& fill) {
    // The store closes when the helper returns, so callers get a file with no connection of this
    // helper left on it. With fill "v" and 3 rows it holds k0="v0", k1="v1" and k2="v2".
    Store store(path);
    for (int i = 0; i < rows; ++i) store.set(named("k", i), fill + std::to_string(i));
    store.flush();
}

} // namespace

// Truthiness and presence are separate questions. Absent and null are neither; false, 0, NaN and
// "" are present but falsy. Text is judged by its length and not its meaning, so "0" and "false"
// are truthy, and so is an empty list of points.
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
        // The inner scope destroys the writing store before the next one opens, so the values
        // checked below come from the file and not from shared memory.
        Store store(path);
        for (auto& [key, value] : everyKind()) store.set(key, value);
        EXPECT_TRUE(store.commit());
    }
    Store reopened(path);
    EXPECT_FALSE(reopened.movedAside());
    for (auto& [key, value] : everyKind()) {
        SCOPED_TRACE(key);
        // sameAs() is stricter than ==: it matches NaN with NaN, tells -0.0 from 0.0 and tells
        // kinds apart, so a number that came back as text would fail here.
        EXPECT_TRUE(reopened.get(key).sameAs(value)) << StoreValue::kindName(reopened.get(key).kind());
    }
    EXPECT_TRUE(reopened.get("never written").isAbsent());
    // A stored null counts as a key, while the lookup of the unknown key above must not have added
    // one.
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
        // Setting a key to absent erases it. The row from the first commit has to leave the file
        // too, or "b" would come back on reopening.
        store.set("b", StoreValue::absent());
        ASSERT_TRUE(store.commit());
    }
    {
        Store store(path);
        EXPECT_EQ(store.get("a").text(), "now text");
        EXPECT_TRUE(store.get("b").isAbsent());
        EXPECT_EQ(store.keys(), (std::vector<std::string>{"a", "c"}));
        // The wipe and the write after it share one commit, so their order must hold in the file:
        // "a" and "c" go and "d" stays. Were the wipe applied last, the file would end up empty.
        store.clear();
        EXPECT_TRUE(store.get("c").isAbsent());
        store.set("d", 4); // written after the wipe in the same frame
        ASSERT_TRUE(store.commit());
    }
    Store store(path);
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"d"}));
}

TEST(Store, CommitsAtTheEndOfAFrameThatChangedSomething) {
    // The engine is one shared instance, so state left by an earlier test is cleared before the
    // hook goes in.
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
    // The hook holds a reference to the local store. It must go before the store does, or a later
    // test's step() would call into a destroyed object.
    engine::Engine::get().afterUpdate.remove("store");
}

// The dump lists keys in sorted order whatever the order of the writes: "a" is set last and
// printed first. JSON has no NaN literal, so that number is written as the string "NaN", with its
// kind beside it.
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
    // A store with no keys dumps as a bare pair of braces on one line, not as an opened and closed
    // block.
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
            // The file is read as raw bytes below, so the rows must first be folded out of the
            // journal and into it.
            good.flush();
        }
        std::ifstream in(dir.file("g.db"), std::ios::binary);
        truncated.assign(std::istreambuf_iterator<char>(in), {});
        // 200 values of 100 bytes make more than 20,000 bytes, so a third still reaches past the
        // 64 bytes overwritten from offset 4196. replace() throws if its start lies beyond the end
        // of the string.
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
        // ASSERT and not EXPECT, because the lines below dereference the result, which is empty
        // when nothing was moved.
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
        // Opened while the first store is still alive. It must accept the new file as the store's
        // own, so a start after a move doesn't move the file again.
        Store again(path);
        EXPECT_FALSE(again.movedAside());
        EXPECT_EQ(again.get("coins").number(), 3);
    }
}

// Each row breaks one rule of the codec: "4x" has trailing text after the number, 2 is no boolean,
// "1,2;" ends in a separator with no point after it, null carries bytes, and "colour" is no known
// kind.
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
        // The key is "bad " plus the kind, as in 'bad number', so the five rows have distinct keys
        // and none replaces another or the "kept" row.
        const std::string sql = std::string("INSERT INTO store(key, kind, value) VALUES('bad ") + kind +
                                "', '" + kind + "', '" + bytes + "')";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3_close(db);
    Store store(path);
    // A row that can't be decoded costs that key alone. The file stays in place and the good row
    // beside it is still read.
    EXPECT_FALSE(store.movedAside());
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"kept"}));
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
    // Each failed commit adds one to the count and leaves the change waiting, so two attempts give
    // 2 and the store is still dirty.
    EXPECT_FALSE(store.commit());
    EXPECT_FALSE(store.commit());
    EXPECT_EQ(store.failedCommits(), 2);
    EXPECT_TRUE(store.dirty());
    // The directory is empty, so remove() can delete it. The next commit then opens the file
    // itself, with no new Store needed, writes what memory held and sets the failure count back to
    // 0.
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
    // The store still has the database open here, and on POSIX systems an open file can be
    // unlinked. remove() just returns false for a name that doesn't exist, so a missing side file
    // does no harm.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path + suffix);
    EXPECT_TRUE(store.commit()); // nothing changed, yet the file is back
    store.set("coins", 8);
    EXPECT_TRUE(store.commit());
    ASSERT_TRUE(store.flush());
    Store reopened(path);
    EXPECT_EQ(reopened.get("coins").number(), 8);
    // "LevelName" wasn't set again after the removal. Finding it shows that the whole of memory
    // was written to the new file and not just the changed "coins".
    EXPECT_EQ(reopened.get("LevelName").text(), "ow_c09");
}

TEST(Store, RetriesOfAnUnusableFileAreReportedNowAndThen) {
    TempDir dir;
    const std::string path = dir.file("s.db");
    fs::create_directory(path);
    Store store(path);
    store.set("coins", 7);
    // Lines logged while the store was being constructed are dropped, so the count starts with the
    // first commit.
    engine::log::clearRecent();
    auto linesAboutTheFile = [&] {
        int n = 0;
        for (auto& line : engine::log::recent()) n += line.find(path) != std::string::npos;
        return n;
    };
    EXPECT_FALSE(store.commit());
    const int first = linesAboutTheFile();
    // Without this check the comparison at the end would also hold for a store that logs nothing
    // at all, with 0 equal to 0.
    EXPECT_GT(first, 0);
    // With the commit above this makes 300 attempts. The 299 in the loop must add no line that
    // names the path, or the log would grow with every frame.
    for (int frame = 1; frame < 300; ++frame) store.commit(); // five seconds of frames
    EXPECT_EQ(linesAboutTheFile(), first);
}

TEST(Store, DataDirectoryFollowsXdgDataHome) {
    TempDir dir;
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because setenv() may invalidate the pointer that getenv() returned. The pointer
    // itself is tested later just for null, to tell a variable that was unset from one that was
    // set but empty.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", dir.path.c_str(), 1);
    std::string d = Store::dataDirectory("varnhollowII");
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(d, (dir.path / "varnhollowII").string() + "/");
    // dataDirectory() does more than build a path: the directory under the fresh temporary one
    // exists once it returns.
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
    // Erasing a key that was never there changes nothing, just like writing an equal number or NaN
    // over NaN, so the store stays clean and the next commit has no row to write.
    store.set("gone", StoreValue::absent());
    EXPECT_FALSE(store.dirty());
    store.set("z", 0.0); // a different number for the file, if not for ==
    store.set("a", "1"); // a different kind
    EXPECT_TRUE(store.dirty());
}

// A lone NaN can be stored, but a NaN inside a point can't, even when it is in a later point of
// the list. Infinite coordinates are fine.
TEST(StoreValue, OnlyValuesThatReadBackAsWrittenAreStorable) {
    const std::pair<StoreValue, bool> cases[] = {
        {kNaN, true},
        {-0.0, true},
        {-kInf, true},
        {std::string("a\0b", 3), true},
        {std::vector<StorePoint>{{kInf, -kInf}}, true},
        {std::vector<StorePoint>{{kNaN, 3}}, false},
        {std::vector<StorePoint>{{1, 2}, {4, kNaN}}, false},
    };
    for (const auto& [value, storable] : cases) {
        std::string json;
        engine::storecodec::appendJson(json, value);
        SCOPED_TRACE(json);
        EXPECT_EQ(engine::storecodec::storable(value), storable);
        StoreValue back;
        // Runs the value through the real encoder and decoder, so that storable() is held to what
        // the codec does: a value it accepts must come back the same, and one it refuses must fail
        // to decode or come back different.
        const bool read = engine::storecodec::decode(StoreValue::kindName(value.kind()),
                                                     engine::storecodec::encode(value), back);
        EXPECT_EQ(read && back.sameAs(value), storable);
    }
    TempDir dir;
    Store store(dir.file("s.db"));
    store.set("DISCOVERED", std::vector<StorePoint>{{1, 2}});
    ASSERT_TRUE(store.commit());
    engine::log::clearRecent();
    store.set("DISCOVERED", std::vector<StorePoint>{{kNaN, 3}});
    // A refused write leaves the earlier value in memory and the store not dirty, so the good
    // points already in the file are not replaced.
    EXPECT_EQ(store.get("DISCOVERED").points(), (std::vector<StorePoint>{{1, 2}}));
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(logLinesWith("refusing \"DISCOVERED\""), 1);
}

// Every file the store cannot take as its own is kept aside exactly as it was found, and the store then
// holds the last good state the file can give, or nothing.
TEST(Store, DamagedOrForeignFilesAreKeptAsideByteForByte) {
    // Each case pairs a way to make the file with the number of rows the store should hold after
    // opening it.
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        std::size_t keysAfter; // rows of the good save that survive
    };
    const auto layout = [](const char* statements) {
        // The pointer is captured by value, since the returned function runs after layout() has
        // returned. The string literals it points to live as long as the program.
        return [statements](const std::string& path) {
            makeSave(path, 3, "v");
            sql(path, statements);
        };
    };
    // A journal another store left: its pages laid over this file's make a tree that fails the check.
    const auto foreignJournal = [](const std::string& path) {
        makeSave(path, 200, std::string(60, 'a'));
        const std::string other = path + ".other";
        // Same number of rows but longer values (90 characters against 60), so the two files
        // spread their rows over pages differently and one's journal doesn't fit the other.
        makeSave(other, 200, std::string(90, 'b'));
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
        // With automatic checkpoints off, the deletion stays in the journal. Keys compare as text,
        // so the range takes k3, k4, k5, k6 and k30 to k59, 34 rows in all, which is enough to
        // change several pages.
        ASSERT_EQ(
            sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0; DELETE FROM store WHERE key BETWEEN 'k3' AND 'k6'",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        // Closing the last connection would fold the journal and delete it, so the copy has to
        // come before the close.
        fs::copy_file(other + "-wal", path + "-wal"); // taken while the other store is still open
        sqlite3_close(db);
    };
    const Case cases[] = {
        {"not a database", [](const std::string& p) { writeAll(p, "someone's notes, not a save"); }, 0},
        {"table without a primary key",
         layout("CREATE TABLE t AS SELECT * FROM store; DROP TABLE store;"
                "CREATE TABLE store(key TEXT, kind TEXT, value BLOB); INSERT INTO store SELECT * FROM t;"
                "DROP TABLE t"),
         0},
        {"foreign columns", layout("DROP TABLE store; CREATE TABLE store(a, b)"), 0},
        {"no store table", layout("DROP TABLE store; CREATE TABLE notes(line TEXT)"), 0},
        {"store is a view", layout("DROP TABLE store; CREATE VIEW store AS SELECT 1 AS key"), 0},
        {"foreign journal beside a good save", foreignJournal, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("s.db");
        c.make(path);
        // Both snapshots are taken before the store opens the file, as opening is what moves it.
        // The journal is read just in the case that leaves one.
        const std::string file = readAll(path);
        const bool journal = fs::exists(path + "-wal");
        const std::string wal = journal ? readAll(path + "-wal") : "";
        engine::log::clearRecent();
        {
            Store store(path);
            ASSERT_TRUE(store.movedAside());
            EXPECT_EQ(readAll(*store.movedAside()), file);
            // The journal must travel with its file: one left behind at the old name would be
            // applied to the new file there.
            EXPECT_EQ(fs::exists(*store.movedAside() + "-wal"), journal);
            if (journal) {
                EXPECT_EQ(readAll(*store.movedAside() + "-wal"), wal);
            }
            EXPECT_EQ(store.size(), c.keysAfter);
            if (c.keysAfter) {
                // 60 times "a" and then "7" is this file's own row. The other store's row of that
                // name holds 90 times "b", so a page taken from the foreign journal would show.
                EXPECT_EQ(store.get("k7").text(), std::string(60, 'a') + "7");
            }
            EXPECT_EQ(logLinesWith("moved to"), 1);
            store.set("coins", 3);
            EXPECT_TRUE(store.commit());
        }
        Store again(path); // the store's own file now, read as it was written
        EXPECT_FALSE(again.movedAside());
        // The surviving rows plus "coins": 201 after the foreign journal, 1 in the other cases.
        EXPECT_EQ(again.size(), c.keysAfter + 1);
        EXPECT_EQ(again.get("coins").number(), 3);
    }
}

// SQLite never treats a BLOB and a TEXT value as equal, so the primary key lets 'k0' stand in the
// table twice, once as each. The store has to settle on one row per key itself.
TEST(Store, OneRowPerKeyWhateverKindTheKeyWasStoredAs) {
    TempDir dir;
    const std::string path = dir.file("s.db");
    makeSave(path, 1, "v");
    // Another program's writes: keys as BLOBs, one of them beside the store's own text row.
    sql(path, "INSERT INTO store VALUES(CAST('coins' AS BLOB), 'number', '5');"
              "INSERT INTO store VALUES(CAST('k0' AS BLOB), 'text', 'older');");
    // Counts over a separate connection, because the store shows one value per key and would hide
    // a duplicate row.
    const auto rows = [&] {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM store", -1, &st, nullptr);
        sqlite3_step(st);
        const int n = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        sqlite3_close(db);
        return n;
    };
    {
        Store store(path);
        EXPECT_EQ(store.get("coins").number(), 5);
        EXPECT_EQ(store.get("k0").text(), "v0") << "the store's own text row is the newer write";
        store.set("coins", 99);
        ASSERT_TRUE(store.flush());
    }
    // The file had three rows before: k0 as text, k0 as a BLOB and coins as a BLOB. Two means that
    // the second k0 is gone and that the new coins replaced the BLOB row instead of joining it.
    EXPECT_EQ(rows(), 2);
    Store store(path);
    EXPECT_EQ(store.get("coins").number(), 99);
    EXPECT_EQ(store.get("k0").text(), "v0");
}

// Another program holding the file is no damage: nothing is moved aside, no frame waits on the lock,
// the lock is said once, and what waited is written when the lock goes, over the save as it stands.
TEST(Store, ALockedFileIsWaitedForNeverMovedAside) {
    // The two locks differ in what they let others do. In WAL mode a writer's transaction still
    // allows reads, so the save loads at once. Exclusive locking mode keeps its lock even after
    // COMMIT, until the connection closes, so not even a read gets through.
    struct Case {
        const char* name;
        const char* hold; // what the second connection runs and keeps open
        bool readAtStart;
    };
    const Case cases[] = {
        {"a writer's lock", "BEGIN IMMEDIATE; INSERT OR REPLACE INTO store VALUES('other', 'text', 'x')",
         true},
        {"an exclusive lock", "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("s.db");
        {
            Store save(path);
            save.set("coins", 900);
            save.set("campfire", "ow_d04");
            save.flush();
        }
        sqlite3* holder = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(holder, c.hold, nullptr, nullptr, nullptr), SQLITE_OK);
        engine::log::clearRecent();
        Store store(path);
        // The argument of number() is the fallback for a key without a number. Under the writer's
        // lock 900 comes from the file; under the exclusive lock nothing has been read yet and -1
        // comes back.
        EXPECT_EQ(store.get("coins").number(c.readAtStart ? 0 : -1), c.readAtStart ? 900 : -1);
        store.set("coins", 99);
        store.set("path", 3);
        const auto start = std::chrono::steady_clock::now();
        // The limit covers all ten commits together, so even a wait of 0.2 seconds in each would
        // reach it.
        for (int frame = 0; frame < 10; ++frame) EXPECT_FALSE(store.commit());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "a frame waited";
        EXPECT_TRUE(store.inUse());
        EXPECT_TRUE(store.dirty());
        EXPECT_EQ(logLinesWith("in use by another program"), 1);
        sqlite3_close(holder); // the writer's transaction ends unwritten

        // In the exclusive case this commit must also read the save for the first time and merge
        // it: "campfire" comes from the file, while the waiting 99 wins over the stored 900.
        ASSERT_TRUE(store.commit());
        EXPECT_FALSE(store.inUse());
        EXPECT_FALSE(store.movedAside());
        EXPECT_EQ(store.get("campfire").text(), "ow_d04") << "the save is read once it is free";
        ASSERT_TRUE(store.flush());
        Store again(path);
        // "other" is missing because closing the holder rolled back its open transaction.
        EXPECT_EQ(again.keys(), (std::vector<std::string>{"campfire", "coins", "path"}));
        EXPECT_EQ(again.get("coins").number(), 99);
        EXPECT_EQ(again.get("path").number(), 3);
        for (const auto& entry : fs::directory_iterator(dir.path))
            EXPECT_EQ(entry.path().string().find("corrupt"), std::string::npos) << entry.path();
    }
}

TEST(Store, WithoutAFileTheStoreKeepsToMemoryQuietly) {
    Store store("");
    EXPECT_FALSE(store.onDisk());
    engine::log::clearRecent();
    store.set("coins", 7);
    for (int frame = 0; frame < 100; ++frame) {
        store.set("frame", frame);
        // Here commit() succeeds and clears the dirty state although nothing is on disk, unlike an
        // unavailable file, where it fails and keeps the changes waiting.
        EXPECT_TRUE(store.commit());
    }
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(store.get("coins").number(), 7);
    EXPECT_TRUE(engine::log::recent().empty());
}

// The store's own fold of the journal runs beside the frames' commits and must never make one of them
// fail: a level change every few frames, and every commit writes at once and logs nothing.
TEST(Store, ItsOwnFoldsNeverHoldACommitBack) {
    TempDir dir;
    const std::string path = dir.file("s.db");
    Store store(path);
    engine::log::clearRecent();
    int held = 0;
    for (int frame = 1; frame <= 20000; ++frame) {
        // Changes in every frame, so each commit has something to write. The second key cycles
        // through 40 names, which keeps the table at 41 rows while the journal goes on growing.
        store.set("frame", frame);
        store.set(std::to_string(frame % 40), frame);
        // Asks for a fold 1,818 times in 20,000 frames. As 11 and 40 share no factor, the requests
        // fall on every one of the 40 keys in turn.
        if (frame % 11 == 0) store.checkpoint();
        store.commit();
        held += store.dirty();
    }
    // Lets a fold still under way finish before the log is checked, so that a line it writes late
    // is not missed.
    store.settle();
    EXPECT_EQ(held, 0) << "commits left waiting behind the store's own fold";
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(engine::log::recent().empty()) << engine::log::recent().front();
}

TEST(Store, ACheckpointFoldsTheJournalIntoTheFileAtTheNextCommit) {
    TempDir dir;
    const std::string path = dir.file("s.db");
    Store store(path);
    // What the file alone holds, as a damaged journal would leave it.
    const auto fileAlone = [&] {
        // The fold has to be finished before the copy, or the file could be caught half written.
        // Copying it without its "-wal" is the point: the copy shows just what has been folded in.
        // It is overwritten each time, as the test calls this repeatedly.
        store.settle();
        const std::string copy = dir.file("alone.db");
        fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
        return Store(copy).get("LevelName").text();
    };
    store.set("LevelName", "ow_c09");
    ASSERT_TRUE(store.commit());
    // The commit is in the journal, but the file alone doesn't know the key yet, so text() gives
    // its empty fallback.
    EXPECT_EQ(fileAlone(), "");
    store.set("LevelName", "ow_c10");
    store.checkpoint();
    ASSERT_TRUE(store.commit());
    EXPECT_EQ(fileAlone(), "ow_c10");
    store.set("LevelName", "ow_c11");
    ASSERT_TRUE(store.commit());
    // A commit with no checkpoint() before it stays in the journal, so the file still holds the
    // value of the last fold.
    EXPECT_EQ(fileAlone(), "ow_c10");
    store.checkpoint(); // with nothing left to commit, the next commit still folds
    ASSERT_TRUE(store.commit());
    EXPECT_EQ(fileAlone(), "ow_c11");
}
