/*
 * Maps Qt key codes to the lecture's virtual-key codes. The switch on the key code runs first; for
 * brackets, the produced text is checked afterwards, so a layout that delivers '[' under another
 * key code still yields OpenBracket. Any other key yields 0, which callers treat as "not used".
 */
#include "app/key_map.h"

#include <Qt>

#include "platform/vk.h"

namespace app {

int virtualKeyFor(int qtKey, const QString& text)
{
    namespace vk = platform::vk;
    switch (qtKey) {
    case Qt::Key_PageUp: return vk::PageUp;
    case Qt::Key_PageDown: return vk::PageDown;
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    case Qt::Key_VolumeDown: return vk::VolumeDown;
    case Qt::Key_VolumeUp: return vk::VolumeUp;
    case Qt::Key_MediaNext: return vk::MediaNextTrack;
    case Qt::Key_MediaPrevious: return vk::MediaPrevTrack;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return vk::OpenBracket;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return vk::CloseBracket;
    default: break;
    }
    if (text == u"[" || text == u"{") return vk::OpenBracket;
    if (text == u"]" || text == u"}") return vk::CloseBracket;
    return 0;
}

} // namespace app
