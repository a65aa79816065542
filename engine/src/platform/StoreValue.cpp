/*
 * Holds the rules for a stored value (truth, equality, kind names) and turns values into bytes and
 * JSON. encode and decode are a pair: the kind travels as a separate word, so the bytes alone do
 * not say what they are. decode checks strictly and reports bad input by returning false. The JSON
 * side only writes; it shares appendNumber with encode but spells the non-finite numbers
 * differently.
 */
#include "engine/platform/StoreValue.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {

// ---------------------------------------------------------------------------------------------------------
// Values

bool StoreValue::truthy() const {
    // Zero, negative zero, NaN and the empty text are false. The text "0" is true, and so is a
    // list of points even when it is empty.
    switch (kind_) {
    case Kind::Absent:
    case Kind::Null:
        return false;
    case Kind::Boolean:
        return number_ != 0;
    case Kind::Number:
        return number_ != 0 && !std::isnan(number_);
    case Kind::Text:
        return !text_.empty();
    case Kind::Points:
        return true;
    }
    return false;
}

// Kinds must match first, so boolean true and the number 1 differ although both are kept in
// number_.
bool StoreValue::sameAs(const StoreValue& other) const {
    if (kind_ != other.kind_) return false;
    switch (kind_) {
    case Kind::Absent:
    case Kind::Null:
        return true;
    case Kind::Boolean:
        return number_ == other.number_;
    case Kind::Number:
        // Plain == would call NaN unequal to itself and 0 equal to -0. Here two NaNs are the same
        // value and the two zeros are not, in line with the encoded text, which keeps the sign of
        // zero.
        return (std::isnan(number_) && std::isnan(other.number_)) ||
               (number_ == other.number_ && std::signbit(number_) == std::signbit(other.number_));
    case Kind::Text:
        return text_ == other.text_;
    case Kind::Points:
        return points_ == other.points_;
    }
    return false;
}

// Apart from "absent" and the fallback these are the words decode accepts, so a name changed here
// must be changed there too.
const char* StoreValue::kindName(Kind kind) {
    switch (kind) {
    case Kind::Absent:
        return "absent";
    case Kind::Null:
        return "null";
    case Kind::Boolean:
        return "boolean";
    case Kind::Number:
        return "number";
    case Kind::Text:
        return "text";
    case Kind::Points:
        return "points";
    }
    return "?";
}

