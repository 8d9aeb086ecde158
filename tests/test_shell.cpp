// The title strip, the deck and its navigation, the key tables and the input rules.
#include <gtest/gtest.h>

#include "lecture_fixture.h"
#include "slides/registry.h"
#include "platform/screen.h"
#include "platform/twips.h"

using namespace platform;

namespace {

struct Geometry {
    int left, top, width, height;
    friend bool operator==(const Geometry&, const Geometry&) = default;
};
Geometry geometryOf(const Form& f)
{
    return {f.left(), f.top(), f.width(), f.height()};
}
std::ostream& operator<<(std::ostream& os, const Geometry& g)
{
    return os << g.left << ',' << g.top << ' ' << g.width << 'x' << g.height;
}
Geometry thumbnail(int n)
{
    const int k = n % 10 == 0 ? 10 : n % 10;
    return {n <= 10 ? 60 : 1020, 1110 + 960 * (k - 1), 900, 900};
}
const Geometry kOpen{2100, 1230, 13140, 10170};

// Every window's name, geometry, visibility and every control: the whole screen as text.
QString screenSnapshot(Screen& s)
{
    QString out;
    for (Form* f : s.windows()) out += snapshot(*f);
    return out;
}

} // namespace

class Shell : public LectureTest {
protected:
    // Is slide n open at the panel and is it the deck's current, zoomed slide?
    void expectOpen(int n)
    {
        EXPECT_EQ(geometryOf(slide(n)), kOpen) << "slide " << n;
        EXPECT_EQ(deck().getCurrentSlide(), &slide(n));
        EXPECT_TRUE(deck().isSlideZoomed());
        EXPECT_EQ(deck().slideIndex(), n);
    }
    void expectNothingOpen()
    {
        for (int n = 1; n <= 20; ++n) EXPECT_EQ(geometryOf(slide(n)), thumbnail(n)) << "slide " << n;
        EXPECT_FALSE(deck().isSlideZoomed());
        EXPECT_EQ(title(), "");
    }
    bool bannerShown() { return lecture.thanks().loaded() && lecture.thanks().visible(); }
};

TEST_F(Shell, StartUpLaysOutTheDeckAndHidesTheDesktopIcons)
{
    EXPECT_EQ(title(), "");
    for (int n = 1; n <= 20; ++n) {
        EXPECT_TRUE(slide(n).loaded());
        EXPECT_TRUE(slide(n).visible());
        EXPECT_EQ(geometryOf(slide(n)), thumbnail(n)) << "slide " << n;
    }
    // The main window on top, then the slides from 1 down to 20, the banner not loaded.
    const auto& z = screen().windows();
    ASSERT_EQ(z.size(), 22u);
    EXPECT_EQ(z[0]->name(), "formmain");
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(z[std::size_t(n)]->name(), slide(n).name());
    EXPECT_FALSE(lecture.thanks().loaded());

    EXPECT_TRUE(desktop().iconsHidden());
    EXPECT_EQ(desktop().calls(), QStringList{"hide"});
    ASSERT_NE(screen().focusControl(), nullptr);
    EXPECT_EQ(screen().focusControl()->name(), "key_handler");
    EXPECT_EQ(screen().activeWindow(), &main());
    EXPECT_TRUE(main().inputIdle());
    EXPECT_EQ(main().timerInterval(), 10);
    EXPECT_EQ(deck().slideIndex(), 0);
    EXPECT_EQ(deck().getCurrentSlide(), nullptr);
    // The main window: the whole width, ending just above the first row of thumbnails.
    EXPECT_EQ(geometryOf(main()), (Geometry{0, 0, 15360, 1065}));
    EXPECT_EQ(main().clientWidth(), 15240);
    EXPECT_EQ(main().clientHeight(), 555);
    EXPECT_EQ(main().caption(), "Quadratic Assignment Problem");
}

TEST_F(Shell, NextAndPreviousSlideWalkTheDeckToTheBannerAndBack)
{
    nextSlide();
    expectOpen(1);
    EXPECT_EQ(title(), slide(1).title());
    for (int n = 2; n <= 20; ++n) {
        nextSlide();
        expectOpen(n);
        EXPECT_EQ(geometryOf(slide(n - 1)), thumbnail(n - 1)) << "slide " << n - 1 << " closed";
        EXPECT_EQ(title(), slide(n).title());
    }
    // After slide 20 the banner, at its place; a further next-slide shows it again.
    for (int again = 0; again < 2; ++again) {
        nextSlide();
        EXPECT_TRUE(bannerShown());
        EXPECT_EQ(geometryOf(lecture.thanks()), (Geometry{3020, 4020, 11055, 3090}));
        EXPECT_EQ(deck().slideIndex(), 20);
        expectNothingOpen();
    }
    EXPECT_EQ(lecture.thanks().ctl("lbl_thanks").text(), "Ευχαριστώ");
    // Previous-slide from the banner opens slide 19 (not 20) and takes the banner away.
    previousSlide();
    EXPECT_FALSE(lecture.thanks().loaded());
    expectOpen(19);
    for (int n = 18; n >= 1; --n) {
        previousSlide();
        expectOpen(n);
    }
    previousSlide();
    EXPECT_EQ(deck().slideIndex(), 0);
    expectNothingOpen();
    previousSlide();
    EXPECT_EQ(deck().slideIndex(), 0);
    expectNothingOpen();
    nextSlide();
    expectOpen(1);
}

