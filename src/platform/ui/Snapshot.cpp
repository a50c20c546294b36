#include "platform/ui/Snapshot.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

namespace ui {

bool gravaSnapshot(QWidget& widget, const QString& pngPath)
{
    if (!widget.isVisible()) {
        widget.show();
    }
    // Layouts and style sheets are applied through posted events; deliver them before painting.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    QDir().mkpath(QFileInfo(pngPath).absolutePath());
    return widget.grab().save(pngPath, "PNG");
}

} // namespace ui
