#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QTableView;

namespace db { class DataSet; class DataSetModel; }

namespace ui {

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
// Values are shown as the fields format them (pt-BR money and dates, or the field's display
// format). The data set must outlive the grid, or setDataSet(nullptr) be called first.
class DBGrid : public QWidget
{
    Q_OBJECT
public:
    enum class Summary { None, Count, Sum };
    using RowValue = std::function<QVariant(const QString& fieldName)>;
    using RowColour = std::function<QColor(const RowValue& row)>;

    explicit DBGrid(QWidget* parent = nullptr);
    ~DBGrid() override;

    void setDataSet(db::DataSet* dataSet);
    db::DataSet* dataSet() const { return m_dataSet; }
    db::DataSetModel* model() const { return m_model; }
    QTableView* view() const;
    DBNavigator* navigator() const { return m_navigator; }

    // Column settings, by field name (columns are the data set's visible fields, in order).
    void setColumnCaption(const QString& fieldName, const QString& caption);
    void setColumnWidth(const QString& fieldName, int width);
    void setColumnAlignment(const QString& fieldName, Qt::Alignment alignment);
    void setColumnHidden(const QString& fieldName, bool hidden);
    void setColumnReadOnly(const QString& fieldName, bool readOnly);
    // The whole grid read-only (the default) or editable cell by cell.
    void setEditable(bool editable);
    int columnOf(const QString& fieldName) const;

    void setFooterSummary(const QString& fieldName, Summary summary, const QString& format = QString());
    QString footerText(const QString& fieldName) const;
    void refreshFooter();

    void setFilterRowVisible(bool visible);
    // Sets the filter cell of a column (as typed into the filter row) and applies the filter row.
    void setFilterText(const QString& fieldName, const QString& text);
    void setRowColour(RowColour rule);
    void setNavigatorVisible(bool visible);
    QString emptyText() const;

private:
    void rebuildFooter();
    void applyFilterRow();
    void syncFromDataSet(int row);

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
    QHash<QString, QString> m_filterTexts;
    QString m_baseFilter;
    DBNavigator* m_navigator;
    Observer* m_observer;
    bool m_syncing = false;
};

} // namespace ui
