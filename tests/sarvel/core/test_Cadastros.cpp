/*
 * Runs the registration windows of the sarvel core once per database engine: the representative
 * and client searches, the city window and picker, the seller's card, and the client card with its
 * deletion and state-registration checks. The Cadastros fixture runs the base setup, registers the
 * sarvel registration gateway and then builds its own TDm in m_registros. Teardown undoes these
 * steps in reverse order. Tests act through the windows' named actions, then look at the dataset
 * state and stored rows that result. Dialogs and messages are answered through m_script and
 * esperaMensagem.
 */
#include "SarvelFixture.h"
#include "support/CamposNumericos.h"

#include "kit/GatewayCadastro.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBTextEdit.h"
#include "sarvel/core/GatewaySarvel.h"
#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/UCidades.h"
#include "sarvel/core/UClientes.h"
#include "sarvel/core/UDm.h"
#include "sarvel/core/UPesquisaCliente.h"
#include "sarvel/core/URepresentantes.h"
#include "sarvel/core/U_CPM001.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace Qt::StringLiterals;

class Cadastros : public sarveltest::SarvelMotorTest
{
protected:
    // The gateway is registered before the TDm is built, and TearDown releases the TDm before
    // unsetting the gateway.
    void SetUp() override
    {
        SarvelMotorTest::SetUp();
        sarvel::RegistraGatewayCadastro();
        m_registros = std::make_unique<sarvel::TDm>();
    }
    void TearDown() override
    {
        m_registros.reset();
        kit::defineGatewayCadastro(nullptr);
        SarvelMotorTest::TearDown();
    }
    // Collects field 0 of every row through value().toString(), which leaves the cursor at eof. An
    // empty dataset gives an empty list.
    QStringList primeiraColuna(db::DataSet& ds)
    {
        QStringList lista;
        for (ds.first(); !ds.eof(); ds.next()) {
            lista << ds.field(0).value().toString();
        }
        return lista;
    }
    // Gives the tests the cities and clients tables (tbCidades, tbDestinat) and ExcluiCliente.
    std::unique_ptr<sarvel::TDm> m_registros;
};

TEST_P(Cadastros, RepresentativeSearchBindsTheCompanyAndSearchesByPrefix)
{
    sarvel::Param.Codigo_Empresa = u"0001"_s;
    sarvel::TfrmPesquisaRepresentantes form;
    form.show();
    db::Query& q = *m_dm->GQuery;
    // Opening the window fills GQuery with company 0001's representatives in the order shown,
    // which is not code order.
    EXPECT_EQ(primeiraColuna(q), (QStringList{u"0001"_s, u"0003"_s, u"0002"_s}));
    // A lowercase prefix still finds representative 0002.
    form.Localiza()->SetVrPesquisa(u"ma"_s);
    form.Localiza()->Localiza();
    EXPECT_EQ(primeiraColuna(q), QStringList{u"0002"_s});
    // A lone quote must give an empty result, not a broken query.
    form.Localiza()->SetVrPesquisa(u"'"_s);
    form.Localiza()->Localiza();
    EXPECT_TRUE(primeiraColuna(q).isEmpty());
}

TEST_P(Cadastros, ClientSearchFindsTheDemoClientByItsName)
{
    sarvel::TfrmPesquisaCliente form;
    form.show();
    db::Query& q = *m_dm->GQuery;
    // More than one client is listed before filtering, so the single row below comes from the
    // search.
    ASSERT_GT(q.recordCount(), 1);
    form.Localiza()->SetVrPesquisa(u"construtora hor"_s);
    form.Localiza()->Localiza();
    EXPECT_EQ(primeiraColuna(q), QStringList{u"0035"_s});
}

