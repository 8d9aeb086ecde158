#include "pictures/form_11.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QPainterPath>
#include <QPolygonF>

namespace pictures {

namespace {

// Laid out on a grid of 180 x 188 units (the picture's pixels at its designed size) and scaled
// to fit the box it is drawn in, centred.
constexpr double kWide = 180, kHigh = 188;

constexpr int kNeurons = 4;
constexpr double kNeuronX = 62;
constexpr double kFirstY = 34, kPitchY = 40;
constexpr double kRadius = 13;
constexpr double kInputFrom = 6;
constexpr double kOutputTo = 176;
// Output j is tapped for its feedback at kTapX + kTapStep * j: the taps step to the right from
// the top neuron down, so that no two feedback lines share a path.
constexpr double kTapX = 96, kTapStep = 16;
// Where a feedback line enters a neuron: on its rim, on the side facing the output it comes
// from, kEntryAngle degrees above or below the horizontal for the next neuron and kEntrySpread
// more for each neuron further away, so that no two lines share an entry.
constexpr double kEntryAngle = 30, kEntrySpread = 22;

constexpr double kArrowWidth = 1.6;
constexpr double kFeedbackWidth = 1.6;
constexpr double kHead = 6;

const QColor kNeuronFill(0, 0, 255);
const QColor kNeuronRim(0, 0, 128);
// One colour per output, all clear on the slide's orange.
const std::array<QColor, kNeurons> kFeedback = {QColor(255, 255, 0), QColor(0, 110, 0), QColor(110, 0, 150),
                                                QColor(0, 230, 255)};

double neuronY(int i)
{
    return kFirstY + kPitchY * i;
}

// A filled arrowhead with its tip at `tip`, pointing along `dir` (a unit vector).
void head(QPainter& p, QPointF tip, QPointF dir, const QColor& colour)
{
    const QPointF normal(-dir.y(), dir.x());
    const QPointF base = tip - dir * kHead;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({tip, base + normal * (kHead * 0.45), base - normal * (kHead * 0.45)}));
}

QPointF unit(QPointF v)
{
    const double len = std::hypot(v.x(), v.y());
    return len > 0 ? v / len : QPointF(1, 0);
}

} // namespace

void drawHopfieldNetwork(QPainter& p, const QSizeF& size)
{
    if (size.width() <= 0 || size.height() <= 0) return;
    p.save();
    const double s = std::min(size.width() / kWide, size.height() / kHigh);
    p.translate((size.width() - kWide * s) / 2, (size.height() - kHigh * s) / 2);
    p.scale(s, s);

    // Inputs and outputs, black, straight through the neurons' row.
    for (int i = 0; i < kNeurons; ++i) {
        const double y = neuronY(i);
        p.setPen(QPen(Qt::black, kArrowWidth, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(kInputFrom, y), QPointF(kNeuronX - kRadius - kHead + 0.5, y));
        head(p, {kNeuronX - kRadius, y}, {1, 0}, Qt::black);
        p.setPen(QPen(Qt::black, kArrowWidth, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(kNeuronX + kRadius, y), QPointF(kOutputTo - kHead + 0.5, y));
        head(p, {kOutputTo, y}, {1, 0}, Qt::black);
    }

    // Feedback: from the tap on output j a curve bows out to the right and comes back into every
    // other neuron from the side facing it.
    for (int j = 0; j < kNeurons; ++j) {
        const QPointF tap(kTapX + kTapStep * j, neuronY(j));
        for (int i = 0; i < kNeurons; ++i) {
            if (i == j) continue;
            const double degrees = kEntryAngle + kEntrySpread * (std::abs(i - j) - 1);
            const double a = degrees * 3.14159265358979323846 / 180 * (i < j ? 1 : -1);
            const QPointF centre(kNeuronX, neuronY(i));
            const QPointF entry = centre + QPointF(std::cos(a), std::sin(a)) * kRadius;
            const QPointF bow((tap.x() + entry.x()) / 2 + 18, (tap.y() + entry.y()) / 2);
            // The curve ends at the arrowhead's base, the head on the rim.
            const QPointF dirIn = unit(entry - bow);
            QPainterPath path(tap);
            path.quadTo(bow, entry - dirIn * (kHead - 0.5));
            p.setPen(QPen(kFeedback[std::size_t(j)], kFeedbackWidth, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            head(p, entry, dirIn, kFeedback[std::size_t(j)]);
        }
        // The tap: a dot where the output branches.
        p.setPen(Qt::NoPen);
        p.setBrush(kFeedback[std::size_t(j)]);
        p.drawEllipse(tap, 2.6, 2.6);
    }

    // The neurons over the lines' ends.
    for (int i = 0; i < kNeurons; ++i) {
        p.setPen(QPen(kNeuronRim, 1.2));
        p.setBrush(kNeuronFill);
        p.drawEllipse(QPointF(kNeuronX, neuronY(i)), kRadius, kRadius);
    }
    p.restore();
}

} // namespace pictures
