#include "host/data_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <utility>

#include "host/host_error.h"
#include "support/temporary_directory.h"

namespace Halvenor {
namespace {

TEST(DataDirectory, OneGameHoldsItAtATimeHoweverItIsSpelled) {
  const TemporaryDirectory temporary;
  const Path root = temporary.Root() / "new/青岚渺境";
  {
    const DataDirectory first(root / "");
    EXPECT_EQ(first.Root(), root);
    EXPECT_THROW(DataDirectory(root / "."), HostError);
  }
  EXPECT_NO_THROW(DataDirectory{root});
}

TEST(DataDirectory, DeletingItsFilesDoesNotLetASecondGameIn) {
  const TemporaryDirectory temporary;
  const DataDirectory first(temporary.Root());
  for (const auto& entry : std::filesystem::directory_iterator(temporary.Root())) std::filesystem::remove_all(entry);
  EXPECT_THROW(DataDirectory{temporary.Root()}, HostError);
}

TEST(DataDirectory, TellsThePlayerWhatIsInTheWay) {
  const TemporaryDirectory temporary;
  const Path file = temporary.Root() / "file";
  std::ofstream{file} << "not a folder";
  std::filesystem::create_symlink(temporary.Root() / "gone", temporary.Root() / "link");
  const std::pair<Path, std::string_view> cases[]{
      {file, "这个路径是一个文件，不是文件夹。"},
      {file / "青岚渺境", "这个路径的上一级是一个文件，不是文件夹。"},
      {temporary.Root() / "link", "这个路径是一个失效的链接，它指向的位置不存在。"},
  };
  for (const auto& [root, reason] : cases) {
    try {
      const DataDirectory refused(root);
      ADD_FAILURE() << root << " was taken";
    } catch (const HostError& error) {
      EXPECT_NE(error.ForPlayer().text.find(reason), std::string::npos) << root << ": " << error.ForPlayer().text;
      EXPECT_NE(error.ForPlayer().text.find(root.string()), std::string::npos) << root;
    }
  }
}

TEST(DataDirectory, TheDefaultFollowsTheEnvironment) {
  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(DefaultDataDirectory(), "/data/Halvenor/青岚渺境");
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(DefaultDataDirectory(), "/home/player/.local/share/Halvenor/青岚渺境");
  unsetenv("HOME");
  EXPECT_THROW(DefaultDataDirectory(), HostError);
}

}  // namespace
}  // namespace Halvenor
