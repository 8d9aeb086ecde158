/*
 * A presenter console that paints the lecture's screen into a 4:3 view at the left, status text
 * beside it and a coloured cell per slide along the bottom. viewRect and stripCell give the
 * geometry for both painting and hit-testing, so a click lands where it was drawn. Keys and
 * presses become lecture input events, delivered through the lecture window after inputSeen starts
 * the elapsed timer on the first of them. paintIfChanged repaints only when the screen's revision
 * differs from the one recorded at the last paint; a one-second timer calls update() as well, for
 * the clock.
 */
#include "app/console_window.h"

#include <cmath>

#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "app/key_map.h"
#include "platform/colors.h"
#include "render/render.h"
#include "shell/manipulate_forms.h"

namespace app {

using platform::InputEvent;

namespace {
constexpr double kMargin = 12;
constexpr double kStripHeight = 56;
} // namespace

ConsoleWindow::ConsoleWindow(shell::Lecture& lecture, LectureWindow& window) : lecture_(lecture), window_(window)
{
    setWindowTitle(QStringLiteral("QAP - presenter console"));
    // paintEvent fills the whole rect itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    resize(1024, 640);
    // The clock's second hand: the only timer, and only while the console is open.
    clock_.setInterval(1000);
    QObject::connect(&clock_, &QTimer::timeout, this, [this] { update(); });
    clock_.start();
}

QRectF ConsoleWindow::viewRect() const
{
    const double w = width() * 0.62 - 2 * kMargin;
    const double h = std::min(w * 3 / 4, height() - kStripHeight - 3 * kMargin);
    return {kMargin, kMargin, h * 4 / 3, h};
}

QRectF ConsoleWindow::stripCell(int n) const
{
    // The width less both margins is split equally among the slides; each cell is inset 2 px on
    // either side.
    const double cell = (width() - 2 * kMargin) / shell::kSlideCount;
    return {kMargin + cell * (n - 1) + 2, height() - kStripHeight - kMargin, cell - 4, kStripHeight};
}

void ConsoleWindow::paintIfChanged()
{
    // repaint() paints at once rather than queueing; a hidden console is skipped.
    if (lecture_.screen().revision() != paintedRevision_ && isVisible()) repaint();
}

void ConsoleWindow::inputSeen()
{
    // Only the first input starts the timer; later ones leave it running.
    if (!sinceFirstKey_.isValid()) sinceFirstKey_.start();
}

QString ConsoleWindow::slideLines(shell::Lecture& lecture)
{
    const shell::ManipulateForms& deck = lecture.forms();
    QString s;
    // A slide counts as open only while it is zoomed.
    const shell::Slide* open = deck.isSlideZoomed() ? deck.getCurrentSlide() : nullptr;
    if (open) {
        s += QStringLiteral("Διαφάνεια %1 από %2\n").arg(open->number()).arg(shell::kSlideCount);
        s += lecture.main().ctl("lbl_formTitle").text() + u'\n';
        // The step line appears only for slides that report a step value.
        if (const auto k = open->stepValue()) s += QStringLiteral("βήμα %1 από %2\n").arg(*k).arg(open->lastStep());
        const QString name = open->stepName();
        if (!name.isEmpty()) s += name + u'\n';
    } else {
        s += QStringLiteral("καμία ανοιχτή διαφάνεια\n");
    }
    return s;
}

QString ConsoleWindow::statusLines() const
{
    QString s = slideLines(lecture_);
    s += u'\n' + QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss")) + u'\n';
    if (sinceFirstKey_.isValid()) {
        // The milliseconds are cut to whole seconds and shown as H:MM:SS, so 3725 s gives 1:02:05.
        const qint64 secs = sinceFirstKey_.elapsed() / 1000;
        s += QStringLiteral("%1:%2:%3")
                 .arg(secs / 3600)
                 .arg(secs / 60 % 60, 2, 10, QLatin1Char('0'))
                 .arg(secs % 60, 2, 10, QLatin1Char('0'));
    } else {
        s += QStringLiteral("0:00:00");
    }
    return s;
}

void ConsoleWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // paintIfChanged compares against this revision, so changes made after this point trigger
    // another paint.
    paintedRevision_ = lecture_.screen().revision();
    p.fillRect(rect(), QColor(32, 32, 36));
    const QRectF view = viewRect();
    render::paintScreen(p, view, lecture_.screen());

    // Number, title, step, clock and elapsed time beside the view.
    p.setPen(Qt::white);
    QFont f = font();
    // The text scales with the window height, at least 12 px: 22 px at 640 high.
    f.setPixelSize(std::max(12, height() / 28));
    p.setFont(f);
    const QRectF text(view.right() + 2 * kMargin, view.top(), width() - view.right() - 3 * kMargin, view.height());
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, statusLines());

    // The strip of the twenty slides in their colours, the open one framed.
    const shell::ManipulateForms& deck = lecture_.forms();
    const shell::Slide* open = deck.isSlideZoomed() ? deck.getCurrentSlide() : nullptr;
    QFont small = font();
    small.setPixelSize(std::max(10, int(kStripHeight / 3)));
    p.setFont(small);
    for (int n = 1; n <= shell::kSlideCount; ++n) {
        const QRectF cell = stripCell(n);
        const platform::Rgb c = platform::rgbOf(lecture_.slide(n).backColor());
        const QColor colour(c.r, c.g, c.b);
        p.fillRect(cell, colour);
        // Black labels on light colours, white on dark ones.
        p.setPen(colour.lightness() > 128 ? Qt::black : Qt::white);
        p.drawText(cell, Qt::AlignCenter, QString::number(n));
        if (open && open->number() == n) {
            p.setPen(QPen(QColor(255, 200, 0), 4));
            p.drawRect(cell.adjusted(-2, -2, 2, 2));
        }
    }
}

void ConsoleWindow::keyPressEvent(QKeyEvent* e)
{
    // Keys that virtualKeyFor maps to 0 are accepted but go nowhere.
    const int vk = virtualKeyFor(e->key(), e->text());
    if (vk) {
        inputSeen();
        window_.deliver(InputEvent::key(vk));
    }
    e->accept();
}

void ConsoleWindow::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    const QPointF at = e->position();
    // A slide of the strip: a press on its thumbnail.
    for (int n = 1; n <= shell::kSlideCount; ++n)
        if (stripCell(n).contains(at)) {
            // A press 450 units inside the slide's thumbnail, in the same coordinates as toTwips
            // below, opens it as a click there would.
            const shell::Point t = shell::thumbnailOf(lecture_.slide(n).name());
            inputSeen();
            window_.deliver(InputEvent::press(t.x + 450, t.y + 450));
            return;
        }
    const QRectF view = viewRect();
    if (!view.contains(at)) return;
    // Pixels in the view map back to screen coordinates; floor keeps fractions from rounding up.
    const QPointF t = render::Viewport::fit(view).toTwips(at);
    inputSeen();
    window_.deliver(InputEvent::press(int(std::floor(t.x())), int(std::floor(t.y()))));
}

} // namespace app
