// qap-lecture's command line: the handout (a vector PDF of every slide after its last step) and
// the one-line errors of bad options.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/options.h"
#include "lecture_fixture.h"
#include "platform/screen.h"
#include "programs.h"
#include "render/render.h"

namespace {

// Runs the built qap-lecture program, whose path the QAP_LECTURE macro gives, and returns its exit
// code and its output for the tests below to read.
RunResult runLecture(const QStringList& args)
{
    return runProgram(QStringLiteral(QAP_LECTURE), args);
}

// Each bad command line must exit with status 2 and write exactly one line that starts with the
// program's name and contains the expected phrase. The phrase may be only the start of the
// message, as "--window" is for the negative height.
TEST(LectureOptions, BadValuesGiveOneLineNamingTheOptionAndStatusTwo)
{
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"--screen"}, "--screen needs a screen number"},
        {{"--screen", "0"}, "--screen takes a screen number from 1"},
        {{"--screen", "two"}, "--screen takes a screen number from 1 (see --list-screens), not 'two'"},
        {{"--screen", "5"}, "--screen 5: there is 1 screen"},
        {{"--window", "1024"}, "--window takes a size WxH"},
        {{"--window", "10x10"}, "--window takes a size WxH from 160x120"},
        {{"--window", "800x-600"}, "--window"},
        {{"--screen", "1", "--window", "800x600"}, "--screen and --window exclude each other"},
        {{"--console", "x"}, "--console takes a screen number"},
        {{"--console", "3"}, "--console 3: there is 1 screen"},
        {{"--handout"}, "--handout needs a file name"},
        {{"--handout", "/nonexistent-folder/lecture.pdf"}, "--handout /nonexistent-folder/lecture.pdf: cannot write"},
        {{"--handout", "x.pdf", "--window", "800x600"}, "--handout runs without a window"},
        {{"--handout", "x.pdf", "--first-frame"}, "--handout runs without a window"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
    };
    for (const auto& c : cases) {
        const RunResult r = runLecture(c.args);
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("qap-lecture: "))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
        EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
    }
    // The two handout cases that also ask for a window are rejected before anything is written, so
    // x.pdf never appears in the working folder.
    EXPECT_FALSE(QFile::exists(QStringLiteral("x.pdf")));
}

TEST(LectureOptions, GoodValuesParse)
{
    // Followed by a number, --console takes it as its screen. In q the next word is an option, so
    // --console is set alone, consoleScreen stays unset and --screen is read on its own.
    const app::ParsedOptions p = app::parseOptions({"qap-lecture", "--window", "1280x960", "--console", "2"});
    ASSERT_TRUE(p.error.isEmpty()) << p.error.toStdString();
    EXPECT_EQ(p.options.window, QSize(1280, 960));
    EXPECT_TRUE(p.options.console);
    EXPECT_EQ(p.options.consoleScreen, 2);
    const app::ParsedOptions q = app::parseOptions({"qap-lecture", "--console", "--screen", "1"});
    ASSERT_TRUE(q.error.isEmpty());
    EXPECT_TRUE(q.options.console);
    EXPECT_FALSE(q.options.consoleScreen);
    EXPECT_EQ(q.options.screen, 1);
}

TEST(LectureOptions, FirstFrameEndsTheLectureOnceItIsPainted)
{
    // With a 640x480 window the program must exit 0 by itself after its first painted frame. The
    // second check only parses the options and runs nothing.
    const RunResult r = runLecture({"--first-frame", "--window", "640x480"});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(app::parseOptions({"qap-lecture", "--first-frame", "--screen", "1"}).options.firstFrame);
}

// The handout, made once for the tests below.
class Handout : public LectureTest {
protected:
    static QTemporaryDir* dir;
    static QString pdf;
    static RunResult made;

