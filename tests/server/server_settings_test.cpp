/*
 * Checks how the server's settings are parsed and how a client's version is compared with the
 * minimum. A mistake must raise a JsonError whose message holds the path of the faulty value.
 */
#include "server/server_settings.h"

#include <gmock/gmock.h>

#include "host/disk_file_system.h"
#include "platform/json_value.h"

namespace Halvenor {
namespace {

TEST(ServerSettings, TheExampleIsSound) {
  const auto text = DiskFileSystem().Read(Path(HALVENOR_SOURCE_DIR) / "docs/server-settings.example.json");
  EXPECT_EQ(ParseServerSettings(text).redeemCodes.at(0).rewards.size(), 3);
}

TEST(ServerSettings, AMistakeIsNamed) {
  // Indexes count from 0, and a repeated code is blamed on its second entry: the two deleted codes
  // differ only in letter case, so deletedSaveCodes[1] is named.
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"lockedCodes":[]})", "lockedCodes"},
      {R"({"minimumClientVersion":"1.x"})", "minimumClientVersion"},
      {R"({"deletedSaveCodes":["AAAABBBBCCCCDDDD","aaaabbbbccccdddd"]})", "deletedSaveCodes[1]"},
      {R"({"redeemCodes":[{"code":" "}]})", "redeemCodes[0].code"},
      {R"({"redeemCodes":[{"code":"A"}]})", "redeemCodes[0].rewards"},
      {R"({"redeemCodes":[{"code":"A","rewards":[{"type":"Crystals"}]}]})", "redeemCodes[0].rewards"},
      {R"({"redeemCodes":[{"code":"A","rewards":[{"type":"Gold","quantity":1}]}]})", "redeemCodes[0].rewards"},
      {R"({"redeemCodes":[{"code":"A","rewards":[{"type":"Crystals","quantity":1}]},{"code":"A"}]})",
       "redeemCodes[1].code"},
  };
  for (const auto& row : cases) {
    EXPECT_THAT([&] { ParseServerSettings(row.first); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr(row.second)));
  }
}

TEST(ServerSettings, VersionsCompareByTheirNumbers) {
  const ServerSettings settings{.minimumClientVersion = "1.2.0"};
  // Parts compare as numbers, so 1.10 is above 1.2.0, and a part left out counts as 0, so 1.2 is
  // equal to it.
  for (const char* version : {"1.2", "1.2.0.1", "1.10", "2"})
    EXPECT_TRUE(settings.SupportsClientVersion(version)) << version;
  for (const char* version : {"1.1.99", "", "1..2", "new"})
    EXPECT_FALSE(settings.SupportsClientVersion(version)) << version;
  // With no minimum set, text that is no version passes too.
  EXPECT_TRUE(ServerSettings().SupportsClientVersion("new"));
}

}  // namespace
}  // namespace Halvenor
