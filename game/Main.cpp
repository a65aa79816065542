/*
 * Brings the program from process start to the title scene and keeps the logical screen matched to
 * the window. The constructor leaves the engine silent on an inactive blank scene; a shell then
 * drives the rest through hooks(), where init() sizes the screen, registers the frame services,
 * binds the actions, loads the item lists and sounds and only then opens the title. The volume
 * passes between the engine and PlayerStats::volume: the constructor parks it there and
 * handleActivate() puts it back. Zoom and screen size are mirrored into Global on each resize that
 * is not skipped.
 */
#include "Main.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "Assets.h"
#include "SoundPlayer.h"
#include "StartState.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "mechanics/PlayerStats.h"
#include "network/ConnectionManager.h"
#include "network/Steam.h"
#include "scripts/Global.h"
#include "scripts/Scenes.h"
#include "scripts/saveGame.h"

namespace {

// The scene that exists before the first real one: inactive until the window is first activated.
class BlankScene final : public engine::Scene {
  public:
    bool active = false;
    void update() override {
        if (active) Scene::update();
    }
};

// The master volume the game starts with (the framework's is 1).
constexpr double kStartVolume = 0.5;

} // namespace

Main::Zoom Main::zoomFor(int windowWidth, int windowHeight, std::int32_t current) {
    std::int32_t zoom = current;
    // A square window skips the table. Otherwise the shorter side picks the zoom: 1366 x 768 has
    // side 768, which passes 0, 400 and 600, giving zoom 4 and a logical screen of 342 x 192.
    if (windowWidth != windowHeight) {
        const int side = windowWidth > windowHeight ? windowHeight : windowWidth;
        static constexpr struct {
            int above, zoom;
        } kSteps[] = {{0, 2}, {400, 3}, {600, 4}, {800, 5}, {1000, 6}, {1200, 7}};
        // The steps must stay in ascending order, because the last one passed wins. The comparison
        // is strict: a side of 400 still gets zoom 2, and 401 gets 3.
        for (const auto& s : kSteps)
            if (side > s.above) zoom = s.zoom;
    }
    // Keeps the divisor at 1 or more when a square window passes on a `current` below 1.
    const std::int32_t z = zoom < 1 ? 1 : zoom;
    // Rounding up keeps the window covered to its edge: 1366 / 4 is 341.5, and (1366 + 3) / 4
    // gives 342 columns instead of leaving two pixels over.
    auto up = [z](int side) { return static_cast<std::int32_t>((side + z - 1) / z); };
    return {zoom, up(windowWidth), up(windowHeight)};
}

void Main::startUp(std::optional<std::uint64_t> seed) {
    const std::uint64_t s = seed.value_or(engine::entropySeed());
    // Seeding has to come before startstate::reset(), which draws start values from this
    // generator.
    engine::rng().reseed(s);
    engine::log::info("random seed ", s, seed ? "" : " (from the system)");
    startstate::reset();
}

void Main::registerFrameServices() {
    auto& e = engine::engine();
    e.beforeUpdate.set("game services", [] { Steam::runCallbacks(); });
    e.beforeUpdate.set("peer client", [] { ConnectionManager::Instance().frame(); });
    e.afterUpdate.set("store", [] { saveGame::store().commit(); });
}

Main::Main() {
    // Touch already arrives as the mouse (engine/input).
    auto& e = engine::engine();
    scaleSize = 1;
    e.setSize(384, 288);
    e.screenScale = 1;
    e.masterVolume = kStartVolume;

    // The start volume is parked here before the engine is silenced on the next line;
    // handleActivate() reads it back. Swapping the two lines would park 0 and leave the game
    // silent.
    PlayerStats::volume = e.masterVolume;
    e.masterVolume = 0;
    e.setScene(std::make_shared<BlankScene>());
    e.switchScene();

    // Neither Google Play Games nor Game Center exists on the desktop.
    Global::googleService = false;
    Global::IOSService = false;
}

Main::~Main() {
    Global::binder.reset();
}

// The boot, resize and activate hooks capture `this`, so this Main must outlive the hooks it hands
// out. Suspend and exit both run the static onExit(), so one run of the program may save more than
// once.
engine::ShellHooks Main::hooks() {
    engine::ShellHooks h;
    h.boot = [this] { init(); };
    h.resize = [this](int w, int hgt) { handleResize(w, hgt); };
    h.activate = [this] { handleActivate(); };
    h.suspend = [] { onExit(); };
    h.exit = [] { onExit(); };
    return h;
}

void Main::init() {
    auto& e = engine::engine();
    e.screenScale = scaleSize; // the renderer clears to black
    // Sets the logical size and the Global alignment values before the title scene is built.
    resizeScreen();

    registerFrameServices();
    bindActions();

    // The item lists are parsed once here and shared through Global, ahead of the first scene.
    Global::ItemList = std::make_shared<nlohmann::json>(Assets::json(Assets::ItemListFile));
    Global::ItemAffixList = std::make_shared<nlohmann::json>(Assets::json(Assets::ItemAffixFile));
    SoundPlayer::init(); // the sound bank, before the first scene

    scenes::title();
}

