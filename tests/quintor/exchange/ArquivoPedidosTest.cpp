// The order file for the head office, byte for byte, on a real Firebird database. The expected
// lines are built here from the column table of Dados/DBTOLM-colunas.md (widths and types) and
// values written out by hand.

#include "../core/QuintorFixture.h"

#include "platform/archive/ArquivoInteiro.h"
#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"
#include "platform/db/FbScript.h"
#include "quintor/exchange/ArquivoPedidos.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

using namespace quintor;
using quintortest::QuintorTest;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }

struct Coluna
{
    QString nome;
    QString tipo;
    int largura = 0;
};

// The export columns of a table as the layout document lists them (ID left out).
QList<Coluna> leiaute(const QString& tabela)
{
    QFile f(qEnvironmentVariable("TOLM_SOURCE_DIR") + QStringLiteral("/resources/quintor/Dados/DBTOLM-colunas.md"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    QList<Coluna> colunas;
    int i = linhas.indexOf(QStringLiteral("### ") + tabela);
    EXPECT_GE(i, 0) << tabela.toStdString();
    int largura = -1;
    for (++i; i < linhas.size() && !linhas.at(i).startsWith(QLatin1String("### ")); ++i) {
        const QString l = linhas.at(i).trimmed();
        if (!l.startsWith(QLatin1Char('|'))) {
            continue;
        }
        QStringList celulas = l.split(QLatin1Char('|'));
        for (QString& c : celulas) {
            c = c.trimmed();
        }
        if (celulas.contains(QStringLiteral("export width"))) {
            largura = int(celulas.indexOf(QStringLiteral("export width")));
            continue;
        }
        if (largura < 0 || celulas.value(1).startsWith(QLatin1String("---")) || celulas.value(2) == QLatin1String("ID")) {
            continue;
        }
        colunas.append({celulas.value(2), celulas.value(3), celulas.value(largura).toInt()});
    }
    return colunas;
}

// One record: the type, then every column of the layout; a column named in `valores` takes the
// given text padded to its width (texts) or as given (numbers), the others their null form.
QByteArray registro(char tipo, const QString& tabela, const QMap<QString, QString>& valores,
                    const QMap<QString, int>& larguras = {})
{
    QByteArray linha(1, tipo);
    for (const Coluna& c : leiaute(tabela)) {
        const int largura = larguras.value(c.nome, c.largura);
        const bool texto = c.tipo.startsWith(QLatin1String("VARCHAR")) || c.tipo.startsWith(QLatin1String("BLOB"));
        QString campo;
        if (valores.contains(c.nome)) {
            campo = texto ? valores.value(c.nome).leftJustified(largura, QLatin1Char(' ')) : valores.value(c.nome);
        } else if (texto) {
            campo = QString(largura, QLatin1Char(' '));
        } else if (c.tipo.startsWith(QLatin1String("INTEGER")) || c.tipo.startsWith(QLatin1String("SMALLINT"))) {
            campo = QStringLiteral("0000000000");
        } else if (c.tipo.startsWith(QLatin1String("DATE"))) {
            campo = QStringLiteral("00000000");
        } else {
            campo = QStringLiteral("00000000.00");
        }
        EXPECT_EQ(campo.size(), largura) << c.nome.toStdString();
        linha += campo.toLatin1();
    }
    return linha + "\r\n";
}

class ArquivoPedidosTest : public QuintorTest
{
protected:
    void SetUp() override
    {
        QuintorTest::SetUp();
        // Orders made column by column for the layout, not finished orders: their lines and totals
        // are the layout's cases.
        m_pedidosIsentos << QStringLiteral("000001") << QStringLiteral("000002") << QStringLiteral("000003");
        inicia();
        dadosBasicos();
        exec(u("INSERT INTO CAD_DESTINAT (CODIGO, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, CIDADE, UF, CGC, DATA_CADASTRO, KM_FRETE) "
               "VALUES ('Z999', 'João', 'JOÃO', 'SÃO JOSÉ', 'SC', '12.345.678/0001-90', '2024-03-05', 12)"));
        exec(u("INSERT INTO CAD_DESTINAT (CODIGO, RAZAO_SOCIAL) VALUES ('Z998', 'OUTRO')"));
        exec(u("INSERT INTO CAD_DESTINFO (CODIGO, REFERENCIA_BANCARIA) VALUES ('Z999', 'Banco Ação')"));
        pedido("000002", "Z999", "1234.5", "0.005", "0.015");
        pedido("000001", "Z999", "NULL", "0", "0");
        pedido("000003", "Z998", "10", "10", "0");
        exec(u("UPDATE VEN_PEDIDOC SET OBSERVACAO_COMERCIAL = :o WHERE NUMERO_DO_PEDIDO = '000002'"),
             {{u("o"), u("Entregar à tarde\r\nportão azul")}});
        exec(u("INSERT INTO VEN_PEDIDOG (NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, QUANTIDADE, PRECO_UNITARIO) "
               "VALUES ('000002', 2, '0000020000', 'TECIDO LINHÃO', 2.5, 12.99)"));
        exec(u("INSERT INTO VEN_PEDIDOG (NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, QUANTIDADE, PRECO_UNITARIO) "
               "VALUES ('000002', 1, '0000010000', 'CAMISA', 3, 39.9)"));
        exec(u("INSERT INTO VEN_PEDIDOV (NUMERO_DO_PEDIDO, SEQUENCIA, NUMERO_DE_DIAS, DATA, VALOR, FORMA_DE_PAGAMENTO, CPF) "
               "VALUES ('000002', '02', 60, '2024-05-04', 617.25, 'CH', '12.345.678/0001-90')"));
        exec(u("INSERT INTO VEN_PEDIDOV (NUMERO_DO_PEDIDO, SEQUENCIA, NUMERO_DE_DIAS, DATA, VALOR, FORMA_DE_PAGAMENTO, CPF) "
               "VALUES ('000002', '01', 30, '2024-04-04', 617.25, 'CH', '123.456.789-01')"));
        exec(u("INSERT INTO VEN_PEDIDOD (NUMERO_DO_PEDIDO, SEQUENCIA, OBSERVACAO) VALUES ('000002', '1', 'Lote único')"));
        exec(u("INSERT INTO VEN_PEDLOTE (NUMERO_DO_PEDIDO, MES, NOME_MES, VALOR_MES, NUMERO_DE_PARCELAS) "
               "VALUES ('000002', '04', 'ABRIL', 1234.5, 2)"));
    }

    void pedido(const char* numero, const char* cliente, const char* nota, const char* mercadoria, const char* desconto)
    {
        exec(u("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CODIGO_DA_EMPRESA, DATA_DE_EMISSAO, CODIGO, RAZAO_SOCIAL, "
               "SITUACAO_DO_PEDIDO, VALOR_NOTA_FISCAL, VALOR_MERCADORIA, VALOR_DESCONTO, DATA_INCLUSAO) "
               "VALUES ('%1', '0001', '2024-03-05', '%2', 'João', 'ABERTO', %3, %4, %5, '2024-03-05')")
                 .arg(QLatin1String(numero), QLatin1String(cliente), QLatin1String(nota), QLatin1String(mercadoria),
                      QLatin1String(desconto)));
    }

    QByteArray gera(const QStringList& pedidos)
    {
        return CodificadorPedidos(m_dm->IBCConnection()).gera(pedidos);
    }
};

const QMap<QString, QString> clienteZ999 = {
    {u("CODIGO"), u("Z999")},
    {u("RAZAO_SOCIAL"), u("Joao")},
    {u("NOME_FANTASIA_EMITDEST"), u("JOAO")},
    {u("CIDADE"), u("SAO JOSE")},
    {u("UF"), u("SC")},
    {u("CGC"), u("12.345.678/0001-90")},
    {u("DATA_CADASTRO"), u("05032024")},
    {u("KM_FRETE"), u("0000000012")},
};

TEST_F(ArquivoPedidosTest, ArquivoByteAByteComAcentosNulosValoresEDoisPedidosDoMesmoCliente)
{
    const QByteArray bytes = gera({u("000002"), u("000001")});

    QByteArray esperado;
    // One "0" and one "1" line per ticked order: the same customer twice.
    esperado += registro('0', u("CAD_DESTINAT"), clienteZ999);
    esperado += registro('0', u("CAD_DESTINAT"), clienteZ999);
    const QMap<QString, QString> info = {{u("CODIGO"), u("Z999")}, {u("REFERENCIA_BANCARIA"), u("Banco Acao")}};
    esperado += registro('1', u("CAD_DESTINFO"), info);
    esperado += registro('1', u("CAD_DESTINFO"), info);
    const QMap<QString, QString> cab = {{u("CODIGO_DA_EMPRESA"), u("0001")}, {u("DATA_DE_EMISSAO"), u("05032024")},
                                        {u("CODIGO"), u("Z999")}, {u("RAZAO_SOCIAL"), u("Joao")},
                                        {u("SITUACAO_DO_PEDIDO"), u("ABERTO")}, {u("DATA_INCLUSAO"), u("05032024")}};
    QMap<QString, QString> cab1 = cab;
    cab1[u("NUMERO_DO_PEDIDO")] = u("000001");
    cab1[u("VALOR_NOTA_FISCAL")] = u("00000000.00");   // null
    esperado += registro('2', u("VEN_PEDIDOC"), cab1);
    QMap<QString, QString> cab2 = cab;
    cab2[u("NUMERO_DO_PEDIDO")] = u("000002");
    cab2[u("VALOR_NOTA_FISCAL")] = u("00001234.50");
    cab2[u("VALOR_MERCADORIA")] = u("00000000.00");   // 0.005: the half cent to the even cent
    cab2[u("VALOR_DESCONTO")] = u("00000000.02");     // 0.015
    cab2[u("OBSERVACAO_COMERCIAL")] = u("Entregar a tarde  portao azul");
    esperado += registro('2', u("VEN_PEDIDOC"), cab2);
    // Lines by line number, whatever the order they were stored in.
    esperado += registro('3', u("VEN_PEDIDOG"), {{u("NUMERO_DO_PEDIDO"), u("000002")}, {u("ITEM_DO_PEDIDO"), u("0000000001")},
                                                  {u("CODIGO_DO_ITEM"), u("0000010000")}, {u("DESCRICAO_DO_ITEM"), u("CAMISA")},
                                                  {u("QUANTIDADE"), u("00000003.00")}, {u("PRECO_UNITARIO"), u("00000039.90")}});
    esperado += registro('3', u("VEN_PEDIDOG"), {{u("NUMERO_DO_PEDIDO"), u("000002")}, {u("ITEM_DO_PEDIDO"), u("0000000002")},
                                                  {u("CODIGO_DO_ITEM"), u("0000020000")}, {u("DESCRICAO_DO_ITEM"), u("TECIDO LINHAO")},
                                                  {u("QUANTIDADE"), u("00000002.50")}, {u("PRECO_UNITARIO"), u("00000012.99")}});
    // The instalments' CPF keeps the head office's 14 characters: a formatted CNPJ goes as digits.
    const QMap<QString, int> cpf14 = {{u("CPF"), 14}};
    esperado += registro('4', u("VEN_PEDIDOV"), {{u("NUMERO_DO_PEDIDO"), u("000002")}, {u("SEQUENCIA"), u("01")},
                                                  {u("NUMERO_DE_DIAS"), u("0000000030")}, {u("DATA"), u("04042024")},
                                                  {u("VALOR"), u("00000617.25")}, {u("FORMA_DE_PAGAMENTO"), u("CH")},
                                                  {u("CPF"), u("123.456.789-01")}}, cpf14);
    esperado += registro('4', u("VEN_PEDIDOV"), {{u("NUMERO_DO_PEDIDO"), u("000002")}, {u("SEQUENCIA"), u("02")},
                                                  {u("NUMERO_DE_DIAS"), u("0000000060")}, {u("DATA"), u("04052024")},
                                                  {u("VALOR"), u("00000617.25")}, {u("FORMA_DE_PAGAMENTO"), u("CH")},
                                                  {u("CPF"), u("12345678000190")}}, cpf14);
    esperado += registro('5', u("VEN_PEDIDOD"), {{u("NUMERO_DO_PEDIDO"), u("000002")}, {u("SEQUENCIA"), u("1")},
                                                  {u("OBSERVACAO"), u("Lote unico")}});
    esperado += registro('6', u("VEN_PEDLOTE"), {{u("NUMERO_DO_PEDIDO"), u("000002")}, {u("MES"), u("04")},
                                                  {u("NOME_MES"), u("ABRIL")}, {u("VALOR_MES"), u("00001234.50")},
                                                  {u("NUMERO_DE_PARCELAS"), u("0000000002")}});

    const QList<QByteArray> linhasObtidas = bytes.split('\n');
    const QList<QByteArray> linhasEsperadas = esperado.split('\n');
    ASSERT_EQ(linhasObtidas.size(), linhasEsperadas.size());
    for (int i = 0; i < linhasObtidas.size(); ++i) {
        EXPECT_EQ(linhasObtidas.at(i), linhasEsperadas.at(i)) << "linha " << i + 1;
    }
    EXPECT_EQ(bytes, esperado);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
}

TEST_F(ArquivoPedidosTest, LinhaDoCabecalhoTemOTamanhoDoLeiaute)
{
    const QByteArray bytes = gera({u("000003")});
    for (const QByteArray& linha : bytes.split('\n')) {
        if (linha.startsWith('2')) {
            EXPECT_EQ(linha.size(), 1872 + 1);   // record length plus the CR
        }
    }
}

TEST_F(ArquivoPedidosTest, ValoresForaDoLeiauteRecusamAGeracao)
{
    const struct
    {
        const char* sql;
        const char* trecho;
    } casos[] = {
        {"UPDATE VEN_PEDIDOC SET VALOR_NOTA_FISCAL = -1 WHERE NUMERO_DO_PEDIDO = '000003'", "pedido 000003, tabela VEN_PEDIDOC, coluna VALOR_NOTA_FISCAL"},
        {"UPDATE VEN_PEDIDOC SET VALOR_NOTA_FISCAL = 100000000 WHERE NUMERO_DO_PEDIDO = '000003'", "coluna VALOR_NOTA_FISCAL: valor acima de 99999999.99"},
        {"UPDATE VEN_PEDIDOC SET VALOR_NOTA_FISCAL = 99999999.995 WHERE NUMERO_DO_PEDIDO = '000003'", "valor acima de 99999999.99"},
        {"UPDATE CAD_DESTINAT SET KM_FRETE = -3 WHERE CODIGO = 'Z998'", "tabela CAD_DESTINAT, coluna KM_FRETE: número negativo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        exec(u("UPDATE VEN_PEDIDOC SET VALOR_NOTA_FISCAL = 10 WHERE NUMERO_DO_PEDIDO = '000003'"));
        exec(u("UPDATE CAD_DESTINAT SET KM_FRETE = NULL WHERE CODIGO = 'Z998'"));
        exec(u(c.sql));
        try {
            gera({u("000003")});
            ADD_FAILURE() << "gerou";
        } catch (const RecusaArquivoPedidos& e) {
            EXPECT_TRUE(e.message().startsWith(u("O arquivo não pode ser gerado"))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(u(c.trecho))) << e.message().toStdString();
        }
    }
    // The amount just under the limit still fits.
    exec(u("UPDATE VEN_PEDIDOC SET VALOR_NOTA_FISCAL = 99999999.99 WHERE NUMERO_DO_PEDIDO = '000003'"));
    exec(u("UPDATE CAD_DESTINAT SET KM_FRETE = NULL WHERE CODIGO = 'Z998'"));
    EXPECT_TRUE(gera({u("000003")}).contains("99999999.99"));
}

TEST_F(ArquivoPedidosTest, MemoAlemDe300CaracteresRecusa)
{
    exec(u("UPDATE VEN_PEDIDOC SET OBSERVACAO_COMERCIAL = :o WHERE NUMERO_DO_PEDIDO = '000003'"), {{u("o"), QString(301, QLatin1Char('x'))}});
    EXPECT_THROW(gera({u("000003")}), RecusaArquivoPedidos);
    exec(u("UPDATE VEN_PEDIDOC SET OBSERVACAO_COMERCIAL = :o WHERE NUMERO_DO_PEDIDO = '000003'"), {{u("o"), QString(300, QLatin1Char('x'))}});
    EXPECT_NO_THROW(gera({u("000003")}));
}

TEST_F(ArquivoPedidosTest, NenhumPedidoNaoGeraArquivo)
{
    const QString enviar = pasta() + u("/Enviar");
    try {
        GravaArquivoPedidos(m_dm->IBCConnection(), {}, enviar, u("0001"), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        ADD_FAILURE();
    } catch (const RecusaArquivoPedidos& e) {
        EXPECT_TRUE(e.message().startsWith(u("O arquivo não pode ser gerado")));
    }
    EXPECT_TRUE(QDir(enviar).entryList(QDir::Files).isEmpty());
}

TEST_F(ArquivoPedidosTest, GravaComONomeDoRepresentanteEDataHora)
{
    const QString enviar = pasta() + u("/Enviar");
    const QString arquivo = GravaArquivoPedidos(m_dm->IBCConnection(), {u("000003")}, enviar, u("0001"),
                                                QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(arquivo, enviar + u("/PCTNS0001.050324.140709.txt"));
    EXPECT_EQ(QDir(enviar).entryList(QDir::Files), QStringList{u("PCTNS0001.050324.140709.txt")});
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), gera({u("000003")}));
}

TEST_F(ArquivoPedidosTest, FonteQueFalhaNoMeioNaoDeixaArquivo)
{
    const QString enviar = pasta() + u("/Enviar");
    exec(u("DROP TABLE VEN_PEDLOTE"));
    EXPECT_THROW(GravaArquivoPedidos(m_dm->IBCConnection(), {u("000002")}, enviar, u("0001"),
                                     QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))),
                 db::DbError);
    EXPECT_TRUE(QDir(enviar).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ArquivoPedidosTest, RepresentanteQueNaoEhCodigoSimplesNaoViraNomeDeArquivo)
{
    const QString enviar = pasta() + u("/Enviar");
    for (const char* rep : {"../x", "a/b", "", "00 1", "ç1"}) {
        EXPECT_THROW(GravaArquivoPedidos(m_dm->IBCConnection(), {u("000003")}, enviar, u(rep), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))),
                     RecusaArquivoPedidos) << rep;
    }
    EXPECT_FALSE(QDir(enviar).exists() && !QDir(enviar).entryList(QDir::Files).isEmpty());
}


