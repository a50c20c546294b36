/*
 * Implements the client registration on the kit's record template. The constructor opens the
 * client table and its detail tables in TDm and builds four tabs of editors bound to them. It also
 * hooks field-change, new-record and scroll handlers, keeping their ids so the destructor can
 * remove them. Scrolling ranges the detail tables to the shown client (seguemCliente). Novo and
 * Alterar put the details in edit (editaDetalhes) and copy the authorised persons into an
 * in-memory set (retemAutorizados). Gravar stores that set, the details and the client row in one
 * N_CADASTRO transaction. The m_saindo flag, raised around the window's own cancels, appends and
 * city picks, stops the handlers from reacting to those changes. Field exits pass through saida,
 * which may refuse a value or switch the card to another client.
 */
#include "sarvel/core/UClientes.h"

#include "kit/FichaDoCliente.h"
#include "kit/EditoresFicha.h"
#include "kit/UMensagensTolm.h"
#include "kit/ValidaIE.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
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
#include "platform/ui/ModalRunner.h"
#include "sarvel/core/TDados.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/UCidades.h"
#include "sarvel/core/UDm.h"
#include "sarvel/core/UGeraCodigo.h"
#include "sarvel/core/UPesquisaCliente.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include <QDialog>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

// A typed code padded to four characters with zeros: a number on its left; a code that begins
// with a letter after the letter, so that it stays a letter followed by three digits.
QString codigoCompleto(const QString& digitado)
{
    // Examples: "A12" becomes "A" followed by "12" padded to three, giving "A012"; "7" becomes
    // "0007". A four-character code that starts with a letter goes through the general padding
    // unchanged in length.
    if (!digitado.isEmpty() && digitado.at(0).isLetter() && digitado.size() < 4) {
        return digitado.left(1) + FormataTexto(digitado.mid(1), 3, u"N"_s);
    }
    return FormataTexto(digitado, 4, u"N"_s);
}

// Short names for the kit's shared editor helpers: poe writes a column, texto reads one as text
// and editando tells whether a set is in edit.
const QString& kMascaraCpf = kit::EditoresFicha::MascaraCpf;
const QString& kMascaraCnpj = kit::EditoresFicha::MascaraCnpj;
constexpr auto& poe = kit::EditoresFicha::poe;
constexpr auto& texto = kit::EditoresFicha::textoDe;
constexpr auto& editando = kit::EditoresFicha::editando;
// A text that holds only the literals of its mask, or nothing, or zeros, counts as empty/zero.
bool soDigitosZeroOuVazio(const QString& valor, bool& vazio)
{
    // Only the digits are kept. "000.000.000-00" gives all zeros, so the function returns true
    // with vazio false; a mask with no digits typed gives vazio true and also returns true.
    QString digitos;
    for (const QChar c : valor) {
        if (c.isDigit()) {
            digitos += c;
        }
    }
    // An empty text also returns true, so callers that need to tell "nothing typed" from "zeros"
    // read vazio rather than the result.
    vazio = digitos.isEmpty();
    for (const QChar c : digitos) {
        if (c != u'0') {
            return false;
        }
    }
    return true;
}

// Puts the keyboard back on a refused editor after its message. While the message was up the
// window was inactive; when it is active again the child window hands the keyboard to the control
// the Enter was moving to, so the editor takes it back once that activation has run.
class RetomaFoco : public QObject
{
public:
    // The filter is parented to the editor, so it is deleted with it; the QPointer notices when
    // the editor is gone.
    explicit RetomaFoco(QWidget* editor) : QObject(editor), m_editor(editor) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The focus is set one event-loop turn later, after the activation has handed the keyboard
        // elsewhere. The filter deletes itself after the first activation, and returning false
        // lets the activation proceed.
        if (event->type() == QEvent::WindowActivate) {
            QPointer<QWidget> editor = m_editor;
            // With the editor as the timer's context, the call is dropped if the editor was
            // deleted meanwhile; the check inside covers a disabled or hidden editor.
            QTimer::singleShot(0, editor, [editor] {
                if (editor && editor->isEnabled() && editor->isVisible()) {
                    editor->setFocus();
                }
            });
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_editor;
};

void retomaFoco(QWidget* editor)
{
    // When the window is still active, no reactivation will come, so the focus is set at once.
    if (editor->isActiveWindow()) {
        editor->setFocus();
        return;
    }
    // The filter goes on the top-level window because that is what receives WindowActivate.
    editor->window()->installEventFilter(new RetomaFoco(editor));
}

// A column of labelled rows at the top of its space: the rows keep their own height.
QVBoxLayout* coluna(QFormLayout* linhas)
{
    // The stretch below the rows pushes them to the top of the column.
    auto* v = new QVBoxLayout;
    v->addLayout(linhas);
    v->addStretch(1);
    return v;
}

// A classification list: the client's code column, its description column, and the list table's
// key and description.
struct Classificacao
{
    const char* rotulo;
    const char* campoCodigo;
    const char* campoDescricao;
    // A pointer to a TDm member, so the list table is read from the current Dm each time it is
    // used rather than captured at start-up.
    db::Table* TDm::*lista;
    const char* chave;
    const char* descricao;
};

// Redespacho shares the transport list with Transportadora but fills its own pair of client
// columns.
const Classificacao kClassificacoes[] = {
    {"Área", "Codigo da Area", "Descricao da Area", &TDm::tbArea, "Codigo da Area", "Descricao da Area"},
    {"Rota", "Codigo da Rota", "Descricao da Rota", &TDm::tbRota, "Codigo da Rota", "Descricao da Rota"},
    {"Cobrador", "Codigo do Cobrador", "Descricao do Cobrador", &TDm::tbCobrador, "Codigo do Cobrador",
     "Descricao do Cobrador"},
    {"Representante", "Codigo do Representante", "Nome Fantasia Represent", &TDm::tbRepresent,
     "Codigo do Representante", "Nome Fantasia Represent"},
    {"Atividade", "Codigo Atividade", "Descricao Atividade", &TDm::tbAtividade, "Codigo Atividade",
     "Descricao Atividade"},
    {"Transportadora", "Codigo da Transportadora", "Nome Fantasia Transport", &TDm::tbTransport,
     "Codigo da Transportadora", "Nome Fantasia Transport"},
    {"Redespacho", "Codigo Transp_Redespacho", "Nome Fantasia Redespacho", &TDm::tbTransport,
     "Codigo da Transportadora", "Nome Fantasia Transport"},
    {"Centro de Custo", "Codigo CCusto", "Descricao CCusto", &TDm::tbCCusto, "Codigo CCusto", "Descricao CCusto"},
};

} // namespace

