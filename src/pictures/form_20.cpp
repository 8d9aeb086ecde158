/*
 * Charts the search results held in a CSV. chartData parses the text with qap::results into
 * mean-deviation curves and improvement dots for 16 and 32 iterations, and turns a FormatError or
 * an empty result into an error string. committedData does this once for the embedded resource and
 * feeds all three drawImage functions. Each chart first paints white paper and, if there is an
 * error, shows only the message. Otherwise it sizes everything from one tick length taken from the
 * box height, picks axes through niceAxis/niceStep, draws a Frame and maps its data into twips
 * through px/py.
 */
#include "pictures/form_20.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QFile>
#include <QFont>
#include <QPainterPath>
#include <QPen>

namespace pictures::form20 {

namespace {

const QColor kInk(0x20, 0x20, 0x20);
const QColor kGrid(0xDD, 0xDD, 0xDD);
const QColor kBlue(0x1F, 0x4E, 0xC8);
// The six curves, from light to deep blue as the iterations grow.
const QColor kCurveBlues[] = {QColor(0x8C, 0xB8, 0xF0), QColor(0x5E, 0x9B, 0xE8), QColor(0x35, 0x7D, 0xDD),
                              QColor(0x1F, 0x5F, 0xC8), QColor(0x12, 0x42, 0xA0), QColor(0x08, 0x22, 0x6E)};

// Size is in the painter's units (twips), rounded and never below 1, so the text scales with the
// chart.
QFont chartFont(double twips, bool bold = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(std::max(1, int(std::lround(twips))));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

// A tick's text with as many decimals as the step needs.
QString tickText(double v, double step)
{
    // The 1e-9 keeps exact powers of ten from gaining a decimal: step 0.1 gives 1 decimal, step
    // 0.05 gives 2, and step 10 gives 0.
    const int decimals = std::max(0, int(std::ceil(-std::log10(step) - 1e-9)));
    // Sums of steps can leave a tiny remainder such as -1e-17 where zero is meant; this prints it
    // as plain zero instead of a signed one.
    if (std::abs(v) < step * 1e-6) v = 0;
    return QString::number(v, 'f', decimals);
}

// An axis range of nice ticks covering [lo, hi].
struct Axis {
    double lo = 0, hi = 1, step = 0.25;
};

Axis niceAxis(double lo, double hi, int ticks)
{
    // An empty, inverted or NaN range is widened so that a step can be chosen: lo = hi = 0 gives
    // [-0.01, 0.01], and lo = hi = 5 gives [4.5, 5.5].
    if (!(hi > lo)) {
        const double pad = lo == 0 ? 0.01 : std::abs(lo) * 0.1;
        lo -= pad;
        hi += pad;
    }
    Axis a;
    a.step = niceStep(hi - lo, ticks);
    // Both ends snap outward to multiples of the step. For lo 0.12, hi 0.87 and 5 ticks, the step
    // is 0.2 and the axis runs 0 to 1.0. The 1e-9 keeps a value already on a tick from moving a
    // step further.
    a.lo = std::floor(lo / a.step + 1e-9) * a.step;
    a.hi = std::ceil(hi / a.step - 1e-9) * a.step;
    return a;
}

void paper(QPainter& p, const QSizeF& size)
{
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    p.setPen(QPen(QColor(0x99, 0x99, 0x99), 15));
    p.setBrush(Qt::NoBrush);
    // Inset by half the 15-twip pen, so the border lies wholly inside the box.
    p.drawRect(QRectF(7.5, 7.5, size.width() - 15, size.height() - 15));
}

void message(QPainter& p, const QSizeF& size, const QString& text)
{
    p.setPen(QColor(0xB0, 0x00, 0x00));
    p.setFont(chartFont(150));
    p.drawText(QRectF(QPointF(150, 150), size - QSizeF(300, 300)), Qt::AlignCenter | Qt::TextWordWrap, text);
}

// The frame, the grid and the ticks of a plot area; returns the maps from data to twips.
struct Frame {
    QRectF area;
    Axis x, y;
    // Linear maps from data to twips. py is flipped because screen y grows downward. Both need hi
    // > lo on their axis.
    double px(double v) const { return area.left() + (v - x.lo) / (x.hi - x.lo) * area.width(); }
    double py(double v) const { return area.bottom() - (v - y.lo) / (y.hi - y.lo) * area.height(); }
};

void drawFrame(QPainter& p, const Frame& f, const std::vector<double>& xTicks, const QString& xLabel, const QString& yLabel,
               double tickFont)
{
    p.setFont(chartFont(tickFont));
    // Horizontal grid lines and the vertical axis's numbers.
    const int ny = int(std::lround((f.y.hi - f.y.lo) / f.y.step));
    for (int k = 0; k <= ny; ++k) {
        const double v = f.y.lo + k * f.y.step, y = f.py(v);
        p.setPen(QPen(kGrid, 10));
        p.drawLine(QPointF(f.area.left(), y), QPointF(f.area.right(), y));
        p.setPen(kInk);
        p.drawText(QRectF(f.area.left() - 900, y - 120, 840, 240), Qt::AlignRight | Qt::AlignVCenter, tickText(v, f.y.step));
    }
    // The horizontal axis's ticks and numbers.
    double xStep = f.x.step;
    // Tick numbers take their decimals from the smallest gap between ticks, so closely spaced
    // values stay distinct.
    for (std::size_t k = 1; k < xTicks.size(); ++k) xStep = std::min(xStep, xTicks[k] - xTicks[k - 1]);
    for (double v : xTicks) {
        const double x = f.px(v);
        p.setPen(QPen(kInk, 12));
        p.drawLine(QPointF(x, f.area.bottom()), QPointF(x, f.area.bottom() + 60));
        p.drawText(QRectF(x - 400, f.area.bottom() + 70, 800, tickFont * 1.3), Qt::AlignHCenter | Qt::AlignTop,
                   tickText(v, xStep));
    }
    // The axes.
    p.setPen(QPen(kInk, 15));
    p.drawLine(f.area.bottomLeft(), f.area.bottomRight());
    p.drawLine(f.area.bottomLeft(), f.area.topLeft());
    // Their labels: below, and turned up the left side.
    p.setFont(chartFont(tickFont * 1.1, true));
    p.drawText(QRectF(f.area.left(), f.area.bottom() + 70 + tickFont * 1.3, f.area.width(), tickFont * 1.6),
               Qt::AlignHCenter | Qt::AlignTop, xLabel);
    p.save();
    // The y label is drawn rotated a quarter turn counter-clockwise, so it reads upward. Its box
    // is centred on the middle of the plot's left side, in the rotated frame.
    p.translate(f.area.left() - 900 + tickFont * 0.2, f.area.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-f.area.height() / 2, -tickFont * 0.2, f.area.height(), tickFont * 1.6), Qt::AlignHCenter | Qt::AlignTop,
               yLabel);
    p.restore();
}

// A marker of one of six shapes, centred at c.
void marker(QPainter& p, int shape, QPointF c, double r)
{
    // Shapes repeat every six. The sixth shape is a slightly larger circle, so it can be told from
    // the first.
    switch (shape % 6) {
    case 0: p.drawEllipse(c, r, r); break;
    case 1: p.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r)); break;
    case 2: p.drawPolygon(QPolygonF({c + QPointF(0, -1.2 * r), c + QPointF(1.1 * r, 0.8 * r), c + QPointF(-1.1 * r, 0.8 * r)})); break;
    case 3: p.drawPolygon(QPolygonF({c + QPointF(0, -1.3 * r), c + QPointF(1.3 * r, 0), c + QPointF(0, 1.3 * r), c + QPointF(-1.3 * r, 0)})); break;
    case 4: p.drawPolygon(QPolygonF({c + QPointF(0, 1.2 * r), c + QPointF(1.1 * r, -0.8 * r), c + QPointF(-1.1 * r, -0.8 * r)})); break;
    default: p.drawEllipse(c, r * 1.15, r * 1.15); break;
    }
}

} // namespace

