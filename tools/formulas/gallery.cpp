// formula-gallery: renders the lecture's formulas to a PNG for review.
//
//   formula-gallery OUT.png                     every formula in its box, form by form
//   formula-gallery OUT.png --form form_15      one window's formulas where they stand on it
//   formula-gallery OUT.png --form form_03 --control "ole(1)"   one formula
//   formula-gallery OUT.png --form form_01 --crop 800 3300 1500 900 --scale 0.5   a zoomed part
//   --scale PX   pixels per twip (default 0.1 for the sheet, 0.08 for a window, 0.5 for one)
//
// Each box is outlined in grey and the typeset formula's own box in light blue; the formulas
// are drawn by the same code that paints the slides.

#include <algorithm>
#include <cstdio>
#include <map>

#include <QGuiApplication>

#include "render/qt_env.h"
#include <QImage>
#include <QPainter>

#include "render/formulas.h"

namespace {

struct Options {
    QString out;
    QString form;
    QString control;
    double scale = 0;
    QRectF crop{0, 0, 13140, 10170};  // the part of the window to show, twips
};

void drawBox(QPainter& p, const render::FormulaAsset& a, const QRectF& box, double scale, bool label)
{
    p.setPen(QPen(QColor(170, 170, 170), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    const QRectF content(box.left() + a.content.left() * scale, box.top() + a.content.top() * scale,
                         a.content.width() * scale, a.content.height() * scale);
    p.setPen(QPen(QColor(150, 190, 255), 1, Qt::DotLine));
    p.drawRect(content);
    p.save();
    p.setClipRect(box);
    render::drawFormula(p, a.form, a.control, box);
    p.restore();
    if (label) {
        p.setPen(QColor(200, 0, 0));
        QFont f = p.font();
        f.setPixelSize(11);
        p.setFont(f);
        p.drawText(QPointF(box.left(), box.top() - 3), a.control);
    }
}

QImage sheet(const std::vector<const render::FormulaAsset*>& assets, double scale)
{
    // Forms one under the other; the formulas of a form in rows, as many as fit 1600 pixels.
    const double pageWidth = 1600, gap = 24, heading = 28;
    struct Placed { const render::FormulaAsset* a; QRectF box; };
    std::vector<Placed> placed;
    std::vector<std::pair<QString, double>> headings;
    double y = gap, x = gap, rowHeight = 0;
    QString form;
    for (const auto* a : assets) {
        const QSizeF size(a->box.width() * scale, a->box.height() * scale);
        if (a->form != form) {
            form = a->form;
            y += rowHeight + (placed.empty() ? 0 : gap);
            headings.emplace_back(form, y);
            y += heading;
            x = gap;
            rowHeight = 0;
        }
        if (x + size.width() > pageWidth - gap && x > gap) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        placed.push_back({a, QRectF(QPointF(x, y + 14), size)});
        x += size.width() + gap;
        rowHeight = std::max(rowHeight, size.height() + 14);
    }
    QImage img(int(pageWidth), int(y + rowHeight + gap), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = p.font();
    f.setPixelSize(18);
    f.setBold(true);
    for (const auto& [name, top] : headings) {
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QPointF(gap, top + 20), name);
    }
    for (const auto& pl : placed) drawBox(p, *pl.a, pl.box, scale, true);
    return img;
}

QImage window(const std::vector<const render::FormulaAsset*>& assets, double scale, const QRectF& crop)
{
    QImage img(int(crop.width() * scale), int(crop.height() * scale), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (const auto* a : assets) {
        const QRectF box((a->box.left() - crop.left()) * scale, (a->box.top() - crop.top()) * scale,
                         a->box.width() * scale, a->box.height() * scale);
        drawBox(p, *a, box, scale, true);
    }
    return img;
}

QImage single(const render::FormulaAsset& a, double scale)
{
    const double margin = 20;
    const QRectF box(margin, margin, a.box.width() * scale, a.box.height() * scale);
    QImage img(int(box.width() + 2 * margin), int(box.height() + 2 * margin), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawBox(p, a, box, scale, false);
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    render::prepareQtEnvironment(true);
    QGuiApplication app(argc, argv);
    Options o;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--form") && i + 1 < args.size()) o.form = args[++i];
        else if (args[i] == QLatin1String("--control") && i + 1 < args.size()) o.control = args[++i];
        else if (args[i] == QLatin1String("--scale") && i + 1 < args.size()) o.scale = args[++i].toDouble();
        else if (args[i] == QLatin1String("--crop") && i + 4 < args.size()) {
            o.crop = QRectF(args[i + 1].toDouble(), args[i + 2].toDouble(), args[i + 3].toDouble(), args[i + 4].toDouble());
            i += 4;
        }
        else if (o.out.isEmpty() && !args[i].startsWith(QLatin1String("--"))) o.out = args[i];
        else o.out.clear(), i = int(args.size());
    }
    if (o.out.isEmpty()) {
        std::fprintf(stderr, "usage: formula-gallery OUT.png [--form form_NN [--control NAME | --crop L T W H]]"
                             " [--scale PX_PER_TWIP]\n");
        return 2;
    }
    std::vector<const render::FormulaAsset*> assets;
    for (const auto& a : render::formulaAssets()) {
        if (!o.form.isEmpty() && a.form != o.form) continue;
        if (!o.control.isEmpty() && a.control != o.control) continue;
        assets.push_back(&a);
    }
    if (assets.empty()) {
        std::fprintf(stderr, "no formula matches\n");
        return 1;
    }
    QImage img;
    if (!o.control.isEmpty()) img = single(*assets.front(), o.scale > 0 ? o.scale : 0.5);
    else if (!o.form.isEmpty()) img = window(assets, o.scale > 0 ? o.scale : 0.08, o.crop);
    else img = sheet(assets, o.scale > 0 ? o.scale : 0.1);
    if (!img.save(o.out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(o.out));
        return 1;
    }
    std::printf("%s: %d formulas, %dx%d\n", qPrintable(o.out), int(assets.size()), img.width(), img.height());
    return 0;
}
