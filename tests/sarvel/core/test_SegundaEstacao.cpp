// Two stations at once under two user ids, each logged in through the login dialog (its
// connection row, its daily control number): each keeps its own rows, a row one station holds
// is refused to the other, and the station that ends takes only its own connection row along.

#include "SarvelFixture.h"

#include "sarvel/core/TChecaUsuario.h"
#include "sarvel/core/TfrmLogin.h"

#include "platform/db/Table.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace sarvel;

namespace {

const char* const VarDrives = "TOLM_TEST_SEGUNDA_ESTACAO_DRIVES";
const char* const VarBase = "TOLM_TEST_SEGUNDA_ESTACAO_BASE";

// The next answer of the other station (its lines in capitals; gtest's own lines are skipped).
QString linhaDe(QProcess& processo)
{
    for (;;) {
        while (!processo.canReadLine()) {
            if (!processo.waitForReadyRead(60000)) {
                return QString::fromUtf8(processo.readAll() + processo.readAllStandardError());
            }
        }
        const QString linha = QString::fromUtf8(processo.readLine()).trimmed();
        for (const QString& resposta : {u"PRONTO"_s, u"BLOQUEADO"_s, u"EDITOU"_s}) {
            if (linha.startsWith(resposta)) {
                return linha;
            }
        }
    }
}

std::string leLinha()
{
    char texto[64] = {};
    if (std::fgets(texto, sizeof texto, stdin) == nullptr) {
        return {};
    }
    return std::string(texto);
}

class SegundaEstacaoTest : public sarveltest::SarvelMotorTest
{
protected:
    void SetUp() override
    {
        SarvelMotorTest::SetUp();
        RegistraChecaUsuario();
    }

    QList<QVariantMap> linhas(const QString& sql) const
    {
        const std::unique_ptr<db::Connection> outra = outraEstacao();
        std::unique_ptr<db::ResultSet> r = outra->select(sql);
        QList<QVariantMap> resultado;
        while (r->next()) {
            QVariantMap linha;
            for (int i = 0; i < r->columns().size(); ++i) {
                linha.insert(r->columns().at(i).name.toUpper(), r->value(i));
            }
            resultado << linha;
        }
        return resultado;
    }
};

} // namespace

// The second station, started by the test below: user 0002 logs in on the same tables, stores
// its sale header, then tries the first station's held header, and ends when told.
TEST(SegundaEstacao, PapelDaSegundaEstacao)
{
    const QString drives = qEnvironmentVariable(VarDrives);
    if (drives.isEmpty()) {
        GTEST_SKIP() << "helper of SegundaEstacaoTest";
    }
    testsupport::TempDir programa;
    os::setDriveMapFolder(drives);
    os::setProgramFolder(programa.path());
    os::TestClock relogio{QDateTime(QDate(2021, 3, 15), QTime(9, 40, 0))};
    Sys = TSys();
    kit::definePerfil(PerfilSarvel());
    LetraDrive = u"X"_s;
    RegistraChecaUsuario();
    {
        TDM_Cupom dm;
        const QString base = qEnvironmentVariable(VarBase);
        if (base.isEmpty()) {
            dm.ConectaSessao(os::driveRoot(u'X'));
        } else {
            db::FbConnection::Settings s;
            s.database = base;
            s.server = testsupport::fbServer();
            s.user = testsupport::fbUser();
            s.password = testsupport::fbPassword();
            dm.ConectaServidor(s);
        }
        GravaIni(u"ULTIMO_LOGIN"_s, u"USUCODIGO"_s, u"0002"_s);
        GravaIni(u"ULTIMO_LOGIN"_s, u"EMPRESA"_s, u"0001"_s);
        ui::ModalScript script;
        ui::ScriptScope escopo(script);
        {
            TfrmLogin login;
            script.expect(u"frmLogin"_s).type(u"4321"_s).key(Qt::Key_Return);
            ASSERT_EQ(ui::ModalRunner::exec(login), QDialog::Accepted);
        }
        db::Table& c = *dm.FaturaC;
        c.open();
        c.append();
        c.fieldByName(u"Numero da OF"_s).setAsString(u"000702"_s);
        c.fieldByName(u"Codigo da Empresa"_s).setAsString(u"0001"_s);
        CarimbaUsuario(c);
        ASSERT_TRUE(dm.LockRecord(c, TTipoNaveg::tnSalvar, false));
        std::printf("PRONTO %d %s\n", Sys.NConexao, qPrintable(Sys.Numero_ContrDia));
        std::fflush(stdout);

        leLinha();
        c.refresh();
        ASSERT_TRUE(c.locate(u"Numero da OF"_s, u"000701"_s));
        const bool editou = dm.LockRecord(c, TTipoNaveg::tnEditar, false);
        std::printf("%s\n", editou ? "EDITOU" : "BLOQUEADO");
        std::fflush(stdout);
        if (editou) {
            c.cancel();
        }
        leLinha();
    }
    os::setDriveMapFolder({});
    os::setProgramFolder({});
}

