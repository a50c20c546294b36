/*
 * Builds a search dialog around one query: the grid shows it, TLocaliza runs the statements that
 * fill or narrow it, and a status bar reports the position of the current row. The constructor
 * picks one of two layouts from perfil().pesquisaComEdit. In one, a search edit with Ctrl+Z and
 * Ctrl+T actions feeds pesquisa through eventFilter. In the other, the grid shows its filter row.
 * The first show loads every row through act_CtrlTExecute. Posicao, the query observer, refreshes
 * the position panel on dataset events, and a single-shot timer puts off the record count until
 * the grid viewport paints.
 */
#include "kit/UPesquisaModelo.h"

#include "kit/GatewayCadastro.h"
#include "kit/Programa.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/StatusPanelBar.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace kit {

// Observer added to the query in the constructor and removed in the destructor; every dataset
// event, whatever its kind or field, only redraws the position panel.
class TfrmPesquisaModelo::Posicao : public db::DataSetObserver
{
public:
    explicit Posicao(TfrmPesquisaModelo& form) : m_form(form) {}
    void dataSetEvent(db::DataSet&, db::DataEvent, db::Field*) override { m_form.mostraPosicao(); }

private:
    // Held by reference: the form owns this object through m_posicao, so the form always outlives
    // it.
    TfrmPesquisaModelo& m_form;
};

TfrmPesquisaModelo::TfrmPesquisaModelo(QWidget* parent, db::Query* consulta)
    : QDialog(parent)
    , FLocaliza(std::make_unique<TLocaliza>())
    , m_consulta(consulta != nullptr ? consulta : gatewayCadastro().consultaGeral())
    , m_posicao(std::make_unique<Posicao>(*this))
    , m_contagem(new QTimer(this))
{
    // Single shot, so starting it again only reschedules the one pending count; its timeout runs
    // contaRegistros.
    m_contagem->setSingleShot(true);
    connect(m_contagem, &QTimer::timeout, this, &TfrmPesquisaModelo::contaRegistros);
    setObjectName(QStringLiteral("frmPesquisaModelo"));
    // TLocaliza is handed the same query that the grid is bound to below.
    FLocaliza->SetConsulta(m_consulta);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    cxGrid = new ui::DBGrid(this);
    cxGrid->setObjectName(QStringLiteral("cxGrid"));
    cxGrid->setEditable(false);
    cxGrid->setNavigatorVisible(true);
    cxGrid->navigator()->setHints(QStringLiteral("Primeiro registro"), QStringLiteral("Registro anterior"),
                                  QStringLiteral("Próximo registro"), QStringLiteral("Último registro"));
    layout->addWidget(cxGrid, 1);
    barraStatus = new ui::StatusPanelBar(this);
    layout->addWidget(barraStatus);

    alAcoes = new ui::ActionList(this);
    // The layout is decided once, here; in the other profile Edit stays null, and act_CtrlZExecute
    // checks for that.
    const bool comEdit = perfil().pesquisaComEdit;
    if (comEdit) {
        // Panel order is label, edit, position, title; m_painelTitulo is set only in this branch,
        // so mostraTitulo does nothing in the other profile.
        const int filtrar = barraStatus->addPanel(60);
        barraStatus->setPanelText(filtrar, QStringLiteral("Filtrar:"));
        Edit = new QLineEdit(this);
        Edit->setObjectName(QStringLiteral("Edit"));
        Edit->setMinimumWidth(180);
        barraStatus->addWidgetPanel(Edit);
        m_painelPosicao = barraStatus->addPanel(110, Qt::AlignCenter);
        m_painelTitulo = barraStatus->addPanel(0);
        barraStatus->setPanelText(m_painelTitulo,
                                  QStringLiteral(" [Enter] Selecionar   [Ctrl]+[Z] Pesquisar   [Ctrl]+[T] Todos"));
        // The form filters the edit's events: Enter moves to the grid, other released keys search
        // (see eventFilter).
        Edit->installEventFilter(this);
        QAction* pesquisar = alAcoes->add(QStringLiteral("act_CtrlZ"), QStringLiteral("Pesquisar"), QString(),
                                          QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { act_CtrlZExecute(); });
        QAction* todos = alAcoes->add(QStringLiteral("act_CtrlT"), QStringLiteral("Todos registros"), QString(),
                                      QKeySequence(Qt::CTRL | Qt::Key_T), [this] { act_CtrlTExecute(); });
        // Added to the grid view so the shortcuts work while the grid has focus and appear in its
        // context menu.
        cxGrid->view()->addAction(pesquisar);
        cxGrid->view()->addAction(todos);
    } else {
        // An empty 24-wide first panel; the position panel takes the rest of the bar.
        barraStatus->addPanel(24);
        m_painelPosicao = barraStatus->addPanel(0);
        cxGrid->setFilterRowVisible(true);
    }
    // Alt+F4 rejects, as Esc does; this action joins the grid's context menu only in the edit
    // profile.
    QAction* fechar = alAcoes->add(QStringLiteral("act_Fechar"), QStringLiteral("Fechar"), QString(),
                                   QKeySequence(Qt::ALT | Qt::Key_F4), [this] { reject(); });
    // Ok has no shortcut; Enter reaches it through keyPressEvent and eventFilter, and a double
    // click through the signal below.
    alAcoes->add(QStringLiteral("act_Ok"), QStringLiteral("Ok"), QString(), QKeySequence(), [this] { act_OkExecute(); });
    if (comEdit) {
        cxGrid->view()->addAction(fechar);
        cxGrid->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    }

    // The focused column becomes the searched column, and its title is kept for the title panel.
    connect(cxGrid, &ui::DBGrid::focusedColumnChanged, this, [this](const QString& campo, const QString& titulo) {
        FLocaliza->SetTituloCampo(titulo);
        FLocaliza->SetCampo(campo);
    });
    connect(cxGrid->view(), &QTableView::doubleClicked, this, [this] { act_OkExecute(); });
    // The view is filtered for Enter, and its viewport for the paint that starts a pending count.
    cxGrid->view()->installEventFilter(this);
    cxGrid->view()->viewport()->installEventFilter(this);
    // With no query the grid stays unbound and the position shows "0 de 0".
    if (m_consulta != nullptr) {
        m_consulta->addObserver(m_posicao.get());
        cxGrid->setDataSet(m_consulta);
    }
    resize(720, 420);
}

