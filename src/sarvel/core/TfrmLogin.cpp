/*
 * Runs the login dialog around one TChecaUsuario in login mode. On the first show, the user code
 * remembered in the ini section ULTIMO_LOGIN is checked, and the name and company list are filled.
 * Leaving the user code field checks it again, and m_codigoConferido holds the code last accepted.
 * OK re-checks a changed code and requires a company from the user's list. It then loads that
 * company's parameters and checks the password, which fills Sys and the daily control. Finally it
 * remembers the login in the ini file, completes Sys and writes the connection log through
 * Grava_Log before accepting.
 */
#include "sarvel/core/TfrmLogin.h"

#include "sarvel/core/TChecaUsuario.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "kit/TComboBoxTolm.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/DbError.h"
#include "platform/os/Paths.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/SelecaoAoEntrar.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

// The padlock shown when the installation has no "Imagens\Lock.png".
QPixmap desenhaCadeado()
{
    // Drawn at 72 by 72 and shown centred in the 96 by 96 label.
    QPixmap figura(72, 72);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x5a, 0x6b, 0x7d), 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt measures arcs in sixteenths of a degree, so 180 * 16 draws the upper half of the 32 by 36
    // ellipse as the shackle. Its ends sit at y 24 (6 + 36 / 2), at x 20 and x 52.
    p.drawArc(QRectF(20, 6, 32, 36), 0, 180 * 16);
    // The legs run from the arc's ends at y 24 down to the top of the body at y 32.
    p.drawLine(QPointF(20, 24), QPointF(20, 32));
    p.drawLine(QPointF(52, 24), QPointF(52, 32));
    QLinearGradient corpo(0, 32, 0, 68);
    corpo.setColorAt(0, QColor(0xf2, 0xc1, 0x4e));
    corpo.setColorAt(1, QColor(0xc8, 0x8a, 0x12));
    p.setPen(QPen(QColor(0x8a, 0x5d, 0x08), 1.5));
    p.setBrush(corpo);
    p.drawRoundedRect(QRectF(10, 32, 52, 36), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x33, 0x05));
    p.drawEllipse(QPointF(36, 46), 5, 5);
    p.drawRect(QRectF(34, 48, 4, 11));
    return figura;
}

// The sentence before an engine's own text.
const QString FalhaLogin = u"Não foi possível entrar: confira a conexão com o banco de dados e tente de novo.\n"_s;

} // namespace

