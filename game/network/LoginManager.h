#pragma once
// A login post: "/varnhollow2/Login.php" with `code`, `account_name` and `password`. The reply is not
// used; it is dropped when it arrives.
#include <string>

#include "network/AccountRequest.h"

class LoginManager : public AccountRequest {
  public:
    static constexpr const char* path = "/varnhollow2/Login.php";
    LoginManager(const std::string& accountName, const std::string& password);

  private:
    void replied(std::string body) override;
};
