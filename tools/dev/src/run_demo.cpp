// The demo scene `vh2dev run` shows until the game's start-up takes over: a few moving, animated
// squares, one of them steered by the arrow keys, the left stick or the mouse, and Tab for the debug
// console, so scripts and screenshots can be tried end to end.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "RunTarget.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "engine/input/Actions.h"
#include "engine/input/Input.h"
#include "engine/platform/Console.h"

namespace vh2dev {
namespace {

using engine::Canvas;

// Clips the rectangle to the canvas, so callers may pass positions partly or wholly outside it.
// With x = -3 and w = 10, columns 0 to 6 are written; a rectangle fully outside leaves an empty
// range and writes nothing. Pixels are replaced, not blended.
void fill(Canvas& c, int x, int y, int w, int h, std::uint32_t argb) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(c.width(), x + w), y1 = std::min(c.height(), y + h);
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) c.data()[static_cast<std::size_t>(py) * c.width() + px] = argb;
}

std::uint32_t hue(int step) {
    static const std::uint32_t palette[] = {0xFFE04040, 0xFFE0A040, 0xFFE0E040, 0xFF40E040,
                                            0xFF40E0E0, 0xFF4040E0, 0xFFA040E0, 0xFFE040A0};
    // The unsigned cast keeps the index within the table even for a negative step; step 9 wraps to
    // entry 1.
    return palette[static_cast<unsigned>(step) % 8];
}

// A square with a dark outline that pulses through the palette.
class Block : public engine::Entity {
  public:
    Block(double x, double y, int size, int colourStep) : Entity(x, y), size_(size), step_(colourStep) {
        setHitbox(size, size, size / 2, size / 2);
    }
    void update() override {
        if (++clock_ % 8 == 0) ++step_;
    }
    void render(Canvas& target) override {
        const auto& cam = engine::engine().camera;
        // The square is larger for 4 updates out of 16: clock values 0 to 3, then 16 to 19. A size
        // of 12 is then drawn as 14, one pixel more on each side.
        const int pulse = (clock_ / 4) % 4 == 0 ? 1 : 0;
        const int s = size_ + pulse * 2;
        // x and y are the square's centre. Flooring before the cast keeps motion even across zero,
        // where a plain cast would turn both -0.5 and 0.5 into 0.
        const int left = static_cast<int>(std::floor(x - cam.x)) - s / 2;
        const int top = static_cast<int>(std::floor(y - cam.y)) - s / 2;
        // The outline is a square two pixels larger, drawn first; the body then covers all but its
        // one-pixel rim.
        fill(target, left - 1, top - 1, s + 2, s + 2, 0xFF101018);
        fill(target, left, top, s, s, hue(step_));
    }

  protected:
    int size_;
    int step_;
    int clock_ = 0;
};

class Bouncer final : public Block {
  public:
    using Block::Block;
    double vx = 1, vy = 1;
    void update() override {
        Block::update();
        const auto& e = engine::engine();
        x += vx;
        y += vy;
        // The position is not clamped: a step past the edge only flips the velocity, and the next
        // step, equally long, leads back inside.
        if (x < size_ / 2.0 || x > e.width - size_ / 2.0) vx = -vx;
        if (y < size_ / 2.0 || y > e.height - size_ / 2.0) vy = -vy;
    }
};

class Orbiter final : public Block {
  public:
    Orbiter(double cx, double cy) : Block(cx, cy, 8, 3) {
        motion_ = std::make_shared<engine::CircularMotion>(engine::TweenType::Looping);
        motion_->setMotion(cx, cy, 40, 0, true, 180);
        addTween(motion_, true);
    }
    void update() override {
        Block::update();
        // The position comes wholly from the tween, so the centre given to the constructor is only
        // a starting value.
        x = motion_->x;
        y = motion_->y;
    }

  private:
    std::shared_ptr<engine::CircularMotion> motion_;
};

