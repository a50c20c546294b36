/*
 * Builds the sales query dialog and its SQL. SqlConsultaVendas turns the period, company, user
 * level and representative into a statement with bound parameters, and Pesquisar runs it into one
 * db::Query that the grid shows. Actions in the ActionList drive the buttons, shortcuts and the
 * grid's pop-up menu, and each button follows the enabled state of its action. Ok and Copiar are
 * enabled only while the query has rows. Digits typed in the grid build m_numeroDigitado, which
 * Enter uses to find an order before opening it. The period is read from and written to the ini
 * file.
 */
#include "quintor/orders/UConsultaVenda.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/FbConnection.h"
#include "platform/db/Query.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/WaitCursor.h"
#include "quintor/core/TDados.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/orders/EdicaoPedido.h"
#include "quintor/orders/RegrasPedido.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace quintor {

namespace {
// Reading the saved dates, writing them and showing them all use this one format, so a saved value
// reads back unchanged; text in any other form fails to parse, and today is used instead.
const QString formatoData = QStringLiteral("dd/MM/yyyy");
}

ConsultaVendas SqlConsultaVendas(const QDate& inicio, const QDate& fim, const QString& codEmpresa, const QString& nivelUsuario,
                                 bool variosRepresentantes, const QString& codRepresentante)
{
    ConsultaVendas c;
    c.sql = QStringLiteral(
        "SELECT VEN_PEDIDOC.CODIGO_DA_EMPRESA, VEN_PEDIDOC.NUMERO_DO_PEDIDO, VEN_PEDIDOC.NOME_FANTASIA_REPRESENT, "
        "VEN_PEDIDOC.RAZAO_SOCIAL, VEN_PEDIDOC.DESCRICAO_DA_DESTINACAO, VEN_PEDIDOC.DATA_INCLUSAO, VEN_PEDIDOC.HORA_INCLUSAO, "
        "VEN_PEDIDOC.NUMERO_NOTA_GERADA_ULTIMA, VEN_PEDIDOC.SITUACAO_DO_PEDIDO, VEN_PEDIDOC.VALOR_NOTA_FISCAL FROM VEN_PEDIDOC "
        "WHERE (VEN_PEDIDOC.CODIGO_DA_EMPRESA = :pEmpresa) AND (VEN_PEDIDOC.DATA_INCLUSAO BETWEEN :pInicio AND :pFim)");
    c.params.insert(QStringLiteral("pEmpresa"), codEmpresa);
    c.params.insert(QStringLiteral("pInicio"), inicio);
    c.params.insert(QStringLiteral("pFim"), fim);
    // Only the first character of the level is tested: "E…" or "S…" adds no filter, while any
    // other level, including an empty one, gets the note filter.
    if (!nivelUsuario.startsWith(QLatin1Char('E')) && !nivelUsuario.startsWith(QLatin1Char('S'))) {
        // A NULL note number and an empty one both count as no note generated.
        c.sql += QStringLiteral(" AND ((VEN_PEDIDOC.NUMERO_NOTA_GERADA_ULTIMA IS NULL) OR (VEN_PEDIDOC.NUMERO_NOTA_GERADA_ULTIMA = ''))");
        if (!variosRepresentantes) {
            // pRepresentante is bound only when its placeholder is added, so the parameters always
            // match the statement.
            c.sql += QStringLiteral(" AND (VEN_PEDIDOC.CODIGO_DO_REPRESENTANTE = :pRepresentante)");
            c.params.insert(QStringLiteral("pRepresentante"), codRepresentante);
        }
    }
    return c;
}

