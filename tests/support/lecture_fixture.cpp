/*
 * Shared helpers for the lecture and slide tests. LectureTest builds a lecture over a recording
 * desktop with a virtual pacer, and turns form-relative positions into screen presses. PumpWatcher
 * takes the screen's pacer slot for a while, so a callback runs before each clock pump. Picture
 * renders the screen to an image and maps twip positions to pixels. The snapshot functions write
 * forms out as text lines that tests compare, and SlideTest steps a slide while checking its
 * counter at each value.
 */
#include "slides/registry.h"
#include "lecture_fixture.h"

#include <QTextStream>

#include "platform/screen.h"
#include "render/render.h"

using namespace platform;

// pacer is built from lecture.screen(), so lecture must be declared before pacer in the class;
// declaration order, not this list, decides which one is built first.
LectureTest::LectureTest() : lecture(std::make_unique<shell::RecordingDesktop>(), slides::makeSlide), pacer(lecture.screen())
{
    // The pacer is installed before start, so everything start schedules already runs on the
    // virtual clock.
    lecture.screen().setPacer(&pacer);
    lecture.start();
}

shell::RecordingDesktop& LectureTest::desktop()
{
    // The constructor hands the lecture a RecordingDesktop, and this downcast depends on that.
    return static_cast<shell::RecordingDesktop&>(lecture.desktop());
}

void LectureTest::clickAt(const QString& name, int x, int y)
{
    // A missing window fails the test here, and the ASSERT returns from this void method before
    // the pointer is used.
    const Form* f = screen().window(name);
    ASSERT_NE(f, nullptr) << name.toStdString();
    // x and y are relative to the client area, so both the form's position and its client offset
    // are added. For example, left 1000, clientLeft 60 and x 100 press at 1160.
    screen().deliver(InputEvent::press(f->left() + f->clientLeft() + x, f->top() + f->clientTop() + y));
}

InputEvent LectureTest::pressOn(int n, int x, int y)
{
    const Form& f = slide(n);
    // Unlike clickAt, only the form's own left and top are added here, not the client offset.
    return InputEvent::press(f.left() + x, f.top() + y);
}

void LectureTest::clickSlide(int n, int x, int y)
{
    screen().deliver(pressOn(n, x, y));
}

PumpWatcher::PumpWatcher(Screen& screen, VirtualPacer& clock, std::function<void()> onPump)
    : screen_(screen), clock_(clock), previous_(screen.pacer()), onPump_(std::move(onPump))
{
    // The current pacer is saved so the destructor can restore it. Nested watchers therefore have
    // to be destroyed in reverse order of creation.
    screen_.setPacer(this);
}

PumpWatcher::~PumpWatcher()
{
    screen_.setPacer(previous_);
}

void PumpWatcher::pump()
{
    // The callback sees the state before the clock advances.
    if (onPump_) onPump_();
    clock_.pump();
}

std::unique_ptr<PumpWatcher> LectureTest::atEveryWait(std::function<void()> look)
{
    // Every wait counts a frame before it first pumps the clock.
    auto last = std::make_shared<long long>(-1);
    // last is shared because the lambda is copied into a std::function, and the counter must
    // survive those copies.
    return watch([this, last, look = std::move(look)] {
        // Several pumps within one frame call look only once. For example, if two pumps both see
        // frames() == 5, only the first one looks.
        if (screen().frames() == *last) return;
        *last = screen().frames();
        look();
    });
}

// The image is 4:3; width 1024 gives 768 rows. The window's origin is kept so that coordinates
// stay form-relative.
Picture::Picture(const Screen& screen, const Form& window, int width)
    : image_(render::renderImage(screen, width, width * 3 / 4)), width_(width), left_(window.left()), top_(window.top())
{
}

QPoint Picture::pixelOf(int x, int y) const
{
    // The screen is 15360 twips wide.
    return {(left_ + x) * width_ / 15360, (top_ + y) * width_ / 15360};
}

QColor Picture::at(int x, int y) const
{
    return image_.pixelColor(pixelOf(x, y));
}

QColor Picture::at(double x, double y) const
{
    // Dividing in double keeps the fraction until the final int conversion, which then truncates.
    return image_.pixelColor(int((left_ + x) * width_ / 15360.0), int((top_ + y) * width_ / 15360.0));
}

