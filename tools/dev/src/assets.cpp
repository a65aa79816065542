// vh2dev assets list | export DIR: what the build packed into the game, as the game sees it.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "Assets.h"
#include "Command.h"

namespace {

// The file extension of an entry: sounds say by their first bytes whether they are WAV or OGG.
const char* extensionOf(const assets::Entry& e) {
    // Each listed kind returns from the switch, so the "bin" below serves only a value outside
    // these cases.
    switch (e.kind) {
    case assets::Kind::Image:
    case assets::Kind::Font:
        return "png";
    case assets::Kind::Xml:
        return "xml";
    case assets::Kind::Json:
        return "json";
    case assets::Kind::Sound:
        // The size test comes first because memcmp reads four bytes, which a shorter sound does
        // not have. Whatever lacks the "OggS" mark is named wav, an empty sound included.
        return e.bytes.size() >= 4 && std::memcmp(e.bytes.data(), "OggS", 4) == 0 ? "ogg" : "wav";
    }
    return "bin";
}

// Goes to stderr, so the tab-separated table that list() prints on stdout stays parseable. It
// leaves the exit code alone: missing names do not make either command fail.
void reportMissing() {
    const auto missing = Assets::registry().missing();
    if (!missing.empty())
        std::fprintf(stderr, "vh2dev: %zu registry names have no entry in this build (first: %.*s)\n",
                     missing.size(), int(missing.front().size()), missing.front().data());
}

int list() {
    for (const auto& e : Assets::registry().entries()) {
        std::printf("%.*s\t%s\t%zu\t", int(e.name.size()), e.name.data(), assets::kindName(e.kind),
                    e.bytes.size());
        if (e.kind == assets::Kind::Image || e.kind == assets::Kind::Font)
            std::printf("%dx%d\n", e.width, e.height);
        else
            std::printf("-\n");
    }
    reportMissing();
    return 0;
}

int exportTo(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "vh2dev: cannot make %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }
    int failures = 0;
    for (const auto& e : Assets::registry().entries()) {
        const std::string path = dir + "/" + std::string(e.name) + "." + extensionOf(e);
        // Binary mode keeps the bytes as packed; text mode would rewrite line ends on Windows.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(e.bytes.data()), std::streamsize(e.bytes.size()));
        // A failed open also lands here, since writing to a failed stream does nothing and leaves
        // it failed. The loop goes on, so one bad entry does not stop the rest.
        if (!out) {
            std::fprintf(stderr, "vh2dev: cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    // With 10 entries and 2 failures this prints 8, and the exit code is 1.
    std::printf("%zu entries written to %s\n", Assets::registry().entries().size() - failures, dir.c_str());
    reportMissing();
    return failures ? 1 : 0;
}

// The argument count must match exactly: "export" without a directory prints the usage and returns
// 2, apart from the 1 of a failed export.
int assetsCommand(const std::vector<std::string>& args) {
    if (args.size() == 1 && args[0] == "list") return list();
    if (args.size() == 2 && args[0] == "export") return exportTo(args[1]);
    std::fprintf(stderr, "usage: vh2dev assets list | vh2dev assets export DIR\n");
    return 2;
}

} // namespace

VH2DEV_COMMAND("assets", "assets list | export DIR: the packed registry entries", assetsCommand);
