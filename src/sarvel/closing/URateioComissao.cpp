/*
 * A dialog that splits a sale's commission among representatives, stored in FaturaIC by the sale's
 * number and an item: the current line's item when Utiliza_Rateio_Comissao is "I", otherwise "0"
 * for the whole note. On first show, FormShow fills two combos, code and name, from the
 * representative query and opens the list of rows already stored. Choosing a representative fills
 * its card's rate; Add appends a FaturaIC row and Remove deletes rows of the listed one, each then
 * reopening the list. The static VerificarComissoes shows the dialog, and ExcluirComissaoItem
 * deletes every row of the sale and item without showing it.
 */
#include "sarvel/closing/URateioComissao.h"

#include "ui_URateioComissao.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/text/Format.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/NumericKind.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

// Column names shared by the representative card, FaturaIC and the list query.
const QString CampoCodigo = u"Codigo do Representante"_s;
const QString CampoNome = u"Nome Fantasia Represent"_s;
const QString CampoComissao = u"Comissao do Representante"_s;

} // namespace

TFRateioComissao::TFRateioComissao(TDM_Cupom& dm, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TFRateioComissao>()), m_dm(dm)
{
    m_ui->setupUi(this);
    setObjectName(u"FRateioComissao"_s);
    // The list of stored rows reads the sales connection, and the representatives read the
    // registry connection.
    m_lista = std::make_unique<db::Query>(dm.conexao(u"N_VENDAS"_s));
    m_lista->setName(u"QryListaRepresen"_s);
    m_representantes = std::make_unique<db::Query>(dm.conexao(u"N_CADASTRO"_s));
    m_representantes->setName(u"QryRepresen"_s);

    m_grid = new ui::DBGrid(m_ui->pnlLista);
    m_grid->setObjectName(u"GrdListaRepresen"_s);
    m_grid->setNavigatorVisible(false);
    m_ui->pnlLista->layout()->addWidget(m_grid);

    m_acoes = new ui::ActionList(this, u"Rateio"_s);
    m_adicionar = m_acoes->add(u"act_Adicionar"_s, u"&Adicionar"_s, {}, QKeySequence(Qt::ALT | Qt::Key_A),
                               [this] { act_AdicionarExecute(); });
    m_remover = m_acoes->add(u"act_Remover"_s, u"&Remover"_s, {}, QKeySequence(Qt::ALT | Qt::Key_R),
                             [this] { act_RemoverExecute(); });
    m_fechar = m_acoes->add(u"act_Fechar"_s, u"&Fechar"_s, {}, QKeySequence(Qt::ALT | Qt::Key_F), [this] { close(); });
    // Add stays off until escolheRepresentante has a valid selection.
    m_adicionar->setEnabled(false);

    m_empresa = Param.Codigo_Empresa;
    db::Table& cab = *dm.FaturaC;
    m_numero = cab.isActive() ? cab.fieldByName(u"Numero da Of"_s).asString() : QString();
    db::Table& linhas = *dm.FaturaI;
    const bool temLinha = linhas.isActive() && !linhas.isEmpty();
    // Only the current line's item type, which VerificarComissoes tests for one client.
    m_tipoItem = temLinha ? linhas.fieldByName(u"Tipo do Item"_s).asString() : QString();
    // Per-item split uses the current line's item. Without a current line it falls back to the
    // whole-note item "0".
    if (Param.Utiliza_Rateio_Comissao == u"I"_s && temLinha) {
        m_item = linhas.fieldByName(u"Item da OF"_s).asString();
        Titulo1 = u"Rateio Comissão Item ["_s + m_item + u"]"_s;
        Titulo2 = u" - [ "_s + linhas.fieldByName(u"Descricao do Item"_s).asString();
    } else {
        m_item = u"0"_s;
        Titulo1 = u"Rateio Comissão Nota"_s;
        Titulo2.clear();
    }

    connect(m_ui->btnAdicionar, &QPushButton::clicked, m_adicionar, &QAction::trigger);
    connect(m_ui->btnRemover, &QPushButton::clicked, m_remover, &QAction::trigger);
    connect(m_ui->btnFechar, &QPushButton::clicked, m_fechar, &QAction::trigger);
    // The buttons follow their actions' enabled state. Because changed fires only on later
    // changes, the initial disabled state is set on the button explicitly below.
    connect(m_adicionar, &QAction::changed, this, [this] { m_ui->btnAdicionar->setEnabled(m_adicionar->isEnabled()); });
    connect(m_remover, &QAction::changed, this, [this] { m_ui->btnRemover->setEnabled(m_remover->isEnabled()); });
    // Both combos hold the same representatives in the same order, so one index selects the pair.
    connect(m_ui->dxBarLookupCbRepresenCod, &QComboBox::activated, this, &TFRateioComissao::escolheRepresentante);
    connect(m_ui->dxBarLookupCbRepresenNome, &QComboBox::activated, this, &TFRateioComissao::escolheRepresentante);
    connect(m_ui->dxBarLookupCbRepresenCod->lineEdit(), &QLineEdit::returnPressed, this,
            &TFRateioComissao::codigoDigitado);
    m_ui->btnAdicionar->setEnabled(false);
    // A rate: four places, no negative, refused as every numeric entry of the kit refuses.
    ui::declareNumeric(m_ui->cxBarEditItemComissao, ui::NumericKind::rate());
}

