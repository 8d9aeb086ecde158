#pragma once

#include <array>

#include "slides/slide_form.h"

namespace slides {

// Slide 10: ant systems. How ants lay pheromone trails; the correspondence between an ant colony
// and an optimisation method, typed in with double-headed arrows growing between its two sides;
// a 4 x 4 pheromone matrix at all ones, two ants' solutions with their objective values, and the
// pheromone each adds on its assignments, more for the better one.
class Form10 final : public SlideForm {
public:
    explicit Form10(shell::Lecture& lecture);

    // Where a growing arrow starts (the centre of its place) and how it ends.
    static constexpr int kArrowStartLeft = 6570;
    static constexpr int kArrowEndLeft = 6170;
    static constexpr int kArrowWidth = 840;
    static constexpr int kArrowFrames = 100;

    // The cells each ant's pheromone marks, and the caption they then show.
    struct Deposit {
        std::array<int, 4> cells;
        const char* caption;
        platform::OleColor colour;
    };
    static const std::array<Deposit, 2>& deposits();

protected:
    void buildControls(platform::Layout& layout) const override;
    Script script() override;

private:
    void typeCorrespondences();
    void hideCorrespondences();
    // Types a label's own caption into it again, letter by letter.
    void retype(platform::Control& label);
    void growArrow(platform::Control& arrow);
    void showPheromoneMatrix();
    void hidePheromoneMatrix();
    // Ant r's pheromone on its cells, or taken off again (caption "1", transparent).
    void setPheromone(int r, bool deposited);
};

} // namespace slides
