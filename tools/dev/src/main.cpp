// vh2dev: the developer tool beside the game (headless runs, asset export, level checks).
#include <cstdio>
#include <string>
#include <vector>

#include "Command.h"

namespace vh2dev {
std::vector<Command>& commands() {
    static std::vector<Command> list;
    return list;
}
} // namespace vh2dev

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty()) {
        for (const auto& c : vh2dev::commands())
            if (c.name == args[0]) return c.run({args.begin() + 1, args.end()});
        std::fprintf(stderr, "vh2dev: unknown command '%s'\n", args[0].c_str());
    }
    std::fprintf(stderr, "usage: vh2dev COMMAND [ARGS]\n");
    for (const auto& c : vh2dev::commands())
        std::fprintf(stderr, "  %-14s %s\n", c.name.c_str(), c.help.c_str());
    return 2;
}
