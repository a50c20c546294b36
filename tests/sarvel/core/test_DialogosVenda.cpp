/*
 * Tests for the sale screen's dialogs: the client data dialog, the card choice and the due-dates
 * grid, each driven by a scripted user. Each test first queues on m_script what the named dialog
 * should receive (typed text, button presses, keys, code run against the open dialog), then makes
 * the call that shows it. The assertions then read the sale header through FaturaC or the stored
 * rows through SQL. Every test starts from the same state: one sale written by SetUp with its
 * header row held in edit state.
 */
#include "sarvel/core/SarvelFixture.h"

#include "sarvel/core/DialogosVendaSarvel.h"

#include "kit/DialogosVenda.h"
#include "kit/UDadosCartao.h"
#include "kit/UVencimentos.h"
#include "kit/U_CPP004.h"

#include "platform/db/SqliteSession.h"
#include "platform/db/Table.h"
#include "platform/ui/DBGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace Qt::StringLiterals;
using namespace sarveltest;

// Sale 000001 of client 0002 written into the tree, its header opened in edit state as the sale
// screen holds it.
class DialogosVendaSarvelTest : public SarvelTest
{
protected:
    // The order matters: base setup first, then the dialog registration, then the row, and only
    // then open, locate and edit. A failed locate stops the test before its body runs. edit()
    // leaves the header in edit state, so the tests can check whether a dialog keeps that state or
    // ends it.
    void SetUp() override
    {
        SarvelTest::SetUp();
        // Runs before any dialog is shown, so every test uses the same registered dialogs.
        sarvel::RegistraDialogosVenda();
        m_dm->sessao().execute(
            u"INSERT INTO N_VENDAS.FATURAC (\"Numero da OF\", \"Codigo\", \"Nome Fantasia EmitDest\", \"CGC\", "
            "\"Telefone\", \"Razao Social\", \"Endereco\", \"CEP\", \"Bairro\", \"Cidade\", \"UF\") VALUES "
            "('000001', '0002', 'LOJA TESTE', '11222333000181', '1933334444', 'LOJA TESTE LTDA', 'RUA A, 10', "
            "'13170000', 'CENTRO', 'CAMPINAS', 'SP')"_s);
        db::Table& c = *m_dm->FaturaC;
        c.open();
        ASSERT_TRUE(c.locate(u"Numero da OF"_s, u"000001"_s));
        c.edit();
    }

    // Reads the column from FaturaC's buffer, not from the database, so it shows values typed in a
    // dialog but not yet stored.
    QString cab(const QString& coluna) const { return m_dm->FaturaC->fieldByName(coluna).asString(); }

    // Builds the client dialog on the stack and returns its modal result, QDialog::Accepted or
    // QDialog::Rejected, as the tests compare it.
    int mostraCliente()
    {
        kit::TFDados_Cliente dialogo;
        return ui::ModalRunner::exec(dialogo);
    }
};

// The first Cancelar is answered "Não", so the dialog must stay open with the edits. The second is
// answered "Sim", which closes it rejected with every column back to the values SetUp inserted.
TEST_F(DialogosVendaSarvelTest, CancelarComNaoFicaAbertoEComSimDevolveCadaColuna)
{
    m_script.expect(u"FDados_Cliente"_s)
        .fill(u"cxDBTextEdit1"_s, u"OUTRO NOME"_s)
        .fill(u"cxDBTextEdit3"_s, u"OUTRA RAZAO"_s)
        .fill(u"cxDBTextEdit4"_s, u"RUA NOVA, 1"_s)
        .fill(u"cxDBTextEdit5"_s, u"BAIRRO NOVO"_s)
        .run([](QDialog& d) {
            // The city is picked from the combo's list, which is how the dialog's city handling
            // gets involved.
            auto* cidade = d.findChild<QComboBox*>(u"jvdbcb_Cidade_entrega"_s);
            const int i = cidade->findText(u"SUMARÉ"_s, Qt::MatchStartsWith);
            cidade->setCurrentIndex(i);
            // setCurrentIndex alone does not emit activated (Qt emits it only for user picks), so
            // the signal is raised by hand to act as a user choice.
            emit cidade->activated(i);
        })
        .press(u"&Cancelar"_s);
    // "Não" here must return to the dialog; the next expect for FDados_Cliente only matches if it
    // is still showing.
    m_script.expect(u"Mensagens"_s, u"Ignorar as alterações ?"_s).press(u"&Não"_s);
    m_script.expect(u"FDados_Cliente"_s).run([this](QDialog&) {
        // Still open, with what was typed in the header.
        EXPECT_EQ(cab(u"Nome Fantasia EmitDest"_s), u"OUTRO NOME"_s);
        EXPECT_EQ(cab(u"Endereco"_s), u"RUA NOVA, 1"_s);
        EXPECT_EQ(cab(u"Cidade"_s), u"SUMARÉ"_s);
    }).press(u"&Cancelar"_s);
    m_script.expect(u"Mensagens"_s, u"Ignorar as alterações ?"_s).press(u"&Sim"_s);

    EXPECT_EQ(mostraCliente(), QDialog::Rejected);
    EXPECT_EQ(cab(u"Nome Fantasia EmitDest"_s), u"LOJA TESTE"_s);
    EXPECT_EQ(cab(u"Razao Social"_s), u"LOJA TESTE LTDA"_s);
    EXPECT_EQ(cab(u"Endereco"_s), u"RUA A, 10"_s);
    EXPECT_EQ(cab(u"Bairro"_s), u"CENTRO"_s);
    EXPECT_EQ(cab(u"Cidade"_s), u"CAMPINAS"_s);
    EXPECT_EQ(cab(u"UF"_s), u"SP"_s);
    // Cancelling restores the values but leaves the header in the edit state that SetUp started.
    EXPECT_TRUE(m_dm->FaturaC->isEditing());
}

