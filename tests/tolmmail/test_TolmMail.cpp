// The mail sender against the test's own SMTP server on 127.0.0.1 (aiosmtpd with STARTTLS on a
// certificate made here, AUTH required): recipient, subject, the PDF's bytes; and its refusals.
#include "tolmmail/core/TolmMail.h"

#include "platform/mail/Smtp.h"
#include "platform/os/IniFile.h"
#include "platform/os/Paths.h"
#include "platform/ui/ModalRunner.h"
#include "support/CofreDeTeste.h"
#include "support/TempDir.h"

#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTcpServer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tolmmail;

namespace {

// The interpreter that runs the SMTP sink; sobe first asks it to import aiosmtpd and skips the
// test when that fails.
const char* const Python = "/usr/bin/python3";

// Drive X in the test's folder: X:\Sistemas\VENDAS\MAILSWIN.ini and the document beside a program
// folder of its own.
class TolmMailTest : public ::testing::Test
{
protected:
    // Each test gets its own drive map and program folder inside m_dir, so drive X and the
    // document path resolve there; the password is forgotten and the modal records cleared so that
    // a test sees only its own dialogs and boxes.
    void SetUp() override
    {
        os::setDriveMapFolder(m_dir.path() + u"/drives"_s);
        os::setProgramFolder(m_dir.path() + u"/programa"_s);
        QDir().mkpath(m_dir.path() + u"/drives/X/Sistemas/VENDAS"_s);
        QDir().mkpath(m_dir.path() + u"/programa"_s);
        // A small but non-trivial body (header, 3000 filler bytes, EOF marker); the first test
        // checks the attachment's SHA-256 against exactly these bytes.
        m_pdf = QByteArray("%PDF-1.4\n% romaneio de teste\n") + QByteArray(3000, 'x') + QByteArray("\n%%EOF\n");
        // The send deletes the document it was given, so tests that send again call escrevePdf
        // before each later send.
        escrevePdf();
        SenhaMail::esquece();
        ui::ModalRunner::clearRecords();
    }

