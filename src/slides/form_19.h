#pragma once

#include <array>
#include <vector>

#include "qap/qap.h"
#include "slides/slide_form.h"

namespace slides {

// Slide 19: the lecture's algorithm on the 3 x 3 example of slide 14.
// The traversal phase (steps 1-16): F and D, the indices of their rows sorted by value (Fsi and
// Dsi), the pseudo-permutation grid, and the pairs of sorted rows gliding around the
// representative grid, each with the permutation it reads and its row of the results table.
// The iteration phase (17-24): a random greedy-out pseudo-permutation, the three representatives
// marked in the table and numbered, the grid applied to each in turn, and the local search.
class Form19 final : public SlideForm {
public:
    explicit Form19(shell::Lecture& lecture);

    // The rows of Fsi and of Dsi as the slide writes them (row r at [r - 1]).
    static const std::array<qap::Permutation, 3>& fsi();
    static const std::array<qap::Permutation, 3>& dsi();
    // The pseudo-permutation of the traversal phase, (2,1,3), and the random greedy one of the
    // iteration phase, (3,1,2): row r of the grid has its orange cell in column pp(r).
    static const qap::Permutation& traversalPseudoPermutation();
    static const qap::Permutation& iterationPseudoPermutation();

    // One row of the results table: the pair (row i of Fsi, row j of Dsi), its permutation and
    // the cost printed for it, as the slide writes them.
    struct Result {
        int i = 0, j = 0;
        qap::Permutation p;
        long long cost = 0;
    };
    static const std::array<Result, 9>& results();
    // "(1,1)       p = (3,1,2)       58": the pair, seven spaces, the permutation, seven spaces,
    // the cost.
    static QString resultCaption(const Result& r);
    // "p = (3,1,2)".
    static QString permutationCaption(const qap::Permutation& p);
    // The rows of the table whose pairs are the representatives, in the order they are marked.
    static const std::array<int, 3>& representatives();

protected:
    void buildControls(platform::Layout& layout) const override;
    Script script() override;

private:
    // A row of Fsi or of Dsi (row 1..3), as three labels that glide into the representative
    // grid's frame and back.
    struct SortedRow {
        bool ofFsi = true;
        int row = 1;
    };
    enum class Way { In, Out };

    // Types a label's designed caption into it, the bar widening by barPerLetter a letter.
    void typeCaption(const platform::Name& label, double barPerLetter);
    // A step that types a label, and whose way back hides it and sets the bar to a width.
    Step typedStep(const platform::Name& label, double barPerLetter, int barBack);

    // Steps 1-8: the input matrices, Fsi and Dsi, the pseudo-permutation grid.
    void showInputMatrices();
    void hideInputMatrices();
    void showSortedIndices();
    void hideSortedIndices();
    void showPseudoPermutationFrame();
    void hidePseudoPermutationFrame();
    void colourPseudoPermutation();
    void clearPseudoPermutation();

    // Steps 9-16: the rows glide, the results table is written.
    void glide(const std::vector<SortedRow>& rows, Way way, double barPerFrame);
    // The rows of pair `from` that the pair `to` does not share leave together; then its new
    // rows arrive one after the other, the row of Fsi first.
    void changePair(int fromResult, int toResult, double barPerFrame);
    void showFirstResult();
    void hideFirstResult();
    void showResult(int k, double barPerFrame);
    void backToResult(int k, double barPerFrame);
    void emptyRepresentative();
    void restoreResult21();
    void showRemainingResults();
    void hideRemainingResults();
    void redrawRules();

    // Steps 17-24: the iteration phase.
    void showRandomGreedyGrid();
    void markRepresentative(int r);
    void unmarkRepresentative(int r);
    void applyToRepresentatives();

    platform::Control& cell(int m) const { return ctl("lbl_F", m); }
    platform::Control& sortedLabel(SortedRow r, int c) const;
};

} // namespace slides
