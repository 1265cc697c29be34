// The icon of the built program, read from its .exe as Windows reads it: it
// decodes at every size the window and the shell ask for.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/directory_of.h"
#include "app/program_directory.h"
#include "app/resource_ids.h"

namespace {

// The program is built beside the tests: <build>\app\BatchRename.exe next to
// <build>\tests\<this test>.exe.
std::string ProgramExe() {
  const batch::Text testsDirectory(app::DirectoryOf(app::ProgramPath(nullptr)));
  const batch::Text buildDirectory(app::DirectoryOf(testsDirectory.substr(0, testsDirectory.size() - 1)));
  return buildDirectory + "app\\BatchRename.exe";
}

class ProgramIconTest : public testing::Test {
 protected:
  void SetUp() override {
    module_ = LoadLibraryExA(ProgramExe().c_str(), nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module_, nullptr) << ProgramExe() << " error " << GetLastError();
  }
  void TearDown() override {
    if (module_ != nullptr) FreeLibrary(module_);
  }

  HMODULE module_ = nullptr;
};

TEST_F(ProgramIconTest, DecodesAtTheLargeTheSmallAndTheShellSize) {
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

}  // namespace