// OK keeps the typed address in the header buffer while the stored row, read back by SQL, still
// holds "RUA A, 10". The dialog does not post the header.
TEST_F(DialogosVendaSarvelTest, OkGuardaOQueFoiDigitadoSemGravarOCabecalho)
{
    m_script.expect(u"FDados_Cliente"_s).fill(u"cxDBTextEdit4"_s, u"RUA NOVA, 1"_s).press(u"&OK"_s);
    EXPECT_EQ(mostraCliente(), QDialog::Accepted);
    EXPECT_EQ(cab(u"Endereco"_s), u"RUA NOVA, 1"_s);
    EXPECT_TRUE(m_dm->FaturaC->isEditing());
    auto r = m_dm->sessao().select(u"SELECT \"Endereco\" FROM N_VENDAS.FATURAC WHERE \"Numero da OF\" = '000001'"_s);
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->value(0).toString(), u"RUA A, 10"_s);
}

TEST_F(DialogosVendaSarvelTest, CidadeDaListaEscreveCidadeEUf)
{
    // The city goes into the cities register so that the combo lists it. The ASSERT_GE stops the
    // lambda if it is missing, rather than selecting index -1.
    m_dm->sessao().execute(u"INSERT INTO N_CADASTRO.CIDADES (\"Cidade\", \"UF\") VALUES ('VILA DE TESTE', 'PR')"_s);
    m_script.expect(u"FDados_Cliente"_s)
        .run([](QDialog& d) {
            auto* cidade = d.findChild<QComboBox*>(u"jvdbcb_Cidade_entrega"_s);
            const int i = cidade->findText(u"VILA DE TESTE"_s, Qt::MatchStartsWith);
            ASSERT_GE(i, 0);
            cidade->setCurrentIndex(i);
            emit cidade->activated(i);
        })
        .press(u"&OK"_s);
    EXPECT_EQ(mostraCliente(), QDialog::Accepted);
    // Both columns come from the register row: picking "VILA DE TESTE" writes its UF "PR" over the
    // header's "SP".
    EXPECT_EQ(cab(u"Cidade"_s), u"VILA DE TESTE"_s);
    EXPECT_EQ(cab(u"UF"_s), u"PR"_s);
}

TEST_F(DialogosVendaSarvelTest, CadastroDeCidadesCanceladoNaoMudaNada)
{
    // The current hooks are copied, escolheCidade alone is replaced, and the set is installed with
    // defineDialogosVenda. btn_Cidade_Entrega then calls this lambda.
    kit::DialogosVenda d = kit::dialogosVenda();
    int chamadas = 0;
    d.escolheCidade = [&chamadas](QWidget*) {
        ++chamadas;
        // An empty optional stands for a cancelled registration. The counter proves the button
        // called the hook exactly once, and the header keeps CAMPINAS/SP.
        return std::optional<kit::CidadeDialogo>();
    };
    kit::defineDialogosVenda(d);
    m_script.expect(u"FDados_Cliente"_s).press(u"btn_Cidade_Entrega"_s).press(u"&OK"_s);
    EXPECT_EQ(mostraCliente(), QDialog::Accepted);
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(cab(u"Cidade"_s), u"CAMPINAS"_s);
    EXPECT_EQ(cab(u"UF"_s), u"SP"_s);
}

