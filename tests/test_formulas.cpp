// The typeset formulas: every formula control has its asset, every asset renders whole, in its
// box, in black, cut off at the control's width, and the committed SVGs are what the generator
// makes of their sources.

#include <gtest/gtest.h>

#include <set>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "lecture_fixture.h"
#include "render/formulas.h"

using render::FormulaAsset;

namespace {

// The lecture's formula objects, window by window.
const std::vector<std::pair<QString, QStringList>> kFormulaObjects = {
    {"form_01", {"OLE1", "OLE2", "OLE3", "OLE4", "OLE5", "OLE6(0)", "OLE6(1)", "OLE7", "OLE8", "OLE9"}},
    {"form_03", {"ole(0)", "ole(1)", "ole(2)", "ole(4)", "ole(5)", "ole(7)", "ole(8)", "ole(10)", "ole(11)"}},
    {"form_04", {"OLE8", "OLE9"}},
    {"form_06", {"ole_n2", "ole_n3"}},
    {"form_10", {"ole_T"}},
    {"form_12", {"ole_F", "ole_D", "ole_decreasing", "ole_increasing", "ole_products", "ole_productsSorted",
                 "ole_fd", "ole_f12d43", "ole_24", "ole_13", "ole_31", "ole_42", "ole_32", "ole_41"}},
    {"form_14", {"ole_kronecker", "ole_cfd", "ole_c(0)", "ole_c(1)", "ole_YXX"}},
    {"form_15", {"OLE1", "OLE2", "OLE3", "OLE4", "OLE5", "OLE6", "OLE7", "OLE8", "OLE9", "OLE10", "OLE11",
                 "OLE12", "ole_bounds", "ole_equations"}},
    {"form_18", {"ole(0)", "ole(1)", "ole(2)", "ole(3)", "ole(4)", "ole(5)", "ole(6)", "ole(7)"}},
};

QString id(const QString& form, const QString& control)
{
    return form + u'/' + control;
}

// The bounding box of every pixel with some ink, or an empty rectangle.
QRect inkBounds(const QImage& img)
{
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(row[x]) < 64) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

QImage transparentImage(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class FormulaControls : public LectureTest {};

// Slides gain their formula controls one by one; each must find its typeset formula, typeset
// for exactly the control's design box.
TEST_F(FormulaControls, EveryFormulaControlOfEverySlideHasItsAsset)
{
    for (int n = 1; n <= 20; ++n) {
        const platform::Form& form = slide(n);
        for (const auto& c : form.controls()) {
            if (c->kind() != platform::Kind::Formula) continue;
            const FormulaAsset* a = render::findFormula(form.name(), c->displayName());
            ASSERT_NE(a, nullptr) << "no typeset formula for " << qPrintable(id(form.name(), c->displayName()));
            const platform::Control* d = form.design(c->name(), c->index());
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(a->box, QRect(d->left(), d->top(), d->width(), d->height()))
                << qPrintable(id(form.name(), c->displayName())) << " stands in another box than it was typeset for";
        }
    }
}

TEST(FormulaAssets, AreExactlyTheLecturesFormulaObjects)
{
    std::set<QString> expected, found;
    for (const auto& [form, controls] : kFormulaObjects)
        for (const QString& c : controls) expected.insert(id(form, c));
    for (const FormulaAsset& a : render::formulaAssets()) {
        EXPECT_TRUE(found.insert(id(a.form, a.control)).second) << "twice: " << qPrintable(id(a.form, a.control));
        EXPECT_EQ(render::findFormula(a.form, a.control), &a);
    }
    EXPECT_EQ(found, expected);

    // Controls that differ only in case would share a file on some file systems.
    std::set<QString> folded;
    for (const FormulaAsset& a : render::formulaAssets())
        EXPECT_TRUE(folded.insert(id(a.form, render::formulaFileName(a.control)).toLower()).second)
            << qPrintable(a.resource);

    EXPECT_FALSE(render::hasFormula("form_01", "OLE99"));
    EXPECT_FALSE(render::hasFormula("form_02", "OLE1"));
    QImage img = transparentImage(40, 40);
    QPainter p(&img);
    EXPECT_FALSE(render::drawFormula(p, "form_01", "OLE99", QRectF(0, 0, 40, 40)));
}

TEST(FormulaAssets, ArePlainBlackTinySvg)
{
    for (const FormulaAsset& a : render::formulaAssets()) {
        SCOPED_TRACE(qPrintable(a.resource));
        const QByteArray svg = readAll(a.resource);
        ASSERT_FALSE(svg.isEmpty());
        EXPECT_EQ(svg.count("<svg"), 1) << "a nested <svg> hides everything after it";
        for (const char* banned : {"currentColor", "<use", "<text", "<image", "<foreignObject", "<style"})
            EXPECT_FALSE(svg.contains(banned)) << banned;
        // The box it was typeset for, and the typeset formula inside it.
        EXPECT_FALSE(a.box.isEmpty());
        EXPECT_FALSE(a.content.isEmpty());
        EXPECT_TRUE(QRectF(0, 0, a.box.width(), a.box.height()).adjusted(-1, -1, 1, 1).contains(a.content));
    }
}

// Drawn into its box at three times the design resolution, each formula shows all of its
// typeset width in black ink and nothing outside the box. A renderer that stops early (at a
// stretched bracket, say) leaves the right part of the formula blank.
TEST(FormulaRendering, EveryFormulaDrawsWholeInsideItsBox)
{
    const double scale = 0.2;  // pixels per twip
    const int margin = 20;
    for (const FormulaAsset& a : render::formulaAssets()) {
        SCOPED_TRACE(qPrintable(id(a.form, a.control)));
        const QRectF box(margin, margin, a.box.width() * scale, a.box.height() * scale);
        QImage img = transparentImage(int(box.width()) + 2 * margin, int(box.height()) + 2 * margin);
        {
            QPainter p(&img);
            ASSERT_TRUE(render::drawFormula(p, a.form, a.control, box));
        }
        const QRect ink = inkBounds(img);
        ASSERT_FALSE(ink.isEmpty()) << "nothing drawn";
        EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(QRectF(ink))) << "ink outside the box";
        // Some boxes reach past the slide's right edge; the ink must not.
        EXPECT_LE(a.box.left() + (ink.right() + 1 - margin) / scale, 13140) << "ink beyond the slide's edge";

        const QRectF content(box.left() + a.content.left() * scale, box.top() + a.content.top() * scale,
                             a.content.width() * scale, a.content.height() * scale);
        EXPECT_GE(ink.width(), 0.75 * content.width()) << "the formula is cut short";
        EXPECT_GE(ink.height(), 0.7 * content.height());
        EXPECT_LE(std::abs(ink.left() - content.left()), 0.15 * content.width() + 2) << "not left-aligned";

        for (int y = ink.top(); y <= ink.bottom(); ++y)
            for (int x = ink.left(); x <= ink.right(); ++x) {
                const QRgb px = img.pixel(x, y);
                if (qAlpha(px) > 0 && (qRed(px) | qGreen(px) | qBlue(px)) != 0)
                    FAIL() << "ink not black at " << x << "," << y;
            }
    }
}

// A formula is uncovered from the left as its control widens: the painter's clip is the
// control's current width, the formula keeps the place of its full design box.
TEST(FormulaRendering, ClipUncoversTheFormulaFromTheLeft)
{
    const FormulaAsset* a = render::findFormula("form_01", "OLE1");
    ASSERT_NE(a, nullptr);
    const double scale = 0.1;
    const QRectF box(10, 10, a->box.width() * scale, a->box.height() * scale);
    auto drawClipped = [&](double fraction) {
        QImage img = transparentImage(int(box.right()) + 10, int(box.bottom()) + 10);
        QPainter p(&img);
        p.setClipRect(QRectF(box.left(), box.top(), box.width() * fraction, box.height()));
        render::drawFormula(p, "form_01", "OLE1", box);
        p.end();
        return inkBounds(img);
    };
    const QRect half = drawClipped(0.5), full = drawClipped(1.0), none = drawClipped(0.0);
    ASSERT_FALSE(half.isEmpty());
    EXPECT_LE(half.right(), box.left() + box.width() / 2);
    EXPECT_GE(half.right(), box.left() + box.width() / 2 - 0.05 * box.width()) << "the left half is not all shown";
    EXPECT_EQ(half.left(), full.left());
    EXPECT_GT(full.right(), box.left() + 0.9 * box.width());
    EXPECT_TRUE(none.isEmpty());
}

// On screen a formula is copied from an image cached per size and sub-pixel offset; it must
// land where the vector drawing lands (here forced by a scaling painter), in any place.
TEST(FormulaRendering, CachedImagesMatchTheVectorDrawing)
{
    for (const QPointF at : {QPointF(10, 7), QPointF(10.3, 7.6), QPointF(11.8, 6.1)}) {
        SCOPED_TRACE(qPrintable(QStringLiteral("at %1,%2").arg(at.x()).arg(at.y())));
        const QRectF box(at, QSizeF(7695 * 0.1, 1785 * 0.1));
        QImage cached = transparentImage(800, 200), vector = transparentImage(800, 200);
        for (int pass = 0; pass < 2; ++pass) {  // the second pass comes from the cache
            cached.fill(Qt::transparent);
            QPainter p(&cached);
            render::drawFormula(p, "form_01", "OLE1", box);
        }
        {
            QPainter p(&vector);
            p.scale(2, 2);
            render::drawFormula(p, "form_01", "OLE1", QRectF(box.topLeft() / 2, box.size() / 2));
        }
        qint64 diff = 0, ink = 0;
        for (int y = 0; y < vector.height(); ++y)
            for (int x = 0; x < vector.width(); ++x) {
                ink += qAlpha(vector.pixel(x, y));
                diff += std::abs(qAlpha(cached.pixel(x, y)) - qAlpha(vector.pixel(x, y)));
            }
        ASSERT_GT(ink, 0);
        EXPECT_LT(double(diff) / double(ink), 0.1) << double(diff) / double(ink);
    }
}

// The committed SVGs are exactly what the generator makes of the sources.
TEST(FormulaSources, RegenerateToTheCommittedSvgs)
{
    const QString root = QStringLiteral(LECTURE_SOURCE_DIR);
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty()) GTEST_SKIP() << "node is not installed";
    if (!QDir(root + "/tools/formulas/node_modules/mathjax-full").exists())
        GTEST_SKIP() << "the generator is not installed (npm --prefix tools/formulas ci)";

    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess gen;
    gen.setProcessChannelMode(QProcess::MergedChannels);
    gen.start(node, {root + "/tools/formulas/generate.mjs", "--out", out.path()});
    ASSERT_TRUE(gen.waitForFinished(120000));
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAll().toStdString();

    const QString assets = root + "/assets/formulas";
    std::set<QString> made, committed;
    for (QDirIterator it(out.path(), {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        made.insert(QDir(out.path()).relativeFilePath(it.next()));
    for (QDirIterator it(assets, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        committed.insert(QDir(assets).relativeFilePath(it.next()));
    EXPECT_EQ(made, committed);
    for (const QString& f : made)
        EXPECT_TRUE(readAll(out.path() + u'/' + f) == readAll(assets + u'/' + f))
            << qPrintable(f) << " differs from what its source generates";
}
