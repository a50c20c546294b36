#include "platform/ui/DBGrid.h"

#include "platform/db/DataSet.h"
#include "platform/db/DataSetModel.h"
#include "platform/text/Format.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/ErrorReporter.h"
#include "platform/ui/FieldText.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/PackTexts.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <map>
#include <QVBoxLayout>

namespace ui {

// Captions, alignment, read-only columns and row colours over the data set's model.
class GridProxy : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QHash<int, QString> captions;
    QHash<int, Qt::Alignment> alignments;
    QHash<int, Qt::Alignment> titleAlignments;
    QSet<int> readOnly;
    bool editable = false;
    DBGrid::RowColour rowColour;
    QHash<int, DBGrid::CellStyle> cellStyles;
    QHash<int, DBGrid::CellReadOnly> readOnlyRules;

    DBGrid::RowValue rowValue(int row) const
    {
        auto* model = static_cast<db::DataSetModel*>(sourceModel());
        return [model, row](const QString& fieldName) -> QVariant {
            for (int column = 0; column < model->columnCount(); ++column) {
                const db::Field* field = model->fieldAt(column);
                if (field != nullptr && field->fieldName().compare(fieldName, Qt::CaseInsensitive) == 0) {
                    return model->data(model->index(row, column), Qt::EditRole);
                }
            }
            return QVariant();
        };
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && captions.contains(section)) {
            return captions.value(section);
        }
        if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole && titleAlignments.contains(section)) {
            return QVariant::fromValue(titleAlignments.value(section) | Qt::AlignVCenter);
        }
        if (orientation == Qt::Vertical && role == Qt::DisplayRole) {
            return QVariant();   // the row indicator carries no number
        }
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::TextAlignmentRole && alignments.contains(index.column())) {
            return QVariant::fromValue(alignments.value(index.column()) | Qt::AlignVCenter);
        }
        if ((role == Qt::FontRole || role == Qt::ForegroundRole) && cellStyles.contains(index.column())) {
            const DBGrid::CellLook look =
                cellStyles.value(index.column())(QIdentityProxyModel::data(index, Qt::EditRole));
            if (role == Qt::FontRole && look.bold) {
                QFont font;
                font.setBold(true);
                return font;
            }
            if (role == Qt::ForegroundRole && look.colour.isValid()) {
                return look.colour;
            }
        }
        if (role == Qt::BackgroundRole && rowColour) {
            const QColor colour = rowColour(rowValue(index.row()));
            if (colour.isValid()) {
                return colour;
            }
        }
        return QIdentityProxyModel::data(index, role);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags flags = QIdentityProxyModel::flags(index);
        if (!editable || readOnly.contains(index.column())) {
            flags &= ~Qt::ItemIsEditable;
        } else if (const auto rule = readOnlyRules.constFind(index.column()); rule != readOnlyRules.cend() && sourceModel() != nullptr
                   && rule.value()(rowValue(index.row()))) {
            flags &= ~Qt::ItemIsEditable;
        }
        return flags;
    }
};

// The table view, with the empty text drawn when there is no row.
class GridView : public QTableView
{
public:
    using QTableView::QTableView;

