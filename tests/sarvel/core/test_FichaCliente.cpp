// The client registration's card: new client with its detail rows, code range, person type,
// CPF/CNPJ and IE exits, addresses, authorised persons and the financial group's gate.
#include "SarvelFixture.h"
#include "support/CamposNumericos.h"

#include "kit/GatewayCadastro.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBMaskEdit.h"
#include "platform/ui/DBTextEdit.h"
#include "sarvel/core/GatewaySarvel.h"
#include "sarvel/core/UClientes.h"
#include "sarvel/core/UDm.h"
#include "sarvel/core/UGeraCodigo.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QGroupBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

using namespace Qt::StringLiterals;

class FichaCliente : public sarveltest::SarvelMotorTest
{
protected:
    void SetUp() override
    {
        SarvelMotorTest::SetUp();
        sarvel::RegistraGatewayCadastro();
        sarvel::Sys.Nivel_Usuario = u"S"_s;
        m_registros = std::make_unique<sarvel::TDm>();
    }
    void TearDown() override
    {
        m_registros.reset();
        kit::defineGatewayCadastro(nullptr);
        SarvelMotorTest::TearDown();
    }
    db::Connection& cadastro() { return m_dm->conexao(u"N_CADASTRO"_s); }
    // The value of `coluna` in `tabela` for client `codigo`; invalid when there is no row.
    QVariant valor(const QString& tabela, const QString& coluna, const QString& codigo)
    {
        db::Query q(cadastro(), u"select \"%1\" from \":N_CADASTRO:%2\" where \"Codigo\" = :c"_s.arg(coluna, tabela));
        q.setParam(u"c"_s, codigo);
        q.open();
        return q.isEmpty() ? QVariant() : q.field(0).value();
    }
    int linhas(const QString& tabela, const QString& codigo)
    {
        db::Query q(cadastro(), u"select count(*) from \":N_CADASTRO:%1\" where \"Codigo\" = :c"_s.arg(tabela));
        q.setParam(u"c"_s, codigo);
        q.open();
        return q.field(0).value().toInt();
    }
    void poe(db::Table* t, const QString& campo, const QVariant& v) { t->fieldByName(campo).setValue(v); }
    // The minimum of a person client that saves.
    void preencheFisica(db::Table* c)
    {
        poe(c, u"Nome Fantasia EmitDest"_s, u"JOANA"_s);
        poe(c, u"Razao Social"_s, u"JOANA PEREIRA"_s);
        poe(c, u"Cidade"_s, u"CAMPINAS"_s);
        poe(c, u"CGC"_s, u"111.444.777-35"_s);
    }
    std::unique_ptr<sarvel::TDm> m_registros;
};

TEST_P(FichaCliente, NewClientIsStoredWithTheDetailRowsTypedAndItsCreditFile)
{
    sarvel::TfrmClientes form;
    form.show();
    form.acao(u"actNovo"_s)->trigger();
    db::Table* c = m_registros->tbDestinat;
    ASSERT_EQ(c->state(), db::DataSetState::Insert);
    const QString codigo = c->fieldValue(u"Codigo"_s).toString();
    EXPECT_EQ(codigo, u"0037"_s);   // the first free code of the range 0001-8999 (gaps reused)
    EXPECT_EQ(c->fieldValue(u"Regime_Tributario"_s).toString(), u"SIMPLES NACIONAL"_s);
    preencheFisica(c);
    EXPECT_EQ(c->fieldValue(u"UF"_s).toString(), u"SP"_s);
    poe(m_registros->tbDestInfo, u"Referencia Comercial 1"_s, u"LOJA DO ZE"_s);
    poe(m_registros->tbDestMsg, u"Observacoes"_s, u"SO A VISTA"_s);
    poe(m_registros->tbEndCob, u"Endereco de Entrega"_s, u"RUA A, 10"_s);
    poe(m_registros->tbEndCob, u"Cidade de Entrega"_s, u"VALINHOS"_s);
    form.acao(u"actGravar"_s)->trigger();
    ASSERT_EQ(c->state(), db::DataSetState::Browse);
    EXPECT_EQ(valor(u"Destinat"_s, u"IE"_s, codigo).toString(), u"ISENTO"_s);
    EXPECT_DOUBLE_EQ(valor(u"Fichacli"_s, u"Limite de Credito"_s, codigo).toDouble(), 1000.0);
    EXPECT_EQ(valor(u"Fichacli"_s, u"Maximo Dias Atraso"_s, codigo).toInt(), 10);
    EXPECT_EQ(valor(u"DestInfo"_s, u"Referencia Comercial 1"_s, codigo).toString(), u"LOJA DO ZE"_s);
    EXPECT_EQ(valor(u"DestMsg"_s, u"Observacoes"_s, codigo).toString(), u"SO A VISTA"_s);
    EXPECT_EQ(valor(u"End_Cob"_s, u"UF de Entrega"_s, codigo).toString(), u"SP"_s);
    // Untouched details are not stored empty.
    EXPECT_EQ(linhas(u"DestObs"_s, codigo), 0);
}

