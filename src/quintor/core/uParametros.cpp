#include "quintor/core/uParametros.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/DataEditor.h"
#include "platform/ui/FieldExitHandler.h"
#include "quintor/core/UTipos.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/core/U_CPR001.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace quintor {

std::function<QString(QWidget* parent)> TfrmParametros::EscolheArquivo = [](QWidget* parent) {
    return QFileDialog::getOpenFileName(parent, u"Selecione o Arquivo"_s, DiretorioSistema() + u"Relatorios"_s,
                                        u"Arquivos fr3 (*.fr3)"_s);
};

namespace {

struct Opcao
{
    const char* coluna;
    const char* rotulo;
    QStringList itens;
    const char* padrao;
};

db::Table& tabela()
{
    return DM_Cupom()->ibctbVEN_P_QuiWin();
}

} // namespace

TfrmParametros::TfrmParametros(QWidget* parent)
    : kit::TfrmModelo(parent)
{
    setObjectName(u"frmParametros"_s);
    SetTitulo(u"Configuração de Parametros do Pedido"_s);
    setWindowTitle(u"Configuração de Parametros do Pedido"_s);
    TDM_Cupom& dm = *DM_Cupom();
    db::Table& t = tabela();
    for (db::Table* lista : {&dm.ibctbEmpresas(), &dm.ibctbDestin(), &dm.ibctbTbPrCab(), &dm.ibctbTranspor(),
                             &dm.ibctbTpPagto(), &t}) {
        if (!lista->isActive()) {
            lista->open();
        }
    }

    auto* h = new QHBoxLayout(cxtsDados);
    auto* f1 = new QFormLayout;
    auto* f2 = new QFormLayout;
    h->addLayout(f1, 1);
    h->addLayout(f2, 1);
    auto lookup = [&](const QString& coluna, const QString& rotulo, db::DataSet* lista, const QString& chave,
                      const QString& descricao) {
        auto* cb = new ui::DBLookupComboBox(cxtsDados);
        cb->setObjectName(u"cb_"_s + coluna);
        cb->setDataField(&t, coluna);
        cb->setListSource(lista, chave, chave + u';' + descricao);
        f1->addRow(rotulo, cb);
        return cb;
    };
    cbEmpresa = lookup(u"CODIGO_EMPRESA"_s, u"Empresa"_s, &dm.ibctbEmpresas(), u"CODIGO_DA_EMPRESA"_s,
                       u"RAZAO_SOCIAL_EMPRESA"_s);
    cbDestinacao = lookup(u"CODIGO_DESTINACAO"_s, u"Destinação"_s, &dm.ibctbDestin(), u"CODIGO_DA_DESTINACAO"_s,
                          u"DESCRICAO_DA_DESTINACAO"_s);
    lookup(u"TABELA_PRECO"_s, u"Tabela Preço"_s, &dm.ibctbTbPrCab(), u"CODIGO_DA_TABELA"_s, u"DESCRICAO_DA_TABELA"_s);
    lookup(u"CODIGO_TRANSPORTADORA"_s, u"Tranportadora"_s, &dm.ibctbTranspor(), u"CODIGO_DA_TRANSPORTADORA"_s,
           u"NOME_FANTASIA_TRANSPORT"_s);
    lookup(u"CODIGO_FORMA_PAGTO"_s, u"F. Pagto"_s, &dm.ibctbTpPagto(), u"TIPO_DO_PAGAMENTO"_s,
           u"DESCRICAO_TIPO_PAGAMENTO"_s);
    for (int i = 0; i < 2; ++i) {
        const QString coluna = i == 0 ? u"SCRIPT_IMPRESSAO"_s : u"SCRIPT_IMPRESSAOG"_s;
        auto* linha = new QWidget(cxtsDados);
        auto* hl = new QHBoxLayout(linha);
        hl->setContentsMargins(0, 0, 0, 0);
        auto* ed = new ui::DBTextEdit(linha);
        ed->setObjectName(u"ed_"_s + coluna);
        ed->setDataField(&t, coluna);
        hl->addWidget(ed, 1);
        auto* b = new QPushButton(u"..."_s, linha);
        b->setObjectName(i == 0 ? u"btScript"_s : u"btScriptG"_s);
        b->setFixedWidth(30);
        connect(b, &QPushButton::clicked, this, [this, i] {
            const QString arquivo = EscolheArquivo ? EscolheArquivo(this) : QString();
            if (!arquivo.isEmpty()) {
                EscolheScript(i, arquivo);
            }
        });
        (i == 0 ? btScript : btScriptG) = b;
        hl->addWidget(b);
        f1->addRow(i == 0 ? u"Script Normal Gerencial"_s : u"Script Grade Gerencial"_s, linha);
    }
    const QStringList sn = {u"S"_s, u"N"_s};
    const Opcao opcoes[] = {
        {"DATAS_VENCIMENTOS", "Data vencimento", {u"F"_s, u"C"_s}, "C"},
        {"COR_TECIDO", "Cor tecido", sn, "N"},
        {"TAMANHO", "Tamanho", sn, "N"},
        {"VOLUMES", "Volumes", sn, "N"},
        {"DESCONTO_UNITARIO", "Desconto Unitário", sn, "N"},
        {"UTILIZA_COND_PAGTO_ITEM", "Cond.Pagto/Item", sn, "N"},
        {"UTILIZA_TABELA_PRECO_ITEM", "Tabela preço/Item", sn, "N"},
        {"CALCULA_COMISSAO_VENCTO", "Calcula comissão/Venctos", sn, "N"},
        {"UTILIZA_TABPRECO_CLIENTE", "Utiliza tabela preço Cliente/Item", sn, "N"},
        {"PEGA_PRECO_TABELA_CPAGTO", "Utiliza preço Tab. Cond.Pagto", sn, "N"},
        {"UTILIZA_ALTERACAO_PRECO", "Altera Preço Unitário", sn, "S"},
        {"UTILIZA_GRADE", "Utiliza grade", sn, ""},
        {"FORMA_DE_SINCRONIA", "Forma de Sincronia", {u"N"_s, u"D"_s}, ""},
        {"UTILIZA_OBS_LOTE", "Utiliza Observação de Lote", sn, ""},
    };
    for (const Opcao& o : opcoes) {
        auto* cb = new ui::DBComboBox(cxtsDados);
        cb->setObjectName(u"cb_"_s + QString::fromLatin1(o.coluna));
        cb->addItems(o.itens);
        cb->setDataField(&t, QString::fromLatin1(o.coluna));
        f2->addRow(QString::fromUtf8(o.rotulo), cb);
    }

    SetCadastro(&t);
    const QStringList visiveis = {u"CODIGO_EMPRESA"_s, u"SCRIPT_IMPRESSAOG"_s, u"CODIGO_DESTINACAO"_s,
                                  u"TABELA_PRECO"_s, u"CODIGO_TRANSPORTADORA"_s, u"CODIGO_FORMA_PAGTO"_s};
    for (int i = 0; i < t.fieldCount(); ++i) {
        const QString nome = t.field(i).fieldName();
        cxGrid->setColumnHidden(nome, !visiveis.contains(nome));
    }
    cxGrid->setColumnCaption(u"CODIGO_EMPRESA"_s, u"Empresa"_s);
    cxGrid->setColumnCaption(u"SCRIPT_IMPRESSAOG"_s, u"Script Impressão"_s);
    cxGrid->setColumnCaption(u"CODIGO_DESTINACAO"_s, u"Destinação"_s);
    cxGrid->setColumnCaption(u"TABELA_PRECO"_s, u"Tab. Preço"_s);
    cxGrid->setColumnCaption(u"CODIGO_TRANSPORTADORA"_s, u"Transportadora"_s);
    cxGrid->setColumnCaption(u"CODIGO_FORMA_PAGTO"_s, u"Forma Pgto"_s);

    alMenu->add(u"actGravar_Novo"_s, u"Grava + Novo"_s, u"Gravar e incluir novo registro"_s, {},
                [this] { actGravar_NovoExecute(); });
    auto* fe = new ui::FieldExitHandler(this, [this](QWidget* deixado, QWidget*) {
        if (deixado == cbEmpresa) {
            EmpresaExit();
        }
        return static_cast<QWidget*>(nullptr);
    });
    fe->watch(cbEmpresa);
    dsCadastroStateChange();
}

