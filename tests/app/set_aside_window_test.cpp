#include "app/connected_game.h"
#include "base/text.h"
#include "save/save_store.h"

namespace Halvenor {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::string_view kEllipsis = "…";

/// The game's backups in `directory`.
std::vector<Path> Backups(const Path& directory) {
  std::vector<Path> backups;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    if (entry.path().filename().string().starts_with("backup-")) backups.push_back(entry.path());
  }
  return backups;
}

TEST_F(Journey, ABackupDeepInALongPathIsNamedWholeAndOnlyThePathsMiddleIsLeftOut) {
  // More than 500 characters: five folders of 92, in 216 bytes each, as a player might name their notes.
  const std::string poem = "山中无甲子寒尽不知年青山不墨千秋画绿水无弦万古琴月落乌啼霜满";
  Path data = directory.Root();
  for (int depth = 1; depth <= 5; ++depth)
    data /= Concat("第", depth, "层-", poem, poem, "-cultivation-notes-old-saves");
  data /= "青岚渺境";
  ASSERT_GT(DecodeUtf8(data.string()).size(), 500U);
  std::filesystem::create_directories(data);
  game.emplace(data, server, serverClock, Champion());
  game.reset();
  ASSERT_TRUE(std::filesystem::remove(data / kGuardFileName));
  game.emplace(data, server, serverClock, std::nullopt);

  const std::vector<Path> backups = Backups(data);
  ASSERT_EQ(backups.size(), 1U);
  const std::string backup = backups.front().string();
  const std::string shown = game->TextAt("SaveSetAsideDialog/Panel/BackupCard/PathText");
  EXPECT_THAT(game->ScreenTexts(), ElementsAre("存档备份", kSaveSetAsideMessage, "备份所在的文件夹", shown, "确定"));
  EXPECT_THAT(game->ClippedLabels(), IsEmpty());

  // One gap, with the path's own start before it and its own end after it.
  const std::size_t gap = shown.find(kEllipsis);
  ASSERT_NE(gap, std::string::npos) << shown;
  const std::string start = shown.substr(0, gap);
  const std::string end = shown.substr(gap + kEllipsis.size());
  EXPECT_EQ(end.find(kEllipsis), std::string::npos) << shown;
  EXPECT_THAT(backup, StartsWith(start));
  EXPECT_THAT(backup, EndsWith(end));
  // The root and the first folder; the backup's own name and, as there is room, the folders nearest it.
  EXPECT_THAT(start, StartsWith((*data.begin() / *std::next(data.begin())).string() + "/"));
  EXPECT_THAT(end, EndsWith(Concat("/", data.parent_path().filename().string(), "/青岚渺境/",
                                   backups.front().filename().string())));
}

}  // namespace
}  // namespace Halvenor
