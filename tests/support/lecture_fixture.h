#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

// Readable QStrings in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

#include "platform/pacer.h"
#include "platform/vk.h"
#include "qap/qap.h"
#include "shell/lecture.h"
#include "slides/slide_form.h"

// Looks at the lecture in the middle of its animations: while it lives, every pump of the
// screen's clock first runs onPump (the frame's changes are made, its wait begins), then goes on
// to the virtual clock it stands in for.
class PumpWatcher final : public platform::Pacer {
public:
    PumpWatcher(platform::Screen& screen, platform::VirtualPacer& clock, std::function<void()> onPump);
    ~PumpWatcher() override;
    PumpWatcher(const PumpWatcher&) = delete;
    PumpWatcher& operator=(const PumpWatcher&) = delete;
    double nowHundredths() override { return clock_.nowHundredths(); }
    void pump() override;

private:
    platform::Screen& screen_;
    platform::VirtualPacer& clock_;
    platform::Pacer* previous_;
    std::function<void()> onPump_;
};

// One frame of an animation as a test saw it: what it sampled at the start of the frame's wait,
// and how many ticks of the clock the wait took.
template <class Sample>
struct AnimationFrame {
    Sample seen;
    int pumps = 0;
};

// The lecture started on the virtual clock with a recording desktop, and the presenter's
// gestures as one-liners.
class LectureTest : public ::testing::Test {
protected:
    LectureTest();

    shell::Lecture lecture;
    platform::VirtualPacer pacer;

    platform::Screen& screen() { return lecture.screen(); }
    shell::ManipulateForms& deck() { return lecture.forms(); }
    shell::FormMain& main() { return lecture.main(); }
    shell::RecordingDesktop& desktop();
    slides::SlideForm& slide(int n) { return static_cast<slides::SlideForm&>(lecture.slide(n)); }
    QString title() { return main().ctl("lbl_formTitle").text(); }

    void key(int vk) { screen().deliver(platform::InputEvent::key(vk)); }
    void nextSlide() { key(platform::vk::PageDown); }
    void previousSlide() { key(platform::vk::PageUp); }
    void nextStep() { key(platform::vk::Right); }
    void previousStep() { key(platform::vk::Left); }
    // A press at (x, y) in window coordinates of window `name` (client coordinates).
    void clickAt(const QString& name, int x = 15, int y = 15);
    void clickSlide(int n, int x = 15, int y = 15);
    // Runs onPump at every pump of the clock while the returned watcher lives.
    std::unique_ptr<PumpWatcher> watch(std::function<void()> onPump)
    {
        return std::make_unique<PumpWatcher>(screen(), pacer, std::move(onPump));
    }
    // Input delivered at the n-th pump from now.
    void during(long long n, const platform::InputEvent& e) { pacer.schedule(pacer.pumps() + n, e); }
    platform::InputEvent pressOn(int n, int x = 15, int y = 15);
    // Opens slide n by a click on its thumbnail.
    void open(int n) { clickSlide(n); }
    // Closes open slide n by a click on a point of its background that no control covers.
    void closeSlide(int n);
    // Steps slide n forward k times.
    void steps(int k)
    {
        for (int i = 0; i < k; ++i) nextStep();
    }
    void backSteps(int k)
    {
        for (int i = 0; i < k; ++i) previousStep();
    }
    // Runs command and samples the lecture at the start of every wait of its animation.
    template <class F>
    std::vector<AnimationFrame<std::invoke_result_t<F>>> framesOf(const std::function<void()>& command, F sample)
    {
        std::vector<AnimationFrame<std::invoke_result_t<F>>> frames;
        long long last = -1;
        {
            const auto watcher = watch([&] {
                if (screen().frames() != last) {
                    last = screen().frames();
                    frames.push_back({sample(), 0});
                }
                ++frames.back().pumps;
            });
            command();
        }
        return frames;
    }
    // Runs one next-step with look() called at every pump of its animation.
    void watchNextStep(const std::function<void()>& look)
    {
        const auto watcher = watch(look);
        nextStep();
    }
    // Runs look once at every wait of the running animation, at the wait's first pump (a long
    // wait pumps the clock more than once), while the returned watcher lives.
    std::unique_ptr<PumpWatcher> atEveryWait(std::function<void()> look);
};

