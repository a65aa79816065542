#include "engine/Printable.h"

#include <cstdint>

namespace engine {

namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD"; // U+FFFD

// The next character of `text` from `i`: its code point (or -1 for a broken sequence) and its length.
// A broken sequence is as long as its longest start that could still have become a character, as the
// Unicode standard counts replacement characters.
struct Next {
    std::int32_t code;
    std::size_t length;
};

Next next(std::string_view text, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t b = at(i);
    if (b < 0x80) return {b, 1};
    std::size_t need = 0;
    std::uint8_t low = 0x80, high = 0xBF; // the bounds of the first continuation byte
    std::int32_t code = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        need = 1, code = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        need = 2, code = b & 0x0F;
        if (b == 0xE0) low = 0xA0;  // no overlong forms
        if (b == 0xED) high = 0x9F; // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        need = 3, code = b & 0x07;
        if (b == 0xF0) low = 0x90;  // no overlong forms
        if (b == 0xF4) high = 0x8F; // nothing past U+10FFFF
    } else {
        return {-1, 1};
    }
    for (std::size_t k = 1; k <= need; ++k) {
        if (i + k >= text.size()) return {-1, k};
        const std::uint8_t c = at(i + k);
        if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return {-1, k};
        code = (code << 6) | (c & 0x3F);
    }
    return {code, need + 1};
}

bool control(std::int32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

} // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Next n = next(text, i);
        if (n.code < 0)
            out += replacement;
        else if (!control(n.code))
            out += text.substr(i, n.length);
        i += n.length;
    }
    return out;
}

std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += next(text, i).length) ++count;
    return count;
}

} // namespace engine
