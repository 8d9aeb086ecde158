#pragma once

#include <array>

#include "slides/slide_form.h"

namespace slides {

// Slide 8: tabu search and simulated annealing.
class Form08 final : public SlideForm {
public:
    explicit Form08(shell::Lecture& lecture);

protected:
    void buildControls(platform::Layout& layout) const override;
    Script script() override;

private:
    // Shows dot(k) and types texts[k - first] into lbl_characteristics(k) for each text, the bar
    // widening by barPerLetter after every letter.
    template <std::size_t N>
    void typeItems(int first, const std::array<QString, N>& texts, double barPerLetter);
    void hideItems(int from, int to);
};

} // namespace slides
