#include "sarvel/sale/TFCupom.h"

#include "sarvel/sale/TfrmAlteraPreco.h"
#include "sarvel/sale/TfrmConsultaCondPgto.h"
#include "sarvel/sale/TfrmPedidosAbertos.h"

#include "sarvel/core/TChecaUsuario.h"
#include "sarvel/core/TfrmChecaSenha.h"
#include "sarvel/core/UDmReport.h"
#include "sarvel/core/UExportaNFE.h"
#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TDados.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPR001.h"

#include "kit/UVencimentos.h"
#include "kit/U_CPP004.h"
#include "kit/RotinasComuns.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLabel.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBMaskEdit.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/MainWindowShell.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/StatusPanelBar.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/NumericKind.h"

#include <QAbstractItemDelegate>
#include <QTableView>
#include <QCloseEvent>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QIntValidator>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace sarvel {

// Points at the open screen. The constructor sets it, and the destructor and closeEvent reset it
// to null only when it still points at that screen; being a QPointer, it also turns null once the
// widget is destroyed.
QPointer<TFCupom> FCupom;

// A function-local static gives one set of hooks for the whole program, built on the first call.
// Each hook is tested before it is called, and an empty one makes the screen fall back to a
// default, a notice or nothing.
ChamadasCupom& chamadasCupom()
{
    static ChamadasCupom chamadas;
    return chamadas;
}

namespace {

const QString CRLF = u"\r\n"_s;
// Shown whenever LockRecord cannot take the header for editing, in actAlterarExecute and
// actTotalizarExecute.
const QString TextoVendaEmUso = u"Impossível alterar venda! O registro está sendo utilizado por outro usuário."_s;

// Reads a column of the current row as text; the same shorthand serves every header and line
// lookup below.
QString str(const db::DataSet& t, const QString& campo)
{
    return t.fieldByName(campo).asString();
}

// The action table of the states: on/off per state; "=" keeps the previous flags.
enum Gate : char { Off = 0, On = 1, Keep = 2 };

// One action's gate for each of the five button states. The array is indexed by
// int(TStatusBotoes), so the columns follow that enum's order.
struct LinhaPortao
{
    const char* acao;
    // Keep leaves the action as the last state or callback set it, which is what lets
    // actPaginaItens stay as aoMudarTipo left it.
    Gate estados[5];
};

// actExportaNFE, actEditarCliente, actImprimir, actVencimentos, actAlterar and actAlteraPreco
// have conditions of their own (SetStatusBotoes).
const LinhaPortao Portoes[] = {
    {"actNovaVenda", {On, Off, Off, Off, On}},          {"actAbortaVenda", {Off, On, Off, On, Off}},
    {"actIncluiItem", {Off, On, On, Off, Off}},         {"actExcluiItem", {Off, On, On, On, Off}},
    {"actTotalizar", {Off, On, On, On, Off}},           {"actSair", {On, Off, Off, Off, On}},
    {"actConsultarTabela", {On, On, On, Off, On}},      {"actLocalizarVenda", {On, Off, Off, Off, On}},
    {"actVoltar", {Off, Off, On, Off, Off}},            {"actFaturaPedido", {Off, Off, Off, On, Keep}},
    {"actPaginaItens", {Off, Keep, Keep, Keep, Keep}},
};

// Visibility and enabling move together. Most Execute methods guard on isVisible, so an action is
// either fully offered or fully off, and those guards agree with the button.
void liga(QAction* acao, bool ligada)
{
    acao->setVisible(ligada);
    acao->setEnabled(ligada);
}

// Builds a path in the Imagens folder under DiretorioSistema(); the caller checks that the file
// exists.
QString imagem(const QString& nome)
{
    return DiretorioSistema() + u"Imagens/"_s + nome;
}

} // namespace

// ---------------------------------------------------------------------------------------------

TFCancelarItem::TFCancelarItem(int item, db::Table& linhas, QWidget* parent)
    : QDialog(parent), m_linhas(linhas)
{
    // Holds a reference to the line table, so the dialog must not outlive it. On OK that table is
    // left positioned on the chosen line, and actExcluiItemExecute then runs CancelaItem with the
    // table so placed.
    setObjectName(u"FCancelarItem"_s);
    setWindowTitle(u"Cancelar Item"_s);
    // Starts with the line number the caller passed, which is the current line of the grid.
    edtCodigoItem = new QLineEdit(QString::number(item), this);
    edtCodigoItem->setObjectName(u"edtCodigoItem"_s);
    // A line number: a whole number without sign.
    ui::declareNumeric(edtCodigoItem, ui::NumericKind::whole());
    auto* ok = btnOK = new QPushButton(u"&OK"_s, this);
    ok->setObjectName(u"btnOK"_s);
    ok->setDefault(true);
    auto* cancelar = btnCancelar = new QPushButton(u"&Cancelar"_s, this);
    cancelar->setObjectName(u"btnCancelar"_s);
    // Cancelar is kept from becoming the default when it has focus, so the default stays on OK.
    cancelar->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* campos = new QFormLayout;
    campos->addRow(u"Nº do Item:"_s, edtCodigoItem);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(campos);
    raiz->addLayout(botoes);
    // Focus is set here already; showEvent sets it again and selects the text once the dialog is
    // on screen.
    edtCodigoItem->setFocus();
}

void TFCancelarItem::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Selecting the prefilled number lets a typed number replace it instead of being appended: "3"
    // typed over "12" gives "3", not "123".
    edtCodigoItem->setFocus();
    edtCodigoItem->selectAll();
}

