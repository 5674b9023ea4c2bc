/*
 * Spoils a single member or a whole file of the shipped game tables and checks that the load error
 * names the place of the fault. The tables are copied from disk into a fake file system, edited
 * there as plain text, and loaded through LoadError, which turns the exception into a string to
 * match. The edits count newlines, so they depend on the shipped JSON keeping one row to a line.
 * The last two tests leave the fake files aside and hold the parsed shipped tables to fixed names,
 * stages and effects.
 */
#include "catalog/table_loader.h"

#include <gmock/gmock.h>

#include <set>

#include "catalog/built_in_skills.h"
#include "host/disk_file_system.h"
#include "support/fake_file_system.h"
#include "support/shipped_tables.h"

namespace Halvenor {
namespace {

using testing::HasSubstr;

/// The shipped tables in a fake file system, ready to be spoiled.
class TableLoaderTest : public testing::Test {
 protected:
  void CopyShippedTables() {
    DiskFileSystem disk;
    files_.CreateDirectories(directory_);
    for (const char* name : {"realms.json", "skills.json", "equipment.json", "sects.json"}) {
      files_.Write(directory_ / name, disk.Read(ShippedTablesDirectory() / name));
    }
  }

  /// Rewrites the first member named `key` in a row, which has a line of its own.
  void ReplaceMember(const char* name, int row, std::string_view key, std::string_view member) {
    std::string text = files_.Read(directory_ / name);
    std::size_t start = 0;
    // The opening bracket has the first line to itself, so row 0 starts after the first newline
    // and row 7 after the eighth.
    for (int line = 0; line <= row; ++line) start = text.find('\n', start) + 1;
    // The search does not stop at the end of the row: a key that the row lacks would be found in a
    // later one. In sects.json the same key occurs once for each role, and the first hit is the
    // outer disciple's.
    start = text.find(Concat('"', key, '"'), start);
    // The old member ends before the next comma or closing brace, which stays in place. A value
    // that itself holds a comma or a brace would be cut in the middle, so such a member is no use
    // as a case.
    text.replace(start, text.find_first_of(",}", start) - start, member);
    files_.Write(directory_ / name, text);
  }

  // Exceptions other than TableError pass through and fail the test. A load that succeeds gives a
  // text that matches none of the expected errors.
  std::string LoadError() {
    try {
      LoadGameTables(files_, directory_);
    } catch (const TableError& error) {
      return error.what();
    }
    return "no error";
  }

