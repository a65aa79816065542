/*
 * Posts a form to the account server and hands the answer to `replied`. Request and callback share
 * a small cell holding the request's address; the destructor empties it, and a callback that finds
 * null does nothing.
 */
#include "network/AccountRequest.h"

#include "network/OnlineSettings.h"

AccountRequest::~AccountRequest() {
    if (self_) *self_ = nullptr;
}

std::string AccountRequest::address(const std::string& path) {
    std::string base = online::settings().accountServer;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + path;
}

void AccountRequest::send(const std::string& path, std::vector<engine::http::Field> fields) {
    self_ = std::make_shared<AccountRequest*>(this);
    pendingConnectionTry = true;
    engine::http::Client::get().postForm(address(path), fields,
                                         [self = self_](std::optional<std::string> reply) {
                                             AccountRequest* request = *self;
                                             if (!request) return;
                                             // Cleared before `replied` runs, and also when no
                                             // reply came, in which case `replied` is not called.
                                             request->pendingConnectionTry = false;
                                             if (reply) request->replied(std::move(*reply));
                                         });
    // The fields go here, each wiping its value (Field does so for every copy).
}