// Steered by the binder: keys, the left stick, or a mouse click that sends it to the pointer.
class Walker final : public Block {
  public:
    explicit Walker(engine::Actions& actions) : Block(192, 144, 12, 0), actions_(actions) {}
    void update() override {
        Block::update();
        const double speed = 2;
        double dx = actions_.axis("move-x"), dy = actions_.axis("move-y");
        // Held directions override the stick, and the later test wins: left and right together
        // move right, up and down together move down.
        if (actions_.isActive("left")) dx = -1;
        if (actions_.isActive("right")) dx = 1;
        if (actions_.isActive("up")) dy = -1;
        if (actions_.isActive("down")) dy = 1;
        // Half the palette of eight, so the colour jumps from entry 0 to entry 4, for example.
        if (actions_.pressed("action")) step_ += 4;
        const auto& in = engine::input();
        // The jump comes before the clamp below, so a click outside the area still ends within it.
        if (in.mousePressed()) x = in.mouseX(), y = in.mouseY();
        const auto& e = engine::engine();
        x = std::clamp(x + dx * speed, 0.0, static_cast<double>(e.width));
        y = std::clamp(y + dy * speed, 0.0, static_cast<double>(e.height));
    }

  private:
    // Not owned: the Demo held by the shell hooks must outlive the scene.
    engine::Actions& actions_;
};

class DemoScene final : public engine::Scene {
  public:
    explicit DemoScene(engine::Actions& actions) {
        for (int i = 0; i < 5; ++i) {
            auto b = create<Bouncer>(20 + engine::rand(340), 20 + engine::rand(240), 6 + engine::rand(10), i);
            b->vx = engine::rand(2) ? 1.5 : -1.5;
            b->vy = engine::rand(2) ? 1 : -1;
        }
        create<Orbiter>(96, 96);
        create<Walker>(actions);
    }
    void update() override {
        // Tab shows and hides the debug console, as in the game.
        if (engine::input().keyPressed(engine::Key::Tab)) engine::console::toggle();
        Scene::update();
    }
    void render(Canvas& target) override {
        // A slowly scrolling stripe floor, so a still screenshot shows time passing.
        const int shift = static_cast<int>(engine::engine().frame % 32);
        // The pattern repeats every 32 pixels, so the shift wraps from 31 to 0 without a visible
        // jump.
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x)
                target.data()[static_cast<std::size_t>(y) * target.width() + x] =
                    ((x + y + shift) / 16) % 2 ? 0xFF202838 : 0xFF283040;
        // The entities come after the floor, which overwrites every pixel of the target.
        Scene::render(target);
    }
};

// The action names bound here must match those Walker::update asks for.
struct Demo {
    engine::Actions actions;
    Demo() {
        using engine::Key;
        actions.bindKey("left", Key::Left);
        actions.bindKey("left", Key::A);
        actions.bindKey("right", Key::Right);
        actions.bindKey("right", Key::D);
        actions.bindKey("up", Key::Up);
        actions.bindKey("up", Key::W);
        actions.bindKey("down", Key::Down);
        actions.bindKey("down", Key::S);
        actions.bindKey("action", Key::Space);
        actions.bindButton("action", engine::PadButton::A);
        actions.bindAxis("move-x", engine::PadAxis::LeftX);
        actions.bindAxis("move-y", engine::PadAxis::LeftY);
    }
};

engine::ShellHooks demoHooks(const RunRequest&) {
    // Shared by the boot and exit hooks, which keeps the bindings alive while the scene refers to
    // them.
    auto demo = std::make_shared<Demo>();
    engine::ShellHooks h;
    h.boot = [demo] {
        engine::engine().setScene(std::make_shared<DemoScene>(demo->actions));
        engine::log::info("demo: started");
    };
    h.resize = [](int w, int h) {
        auto& e = engine::engine();
        // Whole-number zoom, at least 1: 1280x720 gives min(3, 2) = 2, and a window below 384x288
        // still gets 1.
        e.screenScale = std::max(1, std::min(w / 384, h / 288));
        engine::log::info("demo: window ", w, "x", h, ", zoom ", e.screenScale);
    };
    h.activate = [] { engine::log::info("demo: focus"); };
    h.exit = [demo] { engine::log::info("demo: exit after ", engine::engine().frame, " updates"); };
    return h;
}

// Priority 0 loses to the game's 10 in target(). Without level support or a trace function, run()
// refuses --level and --trace for this target.
RunTargetRegistrar demo_({"demo", 0, demoHooks, false, dumpSaveStore, loadSaveStore, {}});

} // namespace
} // namespace vh2dev
