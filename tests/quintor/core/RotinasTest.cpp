/*
 * Tests the Quintor core routines and its data module, from the pure text and number helpers
 * through the settings file, command retries, generators, dataset copies, parameter loading,
 * record locks, the modal search, order header and line fields, and user and password checks.
 * Fixture tests call inicia() before touching the data module, and most call dadosBasicos() to
 * seed the rows they read, such as the two companies. A ui::ModalScript lists, in order, each
 * message box or dialog a call must raise and the button pressed on it, and is in force while a
 * ui::ScriptScope holds it. hasSteps() false afterwards shows that every expected box appeared;
 * errors() empty shows that nothing unexpected did.
 */
#include "QuintorFixture.h"

#include "platform/db/FbConnection.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "quintor/core/TChecaUsuario.h"
#include "quintor/core/TDados.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPR001.h"

#include <QDialog>
#include <QDir>
#include <QFile>

using namespace quintortest;
using namespace quintor;

// Each row fits text to a width by mode. C spreads spaces on both sides ("AB" in 7 gives 2 before
// and 3 after; in 9, 4 and 3). N zero-fills on the left and never cuts ("12345" stays whole in 4).
// P pads spaces on the left and S on the right. M drops the decimal comma and zero-fills with two
// decimals, keeping the sign outside the width ("-1,5" in 6 gives "-000150", seven characters).
TEST(QuintorRotinas, FormataTexto)
{
    const struct
    {
        const char* texto;
        int tamanho;
        char modo;
        const char* esperado;
    } casos[] = {
        {"AB", 7, 'C', "  AB   "},      {"AB", 9, 'C', "    AB   "}, {"12", 4, 'N', "0012"},
        {"12345", 4, 'N', "12345"},     {"12", 4, 'P', "  12"},      {"12", 4, 'S', "12  "},
        {"12,34", 10, 'M', "0000001234"}, {"-1,5", 6, 'M', "-000150"},
    };
    for (const auto& c : casos) {
        // Streaming the text and mode names the failing row, since the loop hides which case
        // broke.
        EXPECT_EQ(FormataTexto(QString::fromLatin1(c.texto), c.tamanho, QLatin1Char(c.modo)), QString::fromLatin1(c.esperado))
            << c.texto << " " << c.modo;
    }
    // 12.345 becomes 1234 cents, truncated rather than rounded to 1235, then zero-filled to six
    // characters.
    EXPECT_EQ(FormataValorCentavos(6, 12.345), QStringLiteral("001234"));
}

TEST(QuintorRotinas, TruncaDecimaisNaoArredondaENuncaDaResiduoNegativo)
{
    // Truncation, not rounding: 2.999 gives 2.99, never 3.00.
    EXPECT_DOUBLE_EQ(NDecimal(2, 2.999), 2.99);
    // Negatives truncate toward zero: -1.555 gives -1.55, not -1.56.
    EXPECT_DOUBLE_EQ(NDecimal(2, -1.555), -1.55);
    EXPECT_DOUBLE_EQ(NDecimal(2, 10), 10);
    // A floating residue just below zero must come out as 0, not as -0.01.
    EXPECT_DOUBLE_EQ(TruncaDecimais(2, -1.7763568394002505e-15), 0);
    // 1.15 * 3 is held as 3.4499999999999997 in binary floating point; a plain cut at two decimals
    // would give 3.44, so 3.45 is expected.
    EXPECT_DOUBLE_EQ(TruncaDecimais(2, 1.15 * 3), 3.45);
}

TEST(QuintorRotinas, TextosSenhaEMeses)
{
    EXPECT_EQ(CodificaSenha(QStringLiteral("abc")), QStringLiteral("590"));
    // An empty password still codes to a non-empty "0".
    EXPECT_EQ(CodificaSenha(QString()), QStringLiteral("0"));
    // The same letters in another order code differently, so the code depends on order and not
    // only on which characters appear.
    EXPECT_NE(CodificaSenha(QStringLiteral("abc")), CodificaSenha(QStringLiteral("cba")));
    // Accents go and case stays: "É" becomes "E", "ó" becomes "o".
    EXPECT_EQ(RemoveAcentos(QStringLiteral("Ação É ótima")), QStringLiteral("Acao E otima"));
    EXPECT_EQ(TrocaVirgulaPonto(QStringLiteral("1,5")), QStringLiteral("1.5"));
    EXPECT_EQ(NomeMes(3), QStringLiteral("MARÇO"));
    // A month outside 1..12 gives an empty name, not an error.
    EXPECT_EQ(NomeMes(13), QString());
    EXPECT_EQ(ContaCaracter(QStringLiteral("30/60/90"), QLatin1Char('/')), 2);
    // Spaces, slashes and hyphens each become an underscore.
    EXPECT_EQ(AjustaNomeCampo(QStringLiteral("Data de/Emissao-X")), QStringLiteral("Data_de_Emissao_X"));
    EXPECT_EQ(TipoDestinacaoDe(QStringLiteral("VENDA/TROCA")), TTipoDestinacao::tdTroca);
    // The same words in lower case give tdVenda, so the match that yields tdTroca depends on case.
    EXPECT_EQ(TipoDestinacaoDe(QStringLiteral("venda/troca")), TTipoDestinacao::tdVenda);
    // "Orcamento" in mixed case still gives tdOrcamento.
    EXPECT_EQ(TipoDestinacaoDe(QStringLiteral("Orcamento")), TTipoDestinacao::tdOrcamento);
    EXPECT_EQ(TipoDestinacaoDe(QStringLiteral("CONSIGNACAO")), TTipoDestinacao::tdConsignado);
    EXPECT_EQ(TipoDestinacaoDe(QStringLiteral("DEVOLUCAO")), TTipoDestinacao::tdDevolucao);
}

