// qap-experiment and its results file: two tiny instances and two values of a give a CSV of the
// right shape whose figures agree with each other; the same seed gives the same CSV whatever the
// threads or the shards; bad arguments give one line and status 2; the results reader and the
// figures drawn from it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <set>

#include "programs.h"
#include "qap/qaplib.h"
#include "qap/results.h"

namespace {

// LECTURE_SOURCE_DIR is a string macro joined at compile time with the folder name. The tests read
// QAPLIB .dat and .sln files from this folder.
const QString kLibrary = QStringLiteral(LECTURE_SOURCE_DIR "/data/qaplib");

// Runs the program named by QAP_EXPERIMENT. The tests read the returned exit code and the captured
// stdout and stderr through code, out and err.
RunResult experiment(const QStringList& args)
{
    return runProgram(QStringLiteral(QAP_EXPERIMENT), args);
}

// A file that cannot be opened reads as empty text, so a missing output shows up as a failed
// comparison.
std::string readText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

// The file without its timings, which are the only thing a rerun may change.
std::string withoutSeconds(const std::string& text)
{
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto end = text.find('\n', pos);
        const std::string line = text.substr(pos, end - pos);
        // rfind(',') keeps everything before the last field, so the header loses "seconds" too. A
        // line without a comma stays whole, because substr with npos takes the rest.
        out += line.substr(0, line.rfind(',')) + "\n";
        // When no newline is left, pos jumps to the end; for text ending in '\n' the loop ends
        // right after the last line.
        pos = end == std::string::npos ? text.size() : end + 1;
    }
    return out;
}

// Two instances times two values of a times six iteration counts give 24 rows. Every row must
// agree with the .sln best known value and satisfy bestKnown <= finalBest <= traversalBest.
TEST(QapExperiment, TwoTinyInstancesGiveACsvOfTheRightShape)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath("r.csv");
    const QStringList base = {"--library", kLibrary, "--instances", "nug12,chr12a", "--a-values", "0.1,0.3"};
    const RunResult r = experiment(base + QStringList{"--out", csv});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // Both the progress line and the row count are read from stderr.
    EXPECT_TRUE(r.err.contains("qap-experiment: 4/4 runs, 100 % of the work")) << r.err.toStdString();  // progress
    EXPECT_TRUE(r.err.contains("24 rows written")) << r.err.toStdString();
    const std::string text = readText(csv);
    EXPECT_EQ(text.substr(0, text.find('\n')), "instance,n,a,iterations,traversal_best,final_best,best_known,deviation,seconds");
    const auto rows = qap::results::parse(text, "r.csv");
    ASSERT_EQ(rows.size(), 2u * 2u * 6u);
    std::set<std::string> names;
    std::set<double> as;
    std::set<int> counts;
    for (const auto& row : rows) {
        names.insert(row.instance);
        as.insert(row.a);
        counts.insert(row.iterations);
        EXPECT_EQ(row.n, 12);
        const std::string sln = (kLibrary + "/" + QString::fromStdString(row.instance)).toStdString();
        const qap::Instance inst = qap::readInstance(sln + ".dat");
        EXPECT_EQ(row.bestKnown, qap::readSolution(sln + ".sln", &inst).value);
        EXPECT_GE(row.finalBest, row.bestKnown);
        EXPECT_LE(row.finalBest, row.traversalBest);
        // The deviation is taken relative to the found value: final 90 against best known 80 gives
        // 10/90 ≈ 0.111111.
        EXPECT_NEAR(row.deviation, double(row.finalBest - row.bestKnown) / double(row.finalBest), 1e-6);
        EXPECT_GE(row.seconds, 0.0);
    }
    EXPECT_EQ(names, (std::set<std::string>{"chr12a", "nug12"}));
    EXPECT_EQ(as, (std::set<double>{0.1, 0.3}));
    // The iteration counts form the doubling series 1 to 32, with one row each per instance and
    // value of a.
    EXPECT_EQ(counts, (std::set<int>{1, 2, 4, 8, 16, 32}));

    // The same seed gives the same file, with one thread or two; another seed another file.
    const RunResult one = experiment(base + QStringList{"--out", dir.filePath("one.csv"), "--jobs", "1"});
    ASSERT_EQ(one.code, 0);
    EXPECT_EQ(withoutSeconds(readText(dir.filePath("one.csv"))), withoutSeconds(text));
    ASSERT_EQ(experiment(base + QStringList{"--out", dir.filePath("seed.csv"), "--seed", "9"}).code, 0);
    EXPECT_NE(withoutSeconds(readText(dir.filePath("seed.csv"))), withoutSeconds(text));

    // Shards concatenate into the whole: the header in shard 1 only, every row once.
    const QStringList shards = {"--library", kLibrary, "--instances", "nug12,chr12a,had12,tai12a", "--a-values", "0.1,0.3"};
    ASSERT_EQ(experiment(shards + QStringList{"--out", dir.filePath("all.csv")}).code, 0);
    ASSERT_EQ(experiment(shards + QStringList{"--out", dir.filePath("s1.csv"), "--shard", "1/2"}).code, 0);
    ASSERT_EQ(experiment(shards + QStringList{"--out", dir.filePath("s2.csv"), "--shard", "2/2"}).code, 0);
    const std::string s2 = readText(dir.filePath("s2.csv"));
    // rfind(x, 0) == 0 tests for a prefix; here it must not match.
    EXPECT_NE(s2.rfind("instance,", 0), 0u) << "shard 2 has no header";
    auto joined = qap::results::parse(readText(dir.filePath("s1.csv")) + s2, "joined");
    auto whole = qap::results::parse(readText(dir.filePath("all.csv")), "all");
    ASSERT_EQ(joined.size(), whole.size());
    ASSERT_EQ(whole.size(), 4u * 2u * 6u);
    // Only the joined rows are sorted. The row-by-row comparison therefore expects the unsharded
    // file to be in instance, a, iterations order already, whatever order --instances gave.
    const auto key = [](const qap::results::Row& x) { return std::tie(x.instance, x.a, x.iterations); };
    std::sort(joined.begin(), joined.end(), [&](const auto& x, const auto& y) { return key(x) < key(y); });
    for (std::size_t k = 0; k < whole.size(); ++k) {
        EXPECT_EQ(joined[k].instance, whole[k].instance);
        EXPECT_EQ(joined[k].finalBest, whole[k].finalBest);
        EXPECT_EQ(joined[k].traversalBest, whole[k].traversalBest);
    }

    // The summary mode reads the file back.
    const RunResult summary = experiment({"--summary", csv});
    EXPECT_EQ(summary.code, 0);
    EXPECT_TRUE(summary.out.contains("mean deviation by a"));
}

