#pragma once

#include <QString>

namespace platform::font {

// The design font families, by the names the lecture was designed with.
inline const QString kTimes = QStringLiteral("Times New Roman");
inline const QString kSans = QStringLiteral("MS Sans Serif");

} // namespace platform::font
