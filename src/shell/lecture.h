#pragma once

#include <memory>
#include <vector>

#include "platform/screen.h"
#include "shell/form_thanks.h"
#include "shell/formmain.h"
#include "shell/manipulate_desktop.h"
#include "shell/manipulate_forms.h"
#include "shell/slide.h"

namespace shell {

inline constexpr int kSlideCount = 20;

// The whole program without its window: the screen, the title strip, the twenty slides, the
// closing banner, the deck and the desktop. The slides come from the factory given. start() is
// the start-up; closing the main window (a Close input) runs the shutdown.
class Lecture {
public:
    Lecture(std::unique_ptr<ManipulateDesktop> desktop, const SlideFactory& makeSlide);
    ~Lecture();
    Lecture(const Lecture&) = delete;
    Lecture& operator=(const Lecture&) = delete;

    void start();

    platform::Screen& screen() { return screen_; }
    FormMain& main() { return *main_; }
    FormThanks& thanks() { return *thanks_; }
    ManipulateForms& forms() { return forms_; }
    ManipulateDesktop& desktop() { return *desktop_; }
    // Slide n, 1..20.
    Slide& slide(int n);

private:
    platform::Screen screen_;
    std::unique_ptr<ManipulateDesktop> desktop_;
    ManipulateForms forms_;
    std::unique_ptr<FormMain> main_;
    std::vector<std::unique_ptr<Slide>> slides_;
    std::unique_ptr<FormThanks> thanks_;
};

} // namespace shell
