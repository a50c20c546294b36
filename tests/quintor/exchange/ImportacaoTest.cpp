// The data package import: matching, reading, the customer merge, all or nothing, and the
// packages of the synchronised folder (the real arj).

#include "../core/QuintorFixture.h"

#include "platform/archive/Zip.h"
#include "platform/db/FbConnection.h"
#include "platform/db/FbScript.h"
#include "platform/db/TransactionGuard.h"
#include "platform/text/Encoding.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/ULog.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/exchange/uImpDadosD.h"
#include "quintor/exchange/uImportaDados.h"
#include "quintor/exchange/uImportaPacotes.h"
#include "quintor/exchange/uImportaTabelas.h"
#include "quintor/exchange/uSincParametro.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QMap>
#include <QProcess>
#include <QTableWidget>
#include <QTextEdit>

#include <functional>
#include <iostream>

using namespace quintor;

namespace {

using Valores = QMap<QString, QString>;

class ImportacaoTest : public quintortest::QuintorTest
{
protected:
    void SetUp() override
    {
        QuintorTest::SetUp();
        inicia();
        dadosBasicos();
        exec(QStringLiteral("UPDATE CAD_EMPRESAS SET CGC_EMPRESA = '12.345.678/0001-90' WHERE CODIGO_DA_EMPRESA = '0001'"));
        Sys().Cod_Empresa = QStringLiteral("0001");
        m_pasta = m_dir.file(QStringLiteral("pasta com brancos"));
        QDir().mkpath(m_pasta);
    }

    db::FbConnection& conexao() { return m_dm->IBCConnection(); }

    // One line of a table file: the named values in the table's column order, ID left out.
    QString linha(const QString& tabela, const Valores& valores)
    {
        const QList<db::ColumnInfo> colunas = conexao().tableColumns(tabela);
        QStringList campos;
        for (int i = 1; i < colunas.size(); ++i) {
            campos << valores.value(colunas[i].name);
        }
        return campos.join(QLatin1Char(';'));
    }

    void arquivo(const QString& pasta, const QString& nome, const QStringList& linhas)
    {
        QFile f(pasta + QLatin1Char('/') + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QString& l : linhas) {
            f.write(text::toWindows1252(l) + "\r\n");
        }
    }

    void empresas(const QString& pasta, const QString& cgc = QStringLiteral("12.345.678/0001-90"))
    {
        arquivo(pasta, QStringLiteral("CAD_EMPRESAS.txt"),
                {linha(QStringLiteral("CAD_EMPRESAS"), {{QStringLiteral("CODIGO_DA_EMPRESA"), QStringLiteral("0001")},
                                                         {QStringLiteral("NOME_FANTASIA_EMPRESA"), QStringLiteral("MATRIZ")},
                                                         {QStringLiteral("RAZAO_SOCIAL_EMPRESA"), QStringLiteral("TECIDOS MATRIZ LTDA")},
                                                         {QStringLiteral("CGC_EMPRESA"), cgc}}),
                 linha(QStringLiteral("CAD_EMPRESAS"), {{QStringLiteral("CODIGO_DA_EMPRESA"), QStringLiteral("0002")},
                                                         {QStringLiteral("NOME_FANTASIA_EMPRESA"), QStringLiteral("FILIAL")},
                                                         {QStringLiteral("CGC_EMPRESA"), QStringLiteral("98.765.432/0001-10")}})});
    }

    QString cliente(const QString& codigo, const QString& cgc, const QString& telex = QString(), const QString& nome = QStringLiteral("CLIENTE"))
    {
        return linha(QStringLiteral("CAD_DESTINAT"), {{QStringLiteral("CODIGO"), codigo}, {QStringLiteral("TIPO"), QStringLiteral("C")},
                                                       {QStringLiteral("RAZAO_SOCIAL"), nome + QLatin1Char(' ') + codigo},
                                                       {QStringLiteral("CGC"), cgc}, {QStringLiteral("TELEX"), telex},
                                                       {QStringLiteral("DATA_CADASTRO"), QStringLiteral("02/01/2024")}});
    }

    void clienteLocal(const QString& codigo, const QString& cgc)
    {
        exec(QStringLiteral("INSERT INTO CAD_DESTINAT (CODIGO, TIPO, RAZAO_SOCIAL, CGC, TELEX) VALUES (:c, 'C', :r, :g, 'N')"),
             {{QStringLiteral("c"), codigo}, {QStringLiteral("r"), QStringLiteral("LOCAL ") + codigo}, {QStringLiteral("g"), cgc}});
    }

    // A local customer with an order, a cheque, a title and an observation.
    void clienteLocalComMovimento(const QString& codigo, const QString& cgc, int lancamento)
    {
        clienteLocal(codigo, cgc);
        const db::Params p{{QStringLiteral("c"), codigo}, {QStringLiteral("l"), lancamento},
                           {QStringLiteral("n"), QStringLiteral("9%1").arg(lancamento, 5, 10, QLatin1Char('0'))}};
        exec(QStringLiteral("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CODIGO_DA_EMPRESA, CODIGO, SITUACAO_DO_PEDIDO) VALUES (:n, '0001', :c, 'ABERTO')"), p);
        exec(QStringLiteral("INSERT INTO CHE_CHEQUEC (CODIGO, NUMERO_DO_LANCAMENTO) VALUES (:c, :l)"), p);
        exec(QStringLiteral("INSERT INTO CHE_CHEQUEI (NUMERO_CHEQUE, CODIGO_CLIENTE, NUMERO_DO_LANCAMENTO, VALOR) VALUES ('000123', :c, :l, 100)"), p);
        exec(QStringLiteral("INSERT INTO REC_DUPLIC (NUMERO_DO_DOCUMENTO, CODIGO_DO_DESTINATARIO, SALDO_DO_DOCUMENTO) VALUES (:n, :c, 50)"), p);
        exec(QStringLiteral("INSERT INTO CAD_DESTOBS (CODIGO, OBSERVACOES) VALUES (:c, 'OBS LOCAL')"), p);
    }

    QString valor(const QString& sql, const db::Params& params = {}) { return escalar(sql, params).toString(); }
    int conta(const QString& tabela, const QString& onde = QString(), const db::Params& params = {})
    {
        return escalar(QStringLiteral("SELECT COUNT(*) FROM ") + tabela + (onde.isEmpty() ? QString() : QStringLiteral(" WHERE ") + onde), params).toInt();
    }

    // Every row of the tables, as text.
    QString instantaneo(const QStringList& tabelas)
    {
        QString r;
        for (const QString& t : tabelas) {
            auto rs = conexao().select(QStringLiteral("SELECT * FROM ") + t + QStringLiteral(" ORDER BY ID"));
            r += t + QLatin1Char('\n');
            while (rs->next()) {
                for (int c = 0; c < rs->columns().size(); ++c) {
                    r += rs->value(c).toString() + QLatin1Char('|');
                }
                r += QLatin1Char('\n');
            }
        }
        return r;
    }

    ResultadoImportacao importa(const QString& pasta, TLog* log = nullptr, TImportador::Eventos eventos = {})
    {
        const ResultadoCasamento c = CasaArquivos(conexao(), pasta, CgcEmpresaAtual(conexao()));
        EXPECT_TRUE(c.aviso.isEmpty()) << c.aviso.toStdString();
        TImportador imp(conexao(), &ProximoCodigoImportacao);
        return imp.importa(c.arquivos, log, eventos);
    }

