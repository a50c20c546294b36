// An order never deletes or overwrites another one, and what is stored of an order always
// matches its lines: order numbers across stations, the number on screen, ending or abandoning an
// alteration, the per-line discount and ICMS, the monthly lots. On a real Firebird database
// (embedded, or the server of TOLM_FB_SERVER).

#include "../core/QuintorFixture.h"
#include "ItemPedidoFixture.h"

#include "platform/db/FbConnection.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"
#include "platform/text/Currency.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/DataEditor.h"
#include "platform/ui/ModalRunner.h"
#include "quintor/core/TDados.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/orders/FechamentoPedido.h"
#include "quintor/orders/RegrasFechamento.h"
#include "quintor/orders/RegrasPedido.h"
#include "quintor/orders/UConsultaVenda.h"
#include "quintor/orders/UDialogosPedido.h"
#include "quintor/orders/ULotes.h"
#include "quintor/orders/U_CPP001.h"
#include "quintor/orders/U_CPP005.h"
#include "quintor/orders/U_CPP010.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTableWidget>
#include <QHeaderView>
#include <QFontMetrics>
#include <QTest>

#include <cstdio>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace quintor;
using quintortest::QuintorTest;
using text::Currency;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }
Currency c(const char* t) { return *Currency::fromC(QString::fromLatin1(t)); }

// --- rules without tables ---------------------------------------------------------------------

LinhaRateio rateio(const char* total, const char* tipo, const char* trib, double icms)
{
    LinhaRateio l;
    l.precoTotal = c(total);
    l.tipoItem = u(tipo);
    l.tributacaoIcms = u(trib);
    l.aliquotaIcms = icms;
    return l;
}

// Regression: a line of tax code "I" with a rate had ICMS at closing (150,00 / 25,50 stored
// while the dialog showed 100,00 / 17,00); a "C" line second took a share of the discount.
TEST(RateioDescontoIntegridade, SoLinhasTributadasEMercadoria)
{
    const Rateio icms = RateiaDesconto(0, Currency(), c("150.00"), {rateio("100.00", "P", "D", 17), rateio("50.00", "P", "I", 17)});
    EXPECT_EQ(icms.bcIcms, c("100.00"));
    EXPECT_EQ(icms.icms, c("17.00"));
    EXPECT_TRUE(icms.linhas[1].temIcms);
    EXPECT_EQ(icms.linhas[1].icms, Currency());

    // 100,00 + "C" 50,00 + 31,20 at 10 %: merchandise 131,20, discount 13,12 on the two
    // merchandise lines (10,00 and the rest 3,12), none on the "C" line.
    const Rateio taxa = RateiaDesconto(10, c("13.12"), c("131.20"),
                                       {rateio("100.00", "P", "D", 18), rateio("50.00", "C", "D", 18), rateio("31.20", "P", "D", 18)});
    EXPECT_EQ(taxa.linhas[0].desconto, c("10.00"));
    EXPECT_EQ(taxa.linhas[1].desconto, Currency());
    EXPECT_DOUBLE_EQ(taxa.linhas[1].taxa, 0.0);
    EXPECT_EQ(taxa.linhas[2].desconto, c("3.12"));
    // ICMS 18 % of 90,00, 50,00 and 28,08 (5,0544 cut).
    EXPECT_EQ(taxa.linhas[2].icms, c("5.05"));
    EXPECT_EQ(taxa.bcIcms, c("168.08"));
    EXPECT_EQ(taxa.icms, c("30.25"));

    // A typed 10,00: rate 10 / 131,20 = 7,62 cut; 7,62 and 2,37, the last merchandise line
    // (after the "C" line) takes the rest: 2,38.
    const Rateio valor = RateiaDesconto(0, c("10.00"), c("131.20"),
                                        {rateio("100.00", "P", "D", 12), rateio("31.20", "P", "D", 12), rateio("50.00", "C", "N", 0)});
    EXPECT_EQ(valor.linhas[0].desconto, c("7.62"));
    EXPECT_EQ(valor.linhas[1].desconto, c("2.38"));
    EXPECT_EQ(valor.linhas[2].desconto, Currency());
    EXPECT_FALSE(valor.linhas[2].temIcms);
}

// Regression: 2.499,98 in 5 slips is 499,996 a slip; rounded to 500,00 it passed the minimum.
TEST(LotesIntegridade, MinimoDoBoletoSemArredondar)
{
    struct Caso
    {
        const char* valor;
        int parcelas;
        bool recusa;
    } casos[] = {{"2499.98", 5, true}, {"2500.00", 5, false}, {"2500.01", 5, false}, {"3000.00", 6, false}, {"2999.99", 6, true}};
    for (const Caso& k : casos) {
        MesLote m;
        m.mes = u("03");
        m.nomeMes = u("MARÇO");
        m.selecionado = true;
        m.valorMes = c(k.valor);
        m.numeroParcelas = k.parcelas;
        m.valorParcela = ValorParcelaLote(m.valorMes, k.parcelas);
        m.condicao = u("04");
        const QString r = ValidaLotes({m}, m.valorMes, u("VENDA"), c("500.00"), c("2000.00"));
        EXPECT_EQ(r, k.recusa ? u("Valor do Boleto não pode ser menor que [R$ 500,00] !") : QString()) << k.valor;
        EXPECT_EQ(AbaixoDoMinimoBoleto(m, c("500.00")), k.recusa) << k.valor;
    }
}

// --- the order screen ----------------------------------------------------------------------------

class PedidoIntegridadeTest : public QuintorTest
{
protected:
    void SetUp() override
    {
        QuintorTest::SetUp();
        inicia();
        dadosBasicos();
        exec(u("UPDATE CAD_EMPRESAS SET UF_EMPRESA = 'SC'"));
        exec(u("INSERT INTO VEN_DESTIN (ID, CODIGO_DA_DESTINACAO, DESCRICAO_DA_DESTINACAO, CFO, UTILIZA_BALCAO) VALUES (1, '001', 'VENDA', '5101', 'S')"));
        exec(u("INSERT INTO VEN_TBPRCAB (ID, CODIGO_DA_TABELA, DESCRICAO_DA_TABELA, ATIVA, USA_TLMK) VALUES (1, '00001', 'TABELA 1', 'S', 'S')"));
        exec(u("INSERT INTO CAD_DESTINAT (ID, CODIGO, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, CIDADE, UF, INATIVO) "
               "VALUES (1, 'Z999', 'LOJA AZUL', 'AZUL', 'JOINVILLE', 'SC', 'N')"));
        exec(u("INSERT INTO CAD_CIDADES (ID, CIDADE, UF) VALUES (1, 'JOINVILLE', 'SC')"));
        exec(u("INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, TIPO_DO_ITEM, CODIGO_DE_BARRAS, TRIBUTACAO_DE_ICMS, "
               "ALIQUOTA_DE_ICMS) VALUES (1, '0000010000', 'CAMISA', 'P', '7891234567895', 'D', 17)"));
        exec(u("INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, TIPO_DO_ITEM, CODIGO_DE_BARRAS, UNIDADE_FISCAL, "
               "TRIBUTACAO_DE_ICMS, ALIQUOTA_DE_ICMS) VALUES (2, '0000020000', 'TECIDO', 'P', '7891234567901', 'KG', 'I', 17)"));
        exec(u("INSERT INTO EST_ITEN_COM (ID, CODIGO_DO_ITEM, EDITA_DESCRICAO_DO_ITEM) VALUES (1, '0000020000', 'S')"));
        exec(u("INSERT INTO VEN_TBPRITE (ID, CODIGO_DA_TABELA, CODIGO_DO_ITEM, PRECO_UNITARIO) VALUES (1, '00001', '0000010000', 39.90)"));
        exec(u("INSERT INTO VEN_TBPRITE (ID, CODIGO_DA_TABELA, CODIGO_DO_ITEM, PRECO_UNITARIO) VALUES (2, '00001', '0000020000', 13.25)"));
        // Order 000002: 3 x 39,90 + 3 x 13,25 = 159,45, stored as closed; 000003 cancelled.
        exec(u("INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO, CODIGO, CODIGO_DA_EMPRESA, SITUACAO_DO_PEDIDO, DATA_INCLUSAO, "
               "CODIGO_DO_REPRESENTANTE, CODIGO_DA_TABELA, CODIGO_DA_DESTINACAO, DESCRICAO_DA_DESTINACAO, VALOR_MERCADORIA, "
               "VALOR_MERCADORIA_LIQUIDO, VALOR_NOTA_FISCAL, DATA_DE_ENTREGA, CONDICAO_DE_PAGAMENTO, TIPO_DE_PAGAMENTO) "
               "VALUES (901, '000002', 'Z999', '0001', 'ABERTO', CURRENT_DATE, '0001', '00001', '001', 'VENDA', 159.45, 159.45, 159.45, "
               "CURRENT_DATE, '01', 'V')"));
        exec(u("INSERT INTO VEN_PEDIDOG (ID, NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, TIPO_DO_ITEM, QUANTIDADE, PRECO_UNITARIO, "
               "PRECO_UNITARIO_TABELA, PRECO_TOTAL) VALUES (901, '000002', 1, '0000010000', 'P', 3, 39.90, 39.90, 119.70)"));
        exec(u("INSERT INTO VEN_PEDIDOG (ID, NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, TIPO_DO_ITEM, QUANTIDADE, PRECO_UNITARIO, "
               "PRECO_UNITARIO_TABELA, PRECO_TOTAL) VALUES (902, '000002', 2, '0000020000', 'P', 3, 13.25, 13.25, 39.75)"));
        exec(u("INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO, CODIGO, CODIGO_DA_EMPRESA, SITUACAO_DO_PEDIDO, DATA_INCLUSAO, "
               "CODIGO_DO_REPRESENTANTE) VALUES (902, '000003', 'Z999', '0001', 'CANCELADO', CURRENT_DATE, '0001')"));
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
        EXPECT_FALSE(s.hasSteps());
    }

