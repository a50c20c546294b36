#include "QuintorFixture.h"

#include "platform/db/FbConnection.h"
#include "platform/db/FbScript.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "quintor/core/TDados.h"
#include "quintor/core/VezDeAtualizar.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QFileInfo>

using namespace quintortest;

namespace {

bool coluna(quintor::TDM_Cupom& dm, const char* tabela, const char* nome)
{
    auto rs = dm.IBCConnection().select(
        QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :t AND RDB$FIELD_NAME = :c"),
        {{QStringLiteral("t"), QString::fromLatin1(tabela)}, {QStringLiteral("c"), QString::fromLatin1(nome)}});
    return rs->next();
}

} // namespace

TEST_F(QuintorTest, CriaBaseDadosDoScriptEAbreAsTabelas)
{
    quintor::TDM_Cupom& dm = inicia(true);
    ASSERT_TRUE(dm.conectado());
    EXPECT_TRUE(QFile::exists(dados(QStringLiteral("DBTOLM.FDB"))));
    EXPECT_EQ(m_aguarde.mensagens, QStringList{QStringLiteral("Criando Base de Dados")});
    EXPECT_GT(m_aguarde.maximo, 100);
    EXPECT_EQ(m_aguarde.ultimaPosicao, m_aguarde.maximo - 1);
    EXPECT_TRUE(m_aguarde.log.isEmpty()) << m_aguarde.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(dm.falhas().isEmpty()) << dm.falhas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(m_clock->waits(), QList<int>{4000});
    for (const char* t : {"ibctbEmpresas", "ibctbDestin", "ibctbTbPrCab", "ibctbTranspor", "ibctbTpPagto"}) {
        EXPECT_TRUE(dm.tabela(QString::fromLatin1(t)).isActive()) << t;
    }
    EXPECT_EQ(dm.componentes().size(), 35);
    // Every key is filled by its generator when an insert gives none.
    exec(QStringLiteral("INSERT INTO CAD_AREA (ID, CODIGO_DA_AREA) VALUES (NULL, '01')"));
    EXPECT_EQ(escalar(QStringLiteral("SELECT ID FROM CAD_AREA")).toInt(), 1);
}

TEST_F(QuintorTest, SegundoInicioNaoRecriaNemAtualizaNada)
{
    inicia(true);
    finaliza();
    m_aguarde = AguardeVisto();
    m_clock->clearWaits();
    quintor::TDM_Cupom& dm = inicia();
    EXPECT_TRUE(dm.conectado());
    EXPECT_TRUE(m_aguarde.mensagens.isEmpty());
    EXPECT_TRUE(dm.falhas().isEmpty()) << dm.falhas().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(m_clock->waits().isEmpty());
}

TEST_F(QuintorTest, FalhaDeConexaoMostraOArquivoDeConfiguracao)
{
    escreve(pasta() + QStringLiteral("/Quintor.ini"),
            QStringLiteral("[DADOS]\nDatabase=/nao/existe/DBTOLM.FDB\nServer=\nExtrator=/bin/sh\n"));
    ui::ModalScript script;
    script.expect(QStringLiteral("Mensagens"), QStringLiteral("Não foi possível conectar ao Banco de Dados")).press(QStringLiteral("&Ok"));
    iniciaComScript(script, true);
    EXPECT_FALSE(m_dm->conectado());
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(script.hasSteps());
    ASSERT_FALSE(ui::ModalRunner::records().isEmpty());
    EXPECT_TRUE(ui::ModalRunner::records().last().text.contains(pasta() + QStringLiteral("/Quintor.ini")));
    // The engine's reason in Portuguese, its English text left to the log.
    EXPECT_TRUE(ui::ModalRunner::records().last().text.contains(
        QStringLiteral("O arquivo do banco de dados não pôde ser criado: /nao/existe/DBTOLM.FDB")))
        << ui::ModalRunner::records().last().text.toStdString();
    EXPECT_FALSE(ui::ModalRunner::records().last().text.contains(QStringLiteral("I/O error")));
}

TEST_F(QuintorTest, ExtratorAusenteAvisaEContinua)
{
    escreve(pasta() + QStringLiteral("/Quintor.ini"),
            QStringLiteral("[DADOS]\nDatabase=Dados/DBTOLM.FDB\nServer=%1\nPassword=%2\nExtrator=/nao/existe/arj\n")
                .arg(qEnvironmentVariable("TOLM_FB_SERVER"), qEnvironmentVariable("TOLM_FB_PASSWORD")));
    ui::ModalScript script;
    script.expect(QStringLiteral("Mensagens"), QStringLiteral("/nao/existe/arj")).press(QStringLiteral("&Ok"));
    iniciaComScript(script);
    EXPECT_TRUE(m_dm->conectado());
    EXPECT_FALSE(script.hasSteps());
}

