// The queued add/remove semantics and the scene switch timing the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Rng.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

struct Probe : Entity {
    explicit Probe(std::string label, std::function<void(Probe&)> onAdded = {})
        : label(std::move(label)), onAdded(std::move(onAdded)) {
        setHitbox(8, 8);
        setType("probe");
    }
    void added() override {
        journal.push_back("enter " + label);
        if (onAdded) onAdded(*this);
    }
    void removed() override { journal.push_back("leave " + label); }
    void update() override { journal.push_back("update " + label); }
    std::string label;
    std::function<void(Probe&)> onAdded;
};

struct Other : Entity {};

struct Recording : Scene {
    explicit Recording(std::function<void(Scene&)> atBegin = {}) : atBegin(std::move(atBegin)) {}
    void begin() override {
        journal.push_back("begin");
        if (atBegin) atBegin(*this);
    }
    void end() override { journal.push_back("end"); }
    std::function<void(Scene&)> atBegin;
};

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::get().reset();
        journal.clear();
    }
    void TearDown() override { Engine::get().reset(); }
};

} // namespace

TEST_F(SceneTest, QueuedEntitiesEnterInOrderThenBeginThenWhatBeginQueued) {
    auto scene = std::make_shared<Recording>([](Scene& s) { s.create<Probe>("from-begin"); });
    scene->create<Probe>("a", [](Probe& p) { p.scene()->create<Probe>("a-child"); });
    scene->create<Probe>("b");
    Engine::get().setScene(scene);
    Engine::get().step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"enter a", "enter b", "enter a-child", "begin", "enter from-begin"}));
    EXPECT_EQ(scene->count(), 4u);
}

TEST_F(SceneTest, RemovalIsQueuedUntilTheNextAddingStep) {
    struct Case {
        const char* name;
        bool removeInOwnEntryHook;
    };
    for (Case c : {Case{"removed during update", false}, Case{"removed in its own entry hook", true}}) {
        SCOPED_TRACE(c.name);
        journal.clear();
        Scene scene;
        auto p = scene.create<Probe>("p", [&](Probe& self) {
            if (c.removeInOwnEntryHook) self.scene()->remove(&self);
        });
        scene.updateLists();
        if (!c.removeInOwnEntryHook) scene.remove(p);
        // Still there for every count and query.
        EXPECT_EQ(scene.count(), 1u);
        EXPECT_EQ(scene.typeCount("probe"), 1);
        EXPECT_EQ(scene.classCount<Probe>(), 1);
        EXPECT_EQ(scene.collidePoint("probe", 1, 1), p.get());
        EXPECT_TRUE(p->removing());
        scene.updateLists();
        EXPECT_EQ(scene.count(), 0u);
        EXPECT_EQ(scene.typeCount("probe"), 0);
        EXPECT_EQ(scene.classCount<Probe>(), 0);
        EXPECT_EQ(p->scene(), nullptr);
        EXPECT_EQ(journal.back(), "leave p");
    }
}

TEST_F(SceneTest, AddedDuringUpdateEntersAtTheEndOfThatUpdate) {
    auto scene = std::make_shared<Scene>();
    Engine::get().setScene(scene);
    Engine::get().step();
    struct Spawner : Entity {
        void update() override {
            if (!done) scene()->create<Probe>("late"), done = true;
            seenCount = scene()->classCount<Probe>();
        }
        bool done = false;
        int seenCount = -1;
    };
    auto spawner = scene->create<Spawner>();
    Engine::get().step(); // the spawner enters
    Engine::get().step(); // it spawns; "late" enters at the end of this update
    EXPECT_EQ(spawner->seenCount, 0);
    EXPECT_EQ(scene->classCount<Probe>(), 1);
    journal.clear();
    Engine::get().step();
    EXPECT_EQ(spawner->seenCount, 1);
    EXPECT_EQ(journal, std::vector<std::string>{"update late"});
}

TEST_F(SceneTest, ClassCountIsExactClassAndClassFirstSeesDerived) {
    struct Derived : Probe {
        Derived() : Probe("d") {}
    };
    Scene scene;
    scene.create<Probe>("p");
    scene.create<Derived>();
    scene.create<Other>();
    scene.updateLists();
    EXPECT_EQ(scene.classCount<Probe>(), 1);
    EXPECT_EQ(scene.classCount<Derived>(), 1);
    std::vector<Probe*> probes;
    scene.getClass(probes);
    EXPECT_EQ(probes.size(), 2u);
    EXPECT_TRUE(scene.has<Other>());
}

