// The order screen's item entry: new lines through the item dialog or the size-by-colour grid,
// the change of a line and the product query.

#include "quintor/orders/U_CPP001.h"

#include "kit/Janelas.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/WaitCursor.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/orders/RegrasPedido.h"
#include "quintor/orders/U_CPP005.h"
#include "quintor/orders/UConsulta.h"
#include "quintor/orders/UGradeItens.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>

#include <memory>

namespace quintor {

namespace {

// The item dialog of the run (the start-up's), or one kept by the screen when there is none.
TfrmItemG* dialogoItem(QWidget* tela)
{
    // Returns the dialog that `kit::janela` finds under the name "TfrmItemG". Otherwise one
    // function-local `QPointer` keeps a single dialog, parented to the first screen that asked for
    // it. When that dialog is destroyed the `QPointer` becomes null and a new one is built on the
    // next call.
    if (auto* registrado = kit::janela<TfrmItemG>(QStringLiteral("TfrmItemG"))) {
        return registrado;
    }
    static QPointer<TfrmItemG> proprio;
    if (!proprio) {
        proprio = new TfrmItemG(tela);
    }
    return proprio;
}

// Shows the text that `mensagemDe` takes from the exception as an error message.
void mostraFalha(const std::exception& e)
{
    kit::TMensagens::MSG_Erro(mensagemDe(e));
}

} // namespace

// Does nothing while the include action is hidden. The CFOP/UF check runs only for the first line
// of the order, because `ChecaCfopUF` is skipped once `temItens()` is true.
void TfrmPedidoG::actIncluiItemExecute()
{
    if (!m_acoes->action(QStringLiteral("actIncluiItem"))->isVisible()) {
        return;
    }
    if (temItens() || ChecaCfopUF()) {
        IncluiItens();
    }
}

// Has two modes. With UTILIZA_GRADE "S" the grid dialog adds the lines and `codigo` is not used.
// Otherwise the shared item dialog opens once per new row, with a preset `codigo` allowing one
// line per call.
void TfrmPedidoG::IncluiItens(const QString& codigo)
{
    ui::WaitCursor cursor;
    db::Table& g = itens();
    if (Parametros().UTILIZA_GRADE == QLatin1String("S")) {
        try {
            for (;;) {
                // A fresh grid is built on each pass; the previous one is destroyed when the loop
                // goes round. The loop ends on the first grid that is not accepted.
                auto grade = std::make_unique<TfrmGradeItens>(this);
                if (ui::ModalRunner::exec(*grade) != QDialog::Accepted) {
                    break;
                }
            }
            // The goods value is recomputed once, after the last grid closes.
            AtualizaValorMercadoria();
        } catch (const std::exception& e) {
            mostraFalha(e);
        }
        m_codBarras->setFocus();
        return;
    }
    TfrmItemG* dialogo = dialogoItem(this);
    for (;;) {
        try {
            // The dialog is shared and outlives this call, so its flag is reset on each round and
            // set again only when a code is preset.
            dialogo->FItemSelecionado = false;
            const int item = ProximoItem(g);
            g.append();
            g.fieldByName(QStringLiteral("NUMERO_DO_PEDIDO")).setValue(cab().fieldValue(QStringLiteral("NUMERO_DO_PEDIDO")));
            g.fieldByName(QStringLiteral("ITEM_DO_PEDIDO")).setAsInteger(item);
            if (!codigo.isEmpty()) {
                g.fieldByName(QStringLiteral("CODIGO_DO_ITEM")).setAsString(codigo);
                dialogo->FItemSelecionado = true;
            }
            // Accepted posts the row and recomputes the goods value, then opens a new row unless a
            // code was preset. Rejected cancels the appended row and ends the loop.
            const int resultado = ui::ModalRunner::exec(*dialogo);
            if (resultado == QDialog::Accepted) {
                g.post();
                AtualizaValorMercadoria();
                if (!codigo.isEmpty()) {
                    break;
                }
            } else if (resultado == QDialog::Rejected) {
                g.cancel();
                break;
            }
        } catch (const std::exception& e) {
            // A row that was already posted is kept; only a row still in edit is cancelled before
            // the error is shown and the loop ends.
            if (g.isEditing()) {
                g.cancel();
            }
            mostraFalha(e);
            break;
        }
    }
    // Cleared on the way out so the next use of the shared dialog does not start with the preset
    // flag set.
    dialogo->FItemSelecionado = false;
    m_codBarras->setFocus();
}

// Does nothing while no order is open (the new-sale action is visible) or the order has no lines.
// Otherwise it edits the current line in the item dialog.
void TfrmPedidoG::actAlterarItemExecute()
{
    if (m_acoes->action(QStringLiteral("actNovaVenda"))->isVisible() || !temItens()) {
        return;
    }
    ui::WaitCursor cursor;
    TfrmItemG* dialogo = dialogoItem(this);
    db::Table& g = itens();
    const bool grade = Parametros().UTILIZA_GRADE == QLatin1String("S");
    try {
        g.edit();
        dialogo->FItemSelecionado = false;
        // In grid mode the product combo is disabled and `FAlterando` is set, so only the line's
        // other values can change.
        if (grade) {
            dialogo->FAlterando = true;
            dialogo->cxDBLookupComboBox1()->setEnabled(false);
        }
        if (ui::ModalRunner::exec(*dialogo) == QDialog::Accepted) {
            g.post();
            AtualizaValorMercadoria();
        } else {
            g.cancel();
        }
    } catch (const std::exception& e) {
        if (g.isEditing()) {
            g.cancel();
        }
        mostraFalha(e);
    }
    // Placed after the try/catch, so the combo and flag are restored on every path, including a
    // failure.
    dialogo->cxDBLookupComboBox1()->setEnabled(true);
    dialogo->FAlterando = false;
    m_codBarras->setFocus();
}

// Reopens the query after each accepted selection and ends when it is closed in any other way.
// `semPedido` is read once, before the loop.
void TfrmPedidoG::actConsultarTabelaExecute()
{
    const bool semPedido = m_acoes->action(QStringLiteral("actNovaVenda"))->isVisible();
    TFConsulta consulta(this);
    for (;;) {
        const int resultado = ui::ModalRunner::exec(consulta);
        if (resultado != QDialog::Accepted) {
            break;
        }
        // The first line of an order passes the CFOP check of Ins and the bar-code box.
        if (!semPedido && !consulta.Item_Selecionado.isEmpty() && (temItens() || ChecaCfopUF())) {
            IncluiItens(consulta.Item_Selecionado);
        }
    }
}

} // namespace quintor
