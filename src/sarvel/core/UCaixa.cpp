/*
 * Runs the till window for one operation date. It reads the stored till of that date through
 * LeCaixa into in-memory tables that feed the entries grid, the totals grid and the summary
 * labels, and it lets today's till be opened or its float changed. A date change, an opening, a
 * saved float change and an accepted entry dialog all reload everything through CarregaCaixa,
 * which ends in AtualizaBotoes so that the actions match the till just read. m_caixa is the state
 * they share: the buttons, the entry routines, the balance and the printout all read it. Printing
 * copies the figures into a one-row table and gives the three tables to the CAIXA.fr3 report,
 * shown in a preview window.
 */
#include "sarvel/core/UCaixa.h"

#include "sarvel/core/TDados.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/UCaixaLancamentos.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "kit/Janelas.h"
#include "kit/RotinasComuns.h"
#include "kit/UBarraBotoes.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/os/Clock.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Report.h"
#include "platform/text/Format.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/MainWindowShell.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using text::Currency;

namespace sarvel {

namespace {

// Image index passed to the task bar's AddButton for each preview window.
constexpr int ImagemPreview = 14;
// Two sections, positive then negative: thousands separator and two decimals, with a leading minus
// on negatives. It is used for the labels, the grid fields and the footer sums alike.
const QString FormatoValor = u",0.00;-,0.00"_s;

QString formata(Currency valor)
{
    return text::formatCurrency(valor, FormatoValor);
}

// Finds the main window by scanning the application's top-level widgets and taking the first one
// that is a MainWindowShell. The result is null when there is none.
ui::MainWindowShell* janelaPrincipal()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* shell = qobject_cast<ui::MainWindowShell*>(w)) {
            return shell;
        }
    }
    return nullptr;
}

// The preview as a child window of the main window with its task-bar button; without a main
// window (tests, tools) a window of its own, freed when closed.
report::PreviewWindow* abrePreview(report::PreparedReport preparado)
{
    report::PreviewHooks hooks;
    // Each preview that opens gets a task-bar button when a task bar exists.
    hooks.opened = [](QWidget* w) {
        if (kit::TBarraBotoes* barra = kit::barraBotoes()) {
            barra->AddButton(w, ImagemPreview);
        }
    };
    hooks.closed = [](QWidget* w) {
        if (kit::TBarraBotoes* barra = kit::barraBotoes()) {
            // The button is removed only if the task bar still lists this window, so a window that
            // was never registered is left alone.
            if (barra->formularios().contains(w)) {
                barra->DelButton(w);
            }
        }
    };
    // With a main window, the preview is opened through it with the hooks. Without one, the hooks
    // are not used and no task-bar button is added.
    if (ui::MainWindowShell* shell = janelaPrincipal()) {
        return report::PreviewWindow::open(*shell, std::move(preparado), hooks);
    }
    auto* janela = new report::PreviewWindow(std::move(preparado));
    janela->setObjectName(u"frxPreviewForm"_s);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->show();
    return janela;
}

// An in-memory table named after its data set. It has no fields until addField and createDataSet
// are called.
std::unique_ptr<db::MemTable> conjunto(const QString& nome)
{
    return std::make_unique<db::MemTable>(nome);
}

void formatoMoeda(db::MemTable& t, const QStringList& campos)
{
    for (const QString& campo : campos) {
        t.fieldByName(campo).setDisplayFormat(FormatoValor);
    }
}

// Builds a push button that stands for an action. A click triggers the action, and every changed
// signal copies the action's enabled and visible state onto the button. The button takes the
// action's text only once, at creation. It is not auto-default.
QPushButton* botao(QWidget* pai, QAction* acao, const QString& nome)
{
    auto* b = new QPushButton(acao->text(), pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, acao, &QAction::trigger);
    QObject::connect(acao, &QAction::changed, b, [b, acao] {
        b->setEnabled(acao->isEnabled());
        b->setVisible(acao->isVisible());
    });
    return b;
}

} // namespace

