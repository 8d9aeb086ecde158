// Random input: thousands of keys (bound and unbound), clicks on every window at random and
// out-of-range points, the two buttons, input arriving in the middle of animations and a close at
// the end, over all twenty slides on the virtual clock. After every input the lecture must still
// keep its rules. The input is written as lecture-probe script lines, so a failure names its seed
// and gives the shortest script that shows it, which lecture-probe replays as it stands.
//
// LECTURE_RANDOM_INPUTS sets the number of inputs (default 10000), LECTURE_RANDOM_SEED the seed
// (default: a new one every run, printed).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include <QDir>

#include "lecture_fixture.h"
#include "platform/screen.h"
#include "platform/vk.h"
#include "probe/probe.h"
#include "shell/lecture.h"
#include "shell/manipulate_forms.h"

using namespace platform;

namespace {

constexpr int kSessionLength = 500;  // inputs between start-up and close

// Each slide's counter range and the widest its bar may be: the counter moves between its floor
// and its last value (slide 1 starts at -2, below its floor); the bar never goes past the width
// its slide ends at, the widest it reaches. Where a slide's ways back set the bar wider than its
// forward pass left it, the bound is the end width that a later forward pass reaches from there.
struct Bounds {
    int lowest, last, widestBar;
};
constexpr Bounds kBounds[20] = {
    {-2, 5, 10127},   // 1: 2 wider than the indicator after its last swap
    {-1, 2, 10125},   // 2: its design width until the list is typed (10121 after it)
    {-1, 6, 10125},   // 3
    {-1, 40, 10140},  // 4: 2125 + 40 x 200 from 15
    {0, 6, 10123},    // 5: six jumps of 2000 / 6 from 8125
    {-1, 16, 10125},  // 6
    {-1, 7, 10125},   // 7
    {-1, 5, 10125},   // 8
    {-1, 10, 10140},  // 9: nine steps of 1125 from 15
    {-1, 8, 10125},   // 10
    {-1, 6, 10125},   // 11
    {-1, 14, 10141},  // 12
    {-1, 13, 10143},  // 13
    {-1, 16, 10236},  // 14: glides of 7 a frame, reveals of 8 a cell
    {-1, 24, 10125},  // 15
    {-1, 9, 10120},   // 16: as its last step leaves it
    {-1, 22, 10129},  // 17: as its last step leaves it
    {-1, 32, 10126},  // 18: and 25 more for each numbering step undone (below)
    {-1, 25, 10126},  // 19: 10111 going forward; 15 more after a way back that sets the width
    {-1, 9, 10125},   // 20
};
// Slide 18 undoes the numbering step of its spiral passes 1 and 2 (back to 17, back to 19)
// without narrowing the bar, so each such way back leaves the bar 25 wider, until the way back
// to step 16 sets its width again.
constexpr int kSlide18Drift = 25;

QString formName(int n)
{
    return QStringLiteral("form_%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The presenter at random: one input at a time as a probe line, sometimes with input that
// arrives at a given pump of its command (`during`). Clicks aim at where the windows stand now.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : rng_(seed) {}

    // The lines of the next input: its `during` lines, then the input itself.
    QStringList next(shell::Lecture& lecture)
    {
        QStringList lines;
        if (chance(0.2)) {
            const int n = uniform(1, 3);
            for (int i = 0; i < n; ++i)
                lines << QStringLiteral("during %1 %2").arg(uniform(1, 400)).arg(input(lecture, true));
        }
        lines << input(lecture, false);
        return lines;
    }

    // The close that ends a session: at once or in the middle of a command.
    QStringList close()
    {
        if (chance(0.5)) return {QStringLiteral("close")};
        return {QStringLiteral("during %1 close").arg(uniform(1, 150)), QStringLiteral("key %1").arg(vk::PageDown)};
    }

private:
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    template <typename T, std::size_t N>
    T pick(const T (&a)[N])
    {
        return a[std::size_t(uniform(0, int(N) - 1))];
    }

    QString input(shell::Lecture& lecture, bool during)
    {
        // A run of the same step key carries slides to their last steps and back.
        if (!during && !burst_.empty()) {
            const QString line = burst_.front();
            burst_.pop_front();
            return line;
        }
        static const int kNextStep[] = {vk::Right, vk::CloseBracket, vk::MediaNextTrack};
        static const int kPrevStep[] = {vk::Left, vk::OpenBracket, vk::MediaPrevTrack};
        static const int kNextSlide[] = {vk::Down, vk::PageDown, vk::VolumeDown};
        static const int kPrevSlide[] = {vk::Up, vk::PageUp, vk::VolumeUp};
        static const int kUnbound[] = {1, 8, 9, 13, 16, 27, 32, 35, 36, 45, 46, 65, 90, 112, 173, 178, 186, 220, 254};
        const int r = uniform(0, 99);
        if (r < 34) {  // step keys, often in runs
            const bool forward = chance(0.6);
            const int vkey = forward ? pick(kNextStep) : pick(kPrevStep);
            if (!during && chance(0.3)) {
                const int run = uniform(2, 30);
                for (int i = 1; i < run; ++i) burst_.push_back(QStringLiteral("key %1").arg(vkey));
            }
            return QStringLiteral("key %1").arg(vkey);
        }
        if (r < 46) return QStringLiteral("key %1").arg(chance(0.6) ? pick(kNextSlide) : pick(kPrevSlide));
        if (r < 51) return QStringLiteral("key %1").arg(pick(kUnbound));
        if (r < 72) {  // a slide: its thumbnail, or anywhere on it
            const QString name = formName(uniform(1, 20));
            const Form* f = lecture.screen().window(name);
            if (chance(0.4) || !f || f->width() <= 0) return QStringLiteral("click %1").arg(name);
            return QStringLiteral("click %1 %2 %3").arg(name).arg(uniform(0, f->width() - 1)).arg(uniform(0, f->height() - 1));
        }
        if (r < 82) {  // the open slide, mostly its background
            shell::Slide* s = lecture.forms().getCurrentSlide();
            const QString name = s ? s->name() : formName(uniform(1, 20));
            return QStringLiteral("click %1 %2 %3").arg(name).arg(uniform(0, 13139)).arg(uniform(0, 10169));
        }
        if (r < 95) {  // any window, at a point that may lie outside it
            static const char* const kOthers[] = {"formmain", "form_thanks"};
            const QString name = chance(0.5) ? QString::fromLatin1(pick(kOthers)) : formName(uniform(1, 20));
            if (chance(0.2)) {
                static const int kFar[] = {-1000000, -65536, -32769, -32768, -1, 32767, 32768, 65535, 1000000};
                return QStringLiteral("click %1 %2 %3").arg(name).arg(pick(kFar)).arg(pick(kFar));
            }
            return QStringLiteral("click %1 %2 %3").arg(name).arg(uniform(-16000, 32000)).arg(uniform(-12000, 24000));
        }
        return chance(0.5) ? QStringLiteral("button hide") : QStringLiteral("button show");
    }

    std::mt19937_64 rng_;
    std::deque<QString> burst_;
};

// Where a slide stands.
struct Geometry {
    int left, top, width, height;
    friend bool operator==(const Geometry&, const Geometry&) = default;
};
Geometry geometryOf(const Form& f)
{
    return {f.left(), f.top(), f.width(), f.height()};
}
constexpr Geometry kOpen{shell::kOpenLeft, shell::kOpenTop, shell::kOpenWidth, shell::kOpenHeight};
Geometry thumbnail(int n)
{
    const int k = n % 10 == 0 ? 10 : n % 10;
    return {n <= 10 ? 60 : 1020, 1110 + 960 * (k - 1), 900, 900};
}

// One session: a probe from start-up, the lines given to it, and the rules checked after each
// input.
class Session {
public:
    Session()
    {
        lecture().screen().setErrorSink([this](const QString& what) { errors_ << what; });
    }

    shell::Lecture& lecture() { return probe_.lecture(); }

    // Runs the lines of one input; returns the first rule broken after it, if any.
    std::optional<std::string> run(const QStringList& lines)
    {
        const int step18 = lecture().screen().closed() ? kNoStep : lecture().slide(18).stepValue().value_or(kNoStep);
        QString out;
        QTextStream sink(&out);
        for (const QString& line : lines) {
            try {
                if (auto why = probe_.runLine(line, sink)) return "the probe refused '" + line.toStdString() + "': " + why->toStdString();
            } catch (const std::exception& e) {
                return std::string("exception: ") + e.what();
            } catch (...) {
                return "an exception of unknown type";
            }
        }
        if (step18 != kNoStep && !lecture().screen().closed()) {
            const int now = lecture().slide(18).stepValue().value_or(kNoStep);
            if ((step18 == 18 && now == 17) || (step18 == 20 && now == 19)) slide18Drift_ += kSlide18Drift;
            if (now <= 16) slide18Drift_ = 0;
        }
        return check();
    }

    // Slides opened during the session, and those whose counter reached its last value.
    const std::set<int>& opened() const { return opened_; }
    const std::set<int>& reachedLast() const { return reachedLast_; }

private:
    static constexpr int kNoStep = -1000;

    std::optional<std::string> check()
    {
        std::ostringstream why;
        if (!errors_.isEmpty()) {
            why << "a command failed: " << errors_.front().toStdString();
            return why.str();
        }
        shell::Lecture& L = lecture();
        if (!L.main().inputIdle() && !L.screen().closed()) return "inputIdle is false after the command";
        if (L.screen().busy()) return "the screen is still busy after the command";
        if (L.screen().closed()) {
            if (L.desktop().iconsHidden()) return "the desktop icons are hidden after the close";
            return std::nullopt;
        }

        const shell::Slide* open = nullptr;
        for (int n = 1; n <= 20; ++n) {
            const shell::Slide& s = L.slide(n);
            const Bounds& b = kBounds[n - 1];
            const std::optional<int> step = s.stepValue();
            if (!step || *step < b.lowest || *step > b.last) {
                why << "slide " << n << ": counter " << (step ? std::to_string(*step) : "none") << " outside "
                    << b.lowest << ".." << b.last;
                return why.str();
            }
            if (*step == b.last) reachedLast_.insert(n);
            const int bar = s.ctl("lbl_progress_bar").width();
            const int widest = b.widestBar + (n == 18 ? slide18Drift_ : 0);
            if (bar < 15 || bar > widest) {
                why << "slide " << n << " at step " << *step << ": bar " << bar << " outside 15.." << widest;
                return why.str();
            }
            const Geometry g = geometryOf(s);
            if (g == kOpen) {
                if (open) {
                    why << "slides " << open->number() << " and " << n << " are both open";
                    return why.str();
                }
                open = &s;
            } else if (g != thumbnail(n) || !s.visible()) {
                why << "slide " << n << " is closed but stands at " << g.left << ',' << g.top << ' ' << g.width << 'x'
                    << g.height << (s.visible() ? "" : ", hidden");
                return why.str();
            }
        }
        const QString title = L.main().ctl("lbl_formTitle").text();
        shell::ManipulateForms& deck = L.forms();
        if (open) {
            opened_.insert(open->number());
            if (!deck.isSlideZoomed() || deck.getCurrentSlide() != open) {
                why << "slide " << open->number() << " is open but the deck does not know it";
                return why.str();
            }
            if (title != open->title(false) && title != open->title(true)) {
                why << "slide " << open->number() << " is open under the title \"" << title.toStdString() << '"';
                return why.str();
            }
        } else {
            if (deck.isSlideZoomed()) return "no slide is open but the deck says one is";
            if (!title.isEmpty()) return "no slide is open but the title strip shows \"" + title.toStdString() + '"';
        }
        if (deck.slideIndex() < 0 || deck.slideIndex() > 20) return "slide index " + std::to_string(deck.slideIndex());
        return std::nullopt;
    }

    probe::Probe probe_;
    QStringList errors_;
    int slide18Drift_ = 0;
    std::set<int> opened_, reachedLast_;
};

struct Failure {
    std::string why;
    QStringList script;  // the shortest prefix of the session's input that shows it
};

// What the sessions reached: the generator must carry the presenter everywhere.
struct Coverage {
    std::set<int> opened, reachedLast;
    long long lines = 0;
};

// Runs one session of `inputs` inputs from `seed`, then the close and a few inputs after it.
std::optional<Failure> runSession(std::uint64_t seed, int inputs, Coverage& seen)
{
    Session session;
    Generator gen(seed);
    QStringList script;
    for (int i = 0; i <= inputs + 3; ++i) {
        const QStringList lines = i < inputs ? gen.next(session.lecture()) : i == inputs ? gen.close() : gen.next(session.lecture());
        script << lines;
        seen.lines += lines.size();
        if (auto why = session.run(lines)) return Failure{*why, script};
    }
    seen.opened.insert(session.opened().begin(), session.opened().end());
    seen.reachedLast.insert(session.reachedLast().begin(), session.reachedLast().end());
    return std::nullopt;
}

long long envNumber(const char* name, long long fallback)
{
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    const long long n = std::strtoll(v, &end, 10);
    return (end && *end == 0 && n >= 0) ? n : fallback;
}

} // namespace

TEST(RandomInput, EveryInputLeavesTheLectureWithinItsRules)
{
    const long long inputs = envNumber("LECTURE_RANDOM_INPUTS", 10000);
    const auto seed = std::uint64_t(envNumber("LECTURE_RANDOM_SEED", (long long)(std::random_device{}() & 0x7fffffff)));
    std::printf("random input: seed %llu, %lld inputs in sessions of %d\n", (unsigned long long)seed, inputs,
                kSessionLength);

    Coverage seen;
    for (long long done = 0, k = 0; done < inputs; done += kSessionLength, ++k) {
        const std::uint64_t sessionSeed = seed + std::uint64_t(k);
        const int n = int(std::min<long long>(kSessionLength, inputs - done));
        const std::optional<Failure> f = runSession(sessionSeed, n, seen);
        if (!f) continue;

        // The run is deterministic, and every input before the failing one passed every check:
        // the script up to it is the shortest prefix that shows the failure. Replay it to be sure.
        Coverage ignored;
        const std::optional<Failure> again = runSession(sessionSeed, n, ignored);
        const bool reproduced = again && again->why == f->why && again->script == f->script;
        const QString file = QDir::current().absoluteFilePath(QStringLiteral("random-input-%1.probe").arg(sessionSeed));
        {
            std::ofstream o(file.toStdString());
            o << "# seed " << sessionSeed << ": " << f->why << '\n' << f->script.join(u'\n').toStdString() << '\n';
        }
        FAIL() << "seed " << sessionSeed << " (LECTURE_RANDOM_SEED=" << sessionSeed << " LECTURE_RANDOM_INPUTS=" << n
               << "): " << f->why << "\nafter the last of these " << f->script.size() << " probe lines"
               << (reproduced ? "" : " (NOT reproduced on a second run)") << ", also written to " << file.toStdString()
               << ":\n"
               << f->script.join(u'\n').toStdString();
    }
    std::printf("random input: %lld probe lines, %zu slides opened, %zu stepped to their last value\n", seen.lines,
                seen.opened.size(), seen.reachedLast.size());
    if (inputs >= 10000) {
        EXPECT_EQ(seen.opened.size(), 20u) << "the generator should reach every slide";
    }
}
