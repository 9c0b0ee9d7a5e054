// Writes the GLSL of every program the renderer compiles into a folder, one .vert and one .frag
// each, with the version line given, so that an offline compiler can check them for each target.
// Usage: shader_dump FOLDER "#version 300 es"
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/render/gl/Programs.h"

namespace {

bool Write(const std::filesystem::path& path, const std::string& version, const std::string& body) {
  std::ofstream out(path);
  out << version << '\n' << body;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: shader_dump FOLDER VERSION-LINE\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const auto& source : engine::gl::ProgramSources()) {
    std::string name = source.name;
    for (char& c : name) c = c == '/' ? '_' : c;
    if (!Write(folder / (name + ".vert"), argv[2], source.vertex) ||
        !Write(folder / (name + ".frag"), argv[2], source.fragment)) {
      std::cerr << "shader_dump: cannot write " << name << " in " << folder << '\n';
      return 1;
    }
  }
  return 0;
}
