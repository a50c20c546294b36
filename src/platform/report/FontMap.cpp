/*
 * Maps the font families that templates name to local families and measures text in millimetres.
 * All measuring happens on one shared 1×1 off-screen image whose resolution is fixed at 600 dpi.
 * font() builds a QFont from a FontSpec with kerning and hinting off, and both measuring functions
 * take their metrics from that font on that image, so the results do not depend on the screen.
 */
#include "platform/report/FontMap.h"

#include <QFontMetricsF>
#include <QImage>

using namespace Qt::StringLiterals;

namespace report {

namespace {

// At 600 dpi one pixel is 25.4 / 600 ≈ 0.042 mm.
constexpr double kMeasureDpi = 600.0;

const QImage& measureDevice()
{
    // Built once, on first use. Dots per metre are 600 / 0.0254 ≈ 23622.05, stored as 23622, so
    // QFontMetricsF sees 600 dpi.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(int(kMeasureDpi / 0.0254 + 0.5));
        image.setDotsPerMeterY(int(kMeasureDpi / 0.0254 + 0.5));
        return image;
    }();
    return device;
}

} // namespace

QString FontMap::family(const QString& templateFamily)
{
    // Matching ignores surrounding spaces and case. An empty family takes the sans branch, and any
    // family not listed is returned exactly as given, untrimmed.
    const QString key = templateFamily.trimmed().toLower();
    if (key == u"courier new" || key == u"courier" || key == u"lucida console") {
        return u"Liberation Mono"_s;
    }
    if (key == u"times new roman" || key == u"times") {
        return u"Liberation Serif"_s;
    }
    if (key == u"arial" || key == u"tahoma" || key == u"verdana" || key == u"ms sans serif" || key.isEmpty()) {
        return u"Liberation Sans"_s;
    }
    if (key == u"arial narrow") {
        return u"Liberation Sans Narrow"_s;
    }
    return templateFamily;
}

QFont FontMap::font(const FontSpec& spec)
{
    QFont font(family(spec.family));
    // A size of zero or less falls back to 10 points.
    font.setPointSizeF(spec.size > 0 ? spec.size : 10.0);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    // With kerning and hinting off, the glyph advances stay as the font defines them at every
    // resolution.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double FontMap::textHeight(const FontSpec& spec, const QString& text, double widthMm, bool wrap)
{
    const QFontMetricsF metrics(font(spec), &measureDevice());
    const double pxPerMm = kMeasureDpi / 25.4;
    // A height of 1e6 px leaves the box effectively unbounded, so only the width limits wrapping.
    // For example, 50 mm × 23.62 px/mm ≈ 1181 px.
    const QRectF box(0, 0, widthMm * pxPerMm, 1e6);
    const QRectF needed = metrics.boundingRect(box, int(wrap ? Qt::TextWordWrap : 0), text);
    return needed.height() / pxPerMm;
}

double FontMap::lineHeight(const FontSpec& spec)
{
    const QFontMetricsF metrics(font(spec), &measureDevice());
    // lineSpacing includes the font's leading and is converted from 600-dpi pixels back to mm.
    return metrics.lineSpacing() / (kMeasureDpi / 25.4);
}

} // namespace report