TEST_P(FichaCliente, AFailingDetailPostLeavesNoClientRow)
{
    // A credit row left behind under the proposed code makes the new client's credit row fail.
    cadastro().execute(u"insert into \":N_CADASTRO:Fichacli\" (\"Codigo\", \"Limite de Credito\") values ('0037', 5)"_s);
    sarvel::TfrmClientes form;
    form.show();
    form.acao(u"actNovo"_s)->trigger();
    db::Table* c = m_registros->tbDestinat;
    preencheFisica(c);
    poe(m_registros->tbDestMsg, u"Observacoes"_s, u"SO A VISTA"_s);
    m_script.expect(u"Mensagens"_s, u"Não foi possível salvar as alterações !"_s).press(u"&Ok"_s);
    form.acao(u"actGravar"_s)->trigger();
    EXPECT_EQ(c->state(), db::DataSetState::Insert);
    EXPECT_EQ(c->fieldValue(u"Razao Social"_s).toString(), u"JOANA PEREIRA"_s);
    EXPECT_FALSE(valor(u"Destinat"_s, u"Codigo"_s, u"0037"_s).isValid());
    EXPECT_EQ(linhas(u"DestMsg"_s, u"0037"_s), 0);
    form.acao(u"actDesfazer"_s)->trigger();
}

TEST_P(FichaCliente, TypedCodeOpensTheExistingClientOrIsRefusedOutsideTheRange)
{
    cadastro().execute(u"update \":N_CADASTRO:P_dest\" set \"Reutiliza_Cod\" = 'S', \"Cliente_Inicial\" = '0500', "
                       "\"Cliente_Final\" = '0599'"_s);
    sarvel::TfrmClientes form;
    form.show();
    form.acao(u"actNovo"_s)->trigger();
    db::Table* c = m_registros->tbDestinat;
    EXPECT_EQ(form.ProximoCodigo, u"0500"_s);
    poe(c, u"Codigo"_s, u"0600"_s);
    esperaMensagem(u"Código 0600 fora do intervalo!"_s);
    form.SaiCodigo();
    EXPECT_EQ(c->fieldValue(u"Codigo"_s).toString(), u"0500"_s);
    EXPECT_EQ(c->state(), db::DataSetState::Insert);

    // An existing code: the new record is dropped and that client is opened for editing.
    poe(c, u"Codigo"_s, u"32"_s);
    form.SaiCodigo();
    EXPECT_EQ(c->state(), db::DataSetState::Edit);
    EXPECT_EQ(c->fieldValue(u"Codigo"_s).toString(), u"0032"_s);
    EXPECT_FALSE(form.Novo);
    EXPECT_FALSE(form.edCodigo->isEnabled());
    // Its detail rows follow it.
    EXPECT_EQ(m_registros->tbEndCob->fieldValue(u"Cidade de Entrega"_s).toString(), u"VALINHOS"_s);
    form.acao(u"actDesfazer"_s)->trigger();
    EXPECT_EQ(linhas(u"Fichacli"_s, u"0032"_s), 1);
    EXPECT_EQ(linhas(u"Destinat"_s, u"0500"_s), 0);
}

TEST_P(FichaCliente, PersonTypeSwitchesMaskRegimeAndClearsTheDocument)
{
    sarvel::TfrmClientes form;
    form.show();
    db::Table* c = m_registros->tbDestinat;
    ASSERT_TRUE(c->locate(u"Codigo"_s, QVariant(u"0035"_s)));   // a firm
    EXPECT_EQ(form.edCgc->editMask().toQtMask(), ui::EditMask(u"99.999.999/9999-99;1;_"_s).toQtMask());
    form.acao(u"actAlterar"_s)->trigger();
    const QString ie = c->fieldValue(u"IE"_s).toString();
    ASSERT_FALSE(ie.isEmpty());
    // Passing through the box without changing the type keeps the IE.
    form.cbTipoPessoa->setFocus();
    form.SaiTipoPessoa();
    EXPECT_EQ(c->fieldValue(u"IE"_s).toString(), ie);

    poe(c, u"Tipo Pessoa"_s, u"FISICA"_s);
    form.TipoPessoaEscolhido(u"FISICA"_s);
    form.SaiTipoPessoa();
    EXPECT_EQ(form.edCgc->editMask().toQtMask(), ui::EditMask(u"999.999.999-99;1;_"_s).toQtMask());
    EXPECT_EQ(c->fieldValue(u"Regime_Tributario"_s).toString(), u"OUTROS"_s);
    EXPECT_TRUE(c->fieldValue(u"CGC"_s).toString().isEmpty());
    EXPECT_EQ(c->fieldValue(u"IE"_s).toString(), u"ISENTO"_s);

    poe(c, u"Tipo Pessoa"_s, u"JURIDICA"_s);
    form.TipoPessoaEscolhido(u"JURIDICA"_s);
    form.SaiTipoPessoa();
    EXPECT_EQ(c->fieldValue(u"Regime_Tributario"_s).toString(), u"SIMPLES NACIONAL"_s);
    EXPECT_TRUE(c->fieldValue(u"IE"_s).toString().isEmpty());
    form.acao(u"actDesfazer"_s)->trigger();
}

