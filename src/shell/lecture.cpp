#include "shell/lecture.h"

#include "slides/registry.h"
#include "slides/slide_form.h"

namespace shell {

Lecture::Lecture(std::unique_ptr<ManipulateDesktop> desktop)
    : desktop_(desktop ? std::move(desktop) : std::make_unique<RecordingDesktop>()), forms_(*this)
{
    main_ = std::make_unique<FormMain>(*this);
    for (int n = 1; n <= kSlideCount; ++n) slides_.push_back(slides::makeSlide(*this, n));
    thanks_ = std::make_unique<FormThanks>(screen_);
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

slides::SlideForm& Lecture::slide(int n)
{
    return *slides_.at(std::size_t(n - 1));
}

} // namespace shell
