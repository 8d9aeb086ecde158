/*
 * Lays out the closing banner: a navy window holding one transparent label with centred orange
 * text in Times at 99.75 points.
 */
#include "shell/form_thanks.h"

#include "platform/fonts.h"

namespace shell {

using namespace platform;

FormThanks::FormThanks(Screen& screen) : Form(screen, QStringLiteral("form_thanks"))
{
    // This is the same corner and size that showBanner gives the window when it places it.
    setDesign(3020, 4020, 11055, 3090, col::Navy);
}

void FormThanks::buildLayout(Layout& L) const
{
    L.label("lbl_thanks", 510, 300, 10035, 2355, QStringLiteral("Ευχαριστώ"))
        .setOpaque(false)
        .setForeColor(col::Orange)
        .setAlignment(Align::Center)
        .setFont(platform::font::kTimes, 99.75);
}

} // namespace shell
