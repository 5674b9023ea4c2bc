/*
 * Drives a connected game through its settings dialog and its other windows, and compares what the
 * player can read and use: the status line, the floating messages, labels and enabled controls.
 * The fixture opens the settings before each test, and its helpers pair a text with its colour so
 * that one comparison covers both. Each test walks a table of rows. In the two tables of steps a
 * row starts from what the rows before it left behind, such as a held request or a filled field,
 * so those rows cannot be reordered or run alone.
 */
#include <ranges>

#include "app/connected_game.h"
#include "base/text.h"
#include "support/message_colors.h"

namespace Halvenor {
namespace {

constexpr std::string_view kStatus = "SettingsDialog/Panel/StatusText";

using Shown = std::pair<std::string, Color>;

/// A champion's game, with the settings open.
struct Settings : Journey {
  // The dialog is already on screen when a test begins, so a test that needs the main screen has
  // to close it first.
  Settings() {
    Start(player);
    game->Play({"SettingsButton"});
  }

  Shown StatusLine() {
    const Label& label = game->Get<Label>(kStatus);
    return {label.Text(), label.Style().color};
  }

  /// The newest floating message, or nothing when none is on screen.
  Shown NewestMessage() {
    // Children are walked from the last to the first, so the newest message is met first; inactive
    // ones are passed over.
    for (const auto& message : std::views::reverse(game->driver.Find("FloatingTextRoot").Children())) {
      if (message->IsActive()) return {message->Get<Label>()->Text(), message->Get<Label>()->Style().color};
    }
    // This empty pair equals the {} of a table row, which lets the copy step check that no message
    // came up.
    return {};
  }

  void Fill(std::string_view field, std::string_view text) { game->Fill(field, text); }