TfrmParametros::~TfrmParametros()
{
    cxGrid->setDataSet(nullptr);
}

bool TfrmParametros::eventFilter(QObject* watched, QEvent* event)
{
    return kit::TfrmModelo::eventFilter(watched, event);
}

void TfrmParametros::defaults()
{
    db::Table& t = tabela();
    const std::pair<const char*, const char*> padroes[] = {
        {"DATAS_VENCIMENTOS", "C"},        {"COR_TECIDO", "N"},
        {"TAMANHO", "N"},                  {"VOLUMES", "N"},
        {"DESCONTO_UNITARIO", "N"},        {"UTILIZA_COND_PAGTO_ITEM", "N"},
        {"UTILIZA_TABELA_PRECO_ITEM", "N"}, {"CALCULA_COMISSAO_VENCTO", "N"},
        {"UTILIZA_TABPRECO_CLIENTE", "N"}, {"PEGA_PRECO_TABELA_CPAGTO", "N"},
        {"UTILIZA_ALTERACAO_PRECO", "S"},
    };
    for (const auto& [coluna, valor] : padroes) {
        t.fieldByName(QString::fromLatin1(coluna)).setValue(QString::fromLatin1(valor));
    }
}

void TfrmParametros::actNovoExecute()
{
    db::Table& t = tabela();
    mostraPagina(1);
    try {
        m_ocupado = true;
        t.last();
        t.append();
        m_ocupado = false;
    } catch (const std::exception&) {
        m_ocupado = false;
        kit::TMensagens::MSG_Atencao(u"Não foi possível inserir novo registro !"_s);
        return;
    }
    defaults();
    cbEmpresa->setEnabled(true);
    cbEmpresa->setFocus();
}

