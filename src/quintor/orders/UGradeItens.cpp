/*
 * Entry dialog for one product's quantities by colour and size, recorded in an in-memory grade
 * table. A reference typed or chosen with F1 is loaded by CarregaReferencia: it finds the item and
 * its price in the current order header's price table, names and shows up to twelve size columns,
 * and fills one row per colour. The grid lets the user type quantities only in size cells that the
 * row's status allows. OK posts the cell being edited and has GravaGrade write the rows into the
 * order's grade table under the header's order number. Both steps read the header and grade tables
 * through the DM_Cupom data module.
 */
#include "quintor/orders/UGradeItens.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/text/Format.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/GridCellEditor.h"
#include "platform/ui/ModalRunner.h"
#include "platform/db/Query.h"
#include "quintor/core/TDados.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/orders/RegrasItemPedido.h"
#include "quintor/orders/UConsulta.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace quintor {

namespace {

QString qtd(int n)
{
    // For example, qtd(3) gives "QTD3", the field of the third size column.
    return QStringLiteral("QTD%1").arg(n);
}

} // namespace

TfrmGradeItens::TfrmGradeItens(QWidget* parent)
    : QDialog(parent)
    , m_referencia(new QLineEdit(this))
    , m_descricao(new QLineEdit(this))
    , m_preco(new QLineEdit(this))
    , m_complementar(new QLineEdit(this))
    , m_observacao(new QLineEdit(this))
    , m_gdGrade(new ui::DBGrid(this))
    , m_ok(new QPushButton(QStringLiteral("&OK"), this))
    , m_cancela(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("frmGradeItens"));
    setWindowTitle(QStringLiteral("Lançamento de Itens"));
    resize(860, 460);

    m_referencia->setObjectName(QStringLiteral("edtReferencia"));
    m_descricao->setObjectName(QStringLiteral("edtDescricao"));
    m_descricao->setEnabled(false);
    m_preco->setObjectName(QStringLiteral("edtPreco_Unitario"));
    m_preco->setEnabled(false);
    m_preco->setAlignment(Qt::AlignRight);
    m_complementar->setObjectName(QStringLiteral("edtDescricaoComplementar"));
    m_complementar->setReadOnly(true);
    m_observacao->setObjectName(QStringLiteral("EdtOBS_ITEM"));
    m_observacao->setMaxLength(20);
    m_ok->setObjectName(QStringLiteral("Btn_Ok"));
    m_cancela->setObjectName(QStringLiteral("Btn_Cancela"));
    m_ok->setAutoDefault(false);
    m_cancela->setAutoDefault(false);
    // textEdited comes only from the user, so the setText inside does not call this again. The
    // cursor is put back because setText moves it to the end.
    connect(m_referencia, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = m_referencia->cursorPosition();
        m_referencia->setText(t.toUpper());
        m_referencia->setCursorPosition(pos);
    });

    CriaTabelaGrade(m_grade);
    m_gdGrade->setObjectName(QStringLiteral("gdGradeItens"));
    m_gdGrade->setDataSet(&m_grade);
    m_gdGrade->setEditable(true);
    // Every field starts hidden and read-only. Only the colour, the size quantities and the totals
    // are opened below.
    for (int i = 0; i < m_grade.fieldCount(); ++i) {
        m_gdGrade->setColumnHidden(m_grade.field(i).fieldName(), true);
        m_gdGrade->setColumnReadOnly(m_grade.field(i).fieldName(), true);
    }
    m_gdGrade->setColumnHidden(QStringLiteral("DESCRICAO_DA_COR_TECIDO"), false);
    m_gdGrade->setColumnCaption(QStringLiteral("DESCRICAO_DA_COR_TECIDO"), QStringLiteral("Cor"));
    // The colour's 20 characters whole.
    m_gdGrade->setColumnWidth(QStringLiteral("DESCRICAO_DA_COR_TECIDO"), 170);
    m_gdGrade->setColumnCaption(QStringLiteral("CODIGO_DA_COR_TECIDO"), QStringLiteral("Cód."));
    for (int n = 1; n <= 12; ++n) {
        m_grade.fieldByName(qtd(n)).setDisplayFormat(QStringLiteral("0;-0"));
        // Size captions stay blank until a reference supplies its size titles.
        m_gdGrade->setColumnCaption(qtd(n), QString());
        m_gdGrade->setColumnWidth(qtd(n), 45);
        // Every size column takes quantities of 0 or more, on the rows whose colour offers it.
        m_gdGrade->setColumnReadOnly(qtd(n), false);
        m_gdGrade->setColumnEditor(qtd(n), new ui::IntegerCellEditor(0));
        const QString status = QStringLiteral("STATUS%1").arg(n);
        // A cell's read-only state depends on its row: quantity n is editable only when
        // TamanhoEditavel accepts that row's STATUSn.
        m_gdGrade->setColumnReadOnlyRule(qtd(n), [status](const ui::DBGrid::RowValue& linha) {
            return !TamanhoEditavel(linha(status).toString());
        });
    }
    m_gdGrade->setColumnHidden(QStringLiteral("QUANTIDADE"), false);
    m_gdGrade->setColumnCaption(QStringLiteral("QUANTIDADE"), QStringLiteral("Qtd. Total"));
    m_gdGrade->setColumnHidden(QStringLiteral("PRECO_TOTAL"), false);
    m_gdGrade->setColumnCaption(QStringLiteral("PRECO_TOTAL"), QStringLiteral("Vr. Total"));
    m_grade.fieldByName(QStringLiteral("PRECO_TOTAL")).setDisplayFormat(QStringLiteral(",0.00;-,0.00"));
    m_gdGrade->setColumnAlignment(QStringLiteral("PRECO_TOTAL"), Qt::AlignRight | Qt::AlignVCenter);
    m_gdGrade->setFooterSummary(QStringLiteral("PRECO_TOTAL"), ui::DBGrid::Summary::Sum, QStringLiteral(",0.00;-,0.00"));
    m_gdGrade->view()->setAlternatingRowColors(true);
    // Typing on a cell starts editing it, as a double click or the edit key does.
    m_gdGrade->view()->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                                       | QAbstractItemView::EditKeyPressed);
    // The footer's total is refreshed after each post, since it is not recomputed on its own.
    m_grade.afterPost += [this](db::DataSet&) { m_gdGrade->refreshFooter(); };

    auto* dados = new QFormLayout;
    dados->addRow(QStringLiteral("Referência"), m_referencia);
    dados->addRow(QStringLiteral("Descrição"), m_descricao);
    dados->addRow(QStringLiteral("Preço unitário"), m_preco);
    dados->addRow(QString(), m_complementar);
    dados->addRow(QStringLiteral("Observações"), m_observacao);

    auto* rodape = new QHBoxLayout;
    auto* icone = new QLabel(this);
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
    rodape->addWidget(icone);
    rodape->addWidget(new QLabel(QStringLiteral("Atenção: Os itens que não permitem digitar a quantidade estão inativos ou esgotados."), this));
    rodape->addStretch();
    rodape->addWidget(m_ok);
    rodape->addWidget(m_cancela);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dados);
    layout->addWidget(m_gdGrade, 1);
    layout->addLayout(rodape);

    connect(m_ok, &QPushButton::clicked, this, [this] { Btn_OkClick(); });
    connect(m_cancela, &QPushButton::clicked, this, [this] { reject(); });
    m_referencia->installEventFilter(this);
    m_referencia->setFocus();
}

