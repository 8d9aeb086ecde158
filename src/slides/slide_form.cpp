#include "slides/slide_form.h"

#include "platform/screen.h"
#include "shell/lecture.h"
#include "shell/slide_titles.h"

namespace slides {

using namespace platform;

namespace {
QString formName(int n)
{
    return QStringLiteral("form_%1").arg(n, 2, 10, QLatin1Char('0'));
}
const char* const kFurniture[] = {"lbl_progress_back", "lbl_progress_bar", "lbl_progress_front",
                                  "txt_footer", "Line1", "Line2"};
} // namespace

SlideForm::SlideForm(shell::Lecture& lecture, const SlideSpec& spec)
    : Form(lecture.screen(), formName(spec.number)), lecture_(lecture), spec_(spec)
{
    setDesign(shell::kOpenLeft, shell::kOpenTop, shell::kOpenWidth, shell::kOpenHeight, spec.background);
}

QString SlideForm::title() const
{
    return shell::slideTitle(spec_.number);
}

void SlideForm::buildLayout(Layout& L) const
{
    buildControls(L);
    buildFurniture(L);
}

void SlideForm::buildFurniture(Layout& L) const
{
    const Furniture& f = spec_.furniture;
    L.line("Line1", 0, f.lineY, shell::kOpenWidth, f.lineY);
    L.line("Line2", 0, f.lineY + 15, shell::kOpenWidth, f.lineY + 15).setBorderColor(col::White);
    L.textBox("txt_footer", f.footerLeft, f.footerTop, 2835, 285, QStringLiteral("QAP - Κάρμος Ελτζέβης\r\n"))
        .setBorderStyle(border::None)
        .setMultiLine(true)
        .setBackColor(spec_.background)
        .setForeColor(f.footerColor)
        .setFont(kTimes, 12);
    const QString caption = QStringLiteral("πρόοδος παρουσίασης");
    L.label("lbl_progress_back", f.progressLeft, f.progressTop, 10125, 255, caption)
        .setBackColor(col::Yellow)
        .setAlignment(Align::Center)
        .setFont(kSans, 9.75);
    L.label("lbl_progress_bar", f.progressLeft, f.progressTop, 10125, 255).setBackColor(col::Orange);
    L.label("lbl_progress_front", f.progressLeft, f.progressTop, 10125, 255, caption)
        .setOpaque(false)
        .setForeColor(col::Black)
        .setAlignment(Align::Center)
        .setFont(kSans, 9.75);
}

void SlideForm::onLoad()
{
    resetSlide();
}

void SlideForm::resetSlide()
{
    for (const auto& c : controls()) c->hide();
    for (const char* name : kFurniture) ctl(name).show();
    step_ = spec_.start;
    if (spec_.resetsBar) setProgressWidth(0);
    onReset();
}

void SlideForm::nextProcedure()
{
    if (step_ >= spec_.last) return;
    ++step_;
    if (spec_.nextRuns.contains(step_)) runStep(step_);
}

void SlideForm::reverseProcedure()
{
    if (step_ > spec_.floor) --step_;
    if (spec_.backRuns.contains(step_)) undoStep(step_);
}

void SlideForm::runStep(int) {}

void SlideForm::undoStep(int s)
{
    if (spec_.hasBackReset && s == spec_.backReset) resetSlide();
}

void SlideForm::onGotFocus()
{
    screen().setFocus(lecture_.main());
}

void SlideForm::onMouseDown()
{
    shell::ManipulateForms& forms = lecture_.forms();
    if (height() != shell::kThumbSize) {  // open, or in the middle of a zoom: close
        lecture_.main().showMessage({});
        forms.zoomOut(*this);
        forms.setSlideZoomed(false);
        afterClosedByClick();
        return;
    }
    if (forms.isSlideZoomed() && forms.getCurrentSlide()) forms.zoomOut(*forms.getCurrentSlide());
    lecture_.main().showMessage(title());
    forms.zoomIn(*this);
    afterOpenedByClick();
    forms.setSlideIndex(std::int16_t(name().right(2).toInt()));
}

void SlideForm::waitHundredths(double x)
{
    screen().waitHundredths(x);
}

void SlideForm::setProgressWidth(double w)
{
    bar().setWidth(w);
}

void SlideForm::addProgress(double dw)
{
    bar().setWidth(bar().width() + dw);
}

void SlideForm::frames(int n, double wait, const std::function<void(int)>& perFrame)
{
    for (int i = 1; i <= n; ++i) {
        perFrame(i);
        waitHundredths(wait);
    }
}

void SlideForm::typeText(Control& c, const QString& text, double wait, const std::function<void(int)>& perLetter)
{
    c.setText({});
    c.show();
    for (qsizetype k = 0; k < text.size(); ++k) {
        c.appendText(text.mid(k, 1));
        if (perLetter) perLetter(int(k + 1));
        waitHundredths(wait);
    }
}

void SlideForm::showAll(std::initializer_list<Control*> cs)
{
    for (Control* c : cs) c->show();
}

void SlideForm::hideAll(std::initializer_list<Control*> cs)
{
    for (Control* c : cs) c->hide();
}

} // namespace slides
