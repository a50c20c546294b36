// The login of a database without parameters: the import of the exchange mode, then the check again.

#include "quintor/core/QuintorFixture.h"

#include "platform/db/FbConnection.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/ULogin.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/exchange/uImportaDados.h"
#include "quintor/exchange/uSincParametro.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>

using namespace quintortest;
using namespace quintor;

TEST_F(QuintorTest, BaseSemParametrosImportaNoModoEscolhidoEVerificaDeNovo)
{
    inicia();
    // The folder name has a space, so the import must handle such a path.
    const QString pasta = m_dir.file(QStringLiteral("pacote manual"));
    QDir().mkpath(pasta);
    // A failed ASSERT inside this lambda only returns from the lambda. The test then goes on and
    // fails on the expectations that follow.
    auto grava = [&](const char* nome, const QByteArray& conteudo) {
        QFile f(pasta + QLatin1Char('/') + QString::fromLatin1(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    };
    grava("CAD_EMPRESAS.txt", "0001;MATRIZ;MATRIZ LTDA;SC;BLUMENAU;\r\n");
    grava("CAD_USUARIOS.txt", "0001;SUPERVISOR;S;;S;;0001;302\r\n");
    // A whole line: the parameters table has 24 columns, the others empty.
    grava("VEN_P_QUIWIN.txt", "0001;;;;;;;;;;;;;;;;;;;;;;;\r\n");
    // The login's import hook runs the chosen-mode import. It is cleared again after the login, so
    // other tests do not inherit it.
    defineImportadorDados([](QWidget* janela) { ImportaDadosDoModo(janela); });

    ui::ModalScript s;
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("importa-los agora?")).press(QStringLiteral("&Sim"));
    s.expect(QStringLiteral("frmSincParametro")).run([](QDialog& d) {
        // Choosing rbNormal is what the last check reads back as FORMA_DE_SINCRONIA "N".
        d.findChild<QRadioButton*>(QStringLiteral("rbNormal"))->setChecked(true);
    }).press(QStringLiteral("&Ok"));
    s.expect(QStringLiteral("frmImportaDados")).press(QStringLiteral("&Carregar Arquivos"));
    s.expect(QStringLiteral("SelecionaPasta")).run([&](QDialog& d) {
        // The folder dialog is pointed at the folder written above and accepted.
        static_cast<QFileDialog&>(d).setDirectory(pasta);
        d.accept();
    });
    s.expect(QStringLiteral("frmImportaDados")).press(QStringLiteral("&Importar"));
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Importar registros ?")).press(QStringLiteral("&Sim"));
    s.expect(QStringLiteral("frmImportaDados")).press(QStringLiteral("&Fechar"));
    {
        ui::ScriptScope scope(s);
        // The whole scripted chain of dialogs runs while the login is built and shown, inside the
        // scope.
        TfrmLogin login;
        login.show();
        EXPECT_TRUE(login.isVisible());
    }
    defineImportadorDados({});
    EXPECT_FALSE(s.hasSteps());
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
    // Each file's rows went into its table: one parameter row and the SUPERVISOR user.
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM VEN_P_QUIWIN")).toInt(), 1);
    EXPECT_EQ(escalar(QStringLiteral("SELECT NOME FROM CAD_USUARIOS")).toString(), QStringLiteral("SUPERVISOR"));
    EXPECT_EQ(Parametros().FORMA_DE_SINCRONIA, QStringLiteral("N"));
}
