#pragma once
// The program's start-up: the frame loop's screen, the sound held silent until the window is first
// activated, the window zoom, the input actions, the item data and the first scene. The shell calls in
// through hooks(): init() once the window is up, the resize and activation handlers as events come, and
// onExit() on the suspend event and on every way out of the program.
#include <cstdint>
#include <optional>

#include "engine/platform/Shell.h"

class Main {
  public:
    // The zoom chosen for a window: the logical screen is the window divided by it, rounded up.
    struct Zoom {
        std::int32_t scale;
        std::int32_t width, height;
    };
    // The zoom rule: by the shorter side (above 0: 2, 400: 3, 600: 4, 800: 5, 1000: 6, 1200: 7); a square
    // window keeps `current`.
    static Zoom zoomFor(int windowWidth, int windowHeight, std::int32_t current);

    // The frame loop at 384 x 288, silent; the window events connected; no game services on the desktop.
    Main();
    // Lets go of the input actions while the engine's input still exists.
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    std::int32_t scaleSize = 1; // the current zoom; 1 until the first window that is not square

    void init();
    // Zoom and logical screen for the shell's window.
    void resizeScreen();
    void handleResize(int width, int height);
    void handleActivate();
    // No event is connected to it.
    void handleDeactivate();
    // The suspend event and every exit: the full save (only once the character sheet has been loaded,
    // so quitting from the title never overwrites a save with new-character values), then the flush.
    static void onExit();

    // The hooks a shell runs this start-up with.
    engine::ShellHooks hooks();

    // The start of a process, before Main is made: the random generator seeded (from the system's
    // entropy when no seed is given; the seed is logged, so a run can be replayed), then every piece of
    // static state at its start values, drawn from that seed (game/StartState.h). Test fixtures start
    // the same way with their own seed.
    static void startUp(std::optional<std::uint64_t> seed = std::nullopt);

    // The frame services, by name in the engine's hook lists (registering again changes nothing): the
    // game-services pump and the peers' clocks before each update, the store's commit after it. init() runs
    // it; so do the fixtures that run scenes without Main.
    static void registerFrameServices();

    // Binds the input actions into Global::binder (made on the engine's input when null).
    static void bindActions();
};
