#include <array>
#include <cmath>
#include <set>
#include <vector>

#include <QImage>

#include "lecture_fixture.h"
#include "qap/ants.h"
#include "slides/form_10.h"

using namespace platform;
using slides::Form10;

namespace {

const std::array<QString, 8> kCorrespondence = {
    QStringLiteral("περιοχή αναζήτησης γύρω από την αποικία των μυρμηγκιών"),
    QStringLiteral("σύνολο των εφικτών λύσεων του προβλήματος"),
    QStringLiteral("ποσότητα του φαγητού που ανακαλύπτεται σε κάποια περιοχή"),
    QStringLiteral("τιμή της αντικειμενικής συνάρτησης του προβλήματος για την αντίστοιχη λύση"),
    QStringLiteral("μονοπάτια φερομόνης"),
    QStringLiteral("στοιχεία μιας δομής δεδομένων που παρέχει ένα είδος προσαρμόσιμης μνήμης στη μέθοδο"),
    QStringLiteral("μυρμήγκια"),
    QStringLiteral("συνεργαζόμενοι πράκτορες (agents)"),
};
constexpr std::array<int, 4> kArrowTops = {3690, 4590, 5880, 6750};

struct ArrowFrame {
    bool visible;
    int left, width;
};

} // namespace

class Slide10 : public SlideTest {
protected:
    Slide10() : SlideTest(10) { open(); }

    qap::Permutation solution(int r)
    {
        qap::Permutation p;
        for (int j = 0; j < 4; ++j) p.push_back(c("lbl_permutation", 4 * r + j).text().toInt());
        return p;
    }

    // The matrix as the slide shows it, row by row ("hidden" while it is not shown), and the
    // matrix the two ants' solutions and values give after step k.
    QString shownMatrix()
    {
        if (!c("ole_T").visible()) return QStringLiteral("hidden");
        QStringList rows;
        for (int r = 0; r < 4; ++r) {
            QStringList row;
            for (int col = 0; col < 4; ++col) {
                const Control& cell = c("lbl_matrix", 4 * r + col);
                if (!cell.visible()) return QStringLiteral("cell %1 hidden").arg(4 * r + col);
                row << cell.text();
            }
            rows << row.join(u' ');
        }
        return rows.join(QStringLiteral(" / "));
    }
    QString computedMatrix(int k)
    {
        if (k < 3) return QStringLiteral("hidden");
        const std::vector<long long> values = {c("txt_value", 0).text().toLongLong(),
                                               c("txt_value", 1).text().toLongLong()};
        const std::vector<long long> amounts = qap::ants::rankedAmounts(values);
        qap::Matrix t = qap::ants::initialTrails(4);
        if (k >= 5) qap::ants::deposit(t, solution(0), amounts[0]);
        if (k >= 7) qap::ants::deposit(t, solution(1), amounts[1]);
        QStringList rows;
        for (const auto& r : t) {
            QStringList row;
            for (long long v : r) row << QString::number(v);
            rows << row.join(u' ');
        }
        return rows.join(QStringLiteral(" / "));
    }
    // The cells that show a colour, and the cells the ants' assignments give after step k with
    // the colour of the ant (red the first, blue the second).
    std::map<int, OleColor> shownColours()
    {
        std::map<int, OleColor> m;
        for (int cell = 0; cell < 16; ++cell)
            if (c("lbl_matrix", cell).visible() && c("lbl_matrix", cell).opaque())
                m[cell] = c("lbl_matrix", cell).backColor();
        return m;
    }
    std::map<int, OleColor> computedColours(int k)
    {
        std::map<int, OleColor> m;
        if (k >= 5)
            for (int cell : qap::ants::assignmentCells(solution(0))) m[cell] = 0x000000FFu;
        if (k >= 7)
            for (int cell : qap::ants::assignmentCells(solution(1))) m[cell] = 0x00FF0000u;
        return m;
    }
    void expectMatrix(int k, const char* way)
    {
        EXPECT_EQ(shownMatrix(), computedMatrix(k)) << way << " step " << k;
        EXPECT_EQ(shownColours(), computedColours(k)) << way << " step " << k;
    }

