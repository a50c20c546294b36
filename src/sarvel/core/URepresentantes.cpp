/*
 * Builds the representative register card on the base form's data page over DM_Cupom->Represen.
 * The constructor first opens the register and the four lookup sources if they are closed. It then
 * places plain, masked and phone editors in two form columns and four lookup combos in the right
 * one. Finally it hands the register to the base through SetCadastro and trims the grid to code,
 * name and the company-name lookup field. MostraModal wraps a fresh form in a dialog and runs it
 * until it is closed.
 */
#include "sarvel/core/URepresentantes.h"

#include "kit/EditoresFicha.h"
#include "platform/db/Table.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBMaskEdit.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/ModalRunner.h"
#include "sarvel/core/UDm.h"
#include "sarvel/core/U_CPM001.h"

#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace sarvel {

TfrmRepresentantes::TfrmRepresentantes(QWidget* parent)
    : kit::TfrmModelo(parent)
{
    setObjectName(u"frmRepresentantes"_s);
    SetTitulo(u"Vendedores\\Representantes"_s);
    setWindowTitle(u"Cadastro de Representantes"_s);
    db::Table* represen = DM_Cupom->Represen;
    // Opened here, if closed, before any editor or combo is bound to them and before the loop
    // below reads the register's fields. A table that is already open is left as it is.
    for (db::Table* t : {represen, DM_Cupom->Empresas, Dm->tbCidades, Dm->tbEstados, Dm->tbPaises}) {
        if (!t->isActive()) {
            t->open();
        }
    }
    auto* pagina = new QVBoxLayout(cxtsDados);
    auto* grupo = new QGroupBox(u"Dados principais"_s, cxtsDados);
    pagina->addWidget(grupo);
    pagina->addStretch();
    // Two columns, so that the card fits the main window's client area.
    auto* colunas = new QHBoxLayout(grupo);
    auto* esquerda = new QFormLayout;
    auto* direita = new QFormLayout;
    colunas->addLayout(esquerda, 1);
    colunas->addLayout(direita, 1);
    kit::EditoresFicha editores;
    editores.texto(grupo, esquerda, represen, u"Codigo do Representante"_s, u"Código"_s);
    editores.texto(grupo, esquerda, represen, u"Nome Fantasia Represent"_s, u"Nome"_s);
    editores.texto(grupo, esquerda, represen, u"Descricao Gerencia"_s, u"Gerência"_s);
    // The commission is edited as a rate rather than as plain text.
    editores.texto(grupo, esquerda, represen, u"Comissao do Representante"_s, u"% Comissão"_s, false)
        ->setKind(ui::NumericKind::rate());
    editores.texto(grupo, esquerda, represen, u"Inativo"_s, u"Inativo (S/N)"_s);
    editores.texto(grupo, esquerda, represen, u"CGC Represent"_s, u"CPF/CNPJ"_s, false);
    editores.texto(grupo, esquerda, represen, u"Razao Social Represent"_s, u"Razão Social"_s);
    editores.texto(grupo, esquerda, represen, u"Endereco Represent"_s, u"Endereço"_s);
    editores.mascara(grupo, esquerda, represen, u"CEP Represent"_s, u"CEP"_s, kit::EditoresFicha::MascaraCep);
    editores.texto(grupo, esquerda, represen, u"Bairro Represent"_s, u"Bairro"_s);
    editores.telefone(grupo, direita, represen, u"Telefone Represent"_s, u"Telefone"_s);
    editores.telefone(grupo, direita, represen, u"Fax Represent"_s, u"Fax"_s);
    editores.texto(grupo, direita, represen, u"IE Represent"_s, u"IE"_s);
    editores.texto(grupo, direita, represen, u"Endereco_Eletronico"_s, u"E-mail"_s, false);
    editores.texto(grupo, direita, represen, u"Pagina_Web"_s, u"Página Web"_s, false);
    editores.texto(grupo, direita, represen, u"Contato Represent"_s, u"Contato"_s);
    editores.texto(grupo, direita, represen, u"Conta Contabil Represent"_s, u"Conta"_s);
    // Each lookup names the register field it fills, its label, the source table, the source key
    // and the ';'-separated source columns shown in the list.
    struct Lista
    {
        const char* campo;
        const char* rotulo;
        db::Table* fonte;
        const char* chave;
        const char* mostra;
    };
    const Lista listas[] = {
        {"Cidade Represent", "Cidade", Dm->tbCidades, "Cidade", "Cidade;UF"},
        {"UF Represent", "UF", Dm->tbEstados, "UF", "UF;Descricao"},
        {"Pais Represent", "País", Dm->tbPaises, "Pais", "Pais"},
        {"Cod_Empresa", "Empresa", DM_Cupom->Empresas, "Codigo da Empresa", "Nome Fantasia Empresa"},
    };
    // All four combos go in the right column, below the editors placed there.
    for (const Lista& l : listas) {
        auto* cb = new ui::DBLookupComboBox(grupo);
        cb->setDataField(represen, QString::fromUtf8(l.campo));
        cb->setListSource(l.fonte, QString::fromUtf8(l.chave), QString::fromUtf8(l.mostra));
        direita->addRow(QString::fromUtf8(l.rotulo), cb);
    }
    SetCadastro(represen);
    // Every field of the register is hidden in the grid except the three named ones. Nome_Empresa,
    // the lookup field the data module adds, is one of the three kept.
    for (int i = 0; i < represen->fieldCount(); ++i) {
        const QString nome = represen->field(i).fieldName();
        cxGrid->setColumnHidden(nome, nome != u"Codigo do Representante"_s && nome != u"Nome Fantasia Represent"_s
                                          && nome != u"Nome_Empresa"_s);
    }
    cxGrid->setColumnCaption(u"Codigo do Representante"_s, u"Código"_s);
    cxGrid->setColumnCaption(u"Nome Fantasia Represent"_s, u"Nome"_s);
    cxGrid->setColumnCaption(u"Nome_Empresa"_s, u"Empresa"_s);
}

void TfrmRepresentantes::MostraModal(QWidget* parent)
{
    // dialogo is local, so it goes out of scope as soon as the modal run returns.
    auto dialogo = EmDialogo(new TfrmRepresentantes, u"frmRepresentantesModal"_s, parent);
    ui::ModalRunner::exec(*dialogo);
}

} // namespace sarvel
