/*
 * Checks text helpers on Unicode spaces, broken UTF-8, and numbers at their limits.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include "base/clamped.h"

namespace Halvenor {
namespace {

TEST(Text, TrimsUnicodeWhiteSpaceOnly) {
  EXPECT_EQ(Trim("\u3000\t 青 岚\u00A0\u2028\n"), "青 岚");
  EXPECT_EQ(Trim("\u200B青"), "\u200B青");
  EXPECT_TRUE(IsBlank("\u3000 \r\n"));
  EXPECT_FALSE(IsBlank(" \xFF "));
}

TEST(Text, InvalidBytesAreKeptAndNeverTakenForSpace) {
  // The first is U+3000, a space, without its last byte; others are stray, surrogate or overlong
  // bytes. Trimming must not eat them.
  for (const std::string_view broken : {"\xE3\x80", "\x80\x80", "\xED\xA0\x80", "\xC0\xA0", "\xE3\x80\x80\x80"}) {
    EXPECT_EQ(DecodeUtf8(broken).back(), kReplacementCharacter);
    EXPECT_EQ(Trim(Concat("a", broken, " ")), Concat("a", broken));
  }
}

TEST(Text, CountsSixteenBitUnits) {
  // One unit each for a and 青, two for the emoji's surrogate pair.
  EXPECT_EQ(Utf16Length("a青😀"), 4U);
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("a青😀")), "a青😀");
}

TEST(Text, ParsesWholeIntegersOnly) {
  EXPECT_EQ(ParseInteger(" +55 "), 55);
  EXPECT_EQ(ParseInteger("-9223372036854775808"), INT64_MIN);
  for (const std::string_view bad : {"", "+", "+-1", "1x", "1 2", "1.0", "9223372036854775808"}) {
    EXPECT_EQ(ParseInteger(bad), std::nullopt) << bad;
  }
}

TEST(Text, ConcatWritesNumbersInDecimal) {
  // Percent holds 250 to 100, so the slash is followed by 100.
  EXPECT_EQ(Concat("第", 3, '/', Percent<>{250}, std::string("层"), INT64_MIN), "第3/100层-9223372036854775808");
}

}  // namespace
}  // namespace Halvenor
