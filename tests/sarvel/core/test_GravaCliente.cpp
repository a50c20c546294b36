// The client card's save by its key with the cursor still in a field: every field's check runs
// whichever field holds it, and nothing a check refuses is stored. Also the deletion through the
// lock gateway against another station, and the tables the window closes.
#include "SarvelFixture.h"

#include "kit/GatewayCadastro.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBMaskEdit.h"
#include "platform/ui/DBTextEdit.h"
#include "sarvel/core/GatewaySarvel.h"
#include "sarvel/core/UClientes.h"
#include "sarvel/core/UDm.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace Qt::StringLiterals;

class GravaCliente : public sarveltest::SarvelMotorTest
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
    int contagem(const QString& sql, const db::Params& params = {})
    {
        db::Query q(cadastro(), sql);
        for (auto it = params.cbegin(); it != params.cend(); ++it) {
            q.setParam(it.key(), it.value());
        }
        q.open();
        return q.field(0).value().toInt();
    }
    int linhas(const QString& tabela, const QString& codigo)
    {
        return contagem(u"select count(*) from \":N_CADASTRO:%1\" where \"Codigo\" = :c"_s.arg(tabela), {{u"c"_s, codigo}});
    }
    static void poe(db::Table* t, const QString& campo, const QVariant& v) { t->fieldByName(campo).setValue(v); }
    // Makes the window the active one, so that its keys reach it.
    static void ativa(QWidget& janela)
    {
        janela.show();
        janela.activateWindow();
        QApplication::setActiveWindow(&janela);
        QApplication::processEvents();
    }
    std::unique_ptr<sarvel::TDm> m_registros;
};

// A field of the card, by what the case needs.
enum class Campo { Cgc, IE, Codigo, Razao };

QWidget* editor(sarvel::TfrmClientes& form, Campo campo)
{
    switch (campo) {
    case Campo::Cgc:
        return form.edCgc;
    case Campo::IE:
        return form.edIE;
    case Campo::Codigo:
        return form.edCodigo;
    case Campo::Razao:
        return form.edRazao;
    }
    return nullptr;
}

