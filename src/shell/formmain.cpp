/*
 * Builds the title strip and runs the presenter's session from it. onLoad hides the desktop icons,
 * unloads the banner and lays all twenty slides out as thumbnails. onUnload shows the icons again
 * and unloads every slide and the banner. Key presses reach keyCommand both from the hidden
 * key_handler control and from the form itself. keyCommand turns each key into a slide or step
 * command on the lecture's ManipulateForms.
 */
#include "shell/formmain.h"

#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/twips.h"
#include "platform/vk.h"
#include "shell/lecture.h"

namespace shell {

using namespace platform;

FormMain::FormMain(Lecture& lecture) : Form(lecture.screen(), QStringLiteral("formmain")), lecture_(lecture)
{
    // A normal frame: the client area starts 60 in and 450 down, 15240 x 555.
    setDesign(0, 0, kScreenWidth, 1065, sys::ButtonFace, true,
              QStringLiteral("Quadratic Assignment Problem"));
}

void FormMain::buildLayout(Layout& L) const
{
    // The key catcher lies below the client area: out of sight, but it holds the focus.
    L.keyCatcher("key_handler", 30, 750, 3345, 465);
    L.label("lbl_formTitle", 480, 0, 13125, 525)
        .setOpaque(false)
        .setAlignment(Align::Center)
        .setFont(platform::font::kTimes, 24, true);
    L.button("cmdHideDesktopIcons", 13650, 0, 1575, 255, QStringLiteral("hide desktop icons"));
    L.button("cmdShowDesktopIcons", 13650, 270, 1575, 255, QStringLiteral("show desktop icons"));
}

void FormMain::showMessage(const QString& text)
{
    ctl("lbl_formTitle").setText(text);
}

// Start-up, in this order.
void FormMain::onLoad()
{
    timerInterval_ = 10;
    lecture_.desktop().hideDesktopIcons();
    inputIdle_ = true;
    lecture_.thanks().unload();
    ManipulateForms& forms = lecture_.forms();
    // Slides are placed in two columns of ten, 960 apart, starting at top 1110: slides 11..20 at
    // left 1020 and slides 1..10 at left 60. For example, n = 13 gives top 1110 + 960·2 = 3030.
    for (int n = 20; n >= 11; --n)
        forms.placeForm(lecture_.slide(n), 1020, std::int16_t(1110 + 960 * (n - 11)), 900, 900);
    for (int n = 10; n >= 1; --n)
        forms.placeForm(lecture_.slide(n), 60, std::int16_t(1110 + 960 * (n - 1)), 900, 900);
}

// Shutdown: the desktop icons come back, then every window goes.
void FormMain::onUnload()
{
    lecture_.desktop().showDesktopIcons();
    for (int n = 1; n <= kSlideCount; ++n) lecture_.slide(n).unload();
    lecture_.thanks().unload();
}

void FormMain::onActivate()
{
    screen().setFocus(ctl("key_handler"));
}

void FormMain::onControlKeyDown(Control& c, int vk)
{
    if (c.name() == u"key_handler") keyCommand(vk, true);
}

void FormMain::onKeyDown(int vk)
{
    keyCommand(vk, false);
}

void FormMain::keyCommand(int vk, bool withArrows)
{
    // A key that arrives while a command is still running is dropped. The Idle guard sets the flag
    // back on every exit, including an exception thrown from the command.
    if (!inputIdle_) return;
    inputIdle_ = false;
    struct Idle {  // back to idle however the command ends
        bool& flag;
        ~Idle() { flag = true; }
    } idle{inputIdle_};
    ManipulateForms& forms = lecture_.forms();
    // Each command answers to a media key and to a page or bracket key. The arrow keys count only
    // when the key catcher received the key.
    const auto is = [&](int a, int b, int arrow) { return vk == a || vk == b || (withArrows && vk == arrow); };
    if (is(vk::VolumeUp, vk::PageUp, vk::Up)) {
        forms.previousSlide();
    } else if (is(vk::VolumeDown, vk::PageDown, vk::Down)) {
        forms.nextSlide();
    } else if (is(vk::MediaNextTrack, vk::CloseBracket, vk::Right)) {
        // Step commands go to the current slide; when there is none, they do nothing.
        if (Slide* s = forms.getCurrentSlide()) s->nextProcedure();
    } else if (is(vk::MediaPrevTrack, vk::OpenBracket, vk::Left)) {
        if (Slide* s = forms.getCurrentSlide()) s->reverseProcedure();
    }
}

void FormMain::onClick(Control& c)
{
    if (c.name() == u"cmdHideDesktopIcons")
        lecture_.desktop().hideDesktopIcons();
    else if (c.name() == u"cmdShowDesktopIcons")
        lecture_.desktop().showDesktopIcons();
}

} // namespace shell
