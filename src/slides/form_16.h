#pragma once

#include "slides/slide_form.h"

namespace slides {

// Slide 16: the QAP as n² linear assignment problems. The 9 × 9 matrix C with its n⁴ note, four
// sentences on the part of the truth each block holds, and the bottom-right block lifted out of C
// as a 3 × 3 LAP of its own beside the three properties of the method.
class Form16 final : public SlideForm {
public:
    explicit Form16(shell::Lecture& lecture);

    // The cell of C in display row r and column c (both 1..9): lbl_C(element(r, c)), numbered
    // block by block, each block row by row.
    static constexpr int element(int r, int c)
    {
        return 27 * ((r - 1) / 3) + 9 * ((c - 1) / 3) + 3 * ((r - 1) % 3) + (c - 1) % 3;
    }
    // Where that cell stands in C.
    static constexpr int cellLeft(int c) { return 960 + 480 * (c - 1); }
    static constexpr int cellTop(int r) { return 480 + 480 * (r - 1); }

    // The lifted block, elements 72 ... 80, and where it stands after frame i of 100 of its lift.
    static constexpr int kBlockFirst = 72;
    static double liftedSize(int i) { return 495 + 3.0 * i; }
    static double liftedLeft(int blockCol, int i);  // blockCol 0..2
    static double liftedTop(int blockRow, int i);   // blockRow 0..2

protected:
    void buildControls(platform::Layout& layout) const override;
    Script script() override;

private:
    void showMatrixC();
    // Frame i of the lift (0 = home in C, 100 = in its frame).
    void placeBlock(int i);
    void liftSubmatrix();
    void lowerSubmatrix();
};

} // namespace slides
