#pragma once
// Reading the picture back.
#include <string>

namespace engine::gl {

/// Writes the current back buffer (width × height pixels) to a PNG file; false, with a log line, on failure.
bool SaveBackBuffer(const std::string& path, int width, int height);

}  // namespace engine::gl
