// One check before any path stores an order (F12 of the totals, F9, closing the window with
// "Sim"), the change of customer that carries the whole customer, the first line of F5 under the
// CFOP check, and the totals' freight ICMS rounded once with the groups. On a real Firebird
// database (embedded, or the server of TOLM_FB_SERVER).

#include "../core/QuintorFixture.h"

#include "platform/db/FbConnection.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/ModalRunner.h"
#include "quintor/core/TDados.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/orders/RegrasFechamento.h"
#include "quintor/orders/UConsulta.h"
#include "quintor/orders/UDialogosPedido.h"
#include "quintor/orders/U_CPP001.h"
#include "quintor/orders/U_CPP010.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

using namespace quintor;
using quintortest::QuintorTest;
using text::Currency;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }
Currency c(const char* t) { return *Currency::fromC(QString::fromLatin1(t)); }

// --- the freight's ICMS in the totals ---------------------------------------------------------------

// Regression: one line of 83,37 at 12 % and a freight "+" of 50,37 at 12 % showed ICMS 16,04
// (10,00 + 6,04); 10,0044 + 6,0444 = 16,0488 is 16,05. With 10 % off both bases: 75,033 +
// 45,333 = 120,366 is a base of 120,37 (not 75,03 + 45,33 = 120,36), and 9,00396 + 5,43996 =
// 14,44392 an ICMS of 14,44.
TEST(FreteNosTotais, IcmsDoFreteSomadoAosGruposEArredondadoUmaVez)
{
    struct Caso
    {
        double reducao;
        const char* bc;
        const char* icms;
    } casos[] = {{0, "133.74", "16.05"}, {10, "120.37", "14.44"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.reducao);
        LinhaImposto l;
        l.tipoItem = u("P");
        l.precoTotal = c("83.37");
        l.tributacaoIcms = u("D");
        l.aliquotaIcms = 12;
        l.reducaoIcms = k.reducao;
        EntradaTotais e;
        e.freteIncluso = true;
        e.valorFrete = c("50.37");
        e.reducaoBcIcmsFrete = k.reducao;
        e.aliquotaIcmsFrete = 12;
        const Totais t = CalculaTotais(SomaImpostos({l}), e);
        EXPECT_EQ(t.bcIcms, c(k.bc));
        EXPECT_EQ(t.icms, c(k.icms));
        EXPECT_EQ(t.notaFiscal, c("133.74"));
    }
}

// --- the order screen ----------------------------------------------------------------------------

class ChecaPedidoTest : public QuintorTest
{
protected:
    void SetUp() override
    {
        QuintorTest::SetUp();
        inicia();
        dadosBasicos();
        exec(u("UPDATE CAD_EMPRESAS SET UF_EMPRESA = 'SC'"));
        const char* destinos[][5] = {{"1", "001", "VENDA", "5101", "VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS"},
                                     {"3", "003", "VENDA FORA DO ESTADO", "6101", "VENDA INTERESTADUAL"},
                                     {"4", "004", "VENDA/TROCA", "5949", "TROCA DE MERCADORIA"},
                                     {"5", "005", "CONSIGNADO", "5917", "REMESSA EM CONSIGNACAO"}};
        for (const auto& d : destinos)
            exec(u("INSERT INTO VEN_DESTIN (ID, CODIGO_DA_DESTINACAO, DESCRICAO_DA_DESTINACAO, CFO, UTILIZA_BALCAO, "
                   "OBSERVACAO_DESTINACAO) VALUES (:id, :c, :d, :cfo, 'S', :obs)"),
                 {{u("id"), u(d[0]).toInt()}, {u("c"), u(d[1])}, {u("d"), u(d[2])}, {u("cfo"), u(d[3])}, {u("obs"), u(d[4])}});
        exec(u("INSERT INTO VEN_TBPRCAB (ID, CODIGO_DA_TABELA, DESCRICAO_DA_TABELA, ATIVA, USA_TLMK) VALUES (1, '00001', 'TABELA 1', 'S', 'S')"));
        const char* clientes[][6] = {{"1", "Z999", "LOJA AZUL", "AZUL", "JOINVILLE", "SC"},
                                     {"2", "Z994", "DIVERSOS", "DIVERSOS", "JOINVILLE", "SC"},
                                     {"3", "Z996", "LOJA ITAJAI", "ITAJAI", "ITAJAI", "SC"},
                                     {"4", "Z998", "LOJA VERDE", "VERDE", "JOINVILLE", "SC"},
                                     {"5", "Z992", "LOJA PARANA", "PARANA", "CURITIBA", "PR"}};
        for (const auto& k : clientes)
            exec(u("INSERT INTO CAD_DESTINAT (ID, CODIGO, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, CIDADE, UF, INATIVO, "
                   "CODIGO_DA_TRANSPORTADORA) VALUES (:id, :c, :r, :n, :ci, :uf, 'N', '0001')"),
                 {{u("id"), u(k[0]).toInt()}, {u("c"), u(k[1])}, {u("r"), u(k[2])}, {u("n"), u(k[3])}, {u("ci"), u(k[4])}, {u("uf"), u(k[5])}});
        exec(u("INSERT INTO CAD_END_COB (ID, CODIGO, ENDERECO_DE_ENTREGA, BAIRRO_DE_ENTREGA, CEP_DE_ENTREGA, CIDADE_DE_ENTREGA, "
               "UF_DE_ENTREGA, ENDERECO_DE_COBRANCA, BAIRRO_DE_COBRANCA, CEP_DE_COBRANCA, CIDADE_DE_COBRANCA, UF_DE_COBRANCA) "
               "VALUES (1, 'Z996', 'RUA DO PORTO 10', 'CENTRO', '88301-000', 'ITAJAI', 'SC', 'RUA DO PORTO 10', 'CENTRO', "
               "'88301-000', 'ITAJAI', 'SC')"));
        for (const char* cidade : {"JOINVILLE", "ITAJAI"})
            exec(u("INSERT INTO CAD_CIDADES (ID, CIDADE, UF) VALUES (GEN_ID(GEN_CAD_CIDADES_ID, 1), :c, 'SC')"), {{u("c"), u(cidade)}});
        exec(u("INSERT INTO CAD_CIDADES (ID, CIDADE, UF) VALUES (GEN_ID(GEN_CAD_CIDADES_ID, 1), 'CURITIBA', 'PR')"));
        exec(u("INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, TIPO_DO_ITEM, CODIGO_DE_BARRAS, TRIBUTACAO_DE_ICMS, "
               "ALIQUOTA_DE_ICMS) VALUES (1, '0000010000', 'CAMISA', 'P', '7891234567895', 'D', 17)"));
        exec(u("INSERT INTO VEN_TBPRITE (ID, CODIGO_DA_TABELA, CODIGO_DO_ITEM, PRECO_UNITARIO, TIPO_DO_ITEM) VALUES (1, '00001', '0000010000', 39.90, 'P')"));
        exec(u("INSERT INTO VEN_TRANSPOR (ID, CODIGO_DA_TRANSPORTADORA, NOME_FANTASIA_TRANSPORT) VALUES (1, '0001', 'RAPIDO')"));
        for (const char* t : {"ibctbDestin", "ibctbTbPrCab", "ibctbDestinat", "ibctbTranspor"}) {
            m_dm->tabela(u(t)).close();
            m_dm->tabela(u(t)).open();
        }
        Sys().Cod_Empresa = u("0001");
        Sys().Cod_Representante = u("0001");
        Sys().Nivel_Usuario = u("N");
        Sys().Sys_Cod_Cliente.clear();
        m_dm->CarregaParametros();
        GravaIni(u("PARAMETROS"), u("TABELA_DE_PRECO"), u("00001"));
    }

