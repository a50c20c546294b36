#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;
class QTreeView;

namespace db { class DataSet; class DataSetModel; struct RowChange; }

namespace ui {

class CellEditor;
class CellNavigator;
class DBNavigator;
class GridView;
class GridProxy;

// A data grid over a data set (through db::DataSetModel, which reads rows as the view scrolls):
// column captions, widths, alignment and hidden columns; read-only or editable cells; footer
// summaries (count and sum) under their columns; an optional filter row that narrows the data
// set with its own filter (prefix match on text columns); row colours by a rule; the empty text
// "<Sem registros>"; and a navigator (first, prior, next, last). The current row is the data
// set's: clicking a row moves the data set, and moving the data set moves the grid.
//
// Grouping (optional): setGroupColumn() gathers the rows under one group row per value of a
// column, groups ordered by the value and rows in the data set's order inside each, the group row
// reading "<caption>: <value> (<count>)". The group panel above the grid (setGroupPanelVisible)
// shows the grouped column, or the catalogue's "Drag a column header here to group by that
// column" when there is none; dragging a column header onto it groups by that column and its
// button "×" ungroups. While grouped the rows show in a tree (groupView()) in place of the table;
// the current row is still the data set's, both ways.
//
// Values are shown as the fields format them (pt-BR money and dates, or the field's display
// format). The data set must outlive the grid, or setDataSet(nullptr) be called first.
//
// Notes:
// - Footer sums read every row of the data set once (through its reader) when it opens, and
//   again after a change the data set does not tell row by row (refresh, filter, order) or that
//   the grid missed; a post or delete of one row (db::DataSet::rowChange()) only changes that
//   row's share of the sums. Grouping reads every row at each change. Plain scrolling reads only
//   the rows shown.
class DBGrid : public QWidget
{
    Q_OBJECT
public:
    enum class Summary { None, Count, Sum };
    using RowValue = std::function<QVariant(const QString& fieldName)>;
    using RowColour = std::function<QColor(const RowValue& row)>;
    // The look of one cell from its value: bold and a text colour (invalid: the grid's).
    struct CellLook
    {
        bool bold = false;
        QColor colour;
    };
    using CellStyle = std::function<CellLook(const QVariant& value)>;
    // Whether a cell of the column is read-only on a row, from that row's values.
    using CellReadOnly = std::function<bool(const RowValue& row)>;

    explicit DBGrid(QWidget* parent = nullptr);
    ~DBGrid() override;

    void setDataSet(db::DataSet* dataSet);
    db::DataSet* dataSet() const { return m_dataSet; }
    db::DataSetModel* model() const { return m_model; }
    QTableView* view() const;
    DBNavigator* navigator() const { return m_navigator; }
    // A value being typed in a cell is written into its row (the editor closes), as Enter in the
    // cell does; false when no cell editor was open.
    bool commitEditor();

    // Column settings, by field name (columns are the data set's visible fields, in order).
    void setColumnCaption(const QString& fieldName, const QString& caption);
    void setColumnWidth(const QString& fieldName, int width);
    void setColumnAlignment(const QString& fieldName, Qt::Alignment alignment);
    // Alignment of the column's title; the header's default (left) unless set.
    void setColumnTitleAlignment(const QString& fieldName, Qt::Alignment alignment);
    Qt::Alignment columnTitleAlignment(const QString& fieldName) const;
    void setColumnHidden(const QString& fieldName, bool hidden);
    void setColumnReadOnly(const QString& fieldName, bool readOnly);
    // The whole grid read-only (the default) or editable cell by cell.
    void setEditable(bool editable);
    // Cell editors (GridCellEditor.h), set once the data set is given: the grid owns the editor.
    // A check box's value posts the row at once; the others stay in the row until it is left.
    void setColumnEditor(const QString& fieldName, CellEditor* editor);
    CellEditor* columnEditor(const QString& fieldName) const;
    // A column read-only on the rows where `rule` says so (an empty rule: the column's setting).
    // It follows the rows as they change; a read-only cell opens no editor and Enter skips it.
    void setColumnReadOnlyRule(const QString& fieldName, CellReadOnly rule);
    // Whether the cell of the field on the current row takes a value now.
    bool isCellEditable(const QString& fieldName) const;
    // Enter moves to the next editable cell (the default once the grid is editable).
    void setEnterMovesToNextCell(bool on);
    bool moveToNextCell();
    CellNavigator* cellNavigator() const { return m_cells; }
    int columnOf(const QString& fieldName) const;
    // The focused column (the cell cursor's): its field name and caption, "" before any column
    // was focused. The column stays focused while the data set is reopened with the same field.
    QString focusedFieldName() const { return m_focusedField; }
    QString focusedCaption() const;
    void setFocusedField(const QString& fieldName);