namespace storecodec {
namespace {

// On disk every value is (kind, bytes): booleans "1"/"0", numbers in the shortest text that reads back
// exactly ("nan", "inf", "-inf" included), texts as they are, points as "x,y;x,y".
void appendNumber(std::string& out, double v) {
    if (std::isnan(v)) {
        out += "nan"; // the sign and payload of a NaN carry no meaning here
        return;
    }
    // The shortest exact form of a double needs at most 24 characters, so 32 leave room. An error
    // would append nothing.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, ec == std::errc() ? end : buf);
}

// The whole text must be one number: "1.5" passes, while "1.5x", " 1", "+1" and a number too large
// for a double fail.
bool parseNumber(std::string_view s, double& out) {
    if (s.empty()) return false;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && end == last;
}

} // namespace

// Absent and null both give empty bytes, so only the kind word tells them, or an empty text or
// point list, apart. The points (1, 2) and (3.5, -4) become "1,2;3.5,-4".
std::string encode(const StoreValue& v) {
    std::string out;
    switch (v.kind()) {
    case StoreValue::Kind::Boolean:
        out = v.boolean() ? "1" : "0";
        break;
    case StoreValue::Kind::Number:
        appendNumber(out, v.number());
        break;
    case StoreValue::Kind::Text:
        out = v.text();
        break;
    case StoreValue::Kind::Points:
        for (std::size_t i = 0; i < v.points().size(); ++i) {
            if (i) out += ';';
            appendNumber(out, v.points()[i].x);
            out += ',';
            appendNumber(out, v.points()[i].y);
        }
        break;
    default:
        break;
    }
    return out;
}

bool decode(std::string_view kind, std::string_view bytes, StoreValue& out) {
    if (kind == "null") {
        out = nullptr;
        return bytes.empty();
    }
    if (kind == "boolean") {
        if (bytes != "0" && bytes != "1") return false;
        out = bytes == "1";
        return true;
    }
    if (kind == "number") {
        double d = 0;
        if (!parseNumber(bytes, d)) return false;
        out = d;
        return true;
    }
    if (kind == "text") {
        out = std::string(bytes);
        return true;
    }
    if (kind == "points") {
        std::vector<StorePoint> points;
        std::size_t pos = 0;
        // Each round takes the text up to the next ';' or the end. For "1,2;3,4" the first pair
        // ends at 3 and pos becomes 4; the second ends at 7, the size, and pos 8 stops the loop.
        // Empty bytes skip the loop and give an empty list.
        while (pos < bytes.size()) {
            std::size_t semi = bytes.find(';', pos);
            if (semi == std::string_view::npos) semi = bytes.size();
            std::string_view pair = bytes.substr(pos, semi - pos);
            std::size_t comma = pair.find(',');
            StorePoint p;
            if (comma == std::string_view::npos || !parseNumber(pair.substr(0, comma), p.x) ||
                !parseNumber(pair.substr(comma + 1), p.y))
                return false;
            points.push_back(p);
            pos = semi + 1;
            // Without this test "1,2;" would read as one point, because pos would equal the size
            // and the loop would simply end.
            if (semi + 1 == bytes.size()) return false; // a trailing ';'
        }
        StoreValue read(std::move(points));
        // Points are held to the same rule on reading as storable sets, and out is assigned only
        // once the whole list has passed.
        if (!storable(read)) return false;
        out = std::move(read);
        return true;
    }
    return false;
}

// Only points can be refused, and only for a NaN coordinate; infinite coordinates and a plain NaN
// number are accepted.
bool storable(const StoreValue& v) {
    if (!v.isPoints()) return true;
    for (const StorePoint& p : v.points())
        if (std::isnan(p.x) || std::isnan(p.y)) return false;
    return true;
}

namespace {

void appendJsonString(std::string& out, std::string_view s) {
    out += '"';
    // The bytes are taken as unsigned so that those from 0x80 up, as in UTF-8 text, are copied
    // unchanged instead of comparing as negative and falling under the control character test.
    for (unsigned char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

// JSON has no literals for NaN and the infinities, so they are written as strings. In dumpJson the
// "kind" beside the value still tells the number NaN from the text "NaN".
void appendJsonNumber(std::string& out, double v) {
    if (std::isnan(v))
        out += "\"NaN\"";
    else if (std::isinf(v))
        out += v > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    else
        appendNumber(out, v);
}

} // namespace

void appendJson(std::string& out, const StoreValue& v) {
    switch (v.kind()) {
    case StoreValue::Kind::Boolean:
        out += v.boolean() ? "true" : "false";
        break;
    case StoreValue::Kind::Number:
        appendJsonNumber(out, v.number());
        break;
    case StoreValue::Kind::Text:
        appendJsonString(out, v.text());
        break;
    case StoreValue::Kind::Points:
        out += '[';
        for (std::size_t i = 0; i < v.points().size(); ++i) {
            out += i ? ", {\"x\": " : "{\"x\": ";
            appendJsonNumber(out, v.points()[i].x);
            out += ", \"y\": ";
            appendJsonNumber(out, v.points()[i].y);
            out += '}';
        }
        out += ']';
        break;
    default:
        out += "null";
        break;
    }
}

// The map's order makes the output sorted by key, so equal contents give equal text. One boolean
// under "a" gives the line "a": {"kind": "boolean", "value": true} between the braces, and an
// empty map gives "{}". An absent value shows as null with the kind "absent".
std::string dumpJson(const std::map<std::string, StoreValue>& values) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, v] : values) {
        out += first ? "\n  " : ",\n  ";
        first = false;
        appendJsonString(out, key);
        out += ": {\"kind\": \"";
        out += StoreValue::kindName(v.kind());
        out += "\", \"value\": ";
        appendJson(out, v);
        out += '}';
    }
    out += first ? "}\n" : "\n}\n";
    return out;
}

} // namespace storecodec
} // namespace engine
