/*
 * Builds a modal dialog whose controls are bound to the sale header, so each choice lands in the
 * header directly. It shows the financial rate of the header's current condition and, on OK,
 * re-prices the quote's lines through the sale rules. The table and condition read in the
 * constructor are the restore point, and done() writes them back unless OK has set the
 * confirmation flag. The "..." button opens the condition query on the same header and refreshes
 * the rate afterwards.
 */
#include "sarvel/sale/TfrmAlteraPreco.h"

#include "sarvel/sale/RegrasCupom.h"
#include "sarvel/sale/TfrmConsultaCondPgto.h"
#include "sarvel/sale/TFCupom.h"

#include "sarvel/core/U_CPM001.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/Table.h"
#include "platform/text/Format.h"
#include "platform/ui/DBLabel.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/ModalRunner.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

// A read-only editor bound to one header field, with no focus policy so Tab skips it.
ui::DBTextEdit* campoSomenteLeitura(QWidget* pai, const QString& nome, db::DataSet* tabela, const QString& campo)
{
    auto* editor = new ui::DBTextEdit(pai);
    editor->setObjectName(nome);
    editor->setDataField(tabela, campo);
    editor->setEditorReadOnly(true);
    editor->setFocusPolicy(Qt::NoFocus);
    return editor;
}

} // namespace

TfrmAlteraPreco::TfrmAlteraPreco(TRegrasCupom& regras, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_regras(regras)
{
    setObjectName(u"frmAlteraPreco"_s);
    setWindowTitle(u"Altera Preços"_s);
    db::Table& c = *DM_Cupom->FaturaC;
    // Captured before any control is bound, so these hold the header's values as they stood when
    // the dialog was created.
    TabPreco = c.fieldByName(u"Codigo da Tabela"_s).asString();
    CondPreco = c.fieldByName(u"Condicao de Pagamento"_s).asString();

    // Price table: its code (read only) and the list, written to the header at once.
    auto* tabela = new QGroupBox(u"Tb. Preço"_s, this);
    cxDBEditCodTab = campoSomenteLeitura(tabela, u"cxDBEditCodTab"_s, &c, u"Codigo da Tabela"_s);
    cxDBEditCodTab->setMaximumWidth(70);
    cxDBcbTabPreco = new ui::DBLookupComboBox(tabela);
    cxDBcbTabPreco->setObjectName(u"cxDBcbTabPreco"_s);
    // The price-table dataset is opened before it becomes the list's source, so the lookup has
    // rows to show.
    if (!DM_Cupom->TbPrCab->isActive()) {
        DM_Cupom->TbPrCab->open();
    }
    cxDBcbTabPreco->setListSource(DM_Cupom->TbPrCab, u"Codigo da Tabela"_s, u"Descricao da Tabela"_s);
    cxDBcbTabPreco->setDataField(&c, u"Codigo da Tabela"_s);
    // The rate is recomputed from the header's condition after each pick in the table list.
    connect(cxDBcbTabPreco, &QComboBox::activated, this, [this] { mostraTaxa(); });
    auto* linhaTabela = new QHBoxLayout(tabela);
    linhaTabela->addWidget(cxDBEditCodTab);
    linhaTabela->addWidget(cxDBcbTabPreco, 1);

    // Payment condition: shown from the header, changed only through "...".
    auto* condicao = new QGroupBox(u"Condições de Pagamento"_s, this);
    cxDBLCPagto = new ui::DBLabel(condicao);
    cxDBLCPagto->setObjectName(u"cxDBLCPagto"_s);
    cxDBLCPagto->setDataField(&c, u"Condicao de Pagamento"_s);
    cxDBLCPagto->setMinimumWidth(30);
    cxDBLDescCPagto = new ui::DBLabel(condicao);
    cxDBLDescCPagto->setObjectName(u"cxDBLDescCPagto"_s);
    cxDBLDescCPagto->setDataField(&c, u"Descricao CondPagto"_s);
    btn_CondPgto = new QPushButton(u"..."_s, condicao);
    btn_CondPgto->setObjectName(u"btn_CondPgto"_s);
    btn_CondPgto->setToolTip(u"Selecionar a condição de pagamento"_s);
    btn_CondPgto->setMaximumWidth(32);
    connect(btn_CondPgto, &QPushButton::clicked, this, [this] { btn_CondPgtoClick(); });
    edtParcelas = campoSomenteLeitura(condicao, u"edtParcelas"_s, &c, u"Numero de Parcelas"_s);
    edtTipoPagto = campoSomenteLeitura(condicao, u"edtTipoPagto"_s, &c, u"Tipo de Pagamento"_s);
    edtComposicao = campoSomenteLeitura(condicao, u"edtComposicao"_s, &c, u"Composicao de Dias"_s);
    edtTaxaFinanceira = new QLineEdit(condicao);
    edtTaxaFinanceira->setObjectName(u"edtTaxaFinanceira"_s);
    edtTaxaFinanceira->setReadOnly(true);
    edtTaxaFinanceira->setFocusPolicy(Qt::NoFocus);
    edtTaxaFinanceira->setAlignment(Qt::AlignRight);
    auto* grade = new QGridLayout(condicao);
    auto* escolha = new QHBoxLayout;
    escolha->addWidget(cxDBLCPagto);
    escolha->addWidget(cxDBLDescCPagto, 1);
    escolha->addWidget(btn_CondPgto);
    // Row 0 holds the condition choice across all four columns; the read-only label and field
    // pairs fill the rows below it.
    grade->addLayout(escolha, 0, 0, 1, 4);
    const std::pair<QString, QWidget*> somenteLeitura[] = {
        {u"Nº Parcelas"_s, edtParcelas},
        {u"Tipo Pagto."_s, edtTipoPagto},
        {u"Composição de Dias"_s, edtComposicao},
        {u"% Financeira"_s, edtTaxaFinanceira},
    };
    int n = 0;
    for (const auto& [titulo, campo] : somenteLeitura) {
        // Each row holds two label and field pairs. For example, n=3 ("% Financeira") goes to row
        // 1+3/2=2, with its label in column 2 and its field in column 3.
        grade->addWidget(new QLabel(titulo, condicao), 1 + n / 2, (n % 2) * 2);
        grade->addWidget(campo, 1 + n / 2, (n % 2) * 2 + 1);
        ++n;
    }

    auto* ok = new QPushButton(u"&OK"_s, this);
    ok->setObjectName(u"Btn_Ok"_s);
    ok->setDefault(true);
    auto* cancela = new QPushButton(u"Cancelar"_s, this);
    cancela->setObjectName(u"Btn_Cancel"_s);
    connect(ok, &QPushButton::clicked, this, [this] { Btn_OkClick(); });
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancela);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(tabela);
    raiz->addWidget(condicao);
    raiz->addLayout(botoes);
    setStyleSheet(u"QDialog { background: #87CEEB; }"_s);
    setTabOrder(cxDBcbTabPreco, btn_CondPgto);
    setTabOrder(btn_CondPgto, ok);
    setTabOrder(ok, cancela);
    cxDBcbTabPreco->setFocus();
    // Fills the rate once for the condition the header already has.
    mostraTaxa();
}

