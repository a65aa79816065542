#pragma once
// The options scene: the title's backdrop without the logo, and the options menu.
#include "LoginPage.h"
#include "engine/Scene.h"

class OptionsPage : public engine::Scene {
  public:
    OptionsPage();

    TitleBackdrop backdrop;

    void begin() override;
    void update() override;
};
