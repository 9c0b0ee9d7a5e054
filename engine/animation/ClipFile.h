#pragma once
// Animation clips as text files, one statement a line:
//
//   # a comment (also after blank space at the start of a line); blank lines are skipped
//   clip <name> <length> <wrap>      first statement, once: name without blanks, length in seconds
//                                    (above 0), wrap one of Once, Loop, ClampForever, PingPong
//   bone <name>                      starts the keys of a bone; the name is the rest of the line
//                                    ("Bip001 L Thigh"); each bone once per clip
//   rot <t> <x> <y> <z>              local rotation of the current bone at clip time t, Euler
//                                    degrees applied z, then x, then y (the engine's order)
//   pos <t> <x> <y> <z>              local position of the current bone at clip time t
//   event <t> <function>             calls the named operation at clip time t
//
// Times lie in 0..length and ascend within each channel of a bone. Numbers are decimal (a
// leading '-' allowed, exponents allowed, nothing that is not finite). Words are case-sensitive
// except the wrap mode. Anything else is refused with one log line naming the line and the fault.
//
//   clip pass 0.8 Once
//   bone Bip001 R Thigh
//   rot 0 0 0 0
//   rot 0.5 -60 0 0
//   event 0.5 _eventPass
#include <memory>
#include <string>

#include "engine/animation/Animation.h"

namespace engine {

/// Parses a clip from its text. Null (and one log line saying where and why) for bad input.
std::shared_ptr<AnimationClip> LoadAnimationClip(const std::string& text);
/// Reads and parses a clip file. Null (and one log line) when it cannot be read or parsed.
std::shared_ptr<AnimationClip> LoadAnimationClipFile(const std::string& path);

}  // namespace engine
