#pragma once
// The log: every line goes to stderr and to a ring of recent lines that the debug console draws.
#include <cstddef>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Debug, Info, Warn, Error };

// Writes one line. Never throws.
void write(Level level, std::string_view line);

// The most recent lines, oldest first (at most `ringSize()` of them).
std::vector<std::string> recent();
std::size_t ringSize();
void clearRecent();

// Lines below this level are dropped from stderr (the ring keeps them all). Default: Debug.
void setStderrLevel(Level level);

// Extra observer of every line (the debug console, a test); empty to remove.
void setObserver(std::function<void(Level, const std::string&)> observer);

template <typename... Args> std::string concat(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

template <typename... Args> void debug(const Args&... args) {
    write(Level::Debug, concat(args...));
}
template <typename... Args> void info(const Args&... args) {
    write(Level::Info, concat(args...));
}
template <typename... Args> void warn(const Args&... args) {
    write(Level::Warn, concat(args...));
}
template <typename... Args> void error(const Args&... args) {
    write(Level::Error, concat(args...));
}

// True the first time this process asks with `key`, false ever after: for a line that would otherwise
// repeat every frame or every level (a damaged value met again and again).
bool firstTime(std::string_view key);

// A warning written only the first time its key comes up.
template <typename... Args> void warnOnce(std::string_view key, const Args&... args) {
    if (firstTime(key)) write(Level::Warn, concat(args...));
}

} // namespace engine::log
