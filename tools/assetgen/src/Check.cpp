/*
 * Tests assets held in memory and returns the problems as text, so an empty list means the asset
 * passed. Each check gathers as many problems as it can and returns early just where later tests
 * would have nothing sound to read, such as an empty picture or text that does not parse. Picture
 * checks take their limits from the registry row and count frames through framesOf. The two JSON
 * checks share one parser and an order-keeping document type. Nothing is kept between calls.
 */
#include "Check.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <regex>
#include <set>

namespace gen {

// A zero on one axis means the frame spans that whole axis, and zero on both means the whole
// picture is one frame. Division drops partial frames: 100x50 cut by 32x0 gives 3 columns and 1
// row, so 3 frames.
int framesOf(int w, int h, Cut cut) {
    if (cut.w == 0 && cut.h == 0) return w > 0 && h > 0 ? 1 : 0;
    const int cols = cut.w > 0 ? w / cut.w : (w > 0 ? 1 : 0);
    const int rows = cut.h > 0 ? h / cut.h : (h > 0 ? 1 : 0);
    return cols * rows;
}

namespace {

std::string size(int w, int h) {
    return std::to_string(w) + "x" + std::to_string(h);
}

} // namespace

std::vector<std::string> checkImage(const Row& row, const Raster& p) {
    std::vector<std::string> out;
    // The pixel count is multiplied as size_t so that large sides cannot overflow int. Returning
    // here keeps the later tests from adding messages about a picture with no usable pixels.
    if (p.w <= 0 || p.h <= 0 || p.px.size() != std::size_t(p.w) * std::size_t(p.h)) {
        out.push_back("empty picture");
        return out;
    }
    if (p.w > 16384 || p.h > 16384)
        out.push_back("picture " + size(p.w, p.h) + " is larger than 16384 a side");
    // The row's own frame size and its extra cuts are held to the same minFrames, so a sheet read
    // in several ways must hold enough frames in each of them.
    std::vector<Cut> cuts;
    if (row.frameW > 0 || row.frameH > 0) cuts.push_back({row.frameW, row.frameH});
    cuts.insert(cuts.end(), row.alsoCut.begin(), row.alsoCut.end());
    for (const Cut& c : cuts) {
        if (c.w == 0 && c.h == 0) continue; // the whole picture: one frame, always there
        const int n = framesOf(p.w, p.h, c);
        if (n < row.minFrames)
            out.push_back("picture " + size(p.w, p.h) + " holds " + std::to_string(n) + " frames of " +
                          size(c.w, c.h) + ", needs " + std::to_string(row.minFrames));
    }
    if (row.kind == Kind::Tileset && (p.w % 8 || p.h % 8))
        out.push_back("tile set " + size(p.w, p.h) + " is not whole 8x8 cells");
    // Cells must be equal but need not be square: 128x96 passes with cells 8 wide and 16 high.
    if (row.kind == Kind::Font && (p.w % 16 || p.h % 6))
        out.push_back("font sheet " + size(p.w, p.h) + " is not a 16 x 6 grid of equal cells");
    for (const auto& c : row.checks)
        if (c == "opaque")
            for (Color px : p.px)
                if (art::alphaOf(px) != 255) {
                    out.push_back("picture must be opaque");
                    // Leaves the pixel loop, so one see-through pixel or a million give a single
                    // message.
                    break;
                }
    // Unlike "opaque", this entry in the row's checks switches a test off: a fully transparent
    // picture is a problem unless the row allows it.
    const bool mayBeBlank =
        std::find(row.checks.begin(), row.checks.end(), "may-be-blank") != row.checks.end();
    if (!mayBeBlank && p.emptyPicture()) out.push_back("picture is fully transparent");
    return out;
}

std::vector<std::string> checkWave(const Row& row, const Wave& wave) {
    std::vector<std::string> out;
    if (wave.rate < 8000 || wave.rate > 96000) out.push_back("sample rate " + std::to_string(wave.rate));
    if (wave.samples.empty()) out.push_back("no samples");
    // One NaN or infinity is enough to report the wave, and the scan stops there so that a broken
    // sound does not flood the list.
    for (float s : wave.samples)
        if (!std::isfinite(s)) {
            out.push_back("a sample is not a finite number");
            break;
        }
    return out;
}

std::vector<std::string> checkLevel(const std::string& xml) {
    std::vector<std::string> out;
    pugi::xml_document doc;
    const auto result = doc.load_buffer(xml.data(), xml.size());
    if (!result)
        out.push_back(std::string("not well-formed XML: ") + result.description() + " at byte " +
                      std::to_string(result.offset));
    else if (!doc.document_element())
        out.push_back("no root element");
    return out;
}

namespace {

using Json = nlohmann::ordered_json;

// Turns the parser's exception into an ordinary problem in out. On false the callers must return
// at once, since doc holds no parsed content.
bool parse(const std::string& text, Json& doc, std::vector<std::string>& out) {
    try {
        doc = Json::parse(text);
        return true;
    } catch (const std::exception& e) {
        out.push_back(std::string("not JSON: ") + e.what());
        return false;
    }
}

// The whole key must match, so "Tier1" and "Tier012" fail while "Tier00" passes.
bool isTierKey(const std::string& key) {
    return std::regex_match(key, std::regex("Tier[0-9][0-9]"));
}

// A missing key reaches this as JSON null and gives false, so callers report absent and wrong
// values alike. The type test must come first because get<std::string> throws on other types.
bool oneOf(const Json& v, std::initializer_list<const char*> allowed) {
    if (!v.is_string()) return false;
    for (const char* a : allowed)
        if (v.get<std::string>() == a) return true;
    return false;
}

} // namespace

// minFrames maps a sheet name to the number of frames an item may pick from. A sheet absent from
// the map gets no upper limit on "Frame".
std::vector<std::string> checkItemList(const std::string& text, const std::map<std::string, int>& minFrames) {
    std::vector<std::string> out;
    Json doc;
    if (!parse(text, doc, out)) return out;
    // The contains test must precede doc["Items"], because indexing a document that is not const
    // would insert the missing key.
    if (!doc.is_object() || doc.size() != 1 || !doc.contains("Items") || !doc["Items"].is_object()) {
        out.push_back("the document must be {\"Items\": {tiers}}");
        return out;
    }
    const Json& items = doc["Items"];
    // These tiers must exist and hold items; other tiers are optional but go through the same
    // entry checks below.
    for (const char* needed : {"Tier01", "Tier02", "Tier05", "Tier07"})
        if (!items.contains(needed) || !items[needed].is_array() || items[needed].empty())
            out.push_back(std::string("tier ") + needed + " is missing or empty");
    static const std::set<std::string> keys = {"Sprite",   "Frame",    "ItemName",
                                               "ItemType", "ItemSlot", "ScaleType"};
    for (const auto& [tier, list] : items.items()) {
        if (!isTierKey(tier)) out.push_back("'" + tier + "' is not a tier key (TierNN)");
        if (!list.is_array()) {
            out.push_back(tier + " is not a list");
            continue;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Json& e = list[i];
            const std::string at = tier + "[" + std::to_string(i) + "]: ";
            if (!e.is_object()) {
                out.push_back(at + "not an object");
                continue;
            }
            // Catches a misspelt optional key, which would otherwise pass as simply left out.
            for (const auto& [k, v] : e.items())
                if (!keys.count(k)) out.push_back(at + "unknown key '" + k + "'");
            const Json sprite = e.value("Sprite", Json());
            if (!oneOf(sprite, {"ICONWEAPON", "ICONSHIELD", "ICONARMOR", "ICONCAPE", "ICONRING", "ICONAMULET",
                                "ICONBOOK", "ICONRUNE"}))
                out.push_back(at + "\"Sprite\" must name one of the eight icon sheets");
            // Frames count from 0, so with 40 frames 39 is the last good value and 40 is reported.
            // A number written as 3.0 fails, as it is not stored as an integer.
            const Json frame = e.value("Frame", Json());
            if (!frame.is_number_integer() || frame.get<long long>() < 0) {
                out.push_back(at + "\"Frame\" must be a whole number from 0");
            } else if (sprite.is_string()) {
                const auto it = minFrames.find(sprite.get<std::string>());
                if (it != minFrames.end() && frame.get<long long>() >= it->second)
                    out.push_back(at + "\"Frame\" " + std::to_string(frame.get<long long>()) +
                                  " is past the " + std::to_string(it->second) + " frames of " + it->first);
            }
            const Json name = e.value("ItemName", Json());
            if (!name.is_string() || name.get<std::string>().empty())
                out.push_back(at + "\"ItemName\" must be a text");
            // The one optional key. When present it must be the text "Null", not a JSON null.
            if (e.contains("ItemType") && !oneOf(e["ItemType"], {"Null", "Offhand", "Mainhand"}))
                out.push_back(at + "\"ItemType\" must be \"Null\", \"Offhand\" or \"Mainhand\"");
            if (!oneOf(e.value("ItemSlot", Json()), {"Amulet", "Hat", "Cape", "MainHand", "MainHandOffHand",
                                                     "Chest", "OffHand", "Ring", "Boots", "Rune"}))
                out.push_back(at + "\"ItemSlot\" must name a slot");
            if (!oneOf(e.value("ScaleType", Json()), {"null", "int", "strdex", "spi", "str", "dex", "con"}))
                out.push_back(at + "\"ScaleType\" is not a scale type");
        }
    }
    return out;
}

std::vector<std::string> checkAffixList(const std::string& text) {
    std::vector<std::string> out;
    Json doc;
    if (!parse(text, doc, out)) return out;
    // The size test comes first so that begin and its successor both exist when their keys are
    // read.
    if (!doc.is_object() || doc.size() != 2 || doc.begin().key() != "Suffixes" ||
        std::next(doc.begin()).key() != "Prefixes") {
        out.push_back("the document must hold \"Suffixes\" and then \"Prefixes\"");
        return out;
    }
    // Checks one half of the document, whose tiers run from first to 7. A wrong tier list is
    // reported, yet the tiers that are there still get their entries checked.
    auto group = [&](const char* name, int first) {
        const Json& g = doc[name];
        if (!g.is_object()) {
            out.push_back(std::string(name) + " is not an object");
            return;
        }
        std::vector<std::string> expected;
        for (int t = first; t <= 7; ++t) expected.push_back("Tier0" + std::to_string(t));
        std::vector<std::string> got;
        for (const auto& [k, v] : g.items()) got.push_back(k);
        // Comparing the whole key lists finds missing, extra and misplaced tiers in one test.
        if (got != expected)
            out.push_back(std::string(name) + " must hold the tiers " + expected.front() +
                          " to Tier07 in order");
        for (const auto& [tier, list] : g.items()) {
            const std::string at = std::string(name) + "." + tier;
            if (!list.is_array() || list.size() != 6) {
                out.push_back(at + " must be a list of six affixes");
                continue;
            }
            for (std::size_t i = 0; i < list.size(); ++i) {
                const Json& a = list[i];
                // Three keys in all, with each of the three names present, leaves no room for an
                // extra one. Each contains test guards the lookup after it, since a const object
                // must not be indexed by a missing key.
                const bool ok =
                    a.is_object() && a.size() == 3 && a.contains("Name") && a["Name"].is_string() &&
                    !a["Name"].get<std::string>().empty() && a.contains("Stat") && a["Stat"].is_string() &&
                    !a["Stat"].get<std::string>().empty() && a.contains("Value") && a["Value"].is_number();
                if (!ok)
                    out.push_back(at + "[" + std::to_string(i) + "] must be {\"Name\", \"Stat\", \"Value\"}");
            }
        }
    };
    // Suffixes start a tier later than prefixes: Tier02 to Tier07 is six tiers, Tier01 to Tier07
    // is seven.
    group("Suffixes", 2);
    group("Prefixes", 1);
    return out;
}

} // namespace gen
