// The store's file as the game finds it: whatever bytes are there, and after a crash its journal beside
// it. The store must either read them or move them aside untouched and start empty; and whatever it then
// writes must read back as written.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Fuzz.h"
#include "engine/platform/Store.h"

namespace fuzz {

namespace {

// Bytes of the file header that SQLite itself rewrites when it switches the journal mode or writes
// (format versions, change counter, database size, version stamps); everything else must survive a move
// aside as it was.
bool sameFileContent(const std::string& a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bool header = i == 18 || i == 19 || (i >= 24 && i < 32) || (i >= 92 && i < 100);
        if (!header && a[i] != b[i]) return false;
    }
    return true;
}

void openStore(std::string_view file, std::optional<std::string_view> journal) {
    const std::string path = scratchDir() + "/store.db";
    writeFile(path, reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
    if (journal)
        writeFile(path + "-wal", reinterpret_cast<const std::uint8_t*>(journal->data()), journal->size());

    std::string written;
    {
        engine::Store store(path);
        if (const auto& aside = store.movedAside()) {
            check(std::filesystem::exists(*aside), "an unreadable file is moved, not deleted");
            check(sameFileContent(readFile(*aside), file), "an unreadable file is moved aside unchanged");
            // With a journal, the pair is kept aside and the file alone is tried next: the store holds
            // what the file alone holds, or nothing.
            if (journal)
                check(readFile(*aside + "-wal") == *journal, "its journal is moved aside unchanged");
            else
                check(store.size() == 0, "the store starts empty after moving a file aside");
        }
        for (const std::string& key : store.keys()) check(store.has(key), "every listed key reads");
        (void)store.dumpJson();

        // A write over whatever was read: one new key, one changed, one erased.
        const auto keys = store.keys();
        store.set("fuzz probe", engine::StoreValue(std::vector<engine::StorePoint>{{1.5, -2}, {0, 1e300}}));
        if (!keys.empty()) store.set(keys.front(), "changed");
        if (keys.size() > 1) store.set(keys.back(), engine::StoreValue::absent());
        if (!store.flush()) return; // unavailable: memory carries on, nothing to read back
        written = store.dumpJson();
    }
    engine::Store again(path);
    check(!again.movedAside(), "a file the store has written reads back");
    check(again.dumpJson() == written, "the file holds what the store wrote");
}

} // namespace

int storeFile(const std::uint8_t* data, std::size_t size) {
    openStore({reinterpret_cast<const char*>(data), size}, std::nullopt);
    return 0;
}

int storeJournal(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.size() < 4) return 0;
    const std::size_t fileSize =
        (std::size_t(std::uint8_t(input[0])) << 24) | (std::size_t(std::uint8_t(input[1])) << 16) |
        (std::size_t(std::uint8_t(input[2])) << 8) | std::size_t(std::uint8_t(input[3]));
    const std::string_view rest = input.substr(4);
    const std::string_view file = rest.substr(0, std::min(fileSize, rest.size()));
    openStore(file, rest.substr(file.size()));
    return 0;
}

} // namespace fuzz