TfrmClientes::TfrmClientes(QWidget* parent)
    : kit::TfrmModelo(parent)
{
    setObjectName(u"frmClientes"_s);
    SetTitulo(u"Cadastro de Clientes"_s);
    db::Table& c = *Dm->tbDestinat;
    // Each table is opened only when closed. FormClose later closes the client and its detail
    // tables, but not the city, state and classification lists.
    for (db::Table* t : {Dm->tbDestinat, Dm->tbFichaCli, Dm->tbCidades, Dm->tbEstados, Dm->tbEndCob, Dm->tbDestAut,
                         Dm->tbDestInfo, Dm->tbDestMsg, Dm->tbDestObs, Dm->tbCCusto, Dm->tbAtividade, Dm->tbArea,
                         Dm->tbRota, Dm->tbCobrador, Dm->tbRepresent, Dm->tbTransport}) {
        if (!t->isActive()) {
            t->open();
        }
    }
    // The persons table is indexed on code and sequence, so seguemCliente's range on the code
    // alone selects one client's persons in sequence order.
    Dm->tbDestAut->setIndexFieldNames(u"Codigo;Sequencia"_s);

    auto* pagina = new QVBoxLayout(cxtsDados);
    cxPaginas = new QTabWidget(cxtsDados);
    cxPaginas->setObjectName(u"cxPaginas"_s);
    pagina->addWidget(cxPaginas);

    // Editors of one table on one form layout; text in capitals unless said otherwise.
    kit::EditoresFicha editores;
    // Builds one row with a city lookup and a "..." button. destino is 0 for the client's city, 1
    // for delivery and 2 for billing, and it is passed through to EscolheCidade.
    auto cidadeEm = [this](QWidget* dono, QFormLayout* f, db::Table* t, const QString& campo, const QString& rotulo,
                           const QString& nome, QPushButton*& botao, int destino) {
        auto* linha = new QWidget(dono);
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        auto* cb = new ui::DBLookupComboBox(linha);
        cb->setObjectName(nome);
        cb->setDataField(t, campo);
        cb->setListSource(Dm->tbCidades, u"Cidade"_s, u"Cidade;UF"_s);
        h->addWidget(cb, 1);
        botao = new QPushButton(u"..."_s, linha);
        botao->setObjectName(nome + u"Botao"_s);
        botao->setToolTip(u"Escolher a cidade no cadastro de cidades (F1)"_s);
        // Enter walks the card without stopping on the button; F1 in the list opens the window.
        botao->setFocusPolicy(Qt::NoFocus);
        cb->installEventFilter(this);
        // The inner widgets are filtered too, so F1 is caught whichever part of the combo holds
        // the focus; only the children that exist at this point get the filter.
        for (QWidget* w : cb->findChildren<QWidget*>()) {
            w->installEventFilter(this);
        }
        h->addWidget(botao);
        connect(botao, &QPushButton::clicked, this, [this, destino] { EscolheCidade(destino); });
        f->addRow(rotulo, linha);
        return cb;
    };

    // --- Dados Pessoais ------------------------------------------------------------------------
    auto* pessoais = new QWidget;
    auto* gPessoais = new QHBoxLayout(pessoais);
    // Three columns, so that the card fits the main window's client area without scrolling.
    auto* f = new QFormLayout;
    auto* f2 = new QFormLayout;
    auto* f2b = new QFormLayout;
    // Column widths are weighted 4:3:3, so the first column, with the longest names and addresses,
    // gets the most room.
    gPessoais->addLayout(coluna(f), 4);
    gPessoais->addLayout(coluna(f2), 3);
    gPessoais->addLayout(coluna(f2b), 3);
    edCodigo = editores.texto(pessoais, f, &c, u"Codigo"_s, u"Código"_s, u"edCodigo"_s);
    // Four characters at most, and the validator admits a letter or digit followed by up to three
    // digits: "A123" and "0012" pass, "AB" does not.
    edCodigo->setMaxLength(4);
    // A letter or digit followed by three digits.
    edCodigo->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[a-zA-Z0-9][0-9]{0,3}"_s), edCodigo));
    cbTipoPessoa = editores.lista(pessoais, f, &c, u"Tipo Pessoa"_s, u"Tipo Pessoa"_s, u"cbTipoPessoa"_s,
                           {u"FISICA"_s, u"JURIDICA"_s});
    // The mask starts as CPF; ajustaMascaraCgc swaps it whenever the person type changes.
    edCgc = editores.mascara(pessoais, f, &c, u"CGC"_s, u"CPF/CNPJ"_s, u"edCgc"_s, kMascaraCpf);
    edRazao = editores.texto(pessoais, f, &c, u"Razao Social"_s, u"Razão Social"_s, u"edRazao"_s);
    edFantasia = editores.texto(pessoais, f, &c, u"Nome Fantasia EmitDest"_s, u"Nome Fantasia"_s, u"edFantasia"_s);
    edEndereco = editores.texto(pessoais, f, &c, u"Endereco"_s, u"Endereço"_s, u"edEndereco"_s);
    edBairro = editores.texto(pessoais, f, &c, u"Bairro"_s, u"Bairro"_s, u"edBairro"_s);
    edCep = editores.mascara(pessoais, f, &c, u"CEP"_s, u"CEP"_s, u"edCep"_s, kit::EditoresFicha::MascaraCep);
    cbCidade = cidadeEm(pessoais, f, &c, u"Cidade"_s, u"Cidade"_s, u"cbCidade"_s, btCidade, 0);
    lbUF = editores.rotulo(pessoais, f, &c, u"UF"_s, u"UF"_s);
    editores.rotulo(pessoais, f, &c, u"Pais"_s, u"País"_s);
    edTelefone = editores.mascara(pessoais, f2, &c, u"Telefone"_s, u"Telefone"_s, u"edTelefone"_s, kit::EditoresFicha::MascaraTelefone);
    edFax = editores.mascara(pessoais, f2, &c, u"Fax"_s, u"Fax"_s, u"edFax"_s, kit::EditoresFicha::MascaraTelefone);
    edCelular = editores.mascara(pessoais, f2, &c, u"Celular"_s, u"Celular"_s, u"edCelular"_s, kit::EditoresFicha::MascaraCelular);
    edIE = editores.texto(pessoais, f2, &c, u"IE"_s, u"Inscrição Estadual"_s, u"edIE"_s);
    editores.texto(pessoais, f2, &c, u"IM"_s, u"Inscrição Municipal"_s, u"edIM"_s);
    editores.texto(pessoais, f2, &c, u"RG"_s, u"RG"_s, u"edRG"_s);
    editores.texto(pessoais, f2, &c, u"NIRE"_s, u"NIRE"_s, u"edNIRE"_s);
    // The trailing false leaves the e-mail and the web page as typed instead of in capitals.
    editores.texto(pessoais, f2, &c, u"Endereco_Eletronico"_s, u"E-mail"_s, u"edEmail"_s, false);
    editores.texto(pessoais, f2, &c, u"Pagina_Web"_s, u"Página Web"_s, u"edPaginaWeb"_s, false);
    editores.texto(pessoais, f2, &c, u"Contato"_s, u"Contato"_s, u"edContato"_s);
    editores.data(pessoais, f2b, &c, u"Data_Cadastro"_s, u"Data do Cadastro"_s);
    editores.rotulo(pessoais, f2b, &c, u"Inativo"_s, u"Inativo"_s);
    editores.lista(pessoais, f2b, &c, u"Tipo Assistencia"_s, u"Tipo Assistência"_s, u"cbTipoAssistencia"_s,
            {u"EVENTUAL"_s, u"CONTRATUAL"_s});
    editores.lista(pessoais, f2b, &c, u"Consumidor Final"_s, u"Consumidor Final"_s, u"cbConsumidorFinal"_s, {u"S"_s, u"N"_s});
    editores.rotulo(pessoais, f2b, &c, u"Situacao do Cliente"_s, u"Situação do Cliente"_s);
    editores.texto(pessoais, f2b, &c, u"Km Frete"_s, u"Km Frete"_s, u"edKmFrete"_s)->setKind(ui::NumericKind::whole());
    editores.valor(pessoais, f2b, &c, u"Taxa_Desconto Permitido"_s, u"% Desconto Permitido"_s, ui::NumericKind::rate());
    editores.texto(pessoais, f2b, &c, u"Conta Contabil"_s, u"Conta Contábil"_s, u"edContaContabil"_s);
    cbRegime = editores.lista(pessoais, f2b, &c, u"Regime_Tributario"_s, u"Regime Tributário"_s, u"cbRegime"_s,
                       {u"SIMPLES NACIONAL"_s, u"SIMPLES NAC. ESRB"_s, u"OUTROS"_s});
    auto* obs = new ui::DBMemo(pessoais);
    obs->setObjectName(u"mmObservacoes"_s);
    // The observation is stored in tbDestObs, a detail table, so it is ranged, locked and saved
    // with the other details and not with the client row.
    obs->setDataField(Dm->tbDestObs, u"Observacoes"_s);
    obs->setMaximumHeight(70);
    f2b->addRow(u"Observação"_s, obs);
    cxPaginas->addTab(pessoais, u"Dados &Pessoais"_s);

    // --- Complementos 1 ------------------------------------------------------------------------
    auto* comp1 = new QWidget;
    auto* v1 = new QHBoxLayout(comp1);
    gbFinanceiro = new QGroupBox(u"Financeiro"_s, comp1);
    gbFinanceiro->setObjectName(u"gbFinanceiro"_s);
    // Purchases on the left, credit and delays on the right.
    auto* hf = new QHBoxLayout(gbFinanceiro);
    auto* ff = new QFormLayout;
    auto* ffb = new QFormLayout;
    hf->addLayout(coluna(ff), 1);
    hf->addLayout(coluna(ffb), 1);
    // The credit fields live in tbFichaCli; dsCadastroStateChange enables this group only for user
    // levels S and E.
    db::Table* ficha = Dm->tbFichaCli;
    editores.data(gbFinanceiro, ff, ficha, u"Data da Primeira Compra"_s, u"Primeira Compra"_s);
    editores.valor(gbFinanceiro, ff, ficha, u"Valor da Primeira Compra"_s, u"Valor"_s);
    editores.data(gbFinanceiro, ff, ficha, u"Data da Ultima Compra"_s, u"Última Compra"_s);
    editores.valor(gbFinanceiro, ff, ficha, u"Valor da Ultima Compra"_s, u"Valor"_s);
    editores.data(gbFinanceiro, ff, ficha, u"Data da Maior Fatura"_s, u"Maior Compra"_s);
    editores.valor(gbFinanceiro, ff, ficha, u"Maior Fatura"_s, u"Valor"_s);
    editores.valor(gbFinanceiro, ffb, ficha, u"Limite de Credito"_s, u"Limite de Crédito"_s);
    editores.texto(gbFinanceiro, ffb, ficha, u"Maximo Dias Atraso"_s, u"Máximo Dias Atraso"_s, u"edMaximoAtraso"_s)->setKind(ui::NumericKind::whole());
    editores.texto(gbFinanceiro, ffb, ficha, u"Maior Atraso"_s, u"Maior Atraso (dias)"_s, u"edMaiorAtraso"_s)->setKind(ui::NumericKind::whole());
    editores.data(gbFinanceiro, ffb, ficha, u"Data do Maior Atraso"_s, u"Data do Maior Atraso"_s);
    editores.valor(gbFinanceiro, ffb, ficha, u"Valor do Maior Atraso"_s, u"Valor do Maior Atraso"_s);
    editores.texto(gbFinanceiro, ffb, ficha, u"Numero de Atrasos"_s, u"Número de Atrasos"_s, u"edNumeroAtrasos"_s)->setKind(ui::NumericKind::whole());
    // The sale-time note under the credit group, the classification lists beside them.
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(gbFinanceiro);
    v1->addLayout(esquerda, 1);
    auto* direita = new QVBoxLayout;
    auto* gbClassificacao = new QGroupBox(u"Classificação"_s, comp1);
    auto* fc = new QFormLayout(gbClassificacao);
    for (const Classificacao& cl : kClassificacoes) {
        auto* cb = new ui::DBLookupComboBox(gbClassificacao);
        // Each combo is named "cb" plus its code column without spaces; for example, "Codigo da
        // Area" gives "cbCodigodaArea".
        cb->setObjectName(u"cb"_s + QString::fromLatin1(cl.campoCodigo).remove(u' '));
        cb->setDataField(&c, QString::fromLatin1(cl.campoCodigo));
        // The list is keyed on the list table's code and shows its description first, then the
        // code.
        cb->setListSource(Dm->*cl.lista, QString::fromLatin1(cl.chave),
                          QString::fromLatin1(cl.descricao) + u';' + QString::fromLatin1(cl.chave));
        fc->addRow(QString::fromUtf8(cl.rotulo), cb);
        // The client keeps the chosen row's description beside its code.
        const int id = c.onFieldChange(QString::fromLatin1(cl.campoCodigo), [cl](db::Field& campo) {
            db::Table& cliente = *Dm->tbDestinat;
            if (!editando(cliente)) {
                return;
            }
            const QVariant descricao = (Dm->*cl.lista)
                                           ->lookupValue(QString::fromLatin1(cl.chave), {campo.value()},
                                                         QString::fromLatin1(cl.descricao));
            poe(cliente, QString::fromLatin1(cl.campoDescricao), descricao.isValid() ? descricao : QVariant());
        });
        // The table and handler id are kept so the destructor can unhook this handler.
        m_avisos.emplace_back(&c, id);
    }
    direita->addWidget(gbClassificacao);
    direita->addStretch(1);
    auto* gbMsg = new QGroupBox(u"Observação para Venda"_s, comp1);
    auto* vm = new QVBoxLayout(gbMsg);
    auto* msg = new ui::DBMemo(gbMsg);
    msg->setObjectName(u"mmObservacaoVenda"_s);
    msg->setDataField(Dm->tbDestMsg, u"Observacoes"_s);
    vm->addWidget(msg);
    // The sale-time note goes into the left column under the credit group, with stretch 1, so it
    // takes the remaining height.
    esquerda->addWidget(gbMsg, 1);
    v1->addLayout(direita, 1);
    cxPaginas->addTab(comp1, u"Complementos &1"_s);

    // --- Complementos 2 ------------------------------------------------------------------------
    auto* comp2 = new QWidget;
    auto* v2 = new QVBoxLayout(comp2);
    auto* enderecos = new QHBoxLayout;
    db::Table* end = Dm->tbEndCob;
    auto* gbEntrega = new QGroupBox(u"Endereço de Entrega"_s, comp2);
    auto* fe = new QFormLayout(gbEntrega);
    edEnderecoEntrega = editores.texto(gbEntrega, fe, end, u"Endereco de Entrega"_s, u"Endereço"_s, u"edEnderecoEntrega"_s);
    editores.texto(gbEntrega, fe, end, u"Bairro de Entrega"_s, u"Bairro"_s, u"edBairroEntrega"_s);
    editores.mascara(gbEntrega, fe, end, u"CEP de Entrega"_s, u"CEP"_s, u"edCepEntrega"_s, kit::EditoresFicha::MascaraCep);
    cbCidadeEntrega = cidadeEm(gbEntrega, fe, end, u"Cidade de Entrega"_s, u"Cidade"_s, u"cbCidadeEntrega"_s,
                               btCidadeEntrega, 1);
    editores.rotulo(gbEntrega, fe, end, u"UF de Entrega"_s, u"UF"_s);
    enderecos->addWidget(gbEntrega);
    auto* gbCobranca = new QGroupBox(u"Endereço de Cobrança"_s, comp2);
    auto* fb = new QFormLayout(gbCobranca);
    edEnderecoCobranca = editores.texto(gbCobranca, fb, end, u"Endereco de Cobranca"_s, u"Endereço"_s, u"edEnderecoCobranca"_s);
    editores.texto(gbCobranca, fb, end, u"Bairro de Cobranca"_s, u"Bairro"_s, u"edBairroCobranca"_s);
    editores.mascara(gbCobranca, fb, end, u"CEP de Cobranca"_s, u"CEP"_s, u"edCepCobranca"_s, kit::EditoresFicha::MascaraCep);
    cbCidadeCobranca = cidadeEm(gbCobranca, fb, end, u"Cidade de Cobranca"_s, u"Cidade"_s, u"cbCidadeCobranca"_s,
                                btCidadeCobranca, 2);
    editores.rotulo(gbCobranca, fb, end, u"UF de Cobranca"_s, u"UF"_s);
    enderecos->addWidget(gbCobranca);
    v2->addLayout(enderecos);
    auto* gbAutorizados = new QGroupBox(u"Relação de Autorizados (Ins inclui, Ctrl+Del exclui)"_s, comp2);
    auto* va = new QVBoxLayout(gbAutorizados);
    grAutorizados = new ui::DBGrid(gbAutorizados);
    grAutorizados->setObjectName(u"grAutorizados"_s);
    // The grid shows the stored persons until retemAutorizados swaps it to the in-memory copy.
    mostraAutorizados(Dm->tbDestAut);
    // The grid is read-only until the card enters edit; dsCadastroStateChange switches it.
    grAutorizados->setEditable(false);
    // The grid and its inner widgets are filtered so Ins and Ctrl+Del reach IncluiAutorizado and
    // ExcluiAutorizado.
    grAutorizados->installEventFilter(this);
    for (QWidget* w : grAutorizados->findChildren<QWidget*>()) {
        w->installEventFilter(this);
    }
    va->addWidget(grAutorizados);
    v2->addWidget(gbAutorizados, 1);
    cxPaginas->addTab(comp2, u"Complementos &2"_s);
    // A row appended straight into the persons table gets the next sequence from the database, not
    // from the ranged table. Stored sequences 1, 2 and 5 give 6; none gives a null max, and the
    // row gets 1.
    const int idAut = Dm->tbDestAut->onNewRecord.add([this](db::DataSet& autorizados) {
        // The next sequence of the client's authorised persons.
        int seq = 1;
        const QString codigo = texto(*Dm->tbDestinat, u"Codigo"_s);
        TDados ultimo(TPathDirBDE::N_CADASTRO,
                      u"select max(a.\"Sequencia\") from \":N_CADASTRO:DestAut\" a where a.\"Codigo\" = :pCodigo"_s,
                      {{u"pCodigo"_s, codigo}});
        db::Query& q = ultimo.GetDados();
        if (q.isActive() && !q.isEmpty() && !q.field(0).isNull()) {
            seq = q.field(0).value().toInt() + 1;
        }
        autorizados.fieldByName(u"Codigo"_s).setValue(codigo);
        autorizados.fieldByName(u"Sequencia"_s).setValue(seq);
    });
    m_idNovoAutorizado = idAut;

    // --- Complementos 3 ------------------------------------------------------------------------
    auto* comp3 = new QWidget;
    auto* h3 = new QHBoxLayout(comp3);
    auto* f3 = new QFormLayout;
    auto* f4 = new QFormLayout;
    h3->addLayout(coluna(f3), 1);
    h3->addLayout(coluna(f4), 1);
    db::Table* info = Dm->tbDestInfo;
    edReferencia1 = editores.texto(comp3, f3, info, u"Referencia Comercial 1"_s, u"Referência Comercial 1"_s, u"edReferencia1"_s);
    editores.mascara(comp3, f3, info, u"Telefone Referencia 1"_s, u"Telefone"_s, u"edTelRef1"_s, kit::EditoresFicha::MascaraTelefone);
    edReferencia2 = editores.texto(comp3, f3, info, u"Referencia Comercial 2"_s, u"Referência Comercial 2"_s, u"edReferencia2"_s);
    editores.mascara(comp3, f3, info, u"Telefone Referencia 2"_s, u"Telefone"_s, u"edTelRef2"_s, kit::EditoresFicha::MascaraTelefone);
    edReferencia3 = editores.texto(comp3, f3, info, u"Referencia Comercial 3"_s, u"Referência Comercial 3"_s, u"edReferencia3"_s);
    editores.mascara(comp3, f3, info, u"Telefone Referencia 3"_s, u"Telefone"_s, u"edTelRef3"_s, kit::EditoresFicha::MascaraTelefone);
    editores.texto(comp3, f3, info, u"Referencia Bancaria"_s, u"Referência Bancária"_s, u"edRefBancaria"_s);
    editores.texto(comp3, f3, info, u"Referencia Pessoal"_s, u"Referência Pessoal"_s, u"edRefPessoal"_s);
    editores.lista(comp3, f3, info, u"Consulta SPC"_s, u"SPC"_s, u"cbConsultaSPC"_s, {u"S"_s, u"N"_s})
        ->setToolTip(u"S = Sim, N = Não"_s);
    editores.data(comp3, f3, info, u"Data Consulta SPC"_s, u"Última Consulta SPC"_s);
    editores.valor(comp3, f3, info, u"Renda Mensal"_s, u"Renda Mensal"_s);
    editores.data(comp3, f4, &c, u"Data de Nascimento"_s, u"Data de Nascimento"_s);
    editores.texto(comp3, f4, info, u"Nome do Pai"_s, u"Pai / Sócio"_s, u"edPai"_s);
    editores.texto(comp3, f4, info, u"Nome da Mae"_s, u"Mãe / Sócio"_s, u"edMae"_s);
    editores.texto(comp3, f4, info, u"Nome do Conjuge"_s, u"Cônjuge"_s, u"edConjuge"_s);
    editores.texto(comp3, f4, info, u"Parente"_s, u"Parente"_s, u"edParente"_s);
    editores.texto(comp3, f4, info, u"Local de Trabalho"_s, u"Local de Trabalho"_s, u"edTrabalho"_s);
    editores.texto(comp3, f4, info, u"Cargo"_s, u"Cargo"_s, u"edCargo"_s);
    editores.texto(comp3, f4, info, u"Avalista"_s, u"Avalista"_s, u"edAvalista"_s);
    editores.texto(comp3, f4, info, u"CPF Avalista"_s, u"CPF Avalista"_s, u"edCpfAvalista"_s);
    editores.texto(comp3, f4, info, u"Imovel Proprio"_s, u"Imóvel Próprio"_s, u"edImovelProprio"_s, false);
    editores.valor(comp3, f4, info, u"Valor do Imovel"_s, u"Valor do Imóvel"_s);
    cxPaginas->addTab(comp3, u"Complementos &3"_s);

    // The detail tables and the city list are registered with the template before SetCadastro
    // names the client table as the record set.
    for (db::Table* t : detalhes()) {
        AdicionaFonte(t);
    }
    AdicionaFonte(Dm->tbCidades);
    SetCadastro(&c);
    // Every client column is hidden except the six listed here.
    for (int i = 0; i < c.fieldCount(); ++i) {
        const QString nome = c.field(i).fieldName();
        cxGrid->setColumnHidden(nome, nome != u"Codigo"_s && nome != u"Razao Social"_s && nome != u"Nome Fantasia EmitDest"_s
                                          && nome != u"CGC"_s && nome != u"Cidade"_s && nome != u"UF"_s);
    }
    cxGrid->setColumnCaption(u"Codigo"_s, u"Código"_s);
    cxGrid->setColumnCaption(u"Razao Social"_s, u"Razão Social"_s);
    cxGrid->setColumnCaption(u"Nome Fantasia EmitDest"_s, u"Nome Fantasia"_s);
    cxGrid->setColumnCaption(u"CGC"_s, u"CNPJ / CPF"_s);
    for (const auto& [campo, largura] : {std::pair{u"Codigo"_s, 60}, std::pair{u"Nome Fantasia EmitDest"_s, 220},
                                         std::pair{u"Razao Social"_s, 320}, std::pair{u"Cidade"_s, 170},
                                         std::pair{u"UF"_s, 40}, std::pair{u"CGC"_s, 150}}) {
        cxGrid->setColumnWidth(campo, largura);
    }

    // An authorised person's document is checked as the card's own: a refused one is said and
    // cleared, nothing else is stored in its place.
    db::Table* autorizados = Dm->tbDestAut;
    // An empty value, a valid CPF or a valid CNPJ is accepted. Clearing a refused value calls the
    // handler again with an empty value, which returns at once, so the message shows only once.
    m_avisos.emplace_back(autorizados, autorizados->onFieldChange(u"CgcCpf"_s, [](db::Field& campo) {
        const QString valor = campo.asString().trimmed();
        if (valor.isEmpty() || ChecaCpf(valor) || ChecaCnpj(valor)) {
            return;
        }
        kit::TMensagens::MSG_Erro(u"CPF Inválido !"_s);
        campo.setValue(QVariant());
    }));

    // Choosing a city in a list copies its UF (and country) beside it.
    m_avisos.emplace_back(&c, c.onFieldChange(u"Cidade"_s, [this](db::Field&) {
        db::Table& c = *Dm->tbDestinat;
        if (!editando(c) || m_saindo) {
            return;
        }
        if (Dm->tbCidades->locate(u"Cidade"_s, c.fieldValue(u"Cidade"_s))) {
            poe(c, u"UF"_s, Dm->tbCidades->fieldValue(u"UF"_s));
            poe(c, u"Pais"_s, Dm->tbCidades->fieldValue(u"Pais"_s));
        }
    }));
    // The delivery and billing cities copy only the UF; these addresses have no country column.
    for (const auto& [campo, uf] : {std::pair{u"Cidade de Entrega"_s, u"UF de Entrega"_s},
                                    std::pair{u"Cidade de Cobranca"_s, u"UF de Cobranca"_s}}) {
        m_avisos.emplace_back(end, end->onFieldChange(campo, [this, campo, uf](db::Field&) {
            db::Table& e = *Dm->tbEndCob;
            if (!editando(e) || m_saindo) {
                return;
            }
            if (Dm->tbCidades->locate(u"Cidade"_s, e.fieldValue(campo))) {
                poe(e, uf, Dm->tbCidades->fieldValue(u"UF"_s));
            }
        }));
    }
    // The detail tables and the CPF/CNPJ mask follow the client shown.
    m_idRolagem = c.afterScroll.add([this](db::DataSet&) {
        if (!m_saindo && Dm->tbDestinat->state() == db::DataSetState::Browse) {
            seguemCliente();
        }
    });

    // activated fires only on a choice made in the box, so writing Tipo Pessoa from code does not
    // clear the CGC.
    connect(cbTipoPessoa, &QComboBox::activated, this, [this] { TipoPessoaEscolhido(cbTipoPessoa->currentText()); });
    // saida is called with the widget being left; the widget it returns is where the cursor is
    // kept, and nullptr lets it go.
    m_saidas = new ui::FieldExitHandler(this, [this](QWidget* deixado, QWidget*) { return saida(deixado); });
    for (QWidget* w : {static_cast<QWidget*>(edCodigo), static_cast<QWidget*>(edCgc), static_cast<QWidget*>(edIE),
                       static_cast<QWidget*>(cbTipoPessoa)}) {
        m_saidas->watch(w);
    }
    DefineSaidasCampos(m_saidas);
    edIE->installEventFilter(this);
    cbTipoPessoa->installEventFilter(this);
    // The ranges and the mask are set for the row shown at opening; the state change then sets the
    // grid's and the credit group's access.
    seguemCliente();
    dsCadastroStateChange();
}