    void pressiona(TfrmPedidoG& tela, int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QKeyEvent ev(QEvent::KeyPress, tecla, mod);
        tela.acoes()->dispatch(ev);
    }

    int linhas(const QString& numero)
    {
        int total = 0;
        for (const char* t : {"VEN_PEDIDOC", "VEN_PEDIDOG", "VEN_PEDIDOV", "VEN_PEDIDOD", "VEN_PEDLOTE"})
            total += escalar(u("SELECT COUNT(*) FROM %1 WHERE NUMERO_DO_PEDIDO = :n").arg(u(t)), {{u("n"), numero}}).toInt();
        return total;
    }

    Currency guardado(const QString& numero, const char* coluna)
    {
        const QVariant v = escalar(u("SELECT %1 FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = :n").arg(u(coluna)), {{u("n"), numero}});
        return v.isNull() ? Currency() : Currency(v.toDouble());
    }

    Currency somaLinhas(const QString& numero)
    {
        const QVariant v = escalar(u("SELECT SUM(PRECO_TOTAL) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n"), {{u("n"), numero}});
        return v.isNull() ? Currency() : Currency(v.toDouble());
    }

    void abreEAltera(TfrmPedidoG& tela, const QString& numero)
    {
        tela.setAgend_Numero_da_Of(numero);
        ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tPedidoLocalizado);
        pressiona(tela, Qt::Key_F8);
        ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tAlterar);
    }
};

// Regression: the number was an editable field; typing 000002 into a new order's number and F3
// deleted order 000002 and its lines and left the new order stored. The number cannot be typed
// into, and F3 and closing act on the number the order was created under even if the header's
// column were changed.
TEST_F(PedidoIntegridadeTest, NumeroSoLeituraEF3ApagaSoOPedidoNovo)
{
    for (const bool fechando : {false, true}) {
        auto tela = std::make_unique<TfrmPedidoG>();
        novaVenda(*tela);
        ASSERT_EQ(tela->StatusVenda(), TStatusBotoes::tNovaVenda);
        db::Table& cab = m_dm->ibctbVEN_PedidoC();
        const QString novo = cab.fieldByName(u("NUMERO_DO_PEDIDO")).asString();
        EXPECT_EQ(novo, fechando ? u("000005") : u("000004"));  // past 000003, never handed out twice
        auto* campo = tela->findChild<QWidget*>(u("cxDBNUMERO_DO_PEDIDO"));
        ASSERT_NE(campo, nullptr);
        EXPECT_TRUE(dynamic_cast<ui::DataEditor*>(campo)->isEditorReadOnly());
        EXPECT_EQ(campo->focusPolicy(), Qt::NoFocus);
        codigoBarras(*tela, u("7891234567895"));
        EXPECT_EQ(linhas(novo), 2);
        // Whatever reaches the header's column, the order on screen is the one created.
        cab.fieldByName(u("NUMERO_DO_PEDIDO")).setAsString(u("000002"));
        ui::ModalScript s;
        if (fechando) {
            s.expect(u("Mensagens"), u("Deseja realmente fechar a venda sem finalizá-la?")).press(u("&Sim"));
        } else {
            s.expect(u("Mensagens"), u("Deseja realmente abortar a venda?")).press(u("&Sim"));
        }
        {
            ui::ScriptScope scope(s);
            if (fechando) {
                tela->close();
            } else {
                pressiona(*tela, Qt::Key_F3);
            }
            EXPECT_FALSE(s.hasSteps());
        }
        tela.reset();
        EXPECT_EQ(linhas(novo), 0);
        EXPECT_EQ(linhas(u("000002")), 3);
        EXPECT_EQ(somaLinhas(u("000002")), c("159.45"));
    }
}

// Regression: two stations that asked for the next number before either saved both got 000003,
// and the second one's clean-up of its "fresh" number deleted the first one's line. Each station
// gets its own number and nothing of the other station is touched.
TEST_F(PedidoIntegridadeTest, DuasEstacoesNaoRepetemNumeroNemApagamLinhas)
{
    db::FbConnection outra(m_dm->IBCConnection().settings());
    const QString daOutra = ProximoNumeroPedido(outra);
    EXPECT_EQ(daOutra, u("000004"));
    // The other station stores its header and a line not yet coded (it was being typed).
    outra.execute(u("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CODIGO, SITUACAO_DO_PEDIDO) VALUES (:n, 'Z999', 'ABERTO')"),
                  {{u("n"), daOutra}});
    outra.execute(u("INSERT INTO VEN_PEDIDOG (NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO) VALUES (:n, 1)"), {{u("n"), daOutra}});
    TfrmPedidoG tela;
    novaVenda(tela);
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tNovaVenda);
    EXPECT_EQ(tela.numeroPedido(), u("000005"));
    codigoBarras(tela, u("7891234567895"));
    EXPECT_EQ(linhas(daOutra), 2);
    EXPECT_EQ(linhas(u("000005")), 2);
    // A third number asked at once on both connections: never the same.
    const QString a = ProximoNumeroPedido(outra);
    const QString b = ProximoNumeroPedido();
    EXPECT_NE(a, b);
}

// Run by the test below in child processes: asks for order numbers and stores an order (header
// and one line) under each, as fast as it can, and prints the numbers.
TEST(NumerosEmOutroProcesso, Filho)
{
    const QString base = qEnvironmentVariable("TOLM_NUMERO_FILHO_BASE");
    if (base.isEmpty())
        GTEST_SKIP() << "run only as a child of PedidoIntegridadeTest.DoisProcessosPedemNumerosAoMesmoTempo";
    db::FbConnection::Settings s;
    s.database = base;
    s.server = qEnvironmentVariable("TOLM_FB_SERVER");
    s.password = qEnvironmentVariable("TOLM_FB_PASSWORD");
    db::FbConnection conexao(s);
    std::printf("pronto\n");
    std::fflush(stdout);
    for (int i = 0; i < 25; ++i) {
        const QString numero = ProximoNumeroPedido(conexao);
        conexao.execute(u("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, SITUACAO_DO_PEDIDO) VALUES (:n, 'ABERTO')"), {{u("n"), numero}});
        conexao.execute(u("INSERT INTO VEN_PEDIDOG (NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM) VALUES (:n, 1, '0000010000')"),
                        {{u("n"), numero}});
        std::printf("%s\n", numero.toLatin1().constData());
        std::fflush(stdout);
    }
}

