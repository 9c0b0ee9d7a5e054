#pragma once
// The command line of the game.
#include <optional>
#include <string>
#include <vector>

#include "platform/clock/WallClock.h"

namespace app {

/// Headless runs with no end condition stop after this much play, in unscaled seconds.
inline constexpr double kDefaultHeadlessSeconds = 10;
/// A run waiting for the end of a match (--until-end) gives up after this long, in unscaled seconds.
inline constexpr double kUntilEndLimitSeconds = 3600;

struct Options {
  bool help = false;  ///< print the help and do nothing else
  bool headless = false;
  std::string scene;         ///< empty: the game's first scene
  std::optional<int> level;  ///< the level or exercise to open directly
  unsigned long long seed = 1;
  bool autoplay = false;
  std::string botRoute = "quick";  ///< quick, career or training
  bool botNovice = false;          ///< the autoplay bot plays as a person new to the game
  std::string inputFile;
  std::optional<double> seconds;  ///< stop after these unscaled seconds
  bool untilEnd = false;          ///< stop when the match or exercise has ended
  std::string storePath;
  std::string assetsDir;
  std::vector<std::string> prefs;  ///< KEY=VALUE, in order
  std::string screenshotFile;
  double screenshotAt = 0;
  std::string reportFile;
  int width = 1280;
  int height = 720;
  bool logOff = false;
  std::optional<platform::WallClock::Utc> clock;  ///< the wall clock's start (UTC); the system clock when absent
  bool gles = false;            ///< render on an OpenGL ES 3.0 context, as on a phone
  bool fullSimulation = false;  ///< headless, compute what only the picture shows too
  int matches = 1;              ///< runs played one after another in one process
  bool offline = false;         ///< the device reports no internet reachability
  std::string device;           ///< a simulated phone's name ("notch", ...); empty: this screen as it is
  int frameRate = 60;           ///< headless, the display rate simulated (frames a second)
};

/// Parses argv; a later option wins over an earlier one. --help (or -h) anywhere sets help and
/// skips every other check. On an error returns nothing and fills error with a one-line message
/// that names what is allowed.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
/// The synopsis, printed after an error.
const char* Usage();
/// The text --help prints: the synopsis, one line per option (what it does, its default, its
/// range), the scenes, the headless run's limits and the data folder.
std::string Help();

/// A --pref value: "i:5" is an integer, "f:0.5" a float, anything else text.
struct PrefValue {
  enum class Kind { Int, Float, Text } kind = Kind::Text;
  int intValue = 0;
  float floatValue = 0;
  std::string text;
};
/// Splits KEY=VALUE; false (and a message) when there is no '=' or the key is empty or a typed
/// value is not a number.
bool ParsePref(const std::string& pref, std::string& key, PrefValue& value, std::string& error);

}  // namespace app