TfrmClientes::~TfrmClientes()
{
    // The held persons go with the window: the grid lets go of them first.
    if (grAutorizados != nullptr && m_autorizadosNovos && grAutorizados->dataSet() == m_autorizadosNovos.get()) {
        grAutorizados->setDataSet(nullptr);
    }
    // When Dm has already been destroyed, there are no tables to unhook from.
    if (Dm == nullptr) {
        return;
    }
    for (const auto& [tabela, id] : m_avisos) {
        tabela->removeFieldChange(id);
    }
    Dm->tbDestAut->onNewRecord.remove(m_idNovoAutorizado);
    Dm->tbDestinat->afterScroll.remove(m_idRolagem);
}

QSize TfrmClientes::sizeHint() const
{
    // The template's size is capped at 1120×570 but never made smaller than the minimum size.
    return kit::TfrmModelo::sizeHint().boundedTo(QSize(1120, 570)).expandedTo(minimumSizeHint());
}

QList<db::Table*> TfrmClientes::detalhes() const
{
    // The persons table comes last, so Gravar posts its pending row after the other details.
    return {Dm->tbFichaCli, Dm->tbDestObs, Dm->tbDestMsg, Dm->tbEndCob, Dm->tbDestInfo, Dm->tbDestAut};
}

void TfrmClientes::seguemCliente(const QString& codigo)
{
    // A null code means the current client's code. The mask is always re-set. An explicit code
    // equal to the ranged one skips the re-range, while a null code always redoes it, for example
    // after a refresh.
    const QString alvo = codigo.isNull() ? texto(*Dm->tbDestinat, u"Codigo"_s) : codigo;
    ajustaMascaraCgc(texto(*Dm->tbDestinat, u"Tipo Pessoa"_s));
    if (alvo == m_codigoDetalhes && !codigo.isNull()) {
        return;
    }
    m_codigoDetalhes = alvo;
    for (db::Table* t : detalhes()) {
        // A closed table is skipped, and so is a table in edit, which keeps its pending row
        // without its range being touched.
        if (!t->isActive() || editando(*t)) {
            continue;
        }
        if (t == Dm->tbDestAut) {
            // The persons table keeps its code-and-sequence index from the constructor; the other
            // tables are indexed on Codigo before ranging.
            t->setRange({alvo}, {alvo});
        } else {
            t->setIndexFieldNames(u"Codigo"_s);
            t->setRange({alvo}, {alvo});
        }
    }
}

