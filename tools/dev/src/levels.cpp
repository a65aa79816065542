// vh2dev levels check | crates | checks: the level documents against the world's rules.
//
//     vh2dev levels check                      every level document the build packed
//     vh2dev levels check --dir out/levels     the NAME.xml files of a directory instead
//     vh2dev levels check --only V19,V20 --level ow_c09 --crates last_release.tsv --strict
//
// One line per problem ("E level: V.. what, where"); the exit status is 1 when any error was found
// (with --strict also on warnings), 2 on bad usage or an unreadable directory. --skip-incomplete
// exits 77 instead of checking when the build lacks level documents.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "Assets.h"
#include "Command.h"
#include "levelcheck/Check.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSkipped = 77; // the test runner's "skipped"

struct Args {
    std::string dir;
    std::string crates;
    std::set<std::string> only;
    std::set<std::string> levels;
    bool strict = false;
    bool skipIncomplete = false;
    bool ok = true;
};

std::set<std::string> splitList(const std::string& s) {
    std::set<std::string> out;
    std::stringstream in(s);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.insert(item);
    return out;
}

Args parseArgs(const std::vector<std::string>& args, std::size_t from) {
    Args a;
    for (std::size_t i = from; i < args.size(); ++i) {
        const std::string& o = args[i];
        const bool hasValue = i + 1 < args.size();
        if (o == "--strict")
            a.strict = true;
        else if (o == "--skip-incomplete")
            a.skipIncomplete = true;
        else if (o == "--dir" && hasValue)
            a.dir = args[++i];
        else if (o == "--crates" && hasValue)
            a.crates = args[++i];
        else if (o == "--only" && hasValue)
            a.only = splitList(args[++i]);
        else if (o == "--level" && hasValue) {
            auto more = splitList(args[++i]);
            a.levels.insert(more.begin(), more.end());
        } else {
            std::fprintf(stderr, "vh2dev levels: unknown or incomplete option '%s'\n", o.c_str());
            a.ok = false;
        }
    }
    return a;
}

bool readFile(const fs::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return bool(in) || in.eof();
}

// The size a PNG file's header gives, or nothing.
std::optional<levelcheck::Environment::Size> pngSize(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(sig, sig + 8, h) || std::string(reinterpret_cast<char*>(h + 12), 4) != "IHDR")
        return std::nullopt;
    auto be = [&](int at) { return int((h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]); };
    return levelcheck::Environment::Size{be(16), be(20)};
}

// The level documents of a directory: every NAME.xml, named by its stem. A NAME.png beside them (as
// `vh2dev assets export` writes them) stands for the registry's picture of that name.
bool loadDir(const std::string& dir, std::vector<levelcheck::Document>& docs, levelcheck::Environment& env) {
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file()) continue;
        if (entry.path().extension() == ".xml") files.push_back(entry.path());
        if (entry.path().extension() == ".png")
            if (const auto size = pngSize(entry.path())) env.pictures[entry.path().stem().string()] = *size;
    }
    if (ec) {
        std::fprintf(stderr, "vh2dev levels: cannot read %s: %s\n", dir.c_str(), ec.message().c_str());
        return false;
    }
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::string text;
        if (!readFile(f, text)) {
            std::fprintf(stderr, "vh2dev levels: cannot read %s\n", f.string().c_str());
            return false;
        }
        docs.push_back(levelcheck::parseDocument(f.stem().string(), text, f.string()));
    }
    return true;
}

// The registry's level documents are its XML entries; its pictures give the sheet and map sizes.
void loadRegistry(std::vector<levelcheck::Document>* docs, levelcheck::Environment& env) {
    const auto& reg = Assets::registry();
    for (const auto& e : reg.entries()) {
        if (e.kind == assets::Kind::Image) env.pictures[std::string(e.name)] = {e.width, e.height};
        if (docs && e.kind == assets::Kind::Xml) {
            const std::string_view text(reinterpret_cast<const char*>(e.bytes.data()), e.bytes.size());
            docs->push_back(levelcheck::parseDocument(std::string(e.name), text, "registry"));
        }
    }
    env.registry = true;
}

