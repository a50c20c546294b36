#pragma once

#include <QFrame>
#include <QString>

class QAction;
class QGridLayout;
class QLabel;
class QToolButton;

namespace ui {

// A group of a ribbon page: large buttons (icon above caption) and small ones (three to a
// column, icon beside caption), each bound to an action, with the group's title underneath.
// The buttons follow their actions (caption, icon, enabled, visible) and run them when clicked.
class RibbonGroup : public QFrame
{
    Q_OBJECT
public:
    explicit RibbonGroup(const QString& title, QWidget* parent = nullptr);

    QString title() const;
    QToolButton* addLargeButton(QAction* action);
    QToolButton* addSmallButton(QAction* action);

private:
    QGridLayout* m_grid;
    QLabel* m_title;
    int m_column = 0;
    int m_smallRow = 0;
};

} // namespace ui
