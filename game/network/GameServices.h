#pragma once
// A game-services connection as the game uses it: leaderboards found by name and scores uploaded (each
// answered later by a response, one at a time, on the game thread) and achievements unlocked by name.
#include <cstdint>
#include <optional>
#include <string>

class GameServices {
  public:
    // Response types the game tells apart; the others are only named on the console.
    enum ResponseType : int {
        UserStatsReceived = 0,
        UserStatsStored = 1,
        AchievementStored = 2,
        GlobalStatsReceived = 3,
        FindLeaderboard = 4,
        UploadScore = 5,
        ResponseTypes = 29,
    };
    // Result codes the game tells apart.
    enum Result : int { OK = 1, Fail = 2, NoConnection = 3, IOFailure = 37 };
    // The service keeps the higher of the stored and the new score.
    enum class UploadMethod { KeepBest };

    struct Response {
        int type = 0;
        int result = 0;
    };

    virtual ~GameServices() = default;

    virtual bool ready() const = 0;
    virtual void findLeaderboard(const std::string& name) = 0;
    // The leaderboard found by the last successful find.
    virtual std::string foundLeaderboard() const = 0;
    virtual void uploadScore(const std::string& leaderboard, std::int32_t score, UploadMethod method) = 0;
    virtual void unlockAchievement(const std::string& name) = 0;
    // The oldest response not yet handed out.
    virtual std::optional<Response> nextResponse() = 0;
};
