/*
 * The customer register, with CAD_DESTINAT as master and five companion tables plus the authorised
 * persons, all ranged on the customer's CODIGO by seguemCliente. While a card is being edited, its
 * persons are held in an in-memory copy (retemAutorizados); gravaTudo then posts the master,
 * reconciles that copy against the snapshot in m_autGuardados and posts the companions, all in one
 * transaction, putting the pending rows back if it fails. Exit handlers settle the code, the
 * CPF/CNPJ and the IE as the cursor leaves them, and may switch the card to another customer.
 * m_ocupado keeps these reactions quiet while the code itself moves or fills rows.
 */
#include "quintor/core/UClientes.h"

#include "kit/FichaDoCliente.h"
#include "kit/EditoresFicha.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/db/MemTable.h"
#include "platform/db/TransactionGuard.h"
#include "platform/os/Clock.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLabel.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBMaskEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/DataEditor.h"
#include "platform/ui/FieldExitHandler.h"
#include "platform/ui/StatusPanelBar.h"
#include "platform/ui/WaitCursor.h"
#include "quintor/core/TDados.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/UGeraCodigo.h"
#include "quintor/core/UPesquisaCliente.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/core/uPesquisaCidades.h"

#include <QApplication>
#include <QColor>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::StringLiterals;

namespace quintor {

namespace {

// Local names for the masks and helpers that kit::EditoresFicha shares with the other record
// windows.
const QString& kMascaraCpf = kit::EditoresFicha::MascaraCpf;
const QString& kMascaraCnpj = kit::EditoresFicha::MascaraCnpj;
const QString& kMascaraCep = kit::EditoresFicha::MascaraCep;
constexpr auto& poe = kit::EditoresFicha::poe;
constexpr auto& texto = kit::EditoresFicha::textoDe;
constexpr auto& editando = kit::EditoresFicha::editando;

// The pending state of a table, to put it back after a write that failed.
struct Pendente
{
    db::Table* tabela = nullptr;
    db::DataSetState estado = db::DataSetState::Browse;
    // Used to find the edited row again after a rollback; not used for an insert.
    QVariant id;
    // Values in field order, taken only when the row was being inserted or edited; restaura writes
    // them back by the same index.
    QVariantList valores;
};

// A table that is not editing gives only its state and an empty list, so restaura leaves it alone.
Pendente guarda(db::Table& t)
{
    Pendente p;
    p.tabela = &t;
    p.estado = t.state();
    if (t.isEditing()) {
        p.id = t.fieldValue(u"ID"_s);
        for (int i = 0; i < t.fieldCount(); ++i) {
            p.valores << t.field(i).value();
        }
    }
    return p;
}

// For an insert, drops whatever is pending and appends a new row. For an edit, drops it and finds
// the row again by ID, giving up quietly when it is gone. Then it writes back the held values by
// index, setting only those that now differ; ID is skipped on an insert so the new row keeps the
// ID its generator gives it.
void restaura(const Pendente& p)
{
    db::Table& t = *p.tabela;
    if (p.estado == db::DataSetState::Insert) {
        if (t.isEditing()) {
            t.cancel();
        }
        t.append();
    } else if (p.estado == db::DataSetState::Edit) {
        if (t.isEditing()) {
            t.cancel();
        }
        if (!t.locate(u"ID"_s, p.id)) {
            return;
        }
        t.edit();
    } else {
        return;
    }
    // Bounded by both counts, in case the table's field count no longer matches the held list.
    for (int i = 0; i < t.fieldCount() && i < p.valores.size(); ++i) {
        if (t.field(i).fieldName().compare(u"ID"_s, Qt::CaseInsensitive) == 0 && p.estado == db::DataSetState::Insert) {
            continue;
        }
        if (t.field(i).value() != p.valores.at(i)) {
            t.field(i).setValue(p.valores.at(i));
        }
    }
}

} // namespace

TfrmClientes::TfrmClientes(QWidget* parent)
    : kit::TfrmModelo(parent)
{
    setObjectName(u"frmClientes"_s);
    SetTitulo(u"Cadastro de Clientes"_s);
    setWindowTitle(u"Cadastro de Clientes"_s);
    setMinimumSize(960, 560);

    db::FbConnection& conexao = TDados::conexao();
    // Every table is on the data module's connection and gets its ID from its own generator on
    // append.
    auto tabela = [&conexao](const QString& nome, const QString& componente, const QString& gerador) {
        auto t = std::make_unique<db::Table>(conexao, nome);
        t->setName(componente);
        t->setGenerator(u"ID"_s, gerador);
        return t;
    };
    m_destinat = tabela(u"CAD_DESTINAT"_s, u"ibctbDESTINAT"_s, u"GEN_CAD_DESTINAT_ID"_s);
    m_destinat->setIndexFieldNames(u"CODIGO"_s);
    m_obs = tabela(u"CAD_DESTOBS"_s, u"ibctbDESTOBS"_s, u"GEN_CAD_DESTOBS_ID"_s);
    m_ficha = tabela(u"CAD_FICHACLI"_s, u"ibctbFICHACLI"_s, u"GEN_CAD_FICHACLI_ID"_s);
    m_msg = tabela(u"CAD_DESTMSG"_s, u"ibctbDESTMSG"_s, u"GEN_CAD_DESTMSG_ID"_s);
    m_endCob = tabela(u"CAD_END_COB"_s, u"ibctbEND_COB"_s, u"GEN_CAD_END_COB_ID"_s);
    m_info = tabela(u"CAD_DESTINFO"_s, u"ibctbDESTINFO"_s, u"GEN_CAD_DESTINFO_ID"_s);
    m_aut = tabela(u"CAD_DESTAUT"_s, u"ibctbDESTAUT"_s, u"GEN_CAD_DESTAUT_ID"_s);
    // Indexing the companions on CODIGO is what lets seguemCliente's setRange({code},{code}) hold
    // them to one customer; the persons add SEQUENCIA, so they list by number within the customer.
    for (db::Table* t : companheiras()) {
        t->setIndexFieldNames(u"CODIGO"_s);
    }
    m_aut->setIndexFieldNames(u"CODIGO;SEQUENCIA"_s);

    // Each list query is owned by m_listas and opened at once; the raw pointer returned stays
    // valid as long as the window.
    auto lista = [this, &conexao](const QString& sql) {
        m_listas.push_back(std::make_unique<db::Query>(conexao, sql));
        m_listas.back()->open();
        return m_listas.back().get();
    };
    db::Query* areas = lista(u"SELECT CODIGO_DA_AREA, DESCRICAO_DA_AREA FROM CAD_AREA ORDER BY CODIGO_DA_AREA"_s);
    db::Query* atividades = lista(u"SELECT CODIGO_ATIVIDADE, DESCRICAO_ATIVIDADE FROM CAD_ATIVID ORDER BY CODIGO_ATIVIDADE"_s);
    db::Query* ccustos = lista(u"SELECT CODIGO_CCUSTO, DESCRICAO_CCUSTO FROM COR_CCUSTO ORDER BY CODIGO_CCUSTO"_s);
    m_cidades = lista(u"SELECT CIDADE, UF, PAIS FROM CAD_CIDADES ORDER BY CIDADE, UF"_s);
    db::Query* cobradores = lista(u"SELECT CODIGO_DO_COBRADOR, DESCRICAO_DO_COBRADOR FROM CAD_COBRADOR ORDER BY CODIGO_DO_COBRADOR"_s);
    m_representantes = lista(u"SELECT CODIGO_DO_REPRESENTANTE, NOME_FANTASIA_REPRESENT FROM CAD_REPRESEN "
                             u"ORDER BY CODIGO_DO_REPRESENTANTE"_s);
    db::Query* rotas = lista(u"SELECT CODIGO_DA_ROTA, DESCRICAO_DA_ROTA FROM CAD_ROTA ORDER BY CODIGO_DA_ROTA"_s);
    db::Query* transportadoras = lista(u"SELECT CODIGO_DA_TRANSPORTADORA, NOME_FANTASIA_TRANSPORT FROM VEN_TRANSPOR "
                                       u"ORDER BY CODIGO_DA_TRANSPORTADORA"_s);

    auto* pagina = new QVBoxLayout(cxtsDados);
    cxpcDados = new QTabWidget(cxtsDados);
    cxpcDados->setObjectName(u"cxpcDados"_s);
    pagina->addWidget(cxpcDados);

    // m_editores maps a column name to its editor; aplicaFalha looks the failing column up there
    // to put the focus back.
    auto registra = [this](const QString& coluna, QWidget* w) { m_editores.insert(coluna, w); };
    kit::EditoresFicha editores(registra);
    auto obrigatorio = [](QWidget* dono, const QString& nome) {
        auto* lb = new QLabel(u"*"_s, dono);
        lb->setObjectName(nome);
        lb->setStyleSheet(u"color: rgb(255, 0, 0); font-weight: bold;"_s);
        lb->setToolTip(u"Preenchimento obrigatório"_s);
        return lb;
    };
    // Must run right after its row is added: it moves that row's editor into a new row widget next
    // to the marker.
    auto comMarca = [](QFormLayout* f, QLabel* marca) {
        // The marker beside the last row's editor.
        QLayoutItem* item = f->itemAt(f->rowCount() - 1, QFormLayout::FieldRole);
        if (item == nullptr || item->widget() == nullptr) {
            return;
        }
        QWidget* editor = item->widget();
        auto* linha = new QWidget(editor->parentWidget());
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        f->removeWidget(editor);
        h->addWidget(editor, 1);
        h->addWidget(marca);
        f->setWidget(f->rowCount() - 1, QFormLayout::FieldRole, linha);
    };
    // destino tells act_CidadesExecute where the chosen city goes: 0 for the customer, 1 for the
    // delivery address, 2 for the billing address.
    auto botaoCidade = [this](QWidget* dono, const QString& nome, int destino) {
        auto* b = new QPushButton(u"Cidades..."_s, dono);
        b->setObjectName(nome);
        b->setToolTip(u"Escolher a cidade"_s);
        connect(b, &QPushButton::clicked, this, [this, destino] { act_CidadesExecute(destino); });
        return b;
    };

    db::Table* c = m_destinat.get();
    // --- Dados Pessoais ------------------------------------------------------------------------
    auto* pessoais = new QWidget;
    auto* hPessoais = new QHBoxLayout(pessoais);
    auto* f = new QFormLayout;
    auto* f2 = new QFormLayout;
    hPessoais->addLayout(f, 1);
    hPessoais->addLayout(f2, 1);
    cxdbedt_Codigo = editores.texto(pessoais, f, c, u"CODIGO"_s, u"Código"_s);
    cxdbedt_Codigo->setObjectName(u"cxdbedt_Codigo"_s);
    cxdbedt_Codigo->setMaxLength(4);
    // Up to four characters: a letter or digit followed by up to three digits, so "A123" and "57"
    // pass but "AB12" does not.
    cxdbedt_Codigo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[a-zA-Z0-9][0-9]{0,3}"_s), cxdbedt_Codigo));
    cbTipoPessoa = editores.lista(pessoais, f, c, u"TIPO_PESSOA"_s, u"Tipo de Pessoa"_s, {u"FISICA"_s, u"JURIDICA"_s});
    cbTipoPessoa->setObjectName(u"cbTipoPessoa"_s);
    cxdbmask_CGC = editores.mascara(pessoais, f, c, u"CGC"_s, u"CPF / CNPJ"_s, kMascaraCnpj);
    cxdbmask_CGC->setObjectName(u"cxdbmask_CGC"_s);
    editores.texto(pessoais, f, c, u"NOME_FANTASIA_EMITDEST"_s, u"Nome Fantasia"_s);
    editores.texto(pessoais, f, c, u"RAZAO_SOCIAL"_s, u"Razão Social"_s);
    editores.texto(pessoais, f, c, u"CONTATO"_s, u"Contato"_s);
    editores.texto(pessoais, f, c, u"ENDERECO"_s, u"Endereço"_s);
    editores.texto(pessoais, f, c, u"BAIRRO"_s, u"Bairro"_s);
    editores.mascara(pessoais, f, c, u"CEP"_s, u"CEP"_s, kMascaraCep);
    {
        auto* linha = new QWidget(pessoais);
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        // City, UF and country are read-only labels on the card; they change only through the
        // Cidades button, the city-change handler or a refused save that opens the picker. The UF
        // label gets no stretch.
        for (const QString& campo : {u"CIDADE"_s, u"UF"_s, u"PAIS"_s}) {
            auto* lb = new ui::DBLabel(linha);
            lb->setObjectName(u"lb_"_s + campo);
            lb->setDataField(c, campo);
            lb->setFrameShape(QFrame::StyledPanel);
            h->addWidget(lb, campo == u"UF"_s ? 0 : 1);
            registra(campo, lb);
        }
        btn_Cidades = botaoCidade(linha, u"btn_Cidades"_s, 0);
        h->addWidget(btn_Cidades);
        f->addRow(u"Cidade / UF / País"_s, linha);
        m_editores.insert(u"CIDADE"_s, btn_Cidades);
    }
    editores.texto(pessoais, f, c, u"TELEFONE"_s, u"Telefone"_s);
    editores.texto(pessoais, f, c, u"FAX"_s, u"Fax"_s);
    editores.texto(pessoais, f, c, u"CELULAR"_s, u"Celular"_s);
    edIE = editores.texto(pessoais, f2, c, u"IE"_s, u"Inscrição Estadual"_s);
    // The object name matches its exit check, cxDBTextEdit5Exit.
    edIE->setObjectName(u"cxDBTextEdit5"_s);
    editores.texto(pessoais, f2, c, u"IM"_s, u"Inscrição Municipal"_s);
    editores.texto(pessoais, f2, c, u"RG"_s, u"RG"_s);
    editores.texto(pessoais, f2, c, u"ENDERECO_ELETRONICO"_s, u"E-mail"_s, false);
    editores.texto(pessoais, f2, c, u"PAGINA_WEB"_s, u"Página Web"_s, false);
    editores.lista(pessoais, f2, c, u"TIPO_ASSISTENCIA"_s, u"Tipo Assistência"_s, {u"EVENTUAL"_s, u"CONTRATUAL"_s});
    editores.lista(pessoais, f2, c, u"SITUACAO_DO_CLIENTE"_s, u"Situação"_s,
            {u"BOM"_s, u"REGULAR"_s, u"PESSIMO"_s, u"RECADASTRO"_s});
    editores.data(pessoais, f2, c, u"DATA_CADASTRO"_s, u"Data do Cadastro"_s);
    editores.lista(pessoais, f2, c, u"INATIVO"_s, u"Inativo"_s, {u"S"_s, u"N"_s});
    editores.lista(pessoais, f2, c, u"CONSUMIDOR_FINAL"_s, u"Consumidor Final"_s, {u"S"_s, u"N"_s});
    editores.texto(pessoais, f2, c, u"KM_FRETE"_s, u"Km Frete"_s)->setKind(ui::NumericKind::whole());
    editores.valor(pessoais, f2, c, u"TAXA_DESCONTO_PERMITIDO"_s, u"% Desconto Permitido"_s, ui::NumericKind::rate());
    editores.lookup(pessoais, f2, c, u"CODIGO_CCUSTO"_s, u"Centro de Custo"_s, ccustos, u"CODIGO_CCUSTO"_s, u"DESCRICAO_CCUSTO"_s);
    editores.texto(pessoais, f2, c, u"CONTA_CONTABIL"_s, u"Conta Contábil"_s);
    editores.lista(pessoais, f2, c, u"REGIME_TRIBUTARIO"_s, u"Regime Tributário"_s,
            {u"SIMPLES NACIONAL"_s, u"SIMPLES NAC. ESRB"_s, u"OUTROS"_s});
    auto* obs = new ui::DBMemo(pessoais);
    obs->setObjectName(u"mmObservacoes"_s);
    // Bound to the observations companion, not to the master row.
    obs->setDataField(m_obs.get(), u"OBSERVACOES"_s);
    obs->setMaximumHeight(60);
    f2->addRow(u"Observação"_s, obs);
    cxpcDados->addTab(pessoais, u"Dados &Pessoais"_s);

    // --- Complementos 1 ------------------------------------------------------------------------
    auto* comp1 = new QWidget;
    auto* h1 = new QHBoxLayout(comp1);
    auto* gbFicha = new QGroupBox(u"Ficha Financeira"_s, comp1);
    auto* ff = new QFormLayout(gbFicha);
    db::Table* ficha = m_ficha.get();
    editores.data(gbFicha, ff, ficha, u"DATA_DA_PRIMEIRA_COMPRA"_s, u"Primeira Compra"_s);
    editores.valor(gbFicha, ff, ficha, u"VALOR_DA_PRIMEIRA_COMPRA"_s, u"Valor"_s);
    editores.data(gbFicha, ff, ficha, u"DATA_DA_ULTIMA_COMPRA"_s, u"Última Compra"_s);
    editores.valor(gbFicha, ff, ficha, u"VALOR_DA_ULTIMA_COMPRA"_s, u"Valor"_s);
    editores.data(gbFicha, ff, ficha, u"DATA_DA_MAIOR_FATURA"_s, u"Maior Compra"_s);
    editores.valor(gbFicha, ff, ficha, u"MAIOR_FATURA"_s, u"Valor"_s);
    editores.valor(gbFicha, ff, ficha, u"LIMITE_DE_CREDITO"_s, u"Limite de Crédito"_s);
    editores.texto(gbFicha, ff, ficha, u"MAXIMO_DIAS_ATRASO"_s, u"Máximo Dias de Atraso"_s)->setKind(ui::NumericKind::whole());
    editores.texto(gbFicha, ff, ficha, u"MAIOR_ATRASO"_s, u"Maior Atraso (dias)"_s)->setKind(ui::NumericKind::whole());
    editores.data(gbFicha, ff, ficha, u"DATA_DO_MAIOR_ATRASO"_s, u"Data do Maior Atraso"_s);
    editores.valor(gbFicha, ff, ficha, u"VALOR_DO_MAIOR_ATRASO"_s, u"Valor do Maior Atraso"_s);
    editores.texto(gbFicha, ff, ficha, u"NUMERO_DE_ATRASOS"_s, u"Número de Atrasos"_s)->setKind(ui::NumericKind::whole());
    h1->addWidget(gbFicha, 1);
    auto* direita = new QVBoxLayout;
    auto* gbClass = new QGroupBox(u"Classificação"_s, comp1);
    auto* fc = new QFormLayout(gbClass);
    editores.lookup(gbClass, fc, c, u"CODIGO_DA_AREA"_s, u"Área"_s, areas, u"CODIGO_DA_AREA"_s, u"DESCRICAO_DA_AREA"_s);
    editores.lookup(gbClass, fc, c, u"CODIGO_DA_ROTA"_s, u"Rota"_s, rotas, u"CODIGO_DA_ROTA"_s, u"DESCRICAO_DA_ROTA"_s);
    editores.lookup(gbClass, fc, c, u"CODIGO_DO_COBRADOR"_s, u"Cobrador"_s, cobradores, u"CODIGO_DO_COBRADOR"_s,
             u"DESCRICAO_DO_COBRADOR"_s);
    editores.lookup(gbClass, fc, c, u"CODIGO_DO_REPRESENTANTE"_s, u"Representante"_s, m_representantes,
             u"CODIGO_DO_REPRESENTANTE"_s, u"NOME_FANTASIA_REPRESENT"_s);
    editores.lookup(gbClass, fc, c, u"CODIGO_DA_TRANSPORTADORA"_s, u"Transportadora"_s, transportadoras,
             u"CODIGO_DA_TRANSPORTADORA"_s, u"NOME_FANTASIA_TRANSPORT"_s);
    editores.lookup(gbClass, fc, c, u"CODIGO_TRANSP_REDESPACHO"_s, u"Redespacho"_s, transportadoras,
             u"CODIGO_DA_TRANSPORTADORA"_s, u"NOME_FANTASIA_TRANSPORT"_s);
    editores.lookup(gbClass, fc, c, u"CODIGO_ATIVIDADE"_s, u"Atividade"_s, atividades, u"CODIGO_ATIVIDADE"_s,
             u"DESCRICAO_ATIVIDADE"_s);
    direita->addWidget(gbClass);
    auto* gbMsg = new QGroupBox(u"Observação para Venda"_s, comp1);
    auto* vm = new QVBoxLayout(gbMsg);
    auto* msg = new ui::DBMemo(gbMsg);
    msg->setObjectName(u"mmObservacaoVenda"_s);
    msg->setDataField(m_msg.get(), u"OBSERVACOES"_s);
    vm->addWidget(msg);
    direita->addWidget(gbMsg);
    h1->addLayout(direita, 1);
    cxpcDados->addTab(comp1, u"Complementos &1"_s);

    // --- Complementos 2 ------------------------------------------------------------------------
    auto* comp2 = new QWidget;
    auto* v2 = new QVBoxLayout(comp2);
    auto* enderecos = new QHBoxLayout;
    db::Table* end = m_endCob.get();
    // i = 0 builds the delivery group (suffix _DE_ENTREGA), i = 1 the billing group
    // (_DE_COBRANCA); the button's destination i + 1 gives 1 and 2, matching act_CidadesExecute.
    for (int i = 0; i < 2; ++i) {
        const QString suf = i == 0 ? u"_DE_ENTREGA"_s : u"_DE_COBRANCA"_s;
        auto* gb = new QGroupBox(i == 0 ? u"Endereço de Entrega"_s : u"Endereço de Cobrança"_s, comp2);
        auto* fe = new QFormLayout(gb);
        editores.texto(gb, fe, end, u"ENDERECO"_s + suf, u"Endereço"_s);
        editores.texto(gb, fe, end, u"BAIRRO"_s + suf, u"Bairro"_s);
        editores.mascara(gb, fe, end, u"CEP"_s + suf, u"CEP"_s, kMascaraCep);
        auto* linha = new QWidget(gb);
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        auto* cb = new ui::DBLookupComboBox(linha);
        cb->setObjectName(u"cb_CIDADE"_s + suf);
        cb->setDataField(end, u"CIDADE"_s + suf);
        // The address city list is the same CAD_CIDADES query, keyed on CIDADE and showing the
        // city and its UF.
        cb->setListSource(m_cidades, u"CIDADE"_s, u"CIDADE;UF"_s);
        registra(u"CIDADE"_s + suf, cb);
        h->addWidget(cb, 1);
        QPushButton* b = botaoCidade(linha, i == 0 ? u"btn_Cidade_Entrega"_s : u"btn_Cidade_Cobranca"_s, i + 1);
        (i == 0 ? btn_Cidade_Entrega : btn_Cidade_Cobranca) = b;
        h->addWidget(b);
        fe->addRow(u"Cidade"_s, linha);
        editores.rotulo(gb, fe, end, u"UF"_s + suf, u"UF"_s);
        enderecos->addWidget(gb);
    }
    v2->addLayout(enderecos);
    auto* gbAut = new QGroupBox(u"Relação de Autorizados (Ins inclui, Ctrl+Del exclui)"_s, comp2);
    auto* va = new QVBoxLayout(gbAut);
    grAutorizados = new ui::DBGrid(gbAut);
    grAutorizados->setObjectName(u"grAutorizados"_s);
    // The grid starts on the stored persons; retemAutorizados switches it to the in-memory copy
    // while a card is edited.
    mostraAutorizados(m_aut.get());
    grAutorizados->setEditable(false);
    // The filter is on the grid and on every child it has now, so Insert and Ctrl+Del reach
    // eventFilter whichever inner widget has the keyboard.
    grAutorizados->installEventFilter(this);
    for (QWidget* w : grAutorizados->findChildren<QWidget*>()) {
        w->installEventFilter(this);
    }
    va->addWidget(grAutorizados);
    v2->addWidget(gbAut, 1);
    cxpcDados->addTab(comp2, u"Complementos &2"_s);

    // --- Complementos 3 ------------------------------------------------------------------------
    auto* comp3 = new QWidget;
    auto* h3 = new QHBoxLayout(comp3);
    auto* f3 = new QFormLayout;
    auto* f4 = new QFormLayout;
    h3->addLayout(f3, 1);
    h3->addLayout(f4, 1);
    db::Table* info = m_info.get();
    // Markers 1 to 3 go beside the commercial references, 4 and 5 beside the parent/partner names;
    // showEvent decides which of them are visible.
    cxobrig1 = obrigatorio(comp3, u"cxobrig1"_s);
    cxobrig2 = obrigatorio(comp3, u"cxobrig2"_s);
    cxobrig3 = obrigatorio(comp3, u"cxobrig3"_s);
    cxobrig4 = obrigatorio(comp3, u"cxobrig4"_s);
    cxobrig5 = obrigatorio(comp3, u"cxobrig5"_s);
    editores.texto(comp3, f3, info, u"REFERENCIA_COMERCIAL1"_s, u"Referência Comercial 1"_s);
    comMarca(f3, cxobrig1);
    editores.texto(comp3, f3, info, u"REFERENCIA_COMERCIAL2"_s, u"Referência Comercial 2"_s);
    comMarca(f3, cxobrig2);
    editores.texto(comp3, f3, info, u"REFERENCIA_COMERCIAL3"_s, u"Referência Comercial 3"_s);
    comMarca(f3, cxobrig3);
    editores.texto(comp3, f3, info, u"REFERENCIA_BANCARIA"_s, u"Referência Bancária"_s);
    editores.lista(comp3, f3, info, u"SPC"_s, u"SPC"_s, {u"S"_s, u"N"_s})->setToolTip(u"S = Sim, N = Não"_s);
    editores.data(comp3, f3, info, u"CONSULTA_SPC"_s, u"Última Consulta SPC"_s);
    editores.valor(comp3, f3, info, u"RENDA_FATURAMENTO"_s, u"Renda / Faturamento"_s);
    editores.texto(comp3, f3, info, u"PAI_SOCIO"_s, u"Pai / Sócio 1"_s);
    comMarca(f3, cxobrig4);
    editores.mascara(comp3, f3, info, u"CGC_CPF_PAI_SOCIO"_s, u"CPF Pai / Sócio 1"_s, kMascaraCpf);
    editores.texto(comp3, f3, info, u"MAE_SOCIO"_s, u"Mãe / Cônjuge / Sócio 2"_s);
    comMarca(f3, cxobrig5);
    editores.mascara(comp3, f3, info, u"CGC_CPF_MAE_SOCIO"_s, u"CPF Mãe / Sócio 2"_s, kMascaraCpf);
    editores.texto(comp3, f4, info, u"NOME_PARENTE"_s, u"Parente"_s);
    editores.texto(comp3, f4, info, u"ENDERECO_PARENTE"_s, u"Endereço do Parente"_s);
    editores.texto(comp3, f4, info, u"LOCAL_TRABALHO"_s, u"Local de Trabalho"_s);
    editores.texto(comp3, f4, info, u"ENDERECO_TRABALHO"_s, u"Endereço do Trabalho"_s);
    editores.texto(comp3, f4, info, u"TEMPO_TRABALHO"_s, u"Tempo de Trabalho"_s);
    editores.data(comp3, f4, info, u"DATA_DE_NASCIMENTO"_s, u"Data de Nascimento"_s);
    editores.texto(comp3, f4, info, u"NOME_FIADOR"_s, u"Fiador"_s);
    editores.texto(comp3, f4, info, u"ENDERECO_FIADOR"_s, u"Endereço do Fiador"_s);
    editores.texto(comp3, f4, info, u"CGC_CPF_FIADOR"_s, u"CPF/CNPJ do Fiador"_s, false);
    editores.texto(comp3, f4, info, u"TELEFONE_FIADOR"_s, u"Telefone do Fiador"_s, false);
    editores.texto(comp3, f4, info, u"IMOVEL_PROPRIO_VALOR"_s, u"Imóvel Próprio / Valor"_s, false);
    cxpcDados->addTab(comp3, u"Complementos &3"_s);

    // --- list page and wiring ---------------------------------------------------------------------
    for (db::Table* t : companheiras()) {
        AdicionaFonte(t);
    }
    AdicionaFonte(m_aut.get());
    SetCadastro(c);
    const QStringList visiveis = {u"CODIGO"_s, u"RAZAO_SOCIAL"_s, u"NOME_FANTASIA_EMITDEST"_s, u"CGC"_s,
                                  u"CIDADE"_s, u"UF"_s, u"INATIVO"_s};
    // Every master column not in visiveis is hidden on the list.
    for (int i = 0; i < c->fieldCount(); ++i) {
        const QString nome = c->field(i).fieldName();
        cxGrid->setColumnHidden(nome, !visiveis.contains(nome));
    }
    cxGrid->setColumnCaption(u"CODIGO"_s, u"Código"_s);
    cxGrid->setColumnCaption(u"RAZAO_SOCIAL"_s, u"Razão Social"_s);
    cxGrid->setColumnCaption(u"NOME_FANTASIA_EMITDEST"_s, u"Nome Fantasia"_s);
    cxGrid->setColumnCaption(u"CGC"_s, u"CNPJ / CPF"_s);
    cxGrid->setColumnCaption(u"INATIVO"_s, u"Inativo"_s);
    cxGrid->setFilterRowVisible(true);
    // Rows with INATIVO "S" are painted red; any other value gets the default colour.
    cxGrid->setRowColour([](const ui::DBGrid::RowValue& linha) {
        return linha(u"INATIVO"_s).toString() == u"S"_s ? QColor(255, 89, 89) : QColor();
    });
    connect(cxGrid->view(), &QTableView::doubleClicked, this, [this] { actModoVisaoExecute(); });

    // A city chosen or typed brings its UF and country; the addresses' cities their UF.
    c->onFieldChange(u"CIDADE"_s, [this](db::Field&) {
        if (m_ocupado || !editando(*m_destinat)) {
            return;
        }
        // The pair of city and current UF must be in the city list; when it is, UF is written back
        // (the same value) and PAIS comes from the list. A city not listed under that UF changes
        // nothing, and neither does one changed while m_ocupado is set.
        const QVariant uf = m_cidades->lookupValue(u"CIDADE;UF"_s, {m_destinat->fieldValue(u"CIDADE"_s),
                                                                     m_destinat->fieldValue(u"UF"_s)}, u"UF"_s);
        if (uf.isValid() && !uf.isNull()) {
            const QVariant pais = m_cidades->lookupValue(u"CIDADE;UF"_s, {m_destinat->fieldValue(u"CIDADE"_s), uf},
                                                         u"PAIS"_s);
            poe(*m_destinat, u"UF"_s, uf);
            poe(*m_destinat, u"PAIS"_s, pais);
        }
    });
    // The address handlers look the city up by name only and copy the UF the list gives for it;
    // they run only while both the customer and the address row are being edited.
    for (const QString suf : {u"_DE_ENTREGA"_s, u"_DE_COBRANCA"_s}) {
        end->onFieldChange(u"CIDADE"_s + suf, [this, suf](db::Field& campo) {
            if (m_ocupado || !editando(*m_destinat) || !editando(*m_endCob)) {
                return;
            }
            const QVariant uf = m_cidades->lookupValue(u"CIDADE"_s, {campo.value()}, u"UF"_s);
            if (uf.isValid() && !uf.isNull()) {
                poe(*m_endCob, u"UF"_s + suf, uf);
            }
        });
    }
    // Authorised persons: the next number of the customer.
    m_aut->onNewRecord += [this](db::DataSet& a) {
        // Takes the highest stored number for the customer's code and adds one: stored 1, 2 and 5
        // give 6, and none (MAX is null) gives 1. This handler covers rows appended straight to
        // the stored table; the held copy has its own.
        int seq = 0;
        const QString codigo = texto(*m_destinat, u"CODIGO"_s);
        TDados ultimo(u"SELECT MAX(CAD_DESTAUT.SEQUENCIA) FROM CAD_DESTAUT WHERE (CAD_DESTAUT.CODIGO = :pCODIGO)"_s,
                      {{u"pCODIGO"_s, codigo}});
        db::Query& q = ultimo.GetDados();
        if (q.isActive() && !q.isEmpty() && !q.field(0).isNull()) {
            seq = q.field(0).value().toInt();
        }
        poe(a, u"SEQUENCIA"_s, seq + 1);
        poe(a, u"CODIGO"_s, codigo);
    };
    // Moving along the list re-ranges the companions to the new customer, but only when browsing
    // and not while the code itself moves the table.
    c->afterScroll += [this](db::DataSet&) {
        if (!m_ocupado && m_destinat->state() == db::DataSetState::Browse) {
            seguemCliente();
        }
    };

    connect(cbTipoPessoa, &QComboBox::currentTextChanged, this, [this](const QString& t) { TipoPessoaChange(t); });
    // saida answers the widget that must take the focus back after a refused exit, or nullptr to
    // let it go.
    m_saidas = new ui::FieldExitHandler(this, [this](QWidget* deixado, QWidget*) { return saida(deixado); });
    for (QWidget* w : {static_cast<QWidget*>(cxdbedt_Codigo), static_cast<QWidget*>(cxdbmask_CGC),
                       static_cast<QWidget*>(edIE), static_cast<QWidget*>(cbTipoPessoa)}) {
        m_saidas->watch(w);
    }
    DefineSaidasCampos(m_saidas);

    // Rows of this representative only, when he is the only one.
    if (!Parametros().VariosRepresentantes) {
        QString rep = Sys().Cod_Representante;
        // Doubling the quotes keeps a code holding an apostrophe inside the SQL literal; the
        // filter only narrows the master list.
        rep.replace(u'\'', u"''"_s);
        m_destinat->setFilter(u"CODIGO_DO_REPRESENTANTE = '"_s + rep + u"'"_s);
        m_destinat->setFiltered(true);
    }
    // Ranges the companions and sets the CPF/CNPJ mask for the first customer, then brings the
    // actions and the grid in line with the initial state.
    seguemCliente();
    dsCadastroStateChange();
}

TfrmClientes::~TfrmClientes()
{
    // The editors and lists go before the tables (and held persons) they show, which are this
    // window's own.
    grAutorizados->setDataSet(nullptr);
    qDeleteAll(cxtsDados->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    cxpcDados = nullptr;
    grAutorizados = nullptr;
    cxdbedt_Codigo = nullptr;
    cbTipoPessoa = nullptr;
    cxdbmask_CGC = nullptr;
    edIE = nullptr;
    m_editores.clear();
    SetCadastro(nullptr);
}

// Runs each time the window is shown: markers 4 and 5 appear only when INFORMA_DADOS_SOCIO is "S",
// and markers 1 to 3 are hidden when the system's client code is "7323".
void TfrmClientes::showEvent(QShowEvent* event)
{
    kit::TfrmModelo::showEvent(event);
    const bool socios = Parametros().INFORMA_DADOS_SOCIO == u"S"_s;
    cxobrig4->setVisible(socios);
    cxobrig5->setVisible(socios);
    const bool referencias = Sys().Sys_Cod_Cliente != u"7323"_s;
    for (QLabel* l : {cxobrig1, cxobrig2, cxobrig3}) {
        l->setVisible(referencias);
    }
}

// Closing drops the held persons unsaved, then cancels the pending edits of every table.
void TfrmClientes::FormClose()
{
    retemAutorizados(false);
    cancelaTudo();
}

// The in-memory copy while it is active, that is while a card holds its persons; otherwise the
// stored table. The grid's insert and delete work on whichever this gives.
db::DataSet& TfrmClientes::autorizados() const
{
    if (m_autNovos && m_autNovos->isActive()) {
        return *m_autNovos;
    }
    return *m_aut;
}

// Only number, name, CPF and date are shown; the number stays read-only because the new-row
// handlers assign it.
void TfrmClientes::mostraAutorizados(db::DataSet* conjunto)
{
    grAutorizados->setDataSet(conjunto);
    for (int i = 0; i < conjunto->fieldCount(); ++i) {
        const QString nome = conjunto->field(i).fieldName();
        grAutorizados->setColumnHidden(nome, nome != u"SEQUENCIA"_s && nome != u"NOME"_s && nome != u"CGC_CPF"_s
                                                 && nome != u"DATA_DA_AUTORIZACAO"_s);
    }
    grAutorizados->setColumnCaption(u"SEQUENCIA"_s, u"Seq"_s);
    grAutorizados->setColumnCaption(u"NOME"_s, u"Nome"_s);
    grAutorizados->setColumnCaption(u"CGC_CPF"_s, u"Cpf"_s);
    grAutorizados->setColumnCaption(u"DATA_DA_AUTORIZACAO"_s, u"Data"_s);
    grAutorizados->setColumnReadOnly(u"SEQUENCIA"_s, true);
}

// With reter false, any row being typed is committed then cancelled, the grid goes back to the
// stored table and the copy is closed, so held changes are dropped. With reter true, the copy is
// built once, emptied on every call and, for a stored customer (Edit state), filled from the
// stored rows, each also kept in m_autGuardados under its ID; a new customer starts with none.
void TfrmClientes::retemAutorizados(bool reter)
{
    if (grAutorizados == nullptr) {
        return;
    }
    if (!reter) {
        if (m_autNovos && m_autNovos->isActive()) {
            grAutorizados->commitEditor();
            if (editando(*m_autNovos)) {
                m_autNovos->cancel();
            }
            mostraAutorizados(m_aut.get());
            m_autNovos->close();
        }
        return;
    }
    if (!m_autNovos) {
        // CAD_DESTAUT's own columns, held in memory.
        m_autNovos = std::make_unique<db::MemTable>(u"ibctbDESTAUT_NOVOS"_s);
        for (int i = 0; i < m_aut->fieldCount(); ++i) {
            const db::Field& campo = m_aut->field(i);
            // Only data fields are copied, so the copy has the stored table's real columns and
            // nothing derived from them.
            if (campo.kind() == db::FieldKind::Data) {
                m_autNovos->addField(campo.fieldName(), campo.dataType(), campo.size());
            }
        }
        m_autNovos->onNewRecord += [this](db::DataSet& a) {
            // The next number of the persons held so far (1 for the first).
            int seq = 0;
            const int coluna = m_autNovos->fieldByName(u"SEQUENCIA"_s).index();
            for (auto leitor = m_autNovos->openReader(); leitor->next();) {
                seq = std::max(seq, leitor->values().at(coluna).toInt());
            }
            poe(a, u"SEQUENCIA"_s, seq + 1);
            poe(a, u"CODIGO"_s, texto(*m_destinat, u"CODIGO"_s));
        };
    }
    // A row left pending in the previous copy is cancelled before createDataSet empties it.
    if (m_autNovos->isActive()) {
        grAutorizados->commitEditor();
        if (editando(*m_autNovos)) {
            m_autNovos->cancel();
        }
    }
    m_autNovos->createDataSet();
    m_autNovos->setIndexFieldNames(u"SEQUENCIA"_s);
    m_autGuardados.clear();
    if (m_destinat->state() == db::DataSetState::Edit) {
        // A stored customer's persons as they are now: the card works on its copy of them.
        m_aut->refresh();
        // After the refresh the snapshot matches what is stored now, which is what gravaTudo
        // compares against.
        for (m_aut->first(); !m_aut->eof(); m_aut->next()) {
            m_autNovos->append();
            QVariantList valores;
            for (int i = 0; i < m_autNovos->fieldCount(); ++i) {
                db::Field& campo = m_autNovos->field(i);
                const QVariant v = m_aut->fieldValue(campo.fieldName());
                campo.setValue(v);
                valores << v;
            }
            m_autNovos->post();
            // Each snapshot row is in the copy's field order, the same order gravaTudo reads the
            // held rows in, so the two lists can be compared whole.
            m_autGuardados.insert(m_aut->fieldValue(u"ID"_s).toLongLong(), valores);
        }
        m_autNovos->first();
    }
    mostraAutorizados(m_autNovos.get());
    // The held persons can be edited only while the card itself is in edit.
    grAutorizados->setEditable(EmEdicao());
}

QList<db::Table*> TfrmClientes::companheiras() const
{
    return {m_obs.get(), m_ficha.get(), m_msg.get(), m_endCob.get(), m_info.get()};
}

QList<db::Table*> TfrmClientes::todasAsCompanheiras() const
{
    QList<db::Table*> todas = companheiras();
    todas << m_aut.get();
    return todas;
}

// A null codigo means the current master row's code, and then the companions are always re-ranged;
// an explicit code equal to the one already followed returns after the mask is set. For example,
// seguemCliente("0057") twice does the ranging once. Companions being edited are skipped so their
// pending rows survive, and a closed one is opened after its range is set.
void TfrmClientes::seguemCliente(const QString& codigo)
{
    const QString alvo = codigo.isNull() ? texto(*m_destinat, u"CODIGO"_s) : codigo;
    ajustaMascaraCgc(texto(*m_destinat, u"TIPO_PESSOA"_s));
    if (alvo == m_codigoCompanheiras && !codigo.isNull()) {
        return;
    }
    m_codigoCompanheiras = alvo;
    for (db::Table* t : todasAsCompanheiras()) {
        if (editando(*t)) {
            continue;
        }
        t->setRange({alvo}, {alvo});
        if (!t->isActive()) {
            t->open();
        }
    }
}

void TfrmClientes::ajustaMascaraCgc(const QString& tipo)
{
    // FISICA takes the CPF mask; any other value, including an empty one, takes the CNPJ mask. The
    // mask is set only when it differs from the current one. The IE editor is enabled only for
    // JURIDICA.
    const QString mascara = tipo == u"FISICA"_s ? kMascaraCpf : kMascaraCnpj;
    if (cxdbmask_CGC != nullptr && cxdbmask_CGC->editMask().toQtMask() != ui::EditMask(mascara).toQtMask()) {
        cxdbmask_CGC->setEditMask(mascara);
    }
    if (edIE != nullptr) {
        edIE->setEnabled(tipo == u"JURIDICA"_s);
    }
}

void TfrmClientes::habilitaTipoECgc(bool habilita)
{
    // Type and document are locked while a stored customer is edited and unlocked for a new one.
    cbTipoPessoa->setEnabled(habilita);
    cxdbmask_CGC->setEnabled(habilita);
}

void TfrmClientes::dsCadastroStateChange()
{
    kit::TfrmModelo::dsCadastroStateChange();
    const bool emEdicao = EmEdicao();
    if (grAutorizados != nullptr) {
        // After the base form has updated, the grid follows the editing state with the number
        // column kept read-only, and the Excluir action is recomputed.
        grAutorizados->setEditable(emEdicao);
        grAutorizados->setColumnReadOnly(u"SEQUENCIA"_s, true);
    }
    dsCadastroDataChange();
}

void TfrmClientes::dsCadastroDataChange()
{
    kit::TfrmModelo::dsCadastroDataChange();
    if (QAction* excluir = acao(u"actExcluir"_s); excluir != nullptr && m_destinat != nullptr) {
        // Excluir is offered only while browsing a non-empty list whose current customer has TELEX
        // "N", the same test actExcluirExecute repeats.
        excluir->setEnabled(!EmEdicao() && m_destinat->isActive() && !m_destinat->isEmpty()
                            && texto(*m_destinat, u"TELEX"_s) == u"N"_s);
    }
}

bool TfrmClientes::bloqueado7322() const
{
    // When the system's client code is "7322", a customer whose TELEX is not "N" cannot be changed
    // here.
    return Sys().Sys_Cod_Cliente == u"7322"_s && texto(*m_destinat, u"TELEX"_s) != u"N"_s;
}

QString TfrmClientes::clausulaRepresentante(db::Params& params) const
{
    // With several representatives the search is not narrowed and params is left untouched;
    // otherwise the session's representative is bound and the clause, with spaces around it, is
    // appended after the WHERE condition.
    if (Parametros().VariosRepresentantes) {
        return QString();
    }
    params.insert(u"pCODIGO_DO_REPRESENTANTE"_s, Sys().Cod_Representante);
    return u" AND (CAD_DESTINAT.CODIGO_DO_REPRESENTANTE = :pCODIGO_DO_REPRESENTANTE) "_s;
}

void TfrmClientes::cancelaTudo()
{
    // Companions are cancelled before the master, and m_ocupado keeps the field-change, scroll and
    // exit reactions quiet throughout.
    m_ocupado = true;
    for (db::Table* t : todasAsCompanheiras()) {
        if (editando(*t)) {
            t->cancel();
        }
    }
    if (editando(*m_destinat)) {
        m_destinat->cancel();
    }
    m_ocupado = false;
}

void TfrmClientes::editaCompanheiras()
{
    // A companion with no row for this customer gets a new row carrying the customer's code; an
    // existing row is locked for edit through LockRecordII; one already being edited is left as it
    // is.
    for (db::Table* t : companheiras()) {
        if (editando(*t)) {
            continue;
        }
        if (t->isEmpty()) {
            t->append();
            poe(*t, u"CODIGO"_s, texto(*m_destinat, u"CODIGO"_s));
        } else {
            DM_Cupom()->LockRecordII(*t, TTipoNaveg::tnEditar, false);
        }
    }
}

// Fills the defaults of a master row already in Insert. completo is true from Novo, which proposes
// a legal person with a tax regime, and false from a typed free code, which starts as FISICA. The
// code is passed through FormataTexto with 4 and 'N'.
void TfrmClientes::novaLinha(const QString& codigo, bool completo)
{
    db::Table& c = *m_destinat;
    poe(c, u"TIPO"_s, u"C"_s);
    poe(c, u"CODIGO"_s, FormataTexto(codigo, 4, u'N'));
    poe(c, u"TIPO_ASSISTENCIA"_s, u"EVENTUAL"_s);
    poe(c, u"INATIVO"_s, u"N"_s);
    poe(c, u"SITUACAO_DO_CLIENTE"_s, u"BOM"_s);
    poe(c, u"CONSUMIDOR_FINAL"_s, u"N"_s);
    poe(c, u"DATA_CADASTRO"_s, os::Clock::now().date());
    poe(c, u"TELEX"_s, u"N"_s);
    const QString tipo = completo ? u"JURIDICA"_s : u"FISICA"_s;
    poe(c, u"TIPO_PESSOA"_s, tipo);
    ajustaMascaraCgc(tipo);
    if (completo) {
        poe(c, u"REGIME_TRIBUTARIO"_s, u"SIMPLES NACIONAL"_s);
    }
    // The session's representative, also for a typed free code (a one-representative
    // installation lists only his customers).
    const QString rep = Sys().Cod_Representante;
    // The name is the representative's from the list, or the session user's name when the list has
    // none or an empty one.
    poe(c, u"CODIGO_DO_REPRESENTANTE"_s, rep);
    const QVariant nome = m_representantes->lookupValue(u"CODIGO_DO_REPRESENTANTE"_s, {rep}, u"NOME_FANTASIA_REPRESENT"_s);
    poe(c, u"NOME_FANTASIA_REPRESENT"_s,
        nome.isValid() && !nome.toString().isEmpty() ? nome.toString() : Sys().Nome_Usuario);
    // The companions are ranged to the new code, where they are empty, before each gets a new row
    // with that code; the held persons then start empty because the master is in Insert.
    seguemCliente(texto(c, u"CODIGO"_s));
    for (db::Table* t : companheiras()) {
        t->append();
        poe(*t, u"CODIGO"_s, texto(c, u"CODIGO"_s));
    }
    retemAutorizados(true);
}

void TfrmClientes::mostraDados(PaginaCliente pagina)
{
    // Page 1 is the card; the tab index is the enum's value.
    mostraPagina(1);
    cxpcDados->setCurrentIndex(int(pagina));
}

void TfrmClientes::actNovoExecute()
{
    // An empty proposed code stops Novo before anything is cancelled.
    ProximoCodigo = TCodCliente::Proximo_Codigo_Subtrair();
    if (ProximoCodigo.isEmpty()) {
        return;
    }
    m_codigoAcertado.clear();
    cancelaTudo();
    m_ocupado = true;
    // The base form appends under m_ocupado so the scroll and field reactions stay quiet; if it
    // did not reach Insert, nothing is filled.
    kit::TfrmModelo::actNovoExecute();
    m_ocupado = false;
    if (m_destinat->state() != db::DataSetState::Insert) {
        return;
    }
    novaLinha(ProximoCodigo, true);
    habilitaTipoECgc(true);
    cxdbedt_Codigo->setEnabled(true);
    mostraDados(PaginaCliente::Dados);
    cbTipoPessoa->setFocus();
}

// Used when a typed code or document belongs to a stored customer: the pending new row is dropped
// and that customer is found and followed. The answer is false when the customer is not found, is
// blocked, or cannot be locked, and then it stays on the card browsing.
bool TfrmClientes::editaExistente(const QString& codigo)
{
    retemAutorizados(false);
    cancelaTudo();
    m_ocupado = true;
    const bool achou = m_destinat->locate(u"CODIGO"_s, QVariant(codigo));
    m_ocupado = false;
    // Cleared so seguemCliente re-ranges the companions even when the code is the same.
    m_codigoCompanheiras.clear();
    seguemCliente();
    if (!achou) {
        return false;
    }
    if (bloqueado7322()) {
        kit::TMensagens::MSG_Atencao(
            u"Alteração de Cadastro Bloqueada !\r\nInforme a alteração desejada nas observações do Pedido."_s);
        return false;
    }
    if (!DM_Cupom()->LockRecordII(*m_destinat, TTipoNaveg::tnEditar)) {
        kit::TMensagens::MSG_Atencao(u"Não foi possível alterar o registro !"_s);
        return false;
    }
    editaCompanheiras();
    retemAutorizados(true);
    habilitaTipoECgc(false);
    cxdbedt_Codigo->setEnabled(false);
    mostraDados(PaginaCliente::Dados);
    return true;
}

void TfrmClientes::actAlterarExecute()
{
    if (m_destinat->isEmpty()) {
        return;
    }
    if (bloqueado7322()) {
        kit::TMensagens::MSG_Atencao(
            u"Alteração de Cadastro Bloqueada !\r\nInforme a alteração desejada nas observações do Pedido."_s);
        return;
    }
    // Type and document are locked before the lock attempt and unlocked again if it fails.
    habilitaTipoECgc(false);
    seguemCliente();
    if (!DM_Cupom()->LockRecordII(*m_destinat, TTipoNaveg::tnEditar)) {
        kit::TMensagens::MSG_Atencao(u"Não foi possível alterar o registro !"_s);
        habilitaTipoECgc(true);
        return;
    }
    editaCompanheiras();
    retemAutorizados(true);
    cxdbedt_Codigo->setEnabled(false);
    mostraDados(PaginaCliente::Dados);
    cbTipoPessoa->setFocus();
}

QWidget* TfrmClientes::voltaPara(QWidget* editor)
{
    // Once the message box is gone and the child window active again, the editor takes the
    // focus back (the window's own restoring would give it to the control that was entered).
    QTimer::singleShot(0, editor, [editor] {
        editor->setFocus();
        if (auto* linha = qobject_cast<QLineEdit*>(editor)) {
            linha->setCursorPosition(0);
            linha->selectAll();
        }
    });
    // Returned so saida can name the editor as the one that keeps the focus.
    return editor;
}

QWidget* TfrmClientes::saida(QWidget* deixado)
{
    // While the code itself moves rows, leaving a field checks nothing.
    if (m_ocupado) {
        return nullptr;
    }
    if (deixado == cxdbedt_Codigo) {
        if (!cxdbedt_CodigoExit()) {
            // Out of the range: the proposed code is back and the person type takes the keyboard.
            return cbTipoPessoa;
        }
    } else if (deixado == cxdbmask_CGC) {
        // The check is skipped when the focus is going to the person type, so the type can be
        // corrected before the document is judged against it.
        if (QApplication::focusWidget() != cbTipoPessoa && !cxdbmask_CGCExit()) {
            return voltaPara(cxdbmask_CGC);
        }
    } else if (deixado == edIE) {
        if (!cxDBTextEdit5Exit()) {
            return voltaPara(edIE);
        }
    } else if (deixado == cbTipoPessoa) {
        TipoPessoaExit();
    }
    return nullptr;
}

// Acts only on a new row. An empty code takes the proposed one back. A typed code is completed by
// TCodCliente::CodigoCompleto and recorded as settled; it then either matches the proposal, opens
// the stored customer that holds it, is refused as out of the range, or starts a fresh new row
// under it. The answer is false only for the refusal.
bool TfrmClientes::cxdbedt_CodigoExit()
{
    db::Table& c = *m_destinat;
    if (c.state() != db::DataSetState::Insert) {
        return true;
    }
    cxdbedt_Codigo->updateRecord();
    const QString digitado = texto(c, u"CODIGO"_s).trimmed().toUpper();
    if (digitado.isEmpty()) {
        poe(c, u"CODIGO"_s, FormataTexto(ProximoCodigo, 4, u'N'));
        return true;
    }
    const QString codigo = TCodCliente::CodigoCompleto(digitado);
    if (codigo != texto(c, u"CODIGO"_s)) {
        poe(c, u"CODIGO"_s, codigo);
    }
    m_codigoAcertado = codigo;
    // The proposed code needs no lookup: it was handed out as free.
    if (codigo == FormataTexto(ProximoCodigo, 4, u'N')) {
        return true;
    }
    // Tells actGravarExecute that settling the code may have put another row on the card.
    m_codigoTrocouLinha = true;
    db::Params params{{u"pCODIGO"_s, codigo}};
    const QString sql = u"SELECT CAD_DESTINAT.CODIGO FROM CAD_DESTINAT WHERE (CAD_DESTINAT.CODIGO = :pCODIGO)"_s
                        + clausulaRepresentante(params);
    TDados busca(sql, params);
    db::Query& q = busca.GetDados();
    if (q.isActive() && !q.isEmpty()) {
        if (editaExistente(codigo)) {
            cbTipoPessoa->setFocus();
        }
        return true;
    }
    const TCodCliente::Parametros parametros = TCodCliente::LeParametros();
    // The range comes from the code parameters read just before; a refused code is cleared from
    // the settled state so a later save settles it again.
    if (TCodCliente::ForaDoIntervalo(codigo, parametros)) {
        m_codigoTrocouLinha = false;
        m_codigoAcertado.clear();
        kit::TMensagens::MSG_Atencao(u"Código "_s + codigo + u" fora do intervalo!"_s);
        poe(c, u"CODIGO"_s, FormataTexto(ProximoCodigo, 4, u'N'));
        cbTipoPessoa->setFocus();
        return false;
    }
    // The pending insert and its companions are replaced by a fresh new row, so the companions
    // take the typed code from the start.
    cancelaTudo();
    m_ocupado = true;
    c.append();
    m_ocupado = false;
    novaLinha(codigo, false);
    cbTipoPessoa->setFocus();
    return true;
}

void TfrmClientes::TipoPessoaChange(const QString& tipo)
{
    ajustaMascaraCgc(tipo);
}

// Leaving the type settles it: a natural person's IE becomes "ISENTO", and the IE editor is
// enabled only for a legal person.
void TfrmClientes::TipoPessoaExit()
{
    cbTipoPessoa->updateRecord();
    const QString tipo = texto(*m_destinat, u"TIPO_PESSOA"_s);
    if (editando(*m_destinat) && tipo == u"FISICA"_s && texto(*m_destinat, u"IE"_s) != u"ISENTO"_s) {
        poe(*m_destinat, u"IE"_s, u"ISENTO"_s);
    }
    edIE->setEnabled(tipo == u"JURIDICA"_s);
}

// Only digits count: an empty document passes. FISICA needs 11 digits and ChecaCpf, anything else
// 14 digits and ChecaCnpj; for example "123.456.789-0" has 10 digits and is refused as a CPF. A
// refused document is cleared and keeps the focus.
bool TfrmClientes::cxdbmask_CGCExit()
{
    db::Table& c = *m_destinat;
    if (!editando(c)) {
        return true;
    }
    cxdbmask_CGC->updateRecord();
    const QString cgc = texto(c, u"CGC"_s);
    if (SoDigitos(cgc).isEmpty()) {
        return true;
    }
    const bool fisica = texto(c, u"TIPO_PESSOA"_s) == u"FISICA"_s;
    const bool valido = fisica ? (SoDigitos(cgc).size() == 11 && ChecaCpf(cgc))
                               : (SoDigitos(cgc).size() == 14 && ChecaCnpj(cgc));
    if (!valido) {
        kit::TMensagens::MSG_Erro(fisica ? u"CPF Inválido !"_s : u"CNPJ Inválido !"_s);
        poe(c, u"CGC"_s, QString());
        cxdbmask_CGC->setFocus();
        return false;
    }
    // With one customer per document, another customer holding it (any other ID) is opened for
    // editing instead; the exit passes either way.
    if (!TCodCliente::LeParametros().utilizaCgcCliente) {
        return true;
    }
    // A new row has no ID yet, so -1 stands in and every stored customer with the document is
    // found.
    db::Params params{{u"pCGC"_s, cgc}, {u"pID"_s, c.fieldValue(u"ID"_s).isNull() ? QVariant(-1) : c.fieldValue(u"ID"_s)}};
    const QString sql = u"SELECT CAD_DESTINAT.CODIGO FROM CAD_DESTINAT WHERE (CAD_DESTINAT.CGC = :pCGC) "
                        u"AND (CAD_DESTINAT.ID <> :pID)"_s
                        + clausulaRepresentante(params);
    TDados busca(sql, params);
    db::Query& q = busca.GetDados();
    if (!q.isActive() || q.isEmpty()) {
        return true;
    }
    if (editaExistente(q.field(0).asString())) {
        cbTipoPessoa->setFocus();
    }
    return true;
}

bool TfrmClientes::cxDBTextEdit5Exit()
{
    db::Table& c = *m_destinat;
    if (!editando(c)) {
        return true;
    }
    edIE->updateRecord();
    const QString ie = texto(c, u"IE"_s).trimmed();
    const QString uf = texto(c, u"UF"_s).trimmed();
    // Without a UF there is no rule to check against; the save asks for the city first.
    if (ie.isEmpty() || uf.isEmpty()) {
        return true;
    }
    // An invalid IE is cleared before the message, so leaving the field again with it empty
    // passes.
    if (!IEValida(ie, uf)) {
        poe(c, u"IE"_s, QString());
        kit::TMensagens::MSG_Erro(u"Inscrião Estadual Inválida !"_s);
        edIE->setFocus();
        return false;
    }
    return true;
}

// Only while editing. The chosen city comes from the modal search, its UF and country from the
// data module's ibcGQuery when that is active, and the query is closed in every outcome. The
// fields are set under m_ocupado so the city-change handlers do not overwrite them. Destinations 1
// and 2 store city and UF only, and only while the address row is being edited.
void TfrmClientes::act_CidadesExecute(int destino)
{
    if (!EmEdicao()) {
        return;
    }
    const QString cidade = PesquisaModal([this] { return static_cast<QDialog*>(new TfrmPesquisaCidades(this)); });
    TDM_Cupom* dm = DM_Cupom();
    if (cidade.isEmpty()) {
        if (dm != nullptr) {
            dm->ibcGQuery().close();
        }
        return;
    }
    QString uf, pais;
    if (dm != nullptr && dm->ibcGQuery().isActive()) {
        uf = dm->ibcGQuery().fieldValue(u"UF"_s).toString();
        pais = dm->ibcGQuery().fieldValue(u"PAIS"_s).toString();
        dm->ibcGQuery().close();
    }
    m_ocupado = true;
    if (destino == 0) {
        poe(*m_destinat, u"CIDADE"_s, cidade);
        poe(*m_destinat, u"UF"_s, uf);
        poe(*m_destinat, u"PAIS"_s, pais);
    } else if (editando(*m_endCob)) {
        const QString suf = destino == 1 ? u"_DE_ENTREGA"_s : u"_DE_COBRANCA"_s;
        poe(*m_endCob, u"CIDADE"_s + suf, cidade);
        poe(*m_endCob, u"UF"_s + suf, uf);
    }
    m_ocupado = false;
}

void TfrmClientes::IncluiAutorizado()
{
    // Works on whichever set the grid shows, and only while the card is in edit.
    db::DataSet& a = autorizados();
    if (!EmEdicao() || !a.isActive()) {
        return;
    }
    // A name being typed is written into its row first, as Enter would.
    grAutorizados->commitEditor();
    // The row being edited is posted before a new one is appended; the new-row handler numbers it.
    a.checkBrowseMode();
    a.append();
    grAutorizados->setFocusedField(u"NOME"_s);
}

// A row still being inserted is dropped without asking. Otherwise, after a confirmation, a held
// person leaves the in-memory copy until Gravar, while a stored one is deleted through
// LockRecordII.
void TfrmClientes::ExcluiAutorizado()
{
    db::DataSet& a = autorizados();
    if (!EmEdicao() || !a.isActive() || a.isEmpty()) {
        return;
    }
    if (a.state() == db::DataSetState::Insert) {
        a.cancel();
        return;
    }
    // A declined deletion leaves the person where he was, with his number.
    if (!kit::TMensagens::MSG_Conf_Geral(u"Confirma Exclusão do Registro ?"_s)) {
        return;
    }
    a.checkBrowseMode();
    if (&a != m_aut.get()) {
        // The card's persons are in the window until Gravar.
        a.remove();
        return;
    }
    DM_Cupom()->LockRecordII(*m_aut, TTipoNaveg::tnDeletar);
}

bool TfrmClientes::eventFilter(QObject* watched, QEvent* event)
{
    // Only Insert with no modifier and Ctrl+Delete inside the grid are consumed; every other event
    // goes to the base form.
    if (event->type() == QEvent::KeyPress && grAutorizados != nullptr
        && (watched == grAutorizados || grAutorizados->isAncestorOf(qobject_cast<QWidget*>(watched)))) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Insert && tecla->modifiers() == Qt::NoModifier) {
            IncluiAutorizado();
            return true;
        }
        if (tecla->key() == Qt::Key_Delete && tecla->modifiers() == Qt::ControlModifier) {
            ExcluiAutorizado();
            return true;
        }
    }
    return kit::TfrmModelo::eventFilter(watched, event);
}

