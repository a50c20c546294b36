// The mail window against a real SMTP sink (aiosmtpd, started here) with STARTTLS on a certificate
// made here and trusted as the sender's authority, and AUTH.

#include "../core/QuintorFixture.h"

#include "platform/mail/Smtp.h"
#include "platform/ui/ModalRunner.h"
#include "quintor/core/UConfMail.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/exchange/uEnviaEmail.h"
#include "support/CofreDeTeste.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTcpServer>
#include <QPushButton>
#include <QTest>
#include <QThread>

using namespace quintor;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }

const char* const Python = "/usr/bin/python3";

class EnviaEmailTest : public quintortest::QuintorTest
{
protected:
    void SetUp() override
    {
        QuintorTest::SetUp();
        if (QProcess::execute(u(Python), {u("-c"), u("import aiosmtpd")}) != 0) {
            GTEST_SKIP() << "python3-aiosmtpd ausente";
        }
        m_saida = pasta() + u("/sink");
        QDir().mkpath(m_saida);
        // A certificate authority and a server certificate for localhost, made for this test.
        const QString ca = pasta() + u("/ca");
        ASSERT_EQ(openssl({u("req"), u("-x509"), u("-newkey"), u("rsa:2048"), u("-nodes"), u("-keyout"), ca + u(".key"),
                           u("-out"), ca + u(".pem"), u("-days"), u("2"), u("-subj"), u("/CN=Teste CA")}), 0);
        const QString srv = pasta() + u("/srv");
        ASSERT_EQ(openssl({u("req"), u("-newkey"), u("rsa:2048"), u("-nodes"), u("-keyout"), srv + u(".key"), u("-out"),
                           srv + u(".csr"), u("-subj"), u("/CN=localhost")}), 0);
        QFile ext(pasta() + u("/ext.cnf"));
        ASSERT_TRUE(ext.open(QIODevice::WriteOnly));
        ext.write("subjectAltName=DNS:localhost,IP:127.0.0.1\n");
        ext.close();
        ASSERT_EQ(openssl({u("x509"), u("-req"), u("-in"), srv + u(".csr"), u("-CA"), ca + u(".pem"), u("-CAkey"), ca + u(".key"),
                           u("-CAcreateserial"), u("-out"), srv + u(".pem"), u("-days"), u("2"), u("-extfile"), pasta() + u("/ext.cnf")}),
                  0);
        m_cert = srv + u(".pem");
        m_chave = srv + u(".key");
        mail::EnviaSmtp::defineCaExtra(ca + u(".pem"));
        SenhaEmail::esqueceSessao();
        SenhaEmail::grava(u("s3nh@ \"secreta\""));
        m_porta = portaLivre();
        GravaIni(u("EMAIL"), u("From"), u("rep@firma.example"));
        GravaIni(u("EMAIL"), u("FromName"), u("Representante Sul"));
        GravaIni(u("EMAIL"), u("Host"), u("localhost"));
        GravaIni(u("EMAIL"), u("Port"), QString::number(m_porta));
        GravaIni(u("EMAIL"), u("User"), u("rep"));
        GravaIni(u("EMAIL"), u("SSL"), u("False"));
        // The attachments: a picture sent inline, the same with another case sent plain, the zip.
        m_png = QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
        escreveBytes(pasta() + u("/logo.png"), m_png);
        escreveBytes(pasta() + u("/outro/logo.PNG"), m_png + "x");
        m_zip = pasta() + u("/Enviar/PCTNS0001.050324.140709.zip");
        escreveBytes(m_zip, QByteArray("PK\x03\x04 conteudo do zip", 23));
        GravaIni(u("EMAIL"), u("Attach"), pasta() + u("/logo.png;") + pasta() + u("/outro/logo.PNG"));
        EnvioEmail& envio = EnvioEmailAtual();
        envio = EnvioEmail();
        envio.anexo = m_zip;
        envio.apagaAnexo = true;
        envio.assunto = u("Pedidos - JOSÉ - 05/03/2024 - 14:07");
        envio.destinatario = u("matriz@firma.example");
        envio.cc = u("copia@firma.example");
        envio.corpo = QStringList{u("<html><body>"), u("<h1>Envio de pedidos</h1><br>")};
    }