// The five tables are built before criaAcoes and criaTela, because the editor and the grids bind
// to them there.
TfrmCaixa::TfrmCaixa(QWidget* parent)
    : QWidget(parent),
      m_cdsBalCxC(conjunto(u"cdsBalCxC"_s)),
      m_cdsBalCxI(conjunto(u"cdsBalCxI"_s)),
      m_cdsTotalizador(conjunto(u"cdsTotalizador"_s)),
      m_cdsRelatorio(conjunto(u"cdsRelatorio"_s)),
      m_cdsFundo(conjunto(u"cdsFundo"_s))
{
    setObjectName(u"frmCaixa"_s);
    setWindowTitle(u"Controle do Caixa"_s);
    setAttribute(Qt::WA_DeleteOnClose);

    // One row per stored till: its id, date and float.
    m_cdsBalCxC->addField(u"Id_BalCxC"_s, db::FieldType::Integer);
    m_cdsBalCxC->addField(u"Data"_s, db::FieldType::Date);
    m_cdsBalCxC->addField(u"Fundo_de_Caixa"_s, db::FieldType::Currency);
    // Field order is the grid's column order: Descrição, FP, Tipo, Valor.
    m_cdsBalCxI->addField(u"Descricao"_s, db::FieldType::String, 100);
    m_cdsBalCxI->addField(u"Forma_de_Pagamento"_s, db::FieldType::String, 2);
    m_cdsBalCxI->addField(u"Tipo"_s, db::FieldType::String, 7);
    m_cdsBalCxI->addField(u"Valor"_s, db::FieldType::Currency);
    m_cdsBalCxI->addField(u"Id_BalCxI"_s, db::FieldType::Integer);
    m_cdsBalCxI->addField(u"Id_BalCxC"_s, db::FieldType::Integer);
    // One row per payment form, with sales, entries, outflows, float and total in separate
    // columns.
    m_cdsTotalizador->addField(u"Forma_de_Pagamento"_s, db::FieldType::String, 2);
    m_cdsTotalizador->addField(u"Vendas"_s, db::FieldType::Currency);
    m_cdsTotalizador->addField(u"Entradas"_s, db::FieldType::Currency);
    m_cdsTotalizador->addField(u"Saidas"_s, db::FieldType::Currency);
    m_cdsTotalizador->addField(u"Fundo_de_Caixa"_s, db::FieldType::Currency);
    m_cdsTotalizador->addField(u"Total"_s, db::FieldType::Currency);
    // Filled only by act_ImprimirExecute, with the single summary row the report reads as
    // dsRelatorio.
    m_cdsRelatorio->addField(u"Data"_s, db::FieldType::Date);
    m_cdsRelatorio->addField(u"Fundo_de_Caixa"_s, db::FieldType::Currency);
    m_cdsRelatorio->addField(u"Entradas"_s, db::FieldType::Currency);
    m_cdsRelatorio->addField(u"Saidas"_s, db::FieldType::Currency);
    m_cdsRelatorio->addField(u"Vendas"_s, db::FieldType::Currency);
    m_cdsRelatorio->addField(u"Saldo"_s, db::FieldType::Currency);
    // Backing store of the float editor. It is kept apart from the till tables so that a float can
    // be typed before any till exists.
    m_cdsFundo->addField(u"Fundo_de_Caixa"_s, db::FieldType::Currency);
    // createDataSet must come before any display format or row, since those act on the opened
    // fields.
    for (db::MemTable* t : {m_cdsBalCxC.get(), m_cdsBalCxI.get(), m_cdsTotalizador.get(), m_cdsRelatorio.get(),
                            m_cdsFundo.get()}) {
        t->createDataSet();
    }
    formatoMoeda(*m_cdsBalCxC, {u"Fundo_de_Caixa"_s});
    formatoMoeda(*m_cdsBalCxI, {u"Valor"_s});
    formatoMoeda(*m_cdsTotalizador, {u"Vendas"_s, u"Entradas"_s, u"Saidas"_s, u"Fundo_de_Caixa"_s, u"Total"_s});
    // The ids stay in the table for the entry dialog and for reloading, but they are not shown as
    // grid columns.
    m_cdsBalCxI->fieldByName(u"Id_BalCxI"_s).setVisible(false);
    m_cdsBalCxI->fieldByName(u"Id_BalCxC"_s).setVisible(false);
    // The float editor's own one-row set, always in edit state.
    m_cdsFundo->append();
    m_cdsFundo->fieldByName(u"Fundo_de_Caixa"_s).setAsCurrency(Currency());
    m_cdsFundo->fieldByName(u"Fundo_de_Caixa"_s).setDisplayFormat(FormatoValor);

    criaAcoes();
    criaTela();
}

// The other child widgets are left to Qt's parent deletion. It runs after this body, and by then
// the unique_ptr tables have already been destroyed.
TfrmCaixa::~TfrmCaixa()
{
    // The grids go before the data sets they show.
    delete m_gradeLancamentos;
    delete m_gradeTotais;
    delete m_edtFundo;
}

