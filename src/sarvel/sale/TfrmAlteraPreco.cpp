#include "sarvel/sale/TfrmAlteraPreco.h"

#include "sarvel/sale/RegrasCupom.h"

#include "sarvel/core/U_CPM001.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/Table.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

void carrega(QComboBox& combo, db::Table& tabela, const QString& codigo, const QString& descricao,
             const QString& atual)
{
    if (!tabela.isActive()) {
        tabela.open();
    }
    for (tabela.first(); !tabela.eof(); tabela.next()) {
        const QString c = tabela.fieldByName(codigo).asString();
        combo.addItem(c + u" - "_s + tabela.fieldByName(descricao).asString(), c);
    }
    combo.setCurrentIndex(combo.findData(atual));
}

} // namespace

TfrmAlteraPreco::TfrmAlteraPreco(TRegrasCupom& regras, QWidget* parent)
    : QDialog(parent), m_regras(regras)
{
    setObjectName(u"frmAlteraPreco"_s);
    setWindowTitle(u"Altera Preços"_s);
    db::Table& c = *DM_Cupom->FaturaC;
    TabPreco = c.fieldByName(u"Codigo da Tabela"_s).asString();
    CondPreco = c.fieldByName(u"Condicao de Pagamento"_s).asString();
    cxDBcbTabPreco = new QComboBox(this);
    cxDBcbTabPreco->setObjectName(u"cxDBcbTabPreco"_s);
    carrega(*cxDBcbTabPreco, *DM_Cupom->TbPrCab, u"Codigo da Tabela"_s, u"Descricao da Tabela"_s, TabPreco);
    cbCondPgto = new QComboBox(this);
    cbCondPgto->setObjectName(u"cbCondPgto"_s);
    carrega(*cbCondPgto, *DM_Cupom->CondPgto, u"Condicao de Pagamento"_s, u"Descricao CondPagto"_s, CondPreco);
    // The header follows the choices at once (its handlers fill the dependent columns).
    connect(cxDBcbTabPreco, &QComboBox::currentIndexChanged, this, [this] {
        DM_Cupom->FaturaC->fieldByName(u"Codigo da Tabela"_s).setAsString(cxDBcbTabPreco->currentData().toString());
    });
    connect(cbCondPgto, &QComboBox::currentIndexChanged, this, [this] {
        DM_Cupom->FaturaC->fieldByName(u"Condicao de Pagamento"_s).setAsString(cbCondPgto->currentData().toString());
    });
    auto* ok = new QPushButton(u"&OK"_s, this);
    ok->setObjectName(u"Btn_Ok"_s);
    auto* cancela = new QPushButton(u"Cancelar"_s, this);
    cancela->setObjectName(u"Btn_Cancel"_s);
    connect(ok, &QPushButton::clicked, this, [this] { Btn_OkClick(); });
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    auto* campos = new QFormLayout;
    campos->addRow(u"Tb. Preço"_s, cxDBcbTabPreco);
    campos->addRow(u"Condições de Pagamento"_s, cbCondPgto);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancela);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(campos);
    raiz->addLayout(botoes);
    setStyleSheet(u"QDialog { background: #87CEEB; }"_s);
}

void TfrmAlteraPreco::Btn_OkClick()
{
    m_confirmado = true;
    try {
        m_regras.RepriceLinhas();
    } catch (const ERecusaVenda& e) {
        kit::TMensagens::MSG_Erro(e.mensagem());
    }
    accept();
}

void TfrmAlteraPreco::done(int resultado)
{
    if (!m_confirmado) {
        db::Table& c = *DM_Cupom->FaturaC;
        if (!c.isEditing()) {
            c.edit();
        }
        c.fieldByName(u"Codigo da Tabela"_s).setAsString(TabPreco);
        c.fieldByName(u"Condicao de Pagamento"_s).setAsString(CondPreco);
    }
    QDialog::done(resultado);
}

} // namespace sarvel
