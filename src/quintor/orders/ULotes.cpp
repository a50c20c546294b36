/*
 * Keeps the order's delivery plan as a vector of MesPlano rows loaded by CarregaPlano and mirrors
 * it in a QTableWidget. Cell edits reach celulaMudou through cellChanged, which sends each one to
 * a set method. That method changes m_plano, redraws the row with mostraLinha and, where month
 * values can change, recomputes the "A PROGRAMAR" balance. m_montando blocks the grid's own writes
 * from re-entering celulaMudou. F4, F12 and F2 are actions with matching buttons. Every close goes
 * through done, which stores the plan with GravaLotes.
 */
#include "quintor/orders/ULotes.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/text/Format.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/GridCellEditor.h"
#include "quintor/core/TParametros.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace quintor {

namespace {

// s is for texts with accents; L is for plain ASCII names.
QString s(const char* t) { return QString::fromUtf8(t); }
QString L(const char* t) { return QString::fromLatin1(t); }

// Column order of the grid; cColunas is the column count and the loop bound. cCondicao shows the
// condition's composition read-only, while cLookup keeps the code in Qt::UserRole and the
// description as text.
enum Coluna { cSeleciona, cMes, cValorMes, cParcelas, cValorParcela, cCondicao, cLookup, cColunas };

// Two decimals, with a leading minus for negatives.
QString valor(Currency v) { return text::formatCurrency(v, QStringLiteral(",0.00;-,0.00")); }

} // namespace

TFrmLotes::TFrmLotes(db::DataSet& cabecalho, db::Table& lotes, QWidget* parent)
    : QDialog(parent)
    , m_cab(cabecalho)
    , m_lotes(lotes)
    , m_grade(new QTableWidget(this))
    , m_lblValorPedido(new QLabel(this))
    , m_lblAProgramar(new QLabel(this))
    , m_lblSoma(new QLabel(this))
    , m_acoes(new ui::ActionList(this))
{
    setObjectName(QStringLiteral("FrmLotes"));
    setWindowTitle(s("Entregar em /Cálculo de Lotes"));
    // With CustomizeWindowHint and only the title hint, the window has no close, minimise or
    // maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_grade->setObjectName(QStringLiteral("tvLote"));
    m_lblValorPedido->setObjectName(QStringLiteral("cxlblValorPedido"));
    m_lblAProgramar->setObjectName(QStringLiteral("cxlblValorAProgramar"));
    m_lblSoma->setObjectName(QStringLiteral("lblSomaValorMes"));

    // Each entry becomes a shortcut action in the ActionList and a button that triggers it. The
    // buttons take no focus, so clicking one keeps the grid and any open cell editor focused.
    struct Acao
    {
        const char* nome;
        const char* legenda;
        QKeySequence tecla;
        void (TFrmLotes::*handler)();
    } acoes[] = {
        {"actCalcularLote", "Calcular (F4)", QKeySequence(Qt::Key_F4), &TFrmLotes::actCalcularLoteExecute},
        {"actFecharLotes", "Finalizar (F12)", QKeySequence(Qt::Key_F12), &TFrmLotes::actFecharLotesExecute},
        {"actVoltar", "Voltar (F2)", QKeySequence(Qt::Key_F2), &TFrmLotes::actVoltarExecute},
    };
    auto* barra = new QHBoxLayout;
    for (const Acao& a : acoes) {
        QAction* acao = m_acoes->add(L(a.nome), s(a.legenda), s(a.legenda), a.tecla, [this, h = a.handler] { (this->*h)(); });
        auto* botao = new QPushButton(s(a.legenda), this);
        botao->setObjectName(QStringLiteral("btn_") + L(a.nome));
        botao->setFocusPolicy(Qt::NoFocus);
        connect(botao, &QPushButton::clicked, acao, &QAction::trigger);
        barra->addWidget(botao);
    }
    barra->addStretch();

    // The order's value is the total F4 spreads and the base "A PROGRAMAR" subtracts from.
    m_valorPedido = m_cab.fieldByName(L("VALOR_NOTA_FISCAL")).asCurrency();
    // The plan must be loaded before montaGrade, which makes one row per plan entry.
    m_plano = CarregaPlano(m_cab.fieldByName(L("NUMERO_DO_PEDIDO")).asString(), m_cab.fieldByName(L("CODIGO_DA_REGRA")).asString());
    // Cells: the tick (Space), the month's value, the number of slips and the condition picker,
    // which offers the conditions with the row's number of instalments. Enter goes to the next one.
    auto* celulas = new ui::CellNavigator(m_grade);
    celulas->setEditor(cSeleciona, new ui::CheckCellEditor(true, false));
    celulas->setEditor(cValorMes, new ui::CurrencyCellEditor(ui::NumericKind::money(), ui::CurrencyCellEditor::Storage::Text));
    celulas->setEditor(cParcelas, new ui::IntegerCellEditor(0, 99));
    celulas->setEditor(cLookup, new ui::LookupCellEditor(
                                    [this](const QModelIndex& indice) {
                                        QList<ui::LookupCellEditor::Option> opcoes;
                                        const int linha = indice.row();
                                        if (linha < 0 || linha >= int(m_plano.size()) || m_plano[size_t(linha)].lote.numeroParcelas <= 0) {
                                            return opcoes;
                                        }
                                        for (const CondicaoPagto& c : CondicoesComParcelas(m_plano[size_t(linha)].lote.numeroParcelas)) {
                                            opcoes.append({QStringLiteral("%1 - %2 (%3)").arg(c.descricao, c.codigo).arg(c.parcelas), c.codigo});
                                        }
                                        return opcoes;
                                    },
                                    Qt::UserRole));
    m_grade->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    montaGrade();
    // Connected only after the grid is filled, so the initial writes never reach celulaMudou.
    connect(m_grade, &QTableWidget::cellChanged, this, &TFrmLotes::celulaMudou);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("VALOR PEDIDO:"), this));
    rodape->addWidget(m_lblValorPedido);
    rodape->addSpacing(24);
    rodape->addWidget(new QLabel(QStringLiteral("A PROGRAMAR:"), this));
    rodape->addWidget(m_lblAProgramar);
    rodape->addStretch();
    rodape->addWidget(m_lblSoma);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(m_grade);
    layout->addLayout(rodape);
    // Width is both frame sides plus the vertical scrollbar plus every visible column. With
    // columns totalling 1000, a frame of 1, a scrollbar of 17 and margins of 9, the window gets
    // 1000+2+17+18+4 = 1041 wide (at least 900) and 420 tall.
    int largura = 2 * m_grade->frameWidth() + m_grade->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < cColunas; ++c) {
        largura += m_grade->isColumnHidden(c) ? 0 : m_grade->columnWidth(c);
    }
    resize(std::max(900, largura + 2 * layout->contentsMargins().left() + 4), 420);

    m_lblValorPedido->setText(FormataMoeda(m_valorPedido));
    CalculaAProgramar();
    // The tick cell of the first month becomes current only when the plan has rows.
    if (m_grade->rowCount() > 0) {
        m_grade->setCurrentCell(0, cSeleciona);
    }
    m_grade->setFocus();
}

