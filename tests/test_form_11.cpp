/*
 * Tests slide 11 through the SlideTest fixture: its title, the progress bar on a second pass after
 * going back, the letter-by-letter typing of three points, which controls each step shows and
 * hides, and the rendered picture. Each test starts on an opened slide and drives it with steps,
 * backSteps, nextStep and previousStep, reading controls by name through c. The typing test
 * derives its expected texts from kPoints rather than from typed literals.
 */
#include <array>
#include <set>
#include <vector>

#include <QImage>

#include "lecture_fixture.h"

using namespace platform;

namespace {

// The three design captions in order; joined, they are 310 characters, which is the number of
// waits the typing test expects.
const std::array<QString, 3> kPoints = {
    QStringLiteral("οι νευρώνες αναπαριστούνται από μία δομή πίνακα"),
    QStringLiteral("η συνάρτηση ενέργειας επιλέγεται έτσι ώστε η μικρότερη τιμή της να αντιστοιχεί στο ολικό "
                   "ελάχιστο της αντικειμενικής συνάρτησης του προβλήματος"),
    QStringLiteral("εισαγωγή επιπρόσθετων όρων στη συνάρτηση ενέργειας, οι οποίοι θα \"τιμωρούν\" την παράβαση "
                   "των περιορισμών του προβλήματος"),
};

} // namespace

class Slide11 : public SlideTest {
protected:
    Slide11() : SlideTest(11) { open(); }
    // The visible controls but the furniture, which is always shown.
    std::set<QString> visibleNames()
    {
        // As a side check, every furniture control must be visible; the returned set leaves the
        // furniture out so it can be compared with the cumulative sets built from each step's
        // additions.
        for (const QString& f : furniture()) EXPECT_TRUE(c(f).visible()) << f.toStdString();
        return visibleOwn();
    }
};

TEST_F(Slide11, OpensWithItsTitle)
{
    EXPECT_EQ(title(), QStringLiteral("Ευρετικές μέθοδοι (heuristics)"));
}

TEST_F(Slide11, ASecondPassAfterGoingBackToTheHopfieldStepEndsShortOfTheFullWidth)
{
    steps(5);
    backSteps(3);
    ASSERT_EQ(step(), 2);
    EXPECT_EQ(bar(), 4000);
    // Bar values indexed by step; only the entries from step 3 on are used, because the walk
    // starts at 3.
    const std::array<int, 6> again = {0, 0, 4000, 7100, 9100, 10110};
    ASSERT_NO_FATAL_FAILURE(walkForward(3, 5, again));
}

TEST_F(Slide11, TheThreePointsAreTypedLetterByLetterFromTheirOwnCaptions)
{
    QString joined;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(c("lbl_characteristics", k).text(), kPoints[std::size_t(k)]) << "the design caption";
        joined += kPoints[std::size_t(k)];
    }
    ASSERT_EQ(joined.size(), 310);
    steps(2);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // Each entry pairs the text typed so far across all three points with the bar at that
        // wait.
        const auto seen = typedPoints(0, 2);
        ASSERT_EQ(seen.size(), 310u);
        for (std::size_t j = 0; j < seen.size(); ++j) {
            ASSERT_EQ(seen[j].first, joined.left(qsizetype(j + 1))) << "wait " << j + 1;
            // The first pass starts from 4015 after stepping forward, the second from 4000 after
            // coming back to step 2, and each letter adds 10: the first wait reads 4025 on pass 0
            // and 4010 on pass 1.
            ASSERT_EQ(seen[j].second, (pass == 0 ? 4015 : 4000) + 10 * int(j + 1)) << "wait " << j + 1;
        }
        for (int k = 0; k < 3; ++k) EXPECT_EQ(c("lbl_characteristics", k).text(), kPoints[std::size_t(k)]);
        previousStep();  // back to 2: hidden, each caption whole again for the next pass
        for (int k = 0; k < 3; ++k) {
            EXPECT_FALSE(c("lbl_characteristics", k).visible());
            EXPECT_FALSE(c("dot", k).visible());
        }
    }
}

TEST_F(Slide11, WhatEachStepShowsAndItsWayBackHides)
{
    const std::vector<std::set<QString>> added = {
        {},
        {"lbl_neuralNetworks", "lbl_textNN"},
        {"lbl_hopfield", "image_hopfield"},
        {"dot(0)", "dot(1)", "dot(2)", "lbl_characteristics(0)", "lbl_characteristics(1)", "lbl_characteristics(2)"},
        {"lbl_chaoticOptimization", "lbl_textChaos"},
        {"lbl_textCO"},
    };
    std::vector<std::set<QString>> shown(6);
    // shown[k] is the union of the additions of steps 0 to k, so step 3 also expects everything
    // steps 1 and 2 showed.
    for (std::size_t k = 1; k < 6; ++k) {
        shown[k] = shown[k - 1];
        shown[k].insert(added[k].begin(), added[k].end());
    }
    EXPECT_EQ(visibleNames(), shown[0]);
    ASSERT_NO_FATAL_FAILURE(
        forwardThrough(1, 5, [&](int k) { EXPECT_EQ(visibleNames(), shown[std::size_t(k)]) << "forward to " << k; }));
    ASSERT_NO_FATAL_FAILURE(
        backThrough(4, 0, [&](int k) { EXPECT_EQ(visibleNames(), shown[std::size_t(k)]) << "back to " << k; }));
}

TEST_F(Slide11, RendersTheHopfieldNetworkAndTheTexts)
{
    steps(5);
    const Picture pic = picture(2048);
    EXPECT_EQ(pic.at(12800, 2000), QColor(0xFD, 0x58, 0x00)) << "background";
    // Four blue neurons in a column, in the picture's left half; the same column is orange
    // between them.
    std::vector<int> blueRows;
    bool inBlue = false;
    // Scanning every 15 twips, a y goes into blueRows only where a blue run begins, so four
    // entries mean four neurons with non-blue rows between them.
    for (int y = 1530; y < 1530 + 2820; y += 15) {
        bool blue = false;
        for (int x = 7530; x < 7530 + 1350; x += 15)
            if (pic.at(x, y) == QColor(0, 0, 0xFF)) blue = true;
        if (blue && !inBlue) blueRows.push_back(y);
        inBlue = blue;
    }
    EXPECT_EQ(blueRows.size(), 4u) << "neurons";
    // Coloured feedback besides the black arrows in the picture's right half.
    std::set<QRgb> colours;
    for (int y = 1530; y < 1530 + 2820; y += 8)
        for (int x = 7530 + 1350; x < 7530 + 2700; x += 8) {
            const QColor px = pic.at(x, y);
            // Only saturated, bright, non-background pixels count, and masking each channel to its
            // top four bits merges near shades so edge blending does not add colours.
            if (px.saturation() > 200 && px != QColor(0xFD, 0x58, 0x00) && px.value() > 100)
                colours.insert(px.rgb() & 0xF0F0F0u);
        }
    EXPECT_GE(colours.size(), 3u) << "feedback colours";
    // Text of the chaotic-neuron paragraph.
    EXPECT_GT(pic.count(150, 7800, 12555, 1635, 15, Picture::dark), 500);
}