TFRateioComissao::~TFRateioComissao()
{
    // The grid goes before the data sets it shows: a panel destroyed while still shown (the
    // program ending over it) would otherwise measure its list from data sets already gone.
    delete m_grid;
    m_grid = nullptr;
}

void TFRateioComissao::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs once. FormShow sets m_preparado itself, so a direct FormShow call also counts.
    if (!m_preparado) {
        FormShow();
        m_ui->dxBarLookupCbRepresenCod->setFocus();
    }
}

// Accept and reject both end here, so P_Fatura and the list are closed on either path.
void TFRateioComissao::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TFRateioComissao::FormShow()
{
    m_preparado = true;
    db::Query& rep = *m_representantes;
    // Later reads go by column position (0 code, 1 name, 3 commission), so the query in use must
    // put those columns there.
    if (Sys.Codigo_Cliente == u"7324"_s) {
        CarregaRepresentantes(rep, u"ELETRICIST"_s);
    } else {
        rep.close();
        rep.setSql(u"select Represen.\"Codigo do Representante\", Represen.\"Nome Fantasia Represent\", "
                   "Represen.\"Codigo do Representante\", Represen.\"Comissao do Representante\" "
                   "from \":N_CADASTRO:Represen\" Represen"_s);
        rep.open();
    }
    QComboBox& codigos = *m_ui->dxBarLookupCbRepresenCod;
    QComboBox& nomes = *m_ui->dxBarLookupCbRepresenNome;
    codigos.clear();
    nomes.clear();
    rep.first();
    while (!rep.eof()) {
        const QString codigo = rep.field(0).asString();
        // Each item's data is the code in both combos. Lookups by code therefore work from either
        // combo.
        codigos.addItem(codigo, codigo);
        nomes.addItem(rep.field(1).asString(), codigo);
        rep.next();
    }
    // Starts with no representative chosen and an empty code text, so Add stays off.
    codigos.setCurrentIndex(-1);
    nomes.setCurrentIndex(-1);
    codigos.setEditText(QString());

    if (!m_dm.P_Fatura->isActive()) {
        m_dm.P_Fatura->open();
    }
    setWindowTitle(Titulo1 + Titulo2);
    abreLista();
}

void TFRateioComissao::FormClose()
{
    if (m_dm.P_Fatura->isActive()) {
        m_dm.P_Fatura->close();
    }
    m_lista->close();
}

