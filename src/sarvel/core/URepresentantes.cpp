#include "sarvel/core/URepresentantes.h"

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
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace sarvel {

TfrmRepresentantes::TfrmRepresentantes(QWidget* parent)
    : kit::TfrmModelo(parent)
{
    setObjectName(u"frmRepresentantes"_s);
    setWindowTitle(u"Cadastro de Representantes"_s);
    SetTitulo(u"Vendedores\\Representantes"_s);
    setWindowTitle(u"Cadastro de Representantes"_s);
    db::Table* represen = DM_Cupom->Represen;
    for (db::Table* t : {represen, DM_Cupom->Empresas, Dm->tbCidades, Dm->tbEstados, Dm->tbPaises}) {
        if (!t->isActive()) {
            t->open();
        }
    }
    auto* pagina = new QVBoxLayout(cxtsDados);
    auto* grupo = new QGroupBox(u"Dados principais"_s, cxtsDados);
    pagina->addWidget(grupo);
    pagina->addStretch();
    auto* layout = new QFormLayout(grupo);
    struct Campo
    {
        const char* campo;
        const char* rotulo;
        const char* mascara;   // "" plain text
        bool maiusculas;
    };
    const Campo campos[] = {
        {"Codigo do Representante", "Código", "", true},
        {"Nome Fantasia Represent", "Nome", "", true},
        {"Descricao Gerencia", "Gerência", "", true},
        {"Comissao do Representante", "% Comissão", "", false},
        {"Inativo", "Inativo (S/N)", "", true},
        {"CGC Represent", "CPF/CNPJ", "", false},
        {"Razao Social Represent", "Razão Social", "", true},
        {"Endereco Represent", "Endereço", "", true},
        {"CEP Represent", "CEP", "99.999-999", false},
        {"Bairro Represent", "Bairro", "", true},
        {"Telefone Represent", "Telefone", "(999)9999-9999", false},
        {"Fax Represent", "Fax", "(999)9999-9999", false},
        {"IE Represent", "IE", "", true},
        {"Endereco_Eletronico", "E-mail", "", false},
        {"Pagina_Web", "Página Web", "", false},
        {"Contato Represent", "Contato", "", true},
        {"Conta Contabil Represent", "Conta", "", true},
    };
    for (const Campo& c : campos) {
        QWidget* editor = nullptr;
        if (*c.mascara) {
            auto* ed = new ui::DBMaskEdit(grupo);
            ed->setEditMask(QString::fromUtf8(c.mascara));
            ed->setDataField(represen, QString::fromUtf8(c.campo));
            editor = ed;
        } else {
            auto* ed = new ui::DBTextEdit(grupo);
            ed->setUpperCase(c.maiusculas);
            ed->setDataField(represen, QString::fromUtf8(c.campo));
            editor = ed;
        }
        layout->addRow(QString::fromUtf8(c.rotulo), editor);
    }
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
    for (const Lista& l : listas) {
        auto* cb = new ui::DBLookupComboBox(grupo);
        cb->setDataField(represen, QString::fromUtf8(l.campo));
        cb->setListSource(l.fonte, QString::fromUtf8(l.chave), QString::fromUtf8(l.mostra));
        layout->addRow(QString::fromUtf8(l.rotulo), cb);
    }
    SetCadastro(represen);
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
    auto dialogo = EmDialogo(new TfrmRepresentantes, u"frmRepresentantesModal"_s, parent);
    ui::ModalRunner::exec(*dialogo);
}

} // namespace sarvel
