// The sound bank: which entry each field plays, and the music-slot cycle, on
// the null backend.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "SoundPlayer.h"
#include "engine/audio/Audio.h"

namespace {

// Every clip lasts 10 s (600 updates), so "sounding" is observable without a
// sound card.
class SoundBank : public ::testing::Test {
  protected:
    // The loader passed to init stands in for the linked clips, so these tests don't depend on
    // which sounds the build holds. Each clip is named after the entry asked for, which is how
    // entryOf can later tell what a field plays. Running init before each test also gives the
    // static fields fresh objects.
    void SetUp() override {
        engine::audio::setBackend(nullptr);
        SoundPlayer::init([](assets::SoundRef e) {
            return engine::SoundClip::own(std::string(e.name), std::vector<std::uint8_t>(16), 10.0);
        });
    }
    // The fields outlive the fixture, so a loop still sounding would otherwise carry over into
    // whatever runs next.
    void TearDown() override { SoundPlayer::stopAllPlaying(); }

    // Gives an empty string for a null field or an object without a clip, so a wrong field shows
    // up as a failed comparison and not as a crash.
    static std::string entryOf(const SoundPlayer::SoundPtr& s) {
        return s && s->clip() ? s->clip()->name() : "";
    }
    // With no backend, time passes only through update. At 600 updates to a 10 s clip, 60 calls
    // make one second.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::audio::update();
    }
};

TEST_F(SoundBank, EachFieldPlaysItsEntry) {
    // The rows follow the order of bindings(), because the loop compares the two by index. A field
    // added or moved there needs the same change here. The entry strings are matched letter for
    // letter, and some differ from their field's name, as with oldOverworld and SONGSNOWWORLD.
    const std::pair<SoundPlayer::SoundPtr*, const char*> table[] = {
        {&SoundPlayer::attackWarn, "ATTACKWARN"},
        {&SoundPlayer::oldOverworld, "SONGSNOWWORLD"},
        {&SoundPlayer::finalsong, "SONGFINALWORLD"},
        {&SoundPlayer::bossSong, "SONGBOSS"},
        {&SoundPlayer::overworld, "SONGOVERWORLD"},
        {&SoundPlayer::intro, "SONGINTRO"},
        {&SoundPlayer::jump, "SOUNDJUMP"},
        {&SoundPlayer::chargeup, "SOUNDCHARGEUP"},
        {&SoundPlayer::heal, "SOUNDHEAL"},
        {&SoundPlayer::falldown, "SOUNDFALLDOWN"},
        {&SoundPlayer::levelchange, "SOUNDLEVELCHANGE"},
        {&SoundPlayer::smash, "SOUNDSMASH"},
        {&SoundPlayer::trigger, "SOUNDTRIGGERS"},
        {&SoundPlayer::moveObject, "SOUNDMOVEOBJECT"},
        {&SoundPlayer::talk, "SOUNDTALK"},
        {&SoundPlayer::explode, "SOUNDEXPLODE"},
        {&SoundPlayer::potion, "SOUNDPOTION"},
        {&SoundPlayer::key, "SOUNDKEY"},
        {&SoundPlayer::itemdrop, "ITEMDROP"},
        {&SoundPlayer::itembloop, "ITEMBLOOP"},
        {&SoundPlayer::sheath, "SOUNDSHEATH"},
        {&SoundPlayer::unsheath, "SOUNDUNSHEATH"},
        {&SoundPlayer::proc, "SOUNDPROC"},
        {&SoundPlayer::levelClear, "SOUNLEVELCLEAR"},
        {&SoundPlayer::magicDie, "SOUNDMAGICDIE"},
        {&SoundPlayer::magic, "SOUNDMAGIC"},
        {&SoundPlayer::crate, "SOUNDCRATE"},
        {&SoundPlayer::charged, "SOUNDCHARGED"},
        {&SoundPlayer::blackcoin, "SOUNDBLACKCOIN"},
        {&SoundPlayer::charge, "SOUNDCHARGE"},
        {&SoundPlayer::levelup, "SOUNDLEVEL"},
        {&SoundPlayer::coin, "SOUNDCOIN"},
        {&SoundPlayer::dodge, "SOUNDDODGE"},
        {&SoundPlayer::clickhit, "SOUNDCLICKHIT"},
        {&SoundPlayer::slash, "SOUNDSLASH"},
        {&SoundPlayer::slash1, "SOUNDSLASH1"},
        {&SoundPlayer::slash2, "SOUNDSLASH2"},
        {&SoundPlayer::slash3, "SOUNDSLASH3"},
        {&SoundPlayer::arrow, "SOUNDARROW"},
        {&SoundPlayer::arrowDie, "SOUNDARROWDIE"},
        {&SoundPlayer::block, "SOUNDBLOCK"},
        {&SoundPlayer::chargedhit, "SOUNDCHARGEDHIT"},
        {&SoundPlayer::chargedslash, "SOUNDCHARGEDSLASH"},
        {&SoundPlayer::hit, "SOUNDHIT"},
        {&SoundPlayer::die, "SOUNDDIE"},
        {&SoundPlayer::gib, "SOUNDGIB"},
        {&SoundPlayer::walk, "SOUNDWALK"},
        {&SoundPlayer::run, "SOUNDRUN"},
        {&SoundPlayer::gateclose, "SOUNDGATECLOSE"},
        {&SoundPlayer::gateopen, "SOUNDGATEOPEN"},
    };
    // Has to be an ASSERT: the loop indexes bindings() by the table's length and would run past
    // the end of a shorter list.
    ASSERT_EQ(SoundPlayer::bindings().size(), std::size(table));
    std::map<const engine::Sound*, int> distinct;
    for (std::size_t i = 0; i < std::size(table); ++i) {
        EXPECT_EQ(SoundPlayer::bindings()[i].sound, table[i].first) << "declaration order at " << i;
        EXPECT_EQ(entryOf(*table[i].first), table[i].second) << SoundPlayer::bindings()[i].field;
        // Keyed by the address of the object, so two fields sharing one sound collapse into a
        // single key and the final size falls short. The counts themselves aren't read.
        ++distinct[table[i].first->get()];
    }
    EXPECT_EQ(distinct.size(), std::size(table)) << "every field starts with an object of its own";
}