    void TearDown() override
    {
        Sys().Sys_Cod_Cliente.clear();
        QuintorTest::TearDown();
    }

    // A finished order of Z999 (SC): 3 x 39,90 = 119,70 on `linhas` lines (0 or 1), with its
    // instalment, on destination `destinacao` and the condition `condicao` of kind `tipo`.
    void pedido(const QString& numero, const char* destinacao, const char* descricao, const char* cfo, const char* condicao,
                const char* tipo, int linhas)
    {
        const double total = linhas > 0 ? 119.70 : 0.0;
        exec(u("INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO, CODIGO, TIPO, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, CIDADE, UF, "
               "CODIGO_DA_EMPRESA, SITUACAO_DO_PEDIDO, DATA_INCLUSAO, DATA_DE_EMISSAO, DATA_DE_ENTREGA, CODIGO_DO_REPRESENTANTE, "
               "CODIGO_DA_TABELA, CODIGO_DA_DESTINACAO, DESCRICAO_DA_DESTINACAO, CFO, CONDICAO_DE_PAGAMENTO, TIPO_DE_PAGAMENTO, "
               "FORMA_DE_PAGAMENTO, NUMERO_DE_PARCELAS, COMPOSICAO_DE_DIAS, OBSERVACAO_DO_PEDIDO, OBSERVACAO_NA_NOTA_FISCAL, "
               "VALOR_MERCADORIA, VALOR_MERCADORIA_LIQUIDO, VALOR_NOTA_FISCAL, VALOR_BCSUBSTITUICAO_ICMS) "
               "VALUES (GEN_ID(GEN_VEN_PEDIDOC_ID, 1), :n, 'Z999', 'C', 'LOJA AZUL', 'AZUL', 'JOINVILLE', 'SC', '0001', 'ABERTO', "
               "CURRENT_DATE, CURRENT_DATE, CURRENT_DATE, '0001', '00001', :d, :desc, :cfo, :cond, :tp, 'DN', 1, '0', "
               "'PEDIDO URGENTE', 'OBS ANTERIOR', :t, :t, :t, :t)"),
             {{u("n"), numero}, {u("d"), u(destinacao)}, {u("desc"), u(descricao)}, {u("cfo"), u(cfo)}, {u("cond"), u(condicao)},
              {u("tp"), u(tipo)}, {u("t"), total}});
        if (linhas > 0) {
            exec(u("INSERT INTO VEN_PEDIDOG (ID, NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, TIPO_DO_ITEM, QUANTIDADE, "
                   "PRECO_UNITARIO, PRECO_UNITARIO_TABELA, PRECO_TOTAL, TRIBUTACAO_DE_ICMS, ALIQUOTA_DE_ICMS) "
                   "VALUES (GEN_ID(GEN_VEN_PEDIDOG_ID, 1), :n, 1, '0000010000', 'P', 3, 39.90, 39.90, 119.70, 'D', 17)"),
                 {{u("n"), numero}});
            exec(u("INSERT INTO VEN_PEDIDOV (NUMERO_DO_PEDIDO, SEQUENCIA, VALOR) VALUES (:n, '01', 119.70)"), {{u("n"), numero}});
        }
    }

    void pressiona(TfrmPedidoG& tela, int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QKeyEvent ev(QEvent::KeyPress, tecla, mod);
        tela.acoes()->dispatch(ev);
    }