    // Writes the value of the cell editor open on the current cell into its row and closes the
    // editor, as Enter in it does; false when no editor was open.
    bool commitOpenEditor()
    {
        if (state() != QAbstractItemView::EditingState) {
            return false;
        }
        QWidget* editor = indexWidget(currentIndex());
        if (editor == nullptr) {
            return false;
        }
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
        return true;
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QTableView::paintEvent(event);
        if (model() != nullptr && model()->rowCount() == 0) {
            QPainter painter(viewport());
            painter.setPen(QColor(0x5a, 0x6b, 0x85));
            painter.drawText(viewport()->rect().adjusted(0, 12, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                             QStringLiteral("<Sem registros>"));
        }
    }
};

class DBGrid::Observer : public db::DataSetObserver
{
public:
    explicit Observer(DBGrid& grid) : m_grid(grid) {}
    void dataSetEvent(db::DataSet& dataSet, db::DataEvent event, db::Field*) override
    {
        if (event == db::DataEvent::DataSetChanged) {
            if (!m_grid.applyFooterChange(dataSet.rowChange())) {
                m_grid.refreshFooter();
            }
            m_grid.rebuildGroups();
        } else if (event == db::DataEvent::StateChanged) {
            m_grid.stateChangedFooter();
        } else if (event == db::DataEvent::Opened || event == db::DataEvent::Closed) {
            m_grid.refreshFooter();
            m_grid.rebuildGroups();
        }
    }

private:
    DBGrid& m_grid;
};

DBGrid::DBGrid(QWidget* parent)
    : QWidget(parent)
    , m_observer(new Observer(*this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_groupPanel = new QWidget(this);
    m_groupPanel->setObjectName(QStringLiteral("painelGrupo"));
    m_groupPanel->setFixedHeight(28);
    m_groupPanel->setStyleSheet(QStringLiteral(
        "QWidget#painelGrupo { background: #c9daf0; border: 1px solid #8db2e3; border-bottom: none; }"
        "QLabel { color: #3b4f6b; padding: 0 6px; }"
        "QLabel[agrupado=\"true\"] { color: #15325c; background: #eef4fc; border: 1px solid #8db2e3;"
        " font-weight: bold; }"));
    auto* groupLayout = new QHBoxLayout(m_groupPanel);
    groupLayout->setContentsMargins(6, 3, 6, 3);
    groupLayout->setSpacing(2);
    m_groupLabel = new QLabel(m_groupPanel);
    m_ungroupButton = new QToolButton(m_groupPanel);
    m_ungroupButton->setText(QStringLiteral("×"));
    m_ungroupButton->setToolTip(QStringLiteral("Desagrupar"));
    m_ungroupButton->setAutoRaise(true);
    m_ungroupButton->hide();
    groupLayout->addWidget(m_groupLabel);
    groupLayout->addWidget(m_ungroupButton);
    groupLayout->addStretch(1);
    m_groupPanel->hide();
    connect(m_ungroupButton, &QToolButton::clicked, this, [this] { setGroupColumn(QString()); });

    m_filterRow = new QWidget(this);
    m_filterRow->setObjectName(QStringLiteral("linhaFiltro"));
    m_filterRow->setFixedHeight(24);
    m_filterRow->setStyleSheet(QStringLiteral("QWidget#linhaFiltro { background: #eef4fc; }"));
    m_filterLayout = nullptr;
    m_filterRow->hide();

    m_view = new GridView(this);
    m_proxy = new GridProxy(this);
    m_view->setModel(m_proxy);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            [this](const QModelIndex& current) {
                if (m_syncing || !current.isValid() || m_model == nullptr) {
                    return;
                }
                const db::Field* field = m_model->fieldAt(current.column());
                if (field == nullptr || field->fieldName() == m_focusedField) {
                    return;
                }
                m_focusedField = field->fieldName();
                emit focusedColumnChanged(m_focusedField, columnCaption(current.column()));
            });
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A grid that is only read lets Tab and Shift+Tab move on to the window's other fields (the
    // arrows move within it); only an editable grid keeps Tab for its cells.
    m_view->setTabKeyNavigation(false);
    m_view->setAlternatingRowColors(true);
    m_view->verticalHeader()->setDefaultSectionSize(20);
    m_view->verticalHeader()->setFixedWidth(14);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->horizontalHeader()->setHighlightSections(false);
    connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { fitRows(); });
    connect(m_proxy, &QAbstractItemModel::dataChanged, this, [this] { fitRows(); });
    connect(m_proxy, &QAbstractItemModel::rowsInserted, this, [this] { fitRows(); });
    connect(m_proxy, &QAbstractItemModel::modelReset, this, [this] { fitRows(); });
    connect(m_proxy, &QAbstractItemModel::layoutChanged, this, [this] { fitRows(); });
    m_view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_view->setStyleSheet(QStringLiteral(
        "QTableView { gridline-color: #d5e1f1; alternate-background-color: #f4f8fd; background: white;"
        " selection-background-color: #f9d77e; selection-color: black; border: 1px solid #8db2e3; }"
        "QHeaderView::section { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f5f9fe, stop:1 #d6e3f4);"
        " color: #15325c; border: none; border-right: 1px solid #b5cbe8; border-bottom: 1px solid #8db2e3;"
        " padding: 2px 4px; }"));

    m_footer = new QWidget(this);
    m_footer->setObjectName(QStringLiteral("rodapeGrade"));
    m_footer->setFixedHeight(22);
    m_footer->setStyleSheet(QStringLiteral(
        "QWidget#rodapeGrade { background: #e4edf9; border: 1px solid #8db2e3; border-top: none; }"
        "QLabel { color: #15325c; font-weight: bold; padding: 0 4px; }"));
    m_footer->hide();