void TFCancelarItem::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool esc = event->key() == Qt::Key_Escape;
    // Only a bare Enter or Escape is handled here. The keypad flag is masked out so the keypad
    // Enter counts, while Ctrl, Shift or Alt combinations go on to QDialog.
    if ((enter || esc) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // A first Escape from the number field only moves focus to Cancelar; an Escape from
        // anywhere else goes to NavegaEnterEsc.
        if (esc && focusWidget() == edtCodigoItem) {
            btnCancelar->setFocus();
        } else {
            NavegaEnterEsc(this, *event);
        }
        // The key is accepted and the method returns, so QDialog does not act on the same key as
        // well.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFCancelarItem::btnOKClick()
{
    // A refused text (a negative, a fraction) was said at the field.
    const auto lido = ui::readNumeric(edtCodigoItem);
    // readNumeric gives nothing for a refused text and an empty inner value for a blank field. A
    // blank field therefore becomes 0 and fails the range check below.
    if (!lido) {
        return;
    }
    const double numero = lido->value_or(0.0);
    if (numero < 1 || numero > 999 || !m_linhas.locate(u"Item da OF"_s, int(numero))) {
        kit::TMensagens::MSG_Erro(u"Item não existe !"_s);
        return;
    }
    // Accepting leaves the line table on the chosen line.
    accept();
}

// ---------------------------------------------------------------------------------------------

TFCupom::TFCupom(QWidget* parent)
    : QWidget(parent), m_regras(std::make_unique<TRegrasCupom>(*DM_Cupom))
{
    // m_regras is built from *DM_Cupom in the initialiser, so the data module must exist before
    // the screen is created.
    setObjectName(u"FCupom"_s);
    setWindowTitle(u"Sarvel"_s);
    ui::MainWindowShell::openMaximized(this);
    // Closing deletes the widget, and the destructor then clears FCupom.
    setAttribute(Qt::WA_DeleteOnClose);
    // criaTela must come first: criaAcoes inserts the button row into the layout criaTela created
    // and calls SetStatusBotoes, which reads the actions and the header table.
    criaTela();
    criaAcoes();
    // When the destination type changes, the page toggle is offered only for an exchange and the
    // page shown is recomputed. The Portoes table keeps this choice in every state except the one
    // with value 0, where it switches the toggle off.
    m_regras->aoMudarTipo = [this](TTipoDestinacao, TTipoDestinacao novo) {
        liga(acao(u"actPaginaItens"_s), novo == TTipoDestinacao::tdTroca);
        AtualizaPaginaItens();
    };
    FCupom = this;
}

TFCupom::~TFCupom()
{
    if (FCupom == this) {
        FCupom = nullptr;
    }
}

// Looks up an action by the object name given in criaAcoes, so it must not be called before
// criaAcoes has run.
QAction* TFCupom::acao(const QString& nome) const
{
    return m_acoes->action(nome);
}

// Builds the widgets only; lookup lists and grid data are bound in the first showEvent, once the
// tables are open.
void TFCupom::criaTela()
{
    TDM_Cupom& dm = *DM_Cupom;
    db::Table* c = dm.FaturaC;
    auto* cabecalho = new QGridLayout;
    // Each data label is named after its field with the spaces removed, e.g. "Numero da OF" gives
    // "lbl_NumerodaOF", and it is kept in m_rotulos.
    auto rotuloDe = [&](const QString& campo, db::DataSet* tabela) {
        auto* rotulo = new ui::DBLabel(this);
        rotulo->setObjectName(u"lbl_"_s + QString(campo).remove(u' '));
        rotulo->setDataField(tabela, campo);
        m_rotulos << rotulo;
        return rotulo;
    };
    const std::pair<const char*, const char*> rotulos[] = {
        {"Nº OF", "Numero da OF"}, {"Hora", "Hora de Saida"}, {"Data", "Data de Emissao"}, {"Nº Pedido", "Numero do Pedido"},
    };
    // Row 0 alternates caption and value: pair n goes to columns 2n and 2n+1, so "Nº Pedido" (n =
    // 3) lands in columns 6 and 7.
    int n = 0;
    for (const auto& [titulo, campo] : rotulos) {
        cabecalho->addWidget(new QLabel(QString::fromUtf8(titulo), this), 0, n * 2);
        cabecalho->addWidget(rotuloDe(QString::fromUtf8(campo), c), 0, n * 2 + 1);
        ++n;
    }
    // Each lookup combo is bound to a header column, gets a caption whose mnemonic focuses it, and
    // spans three grid columns.
    auto combo = [&](const char* nome, const char* titulo, const QString& campo, int linha, int coluna) {
        auto* cb = new ui::DBLookupComboBox(this);
        cb->setObjectName(QString::fromLatin1(nome));
        cb->setDataField(c, campo);
        auto* rotulo = new QLabel(QString::fromUtf8(titulo), this);
        rotulo->setBuddy(cb);
        cabecalho->addWidget(rotulo, linha, coluna);
        cabecalho->addWidget(cb, linha, coluna + 1, 1, 3);
        return cb;
    };
    // Destination and seller share row 1, at columns 0 and 4, and the price table sits in row 2,
    // column 0.
    cxDBcbDestinacao = combo("cxDBcbDestinacao", "&Operação", u"Codigo da Destinacao"_s, 1, 0);
    cxDBcbVendedor = combo("cxDBcbVendedor", "&Vendedor", u"Codigo do Representante"_s, 1, 4);
    cxDBcbTabPreco = combo("cxDBcbTabPreco", "&Tab. Preço", u"Codigo da Tabela"_s, 2, 0);
    // Every change of the destination goes through the sale's rules as one write.
    cxDBcbDestinacao->setChoiceHandler([this](const QVariant& codigo) { cxDBcbDestinacaoClick(codigo.toString()); });
    // The payment condition is shown, not typed: two data labels and a button that opens the
    // condition lookup.
    cabecalho->addWidget(new QLabel(u"Cond. Pagto"_s, this), 2, 4);
    auto* condicao = new QHBoxLayout;
    condicao->addWidget(rotuloDe(u"Condicao de Pagamento"_s, c));
    condicao->addWidget(rotuloDe(u"Descricao CondPagto"_s, c), 1);
    btn_CondPgto = new QPushButton(u"..."_s, this);
    btn_CondPgto->setObjectName(u"btn_CondPgto"_s);
    btn_CondPgto->setToolTip(u"Selecionar a condição de pagamento"_s);
    btn_CondPgto->setMaximumWidth(32);
    connect(btn_CondPgto, &QPushButton::clicked, this, [this] { btn_CondPgtoClick(); });
    condicao->addWidget(btn_CondPgto);
    cabecalho->addLayout(condicao, 2, 5, 1, 3);

    // Client, billing address, delivery address.
    cxPageControl1 = new QTabWidget(this);
    cxPageControl1->setObjectName(u"cxPageControl1"_s);
    auto* cliente = new QWidget(cxPageControl1);
    auto* gradeCliente = new QGridLayout(cliente);
    const std::pair<const char*, const char*> dadosCliente[] = {
        {"Cliente", "Razao Social"}, {"Código", "Codigo"}, {"Endereço", "Endereco"}, {"Bairro", "Bairro"},
        {"Cidade", "Cidade"},        {"UF", "UF"},         {"Telefone", "Telefone"}, {"CEP", "CEP"},
    };
    // Two fields go on each row: pair n goes to row n/2 and to columns (n%2)*2 and (n%2)*2+1, so
    // "UF" (n = 5) ends in row 2, columns 2 and 3.
    n = 0;
    for (const auto& [titulo, campo] : dadosCliente) {
        gradeCliente->addWidget(new QLabel(QString::fromUtf8(titulo), cliente), n / 2, (n % 2) * 2);
        gradeCliente->addWidget(rotuloDe(QString::fromUtf8(campo), c), n / 2, (n % 2) * 2 + 1);
        ++n;
    }
    cxPageControl1->addTab(cliente, u"Cli&ente"_s);
    cxPageControl1->addTab(paginaEndereco(u"Cobranca"_s), u"En&d. Cobrança"_s);
    cxPageControl1->addTab(paginaEndereco(u"Entrega"_s), u"End. En&trega"_s);

    m_gradeSaida = new ui::DBGrid(this);
    m_gradeSaida->setObjectName(u"grdItensSaida"_s);
    m_gradeEntrada = new ui::DBGrid(this);
    m_gradeEntrada->setObjectName(u"grdItensEntrada"_s);
    // The stack page index matters: 0 is the outgoing grid and 1 the incoming grid, and
    // AtualizaPaginaItens selects them by these indexes.
    m_paginas = new QStackedWidget(this);
    m_paginas->setObjectName(u"cxPageControl2"_s);
    m_paginas->addWidget(m_gradeSaida);
    m_paginas->addWidget(m_gradeEntrada);
    m_lblItens = new QLabel(u"Itens Saída"_s, this);
    m_imgItens = new QLabel(this);

    cxedtCodBarras = new QLineEdit(this);
    cxedtCodBarras->setObjectName(u"cxedtCodBarras"_s);
    // The barcode box stays read-only until BloqueiaCabecalho(false) opens the header for a sale.
    cxedtCodBarras->setReadOnly(true);
    auto* rotuloBarras = new QLabel(u"Para informar a quantidade digite qtd*Codigo &Barras (Alt+B)"_s, this);
    rotuloBarras->setBuddy(cxedtCodBarras);
    // Enter reads the box and is consumed there: passed on, the form's Enter-moves-on would take
    // the keyboard away from the box after every reading.
    cxedtCodBarras->installEventFilter(this);

    auto* itens = new QHBoxLayout;
    itens->addWidget(m_imgItens);
    itens->addWidget(m_lblItens);
    itens->addStretch();
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(cabecalho);
    raiz->addWidget(cxPageControl1);
    raiz->addLayout(itens);
    raiz->addWidget(m_paginas, 1);
    raiz->addWidget(rotuloBarras);
    raiz->addWidget(cxedtCodBarras);
    m_statusBar = new ui::StatusPanelBar(this);
    m_statusBar->setObjectName(u"StatusBar"_s);
    // Panels are addressed by their index, 0 to 2, through StatusBar; actTotalizarExecute clears
    // panels 0 and 2.
    m_statusBar->addPanel(350);
    m_statusBar->addPanel(250);
    m_statusBar->addPanel(0);
    raiz->addWidget(m_statusBar);
}

void TFCupom::StatusBar(int painel, const QString& texto)
{
    m_statusBar->setPanelText(painel, texto);
}

// Builds one address tab for tipo ("Cobranca" or "Entrega"), and the field names are composed from
// it, e.g. "Endereco de Entrega". Every editor goes into m_editoresCabecalho and the button into
// m_botoesCabecalho, so BloqueiaCabecalho locks them together with the header.
QWidget* TFCupom::paginaEndereco(const QString& tipo)
{
    db::Table* cc = DM_Cupom->FaturaCC;
    auto* pagina = new QWidget(this);
    auto* grade = new QGridLayout(pagina);
    auto texto = [&](const QString& campo, int linha, int coluna, const QString& titulo) {
        auto* editor = new ui::DBTextEdit(pagina);
        editor->setObjectName(u"edt_"_s + QString(campo).remove(u' '));
        editor->setDataField(cc, campo);
        editor->setUpperCase(true);
        m_editoresCabecalho << editor;
        grade->addWidget(new QLabel(titulo, pagina), linha, coluna);
        grade->addWidget(editor, linha, coluna + 1);
    };
    texto(u"Endereco de "_s + tipo, 0, 0, u"Endereço"_s);
    texto(u"Bairro de "_s + tipo, 0, 2, u"Bairro"_s);
    auto* cep = new ui::DBMaskEdit(pagina);
    cep->setObjectName(u"edt_CEPde"_s + tipo);
    cep->setEditMask(u"99.999\\-999;1;_"_s);
    cep->setDataField(cc, u"CEP de "_s + tipo);
    m_editoresCabecalho << cep;
    grade->addWidget(new QLabel(u"CEP"_s, pagina), 1, 0);
    grade->addWidget(cep, 1, 1);
    // The city combo lists "Cidade;UF"; choosing writes both columns.
    auto* cidade = new ui::DBLookupComboBox(pagina);
    // The combo is also kept in m_combosCidade, so showEvent can bind its list and a newly
    // registered city can reload it.
    cidade->setObjectName(u"cb_Cidadede"_s + tipo);
    cidade->setDataField(cc, u"Cidade de "_s + tipo);
    m_editoresCabecalho << cidade;
    m_combosCidade << cidade;
    cidade->setChoiceHandler([this, tipo, cidade](const QVariant&) {
        // Reads city and UF from columns 0 and 1 of the chosen list row, which is the order of the
        // "Cidade;UF" list set in showEvent. With no row chosen (index -1), both are written
        // empty.
        const int linha = cidade->currentIndex();
        const QString nome = linha < 0 ? QString() : cidade->model()->index(linha, 0).data().toString();
        const QString uf = linha < 0 ? QString() : cidade->model()->index(linha, 1).data().toString();
        escreveCidade(tipo, nome, uf);
    });
    grade->addWidget(new QLabel(u"Cidade"_s, pagina), 1, 2);
    auto* linhaCidade = new QHBoxLayout;
    linhaCidade->addWidget(cidade, 1);
    auto* uf = new ui::DBLabel(pagina);
    uf->setDataField(cc, u"UF de "_s + tipo);
    linhaCidade->addWidget(uf);
    auto* botao = new QPushButton(u"..."_s, pagina);
    botao->setObjectName(u"btn_Cidade"_s + tipo);
    botao->setToolTip(u"Abre a tela de cadastro de cidades."_s);
    botao->setMaximumWidth(32);
    m_botoesCabecalho << botao;
    connect(botao, &QPushButton::clicked, this, [this, tipo] { act_cidadesExecute(tipo); });
    linhaCidade->addWidget(botao);
    grade->addLayout(linhaCidade, 1, 3);
    return pagina;
}

// Writes city and UF for tipo only while the address row is open for editing; otherwise the choice
// is dropped without a message.
void TFCupom::escreveCidade(const QString& tipo, const QString& cidade, const QString& uf)
{
    db::Table& cc = *DM_Cupom->FaturaCC;
    if (!cc.isActive() || !cc.isEditing()) {
        return;
    }
    cc.fieldByName(u"Cidade de "_s + tipo).setAsString(cidade);
    cc.fieldByName(u"UF de "_s + tipo).setAsString(uf);
}

void TFCupom::act_cidadesExecute(const QString& tipo)
{
    // With no city hook, the button only shows a notice.
    if (!chamadasCupom().escolheCidade) {
        naoDisponivel(u"O cadastro de cidades"_s);
        return;
    }
    QString cidade;
    QString uf;
    // A cancelled choice leaves the address untouched.
    if (!chamadasCupom().escolheCidade(*this, cidade, uf)) {
        return;
    }
    TDM_Cupom& dm = *DM_Cupom;
    // The Cidades table is reopened if it is closed, then every city combo reloads its list, so a
    // city just registered can be found in both tabs.
    if (!dm.Cidades->isActive()) {
        dm.Cidades->open();
    }
    for (ui::DBLookupComboBox* cb : std::as_const(m_combosCidade)) {
        cb->reloadList();
    }
    escreveCidade(tipo, cidade, uf);
}

// Runs for each choice made in the destination combo. Nothing happens for an empty code, a header
// not in edit, a header with no destination yet, or the code already set.
void TFCupom::cxDBcbDestinacaoClick(const QString& codigo)
{
    db::Table& c = *DM_Cupom->FaturaC;
    if (codigo.isEmpty() || !c.isEditing() || c.fieldByName(u"Codigo da Destinacao"_s).isNull()
        || codigo == str(c, u"Codigo da Destinacao"_s)) {
        return;
    }
    // A sale with a note, an order number or a billed order keeps its destination.
    if (destinacaoTravada()) {
        // The combo is locked then; nothing reaches the stock through it.
        cxDBcbDestinacao->setEditorReadOnly(true);
        return;
    }
    // ConfirmaTrocaDestinacao: a sale with lines asks, and the stock decides.
    if (!DM_Cupom->FaturaI->isEmpty() || !DM_Cupom->Faturaid->isEmpty()) {
        // Only a sale that already has lines asks for confirmation and then lets Checa_Estoque
        // compare the new code with OldDestinacao. A declined answer or a refused stock check
        // stops before anything is written.
        if (!kit::TMensagens::MSG_Conf_Geral(u"Deseja realmente alterar a destinação ?"_s + CRLF
                                             + u"Os Itens de entrada serão excluídos"_s)) {
            return;
        }
        if (!DM_Cupom->Checa_Estoque(codigo, m_regras->OldDestinacao)) {
            return;
        }
    }
    QString descricao;
    // An unknown code leaves the description empty, and that empty description still goes through
    // RecusaDestinacao.
    if (DM_Cupom->Destin->locate(u"Codigo da Destinacao"_s, codigo)) {
        descricao = str(*DM_Cupom->Destin, u"Descricao da Destinacao"_s);
    }
    const QString recusa = TRegrasCupom::RecusaDestinacao(descricao);
    if (!recusa.isEmpty()) {
        kit::TMensagens::MSG_Atencao(recusa);
        return;
    }
    // A refusal from TrocaDestinacao is reported, and the notices and item page are refreshed
    // after it either way.
    try {
        ui::WaitCursor ampulheta;
        m_regras->TrocaDestinacao(codigo);
    } catch (const ERecusaVenda& e) {
        kit::TMensagens::MSG_Erro(e.mensagem());
    }
    m_regras->MostraAvisos();
    // The destination type decides which item page and picture show, so both are recomputed after
    // a change.
    AtualizaPaginaItens();
}

// Changes the header's client through the checaCliente hook, and only while the header is in edit.
// A cancelled check puts back the release the client had before, and the payment rule is read
// again in both cases.
void TFCupom::act_clientesExecute()
{
    db::Table& c = *DM_Cupom->FaturaC;
    if (!c.isEditing() || !chamadasCupom().checaCliente) {
        return;
    }
    const TTipoLiberacao antes = LiberacaoCliente;
    if (!chamadasCupom().checaCliente(*this)) {
        // The header keeps the client it had, and that client's release.
        LiberacaoCliente = antes;
    }
    pegaCondicaoCliente();
}

void TFCupom::DescricaoEditavel(ui::DBGrid& grade)
{
    const db::DataSet& linhas = *grade.dataSet();
    bool editavel = false;
    // The description opens only while a sale is under way (actNovaVenda hidden) and the grid has
    // a current line. Iten_Com is opened on demand and moved to the line's item, whose flag must
    // be exactly "S".
    if (linhas.isActive() && !linhas.isEmpty() && !acao(u"actNovaVenda"_s)->isVisible()) {
        db::Table& complemento = *DM_Cupom->Iten_Com;
        if (!complemento.isActive()) {
            complemento.open();
        }
        editavel = complemento.locate(u"Codigo do Item"_s, str(linhas, u"Codigo do Item"_s))
                   && str(complemento, u"Edita Descricao do Item"_s) == u"S"_s;
    }
    // Runs on every change of the current row, so moving to another line closes or opens the
    // column again.
    grade.setColumnReadOnly(u"Descricao do Item"_s, !editavel);
}

// Called when a grid editor closes. A line still in edit is stored through LockRecord, and a
// refused store cancels it, dropping the typed description.
void TFCupom::GravaDescricao(db::Table& linhas)
{
    if (linhas.isActive() && linhas.isEditing() && !DM_Cupom->LockRecord(linhas, TTipoNaveg::tnSalvar, true)) {
        linhas.cancel();
    }
}

// Opens the payment condition lookup modally; nothing here reads its result.
void TFCupom::btn_CondPgtoClick()
{
    TfrmConsultaCondPgto dialogo(this);
    ui::ModalRunner::exec(dialogo);
}

// Creates every action from one table of name, caption, shortcut and handler, then makes a button
// for each action that mirrors it.
void TFCupom::criaAcoes()
{
    m_acoes = new ui::ActionList(this);
    struct Acao
    {
        const char* nome;
        const char* titulo;
        QKeySequence tecla;
        std::function<void()> faz;
    };
    const Acao acoes[] = {
        {"actNovaVenda", "Nova Venda (F1)", QKeySequence(Qt::Key_F1), [this] { actNovaVendaExecute(); }},
        {"actAbortaVenda", "Aborta Venda (F3)", QKeySequence(Qt::Key_F3), [this] { actAbortaVendaExecute(); }},
        {"actLocalizarVenda", "Localizar Venda (F6)", QKeySequence(Qt::Key_F6), [this] { actLocalizarVendaExecute(); }},
        {"actAlterar", "Alterar (F8)", QKeySequence(Qt::Key_F8), [this] { actAlterarExecute(); }},
        {"actVoltar", "Voltar (F9)", QKeySequence(Qt::Key_F9), [this] { actVoltarExecute(); }},
        {"actImprimir", "Imprimir (Ctrl+P)", QKeySequence(Qt::CTRL | Qt::Key_P), [this] { actImprimirExecute(); }},
        {"actTotalizar", "Totalizar (F7)", QKeySequence(Qt::Key_F7), [this] { actTotalizarExecute(); }},
        {"actIncluiItem", "Novo Item (Ins)", QKeySequence(Qt::Key_Insert), [this] { actIncluiItemExecute(); }},
        {"actAlterarItem", "Alterar Item", QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] { actAlterarItemExecute(); }},
        {"actExcluiItem", "Cancelar Item (Ctrl+Del)", QKeySequence(Qt::CTRL | Qt::Key_Delete),
         [this] { actExcluiItemExecute(); }},
        {"actConsultarTabela", "Consultar Tabela (F5)", QKeySequence(Qt::Key_F5), [this] { actConsultarTabelaExecute(); }},
        {"actEditarCliente", "Dados Cliente (F11)", QKeySequence(Qt::Key_F11), [this] { actEditarClienteExecute(); }},
        {"actVencimentos", "Vencimentos (Ctrl+V)", QKeySequence(Qt::CTRL | Qt::Key_V),
         [this] { actVencimentosExecute(); }},
        {"actExportaNFE", "Exporta NFE", QKeySequence(Qt::CTRL | Qt::Key_E),
         [this] {
             TfrmExportaNFE janela(this);
             ui::ModalRunner::exec(janela);
         }},
        {"actAlteraPreco", "Alterar Preco (F4)", QKeySequence(Qt::Key_F4),
         [this] {
             TfrmAlteraPreco dialogo(*m_regras, this);
             ui::ModalRunner::exec(dialogo);
         }},
        {"actPaginaItens", "Itens Entrada (F4)", QKeySequence(Qt::Key_F4), [this] { actPaginaItensExecute(); }},
        {"actFaturaPedido", "Fatura Pedido (F8)", QKeySequence(Qt::Key_F8), [this] { actFaturaPedidoExecute(); }},
        {"actSair", "Sair (Alt+F4)", QKeySequence(Qt::ALT | Qt::Key_F4), [this] { close(); }},
        {"act_clientes", "Cliente (Alt+C)", QKeySequence(Qt::ALT | Qt::Key_C), [this] { act_clientesExecute(); }},
        {"actAtualizar", "Atualizar", QKeySequence(), [this] { actAtualizarExecute(); }},
    };
    for (const Acao& a : acoes) {
        m_acoes->add(QString::fromLatin1(a.nome), QString::fromUtf8(a.titulo), QString(), a.tecla, a.faz);
    }
    auto* botoes = new QHBoxLayout;
    // Each button copies its action's text, visibility and enabling whenever the action changes,
    // so liga and setText on an action reach its button too.
    for (QAction* a : m_acoes->actions()) {
        auto* botao = new QPushButton(a->text(), this);
        botao->setObjectName(u"btn_"_s + a->objectName());
        // NoFocus keeps a click from taking the keyboard away from the barcode box.
        botao->setFocusPolicy(Qt::NoFocus);
        botao->setVisible(a->isVisible());
        connect(botao, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, botao, [botao, a] {
            botao->setText(a->text());
            botao->setVisible(a->isVisible());
            botao->setEnabled(a->isEnabled());
        });
        botoes->addWidget(botao);
    }
    botoes->addStretch();
    // The buttons are inserted at the top of the vertical layout that criaTela built, which is why
    // criaTela must have run first.
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, botoes);
    // Starts in the initial state; showEvent sets it again once the tables are open.
    SetStatusBotoes(TStatusBotoes::tInicial);
}