    // Writes m_pdf as programa/RO_0001L.pdf; argumentos names the document without the ".pdf", as
    // the program is called.
    void escrevePdf()
    {
        QFile f(m_dir.path() + u"/programa/RO_0001L.pdf"_s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(m_pdf);
        f.close();
    }

    // The passwords the sink was offered, in order.
    QStringList senhasTentadas() const
    {
        QFile f(m_saida + u"/senhas.txt"_s);
        // No file means no login reached the sink: the certificate cases rely on this empty list.
        if (!f.open(QIODevice::ReadOnly)) {
            return {};
        }
        // SkipEmptyParts drops the empty piece after the final newline, so two logins give exactly
        // two entries.
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    // The sink is killed when still running, and the CA and folder settings are reset because they
    // outlive the fixture, while m_dir's folder is removed with it.
    void TearDown() override
    {
        if (m_sink.state() != QProcess::NotRunning) {
            m_sink.kill();
            m_sink.waitForFinished(5000);
        }
        mail::EnviaSmtp::defineCaExtra(QString());
        SenhaMail::esquece();
        os::setDriveMapFolder({});
        os::setProgramFolder({});
    }

    // MAILSWIN.ini at the place the second argument names (X:\Sistemas\VENDAS\MAILSWIN maps to
    // drives/X/...); TLS on and SSL off make the sender use STARTTLS on the sink's plain port. The
    // stored-password key the tests use, "vendas@localhost", matches this User and Host.
    void mailswin(int porta, const QString& assunto = u"Romaneio - Ferragens Boa Vista"_s)
    {
        os::IniFile ini(m_dir.path() + u"/drives/X/Sistemas/VENDAS/MAILSWIN.ini"_s);
        ini.writeString(u"EMAIL", u"Host", u"localhost");
        ini.writeString(u"EMAIL", u"Port", QString::number(porta));
        ini.writeString(u"EMAIL", u"User", u"vendas");
        ini.writeString(u"EMAIL", u"From", u"vendas@boavista.example");
        ini.writeString(u"EMAIL", u"FromName", u"Ferragens Boa Vista");
        ini.writeString(u"EMAIL", u"TLS", u"True");
        ini.writeString(u"EMAIL", u"SSL", u"False");
        ini.writeString(u"EMAIL", u"Subject", assunto);
    }

    // Four arguments: drive letter, the ini in the programs' drive form without extension, the
    // recipient, and the document without ".pdf". RecusasAntesDeConectar shows that three give the
    // usage message.
    QStringList argumentos(const QString& email = u"compras@costa.example"_s) const
    {
        return {u"X"_s, u"X:\\Sistemas\\VENDAS\\MAILSWIN"_s, email, m_dir.path() + u"/programa/RO_0001L"_s};
    }

    // Output is merged only so that the pipe never fills; the caller sees just the exit code,
    // after up to 60 s.
    static int openssl(const QStringList& args)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(u"openssl"_s, args);
        p.waitForFinished(60000);
        return p.exitCode();
    }

    // Port 0 lets the system pick a free port; the listener closes when s goes out of scope,
    // leaving the port for the sink (or, in the refusal tests, for nobody).
    static int portaLivre()
    {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        return s.serverPort();
    }

    // The sink with STARTTLS, user "vendas" and its password.
    void sobe(int porta)
    {
        // GTEST_SKIP here only returns from sobe, so every caller checks IsSkipped() before going
        // on.
        if (QProcess::execute(QString::fromLatin1(Python), {u"-c"_s, u"import aiosmtpd"_s}) != 0) {
            GTEST_SKIP() << "python3-aiosmtpd ausente";
        }
        const QString p = m_dir.path();
        m_saida = p + u"/sink"_s;
        QDir().mkpath(m_saida);
        const QString ca = p + u"/ca"_s;
        // A throwaway self-signed authority, unencrypted key (-nodes), valid two days: enough for
        // one run.
        ASSERT_EQ(openssl({u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-keyout"_s, ca + u".key"_s,
                           u"-out"_s, ca + u".pem"_s, u"-days"_s, u"2"_s, u"-subj"_s, u"/CN=Teste CA"_s}),
                  0);
        const QString srv = p + u"/srv"_s;
        // The server's key and signing request, named for localhost as MAILSWIN's Host is.
        ASSERT_EQ(openssl({u"req"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-keyout"_s, srv + u".key"_s, u"-out"_s,
                           srv + u".csr"_s, u"-subj"_s, u"/CN=localhost"_s}),
                  0);
        QFile ext(p + u"/ext.cnf"_s);
        ASSERT_TRUE(ext.open(QIODevice::WriteOnly));
        ext.write("subjectAltName=DNS:localhost,IP:127.0.0.1\n");
        ext.close();
        ASSERT_EQ(openssl({u"x509"_s, u"-req"_s, u"-in"_s, srv + u".csr"_s, u"-CA"_s, ca + u".pem"_s, u"-CAkey"_s,
                           ca + u".key"_s, u"-CAcreateserial"_s, u"-out"_s, srv + u".pem"_s, u"-days"_s, u"2"_s,
                           u"-extfile"_s, p + u"/ext.cnf"_s}),
                  0);
        // The sender trusts this authority besides the system's; TearDown sets it back to empty,
        // and CertificadoAdicionalDoMailswin clears it at once to test CAExtra alone.
        mail::EnviaSmtp::defineCaExtra(ca + u".pem"_s);
        // TOLM_SOURCE_DIR is set by the test main when empty, so the script is found under ctest
        // and when run by hand.
        const QString script = qEnvironmentVariable("TOLM_SOURCE_DIR") + u"/tests/quintor/exchange/sink_smtp.py"_s;
        // The sink's arguments: port, output folder, certificate, key, and the one user and
        // password it accepts.
        m_sink.start(QString::fromLatin1(Python), {script, QString::number(porta), m_saida, srv + u".pem"_s, srv + u".key"_s,
                                                   u"vendas"_s, u"s3nh@ da loja"_s});
        ASSERT_TRUE(m_sink.waitForStarted(10000));
        QElapsedTimer t;
        t.start();
        // The sink prints PRONTO once it listens; the loop polls in 500 ms steps and fails after
        // 30 s, showing the sink's stderr.
        while (!m_sink.readAllStandardOutput().contains("PRONTO")) {
            ASSERT_LT(t.elapsed(), 30000) << m_sink.readAllStandardError().toStdString();
            m_sink.waitForReadyRead(500);
        }
    }

    // The sink writes the n-th received message to n.json; a missing file gives an empty object,
    // so isEmpty() means "not received".
    QJsonObject recebido(int n = 1) const
    {
        QFile f(m_saida + u"/%1.json"_s.arg(n));
        if (!f.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QJsonDocument::fromJson(f.readAll()).object();
    }

    testsupport::TempDir m_dir;
    QProcess m_sink;
    // Empty until sobe runs; only tests that start the sink read the sink's files.
    QString m_saida;
    QByteArray m_pdf;
};

// First send asks for the password; the second runs with an empty script, so any dialog it opened
// would be an unexpected step.
TEST_F(TolmMailTest, EnviaOPdfAoDestinatarioPerguntandoASenhaUmaVez)
{
    const int porta = portaLivre();
    sobe(porta);
    if (IsSkipped()) {
        return;
    }
    mailswin(porta);
    ui::ModalScript script;
    script.expect(u"frmSenhaEmail"_s).fill(u"edtSenha"_s, u"s3nh@ da loja"_s).press(u"btnOk"_s);
    {
        ui::ScriptScope escopo(script);
        EXPECT_EQ(Executa(argumentos()), 0);
    }
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u'\n').toStdString();
    const QJsonObject m = recebido();
    ASSERT_FALSE(m.isEmpty());
    EXPECT_EQ(m.value(u"para"_s).toArray().first().toString(), u"compras@costa.example"_s);
    EXPECT_EQ(m.value(u"de"_s).toString(), u"vendas@boavista.example"_s);
    EXPECT_EQ(m.value(u"assunto"_s).toString(), u"Romaneio - Ferragens Boa Vista"_s);
    const QJsonArray partes = m.value(u"partes"_s).toArray();
    ASSERT_EQ(partes.size(), 1);
    EXPECT_EQ(partes.first().toObject().value(u"nome"_s).toString(), u"RO_0001L.pdf"_s);
    // The attachment arrived byte for byte: its hash equals the hash of m_pdf.
    EXPECT_EQ(partes.first().toObject().value(u"sha256"_s).toString(),
              QString::fromLatin1(QCryptographicHash::hash(m_pdf, QCryptographicHash::Sha256).toHex()));
    // The document was made for this send: it is gone.
    EXPECT_FALSE(QFile::exists(m_dir.path() + u"/programa/RO_0001L.pdf"_s));
    // The password is kept: a second document goes without asking.
    escrevePdf();
    ui::ModalScript semPergunta;
    {
        ui::ScriptScope escopo(semPergunta);
        EXPECT_EQ(Executa(argumentos(u"outro@costa.example"_s)), 0);
    }
    EXPECT_TRUE(semPergunta.errors().isEmpty()) << semPergunta.errors().join(u'\n').toStdString();
    EXPECT_EQ(recebido(2).value(u"para"_s).toArray().first().toString(), u"outro@costa.example"_s);
}

// A password the server refuses (535) is never kept: the clerk is asked again, and only the
// accepted one is stored. A stored password the server came to refuse is dropped and asked for.
TEST_F(TolmMailTest, SenhaRecusadaNaoFicaGuardadaEPerguntaDeNovo)
{
    // Three rounds on one sink, so the second round's message is 2.json and the third must leave
    // no 3.json.
    const int porta = portaLivre();
    sobe(porta);
    if (IsSkipped()) {
        return;
    }
    mailswin(porta);
    const QString chave = u"vendas@localhost"_s;
    ui::ModalScript script;
    script.expect(u"frmSenhaEmail"_s).fill(u"edtSenha"_s, u"errada"_s).press(u"btnOk"_s);
    script.expect(u"frmSenhaEmail"_s, u"O servidor recusou a senha. Informe a senha novamente."_s)
        .fill(u"edtSenha"_s, u"s3nh@ da loja"_s)
        .press(u"btnOk"_s);
    {
        ui::ScriptScope escopo(script);
        EXPECT_EQ(Executa(argumentos()), 0);
    }
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u'\n').toStdString();
    EXPECT_FALSE(script.hasSteps());
    // The sink saw the wrong password first and the right one second, in that order.
    EXPECT_EQ(senhasTentadas(), (QStringList{u"errada"_s, u"s3nh@ da loja"_s}));
    EXPECT_FALSE(recebido().isEmpty());
    QString guardada;
    ASSERT_TRUE(SenhaMail::le(chave, guardada));
    EXPECT_EQ(guardada, u"s3nh@ da loja"_s);

