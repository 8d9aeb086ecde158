/*
 * Parses the qap-lecture arguments into Options in one pass, stopping at the first bad argument
 * with a single line that names the option. It then checks which options may go together. An
 * option takes the next argument as its value only when one exists and does not start with "--",
 * so "--console --first-frame" gives a console without a screen number. Screen numbers are only
 * bounded to 1..99 here; main compares them with the screens actually present.
 */
#include "app/options.h"

#include <QRegularExpression>

namespace app {

namespace {

// A whole number from 1 to `most`, or nothing.
std::optional<int> positive(const QString& s, int most)
{
    bool ok = false;
    const int v = s.toInt(&ok);
    // With most at 99, "0" and "100" both fail, as does text that toInt cannot read.
    if (!ok || v < 1 || v > most) return std::nullopt;
    return v;
}

} // namespace

QString usage()
{
    return QStringLiteral(
        "usage: qap-lecture [--screen N | --window WxH] [--console [N]] [--first-frame]\n"
        "       qap-lecture --list-screens\n"
        "       qap-lecture --handout FILE.pdf\n"
        "  --screen N       full screen on screen N, numbered as --list-screens prints them\n"
        "  --window WxH     an ordinary window of W x H pixels, for rehearsing\n"
        "  --console [N]    the presenter console, on screen N or beside the lecture\n"
        "  --list-screens   the screens, with their names and sizes\n"
        "  --handout FILE   a PDF of every slide after its last step, without a window\n"
        "  --first-frame    end as soon as the first frame is painted (to time the start-up)\n");
}

ParsedOptions parseOptions(const QStringList& args)
{
    ParsedOptions r;
    Options& o = r.options;
    // Returns r with its error set, so each check can end parsing with a plain return fail(...).
    const auto fail = [&r](const QString& e) {
        r.error = e;
        return r;
    };
    // Starts at 1 because args[0] is the program name.
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size() && !args[i + 1].startsWith(QStringLiteral("--"));
        if (a == QStringLiteral("--help") || a == QStringLiteral("-h")) {
            o.help = true;
        } else if (a == QStringLiteral("--list-screens")) {
            o.listScreens = true;
        } else if (a == QStringLiteral("--handout")) {
            // A following "--..." counts as no value, so "--handout --help" is reported as a
            // missing file name.
            if (!hasValue || args[i + 1].isEmpty()) return fail(QStringLiteral("--handout needs a file name, such as lecture.pdf"));
            o.handout = args[++i];
        } else if (a == QStringLiteral("--screen")) {
            if (!hasValue) return fail(QStringLiteral("--screen needs a screen number (see --list-screens)"));
            o.screen = positive(args[++i], 99);
            if (!o.screen) return fail(QStringLiteral("--screen takes a screen number from 1 (see --list-screens), not '%1'").arg(args[i]));
        } else if (a == QStringLiteral("--window")) {
            if (!hasValue) return fail(QStringLiteral("--window needs a size WxH, such as 1024x768"));
            // Up to five digits per side, so an overlong number fails the match instead of
            // overflowing toInt.
            static const QRegularExpression size(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
            const auto m = size.match(args[++i]);
            // A failed match leaves 0 x 0, which the range check below rejects; "1024x768" passes,
            // while "100x100" fails at w < 160.
            const int w = m.hasMatch() ? m.captured(1).toInt() : 0, h = m.hasMatch() ? m.captured(2).toInt() : 0;
            if (w < 160 || h < 120 || w > 16384 || h > 16384)
                return fail(QStringLiteral("--window takes a size WxH from 160x120 to 16384x16384, such as 1024x768, not '%1'")
                                .arg(args[i]));
            o.window = QSize(w, h);
        } else if (a == QStringLiteral("--first-frame")) {
            o.firstFrame = true;
        } else if (a == QStringLiteral("--console")) {
            o.console = true;
            // Without a number, consoleScreen stays empty and main chooses a screen other than the
            // lecture's.
            if (hasValue) {
                o.consoleScreen = positive(args[++i], 99);
                if (!o.consoleScreen)
                    return fail(QStringLiteral("--console takes a screen number from 1 (see --list-screens), not '%1'").arg(args[i]));
            }
        } else {
            return fail(QStringLiteral("unknown option '%1' (see --help)").arg(a));
        }
    }
    // These checks run after the loop, so the order of the options on the command line does not
    // matter.
    if (o.screen && o.window) return fail(QStringLiteral("--screen and --window exclude each other"));
    // help is not in this list, so --help with --handout is accepted.
    if (o.handout && (o.screen || o.window || o.console || o.listScreens || o.firstFrame))
        return fail(QStringLiteral("--handout runs without a window: it takes no other option"));
    return r;
}

} // namespace app