    m_groupModel = new QStandardItemModel(this);
    m_groupView = new QTreeView(this);
    m_groupView->setObjectName(QStringLiteral("gradeAgrupada"));
    m_groupView->setModel(m_groupModel);
    m_groupView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_groupView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_groupView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_groupView->setAlternatingRowColors(true);
    m_groupView->setUniformRowHeights(true);
    m_groupView->setIndentation(14);
    m_groupView->setStyleSheet(QStringLiteral(
        "QTreeView { alternate-background-color: #f4f8fd; background: white; selection-background-color: #f9d77e;"
        " selection-color: black; border: 1px solid #8db2e3; }"
        "QHeaderView::section { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f5f9fe, stop:1 #d6e3f4);"
        " color: #15325c; border: none; border-right: 1px solid #b5cbe8; border-bottom: 1px solid #8db2e3;"
        " padding: 2px 4px; }"));
    m_groupView->hide();
    connect(m_groupView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                const QModelIndex first = current.siblingAtColumn(0);
                if (m_syncing || !first.isValid() || !first.parent().isValid() || m_dataSet == nullptr) {
                    return;
                }
                try {
                    m_dataSet->gotoBookmark(first.data(Qt::UserRole));
                } catch (const db::DbError& error) {
                    mostraErro(error.message());
                }
            });
    m_view->horizontalHeader()->viewport()->installEventFilter(this);

    m_navigator = new DBNavigator(this);
    m_cells = new CellNavigator(m_view);
    m_cells->setEnterMovesToNextCell(false);
    connect(m_cells, &CellNavigator::postRequested, this, [this] {
        if (m_dataSet == nullptr || !m_dataSet->isEditing()) {
            return;
        }
        try {
            m_dataSet->post();
        } catch (const db::DbError& error) {
            mostraErro(error.message());
        }
    });

    layout->addWidget(m_groupPanel);
    layout->addWidget(m_filterRow);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_groupView, 1);
    layout->addWidget(m_footer);
    layout->addWidget(m_navigator, 0, Qt::AlignLeft);

    auto place = [this] { rebuildFooter(); };
    connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, this, place);
    connect(m_view->horizontalHeader(), &QHeaderView::geometriesChanged, this, place);
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, this, place);
}

DBGrid::~DBGrid()
{
    setDataSet(nullptr);
    delete m_observer;
}

QTableView* DBGrid::view() const
{
    return m_view;
}

bool DBGrid::commitEditor()
{
    return m_view->commitOpenEditor();
}

void DBGrid::setDataSet(db::DataSet* dataSet)
{
    if (m_dataSet != nullptr) {
        m_dataSet->removeObserver(m_observer);
    }
    m_proxy->setSourceModel(nullptr);
    delete m_model;
    m_model = nullptr;
    m_dataSet = dataSet;
    m_navigator->setDataSet(dataSet);
    if (dataSet == nullptr) {
        return;
    }
    m_baseFilter = dataSet->isFiltered() ? dataSet->filter() : QString();
    dataSet->addObserver(m_observer);
    m_model = new db::DataSetModel(dataSet, this);
    // While the model adds or removes rows (a posted row moving to its place, a refresh) the
    // view moves its own cell; that move must not move the data set, which keeps its row. These
    // handlers come before the proxy's, so the flag is up before the view hears of the change.
    for (auto signal : {&QAbstractItemModel::rowsAboutToBeRemoved, &QAbstractItemModel::rowsAboutToBeInserted}) {
        connect(m_model, signal, this, [this] { m_modelChanging = true; });
    }
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_modelChanging = true; });
    connect(m_model, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { m_modelChanging = true; });
    m_proxy->setSourceModel(m_model);
    for (auto signal : {&QAbstractItemModel::rowsRemoved, &QAbstractItemModel::rowsInserted}) {
        connect(m_model, signal, this, [this] { m_modelChanging = false; });
    }
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { m_modelChanging = false; });
    connect(m_model, &QAbstractItemModel::layoutChanged, this, [this] { m_modelChanging = false; });
    connect(m_model, &db::DataSetModel::currentRowChanged, this, &DBGrid::syncFromDataSet);
    connect(m_model, &db::DataSetModel::errorOccurred, this, [](const QString& message) { mostraErro(message); });
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!m_syncing && !m_modelChanging && current.isValid() && m_model != nullptr) {
                    m_model->setCurrentRow(current.row());
                }
            });
    syncFromDataSet(m_model->currentRow());
    refreshFooter();
    rebuildGroups();
}

