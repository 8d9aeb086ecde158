#pragma once

#include <QString>
#include <QTextStream>

namespace app {

// Writes the handout: a vector PDF whose first page is the start screen and whose page n + 1
// shows slide n opened and run to its last step, each page the whole screen at its 4:3
// proportions, painted by the same code as the window. Runs without a window or display on the
// virtual clock. The file appears whole or not at all. Returns the exit status: 0, or 2 with one
// line on err.
int writeHandout(const QString& path, QTextStream& out, QTextStream& err);

} // namespace app
