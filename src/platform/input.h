#pragma once

#include <QString>

namespace platform {

// One piece of user input, as it enters the screen's dispatcher.
struct InputEvent {
    enum class Type { Key, Press, Click, Close };
    Type type = Type::Key;
    int vk = 0;              // Key: virtual-key code
    int x = 0, y = 0;        // Press: screen point in twips
    QString window, control; // Click: the button pressed, by window and control name

    static InputEvent key(int vk) { return {Type::Key, vk, 0, 0, {}, {}}; }
    static InputEvent press(int x, int y) { return {Type::Press, 0, x, y, {}, {}}; }
    static InputEvent click(QString window, QString control)
    {
        return {Type::Click, 0, 0, 0, std::move(window), std::move(control)};
    }
    static InputEvent close() { return {Type::Close, 0, 0, 0, {}, {}}; }
};

} // namespace platform
