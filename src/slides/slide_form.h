#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

#include <QStringView>

#include "platform/animation.h"
#include "shell/slide.h"
#include "slides/looks.h"
#include "slides/slide_spec.h"

namespace shell {
class Lecture;
}

namespace slides {

// One row of a slide's step table: what next-step does on reaching the row's value, and what
// previous-step does on coming back from it to the value before (the way back to the state the
// step before showed). Either may be empty where the slide's counter table runs nothing.
struct Step {
    std::function<void()> forward;
    std::function<void()> back;
    QString name = {};  // what the step shows, for the presenter's console
};

// Rows of a layout table, in twips: a control's box, a line's two ends.
struct Box {
    int left, top, width, height;
};
struct Segment {
    int x1, y1, x2, y2;
};

// A slide's script: its rows by step value.
using Script = std::map<int, Step>;

// A row given its name (what the step shows, in the lecture's words), written ahead of the row:
// {2, named(u"ο πίνακας F", reveal(...))}.
inline Step named(QStringView name, Step row)
{
    row.name = name.toString();
    return row;
}

// The contract every slide fulfils: a borderless 13140 x 10170 window with the common furniture
// at the bottom (two rules, the footer, the progress indicator), the on-load reset, the focus
// hand-back, the click that opens or closes it, and the step counter moved by nextProcedure and
// reverseProcedure through the slide's step table.
//
// A slide adds its own controls (buildControls), the extras of its reset (onReset) and its step
// table (script): row k holds step k forward and the way back from it. The base class runs row
// `step` when next-step reaches a value of the counter table's "next runs", and the back of row
// `step + 1` when previous-step comes to a value of its "back runs"; at load it checks that the
// rows are exactly those the counter table runs.
class SlideForm : public shell::Slide {
public:
    SlideForm(shell::Lecture& lecture, const SlideSpec& spec);

    int number() const override { return spec_.number; }
    const SlideSpec& spec() const { return spec_; }
    std::int16_t step() const { return step_; }
    std::optional<int> stepValue() const override { return step_; }
    QString title(bool reachedByPrevious = false) const override;
    int lastStep() const override { return spec_.last; }
    QString stepName() const override;

    // Next-step: the counter moves up to its last value and the new value's row runs forward;
    // at the last value nothing runs.
    void nextProcedure() override;
    // Previous-step: the counter moves down to its floor (never up) and the way back of the row
    // above the new value runs.
    void reverseProcedure() override;

    void onGotFocus() override;
    void onMouseDown() override;

    // The step table, built once (its rows call into this slide).
    const Script& steps();
    // The rows' disagreements with the counter table, one line each; empty when they agree.
    std::vector<QString> scriptProblems();

protected:
    // The slide's own controls, in z-order from the bottom up; the furniture lies above them.
    virtual void buildControls(platform::Layout& /*layout*/) const {}
    // Extras of the on-load reset, run after the common part.
    virtual void onReset() {}
    // The step table.
    virtual Script script() = 0;

    // The on-load reset, also run in place by restoring procedures: every control hidden, the
    // furniture shown, the counter at its start value, the bar at its reset width, the extras.
    void resetSlide();
    void setStep(std::int16_t s) { step_ = s; }

    shell::Lecture& lecture() const { return lecture_; }

    // --- the progress bar: the only ways the steps change it --------------------------------
    platform::Control& bar() const { return ctl("lbl_progress_bar"); }
    int barWidth() const { return bar().width(); }
    // Sets the bar to a width (stored as whole twips, never below 15).
    void setBarWidth(double w);
    // Widens the bar by an amount (narrows it for a negative one).
    void widenBar(double dw);
    void narrowBar(double dw) { widenBar(-dw); }

    // --- rows the slides share ------------------------------------------------------------
    // The bar's part in a row: forward it widens by an amount or is set to a width; the way back
    // narrows by the same amount or sets the width the row gives for it.
    struct BarMove {
        enum class Kind { None, Widen, SetTo } kind = Kind::None;
        double forward = 0, back = 0;
        void run(SlideForm& s, bool forwardWay) const;
    };
    static BarMove widen(double dw) { return {BarMove::Kind::Widen, dw, -dw}; }
    static BarMove setTo(double forward, double back) { return {BarMove::Kind::SetTo, forward, back}; }
    static BarMove noBar() { return {}; }
    // Shows the controls named and moves the bar; back hides them and moves the bar back.
    Step reveal(std::vector<platform::Name> names, BarMove bar);
    // The same with a way back of its own in place of hiding (for instance the on-load reset).
    Step reveal(std::vector<platform::Name> names, BarMove bar, std::function<void()> back);
    // The way back of the first step on most slides: the on-load reset in place.
    std::function<void()> reset()
    {
        return [this] { resetSlide(); };
    }

    // --- the animation vocabulary, on this slide's clock ---------------------------------------
    void waitHundredths(double x);
    // perFrame(i) for i = 1 ... n, each followed by a wait (and afterWait(i) where given).
    void frames(int n, double wait, const std::function<void(int)>& perFrame,
                const std::function<void(int)>& afterWait = {});
    // Types text into c letter by letter; perLetter(k) grows the bar, before or after the wait.
    void typeText(platform::Control& c, const QString& text, double wait,
                  const std::function<void(int)>& perLetter = {},
                  platform::anim::BarOrder order = platform::anim::BarOrder::WidenThenWait);
    // A bulleted line typed in: the bullet shows, then the label is typed at 0.5 hundredths a
    // letter, the bar widening by barPerLetter after each letter.
    void typeBullet(platform::Control& dot, platform::Control& label, const QString& text, double barPerLetter);
    // Its way back: the bullet and its label hidden, the label cleared so that the next pass types
    // it again from an empty caption.
    void untypeBullet(platform::Control& dot, platform::Control& label);
    void showAll(std::initializer_list<platform::Control*> cs);
    void hideAll(std::initializer_list<platform::Control*> cs);
    void show(const std::vector<platform::Name>& names);
    void hide(const std::vector<platform::Name>& names);

private:
    void buildLayout(platform::Layout& layout) const final;
    void onLoad() final;
    void buildFurniture(platform::Layout& layout) const;
    void runRow(int value, bool forwardWay);

    shell::Lecture& lecture_;
    const SlideSpec& spec_;
    std::int16_t step_ = 0;
    std::optional<Script> script_;
};

// A slide whose own controls and script are not built yet: its steps only move the counter (and
// the way back to 0 resets it).
class PlainSlide : public SlideForm {
public:
    using SlideForm::SlideForm;

protected:
    Script script() override;
};

} // namespace slides
