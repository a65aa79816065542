#include "engine/Wipe.h"

namespace engine {

void wipe(std::string& s) {
    s.resize(s.capacity());
    // Through a volatile pointer, so the stores are not dropped as dead.
    volatile char* p = s.data();
    for (std::size_t i = 0; i < s.size(); ++i) p[i] = '\0';
    s.clear();
}

} // namespace engine