    // Step 2 pump by pump: the four arrows and the bar at every wait.
    struct Seen {
        std::array<ArrowFrame, 4> arrows;
        int bar;
    };
    std::vector<Seen> watchCorrespondence()
    {
        std::vector<Seen> seen;
        const auto watcher = watch([&] {
            Seen s{};
            for (int k = 0; k < 4; ++k) {
                const Control& a = c("arrow", k);
                s.arrows[std::size_t(k)] = {a.visible(), a.left(), a.width()};
            }
            s.bar = bar();
            seen.push_back(s);
        });
        nextStep();
        return seen;
    }
};

TEST_F(Slide10, OpensWithItsTitle)
{
    EXPECT_EQ(title(), QStringLiteral("Ευρετικές μέθοδοι (heuristics) - Συστήματα μυρμηγκιών"));
}

TEST_F(Slide10, ASecondPassAfterGoingBackToTheIntroEndsShortOfTheFullWidth)
{
    steps(7);
    backSteps(6);
    ASSERT_EQ(step(), 1);
    EXPECT_EQ(bar(), 2000) << "set, 15 short of where step 1 left it";
    const std::array<int, 8> again = {0, 2000, 5845, 6845, 7845, 8345, 9345, 10110};
    ASSERT_NO_FATAL_FAILURE(walkForward(2, 7, again));
    previousStep();
    EXPECT_EQ(bar(), 9345);
}

TEST_F(Slide10, ArrowsGrowAboutTheirCentresFrameByFrame)
{
    nextStep();
    const std::vector<Seen> seen = watchCorrespondence();
    // Every letter and every arrow frame is one wait that widens the bar by 5.
    ASSERT_EQ(seen.size(), 369u + 4 * 100);
    for (std::size_t j = 0; j < seen.size(); ++j) ASSERT_EQ(seen[j].bar, 2015 + 5 * int(j + 1)) << "wait " << j + 1;

    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        std::vector<ArrowFrame> frames;
        for (const Seen& s : seen)
            if (s.arrows[std::size_t(k)].visible) frames.push_back(s.arrows[std::size_t(k)]);
        ASSERT_GE(frames.size(), 100u);
        for (int i = 1; i <= 100; ++i) {
            const ArrowFrame& f = frames[std::size_t(i - 1)];
            // The width is 8.4 i in whole twips; the left, read back each frame, loses 4.
            ASSERT_EQ(f.width, int(std::lround(8.4 * i))) << "frame " << i;
            ASSERT_EQ(f.left, 6570 - 4 * i) << "frame " << i;
        }
        EXPECT_EQ(frames[0].width, 8);
        EXPECT_EQ(frames[0].left, 6566);
        EXPECT_EQ(frames[49].width, 420);
        EXPECT_EQ(frames[49].left, 6370);
        EXPECT_EQ(frames[99].width, Form10::kArrowWidth);
        EXPECT_EQ(frames[99].left, Form10::kArrowEndLeft);
        // The centre drifts from 6570 to 6590 as the left is rounded frame by frame.
        EXPECT_EQ(frames[99].left + frames[99].width / 2, 6590);
        const Control& a = c("arrow", k);
        EXPECT_EQ(a.top(), kArrowTops[std::size_t(k)]);
        EXPECT_EQ(a.height(), 330);
    }
    // Each arrow starts growing only once both sides of its line are typed.
    for (const Seen& s : seen)
        for (int k = 0; k < 4; ++k)
            if (s.arrows[std::size_t(k)].visible) {
                EXPECT_EQ(c("lbl_corespond_right", k).visible(), true);
            }
}

