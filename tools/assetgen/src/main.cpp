// assetgen: turns the sources under assets/ into the registry's entries.
//
//   assetgen --build DIR [--manifest FILE] [--data DIR] [--override DIR] [--require-all] [--jobs N]
//     the build step: makes, checks and encodes every entry and writes DIR/assets.bin (the blob),
//     DIR/AssetTable.cpp (the name table), DIR/assets.S (links the blob) and DIR/missing.txt.
//   assetgen --out DIR [--only TEXT] [--scale N] [--montage FILE]
//     for looking at the work: writes every picture (PNG, optionally scaled up), sound (WAV) and level
//     document (XML) whose name contains TEXT to DIR, checks the pictures against the manifest, and
//     optionally lays the pictures out on one sheet, in registry order.
//   assetgen --tiles-demo FILE [--scale N] [--only TEXT]
//     draws one role map through the autotiler with every tile set, for looking at seams.
//   assetgen --tiles-check
//     runs the autotiler's fixtures and checks every tile set; non-zero exit on a problem.
//   assetgen --sprite-check [--verbose]
//     runs the sprite rules' fixtures and holds every picture to the rules (SpriteRules.h).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>

#include "Build.h"
#include "Check.h"
#include "Encode.h"
#include "Manifest.h"
#include "Registry.h"
#include "SpriteRules.h"

#ifndef VH2_ASSETS_DIR
#define VH2_ASSETS_DIR "assets"
#endif

namespace {

bool writeBytes(const std::string& path, const gen::Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

int look(const std::string& out, const std::string& only, int scale, const std::string& montage,
         const std::string& manifestPath) {
    std::filesystem::create_directories(out);
    std::vector<gen::Row> manifest;
    std::vector<std::string> problems;
    gen::loadManifest(manifestPath, manifest, problems);
    std::unordered_map<std::string, const gen::Row*> rows;
    for (const auto& r : manifest) rows[r.name] = &r;
    auto selected = [&](const std::string& name) {
        return only.empty() || name.find(only) != std::string::npos;
    };

    int failures = 0;
    std::vector<std::pair<std::size_t, art::Raster>> made; // registry position, picture
    for (const auto& img : art::images()) {
        if (!selected(img.name)) continue;
        art::Raster picture;
        if (!art::makePicture(img, picture)) {
            ++failures;
            continue;
        }
        const auto row = rows.find(img.name);
        if (row == rows.end()) {
            std::fprintf(stderr, "assetgen: %s: no such registry entry\n", img.name.c_str());
            ++failures;
        } else {
            for (const auto& p : gen::checkImage(*row->second, picture)) {
                std::fprintf(stderr, "assetgen: %s: %s\n", img.name.c_str(), p.c_str());
                ++failures;
            }
        }
        if (scale > 1) picture = picture.scaled(scale);
        if (!art::savePng(picture, out + "/" + img.name + ".png")) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", img.name.c_str());
            ++failures;
        }
        if (!montage.empty()) {
            const std::size_t at =
                row == rows.end() ? manifest.size() : std::size_t(row->second - manifest.data());
            made.emplace_back(at, std::move(picture));
        }
    }
    if (!montage.empty() && !made.empty()) {
        std::stable_sort(made.begin(), made.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // Rows of pictures on a mid-grey ground, 4 px apart, wrapped at 1600 px.
        int x = 4, y = 4, rowH = 0, width = 0;
        std::vector<std::pair<int, int>> at;
        for (const auto& [pos, r] : made) {
            if (x > 4 && x + r.w > 1600) x = 4, y += rowH + 4, rowH = 0;
            at.push_back({x, y});
            x += r.w + 4;
            rowH = std::max(rowH, r.h);
            width = std::max(width, x);
        }
        art::Raster sheet(width, y + rowH + 4, art::rgb(0x595652));
        for (std::size_t i = 0; i < made.size(); ++i) sheet.blit(made[i].second, at[i].first, at[i].second);
        if (!art::savePng(sheet, montage)) ++failures;
    }
    for (const auto& w : art::waves()) {
        if (!selected(w.name)) continue;
        if (!writeBytes(out + "/" + w.name + ".wav", gen::encodeWav(w.make()))) ++failures;
    }
    for (const auto& l : art::levels()) {
        if (!selected(l.name)) continue;
        const std::string xml = l.make();
        std::ofstream(out + "/" + l.name + ".xml", std::ios::binary) << xml;
    }
    return failures ? 1 : 0;
}

} // namespace

namespace tiles {
int writeDemo(const std::string& path, int scale, const std::string& only); // assets/tiles/TilesDemo.cpp
int selfCheck();
} // namespace tiles

int main(int argc, char** argv) {
    std::string out, only, montage, buildDir, tilesDemo;
    gen::BuildOptions opt;
    opt.manifest = VH2_ASSETS_DIR "/manifest.tsv";
    opt.dataDir = VH2_ASSETS_DIR "/data";
    opt.overrideDir = VH2_ASSETS_DIR "/override";
    int scale = 1;
    bool spriteCheck = false, verbose = false;
    for (int i = 1; i < argc; ++i) {
        const bool more = i + 1 < argc;
        if (!std::strcmp(argv[i], "--out") && more)
            out = argv[++i];
        else if (!std::strcmp(argv[i], "--only") && more)
            only = argv[++i];
        else if (!std::strcmp(argv[i], "--scale") && more)
            scale = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--montage") && more)
            montage = argv[++i];
        else if (!std::strcmp(argv[i], "--build") && more)
            buildDir = argv[++i];
        else if (!std::strcmp(argv[i], "--manifest") && more)
            opt.manifest = argv[++i];
        else if (!std::strcmp(argv[i], "--data") && more)
            opt.dataDir = argv[++i];
        else if (!std::strcmp(argv[i], "--override") && more)
            opt.overrideDir = argv[++i];
        else if (!std::strcmp(argv[i], "--jobs") && more)
            opt.jobs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--require-all"))
            opt.requireAll = true;
        else if (!std::strcmp(argv[i], "--tiles-demo") && more)
            tilesDemo = argv[++i];
        else if (!std::strcmp(argv[i], "--tiles-check"))
            return tiles::selfCheck();
        else if (!std::strcmp(argv[i], "--sprite-check"))
            spriteCheck = true;
        else if (!std::strcmp(argv[i], "--verbose"))
            verbose = true;
        else {
            std::fprintf(stderr, "assetgen: unknown argument '%s'\n", argv[i]);
            return 2;
        }
    }
    if (spriteCheck) {
        std::vector<gen::Row> manifest;
        std::vector<std::string> problems;
        if (!gen::loadManifest(opt.manifest, manifest, problems)) {
            for (const auto& p : problems) std::fprintf(stderr, "assetgen: %s\n", p.c_str());
            return 1;
        }
        return gen::spriteSelfCheck(manifest, verbose);
    }
    if (!tilesDemo.empty()) return tiles::writeDemo(tilesDemo, scale, only);
    if (!buildDir.empty()) {
        opt.outDir = buildDir;
        return gen::build(opt);
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: assetgen --build DIR [--manifest FILE] [--data DIR] [--override DIR] "
                             "[--require-all] [--jobs N]\n"
                             "       assetgen --out DIR [--only TEXT] [--scale N] [--montage FILE]\n"
                             "       assetgen --tiles-demo FILE [--scale N] [--only TEXT]\n"
                             "       assetgen --tiles-check\n"
                             "       assetgen --sprite-check [--verbose]\n");
        return 2;
    }
    return look(out, only, scale, montage, opt.manifest);
}
