#pragma once

#include <QFont>
#include <QTextStream>

#include "platform/control.h"
#include "platform/fonts.h"

namespace fonts {

// The face a design font name is drawn with: Times New Roman as Liberation Serif (the same
// metrics, so texts wrap where they were designed to), MS Sans Serif as Liberation Sans.
QString faceFor(const QString& designName);

// A QFont for a design font whose pixel size is given in twips (1 pt = 20 twips), for painting
// in twip coordinates. Hinting is off so that text lays out the same at every output size.
QFont twipFont(const platform::Font& f);

// Reports each face the lecture needs that is missing, once, and says what stands in for it.
// Returns true when every face is present.
bool checkFonts(QTextStream& err);

} // namespace fonts