TEST(QuintorRotinas, HabilitaTamanhoPeloStatus)
{
    // The first argument is the size title: with none, the enable state is left as it is.
    EXPECT_FALSE(HabilitaTamanho(QString(), QStringLiteral("A")).mudaHabilitacao);
    EXPECT_TRUE(HabilitaTamanho(QStringLiteral("P"), QStringLiteral("A")).habilitado);
    // An empty status disables a size that has a title.
    EXPECT_FALSE(HabilitaTamanho(QStringLiteral("P"), QString()).habilitado);
    EXPECT_EQ(HabilitaTamanho(QStringLiteral("P"), QStringLiteral("I")).corDesabilitado, QColor(160, 160, 164));
    EXPECT_EQ(HabilitaTamanho(QStringLiteral("P"), QStringLiteral("E")).corDesabilitado, QColor(192, 220, 192));
}

TEST_F(QuintorTest, ArquivoDeConfiguracaoIdaEVolta)
{
    // Removing the file first makes the next read fall back to the default passed in.
    QFile::remove(pasta() + QStringLiteral("/Quintor.ini"));
    EXPECT_EQ(LeIni(QStringLiteral("EMAIL"), QStringLiteral("Port"), QStringLiteral("587")), QStringLiteral("587"));
    EXPECT_TRUE(GravaIni(QStringLiteral("PARAMETROS"), QStringLiteral("DESTINACAO"), QStringLiteral("001")));
    EXPECT_TRUE(QFile::exists(pasta() + QStringLiteral("/Quintor.ini")));
    // Section and key are read back in lower case, so the lookup ignores case.
    EXPECT_EQ(LeIni(QStringLiteral("parametros"), QStringLiteral("destinacao")), QStringLiteral("001"));
}

TEST_F(QuintorTest, SetComandoTentaCincoVezesEmSilencio)
{
    inicia();
    exec(QStringLiteral("CREATE SEQUENCE GEN_TENTATIVAS"));
    // The generator moves outside the transaction: one step per attempt, also when it fails.
    QString erro;
    // GEN_ID(...) / 0 fails on every attempt, while each attempt still advances the generator.
    EXPECT_FALSE(TDados::SetComando(
        QStringLiteral("INSERT INTO CAD_AREA (ID, CODIGO_DA_AREA) VALUES (GEN_ID(GEN_TENTATIVAS, 1) / 0, :c)"),
        {{QStringLiteral("c"), QStringLiteral("01")}}, &erro));
    // The failure text reaches the caller through the erro pointer.
    EXPECT_FALSE(erro.isEmpty());
    // Five steps of the generator mean five attempts before false; no ModalScript is in force, in
    // line with the test's "silent" retries.
    EXPECT_EQ(escalar(QStringLiteral("SELECT GEN_ID(GEN_TENTATIVAS, 0) FROM RDB$DATABASE")).toInt(), 5);
    EXPECT_TRUE(TDados::SetComando(QStringLiteral("INSERT INTO CAD_AREA (CODIGO_DA_AREA) VALUES (:c)"),
                                   {{QStringLiteral("c"), QStringLiteral("O'")}}));
    // The apostrophe survives intact because the value travels as the bound parameter :c.
    EXPECT_EQ(escalar(QStringLiteral("SELECT CODIGO_DA_AREA FROM CAD_AREA")).toString(), QStringLiteral("O'"));
}

