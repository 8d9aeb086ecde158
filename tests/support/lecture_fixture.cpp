#include "lecture_fixture.h"

#include <QTextStream>

#include "platform/screen.h"

using namespace platform;

LectureTest::LectureTest() : lecture(std::make_unique<shell::RecordingDesktop>()), pacer(lecture.screen())
{
    lecture.screen().setPacer(&pacer);
    lecture.start();
}

shell::RecordingDesktop& LectureTest::desktop()
{
    return static_cast<shell::RecordingDesktop&>(lecture.desktop());
}

void LectureTest::clickAt(const QString& name, int x, int y)
{
    const Form* f = screen().window(name);
    ASSERT_NE(f, nullptr) << name.toStdString();
    screen().deliver(InputEvent::press(f->left() + f->clientLeft() + x, f->top() + f->clientTop() + y));
}

InputEvent LectureTest::pressOn(int n, int x, int y)
{
    const Form& f = slide(n);
    return InputEvent::press(f.left() + x, f.top() + y);
}

void LectureTest::clickSlide(int n, int x, int y)
{
    screen().deliver(pressOn(n, x, y));
}

QString snapshot(const Form& f)
{
    QString s;
    QTextStream out(&s);
    out << f.name() << ' ' << f.left() << ',' << f.top() << ' ' << f.width() << 'x' << f.height() << ' '
        << f.visible() << ' ' << f.backColor() << '\n';
    for (const auto& c : f.controls()) {
        out << c->displayName() << ' ' << c->visible() << ' ' << c->left() << ',' << c->top() << ' ' << c->width()
            << 'x' << c->height() << ' ' << c->x1() << ',' << c->y1() << ',' << c->x2() << ',' << c->y2() << " ["
            << c->text() << "] " << c->foreColor() << ' ' << c->backColor() << ' ' << c->fillColor() << ' '
            << c->borderColor() << ' ' << c->opaque() << ' ' << c->fillStyle() << ' ' << c->borderStyle() << ' '
            << c->font().bold << c->font().underline << '\n';
    }
    return s;
}
