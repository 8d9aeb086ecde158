// Painting the screen model: pixels where they must be, at any output size.
#include <gtest/gtest.h>

#include <functional>

#include <QImage>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

#include "slides/registry.h"
#include "lecture_fixture.h"
#include "sheet.h"
#include "platform/screen.h"
#include "fonts/fonts.h"
#include "render/render.h"

using namespace platform;

namespace {

QColor at(const QImage& img, int x, int y)
{
    return img.pixelColor(x, y);
}

bool is(const QColor& c, int r, int g, int b)
{
    return c.red() == r && c.green() == g && c.blue() == b;
}

std::string str(const QColor& c)
{
    return std::to_string(c.red()) + "," + std::to_string(c.green()) + "," + std::to_string(c.blue());
}

QImage paint(const Screen& s, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    render::paintScreen(p, QRectF(0, 0, w, h), s);
    return img;
}

} // namespace

class Render : public LectureTest {};

TEST_F(Render, ThumbnailsAndAnOpenSlideShowTheirBackgrounds)
{
    QImage img = render::renderImage(lecture.screen(), 1024, 768);
    EXPECT_TRUE(is(at(img, 34, 104), 122, 150, 223)) << "slide 1's thumbnail";
    EXPECT_TRUE(is(at(img, 98, 168), 128, 128, 128)) << "slide 12's thumbnail";
    EXPECT_TRUE(is(at(img, 10, 740), 0, 78, 152)) << "the desktop below the thumbnails";
    open(3);
    img = render::renderImage(lecture.screen(), 1024, 768);
    // Sample points spread across the open slide's panel, from near its top-left corner to near
    // its bottom-right corner; slide 3's background must show at each of them.
    for (auto [x, y] : {std::pair{150, 90}, {600, 400}, {1010, 700}})
        EXPECT_TRUE(is(at(img, x, y), 0, 255, 0)) << x << ',' << y << ": " << str(at(img, x, y));
    // The panel's left edge is at 2100 twips, which is pixel 140 at 15 twips a pixel, so column
    // 139 is the last column of desktop.
    EXPECT_TRUE(is(at(img, 139, 400), 0, 78, 152)) << "left of the panel";
}

TEST_F(Render, TheBarIsExactlyAsWideAsItsTwips)
{
    open(6);
    // At 15 twips a pixel, this width should come out as exactly 200 pixels.
    slide(6).ctl("lbl_progress_bar").setWidth(3000);
    for (int scale : {1, 2}) {
        const QImage img = render::renderImage(lecture.screen(), 1024 * scale, 768 * scale);
        // Sample row 60 twips inside the 255-twip-high bar. The bar's top is the panel top 1230
        // plus the bar's own top 9855, so at scale 1 the row is 11145 / 15 = 743, and at scale 2
        // it is 1486.
        const int y = (1230 + 9855 + 60) * scale / 15;
        int orange = 0, first = -1;
        for (int x = 0; x < img.width(); ++x)
            if (is(at(img, x, y), 255, 128, 0)) {
                if (first < 0) first = x;
                ++orange;
            }
        // The bar starts at the panel left 2100 plus its own left 105. That is 2205 / 15 = pixel
        // 147 at scale 1, and 294 at scale 2.
        EXPECT_EQ(first, (2100 + 105) * scale / 15);
        EXPECT_EQ(orange, 200 * scale) << "3000 twips at 15 twips a pixel";
    }
}

TEST_F(Render, AWideScreenIsLetterboxed)
{
    const QImage img = render::renderImage(lecture.screen(), 1920, 1080);
    // 15360 x 11520 twips fit 1440 x 1080 pixels, centred: black bars of 240 on both sides.
    for (int y : {0, 540, 1079}) {
        // Column 239 is the last column of the left bar. Column 1680 = 240 + 1440 is the first
        // column of the right bar.
        EXPECT_TRUE(is(at(img, 239, y), 0, 0, 0));
        EXPECT_TRUE(is(at(img, 1680, y), 0, 0, 0));
    }
    // These two pixels sit just inside the letterboxed screen, near its bottom corners, where the
    // desktop colour shows.
    EXPECT_TRUE(is(at(img, 245, 1075), 0, 78, 152)) << str(at(img, 245, 1075));
    EXPECT_TRUE(is(at(img, 1675, 1075), 0, 78, 152));
}

