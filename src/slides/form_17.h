#pragma once

#include <vector>

#include "slides/slide_form.h"

namespace slides {

// Slide 17: greedy out as a maxmin method. Greedy out played by hand on a 5 × 5 LAP in four
// typed sentences, the paragraph that calls it the choice of the largest of the line minima; a
// second copy with those minima and their largest, the method rated greedy, adaptive and not
// random; three sentences on chance, two sorted copies with the ranked candidates marked, and the
// randomised method rated.
class Form17 final : public SlideForm {
public:
    explicit Form17(shell::Lecture& lecture);

    // Where the cells of the LAP's copies are: element (r, c), both 1..5, is lbl_LAP(index).
    static constexpr int firstCopy(int r, int c) { return 5 * (r - 1) + (c - 1); }
    static constexpr int secondCopy(int r, int c) { return 49 - 5 * (r - 1) - (c - 1); }
    static constexpr int thirdCopy(int r, int c) { return 85 - 5 * (r - 1) - (c - 1); }
    static constexpr int rowMinimum(int r) { return 54 - (r - 1); }
    static constexpr int columnMinimum(int c) { return 59 - (c - 1); }
    static constexpr int kMaxmin = 60;
    // Row r of the rows-sorted copy, its j-th smallest (j = 1..5).
    static int rowSorted(int r, int j);
    // Row m (1..5, from the top) of the columns-sorted copy, column c.
    static int columnSorted(int m, int c);

    // The cells greedy out deletes by hand, in order, at steps 4 and 6; the one step 7 selects;
    // the ones step 8 turns into black boxes (the rest of row 2, then of column 2).
    static const std::vector<int>& deletedAtStep4();
    static const std::vector<int>& deletedAtStep6();
    static constexpr int kSelected = 6;
    static const std::vector<int>& eliminatedAtStep8();
    // The cells marked blue at steps 19 and 20, in order.
    static const std::vector<int>& smallestOfLines();
    static const std::vector<int>& secondSmallestOfLines();

protected:
    void buildControls(platform::Layout& layout) const override;
    Script script() override;

private:
    platform::Control& cell(int k) const { return ctl("lbl_LAP", k); }

    // The cell marks: a deleted number turns orange, a selected cell blue, an eliminated one
    // a solid box in the window-text colour; unmarked gives back the designed look.
    void markDeleted(int k);
    void markSelected(int k);
    void markEliminated(int k);
    void unmark(int k);

    // Marks the cells one at a time, the bar widening after each and a wait between each two.
    void markOneByOne(const std::vector<int>& cells, void (Form17::*mark)(int), double barEach, double wait);
    // Shows the cells one at a time, the bar widening and a wait after each.
    void showOneByOne(const std::vector<int>& cells, double barEach, double wait);
    // Hides the cells; the bar narrows by barEach for each.
    void hideCells(const std::vector<int>& cells, double barEach = 0);
    // Shows the three rating labels, then the three pictures with the bar widening and a wait
    // between each two.
    void rate(int rating, double barEach);
    void unrate(int rating);
    void showFrame(int first, bool visible);

    void showLapMatrix();
    void typeSentence(int k, double barPerLetter);
    void hideSentence(int k, double barWidth);
    void typeRandomEvents();
};

} // namespace slides
