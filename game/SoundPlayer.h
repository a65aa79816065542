#pragma once
// SoundPlayer: the game's static bank of sound objects, one per field, made at
// start from the sound entries of the registry. Callers play them directly and
// decide volume and repetition; each field is one voice, so starting a sounding
// field restarts it.
//
// Two fields are music slots: `overworld` holds the track of the play scenes,
// `oldOverworld` the track to follow. A change of area title puts a new object
// into `oldOverworld` (pendAreaTrack); while the change is pending the music
// fades (fadeToPendingTrack) and then the slots swap; the play scene keeps the
// current slot looping (playSceneMusic).
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "Assets.h"
#include "engine/audio/Sound.h"

// The bank's fields in declaration order, each with the entry it is made from
// (the two music slots with the tracks they start with).
// clang-format off
#define VH2_SOUND_BANK(X)                                                                                    \
    X(attackWarn, ATTACKWARN)                                                                                \
    X(oldOverworld, SONGSNOWWORLD)                                                                           \
    X(finalsong, SONGFINALWORLD) X(bossSong, SONGBOSS) X(overworld, SONGOVERWORLD) X(intro, SONGINTRO)       \
        X(jump, SOUNDJUMP) X(chargeup, SOUNDCHARGEUP) X(heal, SOUNDHEAL) X(falldown, SOUNDFALLDOWN)          \
            X(levelchange, SOUNDLEVELCHANGE) X(smash, SOUNDSMASH) X(trigger, SOUNDTRIGGERS)                  \
                X(moveObject, SOUNDMOVEOBJECT) X(talk, SOUNDTALK) X(explode, SOUNDEXPLODE)                   \
                    X(potion, SOUNDPOTION) X(key, SOUNDKEY) X(itemdrop, ITEMDROP) X(itembloop, ITEMBLOOP)    \
                        X(sheath, SOUNDSHEATH) X(unsheath, SOUNDUNSHEATH) X(proc, SOUNDPROC)                 \
                            X(levelClear, SOUNLEVELCLEAR) X(magicDie, SOUNDMAGICDIE) X(magic, SOUNDMAGIC)    \
                                X(crate, SOUNDCRATE) X(charged, SOUNDCHARGED) X(blackcoin, SOUNDBLACKCOIN)   \
                                    X(charge, SOUNDCHARGE) X(levelup, SOUNDLEVEL) X(coin, SOUNDCOIN) X(      \
                                        dodge, SOUNDDODGE) X(clickhit, SOUNDCLICKHIT) X(slash, SOUNDSLASH)   \
                                        X(slash1, SOUNDSLASH1) X(slash2, SOUNDSLASH2) X(slash3, SOUNDSLASH3) \
                                            X(arrow, SOUNDARROW) X(arrowDie, SOUNDARROWDIE)                  \
                                                X(block, SOUNDBLOCK) X(chargedhit, SOUNDCHARGEDHIT)          \
                                                    X(chargedslash, SOUNDCHARGEDSLASH) X(hit, SOUNDHIT)      \
                                                        X(die, SOUNDDIE) X(gib, SOUNDGIB) X(walk, SOUNDWALK) \
                                                            X(run, SOUNDRUN) X(gateclose, SOUNDGATECLOSE)    \
                                                                X(gateopen, SOUNDGATEOPEN)

class SoundPlayer {
  public:
    using SoundPtr = std::shared_ptr<engine::Sound>;

// clang-format on
#define VH2_SOUND_FIELD_(field, entry) static SoundPtr field;
    VH2_SOUND_BANK(VH2_SOUND_FIELD_)
#undef VH2_SOUND_FIELD_

    // Where the bank's objects get their clips: the registry by default. A source
    // may return nullptr (the entry is missing): that field holds a silent object.
    using ClipSource = std::function<std::shared_ptr<const engine::SoundClip>(assets::SoundRef)>;

    // Makes all 50 objects; start-up calls it before the first scene. Calling it
    // again makes them anew.
    static void init(ClipSource source = {});

    // A new object of a track, from the same source as the bank's.
    static SoundPtr make(assets::SoundRef entry);

    // Stops every object a field holds now, the music slots included.
    static void stopAllPlaying();
    // As the program starts: everything stopped, every field silent, the registry as the source.
    static void restoreStart();

    // Each field with its entry, in declaration order.
    struct Binding {
        std::string_view field;
        assets::SoundRef entry;
        SoundPtr* sound;
    };
    static std::span<const Binding> bindings();

    // --- The music slots
    // ------------------------------------------------------------------------------

    // The track an area title calls for; nothing for a title without one ("Ice
    // Gollum").
    static std::optional<assets::SoundRef> trackFor(std::string_view areaTitle);

    // The area title changed: a title with a track puts a new object of it into
    // `oldOverworld` (a new object every time, so even the same song fades out
    // and starts again). Returns whether the slots now hold different objects,
    // which is the pending-change flag.
    static bool pendAreaTrack(std::string_view areaTitle);

    // One frame of a pending change: the volume falls by 0.00125 while above 0;
    // once it is below 0.01 the current track stops, `overworld` takes the object
    // of `oldOverworld` and the change is done.
    static void fadeToPendingTrack(double& musicVolume, bool& musicChange);

    // The play scene's frame, after its own volume rules: the title track stops
    // once the volume is below 0.01; when neither track sounds, `overworld`
    // starts looping; each sounding track gets the volume.
    static void playSceneMusic(double musicVolume);

    // The title, options, credits and ending scenes' frame: `intro` loops while
    // the option "Music" is on, and stops while it is off.
    static void titleSceneMusic(bool musicOn, double musicVolume);
};
