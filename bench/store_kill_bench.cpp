// A player's actions killed half-way, measured on the game's own code.
//
// Each run forks a child that plays one action again and again on a store file: PurchaseKills buys
// stadium 3 on the stadium panel, CareerWinKills saves what a won career level earns (the win
// bonus, the level's reward and the unlock, as the match does at the win). Before each action the child puts the store back (coins, ownership, level count) and
// says so on a pipe, and it says so again once the action has returned, so the parent knows which
// action was under way when it sends SIGKILL, at a random moment 20-120 ms after the child is
// ready. The parent then reads the file: an action must be in it whole or not at all. A free
// stadium or coins paid for none, or coins paid with the level still locked (played again, it pays
// again), is a half-saved store. Kills that fall in the child's own putting back are not
// counted. Prints the kills that fell in an action and the half-saved stores among them.
//
//   build/bench/store_kill_bench                    (about two minutes)
//   build/bench/store_kill_bench --benchmark_filter=PurchaseKills
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/resources/Resources.h"
#include "engine/store/Store.h"
#include "engine/ui/CanvasSystem.h"
#include "game/Game.h"
#include "game/match/CoreGame.h"
#include "game/menus/MainMenu.h"
#include "game/menus/Stadium_Selection.h"
#include "game/shared/Names.h"
#include "game/shared/Progress.h"
#include "game/shared/StoreKeys.h"
#include "platform/analytics/Analytics.h"

namespace {

namespace fs = std::filesystem;
namespace keys = game::keys;
using engine::Store;

// The state each action starts from.
constexpr int kCoins = 100000;
constexpr int kStadium = 3;
constexpr int kCareerCount = 3;
const std::string kStadiumKey = keys::Composed(keys::StadiumPrefix, kStadium);

// The child's side: one action, told by its own code, on a scene of the game.
struct Action {
  const char* scene;
  std::function<void(engine::Scene&)> reset;  ///< puts the store back, in one transaction
  std::function<void(engine::Scene&)> act;    ///< the player's action
};

const Action kPurchase{
    game::names::kSelectTeamsScene,
    [](engine::Scene&) {
      Store::Transaction back;
      Store::SetInt(keys::Total_Coins, kCoins);
      Store::DeleteKey(kStadiumKey);
    },
    [](engine::Scene& scene) { scene.FindObjectOfType<game::Stadium_Selection>(true)->Buy_Stadium(kStadium); }};

const Action kCareerWin{
    game::names::kFootballMatchScene,
    [](engine::Scene&) {
      Store::Transaction back;
      Store::SetInt(keys::Total_Coins, kCoins);
      Store::SetInt(keys::Unlocked_Levels_Of_Panel1, kCareerCount);
    },
    [](engine::Scene&) {
      game::progress::SaveCareerWin(game::CoreGame::kLevelWinCoins, game::CoreGame::Instance->Level_Reward_Coins,
                                    kCareerCount);
    }};

bool Say(int fd, char what) { return write(fd, &what, 1) == 1; }

// Plays the action until killed: 'R' on the pipe once the store is put back, 'A' once the action
// has returned; "ready" first.
[[noreturn]] void PlayUntilKilled(const Action& action, const fs::path& store, int out) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  engine::Log::SetEnabled(false);
  engine::Resources::SetRoot(BRENVOLT_SOURCE_ASSETS);
  platform::Analytics::Set(std::make_shared<platform::RecordingAnalytics>());
  if (!Store::Open(store.string())) _exit(1);
  game::MainMenu::is_Training_Mode = false;
  game::RegisterScenes();
  engine::Engine engine(engine::EngineOptions{1.0f / 60.0f, 7});
  engine.AddSystem(std::make_unique<engine::InputSystem>());
  engine.AddSystem(std::make_unique<engine::CanvasSystem>(1280, 720));
  if (!engine.Start(action.scene)) _exit(1);
  engine.Step();
  if (write(out, "ready", 5) != 5) _exit(1);
  for (;;) {
    action.reset(engine.scene());
    if (!Say(out, 'R')) _exit(1);
    action.act(engine.scene());
    if (!Say(out, 'A')) _exit(1);
  }
}

