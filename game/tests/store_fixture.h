#pragma once
// Game tests that touch the save store start from an empty one. The store itself lives in a temporary
// data directory for the whole test process (store_environment.cpp).
#include <gtest/gtest.h>

#include "scripts/saveGame.h"

struct SaveStoreTest : ::testing::Test {
    void SetUp() override { saveGame::clearVar(); }
};
