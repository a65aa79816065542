// assetgen: turns the sources under assets/ into the registry's entries.
//   assetgen --out DIR [--only TEXT] [--scale N] [--montage FILE]
//     writes every registered picture (PNG, optionally scaled up for viewing) and sound (WAV) to DIR;
//     --montage also lays the selected pictures out on one sheet, in registry order.
//   assetgen --tiles-demo FILE [--scale N] [--only TEXT]   (assets/tiles/TilesDemo.cpp)
//     draws one role map through the autotiler with every tile set, for looking at seams;
//   assetgen --tiles-check
//     runs the autotiler's fixtures and checks every tile set; non-zero exit on a problem.
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "Registry.h"

namespace tiles {
int writeDemo(const std::string& path, int scale, const std::string& only);
int selfCheck();
} // namespace tiles

namespace {

void writeWav(const art::Wave& wave, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = std::uint32_t(wave.samples.size() * 2);
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1);
    u32(std::uint32_t(wave.rate)), u32(std::uint32_t(wave.rate * 2)), u16(2), u16(16), out.write("data", 4), u32(bytes);
    for (float s : wave.samples) {
        const float c = s < -1 ? -1 : (s > 1 ? 1 : s);
        u16(std::uint16_t(std::int16_t(c * 32767)));
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string out, only, montage, tilesDemo;
    int scale = 1;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc) out = argv[++i];
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) only = argv[++i];
        else if (!std::strcmp(argv[i], "--scale") && i + 1 < argc) scale = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--montage") && i + 1 < argc) montage = argv[++i];
        else if (!std::strcmp(argv[i], "--tiles-demo") && i + 1 < argc) tilesDemo = argv[++i];
        else if (!std::strcmp(argv[i], "--tiles-check")) return tiles::selfCheck();
    }
    if (!tilesDemo.empty()) return tiles::writeDemo(tilesDemo, scale, only);
    if (out.empty()) {
        std::fprintf(stderr, "usage: assetgen --out DIR [--only TEXT]\n");
        return 2;
    }
    std::filesystem::create_directories(out);
    int failures = 0;
    std::vector<art::Raster> made;
    for (const auto& img : art::images()) {
        if (!only.empty() && img.name.find(only) == std::string::npos) continue;
        art::Raster picture = img.make();
        if (scale > 1) picture = picture.scaled(scale);
        if (!art::savePng(picture, out + "/" + img.name + ".png")) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", img.name.c_str());
            ++failures;
        }
        if (!montage.empty()) made.push_back(std::move(picture));
    }
    if (!montage.empty() && !made.empty()) {
        // Rows of pictures on a mid-grey ground, 4 px apart, wrapped at 1600 px.
        int x = 4, y = 4, rowH = 0, width = 0;
        std::vector<std::pair<int, int>> at;
        for (const auto& r : made) {
            if (x > 4 && x + r.w > 1600) x = 4, y += rowH + 4, rowH = 0;
            at.push_back({x, y});
            x += r.w + 4;
            rowH = std::max(rowH, r.h);
            width = std::max(width, x);
        }
        art::Raster sheet(width, y + rowH + 4, art::rgb(0x595652));
        for (std::size_t i = 0; i < made.size(); ++i) sheet.blit(made[i], at[i].first, at[i].second);
        if (!art::savePng(sheet, montage)) ++failures;
    }
    for (const auto& w : art::waves()) {
        if (!only.empty() && w.name.find(only) == std::string::npos) continue;
        writeWav(w.make(), out + "/" + w.name + ".wav");
    }
    return failures ? 1 : 0;
}