    // The server's password changed: the stored one is refused, dropped, and the new one asked.
    SenhaMail::grava(chave, u"antiga"_s);
    escrevePdf();
    ui::ModalScript deNovo;
    // The dialog now carries the refusal notice, not the plain prompt.
    deNovo.expect(u"frmSenhaEmail"_s, u"O servidor recusou a senha."_s).fill(u"edtSenha"_s, u"s3nh@ da loja"_s).press(u"btnOk"_s);
    {
        ui::ScriptScope escopo(deNovo);
        EXPECT_EQ(Executa(argumentos(u"outro@costa.example"_s)), 0);
    }
    EXPECT_TRUE(deNovo.errors().isEmpty()) << deNovo.errors().join(u'\n').toStdString();
    EXPECT_FALSE(recebido(2).isEmpty());

    // Refused and then cancelled: nothing is kept, nothing sent, the document gone.
    SenhaMail::esquece();
    escrevePdf();
    ui::ModalScript cancela;
    cancela.expect(u"frmSenhaEmail"_s).fill(u"edtSenha"_s, u"outra errada"_s).press(u"btnOk"_s);
    // The second prompt is cancelled after a refusal: exit code 1 and a box naming the refusal as
    // the reason.
    cancela.expect(u"frmSenhaEmail"_s).press(u"btnCancelar"_s);
    cancela.expect(u"Mensagens"_s, u"Envio cancelado: o servidor recusou a senha do e-mail."_s).press(u"btnOk"_s);
    {
        ui::ScriptScope escopo(cancela);
        EXPECT_EQ(Executa(argumentos()), 1);
    }
    EXPECT_TRUE(cancela.errors().isEmpty()) << cancela.errors().join(u'\n').toStdString();
    // le fails: neither the refused password nor anything else was kept.
    EXPECT_FALSE(SenhaMail::le(chave, guardada));
    EXPECT_TRUE(recebido(3).isEmpty());
    EXPECT_FALSE(QFile::exists(m_dir.path() + u"/programa/RO_0001L.pdf"_s));
}

TEST_F(TolmMailTest, ConexaoRecusadaDaErroEmPortuguesECodigoDeFalha)
{
    // No sink is started, so the connection is refused; the stored password skips the dialog and
    // the send reaches the connection.
    const int porta = portaLivre();   // nobody listens there
    mailswin(porta);
    SenhaMail::grava(u"vendas@localhost"_s, u"qualquer"_s);
    ui::ModalScript script;
    script.expect(u"Mensagens"_s, QString::fromUtf8("Não foi possível enviar o documento para compras@costa.example")).press(u"btnOk"_s);
    {
        ui::ScriptScope escopo(script);
        EXPECT_EQ(Executa(argumentos()), 1);
    }
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u'\n').toStdString();
    // Only Portuguese on screen: the guidance, what happened and the library's code number.
    ASSERT_FALSE(ui::ModalRunner::records().isEmpty());
    const QString caixa = ui::ModalRunner::records().last().text;
    // The box ends with the Portuguese guidance and the code in parentheses; 603 checks no English
    // library text leaked into it.
    EXPECT_TRUE(caixa.endsWith(u"Não foi possível conectar ao servidor de e-mail; nada foi enviado. Confira o servidor e "
                               "a porta nas configurações de e-mail e a conexão com a internet. (conexão recusada ou "
                               "servidor fora do ar, código 7)"_s))
        << caixa.toStdString();
    EXPECT_FALSE(caixa.contains(u"Couldn't"_s)) << caixa.toStdString();
}