// Novo, the person filled as a save would take it, then the value typed into the field holding
// the cursor and Alt+G pressed there.
TEST_P(GravaCliente, AltGWithTheCursorInAFieldRunsEveryCheck)
{
    struct Caso
    {
        const char* nome;
        const char* tipo;     // Tipo Pessoa
        const char* cgc;      // stored before the typed value (empty: none)
        const char* ie;       // idem
        const char* cidade;   // the city chosen last
        Campo campo;          // the field holding the cursor
        const char* digitado; // typed there ("" types nothing)
        bool grava;
        const char* mensagem; // the refusal ("" when stored)
        Campo foco;           // the field that then holds the cursor
        const char* coluna;   // the refused column, cleared ("" none)
    };
    const Caso casos[] = {
        {"CPF válido", "FISICA", "", "", "CAMPINAS", Campo::Cgc, "11144477735", true, "", Campo::Cgc, ""},
        {"CPF com dígito errado", "FISICA", "", "", "CAMPINAS", Campo::Cgc, "11144477736", false, "CPF Inválido !",
         Campo::Cgc, "CGC"},
        {"CPF zerado", "FISICA", "", "", "CAMPINAS", Campo::Cgc, "00000000000", false, "CPF Inválido !", Campo::Cgc, "CGC"},
        {"CPF de uns", "FISICA", "", "", "CAMPINAS", Campo::Cgc, "11111111111", false, "CPF Inválido !", Campo::Cgc, "CGC"},
        {"CNPJ zerado", "JURIDICA", "", "110042490114", "CAMPINAS", Campo::Cgc, "00000000000000", false,
         "CNPJ Inválido !", Campo::Cgc, "CGC"},
        {"IE inválida para SP", "JURIDICA", "11.222.333/0001-81", "", "CAMPINAS", Campo::IE, "110042490115", false,
         "Inscrição Estadual inválida!", Campo::IE, "IE"},
        {"IE de SP com a cidade mudada para MG", "JURIDICA", "11.222.333/0001-81", "110042490114", "BELO HORIZONTE",
         Campo::Razao, "", false, "Inscrição Estadual inválida!", Campo::IE, "IE"},
        {"IE de SP válida", "JURIDICA", "11.222.333/0001-81", "110042490114", "CAMPINAS", Campo::Razao, "", true, "",
         Campo::Razao, ""},
        {"CPF de uns já no campo, cursor em outro", "FISICA", "111.111.111-11", "", "CAMPINAS", Campo::Razao, "", false,
         "CPF Inválido !", Campo::Cgc, "CGC"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        sarvel::TfrmClientes form;
        ativa(form);
        form.acao(u"actNovo"_s)->trigger();
        db::Table* c = m_registros->tbDestinat;
        ASSERT_EQ(c->state(), db::DataSetState::Insert);
        const QString codigo = c->fieldValue(u"Codigo"_s).toString();
        const QString tipo = QString::fromUtf8(k.tipo);
        poe(c, u"Tipo Pessoa"_s, tipo);
        form.TipoPessoaEscolhido(tipo);
        poe(c, u"Nome Fantasia EmitDest"_s, u"TESTE"_s);
        poe(c, u"Razao Social"_s, u"TESTE DE GRAVACAO"_s);
        poe(c, u"Cidade"_s, QString::fromUtf8(k.cidade));
        poe(c, u"CGC"_s, QString::fromUtf8(k.cgc));
        poe(c, u"IE"_s, QString::fromUtf8(k.ie));
        QWidget* campo = editor(form, k.campo);
        campo->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), campo);
        if (*k.digitado != '\0') {
            if (auto* linha = qobject_cast<QLineEdit*>(campo)) {
                linha->setCursorPosition(0);
            }
            QTest::keyClicks(campo, QString::fromUtf8(k.digitado));
        }
        if (*k.mensagem != '\0') {
            esperaMensagem(QString::fromUtf8(k.mensagem));
        }
        QTest::keyClick(campo, Qt::Key_G, Qt::AltModifier);
        // The message gone, the window is the active one again.
        ativa(form);
        EXPECT_EQ(linhas(u"Destinat"_s, codigo), k.grava ? 1 : 0);
        EXPECT_FALSE(m_script.hasSteps()) << "the refusal was not shown";
        if (!k.grava) {
            EXPECT_EQ(c->state(), db::DataSetState::Insert);
            EXPECT_EQ(QApplication::focusWidget(), editor(form, k.foco));
            if (*k.coluna != '\0') {
                EXPECT_TRUE(c->fieldValue(QString::fromLatin1(k.coluna)).toString().trimmed().isEmpty());
            }
            form.acao(u"actDesfazer"_s)->trigger();
        } else {
            EXPECT_EQ(c->state(), db::DataSetState::Browse);
            cadastro().execute(u"delete from \":N_CADASTRO:Destinat\" where \"Codigo\" = :c"_s, {{u"c"_s, codigo}});
            cadastro().execute(u"delete from \":N_CADASTRO:Fichacli\" where \"Codigo\" = :c"_s, {{u"c"_s, codigo}});
            c->refresh();
            m_registros->tbFichaCli->refresh();
        }
    }
}

