/*
 * Runs a child program with the offscreen Qt platform and no X display, kills it if it outlives
 * waitMs, and returns its exit code with both output streams decoded as UTF-8.
 */
#include "programs.h"

#include <QProcess>
#include <QProcessEnvironment>

RunResult runProgram(const QString& program, const QStringList& args, int waitMs)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("DISPLAY"));  // the desktop of whoever runs the tests stays as it is
    p.setProcessEnvironment(env);
    p.start(program, args);
    const bool ended = p.waitForFinished(waitMs);
    if (!ended) {
        p.kill();
        p.waitForFinished();
    }
    // A timeout, a crash or a failed start all give -1 here.
    const int code = ended && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return {code, QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}