TEST_F(QuintorTest, DatamComComandoQueFalhaNoMeioAplicaOsOutrosEGuardaAsFalhas)
{
    inicia();
    finaliza();
    const QString script = QStringLiteral("CREATE TABLE TESTE_A (X INTEGER);\n"
                                          "ALTER TABLE TABELA_QUE_NAO_EXISTE ADD Y INTEGER;\n"
                                          "CREATE TABLE TESTE_B (X INTEGER);\n");
    escreve(dados(QStringLiteral("DATAM.sql")), script);
    ui::ModalScript respostas;
    respostas.expect(QStringLiteral("Mensagens"), QStringLiteral("DATAM.sql, comando 2")).press(QStringLiteral("&Ok"));
    iniciaComScript(respostas);
    ASSERT_TRUE(m_dm->conectado());
    EXPECT_FALSE(respostas.hasSteps());
    EXPECT_EQ(m_aguarde.log.size(), 1);
    EXPECT_EQ(m_aguarde.maximo, 3);
    EXPECT_TRUE(m_aguarde.mensagens.contains(QStringLiteral("Atualizando Base de Dados: ") + dados(QStringLiteral("DATAM.sql"))));
    EXPECT_EQ(QFileInfo(dados(QStringLiteral("DATAM.sql"))).size(), 0);
    const QString falhas = le(dados(QStringLiteral("DATAM.sql.falhas")));
    EXPECT_TRUE(falhas.contains(QStringLiteral("-- comando 2:")));
    EXPECT_TRUE(falhas.contains(script));
    EXPECT_TRUE(m_dm->IBCConnection().tableExists(QStringLiteral("TESTE_A")));
    EXPECT_TRUE(m_dm->IBCConnection().tableExists(QStringLiteral("TESTE_B")));
    EXPECT_EQ(m_clock->waits(), QList<int>{4000});
}

TEST_F(QuintorTest, DatamVazioOuAusenteNaoMostraNadaNemRegrava)
{
    inicia();
    finaliza();
    escreve(dados(QStringLiteral("DATAM.sql")), QStringLiteral("-- nada a fazer\n"));
    inicia();
    EXPECT_TRUE(m_aguarde.mensagens.isEmpty());
    EXPECT_EQ(le(dados(QStringLiteral("DATAM.sql"))), QStringLiteral("-- nada a fazer\n"));
    EXPECT_FALSE(QFile::exists(dados(QStringLiteral("DATAM.sql.falhas"))));
}

TEST_F(QuintorTest, AtualizaBaseDoEsquemaAntigo)
{
    {
        db::FbConnection::CreateOptions opcoes;
        opcoes.database = dados(QStringLiteral("DBTOLM.FDB"));
        opcoes.server = qEnvironmentVariable("TOLM_FB_SERVER");
        opcoes.lines = {QStringLiteral("USER 'SYSDBA'"), QStringLiteral("PASSWORD '%1'").arg(qEnvironmentVariable("TOLM_FB_PASSWORD")),
                        QStringLiteral("PAGE_SIZE 8192"), QStringLiteral("DEFAULT CHARACTER SET WIN1252")};
        db::FbConnection::createDatabase(opcoes);
        db::FbConnection::Settings s;
        s.database = opcoes.database;
        s.server = opcoes.server;
        s.password = qEnvironmentVariable("TOLM_FB_PASSWORD");
        db::FbConnection conexao(s);
        const QString antigo = qEnvironmentVariable("TOLM_SOURCE_DIR") + QStringLiteral("/resources/quintor/Dados/DBTOLM-antigo.sql");
        ASSERT_EQ(db::FbScript::fromFile(antigo).run(conexao), 0);
    }
    quintor::TDM_Cupom& dm = inicia();
    ASSERT_TRUE(dm.conectado());
    EXPECT_TRUE(dm.falhas().isEmpty()) << dm.falhas().join(QLatin1Char('\n')).toStdString();
    for (auto [t, c] : {std::pair{"CAD_DESTINFO", "CGC_CPF_PAI_SOCIO"}, {"CAD_DESTINFO", "CGC_CPF_MAE_SOCIO"},
                        {"REC_DUPLIC", "SEQ_NOSSO_NUMERO"}, {"EST_ITEN_COR", "STATUS_GRADE12"}, {"CAD_DESTINAT", "NIRE"},
                        {"VEN_P_QUIWIN", "INFORMA_DADOS_SOCIO"}, {"VEN_P_QUIWIN", "FORMA_DE_SINCRONIA"},
                        {"VEN_P_QUIWIN", "MANTEM_ULTIMA_CONSULTA"},
                        {"VEN_P_QUIWIN", "UTILIZA_OBS_LOTE"}, {"VEN_PEDIDOC", "SELECAO"}, {"VEN_PEDIDOG", "OBSERVACAO_ITEM"},
                        {"VEN_PEDIDOC", "OBSERVACAO_COMERCIAL"}, {"VEN_PEDLOTE", "NUMERO_DO_PEDIDO"},
                        {"VEN_PEDLOTE", "COMPOSICAO_DE_DIAS"}, {"VEN_PEDIDOC", "CODIGO_DA_REGRA"},
                        {"VEN_VEN_REGC", "CODIGO_DA_REGRA"}}) {
        EXPECT_TRUE(coluna(dm, t, c)) << t << "." << c;
    }
    db::Query q(dm.IBCConnection(), QStringLiteral("SELECT OBSERVACAO_DO_PEDIDO FROM VEN_PEDIDOC WHERE (1=2)"));
    q.open();
    EXPECT_EQ(q.field(0).size(), 300);
    db::Query d(dm.IBCConnection(), QStringLiteral("SELECT OBSERVACAO FROM VEN_PEDIDOD WHERE (1=2)"));
    d.open();
    EXPECT_EQ(d.field(0).size(), 100);
    // A formatted CNPJ fits the instalment's CPF; the column keeps its place.
    db::Query cpf(dm.IBCConnection(), QStringLiteral("SELECT CPF FROM VEN_PEDIDOV WHERE (1=2)"));
    cpf.open();
    EXPECT_EQ(cpf.field(0).size(), 18);
    auto posicao = dm.IBCConnection().select(QStringLiteral(
        "SELECT RDB$FIELD_POSITION FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'VEN_PEDIDOV' AND RDB$FIELD_NAME = 'CPF'"));
    ASSERT_TRUE(posicao->next());
    EXPECT_EQ(posicao->value(0).toInt(), 12);
    dm.IBCConnection().execute(QStringLiteral("INSERT INTO VEN_PEDIDOV (NUMERO_DO_PEDIDO, CPF) VALUES ('000001', '12.345.678/0001-95')"));
    auto gravado = dm.IBCConnection().select(QStringLiteral("SELECT CPF FROM VEN_PEDIDOV"));
    ASSERT_TRUE(gravado->next());
    EXPECT_EQ(gravado->value(0).toString(), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(QFileInfo(dados(QStringLiteral("VEN_PEDLOTE.sql"))).size(), 0);
    EXPECT_EQ(QFileInfo(dados(QStringLiteral("VEN_REG.sql"))).size(), 0);
}

// Regression: a group of several statements (REC_DUPLIC's four columns and PAG_3's place) was
// decided by its one probe, so its other statements were sent over columns that existed (each
// failing five times and listed in a box), or never sent once the probed column was there. Each
// column is now looked at on its own: only the missing one is added, PAG_3 goes back to the last
// place (46, or the last of a table with fewer columns), and no box is shown.
TEST_F(QuintorTest, GrupoDoPasso3SoAcrescentaOQueFaltaENaoMostraFalha)
{
    inicia();
    exec(QStringLiteral("ALTER TABLE REC_DUPLIC DROP SEQ_NOSSO_NUMERO"));
    exec(QStringLiteral("ALTER TABLE VEN_PEDIDOC DROP OBSERVACAO_DO_PEDIDO"));
    exec(QStringLiteral("ALTER TABLE VEN_PEDIDOC ADD OBSERVACAO_DO_PEDIDO VARCHAR(200)"));
    exec(QStringLiteral("ALTER TABLE VEN_PEDLOTE DROP COMPOSICAO_DE_DIAS"));
    exec(QStringLiteral("DROP INDEX IDX_VEN_PEDLOTE_PEDIDO"));
    exec(QStringLiteral("ALTER TABLE VEN_PEDLOTE DROP NUMERO_DO_PEDIDO"));
    finaliza();
    QFile::remove(dados(QStringLiteral("VEN_PEDLOTE.sql")));
    quintor::TDM_Cupom& dm = inicia();
    EXPECT_TRUE(dm.falhas().isEmpty()) << dm.falhas().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(coluna(dm, "REC_DUPLIC", "SEQ_NOSSO_NUMERO"));
    // ID, ..., CODIGO_DO_DESTINATARIO (9), NUMERO_DO_LOTE, DT_ULTIMA_ANOTACAO, SEQ_NOSSO_NUMERO, PAG_3.
    auto ordem = dm.IBCConnection().select(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
                                                          "WHERE RDB$RELATION_NAME = 'REC_DUPLIC' ORDER BY RDB$FIELD_POSITION"));
    QStringList nomes;
    while (ordem->next()) {
        nomes << ordem->value(0).toString();
    }
    EXPECT_EQ(nomes.mid(9).join(QLatin1Char(',')), QStringLiteral("NUMERO_DO_LOTE,DT_ULTIMA_ANOTACAO,SEQ_NOSSO_NUMERO,PAG_3"));
    EXPECT_TRUE(coluna(dm, "VEN_PEDLOTE", "COMPOSICAO_DE_DIAS"));
    EXPECT_FALSE(coluna(dm, "VEN_PEDLOTE", "NUMERO_DO_PEDIDO"));
    db::Query q(dm.IBCConnection(), QStringLiteral("SELECT OBSERVACAO_DO_PEDIDO FROM VEN_PEDIDOC WHERE (1=2)"));
    q.open();
    EXPECT_EQ(q.field(0).size(), 300);
}