    void abreEAltera(TfrmPedidoG& tela, const QString& numero)
    {
        tela.setAgend_Numero_da_Of(numero);
        ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tPedidoLocalizado);
        pressiona(tela, Qt::Key_F8);
        ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tAlterar);
    }

    // The change-customer button answered with `codigo`.
    void trocaCliente(TfrmPedidoG& tela, const QString& codigo)
    {
        ui::ModalScript s;
        s.expect(u("FChecaCliente")).fill(u("cxEdt_Clientes"), codigo).run([](QDialog& d) {
            static_cast<TFChecaCliente&>(d).BitBtn_OkClick();
        });
        ui::ScriptScope scope(s);
        tela.btnTrocaCliente()->click();
        EXPECT_FALSE(s.hasSteps());
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
    }

    // The stored header, every column as text.
    QStringList guardado(const QString& numero)
    {
        db::Query q(TDados::conexao(), u("SELECT * FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = :n"));
        q.setParam(u("n"), numero);
        q.open();
        QStringList r;
        for (int i = 0; !q.eof() && i < q.fieldCount(); ++i)
            r << q.field(i).asString();
        return r;
    }

    QString coluna(const QString& numero, const char* nome)
    {
        return escalar(u("SELECT %1 FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = :n").arg(u(nome)), {{u("n"), numero}}).toString();
    }

    void codigoBarras(TfrmPedidoG& tela, const QString& texto)
    {
        tela.cxedtCodBarras()->setText(texto);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(tela.cxedtCodBarras(), &enter);
    }

    void abandona(TfrmPedidoG& tela)
    {
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Não"));
        s.expect(u("Mensagens"), u("Deseja realmente fechar a venda sem finalizá-la?")).press(u("&Sim"));
        ui::ScriptScope scope(s);
        EXPECT_TRUE(tela.close());
        EXPECT_FALSE(s.hasSteps());
    }
};

// Regression: F9 (and closing with "Sim") stored what F12 refuses: the DIVERSOS customer on a
// "P" condition, installation 7322 without the order observation, an exchange without lines, a
// destination whose CFOP is of another state than the customer's. Every path that ends the order
// refuses with the same message, stores nothing and leaves the order under alteration.
TEST_F(ChecaPedidoTest, TodoCaminhoQueGravaRecusaOQueOF12Recusa)
{
    enum class Caminho { F12, F9, FecharSim };
    struct Falta
    {
        const char* nome;
        const char* destinacao;
        const char* descricao;
        const char* cfo;
        const char* condicao;
        const char* tipo;
        int linhas;
        const char* instalacao;
        std::function<void(TfrmPedidoG&)> faz;
        const char* mensagem;
    };
    const Falta faltas[] = {
        {"diversos a prazo", "001", "VENDA", "5101", "02", "P", 1, "",
         [this](TfrmPedidoG& tela) { trocaCliente(tela, u("Z994")); },
         "Para o cliente Diversos só pode ser realizada venda \"A Vista\" !"},
        {"7322 sem observação", "001", "VENDA", "5101", "01", "V", 1, "7322",
         [this](TfrmPedidoG&) { m_dm->ibctbVEN_PedidoC().fieldByName(u("OBSERVACAO_DO_PEDIDO")).clear(); },
         "Informe a observação do Pedido !"},
        {"troca sem linhas", "004", "VENDA/TROCA", "5949", "01", "V", 0, "", [](TfrmPedidoG&) {},
         "Não foram inseridos itens de Entrada ou de Saída !"},
        {"destinação de outro estado", "001", "VENDA", "5101", "01", "V", 1, "",
         [this](TfrmPedidoG&) { m_dm->ibctbVEN_PedidoC().fieldByName(u("CODIGO_DA_DESTINACAO")).setAsString(u("003")); },
         "O Estado \"SC\" de destino usado para o CFOP \"6101\" é igual a sua Empresa \"SC\" !"},
        // Regression: an exchange with a line given back by the bar-code box (-1 x 39,90 beside
        // 3 x 39,90) finished, and then no order file could be made with it ("QUANTIDADE: valor
        // negativo"), not even of the other orders.
        {"troca com linha devolvida", "004", "VENDA/TROCA", "5949", "01", "V", 1, "",
         [this](TfrmPedidoG& tela) { codigoBarras(tela, u("-1*7891234567895")); },
         "O pedido não pode ser finalizado: item 002, QUANTIDADE: valor negativo"},
        // An "Acréscimo" of 100.000.000,00: an amount the file's fields do not hold.
        {"valor acima do que o arquivo leva", "001", "VENDA", "5101", "01", "V", 1, "",
         [this](TfrmPedidoG&) { m_dm->ibctbVEN_PedidoC().fieldByName(u("VALOR_DESPESAS_ACESSORIAS")).setAsFloat(100000000.0); },
         "valor acima de 99999999.99"},
    };
    int n = 10;
    for (const Falta& k : faltas) {
        for (const Caminho caminho : {Caminho::F12, Caminho::F9, Caminho::FecharSim}) {
            const QString nome = u(k.nome) + u(" / ") + (caminho == Caminho::F12 ? u("F12") : caminho == Caminho::F9 ? u("F9") : u("fechar"));
            SCOPED_TRACE(nome.toStdString());
            const QString numero = QString::number(++n).rightJustified(6, QLatin1Char('0'));
            pedido(numero, k.destinacao, k.descricao, k.cfo, k.condicao, k.tipo, k.linhas);
            const QStringList antes = guardado(numero);
            ASSERT_FALSE(antes.isEmpty());
            Sys().Sys_Cod_Cliente = u(k.instalacao);
            TfrmPedidoG tela;
            abreEAltera(tela, numero);
            k.faz(tela);
            // What the entry itself stored (a bar-code line is stored as it is read).
            const QStringList entrada = guardado(numero);
            ui::ModalScript s;
            if (caminho != Caminho::F12)
                s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Sim"));
            s.expect(u("Mensagens"), u(k.mensagem)).press(u("&Ok"));
            {
                ui::ScriptScope scope(s);
                if (caminho == Caminho::F12) {
                    TFTotalizaCupom totais(tela.TipoDestinacao(), &tela);
                    totais.actFecharExecute();
                    EXPECT_NE(totais.result(), int(QDialog::Accepted));
                } else if (caminho == Caminho::F9) {
                    pressiona(tela, Qt::Key_F9);
                } else {
                    EXPECT_FALSE(tela.close());
                }
                EXPECT_FALSE(s.hasSteps());
                EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
            }
            EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tAlterar);
            EXPECT_TRUE(m_dm->ibctbVEN_PedidoC().isEditing());
            EXPECT_EQ(guardado(numero), entrada);
            abandona(tela);
            EXPECT_EQ(guardado(numero), antes);
        }
    }
}

