/*
 * Stands in for a sound device by counting: start() loads a voice with its clip's length in
 * updates, each tick() takes one off, and sounding() reports whether any are left. A voice is an
 * index into slots_, so a closed slot is blanked in place rather than removed, which keeps the
 * other voices' indices valid.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/Sound.h"

namespace engine::audio {

NullBackend::Voice NullBackend::open(const std::shared_ptr<const SoundClip>& clip) {
    Slot slot;
    slot.used = true;
    slot.length = clip ? clip->frames() : 0;
    // A closed slot is taken before the list grows, so a caller that kept a closed voice would
    // reach the slot's next owner.
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (!slots_[i].used) {
            slots_[i] = slot;
            return static_cast<Voice>(i);
        }
    slots_.push_back(slot);
    return static_cast<Voice>(slots_.size() - 1);
}

void NullBackend::close(Voice voice) {
    if (voice >= 0 && static_cast<std::size_t>(voice) < slots_.size())
        slots_[static_cast<std::size_t>(voice)] = {};
}

void NullBackend::start(Voice voice, double gain, bool loop) {
    if (voice < 0 || static_cast<std::size_t>(voice) >= slots_.size()) return;
    Slot& s = slots_[static_cast<std::size_t>(voice)];
    s.remaining = s.length;
    s.loop = loop && s.length > 0; // an empty clip never sounds, looped or not
    s.gain = gain;
}

void NullBackend::halt(Voice voice) {
    if (voice < 0 || static_cast<std::size_t>(voice) >= slots_.size()) return;
    Slot& s = slots_[static_cast<std::size_t>(voice)];
    s.remaining = 0;
    s.loop = false;
}

bool NullBackend::sounding(Voice voice) const {
    if (voice < 0 || static_cast<std::size_t>(voice) >= slots_.size()) return false;
    const Slot& s = slots_[static_cast<std::size_t>(voice)];
    return s.loop || s.remaining > 0;
}

void NullBackend::setGain(Voice voice, double gain) {
    if (voice >= 0 && static_cast<std::size_t>(voice) < slots_.size())
        slots_[static_cast<std::size_t>(voice)].gain = gain;
}

double NullBackend::gain(Voice voice) const {
    if (voice < 0 || static_cast<std::size_t>(voice) >= slots_.size()) return 0;
    return slots_[static_cast<std::size_t>(voice)].gain;
}

void NullBackend::tick() {
    // A 0.5 s clip starts with 30 left and falls silent after the 30th tick; a looping voice is
    // not counted down and sounds until it is halted, closed or started without the loop.
    for (Slot& s : slots_)
        if (s.used && !s.loop && s.remaining > 0) --s.remaining;
}

} // namespace engine::audio