// Without a password store the dialog does not promise to keep the password.
TEST_F(TolmMailTest, SemCofreODialogoAvisaQueASenhaNaoFicaGuardada)
{
    // No CofreDeTeste of its own: the SemCofre store the test main installs is in force, so the
    // dialog must show the no-store notice.
    mailswin(portaLivre());
    ui::ModalScript script;
    QString aviso;
    script.expect(u"frmSenhaEmail"_s)
        .run([&](QDialog& d) {
            // The label is read while the dialog is open; if lblCofre were missing aviso stays
            // empty and the final check fails.
            if (auto* l = d.findChild<QLabel*>(u"lblCofre"_s)) {
                aviso = l->text();
            }
        })
        .press(u"btnCancelar"_s);
    script.expect(u"Mensagens"_s, u"Envio cancelado: senha do e-mail não informada."_s).press(u"btnOk"_s);
    {
        ui::ScriptScope escopo(script);
        EXPECT_EQ(Executa(argumentos()), 1);
    }
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u'\n').toStdString();
    EXPECT_EQ(aviso, u"Esta estação não tem cofre de senhas: a senha não fica guardada e será pedida de novo no "
                     "próximo envio."_s);
}

// The firm's own mail server: "CAExtra" in MAILSWIN.ini names a PEM file of authorities trusted
// besides the system's (a drive path as the programs write it). The server's certificate is still
// checked: without the key, or with another authority's file, nothing goes; a file that cannot be
// read or holds no certificate stops the send before any connection.
TEST_F(TolmMailTest, CertificadoAdicionalDoMailswin)
{
    const int porta = portaLivre();
    sobe(porta);
    if (IsSkipped()) {
        return;
    }
    // Drops the authority sobe installed, so only MAILSWIN's CAExtra can make the server trusted.
    mail::EnviaSmtp::defineCaExtra(QString());
    const QString p = m_dir.path();
    // The sink's authority is copied into drive X so the ini can name it in the programs' drive
    // form.
    ASSERT_TRUE(QFile::copy(p + u"/ca.pem"_s, p + u"/drives/X/Sistemas/VENDAS/ca.pem"_s));
    // An unrelated authority and its key: the key file is a PEM with no certificate, used in the
    // "sem certificado" case.
    ASSERT_EQ(openssl({u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-keyout"_s, p + u"/outra.key"_s,
                       u"-out"_s, p + u"/outra.pem"_s, u"-days"_s, u"2"_s, u"-subj"_s, u"/CN=Outra CA"_s}),
              0);
    const struct
    {
        const char* caso;
        QString arquivo;
        // Empty means the send must succeed and no box appears.
        const char* caixa;   // empty: sent
    } casos[] = {
        {"sem a chave", QString(), "O certificado do servidor de e-mail não pôde ser verificado"},
        {"outra autoridade", p + u"/outra.pem"_s, "O certificado do servidor de e-mail não pôde ser verificado"},
        {"arquivo ausente", u"X:\\Sistemas\\VENDAS\\nao_existe.pem"_s, "não pôde ser lido; nada foi enviado"},
        {"sem certificado", p + u"/outra.key"_s, "não contém nenhum certificado no formato PEM"},
        {"a autoridade do servidor", u"X:\\Sistemas\\VENDAS\\ca.pem"_s, ""},
    };
    int enviados = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case counts only its own logins.
        QFile::remove(m_saida + u"/senhas.txt"_s);
        escrevePdf();
        mailswin(porta);
        os::IniFile(p + u"/drives/X/Sistemas/VENDAS/MAILSWIN.ini"_s).writeString(u"EMAIL", u"CAExtra", c.arquivo);
        // A stored password avoids the dialog, so the only box is the certificate error.
        SenhaMail::grava(u"vendas@localhost"_s, u"s3nh@ da loja"_s);
        ui::ModalScript script;
        if (*c.caixa) {
            script.expect(u"Mensagens"_s, QString::fromUtf8(c.caixa)).press(u"btnOk"_s);
        }
        {
            ui::ScriptScope escopo(script);
            EXPECT_EQ(Executa(argumentos()), *c.caixa ? 1 : 0);
        }
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u'\n').toStdString();
        // A refused certificate ends the talk before the login.
        EXPECT_EQ(senhasTentadas(), *c.caixa ? QStringList() : QStringList{u"s3nh@ da loja"_s});
        if (!*c.caixa) {
            ++enviados;
        }
        // Only the last case sends, so 1.json exists only once it has run.
        EXPECT_EQ(recebido(1).isEmpty(), enviados == 0);
    }
}

