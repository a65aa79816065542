#include "Manifest.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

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
    if (s.empty() || s.size() > 6) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

bool parseCut(const std::string& s, Cut& cut) {
    const auto x = s.find('x');
    return x != std::string::npos && parseInt(s.substr(0, x), cut.w) && parseInt(s.substr(x + 1), cut.h);
}

bool parseKind(const std::string& s, Kind& kind) {
    static const std::pair<const char*, Kind> kinds[] = {{"image", Kind::Image}, {"tileset", Kind::Tileset},
                                                         {"sound", Kind::Sound}, {"music", Kind::Music},
                                                         {"font", Kind::Font},   {"json", Kind::Json}};
    for (const auto& [name, k] : kinds)
        if (s == name) return kind = k, true;
    return false;
}

std::string two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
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
    const std::size_t before = problems.size();
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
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
        cols.resize(7);
        Row row;
        row.name = cols[0];
        if (row.name.empty() || !seen.insert(row.name).second) {
            problems.push_back(where + "empty or repeated name '" + row.name + "'");
            continue;
        }
        if (!parseKind(cols[1], row.kind)) problems.push_back(where + "unknown kind '" + cols[1] + "'");
        if (!cols[2].empty() && !parseInt(cols[2], row.frameW)) problems.push_back(where + "bad frame_w");
        if (!cols[3].empty() && !parseInt(cols[3], row.frameH)) problems.push_back(where + "bad frame_h");
        if (!cols[4].empty() && (!parseInt(cols[4], row.minFrames) || row.minFrames < 1))
            problems.push_back(where + "bad min_frames");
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
                if (c == "opaque" || c == "may-be-blank" || c.rfind("same-width:", 0) == 0)
                    row.checks.push_back(c);
                else
                    problems.push_back(where + "unknown check '" + c + "'");
            }
        rows.push_back(std::move(row));
    }
    return problems.size() == before;
}

std::vector<std::string> levelNames() {
    std::vector<std::string> out;
    out.reserve(424);
    for (char c = 'a'; c <= 'h'; ++c)
        for (int r = 1; r <= 16; ++r) out.push_back(std::string("ow_") + c + two(r));
    for (const char* n : {"ow_a1",   "ow_c16b", "ow_c16c", "ow_c16d", "ow_c16e", "ow_c16f", "ow_c16g",
                          "ow_c16h", "ow_c16i", "ow_d14b", "ow_e14x", "ow_e14y", "ow_e14z", "ow_f14b",
                          "ow_h05b", "ow_h05c", "ow_h05d", "ow_h05e", "ow_h06b", "ow_h06c", "ow_h06d"})
        out.push_back(n);
    for (const char* n : {"ow_wife_01", "ow_demon_01", "ow_demon_02", "ow_demon_03"}) out.push_back(n);
    for (char c = 'a'; c <= 'f'; ++c)
        for (int r = 1; r <= 11; ++r) out.push_back(std::string("dw_") + c + two(r));
    out.push_back("dw_sr");
    const int floors[7] = {20, 20, 20, 22, 22, 23, 23};
    for (int layout = 1; layout <= 7; ++layout) {
        const std::string prefix = "l" + two(layout) + "_";
        for (int f = 1; f <= floors[layout - 1]; ++f) out.push_back(prefix + two(f));
        if (layout == 1) out.push_back("l01_boss");
        if (layout == 6)
            for (const char* n : {"l06_02b", "l06_02c", "l06_02d"}) out.push_back(n);
    }
    for (int h = 1; h <= 26; ++h) out.push_back("house_" + two(h));
    for (int f = 1; f <= 15; ++f) out.push_back("level_ep_f1_" + two(f));
    for (int f = 1; f <= 6; ++f) out.push_back("level_ep_f2_" + two(f));
    for (const char* n : {"secret_up", "statue", "item_test_level"}) out.push_back(n);
    return out;
}

std::vector<Row> registryOrder(const std::vector<Row>& manifest) {
    std::vector<Row> out;
    out.reserve(manifest.size() + 424);
    bool levelsIn = false;
    auto addLevels = [&] {
        for (auto& n : levelNames()) {
            Row r;
            r.name = std::move(n);
            r.kind = Kind::Xml;
            out.push_back(std::move(r));
        }
        levelsIn = true;
    };
    for (const auto& row : manifest) {
        if (row.kind == Kind::Json && !levelsIn) addLevels();
        out.push_back(row);
    }
    if (!levelsIn) addLevels();
    return out;
}

} // namespace gen
