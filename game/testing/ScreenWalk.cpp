/*
 * Brings the game to a series of named screens without a window and records one frame of each,
 * with its picture, draw log and layout rules. walk() builds a fresh Session per screen, lets the
 * screen's setup drive the game to the wanted moment, records the next frame and hands it to the
 * caller. The engine, input and game state are global, so a Session resets them at both ends and
 * two must not be alive at once. Setups wait by counting frames, so changing a screen's timing can
 * change what its picture shows.
 */
#include "testing/ScreenWalk.h"

#include <algorithm>
#include <memory>

#include "FX/DialogueBox.h"
#include "GUI/CharacterSheet.h"
#include "GUI/CombatText.h"
#include "GUI/DeathText.h"
#include "GUI/LoginFields.h"
#include "GUI/Treasure.h"
#include "GUI/inventory/InventoryIco.h"
#include "GUI/inventory/lifeIco.h"
#include "GameWorld.h"
#include "Main.h"
#include "StartState.h"
#include "character/Player.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessShell.h"
#include "mechanics/PlayerStats.h"
#include "scripts/Global.h"
#include "scripts/Scenes.h"
#include "scripts/saveGame.h"

namespace screenwalk {

namespace {

// Passed to the start-up of each session, so all screens begin from the same seed.
constexpr std::uint64_t kSeed = 30;
// Window pixels per game pixel: a 320 x 180 screen asks for a 1280 x 720 window.
constexpr int kZoom = 4;

// One start-up of the game in the headless shell, for one screen.
class Session {
  public:
    Session(int width, int height) {
        // Engine and input are reset before start-up, and the store is emptied before the shell
        // starts, so keys saved by an earlier session are gone when the hooks first run.
        engine::engine().reset();
        engine::input().reset();
        Main::startUp(kSeed);
        saveGame::clearVar();
        engine::HeadlessOptions o;
        o.windowWidth = width * kZoom;
        o.windowHeight = height * kZoom;
        shell_ = std::make_unique<engine::HeadlessShell>(o);
        main_ = std::make_unique<Main>();
        shell_->start(main_->hooks());
        auto& e = engine::engine();
        // The start-up may settle on another size than the one asked for. The size is then forced,
        // and the copies of the size and scale held by Main and Global are set along with the
        // engine's, so that they agree.
        if (e.width != width || e.height != height) {
            e.setSize(width, height);
            e.screenScale = main_->scaleSize = kZoom;
            Global::alignX = width;
            Global::alignY = height;
            Global::screenScale = kZoom;
            // The title was laid out for the zoom rule's screen: a new one for this.
            scenes::title();
            frames(1);
        }
    }
    ~Session() {
        // The shell was started with hooks from main_, so it goes first. Left to the members' own
        // destruction order, main_ would be destroyed before it.
        shell_.reset();
        main_.reset();
        engine::engine().reset();
        engine::input().reset();
        startstate::reset();
    }
    // A session stands for global state, so a copy's destructor would reset the game under the
    // other one.
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void frames(int n) {
        for (int i = 0; i < n; ++i) shell_->frame();
    }
    void tap(engine::Key key) {
        engine::input().keyEvent(key, true);
        // One frame runs while the key is down. The release is sent after it, and is followed by
        // no frame of its own, so a setup that needs the release handled must run another.
        frames(1);
        engine::input().keyEvent(key, false);
    }

    // The play scene of a level, entered as "Play Game" enters one; its first frame runs.
    GameWorld& play(const std::string& level) {
        auto world = std::make_shared<GameWorld>(level, "");
        engine::engine().setScene(world);
        // The scene is set before the game is started, and the frame below runs with both done.
        LoginFields::startGame();
        frames(1);
        // The reference outlives the local pointer because the engine holds the scene; it must not
        // be used after another scene replaces this one.
        return *world;
    }
    // Valid only while a GameWorld is the current scene, so a setup calls play() first; on the
    // title or options the cast gives null.
    static GameWorld& world() { return *dynamic_cast<GameWorld*>(engine::engine().scene()); }
    static engine::Scene& scene() { return *engine::engine().scene(); }
    // Player 1's hero with its feet at (x, y).
    static void heroTo(double x, double y) {
        Player& hero = *world().player;
        hero.x = x;
        hero.y = y;
    }