// Reads what the child says until the deadline, the end of its output, or (when given) a word.
std::string ReadFor(int fd, std::chrono::milliseconds wait, std::string_view until = {}) {
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  char buffer[4096];
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return text;
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) return text;
    text.append(buffer, static_cast<size_t>(got));
    if (!until.empty() && text.find(until) != std::string::npos) return text;
  }
}

// The integer the file holds under the key, or -1 when it holds none.
int InFile(sqlite3* db, const std::string& key) {
  sqlite3_stmt* statement = nullptr;
  int value = -1;
  if (sqlite3_prepare_v2(db, "SELECT value FROM store WHERE key = ?1", -1, &statement, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int(statement, 0);
  }
  sqlite3_finalize(statement);
  return value;
}

// True when the file holds the action whole or not at all.
using WholeCheck = bool (*)(sqlite3* db);

bool PurchaseWhole(sqlite3* db) {
  const bool owned = InFile(db, kStadiumKey) == 1;
  const bool paid = InFile(db, keys::Total_Coins) != kCoins;
  return owned == paid;
}

bool CareerWinWhole(sqlite3* db) {
  const bool unlocked = InFile(db, keys::Unlocked_Levels_Of_Panel1) == kCareerCount + 1;
  const bool paid = InFile(db, keys::Total_Coins) != kCoins;
  return unlocked == paid;
}

void KillLoop(benchmark::State& state, const Action& action, WholeCheck whole, const char* what) {
  const auto wanted = static_cast<int>(state.range(0));
  const fs::path folder = fs::temp_directory_path() / ("brenvolt-store-kill-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
  const fs::path store = folder / "store.db";
  std::mt19937 random(20261230);
  std::uniform_int_distribution<int> moment(20, 120);
  int kills = 0, midAction = 0, halfSaved = 0, failedStarts = 0;
  for (auto _ : state) {
    while (midAction < wanted && failedStarts < 10) {
      int pipeEnds[2];
      if (pipe(pipeEnds) != 0) break;
      std::fflush(nullptr);
      const pid_t child = fork();
      if (child == 0) {
        close(pipeEnds[0]);
        PlayUntilKilled(action, store, pipeEnds[1]);
      }
      close(pipeEnds[1]);
      std::string said = ReadFor(pipeEnds[0], std::chrono::seconds(30), "ready");
      if (said.find("ready") == std::string::npos) {
        ++failedStarts;
        kill(child, SIGKILL);
      } else {
        said += ReadFor(pipeEnds[0], std::chrono::milliseconds(moment(random)));
        kill(child, SIGKILL);
      }
      said += ReadFor(pipeEnds[0], std::chrono::seconds(5));  // what was said before the kill
      close(pipeEnds[0]);
      waitpid(child, nullptr, 0);
      if (said.find("ready") == std::string::npos) continue;
      ++kills;
      std::printf("kill %3d: %zu actions begun, %s\n", kills, std::count(said.begin(), said.end(), 'R'),
                  said.back() == 'R' ? "in the action" : "in the putting back");
      // The last word tells what was under way: after 'R' the action, after 'A' the putting back.
      if (said.back() != 'R') continue;
      ++midAction;
      sqlite3* db = nullptr;
      if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK || !whole(db)) ++halfSaved;
      sqlite3_close(db);
    }
  }
  fs::remove_all(folder);
  std::printf("%s: %d kills, %d of them in the middle of the action; %d half-saved stores\n", what, kills, midAction,
              halfSaved);
  state.counters["kills"] = kills;
  state.counters["kills_mid_action"] = midAction;
  state.counters["half_saved"] = halfSaved;
  if (failedStarts >= 10) state.SkipWithError("the child could not start the scene");
}

void PurchaseKills(benchmark::State& state) { KillLoop(state, kPurchase, PurchaseWhole, "stadium purchases"); }
BENCHMARK(PurchaseKills)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

void CareerWinKills(benchmark::State& state) { KillLoop(state, kCareerWin, CareerWinWhole, "career wins"); }
BENCHMARK(CareerWinKills)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