  FakeFileSystem files_;
  Path directory_ = "/tables";
};

TEST_F(TableLoaderTest, AFaultIsNamedByFileRowAndField) {
  struct Case {
    const char* file;
    int row;
    std::string_view key;
    std::string_view member;
    std::string_view expected;
  };
  // The new member may have another name than the old one: "cost" in place of requiredCultivation
  // makes an unknown field, and a second role in place of count leaves count missing. In the last
  // case step 0 is within range, so the error falls on realmDisplayName, which no longer fits the
  // step.
  const Case cases[] = {
      {"realms.json", 7, "index", R"("index": 8)", "index: must be 7"},
      {"realms.json", 5, "displayRealmName", R"("displayRealmName": "别")", "displayRealmName: differs"},
      {"realms.json", 9, "requiredCultivation", R"("requiredCultivation": -1)", "requiredCultivation: must be at"},
      {"realms.json", 9, "requiredCultivation", R"("requiredCultivation": 1.5)", "requiredCultivation: expected"},
      {"realms.json", 9, "requiredCultivation", R"("requiredCultivation": null)", "requiredCultivation: is missing"},
      {"realms.json", 9, "requiredCultivation", R"("cost": 5)", "cost: unknown field"},
      {"realms.json", 379, "attributeIncrease", R"("attributeIncrease": 5)", "attributeIncrease: must rise"},
      {"skills.json", 3, "id", R"("id": "Nothing")", "id: is not a built-in skill"},
      {"skills.json", 3, "id", R"("id": "SuiMuJin")", "id: repeats"},
      {"skills.json", 3, "effectType", R"("effectType": 41)", "effectType: must be from 0 to 40"},
      {"skills.json", 3, "battleEffectLog", R"("battleEffectLog": " ")", "battleEffectLog: must not be blank"},
      {"equipment.json", 20, "tier", R"("tier": 0)", "tier: must be 1"},
      {"equipment.json", 4, "magicDefense", R"("magicDefense": 1)", "magicDefense: must be from"},
      {"equipment.json", 39, "life", R"("life": 9000000000000000000)", "life: must be from"},
      {"equipment.json", 39, "dodgePercent", R"("dodgePercent": 81)", "dodgePercent: must be from"},
      {"sects.json", 2, "role", R"("role": 3)", "outerDisciple.role: must be 0"},
      {"sects.json", 2, "count", R"("count": 1000020)", "outerDisciple.count: must be from 1 to 1000019"},
      {"sects.json", 2, "count", R"("role": 0)", "outerDisciple.count: is missing"},
      {"sects.json", 2, "realmStepIndex", R"("realmStepIndex": 380)", "outerDisciple.realmStepIndex: must be"},
      {"sects.json", 2, "realmStepIndex", R"("realmStepIndex": 0)", "outerDisciple.realmDisplayName: must be 气血通窍"},
  };
  for (const Case& one : cases) {
    // Fresh copies undo the edit of the case before, whose fault could otherwise be the one
    // reported.
    CopyShippedTables();
    ReplaceMember(one.file, one.row, one.key, one.member);
    EXPECT_THAT(LoadError(), HasSubstr(Concat(one.file, ", row ", one.row, ": ", one.expected)));
  }
}

TEST_F(TableLoaderTest, AFileThatIsNoTableIsNamed) {
  CopyShippedTables();
  for (const auto& [text, expected] :
       {std::pair{"[", "invalid JSON"}, {"{}", "expected an array"}, {"[]", "has 0 rows"}}) {
    files_.Write(directory_ / "skills.json", text);
    EXPECT_THAT(LoadError(), HasSubstr(Concat("skills.json: ", expected)));
  }
  // skills.json still holds the empty array from the loop, so this also shows that a fault in the
  // realms is reported before one in the skills.
  files_.Remove(directory_ / "realms.json");
  EXPECT_THAT(LoadError(), testing::StartsWith("/tables/realms.json: "));
}

TEST(ShippedTablesTest, TheRealmsThatTheRulesNameStandWhereTheyAreExpected) {
  const std::pair<int, std::string_view> named[] = {
      {0, "气血通窍"},  {1, "灵海凝渊"},  {2, "元丹化罡"},  {5, "神识归元"},  {7, "四象五行"},
      {11, "玄皇极道"}, {12, "天尊古尊"}, {14, "准帝荒古"}, {16, "天帝极巅"}, {17, "荒古至尊"},
      {21, "千劫渡厄"}, {25, "逆转轮回"}, {31, "界帝域尊"}, {37, "不朽圆满"}, {43, "远古极道"},
      {47, "帝君至高"}, {53, "鸿蒙帝尊"}, {58, "万界道尊"}, {64, "混沌道祖"}, {69, "大道始祖"},
  };
  const RealmConfig& realms = ShippedTables().realms;
  // The pairs give realm numbers, while GetStep takes a step, so the number is multiplied to reach
  // the realm's first step.
  for (const auto& [realm, name] : named) EXPECT_EQ(realms.GetStep(realm * kStagesPerRealm)->displayRealmName, name);

  constexpr std::array kStages{"初阶", "中阶", "高阶", "圆满"};
  for (const RealmStepDefinition& step : realms.steps) {
    // The four stages repeat through the steps: step 6 has remainder 2 and must be 高阶.
    EXPECT_EQ(step.stageName, kStages[static_cast<std::size_t>(step.index) % kStages.size()]);
    EXPECT_EQ(step.displayName, Concat(step.displayRealmName, ' ', step.stageName));
  }
  EXPECT_EQ(ShippedTables().equipment.GetDefaultSet()->setName, "山野行旅");
}

TEST(ShippedTablesTest, EveryEffectIsUsedAndTheLastEightBelongToTheLotterySkills) {
  std::set<int> effects;
  for (std::size_t row = 0; row < kBuiltInSkills.size(); ++row) {
    const SkillDefinition& skill = *ShippedTables().skills.GetSkillById(kBuiltInSkills[row].id);
    EXPECT_EQ(skill.displayName, kBuiltInSkills[row].name);
    effects.insert(static_cast<int>(skill.effectType));
    if (row >= kMapDropSkills.size()) {
      // The first row after the map drop skills must have the effect HongMengGuiYi, the next row
      // the effect numbered one higher, and so on, so the order of these rows matters.
      EXPECT_EQ(IndexOf(skill.effectType), row - kMapDropSkills.size() + IndexOf(SkillEffectType::HongMengGuiYi));
    }
  }
  // The loader accepts effects from 0 to 40. With 0 set aside, 40 distinct values can only be 1 to
  // 40 without a gap.
  effects.erase(0);
  EXPECT_EQ(effects.size(), 40U);
}

}  // namespace
}  // namespace Halvenor