// Stores the state, which LeCodigoBarras and FormCloseQuery read, and applies Portoes column
// int(status), which must be 0 to 4. Example: actNovaVenda {On, Off, Off, Off, On} is hidden in
// states 1 to 3 and shown in 0 and 4. The actions outside the table are then set from the header
// row.
void TFCupom::SetStatusBotoes(TStatusBotoes status)
{
    m_status = status;
    const int e = int(status);
    for (const LinhaPortao& p : Portoes) {
        if (p.estados[e] != Keep) {
            liga(acao(QString::fromLatin1(p.acao)), p.estados[e] == On);
        }
    }
    const db::Table& c = *DM_Cupom->FaturaC;
    // With no header row every field reads as empty, so every check that needs an OF number or a
    // note fails.
    const bool temCabecalho = c.isActive() && !c.isEmpty();
    auto campo = [&](const char* nome) { return temCabecalho ? str(c, QString::fromUtf8(nome)) : QString(); };
    const bool temNumero = !campo("Numero da OF").isEmpty();
    using T = TStatusBotoes;
    // Export is offered only in the initial, order-found and sale-found states, and only when the
    // parameter has set ExportaNFE.
    liga(acao(u"actExportaNFE"_s), (status == T::tInicial || status == T::tPedidoLocalizado
                                    || status == T::tVendaLocalizada) && ExportaNFE);
    // Client data may be edited only for the generic "DIVERSOS" client, in a new or altered sale.
    liga(acao(u"actEditarCliente"_s),
         (status == T::tNovaVenda || status == T::tAlterar) && campo("Nome Fantasia EmitDest") == u"DIVERSOS"_s);
    bool imprime = false;
    if (status == T::tVendaLocalizada) {
        // Under parameter "N" or "P", a found sale prints once it has an OF number; under any
        // other value, it needs a generated note number.
        imprime = (Param.Bloqueia_Imp_Suspende == u"N"_s || Param.Bloqueia_Imp_Suspende == u"P"_s)
                      ? temNumero
                      : !campo("Numero Nota Gerada").isEmpty();
    }
    liga(acao(u"actImprimir"_s), imprime);
    liga(acao(u"actVencimentos"_s), status == T::tVendaLocalizada && temNumero);
    // Altering needs a found sale with a number whose generated document does not contain "NF".
    liga(acao(u"actAlterar"_s),
         status == T::tVendaLocalizada && temNumero && !campo("Docto Nota Gerada").contains(u"NF"_s));
    // Every state other than tAlterar turns price alteration off. On entering tAlterar from
    // another state, it is therefore on only when the destination description, in upper case,
    // contains "ORCAMENTO".
    if (status == T::tAlterar) {
        if (campo("Descricao da Destinacao").toUpper().contains(u"ORCAMENTO"_s)) {
            liga(acao(u"actAlteraPreco"_s), true);
        }
    } else {
        liga(acao(u"actAlteraPreco"_s), false);
    }
}

