#include "slides/form_09.h"

namespace slides {

using namespace platform;

namespace {

// The colours a permutation box may show while opaque.
constexpr OleColor kBlue = col::Blue;
constexpr OleColor kLightBlue = 0x00FF8080u;
constexpr OleColor kRed = col::Red;

// One permutation row: its label, and its eight boxes from position 1 to 8. The digits and
// colours are those of the worked example: 'b' blue (a selected gene, exchanged in the
// offspring), 'l' light blue (a gene repaired after the crossover), 'r' red (the mutation),
// '.' transparent.
struct RowDesign {
    const char* label;
    const char* caption;
    int labelLeft, labelTop;
    int firstBox;   // the box at position 1
    int boxStride;  // the index step from one position to the next
    int left, top;  // of the box at position 1
    const char* digits;
    const char* colours;
};
// Box indices: A 0..7 from the left, the other rows numbered from the right.
constexpr std::array<RowDesign, Form09::kRows> kRowDesigns = {{
    {"lbl_Α", "Α", 5220, 3930, 0, +1, 4860, 4410, "53617824", "b..b...b"},
    {"lbl_B", "B", 9450, 3930, 15, -1, 9090, 4410, "31786542", "b..b...b"},
    {"lbl_A_tint", "A'", 5190, 5700, 23, -1, 4860, 6180, "35687142", "bl.b.llb"},
    {"lbl_B_tint", "B'", 9420, 5700, 31, -1, 9090, 6180, "58716324", "bl.b.llb"},
    {"lbl_A_mutant", "A''", 5190, 7290, 39, -1, 4860, 7770, "35681742", "bl.brrlb"},
}};
constexpr int kBoxSize = 495;
constexpr int kBoxPitch = 480;

// Each step widens the bar by this much (nine steps: 10125 in all).
constexpr double kBarPerStep = 1125;

// Times New Roman on the orange background: black texts, the row labels in the labels' own
// default colour.
const Look kHeading{.size = 20.25, .bold = true, .colour = col::Black, .align = Align::Center};
const Look kLine{.size = 18, .bold = true, .colour = col::Black};
const Look kRowLabel{.size = 20.25, .bold = true, .colour = sys::ButtonText};
const Look kBox{.size = 20.25, .bold = true, .colour = sys::WindowText, .align = Align::Center};

} // namespace

Form09::Form09(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(9)) {}

const std::array<const char*, Form09::kRows>& Form09::rowLabels()
{
    static const std::array<const char*, kRows> labels = {kRowDesigns[0].label, kRowDesigns[1].label,
                                                          kRowDesigns[2].label, kRowDesigns[3].label,
                                                          kRowDesigns[4].label};
    return labels;
}

int Form09::boxIndex(Row row, int position)
{
    const RowDesign& r = kRowDesigns[std::size_t(row)];
    return r.firstBox + r.boxStride * (position - 1);
}

void Form09::buildControls(Layout& L) const
{
    text(L.label("lbl_geneticAlgorithms", 1305, 150, 10545, 555,
                 QStringLiteral("Γενετικοί αλγόριθμοι (genetic algorithms - GA)")),
         kHeading);
    text(L.label("lbl_textGA", 210, 930, 12555, 465,
                 QStringLiteral("Έμπνευση από τη διαδικασία της φυσικής επιλογής και της εξέλιξης των ειδών")),
         kLine);
    text(L.label("lbl_algorithm1", 240, 2370, 4035, 465, QStringLiteral("αρχικός πληθυσμός")), kLine);
    L.picture("image_population", 7470, 1770, 2625, 1965);
    text(L.label("lbl_algorithm2", 240, 4320, 4035, 465, QStringLiteral("επιλογή ζευγών ατόμων")), kLine);
    text(L.label("lbl_genes", 240, 4830, 4035, 465, QStringLiteral("επιλογή γονιδίων")), kLine);
    text(L.label("lbl_algorithm3", 240, 5910, 4035, 1005, QStringLiteral("διασταύρωση και παραγωγή απογόνων")), kLine);
    text(L.label("lbl_algorithm4", 240, 7050, 4155, 465, QStringLiteral("καιάδας και επόμενη γενιά")), kLine);
    text(L.label("lbl_algorithm5", 240, 7860, 3375, 465, QStringLiteral("μεταλλάξεις")), kLine);
    text(L.label("lbl_algorithm6", 240, 8490, 3855, 465, QStringLiteral("κριτήριο τερματισμού")), kLine);
    text(L.label("lbl_algorithm7", 240, 9090, 2505, 465, QStringLiteral("περιοδείες")), kLine);

    for (const RowDesign& r : kRowDesigns)
        text(L.label(r.label, r.labelLeft, r.labelTop, 765, 525, QString::fromUtf8(r.caption)), kRowLabel);

    // The forty boxes in index order; each row's place and look comes from its design.
    std::array<const RowDesign*, 40> rowOf{};
    std::array<int, 40> positionOf{};
    for (const RowDesign& r : kRowDesigns)
        for (int pos = 1; pos <= kGenes; ++pos) {
            const int k = r.firstBox + r.boxStride * (pos - 1);
            rowOf[std::size_t(k)] = &r;
            positionOf[std::size_t(k)] = pos;
        }
    for (int k = 0; k < 40; ++k) {
        const RowDesign& r = *rowOf[std::size_t(k)];
        const std::size_t j = std::size_t(positionOf[std::size_t(k)] - 1);
        Control& box = text(L.label({"lbl_permutation", k}, r.left + kBoxPitch * int(j), r.top, kBoxSize, kBoxSize,
                                    QString(QLatin1Char(r.digits[j]))),
                            kBox)
                           .setBorderStyle(border::Solid);
        switch (r.colours[j]) {
        case 'b': box.setOpaque(true).setBackColor(kBlue); break;
        case 'l': box.setOpaque(true).setBackColor(kLightBlue); break;
        case 'r': box.setOpaque(true).setBackColor(kRed); break;
        default: break;
        }
    }
}

// Step 1: the heading and its line; 2: the initial population; 3: the parents A and B, their
// boxes all transparent; 4: the selected genes coloured; 5: the offspring A' and B'; 6: the pit
// and the next generation; 7: the mutant A''; 8: the termination criterion; 9: the tours.
// Every step widens the bar by 1125 and its way back narrows it by as much.
Script Form09::script()
{
    const BarMove bar = widen(kBarPerStep);
    std::vector<Name> offspring = {"lbl_algorithm3", "lbl_A_tint", "lbl_B_tint"};
    for (int k = 16; k <= 31; ++k) offspring.emplace_back("lbl_permutation", k);
    std::vector<Name> mutation = {"lbl_algorithm5", "lbl_A_mutant"};
    for (int k = 32; k <= 39; ++k) mutation.emplace_back("lbl_permutation", k);
    return {
        {1, named(u"γενετικοί αλγόριθμοι", reveal({"lbl_geneticAlgorithms", "lbl_textGA"}, bar, reset()))},
        {2, named(u"αρχικός πληθυσμός", reveal({"lbl_algorithm1", "image_population"}, bar))},
        {3, named(u"επιλογή ζευγών ατόμων: A και B", {[this] { showParents(); }, [this] { hideParents(); }})},
        {4, named(u"επιλογή γονιδίων",
                  {[this] {
                       ctl("lbl_genes").show();
                       markSelectedGenes(true);
                       widenBar(kBarPerStep);
                   },
                   [this] {
                       ctl("lbl_genes").hide();
                       markSelectedGenes(false);
                       narrowBar(kBarPerStep);
                   }})},
        {5, named(u"διασταύρωση: οι απόγονοι A' και B'", reveal(offspring, bar))},
        {6, named(u"καιάδας και επόμενη γενιά", reveal({"lbl_algorithm4"}, bar))},
        {7, named(u"μετάλλαξη του A' σε A''", reveal(mutation, bar))},
        {8, named(u"κριτήριο τερματισμού", reveal({"lbl_algorithm6"}, bar))},
        {9, named(u"περιοδείες", reveal({"lbl_algorithm7"}, bar))},
    };
}

void Form09::showParents()
{
    show({"lbl_algorithm2", rowLabels()[A], rowLabels()[B]});
    // The selected genes stand blue in the design; they are coloured only at the next step.
    for (int k = 0; k <= 15; ++k) ctl("lbl_permutation", k).setOpaque(false).show();
    widenBar(kBarPerStep);
}

void Form09::hideParents()
{
    hide({"lbl_algorithm2", rowLabels()[A], rowLabels()[B]});
    for (int k = 0; k <= 15; ++k) ctl("lbl_permutation", k).hide();
    narrowBar(kBarPerStep);
}

void Form09::markSelectedGenes(bool opaque)
{
    for (Row row : {A, B})
        for (int pos : kSelected) ctl("lbl_permutation", boxIndex(row, pos)).setOpaque(opaque);
}

} // namespace slides
