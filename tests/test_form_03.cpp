#include <functional>
#include <vector>

#include <QImage>

#include "lecture_fixture.h"
#include "platform/screen.h"
#include "platform/twips.h"
#include "render/render.h"

using namespace platform;

namespace {

// Where the two dark bands stand and how wide the bar is.
struct Band {
    int overHeight, underTop, underHeight, bar;
    friend bool operator==(const Band&, const Band&) = default;
};

std::ostream& operator<<(std::ostream& os, const Band& b)
{
    return os << "{over " << b.overHeight << ", under " << b.underTop << "+" << b.underHeight << ", bar " << b.bar
              << "}";
}

// The band after each step 0 ... 5; the bar is 1.125 times the top of the lower band, in whole
// twips (4927.5 -> 4928 and 6412.5 -> 6412, ties to even), never narrower than 15.
const Band kAfterStep[6] = {
    {0, 0, 9495, 15},          {0, 1470, 8025, 1654},    {1470, 4380, 5115, 4928},
    {4380, 5700, 3795, 6412},  {5700, 6690, 2805, 7526}, {6690, 9000, 495, 10125},
};

class Slide3 : public SlideTest {
protected:
    Slide3() : SlideTest(3) {}
    Band band() { return {c("rectangle_over").height(), c("rectangle_under").top(), c("rectangle_under").height(), bar()}; }
    // The band at the start of every wait of command's animation.
    std::vector<Band> bandFrames(const std::function<void()>& command)
    {
        std::vector<Band> out;
        for (const auto& f : framesOf(command, [this] { return band(); })) out.push_back(f.seen);
        return out;
    }
};

TEST_F(Slide3, TheFirstStepShowsEverythingOnADarkField)
{
    open();
    EXPECT_EQ(step(), -1);
    EXPECT_EQ(title(), QStringLiteral("Τετραγωνικό Πρόβλημα Ανάθεσης - Διατυπώσεις"));
    EXPECT_FALSE(c("ole", 0).visible());
    EXPECT_EQ(bar(), 15);

    nextStep();
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(band(), kAfterStep[0]);
    for (const auto& ctl : form().controls()) EXPECT_TRUE(ctl->visible()) << ctl->displayName().toStdString();
    EXPECT_EQ(form().find(QStringLiteral("dot"), 3), nullptr);
}

TEST_F(Slide3, TheBandMovesDownStepByStepAndBackUpWithTheBarTiedToIt)
{
    open();
    nextStep();
    for (int s = 1; s <= 5; ++s) {
        nextStep();
        EXPECT_EQ(step(), s);
        EXPECT_EQ(band(), kAfterStep[s]) << "forward to " << s;
    }
    const QString end = state();
    nextStep();  // the idle end
    EXPECT_EQ(step(), 6);
    EXPECT_EQ(state(), end);
    previousStep();  // back to 5: the band is already there
    EXPECT_EQ(step(), 5);
    EXPECT_EQ(state(), end);

    for (int s = 4; s >= 0; --s) {
        previousStep();
        EXPECT_EQ(step(), s);
        EXPECT_EQ(band(), kAfterStep[s]) << "back to " << s;
        EXPECT_EQ(visibleNames().size(), form().controls().size());
    }

    previousStep();  // the reset: only the furniture stays
    EXPECT_EQ(step(), -1);
    EXPECT_EQ(visibleNames().size(), 6u);
    EXPECT_FALSE(c("rectangle_under").visible());
    EXPECT_EQ(bar(), 15);
}

TEST_F(Slide3, TheBandGlidesInFiveFrames)
{
    open();
    steps(2);

    // Down from the permutation form to the integer program.
    EXPECT_EQ(bandFrames([this] { nextStep(); }), (std::vector<Band>{
                                                    {294, 2052, 7443, 2308},
                                                    {588, 2634, 6861, 2963},
                                                    {882, 3216, 6279, 3618},
                                                    {1176, 3798, 5697, 4273},
                                                    {1470, 4380, 5115, 4928},
                                                }));

    // Closing from step 1 runs the bar back down to one pixel (661.5 -> 662).
    previousStep();
    EXPECT_EQ(bandFrames([this] { previousStep(); }), (std::vector<Band>{
                                                        {0, 1176, 8319, 1323},
                                                        {0, 882, 8613, 992},
                                                        {0, 588, 8907, 662},
                                                        {0, 294, 9201, 331},
                                                        {0, 0, 9495, 15},
                                                    }));
}

TEST_F(Slide3, TheBrightBandShowsTheFieldAndTheRuleTheDarkBandsHideThemButNotTheTexts)
{
    open();
    steps(3);  // the integer program is bright: 1470 ... 4380
    const QImage img = render::renderImage(lecture.screen(), 2048, 1536);
    ASSERT_EQ(img.width(), 2048);
    const slides::SlideForm& s = form();
    const auto at = [&](int x, int y) {
        const double scale = 2048.0 / kScreenWidth;
        return img.pixelColor(int((s.left() + x) * scale), int((s.top() + y) * scale)).name();
    };
    const QString bright = QStringLiteral("#00ff00"), dark = QStringLiteral("#008000"), black = QStringLiteral("#000000");

    // The field: bright in the band, dark above and below it.
    EXPECT_EQ(at(8500, 1600), bright);
    EXPECT_EQ(at(8500, 1000), dark);
    EXPECT_EQ(at(8500, 6600), dark);
    // The rule (5 pixels wide at 8760) shows only in the bright band.
    EXPECT_EQ(at(8775, 2700), black);
    EXPECT_EQ(at(8775, 900), dark);
    EXPECT_EQ(at(8775, 8700), dark);
    // Bullets and labels lie above the dark bands.
    EXPECT_EQ(at(367, 6127), black);  // the centre of dot(4)
    const Control& label = s.ctl("Label1");
    int ink = 0;
    for (int y = label.top(); y < label.bottom(); y += 15)
        for (int x = label.left(); x < 3000; x += 15) ink += at(x, y) != dark;  // left of ole(4)
    EXPECT_GT(ink, 20);
}

} // namespace