TEST_F(Slide10, TheCorrespondenceIsTypedFromItsOwnCaptionsAndRetypedAfterGoingBack)
{
    const auto typed = [&] {
        QStringList t;
        for (int k = 0; k < 4; ++k) t << c("lbl_corespond_left", k).text() << c("lbl_corespond_right", k).text();
        return t;
    };
    QStringList all;
    for (const QString& s : kCorrespondence) all << s;
    ASSERT_EQ(all.join(QString()).size(), 369);
    EXPECT_EQ(typed(), all) << "the design captions";
    steps(2);
    EXPECT_EQ(typed(), all);
    previousStep();
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(c("lbl_corespond_left", k).visible());
        EXPECT_FALSE(c("arrow", k).visible());
    }
    // Again: the first letter alone, then the same texts, the arrows from width 0.
    QString firstWait;
    int firstArrowWidth = -1;
    {
        const auto watcher = watch([&] {
            if (firstWait.isNull()) firstWait = c("lbl_corespond_left", 0).text();
            if (firstArrowWidth < 0 && c("arrow", 0).visible()) firstArrowWidth = c("arrow", 0).width();
        });
        nextStep();
    }
    EXPECT_EQ(firstWait, kCorrespondence[0].left(1));
    EXPECT_EQ(firstArrowWidth, 8);
    EXPECT_EQ(typed(), all);
    EXPECT_EQ(c("arrow", 3).left(), Form10::kArrowEndLeft);
}

TEST_F(Slide10, ThePheromoneMatrixAfterEveryStepForwardAndBack)
{
    EXPECT_EQ(solution(0), (qap::Permutation{3, 2, 1, 4}));
    EXPECT_EQ(solution(1), (qap::Permutation{1, 3, 4, 2}));
    EXPECT_EQ(c("txt_value", 0).text(), "64");
    EXPECT_EQ(c("txt_value", 1).text(), "58");
    for (int k = 0; k <= 7; ++k) {
        if (k > 0) nextStep();
        expectMatrix(k, "forward");
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(c("txt_value", r).visible(), k >= 4 + 2 * r) << "step " << k << ", solution " << r;
    }
    // The better solution (58) adds more than the other.
    EXPECT_EQ(c("lbl_matrix", 0).text(), "3");
    EXPECT_EQ(c("lbl_matrix", 2).text(), "2");
    for (int k = 6; k >= 0; --k) {
        previousStep();
        expectMatrix(k, "back to");
    }
    // Forward again from the reset: the matrix reads all ones before any deposit.
    steps(3);
    expectMatrix(3, "again");
}

TEST_F(Slide10, RendersTheArrowsTheMatrixAndTheFormula)
{
    steps(7);
    const Picture pic = picture(2048);
    EXPECT_EQ(pic.at(12800, 7300), QColor(0x80, 0x80, 0x80)) << "background";
    for (int k = 0; k < 4; ++k) {
        // The middle of the shaft, and the tips' height at both ends of the grown arrow.
        EXPECT_EQ(pic.at(6170 + 420, kArrowTops[std::size_t(k)] + 165), QColor(0, 0, 0)) << "arrow " << k;
        EXPECT_EQ(pic.at(6170 + 420, kArrowTops[std::size_t(k)] + 20), QColor(0x80, 0x80, 0x80)) << "arrow " << k;
        EXPECT_EQ(pic.at(6170 + 60, kArrowTops[std::size_t(k)] + 165), QColor(0, 0, 0)) << "arrow " << k;
        EXPECT_EQ(pic.at(6170 + 780, kArrowTops[std::size_t(k)] + 165), QColor(0, 0, 0)) << "arrow " << k;
    }
    // A red cell of the first ant (row 1, column 3), a blue one of the second (row 1, column 1).
    EXPECT_EQ(pic.at(2130 + 2 * 450 + 60, 7740 + 60), QColor(0xFF, 0, 0));
    EXPECT_EQ(pic.at(2130 + 60, 7740 + 60), QColor(0, 0, 0xFF));
    const int ink = pic.count(120, 8310, 1545, 675, 8, [](const QColor& p) { return p.lightness() < 40; });
    EXPECT_GT(ink, 30) << "the formula T = (tau_ij) =";
}
