/*
 * Maps a slide's picture controls to the functions that draw them. The key is the form name and
 * the control name joined by a slash. The table is built once, on the first lookup. A control that
 * has no entry gets nullptr, so its box gets no artwork.
 */
#include "pictures/pictures.h"

#include <map>

#include "pictures/form_05.h"
#include "pictures/form_06.h"
#include "pictures/form_12.h"
#include "pictures/form_17.h"
#include "pictures/form_18.h"
#include "pictures/form_09.h"
#include "pictures/form_10.h"
#include "pictures/form_11.h"
#include "pictures/form_20.h"

namespace pictures {

namespace {

// The function-local static is built on the first call and reused afterwards. Several keys can
// point at one function, as the form_17 ticks do. A new slide picture needs only a line here.
const std::map<QString, DrawFn>& table()
{
    // "form/control" -> artwork. Each slide's pictures register here.
    static const std::map<QString, DrawFn> t = {
        {QStringLiteral("form_05/image_tree"), form05::drawTree},
        {QStringLiteral("form_05/image_tree_red"), form05::drawTreeRed},
        {QStringLiteral("form_06/image_sheet"), drawLocalSearchSurface},
        {QStringLiteral("form_12/image_48red"), form12::drawRed48},
        {QStringLiteral("form_17/Image1"), form17::drawTick},
        {QStringLiteral("form_17/Image2"), form17::drawTick},
        {QStringLiteral("form_17/Image3"), form17::drawCross},
        {QStringLiteral("form_17/Image4"), form17::drawTick},
        {QStringLiteral("form_17/Image5"), form17::drawTick},
        {QStringLiteral("form_17/Image6"), form17::drawTick},
        {QStringLiteral("form_18/image_design"), form18::drawDesign},
        {QStringLiteral("form_09/image_population"), drawPopulation},
        {QStringLiteral("form_10/arrow"), drawDoubleArrow},
        {QStringLiteral("form_11/image_hopfield"), drawHopfieldNetwork},
        {QStringLiteral("form_20/image1"), form20::drawImage1},
        {QStringLiteral("form_20/image2"), form20::drawImage2},
        {QStringLiteral("form_20/image3"), form20::drawImage3},
    };
    return t;
}

} // namespace

DrawFn find(const QString& form, const QString& control)
{
    const auto& t = table();
    // The key is built as form + '/' + control, so ("form_20", "image1") looks up
    // "form_20/image1". The map compares QStrings exactly, so case matters.
    const auto it = t.find(form + u'/' + control);
    return it == t.end() ? nullptr : it->second;
}

} // namespace pictures
