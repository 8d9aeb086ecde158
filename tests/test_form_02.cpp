#include <functional>
#include <vector>

#include <QImage>

#include "lecture_fixture.h"
#include "platform/screen.h"
#include "platform/twips.h"
#include "render/render.h"

using namespace platform;

namespace {

// The lengths of the twelve applications, in the order they are typed.
constexpr int kLengths[12] = {50, 61, 46, 106, 56, 66, 48, 64, 43, 86, 68, 58};
constexpr int kLetters = 752;

// What slide 2 shows at one frame of an animation.
struct Frame {
    int bar = 0;
    int typed = 0;  // letters in all twelve boxes together
    int dotsShown = 0;
    int boxesShown = 0;
};

class Slide2 : public SlideTest {
protected:
    Slide2() : SlideTest(2) {}
    Control& txt(int i) { return c("txt", i); }
    Control& dot(int i) { return c("dot", i); }

    Frame sample()
    {
        Frame f;
        f.bar = bar();
        for (int i = 0; i < 12; ++i) {
            f.typed += int(txt(i).text().size());
            f.dotsShown += dot(i).visible();
            f.boxesShown += txt(i).visible();
        }
        return f;
    }

    void expectListHiddenAndEmpty()
    {
        for (int i = 0; i < 12; ++i) {
            EXPECT_FALSE(dot(i).visible()) << i;
            EXPECT_FALSE(txt(i).visible()) << i;
            EXPECT_TRUE(txt(i).text().isEmpty()) << i;
        }
    }

    void expectListComplete()
    {
        for (int i = 0; i < 12; ++i) {
            EXPECT_TRUE(dot(i).visible()) << i;
            EXPECT_TRUE(txt(i).visible()) << i;
            EXPECT_EQ(txt(i).text().size(), kLengths[i]) << i;
        }
        EXPECT_EQ(txt(0).text(), QStringLiteral("εντοπισμός συνόλου αδιαίρετων οικονομικών εργασιών"));
        EXPECT_EQ(txt(11).text(), QStringLiteral("ανάλυση χημικών αντιδράσεων (analyzing chemical reactions)"));
    }
};

TEST_F(Slide2, OpensEmptyWithTheBarAtItsDesignWidth)
{
    open();
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(title(), QStringLiteral("Τετραγωνικό Πρόβλημα Ανάθεσης - Εφαρμογές"));
    expectListHiddenAndEmpty();
    EXPECT_EQ(bar(), 10125);
}

TEST_F(Slide2, TypesTheListLetterByLetterWithAPauseAfterEachItem)
{
    open();
    const auto frames = framesOf([this] { nextStep(); }, [this] { return sample(); });
    ASSERT_EQ(frames.size(), std::size_t(kLetters + 12));

    // Item by item: its bullet and box come up, one frame of half a hundredth per letter, then a
    // pause of a quarter of a second.
    std::size_t f = 0;
    int typed = 0;
    for (int i = 0; i < 12; ++i) {
        for (int k = 1; k <= kLengths[i]; ++k, ++f) {
            ++typed;
            ASSERT_EQ(frames[f].seen.typed, typed) << "item " << i << " letter " << k;
            ASSERT_EQ(frames[f].pumps, 1) << "item " << i << " letter " << k;
            ASSERT_EQ(frames[f].seen.dotsShown, i + 1);
            ASSERT_EQ(frames[f].seen.boxesShown, i + 1);
        }
        EXPECT_EQ(frames[f].seen.typed, typed) << "pause after item " << i;
        EXPECT_DOUBLE_EQ(frames[f].pumps * kHundredthsPerTick, 25.0) << "pause after item " << i;
        ++f;
    }

    // The bar drops from its design width to one pixel at the first letter (13 twips would be
    // narrower than a pixel) and grows by 13.46 a letter, never shrinking, to 10121.
    EXPECT_EQ(frames[0].seen.bar, 15);
    EXPECT_EQ(frames[1].seen.bar, 26);
    EXPECT_EQ(frames[2].seen.bar, 40);
    for (std::size_t j = 1; j < frames.size(); ++j) ASSERT_GE(frames[j].seen.bar, frames[j - 1].seen.bar) << j;
    EXPECT_EQ(frames.back().seen.bar, 10121);

    EXPECT_EQ(step(), 1);
    expectListComplete();
    EXPECT_EQ(bar(), 10121);
}

TEST_F(Slide2, BackFromTheListEmptiesItAndKeepsTheBarThenTypingStartsAgain)
{
    open();
    nextStep();
    previousStep();
    EXPECT_EQ(step(), 0);
    expectListHiddenAndEmpty();
    EXPECT_EQ(bar(), 10121);

    const auto frames = framesOf([this] { nextStep(); }, [this] { return sample(); });
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0].seen.typed, 1);
    EXPECT_EQ(frames[0].seen.bar, 15);
    expectListComplete();  // typed afresh, not appended to the old texts
    EXPECT_EQ(bar(), 10121);
}

TEST_F(Slide2, TheIdleValuesAtEitherEndShowNothing)
{
    open();
    nextStep();
    const QString complete = state();
    nextStep();  // to 2
    EXPECT_EQ(step(), 2);
    EXPECT_EQ(state(), complete);
    previousStep();  // to 1
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(state(), complete);
    previousStep();  // to 0: emptied
    expectListHiddenAndEmpty();

    const QString empty = state();
    previousStep();  // to -1
    EXPECT_EQ(step(), -1);
    EXPECT_EQ(state(), empty);
    previousStep();  // clamped
    EXPECT_EQ(step(), -1);
    nextStep();  // to 0
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(state(), empty);
    nextStep();  // to 1: the typing
    expectListComplete();
}

TEST_F(Slide2, KeysDuringTheTypingAreDroppedAndAClickClosesTheSlide)
{
    open();
    during(100, InputEvent::key(vk::Right));
    nextStep();
    EXPECT_EQ(step(), 1);
    expectListComplete();

    previousStep();
    during(100, pressOn(2, 100, 5000));
    nextStep();
    EXPECT_EQ(form().height(), 900);  // closed and reloaded
    EXPECT_EQ(title(), QString());
    EXPECT_EQ(step(), 0);
    expectListHiddenAndEmpty();
    EXPECT_EQ(bar(), 10125);
}

TEST_F(Slide2, TheSecondLineOfALongItemKeepsItsDescendersOverTheNextBox)
{
    // Each box reaches 60 twips into the one below it; the descenders of a wrapped second line
    // lie there and must not be painted over by the lower box's background.
    open();
    nextStep();
    const QImage img = render::renderImage(lecture.screen(), 2048, 1536);
    const double scale = 2048.0 / kScreenWidth;
    const Control& box = txt(3);  // two lines: "... (parallel and distributed computer systems)"
    ASSERT_EQ(txt(4).top() - box.top(), 780);
    int ink = 0;
    for (int y = box.top() + 780; y < box.bottom(); y += 7)
        for (int x = box.left(); x < box.right(); x += 7) {
            const QColor px = img.pixelColor(int((form().left() + x) * scale), int((form().top() + y) * scale));
            ink += px.red() < 128;
        }
    EXPECT_GT(ink, 10);
}

} // namespace
