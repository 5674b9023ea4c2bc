/*
 * Checks sample records both ways, JSON to struct and struct to exact JSON text, so that swapped
 * keys or a changed order fail.
 */
#include <gtest/gtest.h>

#include "platform/json.h"
#include "state/save_data.h"
#include "support/every_field_record.h"

namespace Halvenor {
namespace {

TEST(SaveRecord, ReadsEachKeyIntoItsOwnFieldAndWritesItBackInItsPlace) {
  for (const EveryFieldCase& each : EveryFieldRecords()) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(ReadJson<SaveData>(each.json), each.record);
    EXPECT_EQ(WriteJson(each.record), each.json);
  }
}

}  // namespace
}  // namespace Halvenor
