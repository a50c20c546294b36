#pragma once

#include "platform/report/ReportTemplate.h"

#include <QImage>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace report {

// One thing to draw on a prepared page: geometry in millimetres from the sheet's top-left corner,
// text already evaluated and formatted.
struct PreparedItem
{
    ObjectKind kind = ObjectKind::Text;
    QRectF rect;
    QLineF line;   // Line items
    QString text;
    FontSpec font;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wordWrap = false;
    int frame = FrameNone;
    double lineWidth = 0.2;
    QColor color = Qt::black;
    QColor fill;
    QImage picture;
    bool keepAspect = true;
    QString bandName;
    QString objectName;
};

struct PreparedPage
{
    QSizeF size;   // mm
    QList<PreparedItem> items;
};

// The result of a report run: pages of positioned items, independent of the data sets, ready for
// the preview, the printer, the PDF and the text exports. A value type; copying is cheap (the
// pictures are shared).
class PreparedReport
{
public:
    QString title;
    PageSetup pageSetup;
    QList<PreparedPage> pages;

    int pageCount() const { return int(pages.size()); }
    // Every text of a page, top to bottom and left to right (tests and the text export use it).
    QStringList pageTexts(int pageIndex) const;
};

} // namespace report
