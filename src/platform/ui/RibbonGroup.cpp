/*
 * Lays buttons out in a three-row grid above a centred title. A large button spans all three rows
 * of one column, and small buttons fill a column top to bottom before moving right. m_column and
 * m_smallRow mark the next free cell.
 */
#include "platform/ui/RibbonGroup.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

RibbonGroup::RibbonGroup(const QString& title, QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("ribbonGroup"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 3, 4, 1);
    outer->setSpacing(1);
    m_grid = new QGridLayout;
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(2);
    m_grid->setVerticalSpacing(0);
    outer->addLayout(m_grid, 1);
    m_title = new QLabel(title, this);
    m_title->setObjectName(QStringLiteral("ribbonGroupTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    outer->addWidget(m_title);
}

QString RibbonGroup::title() const
{
    return m_title->text();
}

QToolButton* RibbonGroup::addLargeButton(QAction* action)
{
    // A partly filled small column is closed first: after two small buttons (m_smallRow 2), the
    // large button goes one column to the right.
    if (m_smallRow != 0) {
        ++m_column;
        m_smallRow = 0;
    }
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("ribbonLarge"));
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    // NoFocus keeps the buttons out of the form's Tab order; the ribbon reaches them with
    // setFocus.
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumWidth(52);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_grid->addWidget(button, 0, m_column, 3, 1);
    ++m_column;
    return button;
}

QToolButton* RibbonGroup::addSmallButton(QAction* action)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("ribbonSmall"));
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_grid->addWidget(button, m_smallRow, m_column);
    // The third small button of a column moves the cursor to row 0 of the next column.
    if (++m_smallRow == 3) {
        m_smallRow = 0;
        ++m_column;
    }
    return button;
}

} // namespace ui
