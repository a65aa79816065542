#pragma once
// A sprite sheet cut into equal frames, with named animations stepped once per update.
//
// Stepping: each update adds the animation's rate (sheet frames per update, times `rate`) to a timer;
// every whole unit it holds moves to the next frame of the list. A looping animation wraps to its first
// frame; a one-shot one stops on its last frame and is complete once it would have moved past it.
// Five frames at 0.3 complete after 17 updates; three frames at 0.1 after 31 (ten additions of 0.1 fall
// just short of 1 in binary floating point, so the first change comes on the 11th update and every
// later one 10 updates apart).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Image.h"

namespace engine {

class Spritemap : public Image {
  public:
    struct Animation {
        std::string name;
        std::vector<int> frames; // sheet frames; an empty list shows frame 0
        double frameRate = 0;    // sheet frames advanced per update
        bool loop = true;
    };

    // Frames of frameWidth x frameHeight in reading order; 0 x 0 (or a side of 0) takes the whole
    // picture along that side. A frame side larger than the picture is cut to the picture.
    explicit Spritemap(std::shared_ptr<const Canvas> source, int frameWidth = 0, int frameHeight = 0,
                       std::function<void()> callback = {});

    // Adds or replaces (same name) an animation. Returns it for adjustment.
    Animation& add(const std::string& name, std::vector<int> frames, double frameRate = 0, bool loop = true);
    bool has(const std::string& name) const;

    // Starts the named animation at list position `startIndex`. Playing the current animation again does
    // nothing unless `reset` (even after a one-shot has completed). An unknown name stops the animation
    // on the frame shown.
    void play(const std::string& name, bool reset = false, int startIndex = 0);
    // Stops the animation on the frame shown.
    void stop();

    // Shows one sheet frame (taken modulo the frame count) and ends the running animation.
    void setFrame(int frame);
    void setFrame(int column, int row) { setFrame(row * columns_ + column); }
    void randFrame(); // a uniform frame of the sheet (through the engine's RNG)
    int frame() const { return frame_; }

    // Position in the current animation's list; setting it keeps the animation running.
    int index() const { return index_; }
    void setIndex(int index);

    const std::string& currentAnim() const { return current_; }
    // True while no animation advances: nothing played yet, stopped, a single frame shown, or a
    // one-shot that has run past its last frame. A looping animation never completes.
    bool complete() const { return complete_; }

    int frameCount() const { return columns_ * rows_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int frameWidth() const { return frameWidth_; }
    int frameHeight() const { return frameHeight_; }

    double rate = 1; // speed factor of every animation
    // Runs when a one-shot animation completes and each time a looping one wraps.
    std::function<void()> callback;

    void update() override;

  private:
    const Animation* find(const std::string& name) const;
    void showFrame(int frame);

    int frameWidth_ = 0, frameHeight_ = 0, columns_ = 0, rows_ = 0;
    std::vector<Animation> anims_;
    std::string current_;
    std::string lastMissing_;
    int animSlot_ = -1; // index into anims_ of the running animation
    int index_ = 0;
    int frame_ = 0;
    double timer_ = 0;
    bool complete_ = true;
};

} // namespace engine
