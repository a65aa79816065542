#pragma once
// LOCAL BUILD AID ONLY - not committed; replaced by the play scene's own header when it lands.
#include "engine/Scene.h"
#include <string>
class GameWorld : public engine::Scene {
  public:
    GameWorld(std::string levelName = "", std::string userName = "")
        : levelName(levelName), userName(userName) {}
    std::string levelName, userName;
};
