// One row of the store as some earlier build (or a damaged disk) may have left it: any kind, any bytes.
// The codec alone, without a file: a row that decodes keeps the kind it names, encodes to bytes that
// decode to the same value again, and dumps as JSON; a row that does not decode is refused.
#include <string>
#include <string_view>

#include "Fuzz.h"
#include "engine/platform/StoreValue.h"

namespace fuzz {

int storeValue(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string_view kind = input.substr(0, nul);
    const std::string_view bytes = nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1);

    engine::StoreValue read;
    if (!engine::storecodec::decode(kind, bytes, read)) return 0; // the store skips such a row
    check(!read.isAbsent(), "a decoded row is a value");
    check(kind == engine::StoreValue::kindName(read.kind()), "a row reads as the kind it names");

    const std::string written = engine::storecodec::encode(read);
    engine::StoreValue again;
    check(engine::storecodec::decode(kind, written, again), "what the codec writes it reads");
    check(again.sameAs(read), "a value written reads back as written");
    check(engine::storecodec::encode(again) == written, "a value is written one way only");

    std::string json;
    engine::storecodec::appendJson(json, read);
    check(!json.empty(), "every value has a JSON form");
    return 0;
}

} // namespace fuzz
