// The C++ runtime's answers to requests that cannot be met, as the program
// is linked: a size past what a container can hold is lack of memory, which
// the window reports before any file is renamed.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

namespace {

TEST(ImpossibleSizes, EndAsLackOfMemory) {
  std::string text;
  EXPECT_THROW(text.resize(text.max_size() + 1), std::bad_alloc);
  EXPECT_THROW(text.reserve(text.max_size() + 1), std::bad_alloc);
  std::vector<char> bytes;
  EXPECT_THROW(bytes.reserve(bytes.max_size() + 1), std::bad_alloc);
  EXPECT_TRUE(text.empty());
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
