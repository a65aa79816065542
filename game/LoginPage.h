#pragma once
// The title scene: a stormy backdrop, the logo sliding in and pulsing, sparks under it, the version line,
// and the title menu ("Play Game", "Options"). The first scene the game shows, and where the options
// scene, the pause menu and the ending lead back to.
#include <memory>

#include "engine/Scene.h"
#include "engine/gfx/Backdrop.h"
#include "engine/gfx/Spritemap.h"
#include "engine/gfx/Text.h"

class CreateAcountField;
class LoginFields;

// The backdrop the title and the options scene share: sky, lightning, rain, near silhouette and far
// strip, back to front, each on an entity of the scene at layer 0, so that everything the scene adds
// later draws over them.
class TitleBackdrop {
  public:
    explicit TitleBackdrop(engine::Scene& scene);

    std::shared_ptr<engine::Spritemap> sky;      // whitened at each flash
    std::shared_ptr<engine::Backdrop> lightning; // darkened by the cycle's factor; black at rest
    std::shared_ptr<engine::Backdrop> rain;
    std::shared_ptr<engine::Spritemap> silhouette; // black except while the lightning shows
    std::shared_ptr<engine::Backdrop> farStrip;

    // Silhouette and far strip follow the screen's size.
    void layout();
    // One frame of the lightning cycle: a flash every 218 frames (the first on frame 129), fading back
    // over 90 frames while the sky and the silhouette light up.
    void lightningCycle();
    // Both rain offsets drift by `speed` a frame.
    void drift(double speed);
};

class LoginPage : public engine::Scene {
  public:
    // `createAcountPage` hosts the account form instead of the title menu.
    explicit LoginPage(bool createAcountPage = false);
    ~LoginPage() override;

    bool createAcountPage = false;
    std::shared_ptr<LoginFields> loginFields;
    std::shared_ptr<CreateAcountField> createAcountField; // built only for the account form

    double animationCounter = 1; // the logo's bob
    int tittleAdd = 1;
    bool switchTint = false; // the colour layer's pulse is falling
    double particaleTimer = 1;

    TitleBackdrop backdrop;
    std::shared_ptr<engine::Spritemap> logo;
    std::shared_ptr<engine::Spritemap> logoColors;
    std::shared_ptr<engine::Text> versionText;

    void begin() override;
    void update() override;

    // Where the logo starts its slide.
    static constexpr double logoStartX = -128;
    // The text of the version line.
    static const char* versionLine();

    // A front-end scene shows the screen as it is: no camera offset, no shake left from play.
    static void resetView();

  private:
    int lastWindowX_ = 0, lastWindowY_ = 0;
};
