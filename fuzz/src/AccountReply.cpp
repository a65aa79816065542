// A reply body from the account server, as the account form shows it: whatever the bytes, the notice line
// gets UTF-8 without a control character and can be laid out.
#include <string>

#include "Fuzz.h"
#include "engine/Printable.h"
#include "engine/gfx/Text.h"

namespace fuzz {

int accountReply(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    const std::string shown = engine::printable(reply);
    check(shown.size() <= 3 * reply.size(), "a broken byte becomes one replacement character at most");
    check(engine::printable(shown) == shown, "what is shown is UTF-8 without a control character");
    for (char c : shown) {
        const auto b = static_cast<unsigned char>(c);
        check(b >= 0x20 && b != 0x7F, "no C0 control or DEL reaches the notice");
    }
    engine::Text line(shown);
    line.scale = 0.5;
    line.centerOrigin();
    return 0;
}

} // namespace fuzz
