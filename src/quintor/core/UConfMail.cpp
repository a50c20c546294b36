#include "quintor/core/UConfMail.h"

#include "kit/RotinasComuns.h"
#include "kit/UMensagensTolm.h"
#include "quintor/core/U_CPR001.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quintor {

namespace {

const QString Servico = QStringLiteral("Quintor");
const QString Chave = QStringLiteral("EMAIL/Pass");
QString g_senhaSessao;
// Read for [EMAIL] Pass when the key is absent (a settings value never holds a NUL).
const QString PassAusente(1, QChar(u'\0'));
bool g_temSenhaSessao = false;
// The last answer of the store (none yet: unknown).
secrets::Resposta g_ultima{secrets::Situacao::SemResposta, {}, {}};

} // namespace

void SenhaEmail::esqueceSessao()
{
    g_senhaSessao.clear();
    g_temSenhaSessao = false;
}

bool SenhaEmail::disponivel()
{
    return g_ultima.conhecida();
}

QString SenhaEmail::situacaoCofre()
{
    return g_ultima.conhecida() ? QString() : g_ultima.descricao();
}

SenhaLida SenhaEmail::le()
{
    const secrets::Resposta r = secrets::SecretStore::le(Servico, Chave);
    g_ultima = r;
    if (r.feito()) {
        return {true, r.segredo, {}};
    }
    // A password typed in this session wins over an older one still in the file.
    if (g_temSenhaSessao) {
        return {true, g_senhaSessao, {}};
    }
    const QString doArquivo = LeIni(QStringLiteral("EMAIL"), QStringLiteral("Pass"), PassAusente);
    if (doArquivo != PassAusente && !doArquivo.isEmpty()) {
        // The file keeps it until the store has confirmed the write.
        QString aviso;
        if (r.situacao == secrets::Situacao::NaoHa) {
            const secrets::Resposta gravada = secrets::SecretStore::grava(Servico, Chave, doArquivo);
            if (gravada.feito()) {
                GravaIni(QStringLiteral("EMAIL"), QStringLiteral("Pass"), QString());
            } else if (gravada.situacao != secrets::Situacao::SemCofre) {
                aviso = QStringLiteral("A senha do e-mail continua em Quintor.ini: o cofre de senhas do sistema não a "
                                       "guardou. ")
                        + gravada.descricao();
            }
        }
        return {true, doArquivo, {}, aviso};
    }
    if (!r.conhecida() && r.situacao != secrets::Situacao::SemCofre) {
        return {false, {}, r.descricao()};
    }
    // "Pass" present and empty: the password went to the store once (or was typed there), so a
    // store without it lost it; the built-in one would only be refused by the mail server.
    if (doArquivo != PassAusente) {
        QString motivo = QStringLiteral("A senha do e-mail foi passada para o cofre de senhas do sistema ([EMAIL] Pass "
                                        "vazio em Quintor.ini) e ele não a tem agora.");
        if (r.situacao == secrets::Situacao::SemCofre) {
            motivo += QLatin1Char(' ') + r.descricao();
        }
        return {false, {}, motivo + QStringLiteral(" Informe-a de novo nas configurações de e-mail.")};
    }
    return {true, QStringLiteral("Kol_Dravi_905"), {}};
}

secrets::Resposta SenhaEmail::grava(const QString& senha)
{
    g_senhaSessao = senha;
    g_temSenhaSessao = true;
    g_ultima = secrets::SecretStore::grava(Servico, Chave, senha);
    return g_ultima;
}