TfrmPesquisaModelo::~TfrmPesquisaModelo()
{
    if (m_consulta != nullptr) {
        // The grid is unbound first; any event this raises still reaches Posicao, and barraStatus,
        // a child widget, is still alive here.
        cxGrid->setDataSet(nullptr);
        m_consulta->removeObserver(m_posicao.get());
    }
}

db::Query* TfrmPesquisaModelo::Consulta() const
{
    return m_consulta;
}

void TfrmPesquisaModelo::SetTitulo(const QString& valor)
{
    // Kept so Titulo() returns it.
    FTitulo = valor;
    setWindowTitle(valor);
}

// Each setter passes straight to TLocaliza; they take effect on the first load only if called
// before the dialog is first shown.
void TfrmPesquisaModelo::SetCmdSelect(const QString& valor) { FLocaliza->SetCmdSelect(valor); }
void TfrmPesquisaModelo::SetCmdWhere(const QString& valor) { FLocaliza->SetCmdWhere(valor); }
void TfrmPesquisaModelo::SetCmdOrderBy(const QString& valor) { FLocaliza->SetCmdOrderBy(valor); }
void TfrmPesquisaModelo::SetCmdTodos(const QString& valor) { FLocaliza->SetCmdTodos(valor); }
void TfrmPesquisaModelo::SetCampoPadrao(const QString& valor) { FLocaliza->SetCampoPadrao(valor); }
void TfrmPesquisaModelo::SetTituloCampoPadrao(const QString& valor) { FLocaliza->SetTituloCampoPadrao(valor); }
void TfrmPesquisaModelo::SetParametros(const db::Params& parametros) { FLocaliza->SetParametros(parametros); }

void TfrmPesquisaModelo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // m_exibiu limits the full load and the grid focus to the first show, not to later re-showings
    // of the same dialog.
    if (!m_exibiu) {
        m_exibiu = true;
        act_CtrlTExecute();
        cxGrid->view()->setFocus();
    }
}

void TfrmPesquisaModelo::act_CtrlTExecute()
{
    // A failing statement is reported and swallowed, so the dialog stays open; the position is
    // refreshed either way.
    try {
        FLocaliza->ExibirTodos();
    } catch (const std::exception& e) {
        TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
    }
    mostraPosicao();
}

void TfrmPesquisaModelo::act_CtrlZExecute()
{
    if (Edit != nullptr) {
        Edit->setFocus();
    }
}