TEST_P(FichaCliente, DocumentExitRefusesBadDigitsAndJumpsToTheClientHoldingIt)
{
    sarvel::TfrmClientes form;
    form.show();
    db::Table* c = m_registros->tbDestinat;
    const QString cgc35 = valor(u"Destinat"_s, u"CGC"_s, u"0035"_s).toString();
    ASSERT_TRUE(c->locate(u"Codigo"_s, QVariant(u"0032"_s)));
    form.acao(u"actAlterar"_s)->trigger();
    poe(c, u"Razao Social"_s, u"EDITADA"_s);

    // Tabbing through its own unchanged document keeps the edits.
    form.SaiCgc();
    EXPECT_EQ(c->fieldValue(u"Razao Social"_s).toString(), u"EDITADA"_s);

    struct Caso
    {
        QString tipo, cgc, mensagem;
    };
    for (const Caso& k : {Caso{u"JURIDICA"_s, u"11.222.333/0001-82"_s, u"CNPJ Inválido !"_s},
                          Caso{u"FISICA"_s, u"111.444.777-36"_s, u"CPF Inválido !"_s}}) {
        poe(c, u"Tipo Pessoa"_s, k.tipo);
        poe(c, u"CGC"_s, k.cgc);
        esperaMensagem(k.mensagem);
        form.SaiCgc();
        EXPECT_TRUE(c->fieldValue(u"CGC"_s).toString().isEmpty()) << k.cgc.toStdString();
    }
    // Another client's document (the firm keeps one client per document): that client opens.
    poe(c, u"Tipo Pessoa"_s, u"JURIDICA"_s);
    poe(c, u"CGC"_s, cgc35);
    form.SaiCgc();
    EXPECT_EQ(c->state(), db::DataSetState::Edit);
    EXPECT_EQ(c->fieldValue(u"Codigo"_s).toString(), u"0035"_s);
    form.acao(u"actDesfazer"_s)->trigger();
    EXPECT_NE(valor(u"Destinat"_s, u"Razao Social"_s, u"0032"_s).toString(), u"EDITADA"_s);
}

TEST_P(FichaCliente, EmptyOrZeroDocumentAndMissingReferencesAreRefusedAtInstallation7320)
{
    sarvel::Sys.Codigo_Cliente = u"7320"_s;
    sarvel::TfrmClientes form;
    form.show();
    db::Table* c = m_registros->tbDestinat;
    form.acao(u"actNovo"_s)->trigger();
    for (const QString& cgc : {QString(), u"   .   .   -  "_s, u"000.000.000-00"_s}) {
        poe(c, u"CGC"_s, cgc);
        esperaMensagem(u"CPF Inválido !"_s);
        form.SaiCgc();
    }
    preencheFisica(c);
    poe(m_registros->tbDestInfo, u"Referencia Comercial 1"_s, u"LOJA A"_s);
    poe(m_registros->tbDestInfo, u"Referencia Comercial 2"_s, u"   "_s);
    esperaMensagem(u"Informe a Referencia Comercial 2 !"_s);
    form.acao(u"actGravar"_s)->trigger();
    EXPECT_EQ(c->state(), db::DataSetState::Insert);
    EXPECT_EQ(form.cxPaginas->currentIndex(), 3);
    form.acao(u"actDesfazer"_s)->trigger();
}

TEST_P(FichaCliente, AddressWithoutItsCityBlocksSavingAndUndoClearsIt)
{
    sarvel::TfrmClientes form;
    form.show();
    db::Table* c = m_registros->tbDestinat;
    ASSERT_TRUE(c->locate(u"Codigo"_s, QVariant(u"0004"_s)));
    form.acao(u"actAlterar"_s)->trigger();
    db::Table* end = m_registros->tbEndCob;
    ASSERT_EQ(end->state(), db::DataSetState::Insert);   // 0004 has no address row
    poe(end, u"Endereco de Cobranca"_s, u"RUA B, 20"_s);
    esperaMensagem(u"Informe a Cidade do endereço de Cobrança!"_s);
    form.acao(u"actGravar"_s)->trigger();
    EXPECT_EQ(c->state(), db::DataSetState::Edit);
    EXPECT_EQ(form.cxPaginas->currentIndex(), 2);
    form.acao(u"actDesfazer"_s)->trigger();
    EXPECT_EQ(linhas(u"End_Cob"_s, u"0004"_s), 0);
    EXPECT_EQ(c->state(), db::DataSetState::Browse);
}

TEST_P(FichaCliente, AuthorisedPersonsTakeTheNextSequenceAndARefusedDeletionKeepsTheRow)
{
    sarvel::TfrmClientes form;
    form.show();
    db::Table* c = m_registros->tbDestinat;
    ASSERT_TRUE(c->locate(u"Codigo"_s, QVariant(u"0032"_s)));
    EXPECT_EQ(m_registros->tbDestAut->recordCount(), 1);
    form.acao(u"actAlterar"_s)->trigger();
    db::DataSet* aut = &form.autorizados();
    EXPECT_EQ(aut->recordCount(), 1);
    form.IncluiAutorizado();
    ASSERT_EQ(aut->state(), db::DataSetState::Insert);
    EXPECT_EQ(aut->fieldValue(u"Sequencia"_s).toInt(), 2);
    aut->fieldByName(u"Nome"_s).setValue(u"PAULO SOUZA"_s);
    aut->post();
    ASSERT_TRUE(aut->locate(u"Sequencia"_s, QVariant(1)));
    m_script.expect(u"Mensagens"_s, u"Confirma Exclusão do Registro ?"_s).press(u"&Não"_s);
    form.ExcluiAutorizado();
    EXPECT_EQ(aut->recordCount(), 2);
    EXPECT_EQ(aut->fieldValue(u"Sequencia"_s).toInt(), 1);
    form.acao(u"actGravar"_s)->trigger();
    EXPECT_EQ(linhas(u"DestAut"_s, u"0032"_s), 2);
    EXPECT_EQ(c->state(), db::DataSetState::Browse);
    db::Query q(cadastro(), u"select \"Nome\" from \":N_CADASTRO:DestAut\" where \"Codigo\" = '0032' and \"Sequencia\" = 2"_s);
    q.open();
    EXPECT_EQ(q.field(0).value().toString(), u"PAULO SOUZA"_s);
}

