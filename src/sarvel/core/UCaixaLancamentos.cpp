/*
 * Implements the modal till-entry dialog. The constructor binds four editors to the current row of
 * the given entries set and locks the fixed fields of a SANGRIA, SUPRIMENTO or TROCO row. Executa
 * writes the editors into the row and validates it, unless it is a delete. It then copies the row
 * into a LancamentoCaixa and calls the till rule's insert, alter or delete according to the
 * navigation type. reject drops a pending row. The caller must append the row, or move onto it,
 * before building the dialog, because the constructor reads its description only once.
 */
#include "sarvel/core/UCaixaLancamentos.h"

#include "sarvel/core/CaixaRegras.h"
#include "sarvel/core/U_CPM001.h"

#include "kit/TValida.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/DataEditor.h"
#include "platform/ui/EnterEscNavigator.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace sarvel {

// The set is held by reference, so the caller's entries table must outlive the dialog; every
// editor below writes straight into its current row.
TfrmCaixaLancamentos::TfrmCaixaLancamentos(db::MemTable& lancamentos, TTipoNaveg tipoNavegacao, QWidget* parent)
    : QDialog(parent), m_lancamentos(lancamentos), FTipoNavegacao(tipoNavegacao)
{
    setObjectName(u"frmCaixaLancamentos"_s);
    setWindowTitle(u"Caixa lançamentos"_s);
    m_descricao = new ui::DBTextEdit(this);
    m_descricao->setObjectName(u"edtDescricao"_s);
    // Descriptions are typed in capitals, and Executa also upper-cases the stored description
    // after a successful write.
    m_descricao->setUpperCase(true);
    m_descricao->setMinimumWidth(320);
    m_descricao->setDataField(&lancamentos, u"Descricao"_s);
    m_valor = new ui::DBCalcEdit(this);
    m_valor->setObjectName(u"edtValor"_s);
    m_valor->setDataField(&lancamentos, u"Valor"_s);
    m_valor->setKind(ui::NumericKind::money());
    m_tipo = new ui::DBComboBox(this);
    m_tipo->setObjectName(u"cbTipo"_s);
    // Only these two types can be chosen; the combo writes the chosen text into the row's Tipo
    // column.
    m_tipo->addItems({u"ENTRADA"_s, u"SAIDA"_s});
    m_tipo->setDataField(&lancamentos, u"Tipo"_s);
    m_forma = new ui::DBComboBox(this);
    m_forma->setObjectName(u"cbForma"_s);
    // The forms come from the till rule's list, so an entry can only carry a form that the rule
    // offers.
    m_forma->addItems(FormasPagamentoCaixa());
    m_forma->setDataField(&lancamentos, u"Forma_de_Pagamento"_s);
    m_ok = new QPushButton(u"&OK"_s, this);
    m_ok->setObjectName(u"btnOK"_s);
    // Auto-default is off on both buttons, so Enter in an editor goes to the EnterEscNavigator and
    // moves to the next control instead of pressing a button.
    m_ok->setAutoDefault(false);
    m_cancelar = new QPushButton(u"&Cancelar"_s, this);
    m_cancelar->setObjectName(u"btnCancelar"_s);
    m_cancelar->setAutoDefault(false);

    auto* campos = new QFormLayout;
    campos->addRow(u"Descrição"_s, m_descricao);
    campos->addRow(u"Valor"_s, m_valor);
    campos->addRow(u"Tipo"_s, m_tipo);
    campos->addRow(u"Forma"_s, m_forma);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_ok);
    botoes->addWidget(m_cancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(campos);
    raiz->addLayout(botoes);

    // The till's own entries keep what makes them what they are.
    const QString descricao = lancamentos.fieldByName(u"Descricao"_s).asString();
    // Decided once, from the row as it stands when the dialog is built. A "TROCO" row locks all
    // three fields; a "SANGRIA" or "SUPRIMENTO" row still lets the form change.
    if (descricao == u"SANGRIA"_s || descricao == u"SUPRIMENTO"_s || descricao == u"TROCO"_s) {
        m_descricao->setEditorReadOnly(true);
        m_tipo->setEditorReadOnly(true);
        m_forma->setEditorReadOnly(descricao == u"TROCO"_s);
    }

    connect(m_ok, &QPushButton::clicked, this, [this] { Executa(); });
    connect(m_cancelar, &QPushButton::clicked, this, [this] { Cancela(); });
    // The navigator is parented to the dialog and goes with it.
    new ui::EnterEscNavigator(this);
}

