/*
 * Checks slide 7, starting with its title, which is longer only when the slide is reached by going
 * back from slide 8. It covers what each of its six steps reveals, and the assignment construction
 * in which eight lines join facility boxes to location boxes and fill the p row. Frame-by-frame
 * tests pass watchNextStep a callback that samples the controls while a step plays. They check
 * line growth, the progress bar's per-frame and per-letter increments, and retyping from empty
 * after going back. A final test samples colours from a rendered picture.
 */
#include <array>
#include <functional>
#include <set>
#include <vector>

#include "lecture_fixture.h"
#include "platform/pacer.h"
#include "platform/screen.h"

using platform::Control;

namespace {

// The four bound captions in the order step 6 shows them; their lengths add up to 152 letters.
const std::array<QString, 4> kBounds = {
    QStringLiteral("φράγμα στο πλήθος των επαναλήψεων"),
    QStringLiteral("φράγμα στο συνολικό χρόνο εκτέλεσης του αλγορίθμου"),
    QStringLiteral("φράγμα στο χρόνο εύρεσης της επόμενης καλύτερης λύσης"),
    QStringLiteral("φράγμα σύγκλισης"),
};

// Fixture for slide 7; unlike Slide6 it does not open the slide, so each test calls open() itself.
class Slide7 : public SlideTest {
protected:
    Slide7() : SlideTest(7) {}

    // The p row as it reads, blanks for empty boxes.
    QString pRow()
    {
        QStringList cells;
        for (int k = 0; k < 8; ++k) {
            // The text is trimmed, so a box holding only spaces reads as empty; a fully empty row
            // reads "_ _ _ _ _ _ _ _".
            const QString t = c("lbl_permutation", k).text().trimmed();
            cells << (t.isEmpty() ? QStringLiteral("_") : t);
        }
        return cells.join(u' ');
    }

    // The box of the given row ("facilities" or "locations") that a point at x falls into.
    Control* boxAt(int firstIndex, int x)
    {
        // lbl_permutation indices 0–7 are the p row, 8–15 the facilities and 16–23 the locations,
        // so firstIndex is 8 or 16. The span is half-open, so x equal to a box's right() is not in
        // that box. nullptr means x hit no box.
        for (int i = firstIndex; i < firstIndex + 8; ++i) {
            Control& b = c("lbl_permutation", i);
            if (x >= b.left() && x < b.right()) return &b;
        }
        return nullptr;
    }
};

TEST_F(Slide7, TitleDependsOnHowTheSlideIsReached)
{
    const QString shortTitle = QStringLiteral("Ευρετικές μέθοδοι (heuristics)");
    const QString longTitle =
        QStringLiteral("Ευρετικές μέθοδοι (heuristics) - Κατασκευαστικές μέθοδοι (construction methods - CM)");

    open();
    EXPECT_EQ(title(), shortTitle) << "opened by a click";

    open(6);
    nextSlide();
    EXPECT_EQ(deck().getCurrentSlide(), &slide(7));
    // Moving forward from slide 6 still gives the short title.
    EXPECT_EQ(title(), shortTitle) << "opened by next-slide from slide 6";

    nextSlide();
    EXPECT_EQ(deck().getCurrentSlide(), &slide(8));
    previousSlide();
    EXPECT_EQ(deck().getCurrentSlide(), &slide(7));
    // Only arriving back from slide 8 gives the long title.
    EXPECT_EQ(title(), longTitle) << "opened by previous-slide from slide 8";

    // Opening slide 8 first shows that the long title does not stay once slide 7 is opened afresh.
    open(8);
    open();
    EXPECT_EQ(title(), shortTitle) << "a click after the long title shows the short one again";
}

TEST_F(Slide7, WhatEachStepShows)
{
    open();
    const auto visible = [&](const char* name) { return c(name).visible(); };

    nextStep();
    EXPECT_TRUE(visible("lbl_constructionMethods"));
    EXPECT_TRUE(visible("lbl_textCM"));
    EXPECT_FALSE(visible("lbl_facilities"));
    EXPECT_FALSE(c("lbl_permutation", 0).visible());

    nextStep();
    EXPECT_TRUE(visible("lbl_facilities"));
    EXPECT_TRUE(visible("lbl_locations"));
    EXPECT_TRUE(visible("lbl_p"));
    // All 24 boxes appear at once: the p row, the facilities and the locations.
    for (int i = 0; i < 24; ++i) EXPECT_TRUE(c("lbl_permutation", i).visible()) << i;
    EXPECT_EQ(pRow(), "_ _ _ _ _ _ _ _");
    for (int k = 0; k < 8; ++k) EXPECT_FALSE(c("lines", k).visible());

    nextStep();
    for (int k = 0; k < 8; ++k) EXPECT_TRUE(c("lines", k).visible());
    // The finished construction: p(1) = 3, p(2) = 5 and so on up to p(8) = 6.
    EXPECT_EQ(pRow(), "3 5 2 8 1 4 7 6");
    EXPECT_FALSE(visible("lbl_craft"));

    nextStep();
    EXPECT_TRUE(visible("lbl_craft"));
    EXPECT_FALSE(visible("lbl_lem"));

    nextStep();
    EXPECT_TRUE(visible("lbl_lem"));
    EXPECT_TRUE(visible("lbl_textLEM"));
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(c("dot", k).visible());
        EXPECT_FALSE(c("lbl_bound", k).visible());
    }

