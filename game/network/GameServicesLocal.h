#pragma once
// The desktop's game services: a small store file of its own beside the save store (so that wiping the
// save never erases it) keeping the best score per leaderboard and each unlocked achievement with the
// time it was first unlocked. Every change is reported on the debug console.
#include <deque>
#include <memory>
#include <string>

#include "engine/platform/Store.h"
#include "network/GameServices.h"

class GameServicesLocal final : public GameServices {
  public:
    static constexpr const char* fileName = "services.db";

    explicit GameServicesLocal(const std::string& path);

    bool ready() const override { return true; }
    void findLeaderboard(const std::string& name) override;
    std::string foundLeaderboard() const override { return found_; }
    void uploadScore(const std::string& leaderboard, std::int32_t score, UploadMethod method) override;
    void unlockAchievement(const std::string& name) override;
    std::optional<Response> nextResponse() override;

    // What the file holds.
    std::optional<std::int32_t> bestScore(const std::string& leaderboard) const;
    std::optional<std::string> unlockedAt(const std::string& achievement) const;

    static std::string boardKey(const std::string& leaderboard) { return "board:" + leaderboard; }
    static std::string achievementKey(const std::string& name) { return "achievement:" + name; }

  private:
    int commit();

    engine::Store store_;
    std::string found_;
    std::deque<Response> responses_;
};
