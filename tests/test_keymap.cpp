/*
 * Checks that app::virtualKeyFor turns a Qt key code and its typed text into the presenter's key
 * code. Paging, arrow, volume and media keys each get their own code. Bracket and brace keys share
 * 219 and 221. Every other key gives 0.
 */
#include <gtest/gtest.h>

#include <Qt>

#include "app/key_map.h"

TEST(KeyMap, QtKeysBecomeTheVirtualKeyCodesOfThePresentersKeys)
{
    struct Case {
        int key;
        const char* text;
        int vk;
    };
    // The digit rows show that the text decides as well as the key: Key_8 typed as "[" maps like
    // the bracket key.
    const Case cases[] = {
        {Qt::Key_PageUp, "", 33},       {Qt::Key_PageDown, "", 34},      {Qt::Key_Left, "", 37},
        {Qt::Key_Up, "", 38},           {Qt::Key_Right, "", 39},         {Qt::Key_Down, "", 40},
        {Qt::Key_VolumeDown, "", 174},  {Qt::Key_VolumeUp, "", 175},     {Qt::Key_MediaNext, "", 176},
        {Qt::Key_MediaPrevious, "", 177}, {Qt::Key_BracketLeft, "[", 219}, {Qt::Key_BracketRight, "]", 221},
        {Qt::Key_BraceLeft, "{", 219},  {Qt::Key_BraceRight, "}", 221},  // shift is not looked at
        {Qt::Key_8, "[", 219},          {Qt::Key_9, "]", 221},           // layouts where AltGr makes them
        {Qt::Key_A, "a", 0},            {Qt::Key_Space, " ", 0},         {Qt::Key_Return, "\r", 0},
        {Qt::Key_Escape, "", 0},        {Qt::Key_MediaPlay, "", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(app::virtualKeyFor(c.key, QString::fromLatin1(c.text)), c.vk) << c.text << ' ' << c.key;
}
