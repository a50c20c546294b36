#pragma once

#include "platform/report/PreparedReport.h"

#include <QImage>

class QPainter;

namespace report {

// Draws prepared pages. The same drawing serves the preview, the printer, the PDF export and the
// page pictures, so that all of them show the same thing.
class PageRenderer
{
public:
    // Draws the page with the sheet's top-left corner at the painter's origin. The painter's
    // device must report its true resolution (logicalDpiX/Y): millimetres and font points are
    // converted with it.
    static void paint(QPainter& painter, const PreparedPage& page);
    // The page as a picture at the given resolution, on white.
    static QImage toImage(const PreparedPage& page, double dpi);
};

} // namespace report
