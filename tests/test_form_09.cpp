#include <array>
#include <set>
#include <vector>

#include <QImage>

#include "lecture_fixture.h"
#include "qap/genetic.h"
#include "slides/form_09.h"

using namespace platform;
using slides::Form09;
using qap::genetic::Origin;

namespace {

// How a box shows its gene: the letter of its colour while opaque, '.' while transparent.
QChar colourLetter(const Control& box)
{
    if (!box.opaque()) return u'.';
    switch (box.backColor()) {
    case 0x00FF0000u: return u'b';
    case 0x00FF8080u: return u'l';
    case 0x000000FFu: return u'r';
    default: return u'?';
    }
}

QChar originLetter(Origin o)
{
    switch (o) {
    case Origin::Exchanged: return u'b';
    case Origin::Repaired: return u'l';
    case Origin::Mutated: return u'r';
    case Origin::Kept: break;
    }
    return u'.';
}

QString read(const qap::genetic::Child& c)
{
    QString digits, colours;
    for (std::size_t k = 0; k < c.genes.size(); ++k) {
        digits += QString::number(c.genes[k]);
        colours += originLetter(c.origin[k]);
    }
    return digits + u'/' + colours;
}

// The mutation of the example: positions 5 and 6 of A' exchanged.
constexpr int kMutatedA = 5, kMutatedB = 6;

} // namespace

class Slide9 : public SlideTest {
protected:
    Slide9() : SlideTest(9) { open(); }
    Control& box(Form09::Row r, int pos) { return c("lbl_permutation", Form09::boxIndex(r, pos)); }

    // A row as the slide shows it: "hidden", or its digits from position 1 to 8 and their
    // colours, "53617824/b..b...b". A row shows as a whole or not at all.
    QString row(Form09::Row r)
    {
        const bool shown = c(Form09::rowLabels()[r]).visible();
        QString digits, colours;
        for (int pos = 1; pos <= Form09::kGenes; ++pos) {
            if (box(r, pos).visible() != shown) return QStringLiteral("box %1 shown apart from its row").arg(pos);
            digits += box(r, pos).text();
            colours += colourLetter(box(r, pos));
        }
        return shown ? digits + u'/' + colours : QStringLiteral("hidden");
    }
    qap::Permutation genes(Form09::Row r)
    {
        qap::Permutation p;
        for (int pos = 1; pos <= Form09::kGenes; ++pos) p.push_back(box(r, pos).text().toInt());
        return p;
    }

    // The five rows after step k, computed: the parents as the slide shows them, the offspring
    // by crossover on the genes the slide selects, the mutant by exchanging two genes.
    std::array<QString, 5> expectedRows(int k)
    {
        const qap::Permutation a = genes(Form09::A), b = genes(Form09::B);
        const std::vector<int> selected(Form09::kSelected.begin(), Form09::kSelected.end());
        const auto aTint = qap::genetic::crossover(a, b, selected);
        const auto bTint = qap::genetic::crossover(b, a, selected);
        const auto mutant = qap::genetic::mutate(aTint, kMutatedA, kMutatedB);
        // The parents, before their genes are selected, show no colour at all.
        const auto parent = [&](const qap::Permutation& p) {
            QString digits, colours;
            for (std::size_t i = 0; i < p.size(); ++i) {
                digits += QString::number(p[i]);
                const bool sel = std::find(selected.begin(), selected.end(), int(i + 1)) != selected.end();
                colours += sel && k >= 4 ? u'b' : u'.';
            }
            return digits + u'/' + colours;
        };
        const QString hidden = QStringLiteral("hidden");
        return {k >= 3 ? parent(a) : hidden, k >= 3 ? parent(b) : hidden, k >= 5 ? read(aTint) : hidden,
                k >= 5 ? read(bTint) : hidden, k >= 7 ? read(mutant) : hidden};
    }
    void expectRows(int k, const char* way)
    {
        const std::array<QString, 5> want = expectedRows(k);
        for (int r = 0; r < Form09::kRows; ++r)
            EXPECT_EQ(row(Form09::Row(r)), want[std::size_t(r)])
                << way << " step " << k << ", row " << Form09::rowLabels()[std::size_t(r)];
    }
};

TEST_F(Slide9, OpensWithItsTitle)
{
    EXPECT_EQ(title(), QStringLiteral("Ευρετικές μέθοδοι (heuristics) - Γενετικοί αλγόριθμοι"));
}

// After a walk to the idle end and back past the floor, a second pass counts from the reset
// width again.
TEST_F(Slide9, ASecondPassCountsFromTheResetWidthAgain)
{
    steps(11);
    backSteps(12);
    EXPECT_EQ(step(), -1);
    steps(2);
    steps(9);
    EXPECT_EQ(bar(), 10140);
}

