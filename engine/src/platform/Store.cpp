#include "engine/platform/Store.h"

#include <SDL.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/Log.h"
#include "engine/platform/StoreValue.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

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

// A file that stays unusable is retried every frame; it is reported once, then every ten seconds' worth.
constexpr int kReportEvery = 600;
// The one wait the store allows itself: at start, so that a lock held for a moment (another program's
// checkpoint) does not count as one held for good, and at exit, so that the last frames reach the file.
// Every frame in between tries without waiting.
constexpr int kStartWaitMs = 250;
constexpr int kExitWaitMs = 1000;

bool busy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool damage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// What the file at a path is, found with a read-only connection, so that a file that is not ours is never
// written (SQLite folds a journal into its file when the last writer closes, which would change the very
// file that is to be kept aside).
struct Verdict {
    enum Kind { Missing, Ours, Damaged, Locked, Unavailable } kind = Missing;
    std::string why;
};

std::string errorOf(sqlite3* db, int rc) {
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

// Only the one table, key the sole primary key: another layout would keep a second row per key, or a
// table the store does not know would be taken over.
std::optional<std::string> foreignLayout(sqlite3* db, int& rc) {
    Statement tables;
    rc = sqlite3_prepare_v2(db, "SELECT type, name FROM sqlite_schema", -1, &tables.stmt, nullptr);
    if (rc != SQLITE_OK) return std::nullopt;
    bool any = false, store = false;
    while ((rc = sqlite3_step(tables.stmt)) == SQLITE_ROW) {
        any = true;
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(tables.stmt, 0));
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(tables.stmt, 1));
        if (name && std::string_view(name) == "store") store = type && std::string_view(type) == "table";
    }
    if (rc != SQLITE_DONE) return std::nullopt;
    rc = SQLITE_OK;
    if (!any) return std::nullopt; // a new database: the store makes its table
    if (!store) return "no \"store\" table";
    // (a view or an index of that name counts as no table)

    Statement columns;
    rc = sqlite3_prepare_v2(db, "PRAGMA table_info(store)", -1, &columns.stmt, nullptr);
    if (rc != SQLITE_OK) return std::nullopt;
    std::map<std::string, int> keyed; // column name -> its place in the primary key
    while ((rc = sqlite3_step(columns.stmt)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.stmt, 1));
        keyed[name ? name : ""] = sqlite3_column_int(columns.stmt, 5);
    }
    if (rc != SQLITE_DONE) return std::nullopt;
    rc = SQLITE_OK;
    const std::map<std::string, int> ours{{"key", 1}, {"kind", 0}, {"value", 0}};
    if (keyed != ours) return "a \"store\" table of another layout";
    return std::nullopt;
}

Verdict inspect(const std::string& path, int waitMs) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return ec ? Verdict{Verdict::Unavailable, ec.message()} : Verdict{};
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    Verdict v{Verdict::Ours, {}};
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, waitMs);
        // The full check, not the quick one: a file whose rows are out of key order passes the quick
        // check, reads, and then loses writes (a replaced or erased key is not found where it should be).
        Statement check;
        rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &check.stmt, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(check.stmt);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
            const std::string verdict = text ? text : "?";
            rc = SQLITE_OK;
            if (verdict != "ok") v = {Verdict::Damaged, "fails its check: " + verdict};
        }
        if (rc == SQLITE_OK && v.kind == Verdict::Ours) {
            if (auto foreign = foreignLayout(db, rc)) v = {Verdict::Damaged, "holds " + *foreign};
        }
    }
    if (rc != SQLITE_OK) {
        const std::string why = errorOf(db, rc);
        v = busy(rc)     ? Verdict{Verdict::Locked, why}
            : damage(rc) ? Verdict{Verdict::Damaged, "is unreadable: " + why}
                         : Verdict{Verdict::Unavailable, why};
    }
    sqlite3_close_v2(db);
    return v;
}

// Folds the journal into the file on a thread of its own, with a connection of its own for each fold: the
// fold syncs the file, which on a disk takes milliseconds that no frame can spare. A passive checkpoint
// runs beside the frame's writers and waits on no one; the thread writes no log (the log is the frame
// loop's), so the store reports a failed fold at its next commit.
class Checkpointer {
  public:
    ~Checkpointer() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

