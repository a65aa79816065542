#pragma once
// The stat hand-over: a fighter's stat record written into its Heart and its Combat. Every fighter goes
// through this one list (an enemy when it is made, a hero on every rebuild, a boss's fresh heart), so a
// stat reaches both companions the same way for all of them. Plain assignments only: what a caller sets
// around it (an enemy's hit points and stamina, a hero's armour memory) is the caller's.
#include "mechanics/FighterStats.h"

class Heart;
class Combat;

void applyTo(Heart& heart, Combat& combat, const FighterStats& stats);