TEST_F(TolmMailTest, RecusasAntesDeConectar)
{
    struct Caso
    {
        const char* nome;
        QStringList argumentos;
        bool comIni;
        const char* mensagem;
    };
    const QString doc = m_dir.path() + u"/programa/RO_0001L"_s;
    const Caso casos[] = {
        {"sem MAILSWIN.ini", argumentos(), false, "X:\\Sistemas\\VENDAS\\MAILSWIN.ini, configuração e-mail não encontrado !"},
        {"três argumentos", {u"X"_s, u"X:\\Sistemas\\VENDAS\\MAILSWIN"_s, u"a@b.example"_s}, true, "Uso: TolmMail"},
        {"endereço com opção", argumentos(u"-oProxy=x@y.example"_s), true, "Endereço de e-mail inválido"},
        {"endereço com espaço", argumentos(u"a b@y.example"_s), true, "Endereço de e-mail inválido"},
        {"dois endereços", argumentos(u"a@y.example,b@y.example"_s), true, "Endereço de e-mail inválido"},
        {"unidade inválida", {u"XY"_s, u"X:\\Sistemas\\VENDAS\\MAILSWIN"_s, u"a@b.example"_s, doc}, true, "Unidade de dados inválida"},
        {"documento ausente", {u"X"_s, u"X:\\Sistemas\\VENDAS\\MAILSWIN"_s, u"a@b.example"_s, doc + u"X"_s}, true,
         "Documento não encontrado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts without the ini; comIni writes it back when the case needs one.
        QFile::remove(m_dir.path() + u"/drives/X/Sistemas/VENDAS/MAILSWIN.ini"_s);
        if (c.comIni) {
            // Port 25 is never contacted: every case is refused before any connection.
            mailswin(25);
        }
        ui::ModalScript script;
        script.expect(u"Mensagens"_s, QString::fromUtf8(c.mensagem)).press(u"btnOk"_s);
        {
            ui::ScriptScope escopo(script);
            EXPECT_EQ(Executa(c.argumentos), 1);
        }
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u'\n').toStdString();
    }
}

