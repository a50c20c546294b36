#pragma once

#include <QString>

class QWidget;

namespace ui {

// Writes a PNG picture of a widget as it would appear on screen (works on the offscreen
// platform), so that a form's layout can be checked by eye. The widget is shown first when it is
// hidden and its layout settled. Answers false when the file cannot be written.
bool gravaSnapshot(QWidget& widget, const QString& pngPath);

} // namespace ui
