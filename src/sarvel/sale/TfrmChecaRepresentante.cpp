/*
 * Asks for the seller of the sale and writes it into the sale header's representative field,
 * checking it against the sellers table. One event filter on four controls drives keyboard use.
 * Enter confirms the code or presses the focused button, F1 opens a search built by a factory, Esc
 * cancels or steps back, and focus changes set the status prompt. OK re-checks whatever seller the
 * header holds before accepting. The file also holds the search factories and a helper that runs a
 * search and returns the chosen code.
 */
#include "sarvel/sale/TfrmChecaRepresentante.h"

#include "sarvel/sale/PesquisasVenda.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/TfrmChecaSenha.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/StatusPanelBar.h"
#include "platform/os/Beep.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace sarvel {

// These search dialog factories are empty until assigned elsewhere; while empty, PesquisaCodigo
// returns false without opening anything.
std::function<QDialog*()> CriaPesquisaCliente;
std::function<QDialog*()> CriaPesquisaRepresentantes;

// Fills codigo only when the search is accepted with a non-null value. On cancel, a null value or
// a missing factory, it returns false and codigo keeps what it had.
bool PesquisaCodigo(const std::function<QDialog*()>& cria, QString& codigo)
{
    if (!cria) {
        return false;
    }
    QVariant valor;
    if (PesquisaModal(cria, valor) != QDialog::Accepted || valor.isNull()) {
        return false;
    }
    codigo = valor.toString();
    return true;
}

namespace {

const QString REPRESENTANTE = u"Codigo do Representante"_s;

// Opens the sellers table on first use; an empty code is rejected without a lookup.
bool localizaRepresentante(const QString& codigo)
{
    db::Table& represen = *DM_Cupom->Represen;
    if (!represen.isActive()) {
        represen.open();
    }
    return !codigo.isEmpty() && represen.locate(REPRESENTANTE, codigo);
}

} // namespace

TfrmChecaRepresentante::TfrmChecaRepresentante(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmChecaRepresentante"_s);
    setWindowTitle(u"Vendedor"_s);
    auto* titulo = new QLabel(u"Vendedor"_s, this);
    QFont fonte = titulo->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 4);
    titulo->setFont(fonte);

    Edit_Codigo = new QLineEdit(this);
    Edit_Codigo->setObjectName(u"Edit_Codigo"_s);
    // Four characters is also the width ConfirmaCodigo pads to.
    Edit_Codigo->setMaxLength(4);
    Edit_Codigo->setFixedWidth(70);
    Edit_Codigo->setToolTip(u"Prescione F1 para exibir pesquisa de representante"_s);
    Edit_Codigo->setStatusTip(Edit_Codigo->toolTip());
    cxDBTextEdit1 = new ui::DBTextEdit(this);
    cxDBTextEdit1->setObjectName(u"cxDBTextEdit1"_s);
    cxDBTextEdit1->setReadOnly(true);
    cxDBTextEdit1->setFocusPolicy(Qt::NoFocus);
    // A null data module leaves the name field unbound instead of dereferencing it.
    cxDBTextEdit1->setDataField(DM_Cupom ? DM_Cupom->FaturaC : nullptr, u"Nome Fantasia Represent"_s);
    BitBtn_Ok = new QPushButton(u"&OK"_s, this);
    BitBtn_Ok->setObjectName(u"BitBtn_Ok"_s);
    BitBtn_Ok->setAutoDefault(false);
    BitBtn_Cancel = new QPushButton(u"&Cancelar"_s, this);
    BitBtn_Cancel->setObjectName(u"BitBtn_Cancel"_s);
    BitBtn_Cancel->setAutoDefault(false);
    StatusBar = new ui::StatusPanelBar(this);
    StatusBar->setObjectName(u"StatusBar"_s);
    // Panel 0 is the one that receives the prompts written on focus changes.
    StatusBar->addPanel(350);
    StatusBar->addPanel(100);
    StatusBar->addPanel(0);

    auto* lblCodigo = new QLabel(u"Có&d. (F1)"_s, this);
    lblCodigo->setBuddy(Edit_Codigo);
    auto* lblNome = new QLabel(u"&Nome"_s, this);
    lblNome->setBuddy(cxDBTextEdit1);
    auto* campos = new QHBoxLayout;
    campos->addWidget(lblCodigo);
    campos->addWidget(Edit_Codigo);
    campos->addWidget(lblNome);
    campos->addWidget(cxDBTextEdit1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BitBtn_Ok);
    botoes->addWidget(BitBtn_Cancel);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(titulo);
    raiz->addLayout(campos);
    raiz->addLayout(botoes);
    raiz->addWidget(StatusBar);

    // The filter sees these controls' keys before they do, so Enter, Esc and F1 are handled here
    // rather than by the widgets or a default button.
    for (QWidget* w : {static_cast<QWidget*>(Edit_Codigo), static_cast<QWidget*>(cxDBTextEdit1),
                       static_cast<QWidget*>(BitBtn_Ok), static_cast<QWidget*>(BitBtn_Cancel)}) {
        w->installEventFilter(this);
    }
    connect(BitBtn_Ok, &QPushButton::clicked, this, &TfrmChecaRepresentante::BitBtn_OkClick);
    connect(BitBtn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmChecaRepresentante::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Reset on every show because the dialog is reused: the header returns to the default seller
    // and any code typed earlier is dropped.
    DM_Cupom->FaturaC->fieldByName(REPRESENTANTE).setAsString(Param.Codigo_Vendedor);
    Edit_Codigo->clear();
    Edit_Codigo->setFocus();
}