// Merges master and extra-info fields by name, the master first, so a name in both keeps the
// master's value. A table that is closed, or empty and not editing, adds nothing.
ValoresCliente TfrmClientes::valores() const
{
    ValoresCliente v;
    for (db::Table* t : {m_destinat.get(), m_info.get()}) {
        if (!t->isActive() || (t->isEmpty() && !t->isEditing())) {
            continue;
        }
        for (int i = 0; i < t->fieldCount(); ++i) {
            const QString nome = t->field(i).fieldName();
            if (!v.contains(nome)) {
                v.insert(nome, t->field(i).value());
            }
        }
    }
    return v;
}

void TfrmClientes::aplicaFalha(const FalhaGravacaoCliente& falha)
{
    if (falha.erro) {
        kit::TMensagens::MSG_Erro(falha.mensagem);
    } else {
        kit::TMensagens::MSG_Atencao(falha.mensagem);
    }
    if (!falha.limpa.isEmpty()) {
        // The column is cleared in the master when it has that field, otherwise in the extra-info
        // row.
        db::Table& t = m_destinat->findField(falha.limpa) != nullptr ? *m_destinat : *m_info;
        poe(t, falha.limpa, QString());
    }
    mostraDados(falha.pagina);
    if (QWidget* w = editor(falha.foco)) {
        w->setFocus();
    }
    // A save refused for the city opens the customer's city picker at once, then checks the IE now
    // that a UF may exist.
    if (falha.escolheCidade) {
        act_CidadesExecute(0);
        // With the city's UF known, the company's IE can be checked now.
        const QString uf = texto(*m_destinat, u"UF"_s).trimmed();
        const QString ie = texto(*m_destinat, u"IE"_s).trimmed();
        if (texto(*m_destinat, u"TIPO_PESSOA"_s) == u"JURIDICA"_s && !uf.isEmpty() && !ie.isEmpty() && !IEValida(ie, uf)) {
            poe(*m_destinat, u"IE"_s, QString());
            kit::TMensagens::MSG_Erro(u"Inscrião Estadual Inválida !"_s);
            cbTipoPessoa->setFocus();
        }
    }
}

