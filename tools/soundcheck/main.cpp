// soundcheck: how loud every sound of the game is, and whether the mix holds its bounds.
//
//   soundcheck DIR           prints name, kind, seconds, peak dBFS, RMS dBFS and loudness (LUFS) of every
//                            DIR/*.wav (an effect) and DIR/*.ogg (a music track), and the level where each
//                            track's end joins its start
//   soundcheck --check DIR   the same, then exits 1 with one line per broken bound (below)
//   soundcheck --self-test   the measures against signals of known level
//
// DIR is what `vh2dev assets export DIR` writes, so the check measures the sounds as the game plays them.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Loudness.h"

namespace fs = std::filesystem;

namespace {

// The bounds of the mix.
constexpr double EFFECT_SPREAD_LU = 3;   // every effect within this of the effects' median loudness
constexpr double EFFECT_PEAK_MAX = -0.5; // dBFS: no effect clips
constexpr double MUSIC_LUFS = -18, MUSIC_SPREAD_LU = 1;
constexpr double MUSIC_HEADROOM_DB = 6; // every track's peak this far under the effects' median peak
constexpr double JOIN_WINDOW = 0.05;    // seconds on each side of the loop point
constexpr double JOIN_DIP_DB = 9;       // the join is at most this much under the track's own RMS
// Effects that play in the same places and must not sound alike.
const std::pair<const char*, const char*> MUST_DIFFER[] = {{"SOUNDRUN", "SOUNDWALK"},
                                                           {"SOUNDDIE", "SOUNDGATECLOSE"}};
// Two effects are alike when their colours (energy per band) correlate above this: the same stuff,
// whatever its timing. Variants meant as a family (the four slashes) sit near 0.5.
constexpr double ALIKE = 0.65;

struct Sound {
    std::string name;
    bool music = false;
    int rate = 0;
    std::vector<float> samples;
    double seconds = 0, peak = 0, rms = 0, lufs = 0, join = 0;
};

bool readWav(const fs::path& path, Sound& s) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto u32 = [&](std::size_t at) {
        return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
               std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
    };
    const auto u16 = [&](std::size_t at) {
        return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
    };
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4))
        return false;
    int channels = 0, bits = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = u32(at + 4);
        const std::size_t body = at + 8;
        if (body + size > b.size()) return false;
        if (!std::memcmp(b.data() + at, "fmt ", 4) && size >= 16) {
            channels = u16(body + 2), s.rate = int(u32(body + 4)), bits = u16(body + 14);
        } else if (!std::memcmp(b.data() + at, "data", 4)) {
            if (channels != 1 || bits != 16) return false;
            for (std::size_t i = body; i + 1 < body + size; i += 2)
                s.samples.push_back(float(std::int16_t(u16(i))) / 32768.0f);
            return s.rate > 0;
        }
        at = body + size + (size & 1);
    }
    return false;
}

bool readOgg(const fs::path& path, Sound& s) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return false;
    const vorbis_info* info = ov_info(&vf, -1);
    s.rate = int(info->rate);
    const int channels = info->channels;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&vf);
            return false;
        }
        if (n == 0) break;
        for (long i = 0; i < n; ++i) {
            float mono = 0;
            for (int c = 0; c < channels; ++c) mono += pcm[c][i];
            s.samples.push_back(mono / float(channels));
        }
    }
    ov_clear(&vf);
    return s.rate > 0;
}

// Cosine similarity of two profiles (the shorter one padded with zeros).
double correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const std::size_t n = std::max(a.size(), b.size());
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
        ab += x * y, aa += x * x, bb += y * y;
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 1;
}