void TFCupom::actEditarClienteExecute()
{
    TDM_Cupom& dm = *DM_Cupom;
    if (!dm.Destinat->isActive()) {
        dm.Destinat->open();
    }
    // Puts Destinat on the header's client before the client dialog opens.
    dm.Destinat->locate(u"Codigo"_s, dm.FaturaC->fieldByName(u"Codigo"_s).asString());
    kit::TFDados_Cliente dialogo(this);
    ui::ModalRunner::exec(dialogo);
}

void TFCupom::actVencimentosExecute()
{
    // FaturaV is opened on demand before the due-date dialog.
    if (!DM_Cupom->FaturaV->isActive()) {
        DM_Cupom->FaturaV->open();
    }
    kit::TfrmVencimentos dialogo(this);
    ui::ModalRunner::exec(dialogo);
}

void TFCupom::naoDisponivel(const QString& tela)
{
    kit::TMensagens::MSG_Informacao(tela + u" ainda não está disponível nesta versão."_s);
}

// Opens each listed table that is closed; tables already open keep their cursor and any row in
// edit.
void TFCupom::abreTabelas()
{
    TDM_Cupom& dm = *DM_Cupom;
    for (db::Table* t : {dm.Empresas, dm.Destin, dm.TbPrCab, dm.Tbprite, dm.Transpor, dm.Destinat, dm.Represen,
                         dm.CondPgto, dm.TpPagto, dm.Cidades, dm.Estados, dm.FaturaC, dm.FaturaCC, dm.FaturaIC,
                         dm.Faturaid, dm.FaturaI, dm.FaturaV, dm.tbParametroBalcao, dm.Itens, dm.Iten_Com,
                         dm.Estqprm, dm.Sdestq, dm.Unidades, dm.PedidoC, dm.PedidoI, dm.PedidoV}) {
        if (!t->isActive()) {
            t->open();
        }
    }
}

void TFCupom::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Runs only once: later shows skip the whole setup.
    if (m_mostrado) {
        return;
    }
    m_mostrado = true;
    ui::WaitCursor ampulheta;
    try {
        SetStatusBotoes(TStatusBotoes::tInicial);
        BloqueiaCabecalho(true);
        abreTabelas();
        TDM_Cupom& dm = *DM_Cupom;
        cxDBcbDestinacao->setListSource(dm.Destin, u"Codigo da Destinacao"_s,
                                        u"Descricao da Destinacao;Codigo da Destinacao;CFO"_s);
        // The seller list needs its own query on the register connection. It is kept as a member
        // because the combo reads from it and actAtualizarExecute refills it.
        m_qryRepresen = std::make_unique<db::Query>(dm.conexao(TPathDirBDE::N_CADASTRO), QString());
        // The query is filled by CarregaRepresentantes, with "VEND" as its argument.
        CarregaRepresentantes(*m_qryRepresen, u"VEND"_s);
        cxDBcbVendedor->setListSource(m_qryRepresen.get(), u"Codigo do Representante"_s, u"Nome Fantasia Represent"_s);
        cxDBcbTabPreco->setListSource(dm.TbPrCab, u"Codigo da Tabela"_s, u"Descricao da Tabela"_s);
        for (ui::DBLookupComboBox* cb : std::as_const(m_combosCidade)) {
            cb->setListSource(dm.Cidades, u"Cidade"_s, u"Cidade;UF"_s);
        }
        // The grids are bound to the line tables only now, after abreTabelas has opened them.
        m_gradeSaida->setDataSet(DM_Cupom->FaturaI);
        m_gradeEntrada->setDataSet(DM_Cupom->Faturaid);
        for (ui::DBGrid* g : {m_gradeSaida, m_gradeEntrada}) {
            g->setColumnCaption(u"Item da OF"_s, u"Item"_s);
            g->setColumnCaption(u"Codigo do Item"_s, u"Codigo"_s);
            g->setColumnCaption(u"Descricao do Item"_s, u"Descrição"_s);
            g->setColumnCaption(u"Quantidade"_s, u"Qtd"_s);
            g->setColumnCaption(u"Unidade Fiscal"_s, u"Un"_s);
            g->setColumnCaption(u"Preco Unitario"_s, u"Vr. Unitário"_s);
            g->setColumnCaption(u"Preco Total"_s, u"Vr. Total"_s);
            g->setColumnCaption(u"Tributacao de ICMS"_s, u"T"_s);
            g->setColumnCaption(u"Valor do ICMS"_s, u"%"_s);
            // Both grids total "Preco Total" with two decimals and "Quantidade" with three in
            // their footers.
            g->setFooterSummary(u"Preco Total"_s, ui::DBGrid::Summary::Sum, u"###,###,##0.00"_s);
            g->setFooterSummary(u"Quantidade"_s, ui::DBGrid::Summary::Sum, u"###,###,##0.000"_s);
        }
        // Only the sale's columns are shown, in the grid's order.
        const QStringList colunasSaida = {u"Item da OF"_s, u"Codigo do Item"_s, u"Descricao do Item"_s,
                                          u"Quantidade"_s, u"Peso Liquido"_s, u"Unidade Fiscal"_s,
                                          u"Preco Unitario"_s, u"Preco Total"_s, u"Tributacao de ICMS"_s,
                                          u"Valor do ICMS"_s, u"Tamanho"_s};
        for (ui::DBGrid* g : {m_gradeSaida, m_gradeEntrada}) {
            const db::DataSet& linhas = *g->dataSet();
            for (int i = 0; i < linhas.fieldCount(); ++i) {
                const QString nome = linhas.field(i).fieldName();
                // A field is shown only if it is in the list, and the incoming grid also hides
                // "Peso Liquido" and "Tamanho". Example: "Valor do ICMS" shows in both grids,
                // "Tamanho" only in the outgoing one, and an unlisted field in neither.
                const bool mostra = colunasSaida.contains(nome)
                                    && (g == m_gradeSaida || (nome != u"Peso Liquido"_s && nome != u"Tamanho"_s));
                g->setColumnHidden(nome, !mostra);
            }
        }
        m_gradeSaida->setColumnCaption(u"Peso Liquido"_s, u"Peso/Un"_s);
        m_gradeSaida->setColumnCaption(u"Tamanho"_s, u"EP"_s);
        // Widths that keep the description readable and the list's column order, whatever the
        // table's; again whenever the line table is reopened.
        for (ui::DBGrid* g : {m_gradeSaida, m_gradeEntrada}) {
            // The lambda copies the grid and the list, so it can be rerun from the model reset
            // signal after this function has returned.
            const auto larguras = [g, colunasSaida] {
                QHeaderView* cabecalho = g->view()->horizontalHeader();
                int posicao = 0;
                for (const QString& campo : colunasSaida) {
                    const int coluna = g->columnOf(campo);
                    if (coluna >= 0) {
                        // Each listed column that is found moves to the next visual slot, and a
                        // missing column takes no slot. With "Peso Liquido" absent, "Unidade
                        // Fiscal" would therefore go to slot 4.
                        cabecalho->moveSection(cabecalho->visualIndex(coluna), posicao++);
                    }
                }
                for (const auto& [campo, largura] :
                     {std::pair{u"Item da OF"_s, 45}, std::pair{u"Codigo do Item"_s, 95},
                      std::pair{u"Descricao do Item"_s, 330}, std::pair{u"Quantidade"_s, 80},
                      std::pair{u"Peso Liquido"_s, 70}, std::pair{u"Unidade Fiscal"_s, 40},
                      std::pair{u"Preco Unitario"_s, 95}, std::pair{u"Preco Total"_s, 100},
                      std::pair{u"Tributacao de ICMS"_s, 30}, std::pair{u"Valor do ICMS"_s, 60},
                      std::pair{u"Tamanho"_s, 35}}) {
                    g->setColumnWidth(campo, largura);
                }
            };
            larguras();
            connect(g->view()->model(), &QAbstractItemModel::modelReset, this, larguras);
        }
        // "EP": bold when set, and red for a promotional price.
        m_gradeSaida->setColumnStyle(u"Tamanho"_s, [](const QVariant& valor) {
            ui::DBGrid::CellLook aspecto;
            // A blank value, or one of spaces only, gets normal text. Any other value is bold, and
            // exactly "S" is also red.
            const QString texto = valor.toString().trimmed();
            aspecto.bold = !texto.isEmpty();
            if (texto == u"S"_s) {
                aspecto.colour = QColor(255, 89, 89);
            }
            return aspecto;
        });
        // Only the description may be typed in the grid, on the lines of items that allow it;
        // a double click alters the line.
        for (ui::DBGrid* g : {m_gradeSaida, m_gradeEntrada}) {
            // The grids accept edits, but every column starts read-only and DescricaoEditavel
            // later opens only the description. Typing starts an edit; a double click is not an
            // edit trigger, so it stays free for altering the line.
            g->setEditable(true);
            g->view()->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
            const db::DataSet& linhas = *g->dataSet();
            for (int i = 0; i < linhas.fieldCount(); ++i) {
                g->setColumnReadOnly(linhas.field(i).fieldName(), true);
            }
            connect(g->view(), &QAbstractItemView::doubleClicked, this, [this] { actAlterarItemExecute(); });
            // When an editor closes, the line is stored at once. The cast relies on both grids
            // being bound to tables, FaturaI and Faturaid.
            connect(g->view()->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
                    [this, g] { GravaDescricao(*static_cast<db::Table*>(g->dataSet())); });
        }
        // The grid's current line (it follows the line table once its controls are enabled).
        for (ui::DBGrid* g : {m_gradeSaida, m_gradeEntrada}) {
            connect(g->model(), &db::DataSetModel::currentRowChanged, this, [this, g] { DescricaoEditavel(*g); });
        }
        // A blank header row is appended so that the bound labels and combos have a row before any
        // sale; LimpaVenda appends a new one after each sale.
        DM_Cupom->FaturaC->append();
        AtualizaPaginaItens();
        // ExportaNFE comes from the parameter only here, so the export action is set again after
        // the earlier SetStatusBotoes.
        ExportaNFE = Param.Exporta_NFE == u"S"_s;
        liga(acao(u"actExportaNFE"_s), ExportaNFE);
        // No seller is fixed until a sale starts.
        Represen.clear();
    } catch (const std::exception& erro) {
        kit::TMensagens::MSG_Erro(kit::TextoDaExcecao(erro));
        // A failed setup leaves the screen without the actions that start a sale, find a sale or
        // export.
        for (const QString& nome : {u"actNovaVenda"_s, u"actLocalizarVenda"_s, u"actExportaNFE"_s}) {
            acao(nome)->setEnabled(false);
        }
    }
}

