#include "sarvel/core/UClientes.h"

#include "kit/UMensagensTolm.h"
#include "kit/ValidaIE.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"
#include "platform/os/Clock.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLabel.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/DataEditor.h"
#include "platform/ui/ModalRunner.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/UDm.h"
#include "sarvel/core/UGeraCodigo.h"
#include "sarvel/core/UPesquisaCliente.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {
void poe(db::Table& t, const QString& campo, const QVariant& valor)
{
    t.fieldByName(campo).setValue(valor);
}
QString texto(const db::Table& t, const QString& campo)
{
    return t.fieldValue(campo).toString();
}
} // namespace

TfrmClientes::TfrmClientes(QWidget* parent)
    : kit::TfrmModelo(parent)
{
    setObjectName(u"frmClientes"_s);
    SetTitulo(u"Cadastro de Clientes"_s);
    db::Table& c = *Dm->tbDestinat;
    for (db::Table* t : {Dm->tbDestinat, Dm->tbFichaCli, Dm->tbCidades}) {
        if (!t->isActive()) {
            t->open();
        }
    }
    auto* pagina = new QVBoxLayout(cxtsDados);
    cxPaginas = new QTabWidget(cxtsDados);
    pagina->addWidget(cxPaginas);
    auto* pessoais = new QWidget;
    auto* f = new QFormLayout(pessoais);
    auto texto = [&](const QString& campo, const QString& rotulo, const QString& nome) {
        auto* ed = new ui::DBTextEdit(pessoais);
        ed->setObjectName(nome);
        ed->setUpperCase(true);
        ed->setDataField(&c, campo);
        f->addRow(rotulo, ed);
        return ed;
    };
    edCodigo = texto(u"Codigo"_s, u"Código"_s, u"edCodigo"_s);
    edCodigo->setMaxLength(4);
    cbTipoPessoa = new ui::DBComboBox(pessoais);
    cbTipoPessoa->setObjectName(u"cbTipoPessoa"_s);
    cbTipoPessoa->addItems({u"FISICA"_s, u"JURIDICA"_s});
    cbTipoPessoa->setDataField(&c, u"Tipo Pessoa"_s);
    f->addRow(u"Tipo Pessoa"_s, cbTipoPessoa);
    edCgc = texto(u"CGC"_s, u"CPF/CNPJ"_s, u"edCgc"_s);
    edRazao = texto(u"Razao Social"_s, u"Razão Social"_s, u"edRazao"_s);
    edFantasia = texto(u"Nome Fantasia EmitDest"_s, u"Nome Fantasia"_s, u"edFantasia"_s);
    edEndereco = texto(u"Endereco"_s, u"Endereço"_s, u"edEndereco"_s);
    edBairro = texto(u"Bairro"_s, u"Bairro"_s, u"edBairro"_s);
    cbCidade = new ui::DBLookupComboBox(pessoais);
    cbCidade->setObjectName(u"cbCidade"_s);
    cbCidade->setDataField(&c, u"Cidade"_s);
    cbCidade->setListSource(Dm->tbCidades, u"Cidade"_s, u"Cidade;UF"_s);
    f->addRow(u"Cidade"_s, cbCidade);
    lbUF = new ui::DBLabel(pessoais);
    lbUF->setDataField(&c, u"UF"_s);
    f->addRow(u"UF"_s, lbUF);
    edIE = texto(u"IE"_s, u"IE"_s, u"edIE"_s);
    edTelefone = texto(u"Telefone"_s, u"Telefone"_s, u"edTelefone"_s);
    cbRegime = new ui::DBComboBox(pessoais);
    cbRegime->setObjectName(u"cbRegime"_s);
    cbRegime->addItems({u"SIMPLES NACIONAL"_s, u"SIMPLES NAC. ESRB"_s, u"OUTROS"_s});
    cbRegime->setDataField(&c, u"Regime_Tributario"_s);
    f->addRow(u"Regime Tributário"_s, cbRegime);
    cxPaginas->addTab(pessoais, u"Dados &Pessoais"_s);

    AdicionaFonte(Dm->tbFichaCli);
    AdicionaFonte(Dm->tbCidades);
    SetCadastro(&c);
    for (int i = 0; i < c.fieldCount(); ++i) {
        const QString nome = c.field(i).fieldName();
        cxGrid->setColumnHidden(nome, nome != u"Codigo"_s && nome != u"Razao Social"_s && nome != u"Nome Fantasia EmitDest"_s
                                          && nome != u"CGC"_s && nome != u"Cidade"_s && nome != u"UF"_s);
    }
    cxGrid->setColumnCaption(u"Codigo"_s, u"Código"_s);
    cxGrid->setColumnCaption(u"Razao Social"_s, u"Razão Social"_s);
    cxGrid->setColumnCaption(u"Nome Fantasia EmitDest"_s, u"Nome Fantasia"_s);
    cxGrid->setColumnCaption(u"CGC"_s, u"CNPJ / CPF"_s);

    m_mudaCidade = c.onFieldChange(u"Cidade"_s, [this](db::Field&) {
        db::Table& c = *Dm->tbDestinat;
        if (!EmEdicao() || m_saindo) {
            return;
        }
        const QString cidade = c.fieldValue(u"Cidade"_s).toString();
        if (Dm->tbCidades->locate(u"Cidade"_s, QVariant(cidade))) {
            poe(c, u"UF"_s, Dm->tbCidades->fieldValue(u"UF"_s));
            poe(c, u"Pais"_s, Dm->tbCidades->fieldValue(u"Pais"_s));
        }
    });
    for (QWidget* w : {static_cast<QWidget*>(edCodigo), static_cast<QWidget*>(edCgc), static_cast<QWidget*>(edIE)}) {
        w->installEventFilter(this);
    }
}