// Regression: "Trocar Cliente (Alt+L)" took Z993 of XANXERE/SC, a city not in CAD_CIDADES, where
// F1 opens the city search; the order was stored with it. The change of customer runs F1's city
// check: a city chosen in the search goes into the order, a search cancelled puts the previous
// customer back.
TEST_F(ChecaPedidoTest, TrocarClienteConfereACidadeComoF1)
{
    exec(u("INSERT INTO CAD_DESTINAT (ID, CODIGO, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, CIDADE, UF, INATIVO, "
           "CODIGO_DA_TRANSPORTADORA) VALUES (6, 'Z993', 'LOJA XANXERE', 'XANXERE', 'XANXERE', 'SC', 'N', '0001')"));
    pedido(u("000030"), "001", "VENDA", "5101", "01", "V", 1);
    TfrmPedidoG tela;
    abreEAltera(tela, u("000030"));
    db::Table& cab = m_dm->ibctbVEN_PedidoC();
    for (const bool escolhe : {false, true}) {
        SCOPED_TRACE(escolhe ? "cidade escolhida" : "pesquisa cancelada");
        ui::ModalScript s;
        s.expect(u("FChecaCliente")).fill(u("cxEdt_Clientes"), u("Z993")).run([](QDialog& d) {
            static_cast<TFChecaCliente&>(d).BitBtn_OkClick();
        });
        s.expect(u("Mensagens"), u("A Cidade do cliente - XANXERE")).press(u("&Ok"));
        s.expect(u("frmPesquisaCidades")).run([escolhe](QDialog& d) { escolhe ? d.accept() : d.reject(); });
        {
            ui::ScriptScope scope(s);
            tela.btnTrocaCliente()->click();
        }
        EXPECT_FALSE(s.hasSteps());
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
        if (escolhe) {
            EXPECT_EQ(cab.fieldByName(u("CODIGO")).asString(), u("Z993"));
            EXPECT_EQ(cab.fieldByName(u("RAZAO_SOCIAL")).asString(), u("LOJA XANXERE"));
            EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM CAD_CIDADES WHERE CIDADE = :c AND UF = :u"),
                              {{u("c"), cab.fieldByName(u("CIDADE")).asString()}, {u("u"), cab.fieldByName(u("UF")).asString()}})
                          .toInt(),
                      1);
            EXPECT_EQ(escalar(u("SELECT CIDADE FROM CAD_DESTINAT WHERE CODIGO = 'Z993'")).toString(), u("XANXERE"));
        } else {
            EXPECT_EQ(cab.fieldByName(u("CODIGO")).asString(), u("Z999"));
            EXPECT_EQ(cab.fieldByName(u("RAZAO_SOCIAL")).asString(), u("LOJA AZUL"));
            EXPECT_EQ(cab.fieldByName(u("CIDADE")).asString(), u("JOINVILLE"));
        }
    }
    abandona(tela);
}

// The same check lets a sound alteration through, and ending it writes the note observation of
// the destination the order ends with, as F12 does. Regression: 005 kept 001's observation.
TEST_F(ChecaPedidoTest, F9GravaAObservacaoDaDestinacao)
{
    pedido(u("000020"), "001", "VENDA", "5101", "01", "V", 1);
    TfrmPedidoG tela;
    abreEAltera(tela, u("000020"));
    m_dm->ibctbVEN_PedidoC().fieldByName(u("CODIGO_DA_DESTINACAO")).setAsString(u("005"));
    ui::ModalScript s;
    s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Sim"));
    ui::ScriptScope scope(s);
    pressiona(tela, Qt::Key_F9);
    EXPECT_FALSE(s.hasSteps());
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tInicial);
    EXPECT_EQ(coluna(u("000020"), "CODIGO_DA_DESTINACAO"), u("005"));
    EXPECT_EQ(coluna(u("000020"), "CFO"), u("5917"));
    EXPECT_EQ(coluna(u("000020"), "OBSERVACAO_NA_NOTA_FISCAL"), u("REMESSA EM CONSIGNACAO"));
}

