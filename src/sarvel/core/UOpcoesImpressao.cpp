/*
 * Builds the print options dialog and keeps its two choices in step with the ini file. The
 * constructor lays out the message label, two radio groups made by grupo and the two buttons, then
 * loads the saved choices through carrega. showEvent loads them again, so each showing reflects
 * the file as it stands then. The Ok path (button, Alt+O, or Enter on it) maps the checked ids to
 * the enums, stores them and accepts; Cancelar rejects without writing. The event override claims
 * the Alt letters early so that keyPressEvent can act on them.
 */
#include "sarvel/core/UOpcoesImpressao.h"

#include "sarvel/core/U_CPR001.h"

#include "platform/ui/ModalRunner.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

// Each radio's id in the button group is its index in itens, so checkedId and button(id) use the
// same 0/1 codes the ini file holds. Object names are the group name plus that index, e.g. rgModo0
// and rgModo1.
QGroupBox* grupo(QWidget* pai, const QString& titulo, const QString& nome, QButtonGroup* botoes,
                 const QStringList& itens)
{
    auto* caixa = new QGroupBox(titulo, pai);
    caixa->setObjectName(nome);
    auto* layout = new QVBoxLayout(caixa);
    for (int i = 0; i < itens.size(); ++i) {
        auto* radio = new QRadioButton(itens.at(i), caixa);
        radio->setObjectName(nome + QString::number(i));
        botoes->addButton(radio, i);
        layout->addWidget(radio);
    }
    return caixa;
}

// Alt+O and Alt+C, the buttons' letters.
bool teclaDeBotao(const QKeyEvent& tecla)
{
    return (tecla.modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier
           && (tecla.key() == Qt::Key_O || tecla.key() == Qt::Key_C);
}

// Maps an ini text to a radio id: only "0" after trimming gives 0, and anything else gives 1. For
// example " 0 " gives 0, while "2" or "" gives 1. This way button(id) never gets an id the
// two-item groups lack.
int item(const QString& texto)
{
    const QString t = texto.trimmed();
    return t == u"0"_s ? 0 : 1;
}

} // namespace

TfrmOpcoesImpressao::TfrmOpcoesImpressao(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"frmOpcoesImpressao"_s);
    setWindowTitle(u"Opções para Impressão"_s);
    lblMensagem = new QLabel(this);
    lblMensagem->setObjectName(u"lblMensagem"_s);
    QFont fonte = lblMensagem->font();
    fonte.setBold(true);
    lblMensagem->setFont(fonte);
    rgModo = new QButtonGroup(this);
    rgVisualizacao = new QButtonGroup(this);
    auto* modo = grupo(this, u"Modo Impressão:"_s, u"rgModo"_s, rgModo, {u"Laser"_s, u"Matricial"_s});
    auto* visualizacao = grupo(this, u"Visualização:"_s, u"rgVisualizacao"_s, rgVisualizacao,
                               {u"Impressora"_s, u"Vídeo"_s});
    btnOk = new QPushButton(u"&Ok"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnCancelar = new QPushButton(u"&Cancelar"_s, this);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    // With auto-default set, Enter presses whichever of the two buttons has the focus.
    for (QPushButton* b : {btnOk, btnCancelar}) {
        b->setAutoDefault(true);
    }
    connect(btnOk, &QPushButton::clicked, this, &TfrmOpcoesImpressao::btnOkClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto* grupos = new QHBoxLayout;
    grupos->addWidget(modo);
    grupos->addWidget(visualizacao);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMensagem);
    layout->addLayout(grupos);
    layout->addLayout(botoes);
    // Checks one radio in each group at once, so checkedId is already 0 or 1 before the first
    // show.
    carrega();
}

std::unique_ptr<TfrmOpcoesImpressao> TfrmOpcoesImpressao::OpcoesImpressao(const QString& mensagem)
{
    // Created without a parent; the returned unique_ptr is its only owner.
    auto dialogo = std::make_unique<TfrmOpcoesImpressao>();
    dialogo->lblMensagem->setText(mensagem);
    ui::ModalRunner::exec(*dialogo);
    return dialogo;
}

void TfrmOpcoesImpressao::carrega()
{
    const int modo = item(LeIni(u"IMPRESSAO"_s, u"MODO"_s, u"1"_s));
    const int visualizacao = item(LeIni(u"IMPRESSAO"_s, u"VISUALIZACAO"_s, u"1"_s));
    rgModo->button(modo)->setChecked(true);
    rgVisualizacao->button(visualizacao)->setChecked(true);
}

void TfrmOpcoesImpressao::showEvent(QShowEvent* event)
{
    // Reloaded on every show, so a dialog kept between uses picks up what another dialog wrote to
    // the file in the meantime.
    carrega();
    QDialog::showEvent(event);
    // The focus starts on the chosen print mode.
    if (QAbstractButton* marcado = rgModo->checkedButton()) {
        marcado->setFocus();
    }
}

bool TfrmOpcoesImpressao::event(QEvent* event)
{
    // The buttons' letters act at once as keys of the dialog (the mnemonic's click would come
    // later, after a delay).
    if (event->type() == QEvent::ShortcutOverride && teclaDeBotao(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QDialog::event(event);
}

void TfrmOpcoesImpressao::keyPressEvent(QKeyEvent* event)
{
    if (teclaDeBotao(*event)) {
        // Alt+O goes the same way as the Ok button; Alt+C rejects like Cancelar.
        if (event->key() == Qt::Key_O) {
            btnOkClick();
        } else {
            reject();
        }
        return;
    }
    // When NavegaEnterEsc takes the key, the event goes no further.
    if (NavegaEnterEsc(this, *event)) {
        // Entering a group lands on its chosen item, so that the arrows start from the choice.
        for (QButtonGroup* grupo : {rgModo, rgVisualizacao}) {
            QAbstractButton* marcado = grupo->checkedButton();
            // The focus moves only if it has landed on some radio of this group and the group has
            // a checked one.
            if (marcado && grupo->buttons().contains(qobject_cast<QAbstractButton*>(focusWidget()))) {
                marcado->setFocus(Qt::TabFocusReason);
            }
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmOpcoesImpressao::btnOkClick()
{
    // checkedId gives -1 when nothing is checked; that case, like 1, counts as 1.
    const int modo = rgModo->checkedId() == 0 ? 0 : 1;
    const int visualizacao = rgVisualizacao->checkedId() == 0 ? 0 : 1;
    FImpModo = modo == 0 ? TImpModo::imLaser : TImpModo::imMatricial;
    FImpVisualizacao = visualizacao == 0 ? TImpVisualizacao::ivImpressora : TImpVisualizacao::ivVideo;
    // Written as "0"/"1", which item reads back unchanged on the next show.
    GravaIni(u"IMPRESSAO"_s, u"MODO"_s, QString::number(modo));
    GravaIni(u"IMPRESSAO"_s, u"VISUALIZACAO"_s, QString::number(visualizacao));
    accept();
}

} // namespace sarvel
