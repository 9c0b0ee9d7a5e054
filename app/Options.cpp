/*
 * Turns the command line into an Options value and writes the help, both from one table of
 * options. ParseOptions looks up each argument, runs that entry's setter, and then makes the
 * checks that need the whole line: options that exclude each other, the level against the scene,
 * and the form of each --pref. Help walks the same table and the list of scenes, so the accepted
 * values read the same in the help and in an error. Both tables are built on first use and then
 * stay unchanged.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <sstream>

#include "app/DemoScene.h"
#include "engine/store/DataFolder.h"
#include "game/match_ui/MenuBot.h"
#include "game/shared/Names.h"
#include "game/shared/StoreKeys.h"
#include "platform/safe_area/SafeArea.h"

namespace app {
namespace {

// These limits serve both the check and the help text, so the two cannot drift apart.
constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 16384;
constexpr int kMaxMatches = 100000;
constexpr int kMaxFrameRate = 1000;

// True only if the whole text is one number. from_chars takes no leading space or plus sign and
// stops at the first character it cannot use, so "12abc" fails on the ptr test. By then out
// already holds 12, so it means nothing after false.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool ParsePositiveSeconds(const std::string& text, double& out) {
  // from_chars also reads "inf" and "nan", hence the finite test. Zero is accepted.
  return ParseNumber(text, out) && std::isfinite(out) && out >= 0;
}

bool ParseInRange(const std::string& text, int low, int high, int& out) {
  int n = 0;
  // Parses into a local, so a refused value leaves out as it was: with 64 to 16384, "63" returns
  // false and out keeps its default.
  if (!ParseNumber(text, n) || n < low || n > high) return false;
  out = n;
  return true;
}

// The upper end is unsigned so that the seed's largest value, beyond the range of long long, can
// be shown.
std::string Range(long long low, unsigned long long high) {
  return std::to_string(low) + " to " + std::to_string(high);
}

struct Scene {
  const char* name;
  const char* what;
};

// The scenes --scene starts in, the game's first.
const std::vector<Scene>& Scenes() {
  static const std::vector<Scene> scenes = {
      {game::names::kSplashScene, "the privacy notice on a first launch, the loading screen, then the main menu"},
      {game::names::kMainMenuScene, "the main menu: quick match, career, training, stadiums, settings"},
      {game::names::kCareerModeScene, "the career's ten levels"},
      {game::names::kSelectTeamsScene, "the choice of the two teams and the stadium"},
      {game::names::kFootballMatchScene, "a match (with --level, the career level it counts as)"},
      {game::names::kTrainingScene, "a training exercise, --level of 1 to 5 (exercise 1 without it)"},
      {game::names::kPreviewScene, "a field player and a keeper playing every animation clip"},
      {kDemoScene, "one spinning object of the engine alone, nothing of the game"},
  };
  return scenes;
}

std::string PhoneList() {
  std::string list;
  // The separator goes before each name but the first, so the list has none at its end.
  for (const platform::SimulatedPhone& phone : platform::SimulatedPhones()) list += (list.empty() ? "" : ", ") + std::string(phone.name);
  return list;
}

bool IsScene(const std::string& name) {
  for (const Scene& scene : Scenes()) {
    if (name == scene.name) return true;
  }
  return false;
}

std::string SceneList() {
  std::string list;
  for (const Scene& scene : Scenes()) list += (list.empty() ? "" : ", ") + std::string(scene.name);
  return list;
}

// One option of the command line: its help line and what it sets. A flag has no value.
struct Spec {
  const char* name;
  const char* value;  // the value's placeholder; nullptr for a flag
  std::string what;
  std::string allowed;  // the values accepted, named in the help and in an error
  // Text for the help only. The default that takes effect is the field's initial value in Options
  // or is chosen where the field is used, so a change has to be made in both places.
  std::string byDefault;
  // Stores the value and returns false if it is not accepted. A bad value may already be stored by
  // then; ParseOptions drops the whole Options in that case.
  std::function<bool(Options&, const std::string&)> set;
};

// The setter ignores its text and returns the true it has just assigned, so a flag cannot fail.
Spec Flag(const char* name, std::string what, bool Options::*field) {
  return {name, nullptr, std::move(what),
          "",   "off",   [field](Options& o, const std::string&) { return o.*field = true; }};
}

// Only an empty value is refused; whether the path exists is not looked at here.
Spec Text(const char* name, const char* value, std::string what, std::string byDefault, std::string Options::*field) {
  return {name, value, std::move(what), "a path", std::move(byDefault), [field](Options& o, const std::string& v) {
            o.*field = v;
            return !v.empty();
          }};
}

const std::vector<Spec>& Specs() {
  using game::keys::kCareerLevels;
  using game::keys::kTrainingExercises;
  // The order here is the order in the help. A setter runs before the later arguments are read, so
  // a rule that joins two options belongs after the loop in ParseOptions. Find returns pointers
  // into this vector, which stay valid because it is static and const.
  static const std::vector<Spec> specs = {
      Flag("--help", "print this help and exit, wherever it stands (also -h)", &Options::help),
      Flag("--headless", "no window: 1/60 s a frame as fast as the CPU allows, silent", &Options::headless),
      {"--scene", "NAME", "the scene to start in (see Scenes)", SceneList(), game::names::kSplashScene,
       [](Options& o, const std::string& v) { return IsScene(o.scene = v); }},
      {"--level", "N", "the career level, or with --scene Training_Gameplay the exercise, to open",
       "career " + Range(1, kCareerLevels) + ", training " + Range(1, kTrainingExercises),
       "none, exercise 1 in training",
       [](Options& o, const std::string& v) {
         // Only the number's form is checked, since the range depends on the scene and --scene may
         // still follow. The comma expression sets level only after a successful parse.
         int n = 0;
         return ParseNumber(v, n) && (o.level = n, true);
       }},
      {"--seed", "N", "the seed of the game's random generator",
       Range(0, std::numeric_limits<unsigned long long>::max()), "1",
       [](Options& o, const std::string& v) { return ParseNumber(v, o.seed); }},
      Flag("--autoplay", "a bot plays the human's side, through the menus and the match", &Options::autoplay),
      {"--bot-route", "ROUTE", "the autoplay bot's way through the menus", "quick, career or training", "quick",
       [](Options& o, const std::string& v) {
         // Parsed just to check the word; Options keeps the text and route is dropped.
         game::MenuBot::Route route;
         return game::MenuBot::ParseRoute(o.botRoute = v, route);
       }},
      Flag("--bot-novice", "the bot plays as a person new to the game: slower, aiming wider", &Options::botNovice),
      Text("--input", "FILE", "play a timeline of inputs, one '<seconds> <what> <value>' a line", "none",
           &Options::inputFile),
      {"--seconds", "S", "stop after S unscaled seconds of play", "0 or more", "none, headless 10 s",
       [](Options& o, const std::string& v) {
         // The local keeps the optional empty unless a valid number was read. An explicit 0
         // therefore differs from no limit given.
         double s = 0;
         return ParsePositiveSeconds(v, s) && (o.seconds = s, true);
       }},
      Flag("--until-end", "stop once the first match or exercise has ended", &Options::untilEnd),
      Text("--store", "PATH", "the store file", "DATA/brenvolt.db", &Options::storePath),
      Text("--assets", "DIR", "the resources folder", "assets/ beside the binary or in the source tree",
           &Options::assetsDir),
      {"--pref", "KEY=VALUE", "write a store value before the first scene (repeatable)",
       "i:5 an integer, f:0.5 a float, else text", "none",
       [](Options& o, const std::string& v) {
         // Appends where other options overwrite, so each one given is kept, in order. Its form is
         // checked after the loop.
         o.prefs.push_back(v);
         return true;
       }},
      Text("--screenshot", "FILE", "save a PNG of the window at --at", "none", &Options::screenshotFile),
      {"--at", "S", "when --screenshot is taken, in unscaled seconds", "0 or more", "0",
       [](Options& o, const std::string& v) { return ParsePositiveSeconds(v, o.screenshotAt); }},
      Text("--report", "FILE", "write a JSON summary of the run on exit", "none", &Options::reportFile),
      {"--width", "W", "the window's width in pixels", Range(kMinWindowSide, kMaxWindowSide), "1280",
       [](Options& o, const std::string& v) { return ParseInRange(v, kMinWindowSide, kMaxWindowSide, o.width); }},
      {"--height", "H", "the window's height in pixels", Range(kMinWindowSide, kMaxWindowSide), "720",
       [](Options& o, const std::string& v) { return ParseInRange(v, kMinWindowSide, kMaxWindowSide, o.height); }},
      Flag("--log-off", "write no log, neither to standard error nor to the log file", &Options::logOff),
      {"--clock", "UTC", "start the wall clock at this moment; it then advances with the unscaled clock",
       "YYYY-MM-DDTHH:MM:SSZ", "the system clock",
       [](Options& o, const std::string& v) { return (o.clock = platform::ParseUtc(v)).has_value(); }},
      Flag("--gles", "render on an OpenGL ES 3.0 context, as on a phone", &Options::gles),
      Flag("--full-simulation", "headless, compute what only the picture shows too (the report is the same)",
           &Options::fullSimulation),
      {"--matches", "N", "play N runs one after another in one process, one summary each", Range(1, kMaxMatches), "1",
       [](Options& o, const std::string& v) { return ParseInRange(v, 1, kMaxMatches, o.matches); }},
      Flag("--offline", "the device has no internet reachability: no advert fills", &Options::offline),
      {"--device", "NAME", "draw as on a simulated phone: its safe area and dpi", PhoneList(), "this screen",
       [](Options& o, const std::string& v) { return platform::FindSimulatedPhone(o.device = v) != nullptr; }},
      {"--frame-rate", "N", "headless, the display rate simulated; the frame logic steps at 60 a second whatever it is",
       Range(1, kMaxFrameRate), "60",
       [](Options& o, const std::string& v) { return ParseInRange(v, 1, kMaxFrameRate, o.frameRate); }},
  };
  return specs;
}

const Spec* Find(const std::string& name) {
  // Compares the whole argument, so "--width=800" is unknown: a value must be an argument of its
  // own. "-h" is not in the table, as ParseOptions deals with it beforehand.
  for (const Spec& spec : Specs()) {
    if (name == spec.name) return &spec;
  }
  return nullptr;
}

// A level is a career level, or in the training scene an exercise.
bool LevelInRange(const Options& o, std::string& error) {
  if (!o.level) return true;
  // Any other scene, or none named, is held to the career's range.
  const bool training = o.scene == game::names::kTrainingScene;
  const int last = training ? game::keys::kTrainingExercises : game::keys::kCareerLevels;
  if (*o.level >= 1 && *o.level <= last) return true;
  error = "--level " + std::to_string(*o.level) +
          " is out of range: " + (training ? "the training exercises are " : "the career levels are ") + Range(1, last);
  return false;
}

}  // namespace

const char* Usage() {
  // Written by hand apart from the table, so a new option must be added here too, while the list
  // in Help picks it up by itself.
  return "usage: brenvolt [--help] [--headless] [--scene NAME] [--level N] [--seed N] [--autoplay] [--input FILE]\n"
         "                [--seconds S | --until-end] [--store PATH] [--assets DIR]\n"
         "                [--pref KEY=VALUE ...] [--screenshot FILE --at S] [--report FILE]\n"
         "                [--width W --height H] [--log-off] [--clock UTC] [--gles] [--offline] [--device NAME]\n"
         "                [--bot-route quick|career|training] [--bot-novice] [--full-simulation] [--matches N]\n"
         "                [--frame-rate N]\n";
}

std::string Help() {
  std::ostringstream text;
  text << Usage() << "\nOptions (a later one wins over an earlier one):\n";
  for (const Spec& spec : Specs()) {
    const std::string name = spec.value ? std::string(spec.name) + " " + spec.value : spec.name;
    // Pads to 20 characters: "--input FILE" has 12 and gets 8 spaces. A name of 20 or more still
    // gets one.
    text << "  " << name << std::string(name.size() < 20 ? 20 - name.size() : 1, ' ') << spec.what << "; ";
    if (!spec.allowed.empty()) text << spec.allowed << "; ";
    text << "default: " << spec.byDefault << "\n";
  }
  text << "\nScenes:\n";
  for (const Scene& scene : Scenes()) {
    // The padding relies on scene names of at most 20 characters, as the subtraction is unsigned.
    text << "  " << scene.name << std::string(20 - std::string(scene.name).size(), ' ') << scene.what << "\n";
  }
  text << "\nHeadless, a run with neither --seconds nor --until-end stops after " << kDefaultHeadlessSeconds
       << " s of play;\n--until-end gives up after " << kUntilEndLimitSeconds << " s when nothing has ended.\n"
       << "\nData folder DATA, for the store (brenvolt.db) and the log (brenvolt.log): " << engine::DataFolder()
       << "\n($XDG_DATA_HOME/brenvolt when that is set, else ~/.local/share/brenvolt).\n"
       << "\nExit status: 0 when the run ended as asked, 1 when it failed (the report could not be written),\n"
       << "2 for a bad command line or a set-up that could not start.\n";
  return text.str();
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  // A pass of its own, so that help wins even over a bad option standing before it. Values are
  // looked at too: "--report --help" asks for help.
  for (const std::string& arg : args) {
    if (arg != "--help" && arg != "-h") continue;
    o.help = true;
    return o;
  }
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const Spec* spec = Find(arg);
    if (!spec) {
      error = "unknown option " + arg + " (brenvolt --help lists them)";
      return std::nullopt;
    }
    if (!spec->value) {
      spec->set(o, "");
      continue;
    }
    if (i + 1 >= args.size()) {
      error = arg + " needs a value (allowed: " + spec->allowed + ")";
      return std::nullopt;
    }
    // The ++i steps over the value, so the loop does not read it as an option, and args[i] in the
    // message is then the value. The next argument is taken whatever it looks like: "--report
    // --headless" names a report file "--headless".
    if (!spec->set(o, args[++i])) {
      error = "bad value for " + arg + ": " + args[i] + " (allowed: " + spec->allowed + ")";
      return std::nullopt;
    }
  }
  // Tests whether seconds was given, not its size, so "--seconds 0" also clashes with --until-end.
  if (o.seconds && o.untilEnd) {
    error = "--seconds and --until-end exclude each other";
    return std::nullopt;
  }
  // Runs once all arguments are read, so --level and --scene may come in either order.
  if (!LevelInRange(o, error)) return std::nullopt;
  // The training scene has no exercise of its own to open: the first, as the exercise list's.
  if (o.scene == game::names::kTrainingScene && !o.level) o.level = 1;
  // Parsed here only so that a malformed entry fails as a command line error; key and value are
  // dropped and Options keeps the text.
  for (const std::string& pref : o.prefs) {
    std::string key;
    PrefValue value;
    if (!ParsePref(pref, key, value, error)) return std::nullopt;
  }
  return o;
}

bool ParsePref(const std::string& pref, std::string& key, PrefValue& value, std::string& error) {
  // The first '=' splits, so the value may hold more of them: "a=b=c" is key "a" with the text
  // "b=c". An empty value is allowed.
  const size_t eq = pref.find('=');
  if (eq == std::string::npos || eq == 0) {
    error = "--pref needs KEY=VALUE: " + pref;
    return false;
  }
  key = pref.substr(0, eq);
  const std::string raw = pref.substr(eq + 1);
  // Clears what an earlier call may have left in value; the kind is then Text unless a prefix
  // changes it.
  value = PrefValue{};
  if (raw.starts_with("i:")) {
    value.kind = PrefValue::Kind::Int;
    // A failed number falls through to the error below, so "i:x" is refused and not kept as text.
    if (ParseNumber(raw.substr(2), value.intValue)) return true;
  } else if (raw.starts_with("f:")) {
    value.kind = PrefValue::Kind::Float;
    if (ParseNumber(raw.substr(2), value.floatValue) && std::isfinite(value.floatValue)) return true;
  } else {
    value.text = raw;
    return true;
  }
  // Only the typed branches get here, so raw has at least its two-character prefix and substr(2)
  // is in range.
  error = "--pref " + key + ": not a number: " + raw.substr(2);
  return false;
}

}  // namespace app
