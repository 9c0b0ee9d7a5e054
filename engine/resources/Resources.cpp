#include "engine/resources/Resources.h"

#include <SDL.h>
#include <pugixml.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string& Root() {
  static std::string root;
  return root;
}

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

bool IsSafePart(std::string_view part) { return !part.empty() && part != "." && part != ".."; }

bool IsDirectory(const fs::path& folder) {
  std::error_code error;
  return fs::is_directory(folder, error);
}

// Each kind's size limit is far above any file the game ships, and low enough that a damaged or
// hostile file cannot take the memory of a phone.
struct KindRule {
  const char* what;
  uint64_t maxBytes;
};
constexpr uint64_t kMegabyte = 1024 * 1024;
constexpr KindRule kRules[] = {
    {"text", 4 * kMegabyte}, {"animation clip", 16 * kMegabyte}, {"image", 32 * kMegabyte},
    {"sound", 32 * kMegabyte}, {"font", 16 * kMegabyte},
};
// 4096 x 4096 RGBA is 64 MB once decoded; the largest texture of the game is a fraction of that.
constexpr uint64_t kMaxImagePixels = 4096 * 4096;

const KindRule& RuleOf(ResourceKind kind) { return kRules[static_cast<size_t>(kind)]; }

uint32_t BigEndian32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

uint16_t BigEndian16(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>((static_cast<unsigned char>(bytes[at]) << 8) | static_cast<unsigned char>(bytes[at + 1]));
}

// The reason a PNG cannot be decoded safely ("" when it can): the size in its header is checked
// before the decoder allocates for it.
std::string CheckImage(std::string_view bytes) {
  constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") {
    return "not a PNG image";
  }
  const uint64_t width = BigEndian32(bytes, 16), height = BigEndian32(bytes, 20);
  if (width == 0 || height == 0) return "an image of no pixels";
  if (width * height <= kMaxImagePixels) return "";
  return std::to_string(width) + " x " + std::to_string(height) + " pixels, over the limit of " +
         std::to_string(kMaxImagePixels);
}

// A table of a TrueType/OpenType font: where it lies in the file.
struct FontTable {
  uint64_t offset = 0;
  uint64_t length = 0;
};

// The reason the font rasteriser would fail or read outside the file ("" when it will not): the
// file must be one font whose table directory lies inside it, with the tables it reads, and a
// character map it can use.
std::string CheckFont(std::string_view bytes) {
  if (bytes.size() < 12) return "too short for a font";
  const uint32_t version = BigEndian32(bytes, 0);
  if (version != 0x00010000 && version != 0x74727565 /* true */ && version != 0x4f54544f /* OTTO */) {
    return "not a TrueType or OpenType font";
  }
  const size_t tableCount = BigEndian16(bytes, 4);
  if (12 + 16 * tableCount > bytes.size()) return "its table directory is cut short";
  std::map<std::string, FontTable, std::less<>> tables;
  for (size_t i = 0; i < tableCount; ++i) {
    const size_t record = 12 + 16 * i;
    const FontTable table{BigEndian32(bytes, record + 8), BigEndian32(bytes, record + 12)};
    const std::string tag(bytes.substr(record, 4));
    if (table.offset + table.length > bytes.size()) return "its table " + tag + " lies past the end of the file";
    tables[tag] = table;
  }
  // The least length of each table the rasteriser reads fields of.
  const std::pair<const char*, uint64_t> required[] = {{"cmap", 4}, {"head", 54}, {"hhea", 36}, {"hmtx", 0}};
  for (const auto& [tag, least] : required) {
    const auto found = tables.find(tag);
    if (found == tables.end() || found->second.length < least) return std::string("no usable ") + tag + " table";
  }
  if (!tables.contains("CFF ") && !(tables.contains("glyf") && tables.contains("loca"))) return "no glyph outlines";
  const FontTable cmap = tables["cmap"];
  const std::string_view map = bytes.substr(cmap.offset, cmap.length);
  const size_t encodings = BigEndian16(map, 2);
  if (4 + 8 * encodings > map.size()) return "its character map is cut short";
  for (size_t i = 0; i < encodings; ++i) {
    const size_t record = 4 + 8 * i;
    const uint16_t platform = BigEndian16(map, record), encoding = BigEndian16(map, record + 2);
    const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
    if (unicode && BigEndian32(map, record + 4) + 4 <= map.size()) return "";
  }
  return "no Unicode character map";
}

std::string CheckContent(std::string_view bytes, ResourceKind kind) {
  if (kind == ResourceKind::Image) return CheckImage(bytes);
  if (kind == ResourceKind::Font) return CheckFont(bytes);
  return "";
}

struct RwopsClose {
  void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
};
using ResourceFile = std::unique_ptr<SDL_RWops, RwopsClose>;

// Every resource is read through SDL's file access, which on Android serves the package's assets
// by their relative names. On a desktop the file is opened here first, non-blocking so that a pipe
// with no writer cannot hang the open, and refused unless it is a regular file: a folder, a device
// or a pipe is never read.
ResourceFile Open(const std::string& path, std::string& refusal) {
#if defined(__ANDROID__)
  // A relative name below the package root (".") is an asset; SDL wants it without the "./".
  const std::string name = path.rfind("./", 0) == 0 ? path.substr(2) : path;
  ResourceFile file(SDL_RWFromFile(name.c_str(), "rb"));
  if (!file) refusal = SDL_GetError();
  return file;
#else
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    refusal = std::strerror(errno);
    return nullptr;
  }
  struct stat info {};
  FILE* stream = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? ::fdopen(fd, "rb") : nullptr;
  if (!stream) {
    refusal = "not a regular file";
    ::close(fd);
    return nullptr;
  }
  return ResourceFile(SDL_RWFromFP(stream, SDL_TRUE));