void TfrmCaixa::criaAcoes()
{
    // Every routine is an action, so the menu, the buttons and the Ctrl+P and Alt+F4 shortcuts all
    // share one enabled state, which AtualizaBotoes sets.
    m_acoes = new ui::ActionList(this);
    m_acoes->add(u"act_AbrirCaixa"_s, u"Abrir caixa"_s, u"Abre o caixa do dia com o fundo informado"_s, QKeySequence(),
                 [this] { act_AbrirCaixaExecute(); });
    m_acoes->add(u"act_AlterarFundo"_s, u"Alterar fundo"_s, u"Altera o fundo de caixa"_s, QKeySequence(),
                 [this] { act_AlterarFundoExecute(); });
    m_acoes->add(u"act_NovoLancamento"_s, u"&Novo"_s, QString(), QKeySequence(),
                 [this] { EditaLancamento(TTipoNaveg::tnSalvar, TipoLancamento::Normal); });
    m_acoes->add(u"act_Sangria"_s, u"&Sangria"_s, QString(), QKeySequence(),
                 [this] { EditaLancamento(TTipoNaveg::tnSalvar, TipoLancamento::Sangria); });
    m_acoes->add(u"act_Suprimento"_s, u"S&uprimento"_s, QString(), QKeySequence(),
                 [this] { EditaLancamento(TTipoNaveg::tnSalvar, TipoLancamento::Suprimento); });
    m_acoes->add(u"act_Troco"_s, u"&Troco"_s, QString(), QKeySequence(),
                 [this] { EditaLancamento(TTipoNaveg::tnSalvar, TipoLancamento::Troco); });
    m_acoes->add(u"act_AlterarLancamento"_s, u"&Alterar"_s, QString(), QKeySequence(),
                 [this] { EditaLancamento(TTipoNaveg::tnEditar, TipoLancamento::Normal); });
    // The name carries a ç. criaTela and AtualizaBotoes look it up by that exact spelling.
    m_acoes->add(u"act_ExcluirLançamento"_s, u"&Excluir"_s, QString(), QKeySequence(),
                 [this] { EditaLancamento(TTipoNaveg::tnDeletar, TipoLancamento::Normal); });
    m_acoes->add(u"act_Imprimir"_s, u"Imprimir"_s, u"Imprime o caixa (Ctrl+P)"_s, QKeySequence(Qt::CTRL | Qt::Key_P),
                 [this] { act_ImprimirExecute(); });
    m_acoes->add(u"act_Fechar"_s, u"Fechar"_s, u"Fecha o controle do caixa (Alt+F4)"_s,
                 QKeySequence(Qt::ALT | Qt::Key_F4), [this] { close(); });
}