// Passing true locks every header editor, the condition and city buttons, the client action and
// the barcode box; passing false opens them. Opening also puts the address row in edit when the
// header has an OF number: a new row keyed by that number is appended when there is none,
// otherwise the existing row is locked for editing.
void TFCupom::BloqueiaCabecalho(bool bloqueia)
{
    for (ui::FieldEditor* editor : {static_cast<ui::FieldEditor*>(cxDBcbTabPreco),
                                    static_cast<ui::FieldEditor*>(cxDBcbVendedor),
                                    static_cast<ui::FieldEditor*>(cxDBcbDestinacao)}) {
        editor->setEditorReadOnly(bloqueia);
    }
    for (ui::FieldEditor* editor : std::as_const(m_editoresCabecalho)) {
        editor->setEditorReadOnly(bloqueia);
    }
    btn_CondPgto->setEnabled(!bloqueia);
    for (QPushButton* botao : std::as_const(m_botoesCabecalho)) {
        botao->setEnabled(!bloqueia);
    }
    acao(u"act_clientes"_s)->setEnabled(!bloqueia);
    // The address row of the sale is edited in place while the header is.
    db::Table& cc = *DM_Cupom->FaturaCC;
    // Nothing is opened for editing without an OF number on the header, as on the blank row
    // appended at start.
    if (!bloqueia && cc.isActive() && !cc.isEditing() && DM_Cupom->FaturaC->isActive()) {
        const QString numero = str(*DM_Cupom->FaturaC, u"Numero da OF"_s);
        if (!numero.isEmpty()) {
            if (cc.isEmpty()) {
                cc.append();
                cc.fieldByName(u"Numero da OF"_s).setAsString(numero);
            } else {
                DM_Cupom->LockRecord(cc, TTipoNaveg::tnEditar, false);
            }
        }
    } else if (bloqueia && cc.isActive() && cc.isEditing()) {
        // Locking cancels an address still in edit, so a caller that must keep the address calls
        // GravaEndereco first, as actVoltarExecute does.
        cc.cancel();
    }
    cxedtCodBarras->setReadOnly(bloqueia);
}

// Stores the address row if it is in edit, then opens it again so the address stays editable.
// Returns true when there was nothing to store and false when the store failed; otherwise it
// returns the result of the reopen.
bool TFCupom::GravaEndereco()
{
    db::Table& cc = *DM_Cupom->FaturaCC;
    if (!cc.isActive() || !cc.isEditing()) {
        return true;
    }
    if (!DM_Cupom->LockRecord(cc, TTipoNaveg::tnSalvar, true)) {
        return false;
    }
    return DM_Cupom->LockRecord(cc, TTipoNaveg::tnEditar, false);
}

void TFCupom::AtualizaPaginaItens()
{
    // The incoming page shows only for an exchange with PaginaEntrada set; any other destination
    // type shows the outgoing grid, whatever PaginaEntrada holds.
    const bool entrada = m_regras->TipoDestinacao() == TTipoDestinacao::tdTroca && m_regras->PaginaEntrada;
    m_paginas->setCurrentIndex(entrada ? 1 : 0);
    acao(u"actPaginaItens"_s)->setText(entrada ? u"Itens Saída (F4)"_s : u"Itens Entrada (F4)"_s);
    m_lblItens->setText(entrada ? u"Itens Entrada"_s : u"Itens Saída"_s);
    // Outside an exchange the picture follows the destination's movement.
    bool figuraEntrada = entrada;
    // Example: a sale that is not an exchange and whose "Tipo Movimento Estoque" is "E" shows the
    // incoming picture over the outgoing grid.
    if (m_regras->TipoDestinacao() != TTipoDestinacao::tdTroca && DM_Cupom->FaturaC->isActive()) {
        figuraEntrada = str(*DM_Cupom->FaturaC, u"Tipo Movimento Estoque"_s) == u"E"_s;
    }
    const QString arquivo = imagem(figuraEntrada ? u"ItensEntrada.bmp"_s : u"ItensSaida.bmp"_s);
    // A missing picture file clears the picture instead of failing.
    m_imgItens->setPixmap(QFile::exists(arquivo) ? QPixmap(arquivo) : QPixmap());
}

// Resets the screen to the initial state on a fresh blank header. Pending header changes are
// cancelled, the header is locked (which also cancels a pending address), and the page flag and
// billed order are cleared.
void TFCupom::LimpaVenda()
{
    SetStatusBotoes(TStatusBotoes::tInicial);
    db::Table& c = *DM_Cupom->FaturaC;
    if (c.isEditing()) {
        c.cancel();
    }
    c.append();
    BloqueiaCabecalho(true);
    m_regras->PaginaEntrada = false;
    m_regras->PedidoFaturado.clear();
    AtualizaPaginaItens();
}

// Undoes a new sale that could not be completed, showing an error text when one is given. When the
// rules already hold a launch number (NLancto), the sale is aborted through them; otherwise only
// the header edit is cancelled. LimpaVenda then resets the screen.
void TFCupom::falhaNovaVenda(const QString& mensagem)
{
    if (!mensagem.isEmpty()) {
        kit::TMensagens::MSG_Erro(mensagem);
    }
    db::Table& c = *DM_Cupom->FaturaC;
    if (DM_Cupom->FaturaCC->isActive() && DM_Cupom->FaturaCC->isEditing()) {
        DM_Cupom->FaturaCC->cancel();
    }
    if (!m_regras->NLancto.isEmpty()) {
        try {
            m_regras->AbortaVenda();
        } catch (const ERecusaVenda& e) {
            kit::TMensagens::MSG_Erro(e.mensagem());
        }
    } else if (c.isEditing()) {
        c.cancel();
    }
    LimpaVenda();
}

// ---------------------------------------------------------------------------------------------
// New sale

void TFCupom::actNovaVendaExecute()
{
    // Starts a sale step by step: header, seller, client, an optional open order, terms, and then
    // the unlocked header. Any failed step, refusal or exception goes through falhaNovaVenda. The
    // visibility guard keeps a second sale from starting over one that is open.
    if (!acao(u"actNovaVenda"_s)->isVisible()) {
        return;
    }
    TDM_Cupom& dm = *DM_Cupom;
    db::Table& c = *dm.FaturaC;
    // The per-sale state is cleared before anything can fail, so falhaNovaVenda does not see the
    // previous sale's launch number.
    m_regras->NLancto.clear();
    m_regras->PedidoFaturado.clear();
    RegraPagamentoCliente = false;
    StatusVendaAval = TStatusVendaAval::tsvNova;
    LiberacaoCliente = TTipoLiberacao::tlNenhum;
    try {
        ui::WaitCursor ampulheta;
        cxDBcbDestinacao->setEditorReadOnly(false);
        abreTabelas();
        // Refreshes the lookup tables and the seller list first; it runs because actNovaVenda is
        // still visible at this point.
        actAtualizarExecute();
        if (!m_regras->AbreNovoCabecalho()) {
            falhaNovaVenda({});
            return;
        }
        // Seller.
        Represen.clear();
        // With no seller hook, the parameter's default seller is written into the header and
        // counted as chosen. Represen is filled only from a chosen seller, so an empty seller code
        // ends the sale either way.
        const bool vendedor = chamadasCupom().checaVendedor
                                  ? chamadasCupom().checaVendedor(*this)
                                  : (c.fieldByName(u"Codigo do Representante"_s).setAsString(Param.Codigo_Vendedor), true);
        if (vendedor) {
            Represen = codVendedor = str(c, u"Codigo do Representante"_s);
            NomeVendedor = str(c, u"Nome Fantasia Represent"_s);
        }
        if (Represen.isEmpty()) {
            falhaNovaVenda({});
            return;
        }
        // Client.
        bool cliente = false;
        if (chamadasCupom().checaCliente) {
            cliente = chamadasCupom().checaCliente(*this);
        } else {
            // With no client hook, the parameter's default client is copied column by column from
            // Destinat. A column missing in either table is skipped, and an unknown default code
            // leaves cliente false.
            db::Table& d = *dm.Destinat;
            if (d.locate(u"Codigo"_s, Param.Codigo_Cliente)) {
                for (const QString& coluna : {u"Codigo"_s, u"Razao Social"_s, u"Nome Fantasia EmitDest"_s,
                                              u"Cidade"_s, u"UF"_s, u"Endereco"_s, u"Bairro"_s, u"CEP"_s, u"Telefone"_s}) {
                    db::Field* de = d.findField(coluna);
                    db::Field* para = c.findField(coluna);
                    if (de != nullptr && para != nullptr) {
                        para->setValue(de->value());
                    }
                }
                cliente = true;
            }
        }
        // A client check that passes but leaves the header code empty also ends the sale.
        if (!cliente || str(c, u"Codigo"_s).isEmpty()) {
            falhaNovaVenda({});
            return;
        }
        // A client released for cash only keeps the cash condition the check wrote, whatever
        // the order or the client's own rule says.
        const bool soAVista = LiberacaoCliente == TTipoLiberacao::tlAVista;
        // The condition is read before EscreveTermos and written back after it when soAVista is
        // set.
        const QString condicaoAVista = str(c, u"Condicao de Pagamento"_s);
        // With future delivery on, the client's open orders are offered. A chosen order is written
        // into the header together with the firm code and the counter origin markers, and it is
        // remembered as PedidoFaturado.
        if (Param.Utiliza_Entr_Futura == u"S"_s) {
            const QString pedido = escolhePedido(u"Existem pedidos abertos para essa pessoa !"_s);
            if (!pedido.isEmpty()) {
                c.fieldByName(u"Numero do Pedido"_s).setAsString(pedido);
                m_regras->PedidoFaturado = pedido;
                c.fieldByName(u"Codigo da Empresa"_s).setAsString(Param.Codigo_Empresa);
                c.fieldByName(u"Sistema Gerador"_s).setAsString(u"BA"_s);
                c.fieldByName(u"Origem do Pedido"_s).setAsString(u"BALCAO"_s);
            }
        }
        m_regras->EscreveTermos();
        if (soAVista) {
            c.fieldByName(u"Condicao de Pagamento"_s).setAsString(condicaoAVista);
        }
        // The state is fixed before billing, from whether the header carries an order number.
        const TStatusBotoes novo =
            str(c, u"Numero do Pedido"_s).isEmpty() ? TStatusBotoes::tNovaVenda : TStatusBotoes::tPedidoLocalizado;
        if (!m_regras->PedidoFaturado.isEmpty()) {
            // A line that cannot be billed ends the billing; the lines billed before it stay.
            try {
                m_regras->FaturaItensPedido();
            } catch (const ERecusaVenda& e) {
                kit::TMensagens::MSG_Erro(e.mensagem());
            }
        }
        // The order matters here: the state, then the payment rule, then the unlocked header
        // (which opens the address row), then the destination lock. The lock must follow the
        // unlock, because BloqueiaCabecalho(false) opens the destination combo.
        SetStatusBotoes(novo);
        pegaCondicaoCliente();
        BloqueiaCabecalho(false);
        travaDestinacao();
        // OldDestinacao records the starting destination for later Checa_Estoque calls.
        m_regras->OldDestinacao = str(c, u"Codigo da Destinacao"_s);
        // The generic "DIVERSOS" client skips the city check; any other client must have a
        // registered city, or the sale is undone.
        if (str(c, u"Razao Social"_s) != u"DIVERSOS"_s && !checaCidade()) {
            falhaNovaVenda({});
            return;
        }
        m_regras->MostraAvisos();
        cxedtCodBarras->setFocus();
    } catch (const ERecusaVenda& e) {
        falhaNovaVenda(e.mensagem());
    } catch (const std::exception& e) {
        falhaNovaVenda(kit::TextoDaExcecao(e));
    }
}

