// What a frame costs, at 1920 x 1080 and 3840 x 2160, painted as the program's window paints it
// (through its layers, each frame after the frame before it, only the changed pixels composed):
//
//   FullFrameCopy        one full frame image copied: the floor no frame can beat
//   ColdPaint/NN         slide NN at its last step, painted from nothing: its window image and
//                        every cached text, formula and picture dropped
//   ZoomFrame/NN         frame 50 of slide NN's zoom, after frame 49
//   AnimationFrame/NN    the frames of slide NN's longest animation (typing, glide), each after
//                        the one before; the time is their mean, max_ms the slowest (each
//                        frame's median over the runs)
//   PdfPage/NN           the same slide from the handout PDF by pdftoppm, a whole process
//
// Times are processor time: of the painting thread, and of the whole pdftoppm process.
//
// Every time is also given as a ratio to the full-frame copy of its size (x_copy), measured in
// the same run. `--summary FILE` writes a table of the figures (markdown).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include "app/handout.h"
#include "platform/animation.h"
#include "platform/pacer.h"
#include "platform/screen.h"
#include "platform/vk.h"
#include "render/image_cache.h"
#include "render/layers.h"
#include "render/qt_env.h"
#include "shell/lecture.h"
#include "shell/manipulate_forms.h"
#include "slides/registry.h"

namespace {

using platform::InputEvent;

struct Size {
    int w, h;
    std::string name() const { return std::to_string(w) + "x" + std::to_string(h); }
    QSize q() const { return {w, h}; }
};
const Size kSizes[] = {{1920, 1080}, {3840, 2160}};

// Times are the processor time of the painting thread: the machine may be shared, and what
// other programs do there is not the lecture's cost.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The clock that lets a benchmark look at every frame of an animation.
class FrameHook final : public platform::Pacer {
public:
    FrameHook(platform::Screen& s, platform::VirtualPacer& clock) : screen_(s), clock_(clock) { s.setPacer(this); }
    ~FrameHook() override { screen_.setPacer(&clock_); }
    double nowHundredths() override { return clock_.nowHundredths(); }
    void pump() override
    {
        if (onFrame) onFrame();
        clock_.pump();
    }
    std::function<void()> onFrame;

private:
    platform::Screen& screen_;
    platform::VirtualPacer& clock_;
};

// The lecture on the virtual clock, driven by keys and clicks.
struct Deck {
    shell::Lecture lecture{std::make_unique<shell::RecordingDesktop>(), slides::makeSlide};
    platform::VirtualPacer pacer{lecture.screen()};
    Deck()
    {
        lecture.screen().setPacer(&pacer);
        lecture.start();
    }
    platform::Screen& screen() { return lecture.screen(); }
    void key(int vk) { screen().deliver(InputEvent::key(vk)); }
    void open(int n)
    {
        const platform::Form& s = lecture.slide(n);
        screen().deliver(InputEvent::press(s.left() + 15, s.top() + 15));
    }
    int step(int n) { return lecture.slide(n).stepValue().value_or(0); }
    // Next-step until the counter stands at `value` or stands still.
    void stepTo(int n, int value)
    {
        for (int guard = 0; guard < 1000 && step(n) < value; ++guard) {
            const int before = step(n);
            key(platform::vk::Right);
            if (step(n) == before) break;
        }
    }
};

// The window's output: its layers and the frame they compose into.
struct Output {
    render::Layers layers;
    QImage frame;
    explicit Output(QSize s) : frame(s, QImage::Format_RGB32) { frame.fill(Qt::black); }
    // One frame as the window paints it; returns its time in ms.
    double paint(const platform::Screen& s)
    {
        const double t0 = cpuMs();
        const QRegion changed = layers.update(s, frame.size());
        QPainter p(&frame);
        layers.compose(p, changed);
        p.end();
        return cpuMs() - t0;
    }
};

// Results of this run, for the ratios and the summary: "Kind/NN/size" -> ms (and max ms).
std::map<std::string, double> results, maxima;

void report(benchmark::State& st, const std::string& key, const Size& size, double meanMs, double maxMs = -1)
{
    results[key] = meanMs;
    st.counters["ms"] = meanMs;
    const auto copy = results.find("FullFrameCopy/" + size.name());
    if (copy != results.end() && copy->second > 0) st.counters["x_copy"] = meanMs / copy->second;
    if (maxMs >= 0) {
        maxima[key] = maxMs;
        st.counters["max_ms"] = maxMs;
    }
}

std::string slideKey(const char* kind, int n, const Size& size)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s/%02d/%s", kind, n, size.name().c_str());
    return buf;
}

void fullFrameCopy(benchmark::State& st, Size size)
{
    QImage src(size.q(), QImage::Format_RGB32), dst(size.q(), QImage::Format_RGB32);
    src.fill(QColor(12, 34, 56));
    dst.fill(Qt::black);
    double total = 0;
    long long n = 0;
    for (auto _ : st) {
        const double t0 = cpuMs();
        QPainter p(&dst);
        p.drawImage(0, 0, src);
        p.end();
        benchmark::DoNotOptimize(dst.constBits());
        const double ms = cpuMs() - t0;
        st.SetIterationTime(ms / 1000);
        total += ms;
        ++n;
    }
    report(st, "FullFrameCopy/" + size.name(), size, total / double(n));
}

