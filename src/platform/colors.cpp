#include "platform/colors.h"

namespace platform {

Rgb rgbOf(OleColor c)
{
    if (!isSystemColor(c)) return {int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)};
    switch (c & 0xFF) {
    case 0x01: return {0, 78, 152};     // desktop
    case 0x02: return {0, 84, 227};     // active title bar
    case 0x03: return {122, 150, 223};  // inactive title bar
    case 0x05: return {255, 255, 255};  // window
    case 0x08: return {0, 0, 0};        // window text
    case 0x0A: return {212, 208, 200};  // active border
    case 0x0F: return {236, 233, 216};  // button face
    case 0x10: return {172, 168, 153};  // button shadow
    case 0x12: return {0, 0, 0};        // button text
    case 0x14: return {255, 255, 255};  // button highlight
    case 0x09: return {255, 255, 255};  // active title bar text
    case 0x0D: return {49, 106, 197};   // highlight
    case 0x0E: return {255, 255, 255};  // highlight text
    case 0x11: return {172, 168, 153};  // grey text
    case 0x15: return {113, 111, 100};  // dark shadow
    case 0x16: return {241, 239, 226};  // light
    default: return {128, 128, 128};
    }
}

} // namespace platform
