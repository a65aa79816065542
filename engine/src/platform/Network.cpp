/*
 * Advances HTTP and group traffic; with no request pending, no HTTP client is created.
 */
#include "engine/platform/Network.h"

#include "engine/platform/Group.h"
#include "engine/platform/Http.h"

namespace engine::net {

void pump() {
    if (http::Client::busy()) http::Client::get().pump();
    group::Client::pumpAll();
}

} // namespace engine::net
