/*
 * Checks the export of one invoiced sale by ExportaNFEPedido into six table files named after
 * company and generated note, reading each back through a separate reader process so the files are
 * checked as another program sees them. The fixture seeds sale 900001 with its items, instalments
 * and customer, and builds the templates under a mapped drive. The export works on numbered OF_0*
 * copies of those templates, and none of them may remain afterwards. Other tests cover failures
 * that leave the folder as it was, a second export replacing the first, a copy number already
 * taken, the period listing, and adding missing columns to an older billing schema.
 */
#include "../core/QuintorFixture.h"

#include "quintor/core/ColunasFaturamento.h"
#include "quintor/core/TDados.h"
#include "quintor/core/TSys.h"
#include "quintor/exchange/uExportaNFE.h"

#include "kit/ExportacaoNFe.h"
#include "platform/db/FbConnection.h"
#include "platform/os/Paths.h"
#include "platform/paradox/Paradox.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

const QStringList RESULTADOS = {u"C.DB"_s, u"C.MB"_s, u"I.DB"_s, u"I.MB"_s, u"V.DB"_s, u"D.DB"_s};

// Invoiced sale 900001 of company 0001 (note 000901) with two items and two instalments, its
// customer Z990, and the firm's templates in drive X's Sistemas/Vendas.
class ExportaNFEPedidoTest : public quintortest::QuintorTest
{
protected:
    void SetUp() override
    {
        QuintorTest::SetUp();
        inicia();
        dadosBasicos();
        quintor::Sys().Cod_Empresa = u"0001"_s;
        // Mapped before the templates are built, so that they land under the mapped drive.
        os::setDriveMapFolder(pasta() + u"/drives"_s);
        quintor::CriaModelosNFePedido();
        // The destination must exist, since the export refuses a missing folder, as
        // FalhasComMensagem checks.
        QDir().mkpath(destino());
        exec(u"INSERT INTO CAD_DESTINAT (CODIGO, TIPO, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, CIDADE, UF, DATA_CADASTRO) "
             u"VALUES ('Z990', 'C', 'CONFECÇÕES SÃO JOSÉ LTDA', 'SAO JOSE', 'JOAÇABA', 'SC', '2023-05-31')"_s);
        exec(u"INSERT INTO VEN_FATURAC (NUMERO_DA_OF, CODIGO_DA_EMPRESA, DATA_DE_EMISSAO, DATA_DE_SAIDA, HORA_DE_SAIDA, "
             u"CODIGO, RAZAO_SOCIAL, NUMERO_DE_PARCELAS, VALOR_NOTA_FISCAL, OBSERVACAO_NA_NOTA_FISCAL, NUMERO_NOTA_GERADA, "
             u"NOME_FANTASIA_REPRESENT, DESCRICAO_DA_DESTINACAO) VALUES ('900001', '0001', '2024-03-05', '2024-03-06', "
             u"'14:20', 'Z990', 'CONFECÇÕES SÃO JOSÉ LTDA', 2, 239.7, 'Entregar na filial | doca 2', '000901', "
             u"'REPRES 1', 'VENDA')"_s);
        exec(u"INSERT INTO VEN_FATURAI (NUMERO_DA_OF, ITEM_DA_OF, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, QUANTIDADE, "
             u"PRECO_UNITARIO, PRECO_TOTAL, INFORMACOES_ADICIONAIS) VALUES ('900001', 1, '1001010101', "
             u"'CAMISA | POLO AÇAÍ', 1, 89.9, 89.9, 'bordado à mão')"_s);
        exec(u"INSERT INTO VEN_FATURAI (NUMERO_DA_OF, ITEM_DA_OF, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, QUANTIDADE, "
             u"PRECO_UNITARIO, PRECO_TOTAL) VALUES ('900001', 2, '1002010101', 'CALÇA JEANS', 1, 149.8, 149.8)"_s);
        exec(u"INSERT INTO VEN_FATURAV (NUMERO_DA_OF, SEQUENCIA, NUMERO_DE_DIAS, DATA, VALOR, FORMA_DE_PAGAMENTO) "
             u"VALUES ('900001', '01', 30, '2024-04-04', 119.85, 'NP')"_s);
        exec(u"INSERT INTO VEN_FATURAV (NUMERO_DA_OF, SEQUENCIA, NUMERO_DE_DIAS, DATA, VALOR, FORMA_DE_PAGAMENTO) "
             u"VALUES ('900001', '02', 60, '2024-05-04', 119.85, 'NP')"_s);
    }
    void TearDown() override
    {
        os::setDriveMapFolder({});
        QuintorTest::TearDown();
    }
    QString modelos() const { return quintor::PastaModelosNFe(); }
    QString destino() const { return pasta() + u"/envio"_s; }
    // Result names join company 0001 and generated note 000901 with a suffix, e.g.
    // 0001_000901C.DB.
    QString resultado(const QString& a) const { return destino() + u"/0001_000901"_s + a; }
    QStringList exporta(const QString& of = u"900001"_s)
    {
        return quintor::ExportaNFEPedido(quintor::TDados::conexao(), of, destino());
    }
    // Returns the export's error text, or empty when it finishes without throwing
    // ErroExportacaoNFe.
    QString erroDe(const QString& of, const QString& pastaDestino)
    {
        try {
            quintor::ExportaNFEPedido(quintor::TDados::conexao(), of, pastaDestino);
        } catch (const kit::ErroExportacaoNFe& e) {
            return e.texto();
        }
        return {};
    }
    // The table as another process reads it: header line, then one line per record.
    QStringList lidoPorOutroProcesso(const QString& arquivo)
    {
        QProcess p;
        p.start(QCoreApplication::applicationDirPath() + u"/tolm_le_paradox"_s, {arquivo});
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        QStringList linhas = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
        linhas.removeAll(QString());
        return linhas;
    }
    // Header entries are name:type, so only the part before ':' is compared, and registro 0 is the
    // line after the header; a missing field fails the test and yields empty.
    QString valor(const QStringList& linhas, int registro, const QString& campo)
    {
        const QStringList nomes = linhas.at(0).split(u'\t');
        for (int i = 0; i < nomes.size(); ++i) {
            if (nomes.at(i).section(u':', 0, 0) == campo) {
                return linhas.at(registro + 1).split(u'\t').at(i);
            }
        }
        ADD_FAILURE() << campo.toStdString();
        return {};
    }
    // The working copies of the templates are named OF_0*, and after an export none may remain.
    QStringList copiasDeTrabalho() const
    {
        return QDir(modelos()).entryList({u"OF_0*"_s}, QDir::Files, QDir::Name);
    }
};

