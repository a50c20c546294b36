/*
 * Sets up the city register: a CAD_CIDADES table of its own and two read-only lists of states and
 * countries, all on the data module's connection, with the card's editors bound to the table. The
 * table is handed to the base form through SetCadastro and DefineCidades, which drive the list,
 * the card and the save. Choosing a state or a country in its combo copies that row's code into
 * the city, and only while the card is being edited. The destructor deletes the card's editors
 * before the owned table and lists are released.
 */
#include "quintor/core/UCidades.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/Field.h"
#include "platform/db/FbConnection.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLabel.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/ModalRunner.h"
#include "quintor/core/TDados.h"

#include <QAction>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace quintor {

TfrmCidades::TfrmCidades(QWidget* parent)
    : kit::TfrmCidadesModelo(parent)
{
    setObjectName(u"frmCidades"_s);
    SetTitulo(u"Cadastro de Cidades"_s);
    setWindowTitle(u"Cadastro de Cidades"_s);

    db::FbConnection& conexao = TDados::conexao();
    m_cidades = std::make_unique<db::Table>(conexao, u"CAD_CIDADES"_s);
    m_cidades->setName(u"ibctbCidades"_s);
    // ID is filled from GEN_CAD_CIDADES_ID for new rows; the CIDADE;UF index orders the list by
    // city, then state.
    m_cidades->setGenerator(u"ID"_s, u"GEN_CAD_CIDADES_ID"_s);
    m_cidades->setIndexFieldNames(u"CIDADE;UF"_s);
    m_estados = std::make_unique<db::Query>(conexao, u"SELECT * FROM VEN_ESTADOS ORDER BY UF"_s);
    m_estados->setName(u"ibcQryEstados"_s);
    m_paises = std::make_unique<db::Query>(conexao, u"SELECT * FROM CAD_PAISES ORDER BY PAIS"_s);
    m_paises->setName(u"ibcQryPaises"_s);
    // Both lists are opened once, here; nothing in this window reopens them.
    m_estados->open();
    m_paises->open();

    auto* layout = new QFormLayout(cxtsDados);
    edCodigo = new ui::DBTextEdit(cxtsDados);
    edCodigo->setObjectName(u"edCodigo"_s);
    edCodigo->setUpperCase(true);
    edCidade = new ui::DBTextEdit(cxtsDados);
    edCidade->setObjectName(u"edCidade"_s);
    edCidade->setUpperCase(true);
    cbUF = new ui::DBLookupComboBox(cxtsDados);
    cbUF->setObjectName(u"cbUF"_s);
    lbCodigoUF = new ui::DBLabel(cxtsDados);
    cbPais = new ui::DBLookupComboBox(cxtsDados);
    cbPais->setObjectName(u"cbPais"_s);
    lbCodigoPais = new ui::DBLabel(cxtsDados);
    // One card row: the combo takes the spare width, followed by a caption and the label that
    // shows the matching code.
    auto linha = [this](QWidget* a, const QString& rotulo, QWidget* b) {
        auto* w = new QWidget(cxtsDados);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(a, 1);
        h->addWidget(new QLabel(rotulo, w));
        h->addWidget(b);
        return w;
    };
    layout->addRow(u"Código da Cidade"_s, edCodigo);
    layout->addRow(u"Nome da Cidade"_s, edCidade);
    layout->addRow(u"Sigla UF"_s, linha(cbUF, u"Cód UF"_s, lbCodigoUF));
    layout->addRow(u"Nome do Pais"_s, linha(cbPais, u"Código"_s, lbCodigoPais));

    // The table is open before the editors and combos are bound to its fields.
    m_cidades->open();
    edCodigo->setDataField(m_cidades.get(), u"CODIGO_CIDADE"_s);
    edCidade->setDataField(m_cidades.get(), u"CIDADE"_s);
    cbUF->setDataField(m_cidades.get(), u"UF"_s);
    cbUF->setListSource(m_estados.get(), u"UF"_s, u"UF;DESCRICAO;CODIGO_UF"_s);
    lbCodigoUF->setDataField(m_cidades.get(), u"CODIGO_UF"_s);
    cbPais->setDataField(m_cidades.get(), u"PAIS"_s);
    cbPais->setListSource(m_paises.get(), u"PAIS"_s, u"PAIS;CODIGO_PAIS"_s);
    lbCodigoPais->setDataField(m_cidades.get(), u"CODIGO_PAIS"_s);
    // Outside editing nothing is written. locate moves the state list to the chosen UF, and that
    // row's CODIGO_UF is copied into the city; for example, choosing "SP" copies the CODIGO_UF of
    // the list's "SP" row. A UF not found in the list leaves the code as it was.
    cbUF->setChoiceHandler([this](const QVariant& uf) {
        if (EmEdicao() && m_estados->locate(u"UF"_s, uf)) {
            m_cidades->fieldByName(u"CODIGO_UF"_s).setValue(m_estados->fieldValue(u"CODIGO_UF"_s));
        }
    });
    cbPais->setChoiceHandler([this](const QVariant& pais) {
        if (EmEdicao() && m_paises->locate(u"PAIS"_s, pais)) {
            m_cidades->fieldByName(u"CODIGO_PAIS"_s).setValue(m_paises->fieldValue(u"CODIGO_PAIS"_s));
        }
    });
    SetCadastro(m_cidades.get());
    // The key and the code columns stay off the list; the codes are seen on the card's labels.
    for (const QString& campo : {u"ID"_s, u"CODIGO_UF"_s, u"CODIGO_PAIS"_s, u"CODIGO_CIDADE"_s}) {
        cxGrid->setColumnHidden(campo, true);
    }
    cxGrid->setColumnCaption(u"CIDADE"_s, u"Cidade"_s);
    cxGrid->setColumnCaption(u"PAIS"_s, u"País"_s);
    cxGrid->setFilterRowVisible(true);

    DefineCidades(m_cidades.get(), u"CIDADE"_s, u"UF"_s, u"PAIS"_s, edCidade, cbUF, cbPais);
}

TfrmCidades::~TfrmCidades()
{
    // The editors go before the table and lists they show, which are this window's own.
    qDeleteAll(cxtsDados->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    // Detaches the base form from the table here, because the unique_ptr members that own the
    // table and lists are only destroyed after this body has run.
    SetCadastro(nullptr);
}

void TfrmCidades::actNovoExecute()
{
    kit::TfrmModelo::actNovoExecute();
    edCodigo->setFocus();
}

void TfrmCidades::actAlterarExecute()
{
    // Unlike Novo, Alterar also switches to page 1 so the card is in view before the code editor
    // takes the focus.
    kit::TfrmModelo::actAlterarExecute();
    mostraPagina(1);
    edCodigo->setFocus();
}

std::optional<CidadeEscolhida> TfrmCidades::SelecionaCidade(QWidget* parent)
{
    // Every call builds a new window with no parent and passes it to Seleciona with the name
    // frmCidadesSelecao and the caller's parent; the result is the chosen city or nothing.
    return Seleciona(new TfrmCidades, u"frmCidadesSelecao"_s, parent);
}

} // namespace quintor