// Posts everything in one transaction: pending stored persons, the master, the held persons
// reconciled against the snapshot, then each companion through GravaFichaDoCliente. On failure the
// error text is returned and each pending row is put back as it was, so the card stays editable.
// On success it leaves edit, finds the customer again by code and re-ranges.
bool TfrmClientes::gravaTudo(QString& erro)
{
    db::Table& c = *m_destinat;
    const QString codigo = texto(c, u"CODIGO"_s);
    // Tells GravaFichaDoCliente whether the customer was already stored or is new.
    const bool clienteGuardado = c.state() == db::DataSetState::Edit;
    QList<Pendente> pendentes;
    // Snapshots are taken before anything is posted; they are the state restaura goes back to.
    pendentes << guarda(c);
    for (db::Table* t : companheiras()) {
        pendentes << guarda(*t);
    }
    // The persons the card held go in with the customer, under its final code, and only they.
    db::DataSet* retidos = &autorizados() != m_aut.get() ? &autorizados() : nullptr;
    if (retidos != nullptr && editando(*retidos)) {
        // A held row left unchanged is cancelled, so an untouched appended row is not stored.
        if (retidos->isModified()) {
            retidos->post();
        } else {
            retidos->cancel();
        }
    }
    bool gravouAutorizados = false;
    m_ocupado = true;
    try {
        db::TransactionGuard transacao(TDados::conexao());
        // Stored persons being edited directly are posted first.
        if (editando(*m_aut)) {
            m_aut->post();
        }
        c.post();
        if (retidos != nullptr) {
            // New persons are added, changed ones written, and the stored ones the card dropped
            // deleted; a person left as it was is not touched.
            QSet<qint64> mantidos;
            for (retidos->first(); !retidos->eof(); retidos->next()) {
                QVariantList valores;
                for (int i = 0; i < retidos->fieldCount(); ++i) {
                    valores << retidos->field(i).value();
                }
                const QVariant id = retidos->fieldValue(u"ID"_s);
                // Only rows copied from storage are in the snapshot; rows added on the card have
                // no ID there.
                const bool guardado = !id.isNull() && m_autGuardados.contains(id.toLongLong());
                if (guardado) {
                    mantidos.insert(id.toLongLong());
                    // The whole row, ID and CODIGO included, is compared with its snapshot; for
                    // example a person whose name alone changed is written, one left as it was is
                    // skipped.
                    if (valores == m_autGuardados.value(id.toLongLong())) {
                        continue;
                    }
                }
                gravouAutorizados = true;
                if (guardado && m_aut->locate(u"ID"_s, id)) {
                    m_aut->edit();
                } else {
                    m_aut->append();
                }
                for (int i = 0; i < retidos->fieldCount(); ++i) {
                    const db::Field& campo = retidos->field(i);
                    const QString nome = campo.fieldName();
                    if (nome == u"ID"_s) {
                        continue;
                    }
                    // CODIGO is replaced by the customer's final code, which differs from the held
                    // one when the save loop assigned a fresh code.
                    const QVariant v = nome == u"CODIGO"_s ? QVariant(codigo) : campo.value();
                    if (m_aut->fieldValue(nome) != v) {
                        poe(*m_aut, nome, v);
                    }
                }
                m_aut->post();
            }
            // Snapshot IDs not met among the held rows were dropped on the card and are deleted
            // directly by ID.
            for (auto it = m_autGuardados.cbegin(); it != m_autGuardados.cend(); ++it) {
                if (mantidos.contains(it.key())) {
                    continue;
                }
                gravouAutorizados = true;
                db::Query apaga(TDados::conexao(), u"DELETE FROM CAD_DESTAUT WHERE (CAD_DESTAUT.ID = :pID)"_s);
                apaga.setParam(u"pID"_s, it.key());
                apaga.execSql();
            }
        }
        for (db::Table* t : companheiras()) {
            if (!editando(*t)) {
                continue;
            }
            if (t == m_obs.get()) {
                // The observations row carries the master's TIPO and fantasy name too.
                poe(*t, u"TIPO"_s, texto(c, u"TIPO"_s));
                poe(*t, u"NOME_FANTASIA_EMITDEST"_s, texto(c, u"NOME_FANTASIA_EMITDEST"_s));
            }
            kit::GravaFichaDoCliente(*t, u"CODIGO"_s, codigo, clienteGuardado, {u"ID"_s}, [](db::Table& linha) {
                return DM_Cupom()->LockRecordII(linha, TTipoNaveg::tnEditar, false);
            });
        }
        // The commit comes only after every step, so a failure anywhere rolls all of it back
        // through the guard.
        transacao.commit();
    } catch (const std::exception& e) {
        erro = mensagemDe(e);
        if (gravouAutorizados) {
            // The rows the rolled back save appended are not in the table.
            try {
                if (editando(*m_aut)) {
                    m_aut->cancel();
                }
                m_aut->refresh();
            } catch (const std::exception&) {
            }
        }
        // Each restore is tried on its own, so one that fails does not stop the others.
        for (const Pendente& p : pendentes) {
            try {
                restaura(p);
            } catch (const std::exception&) {
            }
        }
        m_ocupado = false;
        return false;
    }
    m_ocupado = false;
    // After success the held copy is dropped and the companions are re-ranged from scratch; the
    // persons table is refreshed only when rows were written or deleted.
    retemAutorizados(false);
    m_codigoCompanheiras.clear();
    c.locate(u"CODIGO"_s, QVariant(codigo));
    seguemCliente();
    if (gravouAutorizados) {
        m_aut->refresh();
    }
    return true;
}