TEST_F(SoundBank, AMissingEntryGivesASilentObject) {
    // A loader that finds nothing must still leave an object in each field, so callers can play it
    // without a null check.
    SoundPlayer::init([](assets::SoundRef) { return nullptr; });
    ASSERT_NE(SoundPlayer::hit, nullptr);
    SoundPlayer::hit->play(0.5);
    EXPECT_FALSE(SoundPlayer::hit->playing());
}

// Before the bank is made (a benchmark or tool that never runs start-up) and after the start-state
// reset, every field holds an object that plays nothing; a caller never meets an empty field.
TEST_F(SoundBank, EveryFieldIsASilentObjectAfterTheStartReset) {
    SoundPlayer::restoreStart();
    for (const auto& b : SoundPlayer::bindings()) {
        ASSERT_NE(*b.sound, nullptr) << b.field;
        EXPECT_EQ((*b.sound)->clip(), nullptr) << b.field;
        (*b.sound)->play(1);
        (*b.sound)->stop();
        EXPECT_FALSE((*b.sound)->playing()) << b.field;
    }
    // The music calls go through the same fields, so they too must cope with objects that have no
    // clip, and must not leave the title track marked as playing.
    SoundPlayer::playSceneMusic(0.25);
    SoundPlayer::titleSceneMusic(true, 0.25);
    EXPECT_FALSE(SoundPlayer::intro->playing());
}

// Covers the three ways a sound is started here: with a volume, without one, and looping.
TEST_F(SoundBank, StopAllPlayingSilencesEffectsAndTheCurrentMusicSlot) {
    SoundPlayer::hit->play(0.5);
    SoundPlayer::walk->play();
    SoundPlayer::overworld->loop(0.25);
    SoundPlayer::stopAllPlaying();
    EXPECT_FALSE(SoundPlayer::hit->playing());
    EXPECT_FALSE(SoundPlayer::walk->playing());
    EXPECT_FALSE(SoundPlayer::overworld->playing());
}

