#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QTextStream>

#include "platform/input.h"
#include "platform/pacer.h"
#include "shell/lecture.h"

namespace probe {

// The headless driver: the whole lecture on the virtual clock, run from a script of commands
// (see the command table in the project's probe documentation).
class Probe {
public:
    Probe();

    // Runs every command of the script; returns the exit code (0, or 2 after the first error,
    // which is reported on err as "error: line N: WHY").
    int run(QTextStream& script, QTextStream& out, QTextStream& err);

    // Runs one line of a script; returns why it could not run, or nothing when it ran. Input
    // commands return when the command they start has finished.
    std::optional<QString> runLine(const QString& line, QTextStream& out);

    shell::Lecture& lecture() { return lecture_; }

private:
    struct Scheduled {
        long long pump;
        platform::InputEvent event;
    };
    std::optional<QString> parseInput(const QStringList& words, platform::InputEvent& e);
    void deliver(const platform::InputEvent& e);

    shell::Lecture lecture_;
    platform::VirtualPacer pacer_;
    std::vector<Scheduled> pending_;  // `during` input waiting for the next command that pumps
};

} // namespace probe
