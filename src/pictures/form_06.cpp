#include "pictures/form_06.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>

namespace pictures {

namespace surface06 {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The plot's world: x and y over [-3, 3], the box from z = -2 to z = 2, heights drawn kZ times
// taller than a unit of x or y.
constexpr double kDomain = 3.0;
constexpr double kZLow = -2.0, kZHigh = 2.0;
constexpr double kZ = 1.05;
// The view: azimuth about the vertical axis and elevation above the floor, in degrees.
constexpr double kAzimuth = -37.5, kElevation = 30.0;
// Where the box is fitted in the picture (twips): the visible part, 9525 x 8820, with room for
// the tick labels.
constexpr double kFitLeft = 520, kFitRight = 9525 - 380, kFitTop = 260, kFitBottom = 8820 - 420;

// Where the search path of the slide ends, in picture twips: the main hill's summit stands just
// above it, so the path climbs the hill's front flank.
constexpr double kSummitX = 6560, kSummitY = 2330;
constexpr double kSummitHeight = 1.62;   // of the main hill alone
constexpr double kSummitSpread = 1.5;

struct View {
    double rx, ry;    // screen right, in the floor plane
    double fx, fy;    // away from the viewer, in the floor plane
    double ce, se;    // cos and sin of the elevation
    double scale;     // twips per world unit
    double ox, oy;    // picture twips of the world origin's projection (screen-up 0)
    double hx, hy;    // the main hill's centre
};

double gauss(double dx, double dy, double s)
{
    return std::exp(-(dx * dx + dy * dy) / (2 * s * s));
}

// Screen coordinates in world units: right, up, and depth (larger is farther).
struct Screen3 {
    double right, up, depth;
};

Screen3 toScreen(const View& v, double x, double y, double z)
{
    const double along = x * v.fx + y * v.fy;
    const double zs = z * kZ;
    return {x * v.rx + y * v.ry, zs * v.ce + along * v.se, along * v.ce - zs * v.se};
}

View makeView()
{
    View v{};
    const double az = kAzimuth * kPi / 180, el = kElevation * kPi / 180;
    v.rx = std::cos(az);
    v.ry = std::sin(az);
    v.fx = -std::sin(az);
    v.fy = std::cos(az);
    v.ce = std::cos(el);
    v.se = std::sin(el);
    // Fit the box's eight corners into the picture, the same scale across and up.
    double l = 1e9, r = -1e9, b = 1e9, t = -1e9;
    for (double x : {-kDomain, kDomain})
        for (double y : {-kDomain, kDomain})
            for (double z : {kZLow, kZHigh}) {
                const Screen3 s = toScreen(v, x, y, z);
                l = std::min(l, s.right);
                r = std::max(r, s.right);
                b = std::min(b, s.up);
                t = std::max(t, s.up);
            }
    v.scale = std::min((kFitRight - kFitLeft) / (r - l), (kFitBottom - kFitTop) / (t - b));
    v.ox = (kFitLeft + kFitRight) / 2 - v.scale * (l + r) / 2;
    v.oy = (kFitTop + kFitBottom) / 2 + v.scale * (b + t) / 2;
    // The main hill: the world point whose summit projects onto (kSummitX, kSummitY).
    const double right = (kSummitX - v.ox) / v.scale;
    const double up = (v.oy - kSummitY) / v.scale;
    const double along = (up - kSummitHeight * kZ * v.ce) / v.se;
    v.hx = right * v.rx + along * v.fx;
    v.hy = right * v.ry + along * v.fy;
    return v;
}

const View& view()
{
    static const View v = makeView();
    return v;
}

} // namespace

double height(double x, double y)
{
    const View& v = view();
    return kSummitHeight * gauss(x - v.hx, y - v.hy, kSummitSpread)  // the hill the search climbs
           + 1.05 * gauss(x + 1.75, y - 1.55, 0.72)                    // a hill at the back left
           + 0.80 * gauss(x - 2.1, y + 2.0, 0.55)                    // a low hill in front, right
           + 0.45 * gauss(x + 2.0, y + 1.1, 0.55)                      // a knoll at the left
           - 2.05 * gauss(x + 0.95, y - 0.25, 0.7)                    // the deep valley
           + 0.10 * std::sin(1.7 * x) * std::cos(1.3 * y);             // a gentle ripple
}

QPointF project(const Point3& w)
{
    const View& v = view();
    const Screen3 s = toScreen(v, w.x, w.y, w.z);
    return {v.ox + v.scale * s.right, v.oy - v.scale * s.up};
}

std::optional<Point3> visiblePoint(QPointF at)
{
    // The ray through `at` runs away from the viewer: right and up fixed, depth growing. Walk it
    // from above the box and take the first place where it passes below the sheet.
    const View& v = view();
    const double right = (at.x() - v.ox) / v.scale;
    const double up = (v.oy - at.y()) / v.scale;
    const auto pointAt = [&](double depth) {
        // Invert toScreen: along and zs from up and depth.
        const double along = up * v.se + depth * v.ce;
        const double zs = up * v.ce - depth * v.se;
        return Point3{right * v.rx + along * v.fx, right * v.ry + along * v.fy, zs / kZ};
    };
    const auto inside = [](const Point3& p) { return std::abs(p.x) <= kDomain && std::abs(p.y) <= kDomain; };
    const auto above = [](const Point3& p) { return p.z > height(p.x, p.y); };

    const double reach = 2 * (kDomain * std::sqrt(2.0) + (kZHigh - kZLow) * kZ);
    const double stepSize = 0.004;
    bool seenInside = false;
    double prev = -reach;
    for (double d = -reach; d <= reach; d += stepSize) {
        const Point3 p = pointAt(d);
        if (!inside(p)) {
            if (seenInside) return std::nullopt;  // left the domain without meeting the sheet
            prev = d;
            continue;
        }
        if (!above(p)) {
            if (!seenInside) return std::nullopt;  // entered under the sheet: its underside
            double lo = prev, hi = d;
            for (int k = 0; k < 40; ++k) {
                const double mid = (lo + hi) / 2;
                (above(pointAt(mid)) ? lo : hi) = mid;
            }
            const Point3 q = pointAt(hi);
            return Point3{q.x, q.y, height(q.x, q.y)};
        }
        seenInside = true;
        prev = d;
    }
    return std::nullopt;
}

} // namespace surface06