TEST_F(ExportaNFEPedidoTest, SeisArquivosLidosPorOutroProcesso)
{
    EXPECT_TRUE(exporta().isEmpty());
    EXPECT_EQ(QDir(destino()).entryList(QDir::Files, QDir::Name),
              (QStringList{u"0001_000901C.DB"_s, u"0001_000901C.MB"_s, u"0001_000901D.DB"_s, u"0001_000901I.DB"_s,
                           u"0001_000901I.MB"_s, u"0001_000901V.DB"_s}));
    EXPECT_TRUE(copiasDeTrabalho().isEmpty());

    const QStringList c = lidoPorOutroProcesso(resultado(u"C.DB"_s));
    ASSERT_EQ(c.size(), 2);
    // The C table carries the whole template layout, not just the fields filled from the sale.
    EXPECT_EQ(c.at(0).split(u'\t').size(), 133);
    EXPECT_EQ(valor(c, 0, u"Numero da OF"_s), u"900001"_s);
    EXPECT_EQ(valor(c, 0, u"Razao Social"_s), u"CONFECÇÕES SÃO JOSÉ LTDA"_s);
    EXPECT_EQ(valor(c, 0, u"Data de Emissao"_s), u"2024-03-05"_s);
    EXPECT_EQ(valor(c, 0, u"Numero de Parcelas"_s), u"2"_s);
    EXPECT_EQ(valor(c, 0, u"Valor Nota Fiscal"_s), u"239.7"_s);
    EXPECT_EQ(valor(c, 0, u"Observacao na Nota Fiscal"_s), u"Entregar na filial | doca 2"_s);
    // <nulo> is how the reader prints a null field.
    EXPECT_EQ(valor(c, 0, u"Valor IPI"_s), u"<nulo>"_s);

    const QStringList i = lidoPorOutroProcesso(resultado(u"I.DB"_s));
    ASSERT_EQ(i.size(), 3);
    EXPECT_EQ(valor(i, 0, u"Descricao do Item"_s), u"CAMISA | POLO AÇAÍ"_s);
    EXPECT_EQ(valor(i, 0, u"Codigo da Cor_Tecido"_s), u"<nulo>"_s) << "a '|' shifts no field";
    EXPECT_EQ(valor(i, 0, u"Informacoes_Adicionais"_s), u"bordado à mão"_s);
    EXPECT_EQ(valor(i, 1, u"Preco Total"_s), u"149.8"_s);
    EXPECT_EQ(valor(i, 1, u"Item da OF"_s), u"2"_s);

    const QStringList v = lidoPorOutroProcesso(resultado(u"V.DB"_s));
    ASSERT_EQ(v.size(), 3);
    EXPECT_EQ(valor(v, 1, u"Data"_s), u"2024-05-04"_s);
    EXPECT_EQ(valor(v, 1, u"Valor"_s), u"119.85"_s);

    const QStringList d = lidoPorOutroProcesso(resultado(u"D.DB"_s));
    ASSERT_EQ(d.size(), 2);
    EXPECT_EQ(d.at(0).split(u'\t').size(), 72);
    EXPECT_EQ(valor(d, 0, u"Codigo"_s), u"Z990"_s);
    EXPECT_EQ(valor(d, 0, u"Cidade"_s), u"JOAÇABA"_s);
    EXPECT_EQ(valor(d, 0, u"Data_Cadastro"_s), u"2023-05-31"_s);
}

