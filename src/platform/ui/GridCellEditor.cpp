#include "platform/ui/GridCellEditor.h"

#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/text/Parse.h"
#include "platform/ui/CalcPopup.h"
#include "platform/ui/ErrorReporter.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStyle>
#include <QTableView>

namespace ui {

namespace {

bool isEnter(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

// CellEditor

CellEditor::CellEditor(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void CellEditor::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (writeValue(editor, model, index)) {
        stored(index);
    }
}

void CellEditor::stored(const QModelIndex& index) const
{
    emit const_cast<CellEditor*>(this)->valueStored(index);
}

bool CellEditor::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor != nullptr && event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event))) {
        // The index is read before the editor goes: closing it may delete it later.
        QModelIndex index;
        if (auto* view = qobject_cast<QAbstractItemView*>(editor->parentWidget() ? editor->parentWidget()->parentWidget() : nullptr)) {
            index = view->currentIndex();
        }
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        emit enterStored(index);
        return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

// IntegerCellEditor

IntegerCellEditor::IntegerCellEditor(std::optional<int> minimum, int maximum, QObject* parent)
    : CellEditor(parent)
    , m_minimum(minimum)
    , m_maximum(maximum)
{
}

QWidget* IntegerCellEditor::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QSpinBox(parent);
    editor->setRange(m_minimum.value_or(-m_maximum), m_maximum);
    editor->setButtonSymbols(QAbstractSpinBox::NoButtons);
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignRight);
    editor->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    return editor;
}

void IntegerCellEditor::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* spin = static_cast<QSpinBox*>(editor);
    spin->setValue(index.data(Qt::EditRole).toInt());
    spin->selectAll();
}

bool IntegerCellEditor::writeValue(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* spin = static_cast<QSpinBox*>(editor);
    spin->interpretText();
    int value = spin->value();
    if (m_minimum && value < *m_minimum) {
        value = *m_minimum;
    }
    return model->setData(index, value, Qt::EditRole);
}

// CurrencyCellEditor

CurrencyCellEditor::CurrencyCellEditor(int decimals, Storage storage, QObject* parent)
    : CellEditor(parent)
    , m_decimals(decimals)
    , m_storage(storage)
{
}

CurrencyCellEditor::CurrencyCellEditor(NumericKind kind, Storage storage, QObject* parent)
    : CellEditor(parent)
    , m_decimals(kind.places())
    , m_storage(storage)
    , m_kind(kind)
{
}

std::optional<std::optional<double>> CurrencyCellEditor::parse(const QString& text, int decimals, std::optional<NumericKind> kind)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty()) {
        return std::optional<double>();
    }
    const std::optional<double> number = parseTyped(typed, kind);
    if (!number) {
        return std::nullopt;
    }
    return std::optional<double>(text::truncate(*number, decimals));
}

QWidget* CurrencyCellEditor::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QString pattern = m_kind ? m_kind->pattern() : QStringLiteral("[-+]?[0-9.]*,?[0-9]*");
    editor->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), editor));
    return editor;
}

void CurrencyCellEditor::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = static_cast<QLineEdit*>(editor);
    const QVariant value = index.data(Qt::EditRole);
    QString shown;
    if (value.userType() == QMetaType::QString) {
        shown = value.toString();
    } else if (value.isValid() && !value.isNull()) {
        shown = text::formatFloat(m_decimals > 0 ? QStringLiteral(",0.") + QString(m_decimals, QLatin1Char('0')) : QStringLiteral(",0"),
                                  value.toDouble());
    }
    line->setText(shown);
    line->selectAll();
}

bool CurrencyCellEditor::writeValue(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QString typed = static_cast<QLineEdit*>(editor)->text();
    // A declared entry refuses what it cannot keep as typed ("1.2345" is read 1,2345: three places
    // too many for money) rather than cutting it.
    if (const QString refused = m_kind ? m_kind->refusal(typed) : QString(); !refused.isEmpty()) {
        mostraErro(refused);
        return false;
    }
    const auto value = parse(typed, m_decimals, m_kind);
    if (!value) {
        // Not a number: the cell keeps its value, and a declared entry says why.
        if (m_kind) {
            mostraErro(notANumberText());
        }
        return false;
    }
    if (const QString refused = m_kind && *value ? m_kind->refusal(**value) : QString(); !refused.isEmpty()) {
        mostraErro(refused);
        return false;
    }
    if (m_storage == Storage::Text) {
        const QString pattern = m_decimals > 0 ? QStringLiteral(",0.") + QString(m_decimals, QLatin1Char('0')) : QStringLiteral(",0");
        return model->setData(index, *value ? text::formatFloat(pattern, **value) : QString(), Qt::EditRole);
    }
    return model->setData(index, *value ? QVariant(**value) : QVariant(), Qt::EditRole);
}

