/*
 * Turns clip text into a shared clip, or into null when a statement is refused. The parser cuts
 * the text into lines, trims each and passes it to a handler chosen by its first word. Handlers
 * fill the clip under construction, and keys go to the bone named last, so statement order
 * matters. The first refusal stores its reason and ends the parse, so a half-filled clip is not
 * returned. Clip, error and line count live in the parser, hence a new one per text.
 */
#include "engine/animation/ClipFile.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TextParsing.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Trimming and word splitting share this set, so a trimmed line that is not empty holds at least
// one word. The carriage return lets files with CRLF line ends parse.
constexpr std::string_view kBlanks = " \t\r";
// Clips last seconds; anything near an hour is a broken file, not a long take.
constexpr float kMaxLength = 3600;

std::string_view Trim(std::string_view s) { return engine::Trim(s, kBlanks); }

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while ((at = line.find_first_not_of(kBlanks, at)) != std::string_view::npos) {
    // The last word has no blank after it; the search then gives npos, clamped to the line's end.
    const size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

std::optional<float> Number(std::string_view word) { return ParseFiniteNumber<float>(word); }

std::optional<WrapMode> Wrap(std::string_view word) {
  static constexpr std::array<std::pair<std::string_view, WrapMode>, 4> kModes{{
      {"once", WrapMode::Once},
      {"loop", WrapMode::Loop},
      {"clampforever", WrapMode::ClampForever},
      {"pingpong", WrapMode::PingPong},
  }};
  std::string lower(word);
  // The cast to unsigned char matters: tolower is undefined for negative char values other than
  // EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [name, mode] : kModes) {
    if (lower == name) return mode;
  }
  return std::nullopt;
}

class ClipParser {
 public:
  std::shared_ptr<AnimationClip> Parse(const std::string& text) {
    std::string_view rest = text;
    while (!rest.empty() || lineNumber_ == 0) {
      const size_t end = std::min(rest.find('\n'), rest.size());
      ++lineNumber_;
      if (!Statement(Trim(rest.substr(0, end)))) return Fail();
      // Skips the newline too; the clamp covers a last line without one, where end + 1 would pass
      // the end of the text.
      rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    if (!clip_) {
      error_ = "no clip line";
      return Fail();
    }
    return clip_;
  }

 private:
  bool Statement(std::string_view line) {
    if (line.empty() || line.front() == '#') return true;
    const std::vector<std::string_view> w = Words(line);
    const std::string_view keyword = w.front();
    if (keyword == "clip") return ClipLine(w);
    // The handlers below use clip_ unchecked and test times against its length, so the clip line
    // has to come first.
    if (!clip_) return Refuse("the first statement must be 'clip <name> <length> <wrap>'");
    // Takes the rest of the line rather than the split words, because bone names such as "Bip001 R
    // Thigh" contain blanks.
    if (keyword == "bone") return BoneLine(Trim(line.substr(keyword.size())));
    if (keyword == "rot" || keyword == "pos") return KeyLine(w, keyword == "rot");
    if (keyword == "event") return EventLine(w);
    return Refuse("unknown statement '" + std::string(keyword) + "'");
  }

  bool ClipLine(const std::vector<std::string_view>& w) {
    if (clip_) return Refuse("a second clip line");
    if (w.size() != 4) return Refuse("expected 'clip <name> <length> <wrap>'");
    const std::optional<float> length = Number(w[2]);
    if (!length || *length <= 0 || *length > kMaxLength) return Refuse("the length must be a number of seconds above 0");
    const std::optional<WrapMode> wrap = Wrap(w[3]);
    if (!wrap) return Refuse("the wrap mode must be Once, Loop, ClampForever or PingPong");
    clip_ = std::make_shared<AnimationClip>();
    clip_->name = std::string(w[1]);
    clip_->length = *length;
    clip_->wrapMode = *wrap;
    return true;
  }

  bool BoneLine(std::string_view name) {
    if (name.empty()) return Refuse("a bone needs a name");
    for (const BoneTrack& t : clip_->tracks) {
      if (t.bone == name) return Refuse("bone '" + std::string(name) + "' given twice");
    }
    clip_->tracks.push_back({});
    clip_->tracks.back().bone = std::string(name);
    return true;
  }

  bool KeyLine(const std::vector<std::string_view>& w, bool rotation) {
    if (clip_->tracks.empty()) return Refuse("a key before any bone line");
    if (w.size() != 5) return Refuse("expected '" + std::string(w[0]) + " <time> <x> <y> <z>'");
    // Time first, then x, y, z: "rot 0.5 -60 0 0" gives {0.5, -60, 0, 0}.
    std::array<float, 4> v{};
    for (size_t i = 0; i < v.size(); ++i) {
      const std::optional<float> n = Number(w[i + 1]);
      if (!n) return Refuse("'" + std::string(w[i + 1]) + "' is not a finite number");
      v[i] = *n;
    }
    if (!TimeInClip(v[0])) return false;
    BoneTrack& track = clip_->tracks.back();
    std::vector<float>& times = rotation ? track.rotationTimes : track.positionTimes;
    // Equal times are refused as well, so neighbouring keys always have a span above 0 to blend
    // over. Rotation and position times are checked apart: a pos key at 0 may follow a rot key at
    // 0.5.
    if (!times.empty() && v[0] <= times.back()) return Refuse("key times of a bone must ascend");
    times.push_back(v[0]);
    const Vector3 xyz{v[1], v[2], v[3]};
    if (rotation) {
      track.rotations.push_back(EulerToQuaternion(xyz));
    } else {
      track.positions.push_back(xyz);
    }
    return true;
  }

  bool EventLine(const std::vector<std::string_view>& w) {
    if (w.size() != 3) return Refuse("expected 'event <time> <function>'");
    const std::optional<float> t = Number(w[1]);
    if (!t) return Refuse("'" + std::string(w[1]) + "' is not a finite number");
    if (!TimeInClip(*t)) return false;
    // Unlike keys, events may come in any order in the text, since AddEvent sorts them in.
    clip_->AddEvent({*t, std::string(w[2])});
    return true;
  }

  bool TimeInClip(float t) {
    // Both ends count: in a clip of length 2, an event at 2 is accepted and one at 2.5 refused.
    if (t >= 0 && t <= clip_->length) return true;
    return Refuse("time outside the clip's 0..length");
  }

  bool Refuse(std::string why) {
    error_ = std::move(why);
    return false;
  }

  std::shared_ptr<AnimationClip> Fail() const {
    // The name is known only once the clip line has been accepted; before that the message leaves
    // it out.
    const std::string name = clip_ ? " \"" + clip_->name + "\"" : "";
    Log::Error("Animation clip", name, " refused at line ", lineNumber_, ": ", error_);
    return nullptr;
  }

  std::shared_ptr<AnimationClip> clip_;
  std::string error_;
  int lineNumber_ = 0;
};

}  // namespace

std::shared_ptr<AnimationClip> LoadAnimationClip(const std::string& text) { return ClipParser().Parse(text); }

std::shared_ptr<AnimationClip> LoadAnimationClipFile(const std::string& path) {
  const std::optional<std::string> text = Resources::ReadFile(path, ResourceKind::Clip);
  if (!text) return nullptr;
  return LoadAnimationClip(*text);
}

}  // namespace engine
