#pragma once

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
    void showTabuSearch();
    void typeTabuComponents();
    void showSimulatedAnnealing();
    void typeAnnealingAnalogy();

    void hideTabuComponents();
    void hideSimulatedAnnealing();
    void hideAnnealingAnalogy();

    // Shows dot(k) and types text into lbl_characteristics(k), widening the bar per letter.
    void typeCharacteristic(int k, const QString& text, double perLetter);
    void hideCharacteristics(int from, int to);
};

} // namespace slides
