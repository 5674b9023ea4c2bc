/*
 * Turns four JSON files into the game's tables and gives up at the first fault. `LoadTable` parses
 * a file, compares its row count, then converts and checks one row after another. Each check also
 * gets the rows already accepted, which is how order, uniqueness and growth are enforced. A check
 * reports a fault by throwing an error that starts with the field, and `LoadTable` puts the file
 * and row in front of it.
 */
#include "catalog/table_loader.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "base/arithmetic.h"
#include "base/text.h"
#include "catalog/built_in_skills.h"
#include "platform/json.h"

namespace Halvenor {
namespace {

/// No battle lasts longer.
constexpr int kMaxSkillDuration = 50;

/// A slot has up to half of a set's stat, and a perfect compatibility takes 210 tenths of that. The product must fit.
constexpr std::int64_t kMaxEquipmentStat = kMaxAmount / 105;

/// A fault within a row. Like a `JsonError`, it starts with the field.
class RowError : public std::runtime_error {
 public:
  RowError(std::string_view field, std::string_view problem) : runtime_error(Concat(field, ": ", problem)) {}
};

void Require(bool holds, std::string_view field, std::string_view problem) {
  if (!holds) throw RowError(field, problem);
}

void RequireText(std::string_view field, std::string_view text) { Require(!IsBlank(text), field, "must not be blank"); }

// Leaving out `max` means no limit besides `kMaxAmount`, and the message then names only the
// minimum. Equal bounds demand one exact value, which the position checks use.
void RequireRange(std::string_view field, std::int64_t value, std::int64_t min, std::int64_t max = kMaxAmount) {
  if (value >= min && value <= max) return;
  if (min == max) throw RowError(field, Concat("must be ", min));
  throw RowError(field,
                 max == kMaxAmount ? Concat("must be at least ", min) : Concat("must be from ", min, " to ", max));
}

template <typename Row>
void RequireUniqueText(std::string_view field, const Row& row, std::span<const Row> earlier, std::string Row::* text) {
  // Blank is refused first, so two blank rows are reported as blank and not as a repeat. The
  // comparison is exact: texts that differ only in case or spaces count as different.
  RequireText(field, row.*text);
  Require(std::ranges::count(earlier, row.*text, text) == 0, field, "repeats an earlier row's");
}

/// The reader would let a forgotten field pass as 0, so each row is held against a complete one.
void RequireAllFields(const JsonValue& row, const JsonValue& completeRow, std::string_view path = "") {
  const auto* members = std::get_if<JsonValue::Object>(&completeRow.data);
  // Anything but an object ends the recursion, so the elements of an array are not looked into.
  if (members == nullptr) return;
  for (const auto& [key, completeValue] : *members) {
    const JsonValue* value = row.Find(key);
    // An explicit null counts as missing too.
    if (value == nullptr || value->IsNull()) throw RowError(Concat(path, key), "is missing");
    // The dot gives nested fields the same form of name that `CheckEnemy` builds.
    RequireAllFields(*value, completeValue, Concat(path, key, '.'));
  }
}

void CheckRealmStep(const RealmStepDefinition& step, std::span<const RealmStepDefinition> earlier) {
  // The index must equal the row's position, because `GetStep` looks a step up by position.
  RequireRange("index", step.index, std::ssize(earlier), std::ssize(earlier));
  RequireText("sourceRealmName", step.sourceRealmName);
  RequireText("displayRealmName", step.displayRealmName);
  // With four stages to a realm, steps 4 to 7 must share one name, and step 8 may start another.
  // Step 0 passes on the first condition, so `earlier.back()` is never reached on an empty span.
  Require(step.index % kStagesPerRealm == 0 || step.displayRealmName == earlier.back().displayRealmName,
          "displayRealmName", "differs within one realm");
  RequireText("stageName", step.stageName);
  RequireUniqueText("displayName", step, earlier, &RealmStepDefinition::displayName);
  RequireRange("requiredCultivation", step.requiredCultivation, 0);
  // The value is a total, so a step that did not exceed the last would bring no gain. The first
  // step is held against 0 and needs at least 1.
  Require(step.attributeIncrease > (earlier.empty() ? 0 : earlier.back().attributeIncrease), "attributeIncrease",
          "must rise at every step");
}

void CheckSkill(const SkillDefinition& skill, std::span<const SkillDefinition> earlier) {
  // Together with the unique ids and a row count equal to the number of built-in skills, this
  // leaves exactly one row for each built-in id.
  Require(FindRow(kBuiltInSkills, &BuiltInSkill::id, skill.id) != nullptr, "id", "is not a built-in skill");
  RequireUniqueText("id", skill, earlier, &SkillDefinition::id);
  RequireUniqueText("displayName", skill, earlier, &SkillDefinition::displayName);
  RequireText("effectDescription", skill.effectDescription);
  RequireRange("baseDamagePercent", skill.baseDamagePercent, 0);
  RequireRange("durationSeconds", skill.durationSeconds, 0, kMaxSkillDuration);
  // The upper bound is the last enumerator, so an effect added after it is refused until this line
  // names the new one.
  RequireRange("effectType", static_cast<int>(skill.effectType), 0, static_cast<int>(SkillEffectType::WuWangShengDao));
  RequireText("battleEffectLog", skill.battleEffectLog);
}

void CheckEquipmentSet(const EquipmentSetDefinition& set, std::span<const EquipmentSetDefinition> earlier) {
  // The rows stand in the order that the sets are climbed.
  const std::int64_t tier = std::ssize(earlier) / EquipmentConfig::kMaxSetNumber;
  // Set numbers count down within a tier: its first row has `kMaxSetNumber` and its last has 1.
  // The row after that opens the next tier at `kMaxSetNumber` again.
  const std::int64_t setNumber = EquipmentConfig::kMaxSetNumber - std::ssize(earlier) % EquipmentConfig::kMaxSetNumber;
  RequireRange("tier", static_cast<int>(set.tier), tier, tier);
  RequireRange("setNumber", set.setNumber, setNumber, setNumber);
  RequireUniqueText("setName", set, earlier, &EquipmentSetDefinition::setName);

  // The floor for each stat is the set before, also across the border between two tiers. The first
  // set is held against default stats.
  const EquipmentStats previous = earlier.empty() ? EquipmentStats{} : earlier.back().stats;
  const auto requireStronger = [&](std::string_view field, FlatStat stat) {
    RequireRange(field, set.stats.*stat, previous.*stat + 1, kMaxEquipmentStat);
  };
  requireStronger("life", &EquipmentStats::life);
  requireStronger("physicalAttack", &EquipmentStats::physicalAttack);
  requireStronger("physicalDefense", &EquipmentStats::physicalDefense);
  requireStronger("magicAttack", &EquipmentStats::magicAttack);
  requireStronger("magicDefense", &EquipmentStats::magicDefense);
  // Unlike the flat stats, which must grow by at least 1, a percentage may stay level from one set
  // to the next, up to the cap of its rule.
  for (const CombatPercentRule& rule : kCombatPercentRules) {
    RequireRange(rule.key, set.stats.percents.*rule.member, previous.percents.*rule.member, rule.cap);
  }
}

void CheckEnemy(std::string_view key, const MapSectDefinition& sect, MapEnemyRole role, const RealmConfig& realms) {
  const auto field = [key](std::string_view name) { return Concat(key, '.', name); };
  const MapEnemyDefinition& enemy = sect.GetEnemy(role);
  // The role is stored in the row as well as implied by the key, and the two must agree.
  RequireRange(field("role"), static_cast<int>(enemy.role), static_cast<int>(role), static_cast<int>(role));
  RequireText(field("displayName"), enemy.displayName);
  RequireRange(field("count"), enemy.count, 1, MapConfig::kMaxEnemyCount);
  // This must come before the lookup below, which dereferences `GetStep` and would get null for an
  // index outside the table.
  RequireRange(field("realmStepIndex"), enemy.realmStepIndex, 0, realms.Count() - 1);
  const std::string& stepName = realms.GetStep(enemy.realmStepIndex)->displayName;
  // The sect table repeats the name of the realm step, so renaming a step means changing both
  // files.
  Require(enemy.realmDisplayName == stepName, field("realmDisplayName"), Concat("must be ", stepName));
  RequireRange(field("attributeValue"), enemy.attributeValue, 1);
}

void CheckSect(const MapSectDefinition& sect, std::span<const MapSectDefinition> earlier, const RealmConfig& realms) {
  RequireRange("index", sect.index, std::ssize(earlier), std::ssize(earlier));
  RequireUniqueText("sectName", sect, earlier, &MapSectDefinition::sectName);
  CheckEnemy("outerDisciple", sect, MapEnemyRole::OuterDisciple, realms);
  CheckEnemy("innerDisciple", sect, MapEnemyRole::InnerDisciple, realms);
  CheckEnemy("elder", sect, MapEnemyRole::Elder, realms);
  CheckEnemy("leader", sect, MapEnemyRole::Leader, realms);
}

/// Reads a table of exactly `rowCount` rows. `check` sees each row with those before it.
template <typename Row>
std::vector<Row> LoadTable(FileSystem& files, const Path& file, std::int64_t rowCount, const auto& check) {
  // Names only the file until the loop adds a row, so a fault in the JSON or the row count is
  // reported without one.
  std::string place = file.string();
  try {
    const JsonValue json = ParseJson(files.Read(file));
    const auto* array = std::get_if<JsonValue::Array>(&json.data);
    if (array == nullptr) throw JsonError("expected an array of rows");
    if (std::ssize(*array) != rowCount) throw JsonError(Concat("has ", std::ssize(*array), " rows, not ", rowCount));

    // Writing out a default row gives the full set of keys, so a field newly listed in `Fields` is
    // required at once, with no second list to keep.
    const JsonValue completeRow = ParseJson(WriteJson(Row{}));
    std::vector<Row> rows;
    for (const JsonValue& element : *array) {
      place = Concat(file.string(), ", row ", std::ssize(rows));
      // Unknown keys are refused here, which catches a misspelled field; the next line catches an
      // absent one.
      Row row = FromJson<Row>(element, UnknownKeys::Refuse);
      RequireAllFields(element, completeRow);
      // The row is appended only after its check, so `rows` holds just the earlier ones and its
      // size is this row's index.
      check(row, rows);
      rows.push_back(std::move(row));
    }
    return rows;
  } catch (const std::runtime_error& error) {
    // The message ends up as, for example, the path of realms.json followed by ", row 3: index:
    // must be 3".
    throw TableError(Concat(place, ": ", error.what()));
  }
}

}  // namespace

GameTables LoadGameTables(FileSystem& files, const Path& directory) {
  GameTables tables;
  tables.realms.steps =
      LoadTable<RealmStepDefinition>(files, directory / "realms.json", RealmConfig::kStepCount, CheckRealmStep);
  tables.skills.skills =
      LoadTable<SkillDefinition>(files, directory / "skills.json", std::ssize(kBuiltInSkills), CheckSkill);
  tables.equipment.sets = LoadTable<EquipmentSetDefinition>(files, directory / "equipment.json",
                                                            EquipmentConfig::kSetCount, CheckEquipmentSet);
  // The sects come after the realms, because `CheckSect` compares each enemy with the realm steps
  // loaded above.
  tables.map.sects = LoadTable<MapSectDefinition>(
      files, directory / "sects.json", MapConfig::kSectCount,
      [&](const MapSectDefinition& sect, const auto& earlier) { CheckSect(sect, earlier, tables.realms); });
  return tables;
}

}  // namespace Halvenor
