#include <gtest/gtest.h>

#include "platform/json.h"
#include "state/save_data.h"
#include "support/every_field_record.h"

namespace Halvenor {
namespace {

TEST(SaveRecord, ReadsEachKeyIntoItsOwnFieldAndWritesItBackInItsPlace) {
  EXPECT_EQ(ReadJson<SaveData>(kEveryFieldRecordJson), EveryFieldRecord());
  EXPECT_EQ(WriteJson(EveryFieldRecord()), kEveryFieldRecordJson);
}

}  // namespace
}  // namespace Halvenor
