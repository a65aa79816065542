#pragma once
// One level document, parsed once per visit and shared by the level and its layer entities. Reading is
// defensive: a document that does not parse reads as empty, a missing element as empty text, a missing
// or non-numeric whole-number attribute as 0, a missing text attribute as "".
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

class LevelDocument {
  public:
    // Largest side a level may claim, in pixels; a larger one is cut (and logged) so that a damaged
    // document cannot ask for a huge grid.
    static constexpr std::int32_t maxSide = 8192;

    LevelDocument(std::string_view text, std::string name);

    const std::string& name() const { return name_; }
    bool parsed() const { return parsed_; }
    // The document text it was read from.
    std::string_view document() const { return source_; }
    // Whether that text is the registry's own document of its name, which lies in the program and never
    // changes: what is read from it once holds for every later visit.
    bool lasting() const { return lasting_; }
    pugi::xml_node root() const { return doc_.document_element(); }

    // The text of the root's first child element of this name; "" when there is none.
    std::string_view layer(const char* element) const;
    // A root attribute as text ("" when missing) or as a whole number.
    std::string text(const char* attribute) const;
    // `width` and `height`, each cut to 0..maxSide.
    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }

    // Attribute readers for object elements.
    static std::string text(const pugi::xml_node& node, const char* attribute);
    // The attribute read as a number and cut toward zero; 0 when missing or not a number.
    static std::int32_t number(const pugi::xml_node& node, const char* attribute);
    // An object's coordinate: number() kept within farOut of the origin, far outside any level, so that
    // the offsets an object adds to its point cannot overflow.
    static constexpr std::int32_t farOut = 1 << 20;
    static std::int32_t coordinate(const pugi::xml_node& node, const char* attribute);
    // Text read as a number, cut toward zero (" 12", "12.9" and "1e1" read as 12, 12 and 10; "x" as 0).
    static std::int32_t toWhole(std::string_view text);

    // Where level documents come from: the asset registry by default. Tests install their own documents
    // (and tools may too); nothing when the name has no document.
    using Source = std::function<std::optional<std::string_view>(std::string_view name)>;
    static Source source;
    static std::optional<std::string_view> find(std::string_view name);
    static bool exists(std::string_view name) { return find(name).has_value(); }

  private:
    pugi::xml_document doc_;
    std::string name_;
    std::string_view source_;
    bool parsed_ = false, lasting_ = false;
    std::int32_t width_ = 0, height_ = 0;
};