void TFCupom::pegaCondicaoCliente()
{
    db::Table& c = *DM_Cupom->FaturaC;
    // A cash-only release never consults the client's payment rule. Otherwise the rules fetch it
    // in "PEGAR" mode, and their answer becomes RegraPagamentoCliente.
    if (LiberacaoCliente == TTipoLiberacao::tlAVista) {
        RegraPagamentoCliente = false;
        return;
    }
    RegraPagamentoCliente = m_regras->PegaCondicaoeFormaPagamento(u"PEGAR"_s, str(c, u"Codigo"_s));
}

// The destination is locked when the header row has a generated note or an order number (blanks
// count as empty), or when an order is being billed. With no header row, it is never locked.
bool TFCupom::destinacaoTravada() const
{
    const db::Table& c = *DM_Cupom->FaturaC;
    if (!c.isActive() || c.isEmpty()) {
        return false;
    }
    return !str(c, u"Numero Nota Gerada"_s).trimmed().isEmpty() || !str(c, u"Numero do Pedido"_s).trimmed().isEmpty()
           || !m_regras->PedidoFaturado.isEmpty();
}

// This only ever locks; BloqueiaCabecalho(false) and actAlterarExecute open the combo again.
void TFCupom::travaDestinacao()
{
    if (destinacaoTravada()) {
        cxDBcbDestinacao->setEditorReadOnly(true);
    }
}

