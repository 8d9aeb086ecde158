#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QString>

#include "platform/form.h"

namespace shell {

class Lecture;

// What the deck and the title strip know of a slide window: its number and title, the two step
// commands, and the hooks the deck calls as it opens or closes the slide. Everything else about a
// slide belongs to the slide.
class Slide : public platform::Form {
public:
    using Form::Form;

    virtual int number() const = 0;
    // The title strip text when the slide is opened by a click or a slide key; previous-slide may
    // give a slide another title.
    virtual QString title(bool reachedByPrevious = false) const = 0;
    // The counter's last value, and the name of the step the counter stands on ("" where the
    // slide gives none).
    virtual int lastStep() const = 0;
    virtual QString stepName() const { return {}; }
    // Next-step and previous-step.
    virtual void nextProcedure() = 0;
    virtual void reverseProcedure() = 0;

    // Hooks of the deck, after it opened the slide by a slide key (previous: by previous-slide)
    // or by a click, and after a click closed it.
    virtual void afterOpenedByKey(bool /*previous*/) {}
    virtual void afterOpenedByClick() {}
    virtual void afterClosedByClick() {}
};

// Builds slide n (1..20) of a lecture.
using SlideFactory = std::function<std::unique_ptr<Slide>(Lecture&, int)>;

} // namespace shell
