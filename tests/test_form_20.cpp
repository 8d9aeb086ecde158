// Slide 20: the six typed texts, the three charts, the bar when a step runs again, and the
// charts drawn from the experiment's results (a changed copy of the CSV changes the chart).
#include <array>
#include <functional>
#include <vector>

#include <QImage>
#include <QPainter>

#include "lecture_fixture.h"
#include "pictures/form_20.h"
#include "pictures/pictures.h"
#include "platform/screen.h"
#include "qap/results.h"

using platform::Control;

namespace {

// The heading typed at step 1; the expected length check below pins it at 41 characters, so a
// changed heading fails there first.
const QString kHeading = QStringLiteral("QAPLIB: Η βιβλιοθήκη στιγμιότυπων του QAP");
// The five body texts, typed in order at steps 2 to 5 and 7, so kTexts[k] belongs to lbl_text k.
const std::array<QString, 5> kTexts = {
    QStringLiteral("Ο αλγόριθμος δοκιμάστηκε σε ένα μεγάλο πλήθος στιγμιότυπων από την QAPLIB"),
    QStringLiteral("Στις περισσότερες περιπτώσεις βρήκε την καλύτερη λύση"),
    QStringLiteral("απόκλιση = (λύση που βρέθηκε - βέλτιστη λύση) / λύση που βρέθηκε"),
    QStringLiteral("σχέση μέσου όρου απόκλισης και παραμέτρου a"),
    QStringLiteral("βαθμός βελτίωσης της καλύτερης λύσης από τη φάση διάσχισης στη φάση επανάληψης"),
};

// Each test opens slide 20 itself through open(20) before stepping.
class Slide20 : public SlideTest {
protected:
    Slide20() : SlideTest(20) {}
};

TEST_F(Slide20, OpensWithItsTitleAndTheTextsHaveTheirLengths)
{
    open(20);
    EXPECT_EQ(title(), QStringLiteral("Αριθμητικά αποτελέσματα"));
    EXPECT_EQ(kHeading.size(), 41);
    const std::array<int, 5> lengths = {73, 53, 64, 43, 78};
    // The lengths matter because typing advances the bar 25 per letter, so they fix every bar
    // width tested below.
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(kTexts[k].size(), lengths[k]) << k;
    EXPECT_TRUE(c("lbl_qaplib").font().underline);
    EXPECT_EQ(c("image1").width(), 8520);
    EXPECT_EQ(c("image1").height(), 4170);
    EXPECT_EQ(c("image2").left(), 3210);
    EXPECT_EQ(c("image3").left(), 7590);
    EXPECT_EQ(c("image3").height(), 3360);
}

// After a walk to the end and back past the floor, the step to 0 shows nothing.
TEST_F(Slide20, FromBelowTheStartTheStepToZeroShowsNothing)
{
    open(20);
    steps(10);
    // Eleven steps back from step 10 go one below the floor, to -1.
    backSteps(11);
    EXPECT_EQ(step(), -1);
    nextStep();
    EXPECT_EQ(step(), 0);
    // Going forward from -1, the step to 0 must leave even the heading hidden.
    EXPECT_FALSE(c("lbl_qaplib").visible()) << "the step to 0 shows nothing";
}

TEST_F(Slide20, StepEightFillsTheBarWhateverItsWidth)
{
    open(20);
    steps(6);
    // Step 6's chart back and forth: the bar comes back to the same width.
    previousStep();
    // Returning from step 6 to 5 restores 6865, and replaying step 6 gives 7365 again, 500 more,
    // rather than adding twice.
    EXPECT_EQ(bar(), 6865);
    nextStep();
    EXPECT_EQ(bar(), 7365);
    steps(1);
    // Typing step 7 again after going back adds to the set width.
    previousStep();
    EXPECT_EQ(bar(), 7365);
    nextStep();
    // Step 7 types kTexts[4], 78 letters at 25 each, so 7365 + 1950 = 9315.
    EXPECT_EQ(bar(), 9315);
    nextStep();
    EXPECT_EQ(bar(), 10125);
}

TEST_F(Slide20, WhatEachStepShowsAndEachWayBackRestores)
{
    open(20);
    // Rows shorter than eight entries are filled with null pointers, which the loop below skips;
    // row 8 is already full, so image3 is appended separately.
    const char* shownAfter[9][8] = {
        {},
        {"lbl_qaplib"},
        {"lbl_qaplib", "lbl_text0"},
        {"lbl_qaplib", "lbl_text0", "lbl_text1"},
        {"lbl_qaplib", "lbl_text0", "lbl_text1", "lbl_text2"},
        {"lbl_qaplib", "lbl_text0", "lbl_text1", "lbl_text2", "lbl_text3"},
        {"lbl_qaplib", "lbl_text0", "lbl_text1", "lbl_text2", "lbl_text3", "image1"},
        {"lbl_qaplib", "lbl_text0", "lbl_text1", "lbl_text2", "lbl_text3", "image1", "lbl_text4"},
        {"lbl_qaplib", "lbl_text0", "lbl_text1", "lbl_text2", "lbl_text3", "image1", "lbl_text4", "image2"},
    };
    // Collects the names of every visible control, sorted, so that the comparison ignores the
    // order in which they are found.
    const auto visibleSet = [&] {
        QStringList v;
        for (const char* n : {"lbl_qaplib", "image1", "image2", "image3"})
            if (c(n).visible()) v << QString::fromLatin1(n);
        for (int k = 0; k < 5; ++k)
            if (c("lbl_text", k).visible()) v << QStringLiteral("lbl_text%1").arg(k);
        v.sort();
        return v;
    };
    std::vector<QString> after(9);
    // Each step's state is recorded, without the bar, so that the walk back can compare against it
    // exactly.
    after[0] = stateWithoutBar();
    for (int s = 1; s <= 8; ++s) {
        nextStep();
        QStringList want;
        for (const char* n : shownAfter[s])
            if (n) want << QString::fromLatin1(n);
        if (s == 8) want << QStringLiteral("image3");
        want.sort();
        EXPECT_EQ(visibleSet(), want) << "after step " << s;
        after[std::size_t(s)] = stateWithoutBar();
    }
    EXPECT_EQ(c("lbl_qaplib").text(), kHeading);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(c("lbl_text", k).text(), kTexts[std::size_t(k)]);
    // Step 9 changes nothing visible, so the nine previous steps that follow land on 8 down to 0,
    // in that order.
    nextStep();  // to the idle 9
    for (int s = 8; s >= 0; --s) {
        previousStep();
        EXPECT_EQ(stateWithoutBar(), after[std::size_t(s)]) << "back to step " << s;
    }
}

TEST_F(Slide20, TextsAreTypedLetterByLetter)
{
    open(20);
    for (int s = 1; s <= 7; ++s) {
        // Step 6 shows image1 and types nothing, so it is passed without checking.
        if (s == 6) {
            nextStep();
            continue;
        }
        SCOPED_TRACE(s);
        // Maps a step to its text: step 1 is the heading, steps 2 to 5 are kTexts[0] to kTexts[3],
        // and step 7 is kTexts[4]; for example, step 3 gives kTexts[1].
        const QString want = s == 1 ? kHeading : kTexts[std::size_t(s == 7 ? 4 : s - 2)];
        Control& label = s == 1 ? c("lbl_qaplib") : c("lbl_text", s == 7 ? 4 : s - 2);
        const int before = bar();
        // Each entry pairs the label's text with the bar width after one typed letter, so entry j
        // holds the first j+1 letters and before + 25*(j+1).
        const auto seen = typingOf([&] { return label.text(); });
        ASSERT_EQ(seen.size(), std::size_t(want.size()));
        for (std::size_t j = 0; j < seen.size(); ++j) {
            ASSERT_EQ(seen[j].first, want.left(qsizetype(j + 1)));
            ASSERT_EQ(seen[j].second, before + 25 * int(j + 1));
        }
    }
}

// The committed results: six curves over the twelve values of a, one dot per instance in charts
// 2 and 3.
TEST(Slide20Charts, TheCommittedResultsAreCharted)
{
    const auto& d = pictures::form20::committedData();
    ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
    ASSERT_EQ(d.curves.size(), 6u);
    // One curve per iteration count, doubling from 1 to 32, each with twelve values of a from 0.05
    // to 0.6.
    const std::vector<int> counts = {1, 2, 4, 8, 16, 32};
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(d.curves[k].iterations, counts[k]);
        ASSERT_EQ(d.curves[k].points.size(), 12u);
        EXPECT_NEAR(d.curves[k].points.front().first, 0.05, 1e-12);
        EXPECT_NEAR(d.curves[k].points.back().first, 0.6, 1e-12);
    }
    EXPECT_GT(d.dots16.size(), 100u);
    // Charts 2 and 3 must show the same instances, one dot each.
    EXPECT_EQ(d.dots16.size(), d.dots32.size());
    for (const auto& dot : d.dots32) {
        EXPECT_LE(dot.n, 150);
        EXPECT_GE(dot.improvement, 0.0);
    }
    for (const char* name : {"image1", "image2", "image3"}) EXPECT_NE(pictures::find("form_20", name), nullptr) << name;
}

