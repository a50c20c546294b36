// An order that a dying program leaves half entered or half altered: after the next start-up (or
// on another station) it is as it was before F8, or gone when it was new, and "Enviar Pedido"
// lists only finished orders whose stored merchandise is the sum of their lines. The program is a
// child process killed (SIGKILL) in the middle of the entry, on a real Firebird database
// (embedded, or the server of TOLM_FB_SERVER, where a second station works meanwhile).

#include "../core/QuintorFixture.h"

#include "platform/db/DataSetModel.h"
#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"
#include "platform/db/Table.h"
#include "platform/os/Paths.h"
#include "platform/report/PreviewWindow.h"
#include "platform/text/Currency.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ModalRunner.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/core/Confirmacoes.h"
#include "platform/db/MemTable.h"
#include "quintor/core/PosicaoCliente.h"
#include "quintor/core/UDmReport.h"
#include "quintor/core/UVendasRepresen.h"
#include "quintor/exchange/ArquivoPedidos.h"
#include "quintor/exchange/uEnviaPedido.h"
#include "quintor/orders/RegrasPedido.h"
#include "quintor/orders/UConsultaVenda.h"
#include "quintor/orders/EdicaoPedido.h"
#include "quintor/orders/U_CPP001.h"
#include "quintor/orders/U_CPP005.h"
#include "quintor/orders/U_CPP010.h"
#include "quintor/orders/UDialogosPedido.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTableWidget>
#include <QThread>

#include <algorithm>
#include <cstdio>

using namespace quintor;
using quintortest::QuintorTest;
using text::Currency;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }
Currency c(const char* t) { return *Currency::fromC(QString::fromLatin1(t)); }

constexpr const char* VarPasta = "TOLM_PEDIDO_INTERROMPIDO_PASTA";
constexpr const char* VarPonto = "TOLM_PEDIDO_INTERROMPIDO_PONTO";

class PedidoInterrompidoTest : public QuintorTest
{
protected:
    void SetUp() override
    {
        QuintorTest::SetUp();
        // The order screen dates a new order by the real clock; the export window lists by ours.
        m_clock->setNow(QDateTime::currentDateTime());
        const QString pastaDoPai = qEnvironmentVariable(VarPasta);
        if (!pastaDoPai.isEmpty()) {
            // The killed program: the parent's installation and database.
            os::setProgramFolder(pastaDoPai);
            inicia();
        } else {
            inicia();
            dadosBasicos();
            exec(u("UPDATE CAD_EMPRESAS SET UF_EMPRESA = 'SC'"));
            exec(u("INSERT INTO VEN_DESTIN (ID, CODIGO_DA_DESTINACAO, DESCRICAO_DA_DESTINACAO, CFO, UTILIZA_BALCAO) VALUES (1, '001', 'VENDA', '5101', 'S')"));
            exec(u("INSERT INTO VEN_TBPRCAB (ID, CODIGO_DA_TABELA, DESCRICAO_DA_TABELA, ATIVA, USA_TLMK) VALUES (1, '00001', 'TABELA 1', 'S', 'S')"));
            exec(u("INSERT INTO CAD_DESTINAT (ID, CODIGO, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, CIDADE, UF, INATIVO) "
                   "VALUES (1, 'Z999', 'LOJA AZUL', 'AZUL', 'JOINVILLE', 'SC', 'N')"));
            exec(u("INSERT INTO CAD_CIDADES (ID, CIDADE, UF) VALUES (1, 'JOINVILLE', 'SC')"));
            exec(u("INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, TIPO_DO_ITEM, CODIGO_DE_BARRAS) "
                   "VALUES (1, '0000010000', 'CAMISA', 'P', '7891234567895')"));
            exec(u("INSERT INTO VEN_TBPRITE (ID, CODIGO_DA_TABELA, CODIGO_DO_ITEM, PRECO_UNITARIO) VALUES (1, '00001', '0000010000', 39.90)"));
            // Order 000104: 8 x 16,24 + 6 x 15,01 = 219,98, 44,00 of "Acréscimo": 263,98 in three
            // instalments of 87,99, 87,99 and 88,00.
            exec(u("INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO, CODIGO, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, CIDADE, UF, "
                   "CODIGO_DA_EMPRESA, SITUACAO_DO_PEDIDO, DATA_DE_EMISSAO, DATA_INCLUSAO, CODIGO_DO_REPRESENTANTE, "
                   "CODIGO_DA_TABELA, CODIGO_DA_DESTINACAO, DESCRICAO_DA_DESTINACAO, CFO, VALOR_MERCADORIA, "
                   "VALOR_MERCADORIA_LIQUIDO, VALOR_DESPESAS_ACESSORIAS, VALOR_NOTA_FISCAL, DATA_DE_ENTREGA) VALUES (901, '000104', 'Z999', "
                   "'LOJA AZUL', 'AZUL', 'JOINVILLE', 'SC', '0001', 'ABERTO', CURRENT_DATE, CURRENT_DATE, '0001', '00001', "
                   "'001', 'VENDA', '5101', 219.98, 219.98, 44.00, 263.98, CURRENT_DATE + 5)"));
            exec(u("INSERT INTO VEN_PEDIDOG (ID, NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, TIPO_DO_ITEM, QUANTIDADE, "
                   "PRECO_UNITARIO, PRECO_UNITARIO_TABELA, PRECO_TOTAL) VALUES (901, '000104', 1, '0000030000', 'P', 8, 16.24, 16.24, 129.92)"));
            exec(u("INSERT INTO VEN_PEDIDOG (ID, NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, TIPO_DO_ITEM, QUANTIDADE, "
                   "PRECO_UNITARIO, PRECO_UNITARIO_TABELA, PRECO_TOTAL) VALUES (902, '000104', 2, '0000040000', 'P', 6, 15.01, 15.01, 90.06)"));
            int seq = 1;
            for (const char* valor : {"87.99", "87.99", "88.00"}) {
                exec(u("INSERT INTO VEN_PEDIDOV (NUMERO_DO_PEDIDO, SEQUENCIA, VALOR) VALUES ('000104', :s, :v)"),
                     {{u("s"), QString::number(seq++).rightJustified(2, QLatin1Char('0'))}, {u("v"), QString::fromLatin1(valor).toDouble()}});
            }
        }
        preparaSessao();
    }

