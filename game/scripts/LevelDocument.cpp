/*
 * Turns a level's text into an XML tree and answers questions about it with plain strings and
 * bounded numbers. The constructor settles whether the text is the registry's own, parses it and
 * fixes the size, in that order. The numeric readers all go through toWhole(), and coordinate()
 * adds a clamp on top.
 */
#include "scripts/LevelDocument.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Assets.h"
#include "engine/Log.h"
#include "engine/Math.h"

LevelDocument::Source LevelDocument::source;

std::optional<std::string_view> LevelDocument::find(std::string_view name) {
    if (name.empty()) return std::nullopt; // no level is called ""
    // An installed source replaces the registry completely; a name it lacks is not looked up
    // there.
    if (source) return source(name);
    // Levels are looked for by name ("none" below a level without pits), so a miss is not logged.
    if (!Assets::registry().contains(name)) return std::nullopt;
    return Assets::text(name);
}

LevelDocument::LevelDocument(std::string_view text, std::string name)
    : name_(std::move(name)), source_(text) {
    if (!text.empty() && Assets::registry().contains(name_)) {
        const std::optional<std::string_view> own = Assets::registry().text(name_);
        // Compares address and size, not content: an equal copy elsewhere in memory does not count
        // as lasting.
        lasting_ = own && own->data() == text.data() && own->size() == text.size();
    }
    const pugi::xml_parse_result result = doc_.load_buffer(text.data(), text.size());
    // An empty text fails too, but without a log entry. After an error, reset() drops whatever
    // part of the tree was already built.
    if (!result && !text.empty()) {
        engine::log::error("Level ", name_, ": the document does not parse (", result.description(),
                           " at byte ", result.offset, "); it reads as empty");
        doc_.reset();
    }
    parsed_ = static_cast<bool>(result);
    auto side = [&](const char* attribute) {
        const std::int32_t v = number(root(), attribute);
        if (v < 0 || v > maxSide) {
            engine::log::warn("Level ", name_, ": ", attribute, " ", v, " is cut to 0..", maxSide);
            return v < 0 ? 0 : maxSide;
        }
        return v;
    };
    width_ = side("width");
    height_ = side("height");
}

std::string_view LevelDocument::layer(const char* element) const {
    return root().child(element).child_value();
}

std::string LevelDocument::text(const char* attribute) const {
    return text(root(), attribute);
}

std::string LevelDocument::text(const pugi::xml_node& node, const char* attribute) {
    return node.attribute(attribute).as_string("");
}

std::int32_t LevelDocument::number(const pugi::xml_node& node, const char* attribute) {
    const pugi::xml_attribute a = node.attribute(attribute);
    return a ? toWhole(a.value()) : 0;
}

std::int32_t LevelDocument::coordinate(const pugi::xml_node& node, const char* attribute) {
    return std::clamp(number(node, attribute), -farOut, farOut);
}

std::int32_t LevelDocument::toWhole(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars accepts a minus sign but no leading plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return 0;
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be consumed, so "12px" gives 0, not 12; infinity and NaN also give 0.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return 0;
    return engine::toInt32(v);
}
