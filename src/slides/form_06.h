#pragma once

#include <array>
#include <functional>
#include <vector>

#include "slides/slide_form.h"

namespace slides {

// Slide 6: local search. A solution on an objective-function surface, its neighbourhood and a
// search path; the three things that define a local search; pair and cyclic triple exchanges on
// the permutation 1..8 with the sizes of their neighbourhoods; scan order, update rules and the
// closing line.
class Form06 final : public SlideForm {
public:
    explicit Form06(shell::Lecture& lecture);

    // The texts typed into lbl_attribute(0..2) at step 4, in order.
    static const std::array<QString, 3>& attributeTexts();

    // Where the eight boxes of the permutation row stand: place j (0..7) at left 1950 + 480 j,
    // the row at top 2580, or 3330 once the triple exchange is shown.
    static constexpr int kRowLeft = 1950;
    static constexpr int kRowPitch = 480;
    static constexpr int kRowTop = 2580;
    static constexpr int kRowDrop = 750;

protected:
    void buildControls(platform::Layout& layout) const override;
    Script script() override;

private:
    enum class Way { Forward, Back };

    // Boxes of the row exchanging places; the way back runs the same phases with the bar
    // shrinking (a pair exchange is its own inverse, a rotation runs the other way round).
    void swapPair(int x, int y, Way way);
    void rotateTriple(int x, int y, int z, Way way);
    // The three phases: the boxes leave the row (lift -1 rises 600, +1 sinks 600), glide to the
    // left where box target[k] stood, and come back into the row. 300 frames, 4 twips of bar each.
    void exchangeBoxes(const std::vector<platform::Control*>& boxes, const std::vector<int>& target,
                       const std::vector<int>& lift, Way way);
    // Moves controls down (dy > 0) or up in 100 frames; frame i puts each at its start top + dy/100 i.
    void glideTops(const std::vector<platform::Control*>& cs, double dy, const std::function<void(int)>& barFrame);

    platform::Control& box(int k) const { return ctl("lbl_permutation", k); }
    // lbl_p and the eight boxes.
    std::vector<platform::Control*> rowControls() const;
    // The second and third attributes with their bullets, which step 5 moves down.
    std::vector<platform::Control*> lowerAttributes() const;
};

} // namespace slides
