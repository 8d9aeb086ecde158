/*
 * Checks the platform layer that the lecture runs on. The first three tests cover rounding to
 * whole twips, the control geometry setters, and how colours are stored and resolved. The
 * Dispatcher fixture sets up one Screen driven by a VirtualPacer with two Board windows on it. The
 * pacer injects scheduled events at given pump counts, so the remaining tests can look at
 * hit-testing, at how waits pump, and at what happens to input that arrives while a key command is
 * still running.
 */
#include <gtest/gtest.h>

#include "lecture_fixture.h"
#include "platform/screen.h"
#include "platform/twips.h"

using namespace platform;

TEST(WholeTwips, NearestWithTiesToEven)
{
    struct Case {
        double in;
        int out;
    };
    for (const Case& c : {Case{6412.5, 6412}, Case{6413.5, 6414}, Case{0.5, 0}, Case{1.5, 2}, Case{-0.5, 0},
                          Case{-1.5, -2}, Case{2099.9999999999998, 2100}, Case{3383.44, 3383}, Case{3383.6, 3384},
                          Case{-12.49, -12}, Case{1e300, 1000000000}, Case{std::nan(""), 0}})
        EXPECT_EQ(wholeTwips(c.in), c.out) << c.in;
}

TEST(ControlGeometry, EverySetterKeepsWholeTwipsAndLabelsStayOnePixelWide)
{
    Control label(Kind::Label, "lbl");
    // A label never gets narrower than 15. Both 0 and 13.2 come back as 15, while the tie 6412.5
    // rounds to the even 6412.
    label.setWidth(0);
    EXPECT_EQ(label.width(), 15);
    label.setWidth(13.2);
    EXPECT_EQ(label.width(), 15);
    label.setWidth(6412.5);
    EXPECT_EQ(label.width(), 6412);
    // The arguments are left, top, width and height, and each is rounded on its own. 11.5 rounds
    // to 12 by ties-to-even, and a height of 0.4 becomes 0 because the minimum applies only to a
    // label's width.
    label.move(10.5, 11.5, 100.5, 0.4);
    EXPECT_EQ(label.left(), 10);
    EXPECT_EQ(label.top(), 12);
    EXPECT_EQ(label.width(), 100);
    EXPECT_EQ(label.height(), 0);

    Control shape(Kind::Shape, "rect");
    shape.setWidth(0);  // only labels have the one-pixel minimum
    EXPECT_EQ(shape.width(), 0);
    // A negative height is stored as 0.
    shape.setHeight(-4);
    EXPECT_EQ(shape.height(), 0);

    Control line(Kind::Line, "l");
    // Each endpoint is rounded separately: 0.5→0, 1.5→2, 2.5→2, 3.5→4.
    line.setEnds(0.5, 1.5, 2.5, 3.5);
    EXPECT_EQ(line.x1(), 0);
    EXPECT_EQ(line.y1(), 2);
    EXPECT_EQ(line.x2(), 2);
    EXPECT_EQ(line.y2(), 4);
}

TEST(Colors, StoredAsAssignedAndResolvedForPainting)
{
    Control c(Kind::Label, "x");
    // The control keeps the raw system-colour value that was assigned. Only rgbOf turns it into
    // RGB for painting.
    c.setBackColor(sys::InactiveTitleBar);
    EXPECT_EQ(c.backColor(), 0x80000003u);
    EXPECT_EQ(rgbOf(sys::InactiveTitleBar), (Rgb{122, 150, 223}));
    EXPECT_EQ(rgbOf(sys::Desktop), (Rgb{0, 78, 152}));
    EXPECT_EQ(rgbOf(sys::ActiveBorder), (Rgb{212, 208, 200}));
    EXPECT_EQ(rgbOf(col::Orange), (Rgb{255, 128, 0}));
    // For a plain value, the low byte is read as red, the next as green and the third as blue.
    EXPECT_EQ(rgbOf(0x004FB9FFu), (Rgb{255, 185, 79}));
}