// Two programs (processes of their own, on the server) ask for numbers at the same time and
// store an order under each: 50 orders, 50 numbers, every line in place.
TEST_F(PedidoIntegridadeTest, DoisProcessosPedemNumerosAoMesmoTempo)
{
    if (!quintortest::servidor())
        GTEST_SKIP() << "two processes share the database only on the Firebird server";
    QProcess filhos[2];
    for (QProcess& f : filhos) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(u("TOLM_NUMERO_FILHO_BASE"), m_dm->IBCConnection().settings().database);
        f.setProcessEnvironment(ambiente);
        f.start(QCoreApplication::applicationFilePath(), {u("--gtest_filter=NumerosEmOutroProcesso.Filho")});
        ASSERT_TRUE(f.waitForStarted());
    }
    for (QProcess& f : filhos) {
        ASSERT_TRUE(f.waitForFinished(120000));
        EXPECT_EQ(f.exitCode(), 0) << f.readAllStandardError().toStdString();
    }
    QSet<QString> vistos;
    for (QProcess& f : filhos) {
        for (const QByteArray& linha : f.readAllStandardOutput().split('\n')) {
            const QString n = QString::fromLatin1(linha.trimmed());
            if (n.size() == 6 && n != u("pronto")) {
                EXPECT_FALSE(vistos.contains(n)) << n.toStdString();
                vistos.insert(n);
            }
        }
    }
    EXPECT_EQ(vistos.size(), 50);
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO > '000003'")).toInt(), 50);
    EXPECT_EQ(escalar(u("SELECT COUNT(DISTINCT NUMERO_DO_PEDIDO) FROM VEN_PEDIDOC")).toInt(), 52);
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO > '000003'")).toInt(), 50);
    EXPECT_EQ(linhas(u("000002")), 3);
}

// Regression: typing 000002 and Enter in the list of F6 opened 000003 (the list's type-ahead).
TEST_F(PedidoIntegridadeTest, F6AbreONumeroDigitado)
{
    TfrmPedidoG tela;
    for (const char* digitado : {"000002", "000003", "2"}) {
        ui::ModalScript s;
        s.expect(u("FConsultaVenda")).run([&](QDialog& d) {
            auto& f = static_cast<TFConsultaVenda&>(d);
            QTableView* lista = f.grade()->view();
            QTest::keyClicks(lista, u(digitado));
            QTest::keyClick(lista, Qt::Key_Return);
        });
        ui::ScriptScope scope(s);
        pressiona(tela, Qt::Key_F6);
        EXPECT_FALSE(s.hasSteps());
        const QString esperado = QString::fromLatin1(digitado).rightJustified(6, QLatin1Char('0'));
        ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tPedidoLocalizado);
        EXPECT_EQ(tela.numeroPedido(), esperado);
        EXPECT_EQ(m_dm->ibctbVEN_PedidoC().fieldByName(u("NUMERO_DO_PEDIDO")).asString(), esperado);
    }
    // A number the list does not have is named, and the list stays.
    ui::ModalScript s;
    s.expect(u("FConsultaVenda")).run([&](QDialog& d) {
        auto& f = static_cast<TFConsultaVenda&>(d);
        QTest::keyClicks(f.grade()->view(), u("9"));
        QTest::keyClick(f.grade()->view(), Qt::Key_Return);
        EXPECT_NE(f.result(), int(QDialog::Accepted));
        EXPECT_TRUE(f.Num_Pedido().isEmpty());
        f.reject();
    });
    s.expect(u("Mensagens"), u("Pedido 000009 não consta da lista !")).press(u("&Ok"));
    ui::ScriptScope scope(s);
    pressiona(tela, Qt::Key_F6);
    EXPECT_FALSE(s.hasSteps());
}

// Regression: F8, 2 * the shirt (+79,80), closing the window, "Não", "Sim" left lines of 239,25
// under a stored merchandise and total of 159,45. Abandoning the alteration puts the order back
// as it was before F8.
TEST_F(PedidoIntegridadeTest, FecharAlteracaoSemFinalizarVoltaOPedidoComoEra)
{
    exec(u("INSERT INTO VEN_PEDIDOV (NUMERO_DO_PEDIDO, SEQUENCIA, VALOR) VALUES ('000002', '01', 159.45)"));
    auto tela = std::make_unique<TfrmPedidoG>();
    abreEAltera(*tela, u("000002"));
    codigoBarras(*tela, u("2*7891234567895"));
    EXPECT_EQ(somaLinhas(u("000002")), c("239.25"));
    ui::ModalScript s;
    s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Não"));
    s.expect(u("Mensagens"), u("Deseja realmente fechar a venda sem finalizá-la?")).press(u("&Sim"));
    {
        ui::ScriptScope scope(s);
        tela->close();
        EXPECT_FALSE(s.hasSteps());
    }
    tela.reset();
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = '000002'")).toInt(), 2);
    EXPECT_EQ(somaLinhas(u("000002")), c("159.45"));
    EXPECT_EQ(guardado(u("000002"), "VALOR_MERCADORIA"), c("159.45"));
    EXPECT_EQ(guardado(u("000002"), "VALOR_NOTA_FISCAL"), c("159.45"));
    EXPECT_EQ(linhas(u("000002")), 4);
    EXPECT_EQ(linhas(u("000003")), 1);
}

// Regression: the header stored during an alteration (F12 of the totals posts it with the new
// totals before its last steps, which may still fail and leave the order under alteration) stayed
// with those totals when the alteration was then abandoned, over the lines put back: 239,25 stored
// over lines of 159,45. Abandoning puts the header back as well.
TEST_F(PedidoIntegridadeTest, AbandonarAlteracaoVoltaTambemOCabecalho)
{
    auto tela = std::make_unique<TfrmPedidoG>();
    abreEAltera(*tela, u("000002"));
    codigoBarras(*tela, u("2*7891234567895"));
    db::Table& cab = m_dm->ibctbVEN_PedidoC();
    ASSERT_FALSE(GravaTotaisAlteracao(cab, m_dm->ibctbVEN_PedidoG()).has_value());
    // 119,70 + 39,75 + 79,80; only the new shirt line is taxed "D" 17 %: 13,566 cut to 13,56.
    EXPECT_EQ(guardado(u("000002"), "VALOR_NOTA_FISCAL"), c("239.25"));
    EXPECT_EQ(guardado(u("000002"), "VALOR_BCICMS"), c("79.80"));
    EXPECT_EQ(guardado(u("000002"), "VALOR_ICMS"), c("13.56"));
    cab.edit();
    ASSERT_EQ(tela->StatusVenda(), TStatusBotoes::tAlterar);
    ui::ModalScript s;
    s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Não"));
    s.expect(u("Mensagens"), u("Deseja realmente fechar a venda sem finalizá-la?")).press(u("&Sim"));
    {
        ui::ScriptScope scope(s);
        tela->close();
        EXPECT_FALSE(s.hasSteps());
    }
    tela.reset();
    EXPECT_EQ(somaLinhas(u("000002")), c("159.45"));
    for (const char* coluna : {"VALOR_MERCADORIA", "VALOR_MERCADORIA_LIQUIDO", "VALOR_NOTA_FISCAL"}) {
        EXPECT_EQ(guardado(u("000002"), coluna), c("159.45")) << coluna;
    }
    for (const char* coluna : {"VALOR_BCICMS", "VALOR_ICMS"}) {
        EXPECT_EQ(guardado(u("000002"), coluna), Currency()) << coluna;
    }
    EXPECT_EQ(escalar(u("SELECT ID FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000002'")).toInt(), 901);
    EXPECT_EQ(linhas(u("000002")), 3);
    EXPECT_EQ(linhas(u("000003")), 1);
}

