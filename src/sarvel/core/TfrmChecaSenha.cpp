/*
 * Builds the seller password dialog. btnOkClick finds the user linked to the representative, then
 * runs ChecaUsuario and ChecaSenha on a fresh TChecaUsuario, and accepts on success.
 */
#include "sarvel/core/TfrmChecaSenha.h"

#include "sarvel/core/TChecaUsuario.h"
#include "sarvel/core/TDados.h"
#include "sarvel/core/TSys.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace sarvel {

TfrmChecaSenha::TfrmChecaSenha(const QString& codigoRepresentante, QWidget* parent)
    : QDialog(parent), m_codigoRepresentante(codigoRepresentante)
{
    setObjectName(u"frmChecaSenha"_s);
    setWindowTitle(u"Confirma Vendedor"_s);
    cxedt_Senha = new QLineEdit(this);
    cxedt_Senha->setObjectName(u"cxedt_Senha"_s);
    // Six characters, the same limit as the login dialog's password field.
    cxedt_Senha->setMaxLength(6);
    cxedt_Senha->setEchoMode(QLineEdit::Password);
    cxedt_Senha->setFixedWidth(100);
    btnOk = new QPushButton(u"&OK"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    // Because OK is the default button, Enter in the password field presses it. Cancelar has
    // auto-default off, so gaining focus does not let it take Enter.
    btnOk->setDefault(true);
    btnCancelar = new QPushButton(u"&Cancelar"_s, this);
    btnCancelar->setObjectName(u"btnCancelar"_s);
    btnCancelar->setAutoDefault(false);

    auto* campos = new QFormLayout;
    campos->addRow(u"Senha do vendedor:"_s, cxedt_Senha);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(campos);
    raiz->addLayout(botoes);
    setStyleSheet(u"QDialog { background: #F8E4D3; }"_s);
    cxedt_Senha->setFocus();

    connect(btnOk, &QPushButton::clicked, this, &TfrmChecaSenha::btnOkClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmChecaSenha::btnOkClick()
{
    QString chapa;
    try {
        TDados dados(TPathDirBDE::N_CADASTRO,
                     u"select Usuarios.\"Chapa\" from \":N_CADASTRO:Usuarios\" Usuarios "
                     "where Usuarios.\"Codigo_Representante\"=:pRepresentante"_s,
                     {{u"pRepresentante"_s, m_codigoRepresentante}});
        db::Query& q = dados.Qry();
        q.open();
        // When no user matches the representative, the dialog shows the message and closes as
        // Rejected. With several matching users the first row is taken.
        if (q.isEmpty()) {
            kit::TMensagens::MSG_Erro(u"Usuário não cadastrado como representante !"_s);
            reject();
            return;
        }
        chapa = q.fieldByName(u"Chapa"_s).asString();
    } catch (const db::DbError& e) {
        kit::TMensagens::MSG_Erro(e.message());
        return;
    }
    TChecaUsuario checa;
    // The && skips the password check when the user is refused. A fresh check has login mode and
    // supervisor mode off, so the company is not tested and only Sys's supervisor fields change.
    if (checa.ChecaUsuario(chapa) && checa.ChecaSenha(cxedt_Senha->text(), Sys.Cod_Empresa)) {
        accept();
        return;
    }
    cxedt_Senha->selectAll();
    cxedt_Senha->setFocus();
}

} // namespace sarvel