void TFrmLotes::montaGrade()
{
    // Raised while rebuilding, so the cellChanged signals from setItem and setData are ignored.
    m_montando = true;
    m_grade->clear();
    m_grade->setColumnCount(cColunas);
    m_grade->setHorizontalHeaderLabels({QString(), s("Mês Entrega"), QStringLiteral("Valor Aprox. por Entrega"),
                                        s("Número de Parcelas"), QStringLiteral("Valor Aprox. por Boleto"),
                                        QStringLiteral("Prazo de Pagamento"), QString()});
    m_grade->setColumnHidden(cCondicao, false);
    m_grade->setRowCount(int(m_plano.size()));
    m_grade->verticalHeader()->setVisible(false);
    m_grade->setSortingEnabled(false);
    m_grade->horizontalHeader()->setSectionsMovable(false);
    for (int i = 0; i < int(m_plano.size()); ++i) {
        for (int c = 0; c < cColunas; ++c) {
            auto* item = new QTableWidgetItem;
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // Only the tick, month value, slip count and picker are editable; month name, slip
            // value and composition are computed.
            if (c == cSeleciona || c == cValorMes || c == cParcelas || c == cLookup) {
                flags |= Qt::ItemIsEditable;
            }
            item->setFlags(flags);
            m_grade->setItem(i, c, item);
        }
        mostraLinha(i);
    }
    // Every title shown whole: each column at least as wide as its title and its texts.
    m_grade->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    m_grade->resizeColumnsToContents();
    // The picker is widened to at least 220 so the condition descriptions fit.
    m_grade->setColumnWidth(cLookup, std::max(m_grade->columnWidth(cLookup), 220));
    m_montando = false;
}