namespace {

using namespace surface06;

constexpr int kCells = 44;  // mesh cells along each side
const QColor kOrange(0xFF, 0xB9, 0x4F);  // the slide's background

QColor jet(double t)
{
    // Dark blue through blue, cyan, yellow and red to dark red.
    struct Stop {
        double t, r, g, b;
    };
    static constexpr Stop stops[] = {{0.0, 0.0, 0.0, 0.56}, {0.125, 0.0, 0.0, 1.0}, {0.375, 0.0, 1.0, 1.0},
                                     {0.625, 1.0, 1.0, 0.0}, {0.875, 1.0, 0.0, 0.0}, {1.0, 0.5, 0.0, 0.0}};
    t = std::clamp(t, 0.0, 1.0);
    for (std::size_t k = 1; k < std::size(stops); ++k) {
        if (t <= stops[k].t) {
            const Stop& a = stops[k - 1];
            const Stop& b = stops[k];
            const double u = (t - a.t) / (b.t - a.t);
            return QColor::fromRgbF(float(a.r + (b.r - a.r) * u), float(a.g + (b.g - a.g) * u),
                                    float(a.b + (b.b - a.b) * u));
        }
    }
    return QColor::fromRgbF(0.5f, 0.0f, 0.0f);
}

struct Vec {
    double x, y, z;
};
Vec normalised(Vec v)
{
    const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / n, v.y / n, v.z / n};
}
double dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The colour of a mesh cell: its height on the colour map, lit from the upper left.
QColor shade(const Point3& c, double zMin, double zMax)
{
    const double h = 1e-3;
    const double dx = (height(c.x + h, c.y) - height(c.x - h, c.y)) / (2 * h) * kZ;
    const double dy = (height(c.x, c.y + h) - height(c.x, c.y - h)) / (2 * h) * kZ;
    const Vec n = normalised({-dx, -dy, 1});
    const double az = kAzimuth * kPi / 180, el = kElevation * kPi / 180;
    const Vec right{std::cos(az), std::sin(az), 0};
    const Vec away{-std::sin(az), std::cos(az), 0};
    const Vec toViewer = normalised({-away.x * std::cos(el), -away.y * std::cos(el), std::sin(el)});
    const Vec light = normalised({-0.55 * right.x - 0.35 * away.x, -0.55 * right.y - 0.35 * away.y, 0.85});
    const double diffuse = std::max(0.0, dot(n, light));
    const Vec half = normalised({light.x + toViewer.x, light.y + toViewer.y, light.z + toViewer.z});
    const double specular = 0.28 * std::pow(std::max(0.0, dot(n, half)), 24);
    const double k = 0.42 + 0.58 * diffuse;
    const QColor base = jet((c.z - zMin) / (zMax - zMin));
    const auto channel = [&](float v) { return std::clamp(double(v) * k + specular, 0.0, 1.0); };
    return QColor::fromRgbF(float(channel(base.redF())), float(channel(base.greenF())), float(channel(base.blueF())));
}