TfrmCaixaLancamentos::~TfrmCaixaLancamentos() = default;

void TfrmCaixaLancamentos::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A locked description sends the first focus to the value. The cast gives both branches of the
    // conditional the same type.
    QWidget* primeiro = m_descricao->isReadOnly() ? static_cast<QWidget*>(m_valor) : m_descricao;
    primeiro->setFocus();
}

bool TfrmCaixaLancamentos::Executa()
{
    // The editors' text is written into the row first; when that fails, the dialog stays open and
    // reports false.
    if (!ui::updateRecord(this)) {
        return false;
    }
    // A new validator is made on each OK, and valida() exposes the one from the latest attempt.
    FValida = std::make_unique<kit::TValida>();
    db::MemTable& t = m_lancamentos;
    LancamentoCaixa l;
    l.idLancamento = t.fieldByName(u"Id_BalCxI"_s).asInteger();
    l.idCaixa = t.fieldByName(u"Id_BalCxC"_s).asInteger();
    l.tipo = t.fieldByName(u"Tipo"_s).asString();
    l.descricao = t.fieldByName(u"Descricao"_s).asString();
    l.valor = t.fieldByName(u"Valor"_s).asCurrency();
    l.forma = t.fieldByName(u"Forma_de_Pagamento"_s).asString();
    // A delete skips validation, so the stored entry goes whatever the row holds.
    if (FTipoNavegacao != TTipoNaveg::tnDeletar) {
        QString campo;
        const QString falta = ValidaLancamento(l.descricao, l.valor, &campo);
        if (!falta.isEmpty()) {
            // The editor that gets marked follows the field that ValidaLancamento named: Descricao
            // marks the description and any other field marks the value.
            kit::TValida::ValidaParametos(*FValida, campo == u"Descricao"_s ? static_cast<QWidget*>(m_descricao)
                                                                          : static_cast<QWidget*>(m_valor),
                                          falta);
            if (campo == u"Descricao"_s) {
                m_descricao->setFocus();
            } else {
                m_valor->setFocus();
            }
            return false;
        }
    }
    switch (FTipoNavegacao) {
    case TTipoNaveg::tnEditar:
        // Only a stored alteration posts the row, with the description in capitals. A refused one
        // cancels the pending edit, so the row shows the stored values again.
        if (AlteraLancamentoCaixa(l) == ResultadoCaixa::Gravado) {
            t.fieldByName(u"Descricao"_s).setAsString(l.descricao.toUpper());
            DM_Cupom->LockRecord(t, TTipoNaveg::tnSalvar, true);
        } else if (t.isEditing()) {
            t.cancel();
        }
        break;
    case TTipoNaveg::tnSalvar:
        // A positive Id means the entry was stored. It goes into Id_BalCxI before the post, so a
        // later alter or delete of this row reaches the stored entry.
        if (const int id = InsereLancamentoCaixa(l); id > 0) {
            t.fieldByName(u"Id_BalCxI"_s).setAsInteger(id);
            t.fieldByName(u"Descricao"_s).setAsString(l.descricao.toUpper());
            DM_Cupom->LockRecord(t, TTipoNaveg::tnSalvar, true);
        } else if (t.isEditing()) {
            t.cancel();
        }
        break;
    case TTipoNaveg::tnDeletar:
        if (ExcluiLancamentoCaixa(l.idLancamento, l.idCaixa) == ResultadoCaixa::Gravado) {
            // The local row is removed only after the stored entry is gone; a failed delete leaves
            // both in place.
            t.remove();
        }
        break;
    }
    // This is reached whatever the write returned, so the caller always reloads the date after OK.
    done(QDialog::Accepted);
    return true;
}

void TfrmCaixaLancamentos::reject()
{
    // A delete never puts the row in edit, so there is nothing to cancel in that case.
    if (FTipoNavegacao != TTipoNaveg::tnDeletar && m_lancamentos.isEditing()) {
        m_lancamentos.cancel();
    }
    QDialog::reject();
}

} // namespace sarvel