QImage paint(const std::function<void(QPainter&, const QSizeF&)>& draw, QSizeF twips, int width)
{
    // Keeps the aspect ratio of the size in twips; for example, 8520 by 4170 at width 568 gives
    // height 568*4170/8520 = 278 and a scale of 1/15.
    const int height = int(width * twips.height() / twips.width());
    QImage img(width, height, QImage::Format_ARGB32);
    // Black fill makes any pixel the chart leaves unpainted differ from its white paper.
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(width / twips.width(), height / twips.height());
    draw(p, twips);
    return img;
}

// A copy of the committed CSV with one value changed draws another chart; the same text the same.
TEST(Slide20Charts, ChartsAreDrawnFromTheCsv)
{
    const std::string csv = pictures::form20::committedCsv();
    ASSERT_FALSE(csv.empty());
    auto rows = qap::results::parse(csv, "committed");
    // Raise one instance's deviation at a = 0.3 after 32 iterations, and its improvement after 16.
    std::string changed = qap::results::header() + "\n";
    bool dev = false, imp = false;
    for (auto& r : rows) {
        // The first row with 32 iterations and a within 1e-9 of 0.3 is changed, since a is read
        // back as a double.
        if (!dev && r.iterations == 32 && std::abs(r.a - 0.3) < 1e-9) {
            r.deviation += 0.5;
            dev = true;
        }
        if (!imp && r.iterations == 16) {
            // Tripling traversalBest in the first 16-iteration row must move that instance's dot
            // in the 16-iteration chart, as the assertion below requires.
            r.traversalBest *= 3;
            imp = true;
        }
        changed += qap::results::line(r) + "\n";
    }
    // Without both edits the inequality checks below would test nothing.
    ASSERT_TRUE(dev && imp);
    const auto same = pictures::form20::chartData(csv);
    const auto other = pictures::form20::chartData(changed);
    const QSizeF big(8520, 4170), small(4140, 3360);
    // The returned draw function holds d by reference, so the ChartData passed in must outlive the
    // paint call, as same and other do here.
    const auto chart1 = [](const pictures::form20::ChartData& d) {
        return [&d](QPainter& p, const QSizeF& s) { pictures::form20::drawDeviationChart(p, s, d); };
    };
    const auto chart2 = [](const pictures::form20::ChartData& d) {
        return [&d](QPainter& p, const QSizeF& s) { pictures::form20::drawImprovementChart(p, s, d.dots16, 16); };
    };
    // Parsing the committed text again must give pixel-for-pixel the same chart as committedData.
    EXPECT_EQ(paint(chart1(same), big, 568), paint(chart1(pictures::form20::committedData()), big, 568));
    EXPECT_NE(paint(chart1(other), big, 568), paint(chart1(same), big, 568));
    EXPECT_NE(paint(chart2(other), small, 276), paint(chart2(same), small, 276));
    // Chart 3 is of 32 iterations: the improvement changed after 16 does not reach it.
    const auto chart3 = [](const pictures::form20::ChartData& d) {
        return [&d](QPainter& p, const QSizeF& s) { pictures::form20::drawImprovementChart(p, s, d.dots32, 32); };
    };
    // Only a 16-iteration row changed its improvement, so the 32-iteration dots and their picture
    // stay identical.
    EXPECT_EQ(paint(chart3(other), small, 276), paint(chart3(same), small, 276));

    // A broken copy says what is wrong instead of drawing.
    const auto broken = pictures::form20::chartData(qap::results::header() + "\nx,1\n", "copy.csv");
    EXPECT_EQ(broken.error, QStringLiteral("copy.csv: line 2: 2 fields, not 9"));
}

