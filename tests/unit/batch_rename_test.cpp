#include "rename/batch_rename.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/support/code_pages.h"
#include "tests/support/failing_allocation.h"
#include "tests/support/memory_file_system.h"

using batch::BatchRename;
using batch::CompletionNoticeText;
using batch::RunOutcome;
using code_pages::kGbk;
using failing_allocation::FailingAllocation;

namespace {

using Files = MemoryFileSystem::Files;
using Calls = std::vector<std::pair<std::string, std::string>>;

// "k 个文件未能重命名（共 n 个）" in GBK.
std::string FailedLine(const std::string& k, const std::string& n) {
  return k + " \xb8\xf6\xce\xc4\xbc\xfe\xce\xb4\xc4\xdc\xd6\xd8\xc3\xfc\xc3\xfb\xa3\xa8\xb9\xb2 " + n +
         " \xb8\xf6\xa3\xa9";
}

TEST(BatchRenameTest, RenamesInListOrderAndSaysOk) {
  MemoryFileSystem fs(Files{{"D:\\photo\\IMG_0001.JPG", "1"},
                       {"D:\\photo\\IMG_0002.JPG", "2"},
                       {"E:\\scan\\page.png", "3"}});
  const auto result = BatchRename(
      "D:\\photo\\IMG_0001.JPG\r\nD:\\photo\\IMG_0002.JPG\r\nE:\\scan\\page.png\r\n", "trip", kGbk, fs);
  EXPECT_EQ(fs.files, (Files{{"D:\\photo\\trip1.JPG", "1"},
                             {"D:\\photo\\trip2.JPG", "2"},
                             {"D:\\photo\\trip3.JPG", "3"}}));
  EXPECT_EQ(fs.renameCalls, (Calls{{"D:\\photo\\IMG_0001.JPG", "D:\\photo\\trip1.JPG"},
                                   {"D:\\photo\\IMG_0002.JPG", "D:\\photo\\trip2.JPG"},
                                   {"E:\\scan\\page.png", "D:\\photo\\trip3.JPG"}}));
  EXPECT_EQ(fs.notices, std::vector<std::string>{"OK"});
  // Progress after each entry's rename, before the next one's.
  using Progress = MemoryFileSystem::Progress;
  EXPECT_EQ(fs.progress, (std::vector<Progress>{{1, 3, 1}, {2, 3, 2}, {3, 3, 3}}));
  EXPECT_EQ(result.outcome, RunOutcome::kFinished);
  EXPECT_EQ(result.attempted, 3);
  EXPECT_EQ(result.failed, 0);
}

TEST(BatchRenameTest, OrderMattersAndAnExistingTargetIsNeverReplaced) {
  MemoryFileSystem fs(Files{{"D:\\p\\b.txt", "b"}, {"D:\\p\\t1.txt", "t1"}});
  BatchRename("D:\\p\\b.txt\r\nD:\\p\\t1.txt", "t", kGbk, fs);
  EXPECT_EQ(fs.files, (Files{{"D:\\p\\b.txt", "b"}, {"D:\\p\\t2.txt", "t1"}}));
  EXPECT_EQ(fs.notices, std::vector<std::string>{"OK\r\n" + FailedLine("1", "2")});
}

TEST(BatchRenameTest, APathListedTwiceMovesOnceThenFails) {
  MemoryFileSystem fs(Files{{"C:\\a\\x.txt", "x"}});
  const auto result = BatchRename("C:\\a\\x.txt\r\nC:\\a\\x.txt", "n", kGbk, fs);
  EXPECT_EQ(fs.files, (Files{{"C:\\a\\n1.txt", "x"}}));
  EXPECT_EQ(fs.renameCalls.size(), 2u);
  EXPECT_EQ(result.failed, 1);
}

TEST(BatchRenameTest, AnEmptyLineFailsAndLaterLinesKeepTheirNumbers) {
  MemoryFileSystem fs(Files{{"C:\\a\\x.txt", "x"}, {"C:\\a\\y.txt", "y"}});
  BatchRename("C:\\a\\x.txt\r\n\r\nC:\\a\\y.txt", "n", kGbk, fs);
  EXPECT_EQ(fs.renameCalls, (Calls{{"C:\\a\\x.txt", "C:\\a\\n1.txt"},
                                   {"", "C:\\a\\n2.txt"},
                                   {"C:\\a\\y.txt", "C:\\a\\n3.txt"}}));
  EXPECT_EQ(fs.files, (Files{{"C:\\a\\n1.txt", "x"}, {"C:\\a\\n3.txt", "y"}}));
  EXPECT_EQ(fs.notices, std::vector<std::string>{"OK\r\n" + FailedLine("1", "3")});
}

TEST(BatchRenameTest, EveryRenameFailingChangesNothingAndStillEndsWithTheNotice) {
  const Files before{{"C:\\a\\x.txt", "x"}, {"C:\\a\\n1.txt", "old1"}, {"C:\\a\\n2.txt", "old2"}};
  MemoryFileSystem fs(before);
  const auto result = BatchRename("C:\\a\\x.txt\r\nC:\\a\\missing.txt", "n", kGbk, fs);
  EXPECT_EQ(fs.files, before);
  EXPECT_EQ(result.failed, 2);
  EXPECT_EQ(fs.notices, std::vector<std::string>{"OK\r\n" + FailedLine("2", "2")});
  // A failed entry is through as well.
  EXPECT_EQ(fs.progress, (std::vector<MemoryFileSystem::Progress>{{1, 2, 1}, {2, 2, 2}}));
}

TEST(BatchRenameTest, AMovedFileIsMovedAgainByALaterEntry) {
  MemoryFileSystem fs(Files{{"D:\\p\\a.txt", "A"}});
  // Entry 1 moves a.txt to n1.txt; entry 2 then names that target as its source.
  BatchRename("D:\\p\\a.txt\r\nD:\\p\\n1.txt", "n", kGbk, fs);
  EXPECT_EQ(fs.files, (Files{{"D:\\p\\n2.txt", "A"}}));
}

TEST(BatchRenameTest, EmptyListRenamesNothingShowsNoNoticeAndTellsTheCaller) {
  MemoryFileSystem fs(Files{{"a", "a"}});
  const auto result = BatchRename("", "n", kGbk, fs);
  EXPECT_EQ(result.outcome, RunOutcome::kListWasEmpty);
  EXPECT_TRUE(fs.renameCalls.empty());
  EXPECT_TRUE(fs.progress.empty());
  EXPECT_TRUE(fs.notices.empty());
}

// Counts without storing anything, so that only the run's own requests for
// memory can be the ones refused. Every rename fails, so that the notice is
// long enough to need memory of its own.
class CountingServices final : public batch::RenameServices {
 public:
  int renames = 0;
  int notices = 0;
  bool RenameFile(batch::TerminatedView, batch::TerminatedView) override {
    ++renames;
    return false;
  }
  void ShowProgress(std::int32_t, std::int32_t) override {}
  void ShowCompletionNotice(batch::TerminatedView) override { ++notices; }
};

// Notes in order what the run asks of its services; `startsRenames` says
// whether the renames can be started at all.
class OrderedServices final : public batch::RenameServices {
 public:
  explicit OrderedServices(bool startsRenames) : startsRenames_(startsRenames) {}
  std::vector<std::string> calls;