// classFirst and classDerivedCount remember their answer until the membership changes: each entry and
// departure must be seen, also from the hooks that run in the middle of an adding step.
TEST_F(SceneTest, ClassQueriesFollowEveryEntryAndDeparture) {
    struct Derived : Probe {
        Derived() : Probe("d") {}
    };
    Scene scene;
    EXPECT_FALSE(scene.has<Probe>());
    EXPECT_EQ(scene.classDerivedCount<Probe>(), 0);
    auto other = scene.create<Other>();
    scene.updateLists();
    EXPECT_FALSE(scene.has<Probe>());
    auto d = scene.create<Derived>();
    EXPECT_EQ(scene.classFirst<Probe>(), nullptr); // queued, not in yet
    scene.updateLists();
    EXPECT_EQ(scene.classFirst<Probe>(), d.get());
    EXPECT_EQ(scene.classFirst<Derived>(), d.get());
    EXPECT_EQ(scene.classDerivedCount<Probe>(), 1);

    // An entry hook sees the scene as it stands at that point of the step.
    int seenInHook = -1;
    Probe* firstInHook = nullptr;
    auto p = scene.create<Probe>("p", [&](Probe& self) {
        seenInHook = self.scene()->classDerivedCount<Probe>();
        firstInHook = self.scene()->classFirst<Probe>();
    });
    scene.updateLists();
    EXPECT_EQ(seenInHook, 2);
    EXPECT_EQ(firstInHook, d.get());
    EXPECT_EQ(scene.classDerivedCount<Probe>(), 2);

    // A queued removal counts until the step; then the next in insertion order comes first.
    scene.remove(d);
    EXPECT_EQ(scene.classFirst<Probe>(), d.get());
    scene.updateLists();
    EXPECT_EQ(scene.classFirst<Probe>(), p.get());
    EXPECT_EQ(scene.classFirst<Derived>(), nullptr);
    EXPECT_EQ(scene.classDerivedCount<Probe>(), 1);
    scene.remove(p);
    scene.remove(other);
    scene.updateLists();
    EXPECT_FALSE(scene.has<Probe>());
    EXPECT_FALSE(scene.has<Other>());
    EXPECT_EQ(scene.classDerivedCount<Probe>(), 0);
}

// The class records across classes: a queried class met in several exact classes answers in insertion
// order, a class that sits beside Entity in its bases comes back as itself, and a class asked about while
// none of its members is in learns of them when they enter.
TEST_F(SceneTest, ClassQueriesAcrossClassesKeepInsertionOrder) {
    struct Tag {
        virtual ~Tag() = default;
        int tag = 7;
    };
    struct Padding {
        virtual ~Padding() = default;
        double pad[3] = {};
    };
    // Entity is neither first nor alone among the bases, so the Tag within sits at an offset of its own.
    struct Tagged : Padding, Probe, Tag {
        Tagged() : Probe("t") {}
    };
    struct Plain : Probe {
        Plain() : Probe("q") {}
    };
    Scene scene;
    EXPECT_FALSE(scene.has<Tag>()); // asked before any member exists
    auto a = scene.create<Plain>();
    auto b = scene.create<Tagged>();
    auto c = scene.create<Plain>();
    auto d = scene.create<Tagged>();
    scene.updateLists();
    std::vector<Probe*> probes;
    scene.getClass(probes);
    EXPECT_EQ(probes, (std::vector<Probe*>{a.get(), b.get(), c.get(), d.get()}));
    std::vector<Tag*> tags;
    scene.getClass(tags);
    ASSERT_EQ(tags, (std::vector<Tag*>{b.get(), d.get()}));
    EXPECT_EQ(tags[0]->tag, 7);
    EXPECT_EQ(scene.classFirst<Tag>(), static_cast<Tag*>(b.get()));
    EXPECT_EQ(scene.classDerivedCount<Tag>(), 2);

    // The first Plain leaves: the first Probe is now a Tagged; a new Plain comes last.
    scene.remove(a);
    auto e = scene.create<Plain>();
    scene.updateLists();
    EXPECT_EQ(scene.classFirst<Probe>(), b.get());
    probes.clear();
    scene.getClass(probes);
    EXPECT_EQ(probes, (std::vector<Probe*>{b.get(), c.get(), d.get(), e.get()}));

    // Every Tagged leaves; a class asked about meanwhile still finds them when one comes back.
    scene.remove(b);
    scene.remove(d);
    scene.updateLists();
    EXPECT_FALSE(scene.has<Tag>());
    EXPECT_EQ(scene.classDerivedCount<Tagged>(), 0);
    scene.add(b);
    scene.updateLists();
    EXPECT_EQ(scene.classFirst<Tagged>(), b.get());
    EXPECT_EQ(scene.classFirst<Tag>(), static_cast<Tag*>(b.get()));
    EXPECT_EQ(scene.classFirst<Probe>(), c.get()); // b entered again, after c and e
    EXPECT_EQ(b->collideClass<Plain>(0, 0), c.get());
    c->collidable = false;
    EXPECT_EQ(b->collideClass<Plain>(0, 0), e.get());

    // Another scene keeps records of its own.
    Scene other;
    EXPECT_FALSE(other.has<Probe>());
    EXPECT_EQ(other.classCount<Plain>(), 0);
}

