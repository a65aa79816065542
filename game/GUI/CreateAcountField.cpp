/*
 * Builds the sign-up form around the middle of the screen and polls its two buttons in update. A
 * click on the create button hands the three field texts to a new SubscriptionManager, and later
 * frames watch its pendingConnectionTry and result until there is a reply to show. The text fields
 * are scene entities of their own, put in by added() and taken out before the title returns, while
 * the prompts and the notice are drawn as this entity's graphic.
 */
#include "GUI/CreateAcountField.h"

#include "Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Printable.h"
#include "engine/Scene.h"
#include "engine/gfx/GraphicList.h"
#include "network/SubscriptionManager.h"
#include "scripts/Scenes.h"

namespace {

constexpr std::uint32_t noticeGrey = 0x838383;

// The origin is centred last, once text, scale and outline are set, so x and y name the middle of
// the text.
std::shared_ptr<engine::Text> halfScaleText(std::string_view text, double x, double y) {
    auto t = std::make_shared<engine::Text>(text, x, y);
    t->scale = 0.5;
    t->setOutline(0x292929, 5);
    t->centerOrigin();
    return t;
}

} // namespace

CreateAcountField::CreateAcountField() {
    const auto& eng = engine::engine();
    const double left = eng.width / 2.0 - engine::TextField::fieldWidth / 2.0;
    const double middle = eng.height / 2.0;
    const double across = eng.width / 2.0;

    // Rows stand 32 px apart, and each prompt is placed 6 px above its field's y: middle - 38 over
    // middle - 32.
    emailField = std::make_shared<engine::TextField>(left, middle - 32);
    nameField = std::make_shared<engine::TextField>(left, middle);
    passwordField = std::make_shared<engine::TextField>(left, middle + 32, true);

    emailPrompt = halfScaleText("E-mail Address", across, middle - 38);
    namePrompt = halfScaleText("New Acount Name", across, middle - 6);
    passwordPrompt = halfScaleText("New Acount Password", across, middle + 26);
    notice = halfScaleText("", across, middle - 70);
    notice->setTextColor(noticeGrey);

    createButton = std::make_shared<Button>(Assets::BUTTON01, "Greate Acount");
    createButton->x = across;
    createButton->y = middle + 64;
    loginButton = std::make_shared<Button>(Assets::BUTTON01, "Login Page");
    loginButton->x = across;
    loginButton->y = middle + 86;

    graphic = std::make_shared<engine::GraphicList>(std::initializer_list<std::shared_ptr<engine::Graphic>>{
        emailPrompt, namePrompt, passwordPrompt, notice});
}

CreateAcountField::~CreateAcountField() = default;

void CreateAcountField::showNotice(std::string_view reply) {
    // What a server says is a stranger's text: no control character, no broken UTF-8 reaches the screen.
    notice->setText(engine::printable(reply));
    engine::log::info("account form: the server answered \"", notice->text(), "\"");
    // The new text has another width, so the origin is taken again; with the old one the line
    // would sit off centre.
    notice->centerOrigin();
}

void CreateAcountField::added() {
    engine::Scene* s = scene();
    s->add(emailField);
    s->add(nameField);
    s->add(passwordField);
    emailField->focus();
}

void CreateAcountField::update() {
    // While connecting is true further clicks do nothing, so a running attempt is not replaced by
    // a second one.
    if (createButton->mouseClick && !connecting) {
        subscription = std::make_shared<SubscriptionManager>(nameField->text(), passwordField->text(),
                                                             emailField->text());
        // The password is not kept on the screen once it has been sent.
        passwordField->clear();
        connecting = true;
    }

    if (loginButton->mouseClick) {
        engine::Scene* s = scene();
        // Blurred first, so that no field leaves the scene still holding the focus.
        for (const auto& field : {emailField, nameField, passwordField}) {
            field->blur();
            s->remove(field);
        }
        scenes::title();
        return;
    }

    if (subscription) {
        if (!subscription->pendingConnectionTry && connecting) connecting = false;
        if (!subscription->result.empty()) {
            showNotice(subscription->result);
            // Emptied once shown, or the same reply would be logged and set again on every frame.
            engine::wipe(subscription->result);
        }
    }
}
