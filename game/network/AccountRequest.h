#pragma once
// One form post to the account server (LoginManager, SubscriptionManager): sent when the request is
// built, in the background; `pendingConnectionTry` is true from the sending until the request has ended,
// whatever the outcome (a reply, a failure, a time-out), so that a caller waiting on it never waits
// forever. The texts are encoded into the post and not kept: the password is wiped from every copy the
// request made.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Http.h"

class AccountRequest {
  public:
    bool pendingConnectionTry = false;

    AccountRequest(const AccountRequest&) = delete;
    AccountRequest& operator=(const AccountRequest&) = delete;
    virtual ~AccountRequest();

    // The server's base address joined with a request path.
    static std::string address(const std::string& path);

  protected:
    AccountRequest() = default;
    // Posts `fields` (wiped afterwards) to the server's `path`.
    void send(const std::string& path, std::vector<engine::http::Field> fields);
    // The reply body, when one came.
    virtual void replied(std::string body) = 0;

  private:
    // Cleared when the request object goes, so a late outcome finds nobody to tell.
    std::shared_ptr<AccountRequest*> self_;
};
