#pragma once
namespace app {
/// The game's version, shown in the log at start.
inline constexpr const char* kVersion = "0.1.0";
}
