#pragma once
// The game-services leaderboard: takes an integer score for one board and answers success or
// failure through a callback on the main thread.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Leaderboard {
 public:
  using Callback = std::function<void(bool success)>;
  virtual ~Leaderboard() = default;
  /// Reports a score to the board; the callback runs once with the outcome.
  virtual void ReportScore(long long score, const std::string& boardId, Callback callback) = 0;
  /// The service in use (a local table when none was set).
  static Leaderboard& Get();
  /// Replaces the service in use (tests install a recording one).
  static void Set(std::shared_ptr<Leaderboard> service);
};

/// Keeps the best score of each board for this run and always succeeds.
class LocalLeaderboard : public Leaderboard {
 public:
  void ReportScore(long long score, const std::string& boardId, Callback callback) override;
  /// The best score reported to a board, 0 when none.
  long long Best(const std::string& boardId) const;

 private:
  std::map<std::string, long long> best_;
};

/// Keeps every report and answers with the outcome the test chose.
class RecordingLeaderboard : public Leaderboard {
 public:
  struct Report {
    long long score;
    std::string boardId;
  };
  void ReportScore(long long score, const std::string& boardId, Callback callback) override {
    reports.push_back({score, boardId});
    if (callback) callback(succeed);
  }
  std::vector<Report> reports;
  bool succeed = true;
};

}  // namespace platform