namespace {

// A bare window for the dispatcher: a key starts a long animation, a press on its background
// is recorded, a label swallows presses.
class Board final : public Form {
public:
    // Each board sits at the given left, at top 0, 3000 twips square, on a white background.
    Board(Screen& s, QString name, int left) : Form(s, std::move(name)) { setDesign(left, 0, 3000, 3000, col::White); }
    std::vector<std::string> log;
    int framesRun = 0;

    // A key runs 100 frames, with half a hundredth of a second of waiting after each one. That
    // makes the command long enough for scheduled events to arrive partway through it.
    void onKeyDown(int vk) override
    {
        log.push_back("key " + std::to_string(vk));
        for (int i = 0; i < 100; ++i) {
            ++framesRun;
            screen().waitHundredths(0.5);
        }
        log.push_back("key done");
    }
    void onMouseDown() override { log.push_back("press " + name().toStdString()); }
    void onClick(Control& c) override { log.push_back("click " + c.name().toStdString()); }

protected:
    // The label covers (0,0) and swallows presses, the circle shape lets presses through, and the
    // button sits at 2000,0.
    void buildLayout(Layout& L) const override
    {
        L.label("caption", 0, 0, 1000, 500, "x");
        L.shape("ring", ShapeType::Circle, 0, 1000, 1000, 1000);
        L.button("go", 2000, 0, 900, 300, "go");
    }
};

class Dispatcher : public ::testing::Test {
protected:
    Dispatcher() : pacer(screen), a(screen, "a", 0), b(screen, "b", 5000)
    {
        // The pacer is attached before the windows are loaded and shown, so every wait from then
        // on pumps through it.
        screen.setPacer(&pacer);
        for (Board* f : {&a, &b}) {
            f->load();
            f->show();
        }
        screen.setFocus(a);
    }
    // The screen is declared first so that it is constructed before the pacer and boards, which
    // are built with a reference to it.
    Screen screen;
    VirtualPacer pacer;
    Board a, b;
};

} // namespace

TEST_F(Dispatcher, HitTestingFindsTheTopmostWindowAndTheControlThatSwallowsThePress)
{
    EXPECT_EQ(screen.hitTest(100, 100).control, &a.ctl("caption"));
    EXPECT_EQ(screen.hitTest(100, 1500).window, &a);
    EXPECT_EQ(screen.hitTest(100, 1500).control, nullptr) << "shapes let the press through";
    EXPECT_EQ(screen.hitTest(5100, 2500).window, &b);
    // b spans 5000 to 8000, so x = 4000 falls on neither window.
    EXPECT_EQ(screen.hitTest(4000, 100).window, nullptr) << "between the windows: the desktop";
    b.setLeft(0);  // now overlapping a; raise it
    screen.raise(b);
    EXPECT_EQ(screen.hitTest(100, 1500).window, &b);
    a.ctl("caption").hide();
    EXPECT_EQ(screen.hitTest(100, 100).window, &b);
}

TEST_F(Dispatcher, WaitsPumpAtLeastOnceAndLastTheirTicks)
{
    long long before = pacer.pumps();
    screen.waitHundredths(0.5);
    EXPECT_EQ(pacer.pumps() - before, 1);
    before = pacer.pumps();
    screen.waitHundredths(0);
    EXPECT_EQ(pacer.pumps() - before, 1) << "a wait always pumps once";
    before = pacer.pumps();
    // 15 hundredths is 0.15 s, which at 64 ticks per second is 9.6 ticks. That runs as 10 pumps.
    screen.waitHundredths(15);  // 9.6 ticks of 1/64 s
    EXPECT_EQ(pacer.pumps() - before, 10);
    EXPECT_EQ(screen.frames(), 3);
}

