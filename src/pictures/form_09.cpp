#include "pictures/form_09.h"

#include <algorithm>

#include <QPainterPath>

#include "fonts/fonts.h"

namespace pictures {

namespace {

// Laid out on a design box of 2625 x 1965 twips (the picture's place on the slide) and scaled
// to fit the box it is drawn in, centred.
constexpr double kDesignWidth = 2625;
constexpr double kDesignHeight = 1965;

constexpr int kRows = 7;
constexpr const char* kGenes = "53617824";
constexpr int kGeneCount = 8;
// Boxes overlap by one border width, as the slide's own permutation boxes do.
constexpr double kBox = 240;
constexpr double kPitch = 225;
constexpr double kRowPitch = 270;
constexpr double kBorder = 15;  // one pixel at the design size
// Every other row stands this much further right.
constexpr double kStagger = 285;
constexpr double kLabelWidth = 240;
constexpr double kLabelGap = 60;

constexpr double kRowWidth = kLabelWidth + kLabelGap + kPitch * (kGeneCount - 1) + kBox;
constexpr double kLeft = (kDesignWidth - kRowWidth - kStagger) / 2;
constexpr double kTop = (kDesignHeight - kRowPitch * (kRows - 1) - kBox) / 2;

// Text as an outline centred on a point, so it scales with the picture like the boxes do.
void centredText(QPainter& p, const QFont& font, const QString& s, QPointF centre)
{
    QPainterPath path;
    path.addText(0, 0, font, s);
    path.translate(centre - path.boundingRect().center());
    p.fillPath(path, Qt::black);
}

} // namespace

void drawPopulation(QPainter& p, const QSizeF& size)
{
    if (size.width() <= 0 || size.height() <= 0) return;
    p.save();
    const double s = std::min(size.width() / kDesignWidth, size.height() / kDesignHeight);
    p.translate((size.width() - kDesignWidth * s) / 2, (size.height() - kDesignHeight * s) / 2);
    p.scale(s, s);

    const QFont labelFont = fonts::twipFont({platform::font::kTimes, 11, true});
    const QFont digitFont = fonts::twipFont({platform::font::kTimes, 9, true});
    p.setPen(QPen(Qt::black, kBorder, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    for (int r = 0; r < kRows; ++r) {
        const double x = kLeft + (r % 2) * kStagger;
        const double y = kTop + kRowPitch * r;
        centredText(p, labelFont, QString(QLatin1Char(char('A' + r))), {x + kLabelWidth / 2, y + kBox / 2});
        for (int g = 0; g < kGeneCount; ++g) {
            const QRectF box(x + kLabelWidth + kLabelGap + kPitch * g, y, kBox, kBox);
            // The border inside the box, as a label's single border is drawn.
            p.drawRect(box.adjusted(kBorder / 2, kBorder / 2, -kBorder / 2, -kBorder / 2));
            centredText(p, digitFont, QString(QLatin1Char(kGenes[g])), box.center());
        }
    }
    p.restore();
}

} // namespace pictures
