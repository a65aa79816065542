// A reply body from the account server, as the account form shows it: whatever the bytes, the notice line
// gets no control character and can be laid out.
#include <string>

#include "Fuzz.h"
#include "GUI/CreateAcountField.h"
#include "engine/gfx/Text.h"

namespace fuzz {

int accountReply(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply(reinterpret_cast<const char*>(data), size);
    const std::string shown = CreateAcountField::printable(reply);
    check(shown.size() <= reply.size(), "nothing is added to a reply");
    for (char c : shown) {
        const auto b = static_cast<unsigned char>(c);
        check(b >= 0x20 && b != 0x7F, "no control character reaches the notice");
    }
    engine::Text line(shown);
    line.scale = 0.5;
    line.centerOrigin();
    return 0;
}

} // namespace fuzz
