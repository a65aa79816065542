/*
 * Plays sound clips through SDL_mixer as an audio backend. A Voice is both an index into channels_
 * and the mixer's channel number, so the two grow together and channels_ never shrinks. open()
 * ties a clip to a voice, start() decodes it on first use, and close() frees the decoded chunk
 * with its last user. openMixer() opens the device that the destructor closes.
 */
#include "engine/platform/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/Sound.h"

namespace engine::platform {
namespace {

class MixerBackend final : public audio::Backend {
  public:
    ~MixerBackend() override {
        // Order matters: channels stop before their chunks are freed, and chunks go before the
        // device closes.
        Mix_HaltChannel(-1);
        for (auto& [clip, c] : chunks_) Mix_FreeChunk(c.chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // The last part of SDL out also frees SDL's own per-thread state (its error text).
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }

    Voice open(const std::shared_ptr<const SoundClip>& clip) override {
        if (!clip) return -1;
        // Closed slots are reused first: with voices 0, 1 and 2 open, closing 1 makes the next
        // open() return 1.
        std::size_t slot = 0;
        while (slot < channels_.size() && channels_[slot].clip) ++slot;
        if (slot == channels_.size()) {
            // One more channel, reserved, so no "any free channel" play can ever take it.
            const int n = static_cast<int>(channels_.size()) + 1;
            if (Mix_AllocateChannels(n) < n) {
                log::error("audio: no mixer channel for ", clip->name());
                return -1;
            }
            Mix_ReserveChannels(n);
            channels_.emplace_back();
        }
        channels_[slot].clip = clip;
        // Counts the user without decoding; a second voice on the same clip shares this entry.
        ++chunks_[clip.get()].users;
        return static_cast<Voice>(slot);
    }

    void close(Voice voice) override {
        Channel* c = channel(voice);
        if (!c) return;
        Mix_HaltChannel(voice);
        auto it = chunks_.find(c->clip.get());
        if (it != chunks_.end() && --it->second.users <= 0) {
            Mix_FreeChunk(it->second.chunk); // its channels are halted: nothing plays it any more
            chunks_.erase(it);
        }
        // Reset last, since this may destroy the clip. Its address is the key in chunks_, and a
        // later clip at the same address must not find the old entry.
        c->clip.reset();
    }

    void start(Voice voice, double gain, bool loop) override {
        Channel* c = channel(voice);
        if (!c) return;
        Mix_Chunk* chunk = decoded(*c->clip);
        if (!chunk) return;
        // Set before playing, so the first samples already have the right volume.
        Mix_Volume(voice, level(gain));
        if (Mix_PlayChannel(voice, chunk, loop ? -1 : 0) < 0)
            log::warn("audio: cannot play ", c->clip->name(), ": ", Mix_GetError());
    }

    void halt(Voice voice) override {
        if (channel(voice)) Mix_HaltChannel(voice);
    }

    bool sounding(Voice voice) const override {
        return voice >= 0 && static_cast<std::size_t>(voice) < channels_.size() && Mix_Playing(voice) != 0;
    }

    void setGain(Voice voice, double gain) override {
        if (channel(voice)) Mix_Volume(voice, level(gain));
    }

    const char* name() const override { return "SDL_mixer"; }

  private:
    struct Channel {
        std::shared_ptr<const SoundClip> clip;
    };
    struct Chunk {
        Mix_Chunk* chunk = nullptr;
        int users = 0;
        bool failed = false;
    };

    static int level(double gain) {
        // A gain of 0.5 gives half of MIX_MAX_VOLUME, and 1.7 gives the full value. The clamp
        // matters below zero too, where Mix_Volume would only query the volume.
        return static_cast<int>(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME));
    }

    Channel* channel(Voice voice) {
        // Stops the -1 of a failed open(), which SDL_mixer would take to mean all channels when
        // halting or setting volume.
        if (voice < 0 || static_cast<std::size_t>(voice) >= channels_.size()) return nullptr;
        Channel& c = channels_[static_cast<std::size_t>(voice)];
        return c.clip ? &c : nullptr;
    }

    // Decoded on first play and shared by every object of the clip; a clip that does not decode stays
    // silent and says so once.
    Mix_Chunk* decoded(const SoundClip& clip) {
        Chunk& c = chunks_[&clip];
        // A failure is remembered until the clip's last voice closes; opening it again later
        // allows a new try and a new warning.
        if (c.chunk || c.failed) return c.chunk;
        if (clip.size() > 0 && clip.size() <= static_cast<std::size_t>(INT32_MAX)) {
            // Closed here rather than by the loader, which leaks it on some refusals.
            SDL_RWops* rw = SDL_RWFromConstMem(clip.data(), static_cast<int>(clip.size()));
            c.chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
            if (rw) SDL_RWclose(rw);
        }
        if (!c.chunk) {
            c.failed = true;
            log::warn("audio: cannot decode ", clip.name().empty() ? "a sound" : clip.name(), ": ",
                      Mix_GetError());
        }
        return c.chunk;
    }

    std::vector<Channel> channels_;
    std::unordered_map<const SoundClip*, Chunk> chunks_;
};

} // namespace

std::unique_ptr<audio::Backend> openMixer(std::string* why) {
    auto fail = [&](const char* what) -> std::unique_ptr<audio::Backend> {
        if (why) *why = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("no audio");
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // The error text is taken before the clean-up, which could replace it.
        auto r = fail("no sound device");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return r;
    }
    // Drops the mixer's default channels, so numbering starts at 0 in step with the empty
    // channels_.
    Mix_AllocateChannels(0);
    return std::make_unique<MixerBackend>();
}

} // namespace engine::platform