TEST_P(SegundaEstacaoTest, DuasEstacoesDeUsuariosDiferentesGuardamCadaUmaOQueESeu)
{
    // Station 1: user 0001 through the login dialog.
    GravaIni(u"ULTIMO_LOGIN"_s, u"USUCODIGO"_s, u"0001"_s);
    GravaIni(u"ULTIMO_LOGIN"_s, u"EMPRESA"_s, u"0001"_s);
    {
        TfrmLogin login;
        m_script.expect(u"frmLogin"_s).type(u"1234"_s).key(Qt::Key_Return);
        ASSERT_EQ(ui::ModalRunner::exec(login), QDialog::Accepted);
    }
    EXPECT_EQ(Sys.Chapa_Usuario, u"0001"_s);
    EXPECT_EQ(Sys.NConexao, 1);
    EXPECT_EQ(Sys.Numero_ContrDia, u"000001"_s);
    // Its sale header, stored, then held in edit.
    db::Table& c = *m_dm->FaturaC;
    c.open();
    c.append();
    c.fieldByName(u"Numero da OF"_s).setAsString(u"000701"_s);
    c.fieldByName(u"Codigo da Empresa"_s).setAsString(u"0001"_s);
    CarimbaUsuario(c);
    ASSERT_TRUE(m_dm->LockRecord(c, TTipoNaveg::tnSalvar, false));
    ASSERT_TRUE(m_dm->LockRecord(c, TTipoNaveg::tnEditar, false));
    c.fieldByName(u"Observacao na Nota Fiscal"_s).setAsString(u"DA ESTACAO 1"_s);

    // Station 2: user 0002, on the same tables at the same time.
    testsupport::TempDir pastasDoFilho{testsupport::TempDir::Servidor};
    QProcess estacao;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    testsupport::pastasDoFilho(ambiente, pastasDoFilho);
    ambiente.insert(QString::fromLatin1(VarDrives), m_dir.path() + u"/drives"_s);
    if (ehFirebird()) {
        ambiente.insert(QString::fromLatin1(VarBase), m_base);
    }
    estacao.setProcessEnvironment(ambiente);
    estacao.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=SegundaEstacao.PapelDaSegundaEstacao"_s});
    ASSERT_TRUE(estacao.waitForStarted());
    const QString pronto = linhaDe(estacao);
    ASSERT_TRUE(pronto.startsWith(u"PRONTO"_s)) << pronto.toStdString();
    // The other user's connection and control number are its own.
    EXPECT_EQ(pronto, u"PRONTO 1 000002"_s);

    // One connection row per station, each with its user.
    const QList<QVariantMap> conexoes =
        linhas(u"SELECT Chapa, NConexao, Nome, Rotina FROM N_CADASTRO.LOGNET ORDER BY Chapa"_s);
    ASSERT_EQ(conexoes.size(), 2);
    EXPECT_EQ(conexoes[0].value(u"CHAPA"_s).toString(), u"0001"_s);
    EXPECT_EQ(conexoes[0].value(u"NCONEXAO"_s).toInt(), 1);
    EXPECT_EQ(conexoes[0].value(u"NOME"_s).toString(), u"ANTONIO CARLOS FERREIRA - SARVEL"_s);
    EXPECT_EQ(conexoes[1].value(u"CHAPA"_s).toString(), u"0002"_s);
    EXPECT_EQ(conexoes[1].value(u"NCONEXAO"_s).toInt(), 1);
    EXPECT_EQ(conexoes[1].value(u"NOME"_s).toString(), u"MARIA APARECIDA DOS SANTOS - SARVEL"_s);
    EXPECT_EQ(conexoes[1].value(u"ROTINA"_s).toString(), u"SARVEL"_s);

    // The held header is refused to the other station.
    estacao.write("EDITA\n");
    EXPECT_EQ(linhaDe(estacao), u"BLOQUEADO"_s);

    ASSERT_TRUE(m_dm->LockRecord(c, TTipoNaveg::tnSalvar, false));
    estacao.write("FIM\n");
    ASSERT_TRUE(estacao.waitForFinished(60000));
    EXPECT_EQ(estacao.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(estacao.exitCode(), 0) << estacao.readAllStandardOutput().toStdString();

    // Each header carries its station's user and control number.
    const QList<QVariantMap> vendas = linhas(
        u"SELECT \"Numero da OF\", Codigo_Usuario, Numero_Controle_Dia, \"Observacao na Nota Fiscal\" "
        u"FROM N_VENDAS.FATURAC WHERE \"Numero da OF\" IN ('000701', '000702') ORDER BY \"Numero da OF\""_s);
    ASSERT_EQ(vendas.size(), 2);
    EXPECT_EQ(vendas[0].value(u"CODIGO_USUARIO"_s).toString(), u"0001"_s);
    EXPECT_EQ(vendas[0].value(u"NUMERO_CONTROLE_DIA"_s).toString(), u"000001"_s);
    EXPECT_EQ(vendas[0].value(u"OBSERVACAO NA NOTA FISCAL"_s).toString(), u"DA ESTACAO 1"_s);
    EXPECT_EQ(vendas[1].value(u"CODIGO_USUARIO"_s).toString(), u"0002"_s);
    EXPECT_EQ(vendas[1].value(u"NUMERO_CONTROLE_DIA"_s).toString(), u"000002"_s);
    // The users' daily numbers.
    const QList<QVariantMap> usuarios = linhas(
        u"SELECT Chapa, Numero_Controle_Dia FROM N_CADASTRO.USUARIOS WHERE Chapa IN ('0001', '0002') ORDER BY Chapa"_s);
    ASSERT_EQ(usuarios.size(), 2);
    EXPECT_EQ(usuarios[0].value(u"NUMERO_CONTROLE_DIA"_s).toString(), u"000001"_s);
    EXPECT_EQ(usuarios[1].value(u"NUMERO_CONTROLE_DIA"_s).toString(), u"000002"_s);

    // The second station took its own connection row along; the first one's stays until it ends.
    QList<QVariantMap> restantes = linhas(u"SELECT Chapa FROM N_CADASTRO.LOGNET"_s);
    ASSERT_EQ(restantes.size(), 1);
    EXPECT_EQ(restantes[0].value(u"CHAPA"_s).toString(), u"0001"_s);
    m_dm.reset();
    EXPECT_TRUE(linhas(u"SELECT Chapa FROM N_CADASTRO.LOGNET"_s).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, SegundaEstacaoTest, sarveltest::motores(), sarveltest::nomeMotor);
