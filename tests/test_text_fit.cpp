// No word of the lecture lost: a text too large for its box is drawn smaller until it fits (down
// to 70 % of its font), decided in twips so that every screen size breaks its lines alike; and a
// walk through every step of every slide finds no visible text still cut.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include <QImage>
#include <QPainter>

#include "lecture_fixture.h"
#include "platform/screen.h"
#include "render/render.h"
#include "render/text_fit.h"
#include "sheet.h"

using namespace platform;

namespace {

const QString kLong = QStringLiteral("διάσπαση του αρχικού προβλήματος σε υποπροβλήματα μικρότερου μεγέθους");

// One label of the given size, font size and caption on a white sheet.
struct OneLabel {
    Screen screen;
    Sheet sheet;
    OneLabel(int width, int height, double points, const QString& caption)
        : sheet(screen, col::White, [=](Layout& L) {
              L.label("lbl", 1500, 1500, width, height, caption)
                  .setOpaque(false)
                  .setForeColor(col::Black)
                  .setFont(font::kTimes, points, true);
          })
    {
    }
    const Control& label() { return sheet.ctl("lbl"); }
    render::TextFit fit() { return *render::textFit(label()); }
};

} // namespace

TEST(TextFit, AFittingTextKeepsItsSizeAndATooLargeOneTakesTheLargestSizeThatFits)
{
    OneLabel roomy(9000, 1500, 18, kLong);
    EXPECT_EQ(roomy.fit().scale, 1.0);
    EXPECT_FALSE(roomy.fit().cut);

    // Three lines at 18 points, but room for two: the last word would fall below the box.
    OneLabel tight(5400, 800, 18, kLong);
    const render::TextFit fit = tight.fit();
    EXPECT_LT(fit.scale, 1.0);
    EXPECT_GE(fit.scale, render::kMinTextScale);
    EXPECT_FALSE(fit.cut);
    EXPECT_TRUE(render::inkInside(fit.ink, QRectF(1500, 1500, 5400, 800)));
    // One twip of font size more does not fit: the same label at that size shrinks too.
    const int px = int(std::lround(18 * 20 * fit.scale));
    OneLabel larger(5400, 800, (px + 1) / 20.0, kLong);
    EXPECT_LT(larger.fit().scale, 1.0);
}

TEST(TextFit, BelowSeventyPerCentTheTextIsClippedAndReportedCut)
{
    OneLabel hopeless(1500, 600, 24, QStringLiteral("Τετραγωνικό Πρόβλημα Ανάθεσης και πολλά ακόμη λόγια"));
    const render::TextFit fit = hopeless.fit();
    EXPECT_NEAR(fit.scale, render::kMinTextScale, 0.01);
    EXPECT_TRUE(fit.cut);
    // Controls without text have no fit; an empty caption fits.
    OneLabel empty(1500, 600, 24, QString());
    EXPECT_EQ(empty.fit().scale, 1.0);
    EXPECT_FALSE(empty.fit().cut);
}

TEST(TextFit, EveryScreenSizeBreaksTheLinesAtTheSameWords)
{
    // A paragraph that needs shrinking, painted at 1024 x 768 and at three times that: each line
    // ends at the same place, in design pixels.
    OneLabel para(5400, 800, 18, kLong);
    ASSERT_LT(para.fit().scale, 1.0);
    const auto lineEnds = [&](int k) {
        QImage img(1024 * k, 768 * k, QImage::Format_RGB32);
        QPainter p(&img);
        render::paintScreen(p, QRectF(0, 0, img.width(), img.height()), para.screen);
        p.end();
        // Rows with ink, grouped into lines; for each line its rightmost inked column.
        std::vector<int> ends;
        bool inLine = false;
        for (int y = 100 * k; y < 155 * k; ++y) {
            int right = -1;
            for (int x = 100 * k; x < 460 * k; ++x)
                if (img.pixelColor(x, y).lightness() < 100) right = x;
            if (right >= 0 && !inLine) ends.push_back(right / k);
            if (right >= 0) ends.back() = std::max(ends.back(), right / k);
            inLine = right >= 0;
        }
        return ends;
    };
    const std::vector<int> small = lineEnds(1), large = lineEnds(3);
    ASSERT_EQ(small.size(), large.size());
    ASSERT_GE(small.size(), 2u);
    for (size_t i = 0; i < small.size(); ++i) EXPECT_NEAR(small[i], large[i], 2) << "line " << i;
}

// Every slide, opened by next-slide, walked forward to its last value and back to its floor;
// then the closing banner; then every slide again by previous-slide (the title strip's other
// texts). After each command every visible text of the title strip and of the open slide is
// looked at: cut by its box, or reaching past its window.
class NoWordLost : public LectureTest {
protected:
    std::map<std::string, QString> cut;  // what is cut, and when it was first seen

    void look(const Form& f, const QString& when)
    {
        const QRectF client(0, 0, f.clientWidth(), f.clientHeight());
        for (const auto& c : f.controls()) {
            if (!c->visible()) continue;
            const std::optional<render::TextFit> fit = render::textFit(*c);
            if (!fit) continue;
            QString why;
            if (fit->cut) why = QStringLiteral("cut at %1 of its font").arg(fit->scale);
            else if (!render::inkInside(fit->ink, client)) why = QStringLiteral("past its window's edge");
            if (!why.isEmpty())
                cut.emplace(QStringLiteral("%1 %2 \"%3\": %4").arg(f.name(), c->displayName(), c->text().simplified(), why).toStdString(),
                            when);
        }
    }
    void lookAll(const QString& when)
    {
        look(main(), when);
        if (shell::Slide* s = deck().getCurrentSlide(); s && deck().isSlideZoomed()) look(static_cast<slides::SlideForm&>(*s), when);
        if (const Form* thanks = screen().window(QStringLiteral("form_thanks")); thanks && thanks->loaded() && thanks->visible())
            look(*thanks, when);
    }
};

TEST_F(NoWordLost, NoVisibleTextIsCutAtAnyStepOfAnySlide)
{
    for (int n = 1; n <= 20; ++n) {
        nextSlide();
        slides::SlideForm& s = slide(n);
        ASSERT_EQ(deck().getCurrentSlide(), &s);
        lookAll(QStringLiteral("slide %1 opened").arg(n));
        while (s.step() < s.spec().last) {
            nextStep();
            lookAll(QStringLiteral("slide %1 step %2 forward").arg(n).arg(s.step()));
        }
        while (s.step() > s.spec().floor) {
            previousStep();
            lookAll(QStringLiteral("slide %1 back to %2").arg(n).arg(s.step()));
        }
    }
    nextSlide();
    lookAll(QStringLiteral("at the closing banner"));
    // Back down to slide 1 (from the banner previous-slide goes to slide 19).
    for (int guard = 0; guard < 25 && deck().slideIndex() > 1; ++guard) {
        previousSlide();
        lookAll(QStringLiteral("slide %1 by previous-slide").arg(deck().slideIndex()));
    }
    EXPECT_EQ(deck().getCurrentSlide(), &slide(1));
    std::string list;
    for (const auto& [what, when] : cut) list += "\n  " + what + " (first " + when.toStdString() + ")";
    EXPECT_TRUE(cut.empty()) << "visible text still cut:" << list;
}