// Instalments that no longer add up to the total are put to F12's question at F9 as well:
// "Não" stores nothing, "Sim" stores.
TEST_F(ChecaPedidoTest, F9PerguntaComoOF12QuandoVencimentosDiferem)
{
    // Closed on purpose with instalments that differ from the total ("Fechar assim mesmo ?" Sim).
    m_pedidosIsentos << u("000021");
    pedido(u("000021"), "001", "VENDA", "5101", "01", "V", 1);
    exec(u("UPDATE VEN_PEDIDOV SET VALOR = 100 WHERE NUMERO_DO_PEDIDO = '000021'"));
    TfrmPedidoG tela;
    abreEAltera(tela, u("000021"));
    const QStringList antes = guardado(u("000021"));
    for (const bool sim : {false, true}) {
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Sim"));
        s.expect(u("Mensagens"), u("Total dos Vencimentos difere do Total da Venda !")).press(sim ? u("&Sim") : u("&Não"));
        ui::ScriptScope scope(s);
        pressiona(tela, Qt::Key_F9);
        EXPECT_FALSE(s.hasSteps());
        EXPECT_EQ(tela.StatusVenda(), sim ? TStatusBotoes::tInicial : TStatusBotoes::tAlterar);
        if (!sim)
            EXPECT_EQ(guardado(u("000021")), antes);
    }
    EXPECT_EQ(coluna(u("000021"), "OBSERVACAO_NA_NOTA_FISCAL"), u("VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS"));
}

// Regression: on a condition of kind "O" F12 ends the order with no instalments (its closing
// generator deletes them and makes none), while F9 kept the instalment of 119,70 (made by F4 or
// typed in the totals) and sent it with the order; with a new total of 159,60 (a second shirt,
// 4 x 39,90) it refused the order instead. Every path now ends it as F12 does: stored, no
// instalment, whether the total changed or not.
TEST_F(ChecaPedidoTest, CondicaoOTerminaSemVencimentosEmTodoCaminho)
{
    // A line added under a stored total on purpose; the F12 case opens the totals without F7,
    // which is what takes the merchandise from the lines.
    m_pedidosIsentos << u("000024");
    const auto imprimeAntes = TFTotalizaCupom::imprimePedido();
    TFTotalizaCupom::imprimePedido() = [](const QString&) {};
    enum class Caminho { F12, F9, FecharSim };
    int n = 20;
    for (const bool novaLinha : {false, true}) {
        for (const Caminho caminho : {Caminho::F12, Caminho::F9, Caminho::FecharSim}) {
            SCOPED_TRACE(std::string(novaLinha ? "159,60" : "119,70") + " / " + std::to_string(int(caminho)));
            const QString numero = QString::number(++n).rightJustified(6, QLatin1Char('0'));
            pedido(numero, "001", "VENDA", "5101", "05", "O", 1);
            if (novaLinha)
                exec(u("INSERT INTO VEN_PEDIDOG (ID, NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, TIPO_DO_ITEM, QUANTIDADE, "
                       "PRECO_UNITARIO, PRECO_UNITARIO_TABELA, PRECO_TOTAL, TRIBUTACAO_DE_ICMS, ALIQUOTA_DE_ICMS) "
                       "VALUES (GEN_ID(GEN_VEN_PEDIDOG_ID, 1), :n, 2, '0000010000', 'P', 1, 39.90, 39.90, 39.90, 'D', 17)"),
                     {{u("n"), numero}});
            TfrmPedidoG tela;
            abreEAltera(tela, numero);
            ui::ModalScript s;
            if (caminho != Caminho::F12)
                s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Sim"));
            {
                ui::ScriptScope scope(s);
                if (caminho == Caminho::F12) {
                    TFTotalizaCupom totais(tela.TipoDestinacao(), &tela);
                    // The totals from the lines, as the dialog shows them.
                    totais.SomaImpostosItens();
                    totais.actFecharExecute();
                    EXPECT_EQ(totais.result(), int(QDialog::Accepted));
                } else if (caminho == Caminho::F9) {
                    pressiona(tela, Qt::Key_F9);
                    EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tInicial);
                } else {
                    EXPECT_TRUE(tela.close());
                }
                EXPECT_FALSE(s.hasSteps());
                EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
            }
            EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOV WHERE NUMERO_DO_PEDIDO = :n"), {{u("n"), numero}}).toInt(), 0);
            EXPECT_EQ(escalar(u("SELECT VALOR_NOTA_FISCAL FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = :n"), {{u("n"), numero}}).toDouble(),
                      novaLinha ? 159.60 : 119.70);
            if (tela.StatusVenda() == TStatusBotoes::tAlterar)
                abandona(tela);
        }
    }
    TFTotalizaCupom::imprimePedido() = imprimeAntes;
}

