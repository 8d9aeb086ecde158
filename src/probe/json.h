#pragma once

#include <QString>

namespace shell {
class Lecture;
}

namespace probe {

// The whole state of the lecture as one line of JSON: the deck, the focus, the frame counter
// and every window (topmost first) with its controls (topmost first).
QString dumpJson(shell::Lecture& lecture);

} // namespace probe