TEST_F(Shell, ClicksOpenAndCloseSlides)
{
    // Nothing open: a click on a thumbnail opens it.
    clickSlide(7);
    expectOpen(7);
    EXPECT_EQ(title(), "Ευρετικές μέθοδοι (heuristics)");
    // Another thumbnail while a slide is open: that one closes first.
    clickSlide(12);
    expectOpen(12);
    EXPECT_EQ(geometryOf(slide(7)), thumbnail(7));
    // A click on the open slide closes it; the index stays, so next-slide opens the one after.
    clickSlide(12, 5000, 5000);
    expectNothingOpen();
    EXPECT_EQ(deck().slideIndex(), 12);
    EXPECT_EQ(deck().getCurrentSlide(), &slide(12));
    nextSlide();
    expectOpen(13);
}

TEST_F(Shell, AfterTheLastSlideIsClosedByAClickNextShowsTheBanner)
{
    clickSlide(20);
    clickSlide(20, 300, 300);
    expectNothingOpen();
    EXPECT_EQ(deck().slideIndex(), 20);
    nextSlide();
    EXPECT_TRUE(bannerShown());
    // A click on a thumbnail while the banner shows: the slide opens above it.
    clickSlide(4);
    expectOpen(4);
    EXPECT_TRUE(bannerShown());
    const auto& z = screen().windows();
    EXPECT_GT(std::find(z.begin(), z.end(), &lecture.thanks()), std::find(z.begin(), z.end(), &slide(20)))
        << "the banner lies below the slides";
    // From index 20 with nothing open, previous-slide opens 19.
    clickSlide(20);
    clickSlide(20, 300, 300);
    previousSlide();
    expectOpen(19);
    EXPECT_FALSE(lecture.thanks().loaded());
}

TEST_F(Shell, SlideSevenAndSlideFiveDependOnTheWayTheyAreReached)
{
    const QString shortTitle = "Ευρετικές μέθοδοι (heuristics)";
    const QString longTitle = "Ευρετικές μέθοδοι (heuristics) - Κατασκευαστικές μέθοδοι (construction methods - CM)";
    const auto centreLines = [&] {
        return slide(5).ctl("line_centerBlack").visible() && slide(5).ctl("line_centerWhite").visible();
    };
    clickSlide(6);
    nextSlide();
    EXPECT_EQ(title(), shortTitle);
    nextSlide();
    previousSlide();
    EXPECT_EQ(title(), longTitle);
    clickSlide(7, 3000, 3000);  // close it
    clickSlide(7);
    EXPECT_EQ(title(), shortTitle);

    clickSlide(4);
    nextSlide();
    EXPECT_TRUE(centreLines()) << "reached by next-slide";
    nextSlide();
    previousSlide();
    EXPECT_FALSE(centreLines()) << "reached by previous-slide";
    clickSlide(5, 2000, 2000);  // close
    EXPECT_FALSE(centreLines()) << "closing reloads the slide";
    clickSlide(5);
    EXPECT_TRUE(centreLines()) << "reached by a click";
}

TEST_F(Shell, ZoomsTakeAHundredFramesAndLandExactlyOnBothEnds)
{
    const Form* watched = nullptr;
    struct {
        std::vector<Geometry> frames;
    } rec;
    const auto watcher = watch([&] {
        if (watched) rec.frames.push_back(geometryOf(*watched));
    });
    for (int n = 1; n <= 20; ++n) {
        watched = &slide(n);
        rec.frames.clear();
        const long long before = screen().frames();
        clickSlide(n);
        ASSERT_EQ(rec.frames.size(), 100u) << "slide " << n;
        EXPECT_EQ(screen().frames() - before, 100);
        const Geometry t = thumbnail(n);
        // Frame i of the zoom in: left x0 + (2100 - x0) / 100 * i and so on, as whole twips.
        EXPECT_EQ(rec.frames[0], (Geometry{wholeTwips(t.left + (2100.0 - t.left) / 100),
                                           wholeTwips(t.top + (1230.0 - t.top) / 100), wholeTwips(900 + 122.4),
                                           wholeTwips(900 + 92.7)}));
        EXPECT_EQ(rec.frames.back(), kOpen) << "slide " << n;
        rec.frames.clear();
        clickSlide(n, 5000, 5000);
        ASSERT_EQ(rec.frames.size(), 100u);
        EXPECT_EQ(rec.frames.back(), t) << "slide " << n;
        EXPECT_EQ(slide(n).height(), 900);
        for (std::size_t i = 1; i < rec.frames.size(); ++i)
            EXPECT_LT(rec.frames[i].height, rec.frames[i - 1].height) << "shrinks every frame";
    }
}

