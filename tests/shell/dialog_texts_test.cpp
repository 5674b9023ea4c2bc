/*
 * Pins the exact words, colours and places of what the built game scene shows, from the consent
 * dialog to the profile, the entries and the floating messages. A test first stores consent and a
 * player if it wants to get past the opening dialogs, then starts the scene, clicks and reads
 * labels by their path. Requests fail unless a test puts its own answers in place, so what is
 * shown comes from the local save and the game's own texts. Expected texts are written out here,
 * so a change of wording in the game has to be made here as well.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "online/save_records.h"
#include "platform/crypto.h"
#include "platform/json.h"
#include "save/local_save_service.h"
#include "save/save_envelope.h"
#include "save/save_store.h"
#include "scene/game_scene.h"
#include "shell/privacy_consent.h"
#include "support/message_colors.h"
#include "support/sample_players.h"
#include "support/shipped_tables.h"
#include "support/ui_fixture.h"

namespace Halvenor {
namespace {

constexpr Color kMessageRed{0.72F, 0.08F, 0.06F, 1};

// Neighbouring literals are joined as they stand, so the text breaks where a newline is written in
// it, not where the source line ends.
constexpr std::string_view kSummary =
    "请你在进入游戏前阅读并同意《青岚渺境隐私协议》。\n\n"
    "我们会为了提供游戏基础功能、进度保存、安全校验、问题反馈和必要服务，处理必要的设备运行信息、游戏数据、操作记录和你"
    "主动提供的联系信息。\n\n"
    "我们不会出售你的个人信息。目前游戏未接入广告、统计、支付等第三方 SDK。\n\n"
    "点击“查看完整隐私协议”会在本弹窗内显示完整内容，不会跳转到外部页面。若你不同意本协议，将无法进入游戏。";

// The contact details near the end must match the developer settings of the fixture, from which
// the dialog fills them in.
constexpr std::string_view kFullPolicy =
    "青岚渺境隐私协议\n\n"
    "更新日期：2026年6月1日\n生效日期：2026年6月1日\n\n"
    "《青岚渺境》由个人开发者（山人）提供。我们重视你的个人信息和隐私保护。本协议用于说明我们在你使用游戏及相关服务时，"
    "如何收集、使用、保存和保护相关信息。\n\n"
    "一、我们可能收集的信息\n"
    "1. 设备与运行信息：设备型号、系统版本、应用版本、崩溃或错误日志，用于保障游戏运行、异常排查和安全保护。\n"
    "2. 游戏数据：角色名称、修为、道具、装备、地图进度、兑换记录和设置状态等游戏内数据，用于保存你的游戏进度。\n"
    "3. 操作记录：游戏内必要操作结果和异常状态，用于处理奖励、维护游戏安全和排查问题。\n"
    "4. 联系信息：当你主动通过邮箱、QQ或QQ群联系我们时，我们会使用你提供的信息处理反馈、申诉或客服问题。\n\n"
    "二、我们如何使用信息\n"
    "1. 提供基础游戏功能、保存游戏进度、处理游戏数据恢复。\n"
    "2. 限制异常行为和防止数据篡改。\n"
    "3. 维护游戏安全、排查故障、改进体验和处理用户反馈。\n"
    "4. 在法律法规要求或监管部门依法要求时，履行必要的合规义务。\n\n"
    "三、存储与安全\n"
    "我们会采取合理的技术措施保护相关信息，包括数据加密、校验、防回滚和访问控制。我们会尽力保护你的信息，但无法保证任何"
    "处理或存储方式绝对安全。\n\n"
    "四、第三方SDK\n"
    "当前版本未接入广告、统计、支付、推送等第三方SDK。如未来接入第三方SDK，我们会在协议中更新说明其名称、用途和可能处理"
    "的"
    "信息类型。\n\n"
    "五、未成年人保护\n"
    "未成年人应在监护人同意和指导下使用本游戏。监护人如发现未成年人信息被不当处理，可通过本协议中的联系方式联系我们。\n"
    "\n"
    "六、你的权利\n"
    "你可以通过游戏内功能或联系我们，申请查询、更正、删除相关信息，或反馈隐私保护问题。为保障账号和进度安全，我们可能需"
    "要"
    "你提供必要信息以核验身份。\n\n"
    "七、联系我们\n开发者：山人\n邮箱：sh@example.org\nQQ：10001\nQQ群：20002\n\n"
    "八、协议更新\n"
    "我们可能根据功能变化、法律法规或运营需要更新本协议。更新后会通过游戏内弹窗、网页或其他合理方式提示。";

/// The whole scene, on a device whose every request fails.
struct Texts : UiFixture {
  Texts() {
    // The queue is read afresh in each round, so requests started by a failure are failed too. A
    // test may replace this function with answers of its own.
    answerRequests = [this] {
      while (!http.Pending().empty()) http.Fail();
    };
  }

  // Leaves what an earlier run would have left, consent and a save. It has to run before Start, or
  // the scene opens with the consent dialog.
  void Install(PlayerState player) {
    PrivacyConsent::SavePrivacyConsent(services);
    ASSERT_TRUE(LocalSaveService(services).Save(player).succeeded);
  }

  void Start() { BuildGameScene(hub, services, ShippedTables(), settings); }

  /// The label's own text, tags and all, and its colour.
  std::pair<std::string, Color> LabelAt(std::string_view path) {
    const Label& label = Get<Label>(path);
    return {label.Text(), label.Style().color};
  }

  /// The newest floating message and its colour.
  std::pair<std::string, Color> NewestMessage() {
    // New messages come last among the children. With none on screen the result is an empty pair,
    // which fails a comparison instead of reading past the end.
    const auto messages = driver.Find("FloatingTextRoot").Children();
    if (messages.empty()) return {};
    const Label& label = *messages.back()->Get<Label>();
    return {label.Text(), label.Style().color};
  }

  const GameSettings settings{
      .saveServerBaseUrl = "http://127.0.0.1:5055",
      .developer = {.name = "山人", .email = "sh@example.org", .qq = "10001", .qqGroup = "20002"}};
  SceneObject& hub = root.AddChild("Hub");
};

TEST_F(Texts, TheConsentDialogReadsAsWrittenInEachOfItsStates) {
  Start();
  using Row = std::tuple<std::string_view, std::string_view, std::string_view, Color>;
  // These rows are checked again in each state, since opening the policy or refusing must not
  // change them.
  const std::vector<Row> always = {
      {"shown", "DialogPanel/TitleText", "隐私协议", kBlack},
      {"shown", "DialogPanel/TipText", "请阅读并选择是否同意。不同意将无法进入游戏。", kBlack},
      {"shown", "AcceptButton/LabelText", "同意并进入", kWhite},
      {"shown", "RejectButton/LabelText", "拒绝并退出", kWhite},
  };
  // Text and colour are compared as one pair, and the state is printed with a failure because the
  // same path is checked several times.
  const auto check = [&](std::string_view state, const std::vector<Row>& rows) {
    for (const auto& [when, path, text, colour] : rows) {
      EXPECT_EQ(LabelAt(path), std::pair(std::string(text), colour)) << state << ": " << path;
    }
  };
  // Each state, after the clicks that lead to it.
  const std::tuple<std::string_view, std::vector<std::string_view>, std::vector<Row>> states[] = {
      {"the summary",
       {},
       {{"", "ContentText", kSummary, kBlack},
        {"", "OpenPolicyButton/LabelText", "查看完整隐私协议", kWhite},
        {"", "DialogPanel/MessageText", "", kMessageRed}}},
      {"the full policy",
       {"OpenPolicyButton"},
       {{"", "ContentText", kFullPolicy, kBlack}, {"", "OpenPolicyButton/LabelText", "返回协议摘要", kWhite}}},
      {"back to the summary",
       {"OpenPolicyButton"},
       {{"", "ContentText", kSummary, kBlack}, {"", "OpenPolicyButton/LabelText", "查看完整隐私协议", kWhite}}},
      {"refused",
       {"OpenPolicyButton", "RejectButton"},
       {{"", "DialogPanel/MessageText", "需要同意隐私协议后才能进入游戏", kMessageRed},
        {"", "ContentText", kFullPolicy, kBlack}}},
  };
  // The clicks add up, because the states share one dialog. The last state opens the full policy
  // again before it refuses, which shows that a refusal leaves the policy on screen.
  for (const auto& [state, clicks, rows] : states) {
    for (const std::string_view click : clicks) Click(click);
    check(state, always);
    check(state, rows);
  }
}

TEST_F(Texts, TheConsentDialogKeepsEveryRowOfItsLayout) {
  Start();
  // The panel is 900 by 1450, in the middle of the 1080 by 1920 screen, and each part sits at its place in the panel.
  const Rect panel = BoundsOf("DialogPanel");
  // The margins are (1080 - 900) / 2 = 90 and (1920 - 1450) / 2 = 235.
  EXPECT_EQ(panel, (Rect{90, 235, 900, 1450}));
  const std::pair<std::string_view, Rect> rows[] = {
      {"TitleText", {80, 46, 740, 76}},       {"TipText", {80, 126, 740, 58}},
      {"ContentScroll", {80, 210, 740, 830}}, {"OpenPolicyButton", {170, 1090, 560, 82}},
      {"AcceptButton", {105, 1215, 300, 90}}, {"RejectButton", {495, 1215, 300, 90}},
      {"MessageText", {80, 1330, 740, 58}},
  };
  // A part's place counts from the panel's corner: the title at 80, 46 stands at 170, 281 on the
  // screen.
  for (const auto& [name, place] : rows) {
    const Rect bounds = BoundsOf(Concat("DialogPanel/", name));
    EXPECT_EQ(bounds, (Rect{panel.x + place.x, panel.y + place.y, place.width, place.height})) << name;
  }
}

TEST_F(Texts, TheNameDialogSaysWhatTheShellTellsIt) {
  Start();
  Click("AcceptButton");
  constexpr std::string_view kMessage = "CreateNameDialog/Panel/MessageText";
  EXPECT_EQ(TextAt(kMessage), "创建后名字不能修改");
  // One character is too short for a name. The complaint replaces the hint inside the dialog, and
  // nothing floats.
  Fill("NameInput", "青");
  Click("CreateNameDialog/Panel/ConfirmButton");
  EXPECT_EQ(TextAt(kMessage), "名字需要2-8个中文、英文或数字");
  EXPECT_THAT(driver.Find("FloatingTextRoot").Children(), testing::IsEmpty());
  // A valid name takes the other path: the message floats, because the dialog that would hold it
  // closes.
  Fill("NameInput", "青岚");
  Click("CreateNameDialog/Panel/ConfirmButton");
  EXPECT_EQ(NewestMessage(), std::pair(std::string("创建成功"), kShownSuccess));
  EXPECT_FALSE(IsVisible("CreateNameDialog"));
  EXPECT_TRUE(IsVisible("ProfilePanel"));
}

TEST_F(Texts, EachOfTheEighteenStatsHasItsOwnRowCaptionAndFigure) {
  PlayerState player = NewPlayer();
  // The figures are shown in units of 亿, 100,000,000, and 万, 10,000: 110,000,000 becomes 1.1亿 and
  // 66,000 becomes 6.6万.
  player.realm.life = 110'000'000;
  player.realm.holyPower = 7;
  player.realm.physicalAttack = 220'000'000;
  player.realm.physicalDefense = 330'000'000;
  player.realm.magicAttack = 440'000'000;
  player.realm.magicDefense = 550'000'000;
  // The starting equipment adds 2 to hit, 1 to dodge, 2 to the critical rate and 50 to the critical damage.
  player.percents = CombatPercents{1, 3, 5, 6, 7, 8, 9, 10, 15, 16, 12, 14};
  player.crystals = 66'000;
  player.cultivation = 77'000;
  Install(player);
  Start();

  // Row by row, the left stat first, each with its caption and figure.
  const std::tuple<std::string_view, std::string_view, std::string_view> stats[] = {
      {"LeftStat_01", "生命", "1.1亿"},    {"RightStat_01", "圣力", "7倍"},  {"LeftStat_02", "物攻", "2.2亿"},
      {"RightStat_02", "物防", "3.3亿"},   {"LeftStat_03", "法攻", "4.4亿"}, {"RightStat_03", "法防", "5.5亿"},
      {"LeftStat_04", "命中", "3%"},       {"RightStat_04", "躲避", "4%"},   {"LeftStat_05", "穿透", "5%"},
      {"RightStat_05", "格挡", "6%"},      {"LeftStat_06", "减伤", "7%"},    {"RightStat_06", "增伤", "8%"},
      {"LeftStat_07", "反伤", "9%"},       {"RightStat_07", "破防", "10%"},  {"LeftStat_08", "暴击率", "17%"},
      {"RightStat_08", "暴击伤害", "66%"}, {"LeftStat_09", "攻速", "12%"},   {"RightStat_09", "最终伤害", "14%"},
  };
  // Empty for the first stat, which has nothing to be compared with.
  std::optional<Rect> previous;
  for (const auto& [row, caption, value] : stats) {
    EXPECT_EQ(TextAt(Concat(row, "/CaptionText")), caption) << row;
    EXPECT_EQ(TextAt(Concat(row, "/ValueText")), value) << row;
    // Each left stat starts a line below the one before; its right neighbour shares the line.
    const Rect bounds = BoundsOf(row);
    if (previous && row.starts_with("Right")) {
      EXPECT_TRUE(bounds.y == previous->y && bounds.x > previous->x) << row;
    } else if (previous) {
      EXPECT_TRUE(bounds.y > previous->y && bounds.x < previous->x) << row;
    }
    previous = bounds;
  }
  EXPECT_EQ(TextAt("CrystalText"), "晶石 6.6万");
  EXPECT_EQ(TextAt("CultivationText"), "修为 7.7万/1000");
  EXPECT_EQ(TextAt("NameInfo"), player.identity.playerName);
}

TEST_F(Texts, TheEntriesStandInTheOrderOfTheirTableAndEachOpensItsOwnWindow) {
  Install(NewPlayer());
  Start();
  const std::pair<std::string_view, std::string_view> entries[] = {
      {"人物", "EquipmentPanel"},   {"地图", "MapPanel"},      {"禁地", "ForbiddenLandPanel"},
      {"秘境", "SecretRealmPanel"}, {"护卫", "GuardPanel"},    {"仙宠", "FairyPetPanel"},
      {"功法", "SkillPanel"},       {"背包", "BackpackPanel"}, {"洞府", "CavePanel"},
      {"坊市", "MarketPanel"},
  };
  std::optional<Rect> previous;
  for (const auto& [caption, window] : entries) {
    const std::string entry = Concat("Entry_", caption);
    EXPECT_EQ(TextAt(Concat(entry, "/Text")), caption);
    // Two lines of five, read left to right.
    const Rect bounds = BoundsOf(entry);
    if (previous) {
      EXPECT_TRUE(bounds.y > previous->y || (bounds.y == previous->y && bounds.x > previous->x)) << entry;
    }
    previous = bounds;

    Click(entry);
    Wait(1s);
    EXPECT_TRUE(IsVisible(window)) << entry;
    // Two captions wired to the same window, or one that leaves another window open, would fail
    // here.
    for (const auto& [other, otherWindow] : entries) {
      if (otherWindow != window) {
        EXPECT_FALSE(IsVisible(otherWindow)) << entry << " opened " << otherWindow;
      }
    }
    TapOutside();
    EXPECT_FALSE(IsVisible(window)) << entry;
  }
}

TEST_F(Texts, ARestoredSaveThatCannotBeReadBackIsReportedAsSuch) {
  const PlayerState player = NewPlayer();
  Install(player);
  Start();
  PlayerState restored = player;
  restored.identity.playerName = "归来";
  // The envelope is sound and its hash fits, so the restore gets as far as the disk and fails
  // there.
  const std::string envelope = EncryptSaveData(restored.ToSaveData(clock));
  // The function runs after this line, during the clicks and waits below, so it holds its own
  // copies of the envelope and the code.
  answerRequests = [this, envelope, saveCode = player.identity.saveCode] {
    while (!http.Pending().empty()) {
      if (!http.Pending().front().url.ends_with("/api/saves/download")) {
        http.Fail();
        continue;
      }
      // The disk takes the save and then cannot give it back.
      files.unreadable.insert(application.dataDirectory / kSaveFileName);
      http.Answer(WriteJson(SaveDownloadResponse{.success = true,
                                                 .message = "恢复成功",
                                                 .saveCode = saveCode,
                                                 .playerName = "归来",
                                                 .encryptedPayload = envelope,
                                                 .payloadHash = ComputeSha256Hex(envelope)}));
    }
  };
  Click("SettingsButton");
  Wait(1s);
  Fill("DownloadSaveCodeInput", player.identity.saveCode);
  Fill("DownloadPasswordInput", "open sesame");
  Click("DownloadSaveButton");
  Wait(1s);
  EXPECT_EQ(LabelAt("SettingsDialog/Panel/StatusText"), std::pair(std::string("恢复数据异常"), kShownFailure));
  EXPECT_EQ(NewestMessage(), std::pair(std::string("恢复数据异常"), kShownFailure));
  // The name on screen is still the old one, so the downloaded player was not taken into play, and
  // the button works again for another try.
  EXPECT_EQ(TextAt("NameInfo"), player.identity.playerName);
  EXPECT_TRUE(IsInteractable("DownloadSaveButton"));
}

TEST_F(Texts, TheBackpackShowsWhatAUseLeft) {
  PlayerState player = NewPlayer();
  GiveTool(player, kFairyPetStage6TokenItemId);
  GiveTool(player, kEquipmentSoul100PercentItemId);
  Install(player);
  Start();
  Click("Entry_背包");
  Click("ToolTabButton");
  const auto shown = [&](std::string_view itemId) {
    // The leading slash makes the whole cell name match, and not the end of a longer one.
    const std::string cell = Concat("/Item_", itemId);
    // Searching the dump gives false for a cell that is gone, which the test expects after the
    // use.
    return std::ranges::any_of(driver.Dump(), [&](const ScreenObject& object) { return object.path.ends_with(cell); });
  };
  ASSERT_TRUE(shown(kFairyPetStage6TokenItemId));
  Click(Concat("Item_", kFairyPetStage6TokenItemId));
  Click("BackpackPanel/Panel/UseButton");
  EXPECT_EQ(NewestMessage().second, kShownSuccess);
  EXPECT_FALSE(shown(kFairyPetStage6TokenItemId));
  EXPECT_TRUE(shown(kEquipmentSoul100PercentItemId));
}

TEST_F(Texts, ABoostCardWithoutTheServersTimeIsRefusedInItsOwnWords) {
  PlayerState player = NewPlayer();
  GiveTool(player, kCultivationBoost10xCardItemId);
  Install(player);
  Start();
  for (const char* click : {"Entry_背包", "ToolTabButton"}) Click(click);
  Click(Concat("Item_", kCultivationBoost10xCardItemId));
  Click("BackpackPanel/Panel/UseButton");
  // Lets the request for the time fail, as requests do in this fixture; the refusal comes from
  // that failure.
  Wait(1s);
  EXPECT_EQ(NewestMessage(), std::pair(std::string("无法获取服务器时间，请稍后重试"), kShownFailure));
  // Read from the save and not from the screen: the refused card has not been spent.
  EXPECT_EQ(CountTool(LocalSaveService(services).Load().playerState, kCultivationBoost10xCardItemId), 1);
}

}  // namespace
}  // namespace Halvenor
