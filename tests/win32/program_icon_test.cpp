// The resources of the built program, read from its .exe as Windows reads
// them: the icon decodes at every size the window and the shell ask for, and
// the manifest asks for the themed common controls, makes UTF-8 the code page
// and names the processor the program was built for, as Windows'
// side-by-side loader expects.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/program_icons.h"
#include "app/resource_ids.h"
#include "tests/win32/built_program.h"

namespace {

class BuiltProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    module_ = LoadLibraryExA(test_support::BuiltProgramPath().c_str(), nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module_, nullptr) << test_support::BuiltProgramPath() << " error " << GetLastError();
  }
  void TearDown() override {
    if (module_ != nullptr) FreeLibrary(module_);
  }

  // The manifest's text; empty when the program has none. Resource memory
  // belongs to the module: nothing to free.
  std::string_view Manifest() const {
    HRSRC found = FindResourceA(module_, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));  // RT_MANIFEST
    if (found == nullptr) return {};
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module_, found)));
    return bytes == nullptr ? std::string_view() : std::string_view(bytes, SizeofResource(module_, found));
  }

  HMODULE module_ = nullptr;
};

// The sizes of the images the icon holds, from its group directory
// (GRPICONDIR: three 16-bit fields, then 14-byte entries whose first byte is
// the width, 0 meaning 256).
std::vector<int> IconImageSizes(HMODULE module) {
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(IDI_APP_ICON), MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
  const auto* bytes = found != nullptr
                          ? static_cast<const unsigned char*>(LockResource(LoadResource(module, found)))
                          : nullptr;
  std::vector<int> sizes;
  if (bytes == nullptr) return sizes;
  const int count = bytes[4] | (bytes[5] << 8);
  for (int i = 0; i < count && 6 + 14 * (i + 1) <= static_cast<int>(SizeofResource(module, found)); ++i) {
    const int width = bytes[6 + 14 * i];
    sizes.push_back(width == 0 ? 256 : width);
  }
  return sizes;
}

// The window asks for its small icon at 16, 20, 24 and 32 px and its large one
// at 32, 40, 48 and 64 at 100 %, 125 %, 150 % and 200 %: each is an image of
// its own, not one stretched from another size.
TEST_F(BuiltProgramTest, HoldsAnImageForEverySizeTheWindowAsksForUpTo200Percent) {
  const std::vector<int> sizes = IconImageSizes(module_);
  for (const int size : {16, 20, 24, 32, 40, 48, 64}) {
    EXPECT_TRUE(std::find(sizes.begin(), sizes.end(), size) != sizes.end()) << "no image of " << size << " px";
  }
}

TEST_F(BuiltProgramTest, DecodesAtTheLargeTheSmallAndTheShellSize) {
  for (const int size : {GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CXSMICON), 48}) {
    HICON icon =
        static_cast<HICON>(LoadImageA(module_, MAKEINTRESOURCEA(IDI_APP_ICON), IMAGE_ICON, size, size, 0));
    ASSERT_NE(icon, nullptr) << "size " << size;
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP colour{};
    ASSERT_NE(info.hbmColor, nullptr);
    GetObjectA(info.hbmColor, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, size);
    EXPECT_EQ(colour.bmHeight, size);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
}

SIZE IconSize(HICON icon) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return {-1, -1};
  BITMAP colour{};
  if (info.hbmColor != nullptr) GetObjectA(info.hbmColor, sizeof colour, &colour);
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return {colour.bmWidth, colour.bmHeight};
}

// The window gets each size as its own image, not the first one the system
// cached under the icon's name, and owns it: two loads are two icons.
TEST_F(BuiltProgramTest, TheWindowsIconsAreTheirOwnImagesAtTheLargeAndTheSmallSize) {
  // Mapped as a module, as the program's own instance is: the platform
  // shares no icon of a module mapped as data.
  const std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&FreeLibrary)> program(
      LoadLibraryExA(test_support::BuiltProgramPath().c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES),
      &FreeLibrary);
  ASSERT_NE(program, nullptr) << GetLastError();
  const app::ProgramIcons icons(program.get(), IDI_APP_ICON);
  const app::ProgramIcons again(program.get(), IDI_APP_ICON);
  const struct {
    HICON icon;
    HICON other;
    int width;
    int height;
  } sizes[] = {
      {icons.Get().large, again.Get().large, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)},
      {icons.Get().small, again.Get().small, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)}};
  for (const auto& size : sizes) {
    ASSERT_NE(size.icon, nullptr);
    const SIZE loaded = IconSize(size.icon);
    EXPECT_EQ(loaded.cx, size.width);
    EXPECT_EQ(loaded.cy, size.height);
    EXPECT_NE(size.icon, size.other) << "a shared icon";
  }
}

