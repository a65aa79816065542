#pragma once
// The classes of static state (Global, PlayerStats) define their fields, restoreStart() and
// describeState() from one list each (VH2_STATIC_STATE below); describeState() gives "name=value" lines,
// so two states can be compared field by field in a test.
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Canvas.h"

namespace statetext {

inline std::string value(bool v) {
    return v ? "true" : "false";
}
inline std::string value(std::int32_t v) {
    return std::to_string(v);
}
inline std::string value(std::uint32_t v) {
    return std::to_string(v);
}
inline std::string value(double v) {
    std::ostringstream s;
    s.precision(17);
    s << v;
    return s.str();
}
inline std::string value(const std::string& v) {
    return "\"" + v + "\"";
}
inline std::string value(const std::optional<std::string>& v) {
    return v ? value(*v) : "unset";
}
inline std::string value(const std::vector<std::string>& v) {
    std::string out = "[";
    for (const std::string& s : v) out += (out.size() > 1 ? ", " : "") + value(s);
    return out + "]";
}
inline std::string value(const engine::Canvas& v) {
    return std::to_string(v.width()) + "x" + std::to_string(v.height());
}
template <typename T> std::string value(const std::shared_ptr<T>& v) {
    return v ? "set" : "null";
}

template <typename T> void add(std::string& out, std::string_view name, const T& v) {
    out.append(name);
    out += '=';
    out += value(v);
    out += '\n';
}

} // namespace statetext

// Defines each field of a class of static state from its list, LIST(F, C) calling F(C, type, field, start)
// once per field, and the class's restoreStart() and describeState() from the same list.
#define VH2_STATE_DEFINE_(C, type, field, start) type C::field = start;
#define VH2_STATE_RESTORE_(C, type, field, start) C::field = start;
#define VH2_STATE_DESCRIBE_(C, type, field, start) statetext::add(out, #field, C::field);
#define VH2_STATIC_STATE(C, LIST)                                                                            \
    LIST(VH2_STATE_DEFINE_, C)                                                                               \
    void C::restoreStart(){LIST(VH2_STATE_RESTORE_, C)} std::string C::describeState() {                     \
        std::string out;                                                                                     \
        LIST(VH2_STATE_DESCRIBE_, C)                                                                         \
        return out;                                                                                          \
    }