// CalcCellEditor

CalcCellEditor::CalcCellEditor(int decimals, Storage storage, QObject* parent)
    : CurrencyCellEditor(decimals, storage, parent)
{
}

QWidget* CalcCellEditor::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    auto* editor = static_cast<QLineEdit*>(CurrencyCellEditor::createEditor(parent, option, index));
    auto* calculadora = new CalcPopup(editor);
    calculadora->setObjectName(QStringLiteral("calculadora"));
    auto* botao = new QAction(editor->style()->standardIcon(QStyle::SP_ArrowDown), QStringLiteral("Calculadora"), editor);
    botao->setToolTip(QStringLiteral("Calculadora (F4)"));
    editor->addAction(botao, QLineEdit::TrailingPosition);
    const int decimals = m_decimals;
    auto abre = [editor, calculadora, decimals] {
        const auto value = CurrencyCellEditor::parse(editor->text(), decimals);
        calculadora->popup(value && *value ? **value : 0.0, editor);
    };
    connect(botao, &QAction::triggered, editor, abre);
    connect(calculadora, &CalcPopup::accepted, editor, [editor, decimals](double value) {
        editor->setText(text::formatFloat(decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('0')) : QStringLiteral("0"),
                                          text::truncate(value, decimals)));
        editor->setFocus();
        editor->selectAll();
    });
    return editor;
}

bool CalcCellEditor::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F4) {
        if (auto* editor = qobject_cast<QLineEdit*>(object)) {
            if (auto* calculadora = editor->findChild<CalcPopup*>(QStringLiteral("calculadora"))) {
                const auto value = CurrencyCellEditor::parse(editor->text(), m_decimals);
                calculadora->popup(value && *value ? **value : 0.0, editor);
                return true;
            }
        }
    }
    return CurrencyCellEditor::eventFilter(object, event);
}

// CheckCellEditor

CheckCellEditor::CheckCellEditor(QVariant checked, QVariant unchecked, QObject* parent)
    : CellEditor(parent)
    , m_checked(std::move(checked))
    , m_unchecked(std::move(unchecked))
{
}

bool CheckCellEditor::isChecked(const QModelIndex& index) const
{
    const QVariant value = index.data(Qt::EditRole);
    if (m_checked.userType() == QMetaType::Bool) {
        return value.toBool();
    }
    return value.isValid() && value.toString() == m_checked.toString();
}

bool CheckCellEditor::toggle(QAbstractItemModel* model, const QModelIndex& index) const
{
    if (!index.isValid() || !(index.flags() & Qt::ItemIsEditable)) {
        return false;
    }
    if (!model->setData(index, isChecked(index) ? m_unchecked : m_checked, Qt::EditRole)) {
        return false;
    }
    stored(index);
    return true;
}

void CheckCellEditor::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    item.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    QStyleOptionButton box;
    box.state = (index.flags() & Qt::ItemIsEditable) ? QStyle::State_Enabled : QStyle::State_None;
    box.state |= isChecked(index) ? QStyle::State_On : QStyle::State_Off;
    const QSize size = style->sizeFromContents(QStyle::CT_CheckBox, &box, QSize(), widget).boundedTo(option.rect.size());
    const int indicator = style->pixelMetric(QStyle::PM_IndicatorWidth, &box, widget);
    box.rect = QRect(option.rect.center().x() - indicator / 2, option.rect.center().y() - size.height() / 2, indicator, size.height());
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
}

bool CheckCellEditor::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem&, const QModelIndex& index)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            return toggle(model, index);
        }
        return false;
    case QEvent::MouseButtonDblClick:
        return index.flags() & Qt::ItemIsEditable;   // the release already toggled it
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Select) {
            return toggle(model, index);
        }
        return false;
    }
    default:
        return false;
    }
}

// LookupCellEditor

LookupCellEditor::LookupCellEditor(Options options, int keyRole, QObject* parent)
    : CellEditor(parent)
    , m_options(std::move(options))
    , m_keyRole(keyRole)
{
}