void TFrmLotes::mostraLinha(int linha)
{
    // The flag is saved and restored, not simply cleared, so a call from montaGrade leaves it
    // raised for the rest of the rebuild.
    const bool antes = m_montando;
    m_montando = true;
    const MesPlano& m = m_plano[size_t(linha)];
    m_grade->item(linha, cSeleciona)->setData(Qt::EditRole, m.lote.selecionado);
    m_grade->item(linha, cMes)->setText(m.lote.nomeMes);
    // Zero values show as empty cells.
    m_grade->item(linha, cValorMes)->setText(m.lote.valorMes.isZero() ? QString() : valor(m.lote.valorMes));
    m_grade->item(linha, cParcelas)->setText(m.lote.numeroParcelas > 0 ? QString::number(m.lote.numeroParcelas) : QString());
    QTableWidgetItem* parcela = m_grade->item(linha, cValorParcela);
    parcela->setText(m.lote.valorParcela.isZero() ? QString() : valor(m.lote.valorParcela));
    // The slip value turns red only when it is non-zero and AbaixoDoMinimoBoleto flags it against
    // the ValorMinimoBoleto parameter.
    const bool abaixo = !m.lote.valorParcela.isZero() && AbaixoDoMinimoBoleto(m.lote, Currency(Parametros().ValorMinimoBoleto));
    parcela->setForeground(abaixo ? QBrush(QColor(0xFF, 0x59, 0x59)) : QBrush());
    m_grade->item(linha, cCondicao)->setText(m.composicao);
    QTableWidgetItem* condicao = m_grade->item(linha, cLookup);
    // The code sits in UserRole, which the picker edits and celulaMudou reads back. The visible
    // text is the description, blank when there is no code.
    condicao->setData(Qt::UserRole, m.lote.condicao);
    condicao->setText(m.lote.condicao.isEmpty() ? QString() : m.descricaoCondicao);
    m_montando = antes;
}

void TFrmLotes::celulaMudou(int linha, int coluna)
{
    // Skips the dialog's own writes and rows outside the plan.
    if (m_montando || linha < 0 || linha >= int(m_plano.size())) {
        return;
    }
    QTableWidgetItem* item = m_grade->item(linha, coluna);
    if (coluna == cSeleciona) {
        setSelecionado(linha, item->data(Qt::EditRole).toBool());
    } else if (coluna == cValorMes) {
        // Text that does not parse is taken as Currency(), the same value that unticking stores.
        const auto v = Currency::fromPtBr(item->text().trimmed());
        setValorMes(linha, v.value_or(Currency()));
    } else if (coluna == cParcelas) {
        // A non-numeric text gives 0, which clears the month's condition and slip value.
        setNumeroParcelas(linha, item->text().trimmed().toInt());
    } else if (coluna == cLookup) {
        escolheCondicao(linha, item->data(Qt::UserRole).toString());
    }
}

void TFrmLotes::setSelecionado(int linha, bool selecionado)
{
    MesPlano& m = m_plano[size_t(linha)];
    m.lote.selecionado = selecionado;
    // Unticking wipes the month entirely, so it adds nothing to the balance.
    if (!selecionado) {
        m.lote.valorMes = Currency();
        m.lote.numeroParcelas = 0;
        m.lote.valorParcela = Currency();
        m.lote.condicao.clear();
        m.descricaoCondicao.clear();
        m.formPagto.clear();
        m.descricaoFormPagto.clear();
        m.composicao.clear();
    }
    mostraLinha(linha);
    CalculaAProgramar();
}

void TFrmLotes::setValorMes(int linha, Currency v)
{
    MesPlano& m = m_plano[size_t(linha)];
    // An unticked month keeps no value; the redraw below empties the cell the user typed in.
    m.lote.valorMes = m.lote.selecionado ? v : Currency();
    CalculaValorParcela(linha);
    mostraLinha(linha);
    CalculaAProgramar();
}

void TFrmLotes::CalculaValorParcela(int linha)
{
    MesPlano& m = m_plano[size_t(linha)];
    // The slip value is recalculated only when both the value and the count are positive;
    // otherwise it stays as it was (setNumeroParcelas clears it for zero slips).
    if (m.lote.valorMes > Currency() && m.lote.numeroParcelas > 0) {
        m.lote.valorParcela = ValorParcelaLote(m.lote.valorMes, m.lote.numeroParcelas);
    }
}

void TFrmLotes::setNumeroParcelas(int linha, int parcelas)
{
    MesPlano& m = m_plano[size_t(linha)];
    // Negative counts are stored as 0.
    m.lote.numeroParcelas = std::max(0, parcelas);
    CalculaValorParcela(linha);
    // The month's condition follows its number of slips: the first condition with that many
    // instalments, or none when no condition has it (F12 then asks for one); no slips leave no
    // slip value either.
    std::optional<CondicaoPagto> c;
    if (m.lote.numeroParcelas > 0) {
        c = CondicaoPorParcelas(m.lote.numeroParcelas);
    } else {
        m.lote.valorParcela = Currency();
    }
    // A condition picked earlier is replaced whenever the slip count changes.
    m.lote.condicao = c ? c->codigo : QString();
    m.descricaoCondicao = c ? c->descricao : QString();
    m.composicao = c ? c->composicao : QString();
    // The month's value is unchanged here, so the balance is not recomputed.
    mostraLinha(linha);
}