TEST(ThumbnailOf, DerivesThePlaceFromTheWindowName)
{
    EXPECT_EQ(shell::thumbnailOf("form_01").x, 60);
    EXPECT_EQ(shell::thumbnailOf("form_01").y, 1110);
    EXPECT_EQ(shell::thumbnailOf("form_10").x, 60);
    EXPECT_EQ(shell::thumbnailOf("form_10").y, 9750);
    EXPECT_EQ(shell::thumbnailOf("form_11").x, 1020);
    EXPECT_EQ(shell::thumbnailOf("form_11").y, 1110);
    EXPECT_EQ(shell::thumbnailOf("form_20").x, 1020);
    EXPECT_EQ(shell::thumbnailOf("form_20").y, 9750);
}

TEST_F(Shell, BothKeyTablesTurnKeysIntoTheFourCommands)
{
    enum Cmd { PrevSlide, NextSlide, NextStep, PrevStep, Nothing };
    struct Case {
        int vk;
        Cmd catcher;  // with the key catcher holding the focus
        Cmd window;   // reaching the main window itself
    };
    const Case cases[] = {
        {175, PrevSlide, PrevSlide}, {38, PrevSlide, Nothing},   {33, PrevSlide, PrevSlide},
        {174, NextSlide, NextSlide}, {40, NextSlide, Nothing},   {34, NextSlide, NextSlide},
        {176, NextStep, NextStep},   {221, NextStep, NextStep},  {39, NextStep, Nothing},
        {177, PrevStep, PrevStep},   {219, PrevStep, PrevStep},  {37, PrevStep, Nothing},
        {13, Nothing, Nothing},      {32, Nothing, Nothing},     {65, Nothing, Nothing},
    };
    for (const Case& c : cases) {
        for (bool viaCatcher : {true, false}) {
            clickSlide(9);  // a known state: slide 9 open, counter at its start
            const int step = slide(9).step();
            if (viaCatcher)
                key(c.vk);
            else
                screen().run([&] { main().onKeyDown(c.vk); });
            const Cmd expected = viaCatcher ? c.catcher : c.window;
            SCOPED_TRACE(testing::Message() << "vk " << c.vk << (viaCatcher ? " at the key catcher" : " at the window"));
            switch (expected) {
            case PrevSlide: expectOpen(8); break;
            case NextSlide: expectOpen(10); break;
            case NextStep: expectOpen(9); EXPECT_EQ(slide(9).step(), step + 1); break;
            case PrevStep: expectOpen(9); EXPECT_EQ(slide(9).step(), step - 1); break;
            case Nothing: expectOpen(9); EXPECT_EQ(slide(9).step(), step); break;
            }
            EXPECT_TRUE(main().inputIdle());
            ASSERT_NE(screen().focusControl(), nullptr);
            EXPECT_EQ(screen().focusControl()->name(), "key_handler") << "the focus comes back after every command";
            clickSlide(deck().slideIndex(), 5000, 5000);  // close whatever is open
        }
    }
}

TEST_F(Shell, StepKeysBeforeAnySlideWasOpenedDoNothing)
{
    const QString before = screenSnapshot(screen());
    for (int vk : {39, 37, 221, 219, 176, 177}) key(vk);
    EXPECT_EQ(screenSnapshot(screen()), before);
    EXPECT_EQ(deck().getCurrentSlide(), nullptr);
}

TEST_F(Shell, KeysPressedDuringACommandAreDroppedNotQueued)
{
    during(10, InputEvent::key(vk::PageDown));
    during(50, InputEvent::key(vk::PageDown));
    during(90, InputEvent::key(vk::Right));
    nextSlide();
    expectOpen(1);
    EXPECT_EQ(slide(1).step(), slide(1).spec().start);
    EXPECT_TRUE(main().inputIdle());
    nextSlide();
    expectOpen(2);
}