TEST_P(FichaCliente, IeKeysWriteTheExemptionWordsOnlyInAnEmptyField)
{
    sarvel::TfrmClientes form;
    form.show();
    db::Table* c = m_registros->tbDestinat;
    form.acao(u"actNovo"_s)->trigger();
    struct Caso
    {
        QString antes;
        char tecla;
        QString depois;
    };
    for (const Caso& k : {Caso{QString(), 'i', u"ISENTO"_s}, Caso{QString(), 'N', u"NAOCONTRIBUINTE"_s},
                          Caso{u"ISENTO"_s, 'n', u"ISENTO"_s}, Caso{u"ISENTO"_s, 'I', u"ISENTO"_s}}) {
        poe(c, u"IE"_s, k.antes);
        form.edIE->setText(k.antes);
        form.edIE->setFocus();
        QTest::keyClick(form.edIE, k.tecla);
        if (k.antes == u"ISENTO"_s && (k.tecla == 'n')) {
            // Not a word for that field: the key is typed as any other.
            EXPECT_NE(form.edIE->text(), u"NAOCONTRIBUINTE"_s);
        } else {
            EXPECT_EQ(c->fieldValue(u"IE"_s).toString(), k.depois) << k.tecla;
        }
    }
    form.acao(u"actDesfazer"_s)->trigger();
}

TEST_P(FichaCliente, FinancialGroupIsForSupervisorAndFinancialLevelsOnly)
{
    for (const auto& [nivel, liberado] : {std::pair{u"S"_s, true}, std::pair{u"E"_s, true}, std::pair{u"B"_s, false}}) {
        sarvel::Sys.Nivel_Usuario = nivel;
        sarvel::TfrmClientes form;
        form.show();
        EXPECT_EQ(form.gbFinanceiro->isEnabled(), liberado) << nivel.toStdString();
    }
}

} // namespace

namespace {

using namespace Qt::StringLiterals;

TEST_P(FichaCliente, CodeRangeRefusesOnlyWhenCodesAreReused)
{
    db::Connection& c = m_dm->conexao(u"N_CADASTRO"_s);
    c.execute(u"update \":N_CADASTRO:P_dest\" set \"Cliente_Inicial\" = '0500', \"Cliente_Final\" = 'A099'"_s);
    struct Caso
    {
        const char* reutiliza;
        const char* codigo;
        bool fora;
    };
    for (const Caso& k : {Caso{"S", "0499", true}, Caso{"S", "0500", false}, Caso{"S", "9999", false},
                          Caso{"S", "A099", false}, Caso{"S", "A100", true}, Caso{"S", "B000", true},
                          Caso{"N", "0001", false}, Caso{"N", "B000", false}}) {
        c.execute(u"update \":N_CADASTRO:P_dest\" set \"Reutiliza_Cod\" = :r"_s, {{u"r"_s, QString::fromLatin1(k.reutiliza)}});
        EXPECT_EQ(sarvel::TCodCliente::ForaDoIntervalo(QString::fromLatin1(k.codigo)), k.fora)
            << k.reutiliza << ' ' << k.codigo;
    }
}

} // namespace

namespace {

// Enter walked from the city list onto its "..." button and pressed it: the city window opened in
// the middle of the card. The buttons stay for the mouse; F1 in a city list opens the window.
TEST_P(FichaCliente, CityButtonsAreOutOfTheEnterChainAndF1InTheListOpensTheCityWindow)
{
    sarvel::TfrmClientes form;
    form.show();
    form.acao(u"actNovo"_s)->trigger();
    for (QPushButton* b : {form.btCidade, form.btCidadeEntrega, form.btCidadeCobranca}) {
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->objectName().toStdString();
    }
    m_script.expect(u"frmCidadesSelecao"_s).run([](QDialog& d) { d.reject(); });
    form.cbCidade->setFocus();
    QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                             : static_cast<QWidget*>(form.cbCidade),
                    Qt::Key_F1);
    EXPECT_FALSE(m_script.hasSteps());
    EXPECT_TRUE(m_script.errors().isEmpty()) << m_script.errors().join(u'\n').toStdString();
    form.acao(u"actDesfazer"_s)->trigger();
}

} // namespace

