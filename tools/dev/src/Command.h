#pragma once
// vh2dev subcommands register themselves: one source file per command.
//
//     static int levels(const std::vector<std::string>& args) { ... }
//     VH2DEV_COMMAND("levels", "levels check: validate every level document", levels);
#include <functional>
#include <string>
#include <vector>

namespace vh2dev {

using CommandFn = std::function<int(const std::vector<std::string>& args)>;

struct Command {
    std::string name;
    std::string help;
    CommandFn run;
};

std::vector<Command>& commands();

struct Registrar {
    Registrar(std::string name, std::string help, CommandFn run) {
        commands().push_back({std::move(name), std::move(help), std::move(run)});
    }
};

} // namespace vh2dev

#define VH2DEV_COMMAND(name, help, fn) static ::vh2dev::Registrar fn##_registrar_(name, help, fn)
