// The library reader: every instance and solution of data/qaplib reads, every best known
// solution reaches its value, and malformed files give one line naming the file and the fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "qap/qaplib.h"

namespace fs = std::filesystem;

namespace {

// Rooted at the LECTURE_SOURCE_DIR macro, which the build must define; every file these tests read
// sits in this one directory.
const fs::path kLibrary = fs::path(LECTURE_SOURCE_DIR) / "data" / "qaplib";

TEST(Qaplib, EveryInstanceReadsAndEverySolutionReachesItsValue)
{
    int instances = 0, solutions = 0;
    // Names of instances whose solution changed when read against the instance: its permutation in
    // `inverted`, its stated value in `corrected`.
    std::set<std::string> inverted, corrected;
    for (const auto& e : fs::directory_iterator(kLibrary)) {
        // Only .dat files count as instances, so the .sln files in the same directory are skipped
        // here.
        if (e.path().extension() != ".dat") continue;
        SCOPED_TRACE(e.path().filename().string());
        const qap::Instance inst = qap::readInstance(e.path().string());
        ++instances;
        EXPECT_EQ(inst.name, e.path().stem().string());
        ASSERT_EQ(inst.a.size(), std::size_t(inst.n));
        ASSERT_EQ(inst.b.size(), std::size_t(inst.n));
        // A solution shares its instance's stem, and an instance without one is counted only among
        // the instances.
        fs::path sln = e.path();
        sln.replace_extension(".sln");
        if (!fs::exists(sln)) continue;
        // Each solution is read twice, once on its own and once against the instance, so comparing
        // the two shows what reading against the instance changed.
        const qap::Solution plain = qap::readSolution(sln.string());
        const qap::Solution s = qap::readSolution(sln.string(), &inst);
        ++solutions;
        // The value read against the instance must equal the recomputed objective of its
        // permutation.
        EXPECT_EQ(qap::objective(inst.a, inst.b, s.p), s.value);
        if (s.p != plain.p) inverted.insert(inst.name);
        if (s.value != plain.value) corrected.insert(inst.name);
    }
    // These counts pin the directory's contents: adding or removing a .dat or .sln file changes
    // them.
    EXPECT_EQ(instances, 139);
    EXPECT_EQ(solutions, 128);
    EXPECT_EQ(inverted.size(), 8u) << "eight permutations are stored as their inverse";
    EXPECT_EQ(corrected, (std::set<std::string>{"kra32"})) << "kra32's permutation reaches 88700, below its 88900";
}

TEST(Qaplib, TheLibrarysQuirksAreRead)
{
    const qap::Instance kra = qap::readInstance((kLibrary / "kra32.dat").string());
    EXPECT_EQ(qap::readSolution((kLibrary / "kra32.sln").string(), &kra).value, 88700);
    // ste36a separates its places with commas; tai40a counts them from 0.
    const qap::Solution ste = qap::readSolution((kLibrary / "ste36a.sln").string());
    EXPECT_EQ(ste.p.front(), 35);
    const qap::Solution tai = qap::readSolution((kLibrary / "tai40a.sln").string());
    EXPECT_EQ(tai.p.front(), 11);
    // The places of the zero-based file must form a permutation like those of every other file.
    EXPECT_TRUE(qap::isPermutation(tai.p));
    // The esc8 files have a second number on the size's line.
    EXPECT_EQ(qap::readInstance((kLibrary / "esc8e.dat").string()).n, 8);
}

TEST(Qaplib, MalformedFilesGiveOneLineNamingFileAndFault)
{
    // Each message must match exactly, file name first, since a malformed file must name both the
    // file and the fault.
    const struct {
        const char* text;
        const char* error;
    } instances[] = {
        {"", "x.dat: empty file, no size"},
        {"0\n", "x.dat: size 0 is not positive"},
        {"-3\n", "x.dat: size -3 is not positive"},
        {"100000\n", "x.dat: size 100000 is larger than 1000"},
        {"2\n0 1\n1 x\n", "x.dat: line 3: not a whole number: x"},
        {"2\n0 1.5\n", "x.dat: line 2: not a whole number: 1.5"},
        {"2\n0 1\n1 0\n0 2\n", "x.dat: matrix B has 2 of its 4 entries"},
        {"2\n0 1\n", "x.dat: matrix A has 2 of its 4 entries"},
        {"2\n0 1 1 0\n0 2 2 0\n7\n", "x.dat: line 4: 1 numbers after the two matrices"},
        {"1\n99999999999999999999 0\n", "x.dat: line 2: number out of range: 99999999999999999999"},
        {"1\n1000000000\n1\n", "x.dat: line 2: entry 1000000000 is beyond +-100000000"},
    };
    for (const auto& c : instances) {
        try {
            qap::parseInstance(c.text, "x.dat");
            // Reached only if the parser accepted the text instead of throwing ReadError.
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const qap::ReadError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
            // One line only: no message may contain a newline.
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
        }
    }
    // Here both matrices are symmetric with zero diagonals, so either permutation of 2 costs 1·3 +
    // 1·3 = 6, hence the stated 6 in the rows below and the refusal of a stated 5.
    const qap::Instance two = qap::parseInstance("2\n0 1\n1 0\n0 3\n3 0\n", "two.dat");
    const struct {
        const char* text;
        const char* error;
    } solutions[] = {
        {"3 6\n1 2 3\n", "x.sln: size 3 but the instance has size 2"},
        {"2\n", "x.sln: no value after the size"},
        {"2 6\n1\n", "x.sln: 1 numbers where the permutation has 2"},
        {"2 6\n1 1\n", "x.sln: the places are not a permutation of 1..2"},
        {"2 6\n1 3\n", "x.sln: line 2: 3 is not a place of 1..2"},
        {"2 5\n1 2\n", "x.sln: the permutation costs 6 (its inverse 6), not the stated 5"},
    };
    for (const auto& c : solutions) {
        try {
            qap::parseSolution(c.text, "x.sln", &two);
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const qap::ReadError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
    try {
        qap::readInstance("/nonexistent/none.dat");
        ADD_FAILURE();
    } catch (const qap::ReadError& e) {
        // rfind at position 0 checks only the prefix, so whatever the reader appends after "cannot
        // be read" may vary.
        EXPECT_EQ(std::string(e.what()).rfind("/nonexistent/none.dat: cannot be read", 0), 0u) << e.what();
    }
}

} // namespace