namespace {

// Persons typed in "Relação de Autorizados" of a client that is not stored yet belong to that card
// alone: another station that stores a client under the code this card shows meanwhile (0037,
// with its own person 7) gets none of them, whatever the card then does; the save stores this
// card's persons, and only they, with its client.
TEST_P(FichaCliente, PersonsOfANewClientAreTheCardsAloneWhateverAnotherStationStores)
{
    enum class Fim { Grava, GravaCodigoLivre, Desfaz, FechaSemGravar };
    struct Caso
    {
        const char* nome;
        Fim fim;
    };
    const Caso casos[] = {{"gravar com o código tomado", Fim::Grava},
                          {"gravar com o código livre", Fim::GravaCodigoLivre},
                          {"Desfazer", Fim::Desfaz},
                          {"fechar sem gravar", Fim::FechaSemGravar}};
    const std::unique_ptr<db::Connection> outra = outraEstacao();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        {
            auto form = std::make_unique<sarvel::TfrmClientes>();
            form->show();
            form->acao(u"actNovo"_s)->trigger();
            db::Table* c = m_registros->tbDestinat;
            ASSERT_EQ(c->fieldValue(u"Codigo"_s).toString(), u"0037"_s);
            preencheFisica(c);
            form->IncluiAutorizado();
            db::DataSet& aut = form->autorizados();
            ASSERT_EQ(aut.state(), db::DataSetState::Insert);
            EXPECT_EQ(aut.fieldValue(u"Sequencia"_s).toInt(), 1);
            aut.fieldByName(u"Nome"_s).setValue(u"MEU AUTORIZADO"_s);
            form->IncluiAutorizado();
            EXPECT_EQ(aut.fieldValue(u"Sequencia"_s).toInt(), 2);
            aut.fieldByName(u"Nome"_s).setValue(u"MEU SEGUNDO"_s);
            aut.post();
            // Held by the card: nothing of it is on the table while it is typed.
            EXPECT_EQ(linhas(u"DestAut"_s, u"0037"_s), 0);
            if (k.fim != Fim::GravaCodigoLivre) {
                // Another station stores its own client 0037 with its person 7.
                outra->execute(u"insert into \":N_CADASTRO:Destinat\" (\"Codigo\", \"Tipo\", \"Razao Social\") "
                               "values ('0037', 'C', 'OUTRO')"_s);
                outra->execute(u"insert into \":N_CADASTRO:DestAut\" (\"Codigo\", \"Sequencia\", \"Nome\") "
                               "values ('0037', 7, 'AUTORIZADO DO OUTRO')"_s);
            }
            switch (k.fim) {
            case Fim::Grava:
                // The code is another's now: the save is refused and nothing of this card stored.
                // The message says the code was taken and gives the card a free one.
                m_script.expect(u"Mensagens"_s, u"O código de cliente 0037 foi usado por outra estação enquanto este "
                                                u"cliente era digitado: nada foi gravado."_s)
                    .press(u"&Ok"_s);
                form->acao(u"actGravar"_s)->trigger();
                EXPECT_EQ(c->state(), db::DataSetState::Insert);
                EXPECT_EQ(c->fieldValue(u"Codigo"_s).toString(), u"0038"_s);
                EXPECT_EQ(form->autorizados().recordCount(), 2);
                form->acao(u"actDesfazer"_s)->trigger();
                break;
            case Fim::GravaCodigoLivre:
                form->acao(u"actGravar"_s)->trigger();
                EXPECT_EQ(c->state(), db::DataSetState::Browse);
                break;
            case Fim::Desfaz:
                form->acao(u"actDesfazer"_s)->trigger();
                EXPECT_EQ(c->state(), db::DataSetState::Browse);
                break;
            case Fim::FechaSemGravar:
                // The window refuses to close while the card is typed; the program ending takes it.
                esperaMensagem(u"Você precisa salvar ou desfazer alterações antes de Sair !"_s);
                EXPECT_FALSE(form->close());
                form.reset();
                break;
            }
        }
        db::Query q(cadastro(), u"select \"Sequencia\", \"Nome\" from \":N_CADASTRO:DestAut\" "
                                "where \"Codigo\" = '0037' order by \"Sequencia\""_s);
        q.open();
        QStringList pessoas;
        for (; !q.eof(); q.next()) {
            pessoas << QString::number(q.field(0).value().toInt()) + u' ' + q.field(1).value().toString();
        }
        if (k.fim == Fim::GravaCodigoLivre) {
            EXPECT_EQ(valor(u"Destinat"_s, u"Razao Social"_s, u"0037"_s).toString(), u"JOANA PEREIRA"_s);
            EXPECT_EQ(pessoas, (QStringList{u"1 MEU AUTORIZADO"_s, u"2 MEU SEGUNDO"_s}));
        } else {
            EXPECT_EQ(valor(u"Destinat"_s, u"Razao Social"_s, u"0037"_s).toString(), u"OUTRO"_s);
            EXPECT_EQ(pessoas, QStringList{u"7 AUTORIZADO DO OUTRO"_s});
        }
        // The next case starts from a free 0037 again.
        cadastro().execute(u"delete from \":N_CADASTRO:DestAut\" where \"Codigo\" = '0037'"_s);
        for (const char* tabela : {"Destinat", "Fichacli", "DestObs", "DestMsg", "End_Cob", "DestInfo"}) {
            cadastro().execute(u"delete from \":N_CADASTRO:%1\" where \"Codigo\" = '0037'"_s.arg(QString::fromLatin1(tabela)));
        }
    }
}