void DBGrid::syncFromDataSet(int row)
{
    if (row < 0 || m_model == nullptr) {
        return;
    }
    syncGroupView();
    const QModelIndex current = m_view->currentIndex();
    if (current.isValid() && current.row() == row) {
        return;   // the view moved the data set: its cell stays where the view put it
    }
    m_syncing = true;
    int column = current.isValid() ? current.column() : 0;
    if (!m_focusedField.isEmpty() && columnOf(m_focusedField) >= 0) {
        column = columnOf(m_focusedField);
    }
    const QModelIndex target = m_proxy->index(row, column);
    m_view->setCurrentIndex(target);
    m_view->scrollTo(target);
    m_syncing = false;
}

int DBGrid::columnOf(const QString& fieldName) const
{
    if (m_model == nullptr) {
        return -1;
    }
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const db::Field* field = m_model->fieldAt(column);
        if (field != nullptr && field->fieldName().compare(fieldName, Qt::CaseInsensitive) == 0) {
            return column;
        }
    }
    return -1;
}

void DBGrid::setColumnCaption(const QString& fieldName, const QString& caption)
{
    const int column = columnOf(fieldName);
    if (column >= 0) {
        m_proxy->captions.insert(column, caption);
        emit m_proxy->headerDataChanged(Qt::Horizontal, column, column);
        rebuildGroups();
    }
}

void DBGrid::setColumnWidth(const QString& fieldName, int width)
{
    const int column = columnOf(fieldName);
    if (column >= 0) {
        // Never narrower than the column's caption: a title cut short names nothing.
        m_view->setColumnWidth(column, std::max(width, m_view->horizontalHeader()->sectionSizeHint(column)));
    }
}

void DBGrid::setColumnAlignment(const QString& fieldName, Qt::Alignment alignment)
{
    const int column = columnOf(fieldName);
    if (column >= 0) {
        m_proxy->alignments.insert(column, alignment);
    }
}

void DBGrid::setColumnTitleAlignment(const QString& fieldName, Qt::Alignment alignment)
{
    const int column = columnOf(fieldName);
    if (column >= 0) {
        m_proxy->titleAlignments.insert(column, alignment);
        emit m_proxy->headerDataChanged(Qt::Horizontal, column, column);
    }
}

