// The discounts of an order by every key that ends an entry, on a real Firebird database (embedded,
// or the server of TOLM_FB_SERVER): the totals dialog's discount rate and value, "Acréscimo" and
// "Seguro" left by Tab, Enter or F12, the order screen's F9 and its window closed with "Sim", and
// the unit discount of the item dialog. Each row says what is stored afterwards.

#include "../core/QuintorFixture.h"

#include "platform/db/Field.h"
#include "platform/db/Table.h"
#include "platform/text/Currency.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/CalcPopup.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/ModalRunner.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/orders/FechamentoPedido.h"
#include "quintor/orders/RegrasItemPedido.h"
#include "quintor/orders/U_CPP001.h"
#include "quintor/orders/U_CPP010.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

using namespace quintor;
using quintortest::QuintorTest;
using text::Currency;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }
Currency c(const char* t) { return *Currency::fromC(QString::fromLatin1(t)); }
Currency dinheiro(const QVariant& v) { return v.isNull() ? Currency() : Currency(v.toDouble()); }

// How the entry ends.
enum class Tecla { Tab, Enter, F12, F9, FechaSim };

const char* nomeTecla(Tecla t)
{
    switch (t) {
    case Tecla::Tab: return "Tab";
    case Tecla::Enter: return "Enter";
    case Tecla::F12: return "F12";
    case Tecla::F9: return "F9";
    case Tecla::FechaSim: return "fechar com Sim";
    }
    return "";
}

class DescontosPedidoTest : public QuintorTest
{
protected:
    void SetUp() override
    {
        QuintorTest::SetUp();
        inicia();
        dadosBasicos();
        exec(u("UPDATE CAD_EMPRESAS SET UF_EMPRESA = 'SC'"));
        exec(u("INSERT INTO VEN_DESTIN (ID, CODIGO_DA_DESTINACAO, DESCRICAO_DA_DESTINACAO, CFO, UTILIZA_BALCAO) "
               "VALUES (1, '001', 'VENDA', '5101', 'S')"));
        exec(u("INSERT INTO VEN_DESTIN (ID, CODIGO_DA_DESTINACAO, DESCRICAO_DA_DESTINACAO, CFO, UTILIZA_BALCAO) "
               "VALUES (2, '002', 'VENDA/TROCA', '5949', 'S')"));
        exec(u("INSERT INTO VEN_DESTIN (ID, CODIGO_DA_DESTINACAO, DESCRICAO_DA_DESTINACAO, CFO, UTILIZA_BALCAO) "
               "VALUES (3, '003', 'CONSIGNADO', '5917', 'S')"));
        exec(u("INSERT INTO VEN_TBPRCAB (ID, CODIGO_DA_TABELA, DESCRICAO_DA_TABELA, ATIVA, USA_TLMK) "
               "VALUES (1, '00001', 'TABELA 1', 'S', 'S')"));
        exec(u("INSERT INTO CAD_DESTINAT (ID, CODIGO, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, CIDADE, UF, INATIVO) "
               "VALUES (1, 'Z999', 'LOJA AZUL', 'AZUL', 'JOINVILLE', 'SC', 'N')"));
        exec(u("INSERT INTO VEN_CONDPGTO (ID, CONDICAO_DE_PAGAMENTO, DESCRICAO_CONDPAGTO, NUMERO_DE_PARCELAS, TIPO_DE_PAGAMENTO, "
               "COMPOSICAO_DE_DIAS, UTILIZA_EM_PDA) VALUES (1, '01', 'A VISTA', 1, 'V', '0', 'S')"));
        exec(u("INSERT INTO CAD_TPPAGTO (ID, TIPO_DO_PAGAMENTO, DESCRICAO_TIPO_PAGAMENTO) VALUES (1, 'DN', 'DINHEIRO')"));
        exec(u("INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, TIPO_DO_ITEM) VALUES (1, '0000010000', 'CAMISA', 'P')"));
        exec(u("INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, TIPO_DO_ITEM) VALUES (2, '0000020000', 'TECIDO', 'P')"));
        for (const char* t : {"ibctbDestin", "ibctbTbPrCab", "ibctbTpPagto"}) {
            m_dm->tabela(u(t)).close();
            m_dm->tabela(u(t)).open();
        }
        Sys().Cod_Empresa = u("0001");
        Sys().Cod_Representante = u("0001");
        Sys().Nivel_Usuario = u("N");
        m_dm->CarregaParametros();
        m_dm->tabela(u("ibctbCondPgto")).open();
        m_imprimeAntes = TFTotalizaCupom::imprimePedido();
        TFTotalizaCupom::imprimePedido() = [](const QString&) {};
    }