// The check's own list of level names must be the registry's: a name the registry gained or lost is a
// problem of the check itself, reported before anything else.
std::vector<levelcheck::Problem> registryNames() {
    std::vector<levelcheck::Problem> out;
    std::set<std::string> registry;
    for (const auto& c : Assets::constants())
        if (c.kind == assets::Kind::Xml) registry.insert(std::string(c.name));
    for (const auto& n : registry)
        if (!levelcheck::isLevelName(n))
            out.push_back({true, "world", "V01",
                           "registry level " + levelcheck::quote(n) + " is unknown to the check"});
    for (const auto& n : levelcheck::levelNames())
        if (!registry.count(n))
            out.push_back(
                {true, "world", "V01", "level " + levelcheck::quote(n) + " is not a registry name"});
    return out;
}

int check(const Args& a) {
    levelcheck::Environment env;
    std::vector<levelcheck::Document> docs;
    if (!a.dir.empty()) {
        loadRegistry(nullptr, env);
        if (!loadDir(a.dir, docs, env)) return 2;
    } else {
        loadRegistry(&docs, env);
        // While the world is still being made the build carries only some documents; the test run
        // then reports the check as skipped rather than failed.
        if (a.skipIncomplete && docs.size() < levelcheck::levelNames().size()) {
            std::fprintf(stderr,
                         "vh2dev levels: skipped, this build carries %zu of the %zu level documents\n",
                         docs.size(), levelcheck::levelNames().size());
            return kSkipped;
        }
    }
    if (!a.crates.empty()) {
        std::string text;
        if (!readFile(a.crates, text)) {
            std::fprintf(stderr, "vh2dev levels: cannot read %s\n", a.crates.c_str());
            return 2;
        }
        env.crates = levelcheck::parseCrates(text);
    }
    for (const auto& id : a.only) {
        const auto& all = levelcheck::checks();
        if (std::none_of(all.begin(), all.end(), [&](const levelcheck::Check& c) { return id == c.id; })) {
            std::fprintf(stderr, "vh2dev levels: no check %s (see vh2dev levels checks)\n", id.c_str());
            return 2;
        }
    }

    const std::size_t count = docs.size();
    levelcheck::World world(std::move(docs), std::move(env));
    std::vector<levelcheck::Problem> problems;
    if (a.only.empty() || a.only.count("V01")) problems = registryNames();
    auto found = levelcheck::run(world, {a.only});
    problems.insert(problems.end(), found.begin(), found.end());

    int errors = 0, warnings = 0;
    for (const auto& p : problems) {
        if (!a.levels.empty() && !a.levels.count(p.level)) continue;
        std::printf("%s\n", levelcheck::format(p).c_str());
        (p.error ? errors : warnings) += 1;
    }
    std::fprintf(stderr, "vh2dev levels: %zu documents, %d errors, %d warnings\n", count, errors, warnings);
    return errors || (a.strict && warnings) ? 1 : 0;
}

int crates(const Args& a) {
    std::vector<levelcheck::Document> docs;
    levelcheck::Environment env;
    if (!a.dir.empty()) {
        if (!loadDir(a.dir, docs, env)) return 2;
    } else {
        loadRegistry(&docs, env);
    }
    levelcheck::World world(std::move(docs), std::move(env));
    std::fputs(levelcheck::writeCrates(world).c_str(), stdout);
    return 0;
}

int listChecks() {
    for (const auto& c : levelcheck::checks()) std::printf("%s\t%s\n", c.id, c.summary);
    return 0;
}

int levelsCommand(const std::vector<std::string>& args) {
    const std::string sub = args.empty() ? "" : args[0];
    const Args a = parseArgs(args, 1);
    if (a.ok && sub == "check") return check(a);
    if (a.ok && sub == "crates") return crates(a);
    if (a.ok && sub == "checks" && args.size() == 1) return listChecks();
    std::fprintf(stderr,
                 "usage: vh2dev levels check [--dir DIR] [--only V01,..] [--level NAME,..] [--crates FILE] "
                 "[--strict] [--skip-incomplete]\n"
                 "       vh2dev levels crates [--dir DIR]   (the crate snapshot of the documents)\n"
                 "       vh2dev levels checks               (the checks and what each covers)\n");
    return 2;
}

} // namespace

VH2DEV_COMMAND("levels", "levels check | crates | checks: validate the level documents", levelsCommand);