    nextStep();
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(c("dot", k).visible());
        EXPECT_TRUE(c("lbl_bound", k).visible());
        EXPECT_EQ(c("lbl_bound", k).text(), kBounds[std::size_t(k)]);
    }
}

// Every assignment line leaves the bottom of a facility box and enters the top of a location
// box, and the location that box shows is what the facility's p box receives.
TEST_F(Slide7, AssignmentLinesAgreeWithTheBoxesAndBuildAPermutation)
{
    open();
    steps(3);
    std::set<int> locations;
    for (int k = 0; k < 8; ++k) {
        const Control& line = c("lines", k);
        // A line is matched to its facility box by its start x and to its location box by its end
        // x.
        Control* facility = boxAt(8, line.x1());
        Control* location = boxAt(16, line.x2());
        ASSERT_NE(facility, nullptr) << "line " << k;
        ASSERT_NE(location, nullptr) << "line " << k;
        EXPECT_EQ(facility->top(), 2580);
        EXPECT_EQ(location->top(), 3930);
        // The line must start in the lower half of the facility box and end in the upper half of
        // the location box.
        EXPECT_GT(line.y1(), facility->top() + facility->height() / 2) << "line " << k << " starts low in its box";
        EXPECT_LE(line.y1(), facility->bottom()) << "line " << k;
        EXPECT_GE(line.y2(), location->top()) << "line " << k;
        EXPECT_LT(line.y2(), location->top() + location->height() / 2) << "line " << k;

        // Facility f's p box has index f - 1. For example, if facility 1's line ends on location
        // 3, box 0 must read 3.
        const int f = facility->text().toInt();
        const int l = location->text().toInt();
        EXPECT_EQ(c("lbl_permutation", f - 1).text(), QString::number(l)) << "p(" << f << ")";
        locations.insert(l);
    }
    // Eight distinct locations over eight lines make p a permutation.
    EXPECT_EQ(locations.size(), 8u) << "every location is assigned once";
}

TEST_F(Slide7, LinesGrowFromTheirFacilityOneAfterTheOtherAndFillPInOrder)
{
    open();
    steps(2);
    struct Frame {
        int bar;
        QString p;
        int shown;  // how many lines are visible
        int x2, y2; // the end of the last visible one
    };
    std::vector<Frame> seen;
    // Records one Frame per callback; the step must make 800 of them, 100 for each of the eight
    // lines.
    watchNextStep([&] {
        Frame f{bar(), pRow(), 0, 0, 0};
        for (int k = 0; k < 8; ++k) {
            if (!c("lines", k).visible()) break;
            f.shown = k + 1;
            f.x2 = c("lines", k).x2();
            f.y2 = c("lines", k).y2();
        }
        seen.push_back(f);
    });
    ASSERT_EQ(seen.size(), 800u);

    const QString order = QStringLiteral("3 5 2 8 1 4 7 6");
    for (int k = 0; k < 8; ++k) {
        const Control& line = c("lines", k);
        for (int i : {1, 50, 100}) {
            // Frame i of line k is entry 100k + i - 1; i = 1, 50 and 100 check the start, middle
            // and end of each line.
            const Frame& f = seen[std::size_t(100 * k + i - 1)];
            EXPECT_EQ(f.shown, k + 1) << "line " << k << " frame " << i;
            // The bar gains 4 per frame from 2015, so the step ends at 2015 + 4 × 800 = 5215.
            EXPECT_EQ(f.bar, 2015 + 4 * (100 * k + i));
            // The end point advances a hundredth of the line per frame, rounded.
            EXPECT_EQ(f.x2, qRound(line.x1() + (line.x2() - line.x1()) / 100.0 * i)) << "line " << k << " frame " << i;
            EXPECT_EQ(f.y2, qRound(line.y1() + (line.y2() - line.y1()) / 100.0 * i)) << "line " << k << " frame " << i;
        }
        // While line k grows, p holds exactly the locations of the lines before it.
        const QString& p = seen[std::size_t(100 * k)].p;
        // Filled cells must agree with the final order, and there must be exactly as many as lines
        // already drawn.
        int filled = 0;
        for (int cell = 0; cell < 8; ++cell) {
            const QString v = p.section(u' ', cell, cell);
            if (v == "_") continue;
            ++filled;
            EXPECT_EQ(v, order.section(u' ', cell, cell));
        }
        EXPECT_EQ(filled, k) << "while line " << k << " grows";
    }
}

