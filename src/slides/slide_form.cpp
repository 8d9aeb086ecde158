/*
 * Carries the behaviour every slide shares: the window and its furniture, the on-load reset, and
 * the step counter that next-step and previous-step move through the slide's script. steps()
 * builds the script lazily on the first load and checks it against the SlideSpec's next runs and
 * back runs. runRow then runs a row's forward or back function and rethrows any exception with the
 * slide, the step and the direction. The progress bar is three stacked labels, and only
 * setBarWidth and widenBar change it, often through a BarMove inside the shared reveal rows.
 */
#include "slides/slide_form.h"

#include <stdexcept>

#include "platform/screen.h"
#include "shell/lecture.h"

namespace slides {

using namespace platform;

namespace {
QString formName(int n)
{
    // Pads to two digits: 7 gives form_07 and 12 gives form_12.
    return QStringLiteral("form_%1").arg(n, 2, 10, QLatin1Char('0'));
}
const char* const kFurniture[] = {"lbl_progress_back", "lbl_progress_bar", "lbl_progress_front",
                                  "txt_footer", "Line1", "Line2"};

// The progress caption, on the yellow background and in black over the bar.
const Look kProgressBack{.size = 9.75, .align = Align::Center, .family = kSans};
const Look kProgressFront{.size = 9.75, .colour = col::Black, .align = Align::Center, .family = kSans};
} // namespace

SlideForm::SlideForm(shell::Lecture& lecture, const SlideSpec& spec)
    : Slide(lecture.screen(), formName(spec.number)), lecture_(lecture), spec_(spec)
{
    setDesign(shell::kOpenLeft, shell::kOpenTop, shell::kOpenWidth, shell::kOpenHeight, spec.background);
}

QString SlideForm::title(bool reachedByPrevious) const
{
    // The alternate title is used only when the slide was reached by previous-step and the spec
    // gives one; otherwise the ordinary title is used.
    return reachedByPrevious && !spec_.titleByPrevious.isEmpty() ? spec_.titleByPrevious : spec_.title;
}

QString SlideForm::stepName() const
{
    // Empty before the script is built, and for counter values that have no row.
    if (!script_) return {};
    const auto row = script_->find(step_);
    return row == script_->end() ? QString() : row->second.name;
}

void SlideForm::buildLayout(Layout& L) const
{
    buildControls(L);
    // The furniture is added after the slide's own controls, so it sits above them.
    buildFurniture(L);
}

void SlideForm::buildFurniture(Layout& L) const
{
    const Furniture& f = spec_.furniture;
    L.line("Line1", 0, f.lineY, shell::kOpenWidth, f.lineY);
    L.line("Line2", 0, f.lineY + 15, shell::kOpenWidth, f.lineY + 15).setBorderColor(col::White);
    textBox(L.textBox("txt_footer", f.footerLeft, f.footerTop, 2835, 285, QStringLiteral("QAP - Κάρμος Ελτζέβης\r\n")),
            {.size = 12, .colour = f.footerColor}, spec_.background);
    const QString caption = QStringLiteral("πρόοδος παρουσίασης");
    // Three labels share one box: the yellow back with the caption, the orange bar over it, and a
    // transparent black caption on top, so the text stays readable over the filled part.
    box(L.label("lbl_progress_back", f.progressLeft, f.progressTop, 10125, 255, caption), kProgressBack)
        .setBackColor(col::Yellow);
    L.label("lbl_progress_bar", f.progressLeft, f.progressTop, 10125, 255).setBackColor(col::Orange);
    text(L.label("lbl_progress_front", f.progressLeft, f.progressTop, 10125, 255, caption), kProgressFront);
}

void SlideForm::onLoad()
{
    // Can throw the logic_error from steps() if the script disagrees with the counter table.
    steps();  // built and checked against the counter table once, at the first load
    resetSlide();
}

void SlideForm::resetSlide()
{
    // The furniture is hidden along with everything else and then shown again, so the order of
    // these two loops matters.
    for (const auto& c : controls()) c->hide();
    for (const char* name : kFurniture) ctl(name).show();
    step_ = spec_.start;
    // Without resetsBar, the bar keeps whatever width it has when the slide loads.
    if (spec_.resetsBar) setBarWidth(0);
    onReset();
}

const Script& SlideForm::steps()
{
    if (!script_) {
        script_ = script();
        const std::vector<QString> problems = scriptProblems();
        if (!problems.empty())
            throw std::logic_error(QStringLiteral("%1: the step table disagrees with the counter table: %2")
                                       .arg(name(), problems.front())
                                       .toStdString());
    }
    return *script_;
}

std::vector<QString> SlideForm::scriptProblems()
{
    const Script& rows = script_ ? *script_ : *(script_ = script());
    std::vector<QString> out;
    const auto say = [&](const QString& s) { out.push_back(s); };
    for (int v = spec_.nextRuns.from; v <= spec_.nextRuns.to; ++v) {
        const auto it = rows.find(v);
        if (it == rows.end() || !it->second.forward) say(QStringLiteral("step %1 has no way forward").arg(v));
    }
    // A back run names the value arrived at, so back run v needs a way back on row v + 1: back
    // runs 0..3 require rows 1..4.
    for (int v = spec_.backRuns.from; v <= spec_.backRuns.to; ++v) {
        const auto it = rows.find(v + 1);
        if (it == rows.end() || !it->second.back) say(QStringLiteral("step %1 has no way back to %2").arg(v + 1).arg(v));
    }
    // The reverse check: no row may carry a function that the counter table never runs.
    for (const auto& [v, row] : rows) {
        if (row.forward && !spec_.nextRuns.contains(v)) say(QStringLiteral("step %1 runs forward where nothing runs").arg(v));
        if (row.back && !spec_.backRuns.contains(v - 1))
            say(QStringLiteral("step %1 has a way back to %2 where nothing runs").arg(v).arg(v - 1));
    }
    return out;
}

void SlideForm::runRow(int value, bool forwardWay)
{
    // at() sits outside the try, so a missing row throws std::out_of_range unwrapped. An empty
    // function throws std::bad_function_call, which is wrapped.
    const Step& row = steps().at(value);
    const std::function<void()>& fn = forwardWay ? row.forward : row.back;
    try {
        fn();
    } catch (const std::exception& e) {
        // Said with the slide and the step; the dispatcher reports it and the lecture goes on.
        throw std::runtime_error(QStringLiteral("%1, step %2 %3: %4")
                                     .arg(name())
                                     .arg(value)
                                     .arg(forwardWay ? QStringLiteral("forward") : QStringLiteral("back"))
                                     .arg(QString::fromLocal8Bit(e.what()))
                                     .toStdString());
    }
}

void SlideForm::nextProcedure()
{
    if (step_ >= spec_.last) return;
    ++step_;
    // Values outside the next runs only move the counter.
    if (spec_.nextRuns.contains(step_)) runRow(step_, true);
}

void SlideForm::reverseProcedure()
{
    // At the floor the counter stays where it is, but the back of row floor + 1 still runs if the
    // floor is a back run.
    if (step_ > spec_.floor) --step_;
    if (spec_.backRuns.contains(step_)) runRow(step_ + 1, false);
}

void SlideForm::onGotFocus()
{
    screen().setFocus(lecture_.main());
}

void SlideForm::onMouseDown()
{
    lecture_.forms().slideClicked(*this);
}

// --- the bar -----------------------------------------------------------------------------------

void SlideForm::setBarWidth(double w)
{
    bar().setWidth(w);
}

void SlideForm::widenBar(double dw)
{
    bar().setWidth(bar().width() + dw);
}

void SlideForm::BarMove::run(SlideForm& s, bool forwardWay) const
{
    const double amount = forwardWay ? forward : back;
    switch (kind) {
    case Kind::None: break;
    case Kind::Widen: s.widenBar(amount); break;
    case Kind::SetTo: s.setBarWidth(amount); break;
    }
}

// --- shared rows -------------------------------------------------------------------------------

Step SlideForm::reveal(std::vector<Name> names, BarMove barMove)
{
    // names and barMove are copied into both lambdas, so the caller's vector may go out of scope.
    return {[this, names, barMove] {
                show(names);
                barMove.run(*this, true);
            },
            [this, names, barMove] {
                hide(names);
                barMove.run(*this, false);
            }};
}

Step SlideForm::reveal(std::vector<Name> names, BarMove barMove, std::function<void()> back)
{
    return {[this, names, barMove] {
                show(names);
                barMove.run(*this, true);
            },
            std::move(back)};
}

// --- animation -----------------------------------------------------------------------------

void SlideForm::waitHundredths(double x)
{
    screen().waitHundredths(x);
}

void SlideForm::frames(int n, double wait, const std::function<void(int)>& perFrame,
                       const std::function<void(int)>& afterWait)
{
    anim::frames(screen(), n, wait, perFrame, afterWait);
}

void SlideForm::typeText(Control& c, const QString& text, double wait, const std::function<void(int)>& perLetter,
                         anim::BarOrder order)
{
    anim::typeText(screen(), c, text, wait, perLetter, order);
}

void SlideForm::typeBullet(Control& dot, Control& label, const QString& text, double barPerLetter)
{
    dot.show();
    typeText(label, text, 0.5, [this, barPerLetter](int) { widenBar(barPerLetter); });
}

void SlideForm::untypeBullet(Control& dot, Control& label)
{
    dot.hide();
    label.hide().setText({});
}

void SlideForm::showAll(std::initializer_list<Control*> cs)
{
    for (Control* c : cs) c->show();
}

void SlideForm::hideAll(std::initializer_list<Control*> cs)
{
    for (Control* c : cs) c->hide();
}

void SlideForm::show(const std::vector<Name>& names)
{
    for (const Name& n : names) ctl(n.base, n.index).show();
}

void SlideForm::hide(const std::vector<Name>& names)
{
    for (const Name& n : names) ctl(n.base, n.index).hide();
}

// --- a slide not built yet -----------------------------------------------------------------------

Script PlainSlide::script()
{
    Script rows;
    const auto nothing = [] {};
    // Every next-run value gets a forward that does nothing, and every back run v gets a back on
    // row v + 1, so scriptProblems finds nothing to report.
    for (int v = spec().nextRuns.from; v <= spec().nextRuns.to; ++v) rows[v].forward = nothing;
    for (int v = spec().backRuns.from; v <= spec().backRuns.to; ++v)
        rows[v + 1].back = v == spec().start ? reset() : std::function<void()>(nothing);
    return rows;
}

} // namespace slides