Qt::Alignment DBGrid::columnTitleAlignment(const QString& fieldName) const
{
    const int column = columnOf(fieldName);
    if (column < 0) {
        return {};
    }
    return Qt::Alignment(m_proxy->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
}

void DBGrid::setColumnHidden(const QString& fieldName, bool hidden)
{
    const int column = columnOf(fieldName);
    if (column >= 0) {
        m_view->setColumnHidden(column, hidden);
        m_groupView->setColumnHidden(column, hidden);
        rebuildFooter();
    }
}

void DBGrid::setColumnReadOnly(const QString& fieldName, bool readOnly)
{
    const int column = columnOf(fieldName);
    if (column < 0) {
        return;
    }
    if (readOnly) {
        m_proxy->readOnly.insert(column);
    } else {
        m_proxy->readOnly.remove(column);
    }
}

void DBGrid::setEditable(bool editable)
{
    m_proxy->editable = editable;
    m_cells->setEnterMovesToNextCell(editable);
    m_view->setTabKeyNavigation(editable);
    m_view->setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                           | QAbstractItemView::AnyKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
}

void DBGrid::setColumnEditor(const QString& fieldName, CellEditor* editor)
{
    const int column = columnOf(fieldName);
    if (column >= 0) {
        m_cells->setEditor(column, editor);
    } else {
        delete editor;
    }
}

CellEditor* DBGrid::columnEditor(const QString& fieldName) const
{
    const int column = columnOf(fieldName);
    return column < 0 ? nullptr : m_cells->editor(column);
}

void DBGrid::setColumnReadOnlyRule(const QString& fieldName, CellReadOnly rule)
{
    const int column = columnOf(fieldName);
    if (column < 0) {
        return;
    }
    if (rule) {
        m_proxy->readOnlyRules.insert(column, std::move(rule));
    } else {
        m_proxy->readOnlyRules.remove(column);
    }
    m_view->viewport()->update();
}

bool DBGrid::isCellEditable(const QString& fieldName) const
{
    const int column = columnOf(fieldName);
    if (column < 0 || m_model == nullptr || m_model->currentRow() < 0) {
        return false;
    }
    return m_cells->isEditableCell(m_proxy->index(m_model->currentRow(), column));
}

void DBGrid::setEnterMovesToNextCell(bool on)
{
    m_cells->setEnterMovesToNextCell(on);
}

bool DBGrid::moveToNextCell()
{
    return m_cells->moveToNextCell();
}

void DBGrid::setFooterSummary(const QString& fieldName, Summary summary, const QString& format)
{
    m_footerSpecs.insert(fieldName.toLower(), FooterSpec{summary, format});
    m_footer->setVisible(true);
    refreshFooter();
}

QString DBGrid::footerText(const QString& fieldName) const
{
    return m_footerTexts.value(fieldName.toLower());
}

void DBGrid::refreshFooter()
{
    m_footerRowsKnown = false;
    m_footerRows.clear();
    m_sumFields.clear();
    if (m_dataSet == nullptr || !m_dataSet->isActive() || m_footerSpecs.isEmpty() || m_dataSet->isEditing()) {
        m_footerTexts.clear();
        rebuildFooter();
        return;
    }
    readFooterRows();
    showFooterSums();
}

void DBGrid::readFooterRows()
{
    for (auto it = m_footerSpecs.cbegin(); it != m_footerSpecs.cend(); ++it) {
        if (it.value().summary == Summary::Sum) {
            m_sumFields << it.key();
        }
    }
    if (!m_sumFields.isEmpty()) {
        QList<int> positions;
        bool calculated = false;   // a summed field that the reader does not carry
        bool lookup = false;
        for (const QString& name : std::as_const(m_sumFields)) {
            const db::Field* field = m_dataSet->findField(name);
            positions << (field != nullptr ? field->index() : -1);
            calculated = calculated || (field != nullptr && field->kind() != db::FieldKind::Data);
            lookup = lookup || (field != nullptr && field->kind() == db::FieldKind::Lookup);
        }
        auto reader = m_dataSet->openReader();
        while (reader->next()) {
            const QVariantList values = calculated ? m_dataSet->rowValues(reader->values(), lookup) : reader->values();
            FooterRow row{reader->bookmark(), {}};
            for (int position : std::as_const(positions)) {
                row.values << (position >= 0 ? values.value(position).toDouble() : 0.0);
            }
            m_footerRows.push_back(std::move(row));
        }
    }
    m_footerSerial = m_dataSet->changeSerial();
    m_footerRowsKnown = true;
}

bool DBGrid::applyFooterChange(const db::RowChange& change)
{
    using Kind = db::RowChange::Kind;
    if (!m_footerRowsKnown || m_dataSet == nullptr || !m_dataSet->isActive() || change.kind == Kind::Any
        || change.serial != m_footerSerial + 1) {
        return false;
    }
    const auto find = [this](const db::Bookmark& bookmark) {
        for (auto it = m_footerRows.end(); it != m_footerRows.begin();) {
            --it;
            if (it->bookmark == bookmark) {
                return it;
            }
        }
        return m_footerRows.end();
    };
    switch (change.kind) {
    case Kind::Any:
        return false;
    case Kind::Current:
    case Kind::InsertStarted:
    case Kind::InsertCancelled:
        // The stored rows are as they were.
        break;
    case Kind::Posted: {
        if (!change.after.isValid() || !(m_dataSet->bookmark() == change.after)) {
            return false;
        }
        if (change.before.isValid()) {
            const auto was = find(change.before);
            if (was != m_footerRows.end()) {
                m_footerRows.erase(was);
            }
        }
        if (change.inRows) {
            if (find(change.after) != m_footerRows.end()) {
                return false;   // a new row already counted: a change was missed
            }
            FooterRow row{change.after, {}};
            for (const QString& name : std::as_const(m_sumFields)) {
                const db::Field* field = m_dataSet->findField(name);
                row.values << (field != nullptr ? field->value().toDouble() : 0.0);
            }
            m_footerRows.push_back(std::move(row));
        }
        break;
    }
    case Kind::Removed: {
        const auto was = find(change.before);
        if (was != m_footerRows.end()) {
            m_footerRows.erase(was);
        }
        break;
    }
    }
    m_footerSerial = change.serial;
    showFooterSums();
    return true;
}

void DBGrid::stateChangedFooter()
{
    // A change of state alone stores no row: the sums known still hold.
    if (m_footerRowsKnown && m_dataSet != nullptr && m_dataSet->isActive()
        && m_footerSerial == m_dataSet->changeSerial()) {
        showFooterSums();
    } else {
        refreshFooter();
    }
}

void DBGrid::showFooterSums()
{
    m_footerTexts.clear();
    if (m_dataSet == nullptr || !m_dataSet->isActive() || m_footerSpecs.isEmpty() || m_dataSet->isEditing()) {
        rebuildFooter();
        return;
    }
    QList<double> sums(m_sumFields.size(), 0.0);
    for (const FooterRow& row : m_footerRows) {
        for (qsizetype i = 0; i < sums.size(); ++i) {
            sums[i] += row.values.value(i);
        }
    }
    for (auto it = m_footerSpecs.cbegin(); it != m_footerSpecs.cend(); ++it) {
        if (it.value().summary == Summary::Count) {
            const QString format = it.value().format.isEmpty() ? QStringLiteral(",0") : it.value().format;
            m_footerTexts.insert(it.key(), text::formatFloat(format, m_dataSet->recordCount()));
        } else if (it.value().summary == Summary::Sum) {
            const QString format = it.value().format.isEmpty() ? QStringLiteral(",0.00") : it.value().format;
            m_footerTexts.insert(it.key(), text::formatFloat(format, sums.value(m_sumFields.indexOf(it.key()))));
        }
    }
    rebuildFooter();
}

void DBGrid::rebuildFooter()
{
    QHeaderView* header = m_view->horizontalHeader();
    const int left = m_view->verticalHeader()->width() + m_view->frameWidth();
    for (auto it = m_footerSpecs.cbegin(); it != m_footerSpecs.cend(); ++it) {
        QLabel*& label = m_footerLabels[it.key()];
        if (label == nullptr) {
            label = new QLabel(m_footer);
        }
        const int column = columnOf(it.key());
        if (column < 0 || m_view->isColumnHidden(column)) {
            label->hide();
            continue;
        }
        label->setText(m_footerTexts.value(it.key()));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(left + header->sectionViewportPosition(column), 1, header->sectionSize(column), 20);
        label->show();
    }
    for (auto it = m_filterEdits.cbegin(); it != m_filterEdits.cend(); ++it) {
        const int column = columnOf(it.key());
        if (column < 0 || m_view->isColumnHidden(column)) {
            it.value()->hide();
            continue;
        }
        QLineEdit* edit = it.value();
        edit->setGeometry(left + header->sectionViewportPosition(column), 1, header->sectionSize(column), 22);
        // The hint is shown whole or not at all (a narrow column keeps it in its tool tip).
        const QString hint = PackTexts::text(packkey::FilterRowInfo);
        const bool fits = edit->fontMetrics().horizontalAdvance(hint) + 12 <= header->sectionSize(column);
        edit->setPlaceholderText(fits ? hint : QString());
        edit->show();
    }
}

void DBGrid::setFilterRowVisible(bool visible)
{
    m_filterRow->setVisible(visible);
    if (!visible || m_model == nullptr) {
        return;
    }
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const db::Field* field = m_model->fieldAt(column);
        if (field == nullptr || m_filterEdits.contains(field->fieldName().toLower())) {
            continue;
        }
        auto* edit = new QLineEdit(m_filterRow);
        edit->setPlaceholderText(PackTexts::text(packkey::FilterRowInfo));
        edit->setToolTip(PackTexts::text(packkey::FilterRowInfo));
        const QString key = field->fieldName().toLower();
        m_filterEdits.insert(key, edit);
        connect(edit, &QLineEdit::textEdited, this, [this, key](const QString& text) {
            m_filterTexts.insert(key, text);
            applyFilterRow();
        });
    }
    rebuildFooter();
}

