/*
 * Draws short lists into a surface in memory with SDL's software renderer and then reads single
 * pixels back, so no window is needed. The fixture owns the surface, the renderer that paints on
 * it and a log that collects warnings. Pixel coordinates in the tests are half the canvas
 * coordinates in the shapes, because the canvas is shown at half size. The font and screenshot
 * cases use the fonts directly and leave the fixture's renderer alone.
 */
#include "host/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "support/fake_log.h"
#include "support/temporary_directory.h"

namespace Halvenor {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

constexpr const char* kArt = HALVENOR_SOURCE_DIR "/tests/fixtures/art";
constexpr Color kRed{1, 0, 0};

/// Shows the canvas at half size, with 30 spare pixels on each side.
struct RendererTest : testing::Test {
  /// As 0xRRGGBB, from the canvas's corner.
  unsigned Pixel(int x, int y) const { return static_cast<Uint32*>(surface->pixels)[y * 600 + x + 30] & 0xFFFFFFU; }

  /// The smallest rectangle around all that is dark on the canvas.
  SDL_Rect Ink() const {
    std::vector<SDL_Point> points;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 200; ++x) {
        // Red is the highest byte, so this comparison asks only whether red is below 128.
        if (Pixel(x, y) < 0x800000) points.push_back({x, y});
      }
    }
    SDL_Rect bounds{};
    // Without a dark pixel the call fails and the bounds stay zero.
    SDL_EnclosePoints(points.data(), static_cast<int>(points.size()), nullptr, &bounds);
    return bounds;
  }

  Fonts fonts;
  FakeLog log;
  // A canvas of 1080 by 1920 at half size is 540 by 960, which leaves 30 columns on each side. The
  // surface is declared before the renderer so that it is destroyed after it.
  SdlHandle<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, 600, 960, 32, SDL_PIXELFORMAT_RGB888)};
  Renderer renderer{SdlHandle<SDL_Renderer>(SDL_CreateSoftwareRenderer(surface.get())), fonts, kArt, log};
};

TEST_F(RendererTest, BoxesAreRoundedBorderedShadedAndClipped) {
  renderer.Render({
      {kCanvas,
       BoxShape{
           .rect = {0, 0, 200, 200}, .topColor = kRed, .cornerRadius = 40, .borderWidth = 8, .borderColor = kBlack}},
      {kCanvas, BoxShape{.rect = {400, 0, 100, 200}, .topColor = kBlack, .bottomColor = kRed}},
      {{0, 400, 100, 100}, BoxShape{.rect = {0, 400, 200, 200}, .topColor = kRed}},
      {kCanvas, BoxShape{.rect = {0, 800, 200, 0.4F}, .topColor = kRed}},
  });

  // This is about (199, 199) on the canvas. The corner's circle has its centre at (160, 160), and
  // the distance of about 55 exceeds the radius of 40.
  EXPECT_EQ(Pixel(99, 99), 0xFFFFFFU) << "beyond a corner";
  EXPECT_THAT(Pixel(3, 8), AllOf(Gt(0x101010U), Lt(0xF0F0F0U))) << "on a corner's soft edge";
  // Row 3 covers canvas rows 6 to 8, the last of the 8 wide border, and row 4 is the first of the
  // fill.
  EXPECT_EQ(Pixel(50, 3), 0U) << "in the border";
  EXPECT_EQ(Pixel(50, 4), 0xFF0000U) << "in the fill";
  EXPECT_THAT(Pixel(220, 50), AllOf(Gt(0x780000U), Lt(0x880000U))) << "half way down the gradient";
  // The clip ends at canvas x 100, which is pixel 50, so column 49 is the last one painted.
  EXPECT_EQ(Pixel(49, 249), 0xFF0000U) << "inside the clip";
  EXPECT_EQ(Pixel(50, 249), 0xFFFFFFU) << "outside the clip";
  // The box is 0.4 high, a fifth of a pixel at this scale, yet it must fill a whole row.
  EXPECT_EQ(Pixel(50, 400), 0xFF0000U) << "on a hairline";
  EXPECT_LT(Pixel(-1, 500), 0x400000U) << "beside the canvas";
}

TEST_F(RendererTest, ArtIsStretchedAndTintedAndAMissingPictureIsLoggedOnce) {
  const DrawList list{{kCanvas, ArtShape{.rect = {0, 0, 400, 400}, .name = "peak", .tint = kRed}},
                      {kCanvas, ArtShape{.rect = {0, 0, 400, 400}, .name = "missing"}}};
  renderer.Render(list);
  renderer.Render(list);

  // Columns 47 and 53 lie on either side of the stretched picture's edge. The tint must leave red
  // strong and nearly remove green and blue.
  EXPECT_GT(Pixel(53, 100), 0xF00000U);
  EXPECT_LT(Pixel(53, 100) & 0xFFFFU, 0x1000U);
  EXPECT_EQ(Pixel(47, 100), 0xFFFFFFU);
  EXPECT_EQ(log.warnings.size(), 1U);
}

TEST_F(RendererTest, AGlyphSitsOnItsPenEvenAfterTheCacheHasOverflowed) {
  DrawList list;
  // These glyphs land around pixel (400, 400), outside the area that Ink searches, so they fill
  // the cache without disturbing the measurement.
  for (char32_t character = U'一'; character < U'一' + 4200; ++character) {
    list.push_back({kCanvas, GlyphShape{.character = character, .origin = {800, 800}, .size = 8}});
  }
  list.push_back({kCanvas, GlyphShape{.character = U'国', .origin = {100, 300}, .size = 200}});
  renderer.Render(list);

  const SDL_Rect ink = Ink();
  // The pen is at pixel (50, 150) and the glyph is 100 pixels wide, so its middle is at 50 + 50 =
  // 100. Its vertical middle lies 36 pixels above the pen.
  EXPECT_NEAR(ink.x + ink.w / 2.0, 100, 5);
  EXPECT_NEAR(ink.y + ink.h / 2.0, 150 - 36, 5);
  EXPECT_THAT(ink.h, AllOf(Gt(75), Lt(100)));
}

TEST_F(RendererTest, AnotherFontStandsInForOtherScripts) {
  constexpr char32_t kInNoFont = U'\U0010FFFD';
  EXPECT_EQ(fonts.Advance(U'青', FontStyle::Bold), 1);
  // If no font supplied the Arabic letter, both characters would be given the same width.
  EXPECT_NE(fonts.Advance(U'ش', FontStyle::Normal), fonts.Advance(kInNoFont, FontStyle::Normal));
}

TEST_F(RendererTest, AScreenshotIsTheWholeCanvas) {
  const TemporaryDirectory directory;
  const Path file = directory.Root() / "画面.png";
  SaveScreenshot({}, fonts, kArt, log, file);

  // Reading the file back proves that it is a real picture under a name outside ASCII, at full
  // size rather than the fixture's half.
  const SdlHandle<SDL_Surface> image(IMG_Load(file.c_str()));
  ASSERT_TRUE(image);
  EXPECT_EQ(std::pair(image->w, image->h), std::pair(1080, 1920));
}

}  // namespace
}  // namespace Halvenor
