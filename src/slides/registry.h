#pragma once

#include <memory>

namespace shell {
class Lecture;
}

namespace slides {

class SlideForm;

// Builds slide n (1..20).
std::unique_ptr<SlideForm> makeSlide(shell::Lecture& lecture, int n);

} // namespace slides
