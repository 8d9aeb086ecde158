/*
 * Runs frame loops and letter-by-letter typing. Each step blocks on the screen's hundredths wait
 * before the next one starts.
 */
#include "platform/animation.h"

#include "platform/screen.h"

namespace platform::anim {

void frames(Screen& screen, int n, double wait, const std::function<void(int)>& perFrame,
            const std::function<void(int)>& afterWait)
{
    // Counting starts at 1, so the frame at the starting point is never run. An n of zero or less
    // runs nothing and waits nothing.
    for (int i = 1; i <= n; ++i) {
        perFrame(i);
        screen.waitHundredths(wait);
        if (afterWait) afterWait(i);
    }
}

void typeText(Screen& screen, Control& c, const QString& text, double wait, const std::function<void(int)>& perLetter,
              BarOrder order)
{
    // Clearing first means typing always starts from an empty caption, even if the control held
    // old text.
    c.setText({});
    c.show();
    for (qsizetype k = 0; k < text.size(); ++k) {
        c.appendText(text.mid(k, 1));
        if (order == BarOrder::WidenThenWait && perLetter) perLetter(int(k + 1));
        screen.waitHundredths(wait);
        if (order == BarOrder::WaitThenWiden && perLetter) perLetter(int(k + 1));
    }
}

} // namespace platform::anim