TfrmClientes::~TfrmClientes()
{
    if (Dm != nullptr) {
        Dm->tbDestinat->removeFieldChange(m_mudaCidade);
    }
}

void TfrmClientes::defaults(bool completo)
{
    db::Table& c = *Dm->tbDestinat;
    poe(c, u"Tipo"_s, u"C"_s);
    poe(c, u"Tipo Assistencia"_s, u"EVENTUAL"_s);
    poe(c, u"Inativo"_s, u"N"_s);
    poe(c, u"Situacao do Cliente"_s, u"BOM"_s);
    poe(c, u"Consumidor Final"_s, u"N"_s);
    poe(c, u"Data_Cadastro"_s, os::Clock::now());
    poe(c, u"Tipo Pessoa"_s, u"FISICA"_s);
    if (completo) {
        poe(c, u"Regime_Tributario"_s, u"SIMPLES NACIONAL"_s);
        poe(c, u"Chapa"_s, Sys.Chapa_Usuario);
        poe(c, u"Nome"_s, Sys.Nome_Usuario);
    }
}

void TfrmClientes::actNovoExecute()
{
    ProximoCodigo = TCodCliente::Proximo_Codigo();
    if (ProximoCodigo.isEmpty()) {
        return;
    }
    const double limite = TCodCliente::Param_L_Credito().toDouble();
    const int atraso = TCodCliente::Param_ND_Atraso();
    kit::TfrmModelo::actNovoExecute();
    if (!EmEdicao()) {
        return;
    }
    db::Table& c = *Dm->tbDestinat;
    poe(c, u"Codigo"_s, FormataTexto(ProximoCodigo, 4, u"N"_s));
    defaults(true);
    cxPaginas->setCurrentIndex(0);
    edCodigo->setEnabled(true);
    edCodigo->setFocus();
    db::Table& ficha = *Dm->tbFichaCli;
    ficha.append();
    poe(ficha, u"Limite de Credito"_s, limite);
    poe(ficha, u"Maximo Dias Atraso"_s, atraso);
    Novo = true;
}