// The element of `xml` that holds `attribute`, from its '<' to its '>'.
std::string_view ElementHolding(std::string_view xml, std::string_view attribute) {
  const std::size_t at = xml.find(attribute);
  if (at == std::string_view::npos) return {};
  const std::size_t start = xml.rfind('<', at);
  const std::size_t end = xml.find('>', at);
  if (start == std::string_view::npos || end == std::string_view::npos) return {};
  return xml.substr(start, end - start + 1);
}

// Without version 6 of the common controls the window has the unthemed,
// Windows 2000 look on every Windows.
TEST_F(BuiltProgramTest, ManifestAsksForVersion6OfTheCommonControls) {
  const std::string_view manifest = Manifest();
  ASSERT_FALSE(manifest.empty());

  const std::size_t dependencyAt = manifest.find("<dependentAssembly>");
  ASSERT_NE(dependencyAt, std::string_view::npos) << manifest;
  const std::string_view dependency = manifest.substr(dependencyAt);
  const std::string_view identity = ElementHolding(dependency, "name=\"Microsoft.Windows.Common-Controls\"");
  ASSERT_FALSE(identity.empty()) << manifest;
  EXPECT_NE(identity.find("version=\"6.0.0.0\""), std::string_view::npos) << identity;
  EXPECT_NE(identity.find("publicKeyToken=\"6595b64144ccf1df\""), std::string_view::npos) << identity;
  EXPECT_NE(identity.find("type=\"win32\""), std::string_view::npos) << identity;
}

// Without the declaration Windows stretches the window as a 96-dpi picture on
// every scaled display (Wine treats every program as aware, so only the
// manifest shows it here): per monitor v2 on Windows 10 and 11, with the
// older per-monitor and system-wide forms for 8.1 and 7.
TEST_F(BuiltProgramTest, ManifestDeclaresPerMonitorDpiAwareness) {
  const std::string_view manifest = Manifest();
  const std::string_view awareness = ElementHolding(manifest, "SMI/2016/WindowsSettings\">PerMonitorV2");
  EXPECT_NE(awareness.find("<dpiAwareness"), std::string_view::npos) << manifest;
  const std::string_view older = ElementHolding(manifest, "SMI/2005/WindowsSettings\">true/pm");
  EXPECT_NE(older.find("<dpiAware "), std::string_view::npos) << manifest;
}

// The shipped program works in UTF-8, so every file name fits in the list's
// bytes (Windows 10 1903 and later honour it); the element sits in its 2019
// namespace, where Windows looks for it.
TEST_F(BuiltProgramTest, ManifestMakesUtf8TheProcessCodePage) {
  const std::string_view manifest = Manifest();
  const std::string_view setting = ElementHolding(manifest, "SMI/2019/WindowsSettings\">UTF-8<");
  EXPECT_NE(setting.find("<activeCodePage "), std::string_view::npos) << manifest;
}

// The processor the image itself is built for, from its PE header's machine
// field, in the manifest's words; empty when unreadable or unknown.
std::string ProcessorOfImage(const std::string& path) {
  std::ifstream image(path, std::ios::binary);
  IMAGE_DOS_HEADER dos{};
  if (!image.read(reinterpret_cast<char*>(&dos), sizeof dos) || dos.e_magic != IMAGE_DOS_SIGNATURE) return {};
  DWORD signature = 0;
  IMAGE_FILE_HEADER header{};
  image.seekg(dos.e_lfanew);
  if (!image.read(reinterpret_cast<char*>(&signature), sizeof signature) || signature != IMAGE_NT_SIGNATURE ||
      !image.read(reinterpret_cast<char*>(&header), sizeof header)) {
    return {};
  }
  switch (header.Machine) {
    case IMAGE_FILE_MACHINE_AMD64:
      return "amd64";
    case IMAGE_FILE_MACHINE_I386:
      return "x86";
    default:
      return {};
  }
}

// The program's own identity is the first assemblyIdentity; the common
// controls' dependency after it may say "*". Windows' side-by-side loader
// refuses to start a program whose manifest names another processor.
TEST_F(BuiltProgramTest, ManifestNamesTheProcessorOfTheImage) {
  const std::string processor = ProcessorOfImage(test_support::BuiltProgramPath());
  ASSERT_FALSE(processor.empty()) << "no known machine in the PE header of "
                                  << test_support::BuiltProgramPath();
  const std::string_view manifest = Manifest();
  const std::size_t identityAt = manifest.find("<assemblyIdentity");
  ASSERT_NE(identityAt, std::string_view::npos) << manifest;
  const std::string_view own = manifest.substr(identityAt, manifest.find("/>", identityAt) - identityAt);
  EXPECT_NE(own.find("processorArchitecture=\"" + processor + "\""), std::string_view::npos) << own;
}

}  // namespace
