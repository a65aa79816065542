#pragma once
// Where the online parts of the game connect: the account server (its base address and the code words
// that name a login and a sign-up) and the rendezvous service of the peer group (its address and the
// developer key). The defaults are build settings (game/CMakeLists.txt); the developer tool replaces them
// for a run. An empty rendezvous address means the online mode cannot connect.
#include <string>

namespace online {

struct Settings {
    std::string accountServer;    // "https://host[:port]", no path
    std::string loginCode;        // `code` of a login post
    std::string subscriptionCode; // `code` of a sign-up post
    std::string rendezvous;       // "HOST:PORT", or "" for none
    std::string developerKey;     // given with every join; "" for none
};

// The build's defaults.
Settings defaults();
// The settings in use, the build's defaults until changed.
Settings& settings();

} // namespace online
