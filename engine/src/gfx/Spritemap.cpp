/*
 * Cuts a source picture into a grid of equal cells and plays named lists of cell numbers on it.
 * Changes of the visible cell go through showFrame(), which turns a number into the clip
 * rectangle. add() stores a list, play() picks one by slot, and update() advances it and fires the
 * callback at its end. A slot of -1 means nothing is playing, which update() and setIndex() rely
 * on.
 */
#include "engine/gfx/Spritemap.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Rng.h"

namespace engine {

Spritemap::Spritemap(std::shared_ptr<const Canvas> source, int frameWidth, int frameHeight,
                     std::function<void()> callback)
    : Image(std::move(source)), callback(std::move(callback)) {
    active = true;
    const int w = source_ ? source_->width() : 0, h = source_ ? source_->height() : 0;
    frameWidth_ = (frameWidth <= 0 || frameWidth > w) ? w : frameWidth;
    frameHeight_ = (frameHeight <= 0 || frameHeight > h) ? h : frameHeight;
    // Whole cells alone count: a source 100 wide with cells of 32 gives 3 columns, and the last 4
    // pixels are never shown.
    columns_ = frameWidth_ > 0 ? w / frameWidth_ : 0;
    rows_ = frameHeight_ > 0 ? h / frameHeight_ : 0;
    showFrame(0);
}

void Spritemap::showFrame(int frame) {
    const int count = frameCount();
    if (count <= 0) {
        frame_ = 0;
        clip_ = {};
        return;
    }
    // Wraps both ways, as % keeps the sign: with 8 cells, 9 shows cell 1 and -1 shows cell 7.
    frame %= count;
    if (frame < 0) frame += count;
    frame_ = frame;
    clip_ = {(frame % columns_) * frameWidth_, (frame / columns_) * frameHeight_, frameWidth_, frameHeight_};
}

Spritemap::Animation& Spritemap::add(const std::string& name, std::vector<int> frames, double frameRate,
                                     bool loop) {
    // No list is ever stored empty; the clamps to size - 1 and the fmod in update() depend on it.
    if (frames.empty()) frames.push_back(0);
    for (std::size_t i = 0; i < anims_.size(); ++i) {
        if (anims_[i].name != name) continue;
        anims_[i].frames = std::move(frames);
        anims_[i].frameRate = frameRate;
        anims_[i].loop = loop;
        if (animSlot_ == static_cast<int>(i)) {
            // The running animation takes its new definition where it stands.
            index_ = std::min(index_, static_cast<int>(anims_[i].frames.size()) - 1);
            showFrame(anims_[i].frames[static_cast<std::size_t>(index_)]);
        }
        return anims_[i];
    }
    anims_.push_back({name, std::move(frames), frameRate, loop});
    return anims_.back();
}

const Spritemap::Animation* Spritemap::find(const std::string& name) const {
    for (const auto& a : anims_)
        if (a.name == name) return &a;
    return nullptr;
}

bool Spritemap::has(const std::string& name) const {
    return find(name) != nullptr;
}

void Spritemap::play(const std::string& name, bool reset, int startIndex) {
    // Without reset, an animation that has run to its end is not restarted either, since its name
    // stays in current_ until stop().
    if (!reset && !current_.empty() && name == current_) return;
    const Animation* a = find(name);
    if (!a) {
        if (name != lastMissing_) log::warn("sprite has no animation \"", name, "\"");
        lastMissing_ = name;
        stop();
        return;
    }
    current_ = name;
    // Kept as an index because a later add() may reallocate anims_ and leave a pointer dangling.
    animSlot_ = static_cast<int>(a - anims_.data());
    timer_ = 0;
    complete_ = false;
    index_ = std::clamp(startIndex, 0, static_cast<int>(a->frames.size()) - 1);
    showFrame(a->frames[static_cast<std::size_t>(index_)]);
}

void Spritemap::stop() {
    animSlot_ = -1;
    current_.clear();
    complete_ = true;
    timer_ = 0;
}

void Spritemap::setFrame(int frame) {
    // Stop first, or the next update() could replace the chosen frame with one from the running
    // animation.
    stop();
    showFrame(frame);
}

void Spritemap::randFrame() {
    setFrame(rng().rand(frameCount()));
}

void Spritemap::setIndex(int index) {
    if (animSlot_ < 0) return;
    const Animation& a = anims_[static_cast<std::size_t>(animSlot_)];
    index_ = std::clamp(index, 0, static_cast<int>(a.frames.size()) - 1);
    showFrame(a.frames[static_cast<std::size_t>(index_)]);
}

void Spritemap::update() {
    if (animSlot_ < 0 || complete_ || held()) return;
    const Animation& a = anims_[static_cast<std::size_t>(animSlot_)];
    // Plain double arithmetic on purpose: the frame counts the game's timings are stated in follow from it.
    timer_ += a.frameRate * rate;
    if (!(timer_ >= 1)) return;
    const double whole = std::floor(timer_);
    timer_ -= whole;
    const int n = static_cast<int>(a.frames.size());
    bool fire = false;
    // Several frames may pass in one call: at index 3 of 4 with the timer at 2.5, next is 5, a
    // loop lands on index 1, and 0.5 stays in the timer.
    const double next = index_ + whole;
    if (next < n) {
        index_ = static_cast<int>(next);
    } else if (a.loop) {
        index_ = static_cast<int>(std::fmod(next, static_cast<double>(n)));
        fire = true;
    } else {
        index_ = n - 1;
        complete_ = true;
        timer_ = 0;
        fire = true;
    }
    showFrame(a.frames[static_cast<std::size_t>(index_)]);
    // Comes last, with the state settled, so the callback may itself call play() or add().
    if (fire && callback) callback();
}

} // namespace engine