void DBGrid::setFilterText(const QString& fieldName, const QString& text)
{
    const QString key = fieldName.toLower();
    m_filterTexts.insert(key, text);
    if (QLineEdit* edit = m_filterEdits.value(key)) {
        edit->setText(text);
    }
    applyFilterRow();
}

void DBGrid::applyFilterRow()
{
    if (m_dataSet == nullptr) {
        return;
    }
    QStringList parts;
    if (!m_baseFilter.isEmpty()) {
        parts << QStringLiteral("(") + m_baseFilter + QStringLiteral(")");
    }
    for (auto it = m_filterTexts.cbegin(); it != m_filterTexts.cend(); ++it) {
        const QString typed = it.value().trimmed();
        const db::Field* field = m_dataSet->findField(it.key());
        if (typed.isEmpty() || field == nullptr) {
            continue;
        }
        // The typed text becomes a quoted literal of the filter (parsed, never pasted into SQL).
        QString literal = typed;
        literal.replace(QLatin1Char('\''), QStringLiteral("''"));
        literal.remove(QLatin1Char('*'));
        const bool isText = field->dataType() == db::FieldType::String || field->dataType() == db::FieldType::Memo;
        parts << QStringLiteral("[%1] = '%2%3'").arg(field->fieldName(), literal, isText ? QStringLiteral("*") : QString());
    }
    try {
        if (parts.isEmpty()) {
            if (m_baseFilter.isEmpty()) {
                m_dataSet->setFiltered(false);
            } else {
                m_dataSet->setFilter(m_baseFilter);
            }
        } else {
            m_dataSet->setFilter(parts.join(QStringLiteral(" and ")));
            m_dataSet->setFiltered(true);
        }
    } catch (const db::DbError& error) {
        mostraErro(error.message());
    }
    refreshFooter();
}