// Regression: F9 stored an order left without instalments (its condition changed in the totals,
// then F2) with none, where F12 makes them (the closing-time generator from the emission date) or
// refuses. Order of 119,70 (one line of 3 x 39,90), count 3:
// - "30" expands to 30/60/90: 39,90 each (119,70 / 3), at emission + 30, 60 and 90 days;
// - count 2, "30/60": 59,85 + 59,85;
// - count 3, "30/60": the count message, nothing stored, the order still under alteration;
// - condition of kind "O": no instalments, as F12 leaves it.
TEST_F(ChecaPedidoTest, F9SemVencimentosFazOsDoFechamento)
{
    struct Caso
    {
        const char* nome;
        const char* tipo;
        int parcelas;
        const char* composicao;
        std::vector<std::pair<int, const char*>> esperados;   // days, value
        const char* recusa;
    } casos[] = {
        {"30 em 3", "P", 3, "30", {{30, "39.90"}, {60, "39.90"}, {90, "39.90"}}, nullptr},
        {"30/60 em 2", "P", 2, "30/60", {{30, "59.85"}, {60, "59.85"}}, nullptr},
        {"30/60 em 3", "P", 3, "30/60", {}, "Número de parcelas não confere com composição de dias!"},
        {"condição O", "O", 1, "0", {}, nullptr},
    };
    int n = 60;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const QString numero = QString::number(++n).rightJustified(6, QLatin1Char('0'));
        pedido(numero, "001", "VENDA", "5101", "02", k.tipo, 1);
        exec(u("UPDATE VEN_PEDIDOC SET NUMERO_DE_PARCELAS = :p, COMPOSICAO_DE_DIAS = :c WHERE NUMERO_DO_PEDIDO = :n"),
             {{u("p"), k.parcelas}, {u("c"), u(k.composicao)}, {u("n"), numero}});
        exec(u("DELETE FROM VEN_PEDIDOV WHERE NUMERO_DO_PEDIDO = :n"), {{u("n"), numero}});
        const QDate emissao = escalar(u("SELECT DATA_DE_EMISSAO FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = :n"), {{u("n"), numero}}).toDate();
        const QStringList antes = guardado(numero);
        TfrmPedidoG tela;
        abreEAltera(tela, numero);
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Sim"));
        if (k.recusa)
            s.expect(u("Mensagens"), u(k.recusa)).press(u("&Ok"));
        {
            ui::ScriptScope scope(s);
            pressiona(tela, Qt::Key_F9);
            EXPECT_FALSE(s.hasSteps());
            EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
        }
        db::Query q(TDados::conexao(), u("SELECT SEQUENCIA, NUMERO_DE_DIAS, DATA, VALOR, FORMA_DE_PAGAMENTO FROM VEN_PEDIDOV "
                                         "WHERE NUMERO_DO_PEDIDO = :n ORDER BY SEQUENCIA"));
        q.setParam(u("n"), numero);
        q.open();
        size_t i = 0;
        for (; !q.eof(); q.next(), ++i) {
            ASSERT_LT(i, k.esperados.size());
            EXPECT_EQ(q.fieldByName(u("SEQUENCIA")).asString(), QString::number(i + 1).rightJustified(2, QLatin1Char('0')));
            EXPECT_EQ(q.fieldByName(u("NUMERO_DE_DIAS")).asInteger(), k.esperados[i].first);
            EXPECT_EQ(q.fieldByName(u("DATA")).asDate(), emissao.addDays(k.esperados[i].first));
            EXPECT_EQ(q.fieldByName(u("VALOR")).asCurrency(), c(k.esperados[i].second));
            EXPECT_EQ(q.fieldByName(u("FORMA_DE_PAGAMENTO")).asString(), u("DN"));
        }
        EXPECT_EQ(i, k.esperados.size());
        if (k.recusa) {
            EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tAlterar);
            EXPECT_EQ(guardado(numero), antes);
            abandona(tela);
        } else {
            EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tInicial);
        }
    }
}

// An exchange closed at zero has nothing to pay: F9 stores it without instalments, as F12 does
// (no instalment of 0,00, which the check of instalments would refuse).
TEST_F(ChecaPedidoTest, F9TrocaAZeroSemVencimentos)
{
    pedido(u("000069"), "004", "VENDA/TROCA", "5949", "01", "V", 1);
    exec(u("UPDATE VEN_PEDIDOG SET PRECO_UNITARIO = 0, PRECO_UNITARIO_TABELA = 0, PRECO_TOTAL = 0 WHERE NUMERO_DO_PEDIDO = '000069'"));
    exec(u("UPDATE VEN_PEDIDOC SET VALOR_MERCADORIA = 0, VALOR_MERCADORIA_LIQUIDO = 0, VALOR_NOTA_FISCAL = 0, "
           "VALOR_BCSUBSTITUICAO_ICMS = 0 WHERE NUMERO_DO_PEDIDO = '000069'"));
    exec(u("DELETE FROM VEN_PEDIDOV WHERE NUMERO_DO_PEDIDO = '000069'"));
    TfrmPedidoG tela;
    abreEAltera(tela, u("000069"));
    ui::ModalScript s;
    s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Sim"));
    {
        ui::ScriptScope scope(s);
        pressiona(tela, Qt::Key_F9);
        EXPECT_FALSE(s.hasSteps());
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
    }
    EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tInicial);
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOV WHERE NUMERO_DO_PEDIDO = '000069'")).toInt(), 0);
}

