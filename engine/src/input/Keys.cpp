/*
 * Converts between Key values and their names through one table that the VH2_KEYS macro fills.
 * keyName drops the spaces but keeps the case, while keyFromName ignores both, so a name from
 * keyName can be looked up again.
 */
#include "engine/input/Keys.h"

#include <cctype>

namespace engine {
namespace {

struct Entry {
    Key key;
    const char* name;
};

constexpr Entry kKeys[] = {
#define VH2_KEY_ENTRY(id, value, name, sdl) {Key::id, name},
    VH2_KEYS(VH2_KEY_ENTRY)
#undef VH2_KEY_ENTRY
};

// Lower case without spaces: the form names are compared in.
std::string fold(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ' ') out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

} // namespace

std::string keyName(Key key) {
    for (const Entry& e : kKeys)
        if (e.key == key) {
            std::string out;
            for (const char* p = e.name; *p; ++p)
                if (*p != ' ') out.push_back(*p);
            return out;
        }
    return {};
}

std::optional<Key> keyFromName(std::string_view name) {
    const std::string wanted = fold(name);
    // An empty name, or one of spaces alone, names no key and skips the table.
    if (wanted.empty()) return std::nullopt;
    for (const Entry& e : kKeys)
        if (fold(e.name) == wanted) return e.key;
    return std::nullopt;
}

} // namespace engine
