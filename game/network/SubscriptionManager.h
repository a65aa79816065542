#pragma once
// A sign-up post: "/varnhollow2/Subscription.php" with `code`, `account_name`, `password` and `email`.
// The reply body, once it has come, is `result` (the caller empties it when it has shown it).
#include <string>

#include "network/AccountRequest.h"

class SubscriptionManager : public AccountRequest {
  public:
    static constexpr const char* path = "/varnhollow2/Subscription.php";
    SubscriptionManager(const std::string& accountName, const std::string& password,
                        const std::string& email);

    std::string result;

  private:
    void replied(std::string body) override;
};
