#include "slides/registry.h"
#include "lecture_fixture.h"

#include <QTextStream>

#include "platform/screen.h"

using namespace platform;

LectureTest::LectureTest() : lecture(std::make_unique<shell::RecordingDesktop>(), slides::makeSlide), pacer(lecture.screen())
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

PumpWatcher::PumpWatcher(Screen& screen, VirtualPacer& clock, std::function<void()> onPump)
    : screen_(screen), clock_(clock), previous_(screen.pacer()), onPump_(std::move(onPump))
{
    screen_.setPacer(this);
}

PumpWatcher::~PumpWatcher()
{
    screen_.setPacer(previous_);
}

void PumpWatcher::pump()
{
    if (onPump_) onPump_();
    clock_.pump();
}

void LectureTest::closeSlide(int n)
{
    const Form& f = slide(n);
    ASSERT_NE(f.height(), 900) << "slide " << n << " is not open";
    for (int y = 150; y < f.height(); y += 300)
        for (int x = 150; x < f.width(); x += 300) {
            const Screen::Hit hit = screen().hitTest(f.left() + x, f.top() + y);
            if (hit.window == &f && hit.control == nullptr) {
                clickSlide(n, x, y);
                return;
            }
        }
    FAIL() << "slide " << n << " has no free background to click";
}

namespace {
void describe(QTextStream& out, const Control& c)
{
    out << c.displayName() << ' ' << c.visible() << ' ' << c.left() << ',' << c.top() << ' ' << c.width() << 'x'
        << c.height() << ' ' << c.x1() << ',' << c.y1() << ',' << c.x2() << ',' << c.y2() << " [" << c.text() << "] "
        << c.foreColor() << ' ' << c.backColor() << ' ' << c.fillColor() << ' ' << c.borderColor() << ' '
        << c.opaque() << ' ' << c.fillStyle() << ' ' << c.borderStyle() << ' ' << c.borderWidth() << ' '
        << c.font().bold << c.font().underline << c.font().size << '\n';
}
} // namespace

QString shownSnapshot(const Form& f)
{
    QString s;
    QTextStream out(&s);
    out << f.name() << ' ' << f.left() << ',' << f.top() << ' ' << f.width() << 'x' << f.height() << ' '
        << f.visible() << ' ' << f.backColor() << '\n';
    for (const auto& c : f.controls()) {
        if (c->visible())
            describe(out, *c);
        else
            out << c->displayName() << " hidden\n";
    }
    return s;
}

QString snapshot(const Form& f)
{
    QString s;
    QTextStream out(&s);
    out << f.name() << ' ' << f.left() << ',' << f.top() << ' ' << f.width() << 'x' << f.height() << ' '
        << f.visible() << ' ' << f.backColor() << '\n';
    for (const auto& c : f.controls()) describe(out, *c);
    return s;
}

std::vector<QString> SlideTest::visibleNames()
{
    std::vector<QString> out;
    for (const auto& c : form().controls())
        if (c->visible()) out.push_back(c->displayName());
    return out;
}

QString SlideTest::shown()
{
    return shownSnapshot(form());
}

QString SlideTest::state()
{
    return snapshot(form());
}

QString SlideTest::stateWithoutBar()
{
    QStringList lines = state().split(u'\n');
    lines.removeIf([](const QString& l) { return l.startsWith(u"lbl_progress_bar "); });
    return lines.join(u'\n');
}