TEST_F(Slide9, TheRowsReadAsComputedAfterEveryStepForwardAndBack)
{
    // The worked example itself, as the slide lays it out.
    EXPECT_EQ(genes(Form09::A), (qap::Permutation{5, 3, 6, 1, 7, 8, 2, 4}));
    EXPECT_EQ(genes(Form09::B), (qap::Permutation{3, 1, 7, 8, 6, 5, 4, 2}));
    for (int k = 0; k <= 9; ++k) {
        if (k > 0) nextStep();
        expectRows(k, "forward");
        // The offspring keep their designed colours in every state, shown or not.
        for (int pos = 1; pos <= 8; ++pos) {
            EXPECT_EQ(colourLetter(box(Form09::ATint, pos)), u"bl.b.llb"[pos - 1]);
            EXPECT_EQ(colourLetter(box(Form09::AMutant, pos)), u"bl.brrlb"[pos - 1]);
        }
    }
    for (int k = 8; k >= 0; --k) {
        previousStep();
        expectRows(k, "back to");
    }
    // The rows the last step showed, as literals.
    steps(9);
    EXPECT_EQ(row(Form09::ATint), "35687142/bl.b.llb");
    EXPECT_EQ(row(Form09::BTint), "58716324/bl.b.llb");
    EXPECT_EQ(row(Form09::AMutant), "35681742/bl.brrlb");
}

TEST_F(Slide9, GoingBackFromTheSelectionLeavesTheParentsWithoutColour)
{
    steps(4);
    previousStep();
    EXPECT_EQ(row(Form09::A), "53617824/........");
    EXPECT_EQ(row(Form09::B), "31786542/........");
    EXPECT_FALSE(c("lbl_genes").visible());
    nextStep();
    std::set<int> coloured;
    for (int k = 0; k < 40; ++k)
        if (c("lbl_permutation", k).visible() && c("lbl_permutation", k).opaque()) coloured.insert(k);
    EXPECT_EQ(coloured, (std::set<int>{0, 3, 7, 8, 12, 15}));
}

TEST_F(Slide9, WhatEachStepShowsAndItsWayBackHides)
{
    const auto boxes = [](int from, int to) {
        std::set<QString> s;
        for (int k = from; k <= to; ++k) s.insert(QStringLiteral("lbl_permutation(%1)").arg(k));
        return s;
    };
    std::vector<std::set<QString>> added = {
        {},
        {"lbl_geneticAlgorithms", "lbl_textGA"},
        {"lbl_algorithm1", "image_population"},
        {"lbl_algorithm2", "lbl_Α", "lbl_B"},
        {"lbl_genes"},
        {"lbl_algorithm3", "lbl_A_tint", "lbl_B_tint"},
        {"lbl_algorithm4"},
        {"lbl_algorithm5", "lbl_A_mutant"},
        {"lbl_algorithm6"},
        {"lbl_algorithm7"},
    };
    for (const QString& b : boxes(0, 15)) added[3].insert(b);
    for (const QString& b : boxes(16, 31)) added[5].insert(b);
    for (const QString& b : boxes(32, 39)) added[7].insert(b);
    std::vector<std::set<QString>> shown(10);
    for (int k = 1; k <= 9; ++k) {
        shown[std::size_t(k)] = shown[std::size_t(k - 1)];
        shown[std::size_t(k)].insert(added[std::size_t(k)].begin(), added[std::size_t(k)].end());
    }
    EXPECT_EQ(visibleOwn(), shown[0]);
    ASSERT_NO_FATAL_FAILURE(
        forwardThrough(1, 9, [&](int k) { EXPECT_EQ(visibleOwn(), shown[std::size_t(k)]) << "forward to " << k; }));
    EXPECT_EQ(shown[9].size(), 56u) << "every control of the slide but the furniture";
    ASSERT_NO_FATAL_FAILURE(
        backThrough(8, 0, [&](int k) { EXPECT_EQ(visibleOwn(), shown[std::size_t(k)]) << "back to " << k; }));
}

TEST_F(Slide9, RowLabelsKeepTheirLettersAndTheDefaultTextColour)
{
    const std::array<const char*, 5> captions = {"Α", "B", "A'", "B'", "A''"};
    for (int r = 0; r < Form09::kRows; ++r) {
        const Control& l = c(Form09::rowLabels()[std::size_t(r)]);
        EXPECT_EQ(l.text(), QString::fromUtf8(captions[std::size_t(r)]));
        EXPECT_EQ(l.foreColor(), 0x80000012u);
    }
    // The first label's name and caption are the Greek capital alpha, the others Latin letters.
    EXPECT_EQ(c("lbl_Α").text().front().unicode(), 0x0391);
    EXPECT_EQ(c("lbl_B").text().front().unicode(), u'B');
}

TEST_F(Slide9, RendersThePopulationAndTheColouredGenes)
{
    steps(7);
    const Picture pic = picture(2048);
    EXPECT_EQ(pic.at(12800, 3000), QColor(0xFD, 0x58, 0x00)) << "background";
    // The middles of a selected gene of A (blue), a repaired one of A' (light blue) and a mutated
    // one of A'' (red), away from their digits.
    EXPECT_EQ(pic.at(4860 + 60, 4410 + 60), QColor(0, 0, 0xFF));
    EXPECT_EQ(pic.at(4860 + 480 + 60, 6180 + 60), QColor(0x80, 0x80, 0xFF));
    EXPECT_EQ(pic.at(4860 + 4 * 480 + 60, 7770 + 60), QColor(0xFF, 0, 0));
    // The population: dark box borders and digits in every seventh of the picture's height.
    for (int band = 0; band < 7; ++band) {
        const int top = 1770 + band * 1965 / 7, bottom = 1770 + (band + 1) * 1965 / 7;
        const int dark = pic.count(7470, top, 2625, bottom - top, 8, Picture::dark);
        EXPECT_GT(dark, 20) << "row " << band;
    }
}
