#pragma once

#include <QString>

namespace app {

// The virtual-key code of a Qt key press, or 0 for keys the lecture does not use. '[' and ']'
// are recognised by the character they produce, whatever the keyboard layout; the shift state
// is not looked at.
int virtualKeyFor(int qtKey, const QString& text);

} // namespace app