// On white, with blue curves and dots, and as crisp at four times the size: the picture is drawn,
// not scaled from a bitmap (a line one pixel wide at 1x is still narrow at 4x).
TEST(Slide20Charts, BlueOnWhiteAtAnySize)
{
    const auto& d = pictures::form20::committedData();
    const auto draw = [&d](QPainter& p, const QSizeF& s) { pictures::form20::drawDeviationChart(p, s, d); };
    // 2272 is four times 568; every second pixel is sampled, so at 568 wide there are 284*139 =
    // 39476 samples, needing more than 19738 white and more than 197 blue.
    for (int width : {568, 2272}) {
        const QImage img = paint(draw, QSizeF(8520, 4170), width);
        int white = 0, blue = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) {
                const QColor px = img.pixelColor(x, y);
                // Bluish means blue exceeds red by more than 60 and green by more than 30, which
                // excludes white, black and grey.
                if (px == QColor(Qt::white)) ++white;
                else if (px.blue() > px.red() + 60 && px.blue() > px.green() + 30) ++blue;
            }
        const int samples = (img.width() / 2) * (img.height() / 2);
        EXPECT_GT(white, samples / 2) << width;
        EXPECT_GT(blue, samples / 200) << width;
    }
    const QImage dots = paint([&d](QPainter& p, const QSizeF& s) { pictures::form20::drawImprovementChart(p, s, d.dots32, 32); },
                              QSizeF(4140, 3360), 276);
    int blue = 0;
    // The dot chart is small, so every pixel is counted, and more than 200 bluish pixels are
    // required.
    for (int y = 0; y < dots.height(); ++y)
        for (int x = 0; x < dots.width(); ++x) {
            const QColor px = dots.pixelColor(x, y);
            if (px.blue() > px.red() + 60) ++blue;
        }
    EXPECT_GT(blue, 200);
}

