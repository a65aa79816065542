#pragma once
// One way back to the state a fresh process starts in: every field of Global and PlayerStats, the sound
// bank, the game services (connection closed, score queue empty), the peer client (closed, no peers),
// the online settings (the build's), the boss levels, whether a save has been loaded, and the hooks tools
// and tests install (the level-document source, the tile-sheet source, the loader's skipped-object hook).
// Start-up runs it once the random generator is seeded, so the values drawn at start (the character name, the
// first treasure number) come from that seed; every test fixture runs it, so no fixture restores start values
// by hand.
//
// The save store is not touched: it is what outlives the process.
namespace startstate {

void reset();

} // namespace startstate