void DBGrid::setColumnStyle(const QString& fieldName, CellStyle style)
{
    const int column = columnOf(fieldName);
    if (column < 0) {
        return;
    }
    if (style) {
        m_proxy->cellStyles.insert(column, std::move(style));
    } else {
        m_proxy->cellStyles.remove(column);
    }
    if (m_proxy->rowCount() > 0) {
        emit m_proxy->dataChanged(m_proxy->index(0, column), m_proxy->index(m_proxy->rowCount() - 1, column));
    }
}

void DBGrid::setRowColour(RowColour rule)
{
    m_proxy->rowColour = std::move(rule);
    m_view->viewport()->update();
}

void DBGrid::setRowsFitText(bool on)
{
    m_rowsFitText = on;
    m_view->setWordWrap(on);
    m_view->verticalHeader()->setSectionResizeMode(on ? QHeaderView::ResizeToContents : QHeaderView::Fixed);
    if (on) {
        fitRows();
    } else {
        for (int row = 0; row < m_proxy->rowCount(); ++row) {
            m_view->verticalHeader()->resizeSection(row, m_view->verticalHeader()->defaultSectionSize());
        }
    }
}

void DBGrid::fitRows()
{
    if (m_rowsFitText) {
        m_view->resizeRowsToContents();
    }
}

void DBGrid::setNavigatorVisible(bool visible)
{
    m_navigator->setVisible(visible);
}

QString DBGrid::emptyText() const
{
    return QStringLiteral("<Sem registros>");
}

QString DBGrid::focusedCaption() const
{
    const int column = m_focusedField.isEmpty() ? -1 : columnOf(m_focusedField);
    return column < 0 ? QString() : columnCaption(column);
}

void DBGrid::setFocusedField(const QString& fieldName)
{
    const int column = columnOf(fieldName);
    if (column < 0 || m_model == nullptr) {
        return;
    }
    const QModelIndex current = m_view->currentIndex();
    m_view->setCurrentIndex(m_proxy->index(current.isValid() ? current.row() : 0, column));
    if (m_focusedField != m_model->fieldAt(column)->fieldName()) {
        m_focusedField = m_model->fieldAt(column)->fieldName();
        emit focusedColumnChanged(m_focusedField, columnCaption(column));
    }
}

