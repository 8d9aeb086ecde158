#include "pictures/pictures.h"

#include <map>

#include "pictures/form_05.h"
#include "pictures/form_06.h"
#include "pictures/form_20.h"

namespace pictures {

namespace {

const std::map<QString, DrawFn>& table()
{
    // "form/control" -> artwork. Each slide's pictures register here.
    static const std::map<QString, DrawFn> t = {
        {QStringLiteral("form_05/image_tree"), form05::drawTree},
        {QStringLiteral("form_05/image_tree_red"), form05::drawTreeRed},
        {QStringLiteral("form_06/image_sheet"), drawLocalSearchSurface},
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
    const auto it = t.find(form + u'/' + control);
    return it == t.end() ? nullptr : it->second;
}

} // namespace pictures