// Regression: "Calcular (F4)" on an exchange closed at zero made one instalment of 0,00, and F12
// then refused the order ("Valor de parcela inválido !") until it was deleted by hand. Nothing to
// pay: F4 leaves no instalment (also none of an old total of 30,00) and F12 finishes the order
// without a question.
TEST_F(ChecaPedidoTest, F4DaTrocaAZeroNaoFazParcelaDeZero)
{
    // Stored on purpose with an old instalment of 30,00 under a total of 0,00, and put back so.
    m_pedidosIsentos << u("000082");
    const auto imprimeAntes = TFTotalizaCupom::imprimePedido();
    TFTotalizaCupom::imprimePedido() = [](const QString&) {};
    const std::pair<const char*, bool> casos[] = {{"sem vencimentos", false}, {"vencimento antigo de 30,00", true}};
    int n = 80;
    for (const auto& [nome, antigo] : casos) {
        SCOPED_TRACE(nome);
        const QString numero = QString::number(++n).rightJustified(6, QLatin1Char('0'));
        pedido(numero, "004", "VENDA/TROCA", "5949", "01", "V", 1);
        exec(u("UPDATE VEN_PEDIDOG SET PRECO_UNITARIO = 0, PRECO_UNITARIO_TABELA = 0, PRECO_TOTAL = 0 WHERE NUMERO_DO_PEDIDO = :n"),
             {{u("n"), numero}});
        exec(u("UPDATE VEN_PEDIDOC SET VALOR_MERCADORIA = 0, VALOR_MERCADORIA_LIQUIDO = 0, VALOR_NOTA_FISCAL = 0, "
               "VALOR_BCSUBSTITUICAO_ICMS = 0 WHERE NUMERO_DO_PEDIDO = :n"),
             {{u("n"), numero}});
        if (antigo)
            exec(u("UPDATE VEN_PEDIDOV SET VALOR = 30 WHERE NUMERO_DO_PEDIDO = :n"), {{u("n"), numero}});
        else
            exec(u("DELETE FROM VEN_PEDIDOV WHERE NUMERO_DO_PEDIDO = :n"), {{u("n"), numero}});
        const QString conta = u("SELECT COUNT(*) FROM VEN_PEDIDOV WHERE NUMERO_DO_PEDIDO = :n");
        TfrmPedidoG tela;
        abreEAltera(tela, numero);
        ui::ModalScript s;
        {
            ui::ScriptScope scope(s);
            TFTotalizaCupom totais(tela.TipoDestinacao(), &tela);
            totais.actCalculaVencimentosExecute();
            EXPECT_EQ(escalar(conta, {{u("n"), numero}}).toInt(), 0);
            EXPECT_EQ(totais.VrVenctos(), 0.0);
            totais.actFecharExecute();
            EXPECT_EQ(totais.result(), int(QDialog::Accepted));
            EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
        }
        EXPECT_EQ(escalar(conta, {{u("n"), numero}}).toInt(), 0);
        EXPECT_EQ(coluna(numero, "VALOR_NOTA_FISCAL").toDouble(), 0.0);
        if (tela.StatusVenda() == TStatusBotoes::tAlterar)
            abandona(tela);
    }
    TFTotalizaCupom::imprimePedido() = imprimeAntes;
}

// Regression: F12 refuses an instalment that is not above zero, F9 and closing with "Sim" stored
// it: 119,70 as 119,70 + 0,00 and as 169,70 - 50,00 (each adding up to the total, so no question).
TEST_F(ChecaPedidoTest, F9RecusaParcelaQueNaoEPositiva)
{
    // Stored on purpose with an instalment that is not above zero, which every path refuses.
    m_pedidosIsentos << u("000071") << u("000072") << u("000073") << u("000074") << u("000075") << u("000076");
    enum class Caminho { F12, F9, FecharSim };
    const std::pair<const char*, const char*> parcelas[] = {{"119.70", "0"}, {"169.70", "-50"}};
    int n = 70;
    for (const auto& [primeira, segunda] : parcelas) {
        for (const Caminho caminho : {Caminho::F12, Caminho::F9, Caminho::FecharSim}) {
            SCOPED_TRACE(std::string(segunda) + " / " + std::to_string(int(caminho)));
            const QString numero = QString::number(++n).rightJustified(6, QLatin1Char('0'));
            pedido(numero, "001", "VENDA", "5101", "01", "V", 1);
            exec(u("UPDATE VEN_PEDIDOV SET VALOR = :v WHERE NUMERO_DO_PEDIDO = :n"), {{u("v"), u(primeira).toDouble()}, {u("n"), numero}});
            exec(u("INSERT INTO VEN_PEDIDOV (NUMERO_DO_PEDIDO, SEQUENCIA, VALOR) VALUES (:n, '02', :v)"),
                 {{u("n"), numero}, {u("v"), u(segunda).toDouble()}});
            const QStringList antes = guardado(numero);
            TfrmPedidoG tela;
            abreEAltera(tela, numero);
            ui::ModalScript s;
            if (caminho != Caminho::F12)
                s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Sim"));
            s.expect(u("Mensagens"), u("Valor de parcela inválido !")).press(u("&Ok"));
            {
                ui::ScriptScope scope(s);
                if (caminho == Caminho::F12) {
                    TFTotalizaCupom totais(tela.TipoDestinacao(), &tela);
                    totais.actFecharExecute();
                    EXPECT_NE(totais.result(), int(QDialog::Accepted));
                } else if (caminho == Caminho::F9) {
                    pressiona(tela, Qt::Key_F9);
                } else {
                    EXPECT_FALSE(tela.close());
                }
                EXPECT_FALSE(s.hasSteps());
                EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
            }
            EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tAlterar);
            EXPECT_EQ(guardado(numero), antes);
            abandona(tela);
        }
    }
}