void TfrmPesquisaModelo::act_OkExecute()
{
    // Accepting needs an open query with at least one row, so the caller has a current row to
    // read; otherwise Enter or a double click does nothing.
    if (m_consulta != nullptr && m_consulta->isActive() && !m_consulta->isEmpty()) {
        accept();
    }
}

void TfrmPesquisaModelo::pesquisa(const QString& valor)
{
    // The value is stored before Localiza runs; the title and position panels are refreshed even
    // when the statement failed.
    FLocaliza->SetVrPesquisa(valor);
    try {
        FLocaliza->Localiza();
    } catch (const std::exception& e) {
        TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
    }
    mostraTitulo();
    mostraPosicao();
}

void TfrmPesquisaModelo::mostraTitulo()
{
    if (m_painelTitulo < 0) {
        return;
    }
    // Until a column is focused, Campo is empty and the default column's title is shown.
    const QString titulo = FLocaliza->Campo().isEmpty() ? FLocaliza->TituloCampoPadrao() : FLocaliza->TituloCampo();
    barraStatus->setPanelText(m_painelTitulo, titulo);
}

void TfrmPesquisaModelo::mostraPosicao()
{
    if (m_painelPosicao < 0 || barraStatus == nullptr) {
        return;
    }
    int numero = 0;
    QString total = QStringLiteral("0");
    if (m_consulta != nullptr && m_consulta->isActive() && !m_consulta->isEmpty()) {
        // recNo is clamped at zero, so a negative recNo shows as 0.
        numero = std::max(m_consulta->recNo(), 0);
        // Example: a known count of 250 with the cursor on row 3 reads "3 de 250"; with no known
        // count it reads "3 de ..." until contaRegistros runs.
        if (const std::optional<qint64> conhecido = m_consulta->knownRecordCount()) {
            total = QString::number(*conhecido);
        } else {
            // Counting a large register costs a statement of its own: the rows are shown first,
            // and the count once the window has drawn them.
            total = QStringLiteral("...");
            if (!m_contagemPendente) {
                // Started again by the grid's painting; this delay only serves a window not drawn.
                m_contagemPendente = true;
                m_contagem->start(100);
            }
        }
    }
    barraStatus->setPanelText(m_painelPosicao, QStringLiteral("%1 de %2").arg(numero).arg(total));
}

void TfrmPesquisaModelo::contaRegistros()
{
    // The flag is cleared first so the next mostraPosicao can schedule again; the count is skipped
    // if the query closed or the window was hidden in the meantime.
    m_contagemPendente = false;
    if (m_consulta == nullptr || !m_consulta->isActive() || !isVisible()) {
        return;
    }
    try {
        // Its return value is unused; mostraPosicao below reads the total again.
        m_consulta->recordCount();
    } catch (const std::exception& e) {
        TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
        // On failure the panel keeps "...", and because the flag is already clear the next refresh
        // schedules another try.
        return;
    }
    mostraPosicao();
}

void TfrmPesquisaModelo::keyPressEvent(QKeyEvent* event)
{
    // Only Enter and Esc with no modifier, or from the keypad, are handled here; every other key
    // goes to QDialog.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            act_OkExecute();
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            reject();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

bool TfrmPesquisaModelo::eventFilter(QObject* watched, QEvent* event)
{
    // Restarting with a zero delay runs the count just after this paint instead of waiting out the
    // 100 ms.
    if (event->type() == QEvent::Paint && m_contagemPendente && watched == cxGrid->view()->viewport()) {
        // The rows are being drawn: the count right after.
        m_contagem->start(0);
    }
    if (watched == Edit) {
        if (event->type() == QEvent::KeyPress) {
            const auto* tecla = static_cast<QKeyEvent*>(event);
            // Enter in the edit moves the focus to the grid and is consumed, so it never confirms
            // from the edit.
            if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
                cxGrid->view()->setFocus();
                return true;
            }
        } else if (event->type() == QEvent::KeyRelease) {
            const auto* tecla = static_cast<QKeyEvent*>(event);
            // Key 0 and Esc are excluded too, so any other released key, Shift or an arrow
            // included, runs the search again with the edit's whole text.
            if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter && tecla->key() != 0
                && tecla->key() != Qt::Key_Escape) {
                pesquisa(Edit->text());
            }
        } else if (event->type() == QEvent::MouseButtonPress) {
            // A click in the edit shows the searched column's title again.
            mostraTitulo();
        }
    } else if (watched == cxGrid->view() && event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        // Enter on the grid confirms and is consumed before the view handles it.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            act_OkExecute();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kit