void coldPaint(benchmark::State& st, int slide, Size size)
{
    Deck deck;
    deck.open(slide);
    deck.stepTo(slide, deck.lecture.slide(slide).lastStep());
    Output out(size.q());
    out.paint(deck.screen());
    double total = 0;
    long long n = 0;
    for (auto _ : st) {
        // The slide's image and every cached text, formula and picture gone; the other windows
        // stand as they were.
        out.layers.drop(deck.lecture.slide(slide));
        render::clearImageCache();
        const double ms = out.paint(deck.screen());
        st.SetIterationTime(ms / 1000);
        total += ms;
        ++n;
    }
    report(st, slideKey("ColdPaint", slide, size), size, total / double(n));
}

void zoomFrame(benchmark::State& st, int slide, Size size)
{
    Deck deck;
    Output out(size.q());
    out.paint(deck.screen());
    while (out.layers.prepareAhead()) {}  // as the window does when idle after start-up
    platform::Form& f = deck.lecture.slide(slide);
    const shell::Point t = shell::thumbnailOf(f.name());
    const auto frameAt = [&](int i) {  // the zoom's frame i, as manipulateForms places it
        namespace anim = platform::anim;
        f.setLeft(anim::lerp(t.x, shell::kOpenLeft, shell::kZoomFrames, i));
        f.setTop(anim::lerp(t.y, shell::kOpenTop, shell::kZoomFrames, i));
        f.setHeight(anim::lerp(shell::kThumbSize, shell::kOpenHeight, shell::kZoomFrames, i));
        f.setWidth(anim::lerp(shell::kThumbSize, shell::kOpenWidth, shell::kZoomFrames, i));
    };
    double total = 0;
    long long n = 0;
    for (auto _ : st) {
        frameAt(49);
        out.paint(deck.screen());
        frameAt(50);
        const double ms = out.paint(deck.screen());
        st.SetIterationTime(ms / 1000);
        total += ms;
        ++n;
    }
    report(st, slideKey("ZoomFrame", slide, size), size, total / double(n));
}

// The step of a slide, going forward from its start, that runs the most frames; 0 frames where
// no step animates.
struct Longest {
    int step = 0;
    long long frames = 0;
};
Longest longestAnimation(int slide)
{
    Deck deck;
    deck.open(slide);
    Longest best;
    const int last = deck.lecture.slide(slide).lastStep();
    for (int guard = 0; guard < 1000 && deck.step(slide) < last; ++guard) {
        const long long before = deck.screen().frames();
        deck.key(platform::vk::Right);
        const long long frames = deck.screen().frames() - before;
        if (frames > best.frames) best = {deck.step(slide), frames};
    }
    return best;
}

void animationFrame(benchmark::State& st, int slide, Size size, Longest longest)
{
    Deck deck;
    deck.open(slide);
    Output out(size.q());
    FrameHook hook(deck.screen(), deck.pacer);
    double total = 0;
    long long frames = 0;
    std::vector<std::vector<double>> runs;  // each run's frame times
    for (auto _ : st) {
        // Open the slide afresh, stand on the step before, paint that: all untimed.
        hook.onFrame = nullptr;
        deck.key(platform::vk::PageUp);  // closes it (and opens the one before)
        deck.key(platform::vk::PageDown);
        deck.stepTo(slide, longest.step - 1);
        out.paint(deck.screen());
        while (out.layers.prepareAhead()) {}
        // The step, every frame painted after the one before it.
        std::vector<double> times;
        hook.onFrame = [&] { times.push_back(out.paint(deck.screen())); };
        deck.key(platform::vk::Right);
        hook.onFrame = nullptr;
        double sum = 0;
        for (double t : times) sum += t;
        st.SetIterationTime(times.empty() ? 0 : sum / double(times.size()) / 1000);
        total += sum;
        frames += qsizetype(times.size());
        runs.push_back(std::move(times));
    }
    // The slowest frame, each frame's time the median of the runs: a frame the machine happened
    // to interrupt in one run does not count.
    double slowest = 0;
    for (std::size_t i = 0; !runs.empty() && i < runs.front().size(); ++i) {
        std::vector<double> t;
        for (const auto& r : runs)
            if (i < r.size()) t.push_back(r[i]);
        std::nth_element(t.begin(), t.begin() + qsizetype(t.size() / 2), t.end());
        slowest = std::max(slowest, t[t.size() / 2]);
    }
    report(st, slideKey("AnimationFrame", slide, size), size, frames ? total / double(frames) : 0, slowest);
    st.counters["step"] = longest.step;
    st.counters["frames"] = double(longest.frames);
}