namespace {

// "NOME tipo escala" of every column of a table, in position order.
QStringList colunasDe(db::Connection& conexao, const QString& tabela)
{
    QStringList lista;
    auto r = conexao.select(QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SCALE, 0), "
                                           "COALESCE(F.RDB$FIELD_PRECISION, 0), RF.RDB$FIELD_POSITION, COALESCE(F.RDB$FIELD_SUB_TYPE, 0) "
                                           "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                           "WHERE RF.RDB$RELATION_NAME = :t ORDER BY RF.RDB$FIELD_POSITION"),
                            {{QStringLiteral("t"), tabela}});
    while (r->next())
        lista << QStringLiteral("%1 %2 %3 %4 pos=%5 sub=%6")
                     .arg(r->value(0).toString())
                     .arg(r->value(1).toInt())
                     .arg(r->value(2).toInt())
                     .arg(r->value(3).toInt())
                     .arg(r->value(4).toInt())
                     .arg(r->value(5).toInt());
    return lista;
}

} // namespace

// An older database: money columns in DOUBLE PRECISION, two of them left half-way by a start-up
// that was cut (a copy beside its double; the double renamed aside with its complete copy).
TEST_F(QuintorTest, ColunasMonetariasDoEsquemaAntigoViramNumericNoMesmoLugar)
{
    // Order 000001's figures are there to watch the columns' conversion (a seven-digit total
    // keeps its cents), not to make an order: its one line does not add up to its total.
    m_pedidosIsentos << QStringLiteral("000001");
    {
        db::FbConnection antiga(criaBase(dados(QStringLiteral("DBTOLM.FDB")), QStringLiteral("DBTOLM-antigo.sql")));
        for (const char* sql : {
                 "INSERT INTO VEN_TBPRITE (ID, CODIGO_DA_TABELA, CODIGO_DO_ITEM, PRECO_UNITARIO) VALUES (1, '00001', '0000020000', 12.99)",
                 "INSERT INTO VEN_PEDIDOG (ID, NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, QUANTIDADE, PRECO_UNITARIO, PRECO_TOTAL) "
                 "VALUES (1, '000001', 1, 1.5, 12.99, 19.48)",
                 "INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO, VALOR_MERCADORIA, TAXA_DE_DESCONTO) VALUES (1, '000001', 1234567.89, 2.5)",
                 "INSERT INTO CAD_FICHACLI (ID, CODIGO, MAIOR_FATURA, VALOR_DA_ULTIMA_COMPRA) VALUES (1, 'Z999', 0.1, NULL)",
                 "ALTER TABLE VEN_TBPRITE ADD PRECO_UNITARIO_NUM NUMERIC(15,4)",
                 "UPDATE VEN_TBPRITE SET PRECO_UNITARIO_NUM = 99",
                 "ALTER TABLE CAD_FICHACLI ALTER COLUMN MAIOR_FATURA TO MAIOR_FATURA_DBL",
                 "ALTER TABLE CAD_FICHACLI ADD MAIOR_FATURA_NUM NUMERIC(15,4)",
                 "UPDATE CAD_FICHACLI SET MAIOR_FATURA_NUM = MAIOR_FATURA_DBL"})
            antiga.execute(QString::fromLatin1(sql));
    }
    db::FbConnection nova(criaBase(dados(QStringLiteral("NOVA.FDB")), QStringLiteral("DBTOLM.sql")));

    quintor::TDM_Cupom& dm = inicia();
    ASSERT_TRUE(dm.conectado());
    EXPECT_TRUE(dm.falhas().isEmpty()) << dm.falhas().join(QLatin1Char('\n')).toStdString();
    for (const char* t : {"CAD_FICHACLI", "VEN_PEDIDOC", "VEN_PEDIDOG", "VEN_PEDIDOV", "VEN_PEDLOTE", "VEN_TABFRETE", "VEN_TBPRITE"}) {
        const QString tabela = QString::fromLatin1(t);
        // Names, types and places alike (OBSERVACAO_ITEM before NBM included).
        EXPECT_EQ(colunasDe(dm.IBCConnection(), tabela).join(QLatin1Char(',')).toStdString(),
                  colunasDe(nova, tabela).join(QLatin1Char(',')).toStdString())
            << t;
    }
    auto texto = [&](const char* sql) {
        auto r = dm.IBCConnection().select(QString::fromLatin1(sql));
        return r->next() ? r->value(0).toString() : QStringLiteral("<nenhuma linha>");
    };
    EXPECT_EQ(texto("SELECT CAST(PRECO_UNITARIO AS VARCHAR(20)) FROM VEN_TBPRITE"), QStringLiteral("12.9900"));
    EXPECT_EQ(texto("SELECT CAST(PRECO_TOTAL AS VARCHAR(20)) || ' ' || CAST(PRECO_UNITARIO AS VARCHAR(20)) FROM VEN_PEDIDOG"),
              QStringLiteral("19.4800 12.9900"));
    EXPECT_EQ(texto("SELECT CAST(VALOR_MERCADORIA AS VARCHAR(20)) FROM VEN_PEDIDOC"), QStringLiteral("1234567.8900"));
    EXPECT_EQ(texto("SELECT CAST(MAIOR_FATURA AS VARCHAR(20)) || ' ' || COALESCE(VALOR_DA_ULTIMA_COMPRA, -1) FROM CAD_FICHACLI"),
              QStringLiteral("0.1000 -1.0000"));
    // A rate stays a double.
    EXPECT_TRUE(colunasDe(dm.IBCConnection(), QStringLiteral("VEN_PEDIDOC")).filter(QStringLiteral("TAXA_DE_DESCONTO ")).value(0).startsWith(
        QStringLiteral("TAXA_DE_DESCONTO 27 0 0 ")));

    // The next start finds nothing to do: no new record format.
    const QString formato = texto("SELECT RDB$FORMAT FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'VEN_PEDIDOC'");
    finaliza();
    quintor::TDM_Cupom& outra = inicia();
    EXPECT_TRUE(outra.falhas().isEmpty()) << outra.falhas().join(QLatin1Char('\n')).toStdString();
    auto r = outra.IBCConnection().select(QStringLiteral("SELECT RDB$FORMAT FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'VEN_PEDIDOC'"));
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->value(0).toString(), formato);
}