    void TearDown() override
    {
        TFTotalizaCupom::imprimePedido() = m_imprimeAntes;
        QuintorTest::TearDown();
    }

    TFTotalizaCupom::ImprimePedidoFn m_imprimeAntes;

    // Order 000002, merchandise 159,45: 3 x 39,90 (ICMS 17 %) and 3 x 13,25 (ICMS 12 % reduced
    // 20 %), as a closed order stands. `extra` sets header columns as an earlier program left them.
    void pedido(const char* destinacao = "001", const char* descricao = "VENDA", const QString& extra = {})
    {
        exec(u("INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO, CODIGO, CODIGO_DA_EMPRESA, SITUACAO_DO_PEDIDO, DATA_INCLUSAO, "
               "DATA_DE_EMISSAO, DATA_DE_ENTREGA, CODIGO_DO_REPRESENTANTE, CODIGO_DA_TABELA, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, "
               "UF, CFO, CODIGO_DA_DESTINACAO, DESCRICAO_DA_DESTINACAO, CONDICAO_DE_PAGAMENTO, TIPO_DE_PAGAMENTO, "
               "FORMA_DE_PAGAMENTO, NUMERO_DE_PARCELAS, COMPOSICAO_DE_DIAS, TAXA_DE_DESCONTO, VALOR_DESCONTO, VALOR_DO_DESCONTO, "
               "VALOR_DESPESAS_ACESSORIAS, VALOR_DO_SEGURO, VALOR_MERCADORIA, VALOR_NOTA_FISCAL) "
               "VALUES (1, '000002', 'Z999', '0001', 'ABERTO', CURRENT_DATE, '2024-01-10', '2024-01-31', '0001', '00001', "
               "'LOJA AZUL', 'AZUL', 'SC', '5101', :d, :desc, '01', 'V', 'DN', 1, '0', 0, 0, 0, 0, 0, 159.45, 159.45)"),
             {{u("d"), u(destinacao)}, {u("desc"), u(descricao)}});
        if (!extra.isEmpty()) {
            exec(u("UPDATE VEN_PEDIDOC SET ") + extra + u(" WHERE NUMERO_DO_PEDIDO = '000002'"));
        }
        exec(u("INSERT INTO VEN_PEDIDOG (ID, NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, TIPO_DO_ITEM, QUANTIDADE, "
               "PRECO_UNITARIO, PRECO_UNITARIO_TABELA, PRECO_TOTAL, TRIBUTACAO_DE_ICMS, ALIQUOTA_DE_ICMS, ALIQUOTA_REDUZIDA_BCICMS) "
               "VALUES (1, '000002', 1, '0000010000', 'P', 3, 39.90, 39.90, 119.70, 'D', 17, 0)"));
        exec(u("INSERT INTO VEN_PEDIDOG (ID, NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, TIPO_DO_ITEM, QUANTIDADE, "
               "PRECO_UNITARIO, PRECO_UNITARIO_TABELA, PRECO_TOTAL, TRIBUTACAO_DE_ICMS, ALIQUOTA_DE_ICMS, ALIQUOTA_REDUZIDA_BCICMS) "
               "VALUES (2, '000002', 2, '0000020000', 'P', 3, 13.25, 13.25, 39.75, 'D', 12, 20)"));
    }

