#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <memory>
#include <ostream>
#include <type_traits>
#include <vector>

// Readable QStrings in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

#include "platform/pacer.h"
#include "platform/vk.h"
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

private:
    int number_;
};

// A snapshot of every property of every control of a window, to compare states.
QString snapshot(const platform::Form& f);
// What a window shows: the properties of its visible controls only (hidden ones by name).
QString shownSnapshot(const platform::Form& f);