    void empacota(const QString& origem, const QString& pacote)
    {
        QProcess p;
        p.setWorkingDirectory(origem);
        QStringList arquivos = QDir(origem).entryList(QDir::Files);
        p.start(QStringLiteral("/usr/bin/arj"), QStringList{QStringLiteral("a"), QStringLiteral("-y"), pacote} + arquivos);
        ASSERT_TRUE(p.waitForFinished(30000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAll().constData();
    }

    QString m_pasta;
};

// --- reading values --------------------------------------------------------------------------------

TEST(ImportacaoValores, LidosPeloTipoDaColuna)
{
    using db::FieldType;
    const struct
    {
        FieldType tipo;
        int tamanho;
        const char* texto;
        QVariant esperado;
    } casos[] = {
        {FieldType::String, 5, "ABC", QStringLiteral("ABC")},
        {FieldType::String, 5, " A B ", QStringLiteral(" A B ")},
        {FieldType::String, 5, "", QVariant()},
        {FieldType::Memo, 0, "memo longo de verdade", QStringLiteral("memo longo de verdade")},
        {FieldType::Integer, 0, " 42 ", 42},
        {FieldType::SmallInt, 0, "7", 7},
        {FieldType::Float, 0, "00001234.50", 1234.50},
        {FieldType::Float, 0, "123450", 1234.50},
        {FieldType::Currency, 0, " 00000012.99", 12.99},
        {FieldType::Float, 0, "-150", -1.50},
        {FieldType::Float, 0, "12.50", 12.50},
        {FieldType::Float, 0, "-0.05", -0.05},
        {FieldType::Currency, 0, ".99", 0.99},
        {FieldType::Currency, 0, "-.50", -0.50},
        {FieldType::Float, 0, "   ", QVariant()},
        {FieldType::Date, 0, "29/02/2024", QDate(2024, 2, 29)},
        {FieldType::DateTime, 0, "01/03/2024", QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
    };
    for (const auto& c : casos) {
        db::ColumnInfo col;
        col.name = QStringLiteral("C");
        col.type = c.tipo;
        col.size = c.tamanho;
        QVariant v;
        QString motivo;
        EXPECT_TRUE(LeValorCampo(col, QString::fromUtf8(c.texto), v, motivo)) << c.texto;
        EXPECT_EQ(v, c.esperado) << c.texto;
    }
    const struct
    {
        FieldType tipo;
        int tamanho;
        const char* texto;
    } recusados[] = {
        {FieldType::String, 3, "ABCD"},
        {FieldType::Integer, 0, "12a"},
        {FieldType::SmallInt, 0, "40000"},
        {FieldType::Float, 0, "12,50"},
        // A point only before the last two digits: "12.5" would be 1,25, "12.999" 129,99.
        {FieldType::Float, 0, "12.5"},
        {FieldType::Float, 0, "12.999"},
        {FieldType::Currency, 0, "00001234.5"},
        {FieldType::Float, 0, "12."},
        {FieldType::Float, 0, "1.234.50"},
        {FieldType::Float, 0, "abc"},
        // A sign or a blank after the point.
        {FieldType::Float, 0, ".-7"},
        {FieldType::Currency, 0, ". 5"},
        {FieldType::Float, 0, "1.-5"},
        {FieldType::Float, 0, "-. 5"},
        {FieldType::Date, 0, "31/02/2024"},
        {FieldType::Date, 0, "2024-02-01"},
    };
    for (const auto& c : recusados) {
        db::ColumnInfo col;
        col.name = QStringLiteral("C");
        col.type = c.tipo;
        col.size = c.tamanho;
        QVariant v = QStringLiteral("intacto");
        QString motivo;
        EXPECT_FALSE(LeValorCampo(col, QString::fromUtf8(c.texto), v, motivo)) << c.texto;
        EXPECT_FALSE(motivo.isEmpty());
        EXPECT_EQ(v, QVariant(QStringLiteral("intacto")));
    }
}

// --- matching ------------------------------------------------------------------------------------

TEST_F(ImportacaoTest, CasamentoVerificaOCgcDaEmpresaNoCampoCgcEmpresa)
{
    arquivo(m_pasta, QStringLiteral("CAD_AREA.txt"), {QStringLiteral("01;NORTE")});
    // The company's digits only in another field: refused.
    arquivo(m_pasta, QStringLiteral("CAD_EMPRESAS.txt"),
            {linha(QStringLiteral("CAD_EMPRESAS"), {{QStringLiteral("CODIGO_DA_EMPRESA"), QStringLiteral("0001")},
                                                     {QStringLiteral("RAZAO_SOCIAL_EMPRESA"), QStringLiteral("12345678000190")},
                                                     {QStringLiteral("CGC_EMPRESA"), QStringLiteral("11.111.111/0001-11")}})});
    ResultadoCasamento r = CasaArquivos(conexao(), m_pasta, CgcEmpresaAtual(conexao()));
    EXPECT_EQ(r.aviso, QStringLiteral("Os arquivos selecionados não pertencem à Empresa do sistema!"));
    EXPECT_EQ(r.encontrados(), 0);

    empresas(m_pasta);
    r = CasaArquivos(conexao(), m_pasta, CgcEmpresaAtual(conexao()));
    EXPECT_TRUE(r.aviso.isEmpty());
    EXPECT_EQ(r.encontrados(), 2);

    // Without CAD_EMPRESAS.txt the company cannot be checked.
    QFile::remove(m_pasta + QStringLiteral("/CAD_EMPRESAS.txt"));
    r = CasaArquivos(conexao(), m_pasta, CgcEmpresaAtual(conexao()));
    EXPECT_FALSE(r.aviso.isEmpty());
    EXPECT_EQ(r.encontrados(), 0);

    // A company without CGC checks nothing.
    r = CasaArquivos(conexao(), m_pasta, QString());
    EXPECT_TRUE(r.aviso.isEmpty());
    EXPECT_EQ(r.encontrados(), 1);
}

TEST_F(ImportacaoTest, CasamentoAceitaNomesEmQualquerCaixaEIgnoraOsOutros)
{
    empresas(m_pasta);
    arquivo(m_pasta, QStringLiteral("cad_area.TXT"), {QStringLiteral("01;NORTE"), QString(), QStringLiteral("02;SUL")});
    arquivo(m_pasta, QStringLiteral("Est_Itens.txt"), {QStringLiteral("0001;ITEM")});
    arquivo(m_pasta, QStringLiteral("OUTRA.txt"), {QStringLiteral("x")});
    arquivo(m_pasta, QStringLiteral("LOG0001.txt"), {QStringLiteral("000001;x;01/01/2024")});
    const ResultadoCasamento r = CasaArquivos(conexao(), m_pasta, CgcEmpresaAtual(conexao()));
    EXPECT_EQ(r.encontrados(), 3);
    const ArquivoImportacao& area = r.arquivos[int(TTabelasImportacao::CAD_AREA)];
    EXPECT_TRUE(area.ENCONTRADO);
    EXPECT_TRUE(area.IMPORTAR);
    EXPECT_EQ(area.TABELA, QStringLiteral("CAD_AREA"));
    EXPECT_EQ(area.NUMERO_DE_REGISTROS, 2);
    EXPECT_TRUE(area.ARQUIVO.endsWith(QStringLiteral("/cad_area.TXT")));
    EXPECT_TRUE(r.arquivos[int(TTabelasImportacao::EST_ITENS)].ENCONTRADO);

    testsupport::TempDir vazia;
    EXPECT_EQ(CasaArquivos(conexao(), vazia.path(), QString()).aviso, QStringLiteral("Não existem dados para serem importados!"));
}

TEST_F(ImportacaoTest, CidadesIguaisEmNumeroSaoPuladas)
{
    for (int total : {5570, 5571}) {
        exec(QStringLiteral("DELETE FROM CAD_CIDADES"));
        {
            db::TransactionGuard guarda(conexao());
            for (int i = 0; i < 5570; ++i) {
                exec(QStringLiteral("INSERT INTO CAD_CIDADES (CIDADE, UF, CODIGO_CIDADE) VALUES ('ANTIGA', 'SP', :i)"), {{QStringLiteral("i"), i}});
            }
            guarda.commit();
        }
        QStringList linhas;
        for (int i = 0; i < total; ++i) {
            linhas << QStringLiteral("NOVA;MG;;%1;;").arg(i);
        }
        testsupport::TempDir pasta;
        empresas(pasta.path());
        arquivo(pasta.path(), QStringLiteral("CAD_CIDADES.txt"), linhas);
        ASSERT_EQ(importa(pasta.path()).fim, ResultadoImportacao::Fim::Concluida);
        EXPECT_EQ(conta(QStringLiteral("CAD_CIDADES")), total);
        EXPECT_EQ(conta(QStringLiteral("CAD_CIDADES"), QStringLiteral("CIDADE = 'NOVA'")), total == 5570 ? 0 : 5571) << total;
    }
}

// --- writing ---------------------------------------------------------------------------------------

TEST_F(ImportacaoTest, ValoresGravadosPorTipoComIdDoGerador)
{
    empresas(m_pasta);
    arquivo(m_pasta, QStringLiteral("VEN_TBPRITE.txt"),
            {QStringLiteral("T1;0001;00001234.50;P"), QStringLiteral("T1;0002;1299;"), QStringLiteral("T2;0003;;")});
    exec(QStringLiteral("INSERT INTO VEN_TBPRITE (CODIGO_DA_TABELA, CODIGO_DO_ITEM, PRECO_UNITARIO) VALUES ('T1', '9999', 1)"));
    exec(QStringLiteral("INSERT INTO VEN_TBPRITE (CODIGO_DA_TABELA, CODIGO_DO_ITEM, PRECO_UNITARIO) VALUES ('T9', '9998', 1)"));
    arquivo(m_pasta, QStringLiteral("VEN_PEDIDOC.txt"),
            {linha(QStringLiteral("VEN_PEDIDOC"), {{QStringLiteral("NUMERO_DO_PEDIDO"), QStringLiteral("000007")},
                                                    {QStringLiteral("DATA_DE_EMISSAO"), QStringLiteral("15/03/2024")},
                                                    {QStringLiteral("NUMERO_DE_PARCELAS"), QStringLiteral("3")},
                                                    {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("AÇÚCAR & CIA")},
                                                    {QStringLiteral("OBSERVACAO_COMERCIAL"), QStringLiteral("entregar à tarde")}})});
    // An order the head office confirmed and no longer sends.
    exec(QStringLiteral("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, SITUACAO_DO_PEDIDO) VALUES ('000001', 'IMPORTADO')"));
    ASSERT_EQ(importa(m_pasta).fim, ResultadoImportacao::Fim::Concluida);

    // Only the price tables of the file are replaced.
    EXPECT_EQ(conta(QStringLiteral("VEN_TBPRITE")), 4);
    EXPECT_EQ(conta(QStringLiteral("VEN_TBPRITE"), QStringLiteral("CODIGO_DA_TABELA = 'T9'")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECO_UNITARIO FROM VEN_TBPRITE WHERE CODIGO_DO_ITEM = '0001'")), QStringLiteral("1234.5"));
    EXPECT_EQ(valor(QStringLiteral("SELECT PRECO_UNITARIO FROM VEN_TBPRITE WHERE CODIGO_DO_ITEM = '0002'")), QStringLiteral("12.99"));
    EXPECT_TRUE(escalar(QStringLiteral("SELECT TIPO_DO_ITEM FROM VEN_TBPRITE WHERE CODIGO_DO_ITEM = '0002'")).isNull());
    EXPECT_EQ(conta(QStringLiteral("VEN_TBPRITE"), QStringLiteral("ID IS NULL")), 0);
    // The confirmed order the file does not bring is gone; memo, integer, date and accents read.
    EXPECT_EQ(conta(QStringLiteral("VEN_PEDIDOC")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT OBSERVACAO_COMERCIAL FROM VEN_PEDIDOC")), QStringLiteral("entregar à tarde"));
    EXPECT_EQ(escalar(QStringLiteral("SELECT NUMERO_DE_PARCELAS FROM VEN_PEDIDOC")).toInt(), 3);
    EXPECT_EQ(escalar(QStringLiteral("SELECT DATA_DE_EMISSAO FROM VEN_PEDIDOC")).toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(valor(QStringLiteral("SELECT RAZAO_SOCIAL FROM VEN_PEDIDOC")), QStringLiteral("AÇÚCAR & CIA"));
}

// --- all or nothing ------------------------------------------------------------------------------

TEST_F(ImportacaoTest, QualquerFalhaDesfazTudo)
{
    const QStringList tabelas{QStringLiteral("CAD_DESTINAT"), QStringLiteral("CAD_AREA"), QStringLiteral("EST_ITENS"),
                              QStringLiteral("REC_DUPLIC"), QStringLiteral("VEN_PEDIDOC"), QStringLiteral("CHE_CHEQUEI"),
                              QStringLiteral("CAD_DESTOBS")};
    const struct
    {
        const char* caso;
        const char* arquivo;
        int linhaRuim;          // 1-based; 0: no bad line
        const char* ruim;       // the bad line
        const char* noLog;      // expected in the log
        int abortarNaTabela;    // abort when this table (1-based) begins; 0: never
    } casos[] = {
        {"data inválida", "REC_DUPLIC.txt", 3, "DUP;000003;31/02/2024;;;;;;;;;", "REC_DUPLIC.txt, linha 3, coluna DATA_DE_EMISSAO", 0},
        {"número inválido", "EST_ITENS.txt", 3, "0003;ITEM 3;;;;;;;;;;;;;;1,5x;;;;;;;;;;;;", "EST_ITENS.txt, linha 3, coluna ALIQUOTA_DE_IPI", 0},
        {"campos demais", "CAD_AREA.txt", 2, "02;SUL;EXTRA", "CAD_AREA.txt, linha 2", 0},
        {"texto longo", "CAD_AREA.txt", 3, "03;UMA DESCRICAO COM MAIS DE TRINTA LETRAS", "CAD_AREA.txt, linha 3, coluna DESCRICAO_DA_AREA", 0},
        {"abortar na terceira tabela", "", 0, "", "", 3},
    };
    clienteLocalComMovimento(QStringLiteral("Z999"), QStringLiteral("11.111.111/0001-11"), 1);
    exec(QStringLiteral("INSERT INTO CAD_DESTINAT (CODIGO, RAZAO_SOCIAL, CGC) VALUES ('0100', 'DA MATRIZ', '22.222.222/0001-22')"));
    exec(QStringLiteral("INSERT INTO CAD_AREA (CODIGO_DA_AREA, DESCRICAO_DA_AREA) VALUES ('99', 'ANTIGA')"));
    exec(QStringLiteral("INSERT INTO EST_ITENS (CODIGO_DO_ITEM, DESCRICAO_DO_ITEM) VALUES ('9999', 'ANTIGO')"));
    for (const auto& c : casos) {
        testsupport::TempDir pasta;
        empresas(pasta.path());
        // The local customer arrives under code 0815: the merge moves its rows before the failure.
        arquivo(pasta.path(), QStringLiteral("CAD_DESTINAT.txt"),
                {cliente(QStringLiteral("0815"), QStringLiteral("11.111.111/0001-11")), cliente(QStringLiteral("0816"), QStringLiteral("33.333.333/0001-33"))});
        QStringList area{QStringLiteral("01;NORTE"), QStringLiteral("02;SUL"), QStringLiteral("03;LESTE")};
        // Every line holds a field for every column (EST_ITENS 28, REC_DUPLIC 12).
        const QString restoItens(26, QLatin1Char(';'));
        const QString restoDuplic(9, QLatin1Char(';'));
        QStringList itens{QStringLiteral("0001;ITEM 1") + restoItens, QStringLiteral("0002;ITEM 2") + restoItens,
                          QStringLiteral("0003;ITEM 3") + restoItens, QStringLiteral("0004;ITEM 4") + restoItens};
        QStringList duplic{QStringLiteral("DUP;000001;01/02/2024") + restoDuplic, QStringLiteral("DUP;000002;01/02/2024") + restoDuplic,
                           QStringLiteral("DUP;000003;01/03/2024") + restoDuplic};
        QStringList* alvo = QString::fromLatin1(c.arquivo) == QLatin1String("CAD_AREA.txt") ? &area
            : QString::fromLatin1(c.arquivo) == QLatin1String("EST_ITENS.txt")              ? &itens
                                                                                              : &duplic;
        if (c.linhaRuim > 0) {
            (*alvo)[c.linhaRuim - 1] = QString::fromUtf8(c.ruim);
        }
        arquivo(pasta.path(), QStringLiteral("CAD_AREA.txt"), area);
        arquivo(pasta.path(), QStringLiteral("EST_ITENS.txt"), itens);
        arquivo(pasta.path(), QStringLiteral("REC_DUPLIC.txt"), duplic);

        const QString antes = instantaneo(tabelas);
        QTextEdit edit;
        TLog log;
        log.setRichEdit(&edit);
        TImportador::Eventos eventos;
        int tabelaAtual = 0;
        eventos.inicioTabela = [&](const QString&, int posicao, int) { tabelaAtual = posicao; };
        eventos.abortar = [&]() { return c.abortarNaTabela > 0 && tabelaAtual == c.abortarNaTabela; };
        const ResultadoImportacao r = importa(pasta.path(), &log, eventos);
        if (c.abortarNaTabela > 0) {
            EXPECT_EQ(r.fim, ResultadoImportacao::Fim::Cancelada) << c.caso;
        } else {
            EXPECT_EQ(r.fim, ResultadoImportacao::Fim::Falhou) << c.caso;
            EXPECT_TRUE(r.erro.contains(QString::fromUtf8(c.noLog))) << c.caso << ": " << r.erro.toStdString();
            EXPECT_TRUE(edit.toPlainText().contains(QString::fromUtf8(c.noLog))) << c.caso;
            EXPECT_TRUE(edit.toPlainText().contains(QStringLiteral("|Erro: Arquivo "))) << c.caso;
        }
        EXPECT_EQ(instantaneo(tabelas), antes) << c.caso;
        EXPECT_EQ(r.tabelasImportadas, 0) << c.caso;
    }
    // Nothing wrong: everything lands.
    testsupport::TempDir pasta;
    empresas(pasta.path());
    arquivo(pasta.path(), QStringLiteral("CAD_AREA.txt"), {QStringLiteral("01;NORTE")});
    EXPECT_EQ(importa(pasta.path()).fim, ResultadoImportacao::Fim::Concluida);
    EXPECT_EQ(conta(QStringLiteral("CAD_AREA")), 1);
}

// --- hand-made packages: what the files hold -> every table after, the log ----------------------------

namespace {

struct ArquivoPacote
{
    const char* nome;
    QByteArray bytes;   // as written to disk
};

// Windows-1252 lines ended by CR LF.
QByteArray ansi(const QStringList& linhas)
{
    QByteArray b;
    for (const QString& l : linhas) {
        b += text::toWindows1252(l) + "\r\n";
    }
    return b;
}

} // namespace

TEST_F(ImportacaoTest, PacotesFeitosAMao)
{
    // Before every package: the local customer Z999 (TELEX "N") with its credit file, address and
    // observation; the head office's customer 0100 of an earlier import with the same three; an
    // area; a price.
    auto prepara = [&]() {
        for (const char* t : {"CAD_DESTINAT", "CAD_FICHACLI", "CAD_END_COB", "CAD_DESTOBS", "CAD_AREA", "VEN_TBPRITE"}) {
            exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        }
        clienteLocal(QStringLiteral("Z999"), QStringLiteral("11.111.111/0001-11"));
        exec(QStringLiteral("INSERT INTO CAD_DESTINAT (CODIGO, RAZAO_SOCIAL, CGC) VALUES ('0100', 'DA MATRIZ', '22.222.222/0001-22')"));
        for (const char* sql : {"INSERT INTO CAD_FICHACLI (CODIGO, LIMITE_DE_CREDITO) VALUES ('Z999', 5000)",
                                "INSERT INTO CAD_FICHACLI (CODIGO, LIMITE_DE_CREDITO) VALUES ('0100', 100)",
                                "INSERT INTO CAD_END_COB (CODIGO, ENDERECO_DE_ENTREGA) VALUES ('Z999', 'RUA LOCAL 1')",
                                "INSERT INTO CAD_END_COB (CODIGO, ENDERECO_DE_ENTREGA) VALUES ('0100', 'RUA MATRIZ')",
                                "INSERT INTO CAD_DESTOBS (CODIGO, OBSERVACOES) VALUES ('Z999', 'OBS LOCAL')",
                                "INSERT INTO CAD_DESTOBS (CODIGO, OBSERVACOES) VALUES ('0100', 'OBS MATRIZ')",
                                "INSERT INTO CAD_AREA (CODIGO_DA_AREA, DESCRICAO_DA_AREA) VALUES ('99', 'ANTIGA')",
                                "INSERT INTO VEN_TBPRITE (CODIGO_DA_TABELA, CODIGO_DO_ITEM, PRECO_UNITARIO, TIPO_DO_ITEM) VALUES ('00009', '0001', 10.5, 'P')"}) {
            exec(QString::fromLatin1(sql));
        }
    };
    const QStringList tabelas{QStringLiteral("CAD_DESTINAT"), QStringLiteral("CAD_FICHACLI"), QStringLiteral("CAD_END_COB"),
                              QStringLiteral("CAD_DESTOBS"), QStringLiteral("CAD_AREA"), QStringLiteral("VEN_TBPRITE")};
    // Every table as its row count and its rows' telling columns, sorted.
    auto resumo = [&]() {
        const struct
        {
            const char* tabela;
            const char* colunas;
        } vistas[] = {
            {"CAD_DESTINAT", "CODIGO || ':' || COALESCE(TELEX, '')"},
            {"CAD_FICHACLI", "CODIGO || ':' || CAST(LIMITE_DE_CREDITO AS INTEGER)"},
            {"CAD_END_COB", "CODIGO || ':' || ENDERECO_DE_ENTREGA"},
            {"CAD_DESTOBS", "CODIGO || ':' || OBSERVACOES"},
            {"CAD_AREA", "CODIGO_DA_AREA || ':' || DESCRICAO_DA_AREA"},
            {"VEN_TBPRITE", "CODIGO_DA_TABELA || ':' || CODIGO_DO_ITEM || ':' || CAST(PRECO_UNITARIO * 100 AS BIGINT)"},
        };
        QStringList r;
        for (const auto& v : vistas) {
            QStringList linhas;
            auto rs = conexao().select(QStringLiteral("SELECT ") + QString::fromLatin1(v.colunas) + QStringLiteral(" FROM ")
                                       + QString::fromLatin1(v.tabela) + QStringLiteral(" ORDER BY 1"));
            while (rs->next()) {
                linhas << rs->value(0).toString();
            }
            r << QString::fromLatin1(v.tabela) + QStringLiteral(" %1: ").arg(linhas.size()) + linhas.join(QLatin1Char(' '));
        }
        return r;
    };
    const QStringList base{
        QStringLiteral("CAD_DESTINAT 2: 0100: Z999:N"),
        QStringLiteral("CAD_FICHACLI 2: 0100:100 Z999:5000"),
        QStringLiteral("CAD_END_COB 2: 0100:RUA MATRIZ Z999:RUA LOCAL 1"),
        QStringLiteral("CAD_DESTOBS 2: 0100:OBS MATRIZ Z999:OBS LOCAL"),
        QStringLiteral("CAD_AREA 1: 99:ANTIGA"),
        QStringLiteral("VEN_TBPRITE 1: 00009:0001:1050"),
    };

    // Lines of the package's own files (fields in the tables' column order, ID left out).
    auto ficha = [&](const char* codigo, const char* limite) {
        return linha(QStringLiteral("CAD_FICHACLI"), {{QStringLiteral("CODIGO"), QString::fromLatin1(codigo)},
                                                       {QStringLiteral("LIMITE_DE_CREDITO"), QString::fromLatin1(limite)}});
    };
    auto endereco = [&](const char* codigo, const char* rua) {
        return linha(QStringLiteral("CAD_END_COB"), {{QStringLiteral("CODIGO"), QString::fromLatin1(codigo)},
                                                      {QStringLiteral("ENDERECO_DE_ENTREGA"), QString::fromLatin1(rua)}});
    };
    auto obs = [&](const char* codigo, const char* texto) {
        return linha(QStringLiteral("CAD_DESTOBS"), {{QStringLiteral("CODIGO"), QString::fromLatin1(codigo)},
                                                      {QStringLiteral("OBSERVACOES"), QString::fromLatin1(texto)}});
    };
    const QByteArray destinat = ansi({cliente(QStringLiteral("0100"), QStringLiteral("22.222.222/0001-22")),
                                      cliente(QStringLiteral("0101"), QStringLiteral("33.333.333/0001-33"))});
    const QString itemCortado = linha(QStringLiteral("VEN_TBPRITE"), {{QStringLiteral("CODIGO_DA_TABELA"), QStringLiteral("00009")},
                                                                       {QStringLiteral("CODIGO_DO_ITEM"), QStringLiteral("0002")},
                                                                       {QStringLiteral("PRECO_UNITARIO"), QStringLiteral("00000012.50")},
                                                                       {QStringLiteral("TIPO_DO_ITEM"), QStringLiteral("P")}});

    const struct
    {
        const char* caso;
        std::vector<ArquivoPacote> arquivos;
        bool importa;
        QStringList erro;     // all in the message and the log
        QStringList depois;   // importa: every table after
        QStringList noLog;    // importa: lines of the log
    } casos[] = {
        {"1. merge: Z999 keeps its rows; 0100 gets the file's",
         {{"CAD_DESTINAT.txt", destinat},
          {"CAD_FICHACLI.txt", ansi({ficha("0100", "20000"), ficha("0101", "30000")})},
          {"CAD_END_COB.txt", ansi({endereco("0100", "RUA NOVA")})},
          {"CAD_DESTOBS.txt", ansi({obs("0100", "OBS NOVA")})}},
         true, {},
         {QStringLiteral("CAD_DESTINAT 3: 0100: 0101: Z999:N"), QStringLiteral("CAD_FICHACLI 3: 0100:200 0101:300 Z999:5000"),
          QStringLiteral("CAD_END_COB 2: 0100:RUA NOVA Z999:RUA LOCAL 1"), QStringLiteral("CAD_DESTOBS 2: 0100:OBS NOVA Z999:OBS LOCAL"),
          base[4], base[5]},
         {QStringLiteral("|Importado - CAD_DESTINAT  Qtd.: 00002 Tempo: 00:00:00"),
          QStringLiteral("|Importado - CAD_FICHACLI  Qtd.: 00002 Tempo: 00:00:00")}},
        {"1. a row the file brings for Z999 replaces its own; 0100's rows go with the head office's table",
         {{"CAD_DESTOBS.txt", ansi({obs("Z999", "OBS DA MATRIZ")})},
          // With a byte-order mark a UTF-8 file is read as UTF-8.
          {"CAD_AREA.txt", QByteArray("\xEF\xBB\xBF") + QStringLiteral("01;SÃO PAULO\r\n").toUtf8()},
          // The largest price that NUMERIC(15,4) holds in the file's notation.
          {"VEN_TBPRITE.txt", ansi({QStringLiteral("00009;0001;9999999999999;P")})}},
         true, {},
         {base[0], base[1], base[2], QStringLiteral("CAD_DESTOBS 1: Z999:OBS DA MATRIZ"), QStringLiteral("CAD_AREA 1: 01:SÃO PAULO"),
          QStringLiteral("VEN_TBPRITE 1: 00009:0001:9999999999999")},
         {QStringLiteral("|Importado - CAD_DESTOBS   Qtd.: 00001 Tempo: 00:00:00")}},
        {"1. a Ctrl+Z after the last line (an old DOS program's end of file) ends the file",
         {{"CAD_AREA.txt", QByteArray("01;NORTE\r\n02;SUL\r\n\x1A")}},
         true, {},
         {base[0], base[1], base[2], base[3], QStringLiteral("CAD_AREA 2: 01:NORTE 02:SUL"), base[5]},
         {QStringLiteral("|Importado - CAD_AREA      Qtd.: 00002 Tempo: 00:00:00")}},
        {"2. a price out of the column's range",
         {{"CAD_DESTINAT.txt", destinat}, {"VEN_TBPRITE.txt", ansi({itemCortado, QStringLiteral("00009;2000000001;999999999999999999;P")})}},
         false, {QStringLiteral("VEN_TBPRITE.txt, linha 2, coluna PRECO_UNITARIO"), QStringLiteral("fora da faixa")}, {}, {}},
        {"2. the largest 64-bit number",
         {{"CAD_DESTINAT.txt", destinat}, {"VEN_TBPRITE.txt", ansi({QStringLiteral("00009;0003;9223372036854775807;P")})}},
         false, {QStringLiteral("VEN_TBPRITE.txt, linha 1, coluna PRECO_UNITARIO"), QStringLiteral("fora da faixa")}, {}, {}},
        {"2. the smallest 64-bit number",
         {{"CAD_DESTINAT.txt", destinat}, {"VEN_TBPRITE.txt", ansi({QStringLiteral("00009;0003;-9223372036854775808;P")})}},
         false, {QStringLiteral("VEN_TBPRITE.txt, linha 1, coluna PRECO_UNITARIO"), QStringLiteral("fora da faixa")}, {}, {}},
        {"2. one hundredth past NUMERIC(15,4)",
         {{"CAD_DESTINAT.txt", destinat}, {"VEN_TBPRITE.txt", ansi({QStringLiteral("00009;0003;10000000000000;P")})}},
         false, {QStringLiteral("VEN_TBPRITE.txt, linha 1, coluna PRECO_UNITARIO"), QStringLiteral("fora da faixa")}, {}, {}},
        {"2. a number past 64 bits",
         {{"CAD_DESTINAT.txt", destinat}, {"VEN_TBPRITE.txt", ansi({QStringLiteral("00009;0003;99999999999999999999;P")})}},
         false, {QStringLiteral("VEN_TBPRITE.txt, linha 1, coluna PRECO_UNITARIO"), QStringLiteral("fora da faixa")}, {}, {}},
        {"3. a file cut in the middle of its last line",
         {{"CAD_DESTINAT.txt", destinat}, {"VEN_TBPRITE.txt", ansi({itemCortado}) + itemCortado.left(10).toLatin1()}},
         false, {QStringLiteral("VEN_TBPRITE.txt, linha 2, coluna PRECO_UNITARIO"), QStringLiteral("linha incompleta")}, {}, {}},
        {"3. a customer cut after its code",
         {{"CAD_DESTINAT.txt", destinat + "0102;C;NOME"}},
         false, {QStringLiteral("CAD_DESTINAT.txt, linha 3, coluna RAZAO_SOCIAL"), QStringLiteral("linha incompleta")}, {}, {}},
        {"3. a NUL inside a text",
         {{"CAD_DESTINAT.txt", destinat}, {"CAD_AREA.txt", QByteArray("01;NORTE\r\n02;S\0UL\r\n", 19)}},
         false, {QStringLiteral("CAD_AREA.txt, linha 2, coluna DESCRICAO_DA_AREA"), QStringLiteral("caractere nulo")}, {}, {}},
        {"3. a Ctrl+Z inside the file is no end",
         {{"CAD_AREA.txt", QByteArray("01;NORTE\r\n\x1A\r\n02;SUL\r\n")}},
         false, {QStringLiteral("CAD_AREA.txt, linha 2, coluna DESCRICAO_DA_AREA"), QStringLiteral("linha incompleta")}, {}, {}},
        {"3. a key twice in the file (a blank line between)",
         {{"CAD_DESTINAT.txt", destinat}, {"CAD_AREA.txt", ansi({QStringLiteral("01;NORTE"), QString(), QStringLiteral("01;SUL")})}},
         false, {QStringLiteral("CAD_AREA.txt, linha 3, coluna CODIGO_DA_AREA"), QStringLiteral("já na linha 1")}, {}, {}},
        {"3. a customer code twice",
         {{"CAD_DESTINAT.txt", destinat + ansi({cliente(QStringLiteral("0100"), QStringLiteral("44.444.444/0001-44"))})}},
         false, {QStringLiteral("CAD_DESTINAT.txt, linha 3, coluna CODIGO"), QStringLiteral("já na linha 1")}, {}, {}},
        {"3. a price twice for the same table and item",
         {{"VEN_TBPRITE.txt", ansi({QStringLiteral("00009;0001;100;P"), QStringLiteral("00008;0001;100;P"), QStringLiteral("00009;0001;200;P")})}},
         false, {QStringLiteral("VEN_TBPRITE.txt, linha 3, coluna CODIGO_DA_TABELA"), QStringLiteral("já na linha 1")}, {}, {}},
        {"4. UTF-8 without a byte-order mark",
         {{"CAD_DESTINAT.txt", destinat}, {"CAD_AREA.txt", QStringLiteral("01;NORTE\r\n02;SÃO PAULO\r\n").toUtf8()}},
         false, {QStringLiteral("CAD_AREA.txt, linha 2"), QStringLiteral("UTF-8"), QStringLiteral("ANSI (Windows-1252)")}, {}, {}},
    };
    for (const auto& c : casos) {
        prepara();
        ASSERT_EQ(resumo(), base) << c.caso;
        testsupport::TempDir pasta;
        empresas(pasta.path());
        for (const ArquivoPacote& a : c.arquivos) {
            QFile f(pasta.path() + QLatin1Char('/') + QString::fromLatin1(a.nome));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(a.bytes);
        }
        const QString antes = instantaneo(tabelas);
        const QStringList resumoAntes = resumo();
        QTextEdit edit;
        TLog log;
        log.setRichEdit(&edit);
        const ResultadoImportacao r = importa(pasta.path(), &log);
        const QString texto = edit.toPlainText();
        if (c.importa) {
            ASSERT_EQ(r.fim, ResultadoImportacao::Fim::Concluida) << c.caso << ": " << r.erro.toStdString();
            EXPECT_EQ(resumo(), c.depois) << c.caso;
            for (const QString& l : c.noLog) {
                EXPECT_TRUE(texto.contains(l)) << c.caso << ": " << l.toStdString() << "\n" << texto.toStdString();
            }
            EXPECT_FALSE(texto.contains(QStringLiteral("Erro:"))) << c.caso;
            // Records stored: every line of every file (CAD_EMPRESAS.txt has 2).
            int linhas = 2;
            for (const ArquivoPacote& a : c.arquivos) {
                linhas += int(a.bytes.count('\n'));
            }
            EXPECT_EQ(r.registros, linhas) << c.caso;
            continue;
        }
        EXPECT_EQ(r.fim, ResultadoImportacao::Fim::Falhou) << c.caso;
        for (const QString& e : c.erro) {
            EXPECT_TRUE(r.erro.contains(e)) << c.caso << ": " << r.erro.toStdString();
            EXPECT_TRUE(texto.contains(e)) << c.caso;
        }
        // Nothing stored, and the log says so: no table listed as imported.
        EXPECT_EQ(instantaneo(tabelas), antes) << c.caso;
        EXPECT_EQ(resumo(), resumoAntes) << c.caso;
        EXPECT_TRUE(texto.contains(QStringLiteral("|Erro: Arquivo "))) << c.caso;
        EXPECT_TRUE(texto.contains(QStringLiteral("|A importação foi desfeita: nenhum registro foi gravado."))) << c.caso;
        EXPECT_FALSE(texto.contains(QStringLiteral("Importado - "))) << c.caso << "\n" << texto.toStdString();
        EXPECT_EQ(r.registros, 0) << c.caso;
    }
}

// --- customer merge ---------------------------------------------------------------------------------

TEST_F(ImportacaoTest, MesclaDeClientes)
{
    // Z999: arrives as 0815 (CNPJ). Z998: arrives under its own code. Z997: its code is taken by
    // another customer of the file. Z996: CGC "000000..." never matched. Z995: not in the file.
    clienteLocalComMovimento(QStringLiteral("Z999"), QStringLiteral("11.111.111/0001-11"), 1);
    clienteLocalComMovimento(QStringLiteral("Z998"), QStringLiteral("222.222.222-22"), 2);
    clienteLocalComMovimento(QStringLiteral("Z997"), QStringLiteral("33.333.333/0001-33"), 3);
    clienteLocal(QStringLiteral("Z996"), QStringLiteral("000000001-91"));
    clienteLocalComMovimento(QStringLiteral("Z995"), QStringLiteral("55.555.555/0001-55"), 5);
    // A head-office customer of an earlier import goes, with its rows.
    exec(QStringLiteral("INSERT INTO CAD_DESTINAT (CODIGO, RAZAO_SOCIAL, CGC) VALUES ('0500', 'ANTIGO', '66.666.666/0001-66')"));
    exec(QStringLiteral("INSERT INTO CAD_DESTOBS (CODIGO, OBSERVACOES) VALUES ('0500', 'DA MATRIZ')"));
    exec(QStringLiteral("INSERT INTO CHE_CHEQUEC (CODIGO, NUMERO_DO_LANCAMENTO) VALUES ('0500', 50)"));
    exec(QStringLiteral("INSERT INTO CHE_CHEQUEI (CODIGO_CLIENTE, NUMERO_DO_LANCAMENTO) VALUES ('0500', 50)"));
    // Cheques without their header: of a local customer that stays, of 0500 and of no customer.
    exec(QStringLiteral("INSERT INTO CHE_CHEQUEI (CODIGO_CLIENTE, NUMERO_DO_LANCAMENTO) VALUES ('Z995', 61)"));
    exec(QStringLiteral("INSERT INTO CHE_CHEQUEI (CODIGO_CLIENTE, NUMERO_DO_LANCAMENTO) VALUES ('0500', 62)"));
    exec(QStringLiteral("INSERT INTO CHE_CHEQUEI (CODIGO_CLIENTE, NUMERO_DO_LANCAMENTO) VALUES (NULL, 63)"));

    empresas(m_pasta);
    arquivo(m_pasta, QStringLiteral("CAD_DESTINAT.txt"),
            {cliente(QStringLiteral("0815"), QStringLiteral("11.111.111/0001-11"), QStringLiteral("X")),
             cliente(QStringLiteral("Z998"), QStringLiteral("222.222.222-22")),
             cliente(QStringLiteral("Z997"), QStringLiteral("77.777.777/0001-77")),
             cliente(QStringLiteral("Z994"), QStringLiteral("88.888.888/0001-88")),
             cliente(QStringLiteral("0900"), QStringLiteral("000000001-91"))});
    QTextEdit edit;
    TLog log;
    log.setRichEdit(&edit);
    const ResultadoImportacao r = importa(m_pasta, &log);
    ASSERT_EQ(r.fim, ResultadoImportacao::Fim::Concluida) << r.erro.toStdString();

    auto codigosDe = [&](const QString& sql) {
        QStringList l;
        auto rs = conexao().select(sql);
        while (rs->next()) {
            l << rs->value(0).toString();
        }
        return l;
    };
    // Fresh code for the old Z997: free in the table and the file (Z999 Z998 Z997 Z996 Z995 Z994 taken).
    EXPECT_EQ(codigosDe(QStringLiteral("SELECT CODIGO || ':' || COALESCE(TELEX, '') || ':' || RAZAO_SOCIAL FROM CAD_DESTINAT ORDER BY CODIGO")),
              (QStringList{QStringLiteral("0815::CLIENTE 0815"), QStringLiteral("0900::CLIENTE 0900"),
                           QStringLiteral("Z993:N:LOCAL Z997"), QStringLiteral("Z994::CLIENTE Z994"),
                           QStringLiteral("Z995:N:LOCAL Z995"), QStringLiteral("Z996:N:LOCAL Z996"),
                           QStringLiteral("Z997::CLIENTE Z997"), QStringLiteral("Z998::CLIENTE Z998")}));
    const struct
    {
        const char* sql;
        QStringList esperado;
    } referencias[] = {
        {"SELECT CODIGO FROM VEN_PEDIDOC ORDER BY NUMERO_DO_PEDIDO",
         {QStringLiteral("0815"), QStringLiteral("Z998"), QStringLiteral("Z993"), QStringLiteral("Z995")}},
        {"SELECT CODIGO FROM CHE_CHEQUEC ORDER BY NUMERO_DO_LANCAMENTO",
         {QStringLiteral("0815"), QStringLiteral("Z998"), QStringLiteral("Z993"), QStringLiteral("Z995")}},
        {"SELECT NUMERO_DO_LANCAMENTO || ':' || COALESCE(CODIGO_CLIENTE, '-') FROM CHE_CHEQUEI ORDER BY NUMERO_DO_LANCAMENTO",
         {QStringLiteral("1:0815"), QStringLiteral("2:Z998"), QStringLiteral("3:Z993"), QStringLiteral("5:Z995"), QStringLiteral("61:Z995")}},
        {"SELECT CODIGO_DO_DESTINATARIO FROM REC_DUPLIC ORDER BY NUMERO_DO_DOCUMENTO",
         {QStringLiteral("0815"), QStringLiteral("Z998"), QStringLiteral("Z993"), QStringLiteral("Z995")}},
        // The moved customer's companion rows follow it to the head office's code, the one that
        // came back under its own code keeps them, the renumbered one's follow it; the rows of the
        // head office's 0500, not in the file, go.
        {"SELECT CODIGO FROM CAD_DESTOBS ORDER BY CODIGO",
         {QStringLiteral("0815"), QStringLiteral("Z993"), QStringLiteral("Z995"), QStringLiteral("Z998")}},
    };
    for (const auto& ref : referencias) {
        EXPECT_EQ(codigosDe(QString::fromLatin1(ref.sql)), ref.esperado) << ref.sql;
    }
    EXPECT_TRUE(edit.toPlainText().contains(QStringLiteral("Cliente Z999 passou para o código 0815")));
    EXPECT_TRUE(edit.toPlainText().contains(QStringLiteral("Cliente Z997 recebeu o novo código Z993")));
}

// What a code holds in every table a customer's rows live in, one table a line.
QStringList resumoDoCodigo(db::Connection& c, const QString& codigo)
{
    const struct
    {
        const char* rotulo;
        const char* sql;
    } vistas[] = {
        {"pedidos", "SELECT NUMERO_DO_PEDIDO FROM VEN_PEDIDOC WHERE CODIGO = :c ORDER BY 1"},
        {"cheques", "SELECT NUMERO_DO_LANCAMENTO FROM CHE_CHEQUEC WHERE CODIGO = :c ORDER BY 1"},
        {"itens de cheque", "SELECT NUMERO_DO_LANCAMENTO FROM CHE_CHEQUEI WHERE CODIGO_CLIENTE = :c ORDER BY 1"},
        {"títulos", "SELECT NUMERO_DO_DOCUMENTO FROM REC_DUPLIC WHERE CODIGO_DO_DESTINATARIO = :c ORDER BY 1"},
        {"observação", "SELECT OBSERVACOES FROM CAD_DESTOBS WHERE CODIGO = :c ORDER BY ID"},
        {"limite", "SELECT CAST(LIMITE_DE_CREDITO AS INTEGER) FROM CAD_FICHACLI WHERE CODIGO = :c ORDER BY ID"},
        {"autorizados", "SELECT SEQUENCIA || ' ' || NOME FROM CAD_DESTAUT WHERE CODIGO = :c ORDER BY SEQUENCIA, ID"},
    };
    QStringList r;
    for (const auto& v : vistas) {
        QStringList valores;
        auto rs = c.select(QString::fromLatin1(v.sql), {{QStringLiteral("c"), codigo}});
        while (rs->next()) {
            valores << rs->value(0).toString();
        }
        r << QString::fromUtf8(v.rotulo) + QStringLiteral(": ") + valores.join(QStringLiteral(", "));
    }
    return r;
}

// Every representative hands codes down from Z999, so the codes the head office gives two local
// customers can be each other's local codes: each customer's rows go to the code the file gives
// its own CGC, never through another's.
TEST_F(ImportacaoTest, MesclaCodigosQueSeSeguemOuSeTrocam)
{
    const QString cgcB = QStringLiteral("11.111.111/0001-11");
    const QString cgcC = QStringLiteral("22.222.222/0001-22");
    const struct
    {
        const char* caso;
        const char* codigoB;   // the code the file gives B's CGC (B is Z999 here)
        const char* codigoC;   // and C's (C is Z998 here)
    } casos[] = {{"encadeados", "Z998", "Z997"}, {"trocados", "Z998", "Z999"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        for (const char* t : {"CAD_DESTINAT", "VEN_PEDIDOC", "CHE_CHEQUEC", "CHE_CHEQUEI", "REC_DUPLIC", "CAD_DESTOBS", "CAD_FICHACLI"}) {
            exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        }
        // B: order and title 900001, cheque 1, an observation, limit 1.000,00; C: order and title
        // 900002, cheque 2, no observation, limit 2.000,00.
        clienteLocalComMovimento(QStringLiteral("Z999"), cgcB, 1);
        clienteLocalComMovimento(QStringLiteral("Z998"), cgcC, 2);
        exec(QStringLiteral("UPDATE CAD_DESTOBS SET OBSERVACOES = 'OBS DE CLIENTE B' WHERE CODIGO = 'Z999'"));
        exec(QStringLiteral("DELETE FROM CAD_DESTOBS WHERE CODIGO = 'Z998'"));
        exec(QStringLiteral("INSERT INTO CAD_FICHACLI (CODIGO, LIMITE_DE_CREDITO) VALUES ('Z999', 1000)"));
        exec(QStringLiteral("INSERT INTO CAD_FICHACLI (CODIGO, LIMITE_DE_CREDITO) VALUES ('Z998', 2000)"));

        testsupport::TempDir pasta;
        empresas(pasta.path());
        const QString codigoB = QString::fromLatin1(c.codigoB);
        const QString codigoC = QString::fromLatin1(c.codigoC);
        arquivo(pasta.path(), QStringLiteral("CAD_DESTINAT.txt"), {cliente(codigoB, cgcB), cliente(codigoC, cgcC)});
        QTextEdit edit;
        TLog log;
        log.setRichEdit(&edit);
        const ResultadoImportacao r = importa(pasta.path(), &log);
        ASSERT_EQ(r.fim, ResultadoImportacao::Fim::Concluida) << r.erro.toStdString();

        EXPECT_EQ(resumoDoCodigo(conexao(), codigoB),
                  (QStringList{QStringLiteral("pedidos: 900001"), QStringLiteral("cheques: 1"), QStringLiteral("itens de cheque: 1"),
                               QStringLiteral("títulos: 900001"), QStringLiteral("observação: OBS DE CLIENTE B"),
                               QStringLiteral("limite: 1000"), QStringLiteral("autorizados: ")}));
        EXPECT_EQ(resumoDoCodigo(conexao(), codigoC),
                  (QStringList{QStringLiteral("pedidos: 900002"), QStringLiteral("cheques: 2"), QStringLiteral("itens de cheque: 2"),
                               QStringLiteral("títulos: 900002"), QStringLiteral("observação: "), QStringLiteral("limite: 2000"),
                               QStringLiteral("autorizados: ")}));
        // Only the file's two customers are left, as head-office customers.
        EXPECT_EQ(conta(QStringLiteral("CAD_DESTINAT")), 2);
        EXPECT_EQ(conta(QStringLiteral("CAD_DESTINAT"), QStringLiteral("TELEX IS NOT NULL")), 0);
        const QString texto = edit.toPlainText();
        for (const QString& l : {QStringLiteral("Cliente Z999 passou para o código ") + codigoB,
                                 QStringLiteral("  VEN_PEDIDOC: 1 registro(s) passaram de Z999 para ") + codigoB,
                                 QStringLiteral("  CAD_DESTOBS: 1 registro(s) passaram de Z999 para ") + codigoB,
                                 QStringLiteral("  CAD_FICHACLI: 1 registro(s) passaram de Z999 para ") + codigoB,
                                 QStringLiteral("Cliente Z998 passou para o código ") + codigoC,
                                 QStringLiteral("  VEN_PEDIDOC: 1 registro(s) passaram de Z998 para ") + codigoC,
                                 QStringLiteral("  REC_DUPLIC: 1 registro(s) passaram de Z998 para ") + codigoC,
                                 QStringLiteral("  CAD_FICHACLI: 1 registro(s) passaram de Z998 para ") + codigoC}) {
            EXPECT_TRUE(texto.contains(TLog::linhaSimples(l))) << l.toStdString() << "\n" << texto.toStdString();
        }
    }
}

// A local customer the head office sends back under a code that already has its own rows (from an
// earlier package, or from the same CGC registered here before): the code keeps them; the local
// customer's one-row companions are dropped and logged, its documents and authorised persons join.
TEST_F(ImportacaoTest, MesclaMantemAsLinhasQueOCodigoJaTem)
{
    const QString cgc = QStringLiteral("11.111.111/0001-11");
    auto limpa = [&]() {
        for (const char* t : {"CAD_DESTINAT", "VEN_PEDIDOC", "CHE_CHEQUEC", "CHE_CHEQUEI", "REC_DUPLIC", "CAD_DESTOBS", "CAD_FICHACLI",
                              "CAD_DESTAUT"}) {
            exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        }
    };
    // A local Z999 of that CGC: order, cheque and title 900001 / 1, observation, limit, one authorised person.
    auto local = [&](const char* obs, int limite, const char* autorizado) {
        clienteLocalComMovimento(QStringLiteral("Z999"), cgc, 1);
        exec(QStringLiteral("UPDATE CAD_DESTOBS SET OBSERVACOES = :o WHERE CODIGO = 'Z999'"), {{QStringLiteral("o"), QString::fromLatin1(obs)}});
        exec(QStringLiteral("INSERT INTO CAD_FICHACLI (CODIGO, LIMITE_DE_CREDITO) VALUES ('Z999', :l)"), {{QStringLiteral("l"), limite}});
        exec(QStringLiteral("INSERT INTO CAD_DESTAUT (CODIGO, SEQUENCIA, NOME) VALUES ('Z999', 1, :n)"),
             {{QStringLiteral("n"), QString::fromLatin1(autorizado)}});
    };
    auto pacote = [&](QString& log) {
        testsupport::TempDir pasta;
        empresas(pasta.path());
        arquivo(pasta.path(), QStringLiteral("CAD_DESTINAT.txt"), {cliente(QStringLiteral("0815"), cgc)});
        QTextEdit edit;
        TLog tlog;
        tlog.setRichEdit(&edit);
        const ResultadoImportacao r = importa(pasta.path(), &tlog);
        EXPECT_EQ(r.fim, ResultadoImportacao::Fim::Concluida) << r.erro.toStdString();
        log = edit.toPlainText();
    };
    const QStringList descartes{QStringLiteral("  CAD_DESTOBS: 1 registro(s) de Z999 descartado(s), 0815 mantém o seu"),
                                QStringLiteral("  CAD_FICHACLI: 1 registro(s) de Z999 descartado(s), 0815 mantém o seu")};

    {
        SCOPED_TRACE("0815 de um pacote anterior, com limite e observação da matriz");
        limpa();
        exec(QStringLiteral("INSERT INTO CAD_DESTINAT (CODIGO, RAZAO_SOCIAL, CGC) VALUES ('0815', 'DA MATRIZ', :g)"), {{QStringLiteral("g"), cgc}});
        exec(QStringLiteral("INSERT INTO CAD_FICHACLI (CODIGO, LIMITE_DE_CREDITO) VALUES ('0815', 9000)"));
        exec(QStringLiteral("INSERT INTO CAD_DESTOBS (CODIGO, OBSERVACOES) VALUES ('0815', 'OBS DA MATRIZ')"));
        exec(QStringLiteral("INSERT INTO CAD_DESTAUT (CODIGO, SEQUENCIA, NOME) VALUES ('0815', 1, 'AUTORIZADO DA MATRIZ')"));
        local("OBS LOCAL", 500, "AUTORIZADO LOCAL");
        QString log;
        pacote(log);
        EXPECT_EQ(resumoDoCodigo(conexao(), QStringLiteral("0815")),
                  (QStringList{QStringLiteral("pedidos: 900001"), QStringLiteral("cheques: 1"), QStringLiteral("itens de cheque: 1"),
                               QStringLiteral("títulos: 900001"), QStringLiteral("observação: OBS DA MATRIZ"), QStringLiteral("limite: 9000"),
                               QStringLiteral("autorizados: 1 AUTORIZADO DA MATRIZ, 2 AUTORIZADO LOCAL")}));
        EXPECT_EQ(conta(QStringLiteral("CAD_FICHACLI")), 1);
        EXPECT_EQ(conta(QStringLiteral("CAD_DESTOBS")), 1);
        for (const QString& l : descartes + QStringList{QStringLiteral("  CAD_DESTAUT: 1 registro(s) passaram de Z999 para 0815 "
                                                                       "(ao lado dos 1 que 0815 já tinha)")}) {
            EXPECT_TRUE(log.contains(TLog::linhaSimples(l))) << l.toStdString() << "\n" << log.toStdString();
        }
    }
    {
        SCOPED_TRACE("o mesmo CGC cadastrado aqui duas vezes, dois pacotes");
        limpa();
        local("OBS DO PRIMEIRO", 500, "AUTORIZADO DO PRIMEIRO");
        QString log;
        pacote(log);
        EXPECT_EQ(resumoDoCodigo(conexao(), QStringLiteral("0815")).mid(4),
                  (QStringList{QStringLiteral("observação: OBS DO PRIMEIRO"), QStringLiteral("limite: 500"),
                               QStringLiteral("autorizados: 1 AUTORIZADO DO PRIMEIRO")}));
        // Registered again here (the code generator gives Z999 again, free since), with another
        // order and cheque, then the head office's next package.
        exec(QStringLiteral("DELETE FROM CHE_CHEQUEI"));
        exec(QStringLiteral("UPDATE VEN_PEDIDOC SET NUMERO_DO_PEDIDO = '800001'"));
        exec(QStringLiteral("UPDATE CHE_CHEQUEC SET NUMERO_DO_LANCAMENTO = 8"));
        exec(QStringLiteral("UPDATE REC_DUPLIC SET NUMERO_DO_DOCUMENTO = '800001'"));
        local("OBS DO SEGUNDO", 700, "AUTORIZADO DO SEGUNDO");
        pacote(log);
        EXPECT_EQ(resumoDoCodigo(conexao(), QStringLiteral("0815")),
                  (QStringList{QStringLiteral("pedidos: 800001, 900001"), QStringLiteral("cheques: 1, 8"), QStringLiteral("itens de cheque: 1"),
                               QStringLiteral("títulos: 800001, 900001"), QStringLiteral("observação: OBS DO PRIMEIRO"),
                               QStringLiteral("limite: 500"), QStringLiteral("autorizados: 1 AUTORIZADO DO PRIMEIRO, 2 AUTORIZADO DO SEGUNDO")}));
        EXPECT_EQ(conta(QStringLiteral("CAD_DESTINAT")), 1);
        for (const QString& l : descartes) {
            EXPECT_TRUE(log.contains(TLog::linhaSimples(l))) << l.toStdString() << "\n" << log.toStdString();
        }
    }
}

// The same folder imported twice gives what it gave once: the rows a local customer took to the
// head office's code (authorised persons, observation, credit file) stay under that code at the
// second import too, until the head office sends that code's own rows of the table.
TEST_F(ImportacaoTest, MesmaPastaDuasVezesDaOQueDeuUmaVez)
{
    const QString cgc = QStringLiteral("11.111.111/0001-11");
    auto autorizado = [&](const char* codigo, const char* nome) {
        return linha(QStringLiteral("CAD_DESTAUT"), {{QStringLiteral("CODIGO"), QString::fromLatin1(codigo)},
                                                      {QStringLiteral("SEQUENCIA"), QStringLiteral("1")},
                                                      {QStringLiteral("NOME"), QString::fromLatin1(nome)}});
    };
    const QStringList doLocal{QStringLiteral("pedidos: 900001"), QStringLiteral("cheques: 1"), QStringLiteral("itens de cheque: 1"),
                              QStringLiteral("títulos: 900001"), QStringLiteral("observação: OBS LOCAL"), QStringLiteral("limite: 3000"),
                              QStringLiteral("autorizados: 1 AUTORIZADO LOCAL")};
    const QStringList do0100{QStringLiteral("pedidos: "), QStringLiteral("cheques: "), QStringLiteral("itens de cheque: "),
                             QStringLiteral("títulos: "), QStringLiteral("observação: OBS MATRIZ"), QStringLiteral("limite: 9000"),
                             QStringLiteral("autorizados: 1 AUTORIZADO DA MATRIZ")};
    const struct
    {
        const char* caso;
        const char* codigo;             // the code the file gives the local Z999's CGC
        QStringList autorizados;        // CAD_DESTAUT.txt
        QStringList esperado;           // what that code holds after the first import and the second
    } casos[] = {
        {"Z999 vem como 0815, os arquivos só trazem os registros de 0100", "0815", {autorizado("0100", "AUTORIZADO DA MATRIZ")}, doLocal},
        {"Z999 volta com o mesmo código", "Z999", {autorizado("0100", "AUTORIZADO DA MATRIZ")}, doLocal},
        {"a matriz traz os autorizados de 0815", "0815",
         {autorizado("0100", "AUTORIZADO DA MATRIZ"), autorizado("0815", "AUTORIZADO DA MATRIZ P/ 0815")},
         doLocal.mid(0, 6) + QStringList{QStringLiteral("autorizados: 1 AUTORIZADO DA MATRIZ P/ 0815")}},
    };
    const QStringList tabelas{QStringLiteral("CAD_DESTINAT"), QStringLiteral("CAD_DESTAUT"), QStringLiteral("CAD_DESTOBS"),
                              QStringLiteral("CAD_FICHACLI"), QStringLiteral("VEN_PEDIDOC"), QStringLiteral("CHE_CHEQUEC"),
                              QStringLiteral("CHE_CHEQUEI"), QStringLiteral("REC_DUPLIC")};
    // Every row of those tables but its generated ID (the head office's rows are inserted anew).
    auto conteudo = [&]() {
        QStringList r;
        for (const QString& t : tabelas) {
            QStringList linhas;
            auto rs = conexao().select(QStringLiteral("SELECT * FROM ") + t);
            while (rs->next()) {
                QStringList valores;
                for (int col = 1; col < rs->columns().size(); ++col) {
                    valores << (rs->value(col).isNull() ? QStringLiteral("<nulo>") : rs->value(col).toString());
                }
                linhas << t + QLatin1Char(' ') + valores.join(QLatin1Char('|'));
            }
            linhas.sort();
            r += linhas;
        }
        return r;
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        for (const QString& t : tabelas) {
            exec(QStringLiteral("DELETE FROM ") + t);
        }
        // The local Z999 (order, cheque, title 900001 / 1, observation, credit file of 3.000,00, one
        // authorised person) and the head office's 0100 of an earlier package.
        clienteLocalComMovimento(QStringLiteral("Z999"), cgc, 1);
        exec(QStringLiteral("INSERT INTO CAD_FICHACLI (CODIGO, LIMITE_DE_CREDITO) VALUES ('Z999', 3000)"));
        exec(QStringLiteral("INSERT INTO CAD_DESTAUT (CODIGO, SEQUENCIA, NOME) VALUES ('Z999', 1, 'AUTORIZADO LOCAL')"));
        exec(QStringLiteral("INSERT INTO CAD_DESTINAT (CODIGO, RAZAO_SOCIAL, CGC) VALUES ('0100', 'DA MATRIZ', '22.222.222/0001-22')"));
        exec(QStringLiteral("INSERT INTO CAD_DESTAUT (CODIGO, SEQUENCIA, NOME) VALUES ('0100', 1, 'AUTORIZADO ANTIGO')"));

        testsupport::TempDir pasta;
        empresas(pasta.path());
        const QString codigo = QString::fromLatin1(c.codigo);
        arquivo(pasta.path(), QStringLiteral("CAD_DESTINAT.txt"),
                {cliente(QStringLiteral("0100"), QStringLiteral("22.222.222/0001-22")), cliente(codigo, cgc)});
        arquivo(pasta.path(), QStringLiteral("CAD_DESTAUT.txt"), c.autorizados);
        arquivo(pasta.path(), QStringLiteral("CAD_DESTOBS.txt"),
                {linha(QStringLiteral("CAD_DESTOBS"), {{QStringLiteral("CODIGO"), QStringLiteral("0100")},
                                                        {QStringLiteral("OBSERVACOES"), QStringLiteral("OBS MATRIZ")}})});
        arquivo(pasta.path(), QStringLiteral("CAD_FICHACLI.txt"),
                {linha(QStringLiteral("CAD_FICHACLI"), {{QStringLiteral("CODIGO"), QStringLiteral("0100")},
                                                         {QStringLiteral("LIMITE_DE_CREDITO"), QStringLiteral("00009000.00")}})});

        ASSERT_EQ(importa(pasta.path()).fim, ResultadoImportacao::Fim::Concluida);
        EXPECT_EQ(resumoDoCodigo(conexao(), codigo), c.esperado);
        EXPECT_EQ(resumoDoCodigo(conexao(), QStringLiteral("0100")), do0100);
        const QStringList umaVez = conteudo();

        const ResultadoImportacao outra = importa(pasta.path());
        ASSERT_EQ(outra.fim, ResultadoImportacao::Fim::Concluida) << outra.erro.toStdString();
        EXPECT_EQ(resumoDoCodigo(conexao(), codigo), c.esperado);
        EXPECT_EQ(resumoDoCodigo(conexao(), QStringLiteral("0100")), do0100);
        EXPECT_EQ(conteudo(), umaVez);
    }
}

// A local customer the head office takes over under its code takes its orders along; one of them
// under alteration (here or on another station, or left so by a program that died) is never
// touched: the package is refused, naming the order, and nothing of it is stored.
TEST_F(ImportacaoTest, ClienteAdotadoComPedidoEmAlteracaoRecusaOPacote)
{
    const QString cgc = QStringLiteral("11.111.111/0001-11");
    const QStringList tabelas{QStringLiteral("CAD_DESTINAT"), QStringLiteral("CAD_DESTOBS"), QStringLiteral("VEN_PEDIDOC"),
                              QStringLiteral("CHE_CHEQUEC"), QStringLiteral("REC_DUPLIC"), QStringLiteral("CAD_DEST_ADOTADO")};
    for (const QString& t : tabelas) {
        exec(QStringLiteral("DELETE FROM ") + t);
    }
    // Z999's order 900001 (ABERTO) is being altered.
    clienteLocalComMovimento(QStringLiteral("Z999"), cgc, 1);
    exec(QStringLiteral("INSERT INTO VEN_PEDIDO_EDICAO (NUMERO_DO_PEDIDO, TIPO) VALUES ('900001', 'A')"));
    testsupport::TempDir pasta;
    empresas(pasta.path());
    arquivo(pasta.path(), QStringLiteral("CAD_DESTINAT.txt"),
            {cliente(QStringLiteral("0100"), QStringLiteral("22.222.222/0001-22")), cliente(QStringLiteral("0815"), cgc)});
    const QString antes = instantaneo(tabelas);

    const ResultadoImportacao r = importa(pasta.path());
    EXPECT_EQ(r.fim, ResultadoImportacao::Fim::Falhou);
    EXPECT_TRUE(r.erro.startsWith(QStringLiteral("O pedido 900001 está sendo digitado ou alterado (ou foi deixado assim por um programa "
                                                 "interrompido), e o pacote o passaria do cliente Z999 para o código 0815.")))
        << r.erro.toStdString();
    EXPECT_EQ(instantaneo(tabelas), antes);
    EXPECT_EQ(valor(QStringLiteral("SELECT CODIGO FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '900001'")), QStringLiteral("Z999"));

    // The alteration finished, the same folder goes through: the order follows its customer.
    exec(QStringLiteral("DELETE FROM VEN_PEDIDO_EDICAO"));
    const ResultadoImportacao depois = importa(pasta.path());
    ASSERT_EQ(depois.fim, ResultadoImportacao::Fim::Concluida) << depois.erro.toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT CODIGO FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '900001'")), QStringLiteral("0815"));
}

// A table file of 0 bytes empties its table; a package that would leave no user or no company
// parameters is refused whole.
TEST_F(ImportacaoTest, PacoteQueDeixariaABaseSemUsuariosOuParametrosERecusado)
{
    const struct
    {
        const char* arquivoVazio;
        const char* mensagem;   // empty: imported, the table emptied
    } casos[] = {
        {"CAD_USUARIOS.txt", "O arquivo CAD_USUARIOS.txt está vazio e deixaria a base de dados sem nenhum usuário"},
        {"VEN_P_QUIWIN.txt", "O arquivo VEN_P_QUIWIN.txt está vazio e deixaria a base de dados sem os parâmetros de nenhuma empresa"},
        {"CAD_AREA.txt", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivoVazio);
        exec(QStringLiteral("DELETE FROM CAD_AREA"));
        exec(QStringLiteral("INSERT INTO CAD_AREA (CODIGO_DA_AREA, DESCRICAO_DA_AREA) VALUES ('99', 'ANTIGA')"));
        const int usuarios = conta(QStringLiteral("CAD_USUARIOS"));
        const int parametros = conta(QStringLiteral("VEN_P_QUIWIN"));
        ASSERT_GT(usuarios, 0);
        ASSERT_GT(parametros, 0);
        testsupport::TempDir pasta;
        empresas(pasta.path());
        arquivo(pasta.path(), QStringLiteral("CAD_AREA.txt"), {QStringLiteral("01;NORTE")});
        arquivo(pasta.path(), QString::fromLatin1(c.arquivoVazio), {});
        QTextEdit edit;
        TLog log;
        log.setRichEdit(&edit);
        const ResultadoImportacao r = importa(pasta.path(), &log);
        const QString mensagem = QString::fromUtf8(c.mensagem);
        if (mensagem.isEmpty()) {
            EXPECT_EQ(r.fim, ResultadoImportacao::Fim::Concluida) << r.erro.toStdString();
            EXPECT_EQ(conta(QStringLiteral("CAD_AREA")), 0);
            continue;
        }
        EXPECT_EQ(r.fim, ResultadoImportacao::Fim::Falhou);
        EXPECT_TRUE(r.erro.startsWith(mensagem)) << r.erro.toStdString();
        EXPECT_TRUE(edit.toPlainText().contains(mensagem));
        EXPECT_TRUE(edit.toPlainText().contains(QStringLiteral("A importação foi desfeita: nenhum registro foi gravado.")));
        EXPECT_EQ(conta(QStringLiteral("CAD_USUARIOS")), usuarios);
        EXPECT_EQ(conta(QStringLiteral("VEN_P_QUIWIN")), parametros);
        EXPECT_EQ(valor(QStringLiteral("SELECT DESCRICAO_DA_AREA FROM CAD_AREA")), QStringLiteral("ANTIGA"));
    }
}

// The same package stores the commercial observation of an order alike on a new database and on
// one that an earlier version upgraded (where the column was added as a binary blob).
TEST_F(ImportacaoTest, ObservacaoComercialGravadaNaBaseNovaENaAtualizada)
{
    for (const bool atualizada : {false, true}) {
        SCOPED_TRACE(atualizada ? "base atualizada por uma versão anterior" : "base nova");
        if (atualizada) {
            finaliza();
            QFile::remove(dados(QStringLiteral("DBTOLM.FDB")));
            {
                db::FbConnection antiga(quintortest::criaBase(dados(QStringLiteral("DBTOLM.FDB")), QStringLiteral("DBTOLM-antigo.sql")));
                antiga.execute(QStringLiteral("ALTER TABLE VEN_PEDIDOC ADD SELECAO VARCHAR(1)"));
                antiga.execute(QStringLiteral("ALTER TABLE VEN_PEDIDOC ADD OBSERVACAO_COMERCIAL BLOB(300)"));
            }
            ASSERT_TRUE(inicia().conectado());
            EXPECT_TRUE(m_dm->falhas().isEmpty()) << m_dm->falhas().join(QLatin1Char('\n')).toStdString();
            dadosBasicos();
            exec(QStringLiteral("UPDATE CAD_EMPRESAS SET CGC_EMPRESA = '12.345.678/0001-90' WHERE CODIGO_DA_EMPRESA = '0001'"));
        }
        testsupport::TempDir pasta;
        empresas(pasta.path());
        arquivo(pasta.path(), QStringLiteral("VEN_PEDIDOC.txt"),
                {linha(QStringLiteral("VEN_PEDIDOC"), {{QStringLiteral("NUMERO_DO_PEDIDO"), QStringLiteral("000007")},
                                                        {QStringLiteral("OBSERVACAO_COMERCIAL"), QStringLiteral("entregar à tarde, portão azul")}})});
        ASSERT_EQ(importa(pasta.path()).fim, ResultadoImportacao::Fim::Concluida);
        EXPECT_EQ(escalar(QStringLiteral("SELECT OBSERVACAO_COMERCIAL FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000007'")),
                  QVariant(QStringLiteral("entregar à tarde, portão azul")));
    }
}

// --- orders ------------------------------------------------------------------------------------------

class PedidosImportacaoTest : public ImportacaoTest
{
protected:
    void SetUp() override
    {
        ImportacaoTest::SetUp();
        Sys().Cod_Representante = QStringLiteral("0001");
    }

    // A local order of 450,00: one line 3 x 150,00, instalments 01 and 02 of 225,00, lots of
    // months 04 and 05 of 225,00 and a lot note.
    void pedidoLocal(const QString& numero, const QString& situacao, const QString& representante = QStringLiteral("0001"))
    {
        const db::Params p{{QStringLiteral("n"), numero}, {QStringLiteral("s"), situacao}, {QStringLiteral("r"), representante}};
        exec(QStringLiteral("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CODIGO_DA_EMPRESA, CODIGO_DO_REPRESENTANTE, SITUACAO_DO_PEDIDO, "
                            "VALOR_MERCADORIA, VALOR_NOTA_FISCAL) VALUES (:n, '0001', :r, :s, 450, 450)"), p);
        exec(QStringLiteral("INSERT INTO VEN_PEDIDOG (NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, QUANTIDADE, PRECO_UNITARIO, PRECO_TOTAL) "
                            "VALUES (:n, 1, '1001', 3, 150, 450)"), p);
        for (const char* seq : {"01", "02"}) {
            exec(QStringLiteral("INSERT INTO VEN_PEDIDOV (NUMERO_DO_PEDIDO, SEQUENCIA, VALOR) VALUES (:n, :q, 225)"),
                 {{QStringLiteral("n"), numero}, {QStringLiteral("q"), QString::fromLatin1(seq)}});
        }
        for (const char* mes : {"04", "05"}) {
            exec(QStringLiteral("INSERT INTO VEN_PEDLOTE (NUMERO_DO_PEDIDO, MES, VALOR_MES) VALUES (:n, :m, 225)"),
                 {{QStringLiteral("n"), numero}, {QStringLiteral("m"), QString::fromLatin1(mes)}});
        }
        exec(QStringLiteral("INSERT INTO VEN_PEDIDOD (NUMERO_DO_PEDIDO, SEQUENCIA, OBSERVACAO) VALUES (:n, '1', 'ENTREGAR EM DUAS VEZES')"),
             {{QStringLiteral("n"), numero}});
    }

    // Every order's rows, one text a table: "number:values" in number order.
    QStringList pedidos()
    {
        const struct
        {
            const char* tabela;
            const char* valores;
        } vistas[] = {
            {"VEN_PEDIDOC", "NUMERO_DO_PEDIDO || ':' || COALESCE(SITUACAO_DO_PEDIDO, '') || ':' || CAST(VALOR_NOTA_FISCAL AS NUMERIC(15,2))"},
            {"VEN_PEDIDOG", "NUMERO_DO_PEDIDO || ':' || ITEM_DO_PEDIDO || ':' || CAST(QUANTIDADE AS INTEGER) || ':' || CAST(PRECO_TOTAL AS NUMERIC(15,2))"},
            {"VEN_PEDIDOV", "NUMERO_DO_PEDIDO || ':' || SEQUENCIA || ':' || CAST(VALOR AS NUMERIC(15,2))"},
            {"VEN_PEDLOTE", "NUMERO_DO_PEDIDO || ':' || MES || ':' || CAST(VALOR_MES AS NUMERIC(15,2))"},
            {"VEN_PEDIDOD", "NUMERO_DO_PEDIDO || ':' || OBSERVACAO"},
        };
        QStringList r;
        for (const auto& v : vistas) {
            QStringList l;
            auto rs = conexao().select(QStringLiteral("SELECT ") + QString::fromLatin1(v.valores) + QStringLiteral(" FROM ")
                                       + QString::fromLatin1(v.tabela) + QStringLiteral(" ORDER BY 1"));
            while (rs->next()) {
                l << rs->value(0).toString();
            }
            r << QString::fromLatin1(v.tabela) + QStringLiteral(" ") + l.join(QStringLiteral(", "));
        }
        return r;
    }

    // The head office's package: order 000005 invoiced at 300,00 with one line 2 x 150,00.
    void pacotePedidos(const QString& pasta)
    {
        empresas(pasta);
        arquivo(pasta, QStringLiteral("VEN_PEDIDOC.txt"),
                {linha(QStringLiteral("VEN_PEDIDOC"), {{QStringLiteral("NUMERO_DO_PEDIDO"), QStringLiteral("000005")},
                                                        {QStringLiteral("CODIGO_DA_EMPRESA"), QStringLiteral("0001")},
                                                        {QStringLiteral("CODIGO_DO_REPRESENTANTE"), QStringLiteral("0001")},
                                                        {QStringLiteral("SITUACAO_DO_PEDIDO"), QStringLiteral("FATURADO")},
                                                        {QStringLiteral("VALOR_MERCADORIA"), QStringLiteral("00000300.00")},
                                                        {QStringLiteral("VALOR_NOTA_FISCAL"), QStringLiteral("00000300.00")}})});
        arquivo(pasta, QStringLiteral("VEN_PEDIDOG.txt"),
                {linha(QStringLiteral("VEN_PEDIDOG"), {{QStringLiteral("NUMERO_DO_PEDIDO"), QStringLiteral("000005")},
                                                        {QStringLiteral("ITEM_DO_PEDIDO"), QStringLiteral("1")},
                                                        {QStringLiteral("CODIGO_DO_ITEM"), QStringLiteral("1001")},
                                                        {QStringLiteral("QUANTIDADE"), QStringLiteral("00000002.00")},
                                                        {QStringLiteral("PRECO_UNITARIO"), QStringLiteral("00000150.00")},
                                                        {QStringLiteral("PRECO_TOTAL"), QStringLiteral("00000300.00")}})});
    }
};

// The package's orders replace the local ones of their numbers with all their rows; the local
// orders the head office has (confirmed, invoiced) or that are another representative's go when the
// package does not bring them; the representative's orders not yet with the head office stay, rows
// and all. The log names each.
TEST_F(PedidosImportacaoTest, PacoteComPedidosMantemOsDoRepresentanteAindaNaoEnviados)
{
    pedidoLocal(QStringLiteral("000005"), QStringLiteral("ABERTO"));     // sent; the package brings it invoiced
    pedidoLocal(QStringLiteral("000006"), QStringLiteral("ABERTO"));     // taken today, never sent
    pedidoLocal(QStringLiteral("000007"), QStringLiteral("IMPORTADO"));  // confirmed, not in the package
    pedidoLocal(QStringLiteral("000008"), QStringLiteral("FATURADO"));   // invoiced, not in the package
    pedidoLocal(QStringLiteral("000009"), QStringLiteral("ABERTO"), QStringLiteral("0002"));  // another representative's
    pedidoLocal(QStringLiteral("000010"), QStringLiteral("CANCELADO"));  // cancelled here, never sent
    // An instalment left behind under 000005 by an earlier fault: the head office's order does not take it.
    exec(QStringLiteral("INSERT INTO VEN_PEDIDOV (NUMERO_DO_PEDIDO, SEQUENCIA, VALOR) VALUES ('000005', '03', 99)"));
    // A line of no order at all goes with the package's lines.
    exec(QStringLiteral("INSERT INTO VEN_PEDIDOG (NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, QUANTIDADE, PRECO_TOTAL) VALUES ('000099', 1, 1, 10)"));
    pacotePedidos(m_pasta);
    QTextEdit edit;
    TLog log;
    log.setRichEdit(&edit);
    const ResultadoImportacao r = importa(m_pasta, &log);
    ASSERT_EQ(r.fim, ResultadoImportacao::Fim::Concluida) << r.erro.toStdString();
    EXPECT_EQ(pedidos(), (QStringList{
                             QStringLiteral("VEN_PEDIDOC 000005:FATURADO:300.00, 000006:ABERTO:450.00, 000010:CANCELADO:450.00"),
                             QStringLiteral("VEN_PEDIDOG 000005:1:2:300.00, 000006:1:3:450.00, 000010:1:3:450.00"),
                             QStringLiteral("VEN_PEDIDOV 000006:01:225.00, 000006:02:225.00, 000010:01:225.00, 000010:02:225.00"),
                             QStringLiteral("VEN_PEDLOTE 000006:04:225.00, 000006:05:225.00, 000010:04:225.00, 000010:05:225.00"),
                             QStringLiteral("VEN_PEDIDOD 000006:ENTREGAR EM DUAS VEZES, 000010:ENTREGAR EM DUAS VEZES"),
                         }));
    const QString texto = edit.toPlainText();
    for (const QString& l : {QStringLiteral("Pedido 000005 substituído pelo pedido da matriz"),
                             QStringLiteral("Pedido 000007 removido: a matriz não o enviou"),
                             QStringLiteral("Pedido 000008 removido: a matriz não o enviou"),
                             QStringLiteral("Pedido 000009 removido: a matriz não o enviou"),
                             QStringLiteral("Pedido 000006 mantido: pedido do representante ainda não confirmado pela matriz"),
                             QStringLiteral("Pedido 000010 mantido: pedido do representante ainda não confirmado pela matriz"),
                             QStringLiteral("VEN_PEDIDOG: 1 registro(s) sem pedido removido(s)")}) {
        EXPECT_TRUE(texto.contains(TLog::linhaSimples(l))) << l.toStdString() << "\n" << texto.toStdString();
    }
    // The same package again gives what it gave once.
    const QStringList umaVez = pedidos();
    const ResultadoImportacao outra = importa(m_pasta);
    ASSERT_EQ(outra.fim, ResultadoImportacao::Fim::Concluida) << outra.erro.toStdString();
    EXPECT_EQ(pedidos(), umaVez);
}

// What the package may not do to an order the head office does not have, or to one being altered:
// the package is refused whole, every order as it was.
TEST_F(PedidosImportacaoTest, PacoteQueMudariaPedidoDoRepresentanteOuEmAlteracaoERecusado)
{
    pedidoLocal(QStringLiteral("000005"), QStringLiteral("ABERTO"));
    pedidoLocal(QStringLiteral("000006"), QStringLiteral("ABERTO"));
    pedidoLocal(QStringLiteral("000007"), QStringLiteral("IMPORTADO"));
    const struct
    {
        const char* caso;
        std::function<void(const QString&)> prepara;
        const char* erro;
    } casos[] = {
        {"linhas de um pedido do representante que o pacote não traz",
         [this](const QString& pasta) {
             arquivo(pasta, QStringLiteral("VEN_PEDIDOV.txt"),
                     {linha(QStringLiteral("VEN_PEDIDOV"), {{QStringLiteral("NUMERO_DO_PEDIDO"), QStringLiteral("000006")},
                                                             {QStringLiteral("SEQUENCIA"), QStringLiteral("01")},
                                                             {QStringLiteral("VALOR"), QStringLiteral("00000450.00")}})});
         },
         "VEN_PEDIDOV.txt, linha 1, coluna NUMERO_DO_PEDIDO: o pedido 000006 é do representante e ainda não foi confirmado pela matriz"},
        {"pedido em alteração que o pacote substituiria",
         [this](const QString&) {
             exec(QStringLiteral("INSERT INTO VEN_PEDIDO_EDICAO (NUMERO_DO_PEDIDO, TIPO) VALUES ('000005', 'A')"));
         },
         "O pedido 000005 está sendo digitado ou alterado (ou foi deixado assim por um programa interrompido), e o pacote traz outro "
         "pedido com esse número."},
        {"pedido em alteração que o pacote removeria",
         [this](const QString&) {
             exec(QStringLiteral("INSERT INTO VEN_PEDIDO_EDICAO (NUMERO_DO_PEDIDO, TIPO) VALUES ('000007', 'A')"));
         },
         "O pedido 000007 está sendo digitado ou alterado (ou foi deixado assim por um programa interrompido), e o pacote o removeria."},
        // Packages without VEN_PEDIDOC.txt: only lines or instalments, for an order the head
        // office confirmed (000007), which is being altered here.
        {"linhas sem cabeçalhos para um pedido confirmado em alteração",
         [this](const QString& pasta) {
             QFile::remove(pasta + QStringLiteral("/VEN_PEDIDOC.txt"));
             arquivo(pasta, QStringLiteral("VEN_PEDIDOG.txt"),
                     {linha(QStringLiteral("VEN_PEDIDOG"), {{QStringLiteral("NUMERO_DO_PEDIDO"), QStringLiteral("000007")},
                                                             {QStringLiteral("ITEM_DO_PEDIDO"), QStringLiteral("1")},
                                                             {QStringLiteral("CODIGO_DO_ITEM"), QStringLiteral("1001")},
                                                             {QStringLiteral("QUANTIDADE"), QStringLiteral("00000001.00")},
                                                             {QStringLiteral("PRECO_TOTAL"), QStringLiteral("00000150.00")}})});
             exec(QStringLiteral("INSERT INTO VEN_PEDIDO_EDICAO (NUMERO_DO_PEDIDO, TIPO) VALUES ('000007', 'A')"));
         },
         "O pedido 000007 está sendo digitado ou alterado (ou foi deixado assim por um programa interrompido), e o pacote mudaria os "
         "seus itens (VEN_PEDIDOG)."},
        {"parcelas sem cabeçalhos para um pedido confirmado em alteração",
         [this](const QString& pasta) {
             QFile::remove(pasta + QStringLiteral("/VEN_PEDIDOC.txt"));
             QFile::remove(pasta + QStringLiteral("/VEN_PEDIDOG.txt"));
             arquivo(pasta, QStringLiteral("VEN_PEDIDOV.txt"),
                     {linha(QStringLiteral("VEN_PEDIDOV"), {{QStringLiteral("NUMERO_DO_PEDIDO"), QStringLiteral("000007")},
                                                             {QStringLiteral("SEQUENCIA"), QStringLiteral("01")},
                                                             {QStringLiteral("VALOR"), QStringLiteral("00000450.00")}})});
             exec(QStringLiteral("INSERT INTO VEN_PEDIDO_EDICAO (NUMERO_DO_PEDIDO, TIPO) VALUES ('000007', 'A')"));
         },
         "O pedido 000007 está sendo digitado ou alterado (ou foi deixado assim por um programa interrompido), e o pacote mudaria as "
         "suas parcelas (VEN_PEDIDOV)."},
        // A new order being typed (F1) whose header is not stored yet: the package brings a
        // header of that number.
        {"pedido novo em digitação que o pacote traria",
         [this](const QString& pasta) {
             exec(QStringLiteral("INSERT INTO VEN_PEDIDO_EDICAO (NUMERO_DO_PEDIDO, TIPO) VALUES ('000011', 'N')"));
             arquivo(pasta, QStringLiteral("VEN_PEDIDOC.txt"),
                     {linha(QStringLiteral("VEN_PEDIDOC"), {{QStringLiteral("NUMERO_DO_PEDIDO"), QStringLiteral("000005")},
                                                             {QStringLiteral("SITUACAO_DO_PEDIDO"), QStringLiteral("FATURADO")}}),
                      linha(QStringLiteral("VEN_PEDIDOC"), {{QStringLiteral("NUMERO_DO_PEDIDO"), QStringLiteral("000011")},
                                                             {QStringLiteral("SITUACAO_DO_PEDIDO"), QStringLiteral("IMPORTADO")}})});
         },
         "O pedido 000011 está sendo digitado ou alterado (ou foi deixado assim por um programa interrompido), e o pacote traz outro "
         "pedido com esse número."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        exec(QStringLiteral("DELETE FROM VEN_PEDIDO_EDICAO"));
        testsupport::TempDir pasta;
        pacotePedidos(pasta.path());
        c.prepara(pasta.path());
        const QStringList antes = pedidos();
        const ResultadoImportacao r = importa(pasta.path());
        EXPECT_EQ(r.fim, ResultadoImportacao::Fim::Falhou);
        EXPECT_TRUE(r.erro.startsWith(QString::fromUtf8(c.erro))) << r.erro.toStdString();
        EXPECT_EQ(pedidos(), antes);
    }
    exec(QStringLiteral("DELETE FROM VEN_PEDIDO_EDICAO"));
}

// A package of lines alone replaces the lines of the orders it names; the lines a new order being
// typed has stored so far (its header not stored yet, so they belong to no stored order) are not
// rows of no order: they stay, and so does its mark.
TEST_F(PedidosImportacaoTest, PacoteSoDeLinhasDeixaOPedidoEmDigitacao)
{
    pedidoLocal(QStringLiteral("000007"), QStringLiteral("IMPORTADO"));
    exec(QStringLiteral("INSERT INTO VEN_PEDIDO_EDICAO (NUMERO_DO_PEDIDO, TIPO) VALUES ('000011', 'N')"));
    exec(QStringLiteral("INSERT INTO VEN_PEDIDOG (NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, QUANTIDADE, PRECO_UNITARIO, PRECO_TOTAL) "
                        "VALUES ('000011', 1, '1001', 2, 150, 300)"));
    empresas(m_pasta);
    arquivo(m_pasta, QStringLiteral("VEN_PEDIDOG.txt"),
            {linha(QStringLiteral("VEN_PEDIDOG"), {{QStringLiteral("NUMERO_DO_PEDIDO"), QStringLiteral("000007")},
                                                    {QStringLiteral("ITEM_DO_PEDIDO"), QStringLiteral("1")},
                                                    {QStringLiteral("CODIGO_DO_ITEM"), QStringLiteral("1001")},
                                                    {QStringLiteral("QUANTIDADE"), QStringLiteral("00000001.00")},
                                                    {QStringLiteral("PRECO_TOTAL"), QStringLiteral("00000150.00")}})});
    const ResultadoImportacao r = importa(m_pasta);
    ASSERT_EQ(r.fim, ResultadoImportacao::Fim::Concluida) << r.erro.toStdString();
    EXPECT_EQ(pedidos().at(1), QStringLiteral("VEN_PEDIDOG 000007:1:1:150.00, 000011:1:2:300.00"));
    EXPECT_EQ(conta(QStringLiteral("VEN_PEDIDO_EDICAO"), QStringLiteral("NUMERO_DO_PEDIDO = '000011'")), 1);
    exec(QStringLiteral("DELETE FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = '000011'"));
    exec(QStringLiteral("DELETE FROM VEN_PEDIDO_EDICAO"));
    // A package of lines alone, without the header the head office sends with them: 000007's
    // header still says 450,00 over the line of 150,00.
    m_pedidosIsentos << QStringLiteral("000007");
}

// --- the manual importer ----------------------------------------------------------------------------

TEST_F(ImportacaoTest, ImportadorManualCarregaEImporta)
{
    empresas(m_pasta);
    arquivo(m_pasta, QStringLiteral("CAD_AREA.txt"), {QStringLiteral("01;NORTE"), QStringLiteral("02;SUL")});
    GravaIni(QStringLiteral("DADOS"), QStringLiteral("DropBox"), QStringLiteral("/antes"));
    TfrmImportaDados form;
    ui::ModalScript s;
    // A cancelled folder dialog changes nothing.
    s.expect(QStringLiteral("SelecionaPasta")).run([](QDialog& d) { d.reject(); });
    s.expect(QStringLiteral("SelecionaPasta")).run([this](QDialog& d) {
        static_cast<QFileDialog&>(d).setDirectory(m_pasta);
        d.accept();
    });
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Importar registros ?")).press(QStringLiteral("&Sim"));
    {
        ui::ScriptScope scope(s);
        form.actCarregarArquivosExecute();
        EXPECT_EQ(LeIni(QStringLiteral("DADOS"), QStringLiteral("DropBox")), QStringLiteral("/antes"));
        EXPECT_EQ(form.grade()->rowCount(), 0);
        form.actCarregarArquivosExecute();
        EXPECT_EQ(LeIni(QStringLiteral("DADOS"), QStringLiteral("DropBox")), m_pasta);
        ASSERT_EQ(form.grade()->rowCount(), 2);
        EXPECT_EQ(form.grade()->item(0, 0)->text(), QStringLiteral("2"));
        EXPECT_EQ(form.grade()->item(0, 1)->text(), QStringLiteral("CAD_AREA"));
        EXPECT_EQ(form.grade()->item(0, 3)->text(), QStringLiteral("2"));
        form.actImportarExecute();
    }
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(s.hasSteps());
    EXPECT_EQ(conta(QStringLiteral("CAD_AREA")), 2);
    const QString texto = form.reLog()->toPlainText();
    EXPECT_TRUE(texto.contains(TLog::linhaTitulo(QStringLiteral("Importação concluída"))));
    EXPECT_TRUE(texto.contains(QStringLiteral("|Importado - CAD_AREA      Qtd.: 00002 Tempo: 00:00:00")));
    // Records stored: CAD_EMPRESAS 2 and CAD_AREA 2.
    EXPECT_TRUE(texto.contains(QStringLiteral("|Número de registros: 0004 - Tempo gasto: 00:00:00")));
}

// --- packages of the synchronised folder ---------------------------------------------------------------

class PacotesTest : public ImportacaoTest
{
protected:
    void SetUp() override
    {
        ImportacaoTest::SetUp();
        m_sinc = m_dir.file(QStringLiteral("Dropbox com brancos"));
        QDir().mkpath(m_sinc);
        GravaIni(QStringLiteral("DADOS"), QStringLiteral("DropBox"), m_sinc);
        GravaIni(QStringLiteral("DADOS"), QStringLiteral("Extrator"), QStringLiteral("/usr/bin/arj"));
        Parametros().FORMA_DE_SINCRONIA = QStringLiteral("D");
    }

    // A package of CAD_EMPRESAS and CAD_AREA with the given areas.
    void pacote(const QString& nome, const QStringList& areas)
    {
        testsupport::TempDir origem;
        empresas(origem.path());
        arquivo(origem.path(), QStringLiteral("CAD_AREA.txt"), areas);
        empacota(origem.path(), m_sinc + QLatin1Char('/') + nome);
    }

    QStringList nomes() const { return QDir(m_sinc).entryList(QDir::Files, QDir::Name); }

    // Runs the automatic importer; `mensagens` answers the boxes it shows.
    void rodaImportador(const std::function<void(ui::ModalScript&)>& mensagens = {})
    {
        ui::ModalScript s;
        s.expect(QStringLiteral("frmImpDadosD")).run([](QDialog&) { QCoreApplication::processEvents(); });
        if (mensagens) {
            mensagens(s);
        }
        s.expect(QStringLiteral("frmImpDadosD")).run([this](QDialog& d) {
            m_log = static_cast<TfrmImpDadosD&>(d).reLog()->toPlainText();
            m_label = static_cast<TfrmImpDadosD&>(d).lblProgresso()->text();
        }).press(QStringLiteral("&Fechar"));
        {
            ui::ScriptScope scope(s);
            MostraFormModal([]() { return new TfrmImpDadosD; });
        }
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(s.hasSteps());
    }

    QString areas()
    {
        QStringList l;
        auto rs = conexao().select(QStringLiteral("SELECT DESCRICAO_DA_AREA FROM CAD_AREA ORDER BY ID"));
        while (rs->next()) {
            l << rs->value(0).toString();
        }
        return l.join(QLatin1Char(','));
    }

    QString m_sinc;
    QString m_log;
    QString m_label;
};

TEST_F(PacotesTest, DoisPacotesCadaUmRenomeadoDepoisDaSuaImportacao)
{
    pacote(QStringLiteral("PCTSN0002.arj"), {QStringLiteral("01;SEGUNDO")});
    pacote(QStringLiteral("pctsn0001.ARJ"), {QStringLiteral("01;PRIMEIRO"), QStringLiteral("02;PRIMEIRO")});
    arquivo(m_sinc, QStringLiteral("LOG0001.txt"), {QStringLiteral("000001;x;01/01/2024")});
    arquivo(m_sinc, QStringLiteral("PCTNS000001.txt"), {QStringLiteral("pedido")});
    arquivo(m_sinc, QStringLiteral("CAD_AREA.txt"), {QStringLiteral("arquivo alheio")});
    rodaImportador();
    EXPECT_EQ(nomes(), (QStringList{QStringLiteral("CAD_AREA.txt"), QStringLiteral("IMPORTADO_PCTSN0002.arj"),
                                    QStringLiteral("IMPORTADO_pctsn0001.ARJ"), QStringLiteral("LOG0001.txt"),
                                    QStringLiteral("PCTNS000001.txt")}));
    EXPECT_EQ(le(m_sinc + QStringLiteral("/CAD_AREA.txt")), QStringLiteral("arquivo alheio\r\n"));
    // Name order: the second package is the last word.
    EXPECT_EQ(areas(), QStringLiteral("SEGUNDO"));
    EXPECT_TRUE(m_log.contains(TLog::linhaTitulo(QStringLiteral("Importação do Pacote pctsn0001.ARJ"))));
    EXPECT_TRUE(m_log.contains(TLog::linhaTitulo(QStringLiteral("Importação do Pacote PCTSN0002.arj"))));
    EXPECT_EQ(m_log.count(TLog::linhaTitulo(QStringLiteral("Importação Concluída !"))), 2);
    EXPECT_EQ(m_label, QStringLiteral("Importação Concluída !"));
    // Records of both packages: CAD_EMPRESAS 2 + CAD_AREA 2, then CAD_EMPRESAS 2 + CAD_AREA 1.
    EXPECT_TRUE(m_log.contains(QStringLiteral("|Número de registros: 0007 - Tempo gasto: 00:00:00"))) << m_log.toStdString();
    EXPECT_FALSE(m_log.contains(QStringLiteral("aguardando")));
}

TEST_F(PacotesTest, PrimeiroPacoteCorrompidoSeguraOSegundo)
{
    pacote(QStringLiteral("PCTSN0002.arj"), {QStringLiteral("01;SEGUNDO")});
    QFile f(m_sinc + QStringLiteral("/PCTSN0001.arj"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("\x60\xEA", 2) + QByteArray(60, 'x'));
    f.close();
    exec(QStringLiteral("INSERT INTO CAD_AREA (CODIGO_DA_AREA, DESCRICAO_DA_AREA) VALUES ('99', 'ANTIGA')"));
    rodaImportador([](ui::ModalScript& s) {
        s.expect(QStringLiteral("Mensagens"), QStringLiteral("O pacote PCTSN0001.arj não foi importado")).press(QStringLiteral("&Ok"));
    });
    EXPECT_EQ(nomes(), (QStringList{QStringLiteral("PCTSN0001.arj"), QStringLiteral("PCTSN0002.arj")}));
    EXPECT_EQ(areas(), QStringLiteral("ANTIGA"));
    EXPECT_TRUE(m_log.contains(QStringLiteral("Falha na extração do pacote PCTSN0001.arj")));
    EXPECT_TRUE(m_log.contains(TLog::linhaSimples(QStringLiteral("Pacote aguardando importação: PCTSN0002.arj")))) << m_log.toStdString();
}

TEST_F(PacotesTest, PacoteComErroFicaComONomeENadaMuda)
{
    pacote(QStringLiteral("PCTSN0001.arj"), {QStringLiteral("01;BOA"), QStringLiteral("02;RUIM;DEMAIS")});
    pacote(QStringLiteral("PCTSN0002.arj"), {QStringLiteral("01;SEGUNDO")});
    pacote(QStringLiteral("PCTSN0003.arj"), {QStringLiteral("01;TERCEIRO")});
    exec(QStringLiteral("INSERT INTO CAD_AREA (CODIGO_DA_AREA, DESCRICAO_DA_AREA) VALUES ('99', 'ANTIGA')"));
    rodaImportador([](ui::ModalScript& s) {
        s.expect(QStringLiteral("Mensagens"), QStringLiteral("CAD_AREA.txt, linha 2")).press(QStringLiteral("&Ok"));
    });
    EXPECT_EQ(nomes(), (QStringList{QStringLiteral("PCTSN0001.arj"), QStringLiteral("PCTSN0002.arj"), QStringLiteral("PCTSN0003.arj")}));
    EXPECT_EQ(areas(), QStringLiteral("ANTIGA"));
    EXPECT_EQ(m_label, QStringLiteral("Importação não concluída !"));
    // The log: the fault, nothing stored, no table "imported", the packages left waiting, no record counted.
    EXPECT_TRUE(m_log.contains(QStringLiteral("|Erro: Arquivo CAD_AREA contem erros"))) << m_log.toStdString();
    EXPECT_TRUE(m_log.contains(QStringLiteral("CAD_AREA.txt, linha 2")));
    EXPECT_TRUE(m_log.contains(TLog::linhaSimples(QStringLiteral("A importação foi desfeita: nenhum registro foi gravado."))));
    EXPECT_FALSE(m_log.contains(QStringLiteral("Importado - ")));
    EXPECT_TRUE(m_log.contains(TLog::linhaSimples(QStringLiteral("Pacote aguardando importação: PCTSN0002.arj"))));
    EXPECT_TRUE(m_log.contains(TLog::linhaSimples(QStringLiteral("Pacote aguardando importação: PCTSN0003.arj"))));
    EXPECT_TRUE(m_log.contains(QStringLiteral("|Número de registros: 0000 - Tempo gasto: 00:00:00")));
}

TEST_F(PacotesTest, AbortarDesfazOPacoteEMantemONome)
{
    pacote(QStringLiteral("PCTSN0001.arj"), {QStringLiteral("01;NOVA")});
    exec(QStringLiteral("INSERT INTO CAD_AREA (CODIGO_DA_AREA, DESCRICAO_DA_AREA) VALUES ('99', 'ANTIGA')"));
    ui::ModalScript s;
    s.expect(QStringLiteral("frmImpDadosD")).run([](QDialog& d) {
        // "Abortar" pressed while the import runs: the first table's start gives it the chance.
        auto& form = static_cast<TfrmImpDadosD&>(d);
        QObject::connect(form.findChild<QProgressBar*>(QStringLiteral("cxpgTabelas")), &QProgressBar::valueChanged, &form,
                         [&form]() { form.actAbortarExecute(); }, Qt::SingleShotConnection);
        QCoreApplication::processEvents();
    });
    // The question comes first, while the package is still under way (extracted, not yet renamed).
    QString logNaPergunta;
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Deseja Abotar a Importação dos Dados ?")).run([&logNaPergunta](QDialog&) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* f = qobject_cast<TfrmImpDadosD*>(w)) {
                logNaPergunta = f->reLog()->toPlainText();
            }
        }
    }).press(QStringLiteral("&Sim"));
    s.expect(QStringLiteral("frmImpDadosD")).run([this](QDialog& d) {
        m_label = static_cast<TfrmImpDadosD&>(d).lblProgresso()->text();
        m_log = static_cast<TfrmImpDadosD&>(d).reLog()->toPlainText();
    }).press(QStringLiteral("&Fechar"));
    {
        ui::ScriptScope scope(s);
        MostraFormModal([]() { return new TfrmImpDadosD; });
    }
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(s.hasSteps());
    EXPECT_EQ(nomes(), QStringList{QStringLiteral("PCTSN0001.arj")});
    EXPECT_EQ(areas(), QStringLiteral("ANTIGA"));
    EXPECT_EQ(m_label, QStringLiteral("Importação Cancelada !"));
    EXPECT_TRUE(m_log.contains(QStringLiteral("a importação foi desfeita, nenhum registro foi gravado."))) << m_log.toStdString();
    EXPECT_FALSE(m_log.contains(QStringLiteral("Importado - ")));
    // The package ran once: one heading; asked before anything was rolled back or logged as cancelled.
    EXPECT_EQ(m_log.count(QStringLiteral("Importação do Pacote PCTSN0001.arj")), 1);
    EXPECT_TRUE(logNaPergunta.contains(QStringLiteral("Importação do Pacote PCTSN0001.arj")));
    EXPECT_FALSE(logNaPergunta.contains(QStringLiteral("Cancelada")));
}

TEST_F(PacotesTest, AbortarRespondidoNaoSegueDeOndeEstava)
{
    pacote(QStringLiteral("PCTSN0001.arj"), {QStringLiteral("01;NOVA")});
    exec(QStringLiteral("INSERT INTO CAD_AREA (CODIGO_DA_AREA, DESCRICAO_DA_AREA) VALUES ('99', 'ANTIGA')"));
    QStringList tabelasIniciadas;
    ui::ModalScript s;
    s.expect(QStringLiteral("frmImpDadosD")).run([&tabelasIniciadas](QDialog& d) {
        auto& form = static_cast<TfrmImpDadosD&>(d);
        auto* barra = form.findChild<QProgressBar*>(QStringLiteral("cxpgTabelas"));
        QObject::connect(barra, &QProgressBar::valueChanged, &form, [&tabelasIniciadas](int v) { tabelasIniciadas << QString::number(v); });
        QObject::connect(barra, &QProgressBar::valueChanged, &form, [&form]() { form.actAbortarExecute(); }, Qt::SingleShotConnection);
        QCoreApplication::processEvents();
    });
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Deseja Abotar a Importação dos Dados ?")).press(QStringLiteral("&Não"));
    s.expect(QStringLiteral("frmImpDadosD")).run([this](QDialog& d) {
        m_label = static_cast<TfrmImpDadosD&>(d).lblProgresso()->text();
        m_log = static_cast<TfrmImpDadosD&>(d).reLog()->toPlainText();
    }).press(QStringLiteral("&Fechar"));
    {
        ui::ScriptScope scope(s);
        MostraFormModal([]() { return new TfrmImpDadosD; });
    }
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(s.hasSteps());
    // Two tables (CAD_EMPRESAS, CAD_AREA), each begun once: nothing ran again.
    EXPECT_EQ(tabelasIniciadas, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(nomes(), QStringList{QStringLiteral("IMPORTADO_PCTSN0001.arj")});
    EXPECT_EQ(areas(), QStringLiteral("NOVA"));
    EXPECT_EQ(m_label, QStringLiteral("Importação Concluída !"));
    EXPECT_EQ(m_log.count(QStringLiteral("Importação do Pacote PCTSN0001.arj")), 1);
}

TEST_F(PacotesTest, SemPacotesAvisaEFecha)
{
    ui::ModalScript s;
    s.expect(QStringLiteral("frmImpDadosD")).run([](QDialog&) { QCoreApplication::processEvents(); });
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Não existem Pacotes para importar !")).press(QStringLiteral("&Ok"));
    {
        ui::ScriptScope scope(s);
        EXPECT_EQ(MostraFormModal([]() { return new TfrmImpDadosD; }), int(QDialog::Rejected));
    }
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(s.hasSteps());
}

TEST_F(PacotesTest, ModoEscolhidoNaSincronizacao)
{
    Parametros().FORMA_DE_SINCRONIA.clear();
    ui::ModalScript s;
    s.expect(QStringLiteral("frmSincParametro")).run([](QDialog& d) {
        d.findChild<QRadioButton*>(QStringLiteral("rbNormal"))->setChecked(true);
    }).press(QStringLiteral("&Ok"));
    s.expect(QStringLiteral("frmImportaDados")).press(QStringLiteral("&Fechar"));
    {
        ui::ScriptScope scope(s);
        ImportaDadosDoModo(nullptr);
    }
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Parametros().FORMA_DE_SINCRONIA, QStringLiteral("N"));
}

// --- hand-made ARJ packages: the merge, the values, the files (real arj, ImportaPacote) -------------

namespace {

// A table as its rows' telling columns (sorted) and a checksum of every column but ID.
struct EstadoTabela
{
    int linhas = 0;
    QString soma;
    QStringList resumo;
};

} // namespace

TEST_F(PacotesTest, PacotesArjFeitosAMao)
{
    const struct
    {
        const char* tabela;
        const char* colunas;
    } vistas[] = {
        {"CAD_DESTINAT", "CODIGO || ':' || COALESCE(TELEX, '')"},
        {"CAD_DESTINFO", "CODIGO || ':' || REFERENCIA_COMERCIAL1"},
        {"CAD_DESTAUT", "CODIGO || ':' || SEQUENCIA || ':' || NOME"},
        {"CAD_DESTMSG", "CODIGO || ':' || OBSERVACOES"},
        {"CAD_DESTOBS", "CODIGO || ':' || OBSERVACOES"},
        {"CAD_END_COB", "CODIGO || ':' || ENDERECO_DE_ENTREGA"},
        {"CAD_FICHACLI", "CODIGO || ':' || CAST(LIMITE_DE_CREDITO AS INTEGER)"},
        {"CHE_CHEQUEC", "NUMERO_DO_LANCAMENTO || ':' || CODIGO"},
        {"CHE_CHEQUEI", "NUMERO_CHEQUE || ':' || CODIGO_CLIENTE"},
        {"REC_DUPLIC", "NUMERO_DO_DOCUMENTO || ':' || CODIGO_DO_DESTINATARIO || ':' || CAST(SALDO_DO_DOCUMENTO * 100 AS BIGINT)"},
        {"VEN_PEDIDOC", "NUMERO_DO_PEDIDO || ':' || CODIGO"},
        {"CAD_AREA", "CODIGO_DA_AREA || ':' || DESCRICAO_DA_AREA"},
        {"EST_ITENS", "CODIGO_DO_ITEM || ':' || DESCRICAO_DO_ITEM"},
        {"VEN_TBPRITE", "CODIGO_DA_TABELA || ':' || CODIGO_DO_ITEM || ':' || CAST(PRECO_UNITARIO * 100 AS BIGINT)"},
    };
    auto estado = [&]() {
        QMap<QString, EstadoTabela> r;
        for (const auto& v : vistas) {
            const QString t = QString::fromLatin1(v.tabela);
            EstadoTabela e;
            auto rs = conexao().select(QStringLiteral("SELECT ") + QString::fromLatin1(v.colunas) + QStringLiteral(" FROM ") + t
                                       + QStringLiteral(" ORDER BY 1"));
            while (rs->next()) {
                e.resumo << rs->value(0).toString();
            }
            QStringList todas;
            auto linhas = conexao().select(QStringLiteral("SELECT * FROM ") + t);
            while (linhas->next()) {
                QStringList valores;
                for (int c = 1; c < linhas->columns().size(); ++c) {
                    valores << (linhas->value(c).isNull() ? QStringLiteral("<nulo>") : linhas->value(c).toString());
                }
                todas << valores.join(QLatin1Char('|'));
            }
            todas.sort();
            e.linhas = int(todas.size());
            e.soma = QString::fromLatin1(QCryptographicHash::hash(todas.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
            r.insert(t, e);
        }
        return r;
    };
    // Before every package: head-office customers 0100 (credit file 9.000,00, title DUP0100 of
    // 1.500,00, cheque 000900, cheque 000901 without a header, an observation, an address, an
    // order) and 0500 (credit file, title, cheque, cheque without a header); the local customer Z999 (TELEX "N", CGC 11.222.333/0001-81) with one row in each
    // companion table, an order, a cheque and a title; an area, an item, a price.
    auto prepara = [&]() {
        for (const auto& v : vistas) {
            exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(v.tabela));
        }
        for (const char* sql : {
                 "INSERT INTO CAD_DESTINAT (CODIGO, RAZAO_SOCIAL, CGC) VALUES ('0100', 'DA MATRIZ', '22.222.222/0001-22')",
                 "INSERT INTO CAD_DESTINAT (CODIGO, RAZAO_SOCIAL, CGC) VALUES ('0500', 'DEIXOU A CARTEIRA', '66.666.666/0001-66')",
                 "INSERT INTO CAD_DESTINAT (CODIGO, RAZAO_SOCIAL, CGC, TELEX) VALUES ('Z999', 'LOCAL', '11.222.333/0001-81', 'N')",
                 "INSERT INTO CAD_FICHACLI (CODIGO, LIMITE_DE_CREDITO) VALUES ('0100', 9000)",
                 "INSERT INTO CAD_FICHACLI (CODIGO, LIMITE_DE_CREDITO) VALUES ('0500', 500)",
                 "INSERT INTO CAD_FICHACLI (CODIGO, LIMITE_DE_CREDITO) VALUES ('Z999', 3000)",
                 "INSERT INTO CAD_DESTOBS (CODIGO, OBSERVACOES) VALUES ('0100', 'OBS MATRIZ')",
                 "INSERT INTO CAD_DESTOBS (CODIGO, OBSERVACOES) VALUES ('Z999', 'OBS LOCAL')",
                 "INSERT INTO CAD_END_COB (CODIGO, ENDERECO_DE_ENTREGA) VALUES ('0100', 'RUA MATRIZ')",
                 "INSERT INTO CAD_END_COB (CODIGO, ENDERECO_DE_ENTREGA) VALUES ('Z999', 'RUA LOCAL')",
                 "INSERT INTO CAD_DESTINFO (CODIGO, REFERENCIA_COMERCIAL1) VALUES ('Z999', 'REF LOCAL')",
                 "INSERT INTO CAD_DESTAUT (CODIGO, SEQUENCIA, NOME) VALUES ('Z999', 1, 'AUTORIZADO LOCAL')",
                 "INSERT INTO CAD_DESTMSG (CODIGO, OBSERVACOES) VALUES ('Z999', 'MSG LOCAL')",
                 "INSERT INTO REC_DUPLIC (NUMERO_DO_DOCUMENTO, CODIGO_DO_DESTINATARIO, SALDO_DO_DOCUMENTO) VALUES ('DUP0100', '0100', 1500)",
                 "INSERT INTO REC_DUPLIC (NUMERO_DO_DOCUMENTO, CODIGO_DO_DESTINATARIO, SALDO_DO_DOCUMENTO) VALUES ('DUP0500', '0500', 50)",
                 "INSERT INTO REC_DUPLIC (NUMERO_DO_DOCUMENTO, CODIGO_DO_DESTINATARIO, SALDO_DO_DOCUMENTO) VALUES ('DUPZ999', 'Z999', 700)",
                 "INSERT INTO CHE_CHEQUEC (CODIGO, NUMERO_DO_LANCAMENTO) VALUES ('0100', 900)",
                 "INSERT INTO CHE_CHEQUEC (CODIGO, NUMERO_DO_LANCAMENTO) VALUES ('0500', 500)",
                 "INSERT INTO CHE_CHEQUEC (CODIGO, NUMERO_DO_LANCAMENTO) VALUES ('Z999', 999)",
                 "INSERT INTO CHE_CHEQUEI (NUMERO_CHEQUE, CODIGO_CLIENTE, NUMERO_DO_LANCAMENTO, VALOR) VALUES ('000900', '0100', 900, 900)",
                 "INSERT INTO CHE_CHEQUEI (NUMERO_CHEQUE, CODIGO_CLIENTE, NUMERO_DO_LANCAMENTO, VALOR) VALUES ('000500', '0500', 500, 500)",
                 "INSERT INTO CHE_CHEQUEI (NUMERO_CHEQUE, CODIGO_CLIENTE, NUMERO_DO_LANCAMENTO, VALOR) VALUES ('000999', 'Z999', 999, 999)",
                 // Cheques that came without their header.
                 "INSERT INTO CHE_CHEQUEI (NUMERO_CHEQUE, CODIGO_CLIENTE, NUMERO_DO_LANCAMENTO, VALOR) VALUES ('000901', '0100', 901, 901)",
                 "INSERT INTO CHE_CHEQUEI (NUMERO_CHEQUE, CODIGO_CLIENTE, NUMERO_DO_LANCAMENTO, VALOR) VALUES ('000501', '0500', 501, 501)",
                 "INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CODIGO, SITUACAO_DO_PEDIDO) VALUES ('900001', 'Z999', 'ABERTO')",
                 "INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CODIGO, SITUACAO_DO_PEDIDO) VALUES ('900002', '0100', 'ABERTO')",
                 "INSERT INTO CAD_AREA (CODIGO_DA_AREA, DESCRICAO_DA_AREA) VALUES ('99', 'ANTIGA')",
                 "INSERT INTO EST_ITENS (CODIGO_DO_ITEM, DESCRICAO_DO_ITEM) VALUES ('0001', 'ITEM ANTIGO')",
                 "INSERT INTO VEN_TBPRITE (CODIGO_DA_TABELA, CODIGO_DO_ITEM, PRECO_UNITARIO, TIPO_DO_ITEM) VALUES ('00009', '0001', 10.5, 'P')",
             }) {
            exec(QString::fromLatin1(sql));
        }
    };
    const QMap<QString, QStringList> base{
        {QStringLiteral("CAD_DESTINAT"), {QStringLiteral("0100:"), QStringLiteral("0500:"), QStringLiteral("Z999:N")}},
        {QStringLiteral("CAD_DESTINFO"), {QStringLiteral("Z999:REF LOCAL")}},
        {QStringLiteral("CAD_DESTAUT"), {QStringLiteral("Z999:1:AUTORIZADO LOCAL")}},
        {QStringLiteral("CAD_DESTMSG"), {QStringLiteral("Z999:MSG LOCAL")}},
        {QStringLiteral("CAD_DESTOBS"), {QStringLiteral("0100:OBS MATRIZ"), QStringLiteral("Z999:OBS LOCAL")}},
        {QStringLiteral("CAD_END_COB"), {QStringLiteral("0100:RUA MATRIZ"), QStringLiteral("Z999:RUA LOCAL")}},
        {QStringLiteral("CAD_FICHACLI"), {QStringLiteral("0100:9000"), QStringLiteral("0500:500"), QStringLiteral("Z999:3000")}},
        {QStringLiteral("CHE_CHEQUEC"), {QStringLiteral("500:0500"), QStringLiteral("900:0100"), QStringLiteral("999:Z999")}},
        {QStringLiteral("CHE_CHEQUEI"), {QStringLiteral("000500:0500"), QStringLiteral("000501:0500"), QStringLiteral("000900:0100"),
                                         QStringLiteral("000901:0100"), QStringLiteral("000999:Z999")}},
        {QStringLiteral("REC_DUPLIC"), {QStringLiteral("DUP0100:0100:150000"), QStringLiteral("DUP0500:0500:5000"), QStringLiteral("DUPZ999:Z999:70000")}},
        {QStringLiteral("VEN_PEDIDOC"), {QStringLiteral("900001:Z999"), QStringLiteral("900002:0100")}},
        {QStringLiteral("CAD_AREA"), {QStringLiteral("99:ANTIGA")}},
        {QStringLiteral("EST_ITENS"), {QStringLiteral("0001:ITEM ANTIGO")}},
        {QStringLiteral("VEN_TBPRITE"), {QStringLiteral("00009:0001:1050")}},
    };

    const QByteArray clientes0100e0200 = ansi({cliente(QStringLiteral("0100"), QStringLiteral("22.222.222/0001-22")),
                                               cliente(QStringLiteral("0200"), QStringLiteral("33.333.333/0001-33"))});
    const QByteArray clientes0100e0815 = ansi({cliente(QStringLiteral("0100"), QStringLiteral("22.222.222/0001-22")),
                                               cliente(QStringLiteral("0815"), QStringLiteral("11.222.333/0001-81"))});
    auto ficha = [&](const char* codigo, const char* limite) {
        return linha(QStringLiteral("CAD_FICHACLI"), {{QStringLiteral("CODIGO"), QString::fromLatin1(codigo)},
                                                       {QStringLiteral("LIMITE_DE_CREDITO"), QString::fromLatin1(limite)}});
    };
    auto obs = [&](const char* codigo, const char* texto) {
        return linha(QStringLiteral("CAD_DESTOBS"), {{QStringLiteral("CODIGO"), QString::fromLatin1(codigo)},
                                                      {QStringLiteral("OBSERVACOES"), QString::fromLatin1(texto)}});
    };
    auto utf16le = [](const QString& texto) {
        QByteArray b;
        for (QChar c : texto) {
            b.append(char(c.unicode() & 0xFF));
            b.append(char(c.unicode() >> 8));
        }
        return b;
    };
    // A ZIP archive under a package's name.
    auto zip = [&](const QString& destino) {
        testsupport::TempDir origem;
        arquivo(origem.path(), QStringLiteral("CAD_AREA.txt"), {QStringLiteral("01;NORTE")});
        archive::criaZip(destino, {origem.file(QStringLiteral("CAD_AREA.txt"))});
    };
    // A real package cut after its first 80 bytes.
    auto cortado = [&](const QString& destino) {
        testsupport::TempDir origem;
        arquivo(origem.path(), QStringLiteral("CAD_AREA.txt"), QStringList(200, QStringLiteral("01;NORTE")));
        const QString inteiro = origem.file(QStringLiteral("inteiro.arj"));
        empacota(origem.path(), inteiro);
        QFile f(inteiro);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QFile g(destino);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(f.read(80));
    };

    using Mudancas = QMap<QString, QStringList>;
    const struct
    {
        const char* caso;
        std::vector<ArquivoPacote> arquivos;   // packed with CAD_EMPRESAS.txt by arj
        std::function<void(const QString&)> pacoteFeitoAMao;
        bool importa;
        QStringList erro;     // in the result and the log
        Mudancas depois;      // importa: the tables that change, every row; the others unchanged
        QStringList noLog;    // importa: lines of the log
    } casos[] = {
        {"1. the customer register alone: 0100 comes back with its credit file, title and cheque",
         {{"CAD_DESTINAT.txt", clientes0100e0200}}, {}, true, {},
         {{QStringLiteral("CAD_DESTINAT"), {QStringLiteral("0100:"), QStringLiteral("0200:"), QStringLiteral("Z999:N")}},
          {QStringLiteral("CAD_FICHACLI"), {QStringLiteral("0100:9000"), QStringLiteral("Z999:3000")}},
          {QStringLiteral("CHE_CHEQUEC"), {QStringLiteral("900:0100"), QStringLiteral("999:Z999")}},
          {QStringLiteral("CHE_CHEQUEI"), {QStringLiteral("000900:0100"), QStringLiteral("000901:0100"), QStringLiteral("000999:Z999")}},
          {QStringLiteral("REC_DUPLIC"), {QStringLiteral("DUP0100:0100:150000"), QStringLiteral("DUPZ999:Z999:70000")}}},
         {QStringLiteral("Importado - CAD_DESTINAT  Qtd.: 00002 Tempo: 00:00:00"),
          QStringLiteral("CAD_FICHACLI: 1 registro(s) de clientes que a matriz não enviou removido(s)"),
          QStringLiteral("CHE_CHEQUEC: 1 registro(s) de clientes que a matriz não enviou removido(s)"),
          QStringLiteral("CHE_CHEQUEI: 2 registro(s) de clientes que a matriz não enviou removido(s)"),
          QStringLiteral("REC_DUPLIC: 1 registro(s) de clientes que a matriz não enviou removido(s)")}},
        {"1. the register with its credit files: 0100's replaced by the file's, Z999's kept",
         {{"CAD_DESTINAT.txt", clientes0100e0200},
          {"CAD_FICHACLI.txt", ansi({ficha("0100", "00012000.00"), ficha("0200", "100000")})}},
         {}, true, {},
         {{QStringLiteral("CAD_DESTINAT"), {QStringLiteral("0100:"), QStringLiteral("0200:"), QStringLiteral("Z999:N")}},
          {QStringLiteral("CAD_FICHACLI"), {QStringLiteral("0100:12000"), QStringLiteral("0200:1000"), QStringLiteral("Z999:3000")}},
          {QStringLiteral("CHE_CHEQUEC"), {QStringLiteral("900:0100"), QStringLiteral("999:Z999")}},
          {QStringLiteral("CHE_CHEQUEI"), {QStringLiteral("000900:0100"), QStringLiteral("000901:0100"), QStringLiteral("000999:Z999")}},
          {QStringLiteral("REC_DUPLIC"), {QStringLiteral("DUP0100:0100:150000"), QStringLiteral("DUPZ999:Z999:70000")}}},
         {QStringLiteral("Importado - CAD_FICHACLI  Qtd.: 00002 Tempo: 00:00:00")}},
        {"2. Z999 adopted as 0815: every row moves, the companion rows too",
         {{"CAD_DESTINAT.txt", clientes0100e0815}}, {}, true, {},
         {{QStringLiteral("CAD_DESTINAT"), {QStringLiteral("0100:"), QStringLiteral("0815:")}},
          {QStringLiteral("CAD_DESTINFO"), {QStringLiteral("0815:REF LOCAL")}},
          {QStringLiteral("CAD_DESTAUT"), {QStringLiteral("0815:1:AUTORIZADO LOCAL")}},
          {QStringLiteral("CAD_DESTMSG"), {QStringLiteral("0815:MSG LOCAL")}},
          {QStringLiteral("CAD_DESTOBS"), {QStringLiteral("0100:OBS MATRIZ"), QStringLiteral("0815:OBS LOCAL")}},
          {QStringLiteral("CAD_END_COB"), {QStringLiteral("0100:RUA MATRIZ"), QStringLiteral("0815:RUA LOCAL")}},
          {QStringLiteral("CAD_FICHACLI"), {QStringLiteral("0100:9000"), QStringLiteral("0815:3000")}},
          {QStringLiteral("CHE_CHEQUEC"), {QStringLiteral("900:0100"), QStringLiteral("999:0815")}},
          {QStringLiteral("CHE_CHEQUEI"), {QStringLiteral("000900:0100"), QStringLiteral("000901:0100"), QStringLiteral("000999:0815")}},
          {QStringLiteral("REC_DUPLIC"), {QStringLiteral("DUP0100:0100:150000"), QStringLiteral("DUPZ999:0815:70000")}},
          {QStringLiteral("VEN_PEDIDOC"), {QStringLiteral("900001:0815"), QStringLiteral("900002:0100")}}},
         {QStringLiteral("Cliente Z999 passou para o código 0815"),
          QStringLiteral("  VEN_PEDIDOC: 1 registro(s) passaram de Z999 para 0815"),
          QStringLiteral("  CHE_CHEQUEC: 1 registro(s) passaram de Z999 para 0815"),
          QStringLiteral("  CHE_CHEQUEI: 1 registro(s) passaram de Z999 para 0815"),
          QStringLiteral("  REC_DUPLIC: 1 registro(s) passaram de Z999 para 0815"),
          QStringLiteral("  CAD_DESTAUT: 1 registro(s) passaram de Z999 para 0815"),
          QStringLiteral("  CAD_DESTINFO: 1 registro(s) passaram de Z999 para 0815"),
          QStringLiteral("  CAD_DESTMSG: 1 registro(s) passaram de Z999 para 0815"),
          QStringLiteral("  CAD_DESTOBS: 1 registro(s) passaram de Z999 para 0815"),
          QStringLiteral("  CAD_END_COB: 1 registro(s) passaram de Z999 para 0815"),
          QStringLiteral("  CAD_FICHACLI: 1 registro(s) passaram de Z999 para 0815"),
          QStringLiteral("CAD_FICHACLI: 1 registro(s) de clientes que a matriz não enviou removido(s)")}},
        {"2. Z999 adopted as 0815 by a package with observations and credit files: the file's row for 0815 replaces the moved one",
         {{"CAD_DESTINAT.txt", clientes0100e0815},
          {"CAD_DESTOBS.txt", ansi({obs("0815", "OBS DA MATRIZ")})},
          {"CAD_FICHACLI.txt", ansi({ficha("0100", "00009500.00")})}},
         {}, true, {},
         {{QStringLiteral("CAD_DESTINAT"), {QStringLiteral("0100:"), QStringLiteral("0815:")}},
          {QStringLiteral("CAD_DESTINFO"), {QStringLiteral("0815:REF LOCAL")}},
          {QStringLiteral("CAD_DESTAUT"), {QStringLiteral("0815:1:AUTORIZADO LOCAL")}},
          {QStringLiteral("CAD_DESTMSG"), {QStringLiteral("0815:MSG LOCAL")}},
          {QStringLiteral("CAD_DESTOBS"), {QStringLiteral("0815:OBS DA MATRIZ")}},
          {QStringLiteral("CAD_END_COB"), {QStringLiteral("0100:RUA MATRIZ"), QStringLiteral("0815:RUA LOCAL")}},
          {QStringLiteral("CAD_FICHACLI"), {QStringLiteral("0100:9500"), QStringLiteral("0815:3000")}},
          {QStringLiteral("CHE_CHEQUEC"), {QStringLiteral("900:0100"), QStringLiteral("999:0815")}},
          {QStringLiteral("CHE_CHEQUEI"), {QStringLiteral("000900:0100"), QStringLiteral("000901:0100"), QStringLiteral("000999:0815")}},
          {QStringLiteral("REC_DUPLIC"), {QStringLiteral("DUP0100:0100:150000"), QStringLiteral("DUPZ999:0815:70000")}},
          {QStringLiteral("VEN_PEDIDOC"), {QStringLiteral("900001:0815"), QStringLiteral("900002:0100")}}},
         {QStringLiteral("Cliente Z999 passou para o código 0815"),
          QStringLiteral("  CAD_DESTOBS: o arquivo substitui 1 registro(s) que 0815 recebeu de Z999"),
          QStringLiteral("Importado - CAD_DESTOBS   Qtd.: 00001 Tempo: 00:00:00"),
          QStringLiteral("Importado - CAD_FICHACLI  Qtd.: 00001 Tempo: 00:00:00")}},
        {"3. prices with two decimals or none",
         {{"VEN_TBPRITE.txt", ansi({QStringLiteral("00009;0001;00000012.50;P"), QStringLiteral("00009;0002;1299;P"),
                                    QStringLiteral("00009;0003;-0.50;P")})}},
         {}, true, {},
         {{QStringLiteral("VEN_TBPRITE"), {QStringLiteral("00009:0001:1250"), QStringLiteral("00009:0002:1299"), QStringLiteral("00009:0003:-50")}}},
         {QStringLiteral("Importado - VEN_TBPRITE   Qtd.: 00003 Tempo: 00:00:00")}},
        {"3. a price with one decimal",
         {{"VEN_TBPRITE.txt", ansi({QStringLiteral("00009;0001;12.5;P")})}}, {}, false,
         {QStringLiteral("VEN_TBPRITE.txt, linha 1, coluna PRECO_UNITARIO: valor numérico \"12.5\" com 1 casa(s) depois do ponto")}, {}, {}},
        {"3. a price with three decimals",
         {{"VEN_TBPRITE.txt", ansi({QStringLiteral("00009;0001;00000012.50;P"), QStringLiteral("00009;0002;12.999;P")})}}, {}, false,
         {QStringLiteral("VEN_TBPRITE.txt, linha 2, coluna PRECO_UNITARIO: valor numérico \"12.999\" com 3 casa(s) depois do ponto")}, {}, {}},
        {"3. a price with two points",
         {{"VEN_TBPRITE.txt", ansi({QStringLiteral("00009;0001;1.234.50;P")})}}, {}, false,
         {QStringLiteral("VEN_TBPRITE.txt, linha 1, coluna PRECO_UNITARIO: valor numérico \"1.234.50\" com mais de um ponto")}, {}, {}},
        {"4. bytes that are not UTF-8 after a UTF-8 mark",
         {{"CAD_AREA.txt", QByteArray("\xEF\xBB\xBF" "01;NORTE\r\n02;S\xC3O PAULO\r\n")}}, {}, false,
         {QStringLiteral("CAD_AREA.txt, linha 2, posição 5: o byte 0xC3 não é UTF-8 válido")}, {}, {}},
        // Text after a mark may hold characters the database's Windows-1252 columns cannot: they
        // would be stored as "?" ("ŁÓDŹ" as "?ÓD?").
        {"4. a letter outside Windows-1252 in UTF-8 with its mark",
         {{"CAD_AREA.txt", QByteArray("\xEF\xBB\xBF" "01;NORTE\r\n02;\xC5\x81\xC3\x93" "D\xC5\xB9\r\n")}}, {}, false,
         {QStringLiteral("CAD_AREA.txt, linha 2, posição 4: o caractere \"Ł\" (U+0141) não existe em Windows-1252")}, {}, {}},
        {"4. an arrow in UTF-16 with its mark",
         {{"CAD_AREA.txt", QByteArray("\xFF\xFE") + utf16le(QStringLiteral("01;A\u2192B\r\n"))}}, {}, false,
         {QStringLiteral("CAD_AREA.txt, linha 1, posição 5: o caractere \"\u2192\" (U+2192) não existe em Windows-1252")}, {}, {}},
        {"4. a letter and a combining accent in UTF-8 with its mark: the accented letter",
         {{"CAD_AREA.txt", QByteArray("\xEF\xBB\xBF" "01;JOSE\xCC\x81 \xE2\x82\xAC\r\n")}}, {}, true, {},
         {{QStringLiteral("CAD_AREA"), {QStringLiteral("01:JOSÉ €")}}}, {}},
        {"5. an item line of separators only",
         {{"EST_ITENS.txt", ansi({QStringLiteral("0002;ITEM NOVO") + QString(26, QLatin1Char(';')), QString(27, QLatin1Char(';'))})}}, {}, false,
         {QStringLiteral("EST_ITENS.txt, linha 2, coluna CODIGO_DO_ITEM: linha sem a chave do registro")}, {}, {}},
        {"5. a price without its item",
         {{"VEN_TBPRITE.txt", ansi({QStringLiteral("00009;;00000012.50;P")})}}, {}, false,
         {QStringLiteral("VEN_TBPRITE.txt, linha 1, coluna CODIGO_DO_ITEM: linha sem a chave do registro")}, {}, {}},
        {"5. a title line of separators only (a table without a key)",
         {{"REC_DUPLIC.txt", ansi({QString(11, QLatin1Char(';'))})}}, {}, false,
         {QStringLiteral("REC_DUPLIC.txt, linha 1: linha sem nenhum valor")}, {}, {}},
        {"6. CR-only line ends",
         {{"CAD_AREA.txt", QByteArray("01;NORTE\r02;SUL\r03;LESTE\r")}}, {}, true, {},
         {{QStringLiteral("CAD_AREA"), {QStringLiteral("01:NORTE"), QStringLiteral("02:SUL"), QStringLiteral("03:LESTE")}}},
         {QStringLiteral("Importado - CAD_AREA      Qtd.: 00003 Tempo: 00:00:00")}},
        {"6. a bad line numbered by its CR-only line ends",
         {{"CAD_AREA.txt", QByteArray("01;NORTE\r\r02;SUL;DEMAIS\r")}}, {}, false,
         {QStringLiteral("CAD_AREA.txt, linha 3: 3 campos, mais que as 2 colunas")}, {}, {}},
        {"6. UTF-16 with its mark",
         {{"CAD_AREA.txt", QByteArray("\xFF\xFE") + utf16le(QStringLiteral("01;SÃO PAULO\r\n"))}}, {}, true, {},
         {{QStringLiteral("CAD_AREA"), {QStringLiteral("01:SÃO PAULO")}}}, {}},
        {"6. UTF-16 without a mark",
         {{"CAD_AREA.txt", utf16le(QStringLiteral("01;NORTE\r\n"))}}, {}, false,
         {QStringLiteral("CAD_AREA.txt, linha 1, posição 1: o arquivo está gravado em UTF-16 (little-endian) sem marca de ordem de bytes")},
         {}, {}},
        {"6. a ZIP archive under a package's name", {}, zip, false,
         {QStringLiteral("Falha na extração do pacote PCTSN0001.arj: o arquivo não é um pacote ARJ (é um arquivo ZIP).")}, {}, {}},
        {"6. an ARJ package cut short", {}, cortado, false, {QStringLiteral("Falha na extração do pacote PCTSN0001.arj (código ")}, {}, {}},
    };
    for (const auto& c : casos) {
        prepara();
        const QMap<QString, EstadoTabela> antes = estado();
        for (auto it = base.cbegin(); it != base.cend(); ++it) {
            ASSERT_EQ(antes.value(it.key()).resumo, it.value()) << c.caso << ": " << it.key().toStdString();
        }
        for (const QString& n : QDir(m_sinc).entryList(QDir::Files)) {
            QFile::remove(m_sinc + QLatin1Char('/') + n);
        }
        const QString pacote = m_sinc + QStringLiteral("/PCTSN0001.arj");
        if (c.pacoteFeitoAMao) {
            c.pacoteFeitoAMao(pacote);
        } else {
            testsupport::TempDir origem;
            empresas(origem.path());
            for (const ArquivoPacote& a : c.arquivos) {
                QFile f(origem.file(QString::fromLatin1(a.nome)));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(a.bytes);
            }
            empacota(origem.path(), pacote);
        }
        QTextEdit edit;
        TLog log;
        log.setRichEdit(&edit);
        const ResultadoPacote r = ImportaPacote(conexao(), QStringLiteral("/usr/bin/arj"), pacote, CgcEmpresaAtual(conexao()), &log,
                                                {}, &ProximoCodigoImportacao);
        const QString texto = edit.toPlainText();
        const QMap<QString, EstadoTabela> depois = estado();
        // The table of the walk: every table's rows and checksum before and after.
        std::cout << "\n== " << c.caso << "\n";
        for (const auto& v : vistas) {
            const QString t = QString::fromLatin1(v.tabela);
            const EstadoTabela& a = antes[t];
            const EstadoTabela& d = depois[t];
            std::cout << "   " << t.leftJustified(13).toStdString() << " " << a.linhas << " " << a.soma.toStdString() << " -> " << d.linhas << " "
                      << d.soma.toStdString() << (a.soma == d.soma ? "" : "   " + d.resumo.join(QLatin1Char(' ')).toStdString()) << "\n";
        }
        for (const QString& l : texto.split(QLatin1Char('\n'))) {
            std::cout << "   " << l.toStdString() << "\n";
        }
        if (c.importa) {
            EXPECT_EQ(r.fim, ResultadoPacote::Fim::Importado) << c.caso << ": " << r.erro.toStdString();
            if (r.fim != ResultadoPacote::Fim::Importado) {
                continue;
            }
            EXPECT_EQ(nomes(), QStringList{QStringLiteral("IMPORTADO_PCTSN0001.arj")}) << c.caso;
            for (const auto& v : vistas) {
                const QString t = QString::fromLatin1(v.tabela);
                if (c.depois.contains(t)) {
                    EXPECT_EQ(depois[t].resumo, c.depois.value(t)) << c.caso << ": " << t.toStdString();
                } else {
                    EXPECT_EQ(depois[t].linhas, antes[t].linhas) << c.caso << ": " << t.toStdString();
                    EXPECT_EQ(depois[t].soma, antes[t].soma) << c.caso << ": " << t.toStdString();
                }
            }
            for (const QString& l : c.noLog) {
                EXPECT_TRUE(texto.contains(TLog::linhaSimples(l))) << c.caso << ": " << l.toStdString() << "\n" << texto.toStdString();
            }
            EXPECT_FALSE(texto.contains(QStringLiteral("Erro:"))) << c.caso;
            continue;
        }
        EXPECT_EQ(r.fim, ResultadoPacote::Fim::Falhou) << c.caso;
        EXPECT_EQ(nomes(), QStringList{QStringLiteral("PCTSN0001.arj")}) << c.caso;
        for (const QString& e : c.erro) {
            EXPECT_TRUE(r.erro.contains(e)) << c.caso << ": " << r.erro.toStdString();
            EXPECT_TRUE(texto.contains(e)) << c.caso << "\n" << texto.toStdString();
        }
        // Nothing said in the extractor's English.
        for (const char* ingles : {"archive", "error", "Can't", "unexpected"}) {
            EXPECT_FALSE(r.erro.contains(QString::fromLatin1(ingles), Qt::CaseInsensitive)) << c.caso << ": " << r.erro.toStdString();
        }
        for (const auto& v : vistas) {
            const QString t = QString::fromLatin1(v.tabela);
            EXPECT_EQ(depois[t].linhas, antes[t].linhas) << c.caso << ": " << t.toStdString();
            EXPECT_EQ(depois[t].soma, antes[t].soma) << c.caso << ": " << t.toStdString();
        }
        EXPECT_FALSE(texto.contains(QStringLiteral("Importado - "))) << c.caso;
    }
}

} // namespace