TEST_F(QuintorTest, GetMaxEProximoGenerator)
{
    inicia();
    // With no rows the next number is "1".
    EXPECT_EQ(TDados::GetMax(QStringLiteral("VEN_PEDIDOC"), QStringLiteral("NUMERO_DO_PEDIDO")), QStringLiteral("1"));
    exec(QStringLiteral("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO) VALUES ('000123')"));
    // '000123' is read as the number 123 and answered as "124", without the leading zeros.
    EXPECT_EQ(TDados::GetMax(QStringLiteral("VEN_PEDIDOC"), QStringLiteral("NUMERO_DO_PEDIDO")), QStringLiteral("124"));
    EXPECT_EQ(ProximoGenerator(QStringLiteral("GEN_CAD_CIDADES_ID"), 1), 1);
    // ProximoGenerator answers the value after its step: 1 from the last call plus 5 gives 6.
    EXPECT_EQ(ProximoGenerator(QStringLiteral("GEN_CAD_CIDADES_ID"), 5), 6);
    // The three boxes are expected in this order, one for each failing call inside the scope
    // below.
    ui::ModalScript s;
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Generator GEN_NAO_HA não existe")).press(QStringLiteral("&Ok"));
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Não foi possível realizar a pesquisa")).press(QStringLiteral("&Ok"));
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Não foi possível carregar a Query")).press(QStringLiteral("&Ok"));
    {
        ui::ScriptScope scope(s);
        // An unknown generator answers 0 after its message.
        EXPECT_EQ(ProximoGenerator(QStringLiteral("GEN_NAO_HA"), 1), 0);
        // A table name carrying a semicolon makes the search fail; GetMax then answers an empty
        // string.
        EXPECT_EQ(TDados::GetMax(QStringLiteral("VEN_PEDIDOC; DROP"), QStringLiteral("X")), QString());
        TDados d(QStringLiteral("SELECT * FROM NAO_EXISTE"));
        // A query on an unknown table stays inactive once its message has been shown.
        EXPECT_FALSE(d.GetDados().isActive());
    }
    EXPECT_FALSE(s.hasSteps());
    EXPECT_TRUE(s.errors().isEmpty());
}

TEST_F(QuintorTest, QueryParaClientDataSetCopiaAsLinhas)
{
    inicia();
    dadosBasicos();
    TDados d(QStringLiteral("SELECT CODIGO_DA_EMPRESA, RAZAO_SOCIAL_EMPRESA, ID FROM CAD_EMPRESAS ORDER BY 1"));
    auto cds = QueryParaClientDataSet(d.GetDados(), true, true);
    // dadosBasicos seeds exactly two companies.
    ASSERT_EQ(cds->recordCount(), 2);
    cds->first();
    EXPECT_EQ(cds->fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).asString(), QStringLiteral("TECIDOS MATRIZ LTDA"));
    // The copy keeps the source column's size of 40.
    EXPECT_EQ(cds->fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).size(), 40);
    // ID already exists in the copy, so creating an integer field with that name throws DbError.
    EXPECT_THROW(CriaCampoInteiro(*cds, QStringLiteral("ID")), db::DbError);
    LiberaClientDataSet(cds);
    // LiberaClientDataSet takes the pointer by reference and leaves it null.
    EXPECT_EQ(cds, nullptr);
}

TEST_F(QuintorTest, CarregaParametrosComUmEDoisRepresentantes)
{
    for (int representantes : {1, 2}) {
        SCOPED_TRACE(representantes);
        // Finishing and deleting the database file gives each pass a fresh database seeded with
        // that number of representatives.
        finaliza();
        QFile::remove(dados(QStringLiteral("DBTOLM.FDB")));
        quintor::TDM_Cupom& dm = inicia();
        dadosBasicos(representantes);
        // The two clients belong to different representatives, so visible counts show whether a
        // representative filter applies.
        exec(QStringLiteral("INSERT INTO CAD_DESTINAT (CODIGO, TIPO, RAZAO_SOCIAL, CODIGO_DO_REPRESENTANTE) VALUES ('Z999', 'C', 'CLIENTE UM', '0001')"));
        exec(QStringLiteral("INSERT INTO CAD_DESTINAT (CODIGO, TIPO, RAZAO_SOCIAL, CODIGO_DO_REPRESENTANTE) VALUES ('Z998', 'C', 'CLIENTE DOIS', '0002')"));
        Sys().Cod_Empresa = QStringLiteral("0001");
        Sys().Cod_Representante = QStringLiteral("0001");
        ASSERT_TRUE(dm.CarregaParametros());
        EXPECT_EQ(Parametros().CODIGO_DESTINACAO, QStringLiteral("001"));
        EXPECT_EQ(Parametros().FORMA_DE_SINCRONIA, QStringLiteral("D"));
        EXPECT_EQ(Parametros().ValorMinimoBoleto, 500.0);
        // VariosRepresentantes is true only with more than one representative.
        EXPECT_EQ(Parametros().VariosRepresentantes, representantes > 1);
        EXPECT_FALSE(dm.ibctbVEN_P_QuiWin().isActive());
        dm.ibctbDestinat().open();
        // With one representative one client of the two shows; with two, both do.
        EXPECT_EQ(dm.ibctbDestinat().recordCount(), representantes > 1 ? 2 : 1);
        dm.aplicaFiltroRepresentante();
        dm.ibcQryDestinat().open();
        // The query shows the same counts as the table once aplicaFiltroRepresentante has run.
        EXPECT_EQ(dm.ibcQryDestinat().recordCount(), representantes > 1 ? 2 : 1);
    }
    // Company 0009 has no parameter row, so loading must fail with its message.
    Sys().Cod_Empresa = QStringLiteral("0009");
    ui::ModalScript s;
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Parametros não Cadastrado para esta Empresa !")).press(QStringLiteral("&Ok"));
    ui::ScriptScope scope(s);
    EXPECT_FALSE(m_dm->CarregaParametros());
    EXPECT_FALSE(s.hasSteps());
}