// A client without a credit file, in Alterar; meanwhile a sale of his is closed (this station's
// closing through the data module, or another station's) and appends his credit row. Gravar
// writes the limit typed onto that row: one credit row, the closing's figures kept. Without the
// closing the card's row goes in; an untouched empty credit row is not written at all.
TEST_P(FichaCliente, GravarKeepsOneCreditRowWhenAClosingAppendedItMeanwhile)
{
    enum class Fechamento { Nenhum, EstaEstacao, OutraEstacao };
    const struct
    {
        const char* nome;
        Fechamento fechamento;
        bool digitaLimite;
        int linhasDepois;
        double limite;
        double primeiraCompra;
    } casos[] = {
        {"fechamento de outra estação", Fechamento::OutraEstacao, true, 1, 3000.0, 250.0},
        {"fechamento desta estação", Fechamento::EstaEstacao, true, 1, 3000.0, 250.0},
        {"sem fechamento", Fechamento::Nenhum, true, 1, 3000.0, 0.0},
        {"ficha intocada", Fechamento::Nenhum, false, 0, 0.0, 0.0},
    };
    const std::unique_ptr<db::Connection> outra = outraEstacao();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        cadastro().execute(u"delete from \":N_CADASTRO:FichaCli\" where \"Codigo\" = '0032'"_s);
        sarvel::TfrmClientes form;
        form.show();
        db::Table* c = m_registros->tbDestinat;
        ASSERT_TRUE(c->locate(u"Codigo"_s, QVariant(u"0032"_s)));
        form.acao(u"actAlterar"_s)->trigger();
        ASSERT_EQ(c->state(), db::DataSetState::Edit);
        ASSERT_EQ(m_registros->tbFichaCli->state(), db::DataSetState::Insert);
        poe(c, u"Contato"_s, u"NOVO CONTATO"_s);
        if (k.digitaLimite) {
            poe(m_registros->tbFichaCli, u"Limite de Credito"_s, 3000.0);
        }
        switch (k.fechamento) {
        case Fechamento::OutraEstacao:
            outra->execute(u"insert into \":N_CADASTRO:FichaCli\" (\"Codigo\", \"Valor da Primeira Compra\", "
                           "\"Valor da Ultima Compra\") values ('0032', 250, 250)"_s);
            break;
        case Fechamento::EstaEstacao: {
            db::Table& ficha = *m_dm->FichaCli;
            if (!ficha.isActive()) {
                ficha.open();
            }
            ficha.append();
            ficha.fieldByName(u"Codigo"_s).setValue(u"0032"_s);
            ficha.fieldByName(u"Valor da Primeira Compra"_s).setValue(250.0);
            ficha.fieldByName(u"Valor da Ultima Compra"_s).setValue(250.0);
            ficha.post();
            break;
        }
        case Fechamento::Nenhum:
            break;
        }
        form.acao(u"actGravar"_s)->trigger();
        EXPECT_EQ(c->state(), db::DataSetState::Browse);
        EXPECT_EQ(valor(u"Destinat"_s, u"Contato"_s, u"0032"_s).toString(), u"NOVO CONTATO"_s);
        EXPECT_EQ(linhas(u"FichaCli"_s, u"0032"_s), k.linhasDepois);
        if (k.linhasDepois > 0) {
            EXPECT_DOUBLE_EQ(valor(u"FichaCli"_s, u"Limite de Credito"_s, u"0032"_s).toDouble(), k.limite);
            EXPECT_DOUBLE_EQ(valor(u"FichaCli"_s, u"Valor da Primeira Compra"_s, u"0032"_s).toDouble(), k.primeiraCompra);
        }
        // The next Alterar edits that one row.
        form.acao(u"actAlterar"_s)->trigger();
        if (k.linhasDepois > 0) {
            EXPECT_EQ(m_registros->tbFichaCli->state(), db::DataSetState::Edit);
            EXPECT_DOUBLE_EQ(m_registros->tbFichaCli->fieldValue(u"Limite de Credito"_s).toDouble(), k.limite);
        }
        form.acao(u"actDesfazer"_s)->trigger();
    }
}

// A one-row detail left under the code a new card shows (by another station, or behind) is not
// the card's: the card types a row of its own and never changes that one.
TEST_P(FichaCliente, NewCardNeverEditsADetailRowAlreadyUnderItsCode)
{
    cadastro().execute(u"insert into \":N_CADASTRO:DestMsg\" (\"Codigo\", \"Observacoes\") values ('0037', 'DO OUTRO')"_s);
    sarvel::TfrmClientes form;
    form.show();
    form.acao(u"actNovo"_s)->trigger();
    ASSERT_EQ(m_registros->tbDestinat->fieldValue(u"Codigo"_s).toString(), u"0037"_s);
    EXPECT_EQ(m_registros->tbDestMsg->state(), db::DataSetState::Insert);
    EXPECT_TRUE(m_registros->tbDestMsg->fieldValue(u"Observacoes"_s).toString().isEmpty());
    poe(m_registros->tbDestMsg, u"Observacoes"_s, u"MINHA"_s);
    form.acao(u"actDesfazer"_s)->trigger();
    EXPECT_EQ(valor(u"DestMsg"_s, u"Observacoes"_s, u"0037"_s).toString(), u"DO OUTRO"_s);
}