void Main::resizeScreen() {
    const engine::Shell* shell = engine::shell();
    auto& e = engine::engine();
    // Without a shell the window is taken as logical size times zoom. From the constructor's 384 x
    // 288 at zoom 1 this picks zoom 2 and 192 x 144; a second call multiplies back to 384 x 288
    // and settles on the same result.
    const int w = shell ? shell->windowWidth() : e.width * e.screenScale;
    const int h = shell ? shell->windowHeight() : e.height * e.screenScale;
    if (w < 1 || h < 1) return; // a window with no area changes nothing

    const Zoom z = zoomFor(w, h, scaleSize);
    scaleSize = z.scale;
    e.setSize(z.width, z.height);
    e.screenScale = scaleSize;

    Global::alignX = e.width;
    Global::alignY = e.height;
    Global::reSize = true;
    Global::screenScale = e.screenScale;
}

// The size in the event is not used: resizeScreen() asks the shell for the current one.
void Main::handleResize(int width, int height) {
    resizeScreen();
}

void Main::handleActivate() {
    auto& e = engine::engine();
    // A muted game keeps its master volume untouched, so activation does not bring the sound back.
    if (!PlayerStats::Mute) e.masterVolume = PlayerStats::volume;
    // The cast gives null once another scene has replaced the blank one, so later activations only
    // touch the volume.
    if (auto* blank = dynamic_cast<BlankScene*>(e.scene())) blank->active = true;
}

void Main::handleDeactivate() {
    auto& e = engine::engine();
    Global::connected = false;
    ConnectionManager::Instance().connected = false;
    // The volume is kept before it is zeroed, so that handleActivate() has a value to restore.
    PlayerStats::volume = e.masterVolume;
    e.masterVolume = 0;
    if (auto* blank = dynamic_cast<BlankScene*>(e.scene())) blank->active = false;
}

void Main::onExit() {
    if (saveGame::loaded) saveGame::save();
    saveGame::exitSave();
}

void Main::bindActions() {
    using engine::Key;
    using engine::PadAxis;
    using engine::PadButton;
    // An existing binder is kept and refilled, so shared pointers to it stay valid across a
    // rebind.
    if (!Global::binder) Global::binder = std::make_shared<engine::Actions>(engine::input());
    engine::Actions& b = *Global::binder;
    // Clearing first makes the table the whole set of bindings, however often this runs.
    b.clear();

    struct Binding {
        const char* action;
        std::vector<Key> keys;
        std::vector<PadButton> buttons;
        int pad;
    };
    const Binding kTable[] = {
        {"move-left", {Key::Left, Key::A}, {PadButton::DpadLeft}, 0},
        {"move-right", {Key::Right, Key::D}, {PadButton::DpadRight}, 0},
        {"move-down", {Key::Down, Key::S}, {PadButton::DpadDown}, 0},
        {"move-up", {Key::Up, Key::W}, {PadButton::DpadUp}, 0},
        {"action", {Key::Space}, {PadButton::A}, 0},
        {"attack", {}, {PadButton::RightShoulder}, 0},
        {"block", {}, {PadButton::LeftShoulder}, 0},
        {"back", {Key::Escape}, {PadButton::B}, 0},
        {"pause", {Key::Escape}, {PadButton::Start}, 0},
        // The top face button alone: Start pauses, Back is the map, and the centre (guide) button belongs
        // to the system and its overlays.
        {"inventory", {Key::I}, {PadButton::Y}, 0},
        {"expinventory", {Key::B}, {}, 0},
        {"stats", {Key::C}, {PadButton::X}, 0},
        {"map", {}, {PadButton::Back}, 0},
        {"player2_move-left", {Key::Keypad4}, {PadButton::DpadLeft}, 1},
        {"player2_move-right", {Key::Keypad6}, {PadButton::DpadRight}, 1},
        {"player2_move-down", {Key::Keypad5}, {PadButton::DpadDown}, 1},
        {"player2_move-up", {Key::Keypad8}, {PadButton::DpadUp}, 1},
        {"player2_action", {Key::Keypad0}, {PadButton::A}, 1},
        {"player2_attack", {}, {PadButton::RightShoulder}, 1},
        {"player2_block", {}, {PadButton::LeftShoulder}, 1},
    };
    // An empty list binds nothing: "attack" and "block" have no key here, only a shoulder button.
    // One key may serve two actions, as Escape does for "back" and "pause".
    for (const Binding& row : kTable) {
        for (Key k : row.keys) b.bindKey(row.action, k);
        for (PadButton p : row.buttons) b.bindButton(row.action, p, row.pad);
    }
    b.bindAxis("left-axis-x", PadAxis::LeftX, 0);
    b.bindAxis("left-axis-y", PadAxis::LeftY, 0);
    b.bindAxis("player2_left-axis-x", PadAxis::LeftX, 1);
    b.bindAxis("player2_left-axis-y", PadAxis::LeftY, 1);
}