    void preparaSessao()
    {
        for (const char* t : {"ibctbDestin", "ibctbTbPrCab"}) {
            m_dm->tabela(u(t)).close();
            m_dm->tabela(u(t)).open();
        }
        Sys().Cod_Empresa = u("0001");
        Sys().Cod_Representante = u("0001");
        Sys().Nivel_Usuario = u("N");
        m_dm->CarregaParametros();
        GravaIni(u("PARAMETROS"), u("TABELA_DE_PRECO"), u("00001"));
    }

    void pressiona(TfrmPedidoG& tela, int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QKeyEvent ev(QEvent::KeyPress, tecla, mod);
        tela.acoes()->dispatch(ev);
    }

    void codigoBarras(TfrmPedidoG& tela, const QString& texto)
    {
        tela.cxedtCodBarras()->setText(texto);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(tela.cxedtCodBarras(), &enter);
    }

    void novaVenda(TfrmPedidoG& tela)
    {
        ui::ModalScript s;
        s.expect(u("FChecaCliente")).fill(u("cxEdt_Clientes"), u("Z999")).run([](QDialog& d) {
            static_cast<TFChecaCliente&>(d).BitBtn_OkClick();
        });
        ui::ScriptScope scope(s);
        tela.actNovaVendaExecute();
        ASSERT_FALSE(s.hasSteps());
        ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tNovaVenda);
    }

    // F6 000104 (opened by number), F8, Ctrl+Del on line 2, a bar code of 39,90.
    void alteraPedido(TfrmPedidoG& tela)
    {
        tela.setAgend_Numero_da_Of(u("000104"));
        ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tPedidoLocalizado);
        pressiona(tela, Qt::Key_F8);
        ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tAlterar);
        ui::ModalScript s;
        s.expect(u("FCancelarItem")).fill(u("edtCodigoItem"), u("2")).run([](QDialog& d) {
            static_cast<TFCancelarItem&>(d).btnOKClick();
        });
        ui::ScriptScope scope(s);
        pressiona(tela, Qt::Key_Delete, Qt::ControlModifier);
        ASSERT_FALSE(s.hasSteps());
        codigoBarras(tela, u("7891234567895"));
    }

    int conta(const char* sql, const QString& numero = QString())
    {
        return escalar(u(sql), numero.isEmpty() ? db::Params{} : db::Params{{u("n"), numero}}).toInt();
    }
    Currency soma(const char* sql, const QString& numero)
    {
        const QVariant v = escalar(u(sql), {{u("n"), numero}});
        return v.isNull() ? Currency() : Currency(v.toDouble());
    }
    int marcas() { return conta("SELECT COUNT(*) FROM VEN_PEDIDO_EDICAO"); }
    int linhasDe(const QString& numero)
    {
        int total = 0;
        for (const char* t : {"VEN_PEDIDOC", "VEN_PEDIDOG", "VEN_PEDIDOV", "VEN_PEDIDOD", "VEN_PEDLOTE"})
            total += escalar(u("SELECT COUNT(*) FROM %1 WHERE NUMERO_DO_PEDIDO = :n").arg(u(t)), {{u("n"), numero}}).toInt();
        return total;
    }

    // 000104 as it was before F8, whole.
    void esperaPedidoComoAntes()
    {
        EXPECT_EQ(conta("SELECT COUNT(*) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n", u("000104")), 2);
        EXPECT_EQ(soma("SELECT SUM(PRECO_TOTAL) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n", u("000104")), c("219.98"));
        EXPECT_EQ(soma("SELECT PRECO_TOTAL FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n AND ITEM_DO_PEDIDO = 2", u("000104")),
                  c("90.06"));
        EXPECT_EQ(soma("SELECT VALOR_MERCADORIA FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = :n", u("000104")), c("219.98"));
        EXPECT_EQ(soma("SELECT VALOR_NOTA_FISCAL FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = :n", u("000104")), c("263.98"));
        EXPECT_EQ(soma("SELECT SUM(VALOR) FROM VEN_PEDIDOV WHERE NUMERO_DO_PEDIDO = :n", u("000104")), c("263.98"));
        EXPECT_EQ(conta("SELECT COUNT(*) FROM VEN_PEDIDOV WHERE NUMERO_DO_PEDIDO = :n", u("000104")), 3);
        EXPECT_EQ(escalar(u("SELECT ID FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000104'")).toInt(), 901);
    }

    // The server ends a dead program's transactions once it sees its connection gone; until
    // then its locks hold, as for a program that lives.
    void esperaServidorSoltar()
    {
        db::FbConnection sonda(m_dm->IBCConnection().settings());
        for (int tentativa = 0; tentativa < 600; ++tentativa) {
            try {
                sonda.beginTransaction();
                auto r = sonda.select(u("SELECT ID FROM VEN_PEDIDO_EDICAO WITH LOCK"));
                while (r->next()) {
                }
                r.reset();
                sonda.rollback();
                return;
            } catch (const db::DbError&) {
                sonda.rollback();
            }
            QThread::msleep(100);
        }
        FAIL() << "the server kept the dead program's locks";
    }

    // The generation of the export window as "Enviar Pedido" runs it (the synchronised folder of
    // the fixture's company), while the script answers its messages.
    QString geraArquivo(TfrmEnviaPedido& envio, ui::ModalScript& s)
    {
        QDir().mkpath(pasta() + u("/DropBox"));
        GravaIni(u("DADOS"), u("DropBox"), pasta() + u("/DropBox"));
        ui::ScriptScope scope(s);
        return envio.GeraArquivo(false);
    }

    // 000104 changed as a program that then died left it: its mark held by nobody, line 2 gone
    // and a line of 39,90 in its place under the old totals.
    void alteracaoDeixada()
    {
        {
            auto marca = EdicaoPedido::inicia(u("000104"), EdicaoPedido::Tipo::Alteracao);
            exec(u("DELETE FROM VEN_PEDIDOG WHERE ID = 902"));
            exec(u("INSERT INTO VEN_PEDIDOG (ID, NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, TIPO_DO_ITEM, QUANTIDADE, "
                   "PRECO_UNITARIO, PRECO_UNITARIO_TABELA, PRECO_TOTAL) VALUES (903, '000104', 3, '0000010000', 'P', 1, 39.90, 39.90, 39.90)"));
        }
        ASSERT_EQ(marcas(), 1);
        ASSERT_EQ(soma("SELECT SUM(PRECO_TOTAL) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n", u("000104")), c("169.82"));
    }

    // What the readers that show or count orders make of 000104 under alteration (or 000105 being
    // typed) by another program, alive or dead. The credit query of Z999 counts 000104 as it was
    // before F8 (8 x 16,24 + 6 x 15,01 = 219,98, nothing invoiced), not the 169,82 its stored lines
    // add to, and leaves 000105 (one line of 39,90) out; each named. The print refuses the order
    // under entry. The sales report of today leaves it out, naming it.
    void confereLeitores(bool alteracao)
    {
        const QString numero = alteracao ? u("000104") : u("000105");
        {
            PosicaoCliente p;
            p.Carrega(u("Z999"), QDate::currentDate());
            ASSERT_EQ(p.FCDS_PedidoC->recordCount(), 1);
            p.FCDS_PedidoC->first();
            EXPECT_EQ(p.FCDS_PedidoC->fieldByName(u("NUMERO_DO_PEDIDO")).asString(), u("000104"));
            EXPECT_EQ(Currency(p.FCDS_PedidoC->fieldByName(u("PRECO_TOTAL")).asFloat()), c("219.98"));
            EXPECT_EQ(Currency(p.FPedidosEmAberto), c("219.98"));
            EXPECT_EQ(p.FAvisosPedidos, QStringList{alteracao ? u("Pedido 000104 em alteração: contado como estava antes dela.")
                                                              : u("Pedido 000105 em digitação: fora da posição até ser finalizado.")});
        }
        exec(u("UPDATE VEN_P_QUIWIN SET SCRIPT_IMPRESSAO = 'PEDIDO', SCRIPT_IMPRESSAOG = 'PEDIDOG'"));
        const QString origem = qEnvironmentVariable("TOLM_SOURCE_DIR") + u("/resources/quintor/Relatorios");
        QDir().mkpath(pasta() + u("/Relatorios"));
        for (const QString& nome : QDir(origem).entryList({u("*.fr3")}, QDir::Files))
            QFile::copy(origem + u("/") + nome, pasta() + u("/Relatorios/") + nome);
        {
            TDmReport relatorio(*m_dm);
            db::Table& cab = m_dm->ibctbVEN_PedidoC();
            const bool abriu = !cab.isActive();
            if (abriu)
                cab.open();
            ASSERT_TRUE(cab.locate(u("NUMERO_DO_PEDIDO"), numero));
            ui::ModalScript s;
            s.expect(u("Mensagens"), u("O pedido %1 está em digitação ou alteração !").arg(numero)).press(u("&Ok"));
            {
                ui::ScriptScope scope(s);
                EXPECT_FALSE(relatorio.ImprimirRomaneio());
            }
            EXPECT_FALSE(s.hasSteps());
            EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
            if (abriu)
                cab.close();
        }
        {
            TfrmVendasRepresen tela;
            tela.edtDataInicial()->setDate(QDate::currentDate());
            tela.edtDataFinal()->setDate(QDate::currentDate());
            tela.defineTipo(TfrmVendasRepresen::Tipo::Analitico);
            ui::ModalScript s;
            s.expect(u("Mensagens"), u("Pedido(s) em digitação ou alteração fora do relatório: %1 !").arg(numero)).press(u("&Ok"));
            if (alteracao)
                s.expect(u("Mensagens"), u("Sem registros !")).press(u("&Ok"));
            report::PreviewWindow* preview = nullptr;
            {
                ui::ScriptScope scope(s);
                preview = tela.btnOkClick();
            }
            EXPECT_FALSE(s.hasSteps());
            EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
            if (alteracao) {
                EXPECT_EQ(preview, nullptr);
            } else {
                // 000104 alone: its lines, not the CAMISA typed into 000105.
                ASSERT_NE(preview, nullptr);
                QStringList textos;
                for (int i = 0; i < preview->pageCount(); ++i)
                    textos << preview->preparedReport().pageTexts(i);
                const QString texto = textos.join(u("\n"));
                EXPECT_TRUE(texto.contains(u("0000030000"))) << texto.toStdString();
                EXPECT_FALSE(texto.contains(u("CAMISA"))) << texto.toStdString();
            }
            delete preview;
        }
    }

    // The rows of the export window's list: number and value.
    QStringList listaEnviarPedido()
    {
        auto tela = std::make_unique<TfrmEnviaPedido>();
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        tela->show();
        QStringList linhas;
        for (int i = 0; i < tela->gdPedidoC()->rowCount(); ++i) {
            QStringList celulas;
            for (int j = 0; j < tela->gdPedidoC()->columnCount(); ++j) {
                if (QTableWidgetItem* item = tela->gdPedidoC()->item(i, j))
                    celulas << item->text();
            }
            linhas << celulas.join(u(" | "));
        }
        const QStringList marcados = tela->pedidosMarcados();
        for (const QString& l : linhas)
            EXPECT_TRUE(std::any_of(marcados.begin(), marcados.end(), [&](const QString& n) { return l.contains(n); })) << l.toStdString();
        return linhas;
    }
};

