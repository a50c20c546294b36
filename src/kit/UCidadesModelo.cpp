/*
 * City form based on TfrmModelo that can also act as a picker. DefineCidades must come first: it
 * supplies the dataset, the names of its city, state and country fields, and the editors to focus.
 * Until then, saving skips the checks and selecting does nothing. Seleciona turns on selection
 * mode and runs the form inside a dialog. The select action, a double-click or Enter on the grid
 * copies the current row's three fields and emits selecionou, which accepts the dialog.
 */
#include "kit/UCidadesModelo.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataEditor.h"
#include "platform/ui/ModalRunner.h"

#include <QDialog>
#include <QKeyEvent>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace kit {

TfrmCidadesModelo::TfrmCidadesModelo(QWidget* parent)
    : TfrmModelo(parent)
{
    alMenu->add(u"act_Selecionar"_s, u"Selecionar"_s, u"Selecionar a cidade"_s, QKeySequence(Qt::ALT | Qt::Key_S),
                [this] { act_SelecionarExecute(); });
    // The double-click and the Alt+S action share act_SelecionarExecute, so both follow the same
    // mode and state rules.
    connect(cxGrid->view(), &QTableView::doubleClicked, this, [this] { act_SelecionarExecute(); });
    cxGrid->view()->installEventFilter(this);
}

void TfrmCidadesModelo::DefineCidades(db::DataSet* cidades, const QString& campoCidade, const QString& campoUF,
                                      const QString& campoPais, QWidget* edCidade, QWidget* cbUF, QWidget* cbPais)
{
    m_cidades = cidades;
    m_campoCidade = campoCidade;
    m_campoUF = campoUF;
    m_campoPais = campoPais;
    m_edCidade = edCidade;
    m_cbUF = cbUF;
    m_cbPais = cbPais;
}

void TfrmCidadesModelo::actGravarExecute()
{
    // Pending editor text is written to the record before the fields are read, so a value just
    // typed counts.
    ui::updateRecord(this);
    if (m_cidades != nullptr) {
        const struct
        {
            const QString& campo;
            const char* mensagem;
            QWidget* editor;
        } checagens[] = {{m_campoCidade, "Informe o Nome da Cidade!", m_edCidade},
                         {m_campoUF, "Informe a UF!", m_cbUF},
                         {m_campoPais, "Informe o País!", m_cbPais}};
        // The fields are checked in the order city, state, country, and the loop stops at the
        // first empty one (text of blanks only counts as empty). So only one message is shown, and
        // the record is not saved.
        for (const auto& c : checagens) {
            if (m_cidades->fieldValue(c.campo).toString().trimmed().isEmpty()) {
                // Focus first: the window gives the keyboard back to the control focused when the
                // message opened.
                c.editor->setFocus();
                TMensagens::MSG_Atencao(QString::fromUtf8(c.mensagem));
                return;
            }
        }
    }
    TfrmModelo::actGravarExecute();
}

void TfrmCidadesModelo::act_SelecionarExecute()
{
    if (fModo_Selecao) {
        // Picking is refused while editing or without an active, non-empty dataset, and the dialog
        // stays open.
        if (EmEdicao() || m_cidades == nullptr || !m_cidades->isActive() || m_cidades->isEmpty()) {
            return;
        }
        fCidade = m_cidades->fieldValue(m_campoCidade).toString();
        fUF = m_cidades->fieldValue(m_campoUF).toString();
        fPais = m_cidades->fieldValue(m_campoPais).toString();
        emit selecionou();
        return;
    }
    // Outside selection mode, the same action switches to view mode instead.
    actModoVisaoExecute();
}

bool TfrmCidadesModelo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cxGrid->view() && event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            act_SelecionarExecute();
            // Enter is consumed here, so the grid does not also handle it.
            return true;
        }
    }
    return TfrmModelo::eventFilter(watched, event);
}

std::optional<CidadeEscolhida> TfrmCidadesModelo::Seleciona(TfrmCidadesModelo* form, const QString& nome,
                                                            QWidget* parent)
{
    form->fModo_Selecao = true;
    auto dialogo = EmDialogo(form, nome, parent);
    // The dialog ends as Accepted only through selecionou; any other way of closing it answers
    // nullopt.
    connect(form, &TfrmCidadesModelo::selecionou, dialogo.get(), &QDialog::accept);
    if (ui::ModalRunner::exec(*dialogo) != QDialog::Accepted) {
        return std::nullopt;
    }
    // The three values are read from the form after exec, where act_SelecionarExecute left them.
    return CidadeEscolhida{form->fCidade, form->fUF, form->fPais};
}

} // namespace kit