TEST_F(QuintorTest, LockRecordII)
{
    quintor::TDM_Cupom& dm = inicia();
    dadosBasicos();
    db::Table& emp = dm.ibctbEmpresas();
    // The index field is set while the table is closed, then it is reopened.
    emp.close();
    emp.setIndexFieldNames(QStringLiteral("CODIGO_DA_EMPRESA"));
    emp.open();
    // Save and cancel on a browsing table, with nothing pending, both answer true.
    EXPECT_TRUE(dm.LockRecordII(emp, TTipoNaveg::tnSalvar));
    EXPECT_TRUE(dm.LockRecordII(emp, TTipoNaveg::tnCancelar));

    // A save that fails six times and then goes through: no message.
    int falhas = 0;
    // The hook throws RecordLocked on the first six posts and lets the seventh go through.
    emp.beforePost += [&falhas](db::DataSet&) {
        if (falhas < 6) {
            ++falhas;
            throw db::DbError(db::ErrorKind::RecordLocked, QStringLiteral("registro em uso"));
        }
    };
    ASSERT_TRUE(dm.LockRecordII(emp, TTipoNaveg::tnEditar));
    emp.fieldByName(QStringLiteral("NOME_FANTASIA_EMPRESA")).setAsString(QStringLiteral("NOVO"));
    EXPECT_TRUE(dm.LockRecordII(emp, TTipoNaveg::tnSalvar));
    // Six failures then a success within the retries: true, no box, and the new name reaches the
    // database.
    EXPECT_EQ(falhas, 6);
    EXPECT_EQ(escalar(QStringLiteral("SELECT NOME_FANTASIA_EMPRESA FROM CAD_EMPRESAS WHERE CODIGO_DA_EMPRESA='0001'")).toString(),
              QStringLiteral("NOVO"));

    // Seven failures: the engine's message, false.
    emp.beforePost.clear();
    // Now every post fails, so all seven attempts fail.
    emp.beforePost += [](db::DataSet&) { throw db::DbError(db::ErrorKind::RecordLocked, QStringLiteral("registro em uso")); };
    emp.edit();
    emp.fieldByName(QStringLiteral("NOME_FANTASIA_EMPRESA")).setAsString(QStringLiteral("OUTRO"));
    {
        ui::ModalScript s;
        s.expect(QStringLiteral("Mensagens"), QStringLiteral("registro em uso")).press(QStringLiteral("&Ok"));
        ui::ScriptScope scope(s);
        // After the last failure the engine's own text, "registro em uso", is shown and the answer
        // is false.
        EXPECT_FALSE(dm.LockRecordII(emp, TTipoNaveg::tnSalvar));
        EXPECT_FALSE(s.hasSteps());
    }
    // Clearing the hook lets the steps below post normally.
    emp.beforePost.clear();

    // Delete in edit state drops the edit and deletes that row.
    EXPECT_TRUE(dm.LockRecordII(emp, TTipoNaveg::tnDeletar));
    // The row being edited is deleted: two companies become one.
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM CAD_EMPRESAS")).toInt(), 1);

    // Delete of an unsaved new row only drops it.
    emp.append();
    emp.fieldByName(QStringLiteral("CODIGO_DA_EMPRESA")).setAsString(QStringLiteral("0003"));
    EXPECT_TRUE(dm.LockRecordII(emp, TTipoNaveg::tnDeletar));
    // The unsaved row is dropped and the table returns to browsing, with the count unchanged.
    EXPECT_EQ(emp.state(), db::DataSetState::Browse);
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM CAD_EMPRESAS")).toInt(), 1);
}

