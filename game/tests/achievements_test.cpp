// Leaderboards and achievements: the one-at-a-time upload queue, and the local services file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Main.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "mechanics/Achievements.h"
#include "network/GameServicesLocal.h"
#include "network/Steam.h"
#include "scripts/saveGame.h"
#include "store_fixture.h"

namespace {

// Records requests; the test answers them.
struct FakeServices : GameServices {
    // Belongs to the test fixture, not to this object, so it must outlive the fake.
    std::vector<std::string>* calls;
    std::deque<Response> responses;
    std::string lastFound;
    explicit FakeServices(std::vector<std::string>* calls) : calls(calls) {}
    bool ready() const override { return true; }
    // The handle is the name with "#" in front, so the recorded calls show whether an upload used
    // the board that was found or merely repeated the name.
    void findLeaderboard(const std::string& name) override {
        calls->push_back("find " + name);
        lastFound = "#" + name;
    }
    std::string foundLeaderboard() const override { return lastFound; }
    void uploadScore(const std::string& board, std::int32_t score, UploadMethod) override {
        calls->push_back("upload " + board + " " + std::to_string(score));
    }
    void unlockAchievement(const std::string& name) override { calls->push_back("unlock " + name); }
    // Hands out responses oldest first, one per call; nullopt tells the caller that none is
    // waiting.
    std::optional<Response> nextResponse() override {
        if (responses.empty()) return std::nullopt;
        Response r = responses.front();
        responses.pop_front();
        return r;
    }
};

// Looks for the text anywhere in a recent log line. The fixture clears the log first, so a match
// comes from the current test.
bool logged(const std::string& text) {
    for (const auto& line : engine::log::recent())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

} // namespace

struct Leaderboard : ::testing::Test {
    std::vector<std::string> calls;
    FakeServices* fake = nullptr;
    void SetUp() override {
        auto f = std::make_unique<FakeServices>(&calls);
        // Taken before the move, which leaves f empty. Steam owns the fake from then on, and this
        // pointer is only valid until TearDown replaces the connection.
        fake = f.get();
        Steam::useConnection(std::move(f));
        engine::log::clearRecent();
    }
    void TearDown() override { Steam::useConnection(nullptr); }
    // Queues one response and delivers it at once, so each call moves the upload queue on by one
    // step.
    void answer(int type, int result) {
        fake->responses.push_back({type, result});
        Steam::runCallbacks();
    }
};

// Each score needs a find and then an upload, and the second score waits until the first has had
// both. With 3 and 4 queued, the calls run find, upload 3, find, upload 4.
TEST_F(Leaderboard, ScoresGoOutOneAtATimeInOrder) {
    Achievements::updateLeaderboard("Dungeon Level", 3);
    Achievements::updateLeaderboard("Dungeon Level", 4);
    EXPECT_TRUE(logged("Submitting 3 to Dungeon Level"));
    EXPECT_EQ(calls, (std::vector<std::string>{"find Dungeon Level"}));
    answer(GameServices::FindLeaderboard, GameServices::OK);
    EXPECT_TRUE(logged("Reporting 3 to Dungeon Level[#Dungeon Level]"));
    EXPECT_TRUE(logged("LeaderboardFindResult: OK"));
    answer(GameServices::UploadScore, GameServices::OK);
    answer(GameServices::FindLeaderboard, GameServices::OK);
    answer(GameServices::UploadScore, GameServices::Fail); // removed whatever the result
    EXPECT_EQ(calls, (std::vector<std::string>{"find Dungeon Level", "upload #Dungeon Level 3",
                                               "find Dungeon Level", "upload #Dungeon Level 4"}));
    EXPECT_TRUE(Steam::_lbScores.empty());
    // A third score after both were answered starts a find at once.
    Achievements::updateLeaderboard("Dungeon Level", 5);
    // The last call before this was the upload of 4, so a find at the end can only come from the
    // new score.
    EXPECT_EQ(calls.back(), "find Dungeon Level");
}

TEST_F(Leaderboard, FailedFindDropsTheHeadAndGoesOn) {
    Steam::reportScore("Nowhere", 1);
    Steam::reportScore("Dungeon Level", 2);
    // The failed find removes "Nowhere" without an upload, and the find for the next score starts
    // during the same round of callbacks.
    answer(GameServices::FindLeaderboard, GameServices::Fail);
    EXPECT_TRUE(logged("Invalid leaderboard."));
    EXPECT_TRUE(logged("LeaderboardFindResult: Fail"));
    EXPECT_EQ(calls, (std::vector<std::string>{"find Nowhere", "find Dungeon Level"}));
    // The score of 2 stays queued while its own find is unanswered.
    ASSERT_EQ(Steam::_lbScores.size(), 1u);
    EXPECT_EQ(Steam::_lbScores.front().lbValue, 2);
}

TEST_F(Leaderboard, QueueIsBounded) {
    // Nothing is answered here, so the first report starts the only find and the rest pile up
    // until the limit turns them away.
    for (int i = 0; i < 100; ++i) Steam::reportScore("Dungeon Level", i);
    EXPECT_EQ(Steam::_lbScores.size(), Steam::maxQueued);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(logged("queue full"));
}

// Codes without a name fall back to their number: result 4 prints as "Result4", and type 200 as
// "UnknownResponse200". With no scores queued, no response may start a call.
TEST_F(Leaderboard, ResponsesAreNamedOnTheConsole) {
    answer(GameServices::UserStatsReceived, GameServices::OK);
    answer(17, 78);
    answer(200, 4);
    EXPECT_TRUE(logged("UserStatsReceived: OK"));
    EXPECT_TRUE(logged("Response17: ValueOutOfRange"));
    EXPECT_TRUE(logged("UnknownResponse200: Result4"));
    EXPECT_TRUE(calls.empty());
}

TEST_F(Leaderboard, OnlyKnownAchievementsAreAskedFor) {
    Achievements::achieveGet("Level10");
    Achievements::achieveGet("Lava Hydra");
    // Differs from the first name only in case and is ignored, so names must match exactly.
    Achievements::achieveGet("level10");
    Achievements::achieveGet("Baphomet");
    EXPECT_EQ(calls, (std::vector<std::string>{"unlock Level10", "unlock Lava Hydra"}));
}

TEST_F(Leaderboard, TheEngineHandsOverResponsesBeforeEachUpdate) {
    // Removes what earlier tests registered with the shared engine; the reset at the end does the
    // same for the tests that follow.
    engine::Engine::get().reset();
    Main::registerFrameServices(); // as start-up does
    Steam::reportScore("Dungeon Level", 9);
    // Put straight into the fake instead of through answer(), so that only the engine's step can
    // deliver it.
    fake->responses.push_back({GameServices::FindLeaderboard, GameServices::OK});
    engine::Engine::get().step();
    EXPECT_EQ(calls.back(), "upload #Dungeon Level 9");
    engine::Engine::get().reset();
}

struct LocalServices : SaveStoreTest {};

TEST_F(LocalServices, KeepsBestScoresAndFirstUnlocksBesideTheSave) {
    Steam::useConnection(nullptr); // back to the local file
    // The best score comes in the middle, so keeping either the first or the last would fail. Each
    // score takes two rounds of callbacks, one for the find and one for the upload.
    for (int score : {3, 7, 5}) {
        Achievements::updateLeaderboard("Dungeon Level", score);
        Steam::runCallbacks(); // find
        Steam::runCallbacks(); // upload
    }
    EXPECT_TRUE(Steam::_lbScores.empty());
    Achievements::achieveGet("YouDied");
    // A cast to a reference throws if the connection is of another type, which fails the test
    // here.
    auto& local = dynamic_cast<GameServicesLocal&>(Steam::connection());
    const auto first = local.unlockedAt("YouDied");
    ASSERT_TRUE(first);
    Achievements::achieveGet("YouDied");
    // Unlocking again must not replace the time of the first unlock.
    EXPECT_EQ(local.unlockedAt("YouDied"), first);
    EXPECT_EQ(local.bestScore("Dungeon Level"), 7);
    EXPECT_FALSE(local.unlockedAt("Level10"));

    // A separate file in the store's directory: wiping the save does not reach it.
    saveGame::clearVar();
    saveGame::exitSave();
    const std::string path = saveGame::dataDirectory() + GameServicesLocal::fileName;
    EXPECT_TRUE(std::filesystem::exists(path));
    // A second object on the same path reads what was written to disk, not what the first one
    // still holds in memory.
    GameServicesLocal reopened(path);
    EXPECT_EQ(reopened.bestScore("Dungeon Level"), 7);
    EXPECT_EQ(reopened.unlockedAt("YouDied"), first);
}
