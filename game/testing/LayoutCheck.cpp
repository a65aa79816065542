/*
 * Judges the draw log of one frame and returns a line of text for each broken layout rule. It
 * first gathers the non-empty texts, then tests each against the screen, its plate and the texts
 * after it. Draw order matters, because a text's plate is searched for among the draws before it.
 * Reports name the entity behind a draw, so the owners in the log must still be alive when check()
 * runs.
 */
#include "testing/LayoutCheck.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Entity.h"

namespace layout {

namespace {

using engine::DrawBox;
using engine::DrawRecord;

std::string boxText(const DrawBox& b) {
    return "[" + std::to_string(b.x) + "," + std::to_string(b.y) + " " + std::to_string(b.w) + "x" +
           std::to_string(b.h) + "]";
}

std::string firstLine(const std::string& s) {
    // Without a line break find() gives npos, and substr then returns the whole text.
    return s.substr(0, s.find('\n'));
}

std::string quoted(const DrawRecord& r) {
    std::string line = firstLine(r.text);
    if (line.size() < r.text.size()) line += "...";
    return "\"" + line + "\" (" + ownerName(r) + ") " + boxText(r.box);
}

bool matches(const std::string& pattern, const DrawRecord& r) {
    return pattern == "*" || pattern == r.text || pattern == firstLine(r.text);
}

// A declared pair holds in either order, so a rule need not know which text is drawn first.
bool declared(const Rules& rules, const DrawRecord& a, const DrawRecord& b) {
    for (const Overlap& o : rules.overlaps)
        if ((matches(o.a, a) && matches(o.b, b)) || (matches(o.a, b) && matches(o.b, a))) return true;
    return false;
}

bool scrolls(const Rules& rules, const DrawRecord& r) {
    for (const std::string& s : rules.scrolls)
        if (matches(s, r)) return true;
    return false;
}

// The plate a text stands on: the last plate its own entity drew before it under the text's middle.
const DrawRecord* plateOf(const std::vector<DrawRecord>& draws, std::size_t text) {
    const DrawRecord& t = draws[text];
    const int cx = t.box.x + t.box.w / 2, cy = t.box.y + t.box.h / 2;
    // Walks backwards from the draw just before the text, so the nearest earlier plate wins.
    // Testing before the decrement ends the loop at 0 without wrapping the unsigned index.
    for (std::size_t i = text; i-- > 0;) {
        const DrawRecord& p = draws[i];
        // Pictures without a face and draws of other entities are passed over, so a text lying
        // over another entity's panel is not held to it.
        if (p.kind != DrawRecord::Kind::Picture || p.face.empty() || p.owner != t.owner) continue;
        if (cx >= p.box.x && cx < p.box.right() && cy >= p.box.y && cy < p.box.bottom()) return &p;
    }
    return nullptr;
}

} // namespace

std::string ownerName(const DrawRecord& r) {
    if (!r.owner) return "no entity";
    // Dereferencing the owner makes typeid give the entity's actual class, not the base class.
    const char* mangled = typeid(*r.owner).name();
    int status = 0;
    // The demangler returns memory from malloc, hence std::free as the deleter. If it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                 std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    // The class alone: "Treasure", not a namespace path.
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

std::vector<std::string> check(const engine::DrawLog& log, int width, int height, const Rules& rules) {
    std::vector<std::string> out;
    const DrawBox screen{0, 0, width, height};
    std::vector<std::size_t> texts;
    // Indices are kept rather than records, since plateOf needs the text's place in the full log.
    for (std::size_t i = 0; i < log.draws.size(); ++i)
        if (log.draws[i].kind == DrawRecord::Kind::Text && !log.draws[i].box.empty()) texts.push_back(i);

    for (std::size_t n = 0; n < texts.size(); ++n) {
        const DrawRecord& t = log.draws[texts[n]];
        if (!screen.contains(t.box) && !scrolls(rules, t)) out.push_back(quoted(t) + " leaves the screen");
        // Neither a declared overlap nor a scrolling text is excused from this rule.
        if (const DrawRecord* plate = plateOf(log.draws, texts[n]); plate && !plate->face.contains(t.box))
            out.push_back(quoted(t) + " overflows its plate's face " + boxText(plate->face));
        // Starting after n visits each pair once and never pairs a text with itself.
        for (std::size_t m = n + 1; m < texts.size(); ++m) {
            const DrawRecord& u = log.draws[texts[m]];
            // Glyphs meet, or one text's outline falls on the other's glyphs (whichever comes later
            // paints over the other there); outlines may share a row.
            if (!t.box.intersects(u.box.grown(u.outline)) && !u.box.intersects(t.box.grown(t.outline)))
                continue;
            // A text drawn twice on one spot (a flash over it) is one text.
            if (t.box == u.box && t.text == u.text) continue;
            if (declared(rules, t, u)) continue;
            out.push_back(quoted(t) + " overlaps " + quoted(u));
        }
    }
    return out;
}

} // namespace layout
