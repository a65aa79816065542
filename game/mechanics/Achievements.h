#pragma once
// What the game reports to the game services: the leaderboard score and named achievements. Every call
// is fire-and-forget; only lines on the debug console come back.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class Achievements {
  public:
    Achievements() = delete;

    // Boss counters, kept in the store under their own names.
    static std::int32_t demiurgeLevel, eaterLevel, fiendLevel, fireNobGlobLevel, kingSkeletonLevel,
        leontocephalineLevel, soulCollectorLevel, wifeLevel, wizardLevel, yaldabaothLevel;
    // The levels back to their start values.
    static void restoreStart();

    // Sends a score to the board ("Dungeon Level") on the game services.
    static void updateLeaderboard(const std::string& board, std::int32_t score);
    // Unlocks a known achievement; a name outside the list does nothing.
    static void achieveGet(const std::string& name);

    static const std::array<std::string_view, 15>& names();
    static bool known(std::string_view name);
};
