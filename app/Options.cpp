#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "game/match_ui/MenuBot.h"

namespace app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool ParsePositiveSeconds(const std::string& text, double& out) {
  return ParseNumber(text, out) && std::isfinite(out) && out >= 0;
}

}  // namespace

const char* Usage() {
  return "usage: brenvolt [--headless] [--scene NAME] [--level N] [--seed N] [--autoplay] [--input FILE]\n"
         "                [--seconds S | --until-end] [--store PATH] [--assets DIR]\n"
         "                [--pref KEY=VALUE ...] [--screenshot FILE --at S] [--report FILE]\n"
         "                [--width W --height H] [--log-off] [--gles] [--bot-route quick|career|training]\n"
         "                [--bot-novice] [--full-simulation] [--matches N] [--frame-rate N]\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  using Setter = std::function<bool(const std::string&)>;
  const std::map<std::string, Setter> valued = {
      {"--scene", [&](const std::string& v) { o.scene = v; return !v.empty(); }},
      {"--level", [&](const std::string& v) { int n; return ParseNumber(v, n) && (o.level = n, true); }},
      {"--seed", [&](const std::string& v) { return ParseNumber(v, o.seed); }},
      {"--matches", [&](const std::string& v) { return ParseNumber(v, o.matches) && o.matches >= 1 && o.matches <= 100000; }},
      {"--frame-rate", [&](const std::string& v) { return ParseNumber(v, o.frameRate) && o.frameRate >= 1 && o.frameRate <= 1000; }},
      {"--bot-route", [&](const std::string& v) { game::MenuBot::Route r; return game::MenuBot::ParseRoute(o.botRoute = v, r); }},
      {"--input", [&](const std::string& v) { o.inputFile = v; return !v.empty(); }},
      {"--seconds", [&](const std::string& v) { double s; return ParsePositiveSeconds(v, s) && (o.seconds = s, true); }},
      {"--store", [&](const std::string& v) { o.storePath = v; return !v.empty(); }},
      {"--assets", [&](const std::string& v) { o.assetsDir = v; return !v.empty(); }},
      {"--pref", [&](const std::string& v) { o.prefs.push_back(v); return true; }},
      {"--screenshot", [&](const std::string& v) { o.screenshotFile = v; return !v.empty(); }},
      {"--at", [&](const std::string& v) { return ParsePositiveSeconds(v, o.screenshotAt); }},
      {"--report", [&](const std::string& v) { o.reportFile = v; return !v.empty(); }},
      {"--width", [&](const std::string& v) { return ParseNumber(v, o.width) && o.width >= 64 && o.width <= 16384; }},
      {"--height", [&](const std::string& v) { return ParseNumber(v, o.height) && o.height >= 64 && o.height <= 16384; }},
  };
  const std::map<std::string, bool*> flags = {
      {"--headless", &o.headless}, {"--autoplay", &o.autoplay}, {"--until-end", &o.untilEnd}, {"--log-off", &o.logOff},
      {"--gles", &o.gles}, {"--full-simulation", &o.fullSimulation}, {"--bot-novice", &o.botNovice}};

  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (auto f = flags.find(arg); f != flags.end()) {
      *f->second = true;
      continue;
    }
    auto v = valued.find(arg);
    if (v == valued.end()) {
      error = "unknown option " + arg;
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = arg + " needs a value";
      return std::nullopt;
    }
    if (!v->second(args[++i])) {
      error = "bad value for " + arg + ": " + args[i];
      return std::nullopt;
    }
  }
  if (o.seconds && o.untilEnd) {
    error = "--seconds and --until-end exclude each other";
    return std::nullopt;
  }
  for (const std::string& pref : o.prefs) {
    std::string key;
    PrefValue value;
    if (!ParsePref(pref, key, value, error)) return std::nullopt;
  }
  return o;
}

bool ParsePref(const std::string& pref, std::string& key, PrefValue& value, std::string& error) {
  const size_t eq = pref.find('=');
  if (eq == std::string::npos || eq == 0) {
    error = "--pref needs KEY=VALUE: " + pref;
    return false;
  }
  key = pref.substr(0, eq);
  const std::string raw = pref.substr(eq + 1);
  value = PrefValue{};
  if (raw.starts_with("i:")) {
    value.kind = PrefValue::Kind::Int;
    if (ParseNumber(raw.substr(2), value.intValue)) return true;
  } else if (raw.starts_with("f:")) {
    value.kind = PrefValue::Kind::Float;
    if (ParseNumber(raw.substr(2), value.floatValue) && std::isfinite(value.floatValue)) return true;
  } else {
    value.text = raw;
    return true;
  }
  error = "--pref " + key + ": not a number: " + raw.substr(2);
  return false;
}

}  // namespace app