TEST_F(Slide7, GoingBackFromTheConstructionEmptiesPAndRedrawsFromTheFacilities)
{
    open();
    steps(3);
    previousStep();
    EXPECT_EQ(pRow(), "_ _ _ _ _ _ _ _");
    for (int k = 0; k < 8; ++k) EXPECT_FALSE(c("lines", k).visible()) << k;
    // 2015 is the bar at the start of the construction step, the same base the frame test counts
    // from.
    EXPECT_EQ(bar(), 2015);

    bool first = true;
    watchNextStep([&] {
        if (!first) return;
        first = false;
        const Control& l0 = c("lines", 0);
        EXPECT_TRUE(l0.visible());
        EXPECT_EQ(l0.x2(), 2730 + 9);   // (3630 - 2730) / 100
        EXPECT_EQ(l0.y2(), 3060 + 9);   // (3960 - 3060) / 100
        for (int k = 1; k < 8; ++k) EXPECT_FALSE(c("lines", k).visible()) << k;
        EXPECT_EQ(pRow(), "_ _ _ _ _ _ _ _");
    });
    // Shows that the callback ran at least once.
    EXPECT_FALSE(first);
    EXPECT_EQ(pRow(), "3 5 2 8 1 4 7 6");
    EXPECT_EQ(bar(), 5215);
}

TEST_F(Slide7, BoundsAreTypedLetterByLetterAndRetypedFromEmpty)
{
    open();
    steps(5);
    std::vector<std::pair<QString, int>> seen;  // every visible bound caption joined, and the bar
    // Records the joined text of the visible bound captions together with the bar; a dot and its
    // caption must appear together.
    const auto look = [&] {
        QString all;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(c("dot", k).visible(), c("lbl_bound", k).visible()) << "dot " << k;
            if (c("lbl_bound", k).visible()) all += c("lbl_bound", k).text();
        }
        seen.emplace_back(all, bar());
    };
    watchNextStep(look);
    const QString joined = kBounds[0] + kBounds[1] + kBounds[2] + kBounds[3];
    // There is one callback per letter, 152 in all.
    ASSERT_EQ(seen.size(), std::size_t(joined.size()));
    ASSERT_EQ(joined.size(), 152);
    for (std::size_t j = 0; j < seen.size(); ++j) {
        EXPECT_EQ(seen[j].first, joined.left(qsizetype(j + 1))) << "wait " << j + 1;
        // The bar grows by 12 per letter from 7715, so after the last letter it is 7715 + 12 × 152
        // = 9539. It is expected to read 10125 once the step has finished.
        EXPECT_EQ(seen[j].second, 7715 + 12 * int(j + 1)) << "wait " << j + 1;
    }
    EXPECT_EQ(bar(), 10125);

    previousStep();
    // Back at step 5 the bar returns to 7715, and the replay must start the captions again from
    // their first letter instead of appending.
    EXPECT_EQ(bar(), 7715);
    seen.clear();
    watchNextStep(look);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().first, QStringLiteral("φ"));
    // After the replay the last caption is whole again.
    EXPECT_EQ(c("lbl_bound", 3).text(), kBounds[3]);
}

TEST_F(Slide7, RendersWhiteTextAndBlueBoxesOnTheDarkBackground)
{
    open();
    steps(6);
    const Picture pic = picture(1024);
    // Expected colours are a dark blue background, pure blue inside a p box, and white for the
    // assignment lines and bullets.
    EXPECT_EQ(pic.at(7000, 5000), QColor(0, 0, 0x40)) << "background";
    EXPECT_EQ(pic.at(8790 + 60, 2550 + 60), QColor(0, 0, 255)) << "inside a p box";
    EXPECT_EQ(pic.at(5520, 3500), QColor(255, 255, 255)) << "the vertical line 7 -> 7";
    EXPECT_EQ(pic.at(570 + 120, 8250 + 120), QColor(255, 255, 255)) << "a bullet";

    // Counts pixels with lightness above 200 over the first paragraph's area; more than 500 shows
    // the text is drawn.
    const int white = pic.count(300, 900, 12495, 1275, 15, [](const QColor& p) { return p.lightness() > 200; });
    EXPECT_GT(white, 500) << "text pixels of the first paragraph";
}

} // namespace