TfrmGradeItens::~TfrmGradeItens()
{
    // The grid is a child widget that is deleted after this destructor body, so it lets go of the
    // grade table first.
    m_gdGrade->setDataSet(nullptr);
}

bool TfrmGradeItens::tamanhoEditavel(int n) const
{
    // An inactive or empty table has no size to edit.
    if (!m_grade.isActive() || m_grade.isEmpty()) {
        return false;
    }
    // Asks the grid, which applies the per-row STATUS rule for column n.
    return m_gdGrade->isCellEditable(qtd(n));
}

void TfrmGradeItens::focaPrimeiroTamanho()
{
    if (!m_grade.isEmpty()) {
        m_grade.first();
    }
    m_gdGrade->view()->setFocus();
    // The cursor lands on the first size quantity of the first row.
    m_gdGrade->setFocusedField(qtd(1));
}

void TfrmGradeItens::consultaProdutos()
{
    TDM_Cupom* dm = DM_Cupom();
    TFConsulta consulta(this);
    // The search is limited to the price table chosen in the order header.
    consulta.TabPrecoSel = dm->ibctbVEN_PedidoC().fieldByName(QStringLiteral("CODIGO_DA_TABELA")).asString();
    ui::ModalRunner::exec(consulta);
    // An empty selection means the search was closed without a product.
    if (!consulta.Item_Selecionado.isEmpty()) {
        m_referencia->setText(consulta.Item_Selecionado);
        CarregaReferencia();
    }
}

