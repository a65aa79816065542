#pragma once
// The player's decisions, frame by frame. Every frame it reads the sight, keeps its memory and the report,
// and asks the hands for the next frame's gestures, by the first of these that has something to do:
//
//   the screen      the title (Play Game), a dialogue box (read, then let go), the rest sheet (get up), a
//                   hero leaving by an exit or dying (hands off)
//   fighting        the foes near it or in its way: close in, stand beside the foe facing it, strike it
//                   with clicks, guard when its blow comes (Brain_fight.cpp)
//   its health      a potion on the ground, a camp fire to rest at
//   the level       keys, better loot it can pay for, chests, a stat shrine, black coins and crates near
//                   by (Brain_level.cpp)
//   the way on      the level to make for (the atlas: a weapon to buy, the nearest open dungeon, the boss
//                   floor and the keys it takes, the way out) and the exit of this level toward it, with
//                   what stands in the way: a key door, a gate that waits for an empty level or for the
//                   plates, blocks to push onto plates (Brain_route.cpp)
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Atlas.h"
#include "Hands.h"
#include "Mover.h"
#include "Report.h"
#include "Sight.h"
#include "Terrain.h"

namespace autoplay {

struct Goal {
    enum class Kind { Dungeon, All, Level } kind = Kind::Dungeon;
    std::string level; // Kind::Level
    static std::optional<Goal> parse(const std::string& text);
    std::string name() const;
};

class Brain {
  public:
    Brain(Goal goal, Report& report);

    // After frame `frame` has run: reads what the frame left and asks the hands for the next one.
    void think(const Sight& s, Terrain& t, Hands& hands, std::uint64_t frame);
    bool done() const { return done_; }
    // What it is doing, for the trace and the stuck report.
    const std::string& task() const { return task_; }
    // Set on the frame the player is found stuck (no progress for stuckFrames): a shot is due.
    bool stuckNow() const { return stuckNow_; }
    static constexpr std::uint64_t stuckFrames = 1200;

  private:
    // --- memory -------------------------------------------------------------------------------------
    struct Memory {
        std::set<std::string> keysTaken, bossKeysTaken; // levels whose key (boss key) was taken
        std::set<std::string> doorsOpened, bossDoorsOpened;
        std::set<std::string> bossesKilled; // boss names
        std::set<std::string> dungeonsDone; // families whose boss is dead
        std::set<std::string> themesDone;   // dungeon themes whose boss is dead
        bool finalBossDead = false;
        std::string trainFamily;            // the dungeon whose boss beat the hero
        double trainTo = 0;                 // the character level to reach before its boss is tried again
        bool trainedUp = false;             // the training walk reached the dungeon's first floor
        std::set<std::string> closedMouths; // levels whose dungeon mouth is gone
        std::map<std::string, std::uint64_t> blocked; // "level>next" ways found impassable, until a frame
        std::string entry;                            // the level the dungeon was entered from
        std::string restedAt;                         // the level of the last rest
        bool ghostMet = false;                        // the ghost has given the soul (once a cycle)
        std::string lostSoulAt;                       // where the soul was lost at the last death
        std::map<const void*, std::uint64_t> given;   // things given up on in this scene, until a frame
        std::set<const void*> counted;                // fallen foes counted in this scene
    } mem_;

    void decide(const Sight& s, Terrain& t, Hands& hands, std::uint64_t frame);

    // --- bookkeeping (Brain.cpp) ------------------------------------------------------------------------
    void keepBooks(const Sight& s, std::uint64_t frame);
    void progress(std::uint64_t frame) { lastProgress_ = frame; }
    // A thing or foe left alone for a while (it may be reached later: a gate opens, a foe moves).
    void giveUp(const void* id, std::uint64_t frames = 600) { mem_.given[id] = report_.frames + frames; }
    bool givenUp(const void* id) const {
        auto it = mem_.given.find(id);
        return it != mem_.given.end() && it->second > report_.frames;
    }
    void noteStuck(const Sight& s, std::uint64_t frame);
    void enterLevel(const Sight& s, std::uint64_t frame);

    // --- the terrain's objects -----------------------------------------------------------------------
    // This frame's solids and exits into the terrain, gates left out when `gatesOpen`; foes are walls
    // unless `throughFoes` (a way that only foes stand in is still a way: they move).
    void placeObjects(const Sight& s, Terrain& t, bool gatesOpen, bool throughFoes = false,
                      const void* leaveOut = nullptr) const;

    // --- the screen (Brain.cpp) -----------------------------------------------------------------------
    bool screen(const Sight& s, Hands& hands, std::uint64_t frame);

    // --- fighting (Brain_fight.cpp) -------------------------------------------------------------------
    // The foe to fight now, or null.
    const Foe* foeToFight(const Sight& s, const Terrain& t, bool hunting) const;
    void fight(const Sight& s, const Terrain& t, Hands& hands, const Foe& foe);
    // A foe on its way to the hero, not yet near: a charged blow ready for it (Space held until the
    // charge arms). True while it charges.
    bool chargeForFoe(const Sight& s, Hands& hands);
    bool onLiveBossFloor(const Sight& s) const; // the floor of a boss not yet beaten
    // Beaten by the boss of this dungeon, the hero is a level short of trying again.
    bool training(const Sight& s) const;
    // A foe that stands as a wall and shuts the hero into a small part of the level, or null.
    const Foe* trappedBy(const Sight& s, Terrain& t);
    bool armed(const Sight& s) const; // a weapon in the main hand
    // Hurt badly enough to go and rest (and to leave foes alone that do not stand in the way).
    static bool lowHealth(const Sight& s) { return s.hero.hp < 0.35 * s.hero.maxHp; }
    // The next level on the way is the boss's floor.
    bool bossNext(const Sight& s) const;
    // The guard against the foes' missiles coming at the hero: turn to the nearest, hold Space until
    // it has come. True while it does.
    bool guardAgainstMissiles(const Sight& s, Hands& hands);