#endif
}

// The whole file, or the reason it cannot be had. The size is asked before anything is read, so
// nothing is allocated past the limit.
std::string ReadBounded(const std::string& path, uint64_t limit, std::string& bytes) {
  std::string refusal;
  const ResourceFile file = Open(path, refusal);
  if (!file) return refusal;
  const Sint64 size = SDL_RWsize(file.get());
  if (size < 0) return "its size cannot be known";
  if (static_cast<uint64_t>(size) > limit) return std::to_string(size) + " bytes, over the limit of " + std::to_string(limit);
  bytes.assign(static_cast<size_t>(size), '\0');
  for (size_t done = 0; done < bytes.size();) {
    const size_t got = SDL_RWread(file.get(), bytes.data() + done, 1, bytes.size() - done);
    if (got == 0) return "cut short while reading";
    done += got;
  }
  return "";
}

// Whether a resource of that path can be opened: a file's existence is learnt by opening it, as
// the package's assets have no folder to look into.
bool Opens(const std::string& path) {
  std::string refusal;
  return Open(path, refusal) != nullptr;
}

// A name inside the root folder; with the root ".", the bare name (the package's assets on Android).
std::string PathOf(const std::string& name) { return Root() == "." ? name : Root() + "/" + name; }

std::optional<std::string> Load(std::string_view name, ResourceKind kind,
                                std::initializer_list<std::string_view> extensions) {
  const std::string path = Resources::ResolvePath(name, extensions);
  if (path.empty()) return std::nullopt;
  return Resources::ReadFile(path, kind);
}

int LineOf(std::string_view text, ptrdiff_t offset) {
  const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, static_cast<ptrdiff_t>(text.size()));
  return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

}  // namespace

void Resources::SetRoot(const std::string& folder) { Root() = folder; }

const std::string& Resources::root() { return Root(); }

std::string Resources::Locate(const std::string& commandLineDir, const std::string& executablePath,
                              const std::string& sourceTreeAssets) {
#if defined(__ANDROID__)
  // The package's own assets, which SDL serves by their relative names.
  if (commandLineDir.empty()) return ".";
#endif
  if (!commandLineDir.empty() && !IsDirectory(commandLineDir)) {
    Log::Warning("Resources: the assets folder ", commandLineDir, " does not exist; looking elsewhere");
  }
  const fs::path executableFolder = fs::path(executablePath).parent_path();
  const fs::path candidates[] = {
      commandLineDir,
      executableFolder / "assets",
      executableFolder / ".." / "assets",
      executableFolder / ".." / ".." / "assets",
      sourceTreeAssets,
  };
  for (const fs::path& folder : candidates) {
    std::error_code error;
    if (!folder.empty() && IsDirectory(folder)) return fs::canonical(folder, error).string();
  }
  return "";
}

bool Resources::IsSafeName(std::string_view name) {
  if (name.empty() || std::any_of(name.begin(), name.end(), IsControl)) return false;
  if (name.find('\\') != std::string_view::npos) return false;
  for (size_t start = 0;;) {
    const size_t slash = name.find('/', start);
    if (!IsSafePart(name.substr(start, slash - start))) return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

std::string Resources::ResolvePath(std::string_view name, std::initializer_list<std::string_view> extensions) {
  if (!IsSafeName(name)) {
    Log::Error("Resources: refused name \"", name,
               "\" (not a plain relative path inside the resources folder)");
    return "";
  }
  if (!Root().empty()) {
    for (std::string_view extension : extensions) {
      const std::string file = PathOf(std::string(name) + std::string(extension));
      if (Opens(file)) return file;
    }
  }
  Log::Error("Resources: no resource \"", name, "\" in ", Root().empty() ? "(no resources folder)" : Root());
  return "";
}

std::optional<std::string> Resources::ReadFile(const std::string& path, ResourceKind kind) {
  const KindRule& rule = RuleOf(kind);
  std::string bytes;
  std::string refusal = ReadBounded(path, rule.maxBytes, bytes);
  if (refusal.empty()) refusal = CheckContent(bytes, kind);
  if (refusal.empty()) return bytes;
  Log::Error("Resources: cannot use ", path, " as ", rule.what, " (", refusal, ")");
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  return Load(name, ResourceKind::Text, {"", ".xml", ".txt"});
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view name, ResourceKind kind,
                                                         std::initializer_list<std::string_view> extensions) {
  const std::optional<std::string> bytes = Load(name, kind, extensions);
  if (!bytes) return std::nullopt;
  return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

bool Resources::LoadXml(std::string_view name, pugi::xml_document& doc) {
  const std::optional<std::string> text = LoadText(name);
  if (!text) return false;
  const pugi::xml_parse_result result =
      doc.load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_declaration);
  if (result) return true;
  Log::Error("Resources: \"", name, "\" is not valid XML: ", result.description(), " at offset ", result.offset,
             " (line ", LineOf(*text, result.offset), ")");
  return false;
}

}  // namespace engine