// A value too large for NUMERIC(15,4) keeps its column a double, with its data, and is reported.
TEST_F(QuintorTest, ValorQueNaoCabeEmNumericMantemAColunaEAvisa)
{
    {
        db::FbConnection antiga(criaBase(dados(QStringLiteral("DBTOLM.FDB")), QStringLiteral("DBTOLM-antigo.sql")));
        antiga.execute(QStringLiteral("INSERT INTO VEN_PEDIDOV (ID, NUMERO_DO_PEDIDO, VALOR) VALUES (1, '000001', 1e20)"));
    }
    ui::ModalScript respostas;
    respostas.expect(QStringLiteral("Mensagens"), QStringLiteral("VEN_PEDIDOV.VALOR")).press(QStringLiteral("&Ok"));
    iniciaComScript(respostas);
    quintor::TDM_Cupom& dm = *m_dm;
    EXPECT_FALSE(respostas.hasSteps());
    ASSERT_EQ(dm.falhas().size(), 1) << dm.falhas().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(dm.falhas().at(0).startsWith(QStringLiteral("VEN_PEDIDOV.VALOR: ")));
    const QStringList colunas = colunasDe(dm.IBCConnection(), QStringLiteral("VEN_PEDIDOV"));
    EXPECT_EQ(colunas.filter(QStringLiteral("VALOR 27 0 0 ")).size(), 1) << colunas.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(colunas.filter(QStringLiteral("VALOR_DA_COMISSAO 16 -4 15 ")).size(), 1) << colunas.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(colunas.filter(QStringLiteral("_NUM ")).isEmpty());
    auto r = dm.IBCConnection().select(QStringLiteral("SELECT VALOR FROM VEN_PEDIDOV"));
    ASSERT_TRUE(r->next());
    EXPECT_DOUBLE_EQ(r->value(0).toDouble(), 1e20);
}

