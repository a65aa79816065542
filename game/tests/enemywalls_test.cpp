// Every enemy of every shipped level stands clear of the walls once the level has played a while: its
// entry, its first steps of its own (an orbit, a jump) and its walk put it nowhere a hero could not reach
// it, with the hero standing at its arrival. Eight shards so ctest runs them side by side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets.h"
#include "GameFixture.h"
#include "enemies/Enemy.h"

namespace {

constexpr int kShards = 8;
constexpr int kFrames = 200;

class EnemiesClearOfWalls : public GameFixture, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        LevelDocument::source = nullptr; // the registry's own documents
    }
};

TEST_P(EnemiesClearOfWalls, AfterTheLevelHasPlayed) {
    const std::vector<std::string> levels = registryLevels();
    if (levels.empty()) GTEST_SKIP() << "this build holds no level documents";
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < levels.size(); i += kShards) {
        saveGame::clearVar();
        enter(levels[i]);
        frames(kFrames);
        for (Enemy* e : all<Enemy>())
            if (!e->dead && e->collide("solid", e->x, e->y))
                ADD_FAILURE() << levels[i] << ": " << e->enemyName << " in a wall at (" << e->x << ", "
                              << e->y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, EnemiesClearOfWalls, ::testing::Range(0, kShards));

} // namespace