// Uses no fixture, because it needs init's default loader, which takes the clips linked into the
// build.
TEST(SoundBankRegistry, FieldsPlayTheLinkedClipsOfTheirEntries) {
    engine::audio::setBackend(nullptr);
    SoundPlayer::init();
    for (const auto& b : SoundPlayer::bindings()) {
        const assets::Clip* clip = Assets::sound(b.entry);
        const auto& made = (*b.sound)->clip();
        // A build may lack some clips. The test asks the registry for each entry and expects an
        // empty clip exactly where the registry has none, so it holds for either kind of build.
        if (!clip) {
            EXPECT_EQ(made, nullptr) << b.field << ": a missing entry plays nothing";
            continue;
        }
        ASSERT_NE(made, nullptr) << b.field;
        EXPECT_EQ(made->name(), b.entry.name);
        // Compares addresses, not contents. The clip points into the linked bytes without copying
        // them, so those bytes must stay in place for as long as the clip is used.
        EXPECT_EQ(made->data(), clip->bytes.data()) << b.field << " borrows the linked bytes";
        EXPECT_EQ(made->size(), clip->bytes.size());
        EXPECT_DOUBLE_EQ(made->seconds(), clip->seconds);
        EXPECT_GT(made->seconds(), 0) << b.field;
    }
    // There is no TearDown here to do this.
    SoundPlayer::stopAllPlaying();
}

// Titles are matched exactly, including case: "Grief Forest" has a track and "grief forest" has
// none. A title without a track gives an empty optional, not a default song.
TEST(SoundBankTracks, AreaTitlesAndTheirTracks) {
    const std::pair<const char*, const char*> cases[] = {
        {"Grief Forest", "SONGSNOWWORLD"},
        {"Endless War", "SONGSNOWWORLD"},
        {"The Lost Desert", "SONGDESERTWORLD"},
        {"Dark World", "SONGFINALWORLD"},
        {"Demonic Oubliette", "SONGFINALWORLD"},
        {"Grief Dungeon", "SONGOVERWORLD"},
        {"Tomb of Souls", "SONGOVERWORLD"},
        {"Fortress of Frost", "SONGOVERWORLD"},
        {"The Snake Pit", "SONGOVERWORLD"},
        {"Black Church", "SONGOVERWORLD"},
        {"The Ancient Depths", "SONGOVERWORLD"},
        {"Treasure Room", "SONGVICTORY"},
        {"Demiurge", "SONGBOSS"},
        {"Cursed Wizard", "SONGBOSS"},
        {"Soul Collector", "SONGBOSS"},
        {"King Skeleton", "SONGBOSS"},
        {"Fire Nob Glob", "SONGBOSS"},
        {"Leontocephaline", "SONGBOSS"},
        {"The Eater", "SONGBOSS"},
        {"Yaldabaoth", "SONGBOSS"},
        {"Ice Gollum", nullptr},
        {"", nullptr},
        {"grief forest", nullptr},
        {"The Gate", nullptr},
    };
    for (const auto& [title, track] : cases) {
        const auto got = SoundPlayer::trackFor(title);
        EXPECT_EQ(got.has_value(), track != nullptr) << title;
        // Both are tested so that a mismatch, already reported above, doesn't go on to read an
        // empty optional or compare with a null name.
        if (got && track) {
            EXPECT_EQ(got->name, track) << title;
        }
    }
}

// Runs the pending change to its end as the HUD does; returns the frames it
// took.
int fadeOut(double& volume, bool& change) {
    // Both arguments are references, so the caller sees the volume and flag as the fade left them.
    // The cap of 10000 ends the loop if the flag never clears, and the test then fails on the
    // count instead of hanging.
    int n = 0;
    while (change && n < 10000) SoundPlayer::fadeToPendingTrack(volume, change), ++n;
    return n;
}

// The two slots start with different objects, and oldOverworld already holds the snow song. A
// title without a track leaves that slot as it is, but the difference alone is enough to report a
// change.
TEST_F(SoundBank, FirstChangeAlwaysFadesAndSwapsEvenWithoutATrack) {
    const auto snow = SoundPlayer::oldOverworld;
    ASSERT_NE(SoundPlayer::overworld, snow);
    SoundPlayer::overworld->loop(0.25);
    bool change = SoundPlayer::pendAreaTrack("Ice Gollum");
    EXPECT_TRUE(change);
    EXPECT_EQ(SoundPlayer::oldOverworld, snow);
    double volume = 0.25;
    const int took = fadeOut(volume, change);
    // After 192 steps the volume has dropped by 0.24 to about 0.01, and the next step takes it
    // below. The margin of one allows for rounding at that edge.
    EXPECT_NEAR(took, 193, 1); // 0.25 down to below 0.01 at 0.00125 a frame
    EXPECT_LT(volume, 0.01);
    EXPECT_EQ(SoundPlayer::overworld, snow);
    // After the swap both slots hold the same object, which is the state that means nothing is
    // pending.
    EXPECT_EQ(SoundPlayer::oldOverworld, snow);
    // The play scene then loops the snow-world track.
    SoundPlayer::playSceneMusic(volume);
    EXPECT_TRUE(SoundPlayer::overworld->playing());
    EXPECT_EQ(entryOf(SoundPlayer::overworld), "SONGSNOWWORLD");
}