// An order exported from a database brought up from the older schema and from a new one: the same
// bytes. The line record ends with the line's observation (100 characters) and then NBM (20), as
// DBTOLM.sql declares them; an upgraded database used to swap the two.
class BaseAtualizadaTest : public QuintorTest
{
protected:
    QByteArray exporta()
    {
        exec(u("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CODIGO_DA_EMPRESA, DATA_DE_EMISSAO, CODIGO, SITUACAO_DO_PEDIDO, "
               "VALOR_MERCADORIA, VALOR_NOTA_FISCAL, DATA_INCLUSAO) VALUES ('000001', '0001', '2024-03-05', 'Z999', 'ABERTO', 79.8, 79.8, '2024-03-05')"));
        exec(u("INSERT INTO VEN_PEDIDOG (NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, QUANTIDADE, PRECO_UNITARIO, "
               "PRECO_TOTAL, NBM, OBSERVACAO_ITEM) VALUES ('000001', 1, '0000010000', 2, 39.9, 79.8, '61091000', 'ENTREGAR JUNTO')"));
        return CodificadorPedidos(m_dm->IBCConnection()).gera({u("000001")});
    }
};

TEST_F(BaseAtualizadaTest, PedidoDeBaseAtualizadaEDeBaseNovaDaOsMesmosBytes)
{
    {
        db::FbConnection::CreateOptions opcoes;
        opcoes.database = dados(u("DBTOLM.FDB"));
        opcoes.server = qEnvironmentVariable("TOLM_FB_SERVER");
        opcoes.lines = {u("USER 'SYSDBA'"), u("PASSWORD '%1'").arg(qEnvironmentVariable("TOLM_FB_PASSWORD")), u("PAGE_SIZE 8192"),
                        u("DEFAULT CHARACTER SET WIN1252")};
        db::FbConnection::createDatabase(opcoes);
        db::FbConnection::Settings ajustes;
        ajustes.database = opcoes.database;
        ajustes.server = opcoes.server;
        ajustes.password = qEnvironmentVariable("TOLM_FB_PASSWORD");
        db::FbConnection antiga(ajustes);
        ASSERT_EQ(db::FbScript::fromFile(qEnvironmentVariable("TOLM_SOURCE_DIR") + u("/resources/quintor/Dados/DBTOLM-antigo.sql"))
                      .run(antiga),
                  0);
    }
    inicia();
    ASSERT_TRUE(m_dm->conectado());
    const QByteArray atualizada = exporta();
    finaliza();
    QFile::remove(dados(u("DBTOLM.FDB")));
    inicia();
    const QByteArray nova = exporta();

    EXPECT_EQ(atualizada, nova);
    const QList<QByteArray> linhas = nova.split('\n');
    QByteArray linhaItem;
    for (const QByteArray& l : linhas) {
        if (l.startsWith('3')) {
            linhaItem = l;
        }
    }
    const QByteArray fim = u("ENTREGAR JUNTO").leftJustified(100, QLatin1Char(' ')).toLatin1()
                           + u("61091000").leftJustified(20, QLatin1Char(' ')).toLatin1() + "\r";
    EXPECT_TRUE(linhaItem.endsWith(fim)) << linhaItem.right(130).constData();
    EXPECT_EQ(linhaItem.size(), 903 + 1);   // the record and its CR
}

} // namespace
