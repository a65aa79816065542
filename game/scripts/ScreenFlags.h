#pragma once
// What the hero and the loot tell the HUD's screens and the pointer: plain flags, kept here below them
// all, so an actor sets them without including a screen. The screens know them by their own names,
// which refer to these (InventoryIco::open, lifeIco::open, Cursor::mouseframe); they outlive scenes.
#include <cstdint>

namespace screenflags {

// The equipment screen is open (InventoryIco::open); a take of loot closes it.
inline bool equipmentOpen = false;
// The view-only character sheet is open (lifeIco::open); a hero getting up at its start point marks it.
inline bool sheetOpen = false;
// The pointer's picture frame the hero asks for (Cursor::mouseframe): 7 fight input held, 9 idle,
// 2 charging.
inline std::int32_t pointerFrame = 7;

} // namespace screenflags