// Loops until the header's city and UF pair exists in the Cidades register. Each miss shows an
// error and asks the city hook for a replacement, which is written into the header and queried
// again; having no hook, or a cancel, returns false. A corrected pair is then stored on the client
// as well.
bool TFCupom::checaCidade()
{
    db::Table& c = *DM_Cupom->FaturaC;
    bool escolhida = false;
    for (;;) {
        // The query is built anew on each pass, so it takes the header's current city and UF.
        TDados dados(TPathDirBDE::N_CADASTRO,
                     u"select Cidades.\"Cidade\" from \":N_CADASTRO:Cidades\" Cidades "
                     u"where (Cidades.\"Cidade\" = :pCidade) and (Cidades.\"Uf\" = :pUf)"_s,
                     {{u"pCidade"_s, str(c, u"Cidade"_s)}, {u"pUf"_s, str(c, u"UF"_s)}});
        dados.Qry().open();
        if (!dados.Qry().isEmpty()) {
            break;
        }
        kit::TMensagens::MSG_Erro(u"A Cidade do cliente - "_s + str(c, u"Cidade"_s) + CRLF
                                  + u"Está diferente no cadastro de Cidades!"_s + CRLF + u" Corrigir antes de continuar!"_s);
        QString cidade;
        QString uf;
        if (!chamadasCupom().escolheCidade) {
            naoDisponivel(u"O cadastro de cidades"_s);
            return false;
        }
        // Cancelling the city registration ends the new sale.
        if (!chamadasCupom().escolheCidade(*this, cidade, uf)) {
            return false;
        }
        c.fieldByName(u"Cidade"_s).setAsString(cidade);
        c.fieldByName(u"UF"_s).setAsString(uf);
        escolhida = true;
    }
    if (escolhida) {
        // The sale goes on with the corrected city in its header even when the client row is held
        // elsewhere (LockRecord has told why it was not stored).
        m_regras->GravaCidadeCliente(str(c, u"Codigo"_s), str(c, u"Cidade"_s), str(c, u"UF"_s));
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Abort, find, alter, back, totalise

void TFCupom::actAbortaVendaExecute()
{
    // Abort is refused for a sale that has already generated a note; the dialog there only
    // informs, and its answer is not used.
    if (!acao(u"actAbortaVenda"_s)->isVisible()) {
        return;
    }
    db::Table& c = *DM_Cupom->FaturaC;
    const QString nota = str(c, u"Numero Nota Gerada"_s);
    if (!nota.isEmpty()) {
        kit::TMensagens::MSG_Conf_Geral(u"Operação já gerou o Romaneio "_s + nota + CRLF
                                        + u"! Finalizar Romaneio ou Suspender !"_s);
        return;
    }
    if (!kit::TMensagens::MSG_Conf_Geral(u"Deseja realmente abortar a venda?"_s)) {
        return;
    }
    try {
        ui::WaitCursor ampulheta;
        // An unsaved address is dropped before the rules abort the sale.
        if (DM_Cupom->FaturaCC->isEditing()) {
            DM_Cupom->FaturaCC->cancel();
        }
        m_regras->AbortaVenda();
        m_regras->MostraAvisos();
        LimpaVenda();
    } catch (const ERecusaVenda& e) {
        kit::TMensagens::MSG_Erro(e.mensagem());
        // On a refusal the header is opened again, which also reopens the address row cancelled
        // above.
        BloqueiaCabecalho(false);
    }
}

// Finds a stored sale through the consultaVenda hook, which returns its OF number, or an empty
// text on cancel.
void TFCupom::actLocalizarVendaExecute()
{
    if (!chamadasCupom().consultaVenda) {
        naoDisponivel(u"A consulta de vendas"_s);
        return;
    }
    const QString numero = chamadasCupom().consultaVenda(*this);
    if (numero.isEmpty()) {
        return;
    }
    db::Table& c = *DM_Cupom->FaturaC;
    // The blank or pending header is cancelled before the cursor moves, so no row is left in edit.
    if (c.isEditing()) {
        c.cancel();
    }
    // A number that is not found changes nothing further. When it is found, the screen goes to the
    // found state and the rules take the destination type from the description and the stock
    // movement.
    if (c.locate(u"Numero da OF"_s, numero)) {
        SetStatusBotoes(TStatusBotoes::tVendaLocalizada);
        const TTipoDestinacao tipo =
            TipoDestinacaoDe(str(c, u"Descricao da Destinacao"_s), str(c, u"Tipo Movimento Estoque"_s));
        m_regras->setTipoDestinacao(tipo);
    }
}

// Decides whether a found sale may be altered. For the two client codes tested, the header's
// seller must confirm first. A sale with a generated note only warns, unless the reissue block
// parameter is "S", in which case a supervisor's authorisation is also needed.
bool TFCupom::CanChangeAndPrint()
{
    db::Table& c = *DM_Cupom->FaturaC;
    if ((Sys.Codigo_Cliente == u"7328"_s || Sys.Codigo_Cliente == u"7315"_s)
        && !confirmaVendedor(str(c, u"Codigo do Representante"_s))) {
        return false;
    }
    const QString nota = str(c, u"Numero Nota Gerada"_s);
    if (!nota.isEmpty()) {
        QString texto = u"Esta Ordem de Faturamento já foi Emitida !"_s + CRLF + u"Nota Fiscal Nº "_s + nota + CRLF;
        if (Param.Bloqueia_Reemissao_NF != u"S"_s) {
            kit::TMensagens::MSG_Erro(texto + u"Utiliza-la apenas p/ reemitir a mesma Nota Fiscal Ok !"_s);
        } else {
            kit::TMensagens::MSG_Erro(texto + u"Reemissäo da Nota Fiscal Bloqueada !"_s + CRLF);
            // A supervisor goes on; anyone else needs a supervisor's login.
            if (!AutorizaSupervisor()) {
                return false;
            }
        }
    }
    return true;
}

void TFCupom::actAlterarExecute()
{
    if (!acao(u"actAlterar"_s)->isVisible()) {
        return;
    }
    db::Table& c = *DM_Cupom->FaturaC;
    // The number is read once and compared again after the lock, since the header row may change
    // in between.
    const QString numero = str(c, u"Numero da OF"_s);
    // Another station may have aborted the sale since it was found.
    const auto existe = [&] {
        // Asks the database directly, not the open table, whether the sale row still exists.
        db::Query q(DM_Cupom->conexao(TPathDirBDE::N_VENDAS),
                    u"select FaturaC.\"Numero da OF\" from \":N_VENDAS:FaturaC\" FaturaC "
                    u"where FaturaC.\"Numero da OF\" = :pNumero"_s);
        q.setParam(u"pNumero"_s, numero);
        q.open();
        return !q.isEmpty();
    };
    // Reports the missing sale, drops the local row state (ignoring any error) and returns the
    // screen to a blank sale.
    const auto vendaSumiu = [&] {
        kit::TMensagens::MSG_Erro(u"A venda "_s + numero + u" não existe mais: foi abortada ou excluída em outra estação !"_s);
        try {
            if (c.isEditing()) {
                c.cancel();
            }
            c.refresh();
        } catch (const std::exception&) {
            // The row is gone: the screen starts over from an empty header anyway.
        }
        LimpaVenda();
    };
    if (numero.isEmpty()) {
        return;
    }
    if (!existe()) {
        vendaSumiu();
        return;
    }
    if (!CanChangeAndPrint()) {
        return;
    }
    // A refused lock means either a sale deleted meanwhile or one held by another station, and the
    // second existence check tells them apart.
    if (!DM_Cupom->LockRecord(c, TTipoNaveg::tnEditar, true)) {
        if (!existe()) {
            vendaSumiu();
            return;
        }
        kit::TMensagens::MSG_Erro(TextoVendaEmUso);
        return;
    }
    // The locked row must still be the same sale and still be stored, or the alteration stops.
    if (str(c, u"Numero da OF"_s) != numero || !existe()) {
        vendaSumiu();
        return;
    }
    // For this client code, an incomplete client register blocks the alteration.
    if (Sys.Codigo_Cliente == u"7320"_s && !CadastroCompleto(str(c, u"Codigo"_s))) {
        kit::TMensagens::MSG_Erro(u"Existem informações pendentes no cadastro desse Cliente "_s);
        // The sale is not altered: nothing keeps it held from the other stations.
        c.cancel();
        return;
    }
    // The seller the alteration starts from (checked again before closing).
    Represen = codVendedor = str(c, u"Codigo do Representante"_s);
    NomeVendedor = str(c, u"Nome Fantasia Represent"_s);
    StatusVendaAval = TStatusVendaAval::tsvAlterando;
    // The payment rule is read in "VERIFICAR" mode, unlike the "PEGAR" used for a new sale.
    RegraPagamentoCliente = m_regras->PegaCondicaoeFormaPagamento(u"VERIFICAR"_s, str(c, u"Codigo"_s));
    SetStatusBotoes(TStatusBotoes::tAlterar);
    BloqueiaCabecalho(false);
    // The destination combo opens only when destinacaoTravada allows it.
    cxDBcbDestinacao->setEditorReadOnly(destinacaoTravada());
    // OldDestinacao is the baseline for Checa_Estoque on any later destination change.
    m_regras->OldDestinacao = str(c, u"Codigo da Destinacao"_s);
}

// Ends an alteration: the address is stored first, then the header, and if either store fails the
// screen stays in alteration.
void TFCupom::actVoltarExecute()
{
    if (!kit::TMensagens::MSG_Conf_Geral(u"Finalizar Alterações ?"_s)) {
        return;
    }
    db::Table& c = *DM_Cupom->FaturaC;
    const QString numero = str(c, u"Numero da OF"_s);
    if (!GravaEndereco() || !DM_Cupom->LockRecord(c, TTipoNaveg::tnSalvar, true)) {
        return;
    }
    // The cursor is put back on the sale by its number before the found state is set, since
    // SetStatusBotoes reads the current header row.
    c.locate(u"Numero da OF"_s, numero);
    SetStatusBotoes(TStatusBotoes::tVendaLocalizada);
    BloqueiaCabecalho(true);
}

void TFCupom::actImprimirExecute()
{
    if (!acao(u"actImprimir"_s)->isVisible()) {
        return;
    }
    db::Table& c = *DM_Cupom->FaturaC;
    // The number is kept so that the cursor can return to the sale after printing.
    const QString numero = str(c, u"Numero da OF"_s);
    if (numero.isEmpty()) {
        return;
    }
    if (DmReport() == nullptr) {
        naoDisponivel(u"A impressão do romaneio"_s);
        return;
    }
    // A sale that only suspended its document prints as the firm allows.
    bool imprime = false;
    // "N" always prints, "P" needs a supervisor, and any other value prints only a sale with a
    // generated note.
    if (Param.Bloqueia_Imp_Suspende == u"N"_s) {
        imprime = true;
    } else if (Param.Bloqueia_Imp_Suspende == u"P"_s) {
        imprime = AutorizaSupervisor();
    } else {
        imprime = !str(c, u"Numero Nota Gerada"_s).isEmpty();
    }
    if (imprime) {
        try {
            ImprimeRomaneioVenda(numero);
        } catch (const std::exception& e) {
            kit::TMensagens::MSG_Erro(kit::TextoDaExcecao(e));
        }
    }
    // The cursor is moved back if printing left the header table on another row.
    if (c.isActive() && str(c, u"Numero da OF"_s) != numero) {
        c.locate(u"Numero da OF"_s, numero);
    }
}

// Uses the confirmaVendedor hook when it is set, otherwise the password dialog for that
// representative; the result is true only on acceptance.
bool TFCupom::confirmaVendedor(const QString& representante)
{
    if (chamadasCupom().confirmaVendedor) {
        return chamadasCupom().confirmaVendedor(*this, representante);
    }
    TfrmChecaSenha senha(representante, this);
    return ui::ModalRunner::exec(senha) == QDialog::Accepted;
}

bool TFCupom::ConfereCfopVendedor()
{
    // Runs before a page's first line and before closing, and a CFOP mismatch text stops it with
    // an error. Then, for the two client codes tested only, a seller changed since the sale
    // started must confirm. Example: with Represen "12" and the header at "15", "15" is asked to
    // confirm; accepted, Represen becomes "15"; refused, the header goes back to "12" and false is
    // returned.
    const QString texto = m_regras->ConfereCfop();
    if (!texto.isEmpty()) {
        kit::TMensagens::MSG_Erro(texto);
        return false;
    }
    // A seller changed after the sale started: the new seller's password, or the old seller back.
    db::Table& c = *DM_Cupom->FaturaC;
    const QString vendedor = str(c, u"Codigo do Representante"_s);
    if (Represen.isEmpty() || vendedor == Represen) {
        return true;
    }
    if (Sys.Codigo_Cliente != u"7328"_s && Sys.Codigo_Cliente != u"7315"_s) {
        return true;
    }
    if (confirmaVendedor(vendedor)) {
        Represen = vendedor;
        return true;
    }
    // The header is locked for editing if needed, so the seller can be put back. If the lock
    // fails, the header keeps the new seller, but false is still returned.
    if (!c.isEditing()) {
        DM_Cupom->LockRecord(c, TTipoNaveg::tnEditar, true);
    }
    if (c.isEditing()) {
        c.fieldByName(u"Codigo do Representante"_s).setAsString(Represen);
    }
    return false;
}

void TFCupom::actAtualizarExecute()
{
    // Runs only with no sale open.
    if (!acao(u"actNovaVenda"_s)->isVisible()) {
        return;
    }
    TDM_Cupom& dm = *DM_Cupom;
    try {
        for (db::Table* t : {dm.Empresas, dm.Represen, dm.Destinat, dm.TpPagto, dm.Itens, dm.CondPgto, dm.Destin,
                             dm.Transpor, dm.Tbprite, dm.TbPrCab, dm.Estqprm, dm.Sdestq, dm.FaturaIC, dm.Faturaid,
                             dm.tbParametroBalcao, dm.Estados, dm.Cidades, dm.PedidoC, dm.PedidoI, dm.PedidoV}) {
            // Null entries are skipped, and tables with a row in edit are not refreshed, so their
            // pending row survives.
            if (t != nullptr && t->isActive() && !t->isEditing()) {
                t->refresh();
            }
        }
        // The seller query exists only after the first showEvent, and the combo reloads after it
        // is refilled.
        if (m_qryRepresen) {
            CarregaRepresentantes(*m_qryRepresen, u"VEND"_s);
            cxDBcbVendedor->reloadList();
        }
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(kit::TextoDaExcecao(e));
    }
}

void TFCupom::actTotalizarExecute()
{
    TDM_Cupom& dm = *DM_Cupom;
    db::Table& c = *dm.FaturaC;
    // Stores the pending header changes, then takes the row for editing again; a failure of the
    // second step means another station holds the sale.
    dm.LockRecord(c, TTipoNaveg::tnSalvar, true);
    if (!dm.LockRecord(c, TTipoNaveg::tnEditar, true)) {
        kit::TMensagens::MSG_Erro(TextoVendaEmUso);
        return;
    }
    // A sale needs at least one line, on either page, to close.
    if (acao(u"actTotalizar"_s)->isVisible() && dm.FaturaI->isEmpty() && dm.Faturaid->isEmpty()) {
        kit::TMensagens::MSG_Atencao(u"Não foram inseridos itens de Entrada ou de Saída !"_s);
        return;
    }
    // For this client code, a client without an address or a telephone cannot close.
    if (Sys.Codigo_Cliente == u"7332"_s
        && (str(c, u"Endereco"_s).trimmed().isEmpty() || str(c, u"Telefone"_s).trimmed().isEmpty())) {
        kit::TMensagens::MSG_Atencao(u"Endereço e/ou Telefone do cliente incompletos no Cadastro "_s);
        return;
    }
    {
        ui::WaitCursor ampulheta;
        // Panels 0 and 2 are cleared before the totals are recomputed.
        StatusBar(0, {});
        StatusBar(2, {});
        // Both pages of an exchange, whichever is shown: the header ends with the outgoing totals.
        m_regras->SomaTotaisFechamento();
        AtualizaPaginaItens();
    }
    // The seller and CFOP checks come first, then the address store; if either fails, the sale
    // stays open.
    if (!ConfereCfopVendedor() || !GravaEndereco()) {
        return;
    }
    if (!chamadasCupom().fechamento) {
        naoDisponivel(u"A tela de fechamento"_s);
        return;
    }
    // Only a closing screen that reports success clears the sale; otherwise the sale stays as it
    // is.
    if (chamadasCupom().fechamento(*this)) {
        LimpaVenda();
    }
}

// ---------------------------------------------------------------------------------------------
// Lines

void TFCupom::LeCodigoBarras()
{
    // Reads the box on Enter, through eventFilter. The text is kept and the box cleared before any
    // check, so a refused reading is not read twice and is quoted back in the message.
    if (cxedtCodBarras->text().isEmpty()) {
        return;
    }
    const QString leitura = cxedtCodBarras->text();
    cxedtCodBarras->clear();
    if (!acao(u"actIncluiItem"_s)->isVisible()) {
        // A sale that bills an open order takes only the order's lines; anywhere else there is
        // no open sale. Either way the reading is refused aloud, never dropped in silence.
        if (m_status == TStatusBotoes::tPedidoLocalizado) {
            // The order number is trimmed before it goes into the message.
            const QString pedido = str(*DM_Cupom->FaturaC, u"Numero do Pedido"_s).trimmed();
            kit::TMensagens::MSG_Atencao(u"Esta venda fatura o pedido "_s + pedido
                                         + u": não é permitido incluir itens nela."_s + CRLF
                                         + u"Leitura não incluída: "_s + leitura + CRLF + CRLF
                                         + u"Para incluir itens, finalize ou suspenda a venda (F7), "_s
                                         + u"localize-a (F6) e altere-a (F8)."_s);
        } else {
            kit::TMensagens::MSG_Atencao(u"Não existem Venda em aberto !"_s + CRLF
                                         + u"Leitura não incluída: "_s + leitura);
        }
        cxedtCodBarras->setFocus();
        return;
    }
    // Barcode reading needs the "S" parameter, and the reading has already been cleared at this
    // point.
    if (Param.Utiliza_Codigo_Barras != u"S"_s) {
        kit::TMensagens::MSG_Informacao(u"Parâmetro Código de Barras não configurado!"_s);
        return;
    }
    // The seller and CFOP check runs only before the first line of the line table in use.
    if (m_regras->TabelaItensFatura().isEmpty() && !ConfereCfopVendedor()) {
        return;
    }
    bool adicionada = false;
    try {
        ui::WaitCursor ampulheta;
        // The reading goes whole to the rules, including the "qtd*code" form that the box's
        // caption describes.
        m_regras->Adiciona_Item(leitura);
        adicionada = true;
    } catch (const ERecusaVenda& e) {
        // A refusal with an empty message is silent.
        if (!e.mensagem().isEmpty()) {
            kit::TMensagens::MSG_Erro(e.mensagem());
        }
    }
    m_regras->MostraAvisos();
    // Commissions are checked only after a line was added.
    if (adicionada) {
        VerificarComissoes(false);
    }
    cxedtCodBarras->setFocus();
}

void TFCupom::IncluiItens(const QString& codigo)
{
    if (!chamadasCupom().dialogoItem) {
        naoDisponivel(u"A tela de itens"_s);
        return;
    }
    db::Table& linhas = m_regras->TabelaItensFatura();
    for (;;) {
        int numero = 1;
        if (!linhas.isEmpty()) {
            linhas.last();
            numero = linhas.fieldByName(u"Item da OF"_s).asInteger() + 1;
        }
        linhas.append();
        QString item;
        try {
            linhas.fieldByName(u"Item da OF"_s).setAsInteger(numero);
            linhas.fieldByName(u"Quantidade"_s).setAsFloat(1);
            if (!codigo.isEmpty()) {
                linhas.fieldByName(u"Codigo do Item"_s).setAsString(codigo);
            }
            // The third argument tells the dialog whether the item code was given in advance.
            if (!chamadasCupom().dialogoItem(*this, linhas, !codigo.isEmpty())) {
                linhas.cancel();
                break;
            }
            item = str(linhas, u"Codigo do Item"_s);
            // The line is stored through the rules before commissions and optional grouping run on
            // it.
            m_regras->GravaLinha(linhas);
            VerificarComissoes(false);
            if (Param.Agrupa_Itens == u"S"_s) {
                m_regras->AgrupaItens();
            }
            // After grouping, the cursor is found again by item code, placing it on a line of that
            // item.
            linhas.locate(u"Codigo do Item"_s, item);
        } catch (const ERecusaVenda& e) {
            // A failed line is cancelled if it is still in edit, and the loop ends.
            if (linhas.isEditing()) {
                linhas.cancel();
            }
            kit::TMensagens::MSG_Erro(e.mensagem());
            break;
        } catch (const std::exception& e) {
            if (linhas.isEditing()) {
                linhas.cancel();
            }
            kit::TMensagens::MSG_Erro(kit::TextoDaExcecao(e));
            break;
        }
        m_regras->MostraAvisos();
        // A given code means one pass only.
        if (!codigo.isEmpty()) {
            break;
        }
    }
    // The notices are shown again on leaving the loop, as after a cancel.
    m_regras->MostraAvisos();
    cxedtCodBarras->setFocus();
}

void TFCupom::VerificarComissoes(bool alteracao)
{
    // Runs only with commission sharing "I", off the incoming page, and with the hook set.
    if (Param.Utiliza_Rateio_Comissao != u"I"_s || m_regras->PaginaEntradaAtiva() || !chamadasCupom().verificarComissoes) {
        return;
    }
    // Line changes under tdDevolucao skip the check; new lines do not.
    if (alteracao && m_regras->TipoDestinacao() == TTipoDestinacao::tdDevolucao) {
        return;
    }
    chamadasCupom().verificarComissoes(*this);
}

void TFCupom::actIncluiItemExecute()
{
    // The seller and CFOP check runs before the first line only.
    if (m_regras->TabelaItensFatura().isEmpty() && !ConfereCfopVendedor()) {
        return;
    }
    IncluiItens({});
}

void TFCupom::actAlterarItemExecute()
{
    // Alters the current line, and only while a sale is open.
    if (acao(u"actNovaVenda"_s)->isVisible()) {
        return;
    }
    if (!chamadasCupom().dialogoItem) {
        naoDisponivel(u"A tela de itens"_s);
        return;
    }
    db::Table& linhas = m_regras->TabelaItensFatura();
    if (linhas.isEmpty()) {
        return;
    }
    try {
        // IniciaAlteracao comes before the lock, and FimAlteracao closes it on each path,
        // including a refused lock.
        m_regras->IniciaAlteracao(linhas);
        if (!DM_Cupom->LockRecord(linhas, TTipoNaveg::tnEditar, true)) {
            m_regras->FimAlteracao();
            return;
        }
        // When accepted, the line is stored through the rules and commissions are checked as an
        // alteration; when cancelled, the edit is dropped.
        if (chamadasCupom().dialogoItem(*this, linhas, false)) {
            m_regras->GravaLinha(linhas);
            VerificarComissoes(true);
        } else {
            linhas.cancel();
        }
    } catch (const ERecusaVenda& e) {
        // A refusal is only reported; other exceptions also cancel a line still in edit.
        kit::TMensagens::MSG_Erro(e.mensagem());
    } catch (const std::exception& e) {
        if (linhas.isEditing()) {
            linhas.cancel();
        }
        kit::TMensagens::MSG_Erro(kit::TextoDaExcecao(e));
    }
    m_regras->FimAlteracao();
    m_regras->MostraAvisos();
    cxedtCodBarras->setFocus();
}

void TFCupom::actExcluiItemExecute()
{
    // Unlike the other guards, this one tells the user why nothing happens.
    if (!acao(u"actExcluiItem"_s)->isVisible()) {
        kit::TMensagens::MSG_Erro(u"Não existem Venda em aberto !"_s);
        return;
    }
    db::Table& linhas = m_regras->TabelaItensFatura();
    // The current line's number is the dialog's default; an empty table gives 0 and stops here.
    const int item = linhas.isEmpty() ? 0 : linhas.fieldByName(u"Item da OF"_s).asInteger();
    if (item == 0) {
        kit::TMensagens::MSG_Erro(u"Não existem itens a ser cancelados !"_s);
        return;
    }
    // The dialog places the line table on the chosen line before CancelaItem runs.
    TFCancelarItem dialogo(item, linhas, this);
    if (ui::ModalRunner::exec(dialogo) != QDialog::Accepted) {
        return;
    }
    try {
        ui::WaitCursor ampulheta;
        m_regras->CancelaItem();
    } catch (const ERecusaVenda& e) {
        kit::TMensagens::MSG_Erro(e.mensagem());
    }
    m_regras->MostraAvisos();
    cxedtCodBarras->setFocus();
}

void TFCupom::actConsultarTabelaExecute()
{
    if (!chamadasCupom().consultaProduto) {
        naoDisponivel(u"A consulta de produtos"_s);
        return;
    }
    // Read once: products chosen with no sale open are only browsed, and none is added.
    const bool vendaAberta = !acao(u"actNovaVenda"_s)->isVisible();
    // The product lookup reopens after each choice until it returns an empty code.
    for (;;) {
        const QString item = chamadasCupom().consultaProduto(*this);
        if (item.isEmpty()) {
            break;
        }
        if (vendaAberta) {
            IncluiItens(item);
        }
    }
}

void TFCupom::actPaginaItensExecute()
{
    // Flips between the two pages; AtualizaPaginaItens shows the incoming one only for an
    // exchange.
    m_regras->PaginaEntrada = !m_regras->PaginaEntrada;
    AtualizaPaginaItens();
}

QString TFCupom::escolhePedido(const QString& aviso)
{
    const db::Table& c = *DM_Cupom->FaturaC;
    TfrmPedidosAbertos dialogo(this);
    dialogo.setCodigo(str(c, u"Codigo"_s));
    dialogo.setNome(str(c, u"Razao Social"_s));
    // When Seleciona finds no open order for the client, the dialog is not shown and an empty
    // number is returned.
    if (!dialogo.Seleciona()) {
        return {};
    }
    // A non-empty aviso is shown before the list of orders.
    if (!aviso.isEmpty()) {
        kit::TMensagens::MSG_Atencao(aviso);
    }
    ui::ModalRunner::exec(dialogo);
    return dialogo.Pedido_Selecionado;
}

void TFCupom::actFaturaPedidoExecute()
{
    const QString pedido = escolhePedido({});
    if (pedido.isEmpty()) {
        return;
    }
    // The order is remembered before billing, so destinacaoTravada sees it and locks the combo.
    m_regras->PedidoFaturado = pedido;
    // Billed from an order: the destination stays the order's.
    travaDestinacao();
    // A refusal is reported, and the notices are still shown.
    try {
        ui::WaitCursor ampulheta;
        m_regras->FaturaItensPedido();
    } catch (const ERecusaVenda& e) {
        kit::TMensagens::MSG_Erro(e.mensagem());
    }
    m_regras->MostraAvisos();
}

// ---------------------------------------------------------------------------------------------
// Closing

bool TFCupom::FormCloseQuery()
{
    // Decides whether the screen may close. In alteration, confirming stores the address and the
    // header and allows the close. With no sale open it closes at once, and an open sale with an
    // OF number asks first. Before an open sale closes, its address and header are stored, and the
    // results of those stores are not used.
    db::Table& c = *DM_Cupom->FaturaC;
    if (m_status == TStatusBotoes::tAlterar) {
        if (kit::TMensagens::MSG_Conf_Geral(u"Finalizar Alterações ?"_s)) {
            GravaEndereco();
            DM_Cupom->LockRecord(c, TTipoNaveg::tnSalvar, true);
            SetStatusBotoes(TStatusBotoes::tVendaLocalizada);
            return true;
        }
    }
    if (acao(u"actNovaVenda"_s)->isVisible()) {
        return true;
    }
    if (!str(c, u"Numero da OF"_s).isEmpty()
        && !kit::TMensagens::MSG_Conf_Geral(u"Deseja realmente fechar a venda sem finalizá-la?"_s)) {
        return false;
    }
    // The stored lines keep their header.
    GravaEndereco();
    DM_Cupom->LockRecord(c, TTipoNaveg::tnSalvar, true);
    return true;
}

void TFCupom::closeEvent(QCloseEvent* event)
{
    // A refused close keeps the screen open.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    // Any header still in edit, such as the blank row, is cancelled; an error is reported, but the
    // close still goes ahead.
    try {
        db::Table& c = *DM_Cupom->FaturaC;
        if (c.isEditing()) {
            c.cancel();
        }
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(kit::TextoDaExcecao(e));
    }
    event->accept();
    // FCupom is cleared here as well as in the destructor, so it is null from the moment the close
    // is accepted.
    if (FCupom == this) {
        FCupom = nullptr;
    }
}

bool TFCupom::eventFilter(QObject* watched, QEvent* event)
{
    // Only Enter on the barcode box is consumed; other keys and other widgets go to QWidget's
    // filter.
    if (watched == cxedtCodBarras && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            LeCodigoBarras();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFCupom::keyPressEvent(QKeyEvent* event)
{
    // NavegaEnterEsc returns true when it handled the key, such as Enter moving on to the next
    // field; other keys go to QWidget.
    if (NavegaEnterEsc(this, *event)) {
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace sarvel