void TfrmClientes::actGravarExecute()
{
    // Editors write their text into their fields first, and the persons grid its open cell.
    ui::updateRecord(this);
    grAutorizados->commitEditor();
    db::Table& c = *m_destinat;
    if (!editando(c)) {
        return;
    }
    // The field holding the cursor is settled as leaving it would: a refusal stops the save, and
    // a typed code that brought another customer into edit leaves it on screen unsaved.
    const db::DataSetState estadoAntes = c.state();
    if (!SaiCampoEmFoco() || !editando(c) || c.state() != estadoAntes) {
        return;
    }
    // A code typed but never settled by its field's exit (the cursor went to another window and
    // came back into another field) is settled now; when that refuses it or puts another row on
    // the card, nothing is stored.
    if (c.state() == db::DataSetState::Insert && texto(c, u"CODIGO"_s) != m_codigoAcertado) {
        m_codigoTrocouLinha = false;
        if (!cxdbedt_CodigoExit() || m_codigoTrocouLinha || !editando(c)) {
            dsCadastroStateChange();
            return;
        }
    }
    // The document is settled too: with one customer per document (UTILIZA_CGC_CLIENTE "S"),
    // another customer's document brings that customer up instead of a second one being stored.
    if (c.state() == db::DataSetState::Insert && !SoDigitos(texto(c, u"CGC"_s)).isEmpty()) {
        if (!cxdbmask_CGCExit() || !editando(c) || c.state() != estadoAntes) {
            dsCadastroStateChange();
            return;
        }
    }
    // A natural person's IE is forced to "ISENTO" here too, for a type changed without leaving its
    // field.
    if (texto(c, u"TIPO_PESSOA"_s) == u"FISICA"_s && texto(c, u"IE"_s) != u"ISENTO"_s) {
        poe(c, u"IE"_s, u"ISENTO"_s);
    }
    const bool socios = Parametros().INFORMA_DADOS_SOCIO == u"S"_s;
    // The field rules are checked on the merged master and extra-info values; a failure is shown,
    // cleared, focused, and nothing is saved.
    if (const auto falha = ChecaGravacaoCliente(valores(), Sys().Sys_Cod_Cliente, socios)) {
        aplicaFalha(*falha);
        return;
    }
    const QDateTime agora = os::Clock::now();
    poe(c, u"DATA_DA_MANUTENCAO"_s, agora.date());
    poe(c, u"HORA_DA_MANUTENCAO"_s, agora.toString(u"hh:mm"_s));
    // Only leading spaces are stripped from string fields; trailing ones stay, so "  JOSE "
    // becomes "JOSE ".
    for (int i = 0; i < c.fieldCount(); ++i) {
        db::Field& campo = c.field(i);
        if (campo.dataType() == db::FieldType::String && !campo.isNull()) {
            const QString v = campo.value().toString();
            qsizetype n = 0;
            while (n < v.size() && v.at(n) == u' ') {
                ++n;
            }
            if (n > 0) {
                campo.setValue(v.mid(n));
            }
        }
    }
    // Counts codes found taken in a row; after six the user is asked to go on, a refusal ends with
    // an error message, and an acceptance allows six more.
    int falhas = 0;
    for (;;) {
        if (falhas >= 6) {
            if (!kit::TMensagens::MSG_Conf_Geral(u"O registro não foi salvo\r\nTentar salva-lo novamente ?"_s)) {
                kit::TMensagens::MSG_Erro(u"O registro não foi salvo !"_s);
                break;
            }
            falhas = 0;
        }
        // A new customer whose code another one holds (any representative) takes a fresh code.
        if (c.state() == db::DataSetState::Insert && TCodCliente::CodigoEmUso(texto(c, u"CODIGO"_s))) {
            ui::WaitCursor ampulheta;
            dxRibbonStatusBar->setPanelText(2 < dxRibbonStatusBar->panelCount() ? 2 : 0,
                                            u"Aguarde, Buscando Código"_s);
            os::Clock::waitProcessingEvents(100);
            ++falhas;
            ProximoCodigo = TCodCliente::Proximo_Codigo_Subtrair();
            dxRibbonStatusBar->setPanelText(2 < dxRibbonStatusBar->panelCount() ? 2 : 0, QString());
            if (ProximoCodigo.isEmpty()) {
                break;
            }
            poe(c, u"CODIGO"_s, FormataTexto(ProximoCodigo, 4, u'N'));
            continue;
        }
        QString erro;
        // Only one save is tried; a failure is reported with its error text and the loop ends
        // either way.
        if (!gravaTudo(erro)) {
            kit::TMensagens::MSG_Erro(u"Não foi possível salvar as alterações !\n"_s + erro);
        }
        break;
    }
    mostraDados(PaginaCliente::Dados);
    habilitaTipoECgc(true);
    cxdbedt_Codigo->setEnabled(true);
    if (EmEdicao()) {
        cbTipoPessoa->setFocus();
    }
    dsCadastroStateChange();
}

