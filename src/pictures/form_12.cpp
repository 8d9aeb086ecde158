#include "pictures/form_12.h"

#include <algorithm>
#include <memory>

#include <QFile>
#include <QRectF>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace pictures::form12 {

namespace {

const QString kList = QStringLiteral(":/formulas/form_12/ole_productsSorted.svg");

struct RedList {
    std::unique_ptr<QSvgRenderer> svg;
    QRectF box;  // the list's box on the slide, as its formula was typeset for it
};

// The candidate list's SVG with its ink turned red, and the box its description names.
const RedList& redList()
{
    static const RedList list = [] {
        RedList r;
        QFile f(kList);
        if (!f.open(QIODevice::ReadOnly)) return r;
        QByteArray bytes = f.readAll();
        static const QRegularExpression desc(QStringLiteral(R"(<desc>\s*\S+ box (-?\d+) (-?\d+) (\d+) (\d+) )"));
        const QRegularExpressionMatch m = desc.match(QString::fromUtf8(bytes));
        if (!m.hasMatch()) return r;
        r.box = QRectF(m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                       m.captured(4).toDouble());
        bytes.replace("fill=\"#000000\"", "fill=\"#FF0000\"");
        r.svg = std::make_unique<QSvgRenderer>(bytes);
        return r;
    }();
    return list;
}

} // namespace

void drawRed48(QPainter& p, const QSizeF& size)
{
    p.fillRect(QRectF(QPointF(0, 0), size), QColor(0x80, 0x80, 0x80));
    const RedList& list = redList();
    if (!list.svg || !list.svg->isValid()) return;
    // A formula fills its box as far as its proportions allow, from the left, centred vertically.
    const QRectF view = list.svg->viewBoxF();
    if (view.isEmpty()) return;
    const QRectF box = list.box.translated(-kRed48At.x(), -kRed48At.y());
    const double s = std::min(box.width() / view.width(), box.height() / view.height());
    const QSizeF drawn(view.width() * s, view.height() * s);
    list.svg->render(&p, QRectF(QPointF(box.left(), box.top() + (box.height() - drawn.height()) / 2), drawn));
}

} // namespace pictures::form12
