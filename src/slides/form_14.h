#pragma once

#include <vector>

#include "qap/qap.h"
#include "slides/slide_form.h"

namespace slides {

// Slide 14: the representation of the data. The QAP in Kronecker form, min <C, Y> with
// Y = X (x) X; the 9 x 9 matrix C built before the audience from the rows of F (gliding into a
// column of row factors) and of D (into a row of column factors); a permutation p, its matrix X
// and Y = X (x) X.
class Form14 final : public SlideForm {
public:
    explicit Form14(shell::Lecture& lecture);

    // The permutation the slide shows, p(i) = permutation()[i - 1].
    static const qap::Permutation& permutation();

    // Where C's and Y's cells and the factors stand (twips on the slide).
    static constexpr int kCellPitch = 480;
    static constexpr int kGridTop = 5310;
    static constexpr int kCLeft = 1740;
    static constexpr int kYLeft = 8220;
    static constexpr int kRowFactorLeft = 870;   // F's elements in front of C's rows
    static constexpr int kColumnFactorTop = 4410; // D's elements over C's columns

protected:
    void buildControls(platform::Layout& layout) const override;
    Script script() override;

private:
    enum class Way { Forward, Back };

    void typeFlowAndDistance();
    void hideFlowAndDistance();
    // Row `row` (0 ... 2) of F or D glides to its factors, or back into its matrix; after the
    // last row's glide the matrix's numbers and its "F =" or "D =" go (or come back).
    void moveFlowRow(int row, Way way);
    void moveDistanceRow(int row, Way way);
    void glideRow(const char* cells, int row, const std::vector<std::pair<int, int>>& targets, Way way);
    void revealMatrixC();
    void hideMatrixC();
    void typePermutation();
    void hidePermutation();
    void typeMatrixX();
    void hideMatrixX();
    void revealMatrixY();
    void hideMatrixY();

    // "F =", its six numbers and nine cells shown one by one, a wait of 5 after each.
    void typeSmallMatrix(const char* equals, const char* numbers, const char* cells);
    void hideSmallMatrix(const char* equals, const char* numbers, const char* cells);
    // "C =", the 18 numbers and the 81 cells one by one (a wait of 5.5 after each, the bar
    // widening by barPerCell before a cell's wait), then the eight lines together.
    void revealGrid(const char* equals, const char* numbers, const char* cells, int firstLine, double barPerCell);
    void hideGrid(const char* equals, const char* numbers, const char* cells, int firstLine);
};

} // namespace slides