TEST_F(TolmMailTest, SenhaNaoInformadaCancelaOEnvio)
{
    // No sink: cancelling the dialog ends the send before any connection.
    mailswin(25);
    ui::ModalScript script;
    script.expect(u"frmSenhaEmail"_s).press(u"btnCancelar"_s);
    script.expect(u"Mensagens"_s, u"Envio cancelado: senha do e-mail não informada."_s).press(u"btnOk"_s);
    {
        ui::ScriptScope escopo(script);
        EXPECT_EQ(Executa(argumentos()), 1);
    }
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u'\n').toStdString();
}

TEST(TolmMailConfiguracao, LeAsChavesEmWindows1252)
{
    testsupport::TempDir dir;
    QFile f(dir.file(u"MAILSWIN.ini"_s));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Latin bytes in the file (Windows-1252) must read as "São José"; no Port and SSL=True give
    // 465, and no From falls back to User.
    f.write("[EMAIL]\r\nHost=smtp.firma.example\r\nUser=vendas\r\nFromName=Ferragens S\xe3o Jos\xe9\r\nSSL=True\r\n"
            "Subject=Romaneio de venda\r\n");
    f.close();
    Configuracao c;
    QString erro;
    ASSERT_TRUE(LeConfiguracao(dir.file(u"MAILSWIN.ini"_s), c, &erro)) << erro.toStdString();
    EXPECT_EQ(c.deNome, QString::fromUtf8("Ferragens São José"));
    EXPECT_TRUE(c.ssl);
    EXPECT_EQ(c.porta, 465);
    EXPECT_EQ(c.de, u"vendas"_s);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A port that is not a number fails the read with an error beginning "Porta inválida".
    f.write("[EMAIL]\r\nHost=smtp.firma.example\r\nPort=abc\r\nUser=vendas\r\n");
    f.close();
    EXPECT_FALSE(LeConfiguracao(dir.file(u"MAILSWIN.ini"_s), c, &erro));
    EXPECT_TRUE(erro.startsWith(QString::fromUtf8("Porta inválida"))) << erro.toStdString();
}

} // namespace