[[noreturn]] void paraAqui()
{
    std::printf("PRONTO\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

// The program that dies: run only as a child of the test below.
TEST_F(PedidoInterrompidoTest, ProgramaQueMorreProcessoFilho)
{
    const QString ponto = qEnvironmentVariable(VarPonto);
    if (qEnvironmentVariable(VarPasta).isEmpty() || ponto.isEmpty())
        GTEST_SKIP() << "só roda como processo filho";
    TfrmPedidoG tela;
    const QString caminho = ponto.section(QLatin1Char(':'), 0, 0);
    if (ponto == u("alteracao") || caminho == u("F9") || caminho == u("F12")) {
        alteraPedido(tela);
    } else {
        novaVenda(tela);
        codigoBarras(tela, u("7891234567895"));
    }
    if (caminho == u("F9") || caminho.startsWith(u("F12"))) {
        // The store of F9 or F12, stopped at the commit (before or after it).
        const auto onde = ponto.section(QLatin1Char(':'), 1) == u("depois") ? db::FbConnection::CommitPoint::After
                                                                           : db::FbConnection::CommitPoint::Before;
        db::FbConnection::setCommitHook([onde](db::FbConnection::CommitPoint em) {
            if (em == onde)
                paraAqui();
        });
        db::Table& cab = m_dm->ibctbVEN_PedidoC();
        cab.fieldByName(u("DATA_DE_ENTREGA")).setAsDate(QDate::currentDate().addDays(5));
        ui::ModalScript s;
        if (caminho == u("F9")) {
            cab.fieldByName(u("CONDICAO_DE_PAGAMENTO")).setAsString(u("01"));
            s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Sim"));
        } else {
            s.expect(u("FTotalizaCupom")).run([&](QDialog& d) {
                cab.fieldByName(u("CONDICAO_DE_PAGAMENTO")).setAsString(u("01"));
                static_cast<TFTotalizaCupom&>(d).actFecharExecute();
            });
        }
        ui::ScriptScope scope(s);
        pressiona(tela, caminho == u("F9") ? Qt::Key_F9 : Qt::Key_F7);
        ADD_FAILURE() << "the store ended without reaching its commit: " << s.remainingSteps() << " "
                      << s.errors().join(u("; ")).toStdString();
        return;
    }
    paraAqui();
}

class PedidoInterrompidoMorto : public PedidoInterrompidoTest, public ::testing::WithParamInterface<const char*>
{
};

// Regression: F6 000104, F8, Ctrl+Del line 2 (90,06), a bar code (39,90) and a kill left lines of
// 169,82 under a stored merchandise of 219,98 and a total of 263,98, which no restart mended and
// "Enviar Pedido" listed ticked at 263,98; a new order killed after its first line stayed "ABERTO"
// without totals and was listed at 0,00. Now the order is as before F8 (the new one is gone).
TEST_P(PedidoInterrompidoMorto, VoltaComoAntesOuSomeENaoEListado)
{
    if (!qEnvironmentVariable(VarPasta).isEmpty())
        GTEST_SKIP();
    const bool alteracao = QLatin1String(GetParam()) == QLatin1String("alteracao");
    const bool duasEstacoes = quintortest::servidor();
    // On the server a second station works on beside the program that dies; the embedded
    // engine admits one program at a time.
    std::unique_ptr<TfrmPedidoG> segunda;
    if (!duasEstacoes)
        finaliza();

    // The list of "Enviar Pedido" made before the other program alters 000104.
    std::unique_ptr<TfrmEnviaPedido> envio;
    if (duasEstacoes && alteracao) {
        envio = std::make_unique<TfrmEnviaPedido>();
        envio->setAttribute(Qt::WA_DeleteOnClose, false);
        envio->show();
        ASSERT_EQ(envio->pedidosMarcados(), QStringList{u("000104")});
    }

    auto temporaria = std::make_unique<testsupport::TempDir>();
    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u(VarPasta), pasta());
    env.insert(u(VarPonto), u(GetParam()));
    env.insert(u("TMPDIR"), temporaria->path());
    env.insert(u("QT_QPA_PLATFORM"), u("offscreen"));
    filho.setProcessEnvironment(env);
    filho.start(QCoreApplication::applicationFilePath(), {u("--gtest_filter=PedidoInterrompidoTest.ProgramaQueMorreProcessoFilho")});
    ASSERT_TRUE(filho.waitForStarted());
    QByteArray saida;
    while (!saida.contains("PRONTO\n") && filho.state() == QProcess::Running) {
        filho.waitForReadyRead(120000);
        saida += filho.readAllStandardOutput();
    }
    ASSERT_TRUE(saida.contains("PRONTO\n")) << saida.toStdString() << filho.readAllStandardError().toStdString();

    if (duasEstacoes) {
        // While the other program lives its entry is left alone, and the order is not listed.
        EXPECT_EQ(marcas(), 1);
        EXPECT_TRUE(RecuperaPedidosInterrompidos().isEmpty());
        EXPECT_EQ(marcas(), 1);
        if (alteracao)
            EXPECT_EQ(soma("SELECT SUM(PRECO_TOTAL) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n", u("000104")), c("169.82"));
        EXPECT_TRUE(listaEnviarPedido().filter(u("000104")).isEmpty() == alteracao);
        EXPECT_TRUE(listaEnviarPedido().filter(u("000105")).isEmpty());
        confereLeitores(alteracao);
        if (alteracao) {
            // Neither the file from the stale list nor "Copiar" takes the order the other station
            // is altering.
            ui::ModalScript s;
            s.expect(u("Mensagens"), u("Pedido 000104 está em digitação ou alteração")).press(u("&Ok"));
            EXPECT_TRUE(geraArquivo(*envio, s).isEmpty());
            EXPECT_FALSE(s.hasSteps());
            envio.reset();
            EXPECT_THROW(CopiaPedido(u("000104")), db::DbError);
            EXPECT_EQ(conta("SELECT COUNT(*) FROM VEN_PEDIDOC"), 1);
        } else {
            // A new order the other station is still typing is no source for a copy.
            EXPECT_THROW(CopiaPedido(u("000105")), db::DbError);
        }
        // The second station shows 000104 as it stands meanwhile.
        segunda = std::make_unique<TfrmPedidoG>();
        segunda->setAgend_Numero_da_Of(u("000104"));
        ASSERT_EQ(segunda->StatusVenda(), TStatusBotoes::tPedidoLocalizado);
    }

    filho.kill(); // SIGKILL: the program dies without a word
    ASSERT_TRUE(filho.waitForFinished());
    temporaria.reset();
    if (duasEstacoes)
        esperaServidorSoltar();

    if (duasEstacoes) {
        // The second station's F8 puts back what the dead program left, and alters the order as
        // stored: both lines on its screen, not the ones it showed.
        pressiona(*segunda, Qt::Key_F8);
        ASSERT_EQ(segunda->StatusVenda(), TStatusBotoes::tAlterar);
        db::Table& itens = m_dm->ibctbVEN_PedidoG();
        QList<double> vistos;
        for (itens.first(); !itens.eof(); itens.next())
            vistos << itens.fieldByName(u("PRECO_TOTAL")).asFloat();
        EXPECT_EQ(vistos, (QList<double>{129.92, 90.06}));
        EXPECT_EQ(segunda->grade()->model()->rowCount(QModelIndex()), 2);
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Não"));
        s.expect(u("Mensagens"), u("Deseja realmente fechar a venda sem finalizá-la?")).press(u("&Sim"));
        ui::ScriptScope scope(s);
        segunda->close();
        EXPECT_FALSE(s.hasSteps());
        segunda.reset();
    } else {
        // Before the next start-up puts it back, the dead program's entry as the readers see it.
        inicia();
        preparaSessao();
        confereLeitores(alteracao);
        // The next start-up.
        EXPECT_EQ(RecuperaPedidosInterrompidos(), QStringList());
    }
    EXPECT_EQ(marcas(), 0);
    esperaPedidoComoAntes();
    EXPECT_EQ(linhasDe(u("000105")), 0);
    const QStringList lista = listaEnviarPedido();
    ASSERT_EQ(lista.size(), 1) << lista.join(u("\n")).toStdString();
    EXPECT_TRUE(lista.first().contains(u("000104")) && lista.first().contains(u("263,98"))) << lista.first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pontos, PedidoInterrompidoMorto, ::testing::Values("alteracao", "nova"));

// Orders whose store is killed at its commit (F9 of an alteration, F12 of an alteration and of a new
// order): after the next start-up (or on another station, on the server) VEN_PEDIDOC reads as any
// table, and the order is whole: as before F8 (or gone, when new) for a kill before the commit,
// finished for a kill after it.
class PedidoMortoNoCommit : public PedidoInterrompidoTest, public ::testing::WithParamInterface<const char*>
{
};

// Regression: killed between the two phases of the commit, the header's write stayed prepared and
// undecided ("record from transaction ... is stuck in limbo" for every reader of VEN_PEDIDOC, on
// both engines, until gfix).
TEST_P(PedidoMortoNoCommit, PedidoInteiroOuAusenteENadaPendente)
{
    if (!qEnvironmentVariable(VarPasta).isEmpty())
        GTEST_SKIP();
    const QString ponto = u(GetParam());
    const QString caminho = ponto.section(QLatin1Char(':'), 0, 0);
    const bool nova = caminho == u("F12N");
    const bool depois = ponto.section(QLatin1Char(':'), 1) == u("depois");
    // Without instalments, so that a new total may be stored by F9 and F12 alike (condition "01",
    // one instalment in cash).
    exec(u("DELETE FROM VEN_PEDIDOV"));
    exec(u("INSERT INTO VEN_CONDPGTO (ID, CONDICAO_DE_PAGAMENTO, DESCRICAO_CONDPAGTO, NUMERO_DE_PARCELAS, TIPO_DE_PAGAMENTO, "
           "COMPOSICAO_DE_DIAS, UTILIZA_EM_PDA) VALUES (1, '01', 'A VISTA', 1, 'V', '0', 'S')"));
    exec(u("INSERT INTO CAD_TPPAGTO (ID, TIPO_DO_PAGAMENTO, DESCRICAO_TIPO_PAGAMENTO) VALUES (1, 'DN', 'DINHEIRO')"));
    exec(u("INSERT INTO VEN_ESTADOS (ID, UF, DESCRICAO, ALIQUOTA_DE_ICMS) VALUES (1, 'SC', 'SANTA CATARINA', 17)"));
    const bool servidor = quintortest::servidor();
    if (!servidor)
        finaliza();

    auto temporaria = std::make_unique<testsupport::TempDir>();
    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u(VarPasta), pasta());
    env.insert(u(VarPonto), ponto);
    env.insert(u("TMPDIR"), temporaria->path());
    env.insert(u("QT_QPA_PLATFORM"), u("offscreen"));
    filho.setProcessEnvironment(env);
    filho.start(QCoreApplication::applicationFilePath(), {u("--gtest_filter=PedidoInterrompidoTest.ProgramaQueMorreProcessoFilho")});
    ASSERT_TRUE(filho.waitForStarted());
    QByteArray saida;
    while (!saida.contains("PRONTO\n") && filho.state() == QProcess::Running) {
        filho.waitForReadyRead(120000);
        saida += filho.readAllStandardOutput();
    }
    ASSERT_TRUE(saida.contains("PRONTO\n")) << saida.toStdString() << filho.readAllStandardError().toStdString();
    filho.kill();
    ASSERT_TRUE(filho.waitForFinished());
    temporaria.reset();

    if (servidor) {
        esperaServidorSoltar();
    } else {
        inicia();
        preparaSessao();
    }
    EXPECT_EQ(RecuperaPedidosInterrompidos(), QStringList());
    EXPECT_EQ(marcas(), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM RDB$TRANSACTIONS"), 0) << "a transaction left prepared";
    // Every row of the orders reads, and can be taken, by this station.
    for (const char* t : {"VEN_PEDIDOC", "VEN_PEDIDOG"}) {
        SCOPED_TRACE(t);
        try {
            db::FbConnection leitor(m_dm->IBCConnection().settings());
            leitor.beginTransaction();
            auto r = leitor.select(u("SELECT ID FROM %1 WITH LOCK").arg(u(t)));
            while (r->next()) {
            }
            r.reset();
            leitor.rollback();
        } catch (const db::DbError& e) {
            ADD_FAILURE() << e.message().toStdString();
        }
    }
    const QString numero = nova ? u("000105") : u("000104");
    if (nova) {
        // Gone before the commit; finished after it: one line of 39,90.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n", numero), depois ? 1 : 0);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = :n", numero), depois ? 1 : 0);
    } else if (depois) {
        // 129,92 + 39,90 stored whole.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n", numero), 2);
        EXPECT_EQ(soma("SELECT SUM(PRECO_TOTAL) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n", numero), c("169.82"));
        EXPECT_EQ(soma("SELECT VALOR_MERCADORIA FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = :n", numero), c("169.82"));
        EXPECT_EQ(soma("SELECT VALOR_NOTA_FISCAL FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = :n", numero), c("213.82"));
    } else {
        // As before F8: lines of 129,92 and 90,06 under 219,98 and 263,98.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n", numero), 2);
        EXPECT_EQ(soma("SELECT SUM(PRECO_TOTAL) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n", numero), c("219.98"));
        EXPECT_EQ(soma("SELECT PRECO_TOTAL FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n AND ITEM_DO_PEDIDO = 2", numero), c("90.06"));
        EXPECT_EQ(soma("SELECT VALOR_MERCADORIA FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = :n", numero), c("219.98"));
        EXPECT_EQ(soma("SELECT VALOR_NOTA_FISCAL FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = :n", numero), c("263.98"));
        EXPECT_EQ(conta("SELECT COUNT(*) FROM VEN_PEDIDOV WHERE NUMERO_DO_PEDIDO = :n", numero), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Pontos, PedidoMortoNoCommit, ::testing::Values("F9:antes", "F12:antes", "F12N:antes", "F12:depois", "F12N:depois"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string nome = info.param;
                             std::replace(nome.begin(), nome.end(), ':', '_');
                             return nome;
                         });

// The mark of an entry on every path that ends it: F9 and F12 store the order and drop the mark;
// abandoning (closing "Não"/"Sim", F3, closing a new order "Sim") leaves the order as before and
// no mark; leaving the totals with F2 keeps the order under entry, marked and pending.
TEST_F(PedidoInterrompidoTest, MarcaDeCadaCaminho)
{
    // Without instalments, so that a new total may be stored by F9 and F12 alike.
    exec(u("DELETE FROM VEN_PEDIDOV"));
    exec(u("INSERT INTO VEN_CONDPGTO (ID, CONDICAO_DE_PAGAMENTO, DESCRICAO_CONDPAGTO, NUMERO_DE_PARCELAS, TIPO_DE_PAGAMENTO, "
           "COMPOSICAO_DE_DIAS, UTILIZA_EM_PDA) VALUES (1, '01', 'A VISTA', 1, 'V', '0', 'S')"));
    exec(u("INSERT INTO CAD_TPPAGTO (ID, TIPO_DO_PAGAMENTO, DESCRICAO_TIPO_PAGAMENTO) VALUES (1, 'DN', 'DINHEIRO')"));
    exec(u("INSERT INTO VEN_ESTADOS (ID, UF, DESCRICAO, ALIQUOTA_DE_ICMS) VALUES (1, 'SC', 'SANTA CATARINA', 17)"));
    for (const char* t : {"ibctbTpPagto", "ibctbCondPgto"}) {
        m_dm->tabela(u(t)).close();
        m_dm->tabela(u(t)).open();
    }
    auto comoAntes = [this] {
        EXPECT_EQ(conta("SELECT COUNT(*) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n", u("000104")), 2);
        EXPECT_EQ(soma("SELECT SUM(PRECO_TOTAL) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n", u("000104")), c("219.98"));
        EXPECT_EQ(soma("SELECT VALOR_MERCADORIA FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = :n", u("000104")), c("219.98"));
        EXPECT_EQ(soma("SELECT VALOR_NOTA_FISCAL FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = :n", u("000104")), c("263.98"));
        EXPECT_EQ(conta("SELECT COUNT(*) FROM VEN_PEDIDOV WHERE NUMERO_DO_PEDIDO = :n", u("000104")), 0);
    };
    struct Caminho
    {
        const char* nome;
        bool nova;
    };
    for (const Caminho& caminho : {Caminho{"F9", false}, Caminho{"fechar", false}, Caminho{"F7 F2 fechar", false},
                                   Caminho{"F7 F12", false}, Caminho{"F3", true}, Caminho{"fechar", true}, Caminho{"F7 F12", true}}) {
        SCOPED_TRACE(std::string(caminho.nome) + (caminho.nova ? " nova" : " alteracao"));
        const QString nome = u(caminho.nome);
        auto tela = std::make_unique<TfrmPedidoG>();
        if (caminho.nova) {
            novaVenda(*tela);
            codigoBarras(*tela, u("7891234567895"));
        } else {
            alteraPedido(*tela);
        }
        const QString numero = tela->numeroPedido();
        EXPECT_EQ(marcas(), 1);
        EXPECT_EQ(escalar(u("SELECT TIPO FROM VEN_PEDIDO_EDICAO")).toString(), caminho.nova ? u("N") : u("A"));
        ui::ModalScript s;
        db::Table& cab = m_dm->ibctbVEN_PedidoC();
        if (nome.startsWith(u("F7"))) {
            cab.fieldByName(u("DATA_DE_ENTREGA")).setAsDate(QDate::currentDate().addDays(5));
            s.expect(u("FTotalizaCupom")).run([&](QDialog& d) {
                if (nome.endsWith(u("F12"))) {
                    cab.fieldByName(u("CONDICAO_DE_PAGAMENTO")).setAsString(u("01"));
                    static_cast<TFTotalizaCupom&>(d).actFecharExecute();
                } else {
                    static_cast<TFTotalizaCupom&>(d).actVoltarExecute();
                }
            });
        }
        if (nome == u("F9")) {
            // F9 passes the order's whole check: a delivery date and a condition.
            cab.fieldByName(u("DATA_DE_ENTREGA")).setAsDate(QDate::currentDate().addDays(5));
            cab.fieldByName(u("CONDICAO_DE_PAGAMENTO")).setAsString(u("01"));
            s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Sim"));
        }
        if (nome.endsWith(u("fechar"))) {
            if (!caminho.nova)
                s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Não"));
            s.expect(u("Mensagens"), u("Deseja realmente fechar a venda sem finalizá-la?")).press(u("&Sim"));
        }
        if (nome == u("F3"))
            s.expect(u("Mensagens"), u("Deseja realmente abortar a venda?")).press(u("&Sim"));
        {
            ui::ScriptScope scope(s);
            if (nome.startsWith(u("F7"))) {
                pressiona(*tela, Qt::Key_F7);
                if (nome.contains(u("F2")))
                    EXPECT_EQ(marcas(), 1) << "under entry again";
            }
            if (nome == u("F9"))
                pressiona(*tela, Qt::Key_F9);
            if (nome == u("F3"))
                pressiona(*tela, Qt::Key_F3);
            if (nome.endsWith(u("fechar")))
                tela->close();
            EXPECT_FALSE(s.hasSteps()) << s.remainingSteps();
            EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
        }
        tela.reset();
        EXPECT_EQ(marcas(), 0);
        const bool guardado = nome == u("F9") || nome.endsWith(u("F12"));
        if (caminho.nova) {
            EXPECT_EQ(linhasDe(numero) > 0, guardado);
            if (guardado)
                ApagaPedido(numero);
        } else if (guardado) {
            // 129,92 + 39,90 stored whole; 000104 goes back to its first state for the next path.
            EXPECT_EQ(soma("SELECT VALOR_MERCADORIA FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = :n", numero), c("169.82"));
            EXPECT_EQ(soma("SELECT SUM(PRECO_TOTAL) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n", numero), c("169.82"));
            exec(u("DELETE FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = '000104' AND ID <> 901"));
            exec(u("INSERT INTO VEN_PEDIDOG (ID, NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, TIPO_DO_ITEM, QUANTIDADE, "
                   "PRECO_UNITARIO, PRECO_UNITARIO_TABELA, PRECO_TOTAL) VALUES (902, '000104', 2, '0000040000', 'P', 6, 15.01, 15.01, 90.06)"));
            exec(u("UPDATE VEN_PEDIDOC SET VALOR_MERCADORIA = 219.98, VALOR_MERCADORIA_LIQUIDO = 219.98, VALOR_NOTA_FISCAL = 263.98, "
                   "VALOR_DESPESAS_ACESSORIAS = 44.00, TAXA_DE_DESCONTO = 0, VALOR_DO_DESCONTO = 0, VALOR_DESCONTO = 0, "
                   "CONDICAO_DE_PAGAMENTO = NULL WHERE NUMERO_DO_PEDIDO = '000104'"));
            exec(u("DELETE FROM VEN_PEDIDOV WHERE NUMERO_DO_PEDIDO = '000104'"));
        } else {
            comoAntes();
        }
    }
}

// Regression: with the list of "Enviar Pedido" made, 000104 altered on the order screen (F8,
// Ctrl+Del of line 2, a bar code of 39,90) went into the file as its unfinished lines 129,92 and
// 39,90 under its old totals 219,98 / 263,98. The generation reads each ticked order again and
// leaves out one under alteration, naming it; the finished order goes again once the alteration
// is abandoned.
TEST_F(PedidoInterrompidoTest, EnviarPedidoDeixaDeForaPedidoEmAlteracao)
{
    auto envio = std::make_unique<TfrmEnviaPedido>();
    envio->setAttribute(Qt::WA_DeleteOnClose, false);
    envio->show();
    ASSERT_EQ(envio->pedidosMarcados(), QStringList{u("000104")});
    auto tela = std::make_unique<TfrmPedidoG>();
    alteraPedido(*tela);
    ASSERT_EQ(soma("SELECT SUM(PRECO_TOTAL) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n", u("000104")), c("169.82"));
    {
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("Pedido 000104 está em digitação ou alteração")).press(u("&Ok"));
        EXPECT_TRUE(geraArquivo(*envio, s).isEmpty());
        EXPECT_FALSE(s.hasSteps());
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
    }
    EXPECT_TRUE(QDir(pasta() + u("/DropBox")).entryList(QDir::Files).isEmpty());
    {
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Não"));
        s.expect(u("Mensagens"), u("Deseja realmente fechar a venda sem finalizá-la?")).press(u("&Sim"));
        ui::ScriptScope scope(s);
        tela->close();
        EXPECT_FALSE(s.hasSteps());
    }
    tela.reset();
    // Finished as before F8: its lines 129,92 and 90,06 go.
    QStringList fora;
    const QByteArray bytes = CodificadorPedidos(m_dm->IBCConnection()).gera({u("000104")}, &fora);
    EXPECT_TRUE(fora.isEmpty()) << fora.join(u("; ")).toStdString();
    EXPECT_TRUE(bytes.contains("00000129.92") && bytes.contains("00000090.06")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("00000039.90"));
}

// Regression: "Copiar" copied 000104 while it was being altered (129,92 + 39,90 under 219,98), and
// an alteration a dead program left was copied before it was put back. Now what dead programs
// left is put back first and a source still being altered is refused, naming it.
TEST_F(PedidoInterrompidoTest, CopiarPoeDeVoltaOQueFicouERecusaPedidoEmAlteracao)
{
    Sys().Cod_Empresa = u("0001");
    for (const char* caso : {"alteracao viva", "alteracao deixada"}) {
        SCOPED_TRACE(caso);
        const bool viva = QLatin1String(caso) == QLatin1String("alteracao viva");
        std::unique_ptr<TfrmPedidoG> tela;
        if (viva) {
            tela = std::make_unique<TfrmPedidoG>();
            alteraPedido(*tela);
        } else {
            alteracaoDeixada();
        }
        TFConsultaVenda consulta;
        ASSERT_TRUE(consulta.consulta().locate(u("NUMERO_DO_PEDIDO"), u("000104")));
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("Confirma copiar pedido 000104 ?")).press(u("&Sim"));
        if (viva)
            s.expect(u("Mensagens"), u("O pedido 000104 está em digitação ou alteração e não pode ser copiado !")).press(u("&Ok"));
        {
            ui::ScriptScope scope(s);
            consulta.act_CopiarExecute();
        }
        EXPECT_FALSE(s.hasSteps());
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
        if (viva) {
            EXPECT_EQ(conta("SELECT COUNT(*) FROM VEN_PEDIDOC"), 1);
            ui::ModalScript fecha;
            fecha.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Não"));
            fecha.expect(u("Mensagens"), u("Deseja realmente fechar a venda sem finalizá-la?")).press(u("&Sim"));
            ui::ScriptScope scope(fecha);
            tela->close();
            tela.reset();
        } else {
            // The copy is of 000104 as it was before the dead program's F8: 129,92 + 90,06.
            EXPECT_EQ(marcas(), 0);
            esperaPedidoComoAntes();
            const QString copia = escalar(u("SELECT MAX(NUMERO_DO_PEDIDO) FROM VEN_PEDIDOC")).toString();
            ASSERT_NE(copia, u("000104"));
            EXPECT_EQ(conta("SELECT COUNT(*) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n", copia), 2);
            EXPECT_EQ(soma("SELECT SUM(PRECO_TOTAL) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n", copia), c("219.98"));
            EXPECT_EQ(soma("SELECT VALOR_MERCADORIA FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = :n", copia), c("219.98"));
        }
    }
}

// Regression: a confirmation of 000104 read while a dead program's alteration of it was not yet
// put back was applied and its file deleted; the put-back then wrote "ABERTO" back and the order
// was sent again. A confirmation of an order under entry or alteration (held by a station, or
// left by a dead program) waits, its file kept; it applies once the order is finished again.
TEST_F(PedidoInterrompidoTest, ConfirmacaoDePedidoEmAlteracaoEspera)
{
    const QString sinc = pasta() + u("/sinc");
    QDir().mkpath(sinc);
    const QString log = sinc + u("/LOG1.txt");
    for (const char* caso : {"alteracao viva", "alteracao deixada"}) {
        SCOPED_TRACE(caso);
        const bool viva = QLatin1String(caso) == QLatin1String("alteracao viva");
        escreve(log, u("000104;;") + QDate::currentDate().toString(u("dd/MM/yyyy")) + u("\r\n"));
        std::unique_ptr<TfrmPedidoG> tela;
        if (viva) {
            tela = std::make_unique<TfrmPedidoG>();
            alteraPedido(*tela);
        } else {
            alteracaoDeixada();
        }
        ResultadoConfirmacoes r = ProcessaConfirmacoes(m_dm->IBCConnection(), sinc);
        EXPECT_TRUE(r.pedidos.isEmpty());
        EXPECT_EQ(r.arquivosMantidos, QStringList{log});
        EXPECT_TRUE(QFile::exists(log));
        EXPECT_EQ(escalar(u("SELECT SITUACAO_DO_PEDIDO FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000104'")).toString(), u("ABERTO"));
        if (viva) {
            ui::ModalScript fecha;
            fecha.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Não"));
            fecha.expect(u("Mensagens"), u("Deseja realmente fechar a venda sem finalizá-la?")).press(u("&Sim"));
            ui::ScriptScope scope(fecha);
            tela->close();
            tela.reset();
        } else {
            EXPECT_EQ(RecuperaPedidosInterrompidos(), QStringList());
        }
        esperaPedidoComoAntes();
        r = ProcessaConfirmacoes(m_dm->IBCConnection(), sinc);
        EXPECT_EQ(r.pedidos.size(), 1);
        EXPECT_FALSE(QFile::exists(log));
        EXPECT_EQ(escalar(u("SELECT SITUACAO_DO_PEDIDO FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000104'")).toString(), u("IMPORTADO"));
        exec(u("UPDATE VEN_PEDIDOC SET SITUACAO_DO_PEDIDO = 'ABERTO'"));
    }
}

// Orders stored by older versions that never finished them: an "ABERTO" order with a line and no
// totals, and one whose stored merchandise is not the sum of its lines, are not listed by
// "Enviar Pedido"; a finished one is.
TEST_F(PedidoInterrompidoTest, EnviarPedidoListaSoPedidosFinalizados)
{
    // Stored inconsistent on purpose, as older versions left them.
    m_pedidosIsentos << u("000107") << u("000108");
    exec(u("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CODIGO, SITUACAO_DO_PEDIDO, DATA_INCLUSAO, CODIGO_DA_EMPRESA) "
           "VALUES ('000107', 'Z999', 'ABERTO', CURRENT_DATE, '0001')"));
    exec(u("INSERT INTO VEN_PEDIDOG (NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, QUANTIDADE, PRECO_TOTAL) "
           "VALUES ('000107', 1, '0000010000', 1, 39.90)"));
    exec(u("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CODIGO, SITUACAO_DO_PEDIDO, DATA_INCLUSAO, CODIGO_DA_EMPRESA, "
           "VALOR_MERCADORIA, VALOR_NOTA_FISCAL) VALUES ('000108', 'Z999', 'ABERTO', CURRENT_DATE, '0001', 219.98, 263.98)"));
    exec(u("INSERT INTO VEN_PEDIDOG (NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, QUANTIDADE, PRECO_TOTAL) "
           "VALUES ('000108', 1, '0000010000', 1, 169.82)"));
    const QStringList lista = listaEnviarPedido();
    ASSERT_EQ(lista.size(), 1) << lista.join(u("\n")).toStdString();
    EXPECT_TRUE(lista.first().contains(u("000104")));
}

// The copy a mark keeps reads back as it was written; other bytes are no copy.
TEST(CopiaDoPedido, BytesDeIdaEVolta)
{
    DetalhesPedido copia;
    copia.numero = u("000104");
    QVariantMap cab{{u("NUMERO_DO_PEDIDO"), u("000104")}, {u("VALOR_NOTA_FISCAL"), 263.98}, {u("DATA_DE_ENTREGA"), QDate(2024, 3, 20)},
                    {u("CFO"), QVariant()}, {u("OBSERVACAO_COMERCIAL"), QByteArray("\x00\x01", 2)}};
    copia.linhas.emplace_back(u("VEN_PEDIDOC"), cab);
    copia.linhas.emplace_back(u("VEN_PEDIDOG"), QVariantMap{{u("ITEM_DO_PEDIDO"), 2}, {u("DESCRICAO_DO_ITEM"), u("CAMISA ÇÃO")}});
    const std::optional<DetalhesPedido> volta = CopiaDeBytes(CopiaEmBytes(copia));
    ASSERT_TRUE(volta.has_value());
    EXPECT_EQ(volta->numero, copia.numero);
    ASSERT_EQ(volta->linhas.size(), 2u);
    EXPECT_EQ(volta->linhas[0], copia.linhas[0]);
    EXPECT_EQ(volta->linhas[1], copia.linhas[1]);
    EXPECT_TRUE(volta->linhas[0].second.value(u("CFO")).isNull());
    EXPECT_FALSE(CopiaDeBytes(QByteArray("não é cópia")).has_value());
    EXPECT_FALSE(CopiaDeBytes(CopiaEmBytes(copia).left(20)).has_value());
}

} // namespace
