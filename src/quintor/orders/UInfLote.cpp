/*
 * Edits the order's free notes (lot, payment condition, remark), held in the notes table the
 * caller passes in. The three boxes feed "Adicionar", which hands them to AdicionaNotaLote with
 * the header's NUMERO_DO_PEDIDO. The editable grid shows only those three columns of the same
 * table. "Remover" passes the grid's current row to the data module. Both the header and the table
 * are held by reference, so they must outlive the dialog.
 */
#include "quintor/orders/UInfLote.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/EnterEscNavigator.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/orders/FechamentoPedido.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quintor {

namespace {
// Turns UTF-8 literals into QString so the accented captions keep their letters.
QString s(const char* t) { return QString::fromUtf8(t); }
}

TFrmInfLote::TFrmInfLote(db::DataSet& cabecalho, db::Table& notas, QWidget* parent)
    : QDialog(parent)
    , m_cab(cabecalho)
    , m_notas(notas)
    , m_lote(new QLineEdit(this))
    , m_cond(new QLineEdit(this))
    , m_obs(new QLineEdit(this))
    , m_grade(new ui::DBGrid(this))
{
    setObjectName(QStringLiteral("FrmInfLote"));
    setWindowTitle(s("Informações do Lote"));
    m_lote->setObjectName(QStringLiteral("cxMemLote"));
    m_lote->setMaxLength(10);
    m_cond->setObjectName(QStringLiteral("cxMemCondPagto"));
    m_cond->setMaxLength(30);
    m_obs->setObjectName(QStringLiteral("cxMemObs"));
    m_obs->setMaxLength(50);
    // The table is opened before the grid is bound to it and before the loop below reads its
    // fields.
    if (!m_notas.isActive()) {
        m_notas.open();
    }
    m_grade->setObjectName(QStringLiteral("tvLote"));
    m_grade->setDataSet(&m_notas);
    m_grade->setEditable(true);
    m_grade->setNavigatorVisible(true);
    // Every field except the three named ones is hidden, so any other field of the table stays out
    // of the grid.
    for (int i = 0; i < m_notas.fieldCount(); ++i) {
        const QString nome = m_notas.field(i).fieldName();
        const bool mostra = nome == QLatin1String("DESCRICAO_NUM_LOTE") || nome == QLatin1String("DESCRICAO_COND_PAGTO")
                            || nome == QLatin1String("OBSERVACAO");
        m_grade->setColumnHidden(nome, !mostra);
    }
    m_grade->setColumnCaption(QStringLiteral("DESCRICAO_NUM_LOTE"), QStringLiteral("Lote"));
    m_grade->setColumnCaption(QStringLiteral("DESCRICAO_COND_PAGTO"), s("Cond. Pagamento"));
    m_grade->setColumnCaption(QStringLiteral("OBSERVACAO"), s("Observação"));

    auto* adicionar = new QPushButton(QStringLiteral("&Adicionar"), this);
    adicionar->setObjectName(QStringLiteral("cxButton1"));
    auto* remover = new QPushButton(QStringLiteral("&Remover"), this);
    remover->setObjectName(QStringLiteral("cxButton2"));
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("cxButton3"));
    // No button becomes the dialog's default, so Enter in a box is not taken as a press of a
    // button.
    for (QPushButton* b : {adicionar, remover, fechar}) {
        b->setAutoDefault(false);
    }
    connect(adicionar, &QPushButton::clicked, this, &TFrmInfLote::cxButton1Click);
    connect(remover, &QPushButton::clicked, this, &TFrmInfLote::cxButton2Click);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Lote"), m_lote);
    campos->addRow(s("Cond. Pagto"), m_cond);
    campos->addRow(s("Observação"), m_obs);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(adicionar);
    botoes->addWidget(remover);
    botoes->addStretch();
    botoes->addWidget(fechar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addLayout(botoes);
    layout->addWidget(m_grade);
    // Enter from "Observação" reaches "Adicionar"; the notes already stored come after the
    // buttons, so that what is typed for the next note never lands in a stored one.
    setTabOrder(m_lote, m_cond);
    setTabOrder(m_cond, m_obs);
    setTabOrder(m_obs, adicionar);
    setTabOrder(adicionar, remover);
    setTabOrder(remover, fechar);
    setTabOrder(fechar, m_grade);
    new ui::EnterEscNavigator(this);
    limpa();
    m_lote->setFocus();
}

void TFrmInfLote::limpa()
{
    m_lote->clear();
    m_cond->clear();
    m_obs->clear();
}

void TFrmInfLote::cxButton1Click()
{
    // Lot and condition are required; the remark may be empty.
    if (m_lote->text().isEmpty() || m_cond->text().isEmpty()) {
        kit::TMensagens::MSG_Atencao(s("Informe o Lote e a Condição de Pagamento !"));
        return;
    }
    // AdicionaNotaLote reports a failure by throwing. The error is shown and the typed values stay
    // in the boxes so they can be corrected.
    try {
        AdicionaNotaLote(m_notas, m_cab.fieldByName(QStringLiteral("NUMERO_DO_PEDIDO")).asString(), m_lote->text(),
                         m_cond->text(), m_obs->text());
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
        return;
    }
    // Only after a note is added are the boxes cleared and the focus put back on Lote for the next
    // note.
    limpa();
    m_lote->setFocus();
}

void TFrmInfLote::cxButton2Click()
{
    // Nothing happens on an empty table or on a row whose ID reads 0.
    if (m_notas.isEmpty() || m_notas.fieldByName(QStringLiteral("ID")).asInteger() == 0) {
        return;
    }
    // The data module gets the current row with tnDeletar only after the user confirms.
    if (kit::TMensagens::MSG_Conf_Geral(s("Deseja Remover o Registro ? "))) {
        DM_Cupom()->LockRecordII(m_notas, TTipoNaveg::tnDeletar);
    }
}

} // namespace quintor
