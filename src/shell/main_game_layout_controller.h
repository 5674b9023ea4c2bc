#pragma once

#include <string>

#include "shell/game_session.h"

namespace Halvenor {

struct GameSettings {
  std::string saveServerBaseUrl;
  DeveloperContacts developer;
};

/// The hub of the game, on the object that holds the profile and the windows. It owns the session with its one player,
/// lets that player in past the consent, the save and the name, and wires every button and window to its handler.
class MainGameLayoutController : public Component {
 public:
  /// The services and the tables must outlive it.
  MainGameLayoutController(SceneObject& object, const HostServices& host, const GameTables& tables,
                           const GameSettings& settings)
      : Component(object), developer_(settings.developer), session_(host, tables, settings.saveServerBaseUrl) {}
  MainGameLayoutController(const MainGameLayoutController&) = delete;
  MainGameLayoutController& operator=(const MainGameLayoutController&) = delete;

  /// The game is quitting: a save that failed is tried once more. Gives its failure if it fails again, for the host to
  /// tell the player before the game ends, while the services are still there.
  std::optional<SaveWriteResult> FinishSaving() { return session_.RetryFailedSave(); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void BindProfileButtons();
  void BindDialogEvents();
  void BindPanelEvents();

  /// Calls `handler` with the session and the event's arguments, when the scene has `source`.
  template <typename Source, typename SourceEvent, typename Handler>
  void Route(Source* source, SourceEvent Source::* event, Handler handler) {
    if (source != nullptr) Listen(source->*event, std::bind_front(handler, std::ref(session_)));
  }

  /// Where start-up goes on once the player has read of a save set aside.
  enum class SetAsideNotice { None, BeforeConsent, AfterLoad };

  void PassPrivacyGate();
  void ShowPrivacyConsentGate() const;
  void HandlePrivacyAccepted();
  void HandlePrivacyRejected() const;
  void ContinueAfterPrivacyConsent();
  void InitializePlayerState();
  /// The blocked state, the name dialog, or the profile with its routines.
  void ShowWhatTheLoadDecided();
  /// Opens the window, alone on the screen, on a save set aside that the player has not been told of. False when there
  /// is none, or the scene has no such window.
  bool ShowSaveSetAside(SetAsideNotice when);
  void HandleSaveSetAsideConfirmed();
  void HandleCreateNameRequested(std::string_view rawName);

  DeveloperContacts developer_;
  bool initialized_ = false;
  SetAsideNotice setAsideNotice_ = SetAsideNotice::None;
  /// The backup that the window names.
  Path shownBackup_;
  GameSession session_;
};

}  // namespace Halvenor
