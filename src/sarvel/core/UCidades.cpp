/*
 * Builds the city registration on the kit's city template. The constructor opens TDm's states,
 * countries and cities tables, binds the editors and the two lookup lists to the cities table, and
 * hooks two field-change handlers that keep Codigo_UF and Codigo_Pais in step with the chosen UF
 * and country. The destructor removes both handlers by their ids. Novo and Alterar only add focus
 * and page steps to the template's actions. Two static helpers run a new instance either as a
 * modal registration or as a picker.
 */
#include "sarvel/core/UCidades.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/Table.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLabel.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/ModalRunner.h"
#include "sarvel/core/UDm.h"

#include <QAction>
#include <QDialog>
#include <QFormLayout>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace sarvel {

TfrmCidades::TfrmCidades(QWidget* parent)
    : kit::TfrmCidadesModelo(parent)
{
    setObjectName(u"frmCidades"_s);
    SetTitulo(u"Cadastro de Cidades"_s);
    // The list tables must be open before setListSource below. A table already open is left alone,
    // and FormClose is empty, so none of them is closed here.
    for (db::Table* t : {Dm->tbEstados, Dm->tbPaises}) {
        if (!t->isActive()) {
            t->open();
        }
    }
    auto* layout = new QFormLayout(cxtsDados);
    edCodigo = new ui::DBTextEdit(cxtsDados);
    edCodigo->setObjectName(u"edCodigo"_s);
    edCidade = new ui::DBTextEdit(cxtsDados);
    edCidade->setObjectName(u"edCidade"_s);
    edCidade->setUpperCase(true);
    cbUF = new ui::DBLookupComboBox(cxtsDados);
    cbUF->setObjectName(u"cbUF"_s);
    lbCodigoUF = new ui::DBLabel(cxtsDados);
    cbPais = new ui::DBLookupComboBox(cxtsDados);
    cbPais->setObjectName(u"cbPais"_s);
    lbCodigoPais = new ui::DBLabel(cxtsDados);
    layout->addRow(u"Código"_s, edCodigo);
    layout->addRow(u"Cidade"_s, edCidade);
    layout->addRow(u"UF"_s, cbUF);
    layout->addRow(u"Código UF"_s, lbCodigoUF);
    layout->addRow(u"País"_s, cbPais);
    layout->addRow(u"Código País"_s, lbCodigoPais);

    db::Table* cidades = Dm->tbCidades;
    if (!cidades->isActive()) {
        cidades->open();
    }
    edCodigo->setDataField(cidades, u"Codigo_Cidade"_s);
    edCidade->setDataField(cidades, u"Cidade"_s);
    cbUF->setDataField(cidades, u"UF"_s);
    // The UF list is keyed on UF and also shows Codigo_UF, the value that copiaCodigos copies into
    // the city.
    cbUF->setListSource(Dm->tbEstados, u"UF"_s, u"UF;Descricao;Codigo_UF"_s);
    lbCodigoUF->setDataField(cidades, u"Codigo_UF"_s);
    cbPais->setDataField(cidades, u"Pais"_s);
    cbPais->setListSource(Dm->tbPaises, u"Pais"_s, u"Pais;Codigo_Pais"_s);
    lbCodigoPais->setDataField(cidades, u"Codigo_Pais"_s);
    AdicionaFonte(Dm->tbEstados);
    AdicionaFonte(Dm->tbPaises);
    SetCadastro(cidades);
    cxGrid->setColumnCaption(u"Codigo_Cidade"_s, u"Código"_s);
    cxGrid->setColumnCaption(u"Codigo_UF"_s, u"Código UF"_s);
    cxGrid->setColumnCaption(u"Pais"_s, u"País"_s);
    cxGrid->setColumnCaption(u"Codigo_Pais"_s, u"Código País"_s);
    cxGrid->setColumnWidth(u"Cidade"_s, 220);
    cxGrid->setColumnWidth(u"UF"_s, 40);
    cxGrid->setColumnWidth(u"Codigo_Cidade"_s, 75);
    cxGrid->setColumnWidth(u"Codigo_UF"_s, 75);
    cxGrid->setColumnWidth(u"Pais"_s, 90);
    cxGrid->setColumnWidth(u"Codigo_Pais"_s, 80);

    DefineCidades(cidades, u"Cidade"_s, u"UF"_s, u"Pais"_s, edCidade, cbUF, cbPais);
    // The ids are kept because the cities table lives in Dm and outlives this window; the
    // destructor uses them to unhook both handlers.
    m_mudaUF = cidades->onFieldChange(u"UF"_s, [this](db::Field&) { copiaCodigos(); });
    m_mudaPais = cidades->onFieldChange(u"Pais"_s, [this](db::Field&) { copiaCodigos(); });
}