void TfrmClientes::actDesfazerExecute()
{
    // The persons the card held go with it: nothing was stored (a new customer's code may be
    // another customer's by now; a stored customer keeps its persons as they were).
    retemAutorizados(false);
    cancelaTudo();
    m_codigoCompanheiras.clear();
    seguemCliente();
    for (db::Table* t : todasAsCompanheiras()) {
        // Refreshing drops any change that reached the companions or the persons table.
        t->refresh();
    }
    habilitaTipoECgc(true);
    cxdbedt_Codigo->setEnabled(true);
    mostraPagina(0);
    dsCadastroStateChange();
}

void TfrmClientes::actExcluirExecute()
{
    db::Table& c = *m_destinat;
    // Same conditions as the enabled state of Excluir, checked again because the action can be
    // triggered in other ways.
    if (c.isEmpty() || EmEdicao() || texto(c, u"TELEX"_s) != u"N"_s) {
        return;
    }
    if (!kit::TMensagens::MSG_Conf_Geral(u"Deseja excluir o registro?"_s)) {
        return;
    }
    // The master row is removed and each companion table's rows for this code are deleted in one
    // transaction; a failure rolls all of it back and shows its text. The list is refreshed and
    // re-ranged in either case.
    Codigo_Cliente = texto(c, u"CODIGO"_s);
    QString erro;
    m_ocupado = true;
    try {
        db::TransactionGuard transacao(TDados::conexao());
        c.remove();
        for (const char* tabela : {"CAD_DESTOBS", "CAD_FICHACLI", "CAD_DESTMSG", "CAD_DESTAUT", "CAD_END_COB", "CAD_DESTINFO"}) {
            const QString nome = QString::fromLatin1(tabela);
            db::Query apaga(TDados::conexao(),
                            u"DELETE FROM "_s + nome + u" WHERE ("_s + nome + u".CODIGO = :pCODIGO)"_s);
            apaga.setParam(u"pCODIGO"_s, Codigo_Cliente);
            apaga.execSql();
        }
        transacao.commit();
    } catch (const std::exception& e) {
        erro = mensagemDe(e);
    }
    m_ocupado = false;
    if (!erro.isEmpty()) {
        kit::TMensagens::MSG_Erro(u"Não foi possível excluir o registro !\n"_s + erro);
    }
    c.refresh();
    m_codigoCompanheiras.clear();
    seguemCliente();
    dsCadastroDataChange();
}

void TfrmClientes::actLocalizarExecute()
{
    // A code from the search that is found in the master list opens the card on it; otherwise the
    // list stays as it was.
    const QString codigo = PesquisaModal([this] { return static_cast<QDialog*>(new TfrmPesquisaCliente(this)); });
    if (!codigo.isEmpty() && m_destinat->locate(u"CODIGO"_s, QVariant(codigo))) {
        mostraPagina(1);
    }
}

} // namespace quintor
