/*
 * Expands one X-macro list into both the fields and the binding table, so a sound added to the
 * list gains its field and its row together. A replaceable clip source feeds make(), which init()
 * runs for each field and pendAreaTrack() for each new track. The flag from pendAreaTrack() is
 * worked off frame by frame by fadeToPendingTrack(), and playSceneMusic() starts the object that
 * the swap leaves in `overworld`.
 */
#include "SoundPlayer.h"

#include <cstdlib>
#include <string>

#include "engine/Log.h"

namespace {

// What a field holds before the bank is made and for an entry that cannot be read: an object that
// plays nothing, so no caller ever meets an empty field.
SoundPlayer::SoundPtr silent() {
    return std::make_shared<engine::Sound>();
}

} // namespace

#define VH2_SOUND_FIELD_(field, entry) SoundPlayer::SoundPtr SoundPlayer::field = silent();
VH2_SOUND_BANK(VH2_SOUND_FIELD_)
#undef VH2_SOUND_FIELD_

namespace {

// Held in a function-local static, so it is constructed on first use whatever the order of static
// initialisation.
SoundPlayer::ClipSource& source() {
    static SoundPlayer::ClipSource current;
    return current;
}

std::shared_ptr<const engine::SoundClip> fromRegistry(assets::SoundRef entry) {
    const assets::Clip* clip = Assets::sound(entry);
    if (!clip) return nullptr; // logged by the registry; the object plays nothing
    return engine::SoundClip::borrow(std::string(clip->name), clip->bytes.data(), clip->bytes.size(),
                                     clip->seconds);
}

// Each row points at the field, not at the object in it, so the loops below reach whatever object
// the field holds at that moment.
const SoundPlayer::Binding kBindings[] = {
#define VH2_SOUND_BINDING_(field, entry) {#field, Assets::entry, &SoundPlayer::field},
    VH2_SOUND_BANK(VH2_SOUND_BINDING_)
#undef VH2_SOUND_BINDING_
};

} // namespace

void SoundPlayer::init(ClipSource clips) {
    source() = clips ? std::move(clips) : ClipSource(fromRegistry);
    for (const Binding& b : kBindings) *b.sound = make(b.entry);
}

SoundPlayer::SoundPtr SoundPlayer::make(assets::SoundRef entry) {
    // Covers a call before init() or after restoreStart(), when no source is set: calling an empty
    // std::function throws.
    if (!source()) source() = fromRegistry;
    auto clip = source()(entry);
    return clip ? std::make_shared<engine::Sound>(std::move(clip)) : silent();
}

void SoundPlayer::stopAllPlaying() {
    for (const Binding& b : kBindings) (*b.sound)->stop();
}

void SoundPlayer::restoreStart() {
    // Stopping comes first: once the fields are reassigned, the bank no longer reaches the old
    // objects.
    stopAllPlaying();
    for (const Binding& b : kBindings) *b.sound = silent();
    source() = {};
}

std::span<const SoundPlayer::Binding> SoundPlayer::bindings() {
    return kBindings;
}

std::optional<assets::SoundRef> SoundPlayer::trackFor(std::string_view title) {
    struct Row {
        std::string_view title;
        assets::SoundRef track;
    };
    static const Row rows[] = {
        {"Grief Forest", Assets::SONGSNOWWORLD},
        {"Endless War", Assets::SONGSNOWWORLD},
        {"The Lost Desert", Assets::SONGDESERTWORLD},
        {"Dark World", Assets::SONGFINALWORLD},
        {"Demonic Oubliette", Assets::SONGFINALWORLD},
        {"Grief Dungeon", Assets::SONGOVERWORLD},
        {"Tomb of Souls", Assets::SONGOVERWORLD},
        {"Fortress of Frost", Assets::SONGOVERWORLD},
        {"The Snake Pit", Assets::SONGOVERWORLD},
        {"Black Church", Assets::SONGOVERWORLD},
        {"The Ancient Depths", Assets::SONGOVERWORLD},
        {"Treasure Room", Assets::SONGVICTORY},
        {"Demiurge", Assets::SONGBOSS},
        {"Cursed Wizard", Assets::SONGBOSS},
        {"Soul Collector", Assets::SONGBOSS},
        {"King Skeleton", Assets::SONGBOSS},
        {"Fire Nob Glob", Assets::SONGBOSS},
        {"Leontocephaline", Assets::SONGBOSS},
        {"The Eater", Assets::SONGBOSS},
        {"Yaldabaoth", Assets::SONGBOSS},
    };
    for (const Row& r : rows)
        if (r.title == title) return r.track;
    return std::nullopt;
}

bool SoundPlayer::pendAreaTrack(std::string_view title) {
    // A title without a track leaves `oldOverworld` alone, so the result then tells whether an
    // earlier change is still waiting.
    if (const auto track = trackFor(title)) oldOverworld = make(*track);
    return oldOverworld != overworld;
}

void SoundPlayer::fadeToPendingTrack(double& musicVolume, bool& musicChange) {
    if (!musicChange) return;
    if (musicVolume > 0) musicVolume -= 0.00125;
    // From a volume of 1 this takes about 793 calls; from 0 the swap comes on the first.
    if (musicVolume < 0.01) {
        if (overworld) overworld->stop();
        // Both slots now share one object, so pendAreaTrack() returns false until a new track is
        // put in.
        overworld = oldOverworld;
        musicChange = false;
    }
}

void SoundPlayer::playSceneMusic(double musicVolume) {
    // Runs before the next test so that `overworld` can start in the same call.
    if (musicVolume < 0.01 && intro->playing()) intro->stop();
    if (!overworld->playing() && !intro->playing()) overworld->loop(musicVolume);
    if (overworld->playing()) overworld->setVolume(musicVolume);
    if (intro->playing()) intro->setVolume(musicVolume);
}

void SoundPlayer::titleSceneMusic(bool musicOn, double musicVolume) {
    if (musicOn && !intro->playing())
        intro->loop(musicVolume);
    else if (!musicOn && intro->playing())
        intro->stop();
}