// Regression: F8, Ctrl+Del line 2, F9 stored merchandise 119,70 under a total of 159,45 and left
// the instalments. F9 stores the totals of the lines; instalments that added up to the old total
// refuse F9 (to F7), and then abandoning the alteration restores the line.
TEST_F(PedidoIntegridadeTest, F9GuardaTotaisDasLinhasOuRecusaComVencimentos)
{
    for (const bool comVencimentos : {false, true}) {
        if (comVencimentos) {
            exec(u("DELETE FROM VEN_PEDIDOV WHERE NUMERO_DO_PEDIDO = '000002'"));
            exec(u("INSERT INTO VEN_PEDIDOV (NUMERO_DO_PEDIDO, SEQUENCIA, VALOR) VALUES ('000002', '01', 79.72)"));
            exec(u("INSERT INTO VEN_PEDIDOV (NUMERO_DO_PEDIDO, SEQUENCIA, VALOR) VALUES ('000002', '02', 79.73)"));
        }
        auto tela = std::make_unique<TfrmPedidoG>();
        abreEAltera(*tela, u("000002"));
        {
            ui::ModalScript s;
            s.expect(u("FCancelarItem")).fill(u("edtCodigoItem"), u("2")).run([](QDialog& d) {
                static_cast<TFCancelarItem&>(d).btnOKClick();
            });
            s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Sim"));
            if (comVencimentos) {
                s.expect(u("Mensagens"), u("Total dos Vencimentos difere do Total do Pedido !")).press(u("&Ok"));
            }
            ui::ScriptScope scope(s);
            pressiona(*tela, Qt::Key_Delete, Qt::ControlModifier);
            pressiona(*tela, Qt::Key_F9);
            EXPECT_FALSE(s.hasSteps());
        }
        if (!comVencimentos) {
            EXPECT_EQ(tela->StatusVenda(), TStatusBotoes::tInicial);
            EXPECT_EQ(guardado(u("000002"), "VALOR_MERCADORIA"), c("119.70"));
            EXPECT_EQ(guardado(u("000002"), "VALOR_MERCADORIA_LIQUIDO"), c("119.70"));
            EXPECT_EQ(guardado(u("000002"), "VALOR_NOTA_FISCAL"), c("119.70"));
            EXPECT_EQ(somaLinhas(u("000002")), c("119.70"));
            // An order without instalments gets the closing's: no count and no composition make
            // one of the whole total.
            EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOV WHERE NUMERO_DO_PEDIDO = '000002'")).toInt(), 1);
            EXPECT_EQ(escalar(u("SELECT SUM(VALOR) FROM VEN_PEDIDOV WHERE NUMERO_DO_PEDIDO = '000002'")).toDouble(), 119.70);
            // Put the line back for the second round.
            exec(u("INSERT INTO VEN_PEDIDOG (ID, NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, TIPO_DO_ITEM, QUANTIDADE, "
                   "PRECO_UNITARIO, PRECO_UNITARIO_TABELA, PRECO_TOTAL) VALUES (902, '000002', 2, '0000020000', 'P', 3, 13.25, 13.25, 39.75)"));
            exec(u("UPDATE VEN_PEDIDOC SET VALOR_MERCADORIA = 159.45, VALOR_MERCADORIA_LIQUIDO = 159.45, VALOR_NOTA_FISCAL = 159.45 "
                   "WHERE NUMERO_DO_PEDIDO = '000002'"));
            continue;
        }
        EXPECT_EQ(tela->StatusVenda(), TStatusBotoes::tAlterar);
        EXPECT_EQ(guardado(u("000002"), "VALOR_NOTA_FISCAL"), c("159.45"));
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Não"));
        s.expect(u("Mensagens"), u("Deseja realmente fechar a venda sem finalizá-la?")).press(u("&Sim"));
        {
            ui::ScriptScope scope(s);
            tela->close();
            EXPECT_FALSE(s.hasSteps());
        }
        tela.reset();
        EXPECT_EQ(somaLinhas(u("000002")), c("159.45"));
        EXPECT_EQ(escalar(u("SELECT SUM(VALOR) FROM VEN_PEDIDOV WHERE NUMERO_DO_PEDIDO = '000002'")).toDouble(), 159.45);
    }
}

// What ending an alteration stores, order by order (lines, tax codes, discount, freight →
// merchandise, base, ICMS, total, the lines' discounts and ICMS), worked by hand.
TEST_F(PedidoIntegridadeTest, TotaisGuardadosPorTabelaDePedidos)
{
    struct Linha
    {
        const char* total;
        const char* tipo;
        const char* trib;
        double icms;
        const char* desconto;   // expected VALOR_DESCONTO_TOTAL
        const char* icmsLinha;  // expected VALOR_DO_ICMS
    };
    struct Caso
    {
        const char* nome;
        double taxa;
        const char* valorDesconto;
        const char* frete;          // included in the total ("+"), ICMS 17 %
        std::vector<Linha> linhas;
        const char* mercadoria;
        const char* bc;
        const char* icms;
        const char* total;
    } casos[] = {
        // A line of code "I" bears no ICMS: 100,00 / 17,00, not 150,00 / 25,50.
        {"isento", 0, "0", "0", {{"100.00", "P", "D", 17, "0", "17.00"}, {"50.00", "P", "I", 17, "0", "0"}}, "150.00", "100.00", "17.00", "150.00"},
        // 10 % over the merchandise lines only; the "C" line is taxed but not discounted.
        {"taxa", 10, "0", "0",
         {{"100.00", "P", "D", 18, "10.00", "16.20"}, {"50.00", "C", "D", 18, "0", "9.00"}, {"31.20", "P", "D", 18, "3.12", "5.05"}},
         "131.20", "168.08", "30.25", "118.08"},
        // A typed 10,00: 7,62 and the rest 2,38 on the last merchandise line.
        {"valor", 0, "10.00", "0",
         {{"100.00", "P", "D", 12, "7.62", "11.08"}, {"50.00", "C", "N", 0, "0", "0"}, {"31.20", "P", "D", 12, "2.38", "3.45"}},
         "131.20", "121.20", "14.53", "121.20"},
        // Freight of 20,00 in the total; the stored base and tax are the lines' own.
        {"frete", 0, "0", "20.00", {{"100.00", "P", "D", 17, "0", "17.00"}}, "100.00", "100.00", "17.00", "120.00"},
    };
    int numero = 10;
    int id = 800;
    for (const Caso& k : casos) {
        const QString n = QString::number(++numero).rightJustified(6, QLatin1Char('0'));
        exec(u("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CODIGO, CODIGO_DA_EMPRESA, SITUACAO_DO_PEDIDO, CONSUMIDOR_FINAL, UF, "
               "TAXA_DE_DESCONTO, VALOR_DESCONTO, FRETE_INCLUSO_NA_NOTA, VALOR_DO_FRETE, ALIQUOTA_DE_ICMS_FRETE, DATA_DE_ENTREGA, "
               "CODIGO_DA_DESTINACAO, CONDICAO_DE_PAGAMENTO, TIPO_DE_PAGAMENTO) "
               "VALUES (:n, 'Z999', '0001', 'ABERTO', 'N', 'SC', :t, :v, :fi, :f, 17, CURRENT_DATE, '001', '01', 'V')"),
             {{u("n"), n}, {u("t"), k.taxa}, {u("v"), c(k.valorDesconto).toDouble()},
              {u("fi"), c(k.frete).isZero() ? u(":") : u("+")}, {u("f"), c(k.frete).toDouble()}});
        int item = 0;
        for (const Linha& l : k.linhas) {
            exec(u("INSERT INTO VEN_PEDIDOG (ID, NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, TIPO_DO_ITEM, PRECO_TOTAL, "
                   "TRIBUTACAO_DE_ICMS, ALIQUOTA_DE_ICMS) VALUES (:id, :n, :i, '0000010000', :tp, :pt, :tr, :al)"),
                 {{u("id"), ++id}, {u("n"), n}, {u("i"), ++item}, {u("tp"), u(l.tipo)}, {u("pt"), c(l.total).toDouble()},
                  {u("tr"), u(l.trib)}, {u("al"), l.icms}});
        }
        db::Table& cab = m_dm->ibctbVEN_PedidoC();
        db::Table& itens = m_dm->ibctbVEN_PedidoG();
        cab.close();
        cab.open();
        itens.open();
        ASSERT_TRUE(cab.locate(u("NUMERO_DO_PEDIDO"), n));
        cab.edit();
        EXPECT_FALSE(GravaTotaisAlteracao(cab, itens).has_value()) << k.nome;
        EXPECT_FALSE(cab.isEditing());
        EXPECT_EQ(guardado(n, "VALOR_MERCADORIA"), c(k.mercadoria)) << k.nome;
        EXPECT_EQ(guardado(n, "VALOR_BCICMS"), c(k.bc)) << k.nome;
        EXPECT_EQ(guardado(n, "VALOR_ICMS"), c(k.icms)) << k.nome;
        EXPECT_EQ(guardado(n, "VALOR_NOTA_FISCAL"), c(k.total)) << k.nome;
        item = 0;
        Currency somaDescontos;
        for (const Linha& l : k.linhas) {
            ++item;
            const db::Params p{{u("n"), n}, {u("i"), item}};
            const QVariant d = escalar(u("SELECT VALOR_DESCONTO_TOTAL FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n AND ITEM_DO_PEDIDO = :i"), p);
            const QVariant i = escalar(u("SELECT VALOR_DO_ICMS FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n AND ITEM_DO_PEDIDO = :i"), p);
            EXPECT_EQ(d.isNull() ? Currency() : Currency(d.toDouble()), c(l.desconto)) << k.nome << " linha " << item;
            EXPECT_EQ(i.isNull() ? Currency() : Currency(i.toDouble()), c(l.icmsLinha)) << k.nome << " linha " << item;
            somaDescontos += c(l.desconto);
        }
        EXPECT_EQ(somaDescontos, guardado(n, "VALOR_DO_DESCONTO")) << k.nome;
        itens.close();
    }
}

