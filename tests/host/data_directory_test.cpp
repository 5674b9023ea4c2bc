#include "host/data_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>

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