TEST(RenderControls, ALabelsTextIsClippedToItsBox)
{
    Screen screen;
    Sheet sheet(screen, col::White, [](Layout& L) {
        // The box is 1500 x 600 twips at 1500,1500, which is pixels 100..200 across and 100..140
        // down. The caption is far longer than the box can hold.
        L.label("lbl", 1500, 1500, 1500, 600, "Τετραγωνικό Πρόβλημα Ανάθεσης και πολλά ακόμη λόγια")
            .setOpaque(false)
            .setForeColor(col::Black)
            .setFont("Times New Roman", 24, true);
    });
    const QImage img = paint(screen, 1024, 768);
    int inside = 0, outside = 0;
    // The scan reaches at least 40 pixels past the box on every side, so any overflowing glyphs
    // would be caught.
    for (int y = 60; y < 200; ++y)
        for (int x = 60; x < 400; ++x) {
            // The label is transparent with black text on a white sheet, so a pixel darker than
            // lightness 128 counts as ink.
            const bool ink = at(img, x, y).lightness() < 128;
            const bool inBox = x >= 100 && x < 200 && y >= 100 && y < 140;
            (inBox ? inside : outside) += ink;
        }
    EXPECT_GT(inside, 200) << "the text shows in its box";
    EXPECT_EQ(outside, 0) << "and nothing of it outside";
}

TEST(RenderControls, AMaskPenShapeShowsWhatLiesBeneathTinted)
{
    Screen screen;
    // A pale blue ground, an opaque yellow label, and a red circle in mask-pen mode over both.
    Sheet sheet(screen, bgr(120, 200, 250), [](Layout& L) {
        L.label("under", 3000, 3000, 3000, 1500).setBackColor(bgr(240, 240, 100));
        L.shape("ring", ShapeType::Circle, 1500, 1500, 6000, 6000)
            .setFillStyle(fill::Solid)
            .setFillColor(bgr(255, 60, 60))
            .setBorderStyle(border::None)
            .setDrawMode(drawmode::MaskPen);
    });
    const QImage img = paint(screen, 1024, 768);
    // The expected values are the channel-wise AND of the circle's colour with what lies beneath.
    // Pixel 300,250 is twip 4500,3750, which is inside both the label and the circle. Pixel
    // 300,430 is twip 4500,6450, which is inside the circle but below the label.
    EXPECT_TRUE(is(at(img, 300, 250), 240 & 255, 240 & 60, 100 & 60)) << str(at(img, 300, 250));
    EXPECT_TRUE(is(at(img, 300, 430), 120 & 255, 200 & 60, 250 & 60)) << str(at(img, 300, 430));
    // Pixel 50,50 is twip 750,750, which lies outside the circle's bounding square starting at
    // 1500.
    EXPECT_TRUE(is(at(img, 50, 50), 120, 200, 250)) << "outside the circle: untouched";
}

TEST(RenderControls, LinesKeepTheirDesignedPixelWidth)
{
    Screen screen;
    Sheet sheet(screen, col::White, [](Layout& L) {
        L.line("thin", 1500, 3000, 9000, 3000).setBorderColor(col::Black);
        L.line("thick", 1500, 6000, 9000, 6000).setBorderColor(col::Black).setBorderWidth(5);
        L.line("dots", 1500, 9000, 9000, 9000).setBorderColor(col::Black).setBorderStyle(border::Dot);
    });
    for (int scale : {1, 3}) {
        const QImage img = paint(screen, 1024 * scale, 768 * scale);
        const auto thickness = [&](int twipY) {
            int n = 0;
            // Counts dark pixels in a window of 150 twips above and below the line (10 pixels each
            // way at scale 1), in one column inside the line's span.
            for (int y = (twipY - 150) * scale / 15; y < (twipY + 150) * scale / 15; ++y)
                n += at(img, 300 * scale, y).lightness() < 100;
            return n;
        };
        // Widths are design pixels, so they grow with the output. At scale 3, a one-pixel line
        // covers 3 rows and a width-5 line covers 15.
        EXPECT_EQ(thickness(3000), scale);
        EXPECT_EQ(thickness(6000), 5 * scale);
        int on = 0, off = 0;
        for (int x = 150 * scale; x < 550 * scale; ++x)
            (at(img, x, 9000 * scale / 15 + scale / 2).lightness() < 200 ? on : off)++;
        EXPECT_GT(on, 0);
        EXPECT_GT(off, 0) << "a dotted line has gaps";
    }
}