TEST_P(Cadastros, CityWithoutUfIsRefusedAndNothingStored)
{
    sarvel::TfrmCidades form;
    form.show();
    // Counted before the attempt, so the undo can be checked against it.
    const int antes = m_registros->tbCidades->recordCount();
    form.acao(u"actNovo"_s)->trigger();
    m_registros->tbCidades->fieldByName(u"Codigo_Cidade"_s).setValue(u"9999999"_s);
    m_registros->tbCidades->fieldByName(u"Cidade"_s).setValue(u"NOVA CIDADE"_s);
    esperaMensagem(u"Informe a UF!"_s);
    form.acao(u"actGravar"_s)->trigger();
    // The refused save leaves the table in Insert. Desfazer then cancels it, so the count is
    // unchanged.
    EXPECT_EQ(m_registros->tbCidades->state(), db::DataSetState::Insert);
    form.acao(u"actDesfazer"_s)->trigger();
    EXPECT_EQ(m_registros->tbCidades->recordCount(), antes);
}

TEST_P(Cadastros, CityWithStateAndCountryGetsTheirCodes)
{
    sarvel::TfrmCidades form;
    form.show();
    form.acao(u"actNovo"_s)->trigger();
    db::Table& c = *m_registros->tbCidades;
    c.fieldByName(u"Codigo_Cidade"_s).setValue(u"9999999"_s);
    c.fieldByName(u"Cidade"_s).setValue(u"NOVA CIDADE"_s);
    c.fieldByName(u"UF"_s).setValue(u"SP"_s);
    c.fieldByName(u"Pais"_s).setValue(u"BRASIL"_s);
    // Only City, UF and country are filled in. The save fills in the country and state codes
    // itself.
    form.acao(u"actGravar"_s)->trigger();
    EXPECT_EQ(c.state(), db::DataSetState::Browse);
    // The window stays on the city just saved.
    EXPECT_EQ(c.fieldValue(u"Cidade"_s).toString(), u"NOVA CIDADE"_s);
    ASSERT_TRUE(c.locate(u"Codigo_Cidade"_s, QVariant(u"9999999"_s)));
    // BRASIL gets the country code 1058, and SP gets a state code that is not empty.
    EXPECT_EQ(c.fieldValue(u"Codigo_Pais"_s).toString(), u"1058"_s);
    EXPECT_FALSE(c.fieldValue(u"Codigo_UF"_s).toString().isEmpty());
}

// Opened from the main window's "Cidades", the window sits in a dialog: the keyboard must reach
// its controls, or Alt+N and the other shortcuts go nowhere.
TEST_P(Cadastros, CityWindowInADialogTakesTheKeyboard)
{
    bool inseriu = false;
    // MostraModal puts TfrmCidades inside a dialog named frmCidadesModal. This answer runs while
    // that dialog is open.
    m_script.expect(u"frmCidadesModal"_s).run([&inseriu](QDialog& d) {
        auto* form = d.findChild<sarvel::TfrmCidades*>();
        ASSERT_NE(form, nullptr);
        // Lets pending events run before asking which widget holds the focus.
        QApplication::processEvents();
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        EXPECT_TRUE(form->isAncestorOf(foco));
        // Alt+N is sent to the focused widget and must put the global Dm's cities table into
        // Insert.
        QTest::keyClick(foco, Qt::Key_N, Qt::AltModifier);
        inseriu = sarvel::Dm->tbCidades->state() == db::DataSetState::Insert;
        form->acao(u"actDesfazer"_s)->trigger();
        // Undo first, then close, so that the dialog ends and MostraModal returns.
        form->acao(u"actFechar"_s)->trigger();
    });
    sarvel::TfrmCidades::MostraModal();
    EXPECT_TRUE(inseriu);
}

