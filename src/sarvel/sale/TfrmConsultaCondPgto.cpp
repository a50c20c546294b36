/*
 * Shows the data module's payment conditions in a grid, with only the description column and a
 * filter row, and copies the chosen one into the sale header FaturaC. The constructor opens
 * CondPgto if needed and saves its filter and filtered flag. The destructor clears the grid's
 * filter text, detaches the grid and puts both saved values back, so the shared table ends as it
 * started. Every choice goes through cxBtnOkClick, reached from Ok, a double click or Enter caught
 * by eventFilter. showEvent first puts focus and a current cell on the list.
 */
#include "sarvel/sale/TfrmConsultaCondPgto.h"

#include "sarvel/core/TChecaCliente.h"
#include "sarvel/core/U_CPM001.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/Table.h"
#include "platform/ui/DBGrid.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace sarvel {

TfrmConsultaCondPgto::TfrmConsultaCondPgto(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"frmConsultaCondPgto"_s);
    setWindowTitle(u"Condição de Pagamento"_s);
    // DM_Cupom->CondPgto is shared with the rest of the program, so it is opened here only when
    // closed and never closed by this dialog.
    db::Table& condicoes = *DM_Cupom->CondPgto;
    if (!condicoes.isActive()) {
        condicoes.open();
    }
    // Saved before the grid is attached, because the grid's filter row may change the table's
    // filter; the destructor compares against these two values to restore them.
    m_filtroAntes = condicoes.filter();
    m_filtradoAntes = condicoes.isFiltered();
    tvCondPgtoDB = new ui::DBGrid(this);
    tvCondPgtoDB->setObjectName(u"tvCondPgtoDB"_s);
    tvCondPgtoDB->setDataSet(&condicoes);
    // Hides every field except the description by name, so the single visible column does not
    // depend on field order or field count.
    for (int i = 0; i < condicoes.fieldCount(); ++i) {
        const QString nome = condicoes.field(i).fieldName();
        tvCondPgtoDB->setColumnHidden(nome, nome != u"Descricao CondPagto"_s);
    }
    tvCondPgtoDB->setColumnCaption(u"Descricao CondPagto"_s, u"Descrição"_s);
    tvCondPgtoDB->setColumnWidth(u"Descricao CondPagto"_s, 260);
    tvCondPgtoDB->setFilterRowVisible(true);
    tvCondPgtoDB->setNavigatorVisible(false);
    connect(tvCondPgtoDB->view(), &QTableView::doubleClicked, this, [this] { cxBtnOkClick(); });

    // Enter in the list takes the chosen row (the event filter), not a default button.
    tvCondPgtoDB->view()->installEventFilter(this);
    auto* ok = new QPushButton(u"&Ok"_s, this);
    ok->setObjectName(u"cxBtnOk"_s);
    // With autoDefault off, a focused button does not become the dialog's default, so QDialog's
    // own Enter handling has no button to press.
    ok->setAutoDefault(false);
    auto* cancela = new QPushButton(u"&Cancelar"_s, this);
    cancela->setObjectName(u"cxBtnCancela"_s);
    cancela->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] { cxBtnOkClick(); });
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancela);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(tvCondPgtoDB, 1);
    raiz->addLayout(botoes);
    resize(360, 320);
    tvCondPgtoDB->view()->setFocus();
}

void TfrmConsultaCondPgto::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The keyboard starts on the list, on the condition the data set stands on: the arrows
    // choose from there.
    QTableView* lista = tvCondPgtoDB->view();
    lista->setFocus(Qt::OtherFocusReason);
    const db::Table& condicoes = *DM_Cupom->CondPgto;
    // On a shown column: the arrows do not move from a hidden one.
    if (lista->model() != nullptr && lista->model()->rowCount() > 0) {
        // Picks the row: the view's current row if valid; otherwise 0 for an empty table, else the
        // table's record number minus one (recNo 3 gives row 2, never below 0).
        const int linha = lista->currentIndex().isValid() ? lista->currentIndex().row()
                          : condicoes.isEmpty()           ? 0
                                                          : std::max(0, condicoes.recNo() - 1);
        // Moves to the first column the view does not hide, which here is the description column
        // wherever it sits among the fields.
        int coluna = 0;
        while (coluna < lista->model()->columnCount() && lista->isColumnHidden(coluna)) {
            ++coluna;
        }
        // Clamps the row to the model's last row, so recNo 10 on a four-row model lands on row 3.
        lista->setCurrentIndex(lista->model()->index(std::min(linha, lista->model()->rowCount() - 1), coluna));
    }
}

bool TfrmConsultaCondPgto::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tvCondPgtoDB->view() && event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        // Masking out KeypadModifier lets the numeric-pad Enter count too, while Shift+Enter or
        // Ctrl+Enter fall through to the view.
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
            && (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            cxBtnOkClick();
            // Returning true consumes the key, so the view does not also act on it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

TfrmConsultaCondPgto::~TfrmConsultaCondPgto()
{
    // The conditions are the data module's: they leave with the filter they came with.
    tvCondPgtoDB->setFilterText(u"Descricao CondPagto"_s, QString());
    tvCondPgtoDB->setDataSet(nullptr);
    db::Table& condicoes = *DM_Cupom->CondPgto;
    // Restores only when the table is still active and the filter or flag differs, so an unchanged
    // table is not refiltered.
    if (condicoes.isActive() && (condicoes.filter() != m_filtroAntes || condicoes.isFiltered() != m_filtradoAntes)) {
        condicoes.setFilter(m_filtroAntes);
        condicoes.setFiltered(m_filtradoAntes);
    }
}

void TfrmConsultaCondPgto::cxBtnOkClick()
{
    // The condition taken is the one the list shows chosen.
    const QModelIndex linhaEscolhida = tvCondPgtoDB->view()->currentIndex();
    // setCurrentRow moves the model, and with it the table, to the row focused in the view, so the
    // fieldByName reads below see that condition.
    if (linhaEscolhida.isValid() && tvCondPgtoDB->model() != nullptr) {
        tvCondPgtoDB->model()->setCurrentRow(linhaEscolhida.row());
    }
    db::Table& condicoes = *DM_Cupom->CondPgto;
    db::Table& c = *DM_Cupom->FaturaC;
    // With no conditions, or with FaturaC not being edited, the dialog closes accepted and writes
    // nothing.
    if (condicoes.isEmpty() || !c.isEditing()) {
        accept();
        return;
    }
    const QString escolhida = condicoes.fieldByName(u"Condicao de Pagamento"_s).asString();
    const QString descricao = condicoes.fieldByName(u"Descricao CondPagto"_s).asString();
    // The match is case-sensitive on the uppercase text VISTA; such a condition is written at
    // once, with no client check.
    if (descricao.contains(u"VISTA"_s)) {
        c.fieldByName(u"Condicao de Pagamento"_s).setAsString(escolhida);
        accept();
        return;
    }
    QString codigo;
    const QString cliente = c.fieldByName(u"Codigo"_s).asString();
    TTipoLiberacao liberacao = TTipoLiberacao::tlNenhum;
    // Any other condition is written only when Checar returns true and the release it reports is
    // not tlAVista; in every other case this method writes nothing to the header.
    if (TChecaCliente::Checar(codigo, cliente, TTipoLiberacao::tlNenhum, &liberacao)
        && liberacao != TTipoLiberacao::tlAVista) {
        c.fieldByName(u"Condicao de Pagamento"_s).setAsString(escolhida);
    }
    // Accepted in every branch, so the dialog's result does not tell the caller whether the
    // condition was written.
    accept();
}

} // namespace sarvel
