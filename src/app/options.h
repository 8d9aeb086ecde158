#pragma once

#include <optional>

#include <QSize>
#include <QString>
#include <QStringList>

namespace app {

// What the command line asks of qap-lecture.
struct Options {
    std::optional<QString> handout;     // --handout FILE.pdf: write the handout and exit
    bool listScreens = false;           // --list-screens: print the screens and exit
    std::optional<int> screen;          // --screen N: full screen on screen N (1-based)
    std::optional<QSize> window;        // --window WxH: an ordinary window of that size
    bool console = false;               // --console [N]: the presenter console
    std::optional<int> consoleScreen;   //   on screen N
    bool firstFrame = false;            // --first-frame: end after the first frame is painted
    bool help = false;
};

// The options, or the one line that says what is wrong with them (naming the option).
struct ParsedOptions {
    Options options;
    QString error;
};
ParsedOptions parseOptions(const QStringList& arguments);

// The usage text.
QString usage();

} // namespace app