// The seller's phones used to show through a mask of a three-digit area code, which garbled a
// stored "(19) 3455-1620" and wrote the garbled text back on Gravar.
TEST_P(Cadastros, SellerPhonesKeepTheirStoredNumberThroughAlterarAndGravar)
{
    struct Caso
    {
        const char* telefone;
        const char* mostrado;
    };
    // One eight-digit and one nine-digit number, both with a two-digit area code; each must show
    // exactly as stored.
    const Caso casos[] = {{"(19) 3455-1620", "(19) 3455-1620"}, {"(19) 97474-1234", "(19) 97474-1234"}};
    db::Table& represen = *m_dm->Represen;
    if (!represen.isActive()) {
        represen.open();
    }
    for (const Caso& c : casos) {
        ASSERT_TRUE(represen.locate(u"Codigo do Representante"_s, QVariant(u"0001"_s)));
        represen.edit();
        // The number is stored straight in the table, before any window is open.
        represen.fieldByName(u"Telefone Represent"_s).setValue(QString::fromUtf8(c.telefone));
        represen.post();
        sarvel::TfrmRepresentantes form;
        form.show();
        // Moved back to representative 0001 after the window opens, before its phone editor is
        // read.
        ASSERT_TRUE(represen.locate(u"Codigo do Representante"_s, QVariant(u"0001"_s)));
        auto* editor = form.findChild<QLineEdit*>(u"ed_Telefone Represent"_s);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), QString::fromUtf8(c.mostrado));
        form.acao(u"actAlterar"_s)->trigger();
        editor->setFocus();
        // Saving from Alterar with no change must write the stored number back as it was.
        form.acao(u"actGravar"_s)->trigger();
        EXPECT_EQ(represen.state(), db::DataSetState::Browse);
        EXPECT_EQ(represen.fieldValue(u"Telefone Represent"_s).toString(), QString::fromUtf8(c.telefone));
    }
}

// Every numeric entry of the seller's card declares what it holds: the commission is a rate.
// Regression: "% Comissão" took -1.
TEST_P(Cadastros, SellerNumericEntriesDeclareTheirKind)
{
    db::Table& represen = *m_dm->Represen;
    if (!represen.isActive()) {
        represen.open();
    }
    sarvel::TfrmRepresentantes form;
    form.show();
    ASSERT_TRUE(represen.locate(u"Codigo do Representante"_s, QVariant(u"0001"_s)));
    form.acao(u"actAlterar"_s)->trigger();
    testsupport::CaminhadaNumerica caminhada;
    // Walks the numeric entries of the form, which is in edit mode.
    const auto campos = caminhada.caminha(form);
    SCOPED_TRACE(testsupport::tabela(campos));
    testsupport::confereCampos(campos, u"Representantes"_s);
    // The commission is the only entry in this list, with the value 4 from casasPorCampo.
    const std::vector<std::pair<QString, int>> esperado = {{u"ed_Comissao do Representante"_s, 4}};
    EXPECT_EQ(testsupport::casasPorCampo(campos), testsupport::ordenados(esperado));
    // Cancels the Alterar edit, so the row is left as it was.
    represen.cancel();
}

TEST_P(Cadastros, CityPickerAnswersTheCurrentCity)
{
    m_script.expect(u"frmCidadesSelecao"_s).run([](QDialog& d) {
        auto* form = d.findChild<sarvel::TfrmCidades*>();
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(sarvel::Dm->tbCidades->locate(u"Cidade"_s, QVariant(u"CAMPINAS"_s)));
        form->acao(u"act_Selecionar"_s)->trigger();
    });
    // SelecionaCidade answers with the city and UF of the cities table's current row. An empty
    // optional means nothing was chosen.
    const auto escolhida = sarvel::TfrmCidades::SelecionaCidade();
    ASSERT_TRUE(escolhida.has_value());
    EXPECT_EQ(escolhida->cidade, u"CAMPINAS"_s);
    EXPECT_EQ(escolhida->uf, u"SP"_s);
}

} // namespace