TfrmCidades::~TfrmCidades()
{
    // When Dm has already been destroyed, there is no table left to unhook from.
    if (Dm == nullptr) {
        return;
    }
    Dm->tbCidades->removeFieldChange(m_mudaUF);
    Dm->tbCidades->removeFieldChange(m_mudaPais);
}

void TfrmCidades::copiaCodigos()
{
    db::Table* cidades = Dm->tbCidades;
    // Changes of UF or Pais outside editing, such as while browsing, write nothing, so only a row
    // in edit ever gets a code copied into it.
    if (!EmEdicao()) {
        return;
    }
    const QString uf = cidades->fieldValue(u"UF"_s).toString();
    // An empty or unknown UF leaves Codigo_UF as it was. When the UF is found, tbEstados stands on
    // that state and its Codigo_UF is read from there.
    if (!uf.isEmpty() && Dm->tbEstados->locate(u"UF"_s, QVariant(uf))) {
        const QVariant codigo = Dm->tbEstados->fieldValue(u"Codigo_UF"_s);
        // The code is written only when it differs, so re-choosing the same state does not rewrite
        // the column.
        if (cidades->fieldValue(u"Codigo_UF"_s) != codigo) {
            cidades->fieldByName(u"Codigo_UF"_s).setValue(codigo);
        }
    }
    const QString pais = cidades->fieldValue(u"Pais"_s).toString();
    // The same lookup for the country: the country table's Codigo_Pais is copied when the Pais is
    // found.
    if (!pais.isEmpty() && Dm->tbPaises->locate(u"Pais"_s, QVariant(pais))) {
        const QVariant codigo = Dm->tbPaises->fieldValue(u"Codigo_Pais"_s);
        if (cidades->fieldValue(u"Codigo_Pais"_s) != codigo) {
            cidades->fieldByName(u"Codigo_Pais"_s).setValue(codigo);
        }
    }
}

void TfrmCidades::actNovoExecute()
{
    // The template's new record is started first, so the code editor is focused on the appended
    // row.
    kit::TfrmModelo::actNovoExecute();
    edCodigo->setFocus();
}

void TfrmCidades::actAlterarExecute()
{
    kit::TfrmModelo::actAlterarExecute();
    // Alterar also brings page 1 to the front, so the code editor is shown when it takes the
    // focus.
    mostraPagina(1);
    edCodigo->setFocus();
}

void TfrmCidades::MostraModal(QWidget* parent)
{
    // A new window without a parent is wrapped by EmDialogo under its own object name and run
    // modally until it is closed.
    auto dialogo = EmDialogo(new TfrmCidades, u"frmCidadesModal"_s, parent);
    ui::ModalRunner::exec(*dialogo);
}

std::optional<CidadeEscolhida> TfrmCidades::SelecionaCidade(QWidget* parent)
{
    // Seleciona runs a new window as the picker and returns the chosen city, or nothing when the
    // window is closed without one.
    return Seleciona(new TfrmCidades, u"frmCidadesSelecao"_s, parent);
}

} // namespace sarvel
