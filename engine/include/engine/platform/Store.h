#pragma once
// The key-value store: one SQLite file of key, kind and value, held in memory and written through.
//
// Every set() changes memory at once. The changes of a frame are committed in one transaction by commit()
// at the end of that frame (the owner registers it as an engine after-update hook: the game's start-up
// does), and flush() commits on demand (exit paths). A crash therefore loses at most the frame in progress.
// A damaged or foreign file is copied aside byte for byte before anything writes to it (with its journal,
// the file alone is tried next), never overwritten; a file another program holds locked is no damage: the
// changes wait in memory and are written once it is free; any other failed commit is logged and retried at
// the next frame. No frame ever waits on the file.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/StoreValue.h"

namespace engine {

class Store {
  public:
    // Opens the file at `path`, creating it (and nothing else) when missing. Never fails: an unreadable
    // file is kept aside and the store starts empty; a file that cannot be opened leaves the store in
    // memory for now, and every commit tries again. An empty path keeps the store in memory for good.
    explicit Store(std::string path);
    ~Store(); // commits what is pending
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The per-user data directory of the application (SDL_GetPrefPath: $XDG_DATA_HOME/<app>/ on Linux),
    // with a trailing '/'; created when missing. "" when there is none.
    static std::string dataDirectory(const std::string& appName);

    StoreValue get(std::string_view key) const;
    bool has(std::string_view key) const { return !get(key).isAbsent(); }
    // Setting an absent value erases the key. Setting the value a key already holds changes nothing. A
    // value that would not read back as itself (storecodec::storable) is refused with a log line.
    void set(std::string_view key, StoreValue value);
    // Erases every key; the file follows at the next commit.
    void clear();
    std::vector<std::string> keys() const; // sorted
    std::size_t size() const;

    // Changes made since the last successful commit.
    bool dirty() const;
    // Writes the pending changes in one transaction. False (changes kept for the next try) on failure.
    bool commit();
    // Commits and checkpoints the journal into the main file (the exit paths); waits up to a second for a
    // lock another program holds.
    bool flush();
    // Folds the journal into the file after the next commit, on a thread of its own, so no frame waits
    // on the disk's sync (the game does so at every level change, so a damaged journal loses at most the
    // level in progress).
    void checkpoint();
    // Waits until the folds asked for have run (flush does).
    void settle();

    // Every key and value as storecodec::dumpJson writes them.
    std::string dumpJson() const;

    const std::string& path() const;
    // Where an unreadable file was moved when this store was opened, if it was.
    const std::optional<std::string>& movedAside() const;
    // Whether the file is open (false: the store lives in memory only for now).
    bool onDisk() const;
    // Another program holds the file locked; the changes wait in memory.
    bool inUse() const;
    // Commits that have failed in a row (0 after a success).
    int failedCommits() const;

    struct State;

  private:
    std::shared_ptr<State> state_;
};

// UTC wall time as "YYYYMMDDTHHMMSSZ", for file names and first-unlock stamps (never for game logic).
std::string utcStamp();

} // namespace engine
