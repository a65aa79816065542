#include "engine/platform/Store.h"

#include <SDL.h>
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "engine/Log.h"
#include "engine/platform/StoreValue.h"

namespace engine {

namespace {

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS store("
                                "key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value BLOB NOT NULL"
                                ") WITHOUT ROWID";

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

enum class OpenResult { Ok, Unreadable, Unavailable };

// A file that stays unusable is retried every frame; it is reported once, then every ten seconds' worth.
constexpr int kReportEvery = 600;

} // namespace

// ---------------------------------------------------------------------------------------------------------
// The store

struct Store::State {
    std::string path;
    std::unordered_map<std::string, StoreValue> values;
    std::unordered_set<std::string> pending; // keys changed since the last commit
    bool cleared = false;                    // clear() since the last commit
    bool fullWrite = false;                  // the file is behind memory as a whole (it was unavailable)
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    std::optional<std::string> movedAside;
    int failedCommits = 0;
    bool fileRead = false;    // memory started from the file's rows, so writing memory loses nothing
    std::size_t fileRows = 0; // rows the file held when it was last opened
    bool quiet = false;       // a retry between two reports

    ~State() { close(); }

    void close() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(erase);
        upsert = erase = nullptr;
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    bool dirty() const { return cleared || fullWrite || !pending.empty(); }

    std::string lastError() const { return db ? sqlite3_errmsg(db) : "no database"; }

    template <typename... Args> void report(const Args&... args) const {
        if (!quiet) log::error(args...);
    }

    // Opens the file; with `loadRows`, reads every row into memory.
    OpenResult openFile(bool loadRows) {
        close();
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            report("store: cannot open ", path, ": ", lastError());
            close();
            return OpenResult::Unavailable;
        }
        sqlite3_busy_timeout(db, 2000);
        // WAL: a commit is complete once its frames are in the journal, so killing the process never
        // loses it; NORMAL leaves the fsync to the checkpoint that flush() runs.
        // The full check, not the quick one: a file whose rows are out of key order passes the quick
        // check, reads, and then loses writes (a replaced or erased key is not found where it should be).
        Statement check;
        rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &check.stmt, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(check.stmt);
        if (rc != SQLITE_ROW) {
            sqlite3_finalize(check.stmt);
            check.stmt = nullptr;
            return failure(rc);
        }
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
        std::string verdict = text ? text : "?";
        sqlite3_finalize(check.stmt);
        check.stmt = nullptr;
        if (verdict != "ok") {
            report("store: ", path, " fails its check: ", verdict);
            close();
            return OpenResult::Unreadable;
        }
        if (!exec(db, "PRAGMA journal_mode=WAL") || !exec(db, "PRAGMA synchronous=NORMAL") ||
            !exec(db, kSchema))
            return failure(sqlite3_errcode(db));

        Statement select;
        rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM store", -1, &select.stmt, nullptr);
        if (rc != SQLITE_OK) return failure(rc == SQLITE_ERROR ? SQLITE_CORRUPT : rc); // foreign columns
        if (loadRows) values.clear();
        fileRows = 0;
        while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
            ++fileRows;
            if (!loadRows) continue;
            auto column = [&](int i) {
                const void* p = sqlite3_column_blob(select.stmt, i);
                int n = sqlite3_column_bytes(select.stmt, i);
                return std::string_view(p ? static_cast<const char*>(p) : "", static_cast<std::size_t>(n));
            };
            std::string key(column(0));
            StoreValue v;
            if (!storecodec::decode(column(1), column(2), v)) {
                log::warn("store: skipping unreadable value of \"", key, "\" (kind ", std::string(column(1)),
                          ")");
                continue;
            }
            values[std::move(key)] = std::move(v);
        }
        sqlite3_finalize(select.stmt);
        select.stmt = nullptr;
        if (rc != SQLITE_DONE) return failure(rc);
        if (loadRows) fileRead = true;