void TFrmLotes::escolheCondicao(int linha, const QString& codigo)
{
    MesPlano& m = m_plano[size_t(linha)];
    // A pick on an unticked month is dropped, and the redraw puts the cell back as the plan holds
    // it.
    if (!m.lote.selecionado) {
        mostraLinha(linha);
        return;
    }
    // A code is taken only if it is among the conditions with the row's slip count; otherwise the
    // row is redrawn with its previous condition.
    for (const CondicaoPagto& c : CondicoesComParcelas(m.lote.numeroParcelas)) {
        if (c.codigo == codigo) {
            m.lote.condicao = c.codigo;
            m.descricaoCondicao = c.descricao;
            m.composicao = c.composicao;
            break;
        }
    }
    mostraLinha(linha);
}

// The balance is the order's value minus the sum of every month's value; unticked months hold
// zero. For an order of 1000 with months of 400 and 350, "A PROGRAMAR" shows 250.
Currency TFrmLotes::CalculaAProgramar()
{
    Currency soma;
    for (const MesPlano& m : m_plano) {
        soma += m.lote.valorMes;
    }
    m_aProgramar = m_valorPedido - soma;
    m_lblAProgramar->setText(FormataMoeda(m_aProgramar));
    m_lblSoma->setText(valor(soma));
    return m_aProgramar;
}

QString TFrmLotes::textoAProgramar() const
{
    return m_lblAProgramar->text();
}

void TFrmLotes::actCalcularLoteExecute()
{
    std::vector<int> marcados;
    for (int i = 0; i < int(m_plano.size()); ++i) {
        if (m_plano[size_t(i)].lote.selecionado) {
            marcados.push_back(i);
        }
    }
    if (marcados.empty()) {
        return;
    }
    // F4 overwrites the values of the ticked months with EspalhaLotes' split of the order value
    // over their count; unticked months are not touched.
    const std::vector<Currency> valores = EspalhaLotes(m_valorPedido, int(marcados.size()));
    for (size_t k = 0; k < marcados.size(); ++k) {
        MesPlano& m = m_plano[size_t(marcados[k])];
        m.lote.valorMes = valores[k];
        CalculaValorParcela(marcados[k]);
        mostraLinha(marcados[k]);
    }
    CalculaAProgramar();
}

bool TFrmLotes::ValidaLotes()
{
    // Refreshes m_aProgramar before validating.
    CalculaAProgramar();
    std::vector<MesLote> meses;
    for (const MesPlano& m : m_plano) {
        meses.push_back(m.lote);
    }
    // This is the free function quintor::ValidaLotes, not this member. It gets every month, the
    // order value, the header's destination description and the two minimums from the parameters.
    // A non-empty result is the refusal text.
    const QString recusa = quintor::ValidaLotes(meses, m_valorPedido, m_cab.fieldByName(L("DESCRICAO_DA_DESTINACAO")).asString(),
                                                Currency(Parametros().ValorMinimoBoleto), Currency(Parametros().ValorMinimoLoteMes));
    if (!recusa.isEmpty()) {
        kit::TMensagens::MSG_Erro(recusa);
        return false;
    }
    // The only place that sets the flag; done clears it again if storing fails.
    m_confirmado = true;
    return true;
}

void TFrmLotes::actFecharLotesExecute()
{
    if (ValidaLotes()) {
        done(QDialog::Accepted);
    }
}

void TFrmLotes::actVoltarExecute()
{
    // reject() lets a close through only when this flag is set.
    m_fechando = true;
    done(QDialog::Rejected);
}

void TFrmLotes::reject()
{
    // Esc and the window's close go nowhere: only F12 and F2 close the dialog.
    if (m_fechando) {
        QDialog::reject();
    }
}

// Every close ends here: F12 with Accepted, F2 with Rejected. Each stores the plan under the
// header's order number, whether or not it was validated.
void TFrmLotes::done(int resultado)
{
    try {
        GravaLotes(m_lotes, m_cab.fieldByName(L("NUMERO_DO_PEDIDO")).asString(), m_plano);
    } catch (const std::exception& e) {
        // A plan that is not stored is not confirmed: the order is not finished on it. F12
        // leaves the dialog open with the plan as typed; F2 closes it.
        m_confirmado = false;
        kit::TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
        // Only an accepted close stays open on failure; F2 still closes, with m_confirmado false.
        if (resultado == QDialog::Accepted) {
            return;
        }
    }
    QDialog::done(resultado);
}

} // namespace quintor
