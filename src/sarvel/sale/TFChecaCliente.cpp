/*
 * Dialog that picks the client of the current sale and, on confirmation, writes it into the data
 * module's sale header FaturaC. Each showing fills the code from the header or the counter
 * parameters. Leaving the code field, the F1 search and a refused confirmation all lead to
 * MostraCliente, which locates the code in Destinat and shows its corporate name. OK validates
 * through TChecaCliente::Checar and stores the release in Liberacao. Keys are handled by an event
 * filter on the four widgets.
 */
#include "sarvel/sale/TFChecaCliente.h"

#include "sarvel/sale/PesquisasVenda.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TChecaCliente.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/FieldExitHandler.h"
#include "platform/ui/StatusPanelBar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace sarvel {

TFChecaCliente::TFChecaCliente(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"FChecaCliente"_s);
    setWindowTitle(u"Cliente"_s);
    auto* titulo = new QLabel(u"Cliente"_s, this);
    QFont fonte = titulo->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 4);
    titulo->setFont(fonte);

    cxEdt_Clientes = new QLineEdit(this);
    cxEdt_Clientes->setObjectName(u"cxEdt_Clientes"_s);
    // Codes longer than four characters cannot be typed.
    cxEdt_Clientes->setMaxLength(4);
    cxEdt_Clientes->setFixedWidth(70);
    edtRazaoSocial = new QLineEdit(this);
    edtRazaoSocial->setObjectName(u"edtRazaoSocial"_s);
    edtRazaoSocial->setReadOnly(true);
    edtRazaoSocial->setMinimumWidth(320);
    BitBtn_Ok = new QPushButton(u"&OK"_s, this);
    BitBtn_Ok->setObjectName(u"BitBtn_Ok"_s);
    // With no auto-default button, the dialog never turns Enter into a click; the event filter
    // decides what Enter does.
    BitBtn_Ok->setAutoDefault(false);
    BitBtn_Cancel = new QPushButton(u"&Cancelar"_s, this);
    BitBtn_Cancel->setObjectName(u"BitBtn_Cancel"_s);
    BitBtn_Cancel->setAutoDefault(false);
    StatusBar = new ui::StatusPanelBar(this);
    StatusBar->setObjectName(u"StatusBar"_s);
    StatusBar->addPanel(350);
    StatusBar->addPanel(0);

    auto* lblCodigo = new QLabel(u"Có&d. (F1)"_s, this);
    lblCodigo->setBuddy(cxEdt_Clientes);
    auto* lblNome = new QLabel(u"&Nome"_s, this);
    lblNome->setBuddy(edtRazaoSocial);
    auto* campos = new QHBoxLayout;
    campos->addWidget(lblCodigo);
    campos->addWidget(cxEdt_Clientes);
    campos->addWidget(lblNome);
    campos->addWidget(edtRazaoSocial, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BitBtn_Ok);
    botoes->addWidget(BitBtn_Cancel);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(titulo);
    raiz->addLayout(campos);
    raiz->addLayout(botoes);
    raiz->addWidget(StatusBar);

    // Every widget that takes focus is filtered, so F1, Enter, Esc and the status hint work
    // wherever the focus is.
    for (QWidget* w : {static_cast<QWidget*>(cxEdt_Clientes), static_cast<QWidget*>(edtRazaoSocial),
                       static_cast<QWidget*>(BitBtn_Ok), static_cast<QWidget*>(BitBtn_Cancel)}) {
        w->installEventFilter(this);
    }
    connect(BitBtn_Ok, &QPushButton::clicked, this, &TFChecaCliente::BitBtn_OkClick);
    connect(BitBtn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Where the focus goes decides whether leaving the code field shows the name.
    auto* saida = new ui::FieldExitHandler(this, [this](QWidget*, QWidget*) -> QWidget* {
        // Focus changes while the dialog is hidden do not trigger a lookup.
        if (isVisible()) {
            saiuDoCodigo();
        }
        return nullptr;
    });
    saida->watch(cxEdt_Clientes);
    saida->skipWhenGoingTo(BitBtn_Cancel);
}

void TFChecaCliente::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QString codigo = DM_Cupom->FaturaC->fieldByName(u"Codigo"_s).asString();
    if (codigo.isEmpty()) {
        codigo = Param.Codigo_Cliente;
    }
    cxEdt_Clientes->setText(codigo);
    // The name is cleared first, so a code that Destinat does not hold leaves the name empty.
    edtRazaoSocial->clear();
    if (!codigo.isEmpty()) {
        MostraCliente();
    }
    cxEdt_Clientes->setFocus();
}

void TFChecaCliente::MostraCliente()
{
    db::Table& destinat = *DM_Cupom->Destinat;
    // An open table is refreshed, so rows added or changed since it was opened can be located.
    if (destinat.isActive()) {
        destinat.refresh();
    } else {
        destinat.open();
    }
    // When no row has the code, the name field keeps whatever it held.
    if (destinat.locate(u"Codigo"_s, cxEdt_Clientes->text())) {
        edtRazaoSocial->setText(destinat.fieldByName(u"Razao Social"_s).asString());
    }
}