        if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO store(key, kind, value) VALUES(?, ?, ?)", -1,
                               &upsert, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db, "DELETE FROM store WHERE key = ?", -1, &erase, nullptr) != SQLITE_OK)
            return failure(sqlite3_errcode(db));
        return OpenResult::Ok;
    }

    OpenResult failure(int rc) {
        int primary = rc & 0xff;
        std::string why = lastError();
        close();
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT) {
            report("store: ", path, " is unreadable: ", why);
            return OpenResult::Unreadable;
        }
        report("store: cannot use ", path, ": ", why);
        return OpenResult::Unavailable;
    }

    // Moves the file (and its journal) aside under a name that is not taken yet.
    bool moveAside(const char* what, const char* then) {
        namespace fs = std::filesystem;
        std::string base = path + ".corrupt-" + utcStamp();
        std::string target = base;
        std::error_code ec;
        for (int n = 1; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
        fs::rename(path, target, ec);
        if (ec) {
            report("store: cannot move ", path, " aside: ", ec.message(), "; using memory only");
            return false;
        }
        for (const char* suffix : {"-wal", "-shm"})
            if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
        movedAside = target;
        log::error("store: ", what, " moved to ", target, then);
        return true;
    }

    void open() {
        OpenResult r = openFile(true);
        if (r == OpenResult::Unreadable) {
            values.clear();
            if (moveAside("unreadable file", "; starting with an empty store")) r = openFile(true);
        }
        if (r != OpenResult::Ok) {
            fullWrite = !values.empty();
            log::error("store: keeping the store in memory; every commit will try the file again");
        }
    }

    // Reopens a file that was unavailable; memory is what counts, so the file is rewritten whole. A file
    // whose rows memory never saw (it could not be read at start) is kept aside first, never replaced.
    bool reopen() {
        OpenResult r = openFile(false);
        if (r == OpenResult::Unreadable) {
            if (moveAside("unreadable file", "")) r = openFile(false);
        } else if (r == OpenResult::Ok && !fileRead && fileRows > 0) {
            close();
            r = moveAside("a save that could not be read at start",
                          "; the store now writes what this run holds")
                    ? openFile(false)
                    : OpenResult::Unavailable;
        }
        if (r != OpenResult::Ok) return false;
        fileRead = true;
        fullWrite = true;
        return true;
    }

    bool writeRow(const std::string& key, const StoreValue& v) {
        sqlite3_reset(upsert);
        std::string bytes = storecodec::encode(v);
        const char* kind = StoreValue::kindName(v.kind());
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(upsert, 2, kind, -1, SQLITE_STATIC);
        sqlite3_bind_blob(upsert, 3, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        return sqlite3_step(upsert) == SQLITE_DONE;
    }

    bool eraseRow(const std::string& key) {
        sqlite3_reset(erase);
        sqlite3_bind_text(erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        return sqlite3_step(erase) == SQLITE_DONE;
    }

    bool writeAll() {
        if (fullWrite || cleared) {
            if (!exec(db, "DELETE FROM store")) return false;
        }
        if (fullWrite) {
            for (const auto& [key, v] : values)
                if (!writeRow(key, v)) return false;
            return true;
        }
        for (const std::string& key : pending) {
            auto it = values.find(key);
            bool ok = it == values.end() ? eraseRow(key) : writeRow(key, it->second);
            if (!ok) return false;
        }
        return true;
    }

    // The player may delete the save while the game runs; SQLite would go on writing to the unlinked file
    // and the run would be lost at exit. Memory holds everything, so the file is made anew from it.
    void reopenIfRemoved() {
        std::error_code ec;
        if (!db || std::filesystem::exists(path, ec) || ec) return;
        log::warn("store: ", path, " was removed while running; writing it anew from memory");
        close();
        fullWrite = true;
    }

    bool commit() {
        reopenIfRemoved();
        if (!dirty()) return true;
        quiet = failedCommits % kReportEvery != 0;
        bool ok = (db || reopen()) && exec(db, "BEGIN IMMEDIATE");
        quiet = false;
        if (ok) {
            ok = writeAll() && exec(db, "COMMIT");
            if (!ok) {
                std::string why = lastError();
                exec(db, "ROLLBACK");
                commitFailed(why);
                return false;
            }
        } else {
            commitFailed(lastError());
            return false;
        }
        pending.clear();
        cleared = fullWrite = false;
        if (failedCommits > 0)
            log::info("store: commit to ", path, " works again after ", failedCommits, " failures");
        failedCommits = 0;
        return true;
    }

    void commitFailed(const std::string& why) {
        if (failedCommits % kReportEvery == 0)
            log::error("store: commit to ", path, " failed (", why,
                       "); the changes stay in memory and are "
                       "retried");
        ++failedCommits;
    }
};

Store::Store(std::string path) : state_(std::make_shared<State>()) {
    state_->path = std::move(path);
    state_->open();
}

Store::~Store() {
    if (state_->dirty()) state_->commit();
}

std::string Store::dataDirectory(const std::string& appName) {
    char* pref = SDL_GetPrefPath("", appName.c_str());
    if (!pref) {
        log::error("store: no data directory for ", appName, ": ", SDL_GetError());
        return {};
    }
    std::string dir(pref);
    SDL_free(pref);
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

StoreValue Store::get(std::string_view key) const {
    auto it = state_->values.find(std::string(key));
    return it == state_->values.end() ? StoreValue() : it->second;
}

void Store::set(std::string_view key, StoreValue value) {
    State& s = *state_;
    std::string k(key);
    auto it = s.values.find(k);
    // Writing what is already there changes nothing, so it costs no commit.
    if (it == s.values.end() ? value.isAbsent() : it->second.sameAs(value)) return;
    if (value.isAbsent())
        s.values.erase(it);
    else if (it != s.values.end())
        it->second = std::move(value);
    else
        s.values.emplace(k, std::move(value));
    if (!s.fullWrite) s.pending.insert(std::move(k));
}

void Store::clear() {
    State& s = *state_;
    s.values.clear();
    s.pending.clear();
    s.cleared = true;
}

std::vector<std::string> Store::keys() const {
    std::vector<std::string> out;
    out.reserve(state_->values.size());
    for (const auto& [key, v] : state_->values) out.push_back(key);
    std::sort(out.begin(), out.end());
    return out;
}

std::size_t Store::size() const {
    return state_->values.size();
}
bool Store::dirty() const {
    return state_->dirty();
}
bool Store::commit() {
    return state_->commit();
}

bool Store::flush() {
    if (!state_->commit()) return false;
    // Folds the journal into the main file and syncs it, so the file alone holds everything.
    if (state_->db && sqlite3_wal_checkpoint_v2(state_->db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                                nullptr) != SQLITE_OK) {
        log::warn("store: checkpoint of ", state_->path, " failed: ", state_->lastError());
    }
    return true;
}

std::string Store::dumpJson() const {
    return storecodec::dumpJson(
        std::map<std::string, StoreValue>(state_->values.begin(), state_->values.end()));
}

const std::string& Store::path() const {
    return state_->path;
}
const std::optional<std::string>& Store::movedAside() const {
    return state_->movedAside;
}
bool Store::onDisk() const {
    return state_->db != nullptr;
}
int Store::failedCommits() const {
    return state_->failedCommits;
}

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

} // namespace engine