// Alt+G from the code field: the code's own check runs (padding, the jump to an existing client,
// the range) before anything is stored.
TEST_P(GravaCliente, AltGFromTheCodeFieldRunsTheCodeCheck)
{
    cadastro().execute(u"update \":N_CADASTRO:P_dest\" set \"Reutiliza_Cod\" = 'S', \"Cliente_Inicial\" = '0001', "
                       "\"Cliente_Final\" = '0599'"_s);
    struct Caso
    {
        const char* nome;
        const char* digitado;
        const char* mensagem;
        db::DataSetState estado;   // afterwards
        const char* codigo;        // on the card afterwards (null: the code proposed by Novo)
        bool focoNoCodigo;
    };
    const Caso casos[] = {
        // An existing client comes up for editing instead; the new one is dropped.
        {"código de cliente existente", "12", "", db::DataSetState::Edit, "0012", false},
        {"código fora do intervalo", "0600", "Código 0600 fora do intervalo!", db::DataSetState::Insert, nullptr, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const int antes = contagem(u"select count(*) from \":N_CADASTRO:Destinat\""_s);
        sarvel::TfrmClientes form;
        ativa(form);
        form.acao(u"actNovo"_s)->trigger();
        db::Table* c = m_registros->tbDestinat;
        poe(c, u"Nome Fantasia EmitDest"_s, u"TESTE"_s);
        poe(c, u"Razao Social"_s, u"TESTE DE GRAVACAO"_s);
        poe(c, u"Cidade"_s, u"CAMPINAS"_s);
        poe(c, u"CGC"_s, u"111.444.777-35"_s);
        form.edCodigo->setFocus();
        form.edCodigo->selectAll();
        QTest::keyClicks(form.edCodigo, QString::fromUtf8(k.digitado));
        if (*k.mensagem != '\0') {
            esperaMensagem(QString::fromUtf8(k.mensagem));
        }
        QTest::keyClick(form.edCodigo, Qt::Key_G, Qt::AltModifier);
        ativa(form);
        EXPECT_EQ(contagem(u"select count(*) from \":N_CADASTRO:Destinat\""_s), antes);
        EXPECT_EQ(linhas(u"Destinat"_s, QString::fromUtf8(k.digitado)), 0);
        EXPECT_EQ(c->state(), k.estado);
        EXPECT_EQ(c->fieldValue(u"Codigo"_s).toString(),
                  k.codigo != nullptr ? QString::fromUtf8(k.codigo) : sarvel::FormataTexto(form.ProximoCodigo, 4, u"N"_s));
        EXPECT_EQ(QApplication::focusWidget() == form.edCodigo, k.focoNoCodigo);
        EXPECT_FALSE(m_script.hasSteps());
        form.acao(u"actDesfazer"_s)->trigger();
    }
}

// The cursor left the code or the document field for another window and came back into another
// field of the card (as a click there does): Gravar settles what was typed there all the same.
// Where the firm keeps one client per document, another client's document brings that client up.
TEST_P(GravaCliente, FieldLeftForAnotherWindowIsSettledBySave)
{
    cadastro().execute(u"update \":N_CADASTRO:P_dest\" set \"Utiliza_CGC_Cliente\" = 'S'"_s);
    struct Caso
    {
        const char* nome;
        Campo campo;
        const char* digitado;
        const char* codigo;   // the client on the card afterwards, in edit
    };
    const Caso casos[] = {
        {"código de cliente existente", Campo::Codigo, "12", "0012"},
        {"CNPJ de outro cliente", Campo::Cgc, "49523887000191", "0035"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const int antes = contagem(u"select count(*) from \":N_CADASTRO:Destinat\""_s);
        sarvel::TfrmClientes form;
        ativa(form);
        form.acao(u"actNovo"_s)->trigger();
        db::Table* c = m_registros->tbDestinat;
        poe(c, u"Tipo Pessoa"_s, u"JURIDICA"_s);
        form.TipoPessoaEscolhido(u"JURIDICA"_s);
        poe(c, u"Nome Fantasia EmitDest"_s, u"TESTE"_s);
        poe(c, u"Razao Social"_s, u"TESTE DE GRAVACAO"_s);
        poe(c, u"Cidade"_s, u"CAMPINAS"_s);
        poe(c, u"IE"_s, u"ISENTO"_s);
        if (k.campo != Campo::Cgc) {
            poe(c, u"CGC"_s, u"11.222.333/0001-81"_s);
        }
        QWidget* campo = editor(form, k.campo);
        campo->setFocus();
        if (auto* linha = qobject_cast<QLineEdit*>(campo)) {
            linha->selectAll();
            QTest::keyClick(linha, Qt::Key_Delete);
            linha->setCursorPosition(0);
        }
        QTest::keyClicks(campo, QString::fromUtf8(k.digitado));
        QLineEdit fora;
        ativa(fora);
        fora.setFocus();
        QApplication::processEvents();
        // Taken while the window is not the active one: no field is left inside it.
        form.edRazao->setFocus();
        ativa(form);
        ASSERT_EQ(QApplication::focusWidget(), form.edRazao);
        QTest::keyClick(form.edRazao, Qt::Key_G, Qt::AltModifier);
        ativa(form);
        EXPECT_EQ(contagem(u"select count(*) from \":N_CADASTRO:Destinat\""_s), antes);
        if (k.campo == Campo::Codigo) {
            EXPECT_EQ(linhas(u"Destinat"_s, QString::fromUtf8(k.digitado)), 0);
        }
        EXPECT_EQ(c->state(), db::DataSetState::Edit);
        EXPECT_EQ(c->fieldValue(u"Codigo"_s).toString(), QString::fromUtf8(k.codigo));
        EXPECT_FALSE(m_script.hasSteps());
        form.acao(u"actDesfazer"_s)->trigger();
    }
}

// A code shorter than four characters is padded with zeros: a number on its left, a code that
// begins with a letter after the letter, so that it stays a letter followed by three digits.
TEST_P(GravaCliente, ShortCodeIsPaddedKeepingItsLetterFirst)
{
    cadastro().execute(u"update \":N_CADASTRO:P_dest\" set \"Reutiliza_Cod\" = 'N'"_s);
    struct Caso
    {
        const char* digitado;
        const char* codigo;
    };
    for (const Caso& k : {Caso{"A1", "A001"}, Caso{"b", "B000"}, Caso{"C12", "C012"}, Caso{"777", "0777"}}) {
        SCOPED_TRACE(k.digitado);
        sarvel::TfrmClientes form;
        ativa(form);
        form.acao(u"actNovo"_s)->trigger();
        db::Table* c = m_registros->tbDestinat;
        form.edCodigo->setFocus();
        form.edCodigo->selectAll();
        QTest::keyClicks(form.edCodigo, QString::fromUtf8(k.digitado));
        form.edRazao->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(c->state(), db::DataSetState::Insert);
        EXPECT_EQ(c->fieldValue(u"Codigo"_s).toString(), QString::fromUtf8(k.codigo));
        form.acao(u"actDesfazer"_s)->trigger();
    }
}

// Excluir goes through the lock gateway: a client (or one of its detail rows) another station
// holds is refused, and nothing of it is deleted; a free one goes with every detail row.
TEST_P(GravaCliente, DeleteRefusesAClientAnotherStationHolds)
{
    const std::unique_ptr<db::Connection> outra = outraEstacao();
    struct Caso
    {
        const char* nome;
        const char* tabela;   // the table whose row of client 0035 the other station edits
    };
    for (const Caso& k : {Caso{"cliente", "N_CADASTRO.DESTINAT"}, Caso{"ficha de crédito", "N_CADASTRO.FICHACLI"}}) {
        SCOPED_TRACE(k.nome);
        db::Table daOutra(*outra, QString::fromLatin1(k.tabela));
        daOutra.open();
        ASSERT_TRUE(daOutra.locate(u"Codigo"_s, u"0035"_s));
        daOutra.edit();
        {
            sarvel::TfrmClientes form;
            form.show();
            ASSERT_TRUE(m_registros->tbDestinat->locate(u"Codigo"_s, QVariant(u"0035"_s)));
            m_script.expect(u"Mensagens"_s, u"Deseja excluir o registro?"_s).press(u"&Sim"_s);
            esperaMensagem(u"Não foi possível excluir o registro !"_s);
            form.acao(u"actExcluir"_s)->trigger();
            EXPECT_FALSE(m_script.hasSteps());
        }
        daOutra.cancel();
        EXPECT_EQ(linhas(u"Destinat"_s, u"0035"_s), 1);
        EXPECT_EQ(linhas(u"Fichacli"_s, u"0035"_s), 1);
    }
    // Nobody holds it: gone, with its detail rows.
    ASSERT_GE(linhas(u"Fichacli"_s, u"0035"_s), 1);
    sarvel::TfrmClientes form;
    form.show();
    ASSERT_TRUE(m_registros->tbDestinat->locate(u"Codigo"_s, QVariant(u"0035"_s)));
    m_script.expect(u"Mensagens"_s, u"Deseja excluir o registro?"_s).press(u"&Sim"_s);
    form.acao(u"actExcluir"_s)->trigger();
    EXPECT_EQ(linhas(u"Destinat"_s, u"0035"_s), 0);
    for (const char* tabela : {"Fichacli", "DestObs", "DestMsg", "DestAut", "End_Cob", "DestInfo"}) {
        EXPECT_EQ(linhas(QString::fromLatin1(tabela), u"0035"_s), 0) << tabela;
    }
}

// Closing the window closes the client's tables, unless the sale screen owns the window.
TEST_P(GravaCliente, ClosingTheWindowClosesItsTables)
{
    {
        sarvel::TfrmClientes form;
        form.show();
        ASSERT_TRUE(m_registros->tbDestinat->isActive());
        EXPECT_TRUE(form.close());
        EXPECT_FALSE(m_registros->tbDestinat->isActive());
        EXPECT_FALSE(m_registros->tbFichaCli->isActive());
        EXPECT_FALSE(m_registros->tbEndCob->isActive());
    }
    QWidget telaVenda;
    telaVenda.setObjectName(u"FCupom"_s);
    auto* form = new sarvel::TfrmClientes;
    auto dialogo = kit::TfrmModelo::EmDialogo(form, u"frmClientesModal"_s, &telaVenda);
    ASSERT_TRUE(m_registros->tbDestinat->isActive());
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(m_registros->tbDestinat->isActive());
}

INSTANTIATE_TEST_SUITE_P(Motores, GravaCliente, sarveltest::motores(), sarveltest::nomeMotor);

} // namespace
