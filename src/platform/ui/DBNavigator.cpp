/*
 * A row of tool buttons that moves a data set and remembers one bookmark. Buttons 0 to 3 call
 * first, prior, next and last; button 4 stores the current bookmark and button 5 goes back to it.
 * An observer registered on the data set calls updateButtons() on every data set event, so the
 * buttons follow moves made elsewhere. setDataSet() moves the observer to the new data set and
 * drops the bookmark. The destructor detaches from the data set before it deletes the observer.
 */
#include "platform/ui/DBNavigator.h"

#include "platform/db/DataSet.h"
#include "platform/ui/ErrorReporter.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace ui {

class DBNavigator::Observer : public db::DataSetObserver
{
public:
    explicit Observer(DBNavigator& owner) : m_owner(owner) {}
    // Every event, whatever its kind or field, only refreshes the button states.
    void dataSetEvent(db::DataSet&, db::DataEvent, db::Field*) override { m_owner.updateButtons(); }

private:
    DBNavigator& m_owner;
};

namespace {

// Draws a 16x16 arrow icon. Kinds 0 and 1 point left and kinds 2 and 3 point right; kind 0 adds a
// bar on the left and kind 3 adds a bar on the right.
QIcon arrowIcon(int kind)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x4e, 0x96));
    const bool back = kind < 2;
    QPolygonF triangle = back ? QPolygonF({QPointF(11, 3), QPointF(11, 13), QPointF(4, 8)})
                              : QPolygonF({QPointF(5, 3), QPointF(5, 13), QPointF(12, 8)});
    p.drawPolygon(triangle);
    if (kind == 0) {
        p.drawRect(QRectF(2.5, 3, 2, 10));
    } else if (kind == 3) {
        p.drawRect(QRectF(11.5, 3, 2, 10));
    }
    return QIcon(pixmap);
}

} // namespace

DBNavigator::DBNavigator(QWidget* parent)
    : QWidget(parent)
    , m_observer(new Observer(*this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (int i = 0; i < 4; ++i) {
        m_buttons[i] = new QToolButton(this);
        m_buttons[i]->setIcon(arrowIcon(i));
        m_buttons[i]->setAutoRaise(true);
        m_buttons[i]->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(m_buttons[i]);
        // The captured index i selects the move. A click with no data set, or with an inactive
        // one, does nothing.
        connect(m_buttons[i], &QToolButton::clicked, this, [this, i] {
            if (m_dataSet == nullptr || !m_dataSet->isActive()) {
                return;
            }
            try {
                switch (i) {
                case 0: m_dataSet->first(); break;
                case 1: m_dataSet->prior(); break;
                case 2: m_dataSet->next(); break;
                default: m_dataSet->last(); break;
                }
            } catch (const db::DbError& error) {
                mostraErro(error.message());
            }
            // The buttons are refreshed after every move, including one that raised an error.
            updateButtons();
        });
    }
    setHints(QStringLiteral("Primeiro registro"), QStringLiteral("Registro anterior"),
             QStringLiteral("Próximo registro"), QStringLiteral("Último registro"));
    // The bookmark pair.
    const char* marcas[] = {"Gravar seleção", "Ir para marca"};
    const char* textos[] = {"\u2691", "\u21b5"};
    for (int i = 4; i < 6; ++i) {
        m_buttons[i] = new QToolButton(this);
        m_buttons[i]->setText(QString::fromUtf8(textos[i - 4]));
        m_buttons[i]->setToolTip(QString::fromUtf8(marcas[i - 4]));
        m_buttons[i]->setAutoRaise(true);
        m_buttons[i]->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(m_buttons[i]);
    }
    connect(m_buttons[4], &QToolButton::clicked, this, [this] {
        // Only an active, non-empty data set gives a bookmark; otherwise the old mark is kept.
        if (m_dataSet != nullptr && m_dataSet->isActive() && !m_dataSet->isEmpty()) {
            m_marca = m_dataSet->bookmark();
        }
        updateButtons();
    });
    connect(m_buttons[5], &QToolButton::clicked, this, [this] {
        if (m_dataSet == nullptr || !m_dataSet->isActive() || !m_marca.isValid()) {
            return;
        }
        try {
            // A false result means the marked row is gone. The mark is dropped, so updateButtons()
            // disables button 5.
            if (!m_dataSet->gotoBookmark(m_marca)) {
                m_marca = QVariant();
                mostraErro(QStringLiteral("O registro marcado não existe mais."));
            }
        } catch (const db::DbError& error) {
            mostraErro(error.message());
        }
        updateButtons();
    });
    updateButtons();
}

DBNavigator::~DBNavigator()
{
    // Removes the observer from the data set before deleting it, so the data set is not left
    // holding a deleted observer.
    setDataSet(nullptr);
    delete m_observer;
}

void DBNavigator::setDataSet(db::DataSet* dataSet)
{
    if (m_dataSet != nullptr) {
        m_dataSet->removeObserver(m_observer);
    }
    m_dataSet = dataSet;
    // A bookmark belongs to one data set, so it is cleared on every call, even when the same data
    // set is given again.
    m_marca = QVariant();
    if (m_dataSet != nullptr) {
        m_dataSet->addObserver(m_observer);
    }
    updateButtons();
}

void DBNavigator::setHints(const QString& first, const QString& prior, const QString& next, const QString& last)
{
    const QString hints[] = {first, prior, next, last};
    for (int i = 0; i < 4; ++i) {
        m_buttons[i]->setToolTip(hints[i]);
    }
}

QToolButton* DBNavigator::button(int index) const
{
    // There is no bounds check: the index must be 0 to 5.
    return m_buttons[index];
}

void DBNavigator::updateButtons()
{
    // An unset, inactive or empty data set disables all six buttons.
    const bool active = m_dataSet != nullptr && m_dataSet->isActive() && !m_dataSet->isEmpty();
    const bool bof = !active || m_dataSet->bof();
    const bool eof = !active || m_dataSet->eof();
    m_buttons[0]->setEnabled(!bof);
    m_buttons[1]->setEnabled(!bof);
    m_buttons[2]->setEnabled(!eof);
    m_buttons[3]->setEnabled(!eof);
    m_buttons[4]->setEnabled(active);
    m_buttons[5]->setEnabled(active && m_marca.isValid());
}

} // namespace ui