    // Makes the PDF once for the whole suite, and both tests read that same file. Each test checks
    // made.code first, so a failed run shows up as a failure in both.
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        pdf = dir->filePath(QStringLiteral("lecture.pdf"));
        made = runLecture({QStringLiteral("--handout"), pdf});
    }
    // The folder holds the PDF and the PNG pages that pdftoppm writes, and all of them go when it
    // is deleted.
    static void TearDownTestSuite() { delete dir; }

    static bool have(const char* tool) { return !QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(); }
    static QString pageText(int page)
    {
        // Giving -f and -l the same number extracts a single page, counted from 1, to standard
        // output ("-").
        return runProgram(QStringLiteral("pdftotext"),
                   {"-raw", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"})
            .out;
    }
    // Removes every run of whitespace, so texts compare equal however the PDF breaks their lines.
    static QString squeezed(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s+"))); }

    // Opens slide n and runs it to its last step, as the handout does.
    void runToEnd(int n)
    {
        open(n);
        // The guard stops after 1000 steps, so a slide that never reaches its last step cannot
        // hang the test.
        for (int guard = 0; guard < 1000 && slide(n).step() < slide(n).spec().last; ++guard) nextStep();
    }
};
QTemporaryDir* Handout::dir = nullptr;
QString Handout::pdf;
RunResult Handout::made;

TEST_F(Handout, HasAPagePerSlideAfterTheStartScreenWithItsTitleAndTexts)
{
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    if (!have("pdfinfo") || !have("pdftotext")) GTEST_SKIP() << "poppler-utils missing";
    const RunResult info = runProgram(QStringLiteral("pdfinfo"), {pdf});
    // The 21 pages are the start screen plus 20 slides, so slide n is on page n + 1.
    EXPECT_TRUE(info.out.contains(QRegularExpression(QStringLiteral("Pages:\\s+21\\n")))) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains(QStringLiteral("768 x 576 pts"))) << "the screen's 4:3";
    const RunResult fonts = runProgram(QStringLiteral("pdffonts"), {pdf});
    // Matches a pdffonts row whose "emb" column says no, followed by its sub, uni and object
    // columns, so any font left unembedded fails the test.
    EXPECT_FALSE(fonts.out.contains(QRegularExpression(QStringLiteral(" no +(no|yes) +(no|yes) +\\d+ +\\d+\\n"))))
        << "every font embedded:\n" << fonts.out.toStdString();

    EXPECT_TRUE(pageText(1).contains(QStringLiteral("Quadratic Assignment Problem")));
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(testing::Message() << "slide " << n);
        runToEnd(n);
        const QString text = squeezed(pageText(n + 1));
        EXPECT_TRUE(text.contains(squeezed(slide(n).title()))) << "its title";
        // The beginnings of the slide's longest visible texts, wherever its lines break.
        std::vector<QString> shown;
        for (const auto& c : slide(n).controls())
            if (c->visible() && (c->kind() == platform::Kind::Label || c->kind() == platform::Kind::TextBox) &&
                squeezed(c->text()).size() >= 12)
                shown.push_back(squeezed(c->text()));
        // Longest first, so the next loop looks at up to three of the slide's longest visible
        // texts. Only their first 12 characters are searched for, which the filter above
        // guarantees they have.
        std::sort(shown.begin(), shown.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
        for (std::size_t k = 0; k < std::min<std::size_t>(3, shown.size()); ++k)
            EXPECT_TRUE(text.contains(shown[k].left(12))) << shown[k].left(12).toStdString();
    }
}

TEST_F(Handout, APageDrawnBackMatchesTheWindowsPainting)
{
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    if (!have("pdftoppm")) GTEST_SKIP() << "poppler-utils missing";
    // The handout is drawn by another path than the window, so a sample of slides is compared
    // pixel by pixel with the window's own rendering at the same state.
    for (int n : {1, 6}) {
        runToEnd(n);
        const QString prefix = dir->filePath(QStringLiteral("page%1").arg(n));
        // 96 dots an inch makes the 768-point page 1024 pixels wide.
        ASSERT_EQ(runProgram(QStringLiteral("pdftoppm"), {"-f", QString::number(n + 1), "-l", QString::number(n + 1), "-r",
                                                          "96", "-png", "-singlefile", pdf, prefix})
                      .code,
                  0);
        // Converted to RGB32 so that both images have the same size and pixel format for the
        // comparison.
        const QImage page = QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        const QImage window = render::renderImage(screen(), 1024, 768);
        ASSERT_EQ(page.size(), window.size());
        long long diff = 0;
        int far = 0;
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x) {
                const QRgb a = page.pixel(x, y), b = window.pixel(x, y);
                // The sum of the three channel differences, from 0 up to 765.
                const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
                diff += d;
                if (d > 96) ++far;
            }
        // Edges are antialiased differently; the picture is the same.
        EXPECT_LT(double(diff) / (1024.0 * 768 * 3), 3.0) << "slide " << n;
        // At most 2% of the pixels may differ by more than 96, that is 1024*768/50 = 15728 pixels.
        // The check above also keeps the mean channel difference below 3 of 255.
        EXPECT_LT(far, 1024 * 768 / 50) << "slide " << n;
    }
}

} // namespace
