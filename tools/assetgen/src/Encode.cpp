/*
 * Turns pictures and mono sound into PNG, WAV and Ogg Vorbis bytes, and keeps the PNG and Ogg
 * results on disk. A request hashes its input into a file name, looks for that file, and encodes
 * and stores only when the lookup fails. Each lookup also notes its name in a shared set, which
 * pruning then takes as the list of files to keep. So pruning belongs after the last request of a
 * run, when no other thread is still encoding. WAV bytes are built directly, without the cache.
 */
#include "Encode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vorbis/vorbisenc.h>

namespace gen {

namespace fs = std::filesystem;

namespace {

// Low byte first whatever the host's byte order, as RIFF wants: 0x01020304 goes out as 04 03 02
// 01.
void put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
void put16(Bytes& b, std::uint16_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
// Reads exactly four characters, which is why the "fmt " tag carries a trailing space.
void putTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(tag[i]));
}

float clampSample(float s) {
    return s < -1.f ? -1.f : (s > 1.f ? 1.f : s);
}

// FNV-1a over a tag and raw bytes: a cache key, not a checksum anyone relies on for safety.
std::uint64_t fnv(const void* data, std::size_t n, std::uint64_t h = 1469598103934665603ull) {
    // Passing an earlier result as h continues the same hash, so several fields can be chained
    // into one key.
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

std::string hex(std::uint64_t v) {
    // Sixteen zero-padded digits and the terminator, so every key has the same length.
    char b[17];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(v));
    return b;
}

// Bump when an encoder's settings change, so that stale cache files are not reused.
constexpr std::uint32_t kPngVersion = 1, kOggVersion = 1;

} // namespace

double secondsOf(const Wave& wave) {
    return wave.rate > 0 ? double(wave.samples.size()) / wave.rate : 0.0;
}

Bytes encodeWav(const Wave& wave) {
    Bytes b;
    // Two bytes per sample. The header takes 44 bytes, and the RIFF size leaves out its own first
    // 8: 1000 samples give data 2000, RIFF size 2036 and 2044 bytes in all.
    const std::uint32_t data = std::uint32_t(wave.samples.size() * 2);
    b.reserve(44 + data);
    putTag(b, "RIFF"), put32(b, 36 + data), putTag(b, "WAVE");
    // Format chunk of 16 bytes: PCM, one channel, the rate, then bytes per second, bytes per frame
    // and bits per sample.
    putTag(b, "fmt "), put32(b, 16), put16(b, 1), put16(b, 1), put32(b, std::uint32_t(wave.rate));
    put32(b, std::uint32_t(wave.rate) * 2), put16(b, 2), put16(b, 16);
    putTag(b, "data"), put32(b, data);
    // Clamping first keeps the product within -32767..32767, so the narrowing cannot wrap.
    for (float s : wave.samples) put16(b, std::uint16_t(std::int16_t(std::lround(clampSample(s) * 32767.f))));
    return b;
}

bool encodeOgg(const Wave& wave, Bytes& out) {
    out.clear();
    vorbis_info vi;
    vorbis_info_init(&vi);
    // One channel at variable bit rate. The info struct must be cleared on failure too, and out
    // stays empty.
    if (vorbis_encode_init_vbr(&vi, 1, wave.rate, 0.3f) != 0) {
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x56483220); // a fixed serial keeps the bytes the same from build to build

    // A page's header and body lie in separate buffers owned by the stream, so both are copied out
    // before the next page is asked for.
    auto writePage = [&](const ogg_page& og) {
        out.insert(out.end(), og.header, og.header + og.header_len);
        out.insert(out.end(), og.body, og.body + og.body_len);
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Flushing, not pageout, closes the page after the three headers, because Vorbis audio has to
    // begin on a fresh page.
    ogg_page og;
    while (ogg_stream_flush(&os, &og)) writePage(og);

    // Takes out every block the encoder can complete so far. Packets pass through the bitrate
    // manager, hence the null packet given to vorbis_analysis.
    auto drain = [&] {
        ogg_packet op;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) writePage(og);
            }
        }
    };
    constexpr std::size_t chunk = 4096;
    for (std::size_t at = 0; at < wave.samples.size(); at += chunk) {
        const std::size_t n = std::min(chunk, wave.samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&vd, int(n));
        for (std::size_t i = 0; i < n; ++i) buffer[0][i] = clampSample(wave.samples[at + i]);
        vorbis_analysis_wrote(&vd, int(n));
        drain();
    }
    // A count of zero marks the end of the stream; without it the last samples would stay in the
    // encoder.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &og)) writePage(og);

    // The info goes last, since the block and the analysis state were set up from it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return !out.empty();
}

EncodeCache::EncodeCache(std::string dir) : dir_(std::move(dir)) {
    if (!dir_.empty()) {
        std::error_code ec;
        fs::create_directories(dir_, ec);
        // A directory that cannot be made turns the cache off instead of failing the build.
        if (ec) dir_.clear();
    }
}

bool EncodeCache::cached(const std::string& key, Bytes& out) {
    if (dir_.empty()) return false;
    {
        // The name is noted before the file is opened, so an entry stored after a miss also
        // survives pruning. The lock covers just the set, and threads can read files side by side.
        std::lock_guard lock(mutex_);
        used_.insert(key);
    }
    std::ifstream in(dir_ + "/" + key, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file counts as a miss.
    return !out.empty();
}

void EncodeCache::store(const std::string& key, const Bytes& bytes) {
    if (dir_.empty()) return;
    // Write aside and rename, so that a build killed half-way never leaves a torn cache file.
    const std::string path = dir_ + "/" + key;
    // The thread id keeps two threads that store the same key from writing into one temporary
    // file.
    const std::string tmp =
        path + ".tmp" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    {
        std::ofstream out(tmp, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) return;
    }
    // A failed rename is ignored: the caller already has its bytes, and a later run encodes them
    // again.
    std::error_code ec;
    fs::rename(tmp, path, ec);
}

bool EncodeCache::png(const Raster& picture, Bytes& out) {
    std::uint64_t h = fnv(&kPngVersion, sizeof kPngVersion);
    // The size is part of the key because a 2 x 8 and a 4 x 4 picture can hold the same run of
    // pixels.
    const std::int32_t size[2] = {picture.w, picture.h};
    h = fnv(size, sizeof size, h);
    h = fnv(picture.px.data(), picture.px.size() * sizeof(Color), h);
    const std::string key = hex(h) + ".png";
    if (cached(key, out)) return true;
    if (!art::encodePng(picture, out)) return false;
    store(key, out);
    return true;
}

bool EncodeCache::ogg(const Wave& wave, Bytes& out) {
    std::uint64_t h = fnv(&kOggVersion, sizeof kOggVersion);
    // The same samples at another rate make a different stream, so the rate is hashed as well.
    h = fnv(&wave.rate, sizeof wave.rate, h);
    h = fnv(wave.samples.data(), wave.samples.size() * sizeof(float), h);
    const std::string key = hex(h) + ".ogg";
    if (cached(key, out)) return true;
    if (!encodeOgg(wave, out)) return false;
    store(key, out);
    return true;
}

void EncodeCache::prune() {
    if (dir_.empty()) return;
    std::error_code ec;
    // Anything not looked up in this run goes, leftover temporary files included, so the directory
    // should hold nothing but the cache.
    for (const auto& f : fs::directory_iterator(dir_, ec)) {
        const std::string name = f.path().filename().string();
        if (!used_.count(name)) fs::remove(f.path(), ec);
    }
}

} // namespace gen