double niceStep(double range, int ticks)
{
    // A non-positive or NaN range, or fewer than one tick, falls back to a step of 1.
    if (!(range > 0) || ticks < 1) return 1;
    const double raw = range / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / power;
    // The nearest of 1, 2, 5, 10 (on a log scale), so the tick count stays near the one asked.
    const double nice = f < 1.4 ? 1 : f < 3.2 ? 2 : f < 7.1 ? 5 : 10;
    return nice * power;
}

ChartData chartData(const std::string& csvText, const std::string& fileName)
{
    ChartData d;
    try {
        // A FormatError becomes the error text. Any other exception propagates to the caller.
        const auto rows = qap::results::parse(csvText, fileName);
        d.curves = qap::results::meanDeviationCurves(rows);
        d.dots16 = qap::results::improvementDots(rows, 16);
        d.dots32 = qap::results::improvementDots(rows, 32);
        if (d.curves.empty()) d.error = QString::fromStdString(fileName + ": no results");
    } catch (const qap::results::FormatError& e) {
        d.error = QString::fromStdString(e.what());
    }
    return d;
}

std::string committedCsv()
{
    QFile f(QStringLiteral(":/results/spiral_qaplib.csv"));
    // An unreadable resource yields empty text, which is then parsed like any other.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

const ChartData& committedData()
{
    // Parsed once, on the first call; all three images share the result.
    static const ChartData d = chartData(committedCsv());
    return d;
}

void drawDeviationChart(QPainter& p, const QSizeF& size, const ChartData& data)
{
    paper(p, size);
    if (!data.error.isEmpty()) return message(p, size, data.error);
    // Every length on the chart is a multiple of this, which is 3.6% of the height clamped to
    // 60..400 twips. A 5000-twip-high box gives 180.
    const double tick = std::clamp(size.height() * 0.036, 60.0, 400.0);
    double lo = std::numeric_limits<double>::max(), hi = std::numeric_limits<double>::lowest();
    double aLo = lo, aHi = hi;
    std::vector<double> as;
    for (const auto& c : data.curves)
        for (const auto& [a, dev] : c.points) {
            lo = std::min(lo, dev);
            hi = std::max(hi, dev);
            aLo = std::min(aLo, a);
            aHi = std::max(aHi, a);
            // Collects each distinct a once; once sorted, they become both the x ticks and the
            // source of the step.
            if (std::find(as.begin(), as.end(), a) == as.end()) as.push_back(a);
        }
    std::sort(as.begin(), as.end());
    Frame f;
    const double legendWidth = tick * 7.5;
    f.area = QRectF(QPointF(tick * 7.2, tick * 1.6), QPointF(size.width() - legendWidth - tick, size.height() - tick * 3.6));
    f.y = niceAxis(lo, hi, 5);
    f.x.lo = aLo;
    // A single a value still gets a one-unit-wide axis. The step is the gap between the two
    // smallest a values.
    f.x.hi = aHi > aLo ? aHi : aLo + 1;
    f.x.step = as.size() > 1 ? as[1] - as[0] : 1;
    // Room at either end so that the first and last markers stand clear of the frame.
    const double padX = (f.x.hi - f.x.lo) * 0.03;
    f.x.lo -= padX;
    f.x.hi += padX;
    drawFrame(p, f, as, QStringLiteral("parameter a"), QStringLiteral("deviation"), tick);

    // The curves, then the legend.
    p.setFont(chartFont(tick));
    const double legendLeft = size.width() - legendWidth;
    p.setPen(kInk);
    p.drawText(QRectF(legendLeft, f.area.top(), legendWidth - tick, tick * 1.4), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("iterations"));
    for (std::size_t k = 0; k < data.curves.size(); ++k) {
        const auto& c = data.curves[k];
        // Curves past the sixth reuse the deepest blue, while their marker shapes cycle.
        const QColor colour = kCurveBlues[std::min<std::size_t>(k, 5)];
        QPainterPath path;
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            const QPointF pt(f.px(c.points[i].first), f.py(c.points[i].second));
            if (i == 0) path.moveTo(pt);
            else path.lineTo(pt);
        }
        p.setPen(QPen(colour, tick * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setBrush(colour);
        p.setPen(QPen(colour, tick * 0.06));
        for (const auto& [a, dev] : c.points) marker(p, int(k), QPointF(f.px(a), f.py(dev)), tick * 0.22);
        // Legend row.
        const double y = f.area.top() + tick * (1.6 + 1.35 * double(k)) + tick * 0.7;
        p.setPen(QPen(colour, tick * 0.16, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(legendLeft, y), QPointF(legendLeft + tick * 2.2, y));
        p.setPen(QPen(colour, tick * 0.06));
        marker(p, int(k), QPointF(legendLeft + tick * 1.1, y), tick * 0.22);
        p.setPen(kInk);
        p.drawText(QRectF(legendLeft + tick * 2.6, y - tick * 0.7, legendWidth - tick * 3, tick * 1.4), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(c.iterations));
    }
}

void drawImprovementChart(QPainter& p, const QSizeF& size, const std::vector<qap::results::Dot>& dots, int iterations,
                          const QString& error)
{
    paper(p, size);
    if (!error.isEmpty()) return message(p, size, error);
    if (dots.empty()) return message(p, size, QStringLiteral("no results for iterations = %1").arg(iterations));
    const double tick = std::clamp(size.height() * 0.042, 60.0, 400.0);
    p.setPen(kInk);
    p.setFont(chartFont(tick * 1.15, true));
    p.drawText(QRectF(0, tick * 0.35, size.width(), tick * 1.5), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("iterations = %1").arg(iterations));
    // Starting at 0 keeps zero on both axes, even when every improvement has the same sign.
    double hi = 0, lo = 0, nMax = 0;
    for (const auto& d : dots) {
        hi = std::max(hi, d.improvement);
        lo = std::min(lo, d.improvement);
        nMax = std::max(nMax, double(d.n));
    }
    Frame f;
    f.area = QRectF(QPointF(tick * 6.6, tick * 2.4), QPointF(size.width() - tick * 1.4, size.height() - tick * 3.6));
    f.y = niceAxis(lo, hi, 4);
    f.x.lo = 0;
    // Beyond n = 100 the step is fixed at 50. Otherwise aim for about 3 ticks: nMax 30 gives step
    // 10 and hi 30, and nMax 0 gives step 1 and hi 1.
    f.x.step = nMax > 100 ? 50 : niceStep(nMax, 3);
    f.x.hi = std::max(f.x.step, std::ceil(nMax / f.x.step) * f.x.step);
    std::vector<double> xTicks;
    // The tolerance keeps the last tick despite rounding in the repeated sums.
    for (double v = 0; v <= f.x.hi + 1e-9; v += f.x.step) xTicks.push_back(v);
    drawFrame(p, f, xTicks, QStringLiteral("n"), QStringLiteral("improvement"), tick);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    for (const auto& d : dots) p.drawEllipse(QPointF(f.px(d.n), f.py(d.improvement)), tick * 0.26, tick * 0.26);
}

void drawImage1(QPainter& p, const QSizeF& size)
{
    drawDeviationChart(p, size, committedData());
}

void drawImage2(QPainter& p, const QSizeF& size)
{
    // The 16- and 32-iteration charts share the one parse error, so both report it together.
    drawImprovementChart(p, size, committedData().dots16, 16, committedData().error);
}

void drawImage3(QPainter& p, const QSizeF& size)
{
    drawImprovementChart(p, size, committedData().dots32, 32, committedData().error);
}

} // namespace pictures::form20