TEST_F(SceneTest, TypeChangesTakeEffectAtOnce) {
    Scene scene;
    auto p = scene.create<Probe>("p");
    scene.updateLists();
    p->setType("");
    EXPECT_EQ(scene.typeCount("probe"), 0);
    EXPECT_EQ(scene.typeCount(""), 1);
    EXPECT_EQ(scene.collidePoint("probe", 1, 1), nullptr);
}

TEST_F(SceneTest, RemovingBeforeEnteringCancelsTheEntry) {
    Scene scene;
    auto p = scene.create<Probe>("p");
    scene.remove(p);
    scene.updateLists();
    EXPECT_EQ(scene.count(), 0u);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SceneTest, RemoveAllEmptiesAtTheNextStep) {
    Scene scene;
    for (int i = 0; i < 3; ++i) scene.create<Probe>(std::to_string(i));
    scene.updateLists();
    scene.create<Probe>("pending");
    scene.removeAll();
    EXPECT_EQ(scene.count(), 3u);
    scene.updateLists();
    EXPECT_EQ(scene.count(), 0u);
}

TEST_F(SceneTest, SceneSwitchHappensAtTheEndOfTheFrame) {
    auto first = std::make_shared<Recording>();
    Engine::get().setScene(first);
    Engine::get().step();
    ASSERT_EQ(Engine::get().scene(), first.get());

    // An entity of the first scene asks for a second; code after it in that frame still runs in the first.
    struct Switcher : Entity {
        void update() override {
            if (fired) return;
            fired = true;
            auto next = std::make_shared<Recording>();
            next->create<Probe>("in-next");
            journal.push_back("constructed");
            Engine::get().setScene(next);
        }
        bool fired = false;
    };
    first->create<Switcher>();
    auto after = first->create<Probe>("after-switcher");
    Engine::get().step(); // both enter
    journal.clear();
    Engine::get().step();
    EXPECT_EQ(journal, (std::vector<std::string>{"constructed", "update after-switcher", "end",
                                                 "enter in-next", "begin"}));
    EXPECT_NE(Engine::get().scene(), first.get());
}

TEST_F(SceneTest, RenderOrderIsLayerDescendingThenInsertion) {
    Scene scene;
    std::vector<std::string> drawn;
    struct Drawn : Entity {
        Drawn(std::vector<std::string>& out, std::string id, int layer) : out(out), id(std::move(id)) {
            setLayer(layer);
        }
        void render(Canvas&) override { out.push_back(id); }
        std::vector<std::string>& out;
        std::string id;
    };
    scene.create<Drawn>(drawn, "top", -10);
    scene.create<Drawn>(drawn, "tile", 2000);
    scene.create<Drawn>(drawn, "first0", 0);
    scene.create<Drawn>(drawn, "second0", 0);
    scene.updateLists();
    Canvas canvas(4, 4);
    scene.render(canvas);
    EXPECT_EQ(drawn, (std::vector<std::string>{"tile", "first0", "second0", "top"}));
}

