#include "network/PeerMessage.h"

#include <cmath>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "Assets.h"
#include "GUI/inventory/itemList.h"

namespace {

using Json = nlohmann::json;

// How a field's value is checked when it comes from a peer.
enum class Rule { Text, Level, Item, Dir, Flag, Number, Position, Int32, Color, Sequence, Names };

// The record, field by field, in the order the hero writes it: one list for writing and reading, so
// the two cannot drift apart.
template <typename M, typename V> void eachField(M& m, V&& v) {
    v("userName", m.userName, Rule::Text);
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
    v("slowDown", m.slowDown, Rule::Number);
    v("walk", m.walk, Rule::Flag);
    v("still", m.still, Rule::Flag);
    v("resting", m.resting, Rule::Flag);
    v("mouseDown", m.mouseDown, Rule::Flag);
    v("GmouseCheck", m.GmouseCheck, Rule::Flag);
    v("angle", m.angle, Rule::Number);
    v("dir", m.dir, Rule::Dir);
    v("block", m.block, Rule::Flag);
    v("enemy", m.enemy, Rule::Flag);
    v("clickHit", m.clickHit, Rule::Flag);
    v("castOrbs", m.castOrbs, Rule::Flag);
    v("attackType", m.attackType, Rule::Text);
    v("attackTypeHeart", m.attackTypeHeart, Rule::Text);
    v("death", m.death, Rule::Flag);
    v("HP", m.HP, Rule::Number);
    v("STAM", m.STAM, Rule::Number);
    v("magicBoltType", m.magicBoltType, Rule::Text);
    v("magicBoltType2", m.magicBoltType2, Rule::Text);
    v("maxHealth", m.maxHealth, Rule::Number);
    v("Armor", m.Armor, Rule::Int32);
    v("magicArmor", m.magicArmor, Rule::Int32);
    v("attackspeed", m.attackspeed, Rule::Number);
    v("offAttackspeed", m.offAttackspeed, Rule::Number);
    v("runSpeed", m.runSpeed, Rule::Number);
    v("maxStam", m.maxStam, Rule::Int32);
    v("Damage", m.Damage, Rule::Number);
    v("ArrowDamage", m.ArrowDamage, Rule::Number);
    v("offArrowDamage", m.offArrowDamage, Rule::Number);
    v("coins", m.coins, Rule::Int32);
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

struct Writer {
    Json& out;
    template <typename T> void operator()(const char* name, const std::optional<T>& value, Rule rule) {
        if (value) (*this)(name, *value, rule);
    }
    template <typename T> void operator()(const char* name, const T& value, Rule) {
        if constexpr (std::is_same_v<T, double>)
            // Three decimals are finer than anything a replica shows, and keep the whole record within
            // one datagram however the fractions fall.
            out[name] = std::fabs(value) < 1e15 ? std::round(value * 1e3) / 1e3 : value;
        else
            out[name] = value;
    }
};

// A number as the integer it is, when it is one.
std::optional<double> integral(const Json& j) {
    if (!j.is_number()) return std::nullopt;
    const double d = j.get<double>();
    if (!std::isfinite(d) || std::trunc(d) != d) return std::nullopt;
    return d;
}

bool inRange(const Json& j, double low, double high) {
    const std::optional<double> d = integral(j);
    return d && *d >= low && *d <= high;
}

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

    // Whether `j` is acceptable for `rule`.
    bool valid(const char* name, const Json& j, Rule rule) {
        switch (rule) {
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
        case Rule::Number:
            return (j.is_number() && std::isfinite(j.get<double>())) || fail(name, "is not a finite number");
        case Rule::Position:
            return (j.is_number() && std::isfinite(j.get<double>()) &&
                    std::fabs(j.get<double>()) <= PeerMessage::maxPosition) ||
                   fail(name, "is not a position within 2^20");
        case Rule::Int32:
            return inRange(j, std::numeric_limits<std::int32_t>::min(),
                           std::numeric_limits<std::int32_t>::max()) ||
                   fail(name, "is not a 32-bit integer");
        case Rule::Color:
            return inRange(j, 0, PeerMessage::maxColor) || fail(name, "is not a colour");
        case Rule::Sequence:
            return inRange(j, 0, PeerMessage::maxSequence) || fail(name, "is not a sequence number");
        case Rule::Names:
            if (!j.is_array() || j.size() > PeerMessage::maxUsers)
                return fail(name, "is not a list of 99 names");
            for (const Json& e : j)
                if (!shortText(e)) return fail(name, "holds something that is not a short text");
            return true;
        }
        return false;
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
        if (valid(name, *j, rule)) field = j->get<T>();
    }
    template <typename T> void operator()(const char* name, T& field, Rule rule) {
        const Json* j = find(name);
        if (!j) {
            fail(name, "is missing");
            return;
        }
        if (valid(name, *j, rule)) {
            if constexpr (std::is_same_v<T, std::int32_t>)
                field = static_cast<std::int32_t>(*integral(*j));
            else
                field = j->get<T>();
        }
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
    if (m.userName.empty()) return refuse("\"userName\" is empty");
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