    // The next frame, recorded.
    Shot record(const std::string& name, layout::Rules rules) {
        Shot s;
        s.screen = name;
        s.rules = std::move(rules);
        // The global log pointer aims at this local shot for exactly one frame and is cleared
        // before returning, so later frames do not write into it.
        engine::drawLog = &s.log;
        shell_->frame();
        engine::drawLog = nullptr;
        s.picture = shell_->framebuffer();
        // The size is read from the picture itself, so it always matches the pixels in the shot.
        s.width = s.picture.width();
        s.height = s.picture.height();
        return s;
    }

  private:
    std::unique_ptr<engine::HeadlessShell> shell_;
    std::unique_ptr<Main> main_;
};

// Takes an item from the ground as the hero would, with its affixes, so the sums and slots follow.
void wear(const std::string& itemID, int level, int prefix = -1, int suffix = -1) {
    // The item is a local that never enters the scene; equipedSnaps() does the work and the item
    // is gone on return. A prefix or suffix left out is passed on as -1.
    Treasure t(0, 0, itemID, level, false, false, false, false, "", false, prefix, suffix);
    t.equipedSnaps();
}

void wearSet() {
    // Level 3, prefix 2, suffix 3. The cape at the end gives only a level, so both its affixes are
    // -1.
    wear("helm_05", 3, 2, 3);
    wear("chest_05", 3, 1);
    wear("boots_05", 2);
    wear("sword_03", 4, 4, 1);
    wear("shield_03", 2, 0, 2);
    wear("ring_03", 3, 3, 4);
    wear("amulet_03", 3, 5);
    wear("cape_03", 1);
}

void counters() {
    PlayerStats::keys = 3;
    PlayerStats::bossKeys = 1;
    PlayerStats::blackCoins = 1250;
}

// Adds a level 3 item to the scene, where it lies until taken. A ware is marked "store" and gets
// -1 for both affixes; other loot gets prefix 2 and suffix 3.
std::shared_ptr<Treasure> loot(engine::Scene& s, int x, int y, const std::string& id, bool ware = false) {
    return s.add(std::make_shared<Treasure>(x, y, id, 3, false, false, false, false, ware ? "store" : "",
                                            false, ware ? -1 : 2, ware ? -1 : 3));
}

// The start point of the start areas, where the hero stands in the middle of the screen.
constexpr int kStartX = 128, kStartY = 164;
// Frames after entering a level by which its area title has faded.
constexpr int kTitleGone = 300;

using Setup = std::function<layout::Rules(Session&)>;

// The setup must stop one frame short of the wanted picture, as record() runs one more. The rules
// it returns are those the shot is judged by.
struct Screen {
    const char* name;
    Setup setup;
};

const std::vector<Screen>& table() {
    using engine::Key;
    // Built on the first call and kept. Its order is the order of screens() and of the walk.
    static const std::vector<Screen> screens = {
        {"title",
         [](Session& s) {
             // No scene is opened here, since a new session already stands on the title.
             s.frames(60); // the logo has slid in
             return layout::Rules{};
         }},
        {"options",
         [](Session& s) {
             scenes::options();
             s.frames(20);
             return layout::Rules{};
         }},
        {"options_deleted",
         [](Session& s) {
             scenes::options();
             s.frames(5);
             // Each tap runs its own frame, so the six presses reach the game one by one.
             for (int i = 0; i < 6; ++i) s.tap(Key::Down); // row 6, "DeleteSave"
             s.tap(Key::Space);
             s.frames(5);
             return layout::Rules{};
         }},
        {"credits",
         [](Session& s) {
             scenes::credits();
             s.frames(400); // half way up
             // The "*" lets any text cross the screen's edges; overlaps and plates are still
             // judged.
             return layout::Rules{{}, {"*"}};
         }},
        {"ending",
         [](Session& s) {
             scenes::ending();
             s.frames(10);
             return layout::Rules{};
         }},
        {"pause",
         [](Session& s) {
             s.play("ow_d04");
             s.frames(kTitleGone);
             s.tap(Key::Escape);
             s.frames(5);
             return layout::Rules{};
         }},
        {"hud_overworld",
         [](Session& s) {
             s.play("ow_d04");
             counters();
             s.frames(kTitleGone);
             return layout::Rules{};
         }},
        {"hud_dungeon",
         [](Session& s) {
             s.play("l01_02");
             counters();
             s.frames(kTitleGone);
             return layout::Rules{};
         }},
        {"first_frame",
         [](Session& s) {
             s.play("ow_d04");
             counters();
             s.frames(60);
             // A new area: the frame in which it first shows.
             engine::engine().setScene(std::make_shared<GameWorld>("ow_d05", ""));
             // No frame runs after the scene change, so the one record() takes is the new level's
             // first.
             return layout::Rules{};
         }},
        {"area_title",
         [](Session& s) {
             s.play("ow_d04");
             counters();
             s.frames(60); // the title has faded in
             return layout::Rules{};
         }},
        {"sheet",
         [](Session& s) {
             s.play("l01_02");
             wearSet();
             s.frames(kTitleGone);
             lifeIco::open = true;
             Session::world().openCharacterSheet(true);
             s.frames(25); // the passives are in
             return layout::Rules{};
         }},
        {"rest_sheet",
         [](Session& s) {
             s.play("l01_02");
             wearSet();
             s.frames(kTitleGone);
             // The sheet is added straight to the scene with false, where the screen before asks
             // the world to open it with true.
             Session::scene().add(std::make_shared<CharacterSheet>(false));
             s.frames(25);
             return layout::Rules{};
         }},
        {"equipment",
         [](Session& s) {
             s.play("l01_02");
             wearSet();
             PlayerStats::slot1Locked = PlayerStats::slot5Locked = PlayerStats::slot9Locked = true;
             s.frames(kTitleGone);
             InventoryIco::open = true;
             Session::world().openEquipment();
             Global::itemSelectedX = 2, Global::itemSelectedY = 2; // the chest: its tooltip shows
             s.frames(15);
             return layout::Rules{};
         }},
        {"equipment_on_arrival",
         [](Session& s) {
             s.play("ow_d04");
             wearSet();
             s.frames(60); // the area title stands at full strength
             InventoryIco::open = true;
             Session::world().openEquipment();
             Global::itemSelectedX = 2, Global::itemSelectedY = 1; // the helm: its tooltip shows
             s.frames(15);
             return layout::Rules{};
         }},
        {"equipment_top",
         [](Session& s) {
             s.play("l01_02");
             wearSet();
             PlayerStats::slot4Locked = PlayerStats::slot7Locked = true;
             s.frames(kTitleGone);
             InventoryIco::open = true;
             Session::world().openEquipment();
             Global::itemSelectedX = 3, Global::itemSelectedY = 1; // the cape, in the corner
             s.frames(15);
             return layout::Rules{};
         }},
        {"loot",
         [](Session& s) {
             s.play("ow_d04");
             wearSet();
             s.frames(240);
             loot(Session::scene(), kStartX + 40, kStartY, "helm_05_a");
             s.frames(60); // it has opened
             // The hero moves onto the item, at x 128 + 40 = 168, only after it has had its 60
             // frames to open. With the 240 before and the 3 after, the wait also passes
             // kTitleGone.
             Session::heroTo(kStartX + 40, kStartY);
             s.frames(3);
             return layout::Rules{};
         }},
        {"stacked_loot",
         [](Session& s) {
             s.play("ow_d04");
             s.frames(240);
             // All three items lie on one point, 30 px above the hero's start, so their texts
             // compete for the same space.
             for (const char* id : {"ring_03", "axe_03", "boots_05"})
                 loot(Session::scene(), kStartX, kStartY - 30, id);
             s.frames(3);
             return layout::Rules{};
         }},
        {"ware",
         [](Session& s) {
             s.play("house_01");
             s.frames(60);
             Session::heroTo(96, 88); // on the sword
             s.frames(3);
             return layout::Rules{};
         }},
        {"two_wares",
         [](Session& s) {
             s.play("house_01");
             s.frames(60);
             Session::heroTo(104, 88); // between the sword and the axe
             s.frames(3);
             return layout::Rules{};
         }},
        {"dialogue",
         [](Session& s) {
             s.play("house_01");
             s.frames(30);
             const auto box = Session::scene().add(std::make_shared<DialogueBox>(
                 128, 60, "Welcome, traveller. A blade and some armour will keep the forest spirits off.",
                 false, "Merchant"));
             // The limit of 600 frames keeps a box that never reports its end from hanging the
             // walk; the frame is then recorded as it stands. The pointer held here keeps the box
             // valid even if the scene drops it.
             for (int f = 0; f < 600 && !box->End; ++f) s.frames(1); // until the line is typed out
             s.frames(5);
             return layout::Rules{};
         }},
        {"extra_life",
         [](Session& s) {
             // The ghost's gift in the hub, the hero beside her near the right edge of the view, the
             // line still large a few frames on.
             s.play("ow_c09");
             Session::heroTo(200, 200);
             s.frames(kTitleGone);
             Session::scene().create<DeathText>(0, 0, "+1 Extra Life", 4, 0, 0);
             s.frames(20);
             return layout::Rules{};
         }},
        {"level_up",
         [](Session& s) {
             s.play("ow_d04");
             s.frames(240);
             engine::Scene& sc = Session::scene();
             sc.create<DeathText>(0, 0, "LEVEL UP!", 3, 0, 0);
             sc.create<DeathText>(0, 0, "+2 Strength", 3, 1, 0);
             sc.create<DeathText>(0, 0, "+1 Constitution", 3, 2, 0);
             // 240 + 110 = 350 frames, so the area title, gone by 300, is not in this picture.
             s.frames(110);
             return layout::Rules{};
         }},
        {"floating_text",
         [](Session& s) {
             s.play("ow_d04");
             s.frames(240);
             engine::Scene& sc = Session::scene();
             // The upper two texts start at x 88 and 168, 80 px apart and level with each other;
             // the third starts 40 px lower, between them.
             sc.create<CombatText>(kStartX - 40, kStartY - 10, "27", -1);
             sc.create<CombatText>(kStartX + 40, kStartY - 10, "54 Crit!", 12);
             sc.create<CombatText>(kStartX, kStartY + 30, "-12", 5);
             s.frames(8);
             return layout::Rules{};
         }},
    };
    return screens;
}

} // namespace

std::vector<std::string> screens() {
    std::vector<std::string> out;
    for (const Screen& s : table()) out.emplace_back(s.name);
    return out;
}

void walk(int width, int height, const std::function<void(const Shot&)>& take,
          const std::vector<std::string>& only) {
    for (const Screen& screen : table()) {
        // An empty list means all screens. A name in it that matches no screen is skipped without
        // a word, so a misspelt one yields no shot.
        if (!only.empty() && std::find(only.begin(), only.end(), screen.name) == only.end()) continue;
        // Lives for one pass of the loop, so nothing a setup changed carries over. The owners in a
        // shot's log die with it: the callback may copy the picture, but must ask the owners
        // before it returns.
        Session session(width, height);
        layout::Rules rules = screen.setup(session);
        // Handed over while the entities that drew are still there, so the log's owners can be asked.
        take(session.record(screen.name, std::move(rules)));
    }
}

} // namespace screenwalk