TEST_F(DialogosVendaSarvelTest, CadastroDeCidadesEscolhidoEscreveCidadeEUf)
{
    // Picking through the program's plug-in: the registration's answer reaches the header whole.
    kit::DialogosVenda d = kit::dialogosVenda();
    // A filled optional carries both the city and the UF that the header should receive.
    d.escolheCidade = [](QWidget*) { return std::optional<kit::CidadeDialogo>(kit::CidadeDialogo{u"HORTOLÂNDIA"_s, u"SP"_s}); };
    kit::defineDialogosVenda(d);
    m_script.expect(u"FDados_Cliente"_s).press(u"btn_Cidade_Entrega"_s).press(u"&OK"_s);
    EXPECT_EQ(mostraCliente(), QDialog::Accepted);
    EXPECT_EQ(cab(u"Cidade"_s), u"HORTOLÂNDIA"_s);
    EXPECT_EQ(cab(u"UF"_s), u"SP"_s);
}

// Cancelling must clear both out-parameters, even though they come in holding "VELHO" and "123".
TEST_F(DialogosVendaSarvelTest, TrazerDadosCanceladoDevolveFalsoEVazio)
{
    QString cartao = u"VELHO"_s, numero = u"123"_s;
    m_script.expect(u"frmDadosCartao"_s)
        .run([](QDialog& d) { d.findChild<QComboBox*>(u"cxDBcbCartoes"_s)->setCurrentIndex(0); })
        .press(u"&Cancelar"_s);
    EXPECT_FALSE(kit::TfrmDadosCartao::TrazerDados(cartao, numero));
    EXPECT_TRUE(cartao.isEmpty());
    EXPECT_TRUE(numero.isEmpty());
}

TEST_F(DialogosVendaSarvelTest, TrazerDadosComOkDevolveOCartaoESemNumero)
{
    QString cartao, numero;
    m_script.expect(u"frmDadosCartao"_s)
        .run([](QDialog& d) {
            auto* c = d.findChild<QComboBox*>(u"cxDBcbCartoes"_s);
            // When the test window is not active (as on a headless run), focus cannot be checked,
            // so either condition passes.
            EXPECT_TRUE(c->hasFocus() || !d.isActiveWindow());
            c->setCurrentIndex(c->findText(u"ELO"_s));
            // The number edit stays hidden, which fits the empty numero returned below.
            EXPECT_FALSE(d.findChild<QLineEdit*>(u"cxTextEdit1"_s)->isVisibleTo(&d));
        })
        .press(u"&Ok"_s);
    EXPECT_TRUE(kit::TfrmDadosCartao::TrazerDados(cartao, numero));
    EXPECT_EQ(cartao, u"ELO"_s);
    EXPECT_TRUE(numero.isEmpty());
    // Nothing was written into the instalments.
    auto r = m_dm->sessao().select(u"SELECT COUNT(*) FROM N_VENDAS.FATURAV"_s);
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->value(0).toInt(), 0);
}

// The card list is bound to the current instalment's card: it opens on it, and OK writes the
// choice into an instalment the caller holds in edit state (never into one in browse state).
TEST_F(DialogosVendaSarvelTest, CartaoLigadoAoCartaoDaParcelaAtual)
{
    // A card instalment of sale 000001 with ELO. FaturaV is closed if already active so that
    // open() reads the new row.
    m_dm->sessao().execute(u"INSERT INTO N_VENDAS.FATURAV (\"Numero da OF\", \"Sequencia\", \"Forma de Pagamento\", "
                           "\"Valor\", \"Nome do Cartao\") VALUES ('000001', '01', 'CT', 100, 'ELO')"_s);
    db::Table& v = *m_dm->FaturaV;
    if (v.isActive()) {
        v.close();
    }
    v.open();
    ASSERT_FALSE(v.isEmpty());

    QString cartao, numero;
    m_script.expect(u"frmDadosCartao"_s)
        .run([](QDialog& d) { EXPECT_EQ(d.findChild<QComboBox*>(u"cxDBcbCartoes"_s)->currentText(), u"ELO"_s); })
        .press(u"&Ok"_s);
    EXPECT_TRUE(kit::TfrmDadosCartao::TrazerDados(cartao, numero));
    EXPECT_EQ(cartao, u"ELO"_s);

    // Browse state: the choice is returned, the stored instalment keeps its card.
    m_script.expect(u"frmDadosCartao"_s)
        .run([](QDialog& d) {
            auto* c = d.findChild<QComboBox*>(u"cxDBcbCartoes"_s);
            c->setCurrentIndex(c->findText(u"VISA"_s));
        })
        .press(u"&Ok"_s);
    EXPECT_TRUE(kit::TfrmDadosCartao::TrazerDados(cartao, numero));
    EXPECT_EQ(cartao, u"VISA"_s);
    // In browse state the table is not put into edit: VISA is returned to the caller, and the
    // instalment keeps ELO.
    EXPECT_FALSE(v.isEditing());
    EXPECT_EQ(v.fieldByName(u"Nome do Cartao"_s).asString(), u"ELO"_s);

    // Edit state: OK writes the card into the instalment; Cancelar writes nothing.
    v.edit();
    m_script.expect(u"frmDadosCartao"_s)
        .run([](QDialog& d) {
            auto* c = d.findChild<QComboBox*>(u"cxDBcbCartoes"_s);
            c->setCurrentIndex(c->findText(u"HIPERCARD"_s));
        })
        .press(u"&Cancelar"_s);
    // Cancelar returns false and writes nothing, even with the instalment in edit state.
    EXPECT_FALSE(kit::TfrmDadosCartao::TrazerDados(cartao, numero));
    EXPECT_EQ(v.fieldByName(u"Nome do Cartao"_s).asString(), u"ELO"_s);
    m_script.expect(u"frmDadosCartao"_s)
        .run([](QDialog& d) {
            auto* c = d.findChild<QComboBox*>(u"cxDBcbCartoes"_s);
            c->setCurrentIndex(c->findText(u"MASTERCARD"_s));
        })
        .press(u"&Ok"_s);
    EXPECT_TRUE(kit::TfrmDadosCartao::TrazerDados(cartao, numero));
    EXPECT_EQ(cartao, u"MASTERCARD"_s);
    EXPECT_EQ(v.fieldByName(u"Nome do Cartao"_s).asString(), u"MASTERCARD"_s);
    // Discards the buffered MASTERCARD, so nothing reaches the database.
    v.cancel();
}