QWidget* LookupCellEditor::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* combo = new QComboBox(parent);
    combo->setFrame(false);
    for (const Option& option : optionsFor(index)) {
        combo->addItem(option.text, option.key);
    }
    return combo;
}

void LookupCellEditor::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    const QVariant key = index.data(m_keyRole);
    int found = -1;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toString() == key.toString() && key.isValid()) {
            found = i;
            break;
        }
    }
    combo->setCurrentIndex(found);
}

bool LookupCellEditor::writeValue(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    if (combo->currentIndex() < 0) {
        return false;
    }
    if (!model->setData(index, combo->currentData(), m_keyRole)) {
        return false;
    }
    if (m_keyRole != Qt::EditRole && m_keyRole != Qt::DisplayRole) {
        model->setData(index, combo->currentText(), Qt::DisplayRole);
    }
    return true;
}

bool LookupCellEditor::eventFilter(QObject* object, QEvent* event)
{
    // Enter with the list open picks the entry (the list's own key); closed, it stores the cell.
    auto* combo = qobject_cast<QComboBox*>(object);
    if (combo != nullptr && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F4 || (key == Qt::Key_Down && (static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier))) {
            combo->showPopup();
            return true;
        }
    }
    return CellEditor::eventFilter(object, event);
}

// CellNavigator

CellNavigator::CellNavigator(QAbstractItemView* view)
    : QObject(view)
    , m_view(view)
{
    m_view->installEventFilter(this);
}

void CellNavigator::setEditor(int column, CellEditor* editor)
{
    if (CellEditor* old = m_editors.take(column)) {
        m_view->setItemDelegateForColumn(column, nullptr);
        old->deleteLater();
    }
    if (editor == nullptr) {
        return;
    }
    editor->setParent(m_view);
    m_editors.insert(column, editor);
    m_view->setItemDelegateForColumn(column, editor);
    connect(editor, &CellEditor::enterStored, this, [this] {
        if (m_enterMoves) {
            // After the editor is gone (closing is queued inside the view).
            QMetaObject::invokeMethod(this, [this] { moveToNextCell(); }, Qt::QueuedConnection);
        }
    });
    connect(editor, &CellEditor::valueStored, this, [this, editor](const QModelIndex& index) {
        if (editor->postsAtOnce()) {
            emit postRequested(index);
        }
    });
}

CellEditor* CellNavigator::editor(int column) const
{
    return m_editors.value(column);
}

bool CellNavigator::isEditableCell(const QModelIndex& index) const
{
    if (!index.isValid() || m_view->model() == nullptr) {
        return false;
    }
    if (auto* table = qobject_cast<QTableView*>(m_view); table && table->isColumnHidden(index.column())) {
        return false;
    }
    return index.flags() & Qt::ItemIsEditable;
}

bool CellNavigator::moveFrom(int row, int column)
{
    QAbstractItemModel* model = m_view->model();
    if (model == nullptr) {
        return false;
    }
    const int columns = model->columnCount();
    const int rows = model->rowCount();
    for (int r = std::max(row, 0); r < rows; ++r) {
        for (int c = (r == row ? column : 0); c < columns; ++c) {
            const QModelIndex index = model->index(r, c);
            if (isEditableCell(index)) {
                // The column first: a grid over a data set may rebuild its rows when the row it
                // leaves is posted, and then puts the cursor back in the column it had.
                const QModelIndex current = m_view->currentIndex();
                if (current.isValid() && current.row() != r) {
                    m_view->setCurrentIndex(model->index(current.row(), c));
                }
                m_view->setCurrentIndex(index);
                m_view->scrollTo(index);
                return true;
            }
        }
    }
    return false;
}

bool CellNavigator::moveToNextCell()
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid()) {
        return moveFrom(0, 0);
    }
    return moveFrom(current.row(), current.column() + 1);
}

bool CellNavigator::moveToFirstCell()
{
    const QModelIndex current = m_view->currentIndex();
    return moveFrom(current.isValid() ? current.row() : 0, 0);
}

bool CellNavigator::eventFilter(QObject* object, QEvent* event)
{
    if (object == m_view && event->type() == QEvent::KeyPress && m_enterMoves
        && isEnter(static_cast<QKeyEvent*>(event))) {
        moveToNextCell();
        return true;
    }
    return QObject::eventFilter(object, event);
}

} // namespace ui
