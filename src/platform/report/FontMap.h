#pragma once

#include "platform/report/ReportTemplate.h"

#include <QFont>
#include <QString>

namespace report {

// Fonts of the templates on this system: the Windows families that templates name stand for
// their metric twins ("Courier New" -> Liberation Mono, "Times New Roman" -> Liberation Serif,
// "Arial" -> Liberation Sans), so that a text takes the width it was laid out for.
//
// Measurements are in millimetres, taken on an off-screen device of fixed resolution, so that
// they do not depend on the screen.
class FontMap
{
public:
    static QString family(const QString& templateFamily);
    // The font at its point size; draw it on a device whose logical resolution is its real one.
    static QFont font(const FontSpec& spec);
    // Height in mm that the text needs in a box of the given width (wrapped when wrap is true).
    static double textHeight(const FontSpec& spec, const QString& text, double widthMm, bool wrap);
    // Height of one line of the font, in mm.
    static double lineHeight(const FontSpec& spec);
};

} // namespace report
