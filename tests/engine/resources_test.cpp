/*
 * Checks how resources are found by name under one root folder, read within limits for their kind,
 * and refused with a logged reason. A fixture builds a small assets tree on disk, points the
 * static root at it and starts capturing the log, then undoes this in reverse so that no test sees
 * another's root or files. Tests usually make a call, then search the captured log for why it
 * failed. The damaged PNG and font inputs are built in code: headers written byte by byte, or the
 * shipped font with one byte changed or its end cut off.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::ResourceKind;
using engine::Resources;

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Moves on by one character after each match, so overlapping matches count too. Tests compare the
// result with the exact number of failing calls, which shows that each call logged one line.
size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

const char kFrance[] = R"(<?xml version="1.0" encoding="utf-8"?>
<team>
  <colors><shirt red="0" green="35" blue="149"/></colors>
  <players><player name="Lucien Varre" skin="1" speed="4.5" type="Goalkeeper"/></players>
</team>
)";

// A resources folder with a file of each kind, and a file just outside it.
class ResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    // The test's name and the process id keep folders apart when several test processes run at
    // once; a leftover of the same name is removed next.
    base = fs::path(testing::TempDir()) / ("brenvolt_resources_" + test + "_" + std::to_string(getpid()));
    fs::remove_all(base);
    assets = base / "assets";
    WriteFile(assets / "Teams" / "France.xml", kFrance);
    WriteFile(assets / "Teams" / "Broken.xml", "<?xml version=\"1.0\"?>\n<team>\n  <colors>\n</team>\n");
    WriteFile(assets / "Notes.txt", "notes");
    WriteFile(assets / "Ad ids", "ids");
    WriteFile(assets / "Both", "bare");
    WriteFile(assets / "Both.xml", "<xml/>");
    // The length of 7 is given because the bytes hold a zero after "PNG"; without it the string
    // would end there, at 4 bytes.
    WriteFile(assets / "Textures" / "Numbers" / "10.png", std::string("\x89PNG\0\r\n", 7));
    WriteFile(base / "outside.txt", "secret");
    Resources::SetRoot(assets.string());
    Log::SetCapture(100);
  }
  void TearDown() override {
    // The root is static and outlives the fixture, so it is emptied before the folder it names is
    // deleted.
    Resources::SetRoot("");
    Log::SetCapture(0);
    fs::remove_all(base);
  }

  fs::path base;
  fs::path assets;
};

TEST_F(ResourcesTest, NamesThatWouldLeaveTheFolderAreRefused) {
  // The explicit lengths keep the zero bytes inside the names: "Teams/France" is 12 characters,
  // the zero 1 and ".xml" 4, which makes 17. Read as a C string, that name would end at
  // "Teams/France", a name that is accepted below.
  const std::string refused[] = {
      "", "../x", "..", "/etc/passwd", "Teams/../../x", "Teams/..", "a\\b", "..\\outside",
      std::string("Teams/France\0.xml", 17), std::string("\0", 1), "Teams\n/France", "Teams//France",
      "Teams/", "./Teams/France", "Teams/./France",
  };
  for (const std::string& name : refused) {
    // Some of these names hold a zero byte or a line break, so they are printed escaped.
    SCOPED_TRACE(testing::PrintToString(name));
    EXPECT_FALSE(Resources::IsSafeName(name));
  }
  // "..." passes because only a segment that is exactly "." or ".." is special; a dot or a space
  // within a name is ordinary.
  const std::string accepted[] = {"Teams/France", "Textures/Numbers/10", "Ad ids", "Teams/France.xml", "..."};
  for (const std::string& name : accepted) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Resources::IsSafeName(name));
  }
}

TEST_F(ResourcesTest, ARefusedNameLoadsNothingEvenWhenTheFileExists) {
  // With ".txt" added this would reach outside.txt, which the fixture did write, so only the check
  // of the name can make the load fail.
  EXPECT_EQ(Resources::LoadText("../outside"), std::nullopt);
  EXPECT_EQ(Resources::LoadText((base / "outside.txt").string()), std::nullopt);
  EXPECT_EQ(Resources::LoadBytes(std::string("Notes.txt\0", 10), ResourceKind::Text), std::nullopt);
  const std::string log = Log::Captured();
  // One line for each of the three loads above: the climbing path, the absolute path and the name
  // ending in a zero byte.
  EXPECT_EQ(Count(log, "Resources: refused name"), 3u) << log;
  EXPECT_NE(log.find("refused name \"Notes.txt\\x00\""), std::string::npos) << log;
}

TEST_F(ResourcesTest, TextIsFoundWithoutExtensionThenXmlThenTxt) {
  const std::pair<const char*, const char*> cases[] = {
      {"Teams/France", kFrance}, {"Notes", "notes"}, {"Ad ids", "ids"}, {"Both", "bare"}, {"Both.xml", "<xml/>"},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Resources::LoadText(name), text);
  }
  // The caller's list is tried in its order: there is no France.txt, so the second extension gives
  // the path.
  EXPECT_EQ(Resources::ResolvePath("Teams/France", {".txt", ".xml"}), (assets / "Teams" / "France.xml").string());
}

TEST_F(ResourcesTest, AMissingResourceIsEmptyAndLogged) {
  EXPECT_EQ(Resources::LoadText("Teams/Atlantis"), std::nullopt);
  EXPECT_EQ(Resources::LoadText("Teams"), std::nullopt);  // A folder is not a resource.
  // Only 10.png exists, and no extension was passed: an Image load does not try ".png" by itself.
  EXPECT_EQ(Resources::LoadBytes("Textures/Numbers/10", ResourceKind::Image), std::nullopt);
  const std::string log = Log::Captured();
  EXPECT_NE(log.find("Resources: no resource \"Teams/Atlantis\""), std::string::npos) << log;
  EXPECT_EQ(Count(log, "Resources: no resource"), 3u) << log;

  // Notes.txt is still on disk, but with an empty root no name leads to it.
  Resources::SetRoot("");
  EXPECT_EQ(Resources::LoadText("Notes"), std::nullopt);
}

// The root "." names resources by their bare relative names, as the package's assets are named on
// Android: found by opening them, a folder or a missing one logged and nothing loaded.
TEST_F(ResourcesTest, TheDotRootFindsBareNamesByOpeningThem) {
  const fs::path before = fs::current_path();
  // The working directory belongs to the whole process. The checks until it is put back are
  // EXPECTs, which carry on after a failure, so the restoring line is reached.
  fs::current_path(assets);
  Resources::SetRoot(".");
  EXPECT_EQ(Resources::ResolvePath("Teams/France", {".txt", ".xml"}), "Teams/France.xml");
  const std::optional<std::string> text = Resources::LoadText("Teams/France");
  EXPECT_EQ(text, std::optional<std::string>(kFrance));
  EXPECT_EQ(Resources::LoadText("Teams"), std::nullopt);
  EXPECT_EQ(Resources::LoadText("Teams/Atlantis"), std::nullopt);
  fs::current_path(before);
  EXPECT_EQ(Count(Log::Captured(), "Resources: no resource"), 2u) << Log::Captured();
}

TEST_F(ResourcesTest, BytesComeBackWhole) {
  // Read as Text because these seven bytes are not a PNG signature, which an Image load asks for.
  const auto bytes = Resources::LoadBytes("Textures/Numbers/10", ResourceKind::Text, {".png"});
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, (std::vector<uint8_t>{0x89, 'P', 'N', 'G', 0, '\r', '\n'}));
}

// A PNG signature and header chunk giving the image's size; no pixels follow.
std::string PngHeader(uint32_t width, uint32_t height) {
  // Sixteen bytes: the 8-byte signature, the chunk length 13 in four bytes, and "IHDR".
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (uint32_t value : {width, height}) {
    // Highest byte first, as PNG stores numbers: 40000 is 0x9C40 and goes out as 00 00 9C 40.
    for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((value >> shift) & 0xff);
  }
  // Five bytes of pixel format complete the 13 of the chunk; the last four fill the place of its
  // checksum, which is not computed.
  return png + std::string("\x08\x06\0\0\0\0\0\0\0", 9);
}

std::string ShippedFont() {
  std::ifstream in(std::string(BRENVOLT_SOURCE_ASSETS) + "/Fonts/DejaVuSans.ttf", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The font with one table's offset moved past the end of the file.
std::string FontWithATableOutside() {
  std::string font = ShippedFont();
  // The font's header takes 12 bytes, and a directory entry holds its table's offset 8 bytes in.
  // With 0x7f as its top byte, the first table's offset is at least 0x7f000000, about 2.1 billion.
  font[12 + 8] = '\x7f';
  return font;
}

// The font with the byte at offset set to value.
std::string FontWithByte(size_t offset, char value) {
  std::string font = ShippedFont();
  font[offset] = value;
  return font;
}

size_t BigEndian(const std::string& bytes, size_t at, size_t width) {
  size_t value = 0;
  // The cast keeps bytes from 0x80 up from turning negative and spoiling the higher bits. Bytes 01
  // 02 give 1 << 8 | 2 = 258.
  for (size_t i = at; i < at + width; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}
size_t BigEndian32(const std::string& bytes, size_t at) { return BigEndian(bytes, at, 4); }

// Where the table with the tag starts in the shipped font (its directory comes first).
size_t TableOffset(const std::string& font, const std::string& tag) { return BigEndian32(font, font.find(tag) + 8); }

// Where the first outline after the missing-glyph box starts: the first glyph past glyph 0 with
// any bytes, its offset read in the index's 2- or 4-byte form (as the header's format says).
size_t FirstOutline(const std::string& font) {
  const size_t loca = TableOffset(font, "loca");
  const bool longOffsets = BigEndian(font, TableOffset(font, "head") + 50, 2) != 0;
  const auto offset = [&](size_t glyph) {
    // The 2-byte form stores half the real offset, hence the doubling.
    return longOffsets ? BigEndian32(font, loca + glyph * 4) : 2 * BigEndian(font, loca + glyph * 2, 2);
  };
  // A glyph's bytes run from its own offset to the next glyph's, so equal offsets mean an empty
  // glyph. With offsets 100, 100, 100, 180 for glyphs 1 to 4, the search stops at glyph 3 and
  // gives 100 past the start of "glyf".
  size_t glyph = 1;
  while (offset(glyph + 1) == offset(glyph)) ++glyph;
  return TableOffset(font, "glyf") + offset(glyph);
}

TEST_F(ResourcesTest, FilesTooLargeDamagedOrNotFilesAreRefusedWithTheReason) {
  // A sparse file claims a terabyte without taking the disk.
  const fs::path huge = assets / "Teams" / "Huge.xml";
  WriteFile(huge, "<team/>");
  fs::resize_file(huge, uintmax_t{1} << 40);
  const std::string font = ShippedFont();
  struct Case {
    const char* what;
    std::string bytes;  // written to the file unless empty
    ResourceKind kind;
    const char* reason;
  };
  // Each font case spoils one thing. Forty bytes end inside the second 16-byte directory entry (12
  // + 16 + 12), while a third of the file keeps the directory but loses tables it lists. Byte 18
  // of "head" is the high half of the units per em, so zeroing it turns 2048 (0x0800) into 0. Byte
  // 6 of an outline is the high half of its box's right edge, which becomes at least 0x7f00, or
  // 32512.
  const Case cases[] = {
      {"a terabyte of text", "", ResourceKind::Text, "1099511627776 bytes, over the limit of"},
      {"a 40000 x 40000 image", PngHeader(40000, 40000), ResourceKind::Image, "40000 x 40000 pixels, over the limit"},
      {"an image of no pixels", PngHeader(0, 16), ResourceKind::Image, "an image of no pixels"},
      {"a JPEG as an image", "\xff\xd8\xff\xe0 JFIF and so on", ResourceKind::Image, "not a PNG image"},
      {"a truncated font", font.substr(0, font.size() / 3), ResourceKind::Font, "lies past the end of the file"},
      {"a font cut inside its directory", font.substr(0, 40), ResourceKind::Font, "table directory is cut short"},
      {"a font with a table outside", FontWithATableOutside(), ResourceKind::Font, "lies past the end of the file"},
      {"text as a font", "not a font at all, just words", ResourceKind::Font, "not a TrueType or OpenType font"},
      {"a font whose glyph index points outside", FontWithByte(TableOffset(font, "loca") + 8, '\x7f'),
       ResourceKind::Font, "lies outside the outlines"},
      {"a font of no units per em", FontWithByte(TableOffset(font, "head") + 18, '\0'), ResourceKind::Font,
       "a damaged header"},
      {"a glyph box of thousands of ems", FontWithByte(FirstOutline(font) + 6, '\x7f'), ResourceKind::Font,
       "has a damaged outline box"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts the capture afresh, since two cases expect the same reason and an earlier line must
    // not satisfy a later one.
    Log::SetCapture(10);
    // Empty bytes stand for the huge file made above; the other cases overwrite one shared file,
    // which is cut to the new length when opened.
    const fs::path file = c.bytes.empty() ? huge : assets / "case";
    if (!c.bytes.empty()) WriteFile(file, c.bytes);
    EXPECT_EQ(Resources::ReadFile(file.string(), c.kind), std::nullopt);
    EXPECT_NE(Log::Captured().find(c.reason), std::string::npos) << Log::Captured();
  }
  Log::SetCapture(10);
  EXPECT_EQ(Resources::LoadText("Teams/Huge"), std::nullopt);
  EXPECT_EQ(Resources::ReadFile(assets.string(), ResourceKind::Text), std::nullopt);
  // This device never runs out of bytes, so it has to be refused by its type before any reading to
  // the end.
  EXPECT_EQ(Resources::ReadFile("/dev/zero", ResourceKind::Text), std::nullopt);
  EXPECT_EQ(Count(Log::Captured(), "not a regular file"), 2u) << Log::Captured();
}

TEST_F(ResourcesTest, ShippedFontsAndImagesPassTheirChecks) {
  for (const char* font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
    SCOPED_TRACE(font);
    EXPECT_TRUE(Resources::ReadFile(std::string(BRENVOLT_SOURCE_ASSETS) + "/Fonts/" + font, ResourceKind::Font));
  }
  // Passes with 33 bytes and no pixels: the check goes by the size in the header.
  WriteFile(assets / "big.png", PngHeader(4096, 4096));
  EXPECT_TRUE(Resources::ReadFile((assets / "big.png").string(), ResourceKind::Image));
  EXPECT_TRUE(
      Resources::ReadFile(std::string(BRENVOLT_SOURCE_ASSETS) + "/Textures/Numbers/10.png", ResourceKind::Image));
}

TEST_F(ResourcesTest, XmlKeepsTheDeclarationAsItsFirstNode) {
  pugi::xml_document doc;
  ASSERT_TRUE(Resources::LoadXml("Teams/France", doc));
  EXPECT_EQ(doc.first_child().type(), pugi::node_declaration);
  // The declaration comes first, so the root element is its next sibling; code that takes the
  // first child for the root would get the wrong node.
  const pugi::xml_node team = doc.first_child().next_sibling();
  EXPECT_STREQ(team.name(), "team");
  EXPECT_STREQ(team.child("players").first_child().attribute("name").value(), "Lucien Varre");
}

TEST_F(ResourcesTest, MalformedXmlIsLoggedWithWhere) {
  pugi::xml_document doc;
  EXPECT_FALSE(Resources::LoadXml("Teams/Broken", doc));
  EXPECT_FALSE(Resources::LoadXml("Teams/Atlantis", doc));
  const std::string log = Log::Captured();
  EXPECT_NE(log.find("Resources: \"Teams/Broken\" is not valid XML: "), std::string::npos) << log;
  EXPECT_NE(log.find("(line 4)"), std::string::npos) << log;
}

TEST_F(ResourcesTest, LocateTakesTheFirstFolderThatExists) {
  const fs::path exe = base / "install" / "bin" / "tools" / "brenvolt";
  const fs::path given = base / "given";
  const fs::path source = base / "source" / "assets";
  struct Case {
    const char* what;
    std::vector<fs::path> folders;
    std::string commandLine;
    fs::path expected;
  };
  // The order checked is the command line's folder, then "assets" beside the executable, one level
  // up, two levels up, and last the source folder. Most cases create their expected folder
  // together with a later one, so a wrong order shows.
  const Case cases[] = {
      {"the --assets dir first", {given, exe.parent_path() / "assets", source}, given.string(), given},
      {"beside the executable", {exe.parent_path() / "assets", base / "install" / "bin" / "assets"}, "",
       exe.parent_path() / "assets"},
      {"one level up", {base / "install" / "bin" / "assets", base / "install" / "assets"}, "",
       base / "install" / "bin" / "assets"},
      {"two levels up", {base / "install" / "assets", source}, "", base / "install" / "assets"},
      {"a missing --assets dir falls through", {source}, (base / "missing").string(), source},
      {"none", {}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from nothing, so a folder made for an earlier one cannot be found. This
    // also removes the fixture's own assets, which this test does not use.
    fs::remove_all(base);
    fs::create_directories(exe.parent_path());
    for (const fs::path& folder : c.folders) fs::create_directories(folder);
    EXPECT_EQ(Resources::Locate(c.commandLine, exe.string(), source.string()), c.expected.string());
  }
  EXPECT_NE(Log::Captured().find("Resources: the assets folder " + (base / "missing").string() + " does not exist"),
            std::string::npos);
}

}  // namespace
