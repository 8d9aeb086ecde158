/*
 * Creates the program's forms and wires them together. It falls back on a recording desktop when
 * none is given, and throws std::logic_error when the factory returns no slide for some number.
 */
#include "shell/lecture.h"

#include <stdexcept>

namespace shell {

Lecture::Lecture(std::unique_ptr<ManipulateDesktop> desktop, const SlideFactory& makeSlide)
    : desktop_(desktop ? std::move(desktop) : std::make_unique<RecordingDesktop>()), forms_(*this)
{
    main_ = std::make_unique<FormMain>(*this);
    for (int n = 1; n <= kSlideCount; ++n) {
        slides_.push_back(makeSlide(*this, n));
        if (!slides_.back()) throw std::logic_error("Lecture: no slide " + std::to_string(n));
    }
    thanks_ = std::make_unique<FormThanks>(screen_);
    // Closing the screen unloads the title strip, and its onUnload runs the shutdown.
    screen_.setCloseHandler([this] { main_->unload(); });
}

Lecture::~Lecture() = default;

void Lecture::start()
{
    screen_.run([this] {
        main_->load();  // the start-up
        main_->show();
        screen_.setFocus(*main_);
    });
}

Slide& Lecture::slide(int n)
{
    // n runs from 1 to 20; at() throws std::out_of_range for any other value.
    return *slides_.at(std::size_t(n - 1));
}

} // namespace shell