void TfrmGradeItens::CarregaReferencia()
{
    TDM_Cupom* dm = DM_Cupom();
    db::Table& cab = dm->ibctbVEN_PedidoC();
    const bool regra = Parametros().UtilizaRegraVenda;
    const QString referencia = m_referencia->text();
    try {
        const std::optional<ItemGrade> item = LocalizaReferencia(referencia);
        if (!item) {
            // The message depends on whether sale rules are in use.
            kit::TMensagens::MSG_Atencao(regra ? QStringLiteral("Item não encontrado ou não pertence a regra !")
                                               : QStringLiteral("Item não encontrado !"));
            m_referencia->setFocus();
            // Puts the grid on its first row, then hands focus back to the reference box for
            // another try.
            focaPrimeiroTamanho();
            m_referencia->setFocus();
            return;
        }
        // When rows already exist for a different item, they are erased only if the user confirms.
        // Declining keeps them and the earlier item.
        if (!m_grade.isEmpty() && m_grade.fieldByName(QStringLiteral("CODIGO_DO_ITEM")).asString() != referencia) {
            if (!kit::TMensagens::MSG_Conf_Geral(
                    QStringLiteral("Confirma selecionar outro Item\r\nAs informações digitadas deste intem serão apagadas"))) {
                focaPrimeiroTamanho();
                return;
            }
            m_grade.emptyDataSet();
            m_complementar->clear();
            m_observacao->clear();
            m_descricao->clear();
        }
        const std::optional<text::Currency> preco =
            PrecoGrade(cab.fieldByName(QStringLiteral("CODIGO_DA_TABELA")).asString(), item->codigo);
        if (!preco) {
            kit::TMensagens::MSG_Erro(QStringLiteral("Item sem preço unitário\r\nVerifique a tabela de preço selecionada no pedido !"));
            focaPrimeiroTamanho();
            return;
        }
        m_descricao->setText(item->descricao);
        m_complementar->setText(item->descricaoComplementar);
        m_titulos = TitulosGrade(item->codigoGrade);
        for (int n = 1; n <= 12; ++n) {
            m_gdGrade->setColumnCaption(qtd(n), m_titulos.at(n - 1));
            // A blank title hides its column. For example, a grade with four sizes leaves QTD5 to
            // QTD12 hidden.
            m_gdGrade->setColumnHidden(qtd(n), m_titulos.at(n - 1).isEmpty());
        }
        m_preco->setText(text::formatFloat(QStringLiteral(",0.00;-,0.00"), preco->toDouble()));
        auto com = TDados(QStringLiteral("SELECT EST_ITEN_COM.EDITA_DESCRICAO_DO_ITEM FROM EST_ITEN_COM WHERE "
                                         "(EST_ITEN_COM.CODIGO_DO_ITEM = :pItem)"),
                          {{QStringLiteral("pItem"), item->codigo}});
        db::Query& q = com.GetDados();
        // The editable-description flag is blank when the item has no EST_ITEN_COM row.
        const QString edita = q.isActive() && !q.isEmpty() ? q.field(0).asString() : QString();
        // With sale rules on, only the colours of the header's rule are listed.
        const QList<CorItem> cores = CoresGrade(
            item->codigo, regra ? std::optional<QString>(cab.fieldByName(QStringLiteral("CODIGO_DA_REGRA")).asString()) : std::nullopt);
        if (cores.isEmpty()) {
            kit::TMensagens::MSG_Atencao(regra ? QStringLiteral("Não existem cores definidas para a referência ou não pertence a regra !")
                                               : QStringLiteral("Não existem cores definidas para a referência !"));
            focaPrimeiroTamanho();
            return;
        }
        QString observacao = m_observacao->text();
        // Rows are filled only into an empty table, so entering the same reference again refreshes
        // the header fields and keeps the quantities typed. PreencheGrade may change the
        // observation through the pointer.
        if (m_grade.isEmpty()) {
            PreencheGrade(m_grade, *item, *preco, edita, cores, dm->ibctbVEN_PedidoG(), &observacao);
            m_observacao->setText(observacao);
        }
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(mensagemDe(e));
    }
    // After an error as well as on success, the footer is refreshed and focus goes to the first
    // size.
    m_gdGrade->refreshFooter();
    focaPrimeiroTamanho();
}

void TfrmGradeItens::Btn_OkClick()
{
    // The cell being typed is stored first.
    m_ok->setFocus();
    if (m_grade.isEditing()) {
        // A row still in edit is posted, so GravaGrade sees every typed quantity.
        m_grade.post();
    }
    TDM_Cupom* dm = DM_Cupom();
    db::Table& cab = dm->ibctbVEN_PedidoC();
    try {
        // Taxes are applied only when the IMPOSTOS parameter is exactly "S".
        GravaGrade(m_grade, dm->ibctbVEN_PedidoG(), cab.fieldByName(QStringLiteral("NUMERO_DO_PEDIDO")).asString(),
                   m_observacao->text(), Parametros().IMPOSTOS == QLatin1String("S"));
    } catch (const std::exception& e) {
        const QString texto = mensagemDe(e);
        const QString base = QStringLiteral("Não foi possível incluir este item !");
        // The standard prefix is added unless the message already starts with it, so it never
        // appears twice.
        kit::TMensagens::MSG_Erro(texto.startsWith(base) ? texto : base + texto);
        // The dialog stays open after a failed write.
        return;
    }
    accept();
}

bool TfrmGradeItens::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        if (watched == m_referencia) {
            // In the reference box, F1 opens the product search and Enter loads the reference.
            // Both keys are consumed.
            if (tecla->key() == Qt::Key_F1) {
                consultaProdutos();
                return true;
            }
            if (enter) {
                CarregaReferencia();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmGradeItens::keyPressEvent(QKeyEvent* event)
{
    // A key that NavegaEnterEsc reports as handled goes no further.
    if (NavegaEnterEsc(this, *event)) {
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace quintor
