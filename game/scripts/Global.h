#pragma once
// The program-wide blackboard: what more than one object needs and what must outlive a scene. Objects
// read and write the fields directly. Texts that start unset are std::optional ("unset" is not "").
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Canvas.h"

namespace engine {
class Actions;
}

// One player's seat at the game, by reference into the fields of Global: where its hero stands, walks
// to and aims, its equipment request, and the names of its input actions, so that a hero reads its own
// without asking which player it serves. `Global::seat(n)` gives player n's.
struct PlayerSeat {
    std::int32_t &x, &y;   // PlayerX/Y, Player2X/Y: where the hero stands
    double &moveX, &moveY; // MouseX/Y, Mouse2X/Y: its move target
    double &aimX, &aimY;   // MouseAngleX/Y, MouseAngle2X/Y: its aim point
    bool& equipmentUpdate; // equipmentUpdate, Player2equipmentUpdate: the rebuild asked of it
    const char *attack, *action, *block;
    const char *moveUp, *moveDown, *moveLeft, *moveRight, *axisX, *axisY;
    // What one seat has and the other has not. Player 1 sits at the mouse: its button fights, the
    // pointer turns the hero, and the pointer's screens (the equipment, the character sheet) are its
    // own; its hero speaks for the game to the peer group. Player 2's hero tells its companions so, and
    // a click hit costs it stamina.
    bool usesMouse, talksToPeers, player2;
};

class Global {
  public:
    Global() = delete;

    // --- Screen and display --------------------------------------------------------------------------
    static std::int32_t alignX, alignY; // logical screen after the latest zoom (the engine's at start)
    static double screenScale;
    static bool reSize;
    static bool visibleScreenShot;
    static double shakeScale;
    static bool ShowMap;
    static bool ShowCursor;

    // --- Input, pointer and menu selection -------------------------------------------------------------
    static std::shared_ptr<engine::Actions> binder; // null until start-up
    static double MouseX, MouseY;
    static double Mouse2X, Mouse2Y;
    static double MouseAngleX, MouseAngleY;
    static double MouseAngle2X, MouseAngle2Y;
    static bool mouseCheck;
    static std::int32_t itemSelectedX, itemSelectedY;

    // --- Level hand-over -------------------------------------------------------------------------------
    static std::string levelName;
    static std::optional<std::string> LevelEntrance;
    static bool LevelChange;
    static std::int32_t LevelStartX, LevelStartY;
    static std::int32_t StartX, StartY;
    static std::optional<std::string> slideDirection;
    static engine::Canvas slideImage;
    static bool secret;
    static std::string pitLevelName;
    static std::int32_t levelWidth, levelHeight;
    static std::int32_t row, collum;
    static std::optional<std::string> displayName;
    static std::optional<std::string> oldDisplayName;
    static std::string currentlevelName;
    static std::string oldlevelName;

    // --- Hero positions and hero flags -----------------------------------------------------------------
    static std::int32_t PlayerX, PlayerY;
    static std::int32_t Player2X, Player2Y;
    static bool playerCharged;
    static bool equipmentUpdate;
    static bool Player2equipmentUpdate;
    // Player 1's seat (0) or player 2's (1; any other number reads as player 1's).
    static const PlayerSeat& seat(int n);
    // Asks player n's hero to rebuild its rig and hand its totals over: it takes the request in its
    // next frame step, so totals and the set bonus follow an equip or a take-off one update later.
    static void requestEquipment(int n);

    // --- Pause, music and lighting ---------------------------------------------------------------------
    static bool paused;
    static double musicVolume;
    static bool musicChange;
    static double Lightalpha;
    static std::string blendmode;

    // --- Loot hand-over and item data ------------------------------------------------------------------
    static bool treasure;
    static std::string treasureType;
    static double treasureID;
    // The parsed item list and affix list; null until start-up.
    static std::shared_ptr<nlohmann::json> ItemList, ItemAffixList;

    // --- Equipment screen cells ------------------------------------------------------------------------
    static std::int32_t slotRuneX, slotRuneY, slotAmuletX, slotAmuletY, slotHelmX, slotHelmY, slotRingX,
        slotRingY, slotCapeX, slotCapeY, slotChestX, slotChestY, slotBootsX, slotBootsY, slotWeapon_01X,
        slotWeapon_01Y, slotWeapon_02X, slotWeapon_02Y;
    static std::int32_t slot01X, slot01Y, slot02X, slot02Y, slot03X, slot03Y, slot04X, slot04Y, slot05X,
        slot05Y, slot06X, slot06Y, slot07X, slot07Y, slot08X, slot08Y, slot09X, slot09Y;

    // --- Online play and game services -----------------------------------------------------------------
    static bool connected;
    static std::vector<std::string> userlist, oldUserlist;
    static bool roomLocked;
    static bool invaded;
    static std::optional<std::string> invadeName, invadeSetup;
    static bool googleService, IOSService;
    static bool hostFlag;
    static bool flash;

    // --- Colour palette (24-bit RGB) -------------------------------------------------------------------
    static constexpr std::uint32_t colorRed = 0xFF0000;
    static constexpr std::uint32_t colorGreen = 0x00FF00;
    static constexpr std::uint32_t colorLifeRed = 0xD80000;
    static constexpr std::uint32_t colorBloodRed = 0x8A0D0D;
    static constexpr std::uint32_t colorgreenitem = 0x00E526;
    static constexpr std::uint32_t colorStamYellow = 0x9F9F9F;
    static constexpr std::uint32_t colorGold = 0xFFD28F;
    static constexpr std::uint32_t colorStunGold = 0xFFD200;
    static constexpr std::uint32_t colorGrey = 0xC6C6C6;
    static constexpr std::uint32_t colorHalfGold = 0x7F6947;
    static constexpr std::uint32_t purple = 0xD07EFF;
    static constexpr std::uint32_t ChargePurple = 0xCB00F3;
    static constexpr std::uint32_t ClickPurple = 0xFF00C6;
    static constexpr std::uint32_t colorRedOrgange = 0xFF6C00;
    static constexpr std::uint32_t orange = 0xFF8400;
    static constexpr std::uint32_t colorghostBlue = 0x0DFFE2;
    static constexpr std::uint32_t colorghostBlood = 0x05FFEE;
    static constexpr std::uint32_t colorItemBlue = 0x80BBFF;
    static constexpr std::uint32_t colorBlackItems = 0xFF7DF6;
    static constexpr std::uint32_t ColorFireOrange = 0xFF4E00;

    // Where player 1's hero arrives in a new level: the level-change point (the entrance or the last stop,
    // + 16) when `LevelChange` is set, else the start point.
    struct Point {
        std::int32_t x, y;
    };
    static Point arrivalPoint();

    // Whether the input action is active (false before start-up binds the actions), and the same with
    // the action consumed for the rest of the frame.
    static bool actionActive(const char* action);
    static void consumeAction(const char* action);

    // Every field back to the value it has when the program starts (game/StartState.h runs it).
    static void restoreStart();
    // Every field as "name=value" lines, in declaration order (tests compare states with it).
    static std::string describeState();

    // Two operations of the shared state that do nothing; nothing calls them.
    static void initGlobals() {}
    static void resetNewgameGlobals() {}
};
