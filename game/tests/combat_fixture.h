#pragma once
// A flat, open play scene to fight in: plain fighters (a body with its Heart and Combat), sources and
// effects placed so that they take part from the very next frame, and lookups of what a blow left
// behind (effects by kind, combat texts, bolts).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FX/Effect.h"
#include "GUI/CombatText.h"
#include "GameFixture.h"
#include "character/Player.h"
#include "mechanics/Combat.h"
#include "mechanics/Heart.h"

// A fighter's body: a box standing on its feet, of the given collision type. It does nothing itself.
struct Body : engine::Entity {
    Body(double px, double py, const std::string& type, int w = 8, int h = 12) {
        x = px, y = py;
        setHitbox(w, h, w / 2, h);
        setType(type);
    }
};

class CombatFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        withHero = false; // plain fighters only
        addLevel("ow_c09", LevelXml().str());
        fresh();
    }

    // A new, empty play scene of the open level: the next case of a table starts clean. The scene's own
    // hero leaves it, so only what a test places fights (and player 1's published position stays put).
    void fresh() {
        GameWorld& w = enter("ow_c09");
        if (w.player) {
            w.remove(w.player);
            w.updateLists();
        }
        SoundPlayer::stopAllPlaying();
        Global::shakeScale = 0;
    }

    // Adds the entity so that it is in the scene before the next frame's update: n frames are its n
    // updates. Entities update in the order they were placed.
    template <typename T> std::shared_ptr<T> place(std::shared_ptr<T> e) {
        scene()->add(e);
        scene()->updateLists();
        return e;
    }
    template <typename T, typename... A> std::shared_ptr<T> put(A&&... args) {
        return place(std::make_shared<T>(std::forward<A>(args)...));
    }

    struct Fighter {
        std::shared_ptr<Body> body;
        std::shared_ptr<Heart> heart;
        std::shared_ptr<Combat> combat;
    };
    // A fighter of side `side` (body type "enemy" for "enemy", else "player") at its feet (x, y):
    // body, then heart, then combat, so a frame updates them in that order.
    Fighter fighter(double x, double y, const std::string& side, double hp = 60, int armor = 0) {
        Fighter f;
        f.body = put<Body>(x, y, side == "enemy" ? "enemy" : "player");
        f.heart = put<Heart>(int(x), int(y), f.body, 8, 12, hp, side, armor);
        f.combat = put<Combat>(int(x), int(y), 10.0, 100.0, f.body, side);
        return f;
    }

    int effects(const std::string& kind) const {
        int n = 0;
        for (Effect* e : all<Effect>()) n += e->effectType == kind && !e->removing();
        return n;
    }
    // The words of every combat text in the scene, oldest first.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (CombatText* t : all<CombatText>()) out.push_back(t->text->text());
        return out;
    }
    const CombatText* textOf(const std::string& words) const {
        for (CombatText* t : all<CombatText>())
            if (t->text->text() == words) return t;
        return nullptr;
    }
    template <typename T> int count() const { return scene()->classCount<T>(); }
    // Frames until `done` holds (it is tested after each), at most `limit`; limit + 1 if never.
    template <typename F> int framesUntil(F&& done, int limit = 2000) {
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (done()) return n;
        }
        return limit + 1;
    }
};