// The screen rendered `width` pixels wide and three quarters of that high, read at points given
// in twips of one window.
class Picture {
public:
    Picture(const platform::Screen& screen, const platform::Form& window, int width);
    const QImage& image() const { return image_; }
    // The pixel under the point (x, y) of the window, and where it stands in the image.
    QColor at(int x, int y) const;
    QColor at(double x, double y) const;
    QPoint pixelOf(int x, int y) const;
    // How many of the points every `every` twips over a rectangle of the window (from left, top
    // up to but not including left + width, top + height) have a pixel that `is` accepts.
    int count(int left, int top, int width, int height, int every, const std::function<bool(const QColor&)>& is) const;
    // Ink: black text and lines, as count() looks for them.
    static bool dark(const QColor& p) { return p.lightness() < 60; }

private:
    QImage image_;
    int width_;
    int left_, top_;
};

// One slide under test: its controls by name, its counter and bar, what it shows.
class SlideTest : public LectureTest {
protected:
    explicit SlideTest(int n) : number_(n) {}

    using LectureTest::open;
    // Opens this slide by a click on its thumbnail.
    void open() { open(number_); }
    slides::SlideForm& form() { return slide(number_); }
    platform::Control& c(const QString& name, int index = -1) { return form().ctl(name, index); }
    int step() { return form().step(); }
    int bar() { return c(QStringLiteral("lbl_progress_bar")).width(); }
    // The names of the visible controls, bottom first.
    std::vector<QString> visibleNames();
    // What the slide shows (its visible controls' properties; see shownSnapshot).
    QString shown();
    // Every property of every control (see snapshot), and the same without the bar.
    QString state();
    QString stateWithoutBar();

    // The furniture every slide has: the progress indicator, the footer and the two lines above it.
    static const std::set<QString>& furniture();
    // The names of the visible controls other than the furniture.
    std::set<QString> visibleOwn();

    // Steps forward once for each of the steps from ... to, checking that each lands on its number,
    // then runs check(k); backThrough steps back the same way, from down to to. A wrong step, or a
    // fatal failure in check, ends the walk as a fatal failure: call them inside
    // ASSERT_NO_FATAL_FAILURE.
    void forwardThrough(int from, int to, const std::function<void(int)>& check);
    void backThrough(int from, int to, const std::function<void(int)>& check);
    // The same, checking that each step leaves the bar widths[k] wide. widths: a table indexed by
    // the step (an array, a vector, a map) or a function of it.
    template <class Widths>
    void walkForward(int from, int to, const Widths& widths)
    {
        forwardThrough(from, to, [&](int k) { EXPECT_EQ(bar(), widthAt(widths, k)) << "forward to " << k; });
    }
    template <class Widths>
    void walkBack(int from, int to, const Widths& widths)
    {
        backThrough(from, to, [&](int k) { EXPECT_EQ(bar(), widthAt(widths, k)) << "back to " << k; });
    }
    // From step 0, where the slide stands, steps forward to `last` and returns state() at each
    // step, indexed by the step; check(k) runs at each of them too.
    std::vector<QString> statesUpTo(int last, const std::function<void(int)>& check = {});

    // Runs one step forward and records, at every pump of its animation, what text() reads and
    // the bar's width.
    std::vector<std::pair<QString, int>> typingOf(const std::function<QString()>& text);
    // The same for bulleted points: the captions of the visible labels lbl_characteristics(from
    // ... to) joined, each one's dot visible exactly when its text is.
    std::vector<std::pair<QString, int>> typedPoints(int from, int to);

    // The numbers an n x n grid of cells shows, row by row: row r, column c (both from 1) is the
    // caption of control name(index(r, c)).
    qap::Matrix numbersOf(const QString& name, int n, const std::function<int(int, int)>& index);

    // The screen rendered `width` pixels wide, read in twips of this slide.
    Picture picture(int width) { return Picture(screen(), form(), width); }

private:
    template <class Widths>
    static int widthAt(const Widths& widths, int k)
    {
        if constexpr (std::is_invocable_v<const Widths&, int>)
            return int(widths(k));
        else if constexpr (requires { typename Widths::key_type; })
            return int(widths.at(k));
        else if constexpr (requires { widths.at(std::size_t(0)); })
            return int(widths.at(std::size_t(k)));
        else
            return int(widths[std::size_t(k)]);
    }
    // One step in direction `by` (+1 forward, -1 back) for each of the steps from ... to.
    void stepThrough(int from, int to, int by, const std::function<void(int)>& check);

    int number_;
};

// A snapshot of every property of every control of a window, to compare states.
QString snapshot(const platform::Form& f);
// What a window shows: the properties of its visible controls only (hidden ones by name).
QString shownSnapshot(const platform::Form& f);