    void TearDown() override
    {
        if (m_sink.state() != QProcess::NotRunning) {
            m_sink.kill();
            m_sink.waitForFinished(5000);
        }
        mail::EnviaSmtp::defineCaExtra(QString());
        SenhaEmail::esqueceSessao();
        QuintorTest::TearDown();
    }

    static int openssl(const QStringList& args)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(u("openssl"), args);
        p.waitForFinished(60000);
        return p.exitCode();
    }

    static int portaLivre()
    {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        return s.serverPort();
    }

    static void escreveBytes(const QString& caminho, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(caminho).absolutePath());
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    void sobe(bool comTls)
    {
        const QString script = qEnvironmentVariable("TOLM_SOURCE_DIR") + u("/tests/quintor/exchange/sink_smtp.py");
        m_sink.start(u(Python), {script, QString::number(m_porta), m_saida, comTls ? m_cert : u("-"), comTls ? m_chave : u("-"),
                                 u("rep"), u("s3nh@ \"secreta\"")});
        ASSERT_TRUE(m_sink.waitForStarted(10000));
        QElapsedTimer t;
        t.start();
        while (!m_sink.readAllStandardOutput().contains("PRONTO")) {
            ASSERT_LT(t.elapsed(), 30000) << m_sink.readAllStandardError().toStdString();
            m_sink.waitForReadyRead(500);
        }
    }

    QJsonObject recebido(int n = 1)
    {
        QFile f(m_saida + QStringLiteral("/%1.json").arg(n));
        if (!f.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QJsonDocument::fromJson(f.readAll()).object();
    }

    QString senhasVistas()
    {
        QFile f(m_saida + u("/senhas.txt"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    static QString sha(const QByteArray& b)
    {
        return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex());
    }

    // Sends through the window while the script answers a failure box (when expected).
    bool envia(TfrmEnviaEmail& janela, const QString& caixa = QString())
    {
        ui::ModalScript script;
        if (!caixa.isEmpty()) {
            script.expect(u("Mensagens"), caixa).press(u("&Ok"));
        }
        bool ok;
        {
            ui::ScriptScope scope(script);
            ok = janela.bEnviarClick();
        }
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u("\n")).toStdString();
        return ok;
    }

    QProcess m_sink;
    QString m_saida, m_cert, m_chave, m_zip;
    QByteArray m_png;
    int m_porta = 0;
};

TEST_F(EnviaEmailTest, EnviaComStartTlsEAuthEOServidorRecebeTudo)
{
    sobe(true);
    TfrmEnviaEmail janela;
    janela.show();
    EXPECT_EQ(janela.windowTitle(), u("TolmMail - Pedidos"));
    EXPECT_EQ(janela.edtAnexos()->text(), pasta() + u("/logo.png;") + pasta() + u("/outro/logo.PNG;") + m_zip);
    janela.mBody()->setPlainText(u("Segue <pedido> & \"obs\""));
    ASSERT_TRUE(envia(janela));
    const QJsonObject m = recebido();
    ASSERT_FALSE(m.isEmpty());
    EXPECT_EQ(m.value(u("de")).toString(), u("rep@firma.example"));
    EXPECT_EQ(m.value(u("para")).toArray().toVariantList(),
              (QVariantList{u("matriz@firma.example"), u("copia@firma.example")}));
    EXPECT_EQ(m.value(u("cabecalho_cc")).toString(), u("copia@firma.example"));
    EXPECT_EQ(m.value(u("assunto")).toString(), u("Pedidos - JOSÉ - 05/03/2024 - 14:07"));
    const QString html = m.value(u("html")).toString();
    EXPECT_TRUE(html.contains(u("<h1>Envio de pedidos</h1><br>")));
    EXPECT_TRUE(html.contains(u("<img src='cid:logo'>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(u("<p>Segue &lt;pedido&gt; &amp; &quot;obs&quot;</p><br>"))) << html.toStdString();
    EXPECT_TRUE(html.endsWith(u("</body></html>")));
    const QJsonArray partes = m.value(u("partes")).toArray();
    ASSERT_EQ(partes.size(), 3);
    EXPECT_EQ(partes.at(0)[u("cid")].toString(), u("<logo>"));
    EXPECT_EQ(partes.at(0)[u("disposicao")].toString(), u("inline"));
    EXPECT_EQ(partes.at(0)[u("sha256")].toString(), sha(m_png));
    EXPECT_EQ(partes.at(1)[u("nome")].toString(), u("logo.PNG"));
    EXPECT_EQ(partes.at(1)[u("disposicao")].toString(), u("attachment"));
    EXPECT_EQ(partes.at(2)[u("nome")].toString(), u("PCTNS0001.050324.140709.zip"));
    EXPECT_EQ(partes.at(2)[u("sha256")].toString(), sha(QByteArray("PK\x03\x04 conteudo do zip", 23)));
    EXPECT_EQ(senhasVistas(), u("s3nh@ \"secreta\"\n"));
    // The log, the pause before closing, and the zip removed after the send.
    const QString log = janela.mLog()->toPlainText();
    EXPECT_TRUE(log.startsWith(u("Preparando para enviar: Pedidos - JOSÉ"))) << log.toStdString();
    for (const char* passo : {"Iniciando processo de envio.", "Logando no servidor de e-mail.", "Enviando dados.",
                              "Terminando e limpando.", "Email enviado com Sucesso! "}) {
        EXPECT_TRUE(log.contains(u(passo))) << passo;
    }
    EXPECT_FALSE(log.contains(u("secreta")));
    EXPECT_TRUE(m_clock->waits().contains(3000));
    EXPECT_FALSE(QFile::exists(m_zip));
}

// A sender's name with a comma reaches the server as one name (quoted), and a picture named with
// blanks and accents goes inline under an id valid in the header, the HTML naming the same id.
TEST_F(EnviaEmailTest, NomeDoRemetenteComVirgulaEFiguraComBrancos)
{
    sobe(true);
    GravaIni(u("EMAIL"), u("FromName"), u("SILVA, JOAO"));
    const QString figura = pasta() + u("/minha logo ação.png");
    escreveBytes(figura, m_png);
    GravaIni(u("EMAIL"), u("Attach"), figura);
    TfrmEnviaEmail janela;
    janela.show();
    ASSERT_TRUE(envia(janela));
    const QJsonObject m = recebido();
    EXPECT_EQ(m.value(u("nomes_de")).toArray().toVariantList(), QVariantList{u("SILVA, JOAO")});
    EXPECT_EQ(m.value(u("cabecalho_de")).toString(), u("\"SILVA, JOAO\" <rep@firma.example>"));
    const QJsonArray partes = m.value(u("partes")).toArray();
    ASSERT_EQ(partes.size(), 2);
    EXPECT_EQ(partes.at(0)[u("cid")].toString(), u("<minha_logo_a__o>"));
    EXPECT_EQ(partes.at(0)[u("disposicao")].toString(), u("inline"));
    EXPECT_TRUE(m.value(u("html")).toString().contains(u("<img src='cid:minha_logo_a__o'>"))) << m.value(u("html")).toString().toStdString();
}

// The body file of the settings, written in Windows-1252 by a Windows editor or in UTF-8 by a
// Linux one: its accents arrive as written, and its lines, with a line typed after them, arrive as
// text (its "<" and "&" escaped) separated by HTML breaks.
TEST_F(EnviaEmailTest, ArquivoDeCorpoChegaComAcentosEQuebrasDeLinha)
{
    sobe(true);
    const struct
    {
        const char* caso;
        QByteArray bytes;
    } casos[] = {
        {"Windows-1252", "Prezados,\r\nSegue o pedido da Representa\xE7\xE3o <Sul> & Cia.\r\n"},
        {"UTF-8", "Prezados,\nSegue o pedido da Representa\xC3\xA7\xC3\xA3o <Sul> & Cia.\n"},
        {"UTF-8 com marca", "\xEF\xBB\xBFPrezados,\r\nSegue o pedido da Representa\xC3\xA7\xC3\xA3o <Sul> & Cia."},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString corpo = pasta() + u("/Corpo do email.txt");
        escreveBytes(corpo, c.bytes);
        GravaIni(u("EMAIL"), u("BodyFile"), corpo);
        GravaIni(u("EMAIL"), u("Attach"), QString());
        escreveBytes(m_zip, QByteArray("PK\x03\x04 conteudo do zip", 23));
        TfrmEnviaEmail janela;
        janela.show();
        EXPECT_EQ(janela.mBody()->toPlainText(), u("Prezados,\nSegue o pedido da Representação <Sul> & Cia."));
        janela.mBody()->appendPlainText(u("Att. João"));
        ASSERT_TRUE(envia(janela));
        const QString html = recebido(++n).value(u("html")).toString();
        EXPECT_TRUE(html.contains(u("<p>Prezados,<br />Segue o pedido da Representação &lt;Sul&gt; &amp; Cia.<br />Att. João</p><br>")))
            << html.toStdString();
        EXPECT_FALSE(html.contains(u("&lt;br"))) << html.toStdString();
    }
}

// Enter walks the fields (never the file chooser), the memo keeps Enter for its lines, and Alt+E
// sends without typing into "Para:".
TEST_F(EnviaEmailTest, TeclasDaJanela)
{
    sobe(true);
    TfrmEnviaEmail janela;
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    ui::ModalScript script;   // no dialog may open
    {
        ui::ScriptScope scope(script);
        janela.edtAddressEmail()->setFocus();
        QTest::keyClick(janela.edtAddressEmail(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), janela.edSubject());
        QTest::keyClick(janela.edSubject(), Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(QApplication::focusWidget(), janela.edtAnexos());
        QTest::keyClick(janela.edtAnexos(), Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), janela.edSubject());
        EXPECT_TRUE(janela.isVisible());
        janela.mBody()->setFocus();
        QTest::keyClicks(janela.mBody(), u("linha 1"));
        QTest::keyClick(janela.mBody(), Qt::Key_Return);
        QTest::keyClicks(janela.mBody(), u("linha 2"));
        EXPECT_EQ(QApplication::focusWidget(), janela.mBody());
        EXPECT_EQ(janela.mBody()->toPlainText(), u("linha 1\nlinha 2"));
    }
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u("\n")).toStdString();
    EXPECT_EQ(janela.edtAddressEmail()->text(), u("matriz@firma.example"));
    // The send button answers to Alt+E and is nobody's default.
    auto* enviar = janela.findChild<QPushButton*>(u("bEnviar"));
    ASSERT_NE(enviar, nullptr);
    EXPECT_EQ(enviar->shortcut(), QKeySequence(Qt::ALT | Qt::Key_E));
    EXPECT_FALSE(enviar->autoDefault());
    EXPECT_FALSE(janela.findChild<QPushButton*>(u("Button1"))->autoDefault());
}

// Esc only walks back, so Alt+F4 closes the window from whichever field holds the cursor.
TEST_F(EnviaEmailTest, AltF4FechaAJanelaDeQualquerCampo)
{
    for (int campo = 0; campo < 3; ++campo) {
        SCOPED_TRACE(campo);
        TfrmEnviaEmail janela;
        janela.show();
        QApplication::setActiveWindow(&janela);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        QWidget* foco = campo == 0 ? static_cast<QWidget*>(janela.edtAddressEmail())
                        : campo == 1 ? static_cast<QWidget*>(janela.mBody())
                                     : static_cast<QWidget*>(janela.edtAnexos());
        foco->setFocus();
        QTest::keyClick(foco, Qt::Key_Escape);
        EXPECT_TRUE(janela.isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier);
        EXPECT_FALSE(janela.isVisible());
        EXPECT_EQ(janela.result(), int(QDialog::Rejected));
    }
}

TEST_F(EnviaEmailTest, FalhasMostramCaixaRegistramEDeixamAJanelaEOAnexo)
{
    const struct
    {
        const char* caso;
        int servidor;   // 0 down, 1 with TLS, 2 without STARTTLS
        const char* senha;
        const char* texto;
        const char* ingles;   // the library's own text, which stays off the screen
    } casos[] = {
        {"login recusado", 1, "errada", "recusou o usuário ou a senha; nada foi enviado. Confira-os nas configurações "
                                        "de e-mail. (login recusado, código 67; resposta do servidor: 535",
         "Login denied"},
        {"sem STARTTLS", 2, "s3nh@ \"secreta\"",
         "não oferece conexão segura (TLS); nada foi enviado. Confira o servidor e a porta nas configurações de e-mail. "
         "(o servidor não oferece TLS, que é exigido, código 64)",
         "SSL level"},
        {"servidor fora", 0, "s3nh@ \"secreta\"",
         "Não foi possível conectar ao servidor de e-mail; nada foi enviado. Confira o servidor e a porta nas "
         "configurações de e-mail e a conexão com a internet. (conexão recusada ou servidor fora do ar, código 7)",
         "Couldn't connect"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (m_sink.state() != QProcess::NotRunning) {
            m_sink.kill();
            m_sink.waitForFinished(5000);
        }
        if (c.servidor) {
            sobe(c.servidor == 1);
        }
        SenhaEmail::grava(u(c.senha));
        TfrmEnviaEmail janela;
        janela.show();
        EXPECT_FALSE(envia(janela, u(c.texto)));
        ASSERT_FALSE(ui::ModalRunner::records().isEmpty());
        EXPECT_FALSE(ui::ModalRunner::records().last().text.contains(u(c.ingles)))
            << ui::ModalRunner::records().last().text.toStdString();
        EXPECT_TRUE(janela.isVisible());
        EXPECT_TRUE(janela.mLog()->toPlainText().contains(u("*** Erro ao Enviar o email: Pedidos - JOSÉ - 05/03/2024 - 14:07")));
        EXPECT_TRUE(QFile::exists(m_zip));
        EXPECT_TRUE(recebido().isEmpty());
    }
}

// The firm's own mail server: "CAExtra" in [EMAIL] names a PEM file of authorities trusted besides
// the system's. The server's certificate is still checked: without the file, or with another
// authority's, nothing goes; a file that cannot be read, or holds no certificate, stops the send
// before any connection.
TEST_F(EnviaEmailTest, CertificadoAdicionalDasConfiguracoes)
{
    mail::EnviaSmtp::defineCaExtra(QString());
    const QString outra = pasta() + u("/outra");
    ASSERT_EQ(openssl({u("req"), u("-x509"), u("-newkey"), u("rsa:2048"), u("-nodes"), u("-keyout"), outra + u(".key"),
                       u("-out"), outra + u(".pem"), u("-days"), u("2"), u("-subj"), u("/CN=Outra CA")}),
              0);
    const struct
    {
        const char* caso;
        QString arquivo;
        const char* caixa;   // empty: sent
        bool conecta;
    } casos[] = {
        {"sem o arquivo", QString(), "O certificado do servidor de e-mail não pôde ser verificado", true},
        {"outra autoridade", outra + u(".pem"), "O certificado do servidor de e-mail não pôde ser verificado", true},
        {"arquivo ausente", pasta() + u("/nao_existe.pem"), "não pôde ser lido; nada foi enviado", false},
        {"sem certificado", outra + u(".key"), "não contém nenhum certificado no formato PEM", false},
        {"a autoridade do servidor", pasta() + u("/ca.pem"), "", true},
    };
    sobe(true);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QFile::remove(m_saida + u("/senhas.txt"));
        escreveBytes(m_zip, QByteArray("PK\x03\x04 conteudo do zip", 23));
        GravaIni(u("EMAIL"), u("CAExtra"), c.arquivo);
        TfrmEnviaEmail janela;
        janela.show();
        const bool enviado = envia(janela, u(c.caixa));
        EXPECT_EQ(enviado, *c.caixa == 0);
        EXPECT_EQ(recebido().isEmpty(), *c.caixa != 0);
        // A refused certificate ends the talk before the login; a bad file before connecting.
        EXPECT_EQ(senhasVistas(), *c.caixa == 0 ? u("s3nh@ \"secreta\"\n") : QString());
        if (!c.conecta) {
            EXPECT_FALSE(janela.mLog()->toPlainText().contains(u("Iniciando processo de envio.")));
        }
    }
}

} // namespace

// "Enviar Email" with a locked keyring whose unlock prompt was dismissed (the store answers "no
// such entry"), or a store that lost a password once moved to it: nothing is sent and the box says
// why. The built-in password goes only when the store has none and none was ever moved there.
TEST_F(EnviaEmailTest, ChaveiroTrancadoOuSenhaPerdidaNaoEnviaAPadrao)
{
    using Modo = testsupport::CofreDeTeste::Modo;
    sobe(true);
    const QString ausente = u("<ausente>");
    const struct
    {
        const char* nome;
        bool trancada;
        bool guardada;
        QString passNoArquivo;   // ausente: no Pass key at all
        bool enviado;
        QString caixa;
    } casos[] = {
        {"trancado, pedido dispensado", true, true, ausente, false, u("recusou o pedido")},
        {"trancado, pedido dispensado, Pass vazio", true, true, QString(), false, u("recusou o pedido")},
        {"cofre sem ela, já passada para ele", false, false, QString(), false,
         u("A senha do e-mail foi passada para o cofre de senhas do sistema")},
        // The built-in password goes to the server (this one refuses it).
        {"cofre sem ela, nunca passada", false, false, ausente, false, u("recusou o usuário ou a senha")},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        testsupport::CofreDeTeste cofre(Modo::Responde);
        cofre.trancada = k.trancada;
        if (k.guardada) {
            cofre.guardadas.insert(u("Quintor/EMAIL/Pass"), u("s3nh@ \"secreta\""));
        }
        SenhaEmail::esqueceSessao();
        GravaIni(u("EMAIL"), u("Pass"), QString());
        if (k.passNoArquivo == ausente) {
            // No Pass key: the file as installed.
            QFile arquivo(arquivoIni());
            ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
            QByteArray bytes = arquivo.readAll();
            arquivo.close();
            bytes.replace("Pass=\r\n", "").replace("Pass=\n", "");
            escreveBytes(arquivoIni(), bytes);
            ASSERT_EQ(LeIni(u("EMAIL"), u("Pass"), ausente), ausente);
        }
        escreveBytes(m_zip, QByteArray("PK\x03\x04 conteudo do zip", 23));
        TfrmEnviaEmail janela;
        janela.show();
        const QStringList vistasAntes = senhasVistas().split(u("\n"), Qt::SkipEmptyParts);
        const bool ok = envia(janela, k.caixa);
        EXPECT_EQ(ok, k.enviado);
        EXPECT_EQ(recebido(1), QJsonObject());
        const QStringList vistas = senhasVistas().split(u("\n"), Qt::SkipEmptyParts);
        if (k.passNoArquivo == ausente && !k.trancada) {
            ASSERT_EQ(vistas.size(), vistasAntes.size() + 1);
            EXPECT_EQ(vistas.constLast(), u("Kol_Dravi_905"));
        } else {
            // Nothing reached the server.
            EXPECT_EQ(vistas, vistasAntes);
        }
    }
}

// "Enviar Email" while the secret store does not answer (a prompt left open, then cancelled, or
// answered after the wait): nothing crashes, [EMAIL] Pass stays as it was, and the send either
// uses the file's password or stops with the reason in Portuguese, never with a stand-in.
TEST_F(EnviaEmailTest, CofreSemRespostaNaoDerrubaNemApagaASenhaDoArquivo)
{
    using Modo = testsupport::CofreDeTeste::Modo;
    sobe(true);
    const struct
    {
        const char* nome;
        Modo modo;
        const char* noArquivo;
        bool enviado;
    } casos[] = {
        {"sem resposta, senha no arquivo", Modo::Nunca, "s3nh@ \"secreta\"", true},
        {"cancelado ao fim da espera, senha no arquivo", Modo::Cancela, "s3nh@ \"secreta\"", true},
        {"responde tarde, senha no arquivo", Modo::Tarde, "s3nh@ \"secreta\"", true},
        {"recusado, senha no arquivo", Modo::Recusa, "s3nh@ \"secreta\"", true},
        {"sem resposta, nada no arquivo", Modo::Nunca, "", false},
        {"cancelado ao fim da espera, nada no arquivo", Modo::Cancela, "", false},
        {"responde tarde, nada no arquivo", Modo::Tarde, "", false},
        {"recusado, nada no arquivo", Modo::Recusa, "", false},
        // The store has none: moving the file's there is refused (the prompt dismissed).
        {"nada no cofre, gravação recusada", Modo::Responde, "s3nh@ \"secreta\"", true},
    };
    int enviados = 0;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        testsupport::CofreDeTeste cofre(k.modo);
        const bool cofreVazio = QByteArray(k.nome).startsWith("nada no cofre");
        if (cofreVazio) {
            // The read answers "none" at once; the write that would move the file's is refused.
            cofre.recusaGravacao = true;
        } else {
            cofre.guardadas.insert(u("Quintor/EMAIL/Pass"), u("s3nh@ \"secreta\""));
        }
        SenhaEmail::esqueceSessao();
        GravaIni(u("EMAIL"), u("Pass"), QString::fromUtf8(k.noArquivo));
        escreveBytes(m_zip, QByteArray("PK\x03\x04 conteudo do zip", 23));
        TfrmEnviaEmail janela;
        janela.show();
        // Sent with the file's password the store would not take: the box says it stays in the file.
        const QString caixa = !k.enviado ? u("A senha do e-mail não pôde ser lida do cofre de senhas")
                              : cofreVazio ? u("A senha do e-mail continua em Quintor.ini")
                                           : QString();
        const bool ok = envia(janela, caixa);
        EXPECT_EQ(ok, k.enviado);
        if (k.enviado) {
            ++enviados;
            if (cofreVazio) {
                EXPECT_TRUE(janela.mLog()->toPlainText().contains(u("A senha do e-mail continua em Quintor.ini: ")))
                    << janela.mLog()->toPlainText().toStdString();
            }
        } else {
            EXPECT_TRUE(janela.mLog()->toPlainText().contains(u("*** Erro ao Enviar o email: "))) << janela.mLog()->toPlainText().toStdString();
            EXPECT_TRUE(QFile::exists(m_zip));
        }
        EXPECT_EQ(recebido(enviados + 1), QJsonObject());
        // The late answers come and go: no crash, and the file and the store as they were.
        cofre.respondePendentes();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(LeIni(u("EMAIL"), u("Pass")), QString::fromUtf8(k.noArquivo));
        EXPECT_EQ(cofre.guardadas.value(u("Quintor/EMAIL/Pass"), u("-")), cofreVazio ? u("-") : u("s3nh@ \"secreta\""));
    }
    EXPECT_FALSE(recebido(enviados).isEmpty());
    // The sink saw only the real password, never an empty one.
    EXPECT_FALSE(senhasVistas().split(u("\n"), Qt::SkipEmptyParts).contains(QString()));
    for (const QString& vista : senhasVistas().split(u("\n"), Qt::SkipEmptyParts)) {
        EXPECT_EQ(vista, u("s3nh@ \"secreta\""));
    }
}