TEST_F(Dispatcher, KeysDuringACommandAreDroppedAndAPressHurriesItThenRuns)
{
    // Each event is keyed to an absolute pump count taken relative to the current one.
    pacer.schedule(pacer.pumps() + 10, InputEvent::key(40));
    pacer.schedule(pacer.pumps() + 20, InputEvent::press(5100, 2500));  // b's background
    pacer.schedule(pacer.pumps() + 21, InputEvent::key(41));            // never pumped: the command hurries
    const long long before = pacer.pumps();
    // Pump 10 brings key 40, which is dropped because a command is running. Pump 20 brings the
    // press on b, which hurries the command: the remaining waits stop pumping, so pump 21 is never
    // reached and the press runs once "key done" is logged.
    screen.deliver(InputEvent::key(39));
    EXPECT_EQ(a.framesRun, 100) << "every frame still runs, only the waits are skipped";
    EXPECT_EQ(pacer.pumps() - before, 20);
    EXPECT_EQ(a.log, (std::vector<std::string>{"key 39", "key done"}));
    EXPECT_EQ(b.log, (std::vector<std::string>{"press b"})) << "the press ran after the command";
    EXPECT_FALSE(screen.busy());
    EXPECT_FALSE(screen.hurried());
    // The next command waits normally again.
    screen.setFocus(a);
    const long long again = pacer.pumps();
    screen.deliver(InputEvent::key(39));
    EXPECT_EQ(pacer.pumps() - again, 100);
}

TEST_F(Dispatcher, ButtonsRunAtOnceAndSwallowedPressesAreIgnoredDuringACommand)
{
    // A press on a button runs its click at once, inside the running command. A press on the label
    // is swallowed, and a scripted click goes straight to b. None of these hurries the command, so
    // all 100 pumps still happen.
    pacer.schedule(pacer.pumps() + 5, InputEvent::press(2100, 100));  // a's button
    pacer.schedule(pacer.pumps() + 6, InputEvent::press(100, 100));   // a's label: swallowed
    pacer.schedule(pacer.pumps() + 7, InputEvent::click("b", "go"));
    const long long before = pacer.pumps();
    screen.deliver(InputEvent::key(39));
    EXPECT_EQ(pacer.pumps() - before, 100) << "nothing hurried the command";
    EXPECT_EQ(a.log, (std::vector<std::string>{"key 39", "click go", "key done"}));
    EXPECT_EQ(b.log, (std::vector<std::string>{"click go"}));
}

TEST_F(Dispatcher, CloseDuringACommandHurriesItThenRunsTheCloseHandlerOnce)
{
    int closes = 0;
    screen.setCloseHandler([&] { ++closes; });
    // Two closes arrive on the same pump. The first hurries the command and the handler then runs
    // once. After shutdown, the second close and any later key are ignored.
    pacer.schedule(pacer.pumps() + 3, InputEvent::close());
    pacer.schedule(pacer.pumps() + 3, InputEvent::close());
    screen.deliver(InputEvent::key(39));
    EXPECT_EQ(a.framesRun, 100);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(screen.closed());
    screen.deliver(InputEvent::key(39));
    EXPECT_EQ(a.framesRun, 100) << "no input after the shutdown";
}

TEST_F(Dispatcher, ReloadingAFormBringsEveryControlBackToItsDesign)
{
    Control& cap = a.ctl("caption");
    cap.setText("changed");
    cap.move(5, 5, 50, 50);
    cap.setBackColor(col::Red);
    a.ctl("ring").hide();
    // design() still holds the text from the layout while the live control has been changed.
    EXPECT_EQ(a.design("caption")->text(), "x");
    a.unload();
    EXPECT_FALSE(a.loaded());
    EXPECT_TRUE(a.controls().empty());
    // After unload there are no controls, so looking one up by name throws.
    EXPECT_THROW(a.ctl("caption"), std::out_of_range);
    a.load();
    EXPECT_EQ(a.ctl("caption").text(), "x");
    EXPECT_EQ(a.ctl("caption").width(), 1000);
    // The label gets ButtonFace back, the colour its design carries, in place of the red that was
    // set.
    EXPECT_EQ(a.ctl("caption").backColor(), sys::ButtonFace);
    EXPECT_TRUE(a.ctl("ring").visible());
    EXPECT_EQ(screen.windows().front(), &a) << "a window loaded again comes up on top";
}
