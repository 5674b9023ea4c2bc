/*
 * Builds the privacy consent dialog in code and runs it. CreateDefault lays out the panel,
 * collects the controls in a Parts value and hands them to the component, which turns clicks into
 * the accepted and rejected events. It stores no consent itself: that, and quitting, are up to the
 * listener. The text area switches between a summary and the full policy.
 */
#include "shell/privacy_consent_dialog.h"

namespace Halvenor {
namespace {

using namespace RuntimeUi;

constexpr std::string_view kOpenPolicyCaption = "查看完整隐私协议";

constexpr TextStyle Bold(int size, Color color = kBlack, Alignment alignment = Alignment::MiddleCenter) {
  return {.size = size, .font = FontStyle::Bold, .alignment = alignment, .color = color, .truncate = false};
}

Button* CreateChoice(SceneObject& panel, std::string name, std::string_view caption, Color color,
                     const Placement& placement) {
  Button& button = CreateDialogButton(panel, std::move(name), caption, color, placement);
  // The caption gets the same object name in each button; the button itself keeps the distinct
  // one.
  button.Caption()->Object().SetName("LabelText");
  return &button;
}

ScrollView& CreatePolicyScroll(SceneObject& panel) {
  ScrollView& scroll = CreateScrollView(panel, "ContentScroll", TopLeft(80, 210, 740, 830), 0, "ContentText");
  scroll.Object().Add<Image>(ImageStyle{.color = WithAlpha(kWhite, 0.82F)});
  scroll.Restyle().sensitivity = 42;
  scroll.Content().Place(TopBand(1260, 24));
  scroll.Content().Add<Label>(PrivacyPolicy::SummaryText(), Bold(34, kBlack, Alignment::UpperLeft));
  scroll.Content().Add<TextHeightFitter>();
  return scroll;
}

}  // namespace

PrivacyConsentDialog& PrivacyConsentDialog::CreateDefault(SceneObject& parent, const DeveloperContacts& developer) {
  SceneObject& root = CreateImage(parent, "PrivacyConsentDialog", {.color = WithAlpha(kBlack, 0.58F)}).Object();
  // Hidden while it is built, and until Show is called.
  root.SetActive(false);
  const ImageStyle paper{.color = {1, 0.95F, 0.78F, 0.98F}, .outline = {.color = {0.03F, 0.03F, 0.03F}, .width = 4}};
  // Positions below are measured inside this 900 by 1450 panel and keep equal margins. The two
  // choices span 105 to 405 and 495 to 795, which leaves 105 on either side. Downwards, the scroll
  // area ends at 210 + 830 = 1040, before the policy button at 1090.
  SceneObject& panel = CreateImage(root, "DialogPanel", paper, Centered(900, 1450)).Object();
  CreateText(panel, "TitleText", "隐私协议", Bold(56), TopLeft(80, 46, 740, 76));
  CreateText(panel, "TipText", "请阅读并选择是否同意。不同意将无法进入游戏。", Bold(32), TopLeft(80, 126, 740, 58));

  Parts parts{.scrollRect = &CreatePolicyScroll(panel)};
  parts.contentText = parts.scrollRect->Content().Get<Label>();
  parts.openPolicyButton =
      CreateChoice(panel, "OpenPolicyButton", kOpenPolicyCaption, {0.12F, 0.22F, 0.34F}, TopLeft(170, 1090, 560, 82));
  parts.acceptButton =
      CreateChoice(panel, "AcceptButton", "同意并进入", {0.1F, 0.34F, 0.72F}, TopLeft(105, 1215, 300, 90));
  parts.rejectButton =
      CreateChoice(panel, "RejectButton", "拒绝并退出", {0.68F, 0.15F, 0.12F}, TopLeft(495, 1215, 300, 90));
  parts.messageText =
      &CreateText(panel, "MessageText", "", Bold(30, {0.72F, 0.08F, 0.06F}), TopLeft(80, 1330, 740, 58));
  return root.Add<PrivacyConsentDialog>(parts, developer);
}

// Each opening starts afresh, with the summary at its top and no message left from an earlier
// refusal.
void PrivacyConsentDialog::Show() {
  SetActive(true);
  SetPolicyContent(false);
  SetMessage("");
}

void PrivacyConsentDialog::SetMessage(std::string_view message) const { SetText(parts_.messageText, message); }

void PrivacyConsentDialog::OnEnable() {
  OnClick(parts_.acceptButton, [this] { accepted.Raise(); });
  OnClick(parts_.rejectButton, [this] { rejected.Raise(); });
  // One button serves both ways: it asks for the opposite of what is showing, and SetPolicyContent
  // records the new state.
  OnClick(parts_.openPolicyButton, [this] { SetPolicyContent(!showingFullPolicy_); });
}

void PrivacyConsentDialog::SetPolicyContent(bool full) {
  showingFullPolicy_ = full;
  SetText(parts_.contentText, full ? fullPolicyText_ : PrivacyPolicy::SummaryText());
  SetButtonText(parts_.openPolicyButton, full ? "返回协议摘要" : kOpenPolicyCaption);
  // The two texts differ in length, so an old scroll position would land at an arbitrary place in
  // the new one.
  if (parts_.scrollRect != nullptr) parts_.scrollRect->ScrollToTop();
}

}  // namespace Halvenor
