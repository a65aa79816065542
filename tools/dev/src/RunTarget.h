#pragma once
// What `vh2dev run` runs in the headless shell. The demo scene registers itself with priority 0; the
// game's start-up registers its own target with a higher priority and is run instead.
//
//     static vh2dev::RunTargetRegistrar game_({"game", 10, makeGameHooks, true, vh2dev::dumpSaveStore,
//                                              vh2dev::loadSaveStore, vh2dev::gameTraceLine});
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "RunSpawns.h"
#include "engine/platform/Shell.h"
#include "testing/TestFoe.h"

namespace vh2dev {

struct RunRequest {
    std::string level;         // "": from start-up; else straight into the play scene of that level
    bool online = false;       // the online option is on from the first scene
    bool accountForm = false;  // the title shows the account form
    std::vector<FoeSpec> foes; // test opponents put into that play scene once it has begun
    std::vector<Spawn> spawns; // laid into that play scene once it has begun
};

struct RunTarget {
    std::string name;
    int priority = 0;
    // The target's hooks for the shell; boot starts it as the request says.
    std::function<engine::ShellHooks(const RunRequest&)> hooks;
    bool levels = false; // whether RunRequest::level can be honoured
    // Writes the store as JSON ({"key": {"kind": "...", "value": ...}}); empty when there is none.
    std::function<bool(const std::string& path)> dumpStore;
    // Writes the keys of such a JSON file into the store, before boot; empty when there is none.
    std::function<bool(const std::string& path)> loadStore;
    // One JSON line about frame `n`, after its update (--trace); empty when there is none.
    std::function<std::string(std::uint64_t n)> trace;
};

std::vector<RunTarget>& runTargets();

// Writes the game's save store (under $XDG_DATA_HOME, which --data-dir sets) as JSON; the targets'
// usual dumpStore.
bool dumpSaveStore(const std::string& path);
// Reads such a dump into the game's save store and commits it; false (after saying why) when the file
// cannot be read or holds anything but the dump's entries, and then nothing is written.
bool loadSaveStore(const std::string& path);
// The game's trace line (run_trace.cpp).
std::string gameTraceLine(std::uint64_t frame);

struct RunTargetRegistrar {
    explicit RunTargetRegistrar(RunTarget target) { runTargets().push_back(std::move(target)); }
};

} // namespace vh2dev