// A row another station holds: the gateway tries seven times at once, shows the engine's
// "Registro bloqueado" message and answers false, leaving the table browsing; once the other
// station lets go, edit and save go through and the row is free again. On both engines: the
// program's own Firebird database, and a table of a SQLite data tree.
TEST_F(QuintorTest, LockRecordIIComRegistroPresoPorOutraEstacao)
{
    quintor::TDM_Cupom& dm = inicia();
    dadosBasicos();

    testsupport::TempDir arvore;
    // The SQLite tree needs the Sistemas/TESTE folder before the session opens.
    QDir(arvore.path()).mkpath(QStringLiteral("Sistemas/TESTE"));
    db::SqliteSession::Options opcoes;
    opcoes.root = arvore.path();
    opcoes.aliases = {QStringLiteral("N_TESTE")};
    auto sqlite = std::make_unique<db::SqliteSession>(opcoes);
    // The table is created under the N_TESTE alias; the unqualified inserts below reach it, as the
    // two rows found later show.
    sqlite->execute(QStringLiteral("CREATE TABLE N_TESTE.CAD_EMPRESAS (CODIGO_DA_EMPRESA VARCHAR(4) NOT NULL PRIMARY KEY, "
                                   "NOME_FANTASIA_EMPRESA VARCHAR(20))"));
    sqlite->execute(QStringLiteral("INSERT INTO CAD_EMPRESAS VALUES ('0001', 'UM')"));
    sqlite->execute(QStringLiteral("INSERT INTO CAD_EMPRESAS VALUES ('0002', 'DOIS')"));
    // A second session and a second Firebird connection on the same settings stand for the other
    // station.
    auto sqliteOutra = std::make_unique<db::SqliteSession>(opcoes);
    auto fbOutra = std::make_unique<db::FbConnection>(dm.IBCConnection().settings());

    // Each engine pairs this station's connection with the other station's and names the table in
    // that engine's form.
    struct Motor
    {
        const char* nome;
        db::Connection& minha;
        db::Connection& outra;
        QString tabela;
    };
    const Motor motores[] = {
        {"Firebird", dm.IBCConnection(), *fbOutra, QStringLiteral("CAD_EMPRESAS")},
        {"SQLite", *sqlite, *sqliteOutra, QStringLiteral(":N_TESTE:CAD_EMPRESAS")},
    };
    for (const Motor& motor : motores) {
        SCOPED_TRACE(motor.nome);
        db::Table minha(motor.minha, motor.tabela);
        db::Table outra(motor.outra, motor.tabela);
        for (db::Table* t : {&minha, &outra}) {
            t->setIndexFieldNames(QStringLiteral("CODIGO_DA_EMPRESA"));
            t->open();
            // Both stations stand on row 0002 before the other one takes it.
            ASSERT_TRUE(t->findKey({QStringLiteral("0002")}));
        }
        // Editing on the other station holds the row.
        outra.edit();
        // Edit and delete are both refused while the row is held.
        for (const TTipoNaveg operacao : {TTipoNaveg::tnEditar, TTipoNaveg::tnDeletar}) {
            ui::ModalScript s;
            s.expect(QStringLiteral("Mensagens"), QStringLiteral("Registro bloqueado por outro usuário")).press(QStringLiteral("&Ok"));
            ui::ScriptScope scope(s);
            EXPECT_FALSE(dm.LockRecordII(minha, operacao));
            EXPECT_FALSE(s.hasSteps());
            // Each refusal leaves this station's table browsing, not half in edit.
            EXPECT_EQ(minha.state(), db::DataSetState::Browse);
        }
        // The refused delete removed nothing: still two rows.
        EXPECT_EQ(minha.recordCount(), 2);
        outra.cancel();

        ASSERT_TRUE(dm.LockRecordII(minha, TTipoNaveg::tnEditar));
        minha.fieldByName(QStringLiteral("NOME_FANTASIA_EMPRESA")).setAsString(QStringLiteral("SEGUNDA"));
        // Now this station holds the row, so the other station's edit throws.
        EXPECT_THROW(outra.edit(), db::DbError);
        ASSERT_TRUE(dm.LockRecordII(minha, TTipoNaveg::tnSalvar));
        outra.edit();
        // After the save the other station can edit and reads the new name.
        EXPECT_EQ(outra.fieldByName(QStringLiteral("NOME_FANTASIA_EMPRESA")).asString(), QStringLiteral("SEGUNDA"));
        outra.cancel();
        ASSERT_TRUE(dm.LockRecordII(minha, TTipoNaveg::tnDeletar));
        // With the row free, the delete goes through and one row remains.
        EXPECT_EQ(minha.recordCount(), 1);
    }
}