TEST_F(ExportaNFEPedidoTest, FalhaNosItensNaoDeixaResultado)
{
    // A first export leaves a complete set, which the failing export below must keep intact.
    exporta();
    const QByteArray antes = [this] {
        QFile f(resultado(u"C.DB"_s));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // The name changes so that a newly written C file would differ from the saved bytes.
    exec(u"UPDATE VEN_FATURAC SET RAZAO_SOCIAL = 'OUTRA RAZAO' WHERE NUMERO_DA_OF = '900001'"_s);
    // An items template whose description is too short for the sale's text.
    QList<paradox::FieldDef> campos = kit::LayoutModeloNFe(u"OF_NFEI"_s);
    // Field 6 of the items layout, cut to 5, cannot hold the sale's item description, so writing
    // the items fails.
    campos[6].size = 5;
    {
        paradox::TableWriter w;
        w.create(modelos() + u"/OF_NFEI.DB"_s, campos);
    }
    EXPECT_TRUE(erroDe(u"900001"_s, destino()).startsWith(u"Não foi possível gravar a Tabela FaturaI"_s));
    QFile f(resultado(u"C.DB"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes) << "the earlier set stays whole";
    // Still exactly six files, with nothing temporary left beside them.
    EXPECT_EQ(QDir(destino()).entryList(QDir::Files).size(), RESULTADOS.size()) << "no temporary file left";
    EXPECT_TRUE(copiasDeTrabalho().isEmpty());

    // Without an earlier export nothing at all reaches the folder.
    for (const QString& a : RESULTADOS) {
        QFile::remove(resultado(a));
    }
    // With no earlier set, the same failure leaves the folder empty.
    EXPECT_FALSE(erroDe(u"900001"_s, destino()).isEmpty());
    EXPECT_TRUE(QDir(destino()).entryList(QDir::Files).isEmpty());
}

TEST_F(ExportaNFEPedidoTest, SegundaExportacaoSobrescreve)
{
    exporta();
    exec(u"UPDATE VEN_FATURAC SET RAZAO_SOCIAL = 'NOVA RAZÃO' WHERE NUMERO_DA_OF = '900001'"_s);
    // One of the two instalments is removed, so the new V file has a header plus one record.
    exec(u"DELETE FROM VEN_FATURAV WHERE NUMERO_DA_OF = '900001' AND SEQUENCIA = '02'"_s);
    exporta();
    const QStringList c = lidoPorOutroProcesso(resultado(u"C.DB"_s));
    EXPECT_EQ(valor(c, 0, u"Razao Social"_s), u"NOVA RAZÃO"_s);
    EXPECT_EQ(lidoPorOutroProcesso(resultado(u"V.DB"_s)).size(), 2);
}

TEST_F(ExportaNFEPedidoTest, CopiaOcupadaUsaOProximoNumero)
{
    // A foreign file takes copy number 0000, but for the C table only.
    QFile estranho(modelos() + u"/OF_0000C.DB"_s);
    ASSERT_TRUE(estranho.open(QIODevice::WriteOnly));
    estranho.write("lixo");
    estranho.close();
    {
        // The copies live as long as e: after the block only the foreign file remains.
        kit::ExportacaoNFe e(modelos(), quintor::TabelasNFePedido());
        e.CriaCopias();
        EXPECT_EQ(e.Copia(0), modelos() + u"/OF_0001C.DB"_s);
        EXPECT_EQ(e.Copia(1), modelos() + u"/OF_0000I.DB"_s) << "each table looks for its own number";
        EXPECT_TRUE(QFile::exists(modelos() + u"/OF_0001C.MB"_s)) << ".MB named like its .DB";
    }
    EXPECT_EQ(copiasDeTrabalho(), QStringList{u"OF_0000C.DB"_s});
    // A full export also skips the taken number and leaves the foreign file untouched.
    exporta();
    EXPECT_EQ(copiasDeTrabalho(), QStringList{u"OF_0000C.DB"_s});
    EXPECT_TRUE(QFile::exists(resultado(u"C.DB"_s)));
}

TEST_F(ExportaNFEPedidoTest, FalhasComMensagem)
{
    // A destination that does not exist gives its own message.
    EXPECT_EQ(erroDe(u"900001"_s, pasta() + u"/nao-existe"_s), u"Diretório Inválido !"_s);
    EXPECT_EQ(erroDe(u"999999"_s, destino()), u"Sem registros para exportar da FaturaC!"_s);
    // A note number holding ../ must make the export fail with a message.
    exec(u"UPDATE VEN_FATURAC SET NUMERO_NOTA_GERADA = '../x' WHERE NUMERO_DA_OF = '900001'"_s);
    EXPECT_FALSE(erroDe(u"900001"_s, destino()).isEmpty());
    QFile::remove(modelos() + u"/OF_NFEV.DB"_s);
    // A missing template is named by its full path after a CRLF.
    EXPECT_EQ(erroDe(u"900001"_s, destino()), u"Não foi encontrado o arquivo \r\n"_s + modelos() + u"/OF_NFEV.DB"_s);
    // None of the failures above left results or copies.
    EXPECT_TRUE(QDir(destino()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(copiasDeTrabalho().isEmpty());
}

TEST_F(ExportaNFEPedidoTest, ListaDoPeriodoEPastaDoPrograma)
{
    // Sales are listed by the period given, and March 2024 holds the fixture's one sale.
    const QList<quintor::FaturaNFe> f =
        quintor::FaturasParaNFe(quintor::TDados::conexao(), QDate(2024, 3, 1), QDate(2024, 3, 31));
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(f.at(0).notaGerada, u"000901"_s);
    EXPECT_EQ(f.at(0).dataSaida, QDate(2024, 3, 6));
    EXPECT_TRUE(quintor::FaturasParaNFe(quintor::TDados::conexao(), QDate(2024, 4, 1), QDate(2024, 4, 30)).isEmpty());
    // An empty destination writes into the program folder.
    quintor::ExportaNFEPedido(quintor::TDados::conexao(), u"900001"_s, QString());
    EXPECT_TRUE(QFile::exists(os::programFolder() + u"/0001_000901C.DB"_s));
}

TEST_F(ExportaNFEPedidoTest, BaseAntigaGanhaAsColunasNaOrdem)
{
    // Rebuilds an older schema: the items table with only ID and NUMERO_DA_OF, and CODIGO moved
    // out of its place in the header table.
    exec(u"DROP TABLE VEN_FATURAI"_s);
    exec(u"CREATE TABLE VEN_FATURAI (ID INTEGER NOT NULL, NUMERO_DA_OF VARCHAR(6), CONSTRAINT PK_VEN_FATURAI PRIMARY KEY (ID))"_s);
    exec(u"INSERT INTO VEN_FATURAI (ID, NUMERO_DA_OF) VALUES (1, '900001')"_s);
    exec(u"ALTER TABLE VEN_FATURAC ALTER COLUMN CODIGO POSITION 2"_s);
    db::Connection& conexao = quintor::TDados::conexao();
    // An empty list from CompletaColunasFaturamento is taken as success.
    EXPECT_TRUE(quintor::CompletaColunasFaturamento(conexao).isEmpty());
    for (const char* tabela : {"VEN_FATURAC", "VEN_FATURAI", "VEN_FATURAV"}) {
        // Expected order: ID first, then the table's columns in the order ColunasFaturamento lists
        // them.
        QStringList esperadas{u"ID"_s};
        for (const quintor::ColunaFaturamento& c : quintor::ColunasFaturamento()) {
            if (QLatin1String(c.tabela) == QLatin1String(tabela)) {
                esperadas << QString::fromLatin1(c.coluna);
            }
        }
        QStringList atuais;
        auto r = conexao.select(u"SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :t "
                                u"ORDER BY RDB$FIELD_POSITION"_s, {{u"t"_s, QString::fromLatin1(tabela)}});
        while (r->next()) {
            atuais << r->value(0).toString();
        }
        EXPECT_EQ(atuais, esperadas) << tabela;
    }
    // The row written before the columns were added keeps its value.
    EXPECT_EQ(escalar(u"SELECT NUMERO_DA_OF FROM VEN_FATURAI WHERE ID = 1"_s).toString(), u"900001"_s);
    // A second run finds nothing to add and still reports nothing.
    EXPECT_TRUE(quintor::CompletaColunasFaturamento(conexao).isEmpty());
}

} // namespace