    void setFooterSummary(const QString& fieldName, Summary summary, const QString& format = QString());
    QString footerText(const QString& fieldName) const;
    void refreshFooter();

    void setFilterRowVisible(bool visible);
    // Sets the filter cell of a column (as typed into the filter row) and applies the filter row.
    void setFilterText(const QString& fieldName, const QString& text);
    void setRowColour(RowColour rule);
    // The cells of a column drawn by their value (an empty rule: plain again).
    void setColumnStyle(const QString& fieldName, CellStyle style);
    void setNavigatorVisible(bool visible);
    // Rows that grow to their text: long texts wrap inside their cells and every row takes the
    // height of its tallest cell, measured again as rows come or change and as columns are
    // resized. Off (the default): one fixed height for every row, texts cut at the cell's end.
    void setRowsFitText(bool on);
    bool rowsFitText() const { return m_rowsFitText; }
    QString emptyText() const;

    struct Group
    {
        QVariant value;
        QString text;   // the value as the column shows it
        int count = 0;
    };
    void setGroupPanelVisible(bool visible);
    // Groups by the column of the field; an empty name (or an unknown field) ungroups.
    void setGroupColumn(const QString& fieldName);
    QString groupColumn() const { return m_groupField; }
    QList<Group> groups() const { return m_groups; }
    QString groupPanelText() const;
    QTreeView* groupView() const { return m_groupView; }

signals:
    // The user (or setFocusedField) focused another column.
    void focusedColumnChanged(const QString& fieldName, const QString& caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildGroups();
    void syncGroupView();
    QString columnCaption(int column) const;

    void rebuildFooter();
    // Footer sums: the stored rows' shares, read whole; applyFooterChange() takes one row's
    // change instead (false when the rows must be read again).
    void readFooterRows();
    bool applyFooterChange(const db::RowChange& change);
    void showFooterSums();
    void stateChangedFooter();
    void applyFilterRow();
    void syncFromDataSet(int row);
    void fitRows();

    class Observer;
    db::DataSet* m_dataSet = nullptr;
    db::DataSetModel* m_model = nullptr;
    GridProxy* m_proxy;
    GridView* m_view;
    QWidget* m_filterRow;
    QHBoxLayout* m_filterLayout;
    QHash<QString, QLineEdit*> m_filterEdits;
    QWidget* m_footer;
    QHBoxLayout* m_footerLayout;
    QHash<QString, QLabel*> m_footerLabels;
    struct FooterSpec
    {
        Summary summary = Summary::None;
        QString format;
    };
    QHash<QString, FooterSpec> m_footerSpecs;
    QHash<QString, QString> m_footerTexts;
    struct FooterRow
    {
        QVariant bookmark;
        QList<double> values;   // one per m_sumFields
    };
    QStringList m_sumFields;
    std::vector<FooterRow> m_footerRows;
    bool m_footerRowsKnown = false;   // m_footerRows are the stored rows as of m_footerSerial
    quint64 m_footerSerial = 0;
    QHash<QString, QString> m_filterTexts;
    QString m_baseFilter;
    QWidget* m_groupPanel;
    QLabel* m_groupLabel;
    QToolButton* m_ungroupButton;
    QTreeView* m_groupView;
    QStandardItemModel* m_groupModel;
    QString m_groupField;
    QList<Group> m_groups;
    int m_draggedSection = -1;
    DBNavigator* m_navigator;
    CellNavigator* m_cells;
    Observer* m_observer;
    bool m_syncing = false;
    bool m_modelChanging = false;   // the model is adding, removing or re-reading rows
    bool m_rowsFitText = false;
    QString m_focusedField;
};

} // namespace ui
