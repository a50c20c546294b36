/*
 * Shows the shared vehicle table in a grid with a filter row, limited to four columns, and hands
 * back the code of the vehicle under the grid's cursor. The constructor opens the table if needed
 * and binds the grid to it. On each show, "&Ok" is enabled only when the table has rows. Ok reads
 * the current row's code into FCodigo before accepting, and a double-click takes the same path or
 * rejects. The destructor unbinds the grid from the table, which the dialog does not own.
 */
#include "sarvel/closing/uConsultaVeiculo.h"

#include "sarvel/core/U_CPM001.h"

#include "kit/uResorceStringsPortugues.h"

#include "platform/db/Table.h"
#include "platform/ui/DBGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace sarvel {

TfrmConsultaVeiculo::TfrmConsultaVeiculo(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmConsultaVeiculo"_s);
    setWindowTitle(u"Consulta Veiculos"_s);
    db::Table& veiculos = *DM_Cupom->Veiculos;
    // Opened only when closed. The dialog never closes the table, so it stays open for the rest of
    // the program after the first query.
    if (!veiculos.isActive()) {
        veiculos.open();
    }
    gdVeiculos = new ui::DBGrid(this);
    gdVeiculos->setObjectName(u"gdVeiculos"_s);
    gdVeiculos->setDataSet(&veiculos);
    // Every field except the four vehicle columns is hidden, so a table with six fields shows four
    // columns.
    for (int i = 0; i < veiculos.fieldCount(); ++i) {
        const QString nome = veiculos.field(i).fieldName();
        gdVeiculos->setColumnHidden(nome, nome != u"Codigo do Veiculo"_s && nome != u"Placa do Veiculo"_s
                                              && nome != u"UF Veiculo"_s && nome != u"RNTC Veiculo"_s);
    }
    gdVeiculos->setColumnCaption(u"Codigo do Veiculo"_s, u"Código"_s);
    gdVeiculos->setColumnCaption(u"Placa do Veiculo"_s, u"Placa"_s);
    gdVeiculos->setColumnCaption(u"UF Veiculo"_s, u"UF"_s);
    gdVeiculos->setColumnCaption(u"RNTC Veiculo"_s, u"RNTC"_s);
    gdVeiculos->setFilterRowVisible(true);
    // The clicked index is discarded: the table's current row, which the grid follows, decides
    // which code is taken.
    connect(gdVeiculos->view(), &QTableView::doubleClicked, this, [this] { tvVeiculosDblClick(); });

    cxBtnOk = new QPushButton(u"&Ok"_s, this);
    cxBtnOk->setObjectName(u"cxBtnOk"_s);
    cxBtnCancela = new QPushButton(u"&Cancelar"_s, this);
    cxBtnCancela->setObjectName(u"cxBtnCancela"_s);
    connect(cxBtnOk, &QPushButton::clicked, this, &TfrmConsultaVeiculo::cxBtnOkClick);
    connect(cxBtnCancela, &QPushButton::clicked, this, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cxBtnOk);
    botoes->addWidget(cxBtnCancela);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gdVeiculos);
    layout->addLayout(botoes);
    resize(520, 320);
    kit::TraduzDevExpress();
}

TfrmConsultaVeiculo::~TfrmConsultaVeiculo()
{
    // The grid is detached from the shared table before the widgets go, so it holds no link to a
    // table that lives on.
    gdVeiculos->setDataSet(nullptr);
}

void TfrmConsultaVeiculo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Worked out on every show, so a register emptied or filled between two uses of the dialog is
    // reflected.
    cxBtnOk->setEnabled(!DM_Cupom->Veiculos->isEmpty());
    gdVeiculos->view()->setFocus();
}

void TfrmConsultaVeiculo::cxBtnOkClick()
{
    if (DM_Cupom->Veiculos->isEmpty()) {
        return;
    }
    FCodigo = DM_Cupom->Veiculos->fieldByName(u"Codigo do Veiculo"_s).asString();
    accept();
}

void TfrmConsultaVeiculo::tvVeiculosDblClick()
{
    // A double-click follows the Ok button: with an empty register it closes Rejected and FCodigo
    // is left unchanged.
    if (cxBtnOk->isEnabled()) {
        cxBtnOkClick();
    } else {
        reject();
    }
}

} // namespace sarvel