TEST(RenderControls, TheMainWindowHasItsTitleBar)
{
    shell::Lecture lecture(std::make_unique<shell::RecordingDesktop>(), slides::makeSlide);
    lecture.start();
    const QImage img = render::renderImage(lecture.screen(), 1024, 768);
    // The active title bar's colour behind the caption, the client area below it.
    EXPECT_TRUE(is(at(img, 600, 15), 0, 84, 227)) << str(at(img, 600, 15));
    EXPECT_TRUE(is(at(img, 20, 60), 236, 233, 216)) << str(at(img, 20, 60));
    const render::FrameParts parts = render::frameParts(lecture.main());
    EXPECT_GT(parts.close.left(), parts.minimize.right()) << "minimise, then close; no maximise";
    // The frame parts are in twips; the close box must end inside the main window's 15360-twip
    // width.
    EXPECT_LE(parts.close.right(), 15300);
}

TEST(Fonts, DesignFacesResolveToInstalledFacesWithGreek)
{
    QString diagnostics;
    QTextStream err(&diagnostics);
    // checkFonts writes its findings into the diagnostics string, which is printed only if the
    // check fails.
    EXPECT_TRUE(fonts::checkFonts(err)) << diagnostics.toStdString();
    EXPECT_EQ(fonts::faceFor("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(fonts::faceFor("MS Sans Serif"), "Liberation Sans");
    for (const char* design : {"Times New Roman", "MS Sans Serif"}) {
        const QFont f = fonts::twipFont({design, 18});
        EXPECT_EQ(QFontInfo(f).family(), fonts::faceFor(design)) << design;
        // U+03A9 is the Greek capital omega; each resolved face must contain a glyph for it.
        EXPECT_TRUE(QFontMetricsF(f).inFont(QChar(0x03A9))) << design << " has no Greek";
    }
}

TEST(RenderControls, LinesBreakAtSpacesNotInsideHyphenatedWords)
{
    // Room for "ανταλλαγή pair-" on a line, but not for the whole hyphenated word.
    const auto sheetWith = [](const QString& caption) {
        auto screen = std::make_unique<Screen>();
        auto sheet = std::make_unique<Sheet>(*screen, col::White, [caption](Layout& L) {
            L.label("lbl", 1500, 1500, 3300, 1200, caption).setOpaque(false).setForeColor(col::Black).setFont("Times New Roman", 18, true);
        });
        const QImage img = paint(*screen, 1024, 768);
        return img;
    };
    // The explicit newline forces the break at the space. Identical images show that automatic
    // wrapping chose the same place rather than splitting "pair-exchange" at its hyphen.
    EXPECT_EQ(sheetWith("ανταλλαγή pair-exchange"), sheetWith("ανταλλαγή\npair-exchange"));
}

TEST_F(Render, AHighDensityScreenGetsTextAndFormulasAtItsFullResolution)
{
    open(1);
    // Six steps into slide 1, so that text and formulas are on screen.
    steps(6);
    // The same frame painted at 2048 x 1536 device pixels, once as a plain image and once as a
    // 1024 x 768 screen at two device pixels per pixel: cached text must not be scaled up.
    const QImage plain = render::renderImage(lecture.screen(), 2048, 1536);
    QImage dense(2048, 1536, QImage::Format_RGB32);
    // With a device pixel ratio of 2, the painter works in 1024 x 768 logical units over 2048 x
    // 1536 device pixels.
    dense.setDevicePixelRatio(2);
    {
        QPainter p(&dense);
        render::paintScreen(p, QRectF(0, 0, 1024, 768), screen());
    }
    int differ = 0;
    for (int y = 0; y < 1536; ++y)
        for (int x = 0; x < 2048; ++x) {
            const QColor a = plain.pixelColor(x, y), b = dense.pixelColor(x, y);
            // A pixel counts as different when its three channel differences add up to more than
            // 60.
            differ += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 60;
        }
    // The limit is 2048 * 1536 / 200 = 15728 pixels, half a percent of the image.
    EXPECT_LT(differ, 2048 * 1536 / 200) << "pixels that differ clearly (edges may round to another device pixel)";
}
