#pragma once
// Encoders for what the build packs: PNG pictures, WAV effects, OGG Vorbis music. Encoded bytes are
// kept in a cache keyed by a hash of what was encoded, so that a build which changed one picture does
// not encode the music again.
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Raster.h"
#include "Registry.h"

namespace gen {

using art::Color;
using art::Raster;
using art::Wave;

using Bytes = std::vector<std::uint8_t>;

// 16-bit mono PCM.
Bytes encodeWav(const Wave& wave);
// Mono Ogg Vorbis at a modest quality; false when the encoder refuses the rate.
bool encodeOgg(const Wave& wave, Bytes& out);

double secondsOf(const Wave& wave);

class EncodeCache {
  public:
    // An empty directory disables the cache.
    explicit EncodeCache(std::string dir);

    bool png(const Raster& picture, Bytes& out);
    bool ogg(const Wave& wave, Bytes& out);

    // Removes cached files that this run did not use.
    void prune();

  private:
    bool cached(const std::string& key, Bytes& out);
    void store(const std::string& key, const Bytes& bytes);

    std::string dir_;
    std::mutex mutex_;
    std::set<std::string> used_;
};

} // namespace gen
