#include "OptionsPage.h"

#include "GUI/OptionsButtons.h"
#include "character/Cursor.h"

OptionsPage::OptionsPage() : backdrop(*this) {}

void OptionsPage::begin() {
    LoginPage::resetView();
    add(std::make_shared<Cursor>());
    add(std::make_shared<OptionsButtons>());
}

void OptionsPage::update() {
    LoginPage::followMusicOption();
    backdrop.layout();
    backdrop.lightningCycle();
    backdrop.drift(0.75);
    engine::Scene::update();
}