void TfrmClientes::editaDetalhes()
{
    // The type and documents at the moment of entering edit; SaiTipoPessoa and Gravar compare
    // against them to see what the user changed.
    m_tipoAoEntrar = texto(*Dm->tbDestinat, u"Tipo Pessoa"_s);
    m_documentosAoEntrar = documentos();
    // A client not stored yet gets rows of its own: whatever the table holds under the code it
    // shows (left behind, or another station's) is not this card's to change.
    const bool novo = Dm->tbDestinat->state() == db::DataSetState::Insert;
    for (db::Table* t : {Dm->tbFichaCli, Dm->tbDestObs, Dm->tbDestMsg, Dm->tbEndCob, Dm->tbDestInfo}) {
        if (editando(*t)) {
            continue;
        }
        // A new client, or one with no row in a detail table, gets a fresh appended row; an
        // existing row is locked and put in edit instead.
        if (novo || t->isEmpty()) {
            t->append();
        } else {
            DM_Cupom->LockRecord(*t, TTipoNaveg::tnEditar, false);
        }
    }
    // The persons too are the card's until Gravar (a new card holds them already; after a save
    // that failed the card keeps what was typed).
    if (!(m_autorizadosNovos && m_autorizadosNovos->isActive())) {
        retemAutorizados(true);
    }
}

void TfrmClientes::cancelaDetalhes()
{
    // Only pending rows are cancelled; closed tables and tables in browse are left alone.
    for (db::Table* t : detalhes()) {
        if (t->isActive() && editando(*t)) {
            t->cancel();
        }
    }
}

void TfrmClientes::dsCadastroStateChange()
{
    kit::TfrmModelo::dsCadastroStateChange();
    const bool emEdicao = EmEdicao();
    if (grAutorizados != nullptr) {
        grAutorizados->setEditable(emEdicao);
        grAutorizados->setColumnReadOnly(u"Sequencia"_s, true);
    }
    // The credit group is for the financial and supervisor levels only.
    if (gbFinanceiro != nullptr) {
        // Any other user level sees the credit fields disabled, in browse as well as in edit.
        const bool liberado = Sys.Nivel_Usuario == u"S"_s || Sys.Nivel_Usuario == u"E"_s;
        gbFinanceiro->setEnabled(liberado);
    }
}

void TfrmClientes::ajustaMascaraCgc(const QString& tipo)
{
    const QString mascara = tipo == u"FISICA"_s ? kMascaraCpf : kMascaraCnpj;
    // The mask is replaced only when its Qt form differs, so a repeat call for the same type
    // leaves the editor untouched.
    if (edCgc != nullptr && edCgc->editMask().toQtMask() != ui::EditMask(mascara).toQtMask()) {
        edCgc->setEditMask(mascara);
    }
}

// completo is false when SaiCodigo restarts the card with a typed code; the regime, Chapa and Nome
// then stay empty.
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
    ajustaMascaraCgc(u"FISICA"_s);
    if (completo) {
        poe(c, u"Regime_Tributario"_s, u"SIMPLES NACIONAL"_s);
        poe(c, u"Chapa"_s, Sys.Chapa_Usuario);
        poe(c, u"Nome"_s, Sys.Nome_Usuario);
    }
}

void TfrmClientes::actNovoExecute()
{
    // An empty proposed code means no new client is started.
    ProximoCodigo = TCodCliente::Proximo_Codigo();
    if (ProximoCodigo.isEmpty()) {
        return;
    }
    // The credit parameters are read before the template's Novo, so they are ready for the fresh
    // credit row below.
    const double limite = TCodCliente::Param_L_Credito().toDouble();
    const int atraso = TCodCliente::Param_ND_Atraso();
    cancelaDetalhes();
    // m_saindo keeps the Cidade and scroll handlers from reacting to the template's append.
    m_saindo = true;
    kit::TfrmModelo::actNovoExecute();
    m_saindo = false;
    // The template may refuse to start a record; then nothing more is set.
    if (!EmEdicao()) {
        return;
    }
    db::Table& c = *Dm->tbDestinat;
    // The proposed code is padded to four; for example, "12" becomes "0012".
    const QString codigo = FormataTexto(ProximoCodigo, 4, u"N"_s);
    poe(c, u"Codigo"_s, codigo);
    defaults(true);
    seguemCliente(codigo);
    retemAutorizados(true);
    cxPaginas->setCurrentIndex(0);
    edCodigo->setEnabled(true);
    edCodigo->setFocus();
    // The credit row is appended here with the parameter values, before editaDetalhes, which then
    // finds it in edit and leaves it alone.
    db::Table& ficha = *Dm->tbFichaCli;
    if (editando(ficha)) {
        ficha.cancel();
    }
    ficha.append();
    poe(ficha, u"Limite de Credito"_s, limite);
    poe(ficha, u"Maximo Dias Atraso"_s, atraso);
    // Novo marks a card started by Novo; SaiCodigo uses it to append a credit row again with the
    // same limits.
    Novo = true;
    editaDetalhes();
}

