#include "scripts/Global.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Rng.h"

std::int32_t Global::alignX = engine::Engine::get().width;
std::int32_t Global::alignY = engine::Engine::get().height;
double Global::screenScale = 0;
bool Global::reSize = false;
bool Global::visibleScreenShot = true;
double Global::shakeScale = 0;
bool Global::ShowMap = false;
bool Global::ShowCursor = false;

std::shared_ptr<engine::Actions> Global::binder;
double Global::MouseX = 0, Global::MouseY = 0;
double Global::Mouse2X = 0, Global::Mouse2Y = 0;
double Global::MouseAngleX = 0, Global::MouseAngleY = 0;
double Global::MouseAngle2X = 0, Global::MouseAngle2Y = 0;
bool Global::mouseCheck = false;
std::int32_t Global::itemSelectedX = 0, Global::itemSelectedY = 0;

std::string Global::levelName;
std::optional<std::string> Global::LevelEntrance;
bool Global::LevelChange = false;
std::int32_t Global::LevelStartX = 108, Global::LevelStartY = 134;
std::int32_t Global::StartX = 128, Global::StartY = 164;
std::optional<std::string> Global::slideDirection;
// A copy of the (still blank) screen buffer.
engine::Canvas Global::slideImage(engine::Engine::get().width, engine::Engine::get().height);
bool Global::secret = false;
std::string Global::pitLevelName;
std::int32_t Global::levelWidth = 256, Global::levelHeight = 256;
std::int32_t Global::row = 0, Global::collum = 0;
std::optional<std::string> Global::displayName;
std::optional<std::string> Global::oldDisplayName;
std::string Global::currentlevelName;
std::string Global::oldlevelName;

std::int32_t Global::PlayerX = 256, Global::PlayerY = 256;
std::int32_t Global::Player2X = 256, Global::Player2Y = 256;
bool Global::playerCharged = false;
bool Global::equipmentUpdate = false;
bool Global::Player2equipmentUpdate = false;

bool Global::paused = false;
double Global::musicVolume = 0.25;
bool Global::musicChange = false;
double Global::Lightalpha = 0.08;
std::string Global::blendmode = "subtract";

bool Global::treasure = false;
std::string Global::treasureType = "weapon";
double Global::treasureID = engine::rand(10000);
std::shared_ptr<nlohmann::json> Global::ItemList, Global::ItemAffixList;

std::int32_t Global::slotRuneX = 0, Global::slotRuneY = 0, Global::slotAmuletX = 0, Global::slotAmuletY = 0,
             Global::slotHelmX = 0, Global::slotHelmY = 0, Global::slotRingX = 0, Global::slotRingY = 0,
             Global::slotCapeX = 0, Global::slotCapeY = 0, Global::slotChestX = 0, Global::slotChestY = 0,
             Global::slotBootsX = 0, Global::slotBootsY = 0, Global::slotWeapon_01X = 0,
             Global::slotWeapon_01Y = 0, Global::slotWeapon_02X = 0, Global::slotWeapon_02Y = 0;
std::int32_t Global::slot01X = 0, Global::slot01Y = 0, Global::slot02X = 0, Global::slot02Y = 0,
             Global::slot03X = 0, Global::slot03Y = 0, Global::slot04X = 0, Global::slot04Y = 0,
             Global::slot05X = 0, Global::slot05Y = 0, Global::slot06X = 0, Global::slot06Y = 0,
             Global::slot07X = 0, Global::slot07Y = 0, Global::slot08X = 0, Global::slot08Y = 0,
             Global::slot09X = 0, Global::slot09Y = 0;

bool Global::connected = false;
std::vector<std::string> Global::userlist, Global::oldUserlist;
bool Global::roomLocked = false;
bool Global::invaded = false;
std::optional<std::string> Global::invadeName, Global::invadeSetup;
bool Global::googleService = false, Global::IOSService = false;
bool Global::hostFlag = false;
bool Global::flash = false;
