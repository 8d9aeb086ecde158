// The headless driver: its commands, its JSON, its errors.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "lecture_fixture.h"
#include "probe/probe.h"

namespace {

// Collects the result of one probe run: the exit code, standard output split into non-empty lines,
// and the whole of standard error.
struct Outcome {
    int code;
    QStringList lines;  // standard output, line by line
    QString err;
};

// Runs the script through a fresh Probe using in-memory text streams. QTextStream buffers its
// writes, so both output streams are flushed before their strings are read. Splitting with
// SkipEmptyParts drops the empty piece after the final newline, so each dump counts as exactly one
// line.
Outcome runScript(const QString& script)
{
    probe::Probe p;
    QString in = script, out, err;
    QTextStream sin(&in), sout(&out), serr(&err);
    const int code = p.run(sin, sout, serr);
    sout.flush();
    serr.flush();
    return {code, out.split(u'\n', Qt::SkipEmptyParts), err};
}

// A parse failure is reported as a non-fatal expectation, and the empty object that d.object()
// returns lets the calling test carry on.
QJsonObject parse(const QString& line)
{
    QJsonParseError e{};
    const QJsonDocument d = QJsonDocument::fromJson(line.toUtf8(), &e);
    EXPECT_EQ(e.error, QJsonParseError::NoError) << e.errorString().toStdString();
    return d.object();
}

// Searches linearly by name and returns an empty object when there is no match, so a chained
// lookup yields default values instead of failing.
QJsonObject window(const QJsonObject& dump, const QString& name)
{
    for (const auto& w : dump["windows"].toArray())
        if (w.toObject()["name"].toString() == name) return w.toObject();
    return {};
}

QJsonObject control(const QJsonObject& win, const QString& name)
{
    for (const auto& c : win["controls"].toArray())
        if (c.toObject()["name"].toString() == name) return c.toObject();
    return {};
}

} // namespace

TEST(Probe, DumpFollowsTheDocumentedShape)
{
    // A comment line and a blank line produce no output, so the single dump is the only line.
    const Outcome r = runScript("# start\n\ndump\n");
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    ASSERT_EQ(r.lines.size(), 1);
    const QJsonObject d = parse(r.lines[0]);
    EXPECT_EQ(d["slideIndex"].toInt(), 0);
    EXPECT_FALSE(d["slideZoomed"].toBool());
    EXPECT_TRUE(d["currentSlide"].isNull());
    EXPECT_TRUE(d["inputIdle"].toBool());
    EXPECT_TRUE(d["desktopIconsHidden"].toBool());
    EXPECT_EQ(d["title"].toString(), "");
    EXPECT_EQ(d["focus"].toString(), "key_handler");
    EXPECT_EQ(d["frames"].toInt(), 0);

    const QJsonArray windows = d["windows"].toArray();
    ASSERT_EQ(windows.size(), 22);
    EXPECT_EQ(windows[0].toObject()["name"].toString(), "formmain") << "topmost first";
    const QJsonObject main = windows[0].toObject();
    EXPECT_EQ(main["height"].toInt(), 1065);
    EXPECT_TRUE(main["step"].isNull());
    EXPECT_EQ(main["backColor"].toDouble(), 2147483663.0);
    const QJsonObject title = control(main, "lbl_formTitle");
    EXPECT_EQ(title["kind"].toString(), "label");
    EXPECT_EQ(title["width"].toInt(), 13125);
    EXPECT_EQ(title["foreColor"].toDouble(), 2147483666.0) << "system colours keep their value";
    EXPECT_FALSE(title["opaque"].toBool());
    EXPECT_EQ(control(main, "key_handler")["kind"].toString(), "keycatcher");

    const QJsonObject thanks = window(d, "form_thanks");
    EXPECT_FALSE(thanks["loaded"].toBool());
    EXPECT_TRUE(thanks["controls"].toArray().isEmpty());

    const QJsonObject s1 = window(d, "form_01");
    EXPECT_EQ(s1["step"].toInt(), -2);
    EXPECT_EQ(s1["width"].toInt(), 900);
    const QJsonArray cs = s1["controls"].toArray();
    ASSERT_FALSE(cs.isEmpty());
    EXPECT_EQ(cs[0].toObject()["name"].toString(), "lbl_progress_front") << "topmost first";
    const QJsonObject line = control(s1, "Line2");
    EXPECT_EQ(line["kind"].toString(), "line");
    // A line control reports its endpoints (x1 to y2) in place of a left/top box.
    EXPECT_TRUE(line.contains("x1") && line.contains("y2") && !line.contains("left"));
    EXPECT_EQ(line["borderColor"].toInt(), 0xFFFFFF);
}