TEST(QapExperiment, BadArgumentsGiveOneLineAndStatusTwo)
{
    QTemporaryDir dir;
    QFile bad(dir.filePath("bad.csv"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("instance,n,a,iterations,traversal_best,final_best,best_known,deviation,seconds\nnug12,12,0.1,1,706,602\n");
    bad.close();
    const struct {
        QStringList args;
        QString says;
    } cases[] = {
        {{"--a-values", "0.1,x"}, "qap-experiment: --a-values takes numbers above 0 and at most 1, comma-separated, not 'x'"},
        {{"--a-values", "0.1,0.1"}, "qap-experiment: --a-values names a value twice"},
        {{"--iterations", "4,2"}, "qap-experiment: --iterations must ascend"},
        {{"--shard", "3/2"}, "qap-experiment: --shard takes K/N with 1 <= K <= N, not '3/2'"},
        {{"--shard", "1"}, "qap-experiment: --shard takes K/N"},
        {{"--jobs", "0"}, "qap-experiment: --jobs takes a whole number from 1 to 256, not '0'"},
        {{"--max-n", "big"}, "qap-experiment: --max-n takes a whole number"},
        {{"--seed"}, "qap-experiment: --seed needs a value"},
        {{"--what"}, "qap-experiment: unknown argument '--what'"},
        {{"--library", dir.filePath("none")}, dir.filePath("none") + ": not a folder of QAPLIB files"},
        {{"--library", kLibrary, "--instances", "nug13"}, kLibrary + ": no instance 'nug13' with a solution"},
        {{"--library", kLibrary, "--instances", "nug12", "--out", dir.filePath("no/such/r.csv")}, dir.filePath("no/such/r.csv") + ": cannot be written"},
        {{"--summary", dir.filePath("none.csv")}, dir.filePath("none.csv") + ": cannot be read"},
        {{"--summary", dir.filePath("bad.csv")}, dir.filePath("bad.csv") + ": line 2: 6 fields, not 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const RunResult r = experiment(c.args);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.err.startsWith(c.says)) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    }
}

TEST(Results, ReadsWritesAndSumsUp)
{
    using qap::results::Row;
    const std::vector<Row> rows = {
        {"x", 10, 0.1, 1, 100, 90, 80, qap::results::deviation(90, 80), 0.5},
        {"x", 10, 0.1, 2, 100, 80, 80, 0, 0.5},
        {"x", 10, 0.2, 1, 120, 100, 80, qap::results::deviation(100, 80), 0.5},
        {"y", 20, 0.1, 1, 50, 50, 40, qap::results::deviation(50, 40), 0.5},
        {"y", 20, 0.2, 1, 60, 45, 40, qap::results::deviation(45, 40), 0.5},
    };
    std::string text = qap::results::header() + "\n";
    for (const Row& r : rows) text += qap::results::line(r) + "\n";
    // Deviation and seconds are printed with six decimals: 10/90 becomes 0.111111 and 0.5 becomes
    // 0.500000, while a prints as 0.1.
    EXPECT_EQ(qap::results::line(rows[0]), "x,10,0.1,1,100,90,80,0.111111,0.500000");
    // parse skips a repeated header and a CRLF line ending, so exactly the five rows come back.
    const auto back = qap::results::parse(text + qap::results::header() + "\r\n", "t.csv");  // a repeated header, CRLF
    ASSERT_EQ(back.size(), rows.size());
    EXPECT_EQ(back[4].finalBest, 45);
    EXPECT_DOUBLE_EQ(back[2].a, 0.2);

    // One curve per iteration count. At 1 iteration, a = 0.1 averages x's 0.111111 with y's 0.2,
    // and a = 0.2 averages x's 0.2 with y's 0.111111. The curve at 2 iterations has only x at a =
    // 0.1.
    const auto curves = qap::results::meanDeviationCurves(back);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0].iterations, 1);
    ASSERT_EQ(curves[0].points.size(), 2u);
    EXPECT_NEAR(curves[0].points[0].second, (0.111111 + 0.2) / 2, 1e-6);  // a = 0.1: x and y
    EXPECT_NEAR(curves[0].points[1].second, (0.2 + 0.111111) / 2, 1e-6);  // a = 0.2
    EXPECT_EQ(curves[1].points.size(), 1u);

    // Only rows with 1 iteration count, and each instance gets the mean of (traversal - final) /
    // traversal over its values of a. For x this is (10/100 + 20/120) / 2, and for y (0/50 +
    // 15/60) / 2. x's two-iteration row is left out.
    const auto dots = qap::results::improvementDots(back, 1);
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_EQ(dots[0].instance, "x");
    EXPECT_NEAR(dots[0].improvement, (0.1 + 20.0 / 120) / 2, 1e-12);
    EXPECT_NEAR(dots[1].improvement, (0 + 0.25) / 2, 1e-12);
    // Zero over zero gives 0, not a division by zero.
    EXPECT_EQ(qap::results::deviation(0, 0), 0);

    // The groups follow the iteration count. At 1 there are 4 runs over 2 instances. At 2 the
    // single run of x reaches its best known 80.
    const auto s = qap::results::summarize(back);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].runs, 4);
    EXPECT_EQ(s[0].instances, 2);
    EXPECT_EQ(s[1].runsAtBest, 1);
    EXPECT_EQ(s[1].instancesAtBest, 1);

    const struct {
        std::string text;
        std::string error;
    } bad[] = {
        {"", "t.csv: empty, not even the header"},
        {"a,b\n", "t.csv: the first line is not the header"},
        {qap::results::header() + "\nx,10,0.1,1,100,90,80,0.1\n", "t.csv: line 2: 8 fields, not 9"},
        {qap::results::header() + "\nx,0,0.1,1,100,90,80,0.1,1\n", "t.csv: line 2: n is not a positive whole number: 0"},
        {qap::results::header() + "\nx,10,zero,1,100,90,80,0.1,1\n", "t.csv: line 2: a is not a number: zero"},
        {qap::results::header() + "\nx,10,0.1,1,100,9e1,80,0.1,1\n", "t.csv: line 2: final_best is not a whole number: 9e1"},
        {qap::results::header() + "\n,10,0.1,1,100,90,80,0.1,1\n", "t.csv: line 2: no instance name"},
    };
    for (const auto& c : bad) {
        try {
            qap::results::parse(c.text, "t.csv");
            // Reaching this line means parse accepted text it should have refused.
            ADD_FAILURE() << c.text;
        } catch (const qap::results::FormatError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
        }
    }
}

} // namespace
