/*
 * Holds the fixed wording of the privacy policy and fills the developer's contacts into the full
 * version. The summary is returned as a view of a constant, which stays valid for the whole run,
 * while the full text is a new string on each call.
 */
#include "shell/privacy_policy.h"

#include "base/text.h"

namespace Halvenor::PrivacyPolicy {
namespace {

constexpr std::string_view kSummary = R"(请你在进入游戏前阅读并同意《青岚渺境隐私协议》。

我们会为了提供游戏基础功能、进度保存、安全校验、问题反馈和必要服务，处理必要的设备运行信息、游戏数据、操作记录和你主动提供的联系信息。

我们不会出售你的个人信息。目前游戏未接入广告、统计、支付等第三方 SDK。

点击“查看完整隐私协议”会在本弹窗内显示完整内容，不会跳转到外部页面。若你不同意本协议，将无法进入游戏。)";

constexpr std::string_view kHeading = R"(青岚渺境隐私协议

更新日期：2026年6月1日
生效日期：2026年6月1日)";

constexpr std::string_view kBody =
    R"(我们重视你的个人信息和隐私保护。本协议用于说明我们在你使用游戏及相关服务时，如何收集、使用、保存和保护相关信息。

一、我们可能收集的信息
1. 设备与运行信息：设备型号、系统版本、应用版本、崩溃或错误日志，用于保障游戏运行、异常排查和安全保护。
2. 游戏数据：角色名称、修为、道具、装备、地图进度、兑换记录和设置状态等游戏内数据，用于保存你的游戏进度。
3. 操作记录：游戏内必要操作结果和异常状态，用于处理奖励、维护游戏安全和排查问题。
4. 联系信息：当你主动通过邮箱、QQ或QQ群联系我们时，我们会使用你提供的信息处理反馈、申诉或客服问题。

二、我们如何使用信息
1. 提供基础游戏功能、保存游戏进度、处理游戏数据恢复。
2. 限制异常行为和防止数据篡改。
3. 维护游戏安全、排查故障、改进体验和处理用户反馈。
4. 在法律法规要求或监管部门依法要求时，履行必要的合规义务。

三、存储与安全
我们会采取合理的技术措施保护相关信息，包括数据加密、校验、防回滚和访问控制。我们会尽力保护你的信息，但无法保证任何处理或存储方式绝对安全。

四、第三方SDK
当前版本未接入广告、统计、支付、推送等第三方SDK。如未来接入第三方SDK，我们会在协议中更新说明其名称、用途和可能处理的信息类型。

五、未成年人保护
未成年人应在监护人同意和指导下使用本游戏。监护人如发现未成年人信息被不当处理，可通过本协议中的联系方式联系我们。

六、你的权利
你可以通过游戏内功能或联系我们，申请查询、更正、删除相关信息，或反馈隐私保护问题。为保障账号和进度安全，我们可能需要你提供必要信息以核验身份。)";

constexpr std::string_view kClosing = R"(八、协议更新
我们可能根据功能变化、法律法规或运营需要更新本协议。更新后会通过游戏内弹窗、网页或其他合理方式提示。)";

// Gives the placeholder for a blank contact, so a line of the contact section never ends at its
// label.
std::string Detail(std::string_view contact) { return OrDefault(contact, "未提供"); }

}  // namespace

std::string_view SummaryText() { return kSummary; }

// The section numbers are plain text spread over three places: 一 to 六 in kBody, 七 here and 八 in
// kClosing. A section added to the body means renumbering the other two.
std::string FullPolicyText(const DeveloperContacts& developer) {
  return Concat(kHeading, "\n\n《青岚渺境》由个人开发者（", Detail(developer.name), "）提供。", kBody,
                "\n\n七、联系我们\n开发者：", Detail(developer.name), "\n邮箱：", Detail(developer.email), "\nQQ：",
                Detail(developer.qq), "\nQQ群：", Detail(developer.qqGroup), "\n\n", kClosing);
}

}  // namespace Halvenor::PrivacyPolicy