void TfrmClientes::SaiCodigo()
{
    db::Table& c = *Dm->tbDestinat;
    if (!EmEdicao()) {
        return;
    }
    const QString codigo = FormataTexto(texto(c, u"Codigo"_s).trimmed(), 4, u"N"_s);
    if (codigo == FormataTexto(ProximoCodigo, 4, u"N"_s)) {
        return;
    }
    // An existing code opens that client for editing; the new record is dropped.
    db::Table& ficha = *Dm->tbFichaCli;
    if (Dm->tbDestinat->lookupValue(u"Codigo"_s, {codigo}, u"Codigo"_s).isValid()) {
        m_saindo = true;
        c.cancel();
        if (ficha.state() != db::DataSetState::Browse) {
            ficha.cancel();
        }
        Novo = false;
        c.locate(u"Codigo"_s, QVariant(codigo));
        m_saindo = false;
        DM_Cupom->LockRecord(c, TTipoNaveg::tnEditar, true);
        edCodigo->setEnabled(false);
        return;
    }
    poe(c, u"Codigo"_s, codigo);
    edCodigo->setEnabled(false);
}

void TfrmClientes::SaiCgc()
{
    db::Table& c = *Dm->tbDestinat;
    const QString valor = texto(c, u"CGC"_s).trimmed();
    if (!EmEdicao() || valor.isEmpty()) {
        return;
    }
    const bool fisica = texto(c, u"Tipo Pessoa"_s) == u"FISICA"_s;
    const bool ok = fisica ? ChecaCpf(valor) : ChecaCnpj(valor);
    if (!ok) {
        kit::TMensagens::MSG_Erro(fisica ? u"CPF Inválido !"_s : u"CNPJ Inválido !"_s);
        poe(c, u"CGC"_s, QString());
        edCgc->setFocus();
    }
}

void TfrmClientes::SaiIE()
{
    db::Table& c = *Dm->tbDestinat;
    const QString ie = texto(c, u"IE"_s).trimmed();
    if (!EmEdicao() || ie.isEmpty() || ie == u"ISENTO"_s || ie == u"NAOCONTRIBUINTE"_s) {
        return;
    }
    const QString uf = texto(c, u"UF"_s).trimmed();
    if (uf.isEmpty()) {
        kit::TMensagens::MSG_Erro(u"Informe o Estado para validação da Inscrição Estadual."_s);
        poe(c, u"IE"_s, QString());
        return;
    }
    if (!kit::ValidaIE(ie, uf)) {
        kit::TMensagens::MSG_Erro(u"Inscrição Estadual inválida!"_s);
        poe(c, u"IE"_s, QString());
        edIE->setFocus();
    }
}

bool TfrmClientes::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && EmEdicao()) {
        ui::updateRecord(this);
        if (watched == edCodigo) {
            SaiCodigo();
        } else if (watched == edCgc) {
            SaiCgc();
        } else if (watched == edIE) {
            SaiIE();
        }
    }
    return kit::TfrmModelo::eventFilter(watched, event);
}

void TfrmClientes::actAlterarExecute()
{
    kit::TfrmModelo::actAlterarExecute();
    mostraPagina(1);
    cxPaginas->setCurrentIndex(0);
    edCodigo->setEnabled(false);
}