// The search answers the first column of the general query's current row.
TEST_F(QuintorTest, PesquisaModalLeDaConsultaGeral)
{
    quintor::TDM_Cupom& dm = inicia();
    dadosBasicos();
    db::Query& consulta = dm.ibcGQuery();
    // The general query starts with no SQL; the search factory below gives it its own.
    EXPECT_TRUE(consulta.sql().isEmpty());
    // The factory opens the query on its last row, 0002, and returns a dialog named frmPesquisa
    // for the script to match.
    auto pesquisa = [&consulta]() {
        consulta.close();
        consulta.setSql(QStringLiteral("SELECT CODIGO_DA_EMPRESA, NOME_FANTASIA_EMPRESA FROM CAD_EMPRESAS ORDER BY 1"));
        consulta.open();
        consulta.last();
        auto* dialogo = new QDialog;
        dialogo->setObjectName(QStringLiteral("frmPesquisa"));
        return dialogo;
    };
    ui::ModalScript s;
    // The first search is accepted and the second rejected.
    s.expect(QStringLiteral("frmPesquisa")).run([](QDialog& d) { d.accept(); });
    s.expect(QStringLiteral("frmPesquisa")).run([](QDialog& d) { d.reject(); });
    ui::ScriptScope scope(s);
    // Accepted: the first column of the current row, "0002".
    EXPECT_EQ(PesquisaModal(pesquisa), QStringLiteral("0002"));
    // Rejected: an empty string.
    EXPECT_EQ(PesquisaModal(pesquisa), QString());
    EXPECT_FALSE(s.hasSteps());
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(QuintorTest, CamposDoCabecalhoDoPedido)
{
    quintor::TDM_Cupom& dm = inicia();
    dadosBasicos();
    exec(QStringLiteral("INSERT INTO VEN_DESTIN (CODIGO_DA_DESTINACAO, DESCRICAO_DA_DESTINACAO, CFO, UTILIZA_BALCAO) VALUES ('001', 'VENDA', '5101', 'S')"));
    exec(QStringLiteral("INSERT INTO VEN_DESTIN (CODIGO_DA_DESTINACAO, DESCRICAO_DA_DESTINACAO, CFO, UTILIZA_BALCAO) VALUES ('002', 'VENDA/TROCA', '5949', 'S')"));
    exec(QStringLiteral("INSERT INTO VEN_DESTIN (CODIGO_DA_DESTINACAO, DESCRICAO_DA_DESTINACAO, CFO, UTILIZA_BALCAO) VALUES ('003', 'ORCAMENTO', '5101', 'S')"));
    exec(QStringLiteral("INSERT INTO VEN_TRANSPOR (CODIGO_DA_TRANSPORTADORA, NOME_FANTASIA_TRANSPORT, PLACA_DO_VEICULO, UF_VEICULO) VALUES ('0001', 'RAPIDO', 'ABC1234', 'SC')"));
    exec(QStringLiteral("INSERT INTO VEN_CONDPGTO (CONDICAO_DE_PAGAMENTO, DESCRICAO_CONDPAGTO, TIPO_DE_PAGAMENTO) VALUES ('01', 'A VISTA', 'V')"));
    // The lookup tables are refreshed so they see rows inserted after inicia.
    for (const char* t : {"ibctbDestin", "ibctbTranspor"}) {
        dm.tabela(QString::fromLatin1(t)).refresh();
    }
    // These hooks stand in for the order form: the module reads and sets the order's destination
    // type through them.
    std::optional<TTipoDestinacao> tipo = TTipoDestinacao::tdOrcamento;
    dm.tipoDestinacaoPedido = [&tipo]() { return tipo; };
    dm.defineTipoDestinacaoPedido = [&tipo](TTipoDestinacao t) { tipo = t; };

    db::Table& pedido = dm.ibctbVEN_PedidoC();
    pedido.open();
    pedido.append();
    pedido.fieldByName(QStringLiteral("NUMERO_DO_PEDIDO")).setAsString(QStringLiteral("000001"));
    // Destination 002 brings its CFO, and its description VENDA/TROCA sets the type to tdTroca
    // through the hook.
    pedido.fieldByName(QStringLiteral("CODIGO_DA_DESTINACAO")).setAsString(QStringLiteral("002"));
    EXPECT_EQ(pedido.fieldByName(QStringLiteral("CFO")).asString(), QStringLiteral("5949"));
    EXPECT_EQ(tipo, TTipoDestinacao::tdTroca);
    // Emission date and inclusion hour are filled in as the destination is set on the new row.
    EXPECT_EQ(pedido.fieldByName(QStringLiteral("DATA_DE_EMISSAO")).asDate(), QDate(2024, 3, 15));
    EXPECT_EQ(pedido.fieldByName(QStringLiteral("HORA_INCLUSAO")).asString(), QStringLiteral("10:30"));
    // The chosen destination is also written to Quintor.ini as the default.
    EXPECT_EQ(LeIni(QStringLiteral("PARAMETROS"), QStringLiteral("DESTINACAO")), QStringLiteral("002"));

    pedido.fieldByName(QStringLiteral("CODIGO_DA_EMPRESA")).setAsString(QStringLiteral("0002"));
    EXPECT_EQ(pedido.fieldByName(QStringLiteral("NOME_FANTASIA_EMPRESA")).asString(), QStringLiteral("FILIAL"));
    pedido.fieldByName(QStringLiteral("CODIGO_DA_TRANSPORTADORA")).setAsString(QStringLiteral("0001"));
    EXPECT_EQ(pedido.fieldByName(QStringLiteral("PLACA_DO_VEICULO")).asString(), QStringLiteral("ABC1234"));
    // The carrier also brings FRETE_POR_CONTA "2" with its plate.
    EXPECT_EQ(pedido.fieldByName(QStringLiteral("FRETE_POR_CONTA")).asString(), QStringLiteral("2"));
    pedido.fieldByName(QStringLiteral("CONDICAO_DE_PAGAMENTO")).setAsString(QStringLiteral("01"));
    // Payment condition 01 brings one instalment and day composition "0".
    EXPECT_EQ(pedido.fieldByName(QStringLiteral("NUMERO_DE_PARCELAS")).asInteger(), 1);
    EXPECT_EQ(pedido.fieldByName(QStringLiteral("COMPOSICAO_DE_DIAS")).asString(), QStringLiteral("0"));
    pedido.fieldByName(QStringLiteral("CODIGO_DO_REPRESENTANTE")).setAsString(QStringLiteral("0001"));
    EXPECT_EQ(pedido.fieldByName(QStringLiteral("NOME_FANTASIA_REPRESENT")).asString(), QStringLiteral("REPRES 1"));
    EXPECT_DOUBLE_EQ(pedido.fieldByName(QStringLiteral("COMISSAO_DO_REPRESENTANTE")).asFloat(), 5.0);

    // Each unknown code below raises its own box, in the order the fields are set.
    ui::ModalScript s;
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Erro Leitura no Cadastro p/ Destinações Padrão !")).press(QStringLiteral("&Ok"));
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Erro Leitura no Cadastro p/ Transportador Padrão !")).press(QStringLiteral("&Ok"));
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Erro Leitura no Cadastro p/ Condição de Pagamento Padrão !")).press(QStringLiteral("&Ok"));
    {
        ui::ScriptScope scope(s);
        pedido.fieldByName(QStringLiteral("CODIGO_DA_DESTINACAO")).setAsString(QStringLiteral("999"));
        pedido.fieldByName(QStringLiteral("CODIGO_DA_TRANSPORTADORA")).setAsString(QStringLiteral("9999"));
        pedido.fieldByName(QStringLiteral("CONDICAO_DE_PAGAMENTO")).setAsString(QStringLiteral("99"));
    }
    EXPECT_FALSE(s.hasSteps());
    // The unknown destination leaves the earlier CFO in place.
    EXPECT_EQ(pedido.fieldByName(QStringLiteral("CFO")).asString(), QStringLiteral("5949"));
    pedido.post();
}

TEST_F(QuintorTest, CamposDaLinhaDoPedidoGradeCorEQuantidade)
{
    quintor::TDM_Cupom& dm = inicia();
    // Grade A has three titles, so sizes 1 to 3 have labels and size 4 has none.
    exec(QStringLiteral("INSERT INTO EST_TPGRADE (ID, CODIGO_DA_GRADE, TITULO_GRADE1, TITULO_GRADE2, TITULO_GRADE3) VALUES (1, 'A', 'P', 'M', 'G')"));
    exec(QStringLiteral("INSERT INTO EST_CORES (CODIGO_DA_COR_TECIDO, DESCRICAO_DA_COR_TECIDO) VALUES ('0010', 'AZUL')"));
    exec(QStringLiteral("INSERT INTO EST_ITEN_COR (CODIGO_DO_ITEM, CODIGO_DA_COR_TECIDO, STATUS_GRADE1, STATUS_GRADE2, STATUS_GRADE3) "
                        "VALUES ('ITEM1', '0010', 'A', 'I', 'E')"));
    // The header row the line takes its order number from.
    exec(QStringLiteral("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO) VALUES ('000001')"));
    QMap<int, EstadoTamanho> estados;
    QMap<int, bool> rotulos;
    // The hooks record, per size number, the state and label visibility the module pushes out.
    dm.aplicaTamanho = [&estados](int n, const EstadoTamanho& e) { estados[n] = e; };
    dm.mostraRotuloTamanho = [&rotulos](int n, bool v) { rotulos[n] = v; };
    dm.ibctbVEN_PedidoC().open();
    db::Table& linhas = dm.ibctbVEN_PedidoG();
    linhas.open();
    linhas.append();
    linhas.fieldByName(QStringLiteral("CODIGO_DO_ITEM")).setAsString(QStringLiteral("ITEM1"));
    linhas.fieldByName(QStringLiteral("QTD1")).setAsInteger(2);
    linhas.fieldByName(QStringLiteral("CODIGO_DA_GRADE")).setAsString(QStringLiteral("A"));
    // Setting the grade clears the quantity typed before it.
    EXPECT_TRUE(linhas.fieldByName(QStringLiteral("QTD1")).isNull());
    EXPECT_TRUE(rotulos.value(3));
    // Label 3 shows and label 4 hides, matching the grade's three titles.
    EXPECT_FALSE(rotulos.value(4));
    linhas.fieldByName(QStringLiteral("CODIGO_DA_COR_TECIDO")).setAsString(QStringLiteral("0010"));
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("DESCRICAO_DA_COR_TECIDO")).asString(), QStringLiteral("AZUL"));
    // Size 1 (A) is enabled, size 2 (I) disabled, size 3 (E) gets its own colour, and size 4, with
    // no title, keeps its enable state.
    EXPECT_TRUE(estados[1].habilitado);
    EXPECT_FALSE(estados[2].habilitado);
    EXPECT_EQ(estados[3].corDesabilitado, QColor(192, 220, 192));
    EXPECT_FALSE(estados[4].mudaHabilitacao);
    linhas.fieldByName(QStringLiteral("QTD1")).setAsInteger(3);
    linhas.fieldByName(QStringLiteral("QTD3")).setAsInteger(4);
    // The total sums the sizes: 3 + 4 = 7.
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("QUANTIDADE")).asInteger(), 7);
    linhas.post();
    // Posting fills the line's order number from the header, "000001".
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("NUMERO_DO_PEDIDO")).asString(), QStringLiteral("000001"));
}

