#pragma once
// The account form, shown by the title scene in place of its menu when built with `createAcountPage`:
// e-mail address, account name and password fields with their prompts, a notice line for the server's
// reply, and the buttons "Greate Acount" (posts a sign-up) and "Login Page" (back to the title menu),
// chosen by a click only. One sign-up is under way at a time.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "GUI/Button.h"
#include "engine/Entity.h"
#include "engine/gfx/Text.h"
#include "engine/input/TextField.h"

class SubscriptionManager;

class CreateAcountField : public engine::Entity {
  public:
    CreateAcountField();
    ~CreateAcountField() override;

    std::shared_ptr<engine::TextField> emailField, nameField, passwordField;
    std::shared_ptr<engine::Text> emailPrompt, namePrompt, passwordPrompt;
    std::shared_ptr<engine::Text> notice; // the last reply, as it can be drawn
    std::shared_ptr<Button> createButton, loginButton;

    bool connecting = false;
    std::shared_ptr<SubscriptionManager> subscription;

    // Added before the form itself (addWithButtons), which is the form entry's first step.
    std::vector<std::shared_ptr<Button>> buttons() const { return {createButton, loginButton}; }

    void added() override;
    void update() override;

  private:
    void showNotice(std::string_view reply);
};
