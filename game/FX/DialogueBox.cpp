/*
 * Types a line of speech onto a screen-fixed band, one letter per step, and removes the box when
 * its closing countdown runs out. Each update() lays the band out, checks for the end, advances
 * the step delay and then lets letterStep() add a letter. CharNumberIncrease is that delay, while
 * CharNumberIncreaseLette is the index of the latest letter. A click or action tap shortens the
 * delay but doesn't skip the text.
 */
#include "FX/DialogueBox.h"

#include <cmath>

#include "Assets.h"
#include "SoundPlayer.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "scripts/Global.h"
#include "scripts/WorldRules.h"

namespace {

struct Portrait {
    std::string_view key;
    assets::ImageRef art;
};

// clang-format off
const Portrait kPortraits[] = {
    {"merchant", Assets::MERCHANT_01_PORT},     {"buda", Assets::BUDA_01_PORT},
    {"deer", Assets::DEER_01_PORT},             {"blacksmith", Assets::BLACKSMITH_PORT},
    {"devil", Assets::DEVIL_PORT},              {"wife", Assets::WIFE_01_PORT},
    {"wife_02", Assets::WIFE_01_PORT_02},       {"gollum", Assets::GOLLUM_PORT},
    {"wizard", Assets::WIZARD_PORT},            {"demiurge", Assets::DEMIURGE_01_PORT},
    {"soulcollector", Assets::SOULCOLLECTOR_01_PORT}, {"skeletonking", Assets::SKELETONKING_01_PORT},
    {"firenobglob", Assets::FIRENOBGLOB_01_PORT}, {"lavahydra", Assets::LAVAHYDRA_01_PORT},
    {"Leontocephaline", Assets::LEON_01_PORT},  {"Yaldabaoth", Assets::YAB_01_PORT},
    {"Baphomet", Assets::WIFE_BOSS_01_PORT},    {"Mech Notor", Assets::MECHNOTORPORT},
    {"Blood Mask", Assets::BLOODMASKPORT},
};
// clang-format on

// A space at one of these indices ends a line, once per window; nothing breaks past the second.
bool inWrapWindow(int index) {
    return (index >= 21 && index <= 25) || (index >= 41 && index <= 51);
}

} // namespace

std::string_view DialogueBox::portraitFor(std::string_view key) {
    for (const Portrait& p : kPortraits)
        if (p.key == key) return p.art.name;
    return Assets::MERCHANT_01_PORT.name;
}

DialogueBox::DialogueBox(int x, int y, std::string line, bool, std::string portraitKey)
    : Entity(x, y), DialogueTextString(std::move(line)) {
    setType("dialogue");
    setLayer(drawLayer);
    BG = std::make_shared<engine::Spritemap>(Assets::image(Assets::BGDIALOGUESMALL), 174, 38);
    BG->scaleX = 10;
    PortBGImage = std::make_shared<engine::Spritemap>(Assets::image(portraitFor(portraitKey)), 30, 30);
    DialogueText = std::make_shared<engine::Text>("", 0, 0, 8);
    auto list = std::make_shared<engine::GraphicList>(
        std::initializer_list<std::shared_ptr<engine::Graphic>>{BG, PortBGImage, DialogueText});
    // Scroll factor 0 keeps the parts still when the camera moves; layOut() relies on it to use
    // screen coordinates.
    for (const auto& g : list->members()) g->scrollX = g->scrollY = 0;
    list->scrollX = list->scrollY = 0;
    graphic = list;
    // Must follow the assignment of `graphic`, which layOut() dereferences.
    layOut();
}

void DialogueBox::layOut() {
    // Everything is fixed to the screen; the entity's own point is the speaker's and is not drawn from.
    const int ref = static_cast<int>(std::trunc(engine::engine().width / 2.0 - 50));
    // Cancels the entity's position: a speaker at x 300 gets an offset of -300, so the parts start
    // from screen zero.
    graphic->x = -x;
    graphic->y = -y;
    BG->x = 0, BG->y = bandTop;
    PortBGImage->x = ref - 35, PortBGImage->y = bandTop + 4;
    DialogueText->x = ref + 6, DialogueText->y = bandTop + 2;
}

void DialogueBox::update() {
    const auto& in = engine::input();
    layOut();
    if (in.keyReleased(engine::Key::Down) && scene() && !removing()) scene()->remove(this);

    Global::MouseX = Global::PlayerX;
    Global::MouseY = Global::PlayerY;

    // The index reaches the size one step after the last letter and may then run past it, so End
    // latches the moment of equality.
    if (CharNumberIncreaseLette == static_cast<double>(DialogueTextString.size())) End = true;
    if (End) EndCounter -= 0.02;
    if (EndCounter < 0 && scene() && !removing()) scene()->remove(this);

    if (ClickEnd)
        CharNumberIncrease = 100;
    else
        CharNumberIncrease += 1;

    // Closes the mouth first; letterStep() may open it again in this update.
    PortBGImage->setFrame(0);
    if (CharNumberIncrease > 1) letterStep();

    if (world::mousePressed() || world::actionTapped()) ClickEnd = true;
}

void DialogueBox::letterStep() {
    const auto size = static_cast<double>(DialogueTextString.size());
    // The mouth opens on the step after a letter, when the talk sound starts again.
    if (CharNumberIncreaseLette >= 0 && CharNumberIncreaseLette < size && SoundPlayer::talk &&
        !SoundPlayer::talk->playing()) {
        PortBGImage->setFrame(1);
        SoundPlayer::talk->play(0.5);
    }
    CharNumberIncreaseLette += 1;
    const int index = static_cast<int>(CharNumberIncreaseLette);
    if (CharNumberIncreaseLette < size) {
        const char c = DialogueTextString[static_cast<std::size_t>(index)];
        // Row equals oldRow until a break is made in the current window. With spaces at 22 and 24,
        // the one at 22 breaks and raises Row to 2, so the one at 24 is printed as an ordinary
        // space.
        if (c == ' ' && inWrapWindow(index) && Row == oldRow) {
            shown_ += " \n";
            ++Row;
        } else {
            shown_ += c;
        }
        DialogueText->setText(shown_);
    }
    CharNumberIncrease = 0;
    // Just past each window the rows are levelled again, which lets the next window break once,
    // whether or not this one did.
    if (index == 26 || index == 52) oldRow = Row;
}
