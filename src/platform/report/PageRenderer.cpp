/*
 * Draws a prepared page onto any QPainter. Each item's millimetre geometry is converted to device
 * pixels using the painter device's logical resolution, and the drawing then depends on the item's
 * kind. textFlags turns the item's alignment and wrap settings into Qt flags, penFor builds the
 * outline pen, and drawFrame draws whichever sides of a frame are chosen. toImage creates a white
 * image at a requested dpi and paints it through this same path.
 */
#include "platform/report/PageRenderer.h"

#include "platform/report/FontMap.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>

namespace report {

namespace {

int textFlags(const PreparedItem& item)
{
    int flags = 0;
    switch (item.hAlign) {
    case HAlign::Left:
        flags |= Qt::AlignLeft;
        break;
    case HAlign::Center:
        flags |= Qt::AlignHCenter;
        break;
    case HAlign::Right:
        flags |= Qt::AlignRight;
        break;
    case HAlign::Justify:
        flags |= Qt::AlignJustify;
        break;
    }
    switch (item.vAlign) {
    case VAlign::Top:
        flags |= Qt::AlignTop;
        break;
    case VAlign::Center:
        flags |= Qt::AlignVCenter;
        break;
    case VAlign::Bottom:
        flags |= Qt::AlignBottom;
        break;
    }
    if (item.wordWrap) {
        flags |= Qt::TextWordWrap;
    }
    return flags;
}

QPen penFor(const PreparedItem& item, double scale)
{
    QPen pen(item.color);
    // The pen width is mm × pixels per mm, but never thinner than one device pixel. For example,
    // 0.2 mm at 96 dpi is 0.76 px, which is drawn as 1 px.
    pen.setWidthF(std::max(item.lineWidth * scale, 1.0));
    // Flat caps end each stroke exactly at its endpoints, so frame sides do not overshoot the
    // rectangle's corners.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void drawFrame(QPainter& painter, const PreparedItem& item, const QRectF& r, double scale)
{
    // frame is a bit mask, and each side that is set is drawn as its own line.
    if (item.frame == FrameNone) {
        return;
    }
    painter.setPen(penFor(item, scale));
    if (item.frame & FrameLeft) {
        painter.drawLine(r.topLeft(), r.bottomLeft());
    }
    if (item.frame & FrameTop) {
        painter.drawLine(r.topLeft(), r.topRight());
    }
    if (item.frame & FrameRight) {
        painter.drawLine(r.topRight(), r.bottomRight());
    }
    if (item.frame & FrameBottom) {
        painter.drawLine(r.bottomLeft(), r.bottomRight());
    }
}

} // namespace

void PageRenderer::paint(QPainter& painter, const PreparedPage& page)
{
    // Separate x and y scales allow devices whose two resolutions differ. The pen width and the
    // text gap use the horizontal scale.
    const double scale = painter.device()->logicalDpiX() / 25.4;
    const double scaleY = painter.device()->logicalDpiY() / 25.4;
    // Texts keep a small gap to their frame, as printed forms do.
    const double gap = 0.5;
    // Saving here and restoring at the end leaves the caller's pen, brush, font and hints as they
    // were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const PreparedItem& item : page.items) {
        const QRectF r(item.rect.left() * scale, item.rect.top() * scaleY, item.rect.width() * scale,
                       item.rect.height() * scaleY);
        switch (item.kind) {
        case ObjectKind::Text: {
            if (item.fill.isValid()) {
                painter.fillRect(r, item.fill);
            }
            if (!item.text.isEmpty()) {
                painter.setFont(FontMap::font(item.font));
                painter.setPen(item.color);
                // The 0.5 mm gap is removed on the left and right only, never on the top or
                // bottom.
                const QRectF inner = r.adjusted(gap * scale, 0, -gap * scale, 0);
                painter.drawText(inner, textFlags(item), item.text);
            }
            // The frame is drawn after the fill and the text, so it lies on top of both.
            drawFrame(painter, item, r, scale);
            break;
        }
        case ObjectKind::Line:
            painter.setPen(penFor(item, scale));
            painter.drawLine(QLineF(item.line.x1() * scale, item.line.y1() * scaleY, item.line.x2() * scale,
                                    item.line.y2() * scaleY));
            break;
        case ObjectKind::Rect:
            painter.setPen(penFor(item, scale));
            painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
            painter.drawRect(r);
            // The brush is reset so later items do not inherit this rectangle's fill.
            painter.setBrush(Qt::NoBrush);
            break;
        case ObjectKind::Picture: {
            if (!item.picture.isNull()) {
                QRectF target = r;
                if (item.keepAspect) {
                    // The picture is fitted inside the rectangle and centred. For example, a
                    // 400×200 picture in a 50×50 mm box becomes 50×25 mm, with 12.5 mm above and
                    // below.
                    const QSizeF fitted = QSizeF(item.picture.size()).scaled(r.size(), Qt::KeepAspectRatio);
                    target = QRectF(r.topLeft(), fitted);
                    target.moveCenter(r.center());
                }
                painter.drawImage(target, item.picture);
            }
            drawFrame(painter, item, r, scale);
            break;
        }
        }
    }
    painter.restore();
}

QImage PageRenderer::toImage(const PreparedPage& page, double dpi)
{
    const double pxPerMm = dpi / 25.4;
    // For example, an A4 page of 210×297 mm at 96 dpi becomes 794×1123 px.
    QImage image(qRound(page.size.width() * pxPerMm), qRound(page.size.height() * pxPerMm), QImage::Format_RGB32);
    // The dots-per-metre value makes the image report the requested dpi as its logical resolution,
    // which paint() reads to convert mm.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    // Format_RGB32 starts uninitialised, so the image is filled white before drawing.
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, page);
    return image;
}

} // namespace report
