#include "engine/DrawLog.h"

namespace engine {

DrawLog* drawLog = nullptr;

} // namespace engine
