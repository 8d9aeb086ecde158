/*
 * Runs the slide deck: it zooms slides between their thumbnails and the open position, steps
 * through them by index, handles clicks on slides and shows the closing banner. All of these paths
 * share slideIndex_, slideZoomed_ and currentSlide_. Each opening sets the title strip, zooms the
 * slide, restacks the windows and then calls the slide's hook.
 */
#include "shell/manipulate_forms.h"

#include "platform/animation.h"
#include "platform/screen.h"
#include "shell/lecture.h"
#include "shell/slide.h"

namespace shell {

using platform::Form;
namespace anim = platform::anim;

Point thumbnailOf(const QString& formName)
{
    // For "form_13": n = 13 and k = 3, and "13" sorts after "10" as text, so the corner is 1020,
    // 1110 + 960·2 = 3030. For "form_10": k = 10 and the column is 60.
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
    // Focus passes through every slide from 20 down to 1 and ends on the title strip, so the strip
    // holds it after each zoom.
    for (int n = kSlideCount; n >= 1; --n) screen.setFocus(lecture_.slide(n));
    screen.setFocus(lecture_.main());
}

// The zoom's frames: the window's corner and size on the straight way between two rectangles,
// each frame followed by a wait of half a hundredth.
void ManipulateForms::zoomFrames(Slide& slide, const Rect& from, const Rect& to)
{
    anim::frames(lecture_.screen(), kZoomFrames, 0.5, [&](int i) {
        slide.setLeft(anim::lerp(from.left, to.left, kZoomFrames, i));
        slide.setTop(anim::lerp(from.top, to.top, kZoomFrames, i));
        slide.setHeight(anim::lerp(from.height, to.height, kZoomFrames, i));
        slide.setWidth(anim::lerp(from.width, to.width, kZoomFrames, i));
    });
}

void ManipulateForms::zoomIn(Slide& slide)
{
    currentSlide_ = &slide;
    slideZoomed_ = true;
    const Point t = thumbnailOf(slide.name());
    zoomFrames(slide, {double(t.x), double(t.y), kThumbSize, kThumbSize}, {kOpenLeft, kOpenTop, kOpenWidth, kOpenHeight});
    restackForms();
}

void ManipulateForms::zoomOut(Slide& slide)
{
    slide.unload();
    slide.load();  // the on-load reset discards every animation state
    slide.show();
    const Point t = thumbnailOf(slide.name());
    zoomFrames(slide, {kOpenLeft, kOpenTop, kOpenWidth, kOpenHeight}, {double(t.x), double(t.y), kThumbSize, kThumbSize});
    restackForms();
}

void ManipulateForms::nextSlide()
{
    // The index moves first, and an open slide zooms back to its thumbnail before the next one
    // opens. Past slide 20 (index 21), the banner takes the place of a slide.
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
    // Going back from slide 1 leaves no slide open and clamps the index at 0, so the next
    // next-slide opens slide 1.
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
    // Opening slide 19 or 20 unloads the banner, so previous-slide from the banner (index 20 down
    // to 19) takes the banner off the screen.
    if (n >= 19) lecture_.thanks().unload();
    Slide& slide = lecture_.slide(n);
    lecture_.main().showMessage(slide.title(previous));
    zoomIn(slide);
    slide.afterOpenedByKey(previous);
}

void ManipulateForms::slideClicked(Slide& slide)
{
    if (slide.height() != kThumbSize) {  // open, or in the middle of a zoom: close
        lecture_.main().showMessage({});
        zoomOut(slide);
        setSlideZoomed(false);
        slide.afterClosedByClick();
        return;
    }
    if (isSlideZoomed() && getCurrentSlide()) zoomOut(*getCurrentSlide());
    lecture_.main().showMessage(slide.title());
    zoomIn(slide);
    slide.afterOpenedByClick();
    // The index follows the clicked slide's number, so next-slide and previous-slide continue from
    // that slide.
    setSlideIndex(std::int16_t(slide.name().right(2).toInt()));
}

void ManipulateForms::showBanner()
{
    // With index 20, previous-slide from the banner opens slide 19; no slide counts as open while
    // the banner shows.
    slideIndex_ = 20;
    slideZoomed_ = false;
    lecture_.main().showMessage({});
    FormThanks& thanks = lecture_.thanks();
    thanks.load();
    placeForm(thanks, 3020, 4020, 3090, 11055);
    thanks.show();
}

} // namespace shell
