#pragma once
// One stored value and its codec: the bytes a value is kept as in the store file, and the JSON dump. No
// file is involved here, so the codec can be tested and fuzzed on its own (engine/platform/Store.h keeps
// the file).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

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

namespace storecodec {

// On disk every value is (kind, bytes): booleans "1"/"0", numbers in the shortest text that reads back
// exactly ("nan", "inf", "-inf" included), texts as they are, points as "x,y;x,y". The kind is
// StoreValue::kindName's.
std::string encode(const StoreValue& v);
// The value of a row; false (out untouched or partly set) for a kind or bytes that are no value, or for a
// value that is not storable.
bool decode(std::string_view kind, std::string_view bytes, StoreValue& out);
// Whether the value reads back as itself once encoded: every value but points with a NaN coordinate
// (NaN equals nothing, so such a list never equals its own copy).
bool storable(const StoreValue& v);

// The JSON of one value: true/false, numbers (non-finite ones as "NaN", "Infinity", "-Infinity"), texts,
// [{"x": .., "y": ..}], null for null or absent.
void appendJson(std::string& out, const StoreValue& v);
// {"key": {"kind": "...", "value": ...}} in key order.
std::string dumpJson(const std::map<std::string, StoreValue>& values);

} // namespace storecodec
} // namespace engine