void TfrmClientes::actGravarExecute()
{
    ui::updateRecord(this);
    db::Table& c = *Dm->tbDestinat;
    if (!EmEdicao()) {
        return;
    }
    if (texto(c, u"Tipo Pessoa"_s) == u"FISICA"_s && texto(c, u"IE"_s).trimmed().isEmpty()) {
        poe(c, u"IE"_s, u"ISENTO"_s);
    }
    struct Checagem
    {
        bool falha;
        const char* mensagem;
        QWidget* editor;
    };
    const Checagem checagens[] = {
        {texto(c, u"Nome Fantasia EmitDest"_s).trimmed().isEmpty(), "Informe o Nome Fantasia !", edFantasia},
        {texto(c, u"Tipo Pessoa"_s).trimmed().isEmpty(), "Informe o Tipo de Pessoa !", cbTipoPessoa},
        {texto(c, u"Tipo Pessoa"_s) == u"JURIDICA"_s && texto(c, u"IE"_s).trimmed().isEmpty(),
         "Informe a Inscrição Estadual!", edIE},
        {texto(c, u"Razao Social"_s).trimmed().isEmpty(), "Informe a Razão Social !", edRazao},
        {texto(c, u"Cidade"_s).trimmed().isEmpty(), "Informe a Cidade !", cbCidade},
        {texto(c, u"CGC"_s).trimmed().isEmpty(), "Informe o CPF/CNPJ !", edCgc},
        {texto(c, u"Regime_Tributario"_s).trimmed().isEmpty(), "Informe o Regime Tributário !", cbRegime},
    };
    for (const Checagem& ch : checagens) {
        if (ch.falha) {
            kit::TMensagens::MSG_Atencao(QString::fromUtf8(ch.mensagem));
            cxPaginas->setCurrentIndex(0);
            ch.editor->setFocus();
            return;
        }
    }
    const QDateTime agora = os::Clock::now();
    poe(c, u"Data da Manutencao"_s, agora.date());
    poe(c, u"Hora da Manutencao"_s, agora.toString(u"hh:mm"_s));
    for (int i = 0; i < c.fieldCount(); ++i) {
        db::Field& campo = c.field(i);
        if (campo.dataType() == db::FieldType::String && !campo.isNull()) {
            const QString v = campo.value().toString();
            QString semBrancos = v;
            while (semBrancos.startsWith(u' ')) {
                semBrancos.remove(0, 1);
            }
            if (semBrancos != v) {
                campo.setValue(semBrancos);
            }
        }
    }
    // The client row and its credit row are stored together, under the client's final code.
    db::Table& ficha = *Dm->tbFichaCli;
    QString falha;
    {
        db::TransactionGuard guarda(DM_Cupom->conexao(u"N_CADASTRO"_s), {u"N_CADASTRO"_s});
        try {
            if (ficha.state() == db::DataSetState::Insert || ficha.state() == db::DataSetState::Edit) {
                poe(ficha, u"Codigo"_s, c.fieldValue(u"Codigo"_s));
                ficha.post();
            }
            c.post();
            guarda.commit();
        } catch (const std::exception& e) {
            falha = QString::fromUtf8(e.what());
        }
    }
    if (!falha.isEmpty()) {
        kit::TMensagens::MSG_Erro(u"Não foi possível salvar as alterações !\n"_s + falha);
        return;
    }
    Novo = false;
    edCodigo->setEnabled(true);
}

void TfrmClientes::actDesfazerExecute()
{
    db::Table& ficha = *Dm->tbFichaCli;
    if (ficha.state() != db::DataSetState::Browse && ficha.isActive()) {
        ficha.cancel();
    }
    Novo = false;
    kit::TfrmModelo::actDesfazerExecute();
    edCodigo->setEnabled(true);
}

void TfrmClientes::actExcluirExecute()
{
    db::Table& c = *Dm->tbDestinat;
    if (c.isEmpty() || !kit::TMensagens::MSG_Conf_Geral(u"Deseja excluir o registro?"_s)) {
        return;
    }
    if (Dm->ExcluiCliente(texto(c, u"Codigo"_s))) {
        c.refresh();
        Dm->tbFichaCli->refresh();
    }
}

void TfrmClientes::actLocalizarExecute()
{
    QVariant valor;
    if (PesquisaModal([this] { return static_cast<QDialog*>(new TfrmPesquisaCliente(this)); }, valor)
        == QDialog::Accepted) {
        if (Dm->tbDestinat->locate(u"Codigo"_s, valor)) {
            mostraPagina(1);
        }
    }
}

void TfrmClientes::Modal(const QString& codigo, QWidget* parent)
{
    auto* form = new TfrmClientes;
    auto dialogo = EmDialogo(form, u"frmClientesModal"_s, parent);
    if (!codigo.isEmpty() && Dm->tbDestinat->locate(u"Codigo"_s, QVariant(codigo))) {
        form->actModoVisaoExecute();
    }
    ui::ModalRunner::exec(*dialogo);
}

} // namespace sarvel
