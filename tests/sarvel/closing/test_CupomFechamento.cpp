/*
 * Exercises the counter sale screen for company 0001 end to end: SetUp seeds one item with a
 * barcode, a price, stock parameters and a balance. It then routes the sale screen's closing hook
 * to a modal run of its own TFTotalizaCupom, and shows the screen. The test starts a sale with F1,
 * reads a barcode line and edits the generic client through F11. It then opens the closing screen
 * with F7 and backs out at the document step. Each m_script step must be queued before the key
 * that opens its dialog.
 */
#include "sarvel/closing/U_CPP010.h"
#include "sarvel/core/DialogosVendaSarvel.h"
#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/SarvelFixture.h"
#include "sarvel/core/TSys.h"
#include "sarvel/sale/TFCupom.h"

#include "platform/db/Query.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/Table.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using sarveltest::SarvelTest;
using namespace sarvel;

namespace {

// The sale screen of company 0001 on a sale of the generic client "DIVERSOS", with the closing
// screen behind F7 as the start-up connects it.
class CupomFechamento : public SarvelTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first because it provides m_dm, which every later step uses.
        SarvelTest::SetUp();
        m_dm->CarregaParametrosEmpresa(u"0001"_s);
        RegistraDialogosVenda();
        Param.Pega_Preco_Tabela_Cpagto = u"N"_s;
        Param.Agrupa_Itens = u"N"_s;
        Param.Codigo_Cliente = u"0001"_s;
        // The hook registries are global, so both are reset here and again in TearDown to keep one
        // test's hooks out of another.
        chamadasCupom() = ChamadasCupom();
        chamadasFechamento() = ChamadasFechamento();
        executa(u"INSERT INTO N_ESTOQUE.ITENS (\"Codigo do Item\", \"Codigo de Barras\", \"Inativo\", \"Tipo do Item\", "
                u"\"Descricao do Item\") VALUES ('9000000006', '7890000000066', 'N', 'P', 'ITEM 6')"_s);
        executa(u"INSERT INTO N_VENDAS.TBPRITE VALUES ('00001', '9000000006', 7.00, 'N')"_s);
        executa(u"INSERT INTO N_ESTOQUE.ESTQPRM (\"Codigo da Empresa\", \"Codigo do Item\") VALUES ('0001', '9000000006')"_s);
        executa(u"INSERT INTO N_ESTOQUE.SDESTQ (\"Codigo da Empresa\", \"Codigo do Item\", \"Ano Referencia\", "
                u"\"Mes Referencia\", \"Saldo Atual\", \"Custo Total Atual\", \"Ultimo Custo Atual\") "
                u"VALUES ('0001', '9000000006', '2021', '03', 50, 150, 3)"_s);
        m_tela = new TFCupom;
        m_fechamento = std::make_unique<TFTotalizaCupom>();
        // The hook reports true only when the closing dialog is accepted; leaving with F2 gives
        // false, which keeps the sale open.
        chamadasCupom().fechamento = [this](TFCupom&) {
            return ui::ModalRunner::exec(*m_fechamento) == QDialog::Accepted;
        };
        m_tela->show();
    }

    void TearDown() override
    {
        // m_tela is a QPointer, so if the screen was already destroyed, data() is null and this
        // delete does nothing.
        delete m_tela.data();
        m_fechamento.reset();
        chamadasCupom() = ChamadasCupom();
        chamadasFechamento() = ChamadasFechamento();
        // Param is global; restoring its defaults undoes the settings made in SetUp.
        Param = TParametrosBalcao();
        SarvelTest::TearDown();
    }

    void executa(const QString& sql) { m_dm->sessao().execute(sql); }

    QPointer<TFCupom> m_tela;
    std::unique_ptr<TFTotalizaCupom> m_fechamento;
};

TEST_F(CupomFechamento, F11EditaOsDadosDoClienteDiversosEF7AbreOFechamento)
{
    QTest::keyClick(m_tela, Qt::Key_F1);
    ASSERT_EQ(m_tela->StatusVenda(), TStatusBotoes::tNovaVenda) << mostradas().join(u'|').toStdString();
    m_tela->edtCodBarras()->setText(u"2*7890000000066"_s);
    m_tela->LeCodigoBarras();
    ASSERT_TRUE(m_tela->acao(u"actEditarCliente"_s)->isVisible());

    m_script.expect(u"FDados_Cliente"_s).fill(u"cxDBTextEdit3"_s, u"JOAO DA SILVA"_s).press(u"&OK"_s);
    QTest::keyClick(m_tela, Qt::Key_F11);
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Razao Social"_s).asString(), u"JOAO DA SILVA"_s);

    // F7: the closing screen over the sale; F12 runs up to the document, F2 goes back.
    m_script.expect(u"FTotalizaCupom"_s)
        .run([](QDialog& d) {
            EXPECT_TRUE(d.windowTitle().startsWith(u"Totalizar: "_s));
        })
        .key(Qt::Key_F12);
    // The document step: Romaneio chosen, its number refused: the close stops there.
    m_script.expect(u"Mensagens"_s, u"Opções Impressão"_s).key(Qt::Key_Return);
    // Refusing the number stops the close at the document step.
    m_script.expect(u"Mensagens"_s, u"Confirma Geração Nº"_s).press(u"&Não"_s);
    m_script.expect(u"FTotalizaCupom"_s).key(Qt::Key_F2);
    QTest::keyClick(m_tela, Qt::Key_F7);
    // After backing out, the sale is still new and its header is still being edited.
    EXPECT_EQ(m_tela->StatusVenda(), TStatusBotoes::tNovaVenda);
    EXPECT_TRUE(m_dm->FaturaC->isEditing());
    db::Query q(m_dm->sessao(), u"SELECT COUNT(*) FROM N_VENDAS.FATURAV"_s);
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 1);
}

} // namespace
