// What a stranger's text may show in the log or on the screen.
#include <gtest/gtest.h>

#include "engine/Printable.h"

namespace {

// U+FFFD, the replacement character, as its three UTF-8 bytes.
const std::string fffd = "\xEF\xBF\xBD";

TEST(Printable, ControlCharactersGoAndBrokenUtf8BecomesOneReplacementEach) {
    // A literal is split where a hex escape would otherwise swallow the next letter as another
    // digit. A broken sequence gives one replacement for the longest start that could still have
    // become valid: E2 82 gives one, but ED A0 80 gives three, as A0 cannot follow ED.
    const struct {
        const char* what;
        std::string in, out;
        std::size_t characters;
    } cases[] = {
        {"plain text", "Hero 7", "Hero 7", 6},
        {"a line break, a tab, a NUL", std::string("a\nb\tc\0d", 7), "abcd", 7},
        {"a forged log line", "x\r\n[error] forged", "x[error] forged", 17},
        {"a terminal escape and DEL", "\x1b[31mred\x7f", "[31mred", 9},
        {"a C1 control (U+009B)",
         "a\xC2\x9B"
         "b",
         "ab", 3},
        {"two- to four-byte characters", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
         "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", 3},
        {"a stray continuation byte",
         "a\x80"
         "b",
         "a" + fffd + "b", 3},
        {"a lone lead byte at the end", "ab\xE2\x82", "ab" + fffd, 3},
        {"a lead byte cut short by ASCII",
         "\xE2"
         "a",
         fffd + "a", 2},
        {"an overlong slash", "\xC0\xAF", fffd + fffd, 2},
        {"an overlong three-byte form", "\xE0\x80\xAF", fffd + fffd + fffd, 3},
        {"a surrogate", "\xED\xA0\x80", fffd + fffd + fffd, 3},
        {"past U+10FFFF", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd, 4},
        {"bytes that are never UTF-8", "\xFE\xFF", fffd + fffd, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::printable(c.in), c.out);
        // The count is taken on the raw text, so dropped control characters count too: the forged
        // log line has 17, though 15 remain.
        EXPECT_EQ(engine::characters(c.in), c.characters);
        EXPECT_EQ(engine::printable(c.out), c.out); // once is enough
    }
}

} // namespace
