#pragma once

#include <string>
#include <string_view>

namespace Halvenor {

/// Who publishes the game, as the privacy policy names them. Read from assets/developer.json.
struct DeveloperContacts {
  std::string name;
  std::string email;
  std::string qq;
  std::string qqGroup;

  static void Fields(auto& self, auto&& field) {
    field("name", self.name);
    field("email", self.email);
    field("qq", self.qq);
    field("qqGroup", self.qqGroup);
  }
};

}  // namespace Halvenor

namespace Halvenor::PrivacyPolicy {

std::string_view SummaryText();

/// A contact that is blank reads as "未提供".
std::string FullPolicyText(const DeveloperContacts& developer);

}  // namespace Halvenor::PrivacyPolicy
