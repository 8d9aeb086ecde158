// Every frame of slides 1-8, pinned: a fixed walk through each slide (opened by a click, stepped to
// its end and past it, back to its floor and past it, forward again, then next slide and previous
// slide) is recorded pump by pump (what the slide shows, its window, the bar, the title strip) and
// reduced to a digest. A change to the shared animation code that moves one control by one twip
// in one frame changes the digest.
#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <map>

#include "lecture_fixture.h"

namespace {

class Frames : public LectureTest, public ::testing::WithParamInterface<int> {
protected:
    QCryptographicHash hash{QCryptographicHash::Sha1};
    long long frames = 0;

    // What the next slide shows. Slides past the eighth are not pinned: while slide 8 is walked,
    // slide 9 stands at its reset, and only its shown controls (the furniture) count, so that
    // building it leaves the digest as the walk recorded it.
    QString neighbour(int n)
    {
        const QString shown = shownSnapshot(slide(n));
        if (n <= 8) return shown;
        QStringList kept;
        for (const QString& line : shown.split(u'\n'))
            if (!line.endsWith(QStringLiteral(" hidden"))) kept << line;
        return kept.join(u'\n');
    }

    void record(int n)
    {
        ++frames;
        hash.addData(shownSnapshot(slide(n)).toUtf8());
        if (n < 20) hash.addData(neighbour(n + 1).toUtf8());
        hash.addData(title().toUtf8());
        hash.addData(QByteArray::number(slide(n).step()));
    }
};

// Digests recorded from the step scripts as the Parts define them.
const std::map<int, const char*> kDigests = {
    {1, "483ec78b4d86e4af5ff42c3165d56dffdc62769a"},
    {2, "00932da095d58ccd3860617289acc11d68919f98"},
    {3, "57f706590805301d86143f0729304f3e0d72912d"},
    {4, "55feb72e4cef363d1c7f8e67755b5e1ba7c010ff"},
    {5, "b446f2c8ccca4f20822077521205258b1e42169c"},
    {6, "18c6b7783b40c4fd4606d0a8a11fdb5c7a651164"},
    {7, "d5b1509b3bf0a278636869d2ae1bf515bcf4c20f"},
    {8, "5cd337fa511977cdb839ed21e061d2d297f8f0e9"},
};

TEST_P(Frames, EveryPumpOfAFixedWalkMatchesTheRecording)
{
    const int n = GetParam();
    const slides::SlideSpec& spec = slide(n).spec();
    {
        const auto watcher = watch([&] { record(n); });
        // Each command is followed by a look at the state it left, for steps that never wait.
        const auto then = [&](const std::function<void()>& command, int times = 1) {
            for (int i = 0; i < times; ++i) {
                command();
                record(n);
            }
        };
        then([&] { open(n); });
        then([&] { nextStep(); }, spec.last - spec.start + 1);
        then([&] { previousStep(); }, spec.last - spec.floor + 1);
        then([&] { nextStep(); }, 3);
        then([&] { nextSlide(); });
        then([&] { previousSlide(); });
        then([&] { previousStep(); });
        then([&] { nextStep(); }, 2);
    }
    record(n);
    const QByteArray digest = hash.result().toHex();
    EXPECT_EQ(digest.toStdString(), kDigests.at(n)) << "slide " << n << ", " << frames << " frames";
}

INSTANTIATE_TEST_SUITE_P(Slides1To8, Frames, ::testing::Range(1, 9));

} // namespace
