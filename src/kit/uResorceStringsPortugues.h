#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace kit {

// Sets the Portuguese texts of the grid and editor catalogue (ui::PackTexts). Stateless; may run
// any number of times. Forms that show grids, filter rows or data editors call it when created.
void TraduzDevExpress();

// The assignments TraduzDevExpress makes, in order (key of ui::PackTexts, text). The date
// editor's "Today" is assigned twice, the second text winning.
QList<QPair<QString, QString>> tabelaTraduzDevExpress();

} // namespace kit
