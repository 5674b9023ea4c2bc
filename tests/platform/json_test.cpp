/*
 * Writes and reads two small nested types and checks the exact text, the defaults and the error
 * messages. Row and Sheet each list their fields once in Fields, and that single list serves both
 * directions.
 */
#include "platform/json.h"

#include <gmock/gmock.h>

namespace Halvenor {
namespace {

// The defaults differ from zero and empty, so a kept default can be told from a cleared field.
struct Row {
  std::string name = "none";
  int count = 7;

  // The deduced self can be const for writing or mutable for reading. The order of the calls is
  // the order in the output.
  static void Fields(auto& self, auto&& field) {
    field("name", self.name);
    field("count", self.count);
  }
};

struct Sheet {
  bool open = false;
  std::int64_t total = 0;
  std::vector<Row> rows;
  std::optional<Row> best;

  static void Fields(auto& self, auto&& field) {
    field("open", self.open);
    field("total", self.total);
    field("rows", self.rows);
    field("best", self.best);
  }
};

TEST(Json, WritesEveryFieldInOrderAndReadsItBack) {
  // The name mixes characters that need escaping with the byte FF, which is not valid UTF-8 and is
  // written as the replacement character.
  const Sheet sheet{.open = true, .total = INT64_MIN, .rows = {{.name = "青\"\\\n\x01\xFF["}, {}}};
  const std::string json = WriteJson(sheet);
  EXPECT_EQ(json, R"({"open":true,"total":-9223372036854775808,"rows":[{"name":"青\"\\\n\u0001�[","count":7},)"
                  R"({"name":"none","count":7}],"best":null})");
  // The types have no equality operator, so the test compares their written forms.
  EXPECT_EQ(WriteJson(ReadJson<Sheet>(json)), json);
}

TEST(Json, AbsentAndNullKeepDefaultsAndUnknownKeysAreIgnored) {
  // A null row becomes a default Row, and an empty object for best gives a Row that is present but
  // holds defaults.
  const Sheet sheet = *ReadJson<Sheet>(R"({"extra":[1.5],"total":null,"rows":[null,{"count":2}],"best":{}})");
  EXPECT_EQ(WriteJson(sheet), WriteJson(Sheet{.rows = {{}, {.count = 2}}, .best = Row{}}));
  EXPECT_FALSE(ReadJson<Sheet>(" "));
  EXPECT_FALSE(ReadJson<Sheet>("null"));
}

TEST(Json, RefusalsNameTheField) {
  // The numbers lie one past the largest 32-bit and 64-bit signed values. The text with a zero
  // byte gets an explicit length, as the constructor would otherwise stop at that byte.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"rows":[{},{"count":2147483648}]})", "rows[1].count: number out of range"},
      {R"({"total":9223372036854775808})", "total: expected a 64-bit integer"},
      {R"({"total":1.5})", "total: expected a 64-bit integer"},
      {R"({"best":{"name":1}})", "best.name: expected a text"},
      {R"({"best":{"nmae":""}})", "best.nmae: unknown field"},
      {"[]", "expected an object"},
      {R"({"open":tru)", "invalid JSON"},
      {"{\"best\":{\"name\":\"\xFF\"}}", "invalid JSON"},
      {std::string("{}\0x", 4), "invalid JSON"},
      {std::string(100'000, '['), "nested too deeply"},
  };
  for (const auto& one : cases) {
    EXPECT_THAT([&] { ReadJson<Sheet>(one.first, UnknownKeys::Refuse); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr(one.second)));
  }
}

}  // namespace
}  // namespace Halvenor