// Regression: Alt+L to a customer without an address row kept the previous customer's delivery
// and billing neighbourhood, CEP, city and state. In a new order and in an altered one.
TEST_F(ChecaPedidoTest, TrocaParaClienteSemEnderecoEsvaziaOEndereco)
{
    const char* partes[] = {"BAIRRO_DE_", "CEP_DE_", "CIDADE_DE_", "UF_DE_"};
    // Altered: Z996 (ITAJAI rows) stored, then Z998 (none) stored.
    pedido(u("000030"), "001", "VENDA", "5101", "01", "V", 1);
    {
        TfrmPedidoG tela;
        for (const char* cliente : {"Z996", "Z998"}) {
            abreEAltera(tela, u("000030"));
            trocaCliente(tela, u(cliente));
            ui::ModalScript s;
            s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Sim"));
            ui::ScriptScope scope(s);
            pressiona(tela, Qt::Key_F9);
            ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tInicial);
            tela.setAgend_Numero_da_Of(u("000030"));
            if (QLatin1String(cliente) == QLatin1String("Z996")) {
                EXPECT_EQ(coluna(u("000030"), "CIDADE_DE_ENTREGA"), u("ITAJAI"));
            }
        }
    }
    EXPECT_EQ(coluna(u("000030"), "CODIGO"), u("Z998"));
    for (const char* g : {"ENTREGA", "COBRANCA"}) {
        EXPECT_EQ(coluna(u("000030"), QByteArray("ENDERECO_DE").append('_').append(g).constData()), u("O MESMO"));
        for (const char* p : partes)
            EXPECT_EQ(coluna(u("000030"), QByteArray(p).append(g).constData()), QString()) << p << g;
    }

    // New: F1 with Z996, then the button to Z998.
    TfrmPedidoG tela;
    {
        ui::ModalScript s;
        s.expect(u("FChecaCliente")).fill(u("cxEdt_Clientes"), u("Z996")).run([](QDialog& d) {
            static_cast<TFChecaCliente&>(d).BitBtn_OkClick();
        });
        ui::ScriptScope scope(s);
        tela.actNovaVendaExecute();
    }
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tNovaVenda);
    db::Table& cab = m_dm->ibctbVEN_PedidoC();
    EXPECT_EQ(cab.fieldByName(u("CEP_DE_COBRANCA")).asString(), u("88301-000"));
    trocaCliente(tela, u("Z998"));
    for (const char* g : {"ENTREGA", "COBRANCA"}) {
        EXPECT_EQ(cab.fieldByName(u("ENDERECO_DE_") + u(g)).asString(), u("O MESMO"));
        for (const char* p : partes)
            EXPECT_EQ(cab.fieldByName(u(p) + u(g)).asString(), QString()) << p << g;
    }
    ui::ModalScript f3;
    f3.expect(u("Mensagens"), u("Deseja realmente abortar a venda?")).press(u("&Sim"));
    ui::ScriptScope scope(f3);
    pressiona(tela, Qt::Key_F3);
}

// Regression: F5 added the first line of a new order for a PR customer past the CFOP check that
// Ins and the bar-code box make.
TEST_F(ChecaPedidoTest, F5PrimeiraLinhaPassaPelaChecagemDoCfop)
{
    GravaIni(u("CONSULTA_ITENS"), u("TAB_PRECO"), u("00001"));
    GravaIni(u("CONSULTA_ITENS"), u("OPCAO_PESQUISA"), u("1 - Descrição"));
    GravaIni(u("CONSULTA_ITENS"), u("VALOR_PESQUISA"), u("CAMISA"));
    TfrmPedidoG tela;
    {
        ui::ModalScript s;
        s.expect(u("FChecaCliente")).fill(u("cxEdt_Clientes"), u("Z992")).run([](QDialog& d) {
            static_cast<TFChecaCliente&>(d).BitBtn_OkClick();
        });
        ui::ScriptScope scope(s);
        tela.actNovaVendaExecute();
    }
    ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tNovaVenda);
    ASSERT_EQ(m_dm->ibctbVEN_PedidoC().fieldByName(u("CFO")).asString(), u("5101"));
    ui::ModalScript s;
    s.expect(u("FConsulta")).run([](QDialog& d) {
        // The shirt picked.
        static_cast<TFConsulta&>(d).Item_Selecionado = u("0000010000");
        d.accept();
    });
    s.expect(u("Mensagens"), u("O Estado \"PR\" de destino usado para o CFOP \"5101\" é diferente da sua Empresa \"SC\" !")).press(u("&Ok"));
    s.expect(u("FConsulta")).run([](QDialog& d) { d.reject(); });
    {
        ui::ScriptScope scope(s);
        pressiona(tela, Qt::Key_F5);
        EXPECT_FALSE(s.hasSteps());
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
    }
    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = :n"), {{u("n"), tela.numeroPedido()}}).toInt(), 0);
    ui::ModalScript f3;
    f3.expect(u("Mensagens"), u("Deseja realmente abortar a venda?")).press(u("&Sim"));
    ui::ScriptScope scope(f3);
    pressiona(tela, Qt::Key_F3);
}

// Regression: under alteration Alt+F4 and Ctrl+F4 did nothing; both reach the close path with
// its questions ("Não" to both keeps the window and the alteration).
TEST_F(ChecaPedidoTest, AltF4ECtrlF4FechamDuranteAlteracao)
{
    pedido(u("000040"), "001", "VENDA", "5101", "01", "V", 1);
    TfrmPedidoG tela;
    tela.show();
    abreEAltera(tela, u("000040"));
    for (const Qt::KeyboardModifier mod : {Qt::AltModifier, Qt::ControlModifier}) {
        ui::ModalScript s;
        s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Não"));
        s.expect(u("Mensagens"), u("Deseja realmente fechar a venda sem finalizá-la?")).press(u("&Não"));
        ui::ScriptScope scope(s);
        QTest::keyClick(tela.cxedtCodBarras(), Qt::Key_F4, mod);
        EXPECT_FALSE(s.hasSteps()) << int(mod);
        EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tAlterar);
        EXPECT_TRUE(tela.isVisible());
    }
    abandona(tela);
}

} // namespace
