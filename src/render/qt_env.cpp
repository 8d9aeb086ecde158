#include "render/qt_env.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QtGlobal>

namespace render {

void prepareQtEnvironment(bool offscreen)
{
    if (offscreen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's glyph cache keeps its own limit: raised, it drops the glyphs of the text-fit layout
    // (fonts in twips, scaled down to the screen) at large sizes, and the text goes missing.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QByteArray dir = QDir::tempPath().toLocal8Bit() + "/qap-lecture-runtime-" + QByteArray::number(::getuid());
    ::mkdir(dir.constData(), 0700);
    struct stat st {};
    if (::stat(dir.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 0077) == 0)
        qputenv("XDG_RUNTIME_DIR", dir);
}

} // namespace render
