/*
 * Answers the game's requests from a local store file. A find, an upload or an unlock does its
 * work at once and queues one response, even when nothing changed, and nextResponse() hands these
 * out in order. Only a new best score or a first unlock writes to the store.
 */
#include "network/GameServicesLocal.h"

#include "engine/Log.h"
#include "engine/Math.h"

GameServicesLocal::GameServicesLocal(const std::string& path) : store_(path) {}

int GameServicesLocal::commit() {
    // A failed write stays pending in the store and goes out with the next change.
    return store_.commit() ? OK : IOFailure;
}

void GameServicesLocal::findLeaderboard(const std::string& name) {
    // Boards are made on first use, so any named board is found.
    if (name.empty()) {
        responses_.push_back({FindLeaderboard, Fail});
        return;
    }
    found_ = name;
    responses_.push_back({FindLeaderboard, OK});
}

void GameServicesLocal::uploadScore(const std::string& leaderboard, std::int32_t score, UploadMethod) {
    std::optional<std::int32_t> best = bestScore(leaderboard);
    // An equal score writes nothing either: with 500 stored, another 500 answers OK unwritten and
    // 501 replaces it. A board without a score takes any first one, even 0 or less.
    if (best && *best >= score) {
        responses_.push_back({UploadScore, OK});
        return;
    }
    store_.set(boardKey(leaderboard), score);
    engine::log::info("game services: best score on \"", leaderboard, "\" is now ", score);
    responses_.push_back({UploadScore, commit()});
}

void GameServicesLocal::unlockAchievement(const std::string& name) {
    // Returning here keeps the first unlock's time, which a second set() would replace.
    if (unlockedAt(name)) {
        responses_.push_back({AchievementStored, OK});
        return;
    }
    std::string when = engine::utcStamp();
    store_.set(achievementKey(name), when);
    engine::log::info("game services: achievement \"", name, "\" unlocked at ", when);
    responses_.push_back({AchievementStored, commit()});
}

std::optional<GameServices::Response> GameServicesLocal::nextResponse() {
    if (responses_.empty()) return std::nullopt;
    Response r = responses_.front();
    responses_.pop_front();
    return r;
}

std::optional<std::int32_t> GameServicesLocal::bestScore(const std::string& leaderboard) const {
    engine::StoreValue v = store_.get(boardKey(leaderboard));
    // A missing entry and one that is not a number both count as no score.
    if (!v.isNumber()) return std::nullopt;
    return engine::toInt32(v.number());
}

std::optional<std::string> GameServicesLocal::unlockedAt(const std::string& achievement) const {
    engine::StoreValue v = store_.get(achievementKey(achievement));
    if (!v.isText()) return std::nullopt;
    return v.text();
}
