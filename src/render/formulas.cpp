/*
 * Finds and draws the typeset formula SVGs stored under :/formulas. A process-wide registry, built
 * on first use, scans every SVG. It takes the form from the file's directory and the control from
 * its file name, reads the placement from the description, and indexes each asset by
 * "form/control". drawFormula looks up the asset and parses its SVG once, keeping the renderer. It
 * scales the drawing into the box and paints it through the image cache, or directly when the
 * cache declines.
 */
#include "render/formulas.h"

#include "render/image_cache.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPaintEngine>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cmath>

namespace render {

namespace {

const QString kRoot = QStringLiteral(":/formulas");

QString key(const QString& form, const QString& control)
{
    return form + u'/' + control;
}

// The generator writes where the formula belongs into the SVG's description:
// "form_01/OLE1 box 2520 990 7695 1785 content 0 190.5 7695 1404".
void readDescription(FormulaAsset& a)
{
    QFile f(a.resource);
    if (!f.open(QIODevice::ReadOnly)) return;
    // Only the first 4096 bytes are searched, so the description must lie within them.
    const QString head = QString::fromUtf8(f.read(4096));
    // The box fields are integers and the content fields decimals. The leading token is matched
    // but not stored.
    static const QRegularExpression re(QStringLiteral(
        R"(<desc>\s*\S+ box (-?\d+) (-?\d+) (\d+) (\d+) content (-?[\d.]+) (-?[\d.]+) ([\d.]+) ([\d.]+)\s*</desc>)"));
    const QRegularExpressionMatch m = re.match(head);
    // A missing or unmatched description leaves box and content at their defaults.
    if (!m.hasMatch()) return;
    a.box = QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    a.content = QRectF(m.captured(5).toDouble(), m.captured(6).toDouble(), m.captured(7).toDouble(),
                       m.captured(8).toDouble());
}

std::vector<FormulaAsset> scanAssets()
{
    std::vector<FormulaAsset> assets;
    QDirIterator it(kRoot, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        FormulaAsset a;
        // The form is the innermost directory's name only.
        a.form = file.dir().dirName();
        a.control = formulaControlName(file.completeBaseName());
        a.resource = file.filePath();
        readDescription(a);
        assets.push_back(std::move(a));
    }
    // Paths have the shape root/form/file, so sorting by path orders the assets by form and then
    // by file name, whatever order the iterator yields.
    std::sort(assets.begin(), assets.end(), [](const FormulaAsset& x, const FormulaAsset& y) {
        return x.resource < y.resource;
    });
    return assets;
}

struct Registry {
    // The member initialiser runs before the constructor body, so the assets exist when the index
    // is built.
    std::vector<FormulaAsset> assets = scanAssets();
    std::unordered_map<QString, std::size_t> index;  // "form/control" -> position in assets
    std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> renderers;  // parsed on first use

    Registry()
    {
        // emplace never replaces, so when two assets share a key, the first in sorted order wins.
        for (std::size_t i = 0; i < assets.size(); ++i) index.emplace(key(assets[i].form, assets[i].control), i);
    }

    QSvgRenderer* renderer(const FormulaAsset& a)
    {
        // One renderer is made per resource. An invalid SVG stays cached, and later calls return
        // nullptr without parsing it again.
        auto& r = renderers[a.resource];
        if (!r) r = std::make_unique<QSvgRenderer>(a.resource);
        return r->isValid() ? r.get() : nullptr;
    }
};

Registry& registry()
{
    // A function-local static, built on the first call to any lookup.
    static Registry r;
    return r;
}

} // namespace

QString formulaFileName(const QString& control)
{
    // The greedy first group splits "a(1)(2)" into "a(1)" and "2".
    static const QRegularExpression element(QStringLiteral(R"(^(.+)\((\d+)\)$)"));
    const QRegularExpressionMatch m = element.match(control);
    return m.hasMatch() ? m.captured(1) + u'-' + m.captured(2) : control;
}

QString formulaControlName(const QString& fileName)
{
    static const QRegularExpression element(QStringLiteral(R"(^(.+)-(\d+)$)"));
    const QRegularExpressionMatch m = element.match(fileName);
    return m.hasMatch() ? m.captured(1) + u'(' + m.captured(2) + u')' : fileName;
}

const std::vector<FormulaAsset>& formulaAssets()
{
    return registry().assets;
}

const FormulaAsset* findFormula(const QString& form, const QString& control)
{
    Registry& r = registry();
    const auto it = r.index.find(key(form, control));
    // The pointer stays valid because assets is never changed after construction.
    return it == r.index.end() ? nullptr : &r.assets[it->second];
}

bool hasFormula(const QString& form, const QString& control)
{
    return findFormula(form, control) != nullptr;
}

bool drawFormula(QPainter& p, const QString& form, const QString& control, const QRectF& designBox)
{
    const FormulaAsset* a = findFormula(form, control);
    if (!a) return false;
    QSvgRenderer* svg = registry().renderer(*a);
    if (!svg) return false;
    const QRectF view = svg->viewBoxF();
    // An empty view box or design box counts as drawn, though nothing is painted.
    if (view.isEmpty() || designBox.isEmpty()) return true;
    // For example, a 100x50 view in a 300x300 box gives s = 3 and size 300x150, placed 75 pixels
    // down.
    const double s = std::min(designBox.width() / view.width(), designBox.height() / view.height());
    const QSizeF size(view.width() * s, view.height() * s);
    const QRectF target(QPointF(designBox.left(), designBox.top() + (designBox.height() - size.height()) / 2), size);
    // The lambda keeps only the renderer pointer, which the registry owns for the rest of the
    // process.
    const bool cached = drawCached(p, a->resource, target, [svg](QPainter& ip, const QRectF& area) {
        ip.setRenderHint(QPainter::Antialiasing);
        svg->render(&ip, area);
    });
    if (cached) return true;
    // save and restore keep the antialiasing hint from leaking into the caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    svg->render(&p, target);
    p.restore();
    return true;
}

} // namespace render