void TFRateioComissao::abreLista()
{
    db::Query& lista = *m_lista;
    try {
        lista.close();
        lista.setSql(u"select FaturaIC.\"Codigo do Representante\", FaturaIC.\"Nome Fantasia Represent\", "
                     "FaturaIC.\"Comissao do Representante\" from \":N_Vendas:FaturaIC\" FaturaIC "
                     "where FaturaIC.\"Numero da OF\" = :pNumero and FaturaIC.\"Item da OF\" = :pItem"_s);
        lista.setParam(u"pNumero"_s, m_numero);
        // The item is passed as an integer, so the whole note's "0" becomes 0.
        lista.setParam(u"pItem"_s, m_item.toInt());
        lista.open();
    } catch (const db::DbError&) {
        kit::TMensagens::MSG_Erro(u"Não foi possível realizar a pesquisa !"_s);
    }
    if (m_grid->dataSet() != &lista) {
        m_grid->setDataSet(&lista);
    }
    FormataGrid(*m_grid);
    atualizaAcoes();
}

void TFRateioComissao::atualizaAcoes()
{
    m_remover->setEnabled(m_lista->isActive() && !m_lista->isEmpty());
}

void TFRateioComissao::escolheRepresentante(int indice)
{
    // Guards against re-entry while both combos are moved to the same index.
    if (m_escolhendo) {
        return;
    }
    m_escolhendo = true;
    QComboBox& codigos = *m_ui->dxBarLookupCbRepresenCod;
    QComboBox& nomes = *m_ui->dxBarLookupCbRepresenNome;
    codigos.setCurrentIndex(indice);
    nomes.setCurrentIndex(indice);
    QString comissao;
    if (indice >= 0) {
        const QString codigo = codigos.itemData(indice).toString();
        if (m_representantes->locate(CampoCodigo, codigo)) {
            // The card's rate as it is, every place it has.
            const db::Field& taxa = m_representantes->field(3);
            // A null rate leaves the field empty. An empty format keeps every decimal place the
            // card stores.
            comissao = taxa.isNull() ? QString() : text::formatFloat(QString(), taxa.asFloat());
        }
    }
    m_ui->cxBarEditItemComissao->setText(comissao);
    // Index −1 (an unknown typed code) clears the rate and disables Add.
    m_adicionar->setEnabled(indice >= 0);
    m_escolhendo = false;
}

void TFRateioComissao::codigoDigitado()
{
    QComboBox& codigos = *m_ui->dxBarLookupCbRepresenCod;
    // Example: typing " 12 " looks up "12". A code not in the list gives −1.
    escolheRepresentante(codigos.findData(codigos.currentText().trimmed()));
}

void TFRateioComissao::act_AdicionarExecute()
{
    const int indice = m_ui->dxBarLookupCbRepresenCod->currentIndex();
    if (indice < 0) {
        return;
    }
    const QString codigo = m_ui->dxBarLookupCbRepresenCod->itemData(indice).toString();
    // The same representative may appear only once in the list of this sale and item.
    if (m_lista->isActive() && m_lista->locate(CampoCodigo, codigo)) {
        kit::TMensagens::MSG_Atencao(u"Representante já inserido na Lista"_s);
        return;
    }
    // The rate as typed (or as the card has it); a refused one is said at the field and adds nothing.
    const auto comissao = ui::readNumeric(m_ui->cxBarEditItemComissao);
    if (!comissao) {
        return;
    }
    db::Table& rateio = *m_dm.FaturaIC;
    try {
        if (!rateio.isActive()) {
            rateio.open();
        }
        rateio.append();
        rateio.fieldByName(u"Numero da OF"_s).setAsString(m_numero);
        rateio.fieldByName(u"Item da OF"_s).setAsInteger(m_item.toInt());
        rateio.fieldByName(CampoCodigo).setAsString(codigo);
        rateio.fieldByName(CampoNome).setAsString(m_ui->dxBarLookupCbRepresenNome->itemText(indice));
        // An empty field stores a rate of 0.
        rateio.fieldByName(CampoComissao).setAsFloat(comissao->value_or(0.0));
        // If the row cannot be stored, the pending append is cancelled.
        if (!m_dm.LockRecord(rateio, TTipoNaveg::tnSalvar, true)) {
            rateio.cancel();
        }
    } catch (const db::DbError& e) {
        // On a database error any pending append is cancelled. The list is still reopened below.
        if (rateio.isEditing()) {
            rateio.cancel();
        }
        kit::TMensagens::MSG_Erro(e.message());
    }
    AtualizaDataSet(*m_lista);
    abreLista();
}