// An instalment whose card is not in the cards register: the list opens on no card, and OK
// without a choice leaves the instalment's card as it is.
TEST_F(DialogosVendaSarvelTest, OkSemEscolhaNaoApagaOCartaoDaParcela)
{
    // "CARTAO ANTIGO" is not among the listed cards, so the combo has no item to open on.
    m_dm->sessao().execute(u"INSERT INTO N_VENDAS.FATURAV (\"Numero da OF\", \"Sequencia\", \"Forma de Pagamento\", "
                           "\"Valor\", \"Nome do Cartao\") VALUES ('000001', '01', 'CT', 100, 'CARTAO ANTIGO')"_s);
    db::Table& v = *m_dm->FaturaV;
    if (v.isActive()) {
        v.close();
    }
    v.open();
    ASSERT_FALSE(v.isEmpty());
    v.edit();
    QString cartao, numero;
    m_script.expect(u"frmDadosCartao"_s)
        .run([](QDialog& d) { EXPECT_EQ(d.findChild<QComboBox*>(u"cxDBcbCartoes"_s)->currentIndex(), -1); })
        .press(u"&Ok"_s);
    EXPECT_TRUE(kit::TfrmDadosCartao::TrazerDados(cartao, numero));
    // OK with nothing selected returns true but does not blank the instalment's card.
    EXPECT_EQ(v.fieldByName(u"Nome do Cartao"_s).asString(), u"CARTAO ANTIGO"_s);
    v.cancel();
}

TEST_F(DialogosVendaSarvelTest, EscNoCartaoCancela)
{
    QString cartao, numero;
    // Esc rejects the dialog, which TrazerDados reports as false.
    m_script.expect(u"frmDadosCartao"_s).key(Qt::Key_Escape);
    EXPECT_FALSE(kit::TfrmDadosCartao::TrazerDados(cartao, numero));
}

TEST_F(DialogosVendaSarvelTest, VencimentosMostraAsParcelasEFechaComEsc)
{
    // One instalment row is written and FaturaV opened, so the grid has a dataset with the
    // Sequencia column.
    m_dm->sessao().execute(u"INSERT INTO N_VENDAS.FATURAV (\"Numero da OF\", \"Sequencia\", \"Valor\") VALUES "
                           "('000001', '01', 10)"_s);
    m_dm->FaturaV->open();
    m_script.expect(u"frmVencimentos"_s)
        .run([](QDialog& d) {
            // The grid is found by type, with no object name; the check only needs the Sequencia
            // column to be bound.
            auto* grade = d.findChild<ui::DBGrid*>();
            ASSERT_NE(grade, nullptr);
            EXPECT_GE(grade->columnOf(u"Sequencia"_s), 0);
        })
        .key(Qt::Key_Escape);
    kit::TfrmVencimentos dialogo;
    // Esc closes the due-dates dialog as Rejected.
    EXPECT_EQ(ui::ModalRunner::exec(dialogo), QDialog::Rejected);
}

} // namespace
