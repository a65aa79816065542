// The game: start-up in the SDL window shell.
#include "Main.h"
#include "engine/platform/WindowShell.h"

int main() {
    Main::startUp();
    Main game;
    Main::decodeAheadAfterFirstFrame();
    engine::WindowShell shell;
    return shell.run(game.hooks());
}
