#include "quintor/core/ULogin.h"

#include "kit/TComboBoxTolm.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/FbConnection.h"
#include "platform/os/Paths.h"
#include "platform/ui/SelecaoAoEntrar.h"
#include "quintor/core/TChecaUsuario.h"
#include "quintor/core/TDados.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/core/U_CPR001.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace quintor {

TfrmLogin::TfrmLogin(QWidget* parent)
    : QDialog(parent)
    , m_empresaCodigo(new QLineEdit(this))
    , m_cbEmpresas(new QComboBox(this))
    , m_usuCodigo(new QLineEdit(this))
    , m_usuario(new QLineEdit(this))
    , m_senha(new QLineEdit(this))
    , m_btnOk(new QPushButton(QStringLiteral("&Ok"), this))
    , m_btnSair(new QPushButton(QStringLiteral("&Sair"), this))
    , m_btnApaga(new QPushButton(QStringLiteral("..."), this))
    , m_timer(new QTimer(this))
    , m_checa(std::make_unique<TChecaUsuario>())
    , m_combo(std::make_unique<kit::TComboBoxTolm>(m_cbEmpresas))
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login do Sistema"));
    m_checa->setGravaSysUsuario(true);

    m_empresaCodigo->setObjectName(QStringLiteral("cxedt_Empresa_Codigo"));
    m_empresaCodigo->setReadOnly(true);
    m_empresaCodigo->setMaxLength(4);
    m_empresaCodigo->setFixedWidth(60);
    m_cbEmpresas->setObjectName(QStringLiteral("cxCbEmpresas"));
    m_usuCodigo->setObjectName(QStringLiteral("cxedt_UsuCodigo"));
    m_usuCodigo->setMaxLength(4);
    m_usuCodigo->setFixedWidth(60);
    m_usuario->setObjectName(QStringLiteral("cxedt_Usuario"));
    m_usuario->setReadOnly(true);
    m_usuario->setFocusPolicy(Qt::NoFocus);
    m_empresaCodigo->setFocusPolicy(Qt::NoFocus);
    m_senha->setObjectName(QStringLiteral("cxedt_Senha"));
    m_senha->setEchoMode(QLineEdit::Password);
    m_senha->setMaxLength(6);
    m_btnApaga->setObjectName(QStringLiteral("btnApagaParametros"));
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_btnApaga->setToolTip(QStringLiteral("Apagar os parâmetros para nova importação"));
    m_btnApaga->setFlat(true);

    auto* cadeado = new QLabel(this);
    const QString imagem = os::programPath(u"Imagens/Lock.png");
    if (QFileInfo::exists(imagem)) {
        cadeado->setPixmap(QPixmap(imagem).scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        cadeado->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    }
    cadeado->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    cadeado->setFixedWidth(80);

    auto* formulario = new QFormLayout;
    auto* linhaEmpresa = new QHBoxLayout;
    linhaEmpresa->addWidget(m_empresaCodigo);
    linhaEmpresa->addWidget(m_cbEmpresas, 1);
    formulario->addRow(QStringLiteral("Empresa:"), linhaEmpresa);
    auto* linhaUsuario = new QHBoxLayout;
    linhaUsuario->addWidget(m_usuCodigo);
    linhaUsuario->addWidget(m_usuario, 1);
    formulario->addRow(QStringLiteral("Usuário:"), linhaUsuario);
    formulario->addRow(QStringLiteral("Senha:"), m_senha);

    auto* corpo = new QHBoxLayout;
    corpo->addWidget(cadeado);
    corpo->addLayout(formulario, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_btnOk);
    botoes->addWidget(m_btnSair);
    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    status->addPermanentWidget(m_btnApaga);
    status->showMessage(QStringLiteral("Quintor ") + VersaoSistema());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(corpo);
    layout->addLayout(botoes);
    layout->addWidget(status);
    layout->setContentsMargins(12, 12, 12, 0);
    resize(460, sizeHint().height());

    m_btnOk->setAutoDefault(false);
    m_btnSair->setAutoDefault(false);
    setTabOrder(m_cbEmpresas, m_usuCodigo);
    setTabOrder(m_usuCodigo, m_senha);
    setTabOrder(m_senha, m_btnOk);
    setTabOrder(m_btnOk, m_btnSair);

    m_timer->setSingleShot(true);
    m_timer->setInterval(500);
    connect(m_timer, &QTimer::timeout, this, &QDialog::reject);
    connect(m_btnOk, &QPushButton::clicked, this, &TfrmLogin::cxBtnOkClick);
    connect(m_btnSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_btnApaga, &QPushButton::clicked, this, &TfrmLogin::apagaParametros);
    connect(m_cbEmpresas, &QComboBox::currentIndexChanged, this, [this]() { m_empresaCodigo->setText(m_combo->Value()); });
    ui::instalaSelecaoAoEntrar();
    m_usuCodigo->installEventFilter(this);
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>()) {
        w->installEventFilter(this);
    }
}