// The order holds frame after frame while layers change (a little, as walkers' do, or wholly), entities
// come and go and some hide: the list the scene starts from is the last frame's.
TEST_F(SceneTest, RenderOrderHoldsAsLayersChangeFromFrameToFrame) {
    struct Walker : Entity {
        std::vector<const Entity*>* out = nullptr;
        void render(Canvas&) override { out->push_back(this); }
    };
    Scene scene;
    Rng rng(9);
    std::vector<const Entity*> drawn;
    std::vector<std::shared_ptr<Walker>> walkers;
    auto make = [&] {
        auto w = scene.create<Walker>();
        w->out = &drawn;
        w->setLayer(rng.rand(200));
        walkers.push_back(w);
    };
    for (int i = 0; i < 120; ++i) make();
    scene.updateLists();
    Canvas canvas(4, 4);
    for (int frame = 0; frame < 40; ++frame) {
        for (auto& w : walkers) {
            if (frame % 13 == 12) // a wholesale change
                w->setLayer(rng.rand(200));
            else if (rng.chance(30))
                w->setLayer(w->layer() + rng.rand(5) - 2);
            w->visible = !rng.chance(5);
        }
        if (frame % 5 == 0) {
            scene.remove(walkers[static_cast<std::size_t>(rng.rand(static_cast<int>(walkers.size())))]);
            make();
        }
        scene.updateLists();
        drawn.clear();
        scene.render(canvas);
        std::vector<const Entity*> want;
        for (const Entity* e : scene.entities())
            if (e->visible) want.push_back(e);
        std::sort(want.begin(), want.end(), [](const Entity* a, const Entity* b) {
            return a->layer() != b->layer() ? a->layer() > b->layer() : a->renderOrder() < b->renderOrder();
        });
        ASSERT_EQ(drawn, want) << "frame " << frame;
    }
}

TEST_F(SceneTest, RemovedEntityStaysValidForItsHolders) {
    std::weak_ptr<Entity> watcher;
    std::shared_ptr<Probe> holder;
    {
        auto scene = std::make_shared<Scene>();
        holder = scene->create<Probe>("held");
        watcher = holder;
        scene->updateLists();
        scene->remove(holder);
        scene->updateLists();
    }
    EXPECT_FALSE(watcher.expired());
    EXPECT_EQ(holder->scene(), nullptr);
    holder.reset();
    EXPECT_TRUE(watcher.expired());
}

TEST(EngineLoop, CatchUpIsCappedAtFiveUpdates) {
    Engine::get().reset();
    EXPECT_EQ(Engine::get().updatesDue(1.0 / 60), 1);
    EXPECT_EQ(Engine::get().updatesDue(0.5), Engine::maxCatchUp);
    EXPECT_EQ(Engine::get().updatesDue(0.001), 0);
    Engine::get().setSize(385, 0);
    EXPECT_EQ(Engine::get().width, 384);
    Engine::get().setSize(385, 201);
    EXPECT_DOUBLE_EQ(Engine::get().halfWidth, 192.5);
    EXPECT_DOUBLE_EQ(Engine::get().halfHeight, 100.5);
    Engine::get().reset();
}

TEST(EngineLoop, FrameServicesRunByNameAroundEachUpdateAndOutliveAReset) {
    Engine& e = Engine::get();
    e.reset();
    std::vector<std::string> calls;
    e.beforeUpdate.set("pump", [&] { calls.push_back("pump"); });
    e.afterUpdate.set("commit", [&] { calls.push_back("commit"); });
    e.afterUpdate.set("late", [&] {
        calls.push_back("late");
        e.afterUpdate.remove("late"); // a hook may take itself out while it runs
    });
    e.afterUpdate.set("commit", [&] { calls.push_back("commit 2"); }); // again: replaced in place
    EXPECT_EQ(e.afterUpdate.size(), 2u);
    e.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"pump", "commit 2", "late"}));

    calls.clear();
    e.reset();
    e.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"pump", "commit 2"}));
    EXPECT_FALSE(e.afterUpdate.has("late"));
    e.beforeUpdate.remove("pump");
    e.afterUpdate.remove("commit");
    EXPECT_EQ(e.beforeUpdate.size() + e.afterUpdate.size(), 0u);
    e.reset();
}
