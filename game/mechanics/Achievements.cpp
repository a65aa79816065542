#include "mechanics/Achievements.h"

#include <algorithm>

#include "engine/Log.h"
#include "network/Steam.h"

std::int32_t Achievements::demiurgeLevel = 0, Achievements::eaterLevel = 0, Achievements::fiendLevel = 0,
             Achievements::fireNobGlobLevel = 0, Achievements::kingSkeletonLevel = 0,
             Achievements::leontocephalineLevel = 0, Achievements::soulCollectorLevel = 0,
             Achievements::wifeLevel = 0, Achievements::wizardLevel = 0, Achievements::yaldabaothLevel = 0;

const std::array<std::string_view, 15>& Achievements::names() {
    static constexpr std::array<std::string_view, 15> kNames = {
        "QuestComplete", "YouDied",     "BossSlayer", "EpicWeapon",     "Level10",
        "GhostGirl",     "FiendSlayer", "Wizard",     "Soul Collector", "King Skeleton",
        "Fire Nob Glob", "Yaldabaoth",  "Lava Hydra", "Demiurge",       "Leontocephaline"};
    return kNames;
}

bool Achievements::known(std::string_view name) {
    const auto& n = names();
    return std::find(n.begin(), n.end(), name) != n.end();
}

void Achievements::updateLeaderboard(const std::string& board, std::int32_t score) {
    engine::log::info("Submitting ", score, " to ", board);
    if (Steam::ready()) Steam::reportScore(board, score);
}

void Achievements::achieveGet(const std::string& name) {
    if (!known(name) || !Steam::ready()) return;
    Steam::connection().unlockAchievement(name); // asking again sends the unlock again
}