TFConsultaVenda::TFConsultaVenda(QWidget* parent)
    : QDialog(parent)
    , m_consulta(std::make_unique<db::Query>(TDados::conexao()))
    , m_acoes(new ui::ActionList(this))
    , m_inicio(new QDateEdit(this))
    , m_fim(new QDateEdit(this))
    , m_grade(new ui::DBGrid(this))
    , m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("FConsultaVenda"));
    setWindowTitle(QStringLiteral("Consulta de Vendas"));
    resize(900, 500);
    m_consulta->setName(QStringLiteral("IBCQryConstultaVendas"));
    for (QDateEdit* d : {m_inicio, m_fim}) {
        d->setDisplayFormat(formatoData);
        // The filter lets Enter or F2 in either date box start a search.
        d->installEventFilter(this);
    }
    m_inicio->setObjectName(QStringLiteral("dxDataInicial"));
    m_fim->setObjectName(QStringLiteral("dxDataFinal"));
    m_grade->setObjectName(QStringLiteral("tvConsVendas"));
    m_grade->view()->installEventFilter(this);
    // A double click does the same as Ok.
    connect(m_grade->view(), &QTableView::doubleClicked, this, [this] { act_OkExecute(); });

    QAction* ir = m_acoes->add(QStringLiteral("act_Ir"), QStringLiteral("Ir (F2)"), QStringLiteral("Pesquisar"), QKeySequence(Qt::Key_F2),
                               [this] { Pesquisar(); });
    QAction* ok = m_acoes->add(QStringLiteral("act_Ok"), QStringLiteral("&Ok (Alt+O)"), QStringLiteral("&Ok (Alt+O)"),
                               QKeySequence(Qt::ALT | Qt::Key_O), [this] { act_OkExecute(); });
    // Reachable without the mouse: the key its caption names, the button, and the list's pop-up menu.
    QAction* copiar = m_acoes->add(QStringLiteral("act_Copiar"), QStringLiteral("&Copiar (Alt+C)"), QStringLiteral("&Copiar (Alt+C)"),
                                   QKeySequence(Qt::ALT | Qt::Key_C), [this] { act_CopiarExecute(); });
    QAction* fechar = m_acoes->add(QStringLiteral("act_Fechar"), QStringLiteral("Fechar (Alt+F4)"), QStringLiteral("Fechar (Alt+F4)"),
                                   QKeySequence(Qt::ALT | Qt::Key_F4), [this] { reject(); });
    // Both start disabled; Pesquisar enables them only when the search returns rows.
    ok->setEnabled(false);
    copiar->setEnabled(false);
    // The list's pop-up menu (also by the menu key): "Ok" and "Copiar".
    m_grade->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_grade->view()->addAction(ok);
    m_grade->view()->addAction(copiar);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Data Inicial"), this));
    topo->addWidget(m_inicio);
    topo->addWidget(new QLabel(QStringLiteral("Data Final  "), this));
    topo->addWidget(m_fim);
    for (QAction* a : {ir, ok, copiar, fechar}) {
        auto* b = new QPushButton(a->text(), this);
        b->setObjectName(QStringLiteral("btn_") + a->objectName());
        // With autoDefault off, no button takes Enter; keyPressEvent moves the focus instead.
        b->setAutoDefault(false);
        b->setEnabled(a->isEnabled());
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        // Keeps each button's enabled state in step when Pesquisar enables or disables its action.
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        topo->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(m_grade, 1);
    layout->addWidget(m_status);

    const QDate hoje = QDate::currentDate();
    QDate inicio = hoje;
    QDate fim = hoje;
    // The saved period is read only with "S"; a date that does not parse leaves today in its
    // place.
    if (Parametros().MANTEM_ULTIMA_CONSULTA == QLatin1String("S")) {
        const QDate i = QDate::fromString(LeIni(QStringLiteral("CONSULTA_VENDA"), QStringLiteral("DTINI"), hoje.toString(formatoData)), formatoData);
        const QDate f = QDate::fromString(LeIni(QStringLiteral("CONSULTA_VENDA"), QStringLiteral("DTFIM"), hoje.toString(formatoData)), formatoData);
        if (i.isValid())
            inicio = i;
        if (f.isValid())
            fim = f;
    }
    m_inicio->setDate(inicio);
    m_fim->setDate(fim);
    // The search runs in the constructor, so the list is filled before the dialog is first shown.
    Pesquisar();
    // The list takes the keys (arrows, Enter opens the order), not the grid's frame.
    m_grade->view()->setFocus();
}

TFConsultaVenda::~TFConsultaVenda()
{
    m_grade->setDataSet(nullptr);
}