bool TfrmChecaRepresentante::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == Edit_Codigo) {
            StatusBar->setPanelText(0, u"Informe o código do Representante. [Enter]=Pesquisar"_s);
        } else if (watched == BitBtn_Ok) {
            StatusBar->setPanelText(0, u"[Enter]= Confirmar"_s);
        } else if (watched == BitBtn_Cancel) {
            StatusBar->setPanelText(0, u"[Enter]= Cancelar"_s);
        }
    } else if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        // The keypad flag is allowed so that the numeric keypad's Enter works like Return.
        const bool semModificador = tecla->modifiers() == Qt::NoModifier || tecla->modifiers() == Qt::KeypadModifier;
        // F1 on either field opens the seller search and is consumed, so it goes no further.
        if (tecla->key() == Qt::Key_F1 && (watched == Edit_Codigo || watched == cxDBTextEdit1)) {
            PesquisaRepresentante();
            return true;
        }
        if (semModificador && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
            if (watched == Edit_Codigo) {
                // Nothing typed: the seller shown (the default) stands; OK confirms it.
                if (Edit_Codigo->text().trimmed().isEmpty()) {
                    BitBtn_Ok->setFocus();
                } else {
                    ConfirmaCodigo();
                }
                return true;
            }
            if (watched == BitBtn_Ok) {
                // Auto-default is off on both buttons, so Enter on them acts only through these
                // branches.
                BitBtn_OkClick();
                return true;
            }
            if (watched == BitBtn_Cancel) {
                reject();
                return true;
            }
        }
        if (semModificador && tecla->key() == Qt::Key_Escape) {
            if (watched == Edit_Codigo) {
                reject();
            } else {
                // Esc on any other watched control moves the focus backwards instead of closing.
                ui::moveFocus(static_cast<QWidget*>(watched), false);
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmChecaRepresentante::keyPressEvent(QKeyEvent* event)
{
    // Esc never closes the dialog by itself: the controls above decide.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfrmChecaRepresentante::ConfirmaCodigo()
{
    QString codigo = Edit_Codigo->text().trimmed();
    // Short codes get leading zeros, so "7" becomes "0007", and the padded text is written back
    // into the field.
    if (codigo.size() < 4) {
        codigo = codigo.rightJustified(4, u'0');
    }
    Edit_Codigo->setText(codigo);
    if (localizaRepresentante(codigo)) {
        DM_Cupom->FaturaC->fieldByName(REPRESENTANTE).setAsString(codigo);
        BitBtn_Ok->setFocus();
        return true;
    }
    // On failure the header keeps its previous seller, such as the default set on show.
    os::beep(800, 100);
    kit::TMensagens::MSG_Erro(u"Representante não cadastrado, inativado ou empresa diferente !"_s);
    Edit_Codigo->clear();
    Edit_Codigo->setFocus();
    return false;
}

void TfrmChecaRepresentante::PesquisaRepresentante()
{
    QString codigo;
    if (PesquisaCodigo(CriaPesquisaRepresentantes, codigo)) {
        // The search result goes into the header without a table lookup. OK checks it later: the
        // typed text then equals the header's code, so the lookup branch runs.
        DM_Cupom->FaturaC->fieldByName(REPRESENTANTE).setAsString(codigo);
        Edit_Codigo->setText(codigo);
    }
}

void TfrmChecaRepresentante::BitBtn_OkClick()
{
    db::Field& vendedor = DM_Cupom->FaturaC->fieldByName(REPRESENTANTE);
    // A code typed and not confirmed with Enter is confirmed now.
    const QString digitado = Edit_Codigo->text().trimmed();
    // A typed code is confirmed again only when its padded form differs from the header's. For
    // example, typed "12" against a header "0012" goes to the lookup of the header's seller
    // instead.
    if (!digitado.isEmpty() && digitado.rightJustified(4, u'0') != vendedor.asString()) {
        if (!ConfirmaCodigo()) {
            return;
        }
    } else if (!localizaRepresentante(vendedor.asString())) {
        os::beep(800, 100);
        kit::TMensagens::MSG_Erro(u"Representante não cadastrado, inativado ou empresa diferente !"_s);
        Edit_Codigo->clear();
        Edit_Codigo->setFocus();
        return;
    }
    // If the password dialog is not accepted, this dialog stays open on the chosen seller.
    if (Sys.Codigo_Cliente == u"7328"_s || Sys.Codigo_Cliente == u"7315"_s) {
        TfrmChecaSenha senha(vendedor.asString(), this);
        if (ui::ModalRunner::exec(senha) != QDialog::Accepted) {
            return;
        }
    }
    accept();
}

} // namespace sarvel