QStringList TfrmConfMail::charsets()
{
    static const QStringList nomes = [] {
        QStringList n = {
            QStringLiteral("ISO-8859-1"), QStringLiteral("ISO-8859-2"), QStringLiteral("ISO-8859-3"), QStringLiteral("ISO-8859-4"),
            QStringLiteral("ISO-8859-5"), QStringLiteral("ISO-8859-6"), QStringLiteral("ISO-8859-7"), QStringLiteral("ISO-8859-8"),
            QStringLiteral("ISO-8859-9"), QStringLiteral("ISO-8859-10"), QStringLiteral("ISO-8859-13"), QStringLiteral("ISO-8859-14"),
            QStringLiteral("ISO-8859-15"), QStringLiteral("windows-1250"), QStringLiteral("windows-1251"), QStringLiteral("windows-1252"),
            QStringLiteral("windows-1253"), QStringLiteral("windows-1254"), QStringLiteral("windows-1255"), QStringLiteral("windows-1256"),
            QStringLiteral("windows-1257"), QStringLiteral("windows-1258"), QStringLiteral("KOI8-R"), QStringLiteral("KOI8-U"),
            QStringLiteral("US-ASCII"), QStringLiteral("UTF-7"), QStringLiteral("UTF-7-IMAP"), QStringLiteral("UTF-8"),
            QStringLiteral("UTF-16"), QStringLiteral("UTF-16BE"), QStringLiteral("UTF-16LE"), QStringLiteral("UTF-32"),
            QStringLiteral("UTF-32BE"), QStringLiteral("UTF-32LE"), QStringLiteral("UCS-2"), QStringLiteral("UCS-4"),
            QStringLiteral("Shift_JIS"), QStringLiteral("EUC-JP"), QStringLiteral("ISO-2022-JP"), QStringLiteral("GB2312"),
            QStringLiteral("GBK"), QStringLiteral("GB18030"), QStringLiteral("Big5"), QStringLiteral("Big5-HKSCS"),
            QStringLiteral("EUC-KR"), QStringLiteral("ISO-2022-KR"), QStringLiteral("TIS-620"), QStringLiteral("windows-874"),
            QStringLiteral("CP437"), QStringLiteral("CP737"), QStringLiteral("CP775"), QStringLiteral("CP850"),
            QStringLiteral("CP852"), QStringLiteral("CP855"), QStringLiteral("CP857"), QStringLiteral("CP860"),
            QStringLiteral("CP861"), QStringLiteral("CP862"), QStringLiteral("CP863"), QStringLiteral("CP864"),
            QStringLiteral("CP865"), QStringLiteral("CP866"), QStringLiteral("CP869"), QStringLiteral("CP1125"),
            QStringLiteral("MacRoman"), QStringLiteral("MacCentralEurope"), QStringLiteral("MacIceland"), QStringLiteral("MacCroatian"),
            QStringLiteral("MacRomania"), QStringLiteral("MacCyrillic"), QStringLiteral("MacUkraine"), QStringLiteral("MacGreek"),
            QStringLiteral("MacTurkish"), QStringLiteral("MacHebrew"), QStringLiteral("MacArabic"), QStringLiteral("MacThai"),
            QStringLiteral("HZ-GB-2312"), QStringLiteral("ARMSCII-8"), QStringLiteral("Georgian-Academy"), QStringLiteral("Georgian-PS"),
            QStringLiteral("KOI8-RU"), QStringLiteral("KOI8-T"), QStringLiteral("PT154"), QStringLiteral("RK1048"),
            QStringLiteral("MuleLao-1"), QStringLiteral("CP1133"), QStringLiteral("VISCII"), QStringLiteral("TCVN"),
            QStringLiteral("ISO-IR-166"), QStringLiteral("EUC-TW"), QStringLiteral("ISO-2022-CN"), QStringLiteral("ISO-2022-CN-EXT"),
            QStringLiteral("JOHAB"), QStringLiteral("CP932"), QStringLiteral("CP936"), QStringLiteral("CP949"),
            QStringLiteral("CP950"), QStringLiteral("CP1361"), QStringLiteral("EUC-JISX0213"), QStringLiteral("Shift_JISX0213"),
            QStringLiteral("ISO-2022-JP-1"), QStringLiteral("ISO-2022-JP-2"), QStringLiteral("ISO-2022-JP-3"), QStringLiteral("BIG5-2003"),
            QStringLiteral("ISO-8859-16"), QStringLiteral("C99"), QStringLiteral("JAVA"), QStringLiteral("UTF-16-MIME"),
        };
        return n;
    }();
    return nomes;
}

