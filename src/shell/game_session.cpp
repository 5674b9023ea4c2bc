#include "shell/game_session.h"

#include <algorithm>

#include "base/text.h"
#include "shell/save_set_aside_dialog.h"

namespace Halvenor {
namespace {

constexpr Duration kLocalSaveUploadQuietPeriod = 2s;
constexpr Duration kFailedSaveRetryInterval = 5s;

Routine<> RetryFailedSaveRoutine(GameSession& session) {
  for (bool done = false; !done;) {
    co_await Wait(kFailedSaveRetryInterval);
    done = !session.RetryFailedSave();
  }
}

/// Whether `backups` name `backup`, whichever way its directory is written.
bool IsAmong(const std::vector<Path>& backups, const Path& backup) {
  return std::ranges::any_of(backups, [&](const Path& each) { return each.filename() == backup.filename(); });
}

template <typename Panel, typename... Arguments>
void Bind(Panel* panel, Arguments&&... arguments) {
  if (panel != nullptr) panel->Bind(std::forward<Arguments>(arguments)...);
}

}  // namespace

GameSession::GameSession(const HostServices& hostServices, const GameTables& gameTables,
                         std::string_view saveServerBaseUrl)
    : host(hostServices),
      tables(gameTables),
      localSave(host),
      server(host.http, host.application, host.log, saveServerBaseUrl),
      serverClock(host.clock),
      routines{.scope = RoutineScope(host.scheduler)} {}

bool GameSession::CanUseGameplay() const {
  if (mode == PlayMode::Blocked) {
    screen.messages.ShowFailure(kDataAnomalyMessage);
  } else if (!state.identity.HasCreatedName()) {
    screen.AskForName(kNameRequiredMessage);
  }
  return HasPlayableCharacter();
}

SaveWriteResult GameSession::SaveCurrentState() {
  SaveWriteResult result = localSave.Save(state);
  if (!result.succeeded && !IsBlank(result.error)) screen.messages.ShowFailure(result.error);
  Record(result);
  return result;
}

UploadSaveSource GameSession::UploadSource() {
  // The upload saves the one player, the one that a retry saves again.
  return {.save =
              [this](PlayerState& player) {
                SaveWriteResult result = localSave.Save(player);
                Record(result);
                return result;
              },
          .read =
              [this] {
                EncryptedPayloadResult file = localSave.TryReadEncryptedPayload();
                // A file that was spoilt or lost since the save is set aside and written again at once.
                if (!file.succeeded) Record(localSave.Save(state));
                return file;
              }};
}

std::optional<SaveWriteResult> GameSession::RetryFailedSave() {
  if (lastFailure_) RecordSave(localSave.Save(state));
  return lastFailure_;
}

std::vector<Path> GameSession::UntoldBackups() {
  std::vector<Path> untold = localSave.UnannouncedBackups();
  std::erase_if(untold, [&](const Path& backup) { return IsAmong(told_, backup); });
  return untold;
}

std::optional<Path> GameSession::UntoldBackup() {
  const std::vector<Path> untold = UntoldBackups();
  return untold.empty() ? std::nullopt : std::optional(untold.front());
}

void GameSession::TellOfUntoldSetAsides() {
  if (const std::vector<Path> untold = UntoldBackups(); !untold.empty()) TellInPassing(untold);
}

void GameSession::NoteToldOf(const Path& backup) {
  told_.push_back(backup);
  EndNotesOnceTold();
}

void GameSession::TellInPassing(const std::vector<Path>& backups) {
  // Every set-aside in play comes with the running character written again, so a passing word is enough. Until it has
  // been on the screen, the next start tells of the backup in its window, even one that the player read of before.
  std::erase_if(told_, [&](const Path& backup) { return IsAmong(backups, backup); });
  inPassing_.insert(inPassing_.end(), backups.begin(), backups.end());
  screen.messages.ShowFloatingText(kSaveSetAsideMessage, kNeutralFloatingTextColor);
  nextFrame_ = screen.messages.AfterNextFrame(std::string(kSaveSetAsideMessage), [this](bool shown) {
    if (shown) told_.insert(told_.end(), inPassing_.begin(), inPassing_.end());
    inPassing_.clear();
    EndNotesOnceTold();
  });
}

void GameSession::EndNotesOnceTold() {
  if (!told_.empty() && localSave.NoteBackupsAnnounced(told_)) told_.clear();
}

void GameSession::Record(const SaveWriteResult& result) {
  RecordSave(result);
  if (lastFailure_ && !routines.saveRetry.Running()) routines.saveRetry = Start(RetryFailedSaveRoutine(*this));
}

void GameSession::RecordSave(const SaveWriteResult& result) {
  if (result.succeeded) lastLocalSaveRealtime_ = host.clock.SinceStartup();
  lastFailure_.reset();
  // Only a named character that may be played is saved at all.
  if (!result.succeeded && HasPlayableCharacter()) lastFailure_ = result;
  // A save may also have brought into its backup the files of a set-aside that the player has read of.
  if (result.setAsideInto) {
    TellInPassing({*result.setAsideInto});
  } else {
    EndNotesOnceTold();
  }
  if (result.succeeded) saveWritten.Raise();
}

bool GameSession::IsLocalSaveUploadQuietPeriodActive() const { return LocalSaveUploadQuietPeriodLeft() > 0s; }

Duration GameSession::LocalSaveUploadQuietPeriodLeft() const {
  if (!lastLocalSaveRealtime_) return {};
  return std::max(*lastLocalSaveRealtime_ + kLocalSaveUploadQuietPeriod - host.clock.SinceStartup(), Duration::zero());
}

void GameSession::Refresh(std::initializer_list<Window*> windows) const {
  screen.profile.Refresh(state, tables);
  GameScreen::RefreshWindows(windows);
}

void GameSession::ReplacePlayerState(PlayerState replacement) {
  routines.scope.StopAll();
  screen.ForgetPlayer();
  state = std::move(replacement);
  mode = PlayMode::Online;
  uploadedBeforeDraw.reset();
  lastFailure_.reset();
  serverClock.Clear();
  RebindPanelsToCurrentPlayerState();
  Refresh();
}

void GameSession::RebindPanelsToCurrentPlayerState() {
  Bind(screen.equipmentPanel, state, tables.equipment);
  Bind(screen.backpackPanel, state, tables.skills);
  Bind(screen.mapPanel, state, tables);
  Bind(screen.forbiddenLandPanel, state, tables.realms);
  Bind(screen.guardPanel, state);
  Bind(screen.fairyPetPanel, state);
  Bind(screen.originLandBattlePanel, SecretRealmBattleMode::OriginLand, state, tables, timeClient, TimeSource());
  Bind(screen.skillPanel, state, tables.skills);
  Bind(screen.cavePanel, state, timeClient);
  Bind(screen.marketPanel, state);
  Bind(screen.lotteryPanel, state, tables.skills);
}

std::function<std::int64_t()> GameSession::TimeSource() const {
  return [this] { return serverClock.GetEstimatedServerUnixSeconds(); };
}

}  // namespace Halvenor
