/*
 * Posts the sign-up as soon as the object is built and keeps the reply's body for the caller to
 * show.
 */
#include "network/SubscriptionManager.h"

#include "network/OnlineSettings.h"

SubscriptionManager::SubscriptionManager(const std::string& accountName, const std::string& password,
                                         const std::string& email) {
    send(path, {{"code", online::settings().subscriptionCode},
                {"account_name", accountName},
                {"password", password},
                {"email", email}});
}

// An empty body leaves `result` as it was before any reply.
void SubscriptionManager::replied(std::string body) {
    result = std::move(body);
}
