#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "app/connected_game.h"
#include "host/disk_file_system.h"
#include "support/message_colors.h"
#include "uikit/label.h"

// What the journeys of a save set aside share: the window that tells of it, the backups it leaves, and the runs that
// stop at every file operation.
namespace Halvenor {

/// A champion that the test can tell from the others.
inline PlayerState Marked(std::int64_t crystals) {
  PlayerState player = Champion();
  player.crystals = crystals;
  return player;
}

inline constexpr std::string_view kSetAsideWindow = "SaveSetAsideDialog";
inline constexpr std::string_view kSetAsideConfirm = "SaveSetAsideDialog/Panel/ConfirmButton";

/// Whether a floating message under `messages` says, in the neutral colour, that the save was set aside.
inline bool ShowsSetAsideWord(const SceneObject& messages) {
  return std::ranges::any_of(messages.Children(), [](const auto& message) {
    const auto* label = message->template Get<Label>();
    return message->IsActive() && label != nullptr && label->Text() == kSaveSetAsideMessage &&
           label->Style().color == kShownNeutral;
  });
}

inline bool ShowsSetAsideWord(ConnectedGame& game) { return ShowsSetAsideWord(game.driver.Find("FloatingTextRoot")); }

/// Names a newcomer, and brings back through 设置 → 恢复 the character that uploaded under `saveCode` after setting the
/// recovery password "open sesame".
inline void RestoreFromTheServer(ConnectedGame& game, const std::string& saveCode) {
  game.Name("过客");
  game.Play({"SettingsButton"});
  game.Fill("DownloadSaveCodeInput", saveCode);
  game.Fill("DownloadPasswordInput", "open sesame");
  game.Play({"DownloadSaveButton"});
}

/// The game's backups in `directory`, with what each holds.
inline std::map<std::string, std::set<std::string>> GameBackups(const Path& directory) {
  std::map<std::string, std::set<std::string>> backups;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    if (!IsBackupName(name)) continue;
    for (const auto& file : std::filesystem::directory_iterator(entry))
      backups[name].insert(DiskFileSystem().Read(file));
  }
  return backups;
}

/// The one backup of the game in `directory`.
inline Path OnlyBackup(const Path& directory) {
  const auto backups = GameBackups(directory);
  return backups.size() == 1 ? directory / backups.begin()->first : Path();
}

/// What the next two starts on a disk show, with 确定 pressed in each window, and the power cut between them.
struct NextTwoStarts {
  int windows = 0;
  /// Whether the first start, past its window, plays on with the character of `name` at `realm`, and the second too.
  bool kept = false;
  bool keptAgain = false;
  bool asksForName = false;
  /// The game's backups left on the disk at the end, empty ones too, and the files in them.
  std::size_t backups = 0;
  std::set<std::string> backedUp;
};

inline NextTwoStarts StartTwice(Journey& journey, FakeFileSystem disk, std::string_view name, int realm) {
  NextTwoStarts next;
  for (int start = 0; start < 2; ++start) {
    // What the first start did must hold without the names it never synced.
    if (start > 0) disk.CutPower();
    journey.Start(std::nullopt, &disk);
    ConnectedGame& game = *journey.game;
    if (game.IsVisible(kSetAsideWindow)) {
      ++next.windows;
      game.Play({kSetAsideConfirm});
    }
    const bool plays =
        game.IsVisible("ProfilePanel") && game.TextAt("NameInfo") == name && game.Saved().realm.index == realm;
    (start == 0 ? next.kept : next.keptAgain) = plays;
    if (start == 0) next.asksForName = game.IsVisible("CreateNameDialog");
  }
  journey.game.reset();
  for (const auto& [file, contents] : disk.Files()) {
    if (IsBackupName(file.parent_path().filename().string())) next.backedUp.insert(contents);
  }
  next.backups = std::ranges::count_if(disk.List(journey.directory.Root()),
                                       [](const Path& entry) { return IsBackupName(entry.filename().string()); });
  return next;
}

/// Runs `play` on a copy of `prepared` that stops for good after each count of file operations in turn, ends the run
/// there, and hands `check` each way in which the next start can find the disk, with what the next two starts show.
inline void AtEveryStop(
    Journey& journey, const FakeFileSystem& prepared, std::string_view name, int realm,
    const std::function<void(FakeFileSystem& disk, int count)>& play,
    const std::function<void(const FakeFileSystem& aftermath, const NextTwoStarts& next, bool stopped)>& check) {
  // Most stops leave one of a few disks, and a start is slow.
  std::map<std::map<Path, std::string>, NextTwoStarts> starts;
  for (int count = 0; !testing::Test::HasFailure(); ++count) {
    SCOPED_TRACE(Concat("stopping after ", count));
    FakeFileSystem disk = prepared;
    play(disk, count);
    journey.game->Kill();
    journey.game.reset();
    for (const FakeFileSystem& aftermath : Aftermaths(disk)) {
      auto [next, isNew] = starts.try_emplace(aftermath.Files());
      if (isNew) next->second = StartTwice(journey, aftermath, name, realm);
      check(aftermath, next->second, disk.Faulted());
    }
    if (!disk.Faulted()) break;
  }
}

}  // namespace Halvenor
