#pragma once
// Where the art, sound and music sources register what they make. A source file registers its family
// from a static initialiser:
//
//     static void swords() { art::addImage("SWORD_01", [] { return drawSword(1); }); }
//     ART_FAMILY(swords);
#include <functional>
#include <string>
#include <vector>

#include "Raster.h"

namespace art {

// Mono PCM in -1..1.
struct Wave {
    int rate = 22050;
    std::vector<float> samples;
};

using ImageFn = std::function<Raster()>;
using WaveFn = std::function<Wave()>;
using LevelFn = std::function<std::string()>; // one level document (XML text)

struct ImageSource {
    std::string name;
    ImageFn make;
};
struct WaveSource {
    std::string name;
    WaveFn make;
    bool music; // music tracks may be compressed; effects stay exact
};
struct LevelSource {
    std::string name;
    LevelFn make;
};

void addImage(std::string name, ImageFn make);
void addSound(std::string name, WaveFn make);
void addMusic(std::string name, WaveFn make);
// A level document, registered under its level name ("ow_c09", "l03_12").
void addLevel(std::string name, LevelFn make);

std::vector<ImageSource>& images();
// Runs a picture's source; when it throws, says so on stderr ("assetgen: NAME: the source failed: ...")
// and returns false.
bool makePicture(const ImageSource& source, Raster& out);
std::vector<WaveSource>& waves();
std::vector<LevelSource>& levels();

struct Family {
    explicit Family(void (*init)()) { init(); }
};

} // namespace art

#define ART_FAMILY(fn) static ::art::Family fn##_family_(fn)
