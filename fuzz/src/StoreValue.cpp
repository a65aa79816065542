// One row of the store as some earlier build (or a damaged disk) may have left it: any kind, any bytes.
// A row that decodes must write back and read back as the same value; a row that does not is skipped,
// and the rest of the file still loads.
#include <sqlite3.h>

#include <cstring>
#include <string>
#include <string_view>

#include "Fuzz.h"
#include "engine/platform/Store.h"

namespace fuzz {

namespace {

constexpr const char* kRowKey = "fuzz row";
constexpr const char* kAnchorKey = "fuzz anchor";
constexpr const char* kCopyKey = "fuzz copy";

void exec(sqlite3* db, const char* sql) {
    check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK, "the fixture's SQL runs");
}

// A store file in the store's own layout holding the input's row and one ordinary row beside it.
void writeRow(const std::string& path, std::string_view kind, std::string_view value) {
    sqlite3* db = nullptr;
    check(sqlite3_open(path.c_str(), &db) == SQLITE_OK, "the fixture's file opens");
    exec(db, "PRAGMA page_size=512");
    exec(db, "CREATE TABLE store(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value BLOB NOT NULL) "
             "WITHOUT ROWID");
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(db, "INSERT INTO store(key, kind, value) VALUES(?, ?, ?)", -1, &insert,
                             nullptr) == SQLITE_OK,
          "the fixture's insert prepares");
    auto row = [&](std::string_view key, std::string_view k, std::string_view v) {
        sqlite3_reset(insert);
        sqlite3_bind_text(insert, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, k.data(), int(k.size()), SQLITE_TRANSIENT);
        // Never a null pointer: SQLite would bind NULL, which the layout forbids.
        sqlite3_bind_blob(insert, 3, v.empty() ? "" : v.data(), int(v.size()), SQLITE_TRANSIENT);
        check(sqlite3_step(insert) == SQLITE_DONE, "the fixture's row is written");
    };
    row(kRowKey, kind, value);
    row(kAnchorKey, "text", "kept");
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

const char* kindText(engine::StoreValue::Kind kind) {
    return engine::StoreValue::kindName(kind);
}

} // namespace

int storeValue(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string_view kind = input.substr(0, nul);
    const std::string_view value = nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1);

    const std::string path = scratchDir() + "/store.db";
    writeRow(path, kind, value);

    const engine::Store::Options options{.commitEachFrame = false};
    engine::StoreValue read;
    {
        engine::Store store(path, options);
        check(!store.movedAside(), "a file of the store's layout is never moved aside for one row");
        check(store.get(kAnchorKey).sameAs(engine::StoreValue("kept")), "one bad row never loses another");
        read = store.get(kRowKey);
        (void)store.dumpJson();
        if (read.isAbsent()) return 0; // skipped: nothing more to hold it to
        check(kind == kindText(read.kind()), "a row reads as the kind it names");
        store.set(kCopyKey, read);
        check(store.flush(), "the copy is written");
    }
    engine::Store again(path, options);
    check(again.get(kRowKey).sameAs(read), "a row nobody changed reads the same again");
    check(again.get(kCopyKey).sameAs(read), "a value the store wrote reads back as written");
    return 0;
}

} // namespace fuzz