namespace {

// The columns of a table as "NOME tipo escala precisão", in their order.
QStringList ordemDe(db::Connection& conexao, const QString& tabela)
{
    QStringList lista = colunasDe(conexao, tabela);
    static const QRegularExpression posicao(QStringLiteral(" pos=\\d+"));
    for (QString& c : lista) {
        c.remove(posicao);
    }
    return lista;
}

QStringList tabelasDe(db::Connection& conexao)
{
    QStringList lista;
    auto r = conexao.select(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                           "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL ORDER BY 1"));
    while (r->next()) {
        lista << r->value(0).toString();
    }
    return lista;
}

} // namespace

// The order file and the head office's table files carry the columns by position, in the order of
// a new database. An older database brought up to date, and one that an earlier version had
// already upgraded (OBSERVACAO_ITEM appended after NBM, with a line in the table), end with every
// table's columns in a new database's order; the line keeps its values; the order-number generator
// is there before the first order.
TEST_F(QuintorTest, AtualizacaoDeixaTodaTabelaNaOrdemDeUmaBaseNova)
{
    const struct
    {
        const char* caso;
        bool atualizadaAntes;
    } casos[] = {{"esquema antigo", false}, {"atualizada por uma versão anterior", true}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        finaliza();
        QFile::remove(dados(QStringLiteral("DBTOLM.FDB")));
        QFile::remove(dados(QStringLiteral("NOVA.FDB")));
        // The one-shot scripts are emptied by each upgrade: put them back.
        for (const QString nome : {QStringLiteral("VEN_PEDLOTE.sql"), QStringLiteral("VEN_REG.sql")}) {
            QFile::remove(dados(nome));
            QFile::copy(qEnvironmentVariable("TOLM_SOURCE_DIR") + QStringLiteral("/resources/quintor/Dados/") + nome, dados(nome));
        }
        {
            db::FbConnection antiga(criaBase(dados(QStringLiteral("DBTOLM.FDB")), QStringLiteral("DBTOLM-antigo.sql")));
            if (caso.atualizadaAntes) {
                antiga.execute(QStringLiteral("ALTER TABLE VEN_PEDIDOG ADD OBSERVACAO_ITEM VARCHAR(100)"));
                antiga.execute(QStringLiteral("INSERT INTO VEN_PEDIDOG (ID, NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, NBM, OBSERVACAO_ITEM) "
                                              "VALUES (1, '000001', 1, '61091000', 'ENTREGAR JUNTO')"));
                // Earlier versions added the commercial observation as a binary blob, where the
                // order screen wrote its text in Windows-1252.
                antiga.execute(QStringLiteral("ALTER TABLE VEN_PEDIDOC ADD SELECAO VARCHAR(1)"));
                antiga.execute(QStringLiteral("ALTER TABLE VEN_PEDIDOC ADD OBSERVACAO_COMERCIAL BLOB(300)"));
                antiga.execute(QStringLiteral("INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO, OBSERVACAO_COMERCIAL) VALUES (1, '000001', :o)"),
                               {{QStringLiteral("o"), QByteArray("ENTREGAR \xC0 TARDE")}});
                antiga.execute(QStringLiteral("INSERT INTO VEN_PEDIDOC (ID, NUMERO_DO_PEDIDO) VALUES (2, '000002')"));
            }
        }
        db::FbConnection nova(criaBase(dados(QStringLiteral("NOVA.FDB")), QStringLiteral("DBTOLM.sql")));
        quintor::TDM_Cupom& dm = inicia();
        ASSERT_TRUE(dm.conectado());
        EXPECT_TRUE(dm.falhas().isEmpty()) << dm.falhas().join(QLatin1Char('\n')).toStdString();

        const QStringList tabelas = tabelasDe(nova);
        // Besides the record of the scripts the upgrade ran (VEN_PEDLOTE.sql, VEN_REG.sql).
        QStringList atualizada = tabelasDe(dm.IBCConnection());
        EXPECT_EQ(atualizada.removeAll(QStringLiteral("SCRIPTS_APLICADOS")), 1);
        EXPECT_EQ(atualizada, tabelas);
        // DBTOLM.sql's tables, the order screen's entry marks (VEN_PEDIDO_EDICAO) and the record of
        // the rows local customers took to head-office codes (CAD_DEST_ADOTADO) among them.
        EXPECT_EQ(tabelas.size(), 57);
        for (const QString& t : tabelas) {
            EXPECT_EQ(ordemDe(dm.IBCConnection(), t).join(QLatin1Char(',')).toStdString(),
                      ordemDe(nova, t).join(QLatin1Char(',')).toStdString())
                << t.toStdString();
        }
        // As DBTOLM.sql declares them: ..., CSOSN, OBSERVACAO_ITEM, NBM.
        const QStringList linhas = ordemDe(dm.IBCConnection(), QStringLiteral("VEN_PEDIDOG"));
        ASSERT_GE(linhas.size(), 3);
        EXPECT_TRUE(linhas.at(linhas.size() - 3).startsWith(QStringLiteral("CSOSN ")));
        EXPECT_TRUE(linhas.at(linhas.size() - 2).startsWith(QStringLiteral("OBSERVACAO_ITEM ")));
        EXPECT_TRUE(linhas.last().startsWith(QStringLiteral("NBM ")));
        if (caso.atualizadaAntes) {
            auto r = dm.IBCConnection().select(QStringLiteral("SELECT NBM, OBSERVACAO_ITEM FROM VEN_PEDIDOG WHERE ID = 1"));
            ASSERT_TRUE(r->next());
            EXPECT_EQ(r->value(0).toString(), QStringLiteral("61091000"));
            EXPECT_EQ(r->value(1).toString(), QStringLiteral("ENTREGAR JUNTO"));
            auto obs = dm.IBCConnection().select(QStringLiteral("SELECT OBSERVACAO_COMERCIAL FROM VEN_PEDIDOC ORDER BY ID"));
            ASSERT_TRUE(obs->next());
            EXPECT_EQ(obs->value(0), QVariant(QStringLiteral("ENTREGAR À TARDE")));
            ASSERT_TRUE(obs->next());
            EXPECT_TRUE(obs->value(0).isNull());
        }
        auto gerador = dm.IBCConnection().select(
            QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'GEN_VEN_PEDIDOC_NUMERO'"));
        ASSERT_TRUE(gerador->next());
        EXPECT_EQ(gerador->value(0).toInt(), 1);
    }
}

// Regression: the start re-typed VEN_PEDIDOD.OBSERVACAO at every start (a metadata change that,
// with several stations starting on one server database, failed now and then with a lock
// conflict), and the order-number generator was made only at the first new order. A DDL trigger
// records every statement of the kind the upgrade sends: a database that needs nothing gets none;
// a shorter OBSERVACAO is re-typed once; a missing generator is made at the start.
TEST_F(QuintorTest, AtualizacaoSoEnviaOQueABaseAindaPrecisa)
{
    inicia();
    exec(QStringLiteral("CREATE TABLE DDL_VISTO (TEXTO VARCHAR(200))"));
    exec(QStringLiteral("CREATE TRIGGER DDL_VISTO_T AFTER ANY DDL STATEMENT AS BEGIN "
                        "INSERT INTO DDL_VISTO VALUES (RDB$GET_CONTEXT('DDL_TRIGGER', 'EVENT_TYPE') || ' ' || "
                        "RDB$GET_CONTEXT('DDL_TRIGGER', 'OBJECT_TYPE') || ' ' || RDB$GET_CONTEXT('DDL_TRIGGER', 'OBJECT_NAME')); END"));
    auto vistos = [this] {
        QStringList l;
        auto r = m_dm->IBCConnection().select(QStringLiteral("SELECT TEXTO FROM DDL_VISTO"));
        while (r->next()) {
            l << r->value(0).toString();
        }
        return l;
    };
    const struct
    {
        const char* caso;
        QStringList preparo;
        QStringList esperado;
    } casos[] = {
        {"base em dia", {}, {}},
        {"OBSERVACAO de 50",
         {QStringLiteral("ALTER TABLE VEN_PEDIDOD DROP OBSERVACAO"), QStringLiteral("ALTER TABLE VEN_PEDIDOD ADD OBSERVACAO VARCHAR(50)")},
         {QStringLiteral("ALTER TABLE VEN_PEDIDOD")}},
        {"sem o gerador de números", {QStringLiteral("DROP SEQUENCE GEN_VEN_PEDIDOC_NUMERO")},
         {QStringLiteral("CREATE SEQUENCE GEN_VEN_PEDIDOC_NUMERO")}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        for (const QString& sql : caso.preparo) {
            exec(sql);
        }
        exec(QStringLiteral("DELETE FROM DDL_VISTO"));
        finaliza();
        quintor::TDM_Cupom& dm = inicia();
        ASSERT_TRUE(dm.conectado());
        EXPECT_TRUE(dm.falhas().isEmpty()) << dm.falhas().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(vistos().join(QLatin1Char(',')).toStdString(), caso.esperado.join(QLatin1Char(',')).toStdString());
    }
    db::Query d(m_dm->IBCConnection(), QStringLiteral("SELECT OBSERVACAO FROM VEN_PEDIDOD WHERE (1=2)"));
    d.open();
    EXPECT_EQ(d.field(0).size(), 100);
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'GEN_VEN_PEDIDOC_NUMERO'")).toInt(), 1);
}

// A settings file that is not one is reported as such, naming the file and the line, and nothing
// is connected (before, every key took its default and the start reported the server refusing the
// user or password). A file whose lines are whole but whose database cannot be reached names the
// database and the server that failed.
TEST_F(QuintorTest, ArquivoDeConfiguracaoIlegivelOuCortado)
{
    QByteArray aleatorio;
    quint32 semente = 12345;
    for (int i = 0; i < 600; ++i) {
        semente = semente * 1103515245u + 12345u;
        aleatorio.append(char((semente >> 16) & 0xFF));
    }
    const struct
    {
        const char* caso;
        QByteArray conteudo;
        const char* esperado;
    } casos[] = {
        {"bytes aleatórios", aleatorio, "Não foi possível ler o arquivo de configuração"},
        {"gravado em UTF-16", QByteArray("\xFF\xFE[\0D\0A\0D\0O\0S\0]\0", 16), "o arquivo foi gravado em UTF-16"},
        // Lines of text are read as they are (a key without "=" is skipped): the failure names the
        // database and the server that were tried.
        {"cortado numa seção", QByteArray("[DADOS]\r\nServer=\r\nDatabase=/nao/existe/DBTOLM.FDB\r\n[DAD"),
         "Banco de Dados: /nao/existe/DBTOLM.FDB"},
        {"cortado numa chave", QByteArray("[DADOS]\r\nServer=\r\nDatabase=/nao/existe/DBTOLM.FDB\r\nServ"),
         "Banco de Dados: /nao/existe/DBTOLM.FDB"},
        {"cortado num valor", QByteArray("[DADOS]\r\nServer=\r\nDatabase=/nao/existe/DBTO"), "Banco de Dados: /nao/existe/DBTO"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        finaliza();
        {
            QFile f(pasta() + QStringLiteral("/Quintor.ini"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(caso.conteudo);
        }
        ui::ModalRunner::clearRecords();
        ui::ModalScript script;
        script.expect(QStringLiteral("Mensagens"), QString::fromUtf8(caso.esperado)).press(QStringLiteral("&Ok"));
        iniciaComScript(script);
        EXPECT_FALSE(m_dm->conectado());
        EXPECT_FALSE(script.hasSteps());
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(QLatin1Char('\n')).toStdString();
        ASSERT_FALSE(ui::ModalRunner::records().isEmpty());
        const QString texto = ui::ModalRunner::records().last().text;
        EXPECT_TRUE(texto.contains(pasta() + QStringLiteral("/Quintor.ini"))) << texto.toStdString();
        EXPECT_FALSE(texto.contains(QStringLiteral("recusou o usuário ou a senha"))) << texto.toStdString();
    }
}

// Settings files as users keep them start the program: a UTF-8 mark, CR LF ends, blanks around
// "=", blank lines of spaces, comments with ";" and "#", Windows-1252 accents, a key without "=",
// a Ctrl+Z after the last line. None is refused as unreadable.
TEST_F(QuintorTest, ArquivoDeConfiguracaoComoOsUsuariosOTemAbre)
{
    const QString senha = servidor() ? qEnvironmentVariable("TOLM_FB_PASSWORD") : QStringLiteral("quillbent");
    QByteArray conteudo("\xEF\xBB\xBF; Configura\xE7\xE3o da esta\xE7\xE3o\r\n"
                        "  \r\n"
                        "[DADOS]   ; base local\r\n"
                        "# caminho relativo \xE0 pasta do programa\r\n"
                        "Database = Dados/DBTOLM.FDB\r\n"
                        "\tUsername\t=\tSYSDBA\r\n"
                        "Password=");
    conteudo += senha.toLatin1() + "\r\nServer=" + qEnvironmentVariable("TOLM_FB_SERVER").toLatin1()
        + "\r\nExtrator=/bin/sh\r\nChaveAntigaSemValor\r\n \t \r\n[EMAIL]\r\nFromName=Jos\xE9 Ara\xFAjo\r\n\x1A";
    {
        QFile f(pasta() + QStringLiteral("/Quintor.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
    }
    quintor::TDM_Cupom& dm = inicia();
    EXPECT_TRUE(dm.conectado());
    EXPECT_TRUE(dm.falhas().isEmpty()) << dm.falhas().join(QLatin1Char('\n')).toStdString();
}

// Quintor.ini saved in UTF-8 (with or without the mark) or in Windows-1252 naming a database
// whose path has accents and blanks: the start opens that database, never a new one under a
// garbled name.
TEST_F(QuintorTest, BancoComAcentosNoArquivoDeConfiguracaoEmQualquerCodificacao)
{
    inicia();
    exec(QStringLiteral("INSERT INTO CAD_AREA (CODIGO_DA_AREA, DESCRICAO_DA_AREA) VALUES ('77', 'BASE DO ZE')"));
    finaliza();
    const QString nome = QStringLiteral("Base do Zé Ação.FDB");
    ASSERT_TRUE(QFile::rename(dados(QStringLiteral("DBTOLM.FDB")), dados(nome)));
    const QString senha = servidor() ? qEnvironmentVariable("TOLM_FB_PASSWORD") : QStringLiteral("quillbent");
    const QByteArray resto = "\r\nUsername=SYSDBA\r\nPassword=" + senha.toLatin1() + "\r\nServer="
        + qEnvironmentVariable("TOLM_FB_SERVER").toLatin1() + "\r\nExtrator=/bin/sh\r\n";
    const struct
    {
        const char* caso;
        QByteArray conteudo;
    } casos[] = {
        {"UTF-8 sem marca", "[DADOS]\r\nDatabase=Dados/Base do Z\xC3\xA9 A\xC3\xA7\xC3\xA3o.FDB" + resto},
        {"UTF-8 com marca", "\xEF\xBB\xBF[DADOS]\r\nDatabase=Dados/Base do Z\xC3\xA9 A\xC3\xA7\xC3\xA3o.FDB" + resto},
        {"Windows-1252", "[DADOS]\r\nDatabase=Dados/Base do Z\xE9 A\xE7\xE3o.FDB" + resto},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        {
            QFile f(pasta() + QStringLiteral("/Quintor.ini"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.conteudo);
        }
        quintor::TDM_Cupom& dm = inicia();
        ASSERT_TRUE(dm.conectado());
        EXPECT_TRUE(dm.falhas().isEmpty()) << dm.falhas().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(escalar(QStringLiteral("SELECT DESCRICAO_DA_AREA FROM CAD_AREA WHERE CODIGO_DA_AREA = '77'")).toString(),
                  QStringLiteral("BASE DO ZE"));
        finaliza();
        QStringList bases = QDir(pasta() + QStringLiteral("/Dados")).entryList({QStringLiteral("*.FDB")}, QDir::Files, QDir::Name);
        bases.removeAll(QStringLiteral("DBTOLM.FDB"));
        EXPECT_EQ(bases, QStringList{nome});
    }
}

namespace {

// The clock of a test in which another station holds the upgrade's turn: each pause of the start-up
// is recorded, and the other station ends its turn at the pause numbered `soltaNa` (never when 0).
class RelogioDaOutraEstacao : public os::Clock::Source
{
public:
    RelogioDaOutraEstacao(quintor::VezDeAtualizar& outra, int soltaNa) : m_outra(outra), m_soltaNa(soltaNa)
    {
        m_anterior = os::Clock::install(this);
    }
    ~RelogioDaOutraEstacao() override { os::Clock::install(m_anterior); }
    QDateTime now() override { return QDateTime(QDate(2024, 3, 15), QTime(10, 30)); }
    void wait(int ms, bool) override
    {
        m_pausas.append(ms);
        if (m_pausas.size() == m_soltaNa) {
            m_outra.libera();
        }
    }
    QList<int> m_pausas;

private:
    quintor::VezDeAtualizar& m_outra;
    int m_soltaNa;
    os::Clock::Source* m_anterior = nullptr;
};

} // namespace

// Regression: stations starting together on an older database ran the upgrade at once, each
// converting the same money columns (a copy, the values, a rename, the place) and adding the same
// columns; the tables were left half converted (VEN_PEDIDOG ending with PRECO_TOTAL_NUM and
// VALOR_DO_ICMS_NUM beside the doubles) and the server once stopped the database with an internal
// consistency check. A station now waits while another holds the upgrade's turn, saying so, and
// upgrades after it; the turn leaves nothing in the database.
TEST_F(QuintorTest, AtualizacaoEsperaAVezDeOutraEstacao)
{
    const struct
    {
        const char* caso;
        int soltaNa;
        bool conecta;
        int pausas;
    } casos[] = {{"a outra estação termina na terceira pausa", 3, true, 3}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        finaliza();
        m_aguarde = AguardeVisto();
        QFile::remove(dados(QStringLiteral("DBTOLM.FDB")));
        for (const QString nome : {QStringLiteral("VEN_PEDLOTE.sql"), QStringLiteral("VEN_REG.sql")}) {
            QFile::remove(dados(nome));
            QFile::copy(qEnvironmentVariable("TOLM_SOURCE_DIR") + QStringLiteral("/resources/quintor/Dados/") + nome, dados(nome));
        }
        const db::FbConnection::Settings ajustes = criaBase(dados(QStringLiteral("DBTOLM.FDB")), QStringLiteral("DBTOLM-antigo.sql"));
        quintor::VezDeAtualizar vezDaOutra(ajustes);
        ASSERT_EQ(vezDaOutra.tenta(), quintor::VezDeAtualizar::Resultado::Tomada);
        db::FbConnection outra(ajustes);
        ui::ModalRunner::clearRecords();
        ui::ModalScript script;
        if (!caso.conecta) {
            script.expect(QStringLiteral("Mensagens"), QStringLiteral("Outra estação está atualizando a Base de Dados")).press(QStringLiteral("&Ok"));
        }
        {
            RelogioDaOutraEstacao relogio(vezDaOutra, caso.soltaNa);
            iniciaComScript(script);
            // Then the one-shot scripts' own pauses of 4000 ms.
            EXPECT_EQ(relogio.m_pausas.mid(0, caso.pausas + 1), QList<int>(caso.pausas, 250) << 4000);
        }
        EXPECT_EQ(m_dm->conectado(), caso.conecta);
        EXPECT_FALSE(script.hasSteps());
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(m_aguarde.mensagens.value(0), QStringLiteral("Aguardando a atualização da Base de Dados por outra estação"));
        vezDaOutra.libera();
        auto conta = [&](const char* sql) {
            auto r = outra.select(QString::fromLatin1(sql));
            return r->next() ? r->value(0).toInt() : -1;
        };
        // Upgraded after the other station's turn, or left untouched.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'CAD_DESTINFO' "
                        "AND RDB$FIELD_NAME = 'CGC_CPF_PAI_SOCIO'"),
                  caso.conecta ? 1 : 0);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'VEN_PEDIDOG' "
                        "AND RDB$FIELD_NAME LIKE '%\\_NUM' ESCAPE '\\'"),
                  0);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'QUINTOR_ATUALIZANDO'"), 0);
        // The turn leaves no row behind.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM CAD_SYSTABLE"), 0);
        if (caso.conecta) {
            EXPECT_TRUE(m_dm->falhas().isEmpty()) << m_dm->falhas().join(QLatin1Char('\n')).toStdString();
            const QStringList linhas = colunasDe(m_dm->IBCConnection(), QStringLiteral("VEN_PEDIDOG"));
            ASSERT_GE(linhas.size(), 2);
            EXPECT_TRUE(linhas.at(linhas.size() - 2).startsWith(QStringLiteral("OBSERVACAO_ITEM ")));
            EXPECT_TRUE(linhas.last().startsWith(QStringLiteral("NBM ")));
        }
    }
}