TEST(Probe, DumpSaysAtWhatScaleEachTextIsDrawnAndWhetherItIsCut)
{
    // Slide 5 after its first step: the first principle is drawn smaller so that its last word
    // shows; the title strip fits at its font; a line has no text.
    const Outcome r = runScript("key 34\nkey 34\nkey 34\nkey 34\nkey 34\nkey 39\ndump\n");
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonObject d = parse(r.lines[0]);
    const QJsonObject principle = control(window(d, "form_05"), "txt_dynamicProgramming(0)");
    ASSERT_TRUE(principle["visible"].toBool());
    EXPECT_LT(principle["textScale"].toDouble(), 1.0);
    EXPECT_GE(principle["textScale"].toDouble(), 0.7);
    EXPECT_EQ(principle["textCut"], QJsonValue(false));
    const QJsonObject title = control(window(d, "formmain"), "lbl_formTitle");
    // The title's scale comes out as exactly 1, which compares equal to QJsonValue(1).
    EXPECT_EQ(title["textScale"], QJsonValue(1));
    EXPECT_EQ(title["textCut"], QJsonValue(false));
    // Controls that have no text carry no textScale field at all.
    EXPECT_FALSE(control(window(d, "form_05"), "Line1").contains("textScale"));
}

TEST(Probe, ScriptedLectureRunsEndToEnd)
{
    // Every slide opened in turn, stepped to its end and back, then the banner, then close.
    QString script;
    for (int n = 1; n <= 20; ++n) {
        script += "key 34\n";
        // 45 steps each way is enough to reach every slide's last step and floor, and any extra
        // steps stay there.
        for (int i = 0; i < 45; ++i) script += "key 39\n";
        for (int i = 0; i < 45; ++i) script += "key 37\n";
        if (n == 7) script += "dump\n";
    }
    // The 21st key 34 moves from slide 20 to the banner. Close then unloads every window, which
    // the final dump shows.
    script += "key 34\ndump\nclose\ndump\n";
    const Outcome r = runScript(script);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // There are exactly three dumps: one after slide 7, one at the banner and one after close.
    ASSERT_EQ(r.lines.size(), 3);
    const QJsonObject at7 = parse(r.lines[0]);
    EXPECT_EQ(at7["currentSlide"].toString(), "form_07");
    EXPECT_EQ(window(at7, "form_07")["left"].toInt(), 2100);
    const QJsonObject banner = parse(r.lines[1]);
    EXPECT_EQ(banner["slideIndex"].toInt(), 20);
    EXPECT_FALSE(banner["slideZoomed"].toBool());
    EXPECT_TRUE(window(banner, "form_thanks")["visible"].toBool());
    EXPECT_EQ(window(banner, "form_thanks")["left"].toInt(), 3020);
    EXPECT_GE(banner["frames"].toInt(), 4000) << "40 zooms of 100 frames, and the slides' own";
    const QJsonObject closed = parse(r.lines[2]);
    EXPECT_FALSE(closed["desktopIconsHidden"].toBool());
    for (const auto& w : closed["windows"].toArray()) EXPECT_FALSE(w.toObject()["loaded"].toBool());
}