// Walks the whole FaturaIC table and deletes every row of this sale and item, or only one
// representative's rows. Rows that cannot be deleted are counted as a failure and passed over.
bool TFRateioComissao::excluiRepresentante(const QString& codigo)
{
    db::Table& rateio = *m_dm.FaturaIC;
    if (!rateio.isActive()) {
        rateio.open();
    }
    bool ok = true;
    rateio.first();
    while (!rateio.eof()) {
        const bool doRateio = rateio.fieldByName(u"Numero da OF"_s).asString() == m_numero
                              && rateio.fieldByName(u"Item da OF"_s).asString() == m_item
                              && (codigo.isNull() || rateio.fieldByName(CampoCodigo).asString() == codigo);
        if (!doRateio) {
            rateio.next();
            continue;
        }
        if (!m_dm.LockRecord(rateio, TTipoNaveg::tnDeletar, false)) {
            ok = false;
            // next is called only for rows kept, whether unmatched or undeletable.
            rateio.next();
        }
    }
    return ok;
}

void TFRateioComissao::act_RemoverExecute()
{
    if (!m_lista->isActive() || m_lista->isEmpty()) {
        return;
    }
    if (!kit::TMensagens::MSG_Conf_Geral(u"Confirma a exclusão do registro ?"_s)) {
        return;
    }
    // The representative on the grid's current row.
    const QString codigo = m_lista->fieldByName(CampoCodigo).asString();
    bool ok = false;
    try {
        ok = excluiRepresentante(codigo);
    } catch (const db::DbError&) {
        ok = false;
    }
    if (!ok) {
        kit::TMensagens::MSG_Erro(u"Não foi possível excluir o registro"_s);
    }
    abreLista();
}

bool TFRateioComissao::VerificarComissoes(TDM_Cupom& dm, QWidget* janela)
{
    TFRateioComissao dialogo(dm, janela);
    // For this client, the dialog appears only when the current line's item is of type "C".
    // Otherwise it returns false without showing.
    if (Sys.Codigo_Cliente == u"7308"_s && dialogo.m_tipoItem != u"C"_s) {
        return false;
    }
    if (janela != nullptr) {
        // Over the closing screen, on its right side: the totals on its left stay in view.
        const QRect area = janela->geometry();
        dialogo.adjustSize();
        // Example: a frame from 0 to 1023 wide and 768 high with a dialog 400 by 300 puts it at x
        // 624 and top + 234. A dialog wider than the frame starts at its left edge.
        dialogo.move(std::max(area.left(), area.right() + 1 - dialogo.width()),
                     area.top() + std::max(0, (area.height() - dialogo.height()) / 2));
    }
    ui::ModalRunner::exec(dialogo);
    // true means the dialog was shown, whatever was changed in it.
    return true;
}

bool TFRateioComissao::ExcluirComissaoItem(TDM_Cupom& dm)
{
    TFRateioComissao dialogo(dm);
    // FormShow loads the lists and opens P_Fatura without showing the dialog. FormClose closes
    // them after the deletion.
    dialogo.FormShow();
    const bool ok = dialogo.excluiRepresentante(QString());
    dialogo.FormClose();
    return ok;
}

} // namespace sarvel
