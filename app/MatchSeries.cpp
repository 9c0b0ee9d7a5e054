/*
 * Plays several matches through one Runner and records how each ended. The runner calls back once
 * a run is over, and the callback reads the clock from the game's report, the frame counter and
 * the resident memory at that moment.
 */
#include "app/MatchSeries.h"

#include <algorithm>

#include "app/ProcessStats.h"
#include "app/Runner.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "game/Game.h"
#include "game/shared/Names.h"

namespace app {
namespace {

// The clock as the report shows it, without the quotes of its JSON text.
std::string ClockText() {
  engine::Json report = engine::Json::MakeObject();
  game::FillReport(report);
  const engine::Json* clock = report.Get("clock");
  if (!clock || clock->isNull()) return "";
  const std::string text = clock->Dump();
  // Dump gives a JSON string with its quotes, so "31:00" has 7 characters and the 5 between the
  // quotes are kept.
  return text.size() >= 2 ? text.substr(1, text.size() - 2) : text;
}

}  // namespace

Options AutoplayMatchOptions(const std::string& storePath) {
  Options options;
  options.headless = true;
  options.scene = game::names::kFootballMatchScene;
  options.autoplay = true;
  options.untilEnd = true;
  options.logOff = true;
  options.storePath = storePath;
  return options;
}

std::vector<MatchRecord> PlayMatchSeries(const Options& options, int matches) {
  std::vector<MatchRecord> records;
  Runner runner(options, "");
  if (!runner.SetUp()) return records;
  records.reserve(static_cast<size_t>(std::max(matches, 0)));
  // The frame counter is global, so a match's frames are the difference from this mark. It is
  // taken after set-up, which keeps earlier frames out of the first record.
  long long firstFrame = engine::Time::frameCount;
  runner.PlayRuns(matches, [&] {
    records.push_back({ClockText(), engine::Time::frameCount - firstFrame, ResidentMb()});
    // Moves the mark, so the next record starts from zero and not from the first match.
    firstFrame = engine::Time::frameCount;
  });
  return records;
}

}  // namespace app
