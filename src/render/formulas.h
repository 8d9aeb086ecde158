#pragma once

#include <vector>

#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QString>

namespace render {

// Draws the typeset formula of formula control `control` ("OLE1", "ole(3)") on window `form`,
// scaled to fit designBox (device pixels) with its aspect ratio kept, left-aligned and centred
// vertically, on a transparent ground. The caller clips to the control's current box. Returns
// false when the formula has no asset.
bool drawFormula(QPainter& p, const QString& form, const QString& control, const QRectF& designBox);

// Whether formula `control` of window `form` has an asset.
bool hasFormula(const QString& form, const QString& control);

// One typeset formula carried by the program (assets/formulas/form_NN/NAME.svg, generated from
// NAME.tex; an array element "ole(11)" is stored as "ole-11").
struct FormulaAsset {
    QString form;     // "form_03"
    QString control;  // the control's display name, "ole(11)"
    QString resource; // ":/formulas/form_03/ole-11.svg"
    QRect box;        // the box the formula was typeset for: the control's design box in twips
    QRectF content;   // where the typeset formula lies in that box, in twips from its top-left
};

// Every formula asset, ordered by form and then by file name.
const std::vector<FormulaAsset>& formulaAssets();

// The asset of formula `control` on window `form`, or nullptr.
const FormulaAsset* findFormula(const QString& form, const QString& control);

// The file name (without extension) that stores a control's formula, and back:
// "ole(11)" <-> "ole-11", "OLE1" <-> "OLE1".
QString formulaFileName(const QString& control);
QString formulaControlName(const QString& fileName);

} // namespace render
