// The manifest built into the program names the processor the program was
// built for, as Windows' side-by-side loader expects of an application.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/directory_of.h"
#include "app/program_directory.h"

namespace {

// <build>\app\BatchRename.exe next to <build>\tests\<this test>.exe.
std::string ProgramExe() {
  const batch::Text testsDirectory(app::DirectoryOf(app::ProgramPath(nullptr)));
  const batch::Text buildDirectory(app::DirectoryOf(testsDirectory.substr(0, testsDirectory.size() - 1)));
  return buildDirectory + "app\\BatchRename.exe";
}

struct Module {
  HMODULE handle;
  ~Module() {
    if (handle != nullptr) FreeLibrary(handle);
  }
};

TEST(ProgramManifestTest, NamesTheProcessorOfThisBuild) {
  const Module program{LoadLibraryExA(ProgramExe().c_str(), nullptr,
                                      LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)};
  ASSERT_NE(program.handle, nullptr) << ProgramExe() << " error " << GetLastError();
  const HRSRC found = FindResourceA(program.handle, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));  // RT_MANIFEST
  ASSERT_NE(found, nullptr);
  // Resource memory belongs to the module: nothing to free.
  const auto* bytes = static_cast<const char*>(LockResource(LoadResource(program.handle, found)));
  ASSERT_NE(bytes, nullptr);
  const std::string manifest(bytes, SizeofResource(program.handle, found));

  // The program's own identity is the first assemblyIdentity; the common
  // controls' dependency after it may say "*".
  const std::size_t identity = manifest.find("<assemblyIdentity");
  ASSERT_NE(identity, std::string::npos);
  const std::string own = manifest.substr(identity, manifest.find("/>", identity) - identity);
  const std::string expected = std::string("processorArchitecture=\"") + BATCH_RENAME_MANIFEST_PROCESSOR + "\"";
  EXPECT_NE(own.find(expected), std::string::npos) << own;
}

}  // namespace