void TfrmCaixa::criaTela()
{
    auto* raiz = new QVBoxLayout(this);

    auto* barra = new QHBoxLayout;
    m_btnLancamentos = new QPushButton(u"&Lançamentos"_s, this);
    m_btnLancamentos->setObjectName(u"btnLancamentos"_s);
    m_btnLancamentos->setAutoDefault(false);
    // Drop-down menu of the entry routines. Deleting is set apart below a separator.
    auto* menu = new QMenu(m_btnLancamentos);
    menu->setObjectName(u"mnuLancamentos"_s);
    for (const char* nome : {"act_NovoLancamento", "act_Sangria", "act_Suprimento", "act_AlterarLancamento"}) {
        menu->addAction(m_acoes->action(QString::fromLatin1(nome)));
    }
    menu->addSeparator();
    menu->addAction(m_acoes->action(u"act_ExcluirLançamento"_s));
    m_btnLancamentos->setMenu(menu);
    barra->addWidget(m_btnLancamentos);
    barra->addSpacing(12);
    auto* rotuloFundo = new QLabel(u"Fundo de &Caixa"_s, this);
    barra->addWidget(rotuloFundo);
    m_edtFundo = new ui::DBCalcEdit(this);
    m_edtFundo->setObjectName(u"edtFundo"_s);
    m_edtFundo->setFixedWidth(120);
    // Binds the editor to the one-row float table. Its typed text reaches the table only through
    // updateRecord.
    m_edtFundo->setDataField(m_cdsFundo.get(), u"Fundo_de_Caixa"_s);
    m_edtFundo->setKind(ui::NumericKind::money());
    rotuloFundo->setBuddy(m_edtFundo);
    barra->addWidget(m_edtFundo);
    barra->addWidget(botao(this, m_acoes->action(u"act_AbrirCaixa"_s), u"btnAbrirCaixa"_s));
    barra->addWidget(botao(this, m_acoes->action(u"act_AlterarFundo"_s), u"btnAlterarFundo"_s));
    barra->addWidget(botao(this, m_acoes->action(u"act_Imprimir"_s), u"btnImprimir"_s));
    barra->addSpacing(12);
    auto* rotuloData = new QLabel(u"&Data da operação"_s, this);
    barra->addWidget(rotuloData);
    m_edtData = new QDateEdit(this);
    m_edtData->setObjectName(u"edtData"_s);
    m_edtData->setDisplayFormat(u"dd/MM/yyyy"_s);
    m_edtData->setCalendarPopup(true);
    // Set before the dateChanged connection below is made, so this first date loads nothing.
    // showEvent does the first load.
    m_edtData->setDate(os::Clock::today());
    rotuloData->setBuddy(m_edtData);
    barra->addWidget(m_edtData);
    barra->addWidget(botao(this, m_acoes->action(u"act_Fechar"_s), u"btnFechar"_s));
    barra->addStretch();
    raiz->addLayout(barra);

    auto* grades = new QHBoxLayout;
    auto* caixaLanc = new QGroupBox(u"Lançamentos"_s, this);
    auto* layLanc = new QVBoxLayout(caixaLanc);
    m_gradeLancamentos = new ui::DBGrid(caixaLanc);
    m_gradeLancamentos->setObjectName(u"grdLancamentos"_s);
    m_gradeLancamentos->setDataSet(m_cdsBalCxI.get());
    m_gradeLancamentos->setColumnCaption(u"Descricao"_s, u"Descrição"_s);
    m_gradeLancamentos->setColumnCaption(u"Forma_de_Pagamento"_s, u"FP"_s);
    m_gradeLancamentos->setColumnCaption(u"Tipo"_s, u"Tipo"_s);
    m_gradeLancamentos->setColumnCaption(u"Valor"_s, u"Valor"_s);
    m_gradeLancamentos->setColumnWidth(u"Descricao"_s, 220);
    m_gradeLancamentos->setColumnWidth(u"Forma_de_Pagamento"_s, 36);
    m_gradeLancamentos->setColumnWidth(u"Tipo"_s, 70);
    m_gradeLancamentos->setColumnWidth(u"Valor"_s, 90);
    m_gradeLancamentos->setColumnAlignment(u"Valor"_s, Qt::AlignRight | Qt::AlignVCenter);
    // The description footer counts the entries shown.
    m_gradeLancamentos->setFooterSummary(u"Descricao"_s, ui::DBGrid::Summary::Count);
    layLanc->addWidget(m_gradeLancamentos);
    grades->addWidget(caixaLanc, 4);

    auto* caixaTot = new QGroupBox(u"Totais"_s, this);
    auto* layTot = new QVBoxLayout(caixaTot);
    m_gradeTotais = new ui::DBGrid(caixaTot);
    m_gradeTotais->setObjectName(u"grdTotais"_s);
    m_gradeTotais->setDataSet(m_cdsTotalizador.get());
    m_gradeTotais->setColumnCaption(u"Forma_de_Pagamento"_s, u"FP"_s);
    m_gradeTotais->setColumnCaption(u"Vendas"_s, u"(+) Vendas"_s);
    m_gradeTotais->setColumnCaption(u"Entradas"_s, u"(+) Entradas"_s);
    m_gradeTotais->setColumnCaption(u"Saidas"_s, u"(-) Saidas"_s);
    m_gradeTotais->setColumnCaption(u"Fundo_de_Caixa"_s, u"(+ ) Fund. Cx."_s);
    m_gradeTotais->setColumnCaption(u"Total"_s, u"(=) Total"_s);
    m_gradeTotais->setColumnWidth(u"Forma_de_Pagamento"_s, 36);
    for (const QString& campo : {u"Vendas"_s, u"Entradas"_s, u"Saidas"_s, u"Fundo_de_Caixa"_s, u"Total"_s}) {
        m_gradeTotais->setColumnWidth(campo, 90);
        m_gradeTotais->setColumnAlignment(campo, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Fundo_de_Caixa is left without a footer sum, unlike the other money columns.
    for (const QString& campo : {u"Vendas"_s, u"Entradas"_s, u"Saidas"_s, u"Total"_s}) {
        m_gradeTotais->setFooterSummary(campo, ui::DBGrid::Summary::Sum, FormatoValor);
    }
    layTot->addWidget(m_gradeTotais);
    grades->addWidget(caixaTot, 5);
    raiz->addLayout(grades, 1);

    auto* resumo = new QGridLayout;
    // Adds a caption in row 0 and a bold, sunken value label under it in row 1 of the given
    // column. The value label starts at "0,00" until CarregaCaixa fills it.
    const auto rotulo = [this, resumo](int coluna, const QString& legenda, const QString& nome) {
        resumo->addWidget(new QLabel(legenda, this), 0, coluna);
        auto* valor = new QLabel(u"0,00"_s, this);
        valor->setObjectName(nome);
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valor->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        valor->setMinimumWidth(110);
        QFont f = valor->font();
        f.setBold(true);
        valor->setFont(f);
        resumo->addWidget(valor, 1, coluna);
        return valor;
    };
    m_lblFundo = rotulo(0, u"Fundo de Caixa"_s, u"lblFundo"_s);
    m_lblVendas = rotulo(1, u"Vendas"_s, u"lblVendas"_s);
    m_lblEntradas = rotulo(2, u"Entradas"_s, u"lblEntradas"_s);
    m_lblSaidas = rotulo(3, u"Saídas"_s, u"lblSaidas"_s);
    m_lblSaldo = rotulo(4, u"Saldo"_s, u"lblSaldo"_s);
    // The empty sixth column takes the spare width, so the five figures stay packed to the left.
    resumo->setColumnStretch(5, 1);
    raiz->addLayout(resumo);

    setTabOrder(m_btnLancamentos, m_edtFundo);
    // Picking a date reloads the till, but only once the window has been shown. Invalid dates are
    // ignored.
    connect(m_edtData, &QDateEdit::dateChanged, this, [this](const QDate& data) {
        if (data.isValid() && m_mostrado) {
            CarregaCaixa();
        }
    });
    new ui::EnterEscNavigator(this);
    resize(1180, 520);
}

void TfrmCaixa::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show loads. Later shows, for example after the window is restored, keep the
    // state they had.
    if (m_mostrado) {
        return;
    }
    m_mostrado = true;
    // Without the blocker, setDate would fire the dateChanged handler, since m_mostrado is already
    // true. CarregaCaixa would then run twice.
    const QSignalBlocker bloqueio(m_edtData);
    m_edtData->setDate(os::Clock::today());
    CarregaCaixa();
    // With no till for today the cursor goes to the float, ready for opening. Otherwise it goes to
    // the entries.
    if (!m_caixa.existe) {
        m_edtFundo->setFocus();
    } else {
        m_gradeLancamentos->setFocus();
    }
}

void TfrmCaixa::closeEvent(QCloseEvent* event)
{
    // m_cdsFundo is not closed here. The window deletes itself on close (WA_DeleteOnClose), and
    // that takes the tables with it.
    for (db::MemTable* t : {m_cdsBalCxC.get(), m_cdsBalCxI.get(), m_cdsTotalizador.get(), m_cdsRelatorio.get()}) {
        t->close();
    }
    if (kit::TBarraBotoes* barra = kit::barraBotoes()) {
        if (barra->formularios().contains(this)) {
            barra->DelButton(this);
        }
    }
    event->accept();
}

report::PreviewWindow* TfrmCaixa::preview() const
{
    // The window handed back by the last abrePreview call, as m_preview now holds it.
    return m_preview.data();
}

QDate TfrmCaixa::DataOperacao() const
{
    return m_edtData->date();
}

// Sets the date and reloads at once, even before the window is shown. The blocker keeps the
// dateChanged handler from loading a second time. An invalid date changes nothing.
void TfrmCaixa::SetDataOperacao(const QDate& data)
{
    if (!data.isValid()) {
        return;
    }
    const QSignalBlocker bloqueio(m_edtData);
    m_edtData->setDate(data);
    CarregaCaixa();
}

Currency TfrmCaixa::Fundo() const
{
    // Posts any text still being typed in the editor, so that a float typed but not yet confirmed
    // is the one returned.
    m_edtFundo->updateRecord();
    return m_cdsFundo->fieldByName(u"Fundo_de_Caixa"_s).asCurrency();
}

void TfrmCaixa::SetFundo(Currency fundo)
{
    m_cdsFundo->fieldByName(u"Fundo_de_Caixa"_s).setAsCurrency(fundo);
}

// Looks up a summary label by its caption, including the accented "Saídas". Any other caption
// gives an empty string.
QString TfrmCaixa::textoRotulo(const QString& nome) const
{
    if (nome == u"Fundo de Caixa"_s) {
        return m_lblFundo->text();
    }
    if (nome == u"Vendas"_s) {
        return m_lblVendas->text();
    }
    if (nome == u"Entradas"_s) {
        return m_lblEntradas->text();
    }
    if (nome == u"Saídas"_s) {
        return m_lblSaidas->text();
    }
    if (nome == u"Saldo"_s) {
        return m_lblSaldo->text();
    }
    return {};
}

// SetEntrada, SetSaida and SetVenda keep the stored figure and its label in step. GetSaldo reads
// the stored figures, not the label text.
void TfrmCaixa::SetEntrada(Currency valor)
{
    FEntrada = valor;
    m_lblEntradas->setText(formata(valor));
}

void TfrmCaixa::SetSaida(Currency valor)
{
    FSaida = valor;
    m_lblSaidas->setText(formata(valor));
}

void TfrmCaixa::SetVenda(Currency valor)
{
    FVenda = valor;
    m_lblVendas->setText(formata(valor));
}

// Float plus sales plus entries minus outflows; the float counts as zero when no till exists. For
// example, a float of 100,00, sales of 50,00, entries of 20,00 and outflows of 30,00 give 140,00.
Currency TfrmCaixa::GetSaldo() const
{
    return (m_caixa.existe ? m_caixa.fundo : Currency()) + FVenda + FEntrada - FSaida;
}

void TfrmCaixa::LimpaDados()
{
    // Empties the three tables that show a till, and creates any that is not active.
    // m_cdsRelatorio and m_cdsFundo are left out.
    for (db::MemTable* t : {m_cdsBalCxC.get(), m_cdsBalCxI.get(), m_cdsTotalizador.get()}) {
        if (t->isActive()) {
            t->emptyDataSet();
        } else {
            t->createDataSet();
        }
    }
}

void TfrmCaixa::CarregaCaixa()
{
    // Clears the figures first, so a date without a till, or a failed read, shows zeros rather
    // than the previous date's till.
    ui::WaitCursor ampulheta;
    m_lblSaldo->setText(formata(Currency()));
    SetEntrada(Currency());
    SetSaida(Currency());
    SetVenda(Currency());
    // Controls are detached while rows are appended, so the grids redraw once at the end instead
    // of once per row.
    m_cdsTotalizador->disableControls();
    m_cdsBalCxI->disableControls();
    LimpaDados();
    // A default till marked with the chosen date. It is what remains when LeCaixa throws, because
    // the assignment below then never happens.
    m_caixa = CaixaDoDia();
    m_caixa.dataEscolhida = DataOperacao();
    try {
        m_caixa = LeCaixa(DataOperacao());
        if (m_caixa.existe) {
            m_cdsBalCxC->appendRecord({m_caixa.id, m_caixa.data, m_caixa.fundo.toDouble()});
            for (const LancamentoCaixa& l : m_caixa.lancamentos) {
                m_cdsBalCxI->appendRecord(
                    {l.descricao, l.forma, l.tipo, l.valor.toDouble(), l.idLancamento, l.idCaixa});
            }
            for (const LinhaTotalizador& t : m_caixa.totais.linhas) {
                m_cdsTotalizador->appendRecord({t.forma, t.vendas.toDouble(), t.entradas.toDouble(),
                                                t.saidas.toDouble(), t.fundo.toDouble(), t.total.toDouble()});
            }
            // Puts the cursor on the first entry and the first total, where Alterar and Excluir
            // will act.
            m_cdsBalCxI->first();
            m_cdsTotalizador->first();
            SetVenda(m_caixa.totais.venda);
            SetEntrada(m_caixa.totais.entrada);
            SetSaida(m_caixa.totais.saida);
        }
    } catch (const std::exception& e) {
        // A failed read is reported, and the load then goes on to the steps below, so the grids
        // come back and the buttons follow the empty till.
        kit::MostraExcecao(e);
    }
    m_cdsBalCxI->enableControls();
    m_cdsTotalizador->enableControls();
    m_lblFundo->setText(formata(m_caixa.existe ? m_caixa.fundo : Currency()));
    m_lblSaldo->setText(formata(GetSaldo()));
    // Puts the stored float into the editor, or zero when there is no till.
    SetFundo(m_caixa.existe ? m_caixa.fundo : Currency());
    AtualizaBotoes();
}

void TfrmCaixa::AtualizaBotoes()
{
    // For example, yesterday's till that exists allows neither opening nor a float change. Whether
    // its entries may change is up to CaixaEditavel. Alterar and Excluir also need at least one
    // entry.
    const bool hoje = DataOperacao() == os::Clock::today();
    const bool editavel = m_caixa.existe && CaixaEditavel(m_caixa.data);
    const bool temLancamento = m_cdsBalCxI->isActive() && !m_cdsBalCxI->isEmpty();
    // A till is opened for today only, and once a day: "Abrir caixa" waits on today without one.
    m_acoes->action(u"act_AbrirCaixa"_s)->setEnabled(hoje && !m_caixa.existe);
    m_acoes->action(u"act_AlterarFundo"_s)->setEnabled(hoje && m_caixa.existe);
    for (const char* nome : {"act_NovoLancamento", "act_Sangria", "act_Suprimento", "act_Troco"}) {
        m_acoes->action(QString::fromLatin1(nome))->setEnabled(editavel);
    }
    m_acoes->action(u"act_AlterarLancamento"_s)->setEnabled(editavel && temLancamento);
    m_acoes->action(u"act_ExcluirLançamento"_s)->setEnabled(editavel && temLancamento);
}

// sempre forces the supervisor release even for a supervisor. abertura marks the opening routine.
bool TfrmCaixa::LiberaSupervisor(const QString& texto, bool sempre, bool abertura)
{
    // Installation 7337 opens its till without a release; every other routine needs one there too.
    if (!sempre && (Sys.IsSupervisor || (abertura && Sys.Codigo_Cliente == u"7337"_s))) {
        return true;
    }
    return kit::TMensagens::MSG_Conf_Supervisor(texto, true);
}

void TfrmCaixa::act_AbrirCaixaExecute()
{
    // A float its editor refuses (said there) opens nothing.
    if (!m_acoes->action(u"act_AbrirCaixa"_s)->isEnabled() || !m_edtFundo->updateRecord()) {
        return;
    }
    // Read before any question, so the float confirmed below is the one that gets written.
    const Currency fundo = Fundo();
    // The window may have been loaded before another station opened today's till: read it again
    // before asking anything, and show the stored one instead of opening a second.
    try {
        if (IdCaixaDoDia(os::Clock::today()) > 0) {
            MostraCaixaJaAberto();
            return;
        }
    } catch (const std::exception& e) {
        kit::MostraExcecao(e);
        return;
    }
    if (!LiberaSupervisor(u"Liberação de rotina"_s, false, true)) {
        return;
    }
    if (!kit::TMensagens::MSG_Conf_Geral(u"Confirma abrir Caixa com o valor de fundo igual a "_s + formata(fundo)
                                         + u" ?"_s)) {
        return;
    }
    // GravaAberturaCaixa returns the new till's id. CaixaJaAberto means another station got there
    // first, and 0 ends the routine without reloading.
    const int id = GravaAberturaCaixa(fundo);
    if (id == CaixaJaAberto) {
        MostraCaixaJaAberto();
        return;
    }
    if (id == 0) {
        return;
    }
    CarregaCaixa();
    m_gradeLancamentos->setFocus();
}

// Reloads first, so the till that already exists is on screen when the message shows.
void TfrmCaixa::MostraCaixaJaAberto()
{
    CarregaCaixa();
    kit::TMensagens::MSG_Informacao(MsgCaixaJaAberto());
    m_gradeLancamentos->setFocus();
}

void TfrmCaixa::act_AlterarFundoExecute()
{
    if (!m_acoes->action(u"act_AlterarFundo"_s)->isEnabled() || !m_edtFundo->updateRecord()) {
        return;
    }
    if (!LiberaSupervisor(u"Liberação de rotina"_s, false)) {
        return;
    }
    const Currency fundo = Fundo();
    // The confirmation question is asked only when ConfirmaNovoFundo returns true for this float.
    // Otherwise the float goes straight to AlteraFundoCaixa.
    if (ConfirmaNovoFundo(fundo)
        && !kit::TMensagens::MSG_Conf_Geral(u"Confirma alterar fundo de caixa igual a "_s + formata(fundo) + u" ?"_s)) {
        return;
    }
    // Reloads only on Gravado. Any other result leaves the window as it was.
    if (AlteraFundoCaixa(m_caixa.id, fundo) == ResultadoCaixa::Gravado) {
        CarregaCaixa();
    }
}

// Prepares a row of the entries table and hands it to TfrmCaixaLancamentos. Saving appends a new
// row; editing and deleting act on the current row.
void TfrmCaixa::EditaLancamento(TTipoNaveg tipoNavegacao, TipoLancamento tipo)
{
    const bool editavel = m_caixa.existe && CaixaEditavel(m_caixa.data);
    // New entries need only an editable till. Changing or deleting also needs a current row.
    if (!editavel || (tipoNavegacao != TTipoNaveg::tnSalvar && m_cdsBalCxI->isEmpty())) {
        return;
    }
    db::MemTable& t = *m_cdsBalCxI;
    if (tipoNavegacao == TTipoNaveg::tnSalvar) {
        // Every new entry starts at zero with payment form "DN". Sangria, Suprimento and Troco
        // also get a fixed description, and only Suprimento is an entry; all the others are
        // outflows.
        t.append();
        t.fieldByName(u"Id_BalCxC"_s).setAsInteger(m_caixa.id);
        t.fieldByName(u"Valor"_s).setAsCurrency(Currency());
        switch (tipo) {
        case TipoLancamento::Normal:
            t.fieldByName(u"Tipo"_s).setAsString(u"SAIDA"_s);
            break;
        case TipoLancamento::Sangria:
            t.fieldByName(u"Tipo"_s).setAsString(u"SAIDA"_s);
            t.fieldByName(u"Descricao"_s).setAsString(u"SANGRIA"_s);
            break;
        case TipoLancamento::Suprimento:
            t.fieldByName(u"Tipo"_s).setAsString(u"ENTRADA"_s);
            t.fieldByName(u"Descricao"_s).setAsString(u"SUPRIMENTO"_s);
            break;
        case TipoLancamento::Troco:
            t.fieldByName(u"Tipo"_s).setAsString(u"SAIDA"_s);
            t.fieldByName(u"Descricao"_s).setAsString(u"TROCO"_s);
            break;
        }
        t.fieldByName(u"Forma_de_Pagamento"_s).setAsString(u"DN"_s);
    } else {
        // Changing or deleting always asks for a supervisor release, even when the user is a
        // supervisor.
        if (!kit::TMensagens::MSG_Conf_Supervisor(u"Autorização para rotina"_s, true)) {
            return;
        }
        // Editing first locks the row through DM_Cupom. A refused lock leaves the row untouched.
        if (tipoNavegacao == TTipoNaveg::tnEditar && !DM_Cupom->LockRecord(t, TTipoNaveg::tnEditar, true)) {
            return;
        }
    }
    TfrmCaixaLancamentos dialogo(t, tipoNavegacao, this);
    int resultado = QDialog::Rejected;
    // Deleting runs through the dialog's own Executa and reads its result. The other two modes are
    // run modally through ModalRunner.
    if (tipoNavegacao == TTipoNaveg::tnDeletar) {
        dialogo.Executa();
        resultado = dialogo.result();
    } else {
        resultado = ui::ModalRunner::exec(dialogo);
    }
    // Acceptance reloads the whole till, so the totals and the balance are computed again. Any
    // other result cancels an append or edit still pending on the row.
    if (resultado == QDialog::Accepted) {
        CarregaCaixa();
    } else if (t.isEditing()) {
        t.cancel();
    }
    AtualizaBotoes();
}

void TfrmCaixa::act_ImprimirExecute()
{
    // The one summary row. Without a till it carries the chosen date and a zero float, and the
    // figures come from the stored fields, exactly as GetSaldo uses them.
    db::MemTable& r = *m_cdsRelatorio;
    r.emptyDataSet();
    r.appendRecord({m_caixa.existe ? QVariant(m_caixa.data) : QVariant(DataOperacao()),
                    (m_caixa.existe ? m_caixa.fundo : Currency()).toDouble(), FEntrada.toDouble(), FSaida.toDouble(),
                    FVenda.toDouble(), GetSaldo().toDouble()});
    try {
        report::Report relatorio;
        relatorio.loadFromFile(QDir(DiretorioSistema()).filePath(u"Relatorios/CAIXA.fr3"_s));
        relatorio.setDataSet(u"dsBalCxI"_s, m_cdsBalCxI.get());
        relatorio.setDataSet(u"dsTotalizador"_s, m_cdsTotalizador.get());
        relatorio.setDataSet(u"dsRelatorio"_s, m_cdsRelatorio.get());
        QString usuario = Sys.Nome_Usuario;
        // Drops the 9 characters of the " - SARVEL" suffix that login adds to the user name.
        if (usuario.endsWith(u" - SARVEL"_s)) {
            usuario.chop(9);
        }
        QString empresa = Sys.Nome_Empresa;
        {
            TDados dados(TPathDirBDE::N_CADASTRO,
                         u"select Empresas.\"Razao Social Empresa\" from \":N_CADASTRO:Empresas\" Empresas "
                         "where Empresas.\"Codigo da Empresa\" = :pEmpresa"_s,
                         {{u"pEmpresa"_s, Sys.Cod_Empresa}});
            db::Query& q = dados.Qry();
            q.open();
            if (!q.isEmpty() && !q.field(0).asString().isEmpty()) {
                empresa = q.field(0).asString();
            }
        }
        // For example, code 3 with the name "Loja" gives "3 - Loja". With no name at all it gives
        // "Empresa 3".
        empresa = empresa.isEmpty() ? u"Empresa "_s + Sys.Cod_Empresa : Sys.Cod_Empresa + u" - "_s + empresa;
        relatorio.variables().setFRVariable(u"P_EMPRESA"_s, report::ReportVariables::quotedToFR(empresa));
        relatorio.variables().setFRVariable(u"P_NOME_USUARIO"_s, report::ReportVariables::quotedToFR(usuario));
        // Grids are detached while the report walks the tables. They are reattached whether
        // prepare succeeds or throws, and the rethrow sends the error to the message below.
        m_cdsBalCxI->disableControls();
        m_cdsTotalizador->disableControls();
        report::PreparedReport preparado;
        try {
            preparado = relatorio.prepare();
        } catch (...) {
            m_cdsBalCxI->enableControls();
            m_cdsTotalizador->enableControls();
            throw;
        }
        m_cdsBalCxI->enableControls();
        m_cdsTotalizador->enableControls();
        m_preview = abrePreview(std::move(preparado));
    } catch (const std::exception& e) {
        // Any failure, whether loading the file, the query or preparing the report, is shown as an
        // error message, and no preview opens.
        kit::TMensagens::MSG_Erro(kit::TextoDaExcecao(e));
    }
}

} // namespace sarvel
