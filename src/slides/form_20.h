#pragma once

#include "slides/slide_form.h"

namespace slides {

// Slide 20: numerical results. Six texts typed one after the other and three charts of the
// lecture's algorithm on QAPLIB, drawn from the experiment's results (pictures/form_20).
class Form20 final : public SlideForm {
public:
    explicit Form20(shell::Lecture& lecture);

protected:
    void buildControls(platform::Layout& layout) const override;
    Script script() override;

private:
    // Types a label's text in, the bar widening by 25 after every letter.
    void typeFinding(const char* name, int index, const QString& text);
    // The way back of a typing step: the label hidden, the bar set to the width before it.
    Step finding(const char* name, int index, const QString& text, int barBefore);
};

} // namespace slides