// Ins in "Relação de Autorizados" while a name is being typed posts that row first, as Enter
// does, and starts the next one: on a new card (held rows) and on a stored client (its table).
TEST_P(FichaCliente, InsWhileANameIsTypedPostsTheRowFirst)
{
    for (const bool novo : {true, false}) {
        SCOPED_TRACE(novo ? "cliente novo" : "cliente 0032");
        sarvel::TfrmClientes form;
        form.show();
        form.activateWindow();
        QApplication::setActiveWindow(&form);
        if (novo) {
            form.acao(u"actNovo"_s)->trigger();
        } else {
            ASSERT_TRUE(m_registros->tbDestinat->locate(u"Codigo"_s, QVariant(u"0032"_s)));
            form.acao(u"actAlterar"_s)->trigger();
        }
        const int primeira = novo ? 1 : 2;   // 0032 has its person 1 already
        form.cxPaginas->setCurrentIndex(2);
        QWidget* grade = form.grAutorizados->view();
        grade->setFocus();
        QApplication::processEvents();
        QTest::keyClick(grade, Qt::Key_Insert);
        db::DataSet& aut = form.autorizados();
        ASSERT_EQ(aut.state(), db::DataSetState::Insert);
        EXPECT_EQ(aut.fieldValue(u"Sequencia"_s).toInt(), primeira);
        // Typing opens the name's cell; the rest goes to its editor.
        QTest::keyClick(grade, 'P');
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor, grade);
        QTest::keyClicks(editor, u"AULO"_s);
        QTest::keyClick(editor, Qt::Key_Insert);
        EXPECT_EQ(aut.state(), db::DataSetState::Insert);
        EXPECT_EQ(aut.fieldValue(u"Sequencia"_s).toInt(), primeira + 1);
        ASSERT_TRUE(aut.locate(u"Sequencia"_s, QVariant(primeira)));
        EXPECT_EQ(aut.fieldValue(u"Nome"_s).toString(), u"PAULO"_s);
        form.acao(u"actDesfazer"_s)->trigger();
    }
}

// Persons added, changed and deleted while a stored client is altered are stored by Gravar with
// the client, and only then; Desfazer, closing without saving or a save that fails leave the
// table as it was. 0032 starts with 1 RICARDO TAVARES and 2 ANA; the card renames 1 to RICARDO
// FILHO, deletes 2 and adds CARLA, who takes the last row's number plus one: 2 again. In the
// failing save the card also adds DIEGO (3) while another station stores its own 0032/3
// INTRUSO, so the save's last insert meets a key violation halfway through. 0003's persons are
// never touched.
TEST_P(FichaCliente, PersonsOfAnAlteredClientAreStoredOnlyByGravar)
{
    enum class Fim { Grava, Desfaz, FechaSemGravar, FalhaAoGravar };
    const struct
    {
        const char* nome;
        Fim fim;
        QStringList esperado;
    } casos[] = {{"Gravar", Fim::Grava, {u"1 RICARDO FILHO"_s, u"2 CARLA"_s}},
                 {"Desfazer", Fim::Desfaz, {u"1 RICARDO TAVARES"_s, u"2 ANA"_s}},
                 {"gravação que falha", Fim::FalhaAoGravar, {u"1 RICARDO TAVARES"_s, u"2 ANA"_s, u"3 INTRUSO"_s}},
                 {"fechar sem gravar", Fim::FechaSemGravar, {u"1 RICARDO TAVARES"_s, u"2 ANA"_s}}};
    const std::unique_ptr<db::Connection> outra = outraEstacao();
    cadastro().execute(u"insert into \":N_CADASTRO:DestAut\" (\"Codigo\", \"Sequencia\", \"Nome\") values ('0003', 1, 'DO 0003')"_s);
    auto pessoas = [this](const QString& codigo) {
        db::Query q(cadastro(), u"select \"Sequencia\", \"Nome\" from \":N_CADASTRO:DestAut\" "
                                "where \"Codigo\" = :c order by \"Sequencia\""_s);
        q.setParam(u"c"_s, codigo);
        q.open();
        QStringList lista;
        for (; !q.eof(); q.next()) {
            lista << QString::number(q.field(0).value().toInt()) + u' ' + q.field(1).value().toString();
        }
        return lista;
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        cadastro().execute(u"delete from \":N_CADASTRO:DestAut\" where \"Codigo\" = '0032' and \"Sequencia\" > 1"_s);
        cadastro().execute(u"update \":N_CADASTRO:DestAut\" set \"Nome\" = 'RICARDO TAVARES' where \"Codigo\" = '0032'"_s);
        cadastro().execute(u"insert into \":N_CADASTRO:DestAut\" (\"Codigo\", \"Sequencia\", \"Nome\") values ('0032', 2, 'ANA')"_s);
        {
            auto form = std::make_unique<sarvel::TfrmClientes>();
            form->show();
            db::Table* c = m_registros->tbDestinat;
            ASSERT_TRUE(c->locate(u"Codigo"_s, QVariant(u"0032"_s)));
            form->acao(u"actAlterar"_s)->trigger();
            ASSERT_EQ(c->state(), db::DataSetState::Edit);
            db::DataSet& a = form->autorizados();
            ASSERT_EQ(a.recordCount(), 2);
            ASSERT_TRUE(a.locate(u"Sequencia"_s, QVariant(1)));
            a.edit();
            a.fieldByName(u"Nome"_s).setValue(u"RICARDO FILHO"_s);
            a.post();
            ASSERT_TRUE(a.locate(u"Sequencia"_s, QVariant(2)));
            m_script.expect(u"Mensagens"_s, u"Confirma Exclusão do Registro ?"_s).press(u"&Sim"_s);
            form->ExcluiAutorizado();
            form->IncluiAutorizado();
            EXPECT_EQ(a.fieldValue(u"Sequencia"_s).toInt(), 2);
            a.fieldByName(u"Nome"_s).setValue(u"CARLA"_s);
            a.post();
            if (k.fim == Fim::FalhaAoGravar) {
                poe(c, u"Razao Social"_s, u"RAZAO NOVA"_s);
                poe(m_registros->tbDestMsg, u"Observacoes"_s, u"MSG NOVA"_s);
                form->IncluiAutorizado();
                EXPECT_EQ(a.fieldValue(u"Sequencia"_s).toInt(), 3);
                a.fieldByName(u"Nome"_s).setValue(u"DIEGO"_s);
                a.post();
                outra->execute(u"insert into \":N_CADASTRO:DestAut\" (\"Codigo\", \"Sequencia\", \"Nome\") "
                               "values ('0032', 3, 'INTRUSO')"_s);
            }
            // Nothing is stored while the card is typed.
            EXPECT_EQ(pessoas(u"0032"_s).mid(0, 2), (QStringList{u"1 RICARDO TAVARES"_s, u"2 ANA"_s}));
            switch (k.fim) {
            case Fim::Grava:
                form->acao(u"actGravar"_s)->trigger();
                EXPECT_EQ(c->state(), db::DataSetState::Browse);
                EXPECT_EQ(form->autorizados().recordCount(), 2);
                break;
            case Fim::Desfaz:
                form->acao(u"actDesfazer"_s)->trigger();
                EXPECT_EQ(c->state(), db::DataSetState::Browse);
                EXPECT_EQ(form->autorizados().recordCount(), 2);
                break;
            case Fim::FechaSemGravar:
                esperaMensagem(u"Você precisa salvar ou desfazer alterações antes de Sair !"_s);
                EXPECT_FALSE(form->close());
                form.reset();
                break;
            case Fim::FalhaAoGravar: {
                m_script.expect(u"Mensagens"_s, u"Não foi possível salvar as alterações !"_s).press(u"&Ok"_s);
                form->acao(u"actGravar"_s)->trigger();
                EXPECT_EQ(c->state(), db::DataSetState::Edit);
                EXPECT_EQ(c->fieldValue(u"Razao Social"_s).toString(), u"RAZAO NOVA"_s);
                EXPECT_TRUE(m_registros->tbDestMsg->isEditing());
                EXPECT_EQ(m_registros->tbDestMsg->fieldValue(u"Observacoes"_s).toString(), u"MSG NOVA"_s);
                EXPECT_NE(valor(u"DestMsg"_s, u"Observacoes"_s, u"0032"_s).toString(), u"MSG NOVA"_s);
                EXPECT_NE(valor(u"Destinat"_s, u"Razao Social"_s, u"0032"_s).toString(), u"RAZAO NOVA"_s);
                db::DataSet& retidos = form->autorizados();
                EXPECT_EQ(retidos.recordCount(), 3);
                EXPECT_TRUE(retidos.locate(u"Sequencia"_s, QVariant(3)));
                EXPECT_EQ(retidos.fieldValue(u"Nome"_s).toString(), u"DIEGO"_s);
                form->acao(u"actDesfazer"_s)->trigger();
                break;
            }
            }
        }
        EXPECT_EQ(pessoas(u"0032"_s), k.esperado);
        EXPECT_EQ(pessoas(u"0003"_s), QStringList{u"1 DO 0003"_s});
    }
}

} // namespace

