#pragma once
// The SDL_mixer backend for sound objects: one reserved mixer channel per object, allocated as objects
// are made. Clips are decoded on their first play and shared by the objects made from them.
#include <memory>
#include <string>

#include "engine/audio/Audio.h"

namespace engine::platform {

// Opens the default sound device. Null, with the reason in `why`, when none opens.
std::unique_ptr<audio::Backend> openMixer(std::string* why = nullptr);

} // namespace engine::platform
