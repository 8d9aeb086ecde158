#include "app/lecture_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "app/key_map.h"
#include "render/render.h"

namespace app {

using platform::InputEvent;

LectureWindow::LectureWindow(shell::Lecture& lecture) : lecture_(lecture)
{
    setWindowTitle(QStringLiteral("Quadratic Assignment Problem"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
}

void LectureWindow::paintIfChanged()
{
    if (lecture_.screen().revision() != paintedRevision_ && isVisible()) repaint();
    if (paintFollower_) paintFollower_();
}

void LectureWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintedRevision_ = lecture_.screen().revision();
    render::paintScreen(p, QRectF(rect()), lecture_.screen());
}

void LectureWindow::deliver(const InputEvent& e)
{
    platform::Screen& screen = lecture_.screen();
    if (screen.closed()) return;
    const bool outermost = !screen.busy();
    screen.deliver(e);
    if (!outermost) return;  // inside a running command: it finishes first
    if (screen.closed()) {
        hide();
        QCoreApplication::quit();
        return;
    }
    paintIfChanged();
}

void LectureWindow::keyPressEvent(QKeyEvent* e)
{
    const int vk = virtualKeyFor(e->key(), e->text());
    if (vk && inputObserver_) inputObserver_();
    if (vk) deliver(InputEvent::key(vk));
    e->accept();
}

void LectureWindow::mousePressEvent(QMouseEvent* e)
{
    const render::Viewport v = render::Viewport::fit(QRectF(rect()));
    const QPointF t = v.toTwips(e->position());
    const int x = int(std::floor(t.x())), y = int(std::floor(t.y()));
    e->accept();
    // The drawn title bar's own buttons.
    if (platform::Form* main = lecture_.screen().window(QStringLiteral("formmain")); main && main->loaded()) {
        const render::FrameParts parts = render::frameParts(*main);
        if (parts.minimize.contains(x, y)) {
            showMinimized();
            return;
        }
        if (parts.close.contains(x, y)) {
            deliver(InputEvent::close());
            return;
        }
    }
    if (inputObserver_) inputObserver_();
    deliver(InputEvent::press(x, y));
}

void LectureWindow::closeEvent(QCloseEvent* e)
{
    platform::Screen& screen = lecture_.screen();
    if (!screen.closed()) {
        const bool outermost = !screen.busy();
        screen.deliver(InputEvent::close());
        if (!outermost) {  // the running command is hurried; the shutdown follows it
            e->ignore();
            return;
        }
    }
    e->accept();
    QCoreApplication::quit();
}

} // namespace app