TEST_F(Shell, StepKeysReachTheLastOpenedSlideAfterItClosed)
{
    clickSlide(9);
    clickSlide(9, 4000, 4000);  // closed: it is reset, but still the current slide
    nextStep();
    nextStep();
    EXPECT_EQ(slide(9).step(), 2);
    EXPECT_EQ(geometryOf(slide(9)), thumbnail(9)) << "it stepped as a thumbnail";
    clickSlide(9);
    EXPECT_EQ(slide(9).step(), 2) << "opening does not reset it";

    // While the banner shows, the step keys reach slide 20, a thumbnail again.
    clickSlide(20);
    nextSlide();
    ASSERT_TRUE(bannerShown());
    nextStep();
    EXPECT_EQ(slide(20).step(), 1);
}

TEST_F(Shell, TheDesktopButtonsWorkAtOnceAndNeverTakeTheFocus)
{
    const Control& hide = main().ctl("cmdHideDesktopIcons");
    const Control& show = main().ctl("cmdShowDesktopIcons");
    clickAt("formmain", show.left() + 30, show.top() + 30);
    EXPECT_FALSE(desktop().iconsHidden());
    clickAt("formmain", hide.left() + 30, hide.top() + 30);
    clickAt("formmain", hide.left() + 30, hide.top() + 30);
    EXPECT_TRUE(desktop().iconsHidden());
    EXPECT_EQ(screen().focusControl()->name(), "key_handler");
    // In the middle of a zoom the button runs at once and the zoom goes on undisturbed.
    during(40, InputEvent::click("formmain", "cmdShowDesktopIcons"));
    nextSlide();
    EXPECT_FALSE(desktop().iconsHidden());
    expectOpen(1);
    EXPECT_EQ(desktop().calls(), (QStringList{"hide", "show", "hide", "hide", "show"}));
}

TEST_F(Shell, ClosingTheMainWindowShowsTheIconsAndUnloadsEverything)
{
    nextSlide();
    nextSlide();
    screen().deliver(InputEvent::click("formmain", "cmdShowDesktopIcons"));
    screen().deliver(InputEvent::close());
    EXPECT_TRUE(screen().closed());
    EXPECT_EQ(desktop().calls().back(), "show") << "shown again even when shown already";
    EXPECT_FALSE(desktop().iconsHidden());
    for (Form* f : screen().windows()) EXPECT_FALSE(f->loaded()) << f->name().toStdString();
    // Nothing reacts any more.
    nextSlide();
    EXPECT_FALSE(slide(3).loaded());
}

// The hurry rule: input that arrives in the middle of a command ends in the state that input
// alone would give after that command.
TEST_F(Shell, AClickDuringAZoomEndsAsTheClickAfterTheZoom)
{
    // Reference: slide 3 open, then a click on slide 5's thumbnail.
    LectureTest::nextSlide();
    nextSlide();
    nextSlide();
    clickSlide(5);
    const QString expected = screenSnapshot(screen());
    const int expectedIndex = deck().slideIndex();

    // The same click, arriving while slide 3 zooms in.
    shell::Lecture other(std::make_unique<shell::RecordingDesktop>(), slides::makeSlide);
    VirtualPacer otherPacer(other.screen());
    other.screen().setPacer(&otherPacer);
    other.start();
    other.screen().deliver(InputEvent::key(vk::PageDown));
    other.screen().deliver(InputEvent::key(vk::PageDown));
    const Form& five = other.slide(5);
    otherPacer.schedule(otherPacer.pumps() + 130, InputEvent::press(five.left() + 15, five.top() + 15));
    other.screen().deliver(InputEvent::key(vk::PageDown));
    EXPECT_EQ(screenSnapshot(other.screen()), expected);
    EXPECT_EQ(other.forms().slideIndex(), expectedIndex);
    EXPECT_EQ(other.forms().getCurrentSlide(), &other.slide(5));
}

TEST_F(Shell, AClickOnASlideInTheMiddleOfItsZoomClosesIt)
{
    // The press lands on slide 2 half way through its zoom in (its height is not 900 any more),
    // after slide 1 has shrunk back in 100 frames.
    nextSlide();
    during(150, InputEvent::press(3000, 4000));
    nextSlide();
    EXPECT_EQ(geometryOf(slide(2)), thumbnail(2));
    EXPECT_FALSE(deck().isSlideZoomed());
    EXPECT_EQ(title(), "");
    EXPECT_EQ(deck().slideIndex(), 2);
}

TEST_F(Shell, CloseDuringAnAnimationHurriesItThenShutsDown)
{
    during(30, InputEvent::close());
    nextSlide();
    EXPECT_TRUE(screen().closed());
    EXPECT_FALSE(desktop().iconsHidden());
    for (Form* f : screen().windows()) EXPECT_FALSE(f->loaded());
}
