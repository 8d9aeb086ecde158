#include "slides/form_05.h"

namespace slides {

using namespace platform;

Form05::Form05(shell::Lecture& lecture) : SlideForm(lecture, slideSpec(5)) {}

void Form05::buildControls(Layout& L) const
{
    // The divider between the two halves of the slide.
    L.line("line_centerBlack", 6570, 0, 6570, 9750).setBorderWidth(5);
    L.line("line_centerWhite", 6510, 0, 6510, 9750).setBorderWidth(5).setBorderColor(col::White);
}

void Form05::afterOpenedByClick()
{
    ctl("line_centerBlack").show();
    ctl("line_centerWhite").show();
}

void Form05::afterClosedByClick()
{
    ctl("line_centerBlack").hide();
    ctl("line_centerWhite").hide();
}

} // namespace slides
