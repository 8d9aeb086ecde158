#include "slides/form_12.h"

#include "qap/grasp.h"

namespace slides {

using namespace platform;

namespace {

// Black Times New Roman on the grey background: 20.25 bold for the method and its reading,
// 18 bold for the names of the lists.
const Look kWords{.size = 20.25, .bold = true, .colour = col::Black};
const Look kWordsCentred{.size = 20.25, .bold = true, .colour = col::Black, .align = Align::Center};
const Look kListName{.size = 18, .bold = true, .colour = col::Black};
const Look kListNameCentred{.size = 18, .bold = true, .colour = col::Black, .align = Align::Center};

// The construction the slide works through: the third element of the candidate list is chosen,
// it assigns two facilities, and the two left can take the two locations left in two ways.
constexpr std::size_t kChosen = 2;

struct Construction {
    qap::Permutation partial;
    std::vector<qap::grasp::Completion> completions;
};

Construction construction()
{
    namespace g = qap::grasp;
    const qap::grasp::Product chosen = g::candidateList(g::F(), g::D())[kChosen];
    Construction c;
    c.partial = g::assignmentsOf(chosen, int(g::F().size()));
    c.completions = g::completions(g::F(), g::D(), c.partial);
    return c;
}

QString costText(long long cost)
{
    return QStringLiteral("με κόστος %1").arg(cost);
}

// Steps 1 to 10 widen the bar by 1000, the last three by a third of 125.
constexpr double kBarStep = 1000;
constexpr double kBarWordStep = 125.0 / 3;

} // namespace

Form12::Form12(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(12)) {}

void Form12::buildControls(Layout& L) const
{
    const Construction made = construction();

    text(L.label("lbl_grasp", 1298, 0, 10545, 1005,
                 QStringLiteral("Μέθοδος άπληστης τυχαίας προσαρμόσιμης αναζήτησης (greedy randomized adaptive "
                                "search procedure - GRASP)")),
         kWordsCentred);
    L.formula("ole_F", 1920, 1080, 2715, 1725);
    L.formula("ole_D", 7800, 1080, 2715, 1725);
    text(L.label("lbl_decreasing", 510, 2820, 4455, 495, QStringLiteral("φθίνουσα ταξινόμηση του f :")), kListName);
    L.formula("ole_decreasing", 5280, 2850, 7365, 465);
    text(L.label("lbl_increasing", 600, 3270, 4455, 495, QStringLiteral("αύξουσα ταξινόμηση του d :")), kListName);
    L.formula("ole_increasing", 5280, 3330, 7365, 465);
    text(L.label("lbl_products", 180, 3810, 4935, 495, QStringLiteral("γινόμενα ανάλογων στοιχείων :")), kListName);
    L.formula("ole_products", 5130, 3810, 7845, 555);
    text(L.label("lbl_RLC", -30, 4290, 11205, 585,
                 QStringLiteral("περιορισμένη λίστα υποψηφιοτήτων (restricted candidate list - RLC) :")),
         kListNameCentred);
    L.formula("ole_productsSorted", 5100, 4740, 7785, 525);

    L.formula("ole_fd", 150, 5130, 1515, 975);
    text(L.label("lbl_corespond1", 1650, 5160, 8685, 585,
                 QStringLiteral("αντιστοιχεί την εγκατάσταση i στην τοποθεσία k")),
         kWordsCentred);
    text(L.label("lbl_corespond2", 1590, 5580, 8685, 585,
                 QStringLiteral("αντιστοιχεί την εγκατάσταση j στην τοποθεσία l")),
         kWordsCentred);
    text(L.label("lbl_a", 240, 6150, 10365, 495, QStringLiteral("επιλογή ενός από τα an πρώτα στοιχεία της λίστας")),
         kWords);

    // The red 48 covers the list's 48 (its picture draws the list's digits where they stand).
    L.picture("image_48red", 6450, 4845, 375, 270);
    L.formula("ole_f12d43", 180, 6660, 1515, 885);
    text(L.label("lbl_anathesi", 1800, 6990, 2145, 495, QStringLiteral("αναθέσεις")), kWordsCentred);
    L.formula("ole_24", 3930, 7020, 1245, 525);
    text(L.label("lbl_and", 5160, 6990, 885, 495, QStringLiteral("και")), kWordsCentred);
    L.formula("ole_13", 6150, 7020, 1245, 525);
    text(L.label("lbl_p", 8100, 7020, 885, 495, QStringLiteral("p =")), kWordsCentred);
    // The boxes show the locations the two assignments give; the others stay empty.
    for (int k = 0; k < 4; ++k) {
        const int location = made.partial[std::size_t(k)];
        text(L.label({"lbl_permutation", k}, 8970 + 480 * k, 7020, 495, 495,
                     location == 0 ? QString() : QString::number(location)),
             kWordsCentred)
            .setBorderStyle(border::Solid);
    }
    text(L.label("lbl_remain", 60, 7590, 2145, 495, QStringLiteral("απομένουν :")), kWordsCentred);
    L.formula("ole_31", 2280, 7620, 1245, 525);
    L.formula("ole_42", 3540, 7620, 1245, 525);
    text(L.label("lbl_cost1", 4590, 7590, 2955, 495, costText(made.completions.at(0).cost)), kWordsCentred);
    text(L.label("lbl_or", 7230, 7590, 885, 495, QStringLiteral("ή")), kWordsCentred);
    L.formula("ole_32", 7950, 7620, 1245, 525);
    L.formula("ole_41", 9300, 7650, 1245, 525);
    text(L.label("lbl_cost2", 10320, 7620, 3045, 495, costText(made.completions.at(1).cost)), kWordsCentred);

    text(L.label("lbl_localSearch", -30, 8490, 13035, 525,
                 QStringLiteral("τοπική αναζήτηση με αμοιβαία ανταλαγή ζευγών της μετάθεσης που βρέθηκε")),
         kListNameCentred);
    text(L.label("lbl_greedy", 330, 9180, 2145, 495, QStringLiteral("άπληστη")), kWordsCentred);
    text(L.label("lbl_random", 4680, 9150, 2145, 495, QStringLiteral("τυχαία")), kWordsCentred);
    text(L.label("lbl_adaptive", 9750, 9150, 2535, 495, QStringLiteral("προσαρμόσιμη")), kWordsCentred);
}

// Every step shows a group of controls and widens the bar; its way back hides them and narrows
// the bar by as much. Step 9 shows the whole construction: the red 48, the two assignments it
// makes, the permutation so far and the two completions with their costs.
Script Form12::script()
{
    return {
        {1, named(u"η μέθοδος GRASP", reveal({"lbl_grasp"}, widen(kBarStep), reset()))},
        {2, named(u"οι πίνακες F και D", reveal({"ole_F", "ole_D"}, widen(kBarStep)))},
        {3, named(u"φθίνουσα ταξινόμηση των ροών", reveal({"lbl_decreasing", "ole_decreasing"}, widen(kBarStep)))},
        {4, named(u"αύξουσα ταξινόμηση των αποστάσεων", reveal({"lbl_increasing", "ole_increasing"}, widen(kBarStep)))},
        {5, named(u"γινόμενα ανάλογων στοιχείων", reveal({"lbl_products", "ole_products"}, widen(kBarStep)))},
        {6, named(u"η λίστα υποψηφιοτήτων (RLC)", reveal({"lbl_RLC", "ole_productsSorted"}, widen(kBarStep)))},
        {7, named(u"το γινόμενο ως δύο αναθέσεις",
                  reveal({"ole_fd", "lbl_corespond1", "lbl_corespond2"}, widen(kBarStep)))},
        {8, named(u"επιλογή ενός από τα an πρώτα", reveal({"lbl_a"}, widen(kBarStep)))},
        {9, named(u"επιλογή, αναθέσεις και κόστη",
                  reveal({"image_48red", "ole_f12d43", "lbl_anathesi", "ole_24", "lbl_and", "ole_13", "lbl_p",
                          {"lbl_permutation", 0}, {"lbl_permutation", 1}, {"lbl_permutation", 2},
                          {"lbl_permutation", 3}, "lbl_remain", "ole_31", "ole_42", "lbl_cost1", "lbl_or", "ole_32",
                          "ole_41", "lbl_cost2"},
                         widen(kBarStep)))},
        {10, named(u"η φάση τοπικής αναζήτησης", reveal({"lbl_localSearch"}, widen(kBarStep)))},
        {11, named(u"άπληστη", reveal({"lbl_greedy"}, widen(kBarWordStep)))},
        {12, named(u"τυχαία", reveal({"lbl_random"}, widen(kBarWordStep)))},
        {13, named(u"προσαρμόσιμη", reveal({"lbl_adaptive"}, widen(kBarWordStep)))},
    };
}

} // namespace slides
