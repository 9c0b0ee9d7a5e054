#pragma once
// Many matches in one process, the scene loaded anew between them, through the same runner the
// game's binary uses: the endurance check for leaks and for state that outlives a match.
#include <string>
#include <vector>

#include "app/Options.h"

namespace app {

/// How one match of a series ended.
struct MatchRecord {
  std::string clock;   ///< the match clock at the end, "31:00" for a match played out; empty when there is none
  long long frames;    ///< frames the match took
  double residentMb;   ///< resident memory of the process right after the match, megabytes
};

/// A headless, silent, until-the-end run of "Football_Match" with the bot playing, its store at storePath.
Options AutoplayMatchOptions(const std::string& storePath);

/// Plays `matches` runs of options' scene one after another in one runner (each until its end
/// condition, usually --until-end), reloading the scene between them. Empty when set-up fails.
std::vector<MatchRecord> PlayMatchSeries(const Options& options, int matches);

}  // namespace app