QString DBGrid::columnCaption(int column) const
{
    return m_proxy->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

void DBGrid::setGroupPanelVisible(bool visible)
{
    m_groupPanel->setVisible(visible);
    rebuildGroups();
}

QString DBGrid::groupPanelText() const
{
    return m_groupLabel->text();
}

void DBGrid::setGroupColumn(const QString& fieldName)
{
    const int column = fieldName.isEmpty() ? -1 : columnOf(fieldName);
    m_groupField = column < 0 ? QString() : m_model->fieldAt(column)->fieldName();
    rebuildGroups();
}

void DBGrid::rebuildGroups()
{
    const int groupColumn = m_groupField.isEmpty() ? -1 : columnOf(m_groupField);
    const bool grouped = groupColumn >= 0;
    // The panel's look is worked out again only when grouping comes or goes (a restyle per change
    // of the rows would cost more than the change).
    if (m_groupLabel->property("agrupado") != QVariant(grouped)) {
        m_groupLabel->setProperty("agrupado", grouped);
        m_groupLabel->style()->unpolish(m_groupLabel);
        m_groupLabel->style()->polish(m_groupLabel);
    }
    m_groupLabel->setText(grouped ? columnCaption(groupColumn) : PackTexts::text(packkey::GroupByBox));
    m_ungroupButton->setVisible(grouped);
    m_groups.clear();
    if (!grouped || !m_dataSet->isActive()) {
        if (m_groupModel->rowCount() > 0 || m_groupModel->columnCount() > 0) {
            m_groupModel->clear();
        }
        m_groupView->hide();
        m_view->setVisible(true);
        return;
    }
    if (m_dataSet->isEditing()) {
        return;   // the groups follow once the row is posted or cancelled
    }

    const int columns = m_model->columnCount();
    QList<int> fieldIndexes;
    for (int column = 0; column < columns; ++column) {
        fieldIndexes << m_model->fieldAt(column)->index();
    }
    const db::Field& groupField = *m_model->fieldAt(groupColumn);
    struct Row
    {
        db::Bookmark bookmark;
        QVariantList values;
    };
    // Groups by value in the field's own order (numbers as numbers, dates as dates, blanks first).
    auto less = [](const QVariant& a, const QVariant& b) {
        if (a.isNull() || b.isNull()) {
            return a.isNull() && !b.isNull();
        }
        const QPartialOrdering order = QVariant::compare(a, b);
        if (order == QPartialOrdering::Unordered) {
            return a.toString() < b.toString();
        }
        return order == QPartialOrdering::Less;
    };
    std::map<QVariant, QList<Row>, decltype(less)> byValue(less);
    auto reader = m_dataSet->openReader();
    while (reader->next()) {
        const QVariantList& values = reader->values();
        QVariant key = values.value(groupField.index());
        if (key.isNull()) {
            key = QVariant();
        }
        byValue[key].append(Row{reader->bookmark(), values});
    }

    m_syncing = true;
    m_groupModel->clear();
    QStringList headers;
    for (int column = 0; column < columns; ++column) {
        headers << columnCaption(column);
    }
    m_groupModel->setHorizontalHeaderLabels(headers);
    const QString caption = columnCaption(groupColumn);
    QStandardItem* root = m_groupModel->invisibleRootItem();
    for (const auto& [value, rows] : byValue) {
        Group group{value, db::DataSetModel::displayText(groupField, value), int(rows.size())};
        m_groups << group;
        auto* groupItem = new QStandardItem(QStringLiteral("%1: %2 (%3)").arg(caption, group.text).arg(group.count));
        QFont bold = groupItem->font();
        bold.setBold(true);
        groupItem->setFont(bold);
        groupItem->setBackground(QColor(0xe4, 0xed, 0xf9));
        groupItem->setSelectable(false);
        for (const Row& row : rows) {
            QList<QStandardItem*> cells;
            for (int column = 0; column < columns; ++column) {
                const db::Field& field = *m_model->fieldAt(column);
                auto* cell = new QStandardItem(db::DataSetModel::displayText(field, row.values.value(fieldIndexes[column])));
                if (m_proxy->alignments.contains(column)) {
                    cell->setTextAlignment(m_proxy->alignments.value(column) | Qt::AlignVCenter);
                } else if (isNumericField(field)) {
                    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                }
                cells << cell;
            }
            cells.front()->setData(row.bookmark, Qt::UserRole);
            groupItem->appendRow(cells);
        }
        root->appendRow(groupItem);
        m_groupView->setFirstColumnSpanned(groupItem->row(), QModelIndex(), true);
    }
    for (int column = 0; column < columns; ++column) {
        m_groupView->setColumnHidden(column, m_view->isColumnHidden(column));
        // The first column also holds the tree's indentation, so that the others stay under the
        // filter row and the footer, which follow the table's columns.
        m_groupView->setColumnWidth(column, m_view->columnWidth(column) + (column == 0 ? m_groupView->indentation() : 0));
    }
    m_groupView->expandAll();
    m_syncing = false;
    m_view->hide();
    m_groupView->show();
    syncGroupView();
}

void DBGrid::syncGroupView()
{
    if (m_groupView->isHidden() || m_dataSet == nullptr || !m_dataSet->isActive() || m_dataSet->isEmpty()) {
        return;
    }
    const db::Bookmark current = m_dataSet->bookmark();
    for (int g = 0; g < m_groupModel->rowCount(); ++g) {
        QStandardItem* groupItem = m_groupModel->item(g);
        for (int r = 0; r < groupItem->rowCount(); ++r) {
            if (groupItem->child(r)->data(Qt::UserRole) == current) {
                m_syncing = true;
                const QModelIndex index = groupItem->child(r)->index();
                m_groupView->setCurrentIndex(index);
                m_groupView->scrollTo(index);
                m_syncing = false;
                return;
            }
        }
    }
}

bool DBGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view->horizontalHeader()->viewport() && m_groupPanel->isVisible()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            m_draggedSection = mouse->button() == Qt::LeftButton
                ? m_view->horizontalHeader()->logicalIndexAt(mouse->position().toPoint())
                : -1;
        } else if (event->type() == QEvent::MouseButtonRelease && m_draggedSection >= 0) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const int section = std::exchange(m_draggedSection, -1);
            const QPoint onPanel = m_groupPanel->mapFromGlobal(mouse->globalPosition().toPoint());
            if (m_groupPanel->rect().contains(onPanel) && m_model != nullptr && m_model->fieldAt(section) != nullptr) {
                setGroupColumn(m_model->fieldAt(section)->fieldName());
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
