#pragma once
// Text from elsewhere (a peer's name, a server's reply) as the log and the screen may show it: whatever
// is not UTF-8 becomes U+FFFD, one for each broken sequence, and control characters (C0, DEL, C1) are
// dropped, so that no line break, terminal escape or stray byte of a stranger's reaches a log line or the
// screen. Every text that another machine supplies goes through here before it is shown or logged.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

std::string printable(std::string_view text);

// The characters (code points) of a text, each broken sequence counting as the one U+FFFD it becomes.
std::size_t characters(std::string_view text);

} // namespace engine
