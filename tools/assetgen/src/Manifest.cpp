/*
 * Reads the tab-separated manifest into rows and merges the level names into their order. Loading
 * goes line by line and gathers problems as it goes, so one run can report many of them; the rows
 * are fit for use only when it returns true. The ordering step then copies those rows and puts the
 * level documents in front of the first JSON row.
 */
#include "Manifest.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "world/LevelNames.h"

namespace gen {

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Image:
        return "image";
    case Kind::Tileset:
        return "tileset";
    case Kind::Sound:
        return "sound";
    case Kind::Music:
        return "music";
    case Kind::Font:
        return "font";
    case Kind::Json:
        return "json";
    case Kind::Xml:
        return "xml";
    }
    return "?";
}

namespace {

// Keeps empty fields, since columns are found by position: "a,,b" gives three parts, and an empty
// string gives one empty part.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep)
            out.push_back(cur), cur.clear();
        else
            cur += c;
    }
    out.push_back(cur);
    return out;
}

bool parseInt(const std::string& s, int& out) {
    // Six digits at most, so the sum cannot overflow an int. Signs and blanks are refused, and out
    // is unchanged on failure.
    if (s.empty() || s.size() > 6) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

// Both sides are required: "16x24" parses, while "16x" and "1x2x3" fail. On failure cut may be
// half filled, so the caller drops it.
bool parseCut(const std::string& s, Cut& cut) {
    const auto x = s.find('x');
    return x != std::string::npos && parseInt(s.substr(0, x), cut.w) && parseInt(s.substr(x + 1), cut.h);
}

// "xml" is not accepted here, because level rows come from the level names and not from the
// manifest.
bool parseKind(const std::string& s, Kind& kind) {
    static const std::pair<const char*, Kind> kinds[] = {{"image", Kind::Image}, {"tileset", Kind::Tileset},
                                                         {"sound", Kind::Sound}, {"music", Kind::Music},
                                                         {"font", Kind::Font},   {"json", Kind::Json}};
    for (const auto& [name, k] : kinds)
        if (s == name) return kind = k, true;
    return false;
}

} // namespace

bool loadManifest(const std::string& path, std::vector<Row>& rows, std::vector<std::string>& problems) {
    std::ifstream in(path);
    if (!in) {
        problems.push_back(path + ": cannot read");
        return false;
    }
    rows.clear();
    std::set<std::string> seen;
    std::string line;
    int lineNo = 0;
    bool header = true;
    // The list may already hold lines from elsewhere, so success means that it did not grow.
    const std::size_t before = problems.size();
    while (std::getline(in, line)) {
        ++lineNo;
        // Lets files with CRLF line ends through; otherwise the last column would keep the
        // carriage return.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        // The first line that is neither blank nor a comment is skipped, whatever it says.
        if (header) { // the column names
            header = false;
            continue;
        }
        const auto where = path + ":" + std::to_string(lineNo) + ": ";
        auto cols = split(line, '\t');
        if (cols.size() < 5) {
            problems.push_back(where + "expected at least 5 columns");
            continue;
        }
        // The last two columns may be missing and then read as empty; anything past the seventh is
        // dropped.
        cols.resize(7);
        Row row;
        row.name = cols[0];
        // A bad name skips the row, but the faults noted below still leave it in the list.
        if (row.name.empty() || !seen.insert(row.name).second) {
            problems.push_back(where + "empty or repeated name '" + row.name + "'");
            continue;
        }
        if (!parseKind(cols[1], row.kind)) problems.push_back(where + "unknown kind '" + cols[1] + "'");
        // An empty column keeps the default from Row: size 0 or one frame.
        if (!cols[2].empty() && !parseInt(cols[2], row.frameW)) problems.push_back(where + "bad frame_w");
        if (!cols[3].empty() && !parseInt(cols[3], row.frameH)) problems.push_back(where + "bad frame_h");
        if (!cols[4].empty() && (!parseInt(cols[4], row.minFrames) || row.minFrames < 1))
            problems.push_back(where + "bad min_frames");
        // The test for empty matters, as split would return one empty part and report it as a bad
        // cut.
        if (!cols[5].empty())
            for (const auto& c : split(cols[5], ',')) {
                Cut cut;
                if (parseCut(c, cut))
                    row.alsoCut.push_back(cut);
                else
                    problems.push_back(where + "bad cut '" + c + "'");
            }
        if (!cols[6].empty())
            for (const auto& c : split(cols[6], ',')) {
                // rfind with position 0 tests for a prefix, so the group name after the colon is
                // free.
                if (c == "opaque" || c == "may-be-blank" || c.rfind("same-width:", 0) == 0)
                    row.checks.push_back(c);
                else
                    problems.push_back(where + "unknown check '" + c + "'");
            }
        rows.push_back(std::move(row));
    }
    return problems.size() == before;
}

std::vector<Row> registryOrder(const std::vector<Row>& manifest) {
    std::vector<Row> out;
    // Only a capacity hint; the result does not depend on the number.
    out.reserve(manifest.size() + 424);
    bool levelsIn = false;
    auto addLevels = [&] {
        for (auto& n : levelnames::all()) {
            Row r;
            r.name = std::move(n);
            r.kind = Kind::Xml;
            out.push_back(std::move(r));
        }
        levelsIn = true;
    };
    for (const auto& row : manifest) {
        // The flag makes this happen once, at the first JSON row, even if more follow.
        if (row.kind == Kind::Json && !levelsIn) addLevels();
        out.push_back(row);
    }
    // A manifest without JSON rows gets the levels at its end.
    if (!levelsIn) addLevels();
    return out;
}

} // namespace gen
