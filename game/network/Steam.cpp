/*
 * Sends leaderboard scores through one shared connection, one score at a time. A reported score
 * joins the queue, and the entry at its head goes through two requests: find the board by name,
 * then upload to the handle that was found. The replies drive the queue: a successful find starts
 * the upload, while a failed find or any upload reply removes the head and starts the next entry.
 * The connection and the queue are static state, so replies move on only while `runCallbacks`
 * keeps being called. The head must stay in place until its last reply, since replies are matched
 * to it by position alone.
 */
#include "network/Steam.h"

#include <array>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "network/GameServicesLocal.h"
#include "scripts/SaveStore.h"

// Null until `connection()` is first called or `useConnection` sets it; `runCallbacks` relies on
// that to do nothing before any service is in use.
GameServices* Steam::api = nullptr;
// The front entry is the one whose request is under way; the rest wait. A non-empty queue
// therefore means that a find or an upload is awaiting its reply.
std::deque<Steam::LeaderboardEntry> Steam::_lbScores;

namespace {

// Result names by code (0 and 4 have none).
constexpr std::array<const char*, 79> kResults = {nullptr,
                                                  "OK",
                                                  "Fail",
                                                  "NoConnection",
                                                  nullptr,
                                                  "InvalidPassword",
                                                  "LoggedInElsewhere",
                                                  "InvalidProtocolVer",
                                                  "InvalidParam",
                                                  "FileNotFound",
                                                  "Busy",
                                                  "InvalidState",
                                                  "InvalidName",
                                                  "InvalidEmail",
                                                  "DuplicateName",
                                                  "AccessDenied",
                                                  "Timeout",
                                                  "Banned",
                                                  "AccountNotFound",
                                                  "InvalidSteamID",
                                                  "ServiceUnavailable",
                                                  "NotLoggedOn",
                                                  "Pending",
                                                  "EncryptionFailure",
                                                  "InsufficientPrivilege",
                                                  "LimitExceeded",
                                                  "Revoked",
                                                  "Expired",
                                                  "AlreadyRedeemed",
                                                  "DuplicateRequest",
                                                  "AlreadyOwned",
                                                  "IPNotFound",
                                                  "PersistFailed",
                                                  "LockingFailed",
                                                  "LogonSessionReplaced",
                                                  "ConnectFailed",
                                                  "HandshakeFailed",
                                                  "IOFailure",
                                                  "RemoteDisconnect",
                                                  "ShoppingCartNotFound",
                                                  "Blocked",
                                                  "Ignored",
                                                  "NoMatch",
                                                  "AccountDisabled",
                                                  "ServiceReadOnly",
                                                  "AccountNotFeatured",
                                                  "AdministratorOK",
                                                  "ContentVersion",
                                                  "TryAnotherCM",
                                                  "PasswordRequiredToKickSession",
                                                  "AlreadyLoggedInElsewhere",
                                                  "Suspended",
                                                  "Cancelled",
                                                  "DataCorruption",
                                                  "DiskFull",
                                                  "RemoteCallFailed",
                                                  "PasswordUnset",
                                                  "ExternalAccountUnlinked",
                                                  "PSNTicketInvalid",
                                                  "ExternalAccountAlreadyLinked",
                                                  "RemoteFileConflict",
                                                  "IllegalPassword",
                                                  "SameAsPreviousValue",
                                                  "AccountLogonDenied",
                                                  "CannotUseOldPassword",
                                                  "InvalidLoginAuthCode",
                                                  "AccountLogonDeniedNoMail",
                                                  "HardwareNotCapableOfIPT",
                                                  "IPTInitError",
                                                  "ParentalControlRestricted",
                                                  "FacebookQueryError",
                                                  "ExpiredLoginAuthCode",
                                                  "IPLoginRestrictionFailed",
                                                  "AccountLockedDown",
                                                  "AccountLogonDeniedVerifiedEmailRequired",
                                                  "NoMatchingURL",
                                                  "BadResponse",
                                                  "RequirePasswordReentry",
                                                  "ValueOutOfRange"};

// Pumps the responses once per update; found again after an engine reset.
} // namespace

// Used for the log line in `handleResponse`. The text for `AchievementStored` is
// "UserAchievementStored", so a search of the log must use that spelling.
std::string Steam::responseName(int type) {
    switch (type) {
    case GameServices::UserStatsReceived:
        return "UserStatsReceived";
    case GameServices::UserStatsStored:
        return "UserStatsStored";
    case GameServices::AchievementStored:
        return "UserAchievementStored";
    case GameServices::GlobalStatsReceived:
        return "GlobalStatsReceived";
    case GameServices::FindLeaderboard:
        return "LeaderboardFindResult";
    case GameServices::UploadScore:
        return "LeaderboardScoreUploaded";
    default:
        // A type inside the enum's range but without a case above keeps its number after
        // "Response"; one outside the range is marked as unknown, so -1 gives "UnknownResponse-1".
        return type >= 0 && type < GameServices::ResponseTypes ? "Response" + std::to_string(type)
                                                               : "UnknownResponse" + std::to_string(type);
    }
}

