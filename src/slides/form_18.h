#pragma once

#include <array>
#include <vector>

#include "qap/qap.h"
#include "qap/spiral.h"
#include "slides/slide_form.h"

namespace slides {

// Slide 18: the spiral traversal. A 5 x 5 submatrix of products of a row of F and a row of D is
// sorted by sorting its two rows (steps 1-9); its spiral traversal is coloured and given by the
// coordinate equations, and an empty pseudo-permutation grid shows the traversal as arrows
// (10-17); a pseudo-permutation is built in five passes on the grid and read through two pairs
// of sorted rows as two real permutations (18-31).
class Form18 final : public SlideForm {
public:
    explicit Form18(shell::Lecture& lecture);

    // The example: the row of F beside the submatrix and the row of D above it.
    static const std::vector<long long>& rowFactors();
    static const std::vector<long long>& columnFactors();
    // The positions e of the five passes (on free matrices of side 5, 4, 3, 2, 1).
    static const std::array<qap::spiral::Position, 5>& passPositions();

    // One pass of the construction on the grid, as the slide shows it.
    struct Pass {
        qap::spiral::Position e = 0;
        std::vector<qap::spiral::Cell> counted;  // positions 1..e of the free matrix's traversal
        qap::spiral::Cell chosen;                // position e: its row is assigned its column
        std::vector<qap::spiral::Cell> struck;   // the rest of its row, then of its column, still free
        qap::Permutation ppAfter;                // the pseudo-permutation so far (0: not yet assigned)
    };
    static const std::array<Pass, 5>& passes();

    // A permutation grid: the sorted submatrix of a pair of rows, with their row and column
    // numbers; grid 0 is the example's own pair, grid 1 another.
    struct NumberedGrid {
        qap::Permutation rowNumbers, columnNumbers;
    };
    static const std::array<NumberedGrid, 2>& numberedGrids();

    // Control indices of lbl_LAP: the submatrix (0-24), the pseudo-permutation grid (35-59) and
    // the two permutation grids (60-84, and 85-109 numbered backwards), for a cell (1-based).
    static int submatrixCell(qap::spiral::Cell c) { return (c.row - 1) * 5 + (c.col - 1); }
    static int gridCell(qap::spiral::Cell c) { return 35 + submatrixCell(c); }
    static int permutationCell(int grid, qap::spiral::Cell c)
    {
        return grid == 0 ? 60 + submatrixCell(c) : 109 - submatrixCell(c);
    }

    // "p = (4,5,1,-,-)": a pseudo-permutation or permutation, '-' for a row not yet assigned.
    static QString permutationCaption(const qap::Permutation& p);

protected:
    void buildControls(platform::Layout& layout) const override;
    Script script() override;

private:
    enum class Way { Forward, Back };

    // Steps 1-9: the sorted submatrix.
    void showSubmatrix();
    void showFactors();
    void hideFactors();
    void sortColumnFactors();
    void unsortColumnFactors();
    void sortRowFactors();
    void unsortRowFactors();
    void fillSortedSubmatrix();
    void clearSortedSubmatrix();
    // Five factors and their numbers glide to their sorted places (forward) or back.
    void glideFactors(bool columns, Way way);

    // Steps 10-17: the spiral traversal, the equations, the grid and its arrows.
    void markSpiralStart();
    void unmarkSpiralStart();
    void markSpiralRegion();
    void unmarkSpiralRegion();
    void typeEquationHeadings();
    void showCoordinateEquations();
    void hideCoordinateEquations();
    void showPseudoPermutationGrid();
    void hidePseudoPermutationGrid();
    void drawSpiralArrows();
    void hideSpiralArrows();
    void growArrow(int shaft);

    // Steps 18-31: the five passes and the two permutation grids.
    void countSpiralPositions(int pass);
    void clearSpiralPositions(int pass);
    void fixAssignment(int pass);
    void releaseAssignment(int pass);
    void showPermutationGrid(int grid);
    void hidePermutationGrid(int grid);
    void colourPermutationGrid(int grid);
    void clearPermutationGrid(int grid);

    // Types a bullet text k (its bullet dot(k)), the bar widening by barPerLetter a letter.
    void typeLabel(int k, double barPerLetter);
    void hideLabel(int k);

    platform::Control& cell(int m) const { return ctl("lbl_LAP", m); }
};

} // namespace slides