void TfrmAlteraPreco::mostraTaxa()
{
    // Looks up the rate by the header's condition in the conditions table, opening that table on
    // first use; a null result leaves the rate field empty.
    const QString condicao = DM_Cupom->FaturaC->fieldByName(u"Condicao de Pagamento"_s).asString();
    db::Table& condicoes = *DM_Cupom->CondPgto;
    if (!condicoes.isActive()) {
        condicoes.open();
    }
    const QVariant taxa = condicoes.lookupValue(u"Condicao de Pagamento"_s, {condicao}, u"Taxa Financeira"_s);
    edtTaxaFinanceira->setText(taxa.isNull() ? QString() : text::formatFloat(u",0.00"_s, taxa.toDouble()));
}

void TfrmAlteraPreco::btn_CondPgtoClick()
{
    db::Table& c = *DM_Cupom->FaturaC;
    // The header is put in edit state first so the condition query can write the chosen condition
    // into it.
    if (!c.isEditing()) {
        c.edit();
    }
    {
        // Scoped so that the query dialog is destroyed before the rate is refreshed from whatever
        // condition it left in the header.
        TfrmConsultaCondPgto dialogo(this);
        ui::ModalRunner::exec(dialogo);
    }
    mostraTaxa();
    btn_CondPgto->setFocus();
}

void TfrmAlteraPreco::Btn_OkClick()
{
    // Set first, so the accept() below reaches done() without restoring the saved table and
    // condition, even when the re-price is refused.
    m_confirmado = true;
    // The status text is shown only when the cupom form exists.
    if (FCupom != nullptr) {
        FCupom->StatusBar(0, u"Aguarde, Processando Valores"_s);
    }
    try {
        // A refusal is reported here and the dialog still closes. Any other exception skips the
        // accept() and leaves the dialog open.
        m_regras.RepriceLinhas();
    } catch (const ERecusaVenda& e) {
        kit::TMensagens::MSG_Erro(e.mensagem());
    }
    // Runs after both a successful re-price and a refusal.
    m_regras.MostraAvisos();
    accept();
}

void TfrmAlteraPreco::done(int resultado)
{
    // Every close other than OK, such as Cancel or any other reject, arrives here with the flag
    // false and restores both header fields, leaving the header in edit state.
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