void TFChecaCliente::saiuDoCodigo()
{
    // The exit handler leaves out Cancel and a message box of this dialog.
    if (cxEdt_Clientes->text().isEmpty()) {
        return;
    }
    MostraCliente();
}

bool TFChecaCliente::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == BitBtn_Ok) {
            StatusBar->setPanelText(0, u"[Enter]= Confirmar"_s);
        } else if (watched == BitBtn_Cancel) {
            StatusBar->setPanelText(0, u"[Enter]= Cancelar"_s);
        }
    } else if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        // The keypad flag alone still counts as no modifier, so the numeric keypad's Enter works
        // like the main one.
        const bool semModificador = tecla->modifiers() == Qt::NoModifier || tecla->modifiers() == Qt::KeypadModifier;
        // F1 is taken with any modifiers, but only from the two text fields.
        if (tecla->key() == Qt::Key_F1 && (watched == cxEdt_Clientes || watched == edtRazaoSocial)) {
            PesquisaCliente();
            return true;
        }
        if (semModificador && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
            if (watched == BitBtn_Ok) {
                BitBtn_OkClick();
            } else if (watched == BitBtn_Cancel) {
                reject();
            } else {
                // Enter on a text field moves the focus forward and Esc below moves it back; both
                // events are consumed.
                ui::moveFocus(static_cast<QWidget*>(watched), true);
            }
            return true;
        }
        if (semModificador && tecla->key() == Qt::Key_Escape) {
            ui::moveFocus(static_cast<QWidget*>(watched), false);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFChecaCliente::keyPressEvent(QKeyEvent* event)
{
    // Esc never closes the dialog: only Cancel leaves without a client.
    if (event->key() == Qt::Key_Escape) {
        // Accepting and returning keeps the key from QDialog::keyPressEvent, which would reject
        // the dialog on Esc.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFChecaCliente::PesquisaCliente()
{
    QString codigo;
    // The field and the name change only when the search reports a chosen code.
    if (PesquisaCodigo(CriaPesquisaCliente, codigo)) {
        cxEdt_Clientes->setText(codigo);
        MostraCliente();
    }
}

void TFChecaCliente::recusa(const QString& mensagem)
{
    // An empty message skips the error box, as after a refused Checar.
    if (!mensagem.isEmpty()) {
        kit::TMensagens::MSG_Erro(mensagem);
    }
    // The field goes back to the client the header holds, not the refused code, and that client's
    // name is shown again.
    cxEdt_Clientes->setText(DM_Cupom->FaturaC->fieldByName(u"Codigo"_s).asString());
    edtRazaoSocial->clear();
    if (!cxEdt_Clientes->text().isEmpty()) {
        MostraCliente();
    }
    cxEdt_Clientes->setFocus();
}

void TFChecaCliente::BitBtn_OkClick()
{
    // Surrounding spaces are dropped, so a code of only spaces counts as empty.
    const QString digitado = cxEdt_Clientes->text().trimmed();
    if (digitado.isEmpty()) {
        recusa(u"Informe o cliente !"_s);
        return;
    }
    // The installation's refusals come before the check, which copies the client into the sale.
    if (Sys.Codigo_Cliente == u"7320"_s) {
        if (!CadastroCompleto(digitado)) {
            recusa(u"Existem informações pendentes no cadastro desse Cliente "_s);
            return;
        }
        // contains also matches longer names, such as "DIVERSOS".
        if (NomeFantasiaCliente.contains(u"DIVERSO"_s) || NomeFantasiaCliente.contains(u"CONSUMIDOR FINAL"_s)) {
            recusa(u"\"DIVERSOS\" ou \"CONSUMIDOR FINAL\" não é permitido. O cliente deve estar cadastrado "
                   u"previamente no sistema. "_s);
            return;
        }
    }
    QString codigo;
    // Reset before the check so that a value from an earlier showing never carries over; Checar
    // receives its address.
    Liberacao = TTipoLiberacao::tlNenhum;
    if (!TChecaCliente::Checar(codigo, digitado, TTipoLiberacao::tlNenhum, &Liberacao)) {
        recusa(QString());
        return;
    }
    db::Table& cab = *DM_Cupom->FaturaC;
    // The code Checar returned, not the typed text, is written to the header.
    cab.fieldByName(u"Codigo"_s).setAsString(codigo);
    // The screen's seller is written first and is replaced only when the client's Destinat row
    // names a representative of its own.
    if (Sys.Codigo_Cliente == u"7303"_s) {
        cab.fieldByName(u"Codigo do Representante"_s).setAsString(codVendedor);
        cab.fieldByName(u"Nome Fantasia Represent"_s).setAsString(NomeVendedor);
        db::Table& destinat = *DM_Cupom->Destinat;
        if (!destinat.isActive()) {
            destinat.open();
        }
        if (destinat.locate(u"Codigo"_s, codigo)
            && !destinat.fieldByName(u"Codigo do Representante"_s).asString().isEmpty()) {
            cab.fieldByName(u"Codigo do Representante"_s)
                .setAsString(destinat.fieldByName(u"Codigo do Representante"_s).asString());
            cab.fieldByName(u"Nome Fantasia Represent"_s)
                .setAsString(destinat.fieldByName(u"Nome Fantasia Represent"_s).asString());
        }
    }
    accept();
}

} // namespace sarvel
