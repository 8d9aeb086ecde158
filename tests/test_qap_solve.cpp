// qap-solve: a library instance solved and reported (its cost recomputed here), and bad input
// (options, malformed instances and solutions, unreadable files) answered with one line naming
// what is wrong and status 2.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "programs.h"
#include "qap/qaplib.h"

namespace {

// Ends in a slash so instance and solution names append directly; the macro is pasted in as a
// string literal.
const QString kLibrary = QStringLiteral(LECTURE_SOURCE_DIR "/data/qaplib/");

RunResult solve(const QStringList& args)
{
    return runProgram(QStringLiteral(QAP_SOLVE), args, 60000);
}

// Returns the rest of the line that begins with key and a colon, or an empty string when no line
// does; MultilineOption lets ^ and $ match at each line's ends.
QString field(const QString& out, const QString& key)
{
    const auto m = QRegularExpression(QStringLiteral("^") + key + QStringLiteral(": (.*)$"), QRegularExpression::MultilineOption).match(out);
    return m.hasMatch() ? m.captured(1) : QString();
}

TEST(QapSolve, SolvesALibraryInstanceAndReportsTheDeviation)
{
    const RunResult r = solve({kLibrary + "tai20a.dat", "--solution", kLibrary + "tai20a.sln", "--a", "0.3", "--iterations", "8", "--seed", "5"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty());
    const qap::Instance inst = qap::readInstance((kLibrary + "tai20a.dat").toStdString());
    qap::Permutation p;
    // The permutation prints in parentheses with commas; a piece toInt cannot read becomes 0,
    // which isPermutation refuses.
    for (const QString& v : field(r.out, "permutation").remove('(').remove(')').split(',')) p.push_back(v.toInt());
    ASSERT_TRUE(qap::isPermutation(p)) << r.out.toStdString();
    ASSERT_EQ(p.size(), 20u);
    const long long cost = field(r.out, "cost").toLongLong();
    // The reported cost must equal the objective recomputed here from the instance read directly.
    EXPECT_EQ(cost, qap::objective(inst.a, inst.b, p));
    EXPECT_EQ(field(r.out, "best known"), "703482");
    EXPECT_GE(cost, 703482);
    // Deviation is measured against the found cost, not the best known: a cost of 710000 would
    // give 6518 / 710000, about 0.00918.
    EXPECT_NEAR(field(r.out, "deviation").toDouble(), double(cost - 703482) / double(cost), 1e-6);
    // The settings share one line after "a: ", so the field for a holds all of them.
    EXPECT_EQ(field(r.out, "a"), "0.3, iterations: 8, seed: 5");
    // The reported time ends in " s", stripped before reading the number.
    EXPECT_LT(field(r.out, "time").remove(" s").toDouble(), 1.0);
    // The same seed, the same answer; without --solution no deviation.
    const RunResult again = solve({kLibrary + "tai20a.dat", "--a", "0.3", "--iterations", "8", "--seed", "5"});
    EXPECT_EQ(field(again.out, "permutation"), field(r.out, "permutation"));
    EXPECT_TRUE(field(again.out, "deviation").isEmpty());
}

TEST(QapSolve, BadInputGivesOneLineAndStatusTwo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Files go into the temporary folder and are removed with it; the full path is returned
    // because the expected messages begin with it.
    const auto write = [&](const char* name, const char* text) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return f.fileName();
    };
    // Size 2, then A and B row by row.
    const QString ok = write("ok.dat", "2\n0 1\n1 0\n0 3\n3 0\n");
    const QString nonNumeric = write("letters.dat", "2\n0 1\n1 x\n0 3\n3 0\n");
    const QString missing = write("short.dat", "3\n0 1 2\n1 0 3\n2 3 0\n0 1\n");
    const QString zero = write("zero.dat", "0\n");
    const QString absurd = write("absurd.dat", "99999999\n");
    const QString extra = write("extra.dat", "2\n0 1\n1 0\n0 3\n3 0\n5\n");
    const QString empty = write("empty.dat", "");
    // Size 2 with a stated cost of 5; on ok.dat the identity costs 1·3 + 1·3 = 6, as the expected
    // message says.
    const QString badSln = write("bad.sln", "2 5\n1 2\n");
    const QString wrongSize = write("size.sln", "3 6\n1 2 3\n");
    const QString big = write("big.dat", []() {
        // Static so the string outlives the lambda and c_str stays valid while the file is
        // written; it holds 300 × 300 entries twice, each 10^8.
        static std::string s = [] {
            std::string t = "300\n";
            for (int m = 0; m < 2; ++m)
                for (int k = 0; k < 300 * 300; ++k) t += "100000000 ";
            return t;
        }();
        return s.c_str();
    }());
    // Each case pairs its arguments with the start of the one line expected on standard error.
    const struct {
        QStringList args;
        QString says;
    } cases[] = {
        {{}, "qap-solve: no instance file given"},
        {{ok, ok}, "qap-solve: one instance file at a time"},
        {{ok, "--a"}, "qap-solve: --a needs a value"},
        {{ok, "--a", "0"}, "qap-solve: --a takes a number above 0 and at most 1, not '0'"},
        {{ok, "--a", "1.5"}, "qap-solve: --a takes a number above 0 and at most 1, not '1.5'"},
        {{ok, "--a", "0.2x"}, "qap-solve: --a takes a number above 0 and at most 1, not '0.2x'"},
        {{ok, "--a", "nan"}, "qap-solve: --a takes a number"},
        {{ok, "--iterations", "-1"}, "qap-solve: --iterations takes a whole number from 0 to 1000000, not '-1'"},
        {{ok, "--iterations", "2000000"}, "qap-solve: --iterations takes a whole number"},
        {{ok, "--seed", "abc"}, "qap-solve: --seed takes a whole number from 0 to 2^64-1, not 'abc'"},
        {{ok, "--seed", "18446744073709551616"}, "qap-solve: --seed takes a whole number"},
        {{ok, "--fast"}, "qap-solve: unknown option '--fast'"},
        {{dir.filePath("none.dat")}, dir.filePath("none.dat") + ": cannot be read"},
        {{dir.path()}, dir.path() + ": cannot be read (a folder, not a file)"},
        {{nonNumeric}, nonNumeric + ": line 3: not a whole number: x"},
        {{missing}, missing + ": matrix B has 2 of its 9 entries"},
        {{zero}, zero + ": size 0 is not positive"},
        {{absurd}, absurd + ": size 99999999 is larger than 1000"},
        {{extra}, extra + ": line 6: 1 numbers after the two matrices"},
        {{empty}, empty + ": empty file, no size"},
        {{big}, big + ": entries too large"},
        {{ok, "--solution", badSln}, badSln + ": the permutation costs 6 (its inverse 6), not the stated 5"},
        {{ok, "--solution", wrongSize}, wrongSize + ": size 3 but the instance has size 2"},
        {{ok, "--solution", dir.filePath("none.sln")}, dir.filePath("none.sln") + ": cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const RunResult r = solve(c.args);
        // Every failure exits with 2, writes nothing to standard output and exactly one
        // newline-terminated line to standard error.
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_TRUE(r.err.startsWith(c.says)) << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    }
    // Help is not an error: status 0 and the usage on standard output.
    const RunResult help = solve({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.startsWith("usage: qap-solve FILE.dat"));
}

} // namespace