// A store that does not answer (a prompt left open, cancelled at the end of the wait, or answered
// late): the password is asked, the document goes, and the clerk is told the password was not
// kept (without a second wait on the store); nothing crashes when the late answers come.
TEST_F(TolmMailTest, CofreSemRespostaPerguntaASenhaEDizQueNaoFicouGuardada)
{
    const int porta = portaLivre();
    sobe(porta);
    if (IsSkipped()) {
        return;
    }
    mailswin(porta);
    using Modo = testsupport::CofreDeTeste::Modo;
    int enviados = 0;
    // The three modes where the read goes unanswered in the 0 ms wait: abandoned, abandoned and
    // reporting itself cancelled, and answered late.
    for (const Modo modo : {Modo::Nunca, Modo::Cancela, Modo::Tarde}) {
        SCOPED_TRACE(int(modo));
        // Installed for this round only; its destructor gives back the SemCofre store and the
        // previous wait.
        testsupport::CofreDeTeste cofre(modo);
        // Keyed "servico/chave": the password is in the store, yet it must be asked because the
        // read never answers in time.
        cofre.guardadas.insert(u"TolmMail/vendas@localhost"_s, u"s3nh@ da loja"_s);
        // Clears the password SenhaMail holds from the previous round, so each round must go to
        // the store.
        SenhaMail::esquece();
        escrevePdf();
        ui::ModalScript script;
        script.expect(u"frmSenhaEmail"_s).fill(u"edtSenha"_s, u"s3nh@ da loja"_s).press(u"btnOk"_s);
        script.expect(u"Mensagens"_s, u"O documento foi enviado, mas a senha do e-mail não ficou guardada."_s)
            .press(u"btnOk"_s);
        {
            ui::ScriptScope escopo(script);
            EXPECT_EQ(Executa(argumentos()), 0);
        }
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u'\n').toStdString();
        EXPECT_FALSE(script.hasSteps());
        // Each round sends one more message, so the round's own file is the next number.
        EXPECT_FALSE(recebido(++enviados).isEmpty());
        // Asked once: after the read it left unanswered, the store is not made to wait again.
        EXPECT_EQ(cofre.pedidos, 1);
        // The late answers come after Executa has returned; the DeferredDelete flush lets the
        // answered jobs delete themselves, and neither may crash nor change the stored entry.
        cofre.respondePendentes();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(cofre.guardadas.value(u"TolmMail/vendas@localhost"_s), u"s3nh@ da loja"_s);
    }
}