namespace {

using namespace Qt::StringLiterals;

// Counts the rows of a N_CADASTRO table for one Codigo. The table name is pasted into the text,
// while the code is bound as :c.
int conta(db::Connection& c, const QString& tabela, const QString& codigo)
{
    db::Query q(c, u"select count(*) from \":N_CADASTRO:%1\" where \"Codigo\" = :c"_s.arg(tabela));
    q.setParam(u"c"_s, codigo);
    q.open();
    return q.field(0).value().toInt();
}

TEST_P(Cadastros, DeletedClientLeavesNoDetailRow)
{
    // 0032 has credit, sale message, observation, addresses and authorised persons in the demo.
    db::Connection& c = m_dm->conexao(u"N_CADASTRO"_s);
    // Checked first, so that the zero counts after the deletion show that rows were really
    // removed.
    ASSERT_GT(conta(c, u"DestAut"_s, u"0032"_s), 0);
    // After ExcluiCliente returns true, none of the client's detail tables keeps a row for 0032.
    ASSERT_TRUE(m_registros->ExcluiCliente(u"0032"_s));
    for (const QString& t : {u"Destinat"_s, u"DestObs"_s, u"Fichacli"_s, u"DestMsg"_s, u"DestAut"_s, u"End_Cob"_s, u"DestInfo"_s}) {
        EXPECT_EQ(conta(c, t, u"0032"_s), 0) << t.toStdString();
    }
    // Another client, 0035, keeps its row.
    EXPECT_GT(conta(c, u"Destinat"_s, u"0035"_s), 0);
}

TEST_P(Cadastros, WrongIeCheckDigitIsRefusedAndCleared)
{
    sarvel::TfrmClientes form;
    form.show();
    db::Table& t = *m_registros->tbDestinat;
    ASSERT_TRUE(t.locate(u"Codigo"_s, QVariant(u"0035"_s)));
    form.acao(u"actAlterar"_s)->trigger();
    ASSERT_EQ(t.state(), db::DataSetState::Edit);
    // The check digit here is one off from the value accepted below, and UF is set to SP before
    // SaiIE runs.
    t.fieldByName(u"IE"_s).setValue(u"110.042.490.115"_s);
    t.fieldByName(u"UF"_s).setValue(u"SP"_s);
    esperaMensagem(u"Inscrição Estadual inválida!"_s);
    // SaiIE shows the message and clears the field.
    form.SaiIE();
    EXPECT_TRUE(t.fieldValue(u"IE"_s).toString().isEmpty());
    t.fieldByName(u"IE"_s).setValue(u"110.042.490.114"_s);
    form.SaiIE();
    EXPECT_EQ(t.fieldValue(u"IE"_s).toString(), u"110.042.490.114"_s);
    // Undo leaves client 0035 as it was for the other tests.
    form.acao(u"actDesfazer"_s)->trigger();
}

TEST_P(Cadastros, JuridicaWithoutIeIsRefusedFisicaGetsIsento)
{
    sarvel::TfrmClientes form;
    form.show();
    db::Table& t = *m_registros->tbDestinat;
    ASSERT_TRUE(t.locate(u"Codigo"_s, QVariant(u"0035"_s)));
    form.acao(u"actAlterar"_s)->trigger();
    t.fieldByName(u"IE"_s).setValue(QString());
    esperaMensagem(u"Informe a Inscrição Estadual!"_s);
    // Client 0035, without an IE, is refused, and the table stays in Edit.
    form.acao(u"actGravar"_s)->trigger();
    EXPECT_EQ(t.state(), db::DataSetState::Edit);
    t.fieldByName(u"Tipo Pessoa"_s).setValue(u"FISICA"_s);
    // A person carries a CPF (the firm's CNPJ would be refused by the save's own check).
    t.fieldByName(u"CGC"_s).setValue(u"111.444.777-35"_s);
    // As FISICA with a CPF the save goes through, and the empty IE is stored as ISENTO, read back
    // straight from the table.
    form.acao(u"actGravar"_s)->trigger();
    EXPECT_EQ(t.state(), db::DataSetState::Browse);
    db::Query q(m_dm->conexao(u"N_CADASTRO"_s), u"select \"IE\" from \":N_CADASTRO:Destinat\" where \"Codigo\" = '0035'"_s);
    q.open();
    EXPECT_EQ(q.field(0).value().toString(), u"ISENTO"_s);
}

} // namespace

// Each TEST_P of Cadastros runs once for every engine from sarveltest::motores, named through
// nomeMotor.
INSTANTIATE_TEST_SUITE_P(Motores, Cadastros, sarveltest::motores(), sarveltest::nomeMotor);
