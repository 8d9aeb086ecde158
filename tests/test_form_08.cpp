/*
 * Checks slide 8: its title, what each of its four steps shows, and the progress bar widths when
 * stepping back and forth. It also covers the letter-by-letter typing of the captions in kTexts
 * and their retyping from empty, and the colours of a rendered picture. Step 2 types captions 0
 * ... 3, and step 4 types captions 4 and 5.
 */
#include <array>
#include <functional>
#include <vector>

#include "lecture_fixture.h"
#include "platform/pacer.h"
#include "platform/screen.h"

using platform::Control;

namespace {

const std::array<QString, 6> kTexts = {
    QStringLiteral("δομή της γειτονιάς (neighborhood structure)"),
    QStringLiteral("κινήσεις (moves)"),
    QStringLiteral("λίστα ταμπού (tabu list)"),
    QStringLiteral("κριτήριο φιλοδοξίας (aspirations criterion)"),
    QStringLiteral("Οι εφικτές λύσεις του συνδυαστικού προβλήματος βελτιστοποίησης αντιστοιχούν στις "
                   "καταστάσεις του φυσικού συστήματος."),
    QStringLiteral("Οι τιμές της αντικειμενικής συνάρτησης του προβλήματος αντιστοιχούν στην ενέργεια των "
                   "καταστάσεων του φυσικού συστήματος."),
};

// Fixture for slide 8; like Slide7 it leaves opening the slide to each test.
class Slide8 : public SlideTest {
protected:
    Slide8() : SlideTest(8) {}
};

TEST_F(Slide8, OpensWithItsTitle)
{
    open();
    EXPECT_EQ(title(), QStringLiteral("Ευρετικές μέθοδοι (heuristics)"));
    // Arriving forward from slide 7 gives the same title as a click.
    open(7);
    nextSlide();
    EXPECT_EQ(title(), QStringLiteral("Ευρετικές μέθοδοι (heuristics)"));
}

TEST_F(Slide8, SecondPassAfterGoingBackToStepOneCountsFromTheSetWidth)
{
    open();
    steps(2);
    previousStep();
    // Step 1 leaves the bar at 2500, 15 below the 2515 from which step 2's first pass counts. The
    // second pass therefore ends at 2500 + 15 × 126 = 4390.
    EXPECT_EQ(bar(), 2500);
    nextStep();
    EXPECT_EQ(bar(), 2500 + 15 * 126);
    nextStep();
    EXPECT_EQ(bar(), 2500 + 15 * 126 + 2500);
    nextStep();
    EXPECT_EQ(bar(), 10125);
    previousStep();
    // 6905 is also the bar the step 4 case below starts typing from.
    EXPECT_EQ(bar(), 6905) << "going back to 3 sets its width";
}

TEST_F(Slide8, WhatEachStepShows)
{
    open();
    nextStep();
    EXPECT_TRUE(c("lbl_tabuSearch").visible());
    EXPECT_TRUE(c("lbl_textTS").visible());
    EXPECT_TRUE(c("lbl_textTS").text().contains(QStringLiteral("Η μέθοδος \"θυμάται\" ποιες λύσεις")));
    for (int k = 0; k < 6; ++k) EXPECT_FALSE(c("lbl_characteristics", k).visible());
    EXPECT_FALSE(c("lbl_simulatedAnnealing").visible());

    nextStep();
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(c("dot", k).visible());
        EXPECT_EQ(c("lbl_characteristics", k).text(), kTexts[std::size_t(k)]);
    }
    EXPECT_FALSE(c("dot", 4).visible());

    nextStep();
    EXPECT_TRUE(c("lbl_simulatedAnnealing").visible());
    EXPECT_TRUE(c("lbl_textSA").visible());
    EXPECT_FALSE(c("lbl_characteristics", 4).visible());

    nextStep();
    for (int k = 4; k < 6; ++k) {
        EXPECT_TRUE(c("dot", k).visible());
        EXPECT_EQ(c("lbl_characteristics", k).text(), kTexts[std::size_t(k)]);
    }
}

TEST_F(Slide8, TextsAreTypedLetterByLetterAndRetypedFromEmpty)
{
    struct Case {
        // from and to are inclusive caption indices, and letters is the total length of those
        // captions.
        int step, from, to, barBefore, perLetter, letters;
    };
    // Step 2 types 126 letters at 15 each; step 4 types 237 letters at 12 each, reaching 6905 + 12
    // × 237 = 9749 after the last letter.
    for (const Case& t : {Case{2, 0, 3, 2515, 15, 126}, Case{4, 4, 5, 6905, 12, 237}}) {
        SCOPED_TRACE(t.step);
        open();
        steps(t.step - 1);
        // Each pair holds the captions from..to as typed so far and the bar width at that moment.
        auto seen = typedPoints(t.from, t.to);
        QString joined;
        for (int k = t.from; k <= t.to; ++k) joined += kTexts[std::size_t(k)];
        ASSERT_EQ(joined.size(), t.letters);
        ASSERT_EQ(seen.size(), std::size_t(t.letters));
        for (std::size_t j = 0; j < seen.size(); ++j) {
            ASSERT_EQ(seen[j].first, joined.left(qsizetype(j + 1))) << "wait " << j + 1;
            ASSERT_EQ(seen[j].second, t.barBefore + t.perLetter * int(j + 1)) << "wait " << j + 1;
        }

        previousStep();
        seen = typedPoints(t.from, t.to);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front().first, kTexts[std::size_t(t.from)].left(1)) << "retyped from an empty caption";
        open(7);  // closing the slide reloads it for the next case
    }
}

TEST_F(Slide8, RendersBlackTextOnTheLightGreenBackground)
{
    open();
    steps(4);
    const Picture pic = picture(1024);
    // Expects a light green background and a black bullet; Picture::dark then counts the dark text
    // pixels of the annealing paragraph.
    EXPECT_EQ(pic.at(12000, 4000), QColor(0x80, 0xFF, 0x80)) << "background";
    EXPECT_EQ(pic.at(720 + 112, 3120 + 112), QColor(0, 0, 0)) << "a bullet";
    EXPECT_GT(pic.count(300, 5400, 12615, 2505, 15, Picture::dark), 500) << "text pixels of the annealing paragraph";
}

} // namespace