// Regression: a lot plan that could not be stored (a VEN_PEDLOTE row held by another connection)
// still confirmed the plan, and F12 of the totals went on to finish the order. The dialog stays
// open, unconfirmed; once the row is free F12 stores and confirms.
TEST_F(PedidoIntegridadeTest, PlanoDeLotesQueNaoGravaNaoConfirma)
{
    exec(u("INSERT INTO VEN_VEN_REGC (ID, CODIGO_DA_REGRA, DESCRICAO_DA_REGRA, INATIVO, MES3, MES4, MES5) "
           "VALUES (1, 'R1', 'MARCO A MAIO', 'N', 'X', 'X', 'X')"));
    exec(u("INSERT INTO VEN_CONDPGTO (ID, CONDICAO_DE_PAGAMENTO, DESCRICAO_CONDPAGTO, NUMERO_DE_PARCELAS, TIPO_DE_PAGAMENTO, "
           "COMPOSICAO_DE_DIAS, UTILIZA_EM_PDA) VALUES (1, '04', '30/60/90/120', 4, 'P', '30/60/90/120', 'S')"));
    exec(u("UPDATE VEN_PEDIDOC SET CODIGO_DA_REGRA = 'R1', VALOR_NOTA_FISCAL = 8000 WHERE NUMERO_DO_PEDIDO = '000002'"));
    exec(u("INSERT INTO VEN_PEDLOTE (NUMERO_DO_PEDIDO, MES, NOME_MES, VALOR_MES) VALUES ('000002', '03', 'MARÇO', 1000)"));
    db::Table& cab = m_dm->ibctbVEN_PedidoC();
    cab.open();
    ASSERT_TRUE(cab.locate(u("NUMERO_DO_PEDIDO"), u("000002")));
    db::Table& lotes = m_dm->tabela(u("ibctbVEN_PedLote"));
    lotes.open();
    db::FbConnection outra(m_dm->IBCConnection().settings());
    auto guarda = std::make_unique<db::TransactionGuard>(outra);
    outra.execute(u("UPDATE VEN_PEDLOTE SET VALOR_MES = 1 WHERE NUMERO_DO_PEDIDO = '000002'"));

    TFrmLotes dialogo(cab, lotes);
    ASSERT_EQ(dialogo.plano().size(), 3u);
    dialogo.setSelecionado(1, true);
    dialogo.setSelecionado(2, true);
    dialogo.actCalcularLoteExecute();
    for (int i = 0; i < 3; ++i) {
        dialogo.setNumeroParcelas(i, 4);
    }
    {
        ui::ModalScript s;
        s.expect(u("Mensagens")).press(u("&Ok"));
        ui::ScriptScope scope(s);
        dialogo.actFecharLotesExecute();
        EXPECT_FALSE(s.hasSteps());
    }
    EXPECT_FALSE(dialogo.confirmado());
    EXPECT_NE(dialogo.result(), int(QDialog::Accepted));
    guarda.reset();
    dialogo.actFecharLotesExecute();
    EXPECT_TRUE(dialogo.confirmado());
    EXPECT_EQ(dialogo.result(), int(QDialog::Accepted));
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDLOTE WHERE NUMERO_DO_PEDIDO = '000002'")).toInt(), 3);
    EXPECT_EQ(escalar(u("SELECT SUM(VALOR_MES) FROM VEN_PEDLOTE WHERE NUMERO_DO_PEDIDO = '000002'")).toDouble(), 8000.0);
}

