#pragma once

#include <cstdint>

#include <QString>

namespace platform {
class Form;
}

namespace shell {

class Lecture;
class Slide;

// Geometry of the deck, in twips.
inline constexpr int kOpenLeft = 2100;
inline constexpr int kOpenTop = 1230;
inline constexpr int kOpenWidth = 13140;
inline constexpr int kOpenHeight = 10170;
inline constexpr int kThumbSize = 900;
inline constexpr int kZoomFrames = 100;

struct Point {
    int x = 0, y = 0;
};

// The thumbnail corner of a slide, derived from its window name ("form_" and two digits):
// the last two characters give the number n and the row k = n mod 10 (10 for 0); compared as
// text with "10" they give the column.
Point thumbnailOf(const QString& formName);

// The deck: which slide was navigated to last, whether one is open, and the zoom that opens and
// closes slides.
class ManipulateForms {
public:
    explicit ManipulateForms(Lecture& lecture) : lecture_(lecture) {}

    void placeForm(platform::Form& form, std::int16_t left, std::int16_t top, std::int16_t height,
                   std::int16_t width);
    void restackForms();
    void zoomIn(Slide& slide);
    void zoomOut(Slide& slide);
    void nextSlide();
    void previousSlide();
    // A press that reached a slide's own surface: an open slide (or one in the middle of its
    // zoom) closes; a thumbnail opens, closing the open slide first.
    void slideClicked(Slide& slide);

    Slide* getCurrentSlide() const { return currentSlide_; }
    bool isSlideZoomed() const { return slideZoomed_; }
    void setSlideIndex(std::int16_t n) { slideIndex_ = n; }
    void setSlideZoomed(bool b) { slideZoomed_ = b; }
    void setCurrentSlide(Slide* s) { currentSlide_ = s; }
    std::int16_t slideIndex() const { return slideIndex_; }

private:
    struct Rect {
        double left, top, width, height;
    };
    void zoomFrames(Slide& slide, const Rect& from, const Rect& to);
    void openByKey(bool previous);
    void showBanner();

    Lecture& lecture_;
    std::int16_t slideIndex_ = 0;
    bool slideZoomed_ = false;
    Slide* currentSlide_ = nullptr;
};

} // namespace shell
