#pragma once

#include "platform/ui/NumericKind.h"

#include <QList>
#include <QStyledItemDelegate>
#include <QVariant>

#include <functional>
#include <optional>

class QAbstractItemView;

namespace ui {

// Cell editors of grid columns: one item delegate per column that makes the editor of a cell,
// fills it from the cell and writes it back. A grid takes them per column (DBGrid::setColumnEditor,
// or CellNavigator::setEditor on any item view). Whether a cell takes a value is the model's
// ItemIsEditable flag of that cell, so a column can be read-only on some rows and not on others.
//
// Keys in an open editor: Enter stores the value, closes the editor and emits enterStored, on which
// the grid moves to the next editable cell; Esc closes the editor and drops what was typed.
// Every value written to the model emits valueStored (editors that post at once, such as the check
// box, are posted there by the grid).
class CellEditor : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CellEditor(QObject* parent = nullptr);

    // The row is posted as soon as a value is stored (the check box), not when the row is left.
    virtual bool postsAtOnce() const { return false; }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

signals:
    void enterStored(const QModelIndex& index);
    void valueStored(const QModelIndex& index);

protected:
    // Writes the editor's value into the cell; false when nothing was written.
    virtual bool writeValue(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const = 0;
    bool eventFilter(QObject* object, QEvent* event) override;
    // Announces a value written outside setModelData (a toggle in place).
    void stored(const QModelIndex& index) const;
};

// Whole numbers, with an optional lower bound (a typed value below it is raised to it) and an
// upper bound. The cell holds an int.
class IntegerCellEditor : public CellEditor
{
    Q_OBJECT
public:
    explicit IntegerCellEditor(std::optional<int> minimum = std::nullopt, int maximum = 999999, QObject* parent = nullptr);

    std::optional<int> minimum() const { return m_minimum; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

protected:
    bool writeValue(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    std::optional<int> m_minimum;
    int m_maximum;
};

// Money typed the Brazilian way ("1.234,56" or "1234,56"), cut to its decimals on the way in.
// The cell holds a double, or, for a text model (a plain table whose cells are texts), the value
// formatted ",0.00". An empty text stores an empty cell.
// A column declared with its kind takes no further decimal as it is typed, and refuses a negative
// the kind does not allow: the refusal is said (ui::mostraErro) and the cell keeps its value.
class CurrencyCellEditor : public CellEditor
{
    Q_OBJECT
public:
    enum class Storage { Number, Text };
    explicit CurrencyCellEditor(int decimals = 2, Storage storage = Storage::Number, QObject* parent = nullptr);
    explicit CurrencyCellEditor(NumericKind kind, Storage storage = Storage::Number, QObject* parent = nullptr);

    std::optional<NumericKind> kind() const { return m_kind; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

    // The value of a typed text; nullopt for text that is no number, an empty optional inside for
    // an empty text.
    static std::optional<std::optional<double>> parse(const QString& text, int decimals, std::optional<NumericKind> kind = std::nullopt);

protected:
    bool writeValue(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    int m_decimals;
    Storage m_storage;
    std::optional<NumericKind> m_kind;
};

// The money editor with the drop-down calculator (F4 or its button); the calculator's result
// becomes the editor's text, and is stored with the cell.
class CalcCellEditor : public CurrencyCellEditor
{
    Q_OBJECT
public:
    explicit CalcCellEditor(int decimals = 2, Storage storage = Storage::Number, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};

// A check box drawn in the cell: Space or a click toggles it and the value is stored (and the row
// posted) at once, with no editor. `checked` and `unchecked` are the cell's values ("S"/"N",
// true/false).
class CheckCellEditor : public CellEditor
{
    Q_OBJECT
public:
    explicit CheckCellEditor(QVariant checked = true, QVariant unchecked = false, QObject* parent = nullptr);

    bool postsAtOnce() const override { return true; }
    bool isChecked(const QModelIndex& index) const;
    // Toggles the cell when it is editable; false when it is not.
    bool toggle(QAbstractItemModel* model, const QModelIndex& index) const;

    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

protected:
    bool writeValue(QWidget*, QAbstractItemModel*, const QModelIndex&) const override { return false; }

private:
    QVariant m_checked;
    QVariant m_unchecked;
};

// A drop-down list of choices whose list is asked for each time the cell is edited, so that every
// row offers its own (`options` gets the edited cell). The chosen key is written in `keyRole`; when
// that is not the shown text's role, the chosen text is written as the cell's text too.
class LookupCellEditor : public CellEditor
{
    Q_OBJECT
public:
    struct Option
    {
        QString text;
        QVariant key;
    };
    using Options = std::function<QList<Option>(const QModelIndex& index)>;

    explicit LookupCellEditor(Options options, int keyRole = Qt::EditRole, QObject* parent = nullptr);

    QList<Option> optionsFor(const QModelIndex& index) const { return m_options ? m_options(index) : QList<Option>(); }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

protected:
    bool writeValue(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    Options m_options;
    int m_keyRole;
};

// Per-column editors and Enter moving to the next editable cell, on any item view (DBGrid keeps
// one for its table). Enter with no editor open, or Enter in an editor after storing its value,
// moves to the next visible cell of the row that takes a value, then to the first such cell of
// the following rows; at the last one it stays. Typing a key opens the cell's editor.
class CellNavigator : public QObject
{
    Q_OBJECT
public:
    explicit CellNavigator(QAbstractItemView* view);

    // The view keeps the editor for the column (owned by the navigator's view).
    void setEditor(int column, CellEditor* editor);
    CellEditor* editor(int column) const;
    void setEnterMovesToNextCell(bool on) { m_enterMoves = on; }
    bool enterMovesToNextCell() const { return m_enterMoves; }

    bool isEditableCell(const QModelIndex& index) const;
    // Moves to the next editable cell after the current one; false when there is none.
    bool moveToNextCell();
    // The first editable cell of the current row or, failing that, of the rows after it.
    bool moveToFirstCell();

signals:
    // A check box or an editor stored a value that posts at once.
    void postRequested(const QModelIndex& index);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool moveFrom(int row, int column);
    QAbstractItemView* m_view;
    QHash<int, CellEditor*> m_editors;
    bool m_enterMoves = true;
};

} // namespace ui