// The lots dialog: every column title shown whole; Enter goes through a month's fields (tick,
// value, slips, condition) and on to the next month, typing included.
TEST_F(PedidoIntegridadeTest, LotesTitulosInteirosEEnterPorMes)
{
    exec(u("INSERT INTO VEN_VEN_REGC (ID, CODIGO_DA_REGRA, DESCRICAO_DA_REGRA, INATIVO, MES3, MES4, MES5) "
           "VALUES (1, 'R1', 'MARCO A MAIO', 'N', 'X', 'X', 'X')"));
    exec(u("INSERT INTO VEN_CONDPGTO (ID, CONDICAO_DE_PAGAMENTO, DESCRICAO_CONDPAGTO, NUMERO_DE_PARCELAS, TIPO_DE_PAGAMENTO, "
           "COMPOSICAO_DE_DIAS, UTILIZA_EM_PDA) VALUES (1, '04', '30/60/90/120', 4, 'P', '30/60/90/120', 'S')"));
    exec(u("UPDATE VEN_PEDIDOC SET CODIGO_DA_REGRA = 'R1', VALOR_NOTA_FISCAL = 8000 WHERE NUMERO_DO_PEDIDO = '000002'"));
    db::Table& cab = m_dm->ibctbVEN_PedidoC();
    cab.open();
    ASSERT_TRUE(cab.locate(u("NUMERO_DO_PEDIDO"), u("000002")));
    db::Table& lotes = m_dm->tabela(u("ibctbVEN_PedLote"));
    lotes.open();
    TFrmLotes dialogo(cab, lotes);
    dialogo.show();
    dialogo.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
    QTableWidget* grade = dialogo.tvLote();
    QHeaderView* titulos = grade->horizontalHeader();
    const QFontMetrics fm(titulos->font());
    for (int col = 0; col < grade->columnCount(); ++col) {
        const QString titulo = grade->horizontalHeaderItem(col) ? grade->horizontalHeaderItem(col)->text() : QString();
        if (!titulo.isEmpty() && !grade->isColumnHidden(col)) {
            EXPECT_GE(titulos->sectionSize(col), fm.horizontalAdvance(titulo)) << titulo.toStdString();
        }
    }
    EXPECT_LE(grade->horizontalHeader()->length(), grade->viewport()->width());
    grade->setFocus();
    grade->setCurrentCell(0, 0);
    auto em = [&] { return std::pair{grade->currentRow(), grade->currentColumn()}; };
    QTest::keyClick(grade, Qt::Key_Space);
    EXPECT_TRUE(dialogo.plano()[0].lote.selecionado);
    QTest::keyClick(grade, Qt::Key_Return);
    EXPECT_EQ(em(), (std::pair{0, 2}));
    auto digita = [&](const QString& texto) {
        // The first key opens the cell's editor, the others go to it.
        QTest::keyClicks(grade, texto.left(1));
        QApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), texto.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    digita(u("2000"));
    QApplication::processEvents();
    EXPECT_EQ(em(), (std::pair{0, 3}));
    EXPECT_EQ(dialogo.plano()[0].lote.valorMes, c("2000.00"));
    digita(u("4"));
    QApplication::processEvents();
    EXPECT_EQ(dialogo.plano()[0].lote.numeroParcelas, 4);
    EXPECT_EQ(em(), (std::pair{0, 6}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(em(), (std::pair{1, 0}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(em(), (std::pair{1, 2}));
    dialogo.actVoltarExecute();
}

// A bar-code line carries the item's EDITA_DESCRICAO_DO_ITEM.
TEST_F(PedidoIntegridadeTest, CodigoDeBarrasLevaEditaDescricao)
{
    TfrmPedidoG tela;
    novaVenda(tela);
    codigoBarras(tela, u("7891234567901"));
    codigoBarras(tela, u("7891234567895"));
    const QString n = tela.numeroPedido();
    EXPECT_EQ(escalar(u("SELECT EDITA_DESCRICAO_DO_ITEM FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n AND ITEM_DO_PEDIDO = 1"), {{u("n"), n}})
                  .toString(),
              u("S"));
    EXPECT_TRUE(escalar(u("SELECT EDITA_DESCRICAO_DO_ITEM FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n AND ITEM_DO_PEDIDO = 2"), {{u("n"), n}})
                    .isNull());
}

// The status is the five-value combo; F8 leaves the destination editable only for "ABERTO".
TEST_F(PedidoIntegridadeTest, StatusEmComboEDestinacaoSoEmAberto)
{
    TfrmPedidoG tela;
    auto* status = tela.findChild<QComboBox*>(u("cxDBSITUACAO_DO_PEDIDO"));
    ASSERT_NE(status, nullptr);
    QStringList itens;
    for (int i = 0; i < status->count(); ++i)
        itens << status->itemText(i);
    EXPECT_EQ(itens, (QStringList{u("ABERTO"), u("CANCELADO"), u("FATURADO"), u("SUSPENSO"), u("IMPORTADO")}));
    EXPECT_FALSE(status->isEditable());
    auto* destinacao = dynamic_cast<ui::DataEditor*>(tela.findChild<QWidget*>(u("cxDBCODIGO_DA_DESTINACAO")));
    ASSERT_NE(destinacao, nullptr);
    for (const char* situacao : {"ABERTO", "SUSPENSO", "IMPORTADO"}) {
        exec(u("UPDATE VEN_PEDIDOC SET SITUACAO_DO_PEDIDO = :s WHERE NUMERO_DO_PEDIDO = '000002'"), {{u("s"), u(situacao)}});
        abreEAltera(tela, u("000002"));
        EXPECT_EQ(destinacao->isEditorReadOnly(), QLatin1String(situacao) != QLatin1String("ABERTO")) << situacao;
        EXPECT_EQ(status->currentText(), u(situacao));
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Sim"));
        ui::ScriptScope scope(s);
        pressiona(tela, Qt::Key_F9);
        ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tInicial);
    }
    // Choosing a word in the combo writes it.
    abreEAltera(tela, u("000002"));
    status->setCurrentIndex(3);
    emit status->activated(3);
    ui::ModalScript s;
    s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Sim"));
    ui::ScriptScope scope(s);
    pressiona(tela, Qt::Key_F9);
    EXPECT_EQ(escalar(u("SELECT SITUACAO_DO_PEDIDO FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000002'")).toString(), u("SUSPENSO"));
}

// The header's customer and destination name only what exists. Regression: a customer code typed
// into "Cliente" was stored with the previous customer's name, state and CFOP (a PR customer under
// 5101 for an SC company); an unknown destination "999" typed into "Destinação" was stored.
class CabecalhoSoOQueExisteTest : public PedidoIntegridadeTest
{
protected:
    void SetUp() override
    {
        PedidoIntegridadeTest::SetUp();
        exec(u("INSERT INTO CAD_DESTINAT (ID, CODIGO, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, CIDADE, UF, CGC, INATIVO, "
               "CODIGO_DA_TRANSPORTADORA) VALUES (2, 'Z992', 'LOJA PARANA', 'PARANA', 'CURITIBA', 'PR', '22.333.444/0001-05', 'N', '0001')"));
        exec(u("INSERT INTO CAD_DESTINAT (ID, CODIGO, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, CIDADE, UF, CGC, INATIVO, TELEFONE, "
               "CODIGO_DA_TRANSPORTADORA) VALUES (3, 'Z998', 'LOJA VERDE', 'VERDE', 'BLUMENAU', 'SC', '33.444.555/0001-10', 'N', "
               "'4733334444', '0001')"));
        exec(u("INSERT INTO CAD_CIDADES (ID, CIDADE, UF) VALUES (2, 'BLUMENAU', 'SC')"));
        exec(u("INSERT INTO VEN_TRANSPOR (ID, CODIGO_DA_TRANSPORTADORA, NOME_FANTASIA_TRANSPORT) VALUES (1, '0001', 'RAPIDO')"));
        m_dm->tabela(u("ibctbTranspor")).close();
        m_dm->tabela(u("ibctbTranspor")).open();
        exec(u("INSERT INTO VEN_DESTIN (ID, CODIGO_DA_DESTINACAO, DESCRICAO_DA_DESTINACAO, CFO, UTILIZA_BALCAO) "
               "VALUES (2, '002', 'BONIFICACAO', '5910', 'S')"));
        exec(u("INSERT INTO VEN_DESTIN (ID, CODIGO_DA_DESTINACAO, DESCRICAO_DA_DESTINACAO, CFO, UTILIZA_BALCAO) "
               "VALUES (3, '003', 'FORA DO BALCAO', '5949', 'N')"));
        // Order 000002 carries Z999's columns and the CFOP of destination 001.
        exec(u("UPDATE VEN_PEDIDOC SET RAZAO_SOCIAL = 'LOJA AZUL', NOME_FANTASIA_EMITDEST = 'AZUL', CIDADE = 'JOINVILLE', "
               "UF = 'SC', CFO = '5101' WHERE NUMERO_DO_PEDIDO = '000002'"));
        m_dm->tabela(u("ibctbDestin")).close();
        m_dm->tabela(u("ibctbDestin")).open();
    }

    // The customer check through the change-customer button, answered with `codigo`, and then the
    // given messages.
    void trocaCliente(TfrmPedidoG& tela, const QString& codigo, const QStringList& mensagens = {})
    {
        ui::ModalScript s;
        s.expect(u("FChecaCliente")).fill(u("cxEdt_Clientes"), codigo).run([](QDialog& d) {
            static_cast<TFChecaCliente&>(d).BitBtn_OkClick();
        });
        for (const QString& m : mensagens)
            s.expect(u("Mensagens"), m).press(u("&Ok"));
        if (!mensagens.isEmpty()) {
            // Refused: the dialog stays open with the header's customer back in the code box.
            const QString antes = m_dm->ibctbVEN_PedidoC().fieldByName(u("CODIGO")).asString();
            s.expect(u("FChecaCliente"))
                .run([antes](QDialog& d) { EXPECT_EQ(static_cast<TFChecaCliente&>(d).codigo()->text(), antes); })
                .press(u("&Cancelar"));
        }
        ui::ScriptScope scope(s);
        ASSERT_TRUE(tela.btnTrocaCliente()->isEnabled());
        tela.btnTrocaCliente()->click();
        EXPECT_FALSE(s.hasSteps());
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
    }

    QString guardadoTexto(const char* coluna, const char* numero = "000002")
    {
        return escalar(u("SELECT %1 FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = :n").arg(u(coluna)), {{u("n"), u(numero)}}).toString();
    }

    void finalizaAlteracao(TfrmPedidoG& tela)
    {
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Sim"));
        ui::ScriptScope scope(s);
        pressiona(tela, Qt::Key_F9);
        EXPECT_FALSE(s.hasSteps());
        ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tInicial);
    }
};

TEST_F(CabecalhoSoOQueExisteTest, ClienteSoLeituraETrocadoSoPeloDialogo)
{
    TfrmPedidoG tela;
    auto* cliente = tela.findChild<ui::DBTextEdit*>(u("cxDBCODIGO"));
    ASSERT_NE(cliente, nullptr);
    EXPECT_FALSE(tela.btnTrocaCliente()->isEnabled()) << "no order open";
    abreEAltera(tela, u("000002"));
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    // Typing into "Cliente" changes nothing: the editor is read-only and out of the Tab chain.
    EXPECT_TRUE(cliente->isEditorReadOnly());
    EXPECT_EQ(cliente->focusPolicy(), Qt::NoFocus);
    QTest::keyClicks(cliente, u("Z992"));
    EXPECT_EQ(c.fieldByName(u("CODIGO")).asString(), u("Z999"));

    // Z992 is a PR customer: 5101 of an SC company refuses it (the order has lines) in the
    // dialog; nothing of Z992 reaches the header.
    trocaCliente(tela, u("Z992"), {u("O Estado \"PR\" de destino usado para o CFOP \"5101\" é diferente da sua Empresa \"SC\" !")});
    EXPECT_EQ(c.fieldByName(u("CODIGO")).asString(), u("Z999"));
    EXPECT_EQ(c.fieldByName(u("RAZAO_SOCIAL")).asString(), u("LOJA AZUL"));
    EXPECT_EQ(c.fieldByName(u("UF")).asString(), u("SC"));
    EXPECT_EQ(c.fieldByName(u("CIDADE")).asString(), u("JOINVILLE"));

    // Z998 (SC) is taken with every customer column.
    trocaCliente(tela, u("Z998"));
    finalizaAlteracao(tela);
    const QStringList esperado = {u("Z998"), u("LOJA VERDE"), u("VERDE"), u("BLUMENAU"), u("SC"), u("33.444.555/0001-10"),
                                  u("4733334444"), u("N"), u("O MESMO"), u("O MESMO"), u("5101")};
    QStringList guardado;
    for (const char* coluna : {"CODIGO", "RAZAO_SOCIAL", "NOME_FANTASIA_EMITDEST", "CIDADE", "UF", "CGC", "TELEFONE",
                               "CONSUMIDOR_FINAL", "ENDERECO_DE_ENTREGA", "ENDERECO_DE_COBRANCA", "CFO"})
        guardado << guardadoTexto(coluna);
    EXPECT_EQ(guardado, esperado);
}

// The same for the remembered price table: an unknown [PARAMETROS] "TABELA_DE_PRECO" is said
// (the handler's text) and not written; a known one is.
TEST_F(CabecalhoSoOQueExisteTest, NovaVendaSoComTabelaDoCadastro)
{
    for (const auto& [ini, esperado] : {std::pair{"99999", ""}, std::pair{"00001", "00001"}}) {
        SCOPED_TRACE(ini);
        GravaIni(u("PARAMETROS"), u("TABELA_DE_PRECO"), u(ini));
        TfrmPedidoG tela;
        ui::ModalScript s;
        s.expect(u("FChecaCliente")).fill(u("cxEdt_Clientes"), u("Z998")).run([](QDialog& d) {
            static_cast<TFChecaCliente&>(d).BitBtn_OkClick();
        });
        if (*esperado == '\0')
            s.expect(u("Mensagens"), u("Erro Leitura no Cadastro p/ Tabela de Preço Padrão !")).press(u("&Ok"));
        {
            ui::ScriptScope scope(s);
            tela.actNovaVendaExecute();
        }
        EXPECT_FALSE(s.hasSteps());
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
        ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tNovaVenda);
        const QByteArray numero = m_dm->ibctbVEN_PedidoC().fieldByName(u("NUMERO_DO_PEDIDO")).asString().toLatin1();
        EXPECT_EQ(guardadoTexto("CODIGO_DA_TABELA", numero.constData()), u(esperado));
        ui::ModalScript f3;
        f3.expect(u("Mensagens"), u("Deseja realmente abortar a venda?")).press(u("&Sim"));
        ui::ScriptScope scope(f3);
        pressiona(tela, Qt::Key_F3);
    }
}

// Every customer column of the header, and the CFOP, are shown, never typed: after F8 (and in a
// new order) their editors take no typing and F9 stores what the customer check wrote. Regression:
// "UF" typed "PR" over an SC customer, or "CFOP" typed "6101", was stored.
TEST_F(CabecalhoSoOQueExisteTest, ColunasDoClienteECfopSoLeitura)
{
    TfrmPedidoG tela;
    abreEAltera(tela, u("000002"));
    const char* colunas[] = {"CODIGO", "RAZAO_SOCIAL", "CFO", "ENDERECO", "BAIRRO", "CIDADE", "UF", "ENDERECO_DE_ENTREGA",
                             "ENDERECO_DE_COBRANCA"};
    QStringList antes;
    for (const char* coluna : colunas) {
        SCOPED_TRACE(coluna);
        auto* editor = tela.findChild<ui::DBTextEdit*>(u("cxDB") + QLatin1String(coluna));
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isEditorReadOnly());
        antes << guardadoTexto(coluna);
        editor->setFocus();
        QTest::keyClicks(editor, u("PR"));
    }
    finalizaAlteracao(tela);
    QStringList depois;
    for (const char* coluna : colunas)
        depois << guardadoTexto(coluna);
    EXPECT_EQ(depois, antes);
    EXPECT_EQ(guardadoTexto("UF"), u("SC"));
    EXPECT_EQ(guardadoTexto("CFO"), u("5101"));
}

