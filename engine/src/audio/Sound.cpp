/*
 * Connects sound objects to whichever backend is installed. Each Sound owns a heap-allocated Voice
 * with its clip, backend handle, volume and loop flag, and the shared State keeps a raw pointer to
 * it, so that a backend swap, a master volume change or stopAll() can reach every live object.
 * Gains go out through mixerGain(), and update() ticks the backend and sends them again when the
 * master volume has moved. A Voice must leave the live set before it is freed.
 */
#include "engine/audio/Sound.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/audio/Audio.h"

namespace engine {

// --- Clips -------------------------------------------------------------------------------------------

SoundClip::SoundClip(std::string name, const std::uint8_t* data, std::size_t size, double seconds)
    : name_(std::move(name)), data_(data), size_(data ? size : 0), seconds_(seconds) {}

SoundClip::SoundClip(std::string name, std::vector<std::uint8_t> bytes, double seconds)
    : name_(std::move(name)), owned_(std::move(bytes)), seconds_(seconds) {
    data_ = owned_.data();
    size_ = owned_.size();
}

// The bytes are not copied, so they must outlive every holder of the clip.
std::shared_ptr<const SoundClip> SoundClip::borrow(std::string name, const std::uint8_t* data,
                                                   std::size_t size, double seconds) {
    return std::make_shared<const SoundClip>(std::move(name), data, size, seconds);
}

std::shared_ptr<const SoundClip> SoundClip::own(std::string name, std::vector<std::uint8_t> bytes,
                                                double seconds) {
    return std::make_shared<const SoundClip>(std::move(name), std::move(bytes), seconds);
}

int SoundClip::frames() const {
    if (!std::isfinite(seconds_) || seconds_ <= 0) return 0;
    // A hair below the exact product, so 0.5 s is 30 updates and not 31 through rounding noise.
    const double f = std::ceil(seconds_ * Engine::updatesPerSecond - 1e-9);
    // Capped before the cast, because converting a double too large for int is undefined. A 0.51 s
    // clip comes to 30.6 and so to 31 updates.
    return f >= 1e9 ? 1000000000 : static_cast<int>(f);
}

// --- Live objects ------------------------------------------------------------------------------------

struct Sound::Voice {
    std::shared_ptr<const SoundClip> clip;
    // -1 while no backend voice is open, as for a Sound without a clip; play() and setVolume()
    // then record the volume but reach no backend.
    audio::Backend::Voice handle = -1;
    double volume = 1;
    bool looping = false;
};

namespace audio {
namespace {

struct State {
    std::unique_ptr<Backend> backend = std::make_unique<NullBackend>();
    std::unordered_set<Sound::Voice*> live;
    // -1 means no master volume has been sent yet; it lies outside the 0 to 1 that mixerGain()
    // clamps to.
    double appliedMaster = -1;
};

// Never destroyed: sound objects held in static storage (the game's sound bank) are torn down after any
// function-local static, and must still find their backend then.
State& state() {
    static State* s = new State;
    return *s;
}

} // namespace

Backend& backend() {
    return *state().backend;
}

// Each factor is clamped before the product: volume 2 at master 0.5 gives 0.5, not 1. NaN counts
// as silence.
double mixerGain(double volume) {
    auto unit = [](double v) { return std::isnan(v) ? 0.0 : clamp(v, 0, 1); };
    return unit(volume) * unit(engine().masterVolume);
}

void setBackend(std::unique_ptr<Backend> next) {
    State& s = state();
    if (!next) next = std::make_unique<NullBackend>();
    // A handle means something only to the backend that issued it, so the old ones are closed
    // while that backend still exists. Clips are then reopened but not restarted, so whatever was
    // playing falls silent.
    for (Sound::Voice* v : s.live) {
        if (v->handle >= 0) s.backend->close(v->handle);
        v->handle = -1;
        v->looping = false;
    }
    s.backend = std::move(next);
    for (Sound::Voice* v : s.live)
        if (v->clip) v->handle = s.backend->open(v->clip);
    s.appliedMaster = -1;
}

void update() {
    State& s = state();
    s.backend->tick();
    const double master = engine().masterVolume;
    if (master == s.appliedMaster) return;
    s.appliedMaster = master;
    // Silent voices are skipped because their next start() is given a freshly computed gain.
    for (Sound::Voice* v : s.live)
        if (v->handle >= 0 && s.backend->sounding(v->handle))
            s.backend->setGain(v->handle, mixerGain(v->volume));
}

void stopAll() {
    State& s = state();
    for (Sound::Voice* v : s.live) {
        v->looping = false;
        if (v->handle >= 0) s.backend->halt(v->handle);
    }
}

} // namespace audio

// --- Sound -------------------------------------------------------------------------------------------

Sound::Sound() : Sound(nullptr) {}

Sound::Sound(std::shared_ptr<const SoundClip> clip) : voice_(std::make_unique<Voice>()) {
    auto& s = audio::state();
    voice_->clip = std::move(clip);
    if (voice_->clip) voice_->handle = s.backend->open(voice_->clip);
    s.live.insert(voice_.get());
}

Sound::~Sound() {
    if (!voice_) return;
    auto& s = audio::state();
    if (voice_->handle >= 0) s.backend->close(voice_->handle);
    s.live.erase(voice_.get());
}

// The Voice keeps its address when ownership moves, so the pointer in the live set stays valid.
// The moved-from Sound is left with a null voice_, which the other methods check for.
Sound::Sound(Sound&&) noexcept = default;

// Moving into voice_ directly would free the old Voice with its handle still open and its pointer
// still in the live set.
Sound& Sound::operator=(Sound&& other) noexcept {
    if (this != &other) {
        Sound gone(std::move(*this)); // releases our voice at the end of this block
        voice_ = std::move(other.voice_);
    }
    return *this;
}

void Sound::play(double volume) {
    if (!voice_) return;
    voice_->volume = volume;
    voice_->looping = false;
    if (voice_->handle >= 0) audio::backend().start(voice_->handle, audio::mixerGain(volume), false);
}

void Sound::loop(double volume) {
    if (!voice_) return;
    voice_->volume = volume;
    voice_->looping = true;
    if (voice_->handle >= 0) audio::backend().start(voice_->handle, audio::mixerGain(volume), true);
}

void Sound::stop() {
    if (!voice_) return;
    voice_->looping = false;
    if (voice_->handle >= 0) audio::backend().halt(voice_->handle);
}

bool Sound::playing() const {
    return voice_ && voice_->handle >= 0 && audio::backend().sounding(voice_->handle);
}

bool Sound::looping() const {
    return voice_ && voice_->looping && playing();
}

double Sound::volume() const {
    return voice_ ? voice_->volume : 0;
}

void Sound::setVolume(double volume) {
    if (!voice_) return;
    // Kept unclamped, so volume() returns what was asked and a later master change starts from it.
    voice_->volume = volume;
    if (voice_->handle >= 0) audio::backend().setGain(voice_->handle, audio::mixerGain(volume));
}

const std::shared_ptr<const SoundClip>& Sound::clip() const {
    static const std::shared_ptr<const SoundClip> none;
    return voice_ ? voice_->clip : none;
}

} // namespace engine
