// Frame paint time: the start screen and an open slide, at projector and 4K sizes.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "slides/registry.h"
#include "platform/pacer.h"
#include "platform/vk.h"
#include "render/qt_env.h"
#include "render/render.h"
#include "shell/lecture.h"

namespace {

struct Deck {
    shell::Lecture lecture{std::make_unique<shell::RecordingDesktop>(), slides::makeSlide};
    platform::VirtualPacer pacer{lecture.screen()};
    explicit Deck(int openSlide, int steps)
    {
        lecture.screen().setPacer(&pacer);
        lecture.start();
        for (int i = 0; i < openSlide; ++i) lecture.screen().deliver(platform::InputEvent::key(platform::vk::PageDown));
        for (int i = 0; i < steps; ++i) lecture.screen().deliver(platform::InputEvent::key(platform::vk::Right));
    }
};

void paint(benchmark::State& state, int openSlide, int steps)
{
    Deck deck(openSlide, steps);
    const int w = int(state.range(0)), h = int(state.range(1));
    QImage image(w, h, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        render::paintScreen(p, QRectF(0, 0, w, h), deck.lecture.screen());
        p.end();
        benchmark::DoNotOptimize(image.bits());
    }
}

void BM_StartScreen(benchmark::State& s) { paint(s, 0, 0); }
void BM_OpenSlide1Complete(benchmark::State& s) { paint(s, 1, 6); }
void BM_OpenSlide4Complete(benchmark::State& s) { paint(s, 4, 41); }
void BM_OpenSlide6Surface(benchmark::State& s) { paint(s, 6, 3); }

} // namespace

BENCHMARK(BM_StartScreen)->Args({1024, 768})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSlide1Complete)->Args({1024, 768})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSlide4Complete)->Args({1024, 768})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSlide6Surface)->Args({1024, 768})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    render::prepareQtEnvironment(true);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
