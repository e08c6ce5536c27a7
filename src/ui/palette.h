#pragma once

#include <QColor>

// One palette for state, everywhere in the program.
namespace Palette {
inline QColor skyBlue()
{
    return QColor(166, 202, 240);
} // neutral button, slot not yet reached
inline QColor lightYellow()
{
    return QColor(255, 255, 128);
} // chosen answer, current menu entry, slot reached
inline QColor lightGreen()
{
    return QColor(128, 255, 128);
} // correct answer
inline QColor lightRed()
{
    return QColor(255, 128, 128);
} // wrong answer
inline QColor white()
{
    return QColor(255, 255, 255);
}
// A Delphi-style TColor (0x00BBGGRR) as a colour.
inline QColor fromTColor(unsigned int c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
} // namespace Palette
