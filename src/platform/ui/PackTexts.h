#pragma once

#include <QString>
#include <QStringList>

namespace ui {

// The catalogue of the visible texts that the grid and the data editors take from one place
// (the resource strings of the original component pack). A key is "<group>:<English default>";
// text() answers the text set for it, or the English default when none was set.
//
// Keys the grid and editors actually show are named below; the kit's TraduzDevExpress sets the
// Portuguese texts of the whole catalogue.
class PackTexts
{
public:
    static QString text(const QString& key);
    static void set(const QString& key, const QString& value);
    // Forgets every text set (back to the English defaults).
    static void reset();
    static bool isSet(const QString& key);
    static QStringList keysSet();
};

namespace packkey {
inline const QString GroupByBox = QStringLiteral("grid:Drag a column header here to group by that column");
inline const QString FilterRowInfo = QStringLiteral("grid:Click here to define a filter");
inline const QString FilterIsEmpty = QStringLiteral("grid:<Filter is Empty>");
inline const QString BooleanTrue = QStringLiteral("boolean:True");
inline const QString BooleanFalse = QStringLiteral("boolean:False");
inline const QString CheckBoxTrue = QStringLiteral("checkBox:True");
inline const QString CheckBoxFalse = QStringLiteral("checkBox:False");
inline const QString DateToday = QStringLiteral("dateEdit:Today");
inline const QString DateClear = QStringLiteral("dateEdit:Clear");
inline const QString InvalidDate = QStringLiteral("dateEdit:Invalid Date");
inline const QString FilterAll = QStringLiteral("filterRow:(All)");
inline const QString FilterBlanks = QStringLiteral("filterRow:(Blanks)");
inline const QString FilterNonBlanks = QStringLiteral("filterRow:(NonBlanks)");
} // namespace packkey

} // namespace ui
