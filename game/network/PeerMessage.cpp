#include "network/PeerMessage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "Assets.h"
#include "GUI/inventory/itemList.h"
#include "engine/Printable.h"
#include "mechanics/PlayerStats.h"

namespace {

using Json = nlohmann::json;
using Range = PeerMessage::Range;

// How a field's value is checked when it comes from a peer. The numeric rules each hold a number to one
// of the ranges of `limits()`.
enum class Rule {
    Name,
    Text,
    Level,
    Item,
    Dir,
    Flag,
    Names,
    Position,
    Angle,
    SlowStep,
    Health,
    Stamina,
    Armor,
    RunSpeed,
    AttackSpeed,
    Damage,
    ShotDamage,
    Coins,
    Color,
    Sequence,
};

// The range of a numeric rule; nothing for the others.
const Range* rangeOf(Rule rule) {
    static constexpr Range color{0, PeerMessage::maxColor}, sequence{0, PeerMessage::maxSequence};
    const PeerMessage::Limits& l = PeerMessage::limits();
    switch (rule) {
    case Rule::Position:
        return &l.position;
    case Rule::Angle:
        return &l.angle;
    case Rule::SlowStep:
        return &l.slowStep;
    case Rule::Health:
        return &l.health;
    case Rule::Stamina:
        return &l.stamina;
    case Rule::Armor:
        return &l.armor;
    case Rule::RunSpeed:
        return &l.runSpeed;
    case Rule::AttackSpeed:
        return &l.attackSpeed;
    case Rule::Damage:
        return &l.damage;
    case Rule::ShotDamage:
        return &l.shotDamage;
    case Rule::Coins:
        return &l.coins;
    case Rule::Color:
        return &color;
    case Rule::Sequence:
        return &sequence;
    default:
        return nullptr;
    }
}

// The decimals a number is written with: finer than anything a replica shows (it stands on whole
// pixels, and its peer's stats are whole numbers but for the healing and the speeds), and short enough
// that the whole record fits one datagram however the fractions fall.
double precisionOf(Rule rule) {
    switch (rule) {
    case Rule::Position:
        return 1e1;
    case Rule::Health:
    case Rule::Stamina:
    case Rule::Damage:
    case Rule::ShotDamage:
        return 1e2;
    case Rule::Color:
        return 1;
    default:
        return 1e3;
    }
}

// The record, field by field, in the order the hero writes it: one list for writing and reading, so
// the two cannot drift apart.
template <typename M, typename V> void eachField(M& m, V&& v) {
    v("userName", m.userName, Rule::Name);
    v("currentLevelName", m.currentLevelName, Rule::Level);
    v("online", m.online, Rule::Flag);
    v("disconnected", m.disconnected, Rule::Flag);
    v("pvp", m.pvp, Rule::Flag);
    v("roomLocked", m.roomLocked, Rule::Flag);
    v("oldUserlist", m.oldUserlist, Rule::Names);
    v("xStart", m.xStart, Rule::Position);
    v("yStart", m.yStart, Rule::Position);
    v("enemyPlayerX", m.enemyPlayerX, Rule::Position);
    v("enemyPlayerY", m.enemyPlayerY, Rule::Position);
    v("mouseenemyX", m.mouseenemyX, Rule::Position);
    v("mouseenemyY", m.mouseenemyY, Rule::Position);
    v("slowDown", m.slowDown, Rule::SlowStep);
    v("walk", m.walk, Rule::Flag);
    v("still", m.still, Rule::Flag);
    v("resting", m.resting, Rule::Flag);
    v("mouseDown", m.mouseDown, Rule::Flag);
    v("GmouseCheck", m.GmouseCheck, Rule::Flag);
    v("angle", m.angle, Rule::Angle);
    v("dir", m.dir, Rule::Dir);
    v("block", m.block, Rule::Flag);
    v("enemy", m.enemy, Rule::Flag);
    v("clickHit", m.clickHit, Rule::Flag);
    v("castOrbs", m.castOrbs, Rule::Flag);
    v("attackType", m.attackType, Rule::Text);
    v("attackTypeHeart", m.attackTypeHeart, Rule::Text);
    v("death", m.death, Rule::Flag);
    v("HP", m.HP, Rule::Health);
    v("STAM", m.STAM, Rule::Stamina);
    v("magicBoltType", m.magicBoltType, Rule::Text);
    v("magicBoltType2", m.magicBoltType2, Rule::Text);
    v("maxHealth", m.maxHealth, Rule::Health);
    v("Armor", m.Armor, Rule::Armor);
    v("magicArmor", m.magicArmor, Rule::Armor);
    v("attackspeed", m.attackspeed, Rule::AttackSpeed);
    v("offAttackspeed", m.offAttackspeed, Rule::AttackSpeed);
    v("runSpeed", m.runSpeed, Rule::RunSpeed);
    v("maxStam", m.maxStam, Rule::Stamina);
    v("Damage", m.Damage, Rule::Damage);
    v("ArrowDamage", m.ArrowDamage, Rule::ShotDamage);
    v("offArrowDamage", m.offArrowDamage, Rule::ShotDamage);
    v("coins", m.coins, Rule::Coins);
    v("offhand", m.offhand, Rule::Flag);
    v("bow", m.bow, Rule::Flag);
    v("staff", m.staff, Rule::Flag);
    v("dagger", m.dagger, Rule::Flag);
    v("twoHanded", m.twoHanded, Rule::Flag);
    v("slotHelm_ID", m.slotHelm_ID, Rule::Item);
    v("slotChest_ID", m.slotChest_ID, Rule::Item);
    v("slotCape_ID", m.slotCape_ID, Rule::Item);
    v("slotBoots_ID", m.slotBoots_ID, Rule::Item);
    v("slotWeapon_01_ID", m.slotWeapon_01_ID, Rule::Item);
    v("slotWeapon_02_ID", m.slotWeapon_02_ID, Rule::Item);
    v("color", m.color, Rule::Color);
    v("sender", m.sender, Rule::Text);
    v("sequence", m.sequence, Rule::Sequence);
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

struct Writer {
    Json& out;
    template <typename T> void operator()(const char* name, const std::optional<T>& value, Rule rule) {
        if (value) (*this)(name, *value, rule);
    }
    template <typename T> void operator()(const char* name, const T& value, Rule rule) {
        const Range* range = rangeOf(rule);
        if constexpr (std::is_same_v<T, double>) {
            const double p = precisionOf(rule);
            double v = std::fabs(value) < 1e15 ? std::round(value * p) / p : value;
            if (range && std::isfinite(v)) v = std::clamp(v, range->low, range->high);
            if (p == 1 && std::isfinite(v))
                out[name] = static_cast<std::int64_t>(v); // a whole number, written as one
            else
                out[name] = v;
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            out[name] =
                range ? static_cast<std::int32_t>(std::clamp<double>(value, range->low, range->high)) : value;
        } else {
            out[name] = value;
        }
    }
};

bool shortText(const Json& j) {
    return j.is_string() && j.get_ref<const std::string&>().size() <= PeerMessage::maxText;
}

struct Reader {
    const Json& in;
    std::string why;
    std::size_t seen = 0;

    bool fail(const char* name, const char* what) {
        if (why.empty()) why = std::string("\"") + name + "\" " + what;
        return false;
    }

    // Whether `j` is acceptable for `rule`; `whole`: the field holds whole numbers only.
    bool valid(const char* name, const Json& j, Rule rule, bool whole) {
        if (const Range* range = rangeOf(rule)) {
            if (!j.is_number()) return fail(name, "is not a number");
            const double d = j.get<double>();
            if (!std::isfinite(d) || !range->holds(d)) return fail(name, "is out of range");
            if ((whole || rule == Rule::Color) && std::trunc(d) != d)
                return fail(name, "is not a whole number");
            return true;
        }
        switch (rule) {
        case Rule::Name: {
            if (!shortText(j)) return fail(name, "is not a name");
            const std::string_view n = trimmed(j.get_ref<const std::string&>());
            return (!n.empty() && engine::characters(n) <= PeerMessage::maxName &&
                    engine::printable(n) == n) ||
                   fail(name, "is not a name of 1 to 24 printable characters");
        }
        case Rule::Text:
            return shortText(j) || fail(name, "is not a text of at most 64 bytes");
        case Rule::Level:
            return (shortText(j) && PeerMessage::knownLevel(j.get_ref<const std::string&>())) ||
                   fail(name, "is not a level of this game");
        case Rule::Item:
            return (shortText(j) && PeerMessage::knownItem(j.get_ref<const std::string&>())) ||
                   fail(name, "is not an item of this game");
        case Rule::Dir: {
            static const std::set<std::string> facings = {"up", "down", "left", "right"};
            return (j.is_string() && facings.count(j.get_ref<const std::string&>())) ||
                   fail(name, "is not a facing");
        }
        case Rule::Flag:
            return j.is_boolean() || fail(name, "is not a Boolean");
        case Rule::Names:
            if (!j.is_array() || j.size() > PeerMessage::maxUsers)
                return fail(name, "is not a list of 99 names");
            for (const Json& e : j)
                if (!shortText(e)) return fail(name, "holds something that is not a short text");
            return true;
        default:
            return false;
        }
    }

    const Json* find(const char* name) {
        auto it = in.find(name);
        if (it == in.end()) return nullptr;
        ++seen;
        return &*it;
    }

    template <typename T> void operator()(const char* name, std::optional<T>& field, Rule rule) {
        const Json* j = find(name);
        if (!j) return field.reset();
        if (valid(name, *j, rule, false)) field = j->get<T>();
    }
    template <typename T> void operator()(const char* name, T& field, Rule rule) {
        const Json* j = find(name);
        if (!j) {
            fail(name, "is missing");
            return;
        }
        if (!valid(name, *j, rule, std::is_same_v<T, std::int32_t>)) return;
        if constexpr (std::is_same_v<T, std::int32_t>)
            field = static_cast<std::int32_t>(j->get<double>());
        else if constexpr (std::is_same_v<T, std::string>)
            field = rule == Rule::Name ? std::string(trimmed(j->get_ref<const std::string&>())) : j->get<T>();
        else
            field = j->get<T>();
    }
};

} // namespace

std::string PeerMessage::encode() const {
    Json out = Json::object();
    eachField(*this, Writer{out});
    // A value JSON cannot hold (NaN, infinity) is written as null and refused by every receiver.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<PeerMessage> PeerMessage::decode(std::string_view text, std::string* why) {
    auto refuse = [&](std::string reason) -> std::optional<PeerMessage> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    const Json in = Json::parse(text.begin(), text.end(), nullptr, false);
    if (in.is_discarded()) return refuse("not JSON");
    if (!in.is_object()) return refuse("not an object");
    PeerMessage m;
    Reader reader{in, {}, 0};
    eachField(m, reader);
    if (!reader.why.empty()) return refuse(reader.why);
    if (reader.seen != in.size()) return refuse("holds a field that is no part of the message");
    return m;
}

bool PeerMessage::knownLevel(std::string_view name) {
    // From the registry's own list, not a lookup: a peer's stray name is no asset fault to log.
    static const std::set<std::string_view> levels = [] {
        std::set<std::string_view> s;
        for (const auto& c : Assets::constants())
            if (c.kind == assets::Kind::Xml) s.insert(c.name);
        return s;
    }();
    return levels.count(name) > 0;
}

bool PeerMessage::knownItem(std::string_view id) {
    static const std::set<std::string_view> items = [] {
        const auto ids = itemList::ids();
        return std::set<std::string_view>(ids.begin(), ids.end());
    }();
    return id.empty() || items.count(id) > 0;
}

const PeerMessage::Limits& PeerMessage::limits() {
    static const Limits limits = [] {
        constexpr double int32Max = std::numeric_limits<std::int32_t>::max();
        constexpr int worn = 9; // rune, amulet, ring, helm, cape, chest, boots and both hands
        // The catalogue's extremes, over every item with every affix it can carry, of the values that do
        // not grow with the item's level, and the best weapon at level 0.
        Range run{0, 0}, armor{0, 0};
        double speed = 0, weapon = 0;
        const GeneratedItem saved = itemList::result; // the catalogue's shared result, as a reader left it
        for (std::string_view id : itemList::ids())
            for (std::int32_t prefix = -1; prefix < 6; ++prefix)
                for (std::int32_t suffix = -1; suffix < 6; ++suffix) {
                    const GeneratedItem g = itemList::generate({std::string(id), 0, prefix, suffix});
                    const ItemStats& st = g.stats;
                    run = {std::min<double>(run.low, st.runSpeed), std::max<double>(run.high, st.runSpeed)};
                    armor = {std::min<double>({armor.low, double(st.armor), double(st.magicArmor)}),
                             std::max<double>({armor.high, double(st.armor), double(st.magicArmor)})};
                    speed = std::max(speed, g.attackSpeed);
                    weapon = std::max<double>(weapon, st.damage);
                }
        itemList::result = saved;
        const double bonus = PlayerStats::largestSetBonus();

        Limits l{};
        l.position = {-maxPosition, maxPosition};
        l.angle = {0, 360};
        l.slowStep = {0, 0.5}; // the hero's two steps: 0.07 braced, 0.5 otherwise
        // maxHealth = 5 x constitution + the items' health + 200, each part a 32-bit sum at its largest.
        l.health = {0, 5 * int32Max + int32Max + 200};
        l.stamina = {0, int32Max};
        l.armor = {worn * armor.low, worn * armor.high + bonus};
        l.runSpeed = {worn * run.low * 0.01, (worn * run.high + bonus) * 0.01};
        l.attackSpeed = {0, speed};
        // The weapon's damage raised by its level, two primary stats and the hero's level in the hand, and
        // the items' extra damage: one catalogue value and four 32-bit values at their largest.
        l.damage = {0, weapon + 5 * int32Max};
        l.shotDamage = {0, 10 * l.damage.high}; // a death strike: ten times the damage
        l.coins = {0, int32Max};
        return l;
    }();
    return limits;
}
