/*
 * Builds the product query dialog on the shared screen from MontaTelaProdutos, fed by two
 * in-memory data sets. Each showing clears the last choice, reloads the saved settings and
 * searches at once. Every way of closing passes through done, which saves the settings. Keys go
 * first to the filter on the value box and the grid, then to the screen's own window keys, and
 * only what is left to the dialog's Enter and Esc.
 */
#include "quintor/orders/UConsulta.h"

#include "platform/db/Field.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/StatusPanelBar.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/U_CPR001.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace quintor {

namespace {

// Read on each call, so a changed UTILIZA_GRADE takes effect at the next search or selection
// without rebuilding the dialog.
bool comGrade()
{
    return Parametros().UTILIZA_GRADE == QLatin1String("S");
}

} // namespace

TFConsulta::TFConsulta(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FConsulta"));
    setWindowTitle(QStringLiteral("Consulta Produtos"));
    resize(1000, 560);

    // Both sets are declared and created before MontaTelaProdutos is handed m_cdsItens as the set
    // its grid lists.
    DeclaraConjuntosProdutos(m_cdsItens, m_cdsTbPrIte);
    CriaDataSet(m_cdsItens);
    CriaDataSet(m_cdsTbPrIte);

    m_tela = MontaTelaProdutos(
        *this, m_cdsItens, comGrade(),
        {QString(), QStringLiteral("Vr Pesquisa (F3)"), QStringLiteral("Agrupa"),
         {{QStringLiteral("Descricao_Complementar"), QStringLiteral("Descrição Complementar")},
          {QStringLiteral("Codigo_do_item"), QStringLiteral("Código")}, {QStringLiteral("Codigo_de_Barras"), QStringLiteral("CBarras")},
          {QStringLiteral("Localizacao"), QStringLiteral("Local")}, {QStringLiteral("Descricao_da_Marca"), QStringLiteral("Marca")},
          {QStringLiteral("Codigo_Fornecedor"), QStringLiteral("Fornecedor")}, {QStringLiteral("Descricao_do_Grupo"), QStringLiteral("Grupo")},
          {QStringLiteral("Observacao"), QStringLiteral("Observação")}}});
    // Enter and F2 are caught here before the line edit or the table view handles them.
    m_tela.valor->installEventFilter(this);
    m_tela.grade->view()->installEventFilter(this);
    connect(m_tela.grade->view(), &QTableView::doubleClicked, this, [this] { Seleciona(); });
    m_tela.status->setPanelText(1, QStringLiteral(" [Enter] Selecionar   "));

    connect(m_tela.ir, &QPushButton::clicked, this, [this] { act_IrExecute(); });
    connect(m_tela.fechar, &QPushButton::clicked, this, [this] { reject(); });
    m_cdsItens.afterScroll += [this](db::DataSet&) {
        m_tela.mostraPosicao();
        m_tela.mostraDados();
    };
}

TFConsulta::~TFConsulta()
{
    // The body runs before the members are destroyed, so the grid stops pointing at m_cdsItens
    // before that set goes.
    m_tela.grade->setDataSet(nullptr);
}

void TFConsulta::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFConsulta::FormShow()
{
    // Cleared at every showing, so a Cancel leaves Item_Selecionado empty rather than holding an
    // earlier pick.
    Item_Selecionado.clear();
    // An empty last value makes the first Enter in the value box search instead of select.
    m_pesquisado.clear();
    m_tela.leConfiguracao();
    ConfiguraGradeProdutos(*m_tela.grade, comGrade());
    act_IrExecute();
}

void TFConsulta::act_IrExecute()
{
    FiltroProdutos filtro;
    // Each piece ends in AND, so further conditions must follow it.
    filtro.tipo = comGrade() ? QStringLiteral("(EST_ITENS.TIPO_DO_ITEM = 'D')  AND ")
                             : QStringLiteral("(EST_ITENS.TIPO_DO_ITEM IN ('C','P','T','D')) AND ");
    filtro.inativo = QStringLiteral("((EST_ITENS.INATIVO = 'N') OR (EST_ITENS.INATIVO IS NULL)) AND ");
    if (m_tela.pesquisa(m_cdsTbPrIte, filtro, comGrade())) {
        // Kept only when pesquisa reports success, so after a failed search the next Enter
        // searches again instead of selecting.
        m_pesquisado = m_tela.valor->text();
    }
}

void TFConsulta::Seleciona()
{
    if (m_cdsItens.isActive() && !m_cdsItens.isEmpty()) {
        // Uses the same UTILIZA_GRADE test as the search: "S" answers Referencia, anything else
        // Codigo_do_item.
        Item_Selecionado = m_cdsItens.fieldByName(comGrade() ? QStringLiteral("Referencia") : QStringLiteral("Codigo_do_item")).asString();
    } else {
        Item_Selecionado.clear();
    }
    // Closes with OK even with no rows, so the caller must check for an empty Item_Selecionado.
    accept();
}

void TFConsulta::done(int resultado)
{
    m_tela.gravaConfiguracao();
    QDialog::done(resultado);
}

bool TFConsulta::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tela.valor && event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_F2) {
            act_IrExecute();
            return true;
        }
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            // A new value is searched; the value already listed picks the current product.
            if (m_tela.valor->text() != m_pesquisado || !m_cdsItens.isActive() || m_cdsItens.isEmpty()) {
                act_IrExecute();
            } else {
                Seleciona();
            }
            return true;
        }
    }
    if (watched == m_tela.grade->view() && event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        // Consumed so the view does not act on Enter itself.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            Seleciona();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFConsulta::keyPressEvent(QKeyEvent* event)
{
    // The screen's window keys come first, and it is given act_IrExecute for the keys that start a
    // search.
    if (m_tela.teclaJanela(event, [this] { act_IrExecute(); })) {
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Seleciona();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TFConsulta::keyReleaseEvent(QKeyEvent* event)
{
    if (!m_tela.teclaSolta(event)) {
        QDialog::keyReleaseEvent(event);
    }
}

} // namespace quintor
