/*
 * Sends the login post as part of construction, and wipes the reply body unread when it arrives.
 */
#include "network/LoginManager.h"

#include "engine/Wipe.h"
#include "network/OnlineSettings.h"

LoginManager::LoginManager(const std::string& accountName, const std::string& password) {
    send(path,
         {{"code", online::settings().loginCode}, {"account_name", accountName}, {"password", password}});
}

void LoginManager::replied(std::string body) {
    engine::wipe(body);
}