TfrmLogin::~TfrmLogin() = default;

void TfrmLogin::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_verificado) {
        return;
    }
    m_verificado = true;
    if (!VerificaParametros()) {
        return;
    }
    const QString codigo = LeIni(QStringLiteral("ULTIMO_LOGIN"), QStringLiteral("USUCODIGO"));
    // The first login of a station starts on the user code; later ones on the password.
    (codigo.isEmpty() ? m_usuCodigo : m_senha)->setFocus();
    m_usuCodigo->setText(codigo);
    if (!codigo.isEmpty() && m_checa->ChecaUsuario(codigo)) {
        m_codigoConferido = codigo;
        preencheEmpresas();
        m_usuario->setText(m_checa->UserNome());
        const QString empresa = LeIni(QStringLiteral("ULTIMO_LOGIN"), QStringLiteral("EMPRESA"));
        m_combo->setIndexItem(int(m_combo->Values().indexOf(empresa)));
        m_empresaCodigo->setText(empresa);
        // A user who may work for one company only has it chosen at once, when no company is
        // remembered (a remembered one outside the list stays shown, unchosen).
        if (empresa.isEmpty() && m_combo->Values().size() == 1) {
            m_combo->setIndexItem(0);
            m_empresaCodigo->setText(m_combo->Value());
        }
    }
}

namespace {
std::function<void(QWidget*)>& importadorDados()
{
    static std::function<void(QWidget*)> f;
    return f;
}
} // namespace

void defineImportadorDados(std::function<void(QWidget*)> importador)
{
    importadorDados() = std::move(importador);
}

bool TfrmLogin::VerificaParametros()
{
    for (;;) {
        {
            TDados dados(QStringLiteral("SELECT VEN_P_QUIWIN.* FROM VEN_P_QUIWIN"));
            const db::Query& q = dados.GetDados();
            if (q.isActive() && !q.isEmpty()) {
                return true;
            }
        }
        if (!kit::TMensagens::MSG_Conf_Geral(QStringLiteral("O sistema ainda não possui registros importa-los agora?"))
            || !importadorDados()) {
            m_timer->start();
            return false;
        }
        importadorDados()(this);
    }
}

void TfrmLogin::preencheEmpresas()
{
    m_combo->Clear();
    m_combo->setItems(m_checa->ListaEmp_Itens());
    m_combo->setValues(m_checa->ListaEmp_Values());
    m_combo->setIndexItem(-1);
}

void TfrmLogin::saiDoUsuario()
{
    if (m_checando) {
        return;
    }
    m_checando = true;
    m_codigoConferido.clear();
    if (m_checa->ChecaUsuario(m_usuCodigo->text())) {
        m_usuario->setText(m_checa->UserNome());
        m_usuCodigo->setText(m_checa->UserCodigo());
        m_codigoConferido = m_usuCodigo->text();
        const QString empresa = m_empresaCodigo->text();
        preencheEmpresas();
        if (!m_combo->Values().isEmpty()) {
            // The company chosen or remembered stays when the user may work for it; otherwise
            // the first of the user's companies.
            const int indice = int(m_combo->Values().indexOf(empresa));
            m_combo->setIndexItem(indice >= 0 ? indice : 0);
            m_empresaCodigo->setText(m_combo->Value());
        }
    } else {
        m_usuario->clear();
        m_usuCodigo->clear();
        ui::focaSelecionando(m_usuCodigo);
    }
    m_checando = false;
}