// The sound's colour: its energy in 24 log-spaced bands from 60 Hz to 12 kHz, three probes a band.
std::vector<double> colour(const Sound& s) {
    constexpr int BANDS = 24, PROBES = 3;
    constexpr double LOW = 60, HIGH = 12000, PI = 3.14159265358979323846;
    std::vector<double> out;
    for (int b = 0; b < BANDS; ++b) {
        double energy = 0;
        for (int k = 0; k < PROBES; ++k) {
            const double hz = LOW * std::pow(HIGH / LOW, (b + (k + 0.5) / PROBES) / BANDS);
            const double coeff = 2 * std::cos(2 * PI * hz / s.rate);
            double s1 = 0, s2 = 0; // Goertzel
            for (float x : s.samples) {
                const double s0 = x + coeff * s1 - s2;
                s2 = s1, s1 = s0;
            }
            energy += s1 * s1 + s2 * s2 - coeff * s1 * s2;
        }
        out.push_back(energy / double(s.samples.size()));
    }
    return out;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

std::vector<std::string> check(const std::map<std::string, Sound>& sounds) {
    std::vector<std::string> out;
    std::vector<double> effectLufs, effectPeaks;
    for (const auto& [name, s] : sounds)
        if (!s.music) effectLufs.push_back(s.lufs), effectPeaks.push_back(s.peak);
    const double effectLevel = median(effectLufs), effectPeak = median(effectPeaks);
    char line[256];
    for (const auto& [name, s] : sounds) {
        if (!s.music) {
            if (std::fabs(s.lufs - effectLevel) > EFFECT_SPREAD_LU)
                std::snprintf(line, sizeof line, "%s: %.1f LUFS, more than %.0f LU from the effects' %.1f",
                              name.c_str(), s.lufs, EFFECT_SPREAD_LU, effectLevel),
                    out.push_back(line);
            if (s.peak > EFFECT_PEAK_MAX)
                std::snprintf(line, sizeof line, "%s: peak %.1f dBFS is over %.1f", name.c_str(), s.peak,
                              EFFECT_PEAK_MAX),
                    out.push_back(line);
            continue;
        }
        if (std::fabs(s.lufs - MUSIC_LUFS) > MUSIC_SPREAD_LU)
            std::snprintf(line, sizeof line, "%s: %.1f LUFS integrated, not %.0f", name.c_str(), s.lufs,
                          MUSIC_LUFS),
                out.push_back(line);
        if (s.peak > effectPeak - MUSIC_HEADROOM_DB)
            std::snprintf(line, sizeof line, "%s: peak %.1f dBFS, less than %.0f dB under the effects' %.1f",
                          name.c_str(), s.peak, MUSIC_HEADROOM_DB, effectPeak),
                out.push_back(line);
        if (s.join < s.rms - JOIN_DIP_DB)
            std::snprintf(line, sizeof line, "%s: the loop joins at %.1f dB, %.1f dB under the track",
                          name.c_str(), s.join, s.rms - s.join),
                out.push_back(line);
    }
    for (const auto& [a, b] : MUST_DIFFER) {
        const auto ia = sounds.find(a), ib = sounds.find(b);
        if (ia == sounds.end() || ib == sounds.end()) {
            out.push_back(std::string(ia == sounds.end() ? a : b) + ": missing");
            continue;
        }
        const double alike = correlation(colour(ia->second), colour(ib->second));
        std::printf("%s ~ %s: %.3f\n", a, b, alike);
        if (alike > ALIKE)
            std::snprintf(line, sizeof line, "%s and %s sound alike (%.2f)", a, b, alike),
                out.push_back(line);
    }
    return out;
}

// The measures against signals whose levels are known: a 1 kHz sine at -20 dBFS reads -23.0 LUFS (a
// full-scale one is -3.01), a gated block of silence leaves the loudness alone, a loop that falls silent
// at its end shows the dip at the join.
int selfTest() {
    int failures = 0;
    const auto expect = [&](const char* what, double got, double want, double tolerance) {
        if (std::fabs(got - want) > tolerance) {
            std::fprintf(stderr, "soundcheck: self-test: %s is %.2f, not %.2f\n", what, got, want);
            ++failures;
        }
    };
    for (int rate : {22050, 44100, 48000}) {
        std::vector<float> sine(std::size_t(rate) * 2);
        for (std::size_t i = 0; i < sine.size(); ++i)
            sine[i] = float(0.1 * std::sin(2 * 3.14159265358979323846 * 1000 * double(i) / rate));
        expect("a -20 dBFS 1 kHz sine's loudness", loudness::integrated(sine, rate), -23.0, 0.1);
        expect("its peak", loudness::peakDb(sine), -20.0, 0.01);
        expect("its RMS", loudness::rmsDb(sine), -23.01, 0.02);
        std::vector<float> gapped = sine;
        gapped.resize(sine.size() * 2, 0.0f); // the silence is gated out; blocks half in it are not
        expect("the sine with two seconds of silence", loudness::integrated(gapped, rate), -23.3, 0.1);
        expect("the join of a loop ending in silence", loudness::joinDb(gapped, rate, 0.05), loudness::SILENT,
               0.01);
        expect("the join of the sine looped", loudness::joinDb(sine, rate, 0.05), -23.01, 0.1);
    }
    expect("silence", loudness::effect(std::vector<float>(1000, 0.0f), 44100), loudness::SILENT, 0.01);
    return failures ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    bool checking = false;
    std::string dir;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--self-test")) return selfTest();
        if (!std::strcmp(argv[i], "--check"))
            checking = true;
        else
            dir = argv[i];
    }
    if (dir.empty() || !fs::is_directory(dir)) {
        std::fprintf(stderr,
                     "usage: soundcheck [--check] DIR   (DIR: what `vh2dev assets export DIR` writes)\n");
        return 2;
    }
    std::map<std::string, Sound> sounds;
    int unreadable = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const auto ext = entry.path().extension();
        if (ext != ".wav" && ext != ".ogg") continue;
        Sound s;
        s.name = entry.path().stem().string();
        s.music = ext == ".ogg";
        if (!(s.music ? readOgg(entry.path(), s) : readWav(entry.path(), s)) || s.samples.empty()) {
            std::fprintf(stderr, "soundcheck: %s: cannot read\n", entry.path().c_str());
            ++unreadable;
            continue;
        }
        s.seconds = double(s.samples.size()) / s.rate;
        s.peak = loudness::peakDb(s.samples), s.rms = loudness::rmsDb(s.samples);
        s.lufs = s.music ? loudness::integrated(s.samples, s.rate) : loudness::effect(s.samples, s.rate);
        s.join = s.music ? loudness::joinDb(s.samples, s.rate, JOIN_WINDOW) : 0;
        sounds.emplace(s.name, std::move(s));
    }
    std::printf("%-20s %-6s %7s %8s %8s %8s %8s\n", "name", "kind", "seconds", "peak", "rms", "LUFS", "join");
    for (const auto& [name, s] : sounds) {
        std::printf("%-20s %-6s %7.2f %8.1f %8.1f %8.1f", name.c_str(), s.music ? "music" : "effect",
                    s.seconds, s.peak, s.rms, s.lufs);
        if (s.music) std::printf(" %8.1f", s.join);
        std::printf("\n");
    }
    if (!checking) return unreadable ? 1 : 0;
    const auto problems = check(sounds);
    for (const auto& p : problems) std::fprintf(stderr, "soundcheck: %s\n", p.c_str());
    if (sounds.empty()) std::fprintf(stderr, "soundcheck: no sounds in %s\n", dir.c_str());
    return problems.empty() && !sounds.empty() && !unreadable ? 0 : 1;
}