TEST_F(QuintorTest, ChecaUsuarioDireitosEFalhas)
{
    inicia();
    dadosBasicos();
    struct Caso
    {
        const char* codigo;
        bool aceito;
        QStringList empresas;
        const char* mensagem;
    };
    // Accepted users keep their code zero-filled to four digits and the companies they may use;
    // refused ones bring their box.
    const Caso casos[] = {
        {"1", true, {QStringLiteral("0001"), QStringLiteral("0002")}, nullptr},
        {"2", true, {QStringLiteral("0002")}, nullptr},
        {"3", true, {QStringLiteral("0001"), QStringLiteral("0002")}, nullptr},
        {"4", false, {}, "Usuário não autorizado no \"Quintor\" !"},
        {"5", true, {QStringLiteral("0001"), QStringLiteral("0002")}, nullptr},
        {"9", false, {}, "Usuário não cadastrado no sistema !"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        TChecaUsuario checa;
        ui::ModalScript s;
        if (c.mensagem) {
            s.expect(QStringLiteral("Mensagens"), QString::fromUtf8(c.mensagem)).press(QStringLiteral("&Ok"));
        }
        ui::ScriptScope scope(s);
        EXPECT_EQ(checa.ChecaUsuario(QString::fromLatin1(c.codigo)), c.aceito);
        EXPECT_FALSE(s.hasSteps());
        if (c.aceito) {
            EXPECT_EQ(checa.UserCodigo(), QStringLiteral("000") + QString::fromLatin1(c.codigo));
            EXPECT_EQ(checa.ListaEmp_Values(), c.empresas);
        }
    }
    TChecaUsuario checa;
    checa.setGravaSysUsuario(true);
    ui::ModalScript s;
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Senha Inválida")).press(QStringLiteral("&Ok"));
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Senha Inválida")).press(QStringLiteral("&Ok"));
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Usuário não autorizado para essa rotina !")).press(QStringLiteral("&Ok"));
    ui::ScriptScope scope(s);
    // With no user checked yet, any password is invalid.
    EXPECT_FALSE(checa.ChecaSenha(QStringLiteral("abc"), QStringLiteral("0001")));   // no user checked yet
    ASSERT_TRUE(checa.ChecaUsuario(QStringLiteral("1")));
    // The wrong password leaves Sys unfilled.
    EXPECT_FALSE(checa.ChecaSenha(QStringLiteral("cba"), QStringLiteral("0001")));
    EXPECT_TRUE(Sys().Chapa_Usuario.isEmpty());
    // With setGravaSysUsuario(true) the right password fills the user's badge, name, supervisor
    // flag, representative and station into Sys.
    EXPECT_TRUE(checa.ChecaSenha(QStringLiteral("abc"), QStringLiteral("0001")));
    EXPECT_EQ(Sys().Chapa_Usuario, QStringLiteral("0001"));
    EXPECT_EQ(Sys().Nome_Usuario, QStringLiteral("SUPERVISOR"));
    EXPECT_TRUE(Sys().IsSupervisor);
    EXPECT_EQ(Sys().Cod_Representante, QStringLiteral("0001"));
    EXPECT_FALSE(Sys().Estacao.isEmpty());
    TChecaUsuario supervisor;
    supervisor.setChecaSupervisor(true);
    // With setChecaSupervisor(true) user 2 is refused with "Usuário não autorizado para essa
    // rotina !", while user 5 passes.
    EXPECT_FALSE(supervisor.ChecaUsuario(QStringLiteral("2")));
    EXPECT_TRUE(supervisor.ChecaUsuario(QStringLiteral("5")));
    EXPECT_FALSE(s.hasSteps());
}