TfrmConfMail::TfrmConfMail(QWidget* parent)
    : QDialog(parent)
    , m_from(new QLineEdit(this)), m_fromName(new QLineEdit(this)), m_host(new QLineEdit(this)), m_port(new QLineEdit(this))
    , m_user(new QLineEdit(this)), m_password(new QLineEdit(this)), m_mostrar(new QCheckBox(QStringLiteral("Mostrar?"), this))
    , m_tls(new QCheckBox(QStringLiteral("TLS"), this)), m_ssl(new QCheckBox(QStringLiteral("SSL"), this))
    , m_defaultCharset(new QComboBox(this)), m_ideCharset(new QComboBox(this)), m_subject(new QLineEdit(this))
    , m_anexos(new QLineEdit(this)), m_bodyFile(new QLineEdit(this)), m_avisoCofre(new QLabel(this))
{
    setObjectName(QStringLiteral("frmConfMail"));
    setWindowTitle(QStringLiteral("ConfMail"));
    m_from->setObjectName(QStringLiteral("edtFrom"));
    m_fromName->setObjectName(QStringLiteral("edtFromName"));
    m_host->setObjectName(QStringLiteral("edtHost"));
    m_port->setObjectName(QStringLiteral("edtPort"));
    m_user->setObjectName(QStringLiteral("edtUser"));
    m_password->setObjectName(QStringLiteral("edtPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_mostrar->setObjectName(QStringLiteral("chkMostrar"));
    m_tls->setObjectName(QStringLiteral("chkTLS"));
    m_ssl->setObjectName(QStringLiteral("chkSSL"));
    m_defaultCharset->setObjectName(QStringLiteral("cbDefaultCharset"));
    m_ideCharset->setObjectName(QStringLiteral("cbIdeCharset"));
    m_subject->setObjectName(QStringLiteral("edSubject"));
    m_anexos->setObjectName(QStringLiteral("edtAnexos"));
    m_bodyFile->setObjectName(QStringLiteral("edBodyFile"));
    m_defaultCharset->addItems(charsets());
    m_ideCharset->addItems(charsets());
    for (QLineEdit* campo : {m_from, m_fromName, m_host, m_port, m_user, m_subject, m_anexos, m_bodyFile}) {
        kit::CampoDoIni(campo);
    }
    m_avisoCofre->setObjectName(QStringLiteral("lblAvisoCofre"));
    m_avisoCofre->setWordWrap(true);
    m_avisoCofre->setStyleSheet(QStringLiteral("color: #a05000;"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Endereço de email:"), m_from);
    form->addRow(QStringLiteral("Nome:"), m_fromName);
    form->addRow(QStringLiteral("Servidor de saída de emails (SMTP):"), m_host);
    form->addRow(QStringLiteral("Porta:"), m_port);
    form->addRow(QStringLiteral("Nome de Usuário:"), m_user);
    auto* senha = new QHBoxLayout;
    senha->addWidget(m_password, 1);
    senha->addWidget(m_mostrar);
    form->addRow(QStringLiteral("Senha:"), senha);
    auto* seguranca = new QHBoxLayout;
    seguranca->addWidget(m_tls);
    seguranca->addWidget(m_ssl);
    // The box is kept in the settings as it always was, but the sending never goes in the clear:
    // without "SSL" the server must offer STARTTLS. Said beside it, so nobody counts on unticking it.
    auto* avisoTls = new QLabel(QStringLiteral("(o envio sempre exige conexão segura: sem SSL, o servidor deve aceitar STARTTLS)"), this);
    avisoTls->setObjectName(QStringLiteral("lblAvisoTLS"));
    seguranca->addWidget(avisoTls);
    seguranca->addStretch();
    form->addRow(QString(), seguranca);
    form->addRow(QStringLiteral("Default Charset:"), m_defaultCharset);
    form->addRow(QStringLiteral("IDE Charset:"), m_ideCharset);
    form->addRow(QStringLiteral("Assunto:"), m_subject);
    auto arquivo = [this](QLineEdit* edit, bool acrescenta) {
        auto* linha = new QHBoxLayout;
        auto* botao = new QPushButton(QStringLiteral("..."), this);
        botao->setFixedWidth(30);
        linha->addWidget(edit, 1);
        linha->addWidget(botao);
        connect(botao, &QPushButton::clicked, this, [this, edit, acrescenta]() {
            const QString nome = QFileDialog::getOpenFileName(this, QStringLiteral("Seleciona arquivo"));
            if (nome.isEmpty()) {
                return;
            }
            edit->setText(acrescenta && !edit->text().isEmpty() ? edit->text() + QLatin1Char(';') + nome : nome);
        });
        return linha;
    };
    form->addRow(QStringLiteral("Anexos:"), arquivo(m_anexos, true));
    form->addRow(QStringLiteral("Mensagem:"), arquivo(m_bodyFile, false));

    auto* botoes = new QDialogButtonBox(this);
    auto* ok = botoes->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    auto* aplicar = botoes->addButton(QStringLiteral("&Aplicar"), QDialogButtonBox::ApplyRole);
    auto* cancelar = botoes->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    connect(ok, &QPushButton::clicked, this, [this]() {
        grava();
        accept();
    });
    connect(aplicar, &QPushButton::clicked, this, &TfrmConfMail::grava);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_mostrar, &QCheckBox::toggled, this,
            [this](bool mostra) { m_password->setEchoMode(mostra ? QLineEdit::Normal : QLineEdit::Password); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_avisoCofre);
    layout->addWidget(botoes);
    resize(520, 0);
}

void TfrmConfMail::showEvent(QShowEvent* event)
{
    if (!windowTitle().endsWith(QLatin1String(" - Pedidos"))) {
        setWindowTitle(windowTitle() + QStringLiteral(" - Pedidos"));
    }
    carrega();
    QDialog::showEvent(event);
}

void TfrmConfMail::carrega()
{
    auto le = [](const char* chave, const QString& padrao) {
        return LeIni(QStringLiteral("EMAIL"), QString::fromLatin1(chave), padrao);
    };
    auto marcado = [](const QString& v) { return v == QLatin1String("True") || v == QLatin1String("-1"); };
    m_from->setText(le("From", QStringLiteral("pedidos@empresa.com.br")));
    m_fromName->setText(le("FromName", QStringLiteral("Nome")));
    m_host->setText(le("Host", QStringLiteral("smtp.empresa.com.br")));
    m_port->setText(le("Port", QStringLiteral("587")));
    m_user->setText(le("User", QStringLiteral("pedidos@empresa.com.br")));
    const SenhaLida senha = SenhaEmail::le();
    m_senhaConhecida = senha.conhecida;
    m_password->setText(senha.senha);
    m_tls->setChecked(marcado(le("TLS", QStringLiteral("True"))));
    m_ssl->setChecked(marcado(le("SSL", QStringLiteral("False"))));
    m_defaultCharset->setCurrentIndex(le("DefaultCharset", QStringLiteral("27")).toInt());
    m_ideCharset->setCurrentIndex(le("IdeCharset", QStringLiteral("15")).toInt());
    m_subject->setText(le("Subject", QString()));
    m_anexos->setText(le("Attach", QString()));
    m_bodyFile->setText(le("BodyFile", QString()));
    if (!senha.conhecida) {
        m_avisoCofre->setText(QStringLiteral("A senha não pôde ser lida do cofre de senhas do sistema: ") + senha.motivo
                              + QStringLiteral(" Ela continua guardada; digite-a só para trocá-la."));
    } else {
        m_avisoCofre->setText(SenhaEmail::disponivel()
                                  ? QString()
                                  : QStringLiteral("Cofre de senhas do sistema indisponível: a senha vale só até fechar o "
                                                   "programa. ")
                                        + SenhaEmail::situacaoCofre());
    }
}

void TfrmConfMail::grava()
{
    auto grava = [](const char* chave, const QString& valor) {
        GravaIni(QStringLiteral("EMAIL"), QString::fromLatin1(chave), valor);
    };
    grava("From", m_from->text());
    grava("FromName", m_fromName->text());
    grava("Host", m_host->text());
    grava("Port", m_port->text());
    grava("User", m_user->text());
    grava("TLS", m_tls->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
    grava("SSL", m_ssl->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
    grava("DefaultCharset", QString::number(m_defaultCharset->currentIndex()));
    grava("IdeCharset", QString::number(m_ideCharset->currentIndex()));
    grava("Subject", m_subject->text());
    grava("Attach", m_anexos->text());
    grava("BodyFile", m_bodyFile->text());
    // A password that could not be read and was not typed is left as the store keeps it.
    if (!m_senhaConhecida && m_password->text().isEmpty()) {
        return;
    }
    const secrets::Resposta r = SenhaEmail::grava(m_password->text());
    if (!r.feito()) {
        kit::TMensagens::MSG_Atencao(QStringLiteral("Não foi possível guardar a senha no cofre de senhas do sistema.\r\n"
                                                    "Ela será usada apenas até o programa ser fechado.\r\n")
                                     + r.descricao());
        return;
    }
    // Confirmed by the store: a Pass still in Quintor.ini is an older copy, which a later read with no
    // answer from the store would fall back to.
    // Left empty rather than absent: it tells a later read that the password lives in the store.
    if (!LeIni(QStringLiteral("EMAIL"), QStringLiteral("Pass"), PassAusente).isEmpty()) {
        GravaIni(QStringLiteral("EMAIL"), QStringLiteral("Pass"), QString());
    }
    m_senhaConhecida = true;
}

} // namespace quintor
