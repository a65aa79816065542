/*
 * Collects enumeration constants as they are constructed and turns them into lookup tables once
 * their type is registered. The constructor queues each constant under its type, registerType()
 * checks the queue and moves it into a table, and constantsOf() and parse() read only those
 * tables. A type therefore can't be looked up before registration, and takes no more constants
 * after it. Misuse is logged and remembered rather than thrown.
 */
#include "Enum.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <unordered_map>

#include "engine/Log.h"

namespace {

struct Table {
    std::vector<const Enum*> byIndex;
    std::unordered_map<std::string, const Enum*> byName; // lower-case name -> constant
};

// A type's constants sit in `pending` until registration succeeds, then in `tables`. The pointers
// don't own the constants, which must outlive their use here.
struct Registry {
    std::map<std::type_index, std::vector<Enum*>> pending;
    std::map<std::type_index, Table> tables;
    std::map<std::type_index, std::string> names;
    std::string lastError;
};

// Built on first use, so constants defined in any order of static set-up find it.
Registry& registry() {
    static Registry r;
    return r;
}

// Folds ASCII letters only; other bytes pass through unchanged, whatever the locale.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string typeName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && readable ? readable : type.name();
    // The demangler allocates its result with malloc, so it is released with free, which accepts
    // null after a failure.
    std::free(readable);
    return out;
}

void misuse(std::string message) {
    engine::log::error(message);
    registry().lastError = std::move(message);
}

} // namespace

const std::string& Enum::lastError() {
    return registry().lastError;
}

Enum::Enum(Type type, const char* declaredName) : declared_(declaredName) {
    Registry& r = registry();
    if (r.tables.count(type.type)) {
        misuse(std::string("Enum constants can only be constructed as static consts in their own enum class "
                           "(bad type=\u2019") +
               type.name + "\u2019)");
        return;
    }
    auto& list = r.pending[type.type];
    // The list's size before the append is the position: the first constant gets 0, the second 1.
    index_ = static_cast<std::int32_t>(list.size());
    list.push_back(this);
    r.names.emplace(type.type, type.name);
}

bool Enum::registerType(std::type_index type, const char* qualifiedName) {
    Registry& r = registry();
    if (r.tables.count(type)) {
        misuse(std::string("Can\u2019t initialize enum twice (type=\u2019") + qualifiedName + "\u2019)");
        return false;
    }
    auto it = r.pending.find(type);
    if (it == r.pending.end() || it->second.empty()) {
        misuse(std::string("Can\u2019t have an enum without any constants (type=\u2019") + qualifiedName +
               "\u2019)");
        return false;
    }
    // The class is checked here and not in the constructor because, while the Enum base is being
    // built, typeid would report Enum itself. The whole list is checked before anything is
    // changed, so a mismatch leaves no half-filled table.
    for (Enum* e : it->second) {
        if (std::type_index(typeid(*e)) != type) {
            auto named = r.names.find(std::type_index(typeid(*e)));
            misuse(std::string("Constant type \u2018") +
                   (named != r.names.end() ? named->second : typeName(typeid(*e))) +
                   "\u2019 does not match its enum class \u2018" + qualifiedName + "\u2019");
            return false;
        }
    }
    Table table;
    for (Enum* e : it->second) {
        e->name_ = e->declared_;
        table.byIndex.push_back(e);
        table.byName[lower(e->name_)] = e; // a later name equal but for case replaces the earlier
    }
    r.pending.erase(it);
    r.tables.emplace(type, std::move(table));
    return true;
}

const std::vector<const Enum*>* Enum::constantsOf(std::type_index type) {
    auto it = registry().tables.find(type);
    // The pointer stays valid after later registrations: map nodes don't move and no table is
    // erased.
    return it == registry().tables.end() ? nullptr : &it->second.byIndex;
}

const Enum* Enum::parse(std::type_index type, std::string_view name, bool caseSensitive) {
    auto it = registry().tables.find(type);
    if (it == registry().tables.end()) return nullptr;
    auto found = it->second.byName.find(lower(name));
    if (found == it->second.byName.end()) return nullptr;
    // The lookup ignores case, so exact spelling is tested afterwards: "red" finds Red but is
    // turned down when caseSensitive is set.
    if (caseSensitive && found->second->Name() != name) return nullptr;
    return found->second;
}
