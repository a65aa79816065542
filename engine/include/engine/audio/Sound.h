#pragma once
// Sound objects: one voice per object. Playing an object that is sounding cuts it and starts it again
// from the beginning; two objects made from the same clip sound independently.
//
// The engine's master volume (Engine::masterVolume) scales every object; what reaches the mixer is
// clamp(volume, 0, 1) * clamp(master, 0, 1). Objects may be made before any audio device is open (the
// game's sound bank is static): they follow whichever backend is current (see engine/audio/Audio.h).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One encoded clip (WAV for effects, OGG Vorbis or WAV for music) with its length in seconds, as the
// asset pipeline hands it over. The null backend needs only the length; the mixer decodes the bytes.
class SoundClip {
  public:
    // Borrows bytes that outlive every object made from the clip (the embedded asset blob).
    static std::shared_ptr<const SoundClip> borrow(std::string name, const std::uint8_t* data,
                                                   std::size_t size, double seconds);
    // Keeps its own copy (tests, tools).
    static std::shared_ptr<const SoundClip> own(std::string name, std::vector<std::uint8_t> bytes,
                                                double seconds);

    const std::string& name() const { return name_; }
    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }
    double seconds() const { return seconds_; }
    // The length in updates (60 a second), rounded up; 0 for an empty, negative or non-finite length.
    int frames() const;

    SoundClip(std::string name, const std::uint8_t* data, std::size_t size, double seconds);
    SoundClip(std::string name, std::vector<std::uint8_t> bytes, double seconds);

  private:
    std::string name_;
    std::vector<std::uint8_t> owned_;
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    double seconds_ = 0;
};

class Sound {
  public:
    Sound(); // no clip: plays nothing and is never playing
    explicit Sound(std::shared_ptr<const SoundClip> clip);
    Sound(std::string name, const std::uint8_t* data, std::size_t size, double seconds)
        : Sound(SoundClip::borrow(std::move(name), data, size, seconds)) {}
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    Sound(Sound&&) noexcept;
    Sound& operator=(Sound&&) noexcept;

    // From the beginning at `volume`; a sounding object is cut and restarted.
    void play(double volume = 1);
    // As play, and starts again each time it ends, until stopped.
    void loop(double volume = 1);
    void stop();
    bool playing() const;
    bool looping() const;

    // The volume last given (play, loop or setVolume); a change applies at once while it sounds.
    double volume() const;
    void setVolume(double volume);

    const std::shared_ptr<const SoundClip>& clip() const;

    struct Voice; // internal: the object's state, kept where the backend can find it

  private:
    std::unique_ptr<Voice> voice_;
};

} // namespace engine