QWidget* TfrmClientes::saida(QWidget* deixado)
{
    if (!EmEdicao()) {
        return nullptr;
    }
    if (deixado == edCodigo) {
        if (!SaiCodigo()) {
            return edCodigo;
        }
        // A code accepted but left empty, with the editor still enabled, keeps the cursor on the
        // code.
        return edCodigo->isEnabled() && texto(*Dm->tbDestinat, u"Codigo"_s).isEmpty() ? edCodigo : nullptr;
    }
    if (deixado == edCgc) {
        const QString antes = texto(*Dm->tbDestinat, u"CGC"_s);
        SaiCgc();
        // The cursor is held on the CGC only when SaiCgc cleared a value that was typed, that is,
        // when it refused it.
        return !antes.isEmpty() && texto(*Dm->tbDestinat, u"CGC"_s).isEmpty() && EmEdicao() ? edCgc : nullptr;
    }
    if (deixado == edIE) {
        const QString antes = texto(*Dm->tbDestinat, u"IE"_s);
        SaiIE();
        // Likewise the IE: the cursor is held only when a typed IE was cleared as refused.
        return !antes.trimmed().isEmpty() && texto(*Dm->tbDestinat, u"IE"_s).isEmpty() ? edIE : nullptr;
    }
    if (deixado == cbTipoPessoa) {
        SaiTipoPessoa();
    }
    return nullptr;
}

bool TfrmClientes::SaiCodigo()
{
    db::Table& c = *Dm->tbDestinat;
    // Only a record being inserted has its code settled; a stored client's code is disabled and
    // not checked.
    if (!EmEdicao() || c.state() != db::DataSetState::Insert) {
        return true;
    }
    const QString digitado = texto(c, u"Codigo"_s).trimmed().toUpper();
    // An empty code takes the proposed code back.
    if (digitado.isEmpty()) {
        poe(c, u"Codigo"_s, FormataTexto(ProximoCodigo, 4, u"N"_s));
        return true;
    }
    const QString codigo = codigoCompleto(digitado);
    // The proposed code, however typed, is kept and only normalised: "12" becomes "0012" when the
    // proposed code is "12".
    if (codigo == FormataTexto(ProximoCodigo, 4, u"N"_s)) {
        if (codigo != texto(c, u"Codigo"_s)) {
            poe(c, u"Codigo"_s, codigo);
        }
        return true;
    }
    // An existing code opens that client for editing; the new record is dropped.
    db::Table& ficha = *Dm->tbFichaCli;
    // The steps run in this order: details and row cancelled, cursor moved to the existing client,
    // persons released. If the lock succeeds, editaDetalhes then copies that client's persons,
    // because the row is in Edit.
    if (Dm->tbDestinat->lookupValue(u"Codigo"_s, {codigo}, u"Codigo"_s).isValid()) {
        m_saindo = true;
        cancelaDetalhes();
        c.cancel();
        Novo = false;
        c.locate(u"Codigo"_s, QVariant(codigo));
        m_saindo = false;
        retemAutorizados(false);
        seguemCliente(codigo);
        if (DM_Cupom->LockRecord(c, TTipoNaveg::tnEditar, true)) {
            editaDetalhes();
        }
        // The code of a stored client cannot change, so the editor is disabled and the cursor goes
        // to the person type.
        edCodigo->setEnabled(false);
        cbTipoPessoa->setFocus();
        return true;
    }
    // Codes reused within the parameters' range: a code outside it is refused.
    if (TCodCliente::ForaDoIntervalo(codigo)) {
        edCodigo->setFocus();
        kit::TMensagens::MSG_Atencao(u"Código "_s + digitado + u" fora do intervalo!"_s);
        retomaFoco(edCodigo);
        poe(c, u"CODIGO"_s, FormataTexto(ProximoCodigo, 4, u"N"_s));
        return false;
    }
    // A fresh new record with the typed code and the defaults (the regime and the user left empty).
    const QVariant limite = ficha.fieldValue(u"Limite de Credito"_s);
    const QVariant atraso = ficha.fieldValue(u"Maximo Dias Atraso"_s);
    m_saindo = true;
    cancelaDetalhes();
    c.cancel();
    // The card restarts as a clean insert under the typed code. Only a card started by Novo gets
    // its credit row appended again with the saved limits; otherwise editaDetalhes appends an
    // empty one.
    c.append();
    m_saindo = false;
    poe(c, u"Codigo"_s, codigo);
    defaults(false);
    seguemCliente(codigo);
    retemAutorizados(true);
    if (Novo) {
        ficha.append();
        poe(ficha, u"Limite de Credito"_s, limite);
        poe(ficha, u"Maximo Dias Atraso"_s, atraso);
    }
    editaDetalhes();
    edCodigo->setEnabled(false);
    cbTipoPessoa->setFocus();
    return true;
}

void TfrmClientes::TipoPessoaEscolhido(const QString& tipo)
{
    // The mask always follows the choice. In edit, FISICA sets the regime to OUTROS and JURIDICA
    // to SIMPLES NACIONAL, and the CGC is cleared because its format changes.
    ajustaMascaraCgc(tipo);
    db::Table& c = *Dm->tbDestinat;
    if (!editando(c)) {
        return;
    }
    poe(c, u"Regime_Tributario"_s, tipo == u"FISICA"_s ? u"OUTROS"_s : u"SIMPLES NACIONAL"_s);
    poe(c, u"CGC"_s, QString());
}

void TfrmClientes::SaiTipoPessoa()
{
    // The IE follows the person type only when the type was changed in the box: passing through
    // it keeps an IE already typed.
    db::Table& c = *Dm->tbDestinat;
    const QString tipo = texto(c, u"Tipo Pessoa"_s);
    // Nothing happens outside edit, or when the type equals the one recorded on entering the box
    // or on entering edit.
    if (!editando(c) || tipo == m_tipoAoEntrar) {
        return;
    }
    m_tipoAoEntrar = tipo;
    // FISICA sets the IE to "ISENTO"; JURIDICA empties it.
    poe(c, u"IE"_s, tipo == u"FISICA"_s ? u"ISENTO"_s : QString());
}

void TfrmClientes::SaiCgc()
{
    db::Table& c = *Dm->tbDestinat;
    if (!EmEdicao()) {
        return;
    }
    const QString valor = texto(c, u"CGC"_s).trimmed();
    // vazio is read from the digits alone, so a mask with nothing typed counts as empty and ends
    // the check after the refusal test.
    const QString recusa = recusaCgc();
    bool vazio = true;
    soDigitosZeroOuVazio(valor, vazio);
    if (!recusa.isEmpty()) {
        // The focus goes back before the message: the window hands the keyboard, when the message
        // closes, to the control that had it when the message opened.
        edCgc->setFocus();
        kit::TMensagens::MSG_Erro(recusa);
        retomaFoco(edCgc);
        poe(c, u"CGC"_s, QString());
        return;
    }
    if (vazio) {
        return;
    }
    // Where the firm keeps one client per document, typing another client's document opens it.
    if (!TCodCliente::UmClientePorDocumento()) {
        return;
    }
    const QString atual = texto(c, u"Codigo"_s);
    // The query looks for another client with the same CGC, excluding the current code; the first
    // one found is opened in place of the card, as SaiCodigo does for an existing code.
    TDados dono(TPathDirBDE::N_CADASTRO,
                u"select d.\"Codigo\" from \":N_CADASTRO:Destinat\" d where d.\"CGC\" = :pCgc and d.\"Codigo\" <> :pCodigo"_s,
                {{u"pCgc"_s, valor}, {u"pCodigo"_s, atual}});
    db::Query& q = dono.GetDados();
    if (!q.isActive() || q.isEmpty()) {
        return;
    }
    const QString outro = q.field(0).asString();
    m_saindo = true;
    cancelaDetalhes();
    c.cancel();
    Novo = false;
    c.locate(u"Codigo"_s, QVariant(outro));
    m_saindo = false;
    retemAutorizados(false);
    seguemCliente(outro);
    if (DM_Cupom->LockRecord(c, TTipoNaveg::tnEditar, true)) {
        editaDetalhes();
    }
    edCodigo->setEnabled(false);
}

QString TfrmClientes::recusaCgc() const
{
    const db::Table& c = *Dm->tbDestinat;
    const QString valor = texto(c, u"CGC"_s).trimmed();
    const bool fisica = texto(c, u"Tipo Pessoa"_s) == u"FISICA"_s;
    bool vazio = true;
    const bool zeros = soDigitosZeroOuVazio(valor, vazio);
    bool falhou = false;
    // For Sys.Codigo_Cliente "7320", an empty or all-zero document is refused. Elsewhere an empty
    // one passes, and zeros still go to the CPF or CNPJ check.
    if (Sys.Codigo_Cliente == u"7320"_s && (vazio || zeros)) {
        falhou = true;
    } else if (!vazio) {
        // The person type picks the check and, below, the message: FISICA means CPF, anything else
        // CNPJ.
        falhou = !(fisica ? ChecaCpf(valor) : ChecaCnpj(valor));
    }
    if (!falhou) {
        return QString();
    }
    return fisica ? u"CPF Inválido !"_s : u"CNPJ Inválido !"_s;
}

QStringList TfrmClientes::documentos() const
{
    const db::Table& c = *Dm->tbDestinat;
    // Compared as a whole list, so a change in any one of type, CGC, IE or UF counts as a change.
    return {texto(c, u"Tipo Pessoa"_s), texto(c, u"CGC"_s), texto(c, u"IE"_s), texto(c, u"UF"_s)};
}