void TFConsultaVenda::Pesquisar()
{
    try {
        ui::WaitCursor cursor;
        const ConsultaVendas c = SqlConsultaVendas(m_inicio->date(), m_fim->date(), Sys().Cod_Empresa, Sys().Nivel_Usuario,
                                                   Parametros().VariosRepresentantes, Sys().Cod_Representante);
        // The grid is detached before the query is closed and its SQL replaced, and is attached
        // again only after a successful open.
        m_grade->setDataSet(nullptr);
        m_consulta->close();
        m_consulta->setSql(c.sql);
        // Parameters are set after setSql, on the newly prepared statement.
        for (auto it = c.params.cbegin(); it != c.params.cend(); ++it)
            m_consulta->setParam(it.key(), it.value());
        m_consulta->open();
        // Formatted only if the field is present in the result.
        if (db::Field* valor = m_consulta->findField(QStringLiteral("VALOR_NOTA_FISCAL")))
            valor->setDisplayFormat(QStringLiteral(",0.00;-,0.00"));
        m_grade->setDataSet(m_consulta.get());
        // Runs after the grid is attached, because the columns it arranges exist only then.
        configuraColunas();
        const bool temLinhas = !m_consulta->isEmpty();
        m_acoes->action(QStringLiteral("act_Ok"))->setEnabled(temLinhas);
        m_acoes->action(QStringLiteral("act_Copiar"))->setEnabled(temLinhas);
        mostraRegistro();
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
    }
}

// The list's columns: captions, the note number kept out of sight, "Valor" before "Status",
// widths taken from the contents.
void TFConsultaVenda::configuraColunas()
{
    // The array order is the visual order: each field found is moved to the next position, and a
    // missing one is skipped without taking a position, so without CODIGO_DA_EMPRESA the order
    // number lands at position 0.
    static const char* const colunas[][2] = {
        {"CODIGO_DA_EMPRESA", "Emp."},       {"NUMERO_DO_PEDIDO", "Nº Pedido"},       {"NOME_FANTASIA_REPRESENT", "Vendedor"},
        {"RAZAO_SOCIAL", "Cliente"},         {"DESCRICAO_DA_DESTINACAO", "Destinação"}, {"DATA_INCLUSAO", "Data"},
        {"HORA_INCLUSAO", "Hora"},           {"VALOR_NOTA_FISCAL", "Valor"},           {"SITUACAO_DO_PEDIDO", "Status"}};
    QHeaderView* cabecalho = m_grade->view()->horizontalHeader();
    int posicao = 0;
    for (const auto& c : colunas) {
        const QString campo = QString::fromLatin1(c[0]);
        const int coluna = m_grade->columnOf(campo);
        if (coluna < 0)
            continue;
        m_grade->setColumnCaption(campo, QString::fromUtf8(c[1]));
        // visualIndex is needed because earlier moves have shifted the sections away from their
        // logical indexes.
        cabecalho->moveSection(cabecalho->visualIndex(coluna), posicao++);
    }
    // Hidden from view but still read by act_OkExecute.
    m_grade->setColumnHidden(QStringLiteral("NUMERO_NOTA_GERADA_ULTIMA"), true);
    m_grade->setColumnAlignment(QStringLiteral("VALOR_NOTA_FISCAL"), Qt::AlignRight);
    m_grade->view()->resizeColumnsToContents();
    cabecalho->setStretchLastSection(true);
    if (db::DataSetModel* modelo = m_grade->model())
        connect(modelo, &db::DataSetModel::currentRowChanged, this, [this] { mostraRegistro(); });
}

void TFConsultaVenda::mostraRegistro()
{
    const bool temLinhas = m_consulta->isActive() && !m_consulta->isEmpty();
    // For example, "Registro 3 de 10" for the third of ten rows; empty when there are no rows.
    QString texto = temLinhas ? QStringLiteral("Registro %1 de %2").arg(m_consulta->recNo()).arg(m_consulta->recordCount()) : QString();
    // The digits typed so far are shown, so the user sees the number Enter will look for.
    if (!m_numeroDigitado.isEmpty()) {
        texto += QString::fromUtf8("   Nº Pedido: ") + m_numeroDigitado;
    }
    m_status->setText(texto);
}

void TFConsultaVenda::act_OkExecute()
{
    // With no rows the dialog still closes with OK, and both numbers keep their earlier values.
    if (m_consulta->isActive() && !m_consulta->isEmpty()) {
        m_numPedido = m_consulta->fieldByName(QStringLiteral("NUMERO_DO_PEDIDO")).asString();
        m_numNota = m_consulta->fieldByName(QStringLiteral("NUMERO_NOTA_GERADA_ULTIMA")).asString();
    }
    accept();
}

