#include "kit/U_CPP013.h"

#include "kit/Programa.h"
#include "platform/ui/SelecaoAoEntrar.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kit {

namespace {

FabricaChecaUsuario& fabrica()
{
    static FabricaChecaUsuario atual;
    return atual;
}

constexpr int kModalIgnore = 5;
constexpr int kModalCancel = 2;
constexpr int kModalOk = 1;

} // namespace

void TFUsuarios::defineFabrica(FabricaChecaUsuario nova)
{
    fabrica() = std::move(nova);
}

TFUsuarios::TFUsuarios(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FUsuarios"));
    setWindowTitle(QStringLiteral("Controle de Usuários"));
    setStyleSheet(QStringLiteral(
        "QDialog#FUsuarios { background: #dfe9f5; }"
        "QLabel { color: #15325c; }"
        "QLineEdit { border: 1px solid #8db2e3; padding: 2px; background: white; }"
        "QLineEdit:disabled { background: #eef3fa; color: #15325c; }"
        "QPushButton { min-width: 75px; min-height: 23px; }"));

    m_edtCodigo = new QLineEdit(this);
    m_edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
    m_edtCodigo->setMaxLength(4);
    m_edtCodigo->setFixedWidth(60);
    m_edtNome = new QLineEdit(this);
    m_edtNome->setObjectName(QStringLiteral("EdtNome"));
    m_edtNome->setEnabled(false);
    m_edtSenha = new QLineEdit(this);
    m_edtSenha->setObjectName(QStringLiteral("edtSenha"));
    m_edtSenha->setMaxLength(6);
    m_edtSenha->setEchoMode(QLineEdit::Password);
    m_edtSenha->setFixedWidth(90);
    m_btnOk = new QPushButton(QStringLiteral("&OK"), this);
    m_btnOk->setObjectName(QStringLiteral("cxBtnOk"));
    m_btnOk->setAutoDefault(false);
    m_btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    m_btnCancelar->setObjectName(QStringLiteral("cxBtnCancelar"));
    m_btnCancelar->setAutoDefault(false);

    auto* campos = new QFormLayout;
    auto* linhaCodigo = new QHBoxLayout;
    linhaCodigo->addWidget(m_edtCodigo);
    linhaCodigo->addWidget(m_edtNome, 1);
    campos->addRow(QStringLiteral("Usuário:"), linhaCodigo);
    campos->addRow(QStringLiteral("Senha:"), m_edtSenha);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_btnOk);
    botoes->addWidget(m_btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addLayout(botoes);
    setFixedWidth(360);

    m_edtCodigo->installEventFilter(this);
    m_edtSenha->installEventFilter(this);
    m_btnOk->installEventFilter(this);
    m_btnCancelar->installEventFilter(this);
    ui::instalaSelecaoAoEntrar();
    connect(m_btnOk, &QPushButton::clicked, this, &TFUsuarios::cxBtnOkClick);
    connect(m_btnCancelar, &QPushButton::clicked, this, [this] { done(kModalCancel); });
}

TFUsuarios::~TFUsuarios() = default;

void TFUsuarios::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_checa) {
        m_checa = fabrica() ? fabrica()() : nullptr;
        if (m_checa) {
            m_checa->setChecaSupervisor(true);
        }
        m_edtCodigo->clear();
        m_edtNome->clear();
        m_edtSenha->clear();
        // Centred on the main form (Sarvel) or on the desktop (Quintor), as the profile says.
        QWidget* centro = perfil().usuariosNaJanelaAtiva ? QApplication::activeWindow() : nullptr;
        const QRect area = centro != nullptr && centro != this ? centro->frameGeometry()
                                                               : (screen() ? screen()->availableGeometry() : QRect());
        if (area.isValid()) {
            move(area.center() - rect().center());
        }
        m_edtCodigo->setFocus(Qt::OtherFocusReason);
    }
}

void TFUsuarios::done(int resultado)
{
    if (resultado == kModalIgnore) {
        return;
    }
    m_checa.reset();
    QDialog::done(resultado);
}

void TFUsuarios::saiDoCodigo()
{
    if (m_checandoCodigo) {
        return;
    }
    m_checandoCodigo = true;
    QString codigo = m_edtCodigo->text();
    if (codigo.size() < 4) {
        codigo = codigo.rightJustified(4, QLatin1Char('0'));
    }
    m_edtCodigo->setText(codigo);
    if (m_checa && m_checa->checaUsuario(codigo)) {
        m_edtNome->setText(m_checa->userNome());
        if (QApplication::focusWidget() != m_edtSenha) {
            m_edtSenha->setFocus(Qt::OtherFocusReason);
        }
    } else {
        m_edtNome->clear();
        ui::focaSelecionando(m_edtCodigo);
    }
    m_checandoCodigo = false;
}

void TFUsuarios::cxBtnOkClick()
{
    if (m_checa && m_checa->checaSenha(m_edtSenha->text(), QString())) {
        done(kModalOk);
        return;
    }
    ui::focaSelecionando(m_edtSenha);
}

bool TFUsuarios::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edtCodigo && event->type() == QEvent::FocusOut) {
        QWidget* destino = QApplication::focusWidget();
        const auto motivo = static_cast<QFocusEvent*>(event)->reason();
        // Leaving for "&Cancelar", or the dialog losing the window focus, is not leaving the field.
        if (destino != m_btnCancelar && destino != nullptr && destino->window() == this
            && motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason && isVisible()) {
            saiDoCodigo();
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress && (watched == m_btnOk || watched == m_btnCancelar)) {
        // Enter on a focused button presses it (the dialog has no default button).
        auto* tecla = static_cast<QKeyEvent*>(event);
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
            && (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            static_cast<QPushButton*>(watched)->click();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && (watched == m_edtCodigo || watched == m_edtSenha)) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            if (watched == m_edtCodigo) {
                m_edtSenha->setFocus(Qt::TabFocusReason);
            } else {
                m_btnOk->setFocus(Qt::TabFocusReason);
            }
            return true;
        }
        if (tecla->key() == Qt::Key_Escape) {
            if (watched == m_edtCodigo) {
                done(kModalCancel);
            } else {
                m_edtCodigo->setFocus(Qt::BacktabFocusReason);
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kit
