/*
 * Maps the font names used in the designs to installed faces and builds QFonts whose pixel size is
 * in twips. twipFont resolves its face through faceFor, and checkFonts uses both to report which
 * design faces are missing and what Qt falls back to.
 */
#include "fonts/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace fonts {

QString faceFor(const QString& designName)
{
    // Names are compared case-insensitively, and any name not listed is returned unchanged.
    if (designName.compare(u"Times New Roman", Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Serif");
    if (designName.compare(u"MS Sans Serif", Qt::CaseInsensitive) == 0 ||
        designName.compare(u"Microsoft Sans Serif", Qt::CaseInsensitive) == 0 ||
        designName.compare(u"Arial", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (designName.compare(u"Courier New", Qt::CaseInsensitive) == 0) return QStringLiteral("Liberation Mono");
    return designName;
}

QFont twipFont(const platform::Font& f)
{
    QFont font(faceFor(f.name));
    // Points times 20 gives twips, so a 12 pt font gets a pixel size of 240. The max keeps zero or
    // tiny sizes at 1.
    font.setPixelSize(std::max(1, qRound(f.size * 20)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setKerning(false);
    // Only a face containing "Serif" but not "Sans" gets the Serif hint. Liberation Serif is
    // hinted Serif, while Liberation Sans and unmapped names are hinted SansSerif.
    if (faceFor(f.name).contains(u"Serif") && !faceFor(f.name).contains(u"Sans")) font.setStyleHint(QFont::Serif);
    else font.setStyleHint(QFont::SansSerif);
    return font;
}

bool checkFonts(QTextStream& err)
{
    bool all = true;
    const QStringList families = QFontDatabase::families();
    // Only these two design fonts are checked, so a missing Courier New face is never reported.
    for (const char* design : {"Times New Roman", "MS Sans Serif"}) {
        const QString face = faceFor(QString::fromLatin1(design));
        if (families.contains(face, Qt::CaseInsensitive)) continue;
        all = false;
        // QFontInfo reports the family Qt actually resolves for the missing face, and that family
        // is named as the fallback.
        const QFontInfo fallback(twipFont({QString::fromLatin1(design), 12}));
        err << "qap-lecture: font '" << face << "' (for " << design << ") is missing; using '"
            << fallback.family() << "' instead. Install the package fonts-liberation.\n";
    }
    err.flush();
    return all;
}

} // namespace fonts
