#pragma once
// The fuzz targets. Each entry takes one input as libFuzzer hands it over and returns 0; a fault shows
// as a sanitizer report or a failed check (which aborts with a line saying what broke). The same entries
// run under libFuzzer (fuzz_<target>, clang builds) and in the corpus replay (fuzz_replay, every build).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

// One file of the store as the game finds it on disk.
int storeFile(const std::uint8_t* data, std::size_t size);
// The store's file and the journal a crash left beside it: a 4-byte big-endian length of the file, the
// file, then the journal.
int storeJournal(const std::uint8_t* data, std::size_t size);
// One row of the store: "kind\0value" (no NUL: the whole input is the kind, the value is empty).
int storeValue(const std::uint8_t* data, std::size_t size);
// The item data files as start-up reads them and as the build checks them.
int itemData(const std::uint8_t* data, std::size_t size);
// A level document, parsed and then built and played for a few frames.
int levelLoad(const std::uint8_t* data, std::size_t size);
// The save as the game loads it into the character sheet: records of [key index][kind][length][bytes]
// over the keys bound to fields.
int saveLoad(const std::uint8_t* data, std::size_t size);

// A sync message as a peer posts it.
int peerMessage(const std::uint8_t* data, std::size_t size);
// An account server's reply body, as the account form shows it.
int accountReply(const std::uint8_t* data, std::size_t size);
// A datagram from the service's address to a joined member of the peer group, and one to a member
// whose join is under way: a fill byte (bit 0: write in the member's own token or nonce), then the
// datagram.
int groupDatagram(const std::uint8_t* data, std::size_t size);
int groupWelcome(const std::uint8_t* data, std::size_t size);

// Every target by the name of its corpus directory (fuzz/corpus/<name>/).
struct Target {
    std::string_view name;
    Entry run;
};
std::span<const Target> targets();
const Target* findTarget(std::string_view name);

// Aborts with `what` when `ok` is false. Kept in release builds, unlike assert.
void check(bool ok, const char* what);

// A private directory for the input's files, emptied on every call (so that nothing from the previous
// input is found) and removed at exit. Prefers /dev/shm: the store syncs its file on flush.
std::string scratchDir();
// The game's data directory for this process (XDG_DATA_HOME points there from the first call), so that
// no harness ever touches a player's save. Removed at exit.
const std::string& dataHome();
void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size);
std::string readFile(const std::string& path);

// Quiets the engine's log on stderr (a fuzzer runs millions of inputs that each log a line).
void quietLog();

} // namespace fuzz
