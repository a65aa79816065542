/*
 * Passes scores and achievement unlocks on to Steam while it is ready and drops them otherwise;
 * nothing is queued for later. The boss counters stand apart from this: one macro list of names
 * and start values produces both their definitions and the reset in restoreStart(), so the two
 * cannot disagree.
 */
#include "mechanics/Achievements.h"

#include <algorithm>

#include "engine/Log.h"
#include "network/Steam.h"

// The boss levels with the value each starts with, for the definitions and restoreStart().
#define VH2_ACHIEVEMENT_LEVELS(F)                                                                            \
    F(demiurgeLevel, 0)                                                                                      \
    F(eaterLevel, 0)                                                                                         \
    F(fiendLevel, 0)                                                                                         \
    F(fireNobGlobLevel, 0)                                                                                   \
    F(kingSkeletonLevel, 0)                                                                                  \
    F(leontocephalineLevel, 0)                                                                               \
    F(soulCollectorLevel, 0)                                                                                 \
    F(wifeLevel, 0)                                                                                          \
    F(wizardLevel, 0)                                                                                        \
    F(yaldabaothLevel, 0)

// The row demiurgeLevel, 0 becomes the definition of Achievements::demiurgeLevel with the value 0.
// A new counter needs its declaration in the class as well as a row in the list.
#define VH2_DEFINE_(field, start) std::int32_t Achievements::field = start;
VH2_ACHIEVEMENT_LEVELS(VH2_DEFINE_)
#undef VH2_DEFINE_

void Achievements::restoreStart() {
#define VH2_RESTORE_(field, start) field = start;
    VH2_ACHIEVEMENT_LEVELS(VH2_RESTORE_)
#undef VH2_RESTORE_
}

// The size is part of the type: with fewer than 15 names the rest would be empty strings, and
// known("") would then be true.
const std::array<std::string_view, 15>& Achievements::names() {
    static constexpr std::array<std::string_view, 15> kNames = {
        "QuestComplete", "YouDied",     "BossSlayer", "EpicWeapon",     "Level10",
        "GhostGirl",     "FiendSlayer", "Wizard",     "Soul Collector", "King Skeleton",
        "Fire Nob Glob", "Yaldabaoth",  "Lava Hydra", "Demiurge",       "Leontocephaline"};
    return kNames;
}

// The match is exact, so "Soul Collector" counts and "SoulCollector" does not.
bool Achievements::known(std::string_view name) {
    const auto& n = names();
    return std::find(n.begin(), n.end(), name) != n.end();
}

// The log line is written even when Steam is not ready and the score goes nowhere.
void Achievements::updateLeaderboard(const std::string& board, std::int32_t score) {
    engine::log::info("Submitting ", score, " to ", board);
    if (Steam::ready()) Steam::reportScore(board, score);
}

void Achievements::achieveGet(const std::string& name) {
    if (!known(name) || !Steam::ready()) return;
    Steam::connection().unlockAchievement(name); // asking again sends the unlock again
}