// What the change-customer button and the destination combo put in the header is what F12
// stores: order 000002 altered (F8), customer Z998 through Alt+L's dialog, destination 002 chosen
// in the combo, F7, condition 01, F12: stored Z998 with its own name, city and state, and 002 with
// its description and CFOP.
TEST_F(CabecalhoSoOQueExisteTest, TrocaDeClienteEDestinacaoGuardadasPeloF12)
{
    exec(u("INSERT INTO VEN_CONDPGTO (ID, CONDICAO_DE_PAGAMENTO, DESCRICAO_CONDPAGTO, NUMERO_DE_PARCELAS, TIPO_DE_PAGAMENTO, "
           "COMPOSICAO_DE_DIAS, UTILIZA_EM_PDA) VALUES (1, '01', 'A VISTA', 1, 'V', '0', 'S')"));
    exec(u("INSERT INTO CAD_TPPAGTO (ID, TIPO_DO_PAGAMENTO, DESCRICAO_TIPO_PAGAMENTO) VALUES (1, 'DN', 'DINHEIRO')"));
    exec(u("INSERT INTO VEN_ESTADOS (ID, UF, DESCRICAO, ALIQUOTA_DE_ICMS) VALUES (1, 'SC', 'SANTA CATARINA', 17)"));
    m_dm->tabela(u("ibctbTpPagto")).close();
    m_dm->tabela(u("ibctbTpPagto")).open();
    m_dm->tabela(u("ibctbCondPgto")).close();
    m_dm->tabela(u("ibctbCondPgto")).open();
    TfrmPedidoG tela;
    abreEAltera(tela, u("000002"));
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    trocaCliente(tela, u("Z998"));
    auto* destinacao = tela.findChild<QComboBox*>(u("cxDBCODIGO_DA_DESTINACAO"));
    ASSERT_NE(destinacao, nullptr);
    destinacao->setFocus();
    destinacao->view()->keyboardSearch(QString());
    QTest::keyClicks(destinacao, u("002"));
    ASSERT_EQ(c.fieldByName(u("CODIGO_DA_DESTINACAO")).asString(), u("002"));
    c.fieldByName(u("DATA_DE_EMISSAO")).setAsDate(QDate::currentDate());
    c.fieldByName(u("DATA_DE_ENTREGA")).setAsDate(QDate::currentDate().addDays(5));
    ui::ModalScript s;
    s.expect(u("FTotalizaCupom")).run([&](QDialog& d) {
        c.fieldByName(u("CONDICAO_DE_PAGAMENTO")).setAsString(u("01"));
        static_cast<TFTotalizaCupom&>(d).actFecharExecute();
    });
    {
        ui::ScriptScope scope(s);
        pressiona(tela, Qt::Key_F7);
    }
    EXPECT_FALSE(s.hasSteps()) << s.remainingSteps();
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
    EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tInicial);
    QStringList guardado;
    for (const char* coluna : {"CODIGO", "RAZAO_SOCIAL", "CIDADE", "UF", "CODIGO_DA_DESTINACAO", "DESCRICAO_DA_DESTINACAO", "CFO",
                               "CONDICAO_DE_PAGAMENTO"})
        guardado << guardadoTexto(coluna);
    EXPECT_EQ(guardado, (QStringList{u("Z998"), u("LOJA VERDE"), u("BLUMENAU"), u("SC"), u("002"), u("BONIFICACAO"), u("5910"), u("01")}));
}

// Alt+L reaches the change-customer button from anywhere in the window while an order is being
// entered; a new order's customer is changed the same way.
TEST_F(CabecalhoSoOQueExisteTest, TrocaClientePeloTecladoNoPedidoNovo)
{
    TfrmPedidoG tela;
    tela.show();
    QApplication::setActiveWindow(&tela);
    novaVenda(tela);
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tNovaVenda);
    EXPECT_TRUE(tela.btnTrocaCliente()->isEnabled());
    EXPECT_NE(tela.btnTrocaCliente()->text().indexOf(u("(Alt+L)")), -1);
    ui::ModalScript s;
    s.expect(u("FChecaCliente")).fill(u("cxEdt_Clientes"), u("Z998")).run([](QDialog& d) {
        static_cast<TFChecaCliente&>(d).BitBtn_OkClick();
    });
    {
        ui::ScriptScope scope(s);
        QTest::keyClick(tela.cxedtCodBarras(), Qt::Key_L, Qt::AltModifier);
    }
    EXPECT_FALSE(s.hasSteps()) << "Alt+L opened the customer check";
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    EXPECT_EQ(c.fieldByName(u("CODIGO")).asString(), u("Z998"));
    EXPECT_EQ(c.fieldByName(u("RAZAO_SOCIAL")).asString(), u("LOJA VERDE"));
    // Cancelling the dialog writes nothing.
    ui::ModalScript cancela;
    cancela.expect(u("FChecaCliente")).fill(u("cxEdt_Clientes"), u("Z999")).press(u("&Cancelar"));
    {
        ui::ScriptScope scope(cancela);
        tela.btnTrocaCliente()->click();
    }
    EXPECT_FALSE(cancela.hasSteps());
    EXPECT_EQ(c.fieldByName(u("CODIGO")).asString(), u("Z998"));
}

