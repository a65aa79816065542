// The store's file as the game finds it: whatever bytes are there. The store must either read it or
// move it aside untouched and start empty; and whatever it then writes must read back as written.
#include <filesystem>
#include <string>

#include "Fuzz.h"
#include "engine/platform/Store.h"

namespace fuzz {

namespace {

// Bytes of the file header that SQLite itself rewrites when it switches the journal mode (format
// versions, change counter, version stamps); everything else must survive a move aside as it was.
bool sameFileContent(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bool header = i == 18 || i == 19 || (i >= 24 && i < 28) || (i >= 92 && i < 100);
        if (!header && a[i] != b[i]) return false;
    }
    return true;
}

} // namespace

int storeFile(const std::uint8_t* data, std::size_t size) {
    const std::string path = scratchDir() + "/store.db";
    writeFile(path, data, size);
    const std::string original(reinterpret_cast<const char*>(data), size);

    const engine::Store::Options options{.commitEachFrame = false};
    std::string written;
    {
        engine::Store store(path, options);
        if (const auto& aside = store.movedAside()) {
            check(std::filesystem::exists(*aside), "an unreadable file is moved, not deleted");
            check(sameFileContent(readFile(*aside), original), "an unreadable file is moved aside unchanged");
            check(store.size() == 0, "the store starts empty after moving a file aside");
        }
        for (const std::string& key : store.keys()) check(store.has(key), "every listed key reads");
        (void)store.dumpJson();

        // A write over whatever was read: one new key, one changed, one erased.
        const auto keys = store.keys();
        store.set("fuzz probe", engine::StoreValue(std::vector<engine::StorePoint>{{1.5, -2}, {0, 1e300}}));
        if (!keys.empty()) store.set(keys.front(), "changed");
        if (keys.size() > 1) store.set(keys.back(), engine::StoreValue::absent());
        if (!store.flush()) return 0; // unavailable: memory carries on, nothing to read back
        written = store.dumpJson();
    }
    engine::Store again(path, options);
    check(!again.movedAside(), "a file the store has written reads back");
    check(again.dumpJson() == written, "the file holds what the store wrote");
    return 0;
}

} // namespace fuzz