TfrmLogin::TfrmLogin(QWidget* parent)
    : QDialog(parent), m_checa(std::make_unique<TChecaUsuario>())
{
    setObjectName(u"frmLogin"_s);
    setWindowTitle(u"Login do Sistema"_s);
    // In login mode ChecaSenha also tests the company, fills Sys and writes the daily control.
    m_checa->setGravaSysUsuario(true);

    cxedt_Empresa_Codigo = new QLineEdit(this);
    cxedt_Empresa_Codigo->setObjectName(u"cxedt_Empresa_Codigo"_s);
    cxedt_Empresa_Codigo->setMaxLength(4);
    cxedt_Empresa_Codigo->setFixedWidth(60);
    cxCbEmpresas = new QComboBox(this);
    cxCbEmpresas->setObjectName(u"cxCbEmpresas"_s);
    cxCbEmpresas->setMinimumWidth(260);
    cxedt_UsuCodigo = new QLineEdit(this);
    cxedt_UsuCodigo->setObjectName(u"cxedt_UsuCodigo"_s);
    cxedt_UsuCodigo->setMaxLength(4);
    cxedt_UsuCodigo->setFixedWidth(60);
    cxedt_Usuario = new QLineEdit(this);
    cxedt_Usuario->setObjectName(u"cxedt_Usuario"_s);
    cxedt_Usuario->setReadOnly(true);
    // The name comes only from a successful check and is never typed.
    cxedt_Usuario->setFocusPolicy(Qt::NoFocus);
    cxedt_Senha = new QLineEdit(this);
    cxedt_Senha->setObjectName(u"cxedt_Senha"_s);
    cxedt_Senha->setMaxLength(6);
    cxedt_Senha->setEchoMode(QLineEdit::Password);
    cxedt_Senha->setFixedWidth(100);
    btnOk = new QPushButton(u"&Ok"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    // Neither button takes Enter when focused. Enter moves between fields through the navigator,
    // and in the password field it is handled by eventFilter.
    btnOk->setAutoDefault(false);
    btnSair = new QPushButton(u"&Sair"_s, this);
    btnSair->setObjectName(u"btnSair"_s);
    btnSair->setAutoDefault(false);
    imgLock = new QLabel(this);
    imgLock->setObjectName(u"imgLock"_s);
    imgLock->setFixedSize(96, 96);
    imgLock->setAlignment(Qt::AlignCenter);
    const QString cadeado = os::programPath(u"Imagens\\Lock.png");
    if (QFile::exists(cadeado)) {
        imgLock->setPixmap(QPixmap(cadeado).scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        imgLock->setPixmap(desenhaCadeado());
    }

    auto* titulo = new QLabel(u"Sarvel — Venda de Balcão"_s, this);
    titulo->setStyleSheet(u"font-size: 15px; font-weight: bold; color: #1f4e79;"_s);
    auto* empresa = new QHBoxLayout;
    empresa->addWidget(cxedt_Empresa_Codigo);
    empresa->addWidget(cxCbEmpresas, 1);
    auto* usuario = new QHBoxLayout;
    usuario->addWidget(cxedt_UsuCodigo);
    usuario->addWidget(cxedt_Usuario, 1);
    auto* campos = new QFormLayout;
    campos->addRow(u"Empresa:"_s, empresa);
    campos->addRow(u"Usuário:"_s, usuario);
    campos->addRow(u"Senha:"_s, cxedt_Senha);
    auto* direita = new QVBoxLayout;
    direita->addWidget(titulo);
    direita->addLayout(campos);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(imgLock, 0, Qt::AlignTop);
    corpo->addLayout(direita, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnSair);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(corpo);
    raiz->addLayout(botoes);
    setStyleSheet(u"QDialog { background: #F8E4D3; }"_s);

    setTabOrder(cxedt_Empresa_Codigo, cxCbEmpresas);
    setTabOrder(cxCbEmpresas, cxedt_UsuCodigo);
    setTabOrder(cxedt_UsuCodigo, cxedt_Senha);
    setTabOrder(cxedt_Senha, btnOk);
    setTabOrder(btnOk, btnSair);

    // m_combo keeps the company codes beside the shown items, so Value() gives the code of the
    // current item.
    m_combo = std::make_unique<kit::TComboBoxTolm>(cxCbEmpresas);
    connect(btnOk, &QPushButton::clicked, this, &TfrmLogin::btnOkClick);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    // activated fires only on the user's own choice, not on a selection made from code. Code that
    // picks an item therefore also sets the code field itself.
    connect(cxCbEmpresas, &QComboBox::activated, this, &TfrmLogin::escolheEmpresa);
    // Focus leaving the user code field is caught in eventFilter so the code gets checked.
    cxedt_UsuCodigo->installEventFilter(this);
    new ui::EnterEscNavigator(this);
    // The navigator watches the application's keys; a filter installed after it sees them first,
    // so Enter in the password reaches "&Ok" instead of moving on.
    qApp->installEventFilter(this);
}

TfrmLogin::~TfrmLogin() = default;

void TfrmLogin::preencheEmpresas()
{
    // Items and values come from the same check in the same order, so the item at index i belongs
    // to the code at index i.
    m_combo->Clear();
    m_combo->setItems(m_checa->ListaEmp_Itens());
    m_combo->setValues(m_checa->ListaEmp_Values());
}

void TfrmLogin::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show prefills, so showing the dialog again keeps what was typed.
    if (m_mostrado) {
        return;
    }
    m_mostrado = true;
    cxedt_Senha->setFocus();
    cxedt_UsuCodigo->setText(LeIni(u"ULTIMO_LOGIN"_s, u"USUCODIGO"_s, QString()));
    // A refused remembered code keeps its text but no accepted code, so OK checks it again through
    // acertaUsuario.
    if (!cxedt_UsuCodigo->text().isEmpty() && m_checa->ChecaUsuario(cxedt_UsuCodigo->text())) {
        // The raw ini text, not UserCodigo(), is recorded here. It matches the field, so
        // acertaUsuario sees no change.
        m_codigoConferido = cxedt_UsuCodigo->text();
        preencheEmpresas();
        cxedt_Usuario->setText(m_checa->UserNome());
        cxedt_Empresa_Codigo->setText(LeIni(u"ULTIMO_LOGIN"_s, u"EMPRESA"_s, QString()));
        cxCbEmpresas->setCurrentIndex(m_combo->Values().indexOf(cxedt_Empresa_Codigo->text()));
        // A remembered company outside the user's list stays shown, unchosen.
        if (cxedt_Empresa_Codigo->text().isEmpty()) {
            escolheUnicaEmpresa();
        }
        // PastaInventario is read only when the remembered user is accepted.
        PastaInventario = LeIni(u"ULTIMO_LOGIN"_s, u"INVENTARIO"_s, QString());
    }
}

bool TfrmLogin::eventFilter(QObject* watched, QEvent* event)
{
    // Focus-out checks the code unless focus went to Sair, so quitting needs no valid user.
    if (watched == cxedt_UsuCodigo && event->type() == QEvent::FocusOut) {
        const auto motivo = static_cast<QFocusEvent*>(event)->reason();
        // A message box or the company list taking the window's focus is not leaving the field.
        if (QApplication::focusWidget() != btnSair && motivo != Qt::ActiveWindowFocusReason
            && motivo != Qt::PopupFocusReason) {
            saiDoUsuario();
        }
    } else if (watched == cxedt_Senha && event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            btnOkClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmLogin::saiDoUsuario()
{
    // An emptied code drops the accepted code and the name without a message; acertaUsuario
    // reports the empty field when OK is pressed.
    if (cxedt_UsuCodigo->text().isEmpty()) {
        m_codigoConferido.clear();
        cxedt_Usuario->clear();
        return;
    }
    // Cleared before the check so a refusal leaves no accepted code.
    m_codigoConferido.clear();
    if (m_checa->ChecaUsuario(cxedt_UsuCodigo->text())) {
        cxedt_Usuario->setText(m_checa->UserNome());
        // The field takes UserCodigo's form of the code, and m_codigoConferido takes the same
        // text, so acertaUsuario finds them equal.
        cxedt_UsuCodigo->setText(m_checa->UserCodigo());
        m_codigoConferido = cxedt_UsuCodigo->text();
        preencheEmpresas();
        if (!m_combo->Values().isEmpty()) {
            // The company typed or remembered stays when the user may work for it.
            m_combo->setIndexItem(int(m_combo->Values().indexOf(cxedt_Empresa_Codigo->text().trimmed())));
            cxedt_Empresa_Codigo->setText(m_combo->Value());
            escolheUnicaEmpresa();
        }
    } else {
        // On refusal both fields are emptied and the code field gets the focus again.
        cxedt_UsuCodigo->clear();
        cxedt_Usuario->clear();
        ui::focaSelecionando(cxedt_UsuCodigo);
    }
}

bool TfrmLogin::acertaUsuario()
{
    if (cxedt_UsuCodigo->text().isEmpty()) {
        m_codigoConferido.clear();
        cxedt_Usuario->clear();
        kit::TMensagens::MSG_Erro(u"Informe o Usuário !"_s);
        ui::focaSelecionando(cxedt_UsuCodigo);
        return false;
    }
    // A code changed since the last check is checked now, through the same path as leaving the
    // field.
    if (cxedt_UsuCodigo->text() != m_codigoConferido) {
        saiDoUsuario();
    }
    // True only when the field still shows the code last accepted. For example, "12" typed after
    // another code was accepted is checked again here and passes only if that check succeeds.
    return !m_codigoConferido.isEmpty() && cxedt_UsuCodigo->text() == m_codigoConferido;
}

void TfrmLogin::escolheUnicaEmpresa()
{
    // A user who may work for one company only has it chosen at once.
    if (m_combo->Values().size() == 1 && cxCbEmpresas->currentIndex() < 0) {
        m_combo->setIndexItem(0);
        cxedt_Empresa_Codigo->setText(m_combo->Value());
    }
}

// The index from activated is not used; Value() reads the current item's code.
void TfrmLogin::escolheEmpresa(int)
{
    cxedt_Empresa_Codigo->setText(m_combo->Value());
}

void TfrmLogin::btnOkClick()
{
    try {
        // However OK is pressed (Alt+O from the user code included), a code typed since the last
        // check is checked first, so the session is always the user shown.
        if (!acertaUsuario()) {
            return;
        }
        // Trimmed, so blanks around a typed code do not fail the company test.
        const QString empresa = cxedt_Empresa_Codigo->text().trimmed();
        if (empresa.isEmpty()) {
            // The keyboard goes to the company list: the window gives it back, when the message
            // closes, to the control that had it when the message opened.
            cxCbEmpresas->setFocus();
            kit::TMensagens::MSG_Erro(u"Informe a Empresa !"_s);
            cxCbEmpresas->setFocus();
            return;
        }
        // Tested before the password so the focus can return to the company code. ChecaSenha would
        // refuse the same company in login mode anyway.
        if (!m_checa->EmpresaPermitida(empresa)) {
            kit::TMensagens::MSG_Erro(u"Usuário não autorizado para a empresa "_s + empresa + u" !"_s);
            ui::focaSelecionando(cxedt_Empresa_Codigo);
            return;
        }
        // Loaded before the password check. A company without parameters throws
        // ESemParametrosEmpresa, which is handled below.
        DM_Cupom->CarregaParametrosEmpresa(empresa);
        // A copy of Sys taken before ChecaSenha writes to it; it is restored if Grava_Log fails.
        const TSys antes = Sys;
        if (!m_checa->ChecaSenha(cxedt_Senha->text(), empresa)) {
            ui::focaSelecionando(cxedt_Senha);
            return;
        }
        // The code is stored in UserCodigo's form, which showEvent reads back. USUARIO is written
        // here but not read in this file.
        GravaIni(u"ULTIMO_LOGIN"_s, u"USUCODIGO"_s, m_checa->UserCodigo());
        GravaIni(u"ULTIMO_LOGIN"_s, u"USUARIO"_s, m_checa->UserNome());
        GravaIni(u"ULTIMO_LOGIN"_s, u"EMPRESA"_s, empresa);
        Sys.Nome_Usuario += u" - SARVEL"_s;
        Sys.Login = TDM_Cupom::RetNomeUsuario();
        // The station becomes "\\" + station + "->" + login; for example, station CAIXA1 with
        // login op gives \\CAIXA1->op.
        Sys.Estacao = u"\\\\"_s + Sys.Estacao + u"->"_s + Sys.Login;
        Sys.NConexao = 1;
        if (!DM_Cupom->Grava_Log()) {
            // No connection row of its own: the session does not start.
            Sys = antes;
            ui::focaSelecionando(cxedt_Senha);
            return;
        }
        accept();
    } catch (const ESemParametrosEmpresa& e) {
        // The company's own failure, not the connection's: its message alone.
        kit::TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
        ui::focaSelecionando(cxedt_Empresa_Codigo);
    } catch (const db::DbError& e) {
        // Engine errors show FalhaLogin, which ends in a line break, before the engine's own
        // message; the dialog stays open.
        kit::TMensagens::MSG_Erro(FalhaLogin + e.message());
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(FalhaLogin + QString::fromUtf8(e.what()));
    }
}

} // namespace sarvel
