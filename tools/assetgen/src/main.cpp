// assetgen: turns the sources under assets/ into the registry's entries.
//   assetgen --out DIR [--only TEXT]   writes every registered picture (PNG) and sound (WAV) to DIR
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "Registry.h"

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
    std::string out, only;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc) out = argv[++i];
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) only = argv[++i];
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: assetgen --out DIR [--only TEXT]\n");
        return 2;
    }
    std::filesystem::create_directories(out);
    int failures = 0;
    for (const auto& img : art::images()) {
        if (!only.empty() && img.name.find(only) == std::string::npos) continue;
        if (!art::savePng(img.make(), out + "/" + img.name + ".png")) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", img.name.c_str());
            ++failures;
        }
    }
    for (const auto& w : art::waves()) {
        if (!only.empty() && w.name.find(only) == std::string::npos) continue;
        writeWav(w.make(), out + "/" + w.name + ".wav");
    }
    return failures ? 1 : 0;
}
