/*
 * Checks the way from tagged text to glyphs: parsing tags into a style for each character,
 * breaking lines, laying out labels, and shortening paths to fit. Most layout tests use a made-up
 * font with two widths, so the expected breaks can be worked out by counting characters. That font
 * also counts its measurements, which shows whether a layout was repeated. The last tests draw
 * real fonts through the fixture and inspect the resulting glyphs.
 */
#include "base/text.h"

#include <gmock/gmock.h>

#include "support/ui_fixture.h"
#include "uikit/path_fit.h"
#include "uikit/rich_text.h"

namespace Halvenor {
namespace {

using namespace RuntimeUi;
using testing::ElementsAre;

/// Chinese characters are square and all others half as wide.
struct GridFont final : FontMetrics {
  float Advance(char32_t character, FontStyle /*font*/) override {
    ++measured;
    // In units of the font size. The test is by code point, so "×" and "…" count as square too. At
    // size 10 a width of 40 holds four square characters or eight ASCII ones.
    return character < 0x80 ? 0.5F : 1;
  }

  int measured = 0;
};

/// The lines at size 10, joined by bars.
std::string Lines(std::string_view text, float width) {
  GridFont font;
  const TextLayout layout(text, {.size = 10}, {width, 0}, font);
  std::vector<std::string> lines;
  // Lines without glyphs are kept, so an empty line shows up as two bars side by side.
  for (const auto& line : layout.Lines()) {
    std::u32string characters;
    for (const auto& glyph : layout.Glyphs(line)) characters += glyph.character;
    lines.push_back(EncodeUtf8(characters));
  }
  return Join(lines, "|");
}

TEST(RichText, NestedTagsStyleTheirCharacters) {
  const RichText text = ParseRichText("a<color=#FF000080>b<size=3>c<color=#00ff00>d</color></size></color>e");
  ASSERT_EQ(text.characters, U"abcde");
  // The last two hex digits are the opacity: 80 is 128 of 255. The inner color leaves them out and
  // gets full opacity.
  EXPECT_EQ(text.styles[1].color, (Color{1, 0, 0, 128 / 255.0F}));
  // "c" sits inside the size tag and still inherits the color around it.
  EXPECT_EQ(text.styles[2].color, text.styles[1].color);
  EXPECT_EQ(text.styles[3].color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(text.styles[3].size, 3);
  EXPECT_FALSE(text.styles[4].color || text.styles[4].size);
}

TEST(RichText, MalformedTagsStayAsText) {
  // Unclosed, unopened, crossed and out-of-range tags must come back letter for letter, with
  // nothing swallowed.
  for (const char* text :
       {"<color=#FF0000>开", "关</color>", "<color=#FF00>短</color>", "<color=#GG0000>错</color>", "<size=0>零</size>",
        "<size=99999>大</size>", "<size=9>叉</color>", "1<2", "<size=", "<b>"}) {
    EXPECT_EQ(EncodeUtf8(ParseRichText(text).characters), text);
  }
}

TEST(TextLayout, LinesBreakWhereAReaderExpects) {
  EXPECT_EQ(Lines("青岚渺境", 40), "青岚渺境");
  EXPECT_EQ(Lines("青岚渺境好", 40), "青岚渺境|好");
  // A full stop may not begin a line, so it takes the character before it along. In the next case
  // "《" may not end one.
  EXPECT_EQ(Lines("青岚渺境。好", 40), "青岚渺|境。好");
  EXPECT_EQ(Lines("青岚渺《境》", 40), "青岚渺|《境》");
  // The text needs 5 units of the 4 available. The number moves down whole, and the space at the
  // break belongs to neither line.
  EXPECT_EQ(Lines("修为 12345", 40), "修为|12345");
  EXPECT_EQ(Lines("修为1234万", 40), "修为|1234万");
  EXPECT_EQ(Lines("神石×1234", 40), "神石|×1234");
  // A word wider than the line has no better place to break, so it splits after eight letters.
  EXPECT_EQ(Lines("ABCDEFGHIJ", 40), "ABCDEFGH|IJ");
  EXPECT_EQ(Lines("青\n\n岚\n", 40), "青||岚|");
  // Even with no width each line takes one character, so the layout comes to an end.
  EXPECT_EQ(Lines("青岚", 0), "青|岚");
}

TEST(TextLayout, ASizeTagSetsTheHeightOfItsOwnLine) {
  GridFont font;
  // The heights add up as 20 + 3 + 20 = 43. The newline after the closing tag has size 20 again
  // but must not raise the middle line.
  EXPECT_FLOAT_EQ(TextLayout("上\n<size=3> </size>\n下", {.size = 20}, {100, 0}, font).Height(), 43 * kLineHeight);
}

TEST(Label, OnlyChangedTextOnScreenIsLaidOut) {
  ManualClock clock;
  Scheduler scheduler(clock);
  GridFont font;
  Scene scene(scheduler, clock, font);
  Label& label = CreateText(scene.Root(), "Label", "青岚", {});
  CreateText(scene.Root(), "Below", "看不见", {}, TopLeft(0, 5000, 100, 100));
  scene.Draw();
  label.SetText("青岚");
  label.Restyle().wrap = true;
  label.Object().SetHeight(500);
  scene.Draw();
  // One measurement each for the two characters of "青岚". The label far below the screen is never
  // measured, and the three edits above cause no new layout.
  EXPECT_EQ(font.measured, 2);
}

TEST(FitPath, APathTooLongForItsLabelLosesItsMiddleAndNeverItsLastName) {
  ManualClock clock;
  Scheduler scheduler(clock);
  GridFont font;
  Scene scene(scheduler, clock, font);
  // At its smallest, two lines of 40 Latin letters or 20 Chinese characters.
  const Label& label = CreateText(
      scene.Root(), "Path", "",
      {.size = 20, .alignment = Alignment::UpperLeft, .bestFitMinSize = 10, .richText = false}, TopLeft(0, 0, 200, 23));
  // 26 letters long. Counted in letters, with a Chinese character or "…" as 2, the label holds 80:
  // the second case needs 83 and must be cut. The long first folder keeps 25 of its 30 characters,
  // as 1 + 50 + 2 + 26 = 79, and one more would make 81.
  const std::string backup = "/backup-20240101-120000-01";
  // Thirty characters, each as wide as two letters.
  const std::string poem = "山中无甲子寒尽不知年青山不墨千秋画绿水无弦万古琴月落乌啼霜满";
  const struct {
    const char* name;
    std::string path;
    std::string shown;
  } cases[]{
      {"short enough once shrunk", "/tmp/青岚渺境" + backup, "/tmp/青岚渺境" + backup},
      {"many short folders", "/home/player/saves/of/many/old/games/from/before/青岚渺境" + backup,
       "/home/…/of/many/old/games/from/before/青岚渺境" + backup},
      {"a long Chinese name before the last ones",
       "/tmp/x/山中无甲子寒尽不知年青山不墨千秋画绿水无弦万古琴/青岚渺境" + backup, "/tmp/x/…/青岚渺境" + backup},
      {"a first folder too long", "/" + poem + "/x/青岚渺境" + backup,
       "/山中无甲子寒尽不知年青山不墨千秋画绿水无弦万古琴月…" + backup},
      {"no folder between the first and the last name", "/" + poem + backup,
       "/山中无甲子寒尽不知年青山不墨千秋画绿水无弦万古琴月…" + backup},
  };
  for (const auto& [name, path, shown] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(FitPath(path, label), shown);
    // Guards the table itself: an expected text that did not fit the label would fail here.
    EXPECT_TRUE(label.Fits(shown));
  }
}

struct LabelTest : UiFixture {
  std::vector<GlyphShape> Glyphs() {
    std::vector<GlyphShape> glyphs;
    // `std::get` throws on any other shape, so a test using this may draw labels only.
    for (const DrawCommand& command : scene.Draw()) glyphs.push_back(std::get<GlyphShape>(command.shape));
    return glyphs;
  }
};

TEST_F(LabelTest, ABoxTruncatesOverflowsOrShrinksItsText) {
  // Three characters of 40 fill the width of 120. A line is 46 high, so the second would end at
  // 92, beyond the 60 available, and is left out.
  Label& label = CreateText(root, "Label", "一二三四五六", {.size = 40}, TopLeft(0, 0, 120, 60));
  EXPECT_EQ(Glyphs().size(), 3U);
  EXPECT_THAT(ClippedLabels(), ElementsAre("Label"));
  EXPECT_FLOAT_EQ(label.PreferredHeight(), 92);

  label.Restyle().truncate = false;
  EXPECT_EQ(Glyphs().size(), 6U);
  EXPECT_FALSE(label.IsClipped());

  // Assigning a whole style also puts `truncate` back to its default. Two lines at 26 take 59.8 of
  // the 60, while 27 would need 62.1.
  label.Restyle() = {.size = 40, .bestFitMinSize = 10};
  EXPECT_EQ(Glyphs().back().size, 26);
  EXPECT_FALSE(label.IsClipped());

  // Shrinking stops at the minimum even though two lines at 30 need 69, so the label counts as
  // clipped.
  label.Restyle().bestFitMinSize = 30;
  EXPECT_EQ(Glyphs().back().size, 30);
  EXPECT_TRUE(label.IsClipped());
}

TEST_F(LabelTest, TheNineAlignmentsShareOutTheSpareRoom) {
  // The character takes 40 by 46, which leaves 200 across and 100 down. Each step of alignment
  // moves it by half of that.
  Label& label =
      CreateText(root, "Label", "字", {.size = 40, .alignment = Alignment::UpperLeft}, TopLeft(0, 0, 240, 146));
  const Vec2 corner = Glyphs().front().origin;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Relies on the enum listing the alignments row by row, starting at the upper left.
      label.Restyle().alignment = static_cast<Alignment>(row * 3 + column);
      EXPECT_NEAR(Glyphs().front().origin.x - corner.x, column * 100, 0.01);
      EXPECT_NEAR(Glyphs().front().origin.y - corner.y, row * 50, 0.01);
    }
  }
}

}  // namespace
}  // namespace Halvenor
