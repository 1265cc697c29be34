// Where the tests of the built program find it: <build>\app\BatchRename.exe,
// next to <build>\tests\<the test>.exe.
#pragma once

#include <string>

#include "app/directory_of.h"
#include "app/program_directory.h"
#include "ui/text/code_page.h"

namespace test_support {

inline std::string BuiltProgramPath() {
  const batch::LeadBytes leadBytes = ui::SystemLeadBytes();
  const batch::Text testsDirectory(app::DirectoryOf(app::ProgramPath(nullptr), leadBytes));
  const batch::Text buildDirectory(
      app::DirectoryOf(testsDirectory.substr(0, testsDirectory.size() - 1), leadBytes));
  return buildDirectory + "app\\BatchRename.exe";
}

}  // namespace test_support
