#pragma once
// The leaderboard connection: created on first use, it uploads scores one at a time through a queue
// (find the board, then upload to it), so at most one request is outstanding and scores go out in the
// order they were reported. Responses are handled between frames.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "network/GameServices.h"

class Steam {
  public:
    Steam() = delete;

    struct LeaderboardEntry {
        std::string lbName;
        std::int32_t lbValue = 0;
        GameServices::UploadMethod lbUploadMethod = GameServices::UploadMethod::KeepBest;
    };

    // The queue holds at most this many scores; more are dropped with a console line.
    static constexpr std::size_t maxQueued = 32;

    static std::deque<LeaderboardEntry> _lbScores;

    // The connection, made on first use: the local services file beside the save store.
    static GameServices& connection();
    // Replaces the connection (another backend, a test's fake); the queue starts empty.
    static void useConnection(std::unique_ptr<GameServices> services);
    static bool ready();

    static void reportScore(const std::string& name, std::int32_t score);
    // Handles every response that has arrived (start-up registers it to run before each update).
    static void runCallbacks();
    static void handleResponse(const GameServices::Response& response);

    // Console names of response types and result codes.
    static std::string responseName(int type);
    static std::string resultName(int code);

  private:
    static GameServices* api; // never closed: its file is written as each change happens
    static void findHead();
};
