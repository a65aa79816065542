#pragma once
// Secrets (a typed password, a form body) are overwritten before their memory is let go.
#include <string>

namespace engine {

// Overwrites every byte `s` holds, up to its capacity (a moved-from or shortened string may still keep
// old bytes there), and leaves it empty.
void wipe(std::string& s);

} // namespace engine
