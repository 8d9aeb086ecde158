#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "platform/form.h"
#include "slides/slide_spec.h"

namespace shell {
class Lecture;
}

namespace slides {

// Fonts the slides are designed in.
inline const QString kTimes = QStringLiteral("Times New Roman");
inline const QString kSans = QStringLiteral("MS Sans Serif");

// The contract every slide fulfils: a borderless 13140 x 10170 window with the common furniture
// at the bottom (two rules, the footer, the progress indicator), the on-load reset, the focus
// hand-back, the click that opens or closes it, and the step counter moved by nextProcedure and
// reverseProcedure.
//
// A slide adds its own controls (buildControls), the extras of its reset (onReset) and one
// procedure per step forward (runStep) and back (undoStep).
class SlideForm : public platform::Form {
public:
    SlideForm(shell::Lecture& lecture, const SlideSpec& spec);

    int number() const { return spec_.number; }
    const SlideSpec& spec() const { return spec_; }
    std::int16_t step() const { return step_; }
    std::optional<int> stepValue() const override { return step_; }
    // The title strip text when the slide is opened by a click or by next-slide.
    QString title() const;

    // Next-step: the counter moves up to its last value and the new value's animation runs;
    // at the last value nothing runs.
    void nextProcedure();
    // Previous-step: the counter moves down to its floor (never up) and the new value's restoring
    // procedure runs.
    void reverseProcedure();

    void onGotFocus() override;
    void onMouseDown() override;

protected:
    // The slide's own controls, in z-order from the bottom up; the furniture lies above them.
    virtual void buildControls(platform::Layout& /*layout*/) const {}
    // Extras of the on-load reset, run after the common part.
    virtual void onReset() {}
    // The animation of next-step on reaching s, and the restoring procedure of previous-step on
    // coming back to s. The defaults do nothing but the reset where the slide table has it.
    virtual void runStep(int s);
    virtual void undoStep(int s);
    // Hooks of the click handler, after the slide opened or closed itself.
    virtual void afterOpenedByClick() {}
    virtual void afterClosedByClick() {}

    // The on-load reset, also run in place by restoring procedures: every control hidden, the
    // furniture shown, the counter at its start value, the bar at its reset width, the extras.
    void resetSlide();
    void setStep(std::int16_t s) { step_ = s; }

    shell::Lecture& lecture() const { return lecture_; }

    // --- helpers of the step scripts ---------------------------------------------------------
    void waitHundredths(double x);
    platform::Control& bar() const { return ctl("lbl_progress_bar"); }
    int progressWidth() const { return bar().width(); }
    // Sets the bar to an absolute width (whole twips, never below 15).
    void setProgressWidth(double w);
    // Adds to the bar's current width.
    void addProgress(double dw);
    // Runs perFrame(i) for i = 1 ... n, each frame followed by a wait of `wait` hundredths.
    void frames(int n, double wait, const std::function<void(int)>& perFrame);
    // Types text into c letter by letter: c is cleared and shown, then each character is
    // appended, perLetter(k) runs (k = 1 ... length) and the slide waits `wait` hundredths.
    void typeText(platform::Control& c, const QString& text, double wait,
                  const std::function<void(int)>& perLetter = {});
    void showAll(std::initializer_list<platform::Control*> cs);
    void hideAll(std::initializer_list<platform::Control*> cs);

private:
    void buildLayout(platform::Layout& layout) const final;
    void onLoad() final;
    void buildFurniture(platform::Layout& layout) const;

    shell::Lecture& lecture_;
    const SlideSpec& spec_;
    std::int16_t step_ = 0;
};

// A slide whose own controls and script are not built yet: its steps only move the counter.
class PlainSlide : public SlideForm {
public:
    using SlideForm::SlideForm;
};

} // namespace slides