TEST_F(SoundBank, EveryTitleChangeMakesANewObjectSoTheSameSongRestarts) {
    bool change = SoundPlayer::pendAreaTrack("Grief Dungeon");
    double volume = 0.25;
    fadeOut(volume, change);
    SoundPlayer::playSceneMusic(volume);
    const auto first = SoundPlayer::overworld;
    ASSERT_TRUE(first->playing());
    // Two seconds into a ten second clip, so the first object is still sounding when the next
    // title arrives and can't have ended by itself before the swap.
    frames(120);

    change = SoundPlayer::pendAreaTrack("Tomb of Souls"); // the same song
    EXPECT_TRUE(change);
    // Compares objects, not songs: the entry is the same, but reusing the old object would leave
    // the slots equal and no change to report.
    EXPECT_NE(SoundPlayer::oldOverworld, first);
    EXPECT_EQ(entryOf(SoundPlayer::oldOverworld), "SONGOVERWORLD");
    volume = 0.25;
    // A full fade from 0.25 takes about 193 frames, so this rules out a shortcut for an unchanged
    // song.
    EXPECT_GT(fadeOut(volume, change), 150);
    EXPECT_FALSE(first->playing()) << "the old object stops at the swap";
    SoundPlayer::playSceneMusic(volume);
    EXPECT_NE(SoundPlayer::overworld, first);
    EXPECT_TRUE(SoundPlayer::overworld->playing());
}

// The first swap leaves both slots equal, and a title without a track puts nothing new in
// oldOverworld. So pendAreaTrack returns false, unlike on the very first change.
TEST_F(SoundBank, TitleWithoutTrackAfterTheFirstSwapKeepsTheMusic) {
    bool change = SoundPlayer::pendAreaTrack("Dark World");
    double volume = 0.25;
    fadeOut(volume, change);
    const auto playing = SoundPlayer::overworld;
    // A single fade step would turn this into 0.19875, so the check below would notice even one
    // frame of fading.
    volume = 0.2;
    change = SoundPlayer::pendAreaTrack("Ice Gollum");
    EXPECT_FALSE(change);
    SoundPlayer::fadeToPendingTrack(volume, change);
    EXPECT_DOUBLE_EQ(volume, 0.2);
    EXPECT_EQ(SoundPlayer::overworld, playing);
}

// While the title track sounds, playSceneMusic only passes the volume on to it. Once the volume is
// low enough, one and the same call stops the title track and starts the area track looping.
TEST_F(SoundBank, PlaySceneHandsOverFromTheTitleTrack) {
    SoundPlayer::intro->loop(0.25);
    SoundPlayer::playSceneMusic(0.2);
    EXPECT_TRUE(SoundPlayer::intro->playing());
    EXPECT_FALSE(SoundPlayer::overworld->playing()) << "the area track waits for the title track";
    EXPECT_DOUBLE_EQ(SoundPlayer::intro->volume(), 0.2);

    SoundPlayer::playSceneMusic(0.005);
    EXPECT_FALSE(SoundPlayer::intro->playing());
    EXPECT_TRUE(SoundPlayer::overworld->playing());
    EXPECT_TRUE(SoundPlayer::overworld->looping());
    EXPECT_DOUBLE_EQ(SoundPlayer::overworld->volume(), 0.005);
    // The area track is already looping by now, so this call has to carry the new volume over to
    // it.
    SoundPlayer::playSceneMusic(0.1);
    EXPECT_DOUBLE_EQ(SoundPlayer::overworld->volume(), 0.1);
}

TEST_F(SoundBank, TitleScenesFollowTheMusicOption) {
    SoundPlayer::titleSceneMusic(true, 0.25);
    EXPECT_TRUE(SoundPlayer::intro->playing());
    EXPECT_TRUE(SoundPlayer::intro->looping());
    // Turning the option off must stop a track that is already looping, not just keep a new one
    // from starting.
    SoundPlayer::titleSceneMusic(false, 0.25);
    EXPECT_FALSE(SoundPlayer::intro->playing());
}

} // namespace
