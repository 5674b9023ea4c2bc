/*
 * Checks that one holder at a time can have a data directory, that an unusable path is refused
 * with a message naming the obstacle, and how the default location follows from the environment.
 * The cases on disk each work inside a temporary directory of their own.
 */
#include "host/data_directory.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "host/host_error.h"
#include "support/temporary_directory.h"

namespace Halvenor {
namespace {

TEST(DataDirectory, OneGameHoldsItAtATimeHoweverItIsSpelled) {
  const TemporaryDirectory temporary;
  // Neither of these two levels exists yet, so taking the directory has to cope with missing
  // parents.
  const Path root = temporary.Root() / "new/青岚渺境";
  {
    // Appending an empty path leaves a trailing separator, which Root() must not keep. The "."
    // below is another spelling of the same directory and must meet the same hold.
    const DataDirectory first(root / "");
    EXPECT_EQ(first.Root(), root);
    EXPECT_THROW(DataDirectory(root / "."), HostError);
  }
  // The first holder ended with the block above, so its destructor must have given the directory
  // up. The braces matter: with parentheses this statement would declare a variable named root.
  EXPECT_NO_THROW(DataDirectory{root});
}

TEST(DataDirectory, DeletingItsFilesDoesNotLetASecondGameIn) {
  const TemporaryDirectory temporary;
  const DataDirectory first(temporary.Root());
  // Everything inside goes while the hold lasts, so the hold may not depend on a file that a
  // newcomer could simply create again.
  for (const auto& entry : std::filesystem::directory_iterator(temporary.Root())) std::filesystem::remove_all(entry);
  EXPECT_THROW(DataDirectory{temporary.Root()}, HostError);
}

TEST(DataDirectory, ThePlayerIsToldWhatIsInTheWay) {
  const TemporaryDirectory temporary;
  const Path file = temporary.Root() / "file";
  std::ofstream(file) << "x";
  // The target is never created, so this link dangles.
  std::filesystem::create_directory_symlink(temporary.Root() / "nowhere", temporary.Root() / "link");
  std::filesystem::create_symlink(file, temporary.Root() / "link to file");
  const struct {
    Path root;
    std::string reason;
  } cases[]{
      {file, "这个路径是一个文件，不是文件夹。"},
      {file / "inner", "这个路径的上一级是一个文件，不是文件夹。"},
      {temporary.Root() / "link", "这个路径是一个失效的链接，它指向的位置不存在。"},
      {temporary.Root() / "link to file", "这个路径是一个文件，不是文件夹。"},
  };
  for (const auto& [root, reason] : cases) {
    try {
      const DataDirectory directory(root);
      ADD_FAILURE() << root << " was taken";
    } catch (const HostError& error) {
      EXPECT_THAT(error.ForPlayer().text, testing::HasSubstr(root.string())) << root;
      EXPECT_THAT(error.ForPlayer().text, testing::HasSubstr(reason)) << root;
    }
  }
}

TEST(DataDirectory, TheDefaultFollowsTheEnvironment) {
  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(DefaultDataDirectory(), "/data/Halvenor/青岚渺境");
  // An empty variable counts as unset, so the path now starts from HOME. It stays empty below,
  // which leaves no base at all once HOME is gone.
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(DefaultDataDirectory(), "/home/player/.local/share/Halvenor/青岚渺境");
  unsetenv("HOME");
  EXPECT_THROW(DefaultDataDirectory(), HostError);
}

}  // namespace
}  // namespace Halvenor
