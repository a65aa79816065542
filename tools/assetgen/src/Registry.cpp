#include "Registry.h"

namespace art {

std::vector<ImageSource>& images() {
    static std::vector<ImageSource> list;
    return list;
}

std::vector<WaveSource>& waves() {
    static std::vector<WaveSource> list;
    return list;
}

void addImage(std::string name, ImageFn make) { images().push_back({std::move(name), std::move(make)}); }
void addSound(std::string name, WaveFn make) { waves().push_back({std::move(name), std::move(make), false}); }
void addMusic(std::string name, WaveFn make) { waves().push_back({std::move(name), std::move(make), true}); }

} // namespace art