struct Cell {
    QPolygonF corners;
    QColor fill;
    double depth;
};

double depthOf(const Point3& w)
{
    const double az = kAzimuth * kPi / 180, el = kElevation * kPi / 180;
    const double along = -w.x * std::sin(az) + w.y * std::cos(az);
    return along * std::cos(el) - w.z * kZ * std::sin(el);
}

void drawTicks(QPainter& p)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(150);
    p.setFont(f);
    p.setPen(QColor(40, 28, 10));
    const auto label = [&](const Point3& w, QPointF offset, const QString& s) {
        const QPointF c = project(w) + offset;
        p.drawText(QRectF(c.x() - 300, c.y() - 110, 600, 220), Qt::AlignCenter, s);
    };
    for (int k = -3; k <= 3; ++k) {
        // x along the front edge y = -3, y along the front edge x = -3, heights on the left.
        label({double(k), -kDomain, kZLow}, QPointF(230, 190), QString::number(k));
        label({-kDomain, double(k), kZLow}, QPointF(-220, 220), QString::number(k));
    }
    for (int k = -2; k <= 2; ++k) label({-kDomain, kDomain, double(k)}, QPointF(-270, 0), QString::number(k));
}

void paintSurface(QPainter& p, const QSizeF& size)
{
    p.save();
    p.fillRect(QRectF(QPointF(0, 0), size), kOrange);
    p.setRenderHint(QPainter::Antialiasing);

    const Point3 corner[8] = {{-kDomain, -kDomain, kZLow}, {kDomain, -kDomain, kZLow}, {kDomain, kDomain, kZLow},
                              {-kDomain, kDomain, kZLow},  {-kDomain, -kDomain, kZHigh}, {kDomain, -kDomain, kZHigh},
                              {kDomain, kDomain, kZHigh},  {-kDomain, kDomain, kZHigh}};
    // The box's faces as corner indices; a face whose centre lies farther than the box's is a
    // back face, drawn with its grid behind the surface.
    const std::array<std::array<int, 4>, 6> faces = {{{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                                      {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}};
    const double boxDepth = depthOf({0, 0, (kZLow + kZHigh) / 2});
    std::array<bool, 6> back{};
    for (std::size_t f = 0; f < faces.size(); ++f) {
        Point3 c{};
        for (int i : faces[f]) {
            c.x += corner[i].x / 4;
            c.y += corner[i].y / 4;
            c.z += corner[i].z / 4;
        }
        back[f] = depthOf(c) > boxDepth + 1e-9;
    }

    // Back panes and their grid lines.
    const QColor gridColour(176, 120, 48);
    const QColor boxColour(60, 40, 15);
    for (std::size_t f = 0; f < faces.size(); ++f) {
        if (!back[f]) continue;
        QPolygonF pane;
        for (int i : faces[f]) pane << project(corner[i]);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 206, 128));
        p.drawPolygon(pane);
    }
    p.setPen(QPen(gridColour, 7, Qt::SolidLine, Qt::FlatCap));
    const auto gridLine = [&](const Point3& a, const Point3& b) { p.drawLine(project(a), project(b)); };
    for (std::size_t f = 0; f < faces.size(); ++f) {
        if (!back[f]) continue;
        const Point3& a = corner[faces[f][0]];
        const Point3& c = corner[faces[f][2]];
        if (a.z == c.z) {  // the floor
            for (int k = -2; k <= 2; ++k) {
                gridLine({double(k), -kDomain, a.z}, {double(k), kDomain, a.z});
                gridLine({-kDomain, double(k), a.z}, {kDomain, double(k), a.z});
            }
        } else {  // a wall: vertical lines at the ticks, level lines at the heights
            for (int k = -2; k <= 2; ++k) {
                const double u = k;
                if (a.x == c.x)
                    gridLine({a.x, u, kZLow}, {a.x, u, kZHigh});
                else
                    gridLine({u, a.y, kZLow}, {u, a.y, kZHigh});
            }
            for (int k = -1; k <= 1; ++k) gridLine({a.x, a.y, double(k)}, {c.x, c.y, double(k)});
        }
    }
    QPen boxPen(boxColour, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const auto edgeIsBack = [&](int i, int j) {
        for (std::size_t f = 0; f < faces.size(); ++f) {
            if (!back[f]) continue;
            const auto& fc = faces[f];
            for (std::size_t k = 0; k < 4; ++k) {
                const int a = fc[k], b = fc[(k + 1) % 4];
                if ((a == i && b == j) || (a == j && b == i)) return true;
            }
        }
        return false;
    };
    const int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                              {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    p.setPen(boxPen);
    for (const auto& e : edges)
        if (edgeIsBack(e[0], e[1])) p.drawLine(project(corner[e[0]]), project(corner[e[1]]));

    // The mesh, far cells first.
    std::vector<std::vector<Point3>> grid(kCells + 1, std::vector<Point3>(kCells + 1));
    double zMin = 1e9, zMax = -1e9;
    for (int i = 0; i <= kCells; ++i)
        for (int j = 0; j <= kCells; ++j) {
            const double x = -kDomain + 2 * kDomain * i / kCells, y = -kDomain + 2 * kDomain * j / kCells;
            grid[i][j] = {x, y, height(x, y)};
            zMin = std::min(zMin, grid[i][j].z);
            zMax = std::max(zMax, grid[i][j].z);
        }
    std::vector<Cell> cells;
    cells.reserve(kCells * kCells);
    for (int i = 0; i < kCells; ++i)
        for (int j = 0; j < kCells; ++j) {
            const Point3 q[4] = {grid[i][j], grid[i + 1][j], grid[i + 1][j + 1], grid[i][j + 1]};
            Cell c;
            double d = 0;
            Point3 centre{};
            for (const Point3& w : q) {
                c.corners << project(w);
                d += depthOf(w) / 4;
                centre.x += w.x / 4;
                centre.y += w.y / 4;
                centre.z += w.z / 4;
            }
            c.depth = d;
            c.fill = shade(centre, zMin, zMax);
            cells.push_back(std::move(c));
        }
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.depth > b.depth; });
    for (const Cell& c : cells) {
        p.setBrush(c.fill);
        p.setPen(QPen(c.fill.darker(190), 6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPolygon(c.corners);
    }

    // The front edges of the box over everything, lighter so that they do not hide the sheet,
    // then the tick labels.
    p.setPen(QPen(QColor(60, 40, 15, 110), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (const auto& e : edges)
        if (!edgeIsBack(e[0], e[1])) p.drawLine(project(corner[e[0]]), project(corner[e[1]]));
    drawTicks(p);
    p.restore();
}

} // namespace

void drawLocalSearchSurface(QPainter& p, const QSizeF& size)
{
    // Two thousand shaded cells are too many to paint afresh in every frame of an animation
    // above them, so on a raster device the plot is painted once per scale into an image of the
    // device's own resolution and then copied: as sharp as painting it directly.
    const QTransform t = p.worldTransform();
    const bool plainScale = t.type() <= QTransform::TxScale && t.m11() == t.m22() && t.m11() > 0;
    if (!plainScale || !p.paintEngine() || p.paintEngine()->type() != QPaintEngine::Raster) {
        paintSurface(p, size);
        return;
    }
    const double dpr = p.device()->devicePixelRatioF();
    const double scale = t.m11() * dpr;
    struct Cache {
        double scale = 0;
        QSizeF size;
        QImage image;
    };
    static Cache cache;
    if (cache.scale != scale || cache.size != size) {
        QImage image(QSize(int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale))),
                     QImage::Format_RGB32);
        image.fill(kOrange);
        QPainter q(&image);
        q.scale(scale, scale);
        paintSurface(q, size);
        q.end();
        image.setDevicePixelRatio(dpr);
        cache = {scale, size, std::move(image)};
    }
    p.save();
    p.resetTransform();
    p.drawImage(QPointF(std::round(t.dx() * dpr) / dpr, std::round(t.dy() * dpr) / dpr), cache.image);
    p.restore();
}

} // namespace pictures
