#include "network/OnlineSettings.h"

// The build settings arrive as definitions on this file alone (game/CMakeLists.txt).
#ifndef VH2_ACCOUNT_SERVER
#define VH2_ACCOUNT_SERVER "https://accounts.varnhollow.invalid"
#endif
#ifndef VH2_LOGIN_CODE
#define VH2_LOGIN_CODE "vh2login"
#endif
#ifndef VH2_SUBSCRIPTION_CODE
#define VH2_SUBSCRIPTION_CODE "vh2subscribe"
#endif
#ifndef VH2_RENDEZVOUS
#define VH2_RENDEZVOUS ""
#endif
#ifndef VH2_DEVELOPER_KEY
#define VH2_DEVELOPER_KEY ""
#endif

namespace online {

Settings defaults() {
    return {VH2_ACCOUNT_SERVER, VH2_LOGIN_CODE, VH2_SUBSCRIPTION_CODE, VH2_RENDEZVOUS, VH2_DEVELOPER_KEY};
}

Settings& settings() {
    static Settings s = defaults();
    return s;
}

} // namespace online
