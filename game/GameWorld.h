#pragma once
// The play scene: one level. Every change of level builds a new GameWorld with the next level's name.
// The constructor resolves the name, queues the fade, the level and what comes with it; begin() adds the
// slide, the camera and the lighting, records the level as the resume point and writes the run
// progress; update() runs the scene-wide rules (full screen, shake decay, pause, music) before the
// entities. It is the scene that offers the play services (scripts/PlayServices.h): its screens, its
// loot, its heroes' numbers and its level's load pass.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "LightingSystem/Lighting.h"
#include "character/Camera.h"
#include "character/Player.h"
#include "engine/Scene.h"
#include "network/RemotePlayers.h"
#include "scripts/Level.h"
#include "scripts/PlayServices.h"

class Enemie_Spawner;

class GameWorld : public engine::Scene, public LitScene, public PlayServices {
  public:
    static constexpr std::int32_t MAX_REMOTE_PLAYERS = 99;
    // The start areas of a new save.
    static constexpr const char* startAreas[] = {"ow_d04", "ow_a12", "ow_d15", "ow_a09"};

    // levelName: a level's name; "" resumes at the stored level (or a new start area), "campfire" goes
    // to the level of the last rest. userName: the player's character name, or "".
    explicit GameWorld(std::string levelName = "", std::string userName = "");

    std::string userName;
    std::shared_ptr<Level> level;
    // Player 1's hero, and player 2's, which is built and never added.
    std::shared_ptr<Player> player, player2;
    // The online peers' heroes in this level, by peer.
    RemotePlayers<Player> remotePlayers;
    std::shared_ptr<Camera> playerCam;
    // The random population: enemies, guardians and corpses; debris.
    std::shared_ptr<Enemie_Spawner> enemySpawner, debrisSpawner;
    // The pause menu the current pause added (a new one every pause), and the pointer.
    std::shared_ptr<engine::Entity> menu;
    std::shared_ptr<engine::Entity> cursor;
    std::shared_ptr<engine::Entity> tutorial;

    // Sees every object the level's load pass asks for (tests, tools); set it before the scene becomes
    // current, since the level loads as it enters.
    std::function<void(const LevelPlaced&, const engine::Entity* made)> levelWatcher;

    void begin() override;
    void update() override;

    // The play services.
    void openEquipment() override;
    void openCharacterSheet(bool viewOnly) override;
    void dropLoot(int x, int y, const ItemRecord& record) override;
    // A Player's own number; any other entity counts as player 1.
    int playerNumberOf(const engine::Entity& hero) const override;
    bool bagShown() const override;
    bool cellHoldsAction() const override;
    bool levelWatched() const override { return static_cast<bool>(levelWatcher); }
    void levelPlaced(const LevelPlaced& placed, const engine::Entity* made) override;
    // One frame of the online peers: each one's oldest message to its replica (while joined).
    void netCode();
    // Debug keys; nothing calls this.
    void cheats();

    // The level a name asks for: the stored level for "", the stored rest level for "campfire", a new
    // start area (stored as "campfire", with the start point) for "" on a new save. A name that has no
    // level document falls back to the stored rest level, else to a start area (logged).
    static std::string resolveLevelName(const std::string& levelName);
    // A count of random spawn attempts: 3..8 with weights 2, 3, 4, 3, 2, 1 out of 15.
    static int spawnCount();

  private:
    void openPause();
    void musicRules();
    bool quietPlace() const;
    std::string name_;
};
