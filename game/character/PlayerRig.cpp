/*
 * Makes the pictures the hero keeps for life and hands out the emptied lists that its draw orders
 * are filled into.
 */
#include "character/PlayerRig.h"

#include "Assets.h"

PlayerRig::PlayerRig() {
    auto kept = [](assets::ImageRef sheet, int w, int h) { return picture({sheet, w, h}); };
    Spin = kept(Assets::SPINATTACK, 32, 32);
    SpinFlipped = kept(Assets::SPINATTACKFLIPPED, 32, 32);
    SpinFX = kept(Assets::SPINATTACKFX, 64, 64);
    thiefShadow = kept(Assets::THIEF_SHADOW, 15, 28);
    chargeTimerBar = kept(Assets::CHARGEICON, 20, 20);
    debugText = std::make_shared<engine::Text>();
    playerName = std::make_shared<engine::Text>();
    orders_[0] = std::make_shared<engine::GraphicList>();
    orders_[1] = std::make_shared<engine::GraphicList>();
    pose_ = std::make_shared<engine::GraphicList>();
    // Holds a list from the start, so a hit can offset it before any sort has run.
    gfxList = orders_[0];
}

std::shared_ptr<engine::GraphicList> PlayerRig::freshOrder(const engine::Graphic* inPlace) {
    // With orders_[0] in place the sort gets orders_[1]; with null, pose_ or orders_[1] it gets
    // orders_[0]. gfxList stays as it was.
    auto& list = orders_[0].get() == inPlace ? orders_[1] : orders_[0];
    list->removeAll();
    list->x = list->y = 0;
    return list;
}

std::shared_ptr<engine::GraphicList> PlayerRig::poseOrder(std::initializer_list<Graphic> layers) {
    // Refilled even while it is shown, unlike the sorted orders.
    pose_->removeAll();
    pose_->x = pose_->y = 0;
    for (const Graphic& g : layers) pose_->add(g);
    // A fixed pose is the newest order too, so the body steps that put the newest in place keep it.
    gfxList = pose_;
    return pose_;
}

void PlayerRig::appendOverlays(engine::GraphicList& list) const {
    list.add(debugText);
    list.add(playerName);
    list.add(chargeTimerBar);
}
