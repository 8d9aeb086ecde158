// The animation vocabulary: the glide's arithmetic and the order of a frame's parts, followed pump
// by pump on the virtual clock.
#include <gtest/gtest.h>

#include <vector>

#include "platform/animation.h"
#include "platform/pacer.h"
#include "platform/screen.h"

using namespace platform;

namespace {

// Records, at every pump, what a frame has done so far.
class Recorder final : public Pacer {
public:
    explicit Recorder(std::function<void()> look) : look_(std::move(look)) {}
    double nowHundredths() override { return double(pumps_) * kHundredthsPerTick; }
    void pump() override
    {
        ++pumps_;
        look_();
    }

private:
    std::function<void()> look_;
    long long pumps_ = 0;
};

struct Seen {
    QString text;
    int bar;
    bool operator==(const Seen&) const = default;
};

class Animation : public ::testing::Test {
protected:
    Screen screen;
    Control label{Kind::Label, Name("lbl_typed")};
    Control bar{Kind::Label, Name("lbl_progress_bar")};
    std::vector<Seen> seen;
    Recorder recorder{[this] { seen.push_back({label.text(), bar.width()}); }};

    Animation() { screen.setPacer(&recorder); }

    void type(anim::BarOrder order)
    {
        bar.setWidth(100);
        anim::typeText(screen, label, QStringLiteral("αβγ"), 0.5, [&](int) { bar.setWidth(bar.width() + 10); }, order);
    }
};

TEST_F(Animation, TypingWidensTheBarBeforeOrAfterEachLettersWait)
{
    type(anim::BarOrder::WidenThenWait);
    EXPECT_EQ(seen, (std::vector<Seen>{{"α", 110}, {"αβ", 120}, {"αβγ", 130}}));
    EXPECT_EQ(bar.width(), 130);
    EXPECT_TRUE(label.visible());

    seen.clear();
    type(anim::BarOrder::WaitThenWiden);
    EXPECT_EQ(seen, (std::vector<Seen>{{"α", 100}, {"αβ", 110}, {"αβγ", 120}}));
    EXPECT_EQ(bar.width(), 130) << "the last letter's growth comes after its wait";
}

TEST_F(Animation, FramesRunEachPartInOrderAroundTheWait)
{
    std::vector<QString> order;
    Recorder clock([&] { order.push_back(QStringLiteral("wait")); });
    screen.setPacer(&clock);
    anim::frames(
        screen, 2, 0.5, [&](int i) { order.push_back(QStringLiteral("frame %1").arg(i)); },
        [&](int i) { order.push_back(QStringLiteral("after %1").arg(i)); });
    EXPECT_EQ(order, (std::vector<QString>{"frame 1", "wait", "after 1", "frame 2", "wait", "after 2"}));
}

TEST_F(Animation, GlidesLandExactlyOnTheirEndsBothWays)
{
    // Ways whose steps are not whole twips: the last frame's value may miss the end by a rounding
    // error, and the whole-twip rule puts the control exactly on it, going and coming back.
    const struct {
        int from, to, frames;
    } cases[] = {{1950, 2430, 100}, {6780, 5040, 100}, {60, 2100, 100}, {1110, 1230, 7}, {-30, 9183, 3}};
    for (const auto& c : cases) {
        Control box{Kind::Label, Name("lbl_box")};
        box.move(c.from, 2580);
        const anim::Glide there(box, c.to, 3330, c.frames);
        there.frame(c.frames);
        EXPECT_EQ(box.left(), c.to) << c.from << " -> " << c.to;
        const anim::Glide back(box, c.from, 2580, c.frames);
        back.frame(c.frames);
        EXPECT_EQ(box.left(), c.from) << c.to << " -> " << c.from;
        EXPECT_EQ(box.top(), 2580);
    }
    Control box{Kind::Label, Name("lbl_box")};
    box.move(1950, 2580);
    anim::Glide(box, 2430.4, 3330).frame(37);
    EXPECT_EQ(box.left(), 2128) << "1950 + 480.4 / 100 * 37 = 2127.75, kept as a whole twip";
}

} // namespace
