#pragma once
// The key-value store: one SQLite file of key, kind and value, held in memory and written through.
//
// Every set() changes memory at once. The changes of a frame are committed in one transaction at the end
// of that frame (the store hooks itself into Engine::afterUpdate when it first changes), and flush()
// commits on demand (exit paths). A crash therefore loses at most the frame in progress. A file that
// cannot be read is moved aside, never overwritten, and the store carries on empty; a failed commit is
// logged and retried at the next frame.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Engine;

struct StorePoint {
    double x = 0, y = 0;
    bool operator==(const StorePoint&) const = default;
};

// One stored value. Absent (never written, or erased) is distinct from every stored kind.
class StoreValue {
  public:
    enum class Kind { Absent, Null, Boolean, Number, Text, Points };

    StoreValue() = default; // absent
    StoreValue(std::nullptr_t) : kind_(Kind::Null) {}
    StoreValue(bool b) : kind_(Kind::Boolean), number_(b ? 1 : 0) {}
    template <typename T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) StoreValue(T n)
        : kind_(Kind::Number), number_(static_cast<double>(n)) {}
    StoreValue(const char* s) : kind_(Kind::Text), text_(s ? s : "") {}
    StoreValue(std::string s) : kind_(Kind::Text), text_(std::move(s)) {}
    StoreValue(std::string_view s) : kind_(Kind::Text), text_(s) {}
    StoreValue(std::vector<StorePoint> points) : kind_(Kind::Points), points_(std::move(points)) {}

    static StoreValue absent() { return {}; }

    Kind kind() const { return kind_; }
    bool isAbsent() const { return kind_ == Kind::Absent; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isBoolean() const { return kind_ == Kind::Boolean; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isPoints() const { return kind_ == Kind::Points; }

    // The game's presence test: neither absent nor null (false, 0 and "" are present).
    bool present() const { return kind_ != Kind::Absent && kind_ != Kind::Null; }
    // Present and not false, 0, NaN or "". Every non-empty text and every list is truthy.
    bool truthy() const;

    // The value when it has that kind, else the fallback.
    bool boolean(bool fallback = false) const { return kind_ == Kind::Boolean ? number_ != 0 : fallback; }
    double number(double fallback = 0) const { return kind_ == Kind::Number ? number_ : fallback; }
    const std::string& text() const { return text_; } // "" unless a text
    const std::vector<StorePoint>& points() const { return points_; }

    // Same kind and same contents; NaN equals NaN here, so a round trip can be checked.
    bool sameAs(const StoreValue& other) const;

    static const char* kindName(Kind kind);

  private:
    Kind kind_ = Kind::Absent;
    double number_ = 0;
    std::string text_;
    std::vector<StorePoint> points_;
};

class Store {
  public:
    struct Options {
        // Commit at the end of every frame that changed something (through Engine::afterUpdate).
        bool commitEachFrame = true;
    };

    // Opens the file at `path`, creating it (and nothing else) when missing. Never fails: an unreadable
    // file is moved aside and the store starts empty; a file that cannot be created leaves the store in
    // memory only, and every commit tries again.
    explicit Store(std::string path, Options options);
    explicit Store(std::string path) : Store(std::move(path), Options{}) {}
    ~Store(); // commits what is pending
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // The per-user data directory of the application (SDL_GetPrefPath: $XDG_DATA_HOME/<app>/ on Linux),
    // with a trailing '/'; created when missing. "" when there is none.
    static std::string dataDirectory(const std::string& appName);

    StoreValue get(std::string_view key) const;
    bool has(std::string_view key) const { return !get(key).isAbsent(); }
    // Setting an absent value erases the key. Setting the value a key already holds changes nothing.
    void set(std::string_view key, StoreValue value);
    // Erases every key; the file follows at the next commit.
    void clear();
    std::vector<std::string> keys() const; // sorted
    std::size_t size() const;

    // Changes made since the last successful commit.
    bool dirty() const;
    // Writes the pending changes in one transaction. False (changes kept for the next try) on failure.
    bool commit();
    // Commits and checkpoints the journal into the main file (the exit paths).
    bool flush();

    // {"key": {"kind": "...", "value": ...}} with sorted keys; non-finite numbers as "NaN", "Infinity",
    // "-Infinity".
    std::string dumpJson() const;

    const std::string& path() const;
    // Where an unreadable file was moved when this store was opened, if it was.
    const std::optional<std::string>& movedAside() const;
    // Whether the file is open (false: the store lives in memory only for now).
    bool onDisk() const;
    // Commits that have failed in a row (0 after a success).
    int failedCommits() const;

    struct State;

  private:
    std::shared_ptr<State> state_;
};

// UTC wall time as "YYYYMMDDTHHMMSSZ", for file names and first-unlock stamps (never for game logic).
std::string utcStamp();

} // namespace engine
