// `vh2dev run --trace FILE`: one JSON line per frame, written after the frame's update, with the level,
// player 1's hero, both players' move targets, the scene's counts by collision type and by class, every
// enemy (`foes`: class, name, position, hit points, alert, death, collision type, facing, and for a boss
// its encounter phase), the gates (`doors`: position, opening kind, collision type), the online peers'
// replicas (`replicas`: peer, name, position) and the area title and music (`area`: title, volume, change,
// track).
// Frames are numbered as the input script numbers them, from 0. A number that is not finite is null.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "GUI/HUD.h"
#include "GameWorld.h"
#include "RunTarget.h"
#include "SoundPlayer.h"
#include "character/Player.h"
#include "enemies/Enemy.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "mechanics/Combat.h"
#include "mechanics/Door.h"
#include "mechanics/Heart.h"
#include "scripts/Global.h"

namespace vh2dev {

namespace {

void number(std::string& out, double v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void text(std::string& out, std::string_view s) {
    out += '"';
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += c;
        }
    }
    out += '"';
}

std::string className(const engine::Entity& e) {
    const char* mangled = typeid(e).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                 std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(mangled);
}

void counts(std::string& out, const std::map<std::string, int>& m) {
    out += '{';
    bool first = true;
    for (const auto& [name, n] : m) {
        if (!first) out += ',';
        first = false;
        text(out, name);
        out += ':';
        out += std::to_string(n);
    }
    out += '}';
}

void hero(std::string& out, const Player& p) {
    out += "{\"x\":";
    number(out, p.x);
    out += ",\"y\":";
    number(out, p.y);
    out += ",\"health\":";
    number(out, p.heart->HP);
    out += ",\"stamina\":";
    number(out, p.combat->STAM);
    out += ",\"state\":";
    text(out, p.state());
    out += ",\"move\":";
    text(out, Player::moveName(p.move));
    out += ",\"dir\":";
    text(out, p.dir);
    out += ",\"type\":";
    text(out, p.type());
    out += '}';
}

// Every enemy of the scene, in scene order.
void foes(std::string& out, const engine::Scene& scene) {
    out += '[';
    bool first = true;
    for (const engine::Entity* e : scene.entities()) {
        const auto* foe = dynamic_cast<const Enemy*>(e);
        if (!foe) continue;
        if (!first) out += ',';
        first = false;
        out += "{\"cls\":";
        text(out, className(*foe));
        out += ",\"name\":";
        text(out, foe->enemyName);
        out += ",\"x\":";
        number(out, foe->x);
        out += ",\"y\":";
        number(out, foe->y);
        out += ",\"hp\":";
        number(out, foe->heart ? foe->heart->HP : 0);
        out += std::string(",\"alerted\":") + (foe->alerted ? "true" : "false");
        out += std::string(",\"dead\":") + (foe->dead ? "true" : "false");
        out += ",\"type\":";
        text(out, foe->type());
        out += ",\"dir\":";
        text(out, foe->combat ? foe->combat->dir : "");
        if (const char* phase = foe->bossPhase()) {
            out += ",\"phase\":";
            text(out, phase);
        }
        out += '}';
    }
    out += ']';
}

// Every gate of the scene, in scene order: "solid" while shut.
void doors(std::string& out, const engine::Scene& scene) {
    out += '[';
    bool first = true;
    for (const engine::Entity* e : scene.entities()) {
        const auto* door = dynamic_cast<const Door*>(e);
        if (!door) continue;
        if (!first) out += ',';
        first = false;
        out += "{\"x\":";
        number(out, door->x);
        out += ",\"y\":";
        number(out, door->y);
        out += ",\"openwith\":";
        text(out, door->OpenWith);
        out += ",\"type\":";
        text(out, door->type());
        out += '}';
    }
    out += ']';
}

void point(std::string& out, double x, double y) {
    out += '[';
    number(out, x);
    out += ',';
    number(out, y);
    out += ']';
}

} // namespace

std::string gameTraceLine(std::uint64_t frame) {
    const engine::Scene* scene = engine::engine().scene();
    const auto* world = dynamic_cast<const GameWorld*>(scene);

    std::string out = "{\"frame\":" + std::to_string(frame) + ",\"level\":";
    if (world && world->level)
        text(out, world->level->source);
    else
        out += "null";

    out += ",\"hero\":";
    if (world && world->player && world->player->scene() == world)
        hero(out, *world->player);
    else
        out += "null";

    out += ",\"targets\":{\"p1\":";
    point(out, Global::MouseX, Global::MouseY);
    out += ",\"p2\":";
    point(out, Global::Mouse2X, Global::Mouse2Y);
    out += '}';

    std::map<std::string, int> types, classes;
    if (scene) {
        for (const engine::Entity* e : scene->entities()) {
            if (!e->type().empty()) ++types[e->type()];
            ++classes[className(*e)];
        }
    }
    const auto enemies = types.find("enemy");
    out += ",\"enemies\":" + std::to_string(enemies == types.end() ? 0 : enemies->second);
    out += ",\"types\":";
    counts(out, types);
    out += ",\"classes\":";
    counts(out, classes);
    out += ",\"foes\":";
    if (scene)
        foes(out, *scene);
    else
        out += "[]";
    out += ",\"doors\":";
    if (scene)
        doors(out, *scene);
    else
        out += "[]";

    out += ",\"replicas\":[";
    bool first = true;
    if (world) {
        for (const auto& [peer, replica] : world->remotePlayers.entries) {
            if (!replica || replica->scene() != world) continue;
            if (!first) out += ',';
            first = false;
            out += "{\"peer\":" + std::to_string(peer) + ",\"name\":";
            text(out, replica->userName);
            out += ",\"x\":";
            number(out, replica->x);
            out += ",\"y\":";
            number(out, replica->y);
            out += '}';
        }
    }
    out += "]";
    // The area title and its music: the title decided last, the volume, a pending change, the playing track.
    out += ",\"area\":{\"title\":";
    text(out, Global::currentlevelName);
    out += ",\"volume\":";
    number(out, Global::musicVolume);
    out += std::string(",\"change\":") + (Global::musicChange ? "true" : "false");
    out += ",\"track\":";
    text(out, HUD::trackName(SoundPlayer::overworld));
    out += "}}";
    return out;
}

} // namespace vh2dev
