// Enumerations: order, lookups by name, fresh constant lists, and what misuse of the base reports.
#include <gtest/gtest.h>

#include "Enum.h"
#include "mechanics/Items/ItemSlotEnum.h"
#include "mechanics/Items/StatTypeEnum.h"

// A name has to match a whole constant, so "Weapon", the empty string and "Main Hand" with its
// space all give null. Case is ignored unless the flag asks for it: "mainhand" finds MainHand with
// false and nothing with true.
TEST(Enumerations, LookupByName) {
    struct Case {
        const char* name;
        bool caseSensitive;
        const ItemSlotEnum* expected;
    };
    const Case cases[] = {
        {"mainhand", false, &ItemSlotEnum::MainHand},
        {"MAINHANDOFFHAND", false, &ItemSlotEnum::MainHandOffHand},
        {"mainhand", true, nullptr},
        {"MainHand", true, &ItemSlotEnum::MainHand},
        {"Weapon", false, nullptr},
        {"", false, nullptr},
        {"Main Hand", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are pointers, so the lookup must hand back the static constant itself; an
        // equal copy would fail.
        EXPECT_EQ(ItemSlotEnum::ParseConstant(c.name, c.caseSensitive), c.expected);
    }
    EXPECT_EQ(StatTypeEnum::ParseConstant("lifesteal"), &StatTypeEnum::LifeSteal);
    EXPECT_EQ(Enum::ParseConstant<StatTypeEnum>("Hat"), nullptr); // a slot name is no stat
}

TEST(Enumerations, ConstantsInDeclarationOrder) {
    auto stats = Enum::GetConstants<StatTypeEnum>();
    ASSERT_TRUE(stats);
    ASSERT_EQ(stats->size(), 26u);
    EXPECT_EQ((*stats)[0], &StatTypeEnum::Damage);
    EXPECT_EQ((*stats)[25], &StatTypeEnum::DeathStrike);
    // A constant's index is its place in the list, counted from 0, so the last of the 26 stats has
    // index 25.
    for (std::size_t i = 0; i < stats->size(); ++i) EXPECT_EQ((*stats)[i]->Index(), static_cast<int>(i));
    EXPECT_EQ(StatTypeEnum::LifeSteal.toString(), "LifeSteal");
    EXPECT_EQ(StatTypeEnum::LifeSteal.Name(), "LifeSteal");

    auto slots = Enum::GetConstants<ItemSlotEnum>();
    ASSERT_TRUE(slots);
    ASSERT_EQ(slots->size(), 10u);
    EXPECT_EQ((*slots)[0], &ItemSlotEnum::Amulet);
    EXPECT_EQ((*slots)[9], &ItemSlotEnum::Rune);
    EXPECT_EQ(ItemSlotEnum::MainHandOffHand.Index(), 4);

    // Each call gives a list of its own.
    stats->clear();
    EXPECT_EQ(Enum::GetConstants<StatTypeEnum>()->size(), 26u);
}

namespace {

// Enumerations set up wrongly on purpose.
class Twice final : public Enum {
  public:
    static const Twice A;
    Twice(Type t, const char* n) : Enum(t, n) {}
};
// The constant is built during static initialisation, before the test body runs initEnum, and so
// it is counted as a proper member of its enumeration.
const Twice Twice::A{Enum::typeOf<Twice>("tests/Twice"), "A"};

class Empty final : public Enum {};

class Base : public Enum {
  public:
    Base(Type t, const char* n) : Enum(t, n) {}
};
// The constructor hands on whatever type it is given, which lets the test below register a Derived
// object under Base's type.
class Derived final : public Base {
  public:
    Derived(Type t, const char* n) : Base(t, n) {}
};

} // namespace

// lastError holds the latest message, so each check has to follow straight after the call that
// failed.
TEST(Enumerations, MisuseIsReported) {
    EXPECT_TRUE(Enum::initEnum<Twice>("tests/Twice"));
    EXPECT_FALSE(Enum::initEnum<Twice>("tests/Twice"));
    EXPECT_EQ(Enum::lastError(), "Can\u2019t initialize enum twice (type=\u2019tests/Twice\u2019)");

    // Built after initEnum has closed the list: the object exists, but it gets index -1 and the
    // list stays at one constant.
    Twice late{Enum::typeOf<Twice>("tests/Twice"), "B"};
    EXPECT_EQ(Enum::lastError(), "Enum constants can only be constructed as static consts in their own enum "
                                 "class (bad type=\u2019tests/Twice\u2019)");
    EXPECT_EQ(late.Index(), -1);
    EXPECT_EQ(Enum::GetConstants<Twice>()->size(), 1u);

    EXPECT_FALSE(Enum::initEnum<Empty>("tests/Empty"));
    EXPECT_EQ(Enum::lastError(),
              "Can\u2019t have an enum without any constants (type=\u2019tests/Empty\u2019)");
    // A refused initialisation leaves no list at all, not an empty one, and a lookup by name then
    // gives null.
    EXPECT_FALSE(Enum::GetConstants<Empty>());
    EXPECT_EQ(Enum::ParseConstant<Empty>("A"), nullptr);

    // Both constants must be built before initEnum runs on Base. The second one claims Base's type
    // while its class is Derived, and that mismatch is what initEnum refuses.
    static const Base b{Enum::typeOf<Base>("tests/Base"), "B"};
    static const Derived d{Enum::typeOf<Base>("tests/Base"), "D"};
    EXPECT_FALSE(Enum::initEnum<Base>("tests/Base"));
    EXPECT_NE(Enum::lastError().find("does not match its enum class \u2018tests/Base\u2019"),
              std::string::npos)
        << Enum::lastError();
}