void TfrmLogin::cxBtnOkClick()
{
    try {
        // However OK is pressed (Alt+O from the user code included), a code typed since the last
        // check is checked first, so the session is always the user shown.
        if (m_usuCodigo->text().trimmed().isEmpty()) {
            m_codigoConferido.clear();
            m_usuario->clear();
            kit::TMensagens::MSG_Erro(QStringLiteral("Informe o Usuário !"));
            ui::focaSelecionando(m_usuCodigo);
            return;
        }
        if (m_usuCodigo->text() != m_codigoConferido)
            saiDoUsuario();
        if (m_codigoConferido.isEmpty() || m_usuCodigo->text() != m_codigoConferido)
            return;
        const QString empresa = m_empresaCodigo->text();
        if (empresa.isEmpty()) {
            // The keyboard goes to the company list: the window gives it back, when the message
            // closes, to the control that had it when the message opened.
            m_cbEmpresas->setFocus();
            kit::TMensagens::MSG_Erro(QStringLiteral("Informe a Empresa !"));
            m_cbEmpresas->setFocus();
            return;
        }
        if (!m_checa->ListaEmp_Values().contains(empresa)) {
            kit::TMensagens::MSG_Erro(QStringLiteral("Empresa não permitida para este usuário !"));
            return;
        }
        auto rs = TDados::conexao().select(
            QStringLiteral("SELECT VEN_P_QUIWIN.CODIGO_EMPRESA FROM VEN_P_QUIWIN WHERE (VEN_P_QUIWIN.CODIGO_EMPRESA = :pEmpresa)"),
            {{QStringLiteral("pEmpresa"), empresa}});
        if (!rs->next()) {
            kit::TMensagens::MSG_Erro(QStringLiteral("Não foram encontrados parametros para essa empresa, \r\nEntre em contato com o supervisor !"));
            return;
        }
        rs.reset();
        Sys().Cod_Empresa = empresa;
        if (!DM_Cupom() || !DM_Cupom()->CarregaParametros()) {
            return;
        }
        if (m_checa->ChecaSenha(m_senha->text(), empresa)) {
            GravaIni(QStringLiteral("ULTIMO_LOGIN"), QStringLiteral("USUCODIGO"), m_usuCodigo->text());
            GravaIni(QStringLiteral("ULTIMO_LOGIN"), QStringLiteral("USUARIO"), m_usuario->text());
            GravaIni(QStringLiteral("ULTIMO_LOGIN"), QStringLiteral("EMPRESA"), empresa);
            accept();
        } else {
            ui::focaSelecionando(m_senha);
        }
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(QStringLiteral("Não foi possível entrar: confira a conexão com o banco de dados e tente "
                                                 "de novo.\n")
                                  + mensagemDe(e));
    }
}

void TfrmLogin::apagaParametros()
{
    if (kit::TMensagens::MSG_Conf_Geral(QStringLiteral("Atenção\r\nSe executar essa operação será necessário fazer nova importação\r\n\r\nDeseja continuar?"))) {
        TDados::SetComando(QStringLiteral("Delete from VEN_P_QUIWIN"));
        m_verificado = true;
        VerificaParametros();
    }
}

bool TfrmLogin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_usuCodigo && event->type() == QEvent::FocusOut) {
        const auto motivo = static_cast<QFocusEvent*>(event)->reason();
        // A message box or the company list taking the window's focus is not leaving the field.
        if (QApplication::focusWidget() != m_btnSair && !m_btnSair->underMouse() && isVisible()
            && motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            saiDoUsuario();
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            if (m_senha->hasFocus()) {
                cxBtnOkClick();
            } else if (m_btnSair->hasFocus()) {
                reject();
            } else if (m_btnOk->hasFocus()) {
                cxBtnOkClick();
            } else {
                focusNextChild();
            }
            return true;
        }
        if (tecla->key() == Qt::Key_Escape) {
            focusPreviousChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace quintor
