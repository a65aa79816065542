// The two item data files. Start-up parses each into a document that every later reader may query
// without checks of its own, so whatever the bytes, the registry must hand over an object; the build's
// checks must never fail on a document, and what they accept must be what the readers rely on.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Assets.h"
#include "Fuzz.h"
#include "assetgen/src/Check.h"
#include "mechanics/Items/ItemSlotEnum.h"

namespace fuzz {

namespace {

using Json = nlohmann::ordered_json;

// The icon sheets' frame counts, as the manifest gives them.
const std::map<std::string, int> kIconFrames = {
    {"ICONWEAPON", 91}, {"ICONSHIELD", 9}, {"ICONARMOR", 63}, {"ICONCAPE", 10},
    {"ICONRING", 8},    {"ICONAMULET", 8}, {"ICONBOOK", 8},   {"ICONRUNE", 4},
};

// Reads the same bytes through a registry and through a plain parse, so the second is the
// yardstick for the first. Both entries are given one text because either file may be the damaged
// one.
void startUpRead(std::string_view text) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
    // The span only views the text and copies nothing, so the text must outlive this registry.
    const assets::Registry registry{{
        {"ItemListFile", assets::Kind::Json, bytes, 0, 0, 0},
        {"ItemAffixFile", assets::Kind::Json, bytes, 0, 0, 0},
    }};
    const nlohmann::json list = registry.json("ItemListFile");
    check(list.is_object(), "the item list always reads as an object");
    (void)list.value("Items", nlohmann::json::object()); // what a reader asks first; throws unless an object
    // With exceptions off, a parse failure gives a discarded value, for which is_object() is
    // false. So broken text and a well-formed [1] both take the else branch and must read as {},
    // while {"a":1} must come back equal.
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_object())
        check(list == parsed, "a well-formed document reads as it is");
    else
        check(list.empty(), "a document that is not an object reads as empty");
    check(registry.json("ItemAffixFile") == list, "both files are read alike");
}

// To be called only on a document the build's check accepted. In each condition contains() stands
// before [], because [] on a const document must not be given a missing key.
void itemListAccepted(const Json& doc) {
    check(doc.is_object() && doc.contains("Items") && doc["Items"].is_object(),
          "an accepted list holds \"Items\"");
    for (const char* tier : {"Tier01", "Tier02", "Tier05", "Tier07"})
        check(doc["Items"].contains(tier) && !doc["Items"][tier].empty(),
              "an accepted list holds every needed tier");
    for (const auto& [tier, list] : doc["Items"].items()) {
        // rfind from position 0 can match only at the start: "Tier01" passes, while "Tier1" is too
        // short and "xTier1" has the wrong start.
        check(tier.size() == 6 && tier.rfind("Tier", 0) == 0, "an accepted tier key is TierNN");
        check(list.is_array(), "an accepted tier is a list");
        for (const Json& e : list) {
            check(e.is_object(), "an accepted entry is an object");
            // A missing "Sprite" reads as an empty string, which is no key of the map, so it fails
            // the next check like an unknown sheet.
            const auto sprite = kIconFrames.find(e.value("Sprite", std::string()));
            check(sprite != kIconFrames.end(), "an accepted entry names an icon sheet");
            const Json& frame = e.at("Frame");
            // Frames count from 0, so ICONRUNE with its 4 frames allows 0 to 3. The integer test
            // comes first, or get would cut a 3.5 down to 3 and let it through.
            check(frame.is_number_integer() && frame.get<long long>() >= 0 &&
                      frame.get<long long>() < sprite->second,
                  "an accepted entry's frame is on its sheet");
            check(!e.value("ItemName", std::string()).empty(), "an accepted entry has a name");
            check(ItemSlotEnum::ParseConstant(e.value("ItemSlot", std::string()), true) != nullptr,
                  "an accepted entry's slot is one the game knows");
            check(e.at("ScaleType").is_string(), "an accepted entry has a scale type");
        }
    }
}

void affixListAccepted(const Json& doc) {
    // Two keys in all, and both names found below, leave no room for a third group.
    check(doc.is_object() && doc.size() == 2, "an accepted affix list holds two groups");
    for (const char* group : {"Suffixes", "Prefixes"}) {
        check(doc.contains(group) && doc[group].is_object(), "an accepted affix group is an object");
        for (const auto& [tier, list] : doc[group].items()) {
            // An object with six members also has size 6, hence the array test.
            check(list.is_array() && list.size() == 6, "an accepted affix tier holds six");
            for (const Json& a : list)
                check(a.at("Name").is_string() && a.at("Stat").is_string() && a.at("Value").is_number(),
                      "an accepted affix has a name, a stat and a value");
        }
    }
}

} // namespace

int itemData(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    startUpRead(text);

    const bool listOk = gen::checkItemList(text, kIconFrames).empty();
    const bool affixOk = gen::checkAffixList(text).empty();
    if (listOk || affixOk) {
        const Json doc = Json::parse(text, nullptr, false);
        check(!doc.is_discarded(), "an accepted document is JSON");
        // An item list needs "Items", and an affix list has no key but its two groups, so passing
        // as both would mean one check has gone slack.
        check(!(listOk && affixOk), "no document passes as both files");
        if (listOk) itemListAccepted(doc);
        if (affixOk) affixListAccepted(doc);
    }
    return 0;
}

} // namespace fuzz
