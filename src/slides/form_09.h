#pragma once

#include <array>

#include "slides/slide_form.h"

namespace slides {

// Slide 9: genetic algorithms. The parts of a genetic algorithm, one line per step down the left
// edge, and three of them on permutations of 1..8: the parents A and B with three genes
// selected, their offspring A' and B' after crossover, and the mutant A'' of A'.
class Form09 final : public SlideForm {
public:
    explicit Form09(shell::Lecture& lecture);

    // The five permutation rows, top to bottom and left to right: A, B, A', B', A''.
    enum Row { A, B, ATint, BTint, AMutant };
    static constexpr int kRows = 5;
    static constexpr int kGenes = 8;
    // The row label of each row.
    static const std::array<const char*, kRows>& rowLabels();
    // The box of lbl_permutation showing position 1..8 of a row.
    static int boxIndex(Row row, int position);
    // The positions whose genes are selected in both parents.
    static constexpr std::array<int, 3> kSelected = {1, 4, 8};

protected:
    void buildControls(platform::Layout& layout) const override;
    Script script() override;

private:
    void showParents();
    void hideParents();
    // Makes the selected genes of A and B opaque (blue) or transparent again.
    void markSelectedGenes(bool opaque);
};

} // namespace slides