// Gives a readable name for any integer: 3 gives "NoConnection", while 4, a gap in the table,
// gives "Result4".
std::string Steam::resultName(int code) {
    // The sign is tested before the cast, because a negative code turned into `size_t` would be a
    // huge index. The null test comes last, once the index is known to be in range, and keeps a
    // null pointer from being made into a string.
    if (code >= 0 && code < static_cast<int>(kResults.size()) && kResults[static_cast<std::size_t>(code)])
        return kResults[static_cast<std::size_t>(code)];
    return "Result" + std::to_string(code);
}

// Makes the local service when none is set, so even a mere question such as `ready()` creates it.
// The reference stays valid until `useConnection` replaces the object, so callers should not keep
// it across that call.
GameServices& Steam::connection() {
    if (!api) {
        // Beside the save store, so that clearVar never reaches it.
        std::string dir = savestore::dataDirectory();
        // With no data directory the path stays empty as a whole; adding the file name alone would
        // instead point into the current working directory. The log line shows the empty path as
        // "(memory)".
        std::string path = dir.empty() ? std::string() : dir + GameServicesLocal::fileName;
        api = new GameServicesLocal(path);
        engine::log::info("game services: local file at ", path.empty() ? "(memory)" : path);
    }
    return *api;
}

// Takes ownership of `services`. Passing null leaves no connection, and the next `connection()`
// call then makes the local one again.
void Steam::useConnection(std::unique_ptr<GameServices> services) {
    delete api;
    api = services.release();
    // Old entries must go with the old connection: their replies will not come from the new one,
    // and `reportScore` starts a find only when the queue was empty, so one leftover entry would
    // hold up all later scores.
    _lbScores.clear();
}

bool Steam::ready() {
    return connection().ready();
}

// Starts the first of the two requests for the front entry. The queue must not be empty, since
// `front()` on an empty deque is undefined; the callers test or have just pushed an entry.
void Steam::findHead() {
    connection().findLeaderboard(_lbScores.front().lbName);
}

// Returns at once; the upload itself follows from later replies. Two reports for the same board
// stay two entries, and KeepBest leaves it to the service to keep the better score.
void Steam::reportScore(const std::string& name, std::int32_t score) {
    // The entry in progress counts too: with one under way and 31 waiting, the next score is
    // dropped before anything is queued, and the entries already held are untouched.
    if (_lbScores.size() >= maxQueued) {
        engine::log::warn("game services: leaderboard queue full; dropping ", score, " for ", name);
        return;
    }
    _lbScores.push_back({name, score, GameServices::UploadMethod::KeepBest});
    // A size of 1 means the queue was empty before the push, so no reply is due that would start
    // this entry.
    if (_lbScores.size() == 1) findHead(); // otherwise an earlier entry is still in progress
}

void Steam::handleResponse(const GameServices::Response& response) {
    // A find reply that comes with an empty queue, as after `useConnection` has cleared it, fails
    // this test and is merely logged.
    if (response.type == GameServices::FindLeaderboard && !_lbScores.empty()) {
        if (response.result == GameServices::OK) {
            const LeaderboardEntry& head = _lbScores.front();
            // The handle belongs to the head's board because no second find is started until this
            // entry has been removed.
            std::string handle = connection().foundLeaderboard();
            engine::log::info("Reporting ", head.lbValue, " to ", head.lbName, "[", handle, "]");
            // The head stays queued during the upload, so a score reported meanwhile sees a longer
            // queue and does not start a find of its own.
            connection().uploadScore(handle, head.lbValue, head.lbUploadMethod);
        } else {
            engine::log::info("Invalid leaderboard.");
            // A board that is not found would block every later score: drop it and go on.
            _lbScores.pop_front();
            if (!_lbScores.empty()) findHead();
        }
    } else if (response.type == GameServices::UploadScore) {
        // The upload's result is not examined: a failed upload also removes its entry and is not
        // tried again, its result showing only in the log line below. The empty test covers a
        // reply that arrives after the queue was cleared.
        if (!_lbScores.empty()) _lbScores.pop_front();
        if (!_lbScores.empty()) findHead();
    }
    engine::log::info(responseName(response.type), ": ", resultName(response.result));
}

// Uses `api` directly instead of `connection()`, so that running each update does not by itself
// create the service.
void Steam::runCallbacks() {
    if (!api) return;
    // Only what has arrived so far: an answer that asks for the next request sees its reply next update.
    std::deque<GameServices::Response> arrived;
    while (auto r = api->nextResponse()) arrived.push_back(*r);
    // Handling starts once the service's queue is drained, since it can issue new requests. With a
    // service that answers at once, one score takes two updates: the first handles the find and
    // starts the upload, the second handles the upload and starts the next find.
    for (const auto& r : arrived) handleResponse(r);
}
