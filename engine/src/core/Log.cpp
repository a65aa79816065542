/*
 * Keeps the latest log lines in memory and passes each new one to stderr, if its level is high
 * enough, and to an observer. All of this lives in one State, and each function that touches it
 * takes its mutex first. write() stores and prints under the lock but calls the observer after
 * releasing it.
 */
#include "engine/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <set>

namespace engine::log {
namespace {

constexpr std::size_t kRing = 200;

struct State {
    std::mutex mutex; // lines may come from a store or network thread
    std::deque<std::string> ring;
    Level stderrLevel = Level::Debug;
    std::function<void(Level, const std::string&)> observer;
    std::set<std::string, std::less<>> seen; // the keys of firstTime
};

State& state() {
    static State s;
    return s;
}

const char* tag(Level level) {
    switch (level) {
    case Level::Debug:
        return "debug";
    case Level::Info:
        return "info";
    case Level::Warn:
        return "warn";
    case Level::Error:
        return "error";
    }
    return "?";
}

} // namespace

void write(Level level, std::string_view line) {
    State& s = state();
    std::function<void(Level, const std::string&)> observer;
    std::string text(line);
    {
        std::lock_guard lock(s.mutex);
        s.ring.push_back(text);
        // The 201st line pushes out the first. Lines below stderrLevel are kept here too.
        if (s.ring.size() > kRing) s.ring.pop_front();
        if (level >= s.stderrLevel) std::fprintf(stderr, "[%s] %s\n", tag(level), text.c_str());
        observer = s.observer;
    }
    // Runs on a copy with the mutex released: std::mutex is not recursive, so an observer that
    // calls recent() would otherwise deadlock.
    if (observer) observer(level, text);
}

bool firstTime(std::string_view key) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Test and insert share one lock, so of several threads with the same new key just one gets
    // true.
    if (s.seen.find(key) != s.seen.end()) return false;
    s.seen.emplace(key);
    return true;
}

std::vector<std::string> recent() {
    std::lock_guard lock(state().mutex);
    return {state().ring.begin(), state().ring.end()};
}

std::size_t ringSize() {
    return kRing;
}

void clearRecent() {
    std::lock_guard lock(state().mutex);
    state().ring.clear();
}

void setStderrLevel(Level level) {
    std::lock_guard lock(state().mutex);
    state().stderrLevel = level;
}

void setObserver(std::function<void(Level, const std::string&)> observer) {
    std::lock_guard lock(state().mutex);
    state().observer = std::move(observer);
}

} // namespace engine::log
