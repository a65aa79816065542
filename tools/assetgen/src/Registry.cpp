/*
 * Holds the process-wide lists that the sources fill from static initialisers. Each list is a
 * function-local static, built on its first use, so a source may register before this file's own
 * globals would have been initialised.
 */
#include "Registry.h"

#include <cstdio>
#include <exception>

namespace art {

std::vector<ImageSource>& images() {
    static std::vector<ImageSource> list;
    return list;
}

std::vector<WaveSource>& waves() {
    static std::vector<WaveSource> list;
    return list;
}

std::vector<LevelSource>& levels() {
    static std::vector<LevelSource> list;
    return list;
}

bool makePicture(const ImageSource& source, Raster& out) {
    try {
        // The assignment happens only once make has returned, so a throwing source leaves `out` as
        // it was.
        out = source.make();
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s: the source failed: %s\n", source.name.c_str(), e.what());
        return false;
    }
}

void addImage(std::string name, ImageFn make) {
    images().push_back({std::move(name), std::move(make)});
}
void addSound(std::string name, WaveFn make) {
    waves().push_back({std::move(name), std::move(make), false});
}
void addMusic(std::string name, WaveFn make) {
    waves().push_back({std::move(name), std::move(make), true});
}
void addLevel(std::string name, LevelFn make) {
    levels().push_back({std::move(name), std::move(make)});
}

} // namespace art