  bool RunRenames(batch::RenameJob& job) override {
    if (!startsRenames_) return false;
    calls.emplace_back("start");
    job.RenameAll();
    calls.emplace_back("end");
    return true;
  }
  bool RenameFile(batch::TerminatedView source, batch::TerminatedView) override {
    calls.emplace_back("rename " + std::string(source));
    return source != "b";
  }
  void ShowProgress(std::int32_t done, std::int32_t total) override {
    calls.emplace_back(std::to_string(done) + "/" + std::to_string(total));
  }
  void ShowCompletionNotice(batch::TerminatedView text) override {
    calls.emplace_back("notice " + std::string(text));
  }

 private:
  bool startsRenames_;
};

TEST(BatchRenameTest, TheRenamesRunAsOneJobWhereTheServicesPutItAndTheNoticeComesAfterIt) {
  OrderedServices services(true);
  const auto result = BatchRename("a\r\nb\r\nc", "n", kGbk, services);
  EXPECT_EQ(services.calls,
            (std::vector<std::string>{"start", "rename a", "1/3", "rename b", "2/3", "rename c", "3/3", "end",
                                      "notice OK\r\n" + FailedLine("1", "3")}));
  EXPECT_EQ(result.outcome, RunOutcome::kFinished);
  EXPECT_EQ(result.attempted, 3);
  EXPECT_EQ(result.failed, 1);
}

// A job that cannot be started (no thread to be had) is lack of memory before
// the first rename: nothing renamed, no notice.
TEST(BatchRenameTest, RenamesThatCannotStartRenameNothingAndShowNoNotice) {
  OrderedServices services(false);
  const auto result = BatchRename("a\r\nb", "n", kGbk, services);
  EXPECT_TRUE(services.calls.empty());
  EXPECT_EQ(result.outcome, RunOutcome::kOutOfMemory);
  EXPECT_EQ(result.attempted, 0);
}

// Each request for memory the run makes is refused in turn, until a run makes
// none that is refused: every refusal must end the run before its first
// rename, with no notice, and be reported as lack of memory.
TEST(BatchRenameOutOfMemoryTest, EveryRefusedRequestEndsTheRunBeforeTheFirstRename) {
  const std::string list = "D:\\p\\a.jpg\r\nD:\\p\\b.jpg\r\nD:\\p\\c.jpg\r\nD:\\p\\d.jpg\r\nD:\\p\\e.jpg";
  std::size_t refusedRuns = 0;
  for (std::size_t index = 0;; ++index) {
    SCOPED_TRACE("request " + std::to_string(index) + " refused");
    ASSERT_LT(index, 100u) << "a run that never ends without a refusal";
    CountingServices services;
    batch::RunResult result;
    std::size_t refused = 0;
    {
      const auto failing = FailingAllocation::AtRequest(index);
      result = BatchRename(list, "a base name longer than any short string", kGbk, services);
      refused = failing.Refused();
    }
    if (refused == 0) {
      EXPECT_EQ(result.outcome, RunOutcome::kFinished);
      EXPECT_EQ(services.renames, 5);
      EXPECT_EQ(services.notices, 1);
      break;
    }
    ++refusedRuns;
    EXPECT_EQ(result.outcome, RunOutcome::kOutOfMemory);
    EXPECT_EQ(services.renames, 0);
    EXPECT_EQ(services.notices, 0);
  }
  // The lines, the plan's one block and the notice's room at least.
  EXPECT_GE(refusedRuns, 3u);
}

// 100,000 lines and a 50,000-byte base name need 5 GB for the targets alone:
// with no block that big to be had, nothing is renamed, and a smaller base
// name works right after.
TEST(BatchRenameOutOfMemoryTest, APlanTooBigForMemoryRenamesNothingAndASmallerOneWorksAfter) {
  std::string list;
  for (int i = 0; i < 100'000; ++i) list += "D:\\p\\f" + std::to_string(i) + ".txt\r\n";
  CountingServices services;
  {
    const auto failing = FailingAllocation::OfAtLeast(std::size_t{1} << 30);
    const auto result = BatchRename(list, std::string(50'000, 'n'), kGbk, services);
    EXPECT_EQ(result.outcome, RunOutcome::kOutOfMemory);
    // A 64-bit size counts the 5 GB and asks for them; a 32-bit one cannot
    // hold the count, so the plan is refused before anything is asked for.
    const bool countable = std::numeric_limits<std::size_t>::max() / 100'000 > 50'000;
    EXPECT_EQ(failing.Refused(), countable ? 1u : 0u);
  }
  EXPECT_EQ(services.renames, 0);
  EXPECT_EQ(services.notices, 0);

  const auto result = BatchRename(list, "n", kGbk, services);
  EXPECT_EQ(result.outcome, RunOutcome::kFinished);
  EXPECT_EQ(services.renames, 100'000);
  EXPECT_EQ(services.notices, 1);
}

TEST(CompletionNoticeTextTest, SaysOkAloneOnlyWhenNothingFailed) {
  EXPECT_EQ(CompletionNoticeText(0, 0), "OK");
  EXPECT_EQ(CompletionNoticeText(0, 12), "OK");
  EXPECT_EQ(CompletionNoticeText(3, 12), "OK\r\n" + FailedLine("3", "12"));
}

}  // namespace