// The keyboard comes back to the control it was on when Alt+L opened the customer check, after OK
// and after Cancelar alike, so that the order goes on by keys alone; opened from the button itself
// (Space on it, or a click, which leaves the keyboard on the button) it goes to the bar-code box.
TEST_F(CabecalhoSoOQueExisteTest, TrocaClienteDevolveOFoco)
{
    TfrmPedidoG tela;
    tela.show();
    QApplication::setActiveWindow(&tela);
    novaVenda(tela);
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tNovaVenda);
    auto* destinacao = tela.findChild<QWidget*>(u("cxDBCODIGO_DA_DESTINACAO"));
    ASSERT_NE(destinacao, nullptr);
    const struct
    {
        const char* nome;
        QWidget* controle;
        bool ok;
    } casos[] = {
        {"barras, OK", tela.cxedtCodBarras(), true},     {"barras, Cancelar", tela.cxedtCodBarras(), false},
        {"grade, OK", tela.grade(), true},               {"grade, Cancelar", tela.grade(), false},
        {"Destinação, OK", destinacao, true},            {"Destinação, Cancelar", destinacao, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QApplication::setActiveWindow(&tela);
        caso.controle->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), caso.controle);
        ui::ModalScript s;
        if (caso.ok) {
            s.expect(u("FChecaCliente")).fill(u("cxEdt_Clientes"), u("Z998")).run([](QDialog& d) {
                static_cast<TFChecaCliente&>(d).BitBtn_OkClick();
            });
        } else {
            s.expect(u("FChecaCliente")).fill(u("cxEdt_Clientes"), u("Z999")).press(u("&Cancelar"));
        }
        {
            ui::ScriptScope scope(s);
            QTest::keyClick(caso.controle, Qt::Key_L, Qt::AltModifier);
        }
        EXPECT_FALSE(s.hasSteps()) << s.remainingSteps();
        EXPECT_TRUE(tela.isActiveWindow());
        EXPECT_EQ(tela.focusWidget(), caso.controle);
        EXPECT_EQ(QApplication::focusWidget(), caso.controle);
    }
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "botão, OK" : "botão, Cancelar");
        QApplication::setActiveWindow(&tela);
        tela.btnTrocaCliente()->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), tela.btnTrocaCliente());
        ui::ModalScript s;
        if (ok) {
            s.expect(u("FChecaCliente")).fill(u("cxEdt_Clientes"), u("Z999")).run([](QDialog& d) {
                static_cast<TFChecaCliente&>(d).BitBtn_OkClick();
            });
        } else {
            s.expect(u("FChecaCliente")).press(u("&Cancelar"));
        }
        {
            ui::ScriptScope scope(s);
            QTest::keyClick(tela.btnTrocaCliente(), Qt::Key_Space);
        }
        EXPECT_FALSE(s.hasSteps()) << s.remainingSteps();
        EXPECT_EQ(QApplication::focusWidget(), tela.cxedtCodBarras());
    }
}

// "Destinação" is a combo over the destinations offered at the counter: "999" typed and Tab leave
// the destination as it was (nothing unknown can be chosen), a listed one chosen by keys is
// stored with its description and CFOP; one not offered at the counter is not in the list.
TEST_F(CabecalhoSoOQueExisteTest, DestinacaoSoDoCadastro)
{
    TfrmPedidoG tela;
    auto* destinacao = tela.findChild<QComboBox*>(u("cxDBCODIGO_DA_DESTINACAO"));
    ASSERT_NE(destinacao, nullptr);
    EXPECT_FALSE(destinacao->isEditable());
    QStringList codigos;
    for (int i = 0; i < destinacao->count(); ++i)
        codigos << destinacao->itemText(i).left(3);
    EXPECT_EQ(codigos, (QStringList{u("001"), u("002")}));
    abreEAltera(tela, u("000002"));
    db::Table& c = m_dm->ibctbVEN_PedidoC();
    destinacao->setFocus();
    {
        ui::ModalScript nenhuma;   // no message either
        ui::ScriptScope scope(nenhuma);
        QTest::keyClicks(destinacao, u("999"));
        QTest::keyClick(destinacao, Qt::Key_Tab);
        EXPECT_TRUE(nenhuma.errors().isEmpty()) << nenhuma.errors().join(u("; ")).toStdString();
    }
    EXPECT_EQ(c.fieldByName(u("CODIGO_DA_DESTINACAO")).asString(), u("001"));
    destinacao->setFocus();
    destinacao->view()->keyboardSearch(QString());   // a pause: the search starts afresh
    QTest::keyClicks(destinacao, u("002"));
    EXPECT_EQ(c.fieldByName(u("CODIGO_DA_DESTINACAO")).asString(), u("002"));
    finalizaAlteracao(tela);
    EXPECT_EQ(guardadoTexto("CODIGO_DA_DESTINACAO"), u("002"));
    EXPECT_EQ(guardadoTexto("DESCRICAO_DA_DESTINACAO"), u("BONIFICACAO"));
    EXPECT_EQ(guardadoTexto("CFO"), u("5910"));
}

// F1 writes only a destination of the register. Regression: a remembered [PARAMETROS]
// "DESTINACAO" that is not in it (999, or 003 that the counter does not offer) was written into the
// new order, stored with no description and no CFOP. It now gives way to the company's
// destination; an unknown company code leaves it empty (F7 asks for it). Nothing is said.
TEST_F(CabecalhoSoOQueExisteTest, NovaVendaSoComDestinacaoDoCadastro)
{
    const struct
    {
        const char* ini;
        const char* empresa;
        const char* codigo;
        const char* descricao;
        const char* cfo;
    } casos[] = {
        {"999", "001", "001", "VENDA", "5101"},
        {"003", "001", "001", "VENDA", "5101"},
        {"002", "001", "002", "BONIFICACAO", "5910"},
        {"999", "998", "", "", ""},
        {"", "998", "", "", ""},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.ini) + "/" + k.empresa);
        GravaIni(u("PARAMETROS"), u("DESTINACAO"), u(k.ini));
        Parametros().CODIGO_DESTINACAO = u(k.empresa);
        TfrmPedidoG tela;
        novaVenda(tela);
        ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tNovaVenda);
        const QString numero = m_dm->ibctbVEN_PedidoC().fieldByName(u("NUMERO_DO_PEDIDO")).asString();
        EXPECT_EQ(guardadoTexto("CODIGO_DA_DESTINACAO", numero.toLatin1().constData()), u(k.codigo));
        EXPECT_EQ(guardadoTexto("DESCRICAO_DA_DESTINACAO", numero.toLatin1().constData()), u(k.descricao));
        EXPECT_EQ(guardadoTexto("CFO", numero.toLatin1().constData()), u(k.cfo));
        if (*k.codigo == '\0') {
            // Lines in, F7 stops at the destination.
            tela.cxedtCodBarras()->setText(u("7891234567895"));
            QTest::keyClick(tela.cxedtCodBarras(), Qt::Key_Return);
            m_dm->ibctbVEN_PedidoC().fieldByName(u("DATA_DE_ENTREGA")).setAsDate(QDate::currentDate().addDays(3));
            ui::ModalScript f7;
            f7.expect(u("Mensagens"), u("Informe a Destinação !")).press(u("&Ok"));
            {
                ui::ScriptScope scope(f7);
                pressiona(tela, Qt::Key_F7);
            }
            EXPECT_FALSE(f7.hasSteps());
            EXPECT_TRUE(f7.errors().isEmpty()) << f7.errors().join(u("; ")).toStdString();
        }
        ui::ModalScript f3;
        f3.expect(u("Mensagens"), u("Deseja realmente abortar a venda?")).press(u("&Sim"));
        ui::ScriptScope scope(f3);
        pressiona(tela, Qt::Key_F3);
        EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tInicial);
    }
}

// Regression: Ins, an item, Enter to the quantity, "1,5" typed key by key showed 1,001 and
// stored 1,0005 (the stored value was shown again under the cursor at each key).
class QuantidadeDigitadaTest : public quintortest::ItemPedidoFixture
{
};

TEST_F(QuantidadeDigitadaTest, QuantidadeFracionadaTeclaATecla)
{
    Parametros().UTILIZA_GRADE = u("N");
    TfrmItemG dialogo;
    db::Table& g = novaLinha();
    ui::ModalScript s;
    s.expect(u("frmItemG")).run([&](QDialog&) {
        dialogo.Edt_Referencia()->setFocus();
        dialogo.Edt_Referencia()->selectAll();
        dialogo.Edt_Referencia()->insert(u("0000000002"));
        dialogo.DBEdt_Descricao()->setFocus();
        QApplication::processEvents();
        QLineEdit* q = dialogo.cxEdt();
        q->setFocus();
        q->selectAll();
        for (const char* tecla : {"1", ",", "5"}) {
            QTest::keyClicks(q, u(tecla));
        }
        EXPECT_EQ(q->text(), u("1,5"));
        EXPECT_DOUBLE_EQ(g.fieldByName(u("QUANTIDADE")).asFloat(), 1.5);
        EXPECT_EQ(g.fieldByName(u("PRECO_TOTAL")).asCurrency(), c("119.25"));  // 79,50 x 1,5
        dialogo.Btn_Cancela()->setFocus();
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(g.fieldByName(u("QUANTIDADE")).asFloat(), 1.5);
        EXPECT_TRUE(q->text() == u("1,500") || q->text() == u("1,50")) << q->text().toStdString();
        dialogo.reject();
    });
    ui::ScriptScope scope(s);
    ui::ModalRunner::exec(dialogo);
    EXPECT_FALSE(s.hasSteps());
}

} // namespace