// Every numeric entry of the client's card declares what it holds (the permitted discount is a
// rate, the distance and the counts of days and delays whole numbers, the rest money): "-1" refused with the message and the entry put back, a further decimal
// not taken.
TEST_P(FichaCliente, CaminhadaDasEntradasNumericas)
{
    sarvel::TfrmClientes form;
    form.show();
    form.acao(u"actNovo"_s)->trigger();
    testsupport::CaminhadaNumerica caminhada;
    const auto campos = caminhada.caminha(form);
    SCOPED_TRACE(testsupport::tabela(campos));
    testsupport::confereCampos(campos, u"Clientes"_s);
    const std::vector<std::pair<QString, int>> esperado = {
        {u"ed_Taxa_Desconto Permitido"_s, 4}, {u"ed_Valor da Primeira Compra"_s, 2}, {u"ed_Valor da Ultima Compra"_s, 2},
        {u"ed_Maior Fatura"_s, 2},            {u"ed_Limite de Credito"_s, 2},        {u"ed_Valor do Maior Atraso"_s, 2},
        {u"ed_Renda Mensal"_s, 2},            {u"ed_Valor do Imovel"_s, 2},
        // The distance and the counts of days and delays, whole numbers.
        {u"edKmFrete"_s, 0}, {u"edMaximoAtraso"_s, 0}, {u"edMaiorAtraso"_s, 0}, {u"edNumeroAtrasos"_s, 0}};
    EXPECT_EQ(testsupport::casasPorCampo(campos), testsupport::ordenados(esperado));
    for (db::Table* t : {m_registros->tbDestinat, m_registros->tbDestInfo}) {
        if (t->state() != db::DataSetState::Browse) {
            t->cancel();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, FichaCliente, sarveltest::motores(), sarveltest::nomeMotor);