void TFConsultaVenda::act_CopiarExecute()
{
    if (!m_consulta->isActive() || m_consulta->isEmpty())
        return;
    const QString numero = m_consulta->fieldByName(QStringLiteral("NUMERO_DO_PEDIDO")).asString();
    if (!kit::TMensagens::MSG_Conf_Geral(QStringLiteral("Confirma copiar pedido ") + numero + QStringLiteral(" ?")))
        return;
    // The error is held so that the list is refreshed before the message appears.
    QString erro;
    try {
        ui::WaitCursor cursor;
        // What a program that died left half entered or altered is put back first; a source still
        // being entered or altered is then refused by the copy.
        RecuperaPedidosInterrompidosEAvisa();
        CopiaPedido(numero);
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    const QDate hoje = QDate::currentDate();
    // The period becomes the whole current month, for example the 1st to the 30th in a 30-day
    // month.
    m_inicio->setDate(QDate(hoje.year(), hoje.month(), 1));
    m_fim->setDate(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    Pesquisar();
    // Moves the cursor to the last row of the refreshed result.
    if (m_consulta->isActive())
        m_consulta->last();
    if (!erro.isEmpty())
        kit::TMensagens::MSG_Erro(erro);
}

bool TFConsultaVenda::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        // Consumed, so the date box does not also handle the key.
        if ((watched == m_inicio || watched == m_fim) && (enter || tecla->key() == Qt::Key_F2)) {
            Pesquisar();
            return true;
        }
        // Digits are tried first, so a digit key never reaches the view.
        if (watched == m_grade->view() && digitaNumero(*tecla)) {
            return true;
        }
        if (watched == m_grade->view() && enter) {
            // Enter reaches this point with the number still set, because digitaNumero keeps it
            // for Enter.
            if (!m_numeroDigitado.isEmpty()) {
                // The typed number opens that order, wherever the list's cursor went meanwhile.
                const QString alvo = m_numeroDigitado.right(6).rightJustified(6, QLatin1Char('0'));
                m_numeroDigitado.clear();
                // If the order is not found, the number is already cleared, the status line is
                // refreshed without it, and the dialog stays open.
                if (!m_consulta->isActive() || !m_consulta->locate(QStringLiteral("NUMERO_DO_PEDIDO"), alvo)) {
                    mostraRegistro();
                    kit::TMensagens::MSG_Atencao(QStringLiteral("Pedido ") + alvo + QString::fromUtf8(" não consta da lista !"));
                    return true;
                }
            }
            // Reached when the order was found or no number was typed; either way the current row
            // is opened.
            act_OkExecute();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Digits typed in the list make up an order number: the list moves to the first order whose
// number begins with them (Backspace takes the last one back) and Enter opens the number typed.
// Any other key ends the number.
bool TFConsultaVenda::digitaNumero(const QKeyEvent& tecla)
{
    // Keypad and Shift are masked out, so keypad digits count, while Ctrl or Alt with a digit does
    // not.
    const Qt::KeyboardModifiers mod = tecla.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const QString texto = tecla.text();
    // The check uses the produced text rather than the key code, so a shifted key that yields a
    // symbol is not a digit.
    const bool digito = mod == Qt::NoModifier && texto.size() == 1 && texto.at(0).isDigit();
    if (digito) {
        m_numeroDigitado += texto;
    } else if (tecla.key() == Qt::Key_Backspace && !m_numeroDigitado.isEmpty()) {
        m_numeroDigitado.chop(1);
    } else {
        // Enter keeps the number for eventFilter; any other key drops it and passes on.
        if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter) {
            m_numeroDigitado.clear();
        }
        return false;
    }
    if (!m_numeroDigitado.isEmpty() && m_consulta->isActive() && !m_consulta->isEmpty()) {
        // A partial match moves to the first order whose number begins with the digits typed so
        // far, for example "12" for an order starting with "12".
        m_consulta->locate(QStringLiteral("NUMERO_DO_PEDIDO"), m_numeroDigitado, int(db::LocateOption::PartialKey));
    }
    // The status line is refreshed even when nothing is located.
    mostraRegistro();
    return true;
}

void TFConsultaVenda::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter outside the filtered widgets moves the focus forward instead of closing the
        // dialog.
        focusNextPrevChild(true);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFConsultaVenda::done(int resultado)
{
    // Written at every close, whatever MANTEM_ULTIMA_CONSULTA is; only reading them back depends
    // on it.
    GravaIni(QStringLiteral("CONSULTA_VENDA"), QStringLiteral("DTINI"), m_inicio->date().toString(formatoData));
    GravaIni(QStringLiteral("CONSULTA_VENDA"), QStringLiteral("DTFIM"), m_fim->date().toString(formatoData));
    QDialog::done(resultado);
}

} // namespace quintor
