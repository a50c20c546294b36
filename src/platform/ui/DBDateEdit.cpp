#include "platform/ui/DBDateEdit.h"

#include "platform/db/Field.h"
#include "platform/text/Format.h"
#include "platform/text/Parse.h"
#include "platform/ui/ErrorReporter.h"
#include "platform/os/Clock.h"
#include "platform/ui/PackTexts.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace ui {

namespace {
const QString kPattern = QStringLiteral("dd/mm/yyyy");
}

DBDateEdit::DBDateEdit(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_edit = new QLineEdit(this);
    m_edit->setInputMask(QStringLiteral("00/00/0000;_"));
    m_button = new QToolButton(this);
    m_button->setArrowType(Qt::DownArrow);
    m_button->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button);
    setFocusProxy(m_edit);
    setFocusPolicy(Qt::StrongFocus);
    m_edit->installEventFilter(this);
    connect(m_edit, &QLineEdit::textEdited, this, [this] { m_modified = true; });
    connect(m_button, &QToolButton::clicked, this, &DBDateEdit::showPopup);
    refreshState();
}

QDate DBDateEdit::date() const
{
    const QString digits = QString(m_edit->text()).remove(QLatin1Char('/')).trimmed();
    if (digits.isEmpty()) {
        return QDate();
    }
    return text::parseDate(m_edit->text(), kPattern).value_or(QDate());
}

void DBDateEdit::showValue()
{
    db::Field* field = boundField();
    const QDate value = field != nullptr && m_link.active() ? field->asDate() : QDate();
    m_edit->setText(value.isValid() ? text::formatDateTime(kPattern, value) : QString());
    m_modified = false;
}

void DBDateEdit::applyReadOnly(bool readOnly)
{
    m_edit->setReadOnly(readOnly);
    m_button->setEnabled(!readOnly);
}

bool DBDateEdit::updateRecord()
{
    if (!m_modified) {
        return true;
    }
    m_modified = false;
    const QString digits = QString(m_edit->text()).remove(QLatin1Char('/')).trimmed();
    if (digits.isEmpty()) {
        return m_link.write(QVariant());
    }
    const auto parsed = text::parseDate(m_edit->text(), kPattern);
    if (!parsed) {
        mostraErro(PackTexts::text(packkey::InvalidDate));
        showValue();
        return false;
    }
    return m_link.write(*parsed);
}

bool DBDateEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && event->type() == QEvent::FocusOut && !isListOpen()) {
        updateRecord();
    }
    return QWidget::eventFilter(watched, event);
}

bool DBDateEdit::isListOpen() const
{
    return m_popup != nullptr && m_popup->isVisible();
}

void DBDateEdit::showPopup()
{
    if (!acceptsInput()) {
        return;
    }
    if (m_popup == nullptr) {
        m_popup = new QFrame(this, Qt::Popup);
        m_popup->setFrameShape(QFrame::StyledPanel);
        auto* layout = new QVBoxLayout(m_popup);
        layout->setContentsMargins(2, 2, 2, 2);
        m_calendar = new QCalendarWidget(m_popup);
        m_calendar->setGridVisible(true);
        m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        m_calendar->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        layout->addWidget(m_calendar);
        auto* buttons = new QHBoxLayout;
        auto* today = new QPushButton(PackTexts::text(packkey::DateToday), m_popup);
        today->setObjectName(QStringLiteral("btnHoje"));
        auto* clear = new QPushButton(PackTexts::text(packkey::DateClear), m_popup);
        clear->setObjectName(QStringLiteral("btnApagar"));
        buttons->addWidget(today);
        buttons->addStretch(1);
        buttons->addWidget(clear);
        layout->addLayout(buttons);
        connect(m_calendar, &QCalendarWidget::clicked, this, &DBDateEdit::choose);
        connect(m_calendar, &QCalendarWidget::activated, this, &DBDateEdit::choose);
        connect(today, &QPushButton::clicked, this, [this] { choose(os::Clock::today()); });
        connect(clear, &QPushButton::clicked, this, [this] { choose(QDate()); });
    }
    const QDate current = date();
    m_calendar->setSelectedDate(current.isValid() ? current : os::Clock::today());
    m_popup->move(mapToGlobal(QPoint(0, height())));
    m_popup->show();
}

void DBDateEdit::hidePopup()
{
    if (m_popup != nullptr) {
        m_popup->hide();
    }
}

void DBDateEdit::choose(const QDate& chosen)
{
    hidePopup();
    m_edit->setText(chosen.isValid() ? text::formatDateTime(kPattern, chosen) : QString());
    m_modified = true;
    updateRecord();
}

} // namespace ui