int Picture::count(int left, int top, int width, int height, int every, const std::function<bool(const QColor&)>& is) const
{
    int n = 0;
    // The area is sampled every `every` twips in both directions. For example, width 300 with
    // every 100 samples left, left + 100 and left + 200.
    for (int y = top; y < top + height; y += every)
        for (int x = left; x < left + width; x += every)
            if (is(at(x, y))) ++n;
    return n;
}

void LectureTest::closeSlide(int n)
{
    const Form& f = slide(n);
    // A height of 900 is taken to mean the slide is not open.
    ASSERT_NE(f.height(), 900) << "slide " << n << " is not open";
    // The slide is scanned on a 300-twip grid from 150, and the first point where the slide itself
    // is hit with no control on top is clicked.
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
    // Each control gives one line with its fields in a fixed order. The font's bold, underline and
    // size are written with no separator between them.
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
    // Hidden controls shrink to their name and "hidden", so changes to their other fields leave
    // this text unchanged.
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
    // Unlike shownSnapshot, hidden controls are written out in full here.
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
    // The trailing space keeps lbl_progress_back and lbl_progress_front while dropping only the
    // bar, so states compare equal whatever the bar's width.
    lines.removeIf([](const QString& l) { return l.startsWith(u"lbl_progress_bar "); });
    return lines.join(u'\n');
}

const std::set<QString>& SlideTest::furniture()
{
    static const std::set<QString> names = {"lbl_progress_back", "lbl_progress_bar", "lbl_progress_front",
                                            "txt_footer",        "Line1",            "Line2"};
    return names;
}

std::set<QString> SlideTest::visibleOwn()
{
    std::set<QString> names;
    // Furniture is matched on name(), but the set collects displayName().
    for (const auto& c : form().controls())
        if (c->visible() && !furniture().contains(c->name())) names.insert(c->displayName());
    return names;
}

void SlideTest::stepThrough(int from, int to, int by, const std::function<void(int)>& check)
{
    // Each pass takes one step and then expects the counter to equal k, so `from` is the value
    // after the first step. For example, forwardThrough(1, 3) takes three next steps and expects
    // 1, 2 and 3.
    for (int k = from; by > 0 ? k <= to : k >= to; k += by) {
        by > 0 ? nextStep() : previousStep();
        ASSERT_EQ(step(), k) << (by > 0 ? "forward" : "back");
        check(k);
        // A fatal failure inside check stops further stepping.
        if (HasFatalFailure()) return;
    }
}

void SlideTest::forwardThrough(int from, int to, const std::function<void(int)>& check)
{
    stepThrough(from, to, +1, check);
}

void SlideTest::backThrough(int from, int to, const std::function<void(int)>& check)
{
    stepThrough(from, to, -1, check);
}

std::vector<QString> SlideTest::statesUpTo(int last, const std::function<void(int)>& check)
{
    std::vector<QString> states;
    // k = 0 records the state before any step, so the result holds last + 1 entries.
    for (int k = 0; k <= last; ++k) {
        if (k > 0) nextStep();
        if (check) check(k);
        states.push_back(state());
    }
    return states;
}

std::vector<std::pair<QString, int>> SlideTest::typingOf(const std::function<QString()>& text)
{
    std::vector<std::pair<QString, int>> seen;
    // The lambda captures seen by reference, which holds because it only runs inside
    // watchNextStep.
    watchNextStep([&] {
        QString t = text();
        seen.emplace_back(std::move(t), bar());
    });
    return seen;
}

std::vector<std::pair<QString, int>> SlideTest::typedPoints(int from, int to)
{
    return typingOf([&] {
        QString all;
        for (int k = from; k <= to; ++k) {
            // Dot k and characteristics label k must be visible together. Visible label texts are
            // joined in index order from `from` to `to`.
            EXPECT_EQ(c("dot", k).visible(), c("lbl_characteristics", k).visible()) << "dot " << k;
            if (c("lbl_characteristics", k).visible()) all += c("lbl_characteristics", k).text();
        }
        return all;
    });
}

qap::Matrix SlideTest::numbersOf(const QString& name, int n, const std::function<int(int, int)>& index)
{
    // The matrix is n by n, and index maps a 1-based row and column to a control index. Text that
    // is not a number reads as 0 through toLongLong.
    qap::Matrix m(static_cast<std::size_t>(n), std::vector<long long>(static_cast<std::size_t>(n)));
    for (int r = 1; r <= n; ++r)
        for (int col = 1; col <= n; ++col)
            m[std::size_t(r - 1)][std::size_t(col - 1)] = c(name, index(r, col)).text().toLongLong();
    return m;
}
