/*
 * Drives a lecture headlessly, with a RecordingDesktop and a VirtualPacer, and paints the start
 * screen and then each slide onto its own PDF page. Each slide is first opened from its thumbnail
 * and stepped to its end. runToLastStep feeds the screen the same press and Right-key events the
 * window would deliver. writeHandout owns the QSaveFile, the QPdfWriter and one QPainter across
 * all pages, so the page layout is set before the painter begins and the painter ends before the
 * file is committed.
 */
#include "app/handout.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "platform/pacer.h"
#include "platform/twips.h"
#include "platform/vk.h"
#include "render/render.h"
#include "shell/lecture.h"
#include "shell/manipulate_desktop.h"
#include "slides/registry.h"

namespace app {

using platform::InputEvent;

namespace {

// The screen is 15360 x 11520 twips; at 20 twips a point the page is 768 x 576 points.
constexpr double kPageWidthPt = 15360.0 / 20;
constexpr double kPageHeightPt = 11520.0 / 20;

// Opens slide n by pressing 15 twips inside its top-left corner, then presses Right until
// stepValue no longer changes; the 1000-press guard ends the loop even if a counter never settles.
void runToLastStep(shell::Lecture& lecture, int n)
{
    platform::Screen& screen = lecture.screen();
    platform::Form& slide = lecture.slide(n);
    screen.deliver(InputEvent::press(slide.left() + 15, slide.top() + 15));  // the thumbnail: open it
    // Next-step until the counter stands still (a slide's last value runs nothing more).
    for (int guard = 0; guard < 1000; ++guard) {
        const auto before = slide.stepValue();
        screen.deliver(InputEvent::key(platform::vk::Right));
        if (slide.stepValue() == before) break;
    }
}

} // namespace

int writeHandout(const QString& path, QTextStream& out, QTextStream& err)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        err << "qap-lecture: --handout " << path << ": cannot write: " << file.errorString() << '\n';
        return 2;
    }
    shell::Lecture lecture(std::make_unique<shell::RecordingDesktop>(), slides::makeSlide);
    platform::VirtualPacer pacer(lecture.screen());
    // Set before start, as main also does, so everything start runs is paced by this pacer.
    lecture.screen().setPacer(&pacer);
    lecture.start();

    QPdfWriter pdf(&file);
    pdf.setTitle(QStringLiteral("Τετραγωνικό Πρόβλημα Ανάθεσης (QAP)"));
    pdf.setCreator(QStringLiteral("qap-lecture"));
    pdf.setResolution(1200);
    // Zero margins make the painter's viewport the whole page, which the page lambda relies on to
    // fill it edge to edge.
    pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(kPageWidthPt, kPageHeightPt), QPageSize::Point), QPageLayout::Portrait,
                                  QMarginsF(0, 0, 0, 0)));
    QPainter p;
    if (!p.begin(&pdf)) {
        // Nothing has been written to path yet; cancelWriting leaves any existing file there
        // untouched.
        file.cancelWriting();
        err << "qap-lecture: --handout " << path << ": cannot start the PDF\n";
        return 2;
    }
    const auto page = [&] { render::paintScreen(p, QRectF(p.viewport()), lecture.screen()); };
    page();  // the start screen
    for (int n = 1; n <= shell::kSlideCount; ++n) {
        // Every slide page follows the start screen's page, so newPage comes before the slide is
        // painted, never after.
        pdf.newPage();
        runToLastStep(lecture, n);
        page();
        err << "\rhandout: slide " << n << " of " << shell::kSlideCount << Qt::flush;
    }
    err << '\n';
    p.end();
    if (!file.commit()) {
        err << "qap-lecture: --handout " << path << ": cannot write: " << file.errorString() << '\n';
        return 2;
    }
    // One page for the start screen plus one per slide: with a kSlideCount of 20, this reports 21
    // pages.
    out << "wrote " << path << " (" << shell::kSlideCount + 1 << " pages)\n";
    return 0;
}

} // namespace app
