#pragma once

#include <optional>
#include <string_view>

#include "base/event.h"
#include "online/save_upload_client.h"
#include "online/server_clock.h"
#include "online/server_time_client.h"
#include "platform/host_services.h"
#include "save/local_save_service.h"
#include "shell/game_screen.h"

namespace Halvenor {

inline constexpr std::string_view kDataAnomalyMessage = "数据异常";
inline constexpr std::string_view kOnlineSaveBusyMessage = "存档同步中，请稍后";
inline constexpr std::string_view kNameRequiredMessage = "请先创建名字";

enum class PlayMode {
  Online,
  /// The server refused this version of the game. Play goes on, and only uploading stays possible.
  UploadOnly,
  /// The save could not be read, or the server locked it. Nothing is played or uploaded.
  Blocked,
};

/// A save that the server was given before a draw: its code, and the lottery points spent by then. The server draws on
/// the counters that it holds for that code.
struct DrawUpload {
  std::string saveCode;
  std::int64_t spentPoints = 0;

  bool operator==(const DrawUpload&) const = default;
};

/// The shell's routines. Of each named kind, at most one runs at a time.
struct ShellRoutines {
  RoutineScope scope;
  RoutineHandle ascend;
  RoutineHandle upload;
  RoutineHandle redeem;
  RoutineHandle recoveryPassword;
  RoutineHandle saveDownload;
  RoutineHandle saveStatus;
  RoutineHandle autoUpload;
  RoutineHandle forbiddenLand;
  RoutineHandle lotteryDraw;
  RoutineHandle lotteryConfig;
  RoutineHandle saveRetry;

  /// The busy rule: these five never overlap, and the background routines keep out of their way.
  bool IsOnlineSaveOperationInProgress() const {
    return upload.Running() || redeem.Running() || recoveryPassword.Running() || saveDownload.Running() ||
           lotteryDraw.Running();
  }
};

/// What the controller's collaborators share: the one player, the screen, the save and the way to the server.
class GameSession {
 public:
  GameSession(const HostServices& hostServices, const GameTables& gameTables, std::string_view saveServerBaseUrl);

  const HostServices host;
  const GameTables& tables;
  /// Windows and requests point at it, so it is replaced only through `ReplacePlayerState`.
  PlayerState state;
  PlayMode mode = PlayMode::Online;
  /// What this state's last upload before a draw gave the server; none before its first draw of the run.
  std::optional<DrawUpload> uploadedBeforeDraw;
  GameScreen screen;
  LocalSaveService localSave;
  ServerConnection server;
  ServerTimeClient timeClient{server};
  ServerClock serverClock;
  ShellRoutines routines;

  /// True for a named character whose save is not blocked.
  bool HasPlayableCharacter() const { return mode != PlayMode::Blocked && state.identity.HasCreatedName(); }

  /// The gate of every entry and action. When it refuses, it tells the player why.
  bool CanUseGameplay() const;

  /// The one local save. A failure is shown to the player as well as returned, and the save is tried again every few
  /// seconds until one succeeds, so that room on the disk that comes back loses nothing. Each save that had to be set
  /// aside is told of in passing.
  SaveWriteResult SaveCurrentState();

  /// The same save path for an upload, which reports its failures itself, and its read of the file: a read that finds
  /// the file gone or set aside is tried again as a failed save is.
  UploadSaveSource UploadSource();

  /// Tries once more, and without a word, a save that failed, as when the game quits. Gives its failure when one is
  /// still left to try.
  std::optional<SaveWriteResult> RetryFailedSave();

  /// The oldest backup of a save set aside that the player is yet to be told of in this run.
  std::optional<Path> UntoldBackup();
  /// Tells the player in passing of the saves that an earlier run set aside, where no window can.
  void TellOfUntoldSetAsides();
  /// The player has read of `backup`. Its note ends as soon as the files set aside are all in it: at once, or after a
  /// later save.
  void NoteToldOf(const Path& backup);

  /// True right after a save, when the player is probably in the middle of something.
  bool IsLocalSaveUploadQuietPeriodActive() const;
  /// How long that lasts yet: nothing once it is over.
  Duration LocalSaveUploadQuietPeriodLeft() const;
  /// Raised after each save that succeeded, once the file is whole on disk.
  Event<> saveWritten;

  /// Redraws the profile, and those of `windows` that are open.
  void Refresh(std::initializer_list<Window*> windows = {}) const;

  /// Goes online with another player. Every routine is stopped and every window but the settings closed, so that no
  /// answer asked for the old one, and no battle of theirs, can reach the new.
  void ReplacePlayerState(PlayerState replacement);

  void RebindPanelsToCurrentPlayerState();

  /// The server's time as the battle screen reads it.
  std::function<std::int64_t()> TimeSource() const;

  RoutineHandle Start(Routine<> routine) { return routines.scope.Start(std::move(routine)); }

 private:
  /// Records the outcome, and keeps trying a failed save.
  void Record(const SaveWriteResult& result);
  /// Records the outcome, and tells of a save set aside.
  void RecordSave(const SaveWriteResult& result);
  /// The backups of saves set aside that the player is yet to be told of in this run, the oldest first.
  std::vector<Path> UntoldBackups();
  /// Floats the word that saves were set aside into `backups`. The player is told of them once the next frame shows it.
  void TellInPassing(const std::vector<Path>& backups);
  void EndNotesOnceTold();

  std::optional<Duration> lastLocalSaveRealtime_;
  std::optional<SaveWriteResult> lastFailure_;
  /// The backups that the passing word is up for, and those that the player has been told of while their notes stand.
  std::vector<Path> inPassing_;
  std::vector<Path> told_;
  Subscription nextFrame_;
};

}  // namespace Halvenor
