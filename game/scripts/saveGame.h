#pragma once
// The save store: the game's only persistence, one key-value store named "varnhollowII" that is at once
// the save file and the configuration. Writes reach memory at once and the file at the end of the frame
// (write-through); exitSave() also commits and folds the journal into the file.
#include <string>
#include <string_view>

#include "engine/platform/Store.h"

class saveGame {
  public:
    saveGame() = delete;

    static void saveVar(std::string_view key, engine::StoreValue value);
    // The stored value, or absent.
    static engine::StoreValue loadVar(std::string_view key);
    static void exitSave();
    // Erases every key; every key reads absent until written again.
    static void clearVar();
    // Copies each truthy stored value of the load keys into its field, converted to the field's type.
    // A value that does not fit the field (wrong kind, not a number, out of range) leaves it unchanged.
    static void load();
    // A stored option, also when it is false (load skips false values); anything but a Boolean leaves
    // the option as it is, with a console line when something else is stored.
    static void loadOption(std::string_view key, bool& option);

    static void saveStats();
    static void saveItems();
    static void saveItems2();
    static void saveAchievements();
    static void saveGameworld();
    static void save();
    static void resetBosses();
    static void resetKeys();
    static void resetEnemies();

    // Whether `load` has run in this process: the exit hook runs `save` only then, so quitting from the
    // title never overwrites the save with new-character values.
    static bool loaded;
    // Nothing waits to be committed (a wipe is on disk once this is true again).
    static bool committed();
    // The open store (opened on first use, under the data directory).
    static engine::Store& store();
    // Where the store file and the game-services file live.
    static std::string dataDirectory();
    static std::string storePath();
};
