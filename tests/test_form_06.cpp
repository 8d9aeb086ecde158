/*
 * Drives slide 6 through its steps and checks what each one leaves behind. It covers the
 * permutation boxes reordered by exchanges, the progress bar width listed in kBar, and the typed
 * attribute captions. It also checks the state restored at step 0, the red tint of the
 * neighbourhood circle in a rendered image, and the search path drawn over the surface picture.
 * Each test starts from the fixture constructor's open(), moves with steps, nextStep, previousStep
 * or backSteps, and reads controls by name and index through c().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <set>

#include <QImage>
#include <QStringList>

#include "lecture_fixture.h"
#include "pictures/form_06.h"
#include "platform/screen.h"
#include "platform/twips.h"
#include "render/render.h"
#include "slides/form_06.h"

using namespace platform;
using slides::Form06;

namespace {

// The bar after each step 0 ... 15, forward or back.
constexpr int kBar[16] = {15, 15, 833, 833, 2528, 3361, 4561, 5761, 5911, 6061, 7261, 8461, 8611, 9411, 9561, 10125};

// The permutation row read left to right after each step 4 ... 13.
QString rowAfter(int step)
{
    // Steps 4 and 5 show the starting order, and each later string differs from the one before by
    // an exchange. For example, step 6 swaps the values at places 2 and 7 (3 and 8), and steps 10
    // and 11 each move three values round.
    if (step <= 5) return QStringLiteral("12345678");
    if (step == 6) return QStringLiteral("12845673");
    if (step <= 9) return QStringLiteral("52841673");
    if (step == 10) return QStringLiteral("54871623");
    return QStringLiteral("84671523");
}

} // namespace

// Fixture bound to slide 6; the constructor opens the slide, so every test here starts at step 0.
class Slide6 : public SlideTest {
protected:
    Slide6() : SlideTest(6) { open(); }

    // Reads the row by place; a box off its places gives '?', an empty place '_'.
    QString row(int top)
    {
        // Starts with all eight places empty so that a second box landing on a filled place is
        // caught. A box at kRowLeft + 3 × kRowPitch gives j = 3 with remainder 0. A box half a
        // pitch left of kRowLeft still divides to 0 but fails on the remainder.
        QString r(8, u'_');
        for (int k = 0; k < 8; ++k) {
            const Control& b = c("lbl_permutation", k);
            const int j = (b.left() - Form06::kRowLeft) / Form06::kRowPitch;
            const bool onPlace = b.top() == top && (b.left() - Form06::kRowLeft) % Form06::kRowPitch == 0 && j >= 0 && j < 8;
            // On failure a description is returned instead of a row, so the comparing assertion
            // prints where the box was.
            if (!onPlace) return QStringLiteral("box %1 at %2,%3").arg(k).arg(b.left()).arg(b.top());
            if (r[j] != u'_') return QStringLiteral("two boxes on place %1").arg(j);
            // Only the first character of the caption is kept, giving one digit per place.
            r[j] = b.text().front();
        }
        return r;
    }
};

TEST_F(Slide6, RandomWalksOverTheExchangesKeepEveryBoxOnItsPlace)
{
    steps(4);
    // The fixed seed 6 makes the 300 moves the same on every run.
    std::mt19937 random(6);
    for (int move = 0; move < 300; ++move) {
        const int s = step();
        // At step 4 the walk must go forward and at 13 back, so it stays within 4 ... 13, the
        // range rowAfter covers.
        const bool forward = s <= 4 ? true : s >= 13 ? false : (random() & 1u) != 0;
        forward ? nextStep() : previousStep();
        const int now = step();
        ASSERT_EQ(now, forward ? s + 1 : s - 1);
        // From step 9 on, the row sits kRowDrop lower, and the p label follows it, 30 above.
        const int top = now >= 9 ? Form06::kRowTop + Form06::kRowDrop : Form06::kRowTop;
        ASSERT_EQ(row(top), rowAfter(now)) << "move " << move << " reaching " << now;
        ASSERT_EQ(c("lbl_p").top(), top - 30);
        ASSERT_EQ(bar(), kBar[now]) << "move " << move << " reaching " << now;
        // At step 4 the boxes are hidden, yet row() must still find them on their places.
        for (int k = 0; k < 8; ++k) ASSERT_EQ(c("lbl_permutation", k).visible(), now >= 5);
    }
}

TEST_F(Slide6, StepFourTypesTheThreeAttributesAfreshEveryTime)
{
    const auto& texts = Form06::attributeTexts();
    steps(4);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(c("lbl_attribute", k).visible());
        EXPECT_EQ(c("lbl_attribute", k).text(), texts[std::size_t(k)]);
        // Captions are 450 apart, with each bullet 120 below its caption: k = 2 gives 1620 and
        // 1740.
        EXPECT_EQ(c("lbl_attribute", k).top(), 720 + 450 * k);
        EXPECT_EQ(c("dot", k).top(), 840 + 450 * k);
    }
    EXPECT_FALSE(c("image_sheet").visible());
    EXPECT_FALSE(c("circle_neighborhood").visible());
    EXPECT_FALSE(c("lines", 6).visible());

    previousStep();  // back to 3: the landscape again, the typed captions kept out of sight
    // 833 is kBar[3], the same width whether step 3 is reached forward or back.
    EXPECT_EQ(bar(), 833);
    for (const char* name : {"image_sheet", "circle_solution", "circle_neighborhood"}) EXPECT_TRUE(c(name).visible());
    for (int k = 0; k < 7; ++k) EXPECT_TRUE(c("lines", k).visible());
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(c("lbl_attribute", k).visible());
        EXPECT_FALSE(c("dot", k).visible());
        EXPECT_EQ(c("lbl_attribute", k).text(), texts[std::size_t(k)]);
    }

    nextStep();  // retyped from the first letter, not appended to
    for (int k = 0; k < 3; ++k) EXPECT_EQ(c("lbl_attribute", k).text(), texts[std::size_t(k)]);
    // 2528 is kBar[4], so the retyped step ends at the same width as the first pass.
    EXPECT_EQ(bar(), 2528);
}

TEST_F(Slide6, TheWayBackToTheStartLeavesOnlyTheFurniture)
{
    // Going to the end and all the way back must undo every step, leaving only the six controls
    // listed below visible.
    steps(16);
    backSteps(16);
    ASSERT_EQ(step(), 0);
    const std::vector<QString> shownNow = visibleNames();
    EXPECT_EQ(std::set<QString>(shownNow.begin(), shownNow.end()),
              (std::set<QString>{"lbl_progress_back", "lbl_progress_bar", "lbl_progress_front", "txt_footer", "Line1", "Line2"}));
    EXPECT_EQ(bar(), 15);
    EXPECT_EQ(row(Form06::kRowTop), "12345678");
    // Each box is back on place k, kRowPitch × k right of kRowLeft.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(c("lbl_permutation", k).left(), Form06::kRowLeft + Form06::kRowPitch * k);
    // The attribute bullets and labels keep, hidden, where step 4 put them and what it typed.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(c("dot", k).top(), 840 + 450 * k);
        EXPECT_EQ(c("lbl_attribute", k).top(), 720 + 450 * k);
        EXPECT_EQ(c("lbl_attribute", k).text(), Form06::attributeTexts()[std::size_t(k)]);
    }
    const Control& circle = c("circle_neighborhood");
    // The circle's centre is 6330 + 915 / 2 = 6787.5 and 5430 + 915 / 2 = 5887.5, the point the
    // tint test samples around.
    EXPECT_EQ(QRect(circle.left(), circle.top(), circle.width(), circle.height()), QRect(6330, 5430, 915, 915));

    // A second pass shows again what the first one showed.
    steps(15);
    EXPECT_EQ(bar(), 10125);
    EXPECT_EQ(c("lbl_attribute", 2).top(), 6720);
    EXPECT_EQ(c("dot", 2).top(), 6840);
    EXPECT_EQ(row(Form06::kRowTop + Form06::kRowDrop), "84671523");
}

TEST_F(Slide6, TheNeighbourhoodTintsTheSurfaceRed)
{
    steps(2);
    // The screen is rendered at 2048 × 1536, and px converts screen coordinates to image pixels.
    const QImage img = render::renderImage(lecture.screen(), 2048, 1536);
    const double px = 2048.0 / kScreenWidth;
    const Form& f = form();
    // Sample a ring between the dot and the circle's border: the mask lets only red through,
    // and the mesh beneath shows as different shades of it.
    std::set<int> reds;
    const double cx = f.left() + 6787.5, cy = f.top() + 5887.5;
    // Takes 24 samples, one every 15 degrees, at radius 300, which lies inside the circle's 457.5
    // half-width.
    for (int a = 0; a < 360; a += 15) {
        const double r = 300;
        const QColor pixel = img.pixelColor(int((cx + r * std::cos(a * std::numbers::pi / 180)) * px),
                                            int((cy + r * std::sin(a * std::numbers::pi / 180)) * px));
        EXPECT_EQ(pixel.green(), 0) << a;
        EXPECT_EQ(pixel.blue(), 0) << a;
        EXPECT_GT(pixel.red(), 60) << a;
        reds.insert(pixel.red());
    }
    // More than four distinct reds rules out a flat fill.
    EXPECT_GT(reds.size(), 4u);
}

TEST_F(Slide6, TheSearchPathClimbsTheSurface)
{
    using namespace pictures::surface06;
    const Control& sheet = c("image_sheet");
    // Converts slide coordinates into coordinates relative to the sheet image, the form
    // visiblePoint takes them in.
    const auto onPicture = [&](double x, double y) { return QPointF(x - sheet.left(), y - sheet.top()); };
    const Control& dot = c("circle_solution");
    // The path starts from the centre of the solution dot, whose height is the first one to beat.
    const auto start = visiblePoint(onPicture(dot.left() + dot.width() / 2.0, dot.top() + dot.height() / 2.0));
    ASSERT_TRUE(start.has_value());

    double lastHeight = start->z;
    for (int k = 0; k < 7; ++k) {
        const Control& seg = c("lines", k);
        std::optional<Point3> previous;
        // Takes 21 samples per segment, with t running from 0 to 1 in twentieths.
        for (int i = 0; i <= 20; ++i) {
            const double t = i / 20.0;
            const auto p = visiblePoint(onPicture(seg.x1() + (seg.x2() - seg.x1()) * t, seg.y1() + (seg.y2() - seg.y1()) * t));
            ASSERT_TRUE(p.has_value()) << "lines(" << k << ") at " << t;
            if (previous) {  // on one slope: no jump over a ridge or behind a hill
                EXPECT_LT(std::hypot(p->x - previous->x, p->y - previous->y), 0.15) << "lines(" << k << ") at " << t;
            }
            previous = p;
        }
        const auto end = visiblePoint(onPicture(seg.x2(), seg.y2()));
        // Each segment must end higher than the previous one ended.
        EXPECT_GT(end->z, lastHeight) << "lines(" << k << ") climbs";
        lastHeight = end->z;
    }
    double top = -1e9;
    // Scans heights over [-3, 3] × [-3, 3] in steps of 0.05 to find the highest value the path is
    // measured against.
    for (double x = -3; x <= 3; x += 0.05)
        for (double y = -3; y <= 3; y += 0.05) top = std::max(top, height(x, y));
    EXPECT_GT(lastHeight, 0.85 * top);  // it ends near the top of the highest hill
}
