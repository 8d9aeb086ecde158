// Layered painting: the window images composed frame by frame give the same pixels as painting
// the screen directly, a zoom frame paints no window image, a typed letter repaints only what it
// changed.
#include <gtest/gtest.h>

#include <optional>

#include <QImage>
#include <QPainter>

#include "lecture_fixture.h"
#include "platform/screen.h"
#include "render/layers.h"
#include "render/render.h"

using namespace platform;

namespace {

std::optional<QPoint> firstDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return QPoint(-1, -1);
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if ((ra[x] & 0xFFFFFF) != (rb[x] & 0xFFFFFF)) return QPoint(x, y);
    }
    return std::nullopt;
}

long long areaOf(const QRegion& r)
{
    long long n = 0;
    for (const QRect& rect : r) n += qint64(rect.width()) * rect.height();
    return n;
}

// The output as the window keeps it: a frame image into which every update composes only the
// pixels it says changed.
class Window {
public:
    Window(const Screen& s, QSize size) : screen_(s), frame_(size, QImage::Format_RGB32) { frame_.fill(Qt::magenta); }

    // Brings the frame up to date; returns the pixels repainted.
    QRegion frame()
    {
        const QRegion changed = layers.update(screen_, frame_.size());
        QPainter p(&frame_);
        layers.compose(p, changed);
        return changed;
    }
    // What the window does when it has nothing else to do: thumbnails to their design size.
    void idle()
    {
        while (layers.prepareAhead()) {}
    }
    const QImage& image() const { return frame_; }

    render::Layers layers;

private:
    const Screen& screen_;
    QImage frame_;
};

class LayeredPainting : public LectureTest {
protected:
    // The window's frame against a plain repaint of the whole screen.
    void expectSamePixels(Window& w, const std::string& where)
    {
        w.frame();
        const QImage plain = render::renderImage(screen(), w.image().width(), w.image().height());
        const std::optional<QPoint> d = firstDifference(w.image(), plain);
        if (d) {
            ADD_FAILURE() << where << ": first different pixel at " << d->x() << ',' << d->y() << " ("
                          << w.image().width() << 'x' << w.image().height() << "): layered "
                          << std::hex << w.image().pixel(*d) << ", plain " << plain.pixel(*d) << std::dec;
            ++failures;
        }
    }
    int failures = 0;
};

} // namespace

// Every slide, every step forward and back, the zooms in and out, and every 40th frame of the
// animations in between, at a size where the twips fall on whole pixels and at one where they
// do not.
TEST_F(LayeredPainting, EveryStepOfEverySlideLooksAsAPlainRepaintAtTwoSizes)
{
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        Window w(screen(), size);
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
        expectSamePixels(w, at + " start");
        if (size.width() > 1024) w.idle();  // at one size the thumbnails grow as they open
        long long pumps = 0;
        std::string doing;
        const auto watcher = watch([&] {
            if (++pumps % 40 == 0) expectSamePixels(w, at + " " + doing + ", pump " + std::to_string(pumps));
        });
        for (int n = 1; n <= 20 && failures < 5; ++n) {
            slides::SlideForm& s = slide(n);
            const std::string slideName = "slide " + std::to_string(n);
            doing = slideName + " opening";
            open(n);
            expectSamePixels(w, at + " " + slideName + " open");
            while (s.step() < s.spec().last && failures < 5) {
                doing = slideName + " to step " + std::to_string(s.step() + 1);
                nextStep();
                expectSamePixels(w, at + " " + slideName + " step " + std::to_string(s.step()));
            }
            while (s.step() > s.spec().floor && failures < 5) {
                doing = slideName + " back from step " + std::to_string(s.step());
                previousStep();
                expectSamePixels(w, at + " " + slideName + " back to " + std::to_string(s.step()));
            }
            doing = slideName + " closing";
            closeSlide(n);
            expectSamePixels(w, at + " " + slideName + " closed");
        }
        // The banner after the last slide.
        for (int i = 0; i <= 20; ++i) nextSlide();
        expectSamePixels(w, at + " banner");
        EXPECT_GT(w.layers.counts().partialRenders, 0) << "changes inside windows repaint in part";
    }
}

// A frame of a zoom changes where a window stands and how much of it shows, nothing in it: it
// copies the images again and paints none.
TEST_F(LayeredPainting, AZoomFramePaintsNoWindowImage)
{
    Window w(screen(), QSize(1920, 1080));
    w.frame();
    w.idle();  // the thumbnails brought to their design size, as the window does after start-up
    std::map<const Form*, std::uint64_t> seen;
    const auto contentChanges = [&] {
        int changed = 0;
        for (const Form* f : screen().windows()) {
            changed += seen[f] != f->contentRevision();
            seen[f] = f->contentRevision();
        }
        return changed;
    };
    contentChanges();
    int geometryOnly = 0;
    const auto watcher = watch([&] {
        const int changed = contentChanges();
        const render::Layers::Counts before = w.layers.counts();
        const QRegion repainted = w.frame();
        const long long renders = w.layers.counts().fullRenders + w.layers.counts().partialRenders -
                                  before.fullRenders - before.partialRenders;
        EXPECT_LE(renders, changed) << "only windows whose content changed are painted";
        if (changed) return;
        ++geometryOnly;
        EXPECT_FALSE(repainted.isEmpty()) << "the zooming window moved";
    });
    open(3);       // a zoom in from the thumbnail
    nextSlide();   // slide 3 shrinks, slide 4 grows
    closeSlide(4); // and shrinks again
    EXPECT_GE(geometryOnly, 390) << "four zooms of 100 frames, of which only the first frame of a zoom out reloads";
}

// A letter typed into a label repaints that label and the progress bar that grows with it, not
// the slide, and the window repaints no more than that.
TEST_F(LayeredPainting, ATypedLetterRepaintsOnlyTheLabelAndTheBar)
{
    Window w(screen(), QSize(3840, 2160));
    open(8);
    nextStep();  // step 1 shows the heading and its text
    w.frame();
    slides::SlideForm& s = slide(8);
    const double scale = 2160.0 / 11520;
    const long long slideArea = qint64(13140 * scale) * qint64(10170 * scale);
    int letters = 0;
    const auto watcher = watch([&] {
        const render::Layers::Counts before = w.layers.counts();
        const QRegion repainted = w.frame();
        const render::Layers::Counts after = w.layers.counts();
        EXPECT_EQ(after.fullRenders, before.fullRenders) << "no window is painted whole";
        // The bar and the label being typed (the last visible one of the four) with its bullet,
        // each with the slack of the 32-pixel tiles the repaint is rounded to.
        QRegion reach;
        const auto add = [&](const Control& c) { reach += render::paintedBounds(scale, s, c).adjusted(-32, -32, 32, 32); };
        add(s.ctl("lbl_progress_bar"));
        for (int k = 3; k >= 0; --k)
            if (s.ctl("lbl_characteristics", k).visible()) {
                add(s.ctl("lbl_characteristics", k));
                add(s.ctl("dot", k));
                break;
            }
        const long long bound = areaOf(reach);
        EXPECT_LE(after.pixelsRendered - before.pixelsRendered, bound);
        EXPECT_LE(areaOf(repainted), bound);
        EXPECT_LT(bound * 10, slideArea) << "a small part of the slide";
        ++letters;
    });
    nextStep();  // step 2 types the four tabu search components letter by letter
    EXPECT_GT(letters, 100);
    EXPECT_EQ(s.step(), 2);
}
