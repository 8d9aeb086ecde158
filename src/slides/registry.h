#pragma once

#include <memory>

namespace shell {
class Lecture;
class Slide;
}

namespace slides {

class SlideForm;

// Builds slide n (1..20): the lecture's slide factory.
std::unique_ptr<shell::Slide> makeSlide(shell::Lecture& lecture, int n);

} // namespace slides