// The processor time (user and system) of a whole process, or -1 when it fails.
double processMs(const QString& program, const QStringList& args)
{
    std::vector<QByteArray> bytes{program.toLocal8Bit()};
    for (const QString& a : args) bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes) argv.push_back(b.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    rusage use{};
    if (wait4(pid, &status, 0, &use) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(use.ru_utime) + ms(use.ru_stime);
}

void pdfPage(benchmark::State& st, int slide, Size size, QString pdf, QString tool, QString outDir)
{
    // The handout's pages are the whole 4:3 screen: rendered at the pixels the screen fills.
    const int h = size.h, w = h * 4 / 3;
    double total = 0;
    long long n = 0;
    for (auto _ : st) {
        const double ms = processMs(tool, {"-f", QString::number(slide + 1), "-l", QString::number(slide + 1), "-scale-to-x",
                                           QString::number(w), "-scale-to-y", QString::number(h), pdf, outDir + "/page"});
        if (ms < 0) {
            st.SkipWithError("pdftoppm failed");
            return;
        }
        st.SetIterationTime(ms / 1000);
        total += ms;
        ++n;
    }
    const std::string key = slideKey("PdfPage", slide, size);
    report(st, key, size, total / double(n));
    const auto cold = results.find(slideKey("ColdPaint", slide, size));
    if (cold != results.end() && cold->second > 0) st.counters["x_cold_paint"] = total / double(n) / cold->second;
}

// The table of figures, one per size, slide by slide: milliseconds, and in brackets the ratio to
// the full-frame copy (for pdftoppm, to the cold paint of the same slide).
void writeSummary(const std::string& path)
{
    std::ofstream o(path);
    const auto find = [](const std::map<std::string, double>& m, const std::string& key) {
        const auto it = m.find(key);
        return it == m.end() ? -1.0 : it->second;
    };
    const auto cell = [](double ms, double base) {
        if (ms < 0) return std::string("—");
        char buf[64];
        if (base > 0)
            std::snprintf(buf, sizeof buf, "%.2f (%.2f×)", ms, ms / base);
        else
            std::snprintf(buf, sizeof buf, "%.2f", ms);
        return std::string(buf);
    };
    for (const Size& s : kSizes) {
        const double copy = find(results, "FullFrameCopy/" + s.name());
        o << "\n" << s.name() << ": a full-frame copy takes " << cell(copy, -1) << " ms\n\n"
          << "| slide | cold paint | zoom frame | animation frame, mean | slowest animation frame | "
             "pdftoppm, same page (× cold paint) |\n|---|---|---|---|---|---|\n";
        for (int n = 1; n <= shell::kSlideCount; ++n) {
            const double cold = find(results, slideKey("ColdPaint", n, s));
            o << "| " << n << " | " << cell(cold, -1) << " | " << cell(find(results, slideKey("ZoomFrame", n, s)), copy)
              << " | " << cell(find(results, slideKey("AnimationFrame", n, s)), copy) << " | "
              << cell(find(maxima, slideKey("AnimationFrame", n, s)), copy) << " | "
              << cell(find(results, slideKey("PdfPage", n, s)), cold) << " |\n";
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    render::prepareQtEnvironment(true);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::string summary;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--summary") summary = argv[i + 1];

    // The handout, for the PDF renderer's pages.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("handout.pdf"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    bool havePdf = false;
    if (!pdftoppm.isEmpty()) {
        QString ignored;
        QTextStream quiet(&ignored);
        havePdf = app::writeHandout(pdf, quiet, quiet) == 0;
    }
    if (!havePdf) std::fprintf(stderr, "bench: no pdftoppm or no handout: the PDF pages are left out\n");

    std::vector<Longest> longest(shell::kSlideCount + 1);
    for (int n = 1; n <= shell::kSlideCount; ++n) longest[std::size_t(n)] = longestAnimation(n);

    for (const Size& s : kSizes)
        benchmark::RegisterBenchmark(("FullFrameCopy/" + s.name()).c_str(), fullFrameCopy, s)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    for (int n = 1; n <= shell::kSlideCount; ++n)
        for (const Size& s : kSizes) {
            benchmark::RegisterBenchmark(slideKey("ColdPaint", n, s).c_str(), coldPaint, n, s)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(slideKey("ZoomFrame", n, s).c_str(), zoomFrame, n, s)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
            if (longest[std::size_t(n)].frames > 1)
                benchmark::RegisterBenchmark(slideKey("AnimationFrame", n, s).c_str(), animationFrame, n, s,
                                             longest[std::size_t(n)])
                    ->UseManualTime()
                    ->Iterations(5)
                    ->Unit(benchmark::kMillisecond);
            if (havePdf)
                benchmark::RegisterBenchmark(slideKey("PdfPage", n, s).c_str(), pdfPage, n, s, pdf, pdftoppm, dir.path())
                    ->UseManualTime()
                    ->Iterations(3)
                    ->Unit(benchmark::kMillisecond);
        }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!summary.empty()) writeSummary(summary);
    return 0;
}