void TfrmParametros::EmpresaExit()
{
    db::Table& t = tabela();
    if (m_ocupado || t.state() != db::DataSetState::Insert) {
        return;
    }
    cbEmpresa->updateRecord();
    const QString empresa = t.fieldValue(u"CODIGO_EMPRESA"_s).toString().trimmed();
    if (empresa.isEmpty()) {
        actDesfazerExecute();
        return;
    }
    m_ocupado = true;
    t.cancel();
    if (t.locate(u"CODIGO_EMPRESA"_s, QVariant(empresa))) {
        // One row per company: the one it has is shown.
        m_ocupado = false;
        return;
    }
    t.last();
    t.append();
    m_ocupado = false;
    defaults();
    t.fieldByName(u"CODIGO_EMPRESA"_s).setValue(empresa);
    cbEmpresa->setEnabled(false);
    cbDestinacao->setFocus();
}

void TfrmParametros::actAlterarExecute()
{
    if (tabela().isEmpty()) {
        return;
    }
    if (!DM_Cupom()->LockRecordII(tabela(), TTipoNaveg::tnEditar)) {
        kit::TMensagens::MSG_Atencao(u"Não foi possível alterar o registro !"_s);
        return;
    }
    cbEmpresa->setEnabled(false);
    mostraPagina(1);
}

void TfrmParametros::actExcluirExecute()
{
    if (tabela().isEmpty() || !kit::TMensagens::MSG_Conf_Geral(u"Deseja excluir o registro?"_s)) {
        return;
    }
    if (!DM_Cupom()->LockRecordII(tabela(), TTipoNaveg::tnDeletar)) {
        kit::TMensagens::MSG_Erro(u"Não foi possível excluir o registro !"_s);
    }
}

void TfrmParametros::actGravarExecute()
{
    ui::updateRecord(this);
    focusNextChild();
    if (!tabela().isEditing()) {
        return;
    }
    if (!DM_Cupom()->LockRecordII(tabela(), TTipoNaveg::tnSalvar)) {
        kit::TMensagens::MSG_Erro(u"Não foi possível salvar as alterações !"_s);
        return;
    }
    cbEmpresa->setEnabled(true);
}

void TfrmParametros::actGravar_NovoExecute()
{
    actGravarExecute();
    if (!tabela().isEditing()) {
        actNovoExecute();
    }
}

void TfrmParametros::actDesfazerExecute()
{
    try {
        m_ocupado = true;
        if (tabela().isEditing()) {
            tabela().cancel();
        }
        m_ocupado = false;
    } catch (const std::exception&) {
        m_ocupado = false;
        kit::TMensagens::MSG_Atencao(u"Não foi possível desfazer alterações o registro !"_s);
    }
    cbEmpresa->setEnabled(true);
    mostraPagina(0);
}

void TfrmParametros::EscolheScript(int campo, const QString& arquivo)
{
    db::Table& t = tabela();
    if (!t.isEditing()) {
        return;
    }
    t.fieldByName(campo == 0 ? u"SCRIPT_IMPRESSAO"_s : u"SCRIPT_IMPRESSAOG"_s)
        .setValue(QFileInfo(arquivo).completeBaseName());
}

} // namespace quintor