QString TfrmClientes::recusaIE() const
{
    const db::Table& c = *Dm->tbDestinat;
    const QString ie = texto(c, u"IE"_s).trimmed();
    // These values need no UF and are accepted as they are.
    if (ie.isEmpty() || ie == u"ISENTO"_s || ie == u"NAOCONTRIBUINTE"_s) {
        return QString();
    }
    const QString uf = texto(c, u"UF"_s).trimmed();
    if (uf.isEmpty()) {
        return u"Informe o Estado para validação da Inscrição Estadual."_s;
    }
    return kit::ValidaIE(ie, uf) ? QString() : u"Inscrição Estadual inválida!"_s;
}

void TfrmClientes::SaiIE()
{
    db::Table& c = *Dm->tbDestinat;
    if (!EmEdicao()) {
        return;
    }
    const QString recusa = recusaIE();
    if (!recusa.isEmpty()) {
        edIE->setFocus();
        kit::TMensagens::MSG_Erro(recusa);
        retomaFoco(edIE);
        poe(c, u"IE"_s, QString());
    }
}

void TfrmClientes::EscolheCidade(int destino)
{
    // The client's own city needs the card in edit. For an address city the picker opens anyway,
    // and the pick is dropped below when the address row is not in edit.
    if (!EmEdicao() && destino == 0) {
        return;
    }
    const std::optional<CidadeEscolhida> cidade = TfrmCidades::SelecionaCidade(this);
    if (!cidade) {
        return;
    }
    // The picker may have added a city, so the tables are reopened if needed and all three lists
    // are reloaded.
    for (db::Table* t : {Dm->tbCidades, Dm->tbEstados}) {
        if (!t->isActive()) {
            t->open();
        }
    }
    cbCidade->reloadList();
    cbCidadeEntrega->reloadList();
    cbCidadeCobranca->reloadList();
    db::Table& c = *Dm->tbDestinat;
    if (destino == 0) {
        if (editando(c)) {
            // m_saindo covers only the city write, so the Cidade handler does not copy UF and
            // country by name; the picked ones are written next.
            m_saindo = true;
            poe(c, u"Cidade"_s, cidade->cidade);
            m_saindo = false;
            poe(c, u"UF"_s, cidade->uf);
            poe(c, u"Pais"_s, cidade->pais);
        }
        return;
    }
    db::Table& e = *Dm->tbEndCob;
    if (!editando(e)) {
        return;
    }
    const QString sufixo = destino == 1 ? u"de Entrega"_s : u"de Cobranca"_s;
    m_saindo = true;
    poe(e, u"Cidade "_s + sufixo, cidade->cidade);
    m_saindo = false;
    poe(e, u"UF "_s + sufixo, cidade->uf);
}

db::DataSet& TfrmClientes::autorizados() const
{
    // The in-memory copy is used while it is active; otherwise the stored table is used.
    if (m_autorizadosNovos && m_autorizadosNovos->isActive()) {
        return *m_autorizadosNovos;
    }
    return *Dm->tbDestAut;
}

void TfrmClientes::mostraAutorizados(db::DataSet* conjunto)
{
    grAutorizados->setDataSet(conjunto);
    // Only sequence, name, document and date are shown.
    for (int i = 0; i < conjunto->fieldCount(); ++i) {
        const QString nome = conjunto->field(i).fieldName();
        grAutorizados->setColumnHidden(nome, nome != u"Sequencia"_s && nome != u"Nome"_s && nome != u"CgcCpf"_s
                                                 && nome != u"DataAutorizacao"_s);
    }
    grAutorizados->setColumnCaption(u"Sequencia"_s, u"Seq"_s);
    grAutorizados->setColumnCaption(u"CgcCpf"_s, u"Cpf"_s);
    grAutorizados->setColumnCaption(u"DataAutorizacao"_s, u"Data"_s);
    // A value a column refuses is told by the column's caption.
    for (const auto& [coluna, rotulo] : {std::pair{u"Sequencia"_s, u"Seq"_s}, std::pair{u"CgcCpf"_s, u"Cpf"_s},
                                         std::pair{u"DataAutorizacao"_s, u"Data"_s}}) {
        // The refusal messages name a column by its display label, so these get the short
        // captions.
        if (db::Field* campo = conjunto->findField(coluna)) {
            campo->setDisplayLabel(rotulo);
        }
    }
    grAutorizados->setColumnReadOnly(u"Sequencia"_s, true);
}

void TfrmClientes::retemAutorizados(bool reter)
{
    if (grAutorizados == nullptr) {
        return;
    }
    // Releasing: the typed cell is committed and any pending row cancelled, and the grid goes back
    // to the table before the copy is closed.
    if (!reter) {
        if (m_autorizadosNovos && m_autorizadosNovos->isActive()) {
            grAutorizados->commitEditor();
            if (editando(*m_autorizadosNovos)) {
                m_autorizadosNovos->cancel();
            }
            mostraAutorizados(Dm->tbDestAut);
            m_autorizadosNovos->close();
        }
        return;
    }
    // Created once, on first use, with only the table's data-kind columns.
    if (!m_autorizadosNovos) {
        // The table's own columns, held in memory.
        m_autorizadosNovos = std::make_unique<db::MemTable>(u"DestAutNovos"_s);
        const db::Table& tabela = *Dm->tbDestAut;
        for (int i = 0; i < tabela.fieldCount(); ++i) {
            const db::Field& campo = tabela.field(i);
            if (campo.kind() == db::FieldKind::Data) {
                m_autorizadosNovos->addField(campo.fieldName(), campo.dataType(), campo.size());
            }
        }
        // The next sequence is the highest held plus one: held sequences 1, 2 and 5 give 6; an
        // empty set gives 1.
        m_autorizadosNovos->onNewRecord += [this](db::DataSet& a) {
            // The next sequence of the persons held so far (1 for the first).
            int seq = 0;
            const int coluna = int(m_autorizadosNovos->fieldByName(u"Sequencia"_s).index());
            for (auto leitor = m_autorizadosNovos->openReader(); leitor->next();) {
                seq = std::max(seq, leitor->values().at(coluna).toInt());
            }
            a.fieldByName(u"Codigo"_s).setValue(texto(*Dm->tbDestinat, u"Codigo"_s));
            a.fieldByName(u"Sequencia"_s).setValue(seq + 1);
        };
    }
    if (m_autorizadosNovos->isActive()) {
        grAutorizados->commitEditor();
        if (editando(*m_autorizadosNovos)) {
            m_autorizadosNovos->cancel();
        }
    }
    // The set is created anew and the snapshot cleared, so each call starts from what follows.
    m_autorizadosNovos->createDataSet();
    m_autorizadosNovos->setIndexFieldNames(u"Sequencia"_s);
    m_autorizadosGuardados.clear();
    // Only a stored client in Edit is copied, after a refresh. Each row is also kept by sequence
    // in m_autorizadosGuardados, against which Gravar tells deleted, changed and new persons
    // apart. A new client starts with none.
    if (Dm->tbDestinat->state() == db::DataSetState::Edit) {
        // A stored client's persons as they are now: the card works on its copy of them.
        db::Table& tabela = *Dm->tbDestAut;
        tabela.refresh();
        for (tabela.first(); !tabela.eof(); tabela.next()) {
            m_autorizadosNovos->append();
            QVariantList valores;
            for (int i = 0; i < m_autorizadosNovos->fieldCount(); ++i) {
                db::Field& campo = m_autorizadosNovos->field(i);
                const QVariant v = tabela.fieldValue(campo.fieldName());
                campo.setValue(v);
                valores << v;
            }
            m_autorizadosNovos->post();
            m_autorizadosGuardados.insert(tabela.fieldValue(u"Sequencia"_s).toInt(), valores);
        }
        m_autorizadosNovos->first();
    }
    mostraAutorizados(m_autorizadosNovos.get());
    grAutorizados->setEditable(EmEdicao());
}

void TfrmClientes::IncluiAutorizado()
{
    db::DataSet& a = autorizados();
    if (!EmEdicao() || !a.isActive()) {
        return;
    }
    // A name being typed is written into its row first, as Enter would.
    grAutorizados->commitEditor();
    a.checkBrowseMode();
    a.append();
    grAutorizados->setFocusedField(u"Nome"_s);
}

void TfrmClientes::ExcluiAutorizado()
{
    db::DataSet& a = autorizados();
    if (!EmEdicao() || !a.isActive() || a.isEmpty()) {
        return;
    }
    // A new row not yet posted is simply dropped, with no confirmation.
    if (a.state() == db::DataSetState::Insert) {
        a.cancel();
        return;
    }
    if (!kit::TMensagens::MSG_Conf_Geral(u"Confirma Exclusão do Registro ?"_s)) {
        // A refused deletion leaves the row where it was, with its sequence.
        return;
    }
    a.checkBrowseMode();
    // On the held copy the row is removed locally and the delete is applied by Gravar; on the
    // table itself the stored row is deleted at once.
    if (&a != Dm->tbDestAut) {
        // The card's persons are in the window until Gravar.
        a.remove();
        return;
    }
    DM_Cupom->LockRecord(*Dm->tbDestAut, TTipoNaveg::tnDeletar, true);
}