    // --- the level (Brain_level.cpp) ------------------------------------------------------------------
    bool chores(const Sight& s, Terrain& t, Hands& hands, std::uint64_t frame);
    bool takeLoot(const Sight& s, const Terrain& t, Hands& hands, const Thing& loot);
    bool rest(const Sight& s, const Terrain& t, Hands& hands, const Thing& fire);
    bool worthTaking(const Sight& s, const Thing& loot) const;
    double gain(const Sight& s, const Thing& loot) const; // what taking it adds, 0 when nothing
    // Walks to touch (or stand on) a thing; true while on the way; `press` taps Space once there.
    bool reach(const Sight& s, const Terrain& t, Hands& hands, const Thing& th, bool touch, bool press,
               const std::string& task);

    // --- the way on (Brain_route.cpp; the plates and blocks in Brain_puzzle.cpp) ------------------------
    struct Heading {
        enum class For {
            Goal,
            Rest,
            Soul,
            Weapon,
            Train,
            Boss,
            Key,
            BossKey,
            Out,
            Dungeon,
            End
        } purpose = For::Goal;
        std::string next;   // the next level ("" when this level is the goal)
        std::string target; // the level the route ends at
        std::string why;
        bool mouth = false; // by this level's dungeon mouth
        bool leave = false; // by the stairs named "random"
    };
    Heading heading(const Sight& s) const;
    const Heading& currentHeading(const Sight& s, std::uint64_t frame);
    std::optional<std::string> randomTo(const std::string& level, const Sight& s) const;
    bool wayAllowed(const std::string& level, const Way& w) const;
    void goOn(const Sight& s, Terrain& t, Hands& hands, std::uint64_t frame);
    // The exits of this level the heading takes.
    std::vector<int> exitsFor(const Sight& s, const Heading& h) const;
    // A gate or a lock between the hero and the exit: open it; false when nothing can be done.
    bool unlock(const Sight& s, Terrain& t, Hands& hands, const Thing& door, std::uint64_t frame);
    // The key of this level (a boss key with `boss`): lying, or to drop once the level is empty or the
    // plates are down.
    bool fetchKey(const Sight& s, Terrain& t, Hands& hands, bool boss);
    bool hunt(const Sight& s, Terrain& t, Hands& hands);
    bool plates(const Sight& s, Terrain& t, Hands& hands);
    bool pushBlock(const Sight& s, Terrain& t, Hands& hands, const Thing& block, const Thing& plate);
    // The first push (0 +x, 1 -x, 2 +y, 3 -y) of the shortest run of raster pushes that takes the block
    // onto the plate; 4 when it is there, -1 when no run does (Brain_puzzle.cpp).
    int firstPush(const Sight& s, Terrain& t, const Thing& block, const Thing& plate);
    bool explore(const Sight& s, const Terrain& t, Hands& hands, const std::string& why);

    Goal goal_;
    Report& report_;
    Mover mover_;
    std::string task_ = "starting";
    bool done_ = false;
    bool stuckNow_ = false;

    std::uint64_t sceneSerial_ = 0;
    std::string level_;
    std::uint64_t levelFrame_ = 0; // the frame the level was entered
    std::uint64_t lastProgress_ = 0;
    std::uint64_t titleFrames_ = 0;
    int dialogueFrames_ = 0;
    double lastLevel_ = 1;
    bool heroWasDying_ = false;
    int lastKeys_ = 0, lastBossKeys_ = 0, lastCoins_ = 0, lastBlackCoins_ = 0;
    std::string lastWeapon_;
    int platesDown_ = 0;
    int bestSteps_ = 1 << 30; // the fewest steps left toward the current target
    std::string bestFor_;
    std::optional<std::size_t> bossFight_; // index into the report's bosses
    int blockFrames_ = 0;                  // how long the guard has been held
    Heading heading_;                      // the last heading, and what it was worked out from
    std::string headingKey_;
    std::uint64_t headingFrame_ = 0;
    std::string wayFor_; // the exit chosen toward that level, or the gate in the way
    std::uint64_t wayFrame_ = 0;
    int wayExit_ = -1;
    const void* wayDoor_ = nullptr;
    const void* wayFoe_ = nullptr;         // a foe standing as a wall in the only way
    const void* trapCheckedFor_ = nullptr; // the foe last judged to shut the hero in, and when
    std::uint64_t trapCheckedAt_ = 0;
    bool trapped_ = false;
    std::map<int, std::uint64_t> badExits_; // exits of this scene the hero was stopped short of, until
    bool wayThroughFoes_ = false;           // the way to the exit is clear but for foes
    std::uint64_t backOffUntil_ = 0;        // stepping back from a foe in the way, until
    double backOffX_ = 0, backOffY_ = 0;
    std::string loggedTask_;
    std::string previousLevel_;
    int soulBefore_ = 0;
    bool newGamePlus_ = false;
    const void* target_ = nullptr;                                  // the foe fought
    int guardRest_ = 0;                                             // frames before the next guard
    std::map<const void*, std::pair<double, double>> missilesSeen_; // where each missile was last frame
    int missileGuard_ = 0;    // frames the guard against missiles has been held
    int charging_ = 0;        // frames Space has been held to charge (negative: a pause after)
    std::deque<double> gaps_; // the nearest foe's gap, the last frames
    std::map<const void*, std::uint64_t> since_; // when the player began going after a thing
    std::uint64_t exploreUntil_ = 0;
    Terrain::Node exploreTo_;
    const void* pushing_ = nullptr; // the block being pushed
};

} // namespace autoplay