TEST_F(Slide20, RendersTheChartsOnTheGreenSlide)
{
    open(20);
    steps(8);
    const Picture pic = picture(1024);
    // Coordinates are in slide twips; this point lies right of every chart and shows the pure
    // green background.
    EXPECT_EQ(pic.at(12600, 5000), QColor(0, 0xFF, 0)) << "background";
    // Inside each chart, near its top right corner: white paper.
    EXPECT_EQ(pic.at(3210 + 8520 - 300, 2070 + 200), QColor(Qt::white));
    EXPECT_EQ(pic.at(3210 + 4140 - 200, 6330 + 200), QColor(Qt::white));
    EXPECT_EQ(pic.at(7590 + 4140 - 200, 6330 + 200), QColor(Qt::white));
}

TEST(Slide20Charts, NiceSteps)
{
    // niceStep divides the range by the count and picks a nearby round step: 0.37/4 = 0.0925 gives
    // 0.1, 0.03/5 = 0.006 gives 0.005, 0.012/5 = 0.0024 gives 0.002, and a zero range gives 1.
    EXPECT_DOUBLE_EQ(pictures::form20::niceStep(0.04, 4), 0.01);
    EXPECT_DOUBLE_EQ(pictures::form20::niceStep(0.37, 4), 0.1);
    EXPECT_DOUBLE_EQ(pictures::form20::niceStep(0.87, 4), 0.2);
    EXPECT_DOUBLE_EQ(pictures::form20::niceStep(150, 3), 50);
    EXPECT_DOUBLE_EQ(pictures::form20::niceStep(0.012, 5), 0.002);
    EXPECT_DOUBLE_EQ(pictures::form20::niceStep(0.03, 5), 0.005);
    EXPECT_DOUBLE_EQ(pictures::form20::niceStep(0, 5), 1);
}

} // namespace
