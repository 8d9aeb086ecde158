#pragma once

#include <QString>
#include <QStringList>

// What a program run to its end gave: its exit status (-1 when it crashed, did not start or did
// not end in time) and what it wrote on its standard output and standard error.
struct RunResult {
    int code = -1;
    QString out, err;
};

// Runs program with args, offscreen like the tests themselves and away from any X display, and waits up to waitMs for it to
// end (a program still running then is killed).
RunResult runProgram(const QString& program, const QStringList& args, int waitMs = 120000);
