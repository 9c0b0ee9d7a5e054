/*
 * Keeps the best score of each board in memory and answers at once, behind a shared service that
 * can be swapped.
 */
#include "platform/leaderboard/Leaderboard.h"

#include <algorithm>

namespace platform {
namespace {
std::shared_ptr<Leaderboard>& Current() {
  static std::shared_ptr<Leaderboard> service = std::make_shared<LocalLeaderboard>();
  return service;
}
}  // namespace

Leaderboard& Leaderboard::Get() { return *Current(); }

void Leaderboard::Set(std::shared_ptr<Leaderboard> service) {
  Current() = service ? std::move(service) : std::make_shared<LocalLeaderboard>();
}

void LocalLeaderboard::ReportScore(long long score, const std::string& boardId, Callback callback) {
  // A new board starts at 0; reports of 300 and then 200 leave 300.
  long long& best = best_[boardId];
  best = std::max(best, score);
  if (callback) callback(true);
}

long long LocalLeaderboard::Best(const std::string& boardId) const {
  // Unlike [], find adds no entry for a board that is merely asked about.
  auto it = best_.find(boardId);
  return it == best_.end() ? 0 : it->second;
}

}  // namespace platform
