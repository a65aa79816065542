#pragma once
// What a camp fire reads and drives of the hero that sits down at it: the hero's own flags and rest
// counter, and its one step of getting up. The hero class carries these as a base, so the fire finds
// them on whatever entity of type "player" overlaps it.
class RestingHero {
  public:
    virtual ~RestingHero() = default;

    bool mouseDown = false; // the mouse button, "action" or "block" held
    bool resting = false;   // sitting down instead of taking input
    bool rested = false;    // sat down: the resting sheet is open
    double restTimer = 1;   // runs down while the hero rests

    // One frame of getting up after a rest.
    virtual void stand() = 0;
};