    Currency cab(const char* coluna)
    {
        return dinheiro(escalar(u("SELECT %1 FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000002'").arg(u(coluna))));
    }
    Currency descontoLinhas()
    {
        return dinheiro(escalar(u("SELECT SUM(VALOR_DESCONTO_TOTAL) FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = '000002'")));
    }

    void pressiona(TfrmPedidoG& tela, int tecla)
    {
        QKeyEvent ev(QEvent::KeyPress, tecla, Qt::NoModifier);
        tela.acoes()->dispatch(ev);
    }

    // The order located and under alteration (F8).
    void altera(TfrmPedidoG& tela)
    {
        tela.setAgend_Numero_da_Of(u("000002"));
        ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tPedidoLocalizado);
        pressiona(tela, Qt::Key_F8);
        ASSERT_EQ(tela.StatusVenda(), TStatusBotoes::tAlterar);
    }

    void semSobras(ui::ModalScript& s, const std::string& caso)
    {
        EXPECT_FALSE(s.hasSteps()) << caso << ": " << s.remainingSteps();
        EXPECT_TRUE(s.errors().isEmpty()) << caso << ": " << s.errors().join(u("; ")).toStdString();
    }
};

// Types `texto` into the dialog's editor `nome` and ends it with the key.
void digita(QDialog& d, const char* nome, const char* texto, Tecla tecla)
{
    auto* e = d.findChild<ui::DBCalcEdit*>(u(nome));
    ASSERT_NE(e, nullptr) << nome;
    d.activateWindow();
    e->setFocus();
    QApplication::processEvents();
    e->selectAll();
    QTest::keyClicks(e, u(texto));
    switch (tecla) {
    case Tecla::Tab:
        QTest::keyClick(e, Qt::Key_Tab);
        break;
    case Tecla::Enter:
        QTest::keyClick(e, Qt::Key_Return);
        break;
    case Tecla::F12: {
        QKeyEvent ev(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
        static_cast<TFTotalizaCupom&>(d).acoes()->dispatch(ev);
        break;
    }
    default:
        break;
    }
    QApplication::processEvents();
}

// The totals dialog, opened by F7 of the order screen under alteration: a value typed in one
// editor and left by Tab, Enter or F12. A refused value: its message, the editor back to what it
// showed, the dialog still open; a Tab or Enter then F12 finishes with what was accepted, an F12
// refused stores nothing (F2 leaves the dialog, the order screen's F9 is not pressed).
TEST_F(DescontosPedidoTest, CamposDoTotalizaPorTecla)
{
    struct Caso
    {
        const char* nome;
        const char* destinacao;
        const char* descricao;
        const char* editor;
        const char* texto;
        Tecla tecla;
        const char* mensagem;       // refusal; empty when accepted
        bool finaliza;              // F12 pressed after the entry (when it was not F12 itself)
        const char* desconto;       // stored VALOR_DESCONTO
        const char* total;          // stored VALOR_NOTA_FISCAL
        const char* linhas;         // stored sum of the lines' VALOR_DESCONTO_TOTAL
    } casos[] = {
        // 159,45 with a discount value of -10,00 used to store -10,00 and split it over the lines.
        {"valor -10 Tab", "001", "VENDA", "cxDBedtVALOR_DESCONTO", "-10,00", Tecla::Tab, "Valor Desconto inválido!", true, "0.00", "159.45", "0.00"},
        {"valor -10 Enter", "001", "VENDA", "cxDBedtVALOR_DESCONTO", "-10,00", Tecla::Enter, "Valor Desconto inválido!", true, "0.00", "159.45", "0.00"},
        {"valor -10 F12", "001", "VENDA", "cxDBedtVALOR_DESCONTO", "-10,00", Tecla::F12, "Valor Desconto inválido!", false, "0.00", "159.45", "0.00"},
        {"taxa -5 Tab", "001", "VENDA", "cxDBedtTAXA_DE_DESCONTO", "-5", Tecla::Tab, "Taxa de Desconto inválida!", true, "0.00", "159.45", "0.00"},
        {"taxa -5 F12", "001", "VENDA", "cxDBedtTAXA_DE_DESCONTO", "-5", Tecla::F12, "Taxa de Desconto inválida!", false, "0.00", "159.45", "0.00"},
        {"acréscimo -50 Enter", "001", "VENDA", "cxDBedtVALOR_DESPESAS_ACESSORIAS", "-50,00", Tecla::Enter, "Valor do Acréscimo inválido!", true, "0.00", "159.45", "0.00"},
        {"acréscimo -50 F12", "001", "VENDA", "cxDBedtVALOR_DESPESAS_ACESSORIAS", "-50,00", Tecla::F12, "Valor do Acréscimo inválido!", false, "0.00", "159.45", "0.00"},
        {"seguro -1 Tab", "001", "VENDA", "cxDBedtVALOR_DO_SEGURO", "-1,00", Tecla::Tab, "Valor do Seguro inválido!", true, "0.00", "159.45", "0.00"},
        {"seguro -1 F12", "001", "VENDA", "cxDBedtVALOR_DO_SEGURO", "-1,00", Tecla::F12, "Valor do Seguro inválido!", false, "0.00", "159.45", "0.00"},
        // Above the merchandise, whatever the kind: an exchange with 150 % or 200,00 on 159,45.
        {"troca taxa 150 Tab", "002", "VENDA/TROCA", "cxDBedtTAXA_DE_DESCONTO", "150", Tecla::Tab, "Taxa de Desconto inválida!", true, "0.00", "159.45", "0.00"},
        {"troca taxa 150 F12", "002", "VENDA/TROCA", "cxDBedtTAXA_DE_DESCONTO", "150", Tecla::F12, "Taxa de Desconto inválida!", false, "0.00", "159.45", "0.00"},
        {"troca valor 200 Enter", "002", "VENDA/TROCA", "cxDBedtVALOR_DESCONTO", "200,00", Tecla::Enter, "Valor Desconto inválido!", true, "0.00", "159.45", "0.00"},
        {"consignado valor 200 F12", "003", "CONSIGNADO", "cxDBedtVALOR_DESCONTO", "200,00", Tecla::F12, "Valor Desconto inválido!", false, "0.00", "159.45", "0.00"},
        {"venda valor 200 Tab", "001", "VENDA", "cxDBedtVALOR_DESCONTO", "200,00", Tecla::Tab, "Valor Desconto inválido!", true, "0.00", "159.45", "0.00"},
        // Accepted: the exchange and the consignment close at zero with their whole merchandise off.
        {"troca valor 159,45 F12", "002", "VENDA/TROCA", "cxDBedtVALOR_DESCONTO", "159,45", Tecla::F12, "", false, "159.45", "0.00", "159.45"},
        {"consignado taxa 100 Tab", "003", "CONSIGNADO", "cxDBedtTAXA_DE_DESCONTO", "100", Tecla::Tab, "", true, "159.45", "0.00", "159.45"},
        // A sale with 10,00 off: 149,45; the split at 6,27 % gives 7,50 to the first line and the
        // rest, 2,50, to the last.
        {"venda valor 10 Tab", "001", "VENDA", "cxDBedtVALOR_DESCONTO", "10,00", Tecla::Tab, "", true, "10.00", "149.45", "10.00"},
        {"venda valor 10 F12", "001", "VENDA", "cxDBedtVALOR_DESCONTO", "10,00", Tecla::F12, "", false, "10.00", "149.45", "10.00"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        exec(u("DELETE FROM VEN_PEDIDOV"));
        exec(u("DELETE FROM VEN_PEDIDOG"));
        exec(u("DELETE FROM VEN_PEDIDOC"));
        pedido(k.destinacao, k.descricao);
        const bool recusa = QByteArray(k.mensagem).size() > 0;
        {
            TfrmPedidoG tela;
            altera(tela);
            ui::ModalScript s;
            s.expect(u("FTotalizaCupom")).run([&](QDialog& d) {
                digita(d, k.editor, k.texto, k.tecla);
                EXPECT_EQ(d.isVisible(), recusa || k.tecla != Tecla::F12);
                if (recusa) {
                    auto* e = d.findChild<ui::DBCalcEdit*>(u(k.editor));
                    EXPECT_EQ(m_dm->ibctbVEN_PedidoC().fieldByName(u("VALOR_DO_DESCONTO")).asCurrency(), Currency());
                    EXPECT_TRUE(e->text() == u("0,00") || e->text() == u("0")) << e->text().toStdString();
                }
                if (k.finaliza) {
                    QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
                    static_cast<TFTotalizaCupom&>(d).acoes()->dispatch(f12);
                }
                if (d.isVisible()) {
                    static_cast<TFTotalizaCupom&>(d).actVoltarExecute();
                }
            });
            if (recusa) {
                // Shown before the dialog's own steps end (the step above runs it).
                s.expect(u("Mensagens"), u(k.mensagem)).press(u("&Ok"));
            }
            ui::ScriptScope scope(s);
            pressiona(tela, Qt::Key_F7);
            semSobras(s, k.nome);
            if (tela.StatusVenda() == TStatusBotoes::tAlterar) {
                // Left by F2: the alteration is abandoned, nothing stored.
                ui::ModalScript fim;
                fim.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Não"));
                fim.expect(u("Mensagens"), u("Deseja realmente fechar a venda sem finalizá-la?")).press(u("&Sim"));
                ui::ScriptScope escopo(fim);
                tela.close();
                semSobras(fim, k.nome);
            }
        }
        EXPECT_EQ(cab("VALOR_DESCONTO"), c(k.desconto));
        EXPECT_EQ(cab("VALOR_NOTA_FISCAL"), c(k.total));
        EXPECT_EQ(descontoLinhas(), c(k.linhas));
        EXPECT_GE(cab("VALOR_NOTA_FISCAL"), Currency());
        // Finished at zero there is nothing to pay: no instalment at all, none of 0,00.
        if (QByteArray(k.total) == "0.00") {
            EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOV WHERE NUMERO_DO_PEDIDO = '000002'")).toInt(), 0);
        }
    }
}

// How an entry in the totals dialog ends, besides Tab, Enter and F12.
enum class Fim { Tab, Enter, ShiftTab, F12, F4, Calculadora };

// Entries on a header as an earlier showing left it, and entries with more places than the
// column keeps. A discount kept from other merchandise (200,00 on 159,45) does not refuse a sound
// new rate or value; a value typed back to 0 takes the applied discount off (it used to stay at
// 10,00 in the total while the lines got none); money takes two places and the rate four (a
// further digit is not taken); F4 and the calculator write the value as leaving would, and a
// refused one changes nothing. F12 follows every entry.
TEST_F(DescontosPedidoTest, CamposDoTotalizaSobreDescontoAnteriorECasas)
{
    const char* const VALOR = "cxDBedtVALOR_DESCONTO";
    const char* const TAXA = "cxDBedtTAXA_DE_DESCONTO";
    struct Caso
    {
        const char* nome;
        const char* cabecalho;      // header columns as left stored ("" none)
        const char* editor;
        const char* texto;          // typed, or the calculator's keys
        Fim fim;
        const char* mensagem;       // refusal; empty when accepted
        double taxa;                // stored TAXA_DE_DESCONTO
        const char* desconto;       // stored VALOR_DESCONTO
        const char* aplicado;       // stored VALOR_DO_DESCONTO
        const char* total;          // stored VALOR_NOTA_FISCAL
        const char* linhas;         // stored sum of the lines' VALOR_DESCONTO_TOTAL
    } casos[] = {
        // 200,00 kept on 159,45: 10,00 gives 149,45; a rate of 10 gives 15,945 cut to 15,94 and
        // 143,51 (split at 10 %: 11,97 and the rest, 3,97).
        {"anterior 200, valor 10 Tab", "VALOR_DESCONTO = 200, VALOR_DO_DESCONTO = 200", VALOR, "10,00", Fim::Tab, "",
         0, "10.00", "10.00", "149.45", "10.00"},
        {"anterior 200, taxa 10 Enter", "VALOR_DESCONTO = 200, VALOR_DO_DESCONTO = 200", TAXA, "10", Fim::Enter, "",
         10, "15.94", "15.94", "143.51", "15.94"},
        {"anterior 200, valor 150 F12", "VALOR_DESCONTO = 200, VALOR_DO_DESCONTO = 200", VALOR, "150,00", Fim::F12, "",
         0, "150.00", "150.00", "9.45", "150.00"},
        // 10,00 typed back to 0.
        {"anterior 10, valor 0 Tab", "VALOR_DESCONTO = 10, VALOR_DO_DESCONTO = 10", VALOR, "0", Fim::Tab, "",
         0, "0.00", "0.00", "159.45", "0.00"},
        {"anterior 10, valor 0 F12", "VALOR_DESCONTO = 10, VALOR_DO_DESCONTO = 10", VALOR, "0,00", Fim::F12, "",
         0, "0.00", "0.00", "159.45", "0.00"},
        // Places: 10,005 is taken as 10,00; "Acréscimo" 1,005 as 1,00 (160,45); "Seguro" 2,999
        // as 2,99 (162,44); the rate 3,33333 as 3,3333: 5,3149... cut to 5,31, total 154,14.
        {"valor 10,005 Tab", "", VALOR, "10,005", Fim::Tab, "", 0, "10.00", "10.00", "149.45", "10.00"},
        {"acréscimo 1,005 Enter", "", "cxDBedtVALOR_DESPESAS_ACESSORIAS", "1,005", Fim::Enter, "", 0, "0.00", "0.00",
         "160.45", "0.00"},
        {"seguro 2,999 Tab", "", "cxDBedtVALOR_DO_SEGURO", "2,999", Fim::Tab, "", 0, "0.00", "0.00", "162.44", "0.00"},
        {"taxa 3,33333 Tab", "", TAXA, "3,33333", Fim::Tab, "", 3.3333, "5.31", "5.31", "154.14", "5.31"},
        // Other ways out of the editor.
        {"valor -10 Shift+Tab", "", VALOR, "-10,00", Fim::ShiftTab, "Valor Desconto inválido!", 0, "0.00", "0.00",
         "159.45", "0.00"},
        {"valor 200 F4", "", VALOR, "200,00", Fim::F4, "Valor Desconto inválido!", 0, "0.00", "0.00", "159.45", "0.00"},
        {"valor 10 F4", "", VALOR, "10,00", Fim::F4, "", 0, "10.00", "10.00", "149.45", "10.00"},
        {"calculadora -10", "", VALOR, "10n", Fim::Calculadora, "Valor Desconto inválido!", 0, "0.00", "0.00", "159.45",
         "0.00"},
        {"calculadora taxa 150", "", TAXA, "150", Fim::Calculadora, "Taxa de Desconto inválida!", 0, "0.00", "0.00",
         "159.45", "0.00"},
        {"calculadora 12,5", "", VALOR, "12,5", Fim::Calculadora, "", 0, "12.50", "12.50", "146.95", "12.50"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        exec(u("DELETE FROM VEN_PEDIDOV"));
        exec(u("DELETE FROM VEN_PEDIDOG"));
        exec(u("DELETE FROM VEN_PEDIDOC"));
        pedido("001", "VENDA", u(k.cabecalho));
        const bool recusa = QByteArray(k.mensagem).size() > 0;
        {
            TfrmPedidoG tela;
            altera(tela);
            ui::ModalScript s;
            s.expect(u("FTotalizaCupom")).run([&](QDialog& d) {
                auto& dialogo = static_cast<TFTotalizaCupom&>(d);
                auto* e = d.findChild<ui::DBCalcEdit*>(u(k.editor));
                ASSERT_NE(e, nullptr);
                d.activateWindow();
                e->setFocus();
                QApplication::processEvents();
                if (k.fim == Fim::Calculadora) {
                    ASSERT_TRUE(e->abreCalculadora());
                    for (QChar ch : u(k.texto)) {
                        e->calculadora()->pressKey(ch);
                    }
                    e->calculadora()->pressKey(QLatin1Char('k'));
                } else {
                    e->selectAll();
                    QTest::keyClicks(e, u(k.texto));
                }
                auto tecla = [&](int t) {
                    QKeyEvent ev(QEvent::KeyPress, t, Qt::NoModifier);
                    dialogo.acoes()->dispatch(ev);
                };
                switch (k.fim) {
                case Fim::Tab: QTest::keyClick(e, Qt::Key_Tab); break;
                case Fim::Enter: QTest::keyClick(e, Qt::Key_Return); break;
                case Fim::ShiftTab: QTest::keyClick(e, Qt::Key_Backtab, Qt::ShiftModifier); break;
                case Fim::F12: tecla(Qt::Key_F12); break;
                case Fim::F4: tecla(Qt::Key_F4); break;
                case Fim::Calculadora: break;
                }
                QApplication::processEvents();
                if (recusa) {
                    // Nothing generated from the refused value.
                    EXPECT_EQ(escalar(u("SELECT COUNT(*) FROM VEN_PEDIDOV")).toInt(), 0);
                }
                if (d.isVisible()) {
                    tecla(Qt::Key_F12);
                }
                if (d.isVisible()) {
                    dialogo.actVoltarExecute();
                }
            });
            if (recusa) {
                s.expect(u("Mensagens"), u(k.mensagem)).press(u("&Ok"));
            }
            ui::ScriptScope scope(s);
            pressiona(tela, Qt::Key_F7);
            semSobras(s, k.nome);
            if (tela.StatusVenda() == TStatusBotoes::tAlterar) {
                ui::ModalScript fim;
                fim.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Não"));
                fim.expect(u("Mensagens"), u("Deseja realmente fechar a venda sem finalizá-la?")).press(u("&Sim"));
                ui::ScriptScope escopo(fim);
                tela.close();
            }
        }
        EXPECT_NEAR(escalar(u("SELECT TAXA_DE_DESCONTO FROM VEN_PEDIDOC")).toDouble(), k.taxa, 1e-9);
        EXPECT_EQ(cab("VALOR_DESCONTO"), c(k.desconto));
        EXPECT_EQ(cab("VALOR_DO_DESCONTO"), c(k.aplicado));
        EXPECT_EQ(cab("VALOR_NOTA_FISCAL"), c(k.total));
        EXPECT_EQ(descontoLinhas(), c(k.linhas));
    }
}

// F9 and the window closed with "Sim" run F12's checks on the header as it stands: a stored
// order that an earlier program left with a discount above its merchandise, a negative discount
// or a negative "Seguro" is refused with F12's message and the hint to go back to F7; nothing is
// stored and the order stays under alteration. A sound header is stored by both.
TEST_F(DescontosPedidoTest, F9EFecharComSimChecamComoF12)
{
    struct Caso
    {
        const char* nome;
        const char* cabecalho;      // header columns as left stored
        Tecla tecla;
        const char* mensagem;       // empty: stored
        const char* total;          // VALOR_NOTA_FISCAL stored afterwards
        const char* linhas;         // sum of the lines' VALOR_DESCONTO_TOTAL afterwards
    } casos[] = {
        // Value 200,00 on 159,45 (a sale) used to store a total of -40,55.
        {"venda 200 F9", "VALOR_DESCONTO = 200, VALOR_DO_DESCONTO = 200", Tecla::F9,
         "Esta Venda não poderá ser Finalizada !", "159.45", "0.00"},
        {"venda 200 fechar", "VALOR_DESCONTO = 200, VALOR_DO_DESCONTO = 200", Tecla::FechaSim,
         "Esta Venda não poderá ser Finalizada !", "159.45", "0.00"},
        {"valor -10 F9", "VALOR_DESCONTO = -10", Tecla::F9, "Valor Desconto inválido!", "159.45", "0.00"},
        {"aplicado -10 fechar", "VALOR_DESCONTO = -10, VALOR_DO_DESCONTO = -10", Tecla::FechaSim, "Valor Desconto inválido!",
         "159.45", "0.00"},
        {"taxa 150 F9", "TAXA_DE_DESCONTO = 150", Tecla::F9, "Esta Venda não poderá ser Finalizada !", "159.45", "0.00"},
        {"seguro -5 F9", "VALOR_DO_SEGURO = -5", Tecla::F9, "Valor do Seguro inválido!", "159.45", "0.00"},
        {"acréscimo -50 fechar", "VALOR_DESPESAS_ACESSORIAS = -50", Tecla::FechaSim, "Valor do Acréscimo inválido!", "159.45", "0.00"},
        {"valor 10 F9", "VALOR_DESCONTO = 10, VALOR_DO_DESCONTO = 10", Tecla::F9, "", "149.45", "10.00"},
        {"valor 10 fechar", "VALOR_DESCONTO = 10, VALOR_DO_DESCONTO = 10", Tecla::FechaSim, "", "149.45", "10.00"},
    };
    for (const Caso& k : casos) {
        const std::string nome = std::string(k.nome) + " (" + nomeTecla(k.tecla) + ")";
        SCOPED_TRACE(nome);
        exec(u("DELETE FROM VEN_PEDIDOV"));
        exec(u("DELETE FROM VEN_PEDIDOG"));
        exec(u("DELETE FROM VEN_PEDIDOC"));
        pedido("001", "VENDA", u(k.cabecalho));
        const bool recusa = QByteArray(k.mensagem).size() > 0;
        TfrmPedidoG tela;
        altera(tela);
        {
            ui::ModalScript s;
            s.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Sim"));
            if (recusa) {
                s.expect(u("Mensagens"), u(k.mensagem)).press(u("&Ok"));
            }
            ui::ScriptScope scope(s);
            if (k.tecla == Tecla::F9) {
                pressiona(tela, Qt::Key_F9);
            } else {
                tela.show();
                EXPECT_EQ(tela.close(), !recusa);
            }
            semSobras(s, nome);
        }
        EXPECT_EQ(cab("VALOR_NOTA_FISCAL"), c(k.total));
        EXPECT_EQ(descontoLinhas(), c(k.linhas));
        if (recusa) {
            EXPECT_EQ(tela.StatusVenda(), TStatusBotoes::tAlterar);
            // Left without storing.
            ui::ModalScript fim;
            fim.expect(u("Mensagens"), u("Finalizar Alterações ?")).press(u("&Não"));
            fim.expect(u("Mensagens"), u("Deseja realmente fechar a venda sem finalizá-la?")).press(u("&Sim"));
            ui::ScriptScope escopo(fim);
            tela.close();
            semSobras(fim, nome);
            EXPECT_EQ(cab("VALOR_NOTA_FISCAL"), c(k.total));
        }
    }
}

// The refusal of F9 names F12's message and the way back to F7.
TEST_F(DescontosPedidoTest, RecusaDoF9ApontaOTotaliza)
{
    pedido("001", "VENDA", u("VALOR_DO_SEGURO = -5"));
    TfrmPedidoG tela;
    altera(tela);
    const auto recusa = GravaTotaisAlteracao(m_dm->ibctbVEN_PedidoC(), m_dm->ibctbVEN_PedidoG(), TTipoDestinacao::tdVenda);
    ASSERT_TRUE(recusa.has_value());
    EXPECT_TRUE(recusa->mensagem.startsWith(u("Valor do Seguro inválido!"))) << recusa->mensagem.toStdString();
    EXPECT_TRUE(recusa->mensagem.contains(u("Totalizar (F7)"))) << recusa->mensagem.toStdString();
    // Nothing posted: the stored row holds what it held.
    EXPECT_TRUE(m_dm->ibctbVEN_PedidoC().isEditing());
    EXPECT_EQ(cab("VALOR_DO_SEGURO"), c("-5.00"));
    EXPECT_EQ(cab("VALOR_NOTA_FISCAL"), c("159.45"));
    m_dm->ibctbVEN_PedidoC().cancel();
}

} // namespace