TEST(Probe, DuringDeliversInputInTheMiddleOfTheNextCommand)
{
    struct Case {
        const char* script;
        int slideIndex;
        bool closed;
    };
    // "during N cmd" holds the command back until N pumps into the next command that pumps. If
    // that command ends first, the held command runs right after it.
    const Case cases[] = {
        {"during 10 key 34\nkey 34\ndump\n", 1, false},                // a key mid-zoom is dropped
        {"during 30 click form_05\nkey 34\ndump\n", 5, false},         // a click: hurried, then run
        {"during 5 close\nkey 34\ndump\n", 1, true},                   // close: hurried, then shut down
        {"during 3 key 34\ndump\nkey 34\ndump\n", 1, false},           // waits for a command that pumps
        {"during 500 click form_03\nkey 34\ndump\n", 3, false},        // beyond the command: right after it
        {"during 10 button show\nkey 34\ndump\n", 1, false},
    };
    for (const Case& c : cases) {
        const Outcome r = runScript(c.script);
        ASSERT_EQ(r.code, 0) << c.script << r.err.toStdString();
        const QJsonObject d = parse(r.lines.back());
        EXPECT_EQ(d["slideIndex"].toInt(), c.slideIndex) << c.script;
        bool anyLoaded = false;
        for (const auto& w : d["windows"].toArray()) anyLoaded |= w.toObject()["loaded"].toBool();
        // The lecture counts as closed when the last dump shows no window loaded.
        EXPECT_EQ(!anyLoaded, c.closed) << c.script;
    }
    // The button-show case is run again to check that the dump then reports the desktop icons as
    // not hidden.
    const Outcome shown = runScript("during 10 button show\nkey 34\ndump\n");
    EXPECT_FALSE(parse(shown.lines.back())["desktopIconsHidden"].toBool());
}

TEST(Probe, ErrorsNameTheLineAndStopTheScript)
{
    const char* bad[] = {
        "jump",          "key",           "key abc",           "key 300",     "key 0",
        "click",         "click form_99", "click form_01 1",   "click x 1 2", "click form_01 a b",
        "click form_01 -2147483648 0", "click form_01 0 -2147483648", "click form_01 1000001 0",
        "click form_01 2147483648 0",
        "button",        "button maybe",  "during 0 key 34",   "during x key 34", "during 3 dump",
        "during 2",      "close now",     "render",            "render /nonexistent-dir/x.png",
        "render a.png 0 10", "render a.png 10", "dump all",
    };
    for (const char* line : bad) {
        const Outcome r = runScript(QStringLiteral("dump\n# comment\n%1\ndump\n").arg(QString::fromLatin1(line)));
        EXPECT_EQ(r.code, 2) << line;
        EXPECT_EQ(r.lines.size(), 1) << line << ": the first dump ran, nothing after the error";
        EXPECT_TRUE(r.err.startsWith("error: line 3: ")) << line << " -> " << r.err.toStdString();
    }
}

TEST(Probe, RenderWritesAPngOfTheAskedSize)
{
    // The temporary directory and the PNG inside it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString file = dir.filePath("start.png");
    // The PNG's pixel size is taken from the last two arguments.
    const Outcome r = runScript(QStringLiteral("render %1 640 480\n").arg(file));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QImage img(file);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(640, 480));
}

TEST(ProbeProgram, ReadsAScriptFileOrStandardInput)
{
    QTemporaryDir dir;
    const QString script = dir.filePath("s.txt");
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("key 34\ndump\n");
    }
    QProcess p;
    // LECTURE_PROBE gives the path of the built probe program, which here reads the script file
    // named as its argument.
    p.start(QStringLiteral(LECTURE_PROBE), {script});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(parse(QString::fromUtf8(p.readAllStandardOutput()).trimmed())["slideIndex"].toInt(), 1);

    p.start(QStringLiteral(LECTURE_PROBE), {});
    // With no argument, the script comes from standard input. Closing the write channel sends
    // end-of-file, which lets the probe finish.
    p.write("key 34\nkey 34\ndump\n");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_EQ(parse(QString::fromUtf8(p.readAllStandardOutput()).trimmed())["slideIndex"].toInt(), 2);

    // A script file that cannot be opened ends the run with exit code 2.
    p.start(QStringLiteral(LECTURE_PROBE), {dir.filePath("missing.txt")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("cannot read"));
}