    void request(const std::string& path) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            path_ = path;
            due_ = true;
        }
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        wake_.notify_one();
    }

    // Waits until every fold asked for has run.
    void settle() {
        std::unique_lock<std::mutex> lock(mutex_);
        settled_.wait(lock, [this] { return (!due_ && !busy_) || !thread_.joinable(); });
    }

    // The outcome of the last fold that failed, once; SQLITE_OK when there is none to tell.
    int takeFailure() { return failure_.exchange(SQLITE_OK); }

  private:
    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return due_ || stop_; });
            if (stop_) return;
            due_ = false;
            busy_ = true;
            const std::string path = path_;
            lock.unlock();
            sqlite3* db = nullptr;
            int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr); // never creates
            // A new connection reads the file, and so learns it is in WAL mode, only with its first
            // statement.
            if (rc == SQLITE_OK)
                rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
            if (rc == SQLITE_OK)
                rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            sqlite3_close_v2(db);
            if (rc != SQLITE_OK && !busy(rc)) failure_ = rc;
            lock.lock();
            busy_ = false;
            settled_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, settled_;
    std::thread thread_;
    std::string path_;
    bool due_ = false, busy_ = false, stop_ = false;
    std::atomic<int> failure_{SQLITE_OK};
};

void removeJournal(const std::string& path) {
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(path + suffix, ec);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// The store

struct Store::State {
    std::string path;
    std::unordered_map<std::string, StoreValue> values;
    std::unordered_set<std::string> pending; // keys changed since the last commit
    bool cleared = false;                    // clear() since the last commit
    bool fullWrite = false;                  // the file is behind memory as a whole (made anew)
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    std::optional<std::string> movedAside;
    int failedCommits = 0;
    bool fileRead = false;      // memory holds the file's rows, or there was no file to read
    bool foreignKeys = false;   // the file holds rows under keys that are no text; the next commit drops them
    bool checkpointDue = false; // fold the journal into the file after the next commit
    bool inUse = false;         // another program holds the file; said once, until it is free again
    bool quiet = false;         // a retry between two reports
    std::unique_ptr<Checkpointer> checkpointer;

    ~State() {
        checkpointer.reset(); // its connection closes before the store's own, which folds the rest
        close();
    }

    bool memoryOnly() const { return path.empty(); }

    void close() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(erase);
        upsert = erase = nullptr;
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    bool dirty() const { return cleared || fullWrite || foreignKeys || !pending.empty(); }

    std::string lastError() const { return db ? sqlite3_errmsg(db) : "no database"; }

    template <typename... Args> void report(const Args&... args) const {
        if (!quiet) log::error(args...);
    }

    void inUseNow(const std::string& why) {
        if (!inUse)
            log::error("store: ", path, " is in use by another program (", why,
                       "); the game plays on and writes its changes once the file is free");
        inUse = true;
    }

    // Keeps the file (and its journal) aside byte for byte under a name not taken yet, before anything
    // writes to it. The copy stays; the caller then decides what takes the path.
    bool keepAside(const std::string& why, bool journal) {
        std::string base = path + ".corrupt-" + utcStamp();
        std::string target = base;
        std::error_code ec;
        for (int n = 1; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n)
            target = base + "-" + std::to_string(n);
        bool ok = fs::copy_file(path, target, ec);
        if (ok && journal) ok = fs::copy_file(path + "-wal", target + "-wal", ec);
        if (!ok) {
            report("store: ", path, " ", why, "; cannot keep a copy (", ec.message(),
                   "), so it is left alone and the store keeps to memory");
            fs::remove(target, ec);
            fs::remove(target + "-wal", ec);
            return false;
        }
        movedAside = target;
        log::error("store: ", path, " ", why, "; moved to ", target);
        return true;
    }

    // Finds out what the file is and opens it for writing when it is ours, first keeping a damaged file
    // aside: with its journal, the file is then tried alone (the last checkpointed state), and only when
    // that fails too is a new store made.
    Verdict::Kind attach(int waitMs) {
        std::error_code ec;
        // A read-only look may leave an empty journal behind; only one that was there counts.
        const bool hadJournal = fs::exists(path + "-wal", ec);
        Verdict v = inspect(path, waitMs);
        if (!hadJournal) removeJournal(path);
        if (v.kind == Verdict::Missing && (fs::exists(path + "-wal", ec) || fs::exists(path + "-shm", ec))) {
            // A journal whose file is gone belongs to nothing; kept aside, it cannot be laid over a new one.
            for (const char* suffix : {"-wal", "-shm"}) {
                const std::string from = path + suffix;
                if (fs::exists(from, ec)) fs::rename(from, path + ".corrupt-" + utcStamp() + suffix, ec);
            }
            log::error("store: a journal without its file beside ", path, " was moved aside");
        }
        if (v.kind == Verdict::Damaged) {
            if (!keepAside(v.why, hadJournal)) return Verdict::Unavailable;
            removeJournal(path);
            v = hadJournal ? inspect(path, 0) : Verdict{Verdict::Damaged, v.why};
            removeJournal(path);
            if (v.kind == Verdict::Ours) {
                log::error("store: the file alone reads; the save as last folded into it is kept");
            } else {
                fs::remove(path, ec);
                if (ec) {
                    report("store: cannot replace ", path, ": ", ec.message());
                    return Verdict::Unavailable;
                }
                log::error("store: starting with an empty store");
                v = {};
            }
        }
        if (v.kind == Verdict::Locked) {
            inUseNow(v.why);
            return v.kind;
        }
        if (v.kind == Verdict::Unavailable) {
            report("store: cannot open ", path, ": ", v.why);
            return v.kind;
        }
        return openWritable();
    }

    void open() {
        if (memoryOnly()) {
            fileRead = true;
            return;
        }
        if (attach(kStartWaitMs) == Verdict::Unavailable)
            log::error("store: keeping the store in memory; every commit will try the file again");
    }

    Verdict::Kind openWritable() {
        close();
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // WAL: a commit is complete once its frames are in the journal, so killing the process never
        // loses it; NORMAL leaves the fsync to the checkpoints.
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = readRows();
        if (rc == SQLITE_OK &&
            (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO store(key, kind, value) VALUES(?, ?, ?)", -1,
                                &upsert, nullptr) != SQLITE_OK ||
             sqlite3_prepare_v2(db, "DELETE FROM store WHERE key = ?", -1, &erase, nullptr) != SQLITE_OK))
            rc = sqlite3_errcode(db);
        if (rc == SQLITE_OK) {
            if (inUse) log::info("store: ", path, " is free again");
            inUse = false;
            return Verdict::Ours;
        }
        const std::string why = lastError();
        close();
        if (busy(rc)) {
            inUseNow(why);
            return Verdict::Locked;
        }
        report("store: cannot use ", path, ": ", why);
        return Verdict::Unavailable;
    }

    // Reads the file's rows into memory. A file read only now (it was locked or unavailable at start) has
    // its rows taken in under this run's changes, which then go on top of it; a wipe in this run drops
    // them. Rows under a key that is no text (another program's writes) count as that text key, unless a
    // text row for it exists, which is the store's own, newer write.
    int readRows() {
        if (fileRead) {
            fullWrite = true; // the file was read before and may have changed under the store since
            return SQLITE_OK;
        }
        Statement select;
        int rc = sqlite3_prepare_v2(db,
                                    "SELECT key, kind, value, typeof(key) <> 'text' FROM store "
                                    "ORDER BY typeof(key) <> 'text'",
                                    -1, &select.stmt, nullptr);
        if (rc != SQLITE_OK) return rc;
        const bool merge = !values.empty() || !pending.empty() || cleared;
        std::unordered_set<std::string> seen;
        std::size_t taken = 0;
        while ((rc = sqlite3_step(select.stmt)) == SQLITE_ROW) {
            auto column = [&](int i) {
                const void* p = sqlite3_column_blob(select.stmt, i);
                int n = sqlite3_column_bytes(select.stmt, i);
                return std::string_view(p ? static_cast<const char*>(p) : "", static_cast<std::size_t>(n));
            };
            std::string key(column(0));
            const bool foreign = sqlite3_column_int(select.stmt, 3) != 0;
            foreignKeys |= foreign;
            if (!seen.insert(key).second) continue; // a second row of one key: the text row holds
            StoreValue v;
            if (!storecodec::decode(column(1), column(2), v)) {
                log::warn("store: skipping unreadable value of \"", key, "\" (kind ", std::string(column(1)),
                          ")");
                continue;
            }
            if (cleared || pending.count(key)) continue; // this run's change goes on top
            if (foreign) pending.insert(key);            // rewritten under its text key
            values[std::move(key)] = std::move(v);
            ++taken;
        }
        if (rc != SQLITE_DONE) return rc;
        if (merge && taken > 0)
            log::info("store: ", path, " read now (", taken, " keys); this run's changes go on top of it");
        fileRead = true;
        return SQLITE_OK;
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
        } else if (foreignKeys) {
            if (!exec(db, "DELETE FROM store WHERE typeof(key) <> 'text'")) return false;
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
        if (!db || fs::exists(path, ec) || ec) return;
        log::warn("store: ", path, " was removed while running; writing it anew from memory");
        close();
        fullWrite = true;
    }

    bool commit(int waitMs = 0) {
        if (memoryOnly()) {
            pending.clear();
            cleared = fullWrite = foreignKeys = checkpointDue = false;
            return true;
        }
        reopenIfRemoved();
        if (!dirty() && !checkpointDue) return true;
        quiet = failedCommits % kReportEvery != 0;
        const bool attached = db || attach(waitMs) == Verdict::Ours;
        quiet = false;
        if (!attached) return commitFailed(inUse ? std::string() : "the file cannot be opened");
        if (!dirty()) return checkpoint();
        sqlite3_busy_timeout(db, waitMs);
        int rc = writeTransaction();
        if (busy(rc) && checkpointer) {
            // The store's own fold of the journal holds the file for a moment now and then: wait for the
            // fold, which is no other program, and try once more.
            checkpointer->settle();
            rc = writeTransaction();
        }
        if (rc != SQLITE_OK) {
            if (busy(rc)) {
                inUseNow(lastError());
                return commitFailed({});
            }
            return commitFailed(lastError());
        }
        pending.clear();
        cleared = fullWrite = foreignKeys = false;
        if (inUse)
            log::info("store: ", path, " is free again; the waiting changes are written");
        else if (failedCommits > 0)
            log::info("store: commit to ", path, " works again after ", failedCommits, " failures");
        inUse = false;
        failedCommits = 0;
        return checkpoint();
    }

    // One transaction that writes every pending change; rolled back whole when any step fails.
    int writeTransaction() {
        int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            if (!writeAll()) rc = sqlite3_errcode(db);
            if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) exec(db, "ROLLBACK");
        }
        return rc;
    }

    // Hands a due fold of the journal to the checkpointer; what it cannot fold now (a reader in the way)
    // the next one does.
    bool checkpoint() {
        if (checkpointer)
            if (const int rc = checkpointer->takeFailure(); rc != SQLITE_OK)
                log::warn("store: checkpoint of ", path, " failed: ", sqlite3_errstr(rc));
        if (!checkpointDue || !db) return true;
        checkpointDue = false;
        if (!checkpointer) checkpointer = std::make_unique<Checkpointer>();
        checkpointer->request(path);
        return true;
    }

    // Changes stay in memory for the next try. A lock was said once when it began (an empty `why`); any
    // other failure now and then.
    bool commitFailed(const std::string& why) {
        if (!why.empty() && failedCommits % kReportEvery == 0)
            log::error("store: commit to ", path, " failed (", why,
                       "); the changes stay in memory and are retried");
        ++failedCommits;
        return false;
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
    if (!storecodec::storable(value)) {
        std::string json;
        storecodec::appendJson(json, value);
        log::error("store: refusing \"", key, "\" = ", json, ": it would not read back as written");
        return;
    }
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
    s.pending.insert(std::move(k));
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

void Store::checkpoint() {
    state_->checkpointDue = true;
}

void Store::settle() {
    if (state_->checkpointer) state_->checkpointer->settle();
}

bool Store::flush() {
    if (!state_->commit(kExitWaitMs)) return false;
    settle();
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
bool Store::inUse() const {
    return state_->inUse;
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