  PlayerState player = Champion();
  // Initialised from player, so it must stay declared after it. Both are ready before the
  // constructor's body runs.
  const std::string saveCode = player.identity.saveCode;
};

// The rows tell one story: the save is uploaded and given a recovery password, wrong input is
// refused, requests are held midway to show their own texts and the refusal of others, and at last
// the save is restored.
TEST_F(Settings, EachRequestSaysWhatItCameToInTheStatusLineAndAMessage) {
  EXPECT_EQ(game->TextAt("VersionButton"), "版本号 1.0.6");
  EXPECT_EQ(game->TextAt("SaveCodeText"), "存档码 " + saveCode);
  EXPECT_EQ(StatusLine().first, "");

  // Each step in turn, with the status line and the floating message after it.
  const std::tuple<std::string_view, std::function<void()>, Shown, Shown> steps[] = {
      {"copy", [&] { game->Play({"CodeSaveCode"}); }, {"存档码已复制", kShownSuccess}, {}},
      {"upload",
       [&] { game->Play({"UploadButton"}); },
       {"上传成功 " + saveCode, kShownSuccess},
       {"上传成功", kShownSuccess}},
      {"wrong code",
       [&] {
         Fill("RedeemCodeInput", "GUESS");
         game->Play({"RedeemButton"});
       },
       {"兑换码错误", kShownFailure},
       {"兑换码错误", kShownFailure}},
      {"short password",
       [&] {
         Fill("RecoveryPasswordInput", "abc");
         game->Play({"SetRecoveryPasswordButton"});
       },
       {"设置失败", kShownFailure},
       {"设置失败", kShownFailure}},
      {"password",
       [&] {
         // Later rows rest on this password: "open wide" is refused against it, and "open sesame"
         // restores the save.
         Fill("RecoveryPasswordInput", "open sesame");
         game->Play({"SetRecoveryPasswordButton"});
       },
       {"恢复密码已设置", kShownSuccess},
       {"恢复密码已设置", kShownSuccess}},
      {"wrong password",
       [&] {
         Fill("DownloadSaveCodeInput", saveCode);
         Fill("DownloadPasswordInput", "open wide");
         game->Play({"DownloadSaveButton"});
       },
       {"存档码或恢复密码错误", kShownFailure},
       {"存档码或恢复密码错误", kShownFailure}},
      {"upload under way",
       [&] {
         // The upload stays unanswered, so the three busy rows that follow meet a request still
         // pending. Starting it puts up no message: the newest one is still that of the wrong
         // password.
         game->Treat(kUploadEndpoint.path, Delivery::Hold);
         game->Play({"UploadButton"});
       },
       {"上传中...", kShownNeutral},
       {"存档码或恢复密码错误", kShownFailure}},
      {"busy redeem",
       [&] {
         Fill("RedeemCodeInput", "GIFT");
         game->Click("RedeemButton");
       },
       {"存档同步中，请稍后", kShownFailure},
       {"存档同步中，请稍后", kShownFailure}},
      {"busy password", [&] { game->Click("SetRecoveryPasswordButton"); }, {"存档同步中，请稍后", kShownFailure}, {}},
      {"busy restore", [&] { game->Click("DownloadSaveButton"); }, {"存档同步中，请稍后", kShownFailure}, {}},
      {"redeem under way",
       [&] {
         // Lifting the hold and waiting lets the pending upload finish. Without that, this redeem
         // would be turned away as busy, like the one before it.
         game->Treat({}, Delivery::Deliver);
         game->Wait(1s);
         // The hold is on the upload endpoint although a code is redeemed, and the status line is
         // expected to stay at 兑换中... The password row below does the same.
         game->Treat(kUploadEndpoint.path, Delivery::Hold);
         game->Play({"RedeemButton"});
       },
       {"兑换中...", kShownNeutral},
       {}},
      {"busy upload", [&] { game->Click("UploadButton"); }, {"存档同步中，请稍后", kShownFailure}, {}},
      {"password under way",
       [&] {
         game->Treat({}, Delivery::Deliver);
         game->Wait(1s);
         game->Treat(kUploadEndpoint.path, Delivery::Hold);
         Fill("RecoveryPasswordInput", "open sesame");
         game->Play({"SetRecoveryPasswordButton"});
       },
       {"设置中...", kShownNeutral},
       {}},
      {"restore under way",
       [&] {
         game->Treat({}, Delivery::Deliver);
         game->Wait(1s);
         game->Treat(kDownloadEndpoint.path, Delivery::Hold);
         // The save code typed for the wrong password is still in its field, so only the password
         // is filled in.
         Fill("DownloadPasswordInput", "open sesame");
         game->Play({"DownloadSaveButton"});
       },
       {"恢复中...", kShownNeutral},
       {}},
      {"restored",
       [&] {
         game->Treat({}, Delivery::Deliver);
         game->Wait(1s);
       },
       {"恢复成功 " + player.identity.playerName, kShownSuccess},
       {"恢复成功", kShownSuccess}},
  };
  for (const auto& [step, act, status, message] : steps) {
    act();
    EXPECT_EQ(StatusLine(), status) << step;
    // An empty message in a row means that none is looked at, except for copy, where it means that
    // none may be on screen.
    if (!message.first.empty() || step == "copy") {
      EXPECT_EQ(NewestMessage(), message) << step;
    }
  }
  // A restore empties both passwords and keeps the code that was typed.
  EXPECT_EQ(game->TextAt("DownloadSaveCodeInput"), saveCode);
  EXPECT_EQ(game->Get<InputField>("DownloadPasswordInput").Text(), "");
  EXPECT_EQ(game->Get<InputField>("RecoveryPasswordInput").Text(), "");
  EXPECT_EQ(game->TextAt("RedeemCodeInput"), "GIFT");
}

TEST_F(Settings, TheRequestsThatTheShellsStateAllowsAreEnabled) {
  // The flags in each row below follow this order, so a control added here needs a flag in every
  // row.
  constexpr auto kControls = std::to_array<std::string_view>(
      {"UploadButton", "RedeemCodeInput", "RedeemButton", "RecoveryPasswordInput", "SetRecoveryPasswordButton",
       "DownloadSaveCodeInput", "DownloadPasswordInput", "DownloadSaveButton"});
  const auto enabled = [&] {
    std::vector<bool> states;
    states.reserve(kControls.size());
    for (const std::string_view control : kControls) states.push_back(game->IsInteractable(control));
    return states;
  };
  // Each state, with the server that leads to it, the opening status line and the eight controls in turn.
  const std::tuple<std::string_view, ServerSettings, Shown, std::vector<bool>> states[] = {
      {"online", {}, {"", kShownNeutral}, {true, true, true, true, true, true, true, true}},
      {"an old version",
       {.minimumClientVersion = "2.0"},
       {"客户端版本过低，请更新游戏", kShownFailure},
       {true, false, false, false, false, false, false, false}},
      {"locked",
       {.lockedSaveCodes = {saveCode}},
       {"数据异常", kShownFailure},
       {false, false, false, false, false, false, false, false}},
  };
  for (const auto& [state, serverSettings, status, controls] : states) {
    // The game starts against a server with default settings, and only then does the server
    // restart with the row's own. The state is thus met by a game that is already running.
    server.Restart();
    Start();
    server.Restart(serverSettings);
    game->Play({"SettingsButton"});
    // The colour counts even when there is no text: the online row expects an empty line in the
    // neutral colour.
    EXPECT_EQ(StatusLine(), status) << state;
    EXPECT_EQ(enabled(), controls) << state;
  }
}

TEST_F(Settings, EachOfTheThirteenWindowsClosesWithATapBesideIt) {
  // The fixture left the settings open, and the first row has to open them itself from the main
  // screen.
  game->Play({"SettingsDialog/Panel/CloseButton"});
  // Each window, with the clicks that open it.
  const std::pair<std::string_view, std::vector<std::string_view>> windows[] = {
      {"SettingsDialog", {"SettingsButton"}},
      {"EquipmentPanel", {"Entry_人物"}},
      {"BackpackPanel", {"Entry_背包"}},
      {"MapPanel", {"Entry_地图"}},
      {"ForbiddenLandPanel", {"Entry_禁地"}},
      {"SecretRealmPanel", {"Entry_秘境"}},
      {"GuardPanel", {"Entry_护卫"}},
      {"FairyPetPanel", {"Entry_仙宠"}},
      {"OriginLandBattlePanel", {"Entry_秘境", "CultivationSanctumButton"}},
      {"SkillPanel", {"Entry_功法"}},
      {"CavePanel", {"Entry_洞府"}},
      {"MarketPanel", {"Entry_坊市"}},
      {"LotteryPanel", {"LotteryButton"}},
  };
  for (const auto& [window, clicks] : windows) {
    for (const std::string_view click : clicks) game->Play({click});
    EXPECT_TRUE(game->IsVisible(window)) << window;
    // One tap must lead back to the main screen, even from OriginLandBattlePanel, which takes two
    // clicks to reach: the next row clicks its entry there.
    game->TapOutside();
    EXPECT_FALSE(game->IsVisible(window)) << window;
    EXPECT_TRUE(game->IsVisible("ProfilePanel")) << window;
  }
}

TEST_F(Settings, TheRareOutcomesOfTheFlowsAreReportedInTheirOwnWords) {
  game->Play({"SettingsDialog/Panel/CloseButton"});
  // Each step, with a label and what it reads after it, and the newest floating message (none: not looked at).
  const std::tuple<std::string_view, std::function<void()>, std::string_view, std::string_view, Shown> steps[] = {
      {"forest without the time",
       [&] {
         // The request for the time stays unanswered, so the panel is caught while it waits.
         game->Treat(kTimeEndpoint.path, Delivery::Hold);
         game->Play({"Entry_禁地"});
       },
       "ForbiddenLandPanel/Panel/StatusText",
       "正在获取服务器时间",
       {}},
      {"lost draw",
       [&] {
         // The hold is lifted and the first panel closed before the draw is set up to be lost.
         // LotteryPanel then stays open for the next row, which clicks only the draw button.
         game->Treat({}, Delivery::Deliver);
         game->Wait(1s);
         game->TapOutside();
         game->Treat(kLotteryDrawEndpoint.path, Delivery::LoseRequest);
         game->Play({"LotteryButton", "DrawOneButton"});
       },
       "LotteryPanel/Panel/DrawOneButton",
       "单抽",
       {"境界不足", kShownFailure}},
      {"a draw for a deleted save, answered without a word",
       [&] {
         game->Treat({}, Delivery::Deliver);
         // The reply has status 200, but its body refuses with a code and carries no text, so the
         // message expected below is in the game's own words.
         game->Answer(kLotteryDrawEndpoint, HttpResponse{.succeeded = true,
                                                         .statusCode = 200,
                                                         .body = R"({"success":false,"errorCode":"SAVE_DELETED"})"});
         game->Play({"DrawOneButton"});
       },
       "CreateNameDialog/Panel/MessageText",
       "创建后名字不能修改",
       {"存档已被管理员删除", kShownFailure}},
  };
  for (const auto& [step, act, path, text, message] : steps) {
    act();
    EXPECT_EQ(game->TextAt(path), text) << step;
    if (!message.first.empty()) {
      EXPECT_EQ(NewestMessage(), message) << step;
    }
  }
}

}  // namespace
}  // namespace Halvenor
