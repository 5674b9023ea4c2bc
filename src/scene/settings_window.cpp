/*
 * Builds the settings window: four stacked cards for the cloud save, redeem codes, the recovery
 * password and restoring a save, then a status line, a version button and the server address at
 * the foot. A small stacker keeps the running height, so cards appear in the order they are added
 * and the status line can go right under the last one. The finished widgets and the application go
 * to the dialog component in one final step.
 */
#include "scene/settings_window.h"

#include "base/text.h"
#include "scene/window_kit.h"

namespace Halvenor {
namespace {

using namespace Theme;
using namespace WindowKit;
using RuntimeUi::CreateText;

constexpr float kPadding = 28;
constexpr float kHeadingHeight = 88;
constexpr float kRowHeight = 92;
// From the top of one row to the top of the next, with 16 between them.
constexpr float kRowPitch = kRowHeight + 16;
constexpr float kButtonWidth = 200;
constexpr float kInnerWidth = kContentWidth - 2 * kPadding;
// Sets only the content type; the length that a placeholder mentions is not part of these rules.
constexpr InputRules kPassword{.content = InputContent::Password};

/// Stacks cards down the panel, each with a heading, a note and rows of a field beside a button.
class Cards {
 public:
  explicit Cards(SceneObject& panel) : panel_(panel) {}

  // Includes the gap after the last card, so this is where another card would start.
  float Bottom() const { return y_; }

  SceneObject& Add(std::string name, std::string_view heading, std::string_view note, float rows) {
    // Two rows give 88 + 2 * 108 + 12 = 316. The 16 after the last row and the 12 leave 28 at the
    // foot, the same as kPadding.
    const float height = kHeadingHeight + rows * kRowPitch + 12;
    SceneObject& card = CreateCard(panel_, std::move(name), TopLeft(kMargin, y_, kContentWidth, height));
    // Heading and note share this box, aligned left and right, so together they have to fit on one
    // line.
    const Placement line = TopLeft(kPadding, 14, kInnerWidth, 64);
    CreateText(card, "HeadingText", heading, kHeading, line);
    CreateText(card, "NoteText", note, Text(30, Alignment::MiddleRight, kSoftInk), line);
    y_ += height + kGap;
    return card;
  }

 private:
  SceneObject& panel_;
  float y_ = kContentTop;
};

// Rows count from 0. The default width leaves room for a button and a space of 16: 808 - 200 - 16
// = 592.
constexpr Placement FieldIn(float row, float width = kInnerWidth - kButtonWidth - 16) {
  return TopLeft(kPadding, kHeadingHeight + row * kRowPitch, width, kRowHeight);
}

// Sits at the right end of the row: it starts at 28 + 808 - 200 = 636, while a field of default
// width ends at 620.
Button* ButtonIn(SceneObject& card, float row, std::string name, std::string_view caption, ButtonLook look) {
  const Placement placement =
      TopLeft(kPadding + kInnerWidth - kButtonWidth, kHeadingHeight + row * kRowPitch, kButtonWidth, kRowHeight);
  return &CreateButton(card, std::move(name), caption, look, placement, 40);
}

}  // namespace

SettingsDialog& BuildSettingsDialog(SceneObject& parent, Application& application, std::string_view serverUrl) {
  const Frame frame = CreateFrame(parent, "SettingsDialog", "设置", {kPanelWidth, 1620});
  SettingsDialog::Parts parts{.closeButton = &CreateCloseButton(frame)};
  Cards cards(frame.panel);

  SceneObject& cloud = cards.Add("CloudCard", "云存档", "请记下存档码，恢复时需要", 2);
  parts.saveCodeText = &CreateText(cloud, "SaveCodeText", "", Text(36, Alignment::MiddleLeft), FieldIn(0));
  parts.copySaveCodeButton = ButtonIn(cloud, 0, "CodeSaveCode", "复制", ButtonLook::Plain);
  parts.uploadButton = &CreateButton(cloud, "UploadButton", "上传存档", ButtonLook::Main, FieldIn(1, kInnerWidth));

  SceneObject& redeem = cards.Add("RedeemCard", "兑换码", "", 1);
  parts.redeemCodeInput = &CreateInput(redeem, "RedeemCodeInput", "请输入兑换码", {}, FieldIn(0));
  parts.redeemButton = ButtonIn(redeem, 0, "RedeemButton", "兑换", ButtonLook::Ink);

  SceneObject& recovery = cards.Add("RecoveryCard", "恢复密码", "设置后才能在其他设备恢复存档", 1);
  parts.recoveryPasswordInput = &CreateInput(recovery, "RecoveryPasswordInput", "4-32个字符", kPassword, FieldIn(0));
  parts.setRecoveryPasswordButton = ButtonIn(recovery, 0, "SetRecoveryPasswordButton", "设置", ButtonLook::Ink);

  SceneObject& download = cards.Add("DownloadCard", "恢复存档", "将覆盖本机当前的角色", 2);
  parts.downloadSaveCodeInput =
      &CreateInput(download, "DownloadSaveCodeInput", "请输入存档码", {}, FieldIn(0, kInnerWidth));
  parts.downloadPasswordInput =
      &CreateInput(download, "DownloadPasswordInput", "请输入恢复密码", kPassword, FieldIn(1));
  parts.downloadSaveButton = ButtonIn(download, 1, "DownloadSaveButton", "恢复", ButtonLook::Ink);

  // The dialog colours its status as the floating messages are coloured, which needs their dark plate.
  TextStyle status = kStatus;
  // Set on a copy, since other windows share kStatus.
  status.plate = kInk;
  // Bottom() is 168 + 340 + 232 + 232 + 340 = 1312 here, so the status starts at 1304, which is 16
  // below the last card. It has to be read after the last Add, or the line would land on a card.
  parts.statusText =
      &CreateText(frame.panel, "StatusText", "", status, TopRect(8 - cards.Bottom(), kContentWidth, 160));
  const RuntimeUi::ButtonStyle bare{{.color = kTransparent}, Text(40, Alignment::MiddleCenter, kSoftInk)};
  parts.versionButton =
      &RuntimeUi::CreateButton(frame.panel, "VersionButton", "版本号", bare, Anchored({0.5F, 0}, {0, 40}, {400, 88}));
  parts.versionText = parts.versionButton->Caption();
  parts.advancedContentRoot =
      &CreateText(frame.panel, "AdvancedContent", Concat("服务器 ", serverUrl),
                  Text(28, Alignment::MiddleCenter, kSoftInk), Anchored({0.5F, 0}, {0, 16}, {kContentWidth, 40}))
           .Object();
  return frame.root.Add<SettingsDialog>(parts, application);
}

}  // namespace Halvenor