bool TfrmClientes::eventFilter(QObject* watched, QEvent* event)
{
    // The type on entering the box; SaiTipoPessoa changes the IE only when the type differs from
    // it.
    if (event->type() == QEvent::FocusIn && watched == cbTipoPessoa) {
        m_tipoAoEntrar = texto(*Dm->tbDestinat, u"Tipo Pessoa"_s);
    }
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (watched == edIE && EmEdicao() && tecla->modifiers() == Qt::NoModifier) {
            // I writes "ISENTO" and N "NAOCONTRIBUINTE" in an empty field (or one holding that word).
            const QString atual = edIE->text().trimmed();
            const QString letra = tecla->text().toUpper();
            QString palavra;
            if (letra == u"I"_s && (atual.isEmpty() || atual == u"ISENTO"_s)) {
                palavra = u"ISENTO"_s;
            } else if (letra == u"N"_s && (atual.isEmpty() || atual == u"NAOCONTRIBUINTE"_s)) {
                palavra = u"NAOCONTRIBUINTE"_s;
            }
            if (!palavra.isEmpty()) {
                edIE->setText(palavra);
                edIE->selectAll();
                poe(*Dm->tbDestinat, u"IE"_s, palavra);
                return true;
            }
        }
        // F1 on any of the three city lists, or inside one, opens the picker for that list's
        // destination.
        if (tecla->key() == Qt::Key_F1 && tecla->modifiers() == Qt::NoModifier) {
            const ui::DBLookupComboBox* listas[] = {cbCidade, cbCidadeEntrega, cbCidadeCobranca};
            auto* w = qobject_cast<QWidget*>(watched);
            for (int destino = 0; destino < 3; ++destino) {
                if (listas[destino] != nullptr && w != nullptr
                    && (w == listas[destino] || listas[destino]->isAncestorOf(w))) {
                    EscolheCidade(destino);
                    return true;
                }
            }
        }
        // The shortcuts work on the grid and on any widget inside it, including its cell editor.
        if (grAutorizados != nullptr && (watched == grAutorizados || grAutorizados->isAncestorOf(qobject_cast<QWidget*>(watched)))) {
            if (tecla->key() == Qt::Key_Insert && tecla->modifiers() == Qt::NoModifier) {
                IncluiAutorizado();
                return true;
            }
            if (tecla->key() == Qt::Key_Delete && tecla->modifiers() == Qt::ControlModifier) {
                ExcluiAutorizado();
                return true;
            }
        }
    }
    return kit::TfrmModelo::eventFilter(watched, event);
}

void TfrmClientes::actAlterarExecute()
{
    // The template may refuse to enter edit, for example when it cannot lock the row; then the
    // details stay as they are.
    kit::TfrmModelo::actAlterarExecute();
    if (!EmEdicao()) {
        return;
    }
    // The details are re-ranged to the current code before they are locked, so the rows put in
    // edit are this client's.
    seguemCliente();
    editaDetalhes();
    mostraPagina(1);
    cxPaginas->setCurrentIndex(0);
    edCodigo->setEnabled(false);
}

void TfrmClientes::actGravarExecute()
{
    // The editors' text and the grid's cell are written into their rows before anything is
    // checked.
    ui::updateRecord(this);
    grAutorizados->commitEditor();
    db::Table& c = *Dm->tbDestinat;
    if (!EmEdicao()) {
        return;
    }
    // The field holding the cursor is settled as leaving it would: a refusal stops the save, and
    // a code that opened another client (or started a fresh one) leaves it on screen unsaved.
    const db::DataSetState estadoAntes = c.state();
    const bool eraNovo = Novo;
    // Running the focused field's exit may refuse a value or switch the card; a change of state or
    // of Novo means the card on screen is no longer the one being saved.
    if (!SaiCampoEmFoco() || !EmEdicao() || c.state() != estadoAntes || Novo != eraNovo) {
        return;
    }
    // A code typed but never settled by its field's exit (the cursor went to another window and
    // came back into another field) is settled now; when that refuses it or puts another row on
    // the card, nothing is stored.
    if (c.state() == db::DataSetState::Insert && edCodigo->isEnabled()
        && texto(c, u"Codigo"_s) != FormataTexto(ProximoCodigo, 4, u"N"_s)) {
        if (!SaiCodigo() || !EmEdicao() || c.state() != estadoAntes || Novo != eraNovo || !edCodigo->isEnabled()) {
            return;
        }
    }
    // The document is settled too: where the firm keeps one client per document, another client's
    // document brings that client up instead of a second client being stored with it.
    if ((c.state() == db::DataSetState::Insert || documentos() != m_documentosAoEntrar) && recusaCgc().isEmpty()) {
        const QString codigoAntes = texto(c, u"Codigo"_s);
        SaiCgc();
        if (!EmEdicao() || c.state() != estadoAntes || Novo != eraNovo || texto(c, u"Codigo"_s) != codigoAntes) {
            return;
        }
    }
    // A FISICA client with no IE is stored as "ISENTO", before the check that demands an IE, which
    // applies to JURIDICA only.
    if (texto(c, u"Tipo Pessoa"_s) == u"FISICA"_s && texto(c, u"IE"_s).trimmed().isEmpty()) {
        poe(c, u"IE"_s, u"ISENTO"_s);
    }
    db::Table& end = *Dm->tbEndCob;
    db::Table& info = *Dm->tbDestInfo;
    // Empty means the table is closed, or it has no row and none pending, or the column is blank;
    // && binds before ||.
    auto vazio = [](const db::Table& t, const QString& campo) {
        return !t.isActive() || t.isEmpty() && !editando(t) || texto(t, campo).trimmed().isEmpty();
    };
    struct Checagem
    {
        bool falha;
        const char* mensagem;
        int aba;
        QWidget* editor;
        // A refused value (not a missing one): MSG_Erro, the column cleared.
        const char* limpa = nullptr;
    };
    // For Sys.Codigo_Cliente "7320", all three commercial references are also required.
    const bool instalacao7320 = Sys.Codigo_Cliente == u"7320"_s;
    const bool vazioCgc = texto(c, u"CGC"_s).trimmed().isEmpty();
    // Checked again here: the IE against the UF of the city chosen last, the CPF/CNPJ against
    // the person type as it stands.
    // A stored client whose documents and city were left as they were is not held up by them.
    const bool mudou = c.state() == db::DataSetState::Insert || documentos() != m_documentosAoEntrar;
    // The byte arrays outlive the loop below, so the message pointers stored in the checks stay
    // valid. A stored client whose documents are unchanged is not re-checked.
    const QByteArray cgcRecusado = vazioCgc || !mudou ? QByteArray() : recusaCgc().toUtf8();
    const QByteArray ieRecusada = mudou ? recusaIE().toUtf8() : QByteArray();
    // Checked in this order; the first failure shows its tab (0 personal data, 2 addresses, 3
    // references), focuses its editor, shows its message and stops the save.
    const Checagem checagens[] = {
        {texto(c, u"Nome Fantasia EmitDest"_s).trimmed().isEmpty(), "Informe o Nome Fantasia !", 0, edFantasia},
        {texto(c, u"Tipo Pessoa"_s).trimmed().isEmpty(), "Informe o Tipo de Pessoa !", 0, cbTipoPessoa},
        {texto(c, u"Tipo Pessoa"_s) == u"JURIDICA"_s && texto(c, u"IE"_s).trimmed().isEmpty(),
         "Informe a Inscrição Estadual!", 0, edIE},
        {texto(c, u"Razao Social"_s).trimmed().isEmpty(), "Informe a Razão Social !", 0, edRazao},
        {texto(c, u"Cidade"_s).trimmed().isEmpty(), "Informe a Cidade !", 0, cbCidade},
        {!ieRecusada.isEmpty(), ieRecusada.constData(), 0, edIE, "IE"},
        {vazioCgc, "Informe o CPF/CNPJ !", 0, edCgc},
        {!cgcRecusado.isEmpty(), cgcRecusado.constData(), 0, edCgc, "CGC"},
        {texto(c, u"Regime_Tributario"_s).trimmed().isEmpty(), "Informe o Regime Tributário !", 0, cbRegime},
        {!vazio(end, u"Endereco de Cobranca"_s) && vazio(end, u"Cidade de Cobranca"_s),
         "Informe a Cidade do endereço de Cobrança!", 2, cbCidadeCobranca},
        {!vazio(end, u"Endereco de Entrega"_s) && vazio(end, u"Cidade de Entrega"_s),
         "Informe a Cidade do endereço de Entrega!", 2, cbCidadeEntrega},
        {instalacao7320 && vazio(info, u"Referencia Comercial 1"_s), "Informe a Referencia Comercial 1 !", 3, edReferencia1},
        {instalacao7320 && vazio(info, u"Referencia Comercial 2"_s), "Informe a Referencia Comercial 2 !", 3, edReferencia2},
        {instalacao7320 && vazio(info, u"Referencia Comercial 3"_s), "Informe a Referencia Comercial 3 !", 3, edReferencia3},
    };
    for (const Checagem& ch : checagens) {
        if (ch.falha) {
            mostraPagina(1);
            cxPaginas->setCurrentIndex(ch.aba);
            ch.editor->setFocus();
            if (ch.limpa != nullptr) {
                kit::TMensagens::MSG_Erro(QString::fromUtf8(ch.mensagem));
                poe(c, QString::fromLatin1(ch.limpa), QString());
            } else {
                kit::TMensagens::MSG_Atencao(QString::fromUtf8(ch.mensagem));
            }
            retomaFoco(ch.editor);
            return;
        }
    }
    const QDateTime agora = os::Clock::now();
    poe(c, u"Data da Manutencao"_s, agora.date());
    poe(c, u"Hora da Manutencao"_s, agora.toString(u"hh:mm"_s));
    // Only leading spaces are stripped from each non-null text column: "  ANA " becomes "ANA ".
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
    // The client row and every detail row being edited are stored together, under the client's
    // final code; an untouched new detail row is dropped rather than stored empty. The persons
    // the card held go in with it, under that code, and only they.
    const QString codigo = texto(c, u"Codigo"_s);
    const bool clienteGuardado = c.state() == db::DataSetState::Edit;
    // retidos is the held copy of the persons; its pending row is posted if changed and dropped
    // otherwise.
    db::DataSet* retidos = &autorizados() != Dm->tbDestAut ? &autorizados() : nullptr;
    if (retidos != nullptr && editando(*retidos)) {
        if (retidos->isModified()) {
            retidos->post();
        } else {
            retidos->cancel();
        }
    }
    // What was typed in the detail rows, to put back when the save fails after some of them were
    // posted (the rollback takes the posted ones off the table).
    struct DetalheDigitado
    {
        db::Table* tabela;
        db::DataSetState estado;
        QVariantList valores;
    };
    QList<DetalheDigitado> digitados;
    // Only modified detail rows are recorded, each with its state and every column value; the
    // persons are re-read from the database instead.
    for (db::Table* t : detalhes()) {
        if (t != Dm->tbDestAut && editando(*t) && t->isModified()) {
            DetalheDigitado d{t, t->state(), {}};
            for (int i = 0; i < t->fieldCount(); ++i) {
                d.valores << t->field(i).value();
            }
            digitados << d;
        }
    }
    QString falha;
    bool gravouAutorizados = false;
    {
        // Leaving this block without commit undoes everything posted inside it, which the failure
        // path below relies on.
        db::TransactionGuard guarda(DM_Cupom->conexao(u"N_CADASTRO"_s), {u"N_CADASTRO"_s});
        try {
            for (db::Table* t : detalhes()) {
                if (!editando(*t)) {
                    continue;
                }
                // A detail row in edit but untouched is dropped instead of being stored empty.
                if (!t->isModified()) {
                    t->cancel();
                    continue;
                }
                if (t != Dm->tbDestAut) {
                    kit::GravaFichaDoCliente(*t, u"Codigo"_s, codigo, clienteGuardado, {}, [](db::Table& linha) {
                        return DM_Cupom->LockRecord(linha, TTipoNaveg::tnEditar, false);
                    });
                    continue;
                }
                // A persons row pending on the table itself is stored under the client's final
                // code.
                if (texto(*t, u"Codigo"_s) != codigo) {
                    poe(*t, u"Codigo"_s, codigo);
                }
                t->post();
            }
            if (retidos != nullptr) {
                // The stored persons the card dropped are deleted, changed ones written and new
                // ones added; a person left as it was is not touched.
                db::Table& aut = *Dm->tbDestAut;
                // A stored sequence missing from the held copy was removed on the card and is
                // deleted with SQL under the final code.
                QSet<int> mantidos;
                for (retidos->first(); !retidos->eof(); retidos->next()) {
                    mantidos.insert(retidos->fieldValue(u"Sequencia"_s).toInt());
                }
                for (auto it = m_autorizadosGuardados.cbegin(); it != m_autorizadosGuardados.cend(); ++it) {
                    if (mantidos.contains(it.key())) {
                        continue;
                    }
                    gravouAutorizados = true;
                    db::Query apaga(DM_Cupom->conexao(u"N_CADASTRO"_s),
                                    u"delete from \":N_CADASTRO:DestAut\" where \"Codigo\" = :pCodigo and \"Sequencia\" = :pSequencia"_s);
                    apaga.setParam(u"pCodigo"_s, codigo);
                    apaga.setParam(u"pSequencia"_s, it.key());
                    apaga.execSql();
                }
                // An unchanged held person is skipped; a changed one is located and edited; a new
                // one is appended. Each column is written only when it differs, and Codigo is
                // always the final code.
                for (retidos->first(); !retidos->eof(); retidos->next()) {
                    QVariantList valores;
                    for (int i = 0; i < retidos->fieldCount(); ++i) {
                        valores << retidos->field(i).value();
                    }
                    const int seq = retidos->fieldValue(u"Sequencia"_s).toInt();
                    const bool guardado = m_autorizadosGuardados.contains(seq);
                    if (guardado && valores == m_autorizadosGuardados.value(seq)) {
                        continue;
                    }
                    gravouAutorizados = true;
                    if (guardado && aut.locate(u"Codigo;Sequencia"_s, QVariantList{codigo, seq})) {
                        aut.edit();
                    } else {
                        aut.append();
                    }
                    for (int i = 0; i < retidos->fieldCount(); ++i) {
                        const db::Field& campo = retidos->field(i);
                        const QVariant v = campo.fieldName() == u"Codigo"_s ? QVariant(codigo) : campo.value();
                        if (aut.fieldValue(campo.fieldName()) != v) {
                            poe(aut, campo.fieldName(), v);
                        }
                    }
                    aut.post();
                }
            }
            // The client row last: a failure before it leaves it in edit with what was typed.
            c.post();
            guarda.commit();
        } catch (const std::exception& e) {
            // Any exception's text becomes the failure message; the guard undoes the posted rows
            // as the block ends.
            falha = QString::fromUtf8(e.what());
        }
    }
    if (!falha.isEmpty()) {
        // After a rollback, the persons table is refreshed so it no longer shows rows the failed
        // save had appended.
        if (gravouAutorizados) {
            // The rows the rolled back save appended are not on the table.
            db::Table& aut = *Dm->tbDestAut;
            if (editando(aut)) {
                aut.cancel();
            }
            aut.refresh();
        }
        if (EmEdicao()) {
            // Rows that the rollback took out of edit get their typed values back. A new row is
            // appended again; a stored one is located and re-locked, or skipped when that fails.
            // Only differing data columns are written, and any exception is ignored.
            for (const DetalheDigitado& d : digitados) {
                db::Table& t = *d.tabela;
                if (editando(t)) {
                    continue;
                }
                try {
                    if (d.estado == db::DataSetState::Insert) {
                        t.append();
                    } else if (!t.locate(u"Codigo"_s, QVariant(codigo))
                               || !DM_Cupom->LockRecord(t, TTipoNaveg::tnEditar, false)) {
                        continue;
                    }
                    for (int i = 0; i < t.fieldCount() && i < d.valores.size(); ++i) {
                        if (t.field(i).kind() == db::FieldKind::Data && t.field(i).value() != d.valores.at(i)) {
                            t.field(i).setValue(d.valores.at(i));
                        }
                    }
                } catch (const std::exception&) {
                }
            }
        }
        // A new client whose code another station stored meanwhile: said as such, with a code
        // still free in its place, instead of the key of whichever table refused it first.
        if (!clienteGuardado && EmEdicao() && c.state() == db::DataSetState::Insert
            && c.lookupValue(u"Codigo"_s, {codigo}, u"Codigo"_s).isValid()) {
            ProximoCodigo = TCodCliente::Proximo_Codigo();
            QString texto = u"O código de cliente "_s + codigo
                            + u" foi usado por outra estação enquanto este cliente era digitado: nada foi gravado."_s;
            if (!ProximoCodigo.isEmpty()) {
                const QString novo = FormataTexto(ProximoCodigo, 4, u"N"_s);
                poe(c, u"Codigo"_s, novo);
                edCodigo->setEnabled(true);
                texto += u"\r\nO cliente passou para o código "_s + novo + u": confira os dados e grave de novo."_s;
            } else {
                texto += u"\r\nDesfaça a inclusão e inclua o cliente de novo."_s;
            }
            kit::TMensagens::MSG_Atencao(texto);
        } else {
            kit::TMensagens::MSG_Erro(u"Não foi possível salvar as alterações !\n"_s + falha);
        }
        // The details go back into edit so the user can correct the card and save again.
        if (EmEdicao()) {
            editaDetalhes();
        }
        return;
    }
    // After success the held persons are released and m_codigoDetalhes is cleared, so
    // seguemCliente re-ranges the details to the saved code.
    Novo = false;
    edCodigo->setEnabled(true);
    retemAutorizados(false);
    m_codigoDetalhes.clear();
    seguemCliente(codigo);
    // The table is refreshed only when persons were written, so the grid shows the stored rows.
    if (gravouAutorizados) {
        Dm->tbDestAut->refresh();
    }
}

