#include "shell/manipulate_forms.h"

#include "platform/screen.h"
#include "shell/lecture.h"
#include "shell/slide_titles.h"
#include "slides/slide_form.h"

namespace shell {

using platform::Form;
using slides::SlideForm;

Point thumbnailOf(const QString& formName)
{
    const QString two = formName.right(2);
    const int n = two.toInt();
    const int k = n % 10 == 0 ? 10 : n % 10;
    const int left = two <= QStringLiteral("10") ? 60 : 1020;
    return {left, 1110 + 960 * (k - 1)};
}

void ManipulateForms::placeForm(Form& form, std::int16_t left, std::int16_t top, std::int16_t height,
                                std::int16_t width)
{
    if (!form.loaded()) form.load();
    form.setLeft(left);
    form.setTop(top);
    form.setHeight(height);
    form.setWidth(width);
    form.show();
}

void ManipulateForms::restackForms()
{
    platform::Screen& screen = lecture_.screen();
    for (int n = kSlideCount; n >= 1; --n) screen.setFocus(lecture_.slide(n));
    screen.setFocus(lecture_.main());
}

void ManipulateForms::zoomIn(SlideForm& slide)
{
    currentSlide_ = &slide;
    slideZoomed_ = true;
    const Point t = thumbnailOf(slide.name());
    const double x0 = t.x, y0 = t.y;
    for (int i = 1; i <= kZoomFrames; ++i) {
        slide.setLeft(x0 + (kOpenLeft - x0) / 100 * i);
        slide.setTop(y0 + (kOpenTop - y0) / 100 * i);
        slide.setHeight(kThumbSize + double(kOpenHeight - kThumbSize) / 100 * i);
        slide.setWidth(kThumbSize + double(kOpenWidth - kThumbSize) / 100 * i);
        lecture_.screen().waitHundredths(0.5);
    }
    restackForms();
}

void ManipulateForms::zoomOut(SlideForm& slide)
{
    slide.unload();
    slide.load();  // the on-load reset discards every animation state
    slide.show();
    const Point t = thumbnailOf(slide.name());
    const double x0 = t.x, y0 = t.y;
    for (int i = 1; i <= kZoomFrames; ++i) {
        slide.setLeft(kOpenLeft + (x0 - kOpenLeft) / 100 * i);
        slide.setTop(kOpenTop + (y0 - kOpenTop) / 100 * i);
        slide.setHeight(kOpenHeight - double(kOpenHeight - kThumbSize) / 100 * i);
        slide.setWidth(kOpenWidth - double(kOpenWidth - kThumbSize) / 100 * i);
        lecture_.screen().waitHundredths(0.5);
    }
    restackForms();
}

void ManipulateForms::nextSlide()
{
    ++slideIndex_;
    if (slideZoomed_ && currentSlide_) {
        zoomOut(*currentSlide_);
        lecture_.main().showMessage({});
    }
    slideZoomed_ = true;
    if (slideIndex_ >= 21) {
        showBanner();
        return;
    }
    openByKey(false);
}

void ManipulateForms::previousSlide()
{
    --slideIndex_;
    if (slideZoomed_ && currentSlide_) {
        zoomOut(*currentSlide_);
        lecture_.main().showMessage({});
    }
    slideZoomed_ = true;
    if (slideIndex_ <= 0) {
        slideIndex_ = 0;
        slideZoomed_ = false;
        lecture_.main().showMessage({});
        return;
    }
    openByKey(true);
}

// Opens slide slideIndex_ (1..20) for next-slide or previous-slide.
void ManipulateForms::openByKey(bool previous)
{
    const int n = slideIndex_;
    if (n >= 19) lecture_.thanks().unload();
    lecture_.main().showMessage(slideTitle(n, previous));
    SlideForm& slide = lecture_.slide(n);
    zoomIn(slide);
    if (n == 5) {
        // Slide 5 shows its divider when reached going forwards (or by a click), not going back.
        slide.ctl("line_centerBlack").setVisible(!previous);
        slide.ctl("line_centerWhite").setVisible(!previous);
    }
}

void ManipulateForms::showBanner()
{
    slideIndex_ = 20;
    slideZoomed_ = false;
    lecture_.main().showMessage({});
    FormThanks& thanks = lecture_.thanks();
    thanks.load();
    placeForm(thanks, 3020, 4020, 3090, 11055);
    thanks.show();
}

} // namespace shell