void TfrmClientes::actDesfazerExecute()
{
    db::Table& end = *Dm->tbEndCob;
    // An address without its city is not kept.
    if (editando(end)) {
        for (const auto& [cidade, campos] :
             {std::pair{u"Cidade de Cobranca"_s, QStringList{u"Endereco de Cobranca"_s, u"Bairro de Cobranca"_s,
                                                             u"CEP de Cobranca"_s, u"UF de Cobranca"_s}},
              std::pair{u"Cidade de Entrega"_s, QStringList{u"Endereco de Entrega"_s, u"Bairro de Entrega"_s,
                                                            u"CEP de Entrega"_s, u"UF de Entrega"_s}}}) {
            if (texto(end, cidade).trimmed().isEmpty()) {
                for (const QString& campo : campos) {
                    poe(end, campo, QVariant());
                }
            }
        }
    }
    Novo = false;
    // The persons the card held go with it: nothing was stored (a new client's code may be
    // another station's by now; a stored client keeps its persons as they were).
    retemAutorizados(false);
    // m_saindo keeps the handlers from reacting while the template cancels the record.
    m_saindo = true;
    kit::TfrmModelo::actDesfazerExecute();
    m_saindo = false;
    m_codigoDetalhes.clear();
    seguemCliente();
    edCodigo->setEnabled(true);
}

void TfrmClientes::actExcluirExecute()
{
    db::Table& c = *Dm->tbDestinat;
    // An empty table or a refused confirmation deletes nothing.
    if (c.isEmpty() || !kit::TMensagens::MSG_Conf_Geral(u"Deseja excluir o registro?"_s)) {
        return;
    }
    // The table is refreshed and the details re-ranged whether or not the delete succeeded.
    const bool excluiu = Dm->ExcluiCliente(texto(c, u"Codigo"_s));
    if (!excluiu) {
        kit::TMensagens::MSG_Erro(u"Não foi possível excluir o registro !"_s);
    }
    c.refresh();
    m_codigoDetalhes.clear();
    seguemCliente();
}

bool TfrmClientes::donoTelaVenda() const
{
    // Walks up the parents and reports true when any object name starts with "FCupom".
    for (const QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (w->objectName().startsWith(u"FCupom"_s)) {
            return true;
        }
    }
    return false;
}

void TfrmClientes::FormClose()
{
    retemAutorizados(false);
    // Opened from a sale screen, the window leaves the client tables open for that screen.
    if (donoTelaVenda()) {
        return;
    }
    // The client's own tables; the city, state and classification lists stay open for the other
    // registrations that show them (the city window among them).
    for (db::Table* t : detalhes()) {
        t->close();
    }
    Dm->tbDestinat->close();
}

void TfrmClientes::actLocalizarExecute()
{
    QVariant valor;
    // The search dialog is built by the factory; an accepted value is located as a client code,
    // and page 1 is shown when it is found.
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
    // A given code that is found is shown in view mode; otherwise the registration opens on
    // whatever row the table stands on.
    if (!codigo.isEmpty() && Dm->tbDestinat->locate(u"Codigo"_s, QVariant(codigo))) {
        form->actModoVisaoExecute();
    }
    ui::ModalRunner::exec(*dialogo);
}

} // namespace sarvel
