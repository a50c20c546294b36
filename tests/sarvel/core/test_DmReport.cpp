// Printing of a sale's documents: the romaneio and the promissory notes through the options
// dialog, the template choice, the tables put back, and the e-mail step up to the mail program.
#include "sarvel/core/SarvelFixture.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/UDmReport.h"
#include "sarvel/core/UOpcoesImpressao.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/os/IniFile.h"
#include "platform/report/FontMap.h"
#include "platform/report/FunctionRegistry.h"
#include "platform/report/PageRenderer.h"
#include "platform/report/PdfExport.h"
#include "platform/report/ReportError.h"
#include "platform/report/TextExport.h"
#include "platform/text/Encoding.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>
#include <QKeySequence>
#include <QPushButton>
#include <QLabel>
#include <QRegularExpression>
#include <QProcess>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using sarveltest::SarvelMotorTest;
using sarveltest::SarvelTest;
using namespace sarvel;

namespace {

// Turns a narrow UTF-8 literal into a QString. Used for the const char* fields of the case tables
// and for texts with accented letters.
QString s(const char* texto)
{
    return QString::fromUtf8(texto);
}

// Runs pdftotext with -layout, writing to standard output ("-"), and waits up to 30 s. If the tool
// is missing or times out, whatever was read (possibly nothing) is returned, so the contains/count
// checks fail instead of the test crashing.
QString lePdf(const QString& caminho)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, caminho, u"-"_s});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Joins the texts of every page, in page order, one per line, for substring and count checks.
QString todoTexto(const report::PreparedReport& r)
{
    QStringList t;
    for (int i = 0; i < r.pageCount(); ++i) {
        t << r.pageTexts(i);
    }
    return t.join(u'\n');
}

// What the outputs received, in order: "video", "laser" or "matricial:<queue>".
struct Saida
{
    QString tipo;
    // A copy of the prepared report as the output received it.
    report::PreparedReport relatorio;
};

// Sale 900001 of client C901 (company 0001) with two lines and three "NP" instalments; sale
// 900002 paid in cash ("DN") of client C902, who has an address in DESTMAIL and another in
// DESTINAT. The templates of the program beside the test's program folder.
class DmReportTest : public SarvelMotorTest
{
protected:
    // Templates are copied from the source tree into the program folder's Relatorios. Param is
    // reset so a template name set by one test does not carry over. The module is built only after
    // the data exists, registered with defineDmReport, and its outputs replaced by lambdas that
    // record into m_saidas. Finally FaturaC is placed on 900001, the sale ImprimirRomaneio prints
    // by default.
    void SetUp() override
    {
        SarvelMotorTest::SetUp();
        const QString origem = qEnvironmentVariable("TOLM_SOURCE_DIR") + u"/resources/sarvel/Relatorios"_s;
        sarveltest::copiaPasta(origem, m_dir.path() + u"/programa/Relatorios"_s);
        Param = TParametrosBalcao();
        Param.Codigo_Empresa = u"0001"_s;
        Sys.Cod_Empresa = u"0001"_s;
        Sys.Nome_Usuario = u"ANA PAULA - SARVEL"_s;
        Sys.Diretorio = u"X:\\"_s;
        // C901 has no e-mail, which is why its tests expect the "sem endereço de e-mail" message.
        // C902 has one in DESTINAT and another in DESTMAIL.
        cliente(u"C901"_s, u"JOSÉ DA SILVA MATERIAIS"_s, u"111.444.777-35"_s, QString());
        cliente(u"C902"_s, u"MARIA APARECIDA COSTA"_s, u"529.982.247-25"_s, u"maria.costa@cliente.example"_s);
        executa(u"INSERT INTO N_CADASTRO.DESTMAIL (\"Codigo\", \"EmailTipo\", \"Email\") VALUES ('C902', 'C', 'compras@costa.example')"_s);
        venda(u"900001"_s, u"C901"_s, u"JOSÉ DA SILVA MATERIAIS"_s, u"NP"_s, 3);
        venda(u"900002"_s, u"C902"_s, u"MARIA APARECIDA COSTA"_s, u"DN"_s, 0);
        m_modulo = std::make_unique<TDmReport>(*m_dm);
        defineDmReport(m_modulo.get());
        SaidasDocumento& saidas = m_modulo->saidas();
        // The screen output receives the report by value and moves it in; the printers get a const
        // reference and the record copies it.
        saidas.video = [this](report::PreparedReport r) { m_saidas.push_back({u"video"_s, std::move(r)}); };
        saidas.impressoraLaser = [this](const report::PreparedReport& r) { m_saidas.push_back({u"laser"_s, r}); };
        saidas.impressoraMatricial = [this](const report::PreparedReport& r, const QString& fila) {
            m_saidas.push_back({u"matricial:"_s + fila, r});
        };
        // Records the program and its arguments instead of starting anything. Returning true tells
        // the module the start succeeded.
        saidas.iniciaPrograma = [this](const QString& programa, const QStringList& argumentos) {
            m_programa = programa;
            m_argumentos = argumentos;
            return true;
        };
        m_dm->FaturaC->open();
        ASSERT_TRUE(m_dm->FaturaC->locate(u"Numero da OF"_s, u"900001"_s));
    }

    void TearDown() override
    {
        // The module was built on *m_dm, so it is destroyed before the base fixture tears down.
        m_modulo.reset();
        SarvelMotorTest::TearDown();
    }

    void executa(const QString& sql, const db::Params& parametros = {}) { m_dm->sessao().execute(sql, parametros); }

    // The trade name is cut to 20 characters: "JOSÉ DA SILVA MATERIAIS" becomes "JOSÉ DA SILVA
    // MATERI".
    void cliente(const QString& codigo, const QString& nome, const QString& cpf, const QString& email)
    {
        executa(u"INSERT INTO N_CADASTRO.DESTINAT (\"Codigo\", \"Tipo\", \"Nome Fantasia EmitDest\", \"Razao Social\", "
                u"\"Tipo Pessoa\", \"Cidade\", \"UF\", \"CGC\", \"IE\", \"Endereco\", \"Bairro\", \"CEP\", \"Telefone\", "
                u"\"Endereco_Eletronico\") VALUES (:c, 'C', :f, :n, 'FISICA', 'VALINHOS', 'SP', :cpf, '', "
                u"'RUA DAS PALMEIRAS, 45', 'CENTRO', '13.270-000', '(19) 3871-2200', :e)"_s,
                {{u"c"_s, codigo}, {u"f"_s, nome.left(20)}, {u"n"_s, nome}, {u"cpf"_s, cpf}, {u"e"_s, email}});
    }

    // The header carries fixed totals: 1250.50 of goods, less 16.00 discount, gives 1234.50. It
    // has an empty "Numero Nota Gerada" (so the OF number is printed) and the same CGC for both
    // sales. The condition text follows the instalment count: "A VISTA" for 0, otherwise "30/60/90
    // DIAS".
    void venda(const QString& numero, const QString& codigo, const QString& nome, const QString& forma, int parcelas)
    {
        executa(u"INSERT INTO N_VENDAS.FATURAC (\"Numero da OF\", \"Codigo da Empresa\", \"Nome Fantasia Empresa\", "
                u"\"Data de Emissao\", \"Data de Saida\", \"Hora de Saida\", \"Codigo\", \"Razao Social\", \"CGC\", \"IE\", "
                u"\"Endereco\", \"Bairro\", \"CEP\", \"Cidade\", \"UF\", \"Telefone\", \"Codigo do Representante\", "
                u"\"Nome Fantasia Represent\", \"Descricao CondPagto\", \"Numero de Parcelas\", \"Forma de Pagamento\", "
                u"\"Descricao da Destinacao\", \"Valor Mercadoria\", \"Valor Desconto\", \"Valor Nota Fiscal\", "
                u"\"Numero Nota Gerada\") VALUES (:n, '0001', 'FERRAGENS BOA VISTA', :d, :d, '10:15', :c, :r, "
                u"'111.444.777-35', '', 'RUA DAS PALMEIRAS, 45', 'CENTRO', '13.270-000', 'VALINHOS', 'SP', "
                u"'(19) 3871-2200', '0003', 'RODRIGO', :cond, :p, :f, 'VENDA', 1250.50, 16.00, 1234.50, '')"_s,
                {{u"n"_s, numero}, {u"d"_s, QDate(2026, 12, 10)}, {u"c"_s, codigo}, {u"r"_s, nome},
                 {u"cond"_s, parcelas > 0 ? u"30/60/90 DIAS"_s : u"A VISTA"_s}, {u"p"_s, parcelas}, {u"f"_s, forma}});
        // Line totals: 100 × 2.505 = 250.50 and 4 × 250.0 = 1000.00, which sum to the 1250.50 of
        // goods.
        linha(numero, 1, u"0000000101"_s, s("PARAFUSO SEXTAVADO 1/4 X 2\" ZINCADO"), 100, 2.505);
        linha(numero, 2, u"0000000102"_s, s("CHAVE DE FENDA 3/16 X 6\""), 4, 250.0);
        // A cash sale still gets one instalment, "01", of the whole 1234.50 on the issue date.
        if (parcelas == 0) {
            parcela(numero, u"01"_s, QDate(2026, 12, 10), 1234.50, forma);
        }
        // 1234,50 in three: 411,50 each.
        for (int i = 1; i <= parcelas; ++i) {
            // The sequence is two digits with zero padding (2 gives "02"), and due dates step by
            // 30 days. For example, the second falls on 2026-12-10 + 60 days = 2027-02-08.
            parcela(numero, u"%1"_s.arg(i, 2, 10, QLatin1Char('0')), QDate(2026, 12, 10).addDays(30 * i), 411.50, forma);
        }
    }

    void linha(const QString& numero, int item, const QString& codigo, const QString& descricao, double qtde, double preco)
    {
        // "Preco Total" is computed here as quantity × price, not taken from a parameter.
        executa(u"INSERT INTO N_VENDAS.FATURAI (\"Numero da OF\", \"Item da OF\", \"Tipo do Item\", \"Codigo do Item\", "
                u"\"Descricao do Item\", \"Quantidade\", \"Unidade Fiscal\", \"Preco Unitario\", \"Preco Total\") "
                u"VALUES (:n, :i, 'P', :c, :d, :q, 'PC', :p, :t)"_s,
                {{u"n"_s, numero}, {u"i"_s, item}, {u"c"_s, codigo}, {u"d"_s, descricao}, {u"q"_s, qtde},
                 {u"p"_s, preco}, {u"t"_s, qtde * preco}});
    }

    void parcela(const QString& numero, const QString& seq, const QDate& data, double valor, const QString& forma)
    {
        executa(u"INSERT INTO N_VENDAS.FATURAV (\"Numero da OF\", \"Sequencia\", \"Data\", \"Valor\", \"Forma de Pagamento\") "
                u"VALUES (:n, :s, :d, :v, :f)"_s,
                {{u"n"_s, numero}, {u"s"_s, seq}, {u"d"_s, data}, {u"v"_s, valor}, {u"f"_s, forma}});
    }

    // The options dialog answered with the mode (0 laser, 1 dot matrix) and view (0 printer, 1 screen).
    void opcoes(int modo, int visualizacao, const QString& mensagem = QString())
    {
        // Each document printed shows this dialog once, so a test queues one answer per document.
        // The label is checked only when a message is given. Buttons are found by name, with the
        // index appended: rgModo0/rgModo1 and rgVisualizacao0/rgVisualizacao1.
        m_script.expect(u"frmOpcoesImpressao"_s)
            .run([=](QDialog& d) {
                auto* label = d.findChild<QLabel*>(u"lblMensagem"_s);
                if (!mensagem.isEmpty()) {
                    EXPECT_EQ(label->text(), mensagem);
                }
                d.findChild<QRadioButton*>(u"rgModo%1"_s.arg(modo))->setChecked(true);
                d.findChild<QRadioButton*>(u"rgVisualizacao%1"_s.arg(visualizacao))->setChecked(true);
            })
            .press(u"btnOk"_s);
    }
    // Cancelling the dialog of a later document skips only that document; see ModeloSemForma...,
    // where ImprimirRomaneio still returns true.
    void cancelaOpcoes() { m_script.expect(u"frmOpcoesImpressao"_s).press(u"btnCancelar"_s); }
    void semEmail() { esperaMensagem(s("Cliente sem endereço de e-mail cadastrado, verificar !")); }

    QString pastaVendas() const { return raiz() + u"/Sistemas/VENDAS"_s; }
    // The ini's presence under the VENDAS folder is what the e-mail step looks for. Its absence
    // gives the "configuração e-mail não encontrado" message.
    void criaMailsWin()
    {
        QDir().mkpath(pastaVendas());
        os::IniFile ini(pastaVendas() + u"/MAILSWIN.ini"_s);
        ini.writeString(u"EMAIL", u"Host", u"smtp.firma.example");
        ini.writeString(u"EMAIL", u"User", u"vendas");
    }
    // Ends with a slash, so file names are appended directly.
    QString programa() const { return m_dir.path() + u"/programa/"_s; }

    // Writes the first page as an image only when TOLM_PNG_DIR is set and the report has pages.
    // Otherwise it does nothing, so tests can call it unconditionally.
    void salvaPng(const report::PreparedReport& r, const QString& nome)
    {
        const QString pasta = qEnvironmentVariable("TOLM_PNG_DIR");
        if (!pasta.isEmpty() && r.pageCount() > 0) {
            report::PageRenderer::toImage(r.pages.first(), 110).save(pasta + u"/"_s + nome + u".png"_s);
        }
    }

    std::unique_ptr<TDmReport> m_modulo;
    std::vector<Saida> m_saidas;
    QString m_programa;
    QStringList m_argumentos;
};

TEST_P(DmReportTest, NotaPromissoriaLaserNoVideoRomaneioEUmaPromissoriaPorParcela)
{
    // MODO starts at 1 and the dialog is answered with 0, so the "0" read back below proves the
    // choice was written.
    GravaIni(u"IMPRESSAO"_s, u"MODO"_s, u"1"_s);
    // The first dialog is for the romaneio. The no-e-mail message comes for C901 between the two
    // documents, and the second dialog is for the promissory notes.
    opcoes(0, 1, u"Impressao de Romaneio"_s);
    semEmail();
    opcoes(0, 1, s("Impressao de Nota Promissória"));
    EXPECT_TRUE(m_modulo->ImprimirRomaneio());
    ASSERT_EQ(m_saidas.size(), 2u);
    EXPECT_EQ(m_saidas[0].tipo, u"video"_s);
    const QString romaneio = todoTexto(m_saidas[0].relatorio);
    EXPECT_TRUE(romaneio.contains(u"ROMANEIO DE ENTREGA"_s)) << romaneio.toStdString();
    EXPECT_TRUE(romaneio.contains(s("Nº 900001")));
    EXPECT_TRUE(romaneio.contains(s("C901 - JOSÉ DA SILVA MATERIAIS")));
    EXPECT_TRUE(romaneio.contains(u"DOCUMENTO SEM VALOR FISCAL"_s));
    EXPECT_TRUE(romaneio.contains(u"ANA PAULA - SARVEL"_s));
    EXPECT_TRUE(romaneio.contains(u"R$ 1.234,50"_s));
    // The promissory notes: three, each with its amount in figures and in words.
    const QString pdf = m_dir.path() + u"/np.pdf"_s;
    // The notes go through PDF and pdftotext because the amount in words wraps. The regexes allow
    // any whitespace between its pieces.
    report::PdfExport::exportToFile(m_saidas[1].relatorio, pdf);
    const QString texto = lePdf(pdf);
    // One note per instalment: "Nº 900001/01", "/02" and "/03" each match the prefix.
    EXPECT_EQ(texto.count(s("Nº 900001/0")), 3) << texto.toStdString();
    EXPECT_EQ(texto.count(u"R$ 411,50"_s), 3);
    EXPECT_EQ(texto.count(QRegularExpression(u"QUATROCENTOS E ONZE REAIS\\s+E CINQUENTA\\s+CENTAVOS \\* \\*"_s)), 3)
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(s("ou\\s+à sua ordem"))));
    EXPECT_TRUE(texto.contains(s("Pagável em CAMPINAS")));
    EXPECT_TRUE(texto.contains(s("Parcela 02/3")));
    // The second instalment's due date: 2026-12-10 plus 60 days.
    EXPECT_TRUE(texto.contains(u"08/02/2027"_s)) << texto.toStdString();
    // Choices written back; the variables of the run gone, the tables as they were.
    EXPECT_EQ(LeIni(u"IMPRESSAO"_s, u"MODO"_s, QString()), u"0"_s);
    EXPECT_EQ(LeIni(u"IMPRESSAO"_s, u"VISUALIZACAO"_s, QString()), u"1"_s);
    EXPECT_FALSE(m_modulo->MyReportVariables().contains(u"P_NOME_USUARIO"_s));
    EXPECT_FALSE(m_modulo->MyReportVariables().contains(u"P_CIDADE"_s));
    EXPECT_FALSE(m_modulo->MyReportVariables().contains(u"P_EXIBE_DESC_COMPLEMENTAR"_s));
    EXPECT_FALSE(m_dm->FaturaC->isFiltered());
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Numero da OF"_s).asString(), u"900001"_s);
    // Destinat was closed before the run and is closed again after it.
    EXPECT_FALSE(m_dm->Destinat->isActive());
    salvaPng(m_saidas[0].relatorio, u"RO_0001L"_s);
    salvaPng(m_saidas[1].relatorio, u"NP_0001L"_s);
}

TEST_P(DmReportTest, VendaEmDinheiroImprimeSoORomaneioEEnderecoDeDestmailVence)
{
    ASSERT_TRUE(m_dm->FaturaC->locate(u"Numero da OF"_s, u"900002"_s));
    criaMailsWin();
    // Laser to the printer. The cash sale has no promissory notes, so a single options dialog is
    // queued.
    opcoes(0, 0);
    // The DESTMAIL address is offered, not the one stored in DESTINAT.
    m_script.expect(u"Mensagens"_s, u"Confirma envio do documento para o e-mail compras@costa.example ?"_s).press(u"&Sim"_s);
    EXPECT_TRUE(m_modulo->ImprimirRomaneio());
    ASSERT_EQ(m_saidas.size(), 1u);
    EXPECT_EQ(m_saidas[0].tipo, u"laser"_s);
    // The PDF in a folder of its own under the program's "Envio" (the sale's company and number,
    // then a token), the command file and the mail program with its four arguments.
    ASSERT_EQ(m_argumentos.size(), 4);
    // The fourth argument is the document path without extension; the PDF sits at that path plus
    // ".pdf".
    const QString documento = m_argumentos[3];
    EXPECT_TRUE(documento.startsWith(programa() + u"Envio/0001_900002_"_s)) << documento.toStdString();
    EXPECT_TRUE(documento.endsWith(u"/RO_0001L"_s)) << documento.toStdString();
    const QString pdf = documento + u".pdf"_s;
    EXPECT_TRUE(lePdf(pdf).contains(u"MARIA APARECIDA COSTA"_s));
    // No PDF is left directly in the program folder; it is written only to its own folder under
    // Envio.
    EXPECT_FALSE(QFile::exists(programa() + u"RO_0001L.pdf"_s));
    QFile comando(programa() + u"funcao1.txt"_s);
    ASSERT_TRUE(comando.open(QIODevice::ReadOnly));
    // The command file is read as Windows-1252: "EXEM|", the program path, "|", then the four
    // arguments joined by spaces.
    EXPECT_EQ(text::fromWindows1252(comando.readAll()),
              u"EXEM|"_s + programa() + u"TolmMail|X X:\\Sistemas\\VENDAS\\MAILSWIN compras@costa.example "_s + documento);
    EXPECT_EQ(m_programa, programa() + u"TolmMail"_s);
    EXPECT_EQ(m_argumentos, (QStringList{u"X"_s, u"X:\\Sistemas\\VENDAS\\MAILSWIN"_s, u"compras@costa.example"_s,
                                         documento}));
    // A second sale's document is another file: the first one, still waiting for the mail
    // program, is left as it was.
    const QByteArray primeiro = [&] {
        QFile f(pdf);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    m_script.expect(u"Mensagens"_s, u"Confirma envio do documento"_s).press(u"&Sim"_s);
    m_modulo->EnviaDocumentoEmail(u"RO_0001L"_s);
    ASSERT_EQ(m_argumentos.size(), 4);
    EXPECT_NE(m_argumentos[3], documento);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), primeiro);
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Numero da OF"_s).asString(), u"900002"_s);
}

// The TEST_P tests above run once for each value of sarveltest::motores(), named by
// sarveltest::nomeMotor.
INSTANTIATE_TEST_SUITE_P(Motores, DmReportTest, sarveltest::motores(), sarveltest::nomeMotor);

TEST_F(DmReportTest, ModeloSemFormaLaserUsaORomaneioLaserPadrao)
{
    // RO_TESTE exists, RO_TESTEL does not: laser falls back to RO_0001L.
    QFile::copy(programa() + u"Relatorios/RO_0001.fr3"_s, programa() + u"Relatorios/RO_TESTE.fr3"_s);
    // Laser looks for the name plus "L". RO_TESTEL does not exist, so RO_0001L is used, with no
    // message, as the single expectation for the romaneio shows.
    Param.Script_Impressao_Romaneio = u"RO_TESTE"_s;
    opcoes(0, 1);
    semEmail();
    // The notes' dialog is cancelled, so one output is expected.
    cancelaOpcoes();
    EXPECT_TRUE(m_modulo->ImprimirRomaneio());
    ASSERT_EQ(m_saidas.size(), 1u);
    EXPECT_TRUE(todoTexto(m_saidas[0].relatorio).contains(u"ROMANEIO DE ENTREGA"_s));
}

// A registered sale prints its document's number after "Nº" (romaneio 000001 of OF 900001) in
// every shipped template, laser and dot matrix, romaneio and promissory note; a sale without a
// document prints its OF number.
TEST_F(DmReportTest, RomaneioEPromissoriaTrazemONumeroDoDocumento)
{
    // The update goes straight to the database. refresh() re-reads it, and the cursor is placed on
    // 900001 again.
    executa(u"UPDATE N_VENDAS.FATURAC SET \"Numero Nota Gerada\" = '000001' WHERE \"Numero da OF\" = '900001'"_s);
    m_dm->FaturaC->refresh();
    ASSERT_TRUE(m_dm->FaturaC->locate(u"Numero da OF"_s, u"900001"_s));
    // Two templates × two modes gives four runs. Each run expects two outputs, and every output
    // must show 000001 and never the OF number.
    for (const char* romaneio : {"RO_0001", "RO_7308"}) {
        for (int modo : {0, 1}) {
            SCOPED_TRACE(std::string(romaneio) + (modo == 0 ? " laser" : " matricial"));
            m_saidas.clear();
            Param.Script_Impressao_Romaneio = s(romaneio);
            Param.Script_Impressao_NP = u"NP_0001"_s;
            opcoes(modo, 1);
            semEmail();
            opcoes(modo, 1);
            EXPECT_TRUE(m_modulo->ImprimirRomaneio());
            ASSERT_EQ(m_saidas.size(), 2u);
            for (const Saida& saida : m_saidas) {
                const QString texto = todoTexto(saida.relatorio);
                EXPECT_TRUE(texto.contains(s("Nº 000001"))) << texto.toStdString();
                EXPECT_FALSE(texto.contains(s("Nº 900001"))) << texto.toStdString();
            }
        }
    }
}

// Names with a path part (.., a backslash, an absolute path) are refused with a message naming the
// default. The empty name and an unknown name fall back to it silently. Mode 1 (dot matrix) makes
// the defaults RO_0001 and NP_0001, with no "L".
TEST_F(DmReportTest, NomesDeModeloForaDaPastaContamComoAusentes)
{
    struct Caso
    {
        const char* nome;
        bool avisa;   // not a bare name: a message names it and the default
    };
    for (const Caso& c : {Caso{"../Relatorios/RO_7308", true}, Caso{"RO_7308/../RO_7308", true}, Caso{"..\\RO_7308", true}, Caso{"/tmp/RO_7308", true},
                          Caso{"", false}, Caso{"NAO_EXISTE", false}}) {
        SCOPED_TRACE(c.nome);
        m_saidas.clear();
        Param.Script_Impressao_Romaneio = s(c.nome);
        Param.Script_Impressao_NP = s(c.nome);
        opcoes(1, 1);
        // The warning comes after the options dialog, so the template is checked once the mode is
        // known.
        if (c.avisa) {
            m_script.expect(u"Mensagens"_s, s("Será usado o modelo padrão RO_0001.")).press(u"&Ok"_s);
        }
        semEmail();
        opcoes(1, 1);
        if (c.avisa) {
            m_script.expect(u"Mensagens"_s, s("Será usado o modelo padrão NP_0001.")).press(u"&Ok"_s);
        }
        EXPECT_TRUE(m_modulo->ImprimirRomaneio());
        ASSERT_EQ(m_saidas.size(), 2u);
        // The dot-matrix defaults: RO_0001 has no "ROMANEIO DE ENTREGA" and no rateio line.
        const QString texto = todoTexto(m_saidas[0].relatorio);
        EXPECT_TRUE(texto.contains(s("ROMANEIO Nº 900001")));
        EXPECT_FALSE(texto.contains(u"Rateio"_s));
    }
}

// RO_7308 joins each line with its representatives in FATURAIC and with its complementary
// description in ITENS.
TEST_F(DmReportTest, Romaneio7308TrazRateioEDescricaoComplementar)
{
    executa(u"UPDATE N_ESTOQUE.ITENS SET \"Descricao Complementar\" = 'PARAFUSO SEXT. 1/4 X 2 ZINCADO - CX 100' "
            u"WHERE \"Codigo do Item\" = '0000000101'"_s);
    executa(u"INSERT INTO N_VENDAS.FATURAIC (\"Numero da OF\", \"Item da OF\", \"Codigo do Representante\", "
            u"\"Nome Fantasia Represent\", \"Comissao do Representante\") VALUES ('900001', 1, '0003', 'RODRIGO', 2), "
            u"('900001', 2, '0005', 'PATRICIA', 1)"_s);
    // The demo holds the two items?  Make sure they exist for the join.
    for (const char* codigo : {"0000000101", "0000000102"}) {
        db::Query q(m_dm->sessao(), u"SELECT COUNT(*) FROM N_ESTOQUE.ITENS WHERE \"Codigo do Item\" = :c"_s);
        q.setParam(u"c"_s, s(codigo));
        q.open();
        if (q.field(0).asInteger() == 0) {
            executa(u"INSERT INTO N_ESTOQUE.ITENS (\"Codigo do Item\", \"Descricao do Item\", \"Descricao Complementar\") "
                    u"VALUES (:c, 'ITEM', :d)"_s,
                    {{u"c"_s, s(codigo)},
                     {u"d"_s, QString(s(codigo) == u"0000000101"_s ? u"PARAFUSO SEXT. 1/4 X 2 ZINCADO - CX 100"_s : QString())}});
        }
    }
    // With no FILA_MATRICIAL in the ini, the dot-matrix output below receives an empty queue name.
    Param.Script_Impressao_Romaneio = u"RO_7308"_s;
    opcoes(1, 0);
    semEmail();
    cancelaOpcoes();
    EXPECT_TRUE(m_modulo->ImprimirRomaneio());
    ASSERT_EQ(m_saidas.size(), 1u);
    EXPECT_EQ(m_saidas[0].tipo, u"matricial:"_s);
    const QString texto = todoTexto(m_saidas[0].relatorio);
    EXPECT_TRUE(texto.contains(u"Rateio: RODRIGO, PATRICIA,"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"PARAFUSO SEXT. 1/4 X 2 ZINCADO - CX 100"_s)) << texto.toStdString();
    // The variable and the query used only for the rateio do not outlive the run.
    EXPECT_FALSE(m_modulo->MyReportVariables().contains(u"NomesRateios"_s));
    EXPECT_FALSE(m_modulo->QryFatI().isActive());
    salvaPng(m_saidas[0].relatorio, u"RO_7308"_s);
    // The laser form of the same template.
    opcoes(0, 1);
    semEmail();
    cancelaOpcoes();
    EXPECT_TRUE(m_modulo->ImprimirRomaneio());
    ASSERT_EQ(m_saidas.size(), 2u);
    const QString laser = todoTexto(m_saidas[1].relatorio);
    EXPECT_TRUE(laser.contains(u"Rateio: RODRIGO, PATRICIA,"_s)) << laser.toStdString();
    EXPECT_TRUE(laser.contains(u"PARAFUSO SEXT. 1/4 X 2 ZINCADO - CX 100"_s));
    salvaPng(m_saidas[1].relatorio, u"RO_7308L"_s);
}

TEST_F(DmReportTest, VendasDeExemploDaDemonstracaoImprimem)
{
    // Lays out the demonstration sales and MAILSWIN.ini. FaturaC is reopened so it sees the new
    // rows.
    CriaVendasExemplo(raiz());
    ASSERT_TRUE(QFile::exists(pastaVendas() + u"/MAILSWIN.ini"_s));
    m_dm->FaturaC->close();
    m_dm->FaturaC->open();
    ASSERT_TRUE(m_dm->FaturaC->locate(u"Numero da OF"_s, u"000501"_s));
    opcoes(0, 1);
    m_script.expect(u"Mensagens"_s, u"Confirma envio do documento para o e-mail cliente0003@exemplo.com.br ?"_s)
        .press(s("&Não"));
    opcoes(0, 1);
    EXPECT_TRUE(m_modulo->ImprimirRomaneio());
    ASSERT_EQ(m_saidas.size(), 2u);
    // The three notes of sale 000501 fit on one page.
    EXPECT_EQ(m_saidas[1].relatorio.pageCount(), 1);
    EXPECT_EQ(todoTexto(m_saidas[1].relatorio).count(s("Nº 000501/0")), 3);
    // Laid out once: a second call adds nothing.
    CriaVendasExemplo(raiz());
    // A second CriaVendasExemplo must not duplicate the instalments: sale 000501 still has 3.
    db::Query q(m_dm->sessao(), u"SELECT COUNT(*) FROM N_VENDAS.FATURAV WHERE \"Numero da OF\" = '000501'"_s);
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 3);
}

TEST_F(DmReportTest, MatricialNaFilaDoIniETextoNaGrade)
{
    // The queue name from the ini reaches the dot-matrix output after "matricial:".
    GravaIni(u"IMPRESSAO"_s, u"FILA_MATRICIAL"_s, u"EPSON_LX300"_s);
    opcoes(1, 0);
    semEmail();
    opcoes(1, 0);
    EXPECT_TRUE(m_modulo->ImprimirRomaneio());
    ASSERT_EQ(m_saidas.size(), 2u);
    EXPECT_EQ(m_saidas[0].tipo, u"matricial:EPSON_LX300"_s);
    // pageLines gives the page as fixed-width text rows, so the checks below are column positions.
    const QStringList linhas = report::TextExport::pageLines(m_saidas[0].relatorio.pages.first());
    ASSERT_GE(linhas.size(), 20);
    // Row 0: the company on the left, the number ending at column 80.
    EXPECT_TRUE(linhas[0].startsWith(u"FERRAGENS BOA VISTA"_s));
    EXPECT_TRUE(linhas[0].endsWith(s("ROMANEIO Nº 900001")));
    EXPECT_EQ(linhas[0].size(), 80);
    EXPECT_TRUE(linhas[2].startsWith(u"-----"_s));
    // An item row: code at column 5, total right-aligned at column 80.
    const qsizetype i = linhas.indexOf(QRegularExpression(u"^1 +0000000101 .*"_s));
    ASSERT_GE(i, 0) << linhas.join(u'\n').toStdString();
    // mid(4, 10) covers columns 5 to 14, where the 10-digit code must sit whole.
    EXPECT_EQ(linhas[i].mid(4, 10), u"0000000101"_s);
    // Item 1: 100 × 2.505 = 250,50, right-aligned at column 80.
    EXPECT_TRUE(linhas[i].endsWith(u"250,50"_s));
    EXPECT_EQ(linhas[i].size(), 80);
    EXPECT_TRUE(linhas.join(u'\n').contains(u"TOTAL DA VENDA.:"_s));
    // The promissory notes on the same grid: the amount in words, wrapped, with the filling.
    const QString np = report::TextExport::toText(m_saidas[1].relatorio);
    EXPECT_EQ(np.count(s("NOTA PROMISSÓRIA Nº 900001/0")), 3);
    // The double spaces before and after "E CINQUENTA" are part of ValorExtensoComPreenchimento's
    // output (see its cases below).
    EXPECT_TRUE(np.contains(u"QUATROCENTOS E ONZE REAIS  E CINQUENTA  CENTAVOS * * *"_s)) << np.toStdString();
    for (const QString& l : np.split(u"\r\n"_s)) {
        EXPECT_LE(l.size(), 81) << l.toStdString();
    }
    salvaPng(m_saidas[0].relatorio, u"RO_0001"_s);
    salvaPng(m_saidas[1].relatorio, u"NP_0001"_s);
}

// The romaneio's item columns hold what they print: the 10-digit code whole and the description
// whole (a long one on more lines), in the dot-matrix and the laser template, on screen and in
// the dot-matrix text.
TEST_F(DmReportTest, ColunasDoRomaneioCabemOCodigoEADescricao)
{
    // Item 3 has a short description. Item 4's description is long enough to need more than one
    // line in the description column.
    linha(u"900001"_s, 3, u"0000000004"_s, u"PARAFUSO SEXTAVADO 5,0X60MM"_s, 2, 32.03);
    const QString longa = u"TINTA ACRILICA SEMIBRILHO BRANCO NEVE 3,6L - GALAO COM ALCA E TAMPA"_s;
    linha(u"900001"_s, 4, u"0000000117"_s, longa, 1, 89.9);
    // An 8×8 image at 47244 dots per metre (about 1200 dpi) serves only as the paint device, so
    // the font metrics measure at that resolution. pxPorMm then turns pixels into millimetres, the
    // unit of item.rect as the division implies.
    QImage medida(8, 8, QImage::Format_RGB32);
    medida.setDotsPerMeterX(47244);   // 1200 dpi
    medida.setDotsPerMeterY(47244);
    const double pxPorMm = 1200.0 / 25.4;
    for (int modo : {1, 0}) {
        SCOPED_TRACE(modo == 1 ? "matricial" : "laser");
        m_saidas.clear();
        opcoes(modo, 1);
        semEmail();
        cancelaOpcoes();
        // The return value is not checked, only what the first output received. The notes' dialog
        // is cancelled.
        m_modulo->ImprimirRomaneio();
        ASSERT_FALSE(m_saidas.empty());
        const report::PreparedReport& r = m_saidas[0].relatorio;
        int codigos = 0;
        for (const report::PreparedPage& pagina : r.pages) {
            for (const report::PreparedItem& item : pagina.items) {
                if (item.kind != report::ObjectKind::Text || item.bandName != u"Itens"_s || item.text.isEmpty()) {
                    continue;
                }
                SCOPED_TRACE(item.text.toStdString());
                const QFontMetricsF fm(report::FontMap::font(item.font), &medida);
                // Each text (each word, when it wraps) within its box less the gap on both sides.
                const QStringList partes = item.wordWrap ? item.text.split(u' ') : QStringList{item.text};
                for (const QString& parte : partes) {
                    // Each piece must fit in its box less 1 mm. For wrapped text each word is
                    // checked on its own, since a line breaks only between words.
                    EXPECT_LE(fm.horizontalAdvance(parte) / pxPorMm, item.rect.width() - 1.0);
                }
                if (item.wordWrap) {
                    // The wrapped text's height, at the box's inner width, must fit the box, with
                    // 0.01 of slack for rounding.
                    EXPECT_LE(report::FontMap::textHeight(item.font, item.text, item.rect.width() - 1.0, true),
                              item.rect.height() + 0.01);
                }
                codigos += item.text == u"0000000004"_s ? 1 : 0;
            }
        }
        // The code "0000000004" appears as exactly one whole text item, neither cut nor split.
        EXPECT_EQ(codigos, 1);
        if (modo == 1) {
            const QString texto = report::TextExport::toText(r);
            EXPECT_TRUE(texto.contains(u"0000000004 PARAFUSO SEXTAVADO 5,0X60MM"_s)) << texto.toStdString();
            // The long description goes on in the next row, under its own column.
            const QStringList linhas = report::TextExport::pageLines(r.pages.first());
            const qsizetype i = linhas.indexOf(QRegularExpression(u"^4 +0000000117 .*"_s));
            ASSERT_GE(i, 0) << texto.toStdString();
            // mid(15, 31) takes the description column in each of three rows. Joined with spaces,
            // the pieces must rebuild the long description exactly.
            const QString juntas = (linhas[i].mid(15, 31).trimmed() + u" "_s + linhas[i + 1].mid(15, 31).trimmed() + u" "_s
                                    + linhas[i + 2].mid(15, 31).trimmed()).trimmed();
            EXPECT_EQ(juntas, longa) << texto.toStdString();
        }
    }
}

TEST_F(DmReportTest, CancelarAsOpcoesNaoImprimeEDevolveAsTabelas)
{
    // FaturaC is filtered and positioned on 900002 before the call, so the test can show that both
    // are put back after the options are cancelled.
    m_dm->FaturaC->setFilter(u"[Codigo da Empresa]='0001'"_s);
    m_dm->FaturaC->setFiltered(true);
    ASSERT_TRUE(m_dm->FaturaC->locate(u"Numero da OF"_s, u"900002"_s));
    cancelaOpcoes();
    // Cancelling the first document's dialog makes ImprimirRomaneio return false without printing
    // anything.
    EXPECT_FALSE(m_modulo->ImprimirRomaneio());
    EXPECT_TRUE(m_saidas.empty());
    EXPECT_EQ(m_dm->FaturaC->filter(), u"[Codigo da Empresa]='0001'"_s);
    EXPECT_TRUE(m_dm->FaturaC->isFiltered());
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Numero da OF"_s).asString(), u"900002"_s);
    EXPECT_FALSE(m_modulo->MyReportVariables().contains(u"P_NOME_USUARIO"_s));
}

TEST_F(DmReportTest, ModeloComFalhaMostraOErroEDevolveAsTabelas)
{
    QFile modelo(programa() + u"Relatorios/RO_FALHA.fr3"_s);
    ASSERT_TRUE(modelo.open(QIODevice::WriteOnly));
    // The template reads a field that qryFaturaC lacks, so preparing it fails. The message shown
    // must name that field.
    modelo.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<tolm-report version="1" name="Falha">
  <page paper="A4"/>
  <band type="masterData" name="Nota" dataset="qryFaturaC" height="10">
    <text left="0" top="0" width="100" height="5">[qryFaturaC."Campo Que Nao Existe"]</text>
  </band>
</tolm-report>
)");
    modelo.close();
    // Destinat is open and on C902 before the call, so the test can check that its state comes
    // back too.
    m_dm->Destinat->open();
    ASSERT_TRUE(m_dm->Destinat->locate(u"Codigo"_s, u"C902"_s));
    Param.Script_Impressao_Romaneio = u"RO_FALHA"_s;
    opcoes(1, 1);
    m_script.expect(u"Mensagens"_s, u"Campo Que Nao Existe"_s).press(u"&Ok"_s);
    EXPECT_FALSE(m_modulo->ImprimirRomaneio());
    EXPECT_TRUE(m_saidas.empty());
    EXPECT_FALSE(m_dm->FaturaC->isFiltered());
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Numero da OF"_s).asString(), u"900001"_s);
    EXPECT_FALSE(m_dm->Destinat->isFiltered());
    EXPECT_EQ(m_dm->Destinat->fieldByName(u"Codigo"_s).asString(), u"C902"_s);
    // No command file: the failure stops the run before the e-mail step.
    EXPECT_FALSE(QFile::exists(programa() + u"funcao1.txt"_s));
}

TEST_F(DmReportTest, ImpressoraQueFalhaMostraOErro)
{
    // A laser output that throws ReportError: its message is shown in a box, and ImprimirRomaneio
    // returns false.
    m_modulo->saidas().impressoraLaser = [](const report::PreparedReport&) {
        throw report::ReportError(u"Nenhuma impressora padrão configurada."_s);
    };
    opcoes(0, 0);
    esperaMensagem(s("Nenhuma impressora padrão configurada."));
    EXPECT_FALSE(m_modulo->ImprimirRomaneio());
    EXPECT_FALSE(m_dm->FaturaC->isFiltered());
}

// Called from the closing, a printer that fails is handed back (the closing says that the sale is
// registered and how to print it again): no box of its own, the tables put back.
TEST_F(DmReportTest, ImpressoraQueFalhaRepassadaAoFechamento)
{
    m_modulo->saidas().impressoraMatricial = [](const report::PreparedReport&, const QString&) {
        throw report::ReportError(u"Não foi possível enviar o relatório para a impressora matricial \"\"."_s);
    };
    m_dm->Destinat->open();
    ASSERT_TRUE(m_dm->Destinat->locate(u"Codigo"_s, u"C902"_s));
    // With failures handed back, ImprimirRomaneio rethrows the ReportError instead of showing it.
    // ADD_FAILURE marks the run if the call returns normally.
    m_modulo->setRepassaFalhas(true);
    opcoes(1, 0);
    try {
        m_modulo->ImprimirRomaneio();
        ADD_FAILURE() << "a falha da impressora não chegou a quem chamou";
    } catch (const report::ReportError& e) {
        EXPECT_EQ(e.message(), u"Não foi possível enviar o relatório para a impressora matricial \"\"."_s);
    }
    // Switched back before the checks, so nothing after the call runs with failures handed back.
    m_modulo->setRepassaFalhas(false);
    EXPECT_TRUE(m_saidas.empty());
    EXPECT_FALSE(m_dm->FaturaC->isFiltered());
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Numero da OF"_s).asString(), u"900001"_s);
    EXPECT_FALSE(m_dm->Destinat->isFiltered());
    EXPECT_EQ(m_dm->Destinat->fieldByName(u"Codigo"_s).asString(), u"C902"_s);
    EXPECT_FALSE(m_modulo->MyReportVariables().contains(u"P_NOME_USUARIO"_s));
}

TEST_F(DmReportTest, EtapaDeEmailRecusasEDesistencias)
{
    ASSERT_TRUE(m_dm->FaturaC->locate(u"Numero da OF"_s, u"900002"_s));
    struct Caso
    {
        const char* nome;
        const char* destmail;      // null: no DESTMAIL row
        bool mailswin;
        bool confirma;
        const char* mensagem;      // the message shown after the confirmation (or instead of it)
    };
    // "recusa" answers "Não" with no message after it. "sem MAILSWIN.ini" confirms and then gets
    // the missing-file message. The invalid addresses get only the invalid-address message, with
    // no confirmation. In every case no PDF, no command file and no program start may result.
    const Caso casos[] = {
        {"recusa a confirmação", "compras@costa.example", true, false, nullptr},
        {"sem MAILSWIN.ini", "compras@costa.example", false, true,
         "X:\\Sistemas\\VENDAS\\MAILSWIN.ini, configuração e-mail não encontrado !"},
        {"endereço com traço inicial", "-oProxy@costa.example", true, false, "Endereço de e-mail do cliente inválido"},
        {"endereço com espaço", "compras @costa.example", true, false, "Endereço de e-mail do cliente inválido"},
        {"dois arrobas", "a@b@costa.example", true, false, "Endereço de e-mail do cliente inválido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from a single DESTMAIL row with its address and, when asked, a fresh
        // MAILSWIN.ini.
        executa(u"DELETE FROM N_CADASTRO.DESTMAIL"_s);
        executa(u"INSERT INTO N_CADASTRO.DESTMAIL (\"Codigo\", \"EmailTipo\", \"Email\") VALUES ('C902', 'C', :e)"_s,
                {{u"e"_s, s(c.destmail)}});
        QFile::remove(pastaVendas() + u"/MAILSWIN.ini"_s);
        if (c.mailswin) {
            criaMailsWin();
        }
        m_argumentos.clear();
        // A null message counts as empty, so only the invalid-address cases skip the confirmation.
        const bool invalido = QString::fromUtf8(c.mensagem ? c.mensagem : "").startsWith(s("Endereço"));
        if (!invalido) {
            m_script.expect(u"Mensagens"_s, u"Confirma envio do documento"_s).press(c.confirma ? u"&Sim"_s : s("&Não"));
        }
        if (c.mensagem) {
            esperaMensagem(s(c.mensagem));
        }
        m_modulo->EnviaDocumentoEmail(u"RO_0001L"_s);
        EXPECT_FALSE(QFile::exists(programa() + u"RO_0001L.pdf"_s));
        EXPECT_FALSE(QFile::exists(programa() + u"funcao1.txt"_s));
        EXPECT_TRUE(m_argumentos.isEmpty());
    }
}

TEST_F(DmReportTest, EnderecoDoCadastroQuandoDestmailNaoTem)
{
    ASSERT_TRUE(m_dm->FaturaC->locate(u"Numero da OF"_s, u"900002"_s));
    executa(u"DELETE FROM N_CADASTRO.DESTMAIL"_s);
    // With no DESTMAIL row, the DESTINAT address is the one offered for confirmation.
    m_script.expect(u"Mensagens"_s, u"maria.costa@cliente.example ?"_s).press(s("&Não"));
    m_modulo->EnviaDocumentoEmail(u"RO_0001L"_s);
}

TEST_F(DmReportTest, ImprimeRomaneioVendaLocalizaAVendaEApagaP_FATURA)
{
    // P_FATURA is checked while the report is being output, since it exists only during the run.
    m_modulo->saidas().video = [this](report::PreparedReport r) {
        EXPECT_EQ(m_modulo->MyReportVariables().value(u"P_FATURA"_s).toString(), u"900002"_s);
        m_saidas.push_back({u"video"_s, std::move(r)});
    };
    // 900002 is a cash sale: one options dialog, one output.
    opcoes(1, 1);
    m_script.expect(u"Mensagens"_s, u"Confirma envio"_s).press(s("&Não"));
    EXPECT_TRUE(ImprimeRomaneioVenda(u"900002"_s));
    EXPECT_EQ(m_saidas.size(), 1u);
    EXPECT_FALSE(m_modulo->MyReportVariables().contains(u"P_FATURA"_s));
    EXPECT_EQ(m_dm->FaturaC->fieldByName(u"Numero da OF"_s).asString(), u"900002"_s);
    esperaMensagem(s("Venda 999999 não encontrada para impressão !"));
    // An unknown sale number shows the message and returns false without any dialog.
    EXPECT_FALSE(ImprimeRomaneioVenda(u"999999"_s));
}

TEST_F(DmReportTest, ValorExtensoComPreenchimento)
{
    struct Caso
    {
        double valor;
        const char* inicio;
    };
    for (const Caso& c : {Caso{1.01, "UM REAL  E UM CENTAVO "},
                          Caso{1234.56, "UM MIL DUZENTOS E TRINTA E QUATRO REAIS  E CINQUENTA E SEIS CENTAVOS "},
                          Caso{0.5, "CINQUENTA  CENTAVOS "}}) {
        const QString inicio = s(c.inicio);
        // The padding makes the length inicio + 2 × (138 − inicio). For example, "UM REAL  E UM
        // CENTAVO " has 22 characters, so 116 "* " follow and the result has 254.
        const QString r = TDmReport::ValorExtensoComPreenchimento(c.valor);
        EXPECT_TRUE(r.startsWith(inicio)) << r.toStdString();
        // "* " appended (137 - length + 1) times.
        EXPECT_EQ(r.size(), inicio.size() + 2 * (138 - inicio.size()));
        EXPECT_TRUE(r.endsWith(u"* "_s));
    }
    // Registered for the templates under its name.
    const report::UserFunction* f = report::FunctionRegistry::global().find(u"valorextensocompreenchimento"_s);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->category, u"ctFormat"_s);
    EXPECT_EQ(f->description, u"Retorna valor por extendo moeda."_s);
}

TEST_F(DmReportTest, OpcoesDeImpressaoLeGravaECancela)
{
    GravaIni(u"IMPRESSAO"_s, u"MODO"_s, u"0"_s);
    GravaIni(u"IMPRESSAO"_s, u"VISUALIZACAO"_s, u"0"_s);
    m_script.expect(u"frmOpcoesImpressao"_s)
        .run([](QDialog& d) {
            EXPECT_TRUE(d.findChild<QRadioButton*>(u"rgModo0"_s)->isChecked());
            EXPECT_TRUE(d.findChild<QRadioButton*>(u"rgVisualizacao0"_s)->isChecked());
            d.findChild<QRadioButton*>(u"rgModo1"_s)->setChecked(true);
        })
        .press(u"btnCancelar"_s);
    // The dialog opens with the stored 0/0 selected. Cancel leaves MODO at "0" even though rgModo1
    // was checked.
    auto d = TfrmOpcoesImpressao::OpcoesImpressao(u"Teste"_s);
    EXPECT_EQ(d->result(), int(QDialog::Rejected));
    EXPECT_EQ(LeIni(u"IMPRESSAO"_s, u"MODO"_s, QString()), u"0"_s);
    opcoes(1, 1);
    d = TfrmOpcoesImpressao::OpcoesImpressao(u"Teste"_s);
    EXPECT_EQ(d->result(), int(QDialog::Accepted));
    // Index 1 of each group maps to imMatricial and ivVideo, and OK writes both back as "1".
    EXPECT_EQ(d->FImpModo, TImpModo::imMatricial);
    EXPECT_EQ(d->FImpVisualizacao, TImpVisualizacao::ivVideo);
    EXPECT_EQ(LeIni(u"IMPRESSAO"_s, u"MODO"_s, QString()), u"1"_s);
    EXPECT_EQ(LeIni(u"IMPRESSAO"_s, u"VISUALIZACAO"_s, QString()), u"1"_s);
}

// Esc gave up only after a second key (it moved the focus to "Cancelar"), and "Cancelar" had no
// Alt key: Esc now closes the dialog at once, rejected, keeping the stored choices, and the button
// reads "&Cancelar" (Alt+C).
TEST_F(DmReportTest, OpcoesDeImpressaoCancelarTemAltCEEscSoMoveOFoco)
{
    GravaIni(u"IMPRESSAO"_s, u"MODO"_s, u"0"_s);
    GravaIni(u"IMPRESSAO"_s, u"VISUALIZACAO"_s, u"0"_s);
    m_script.expect(u"frmOpcoesImpressao"_s)
        .run([](QDialog& d) {
            // The button text carries "&C", which Qt turns into the Alt+C shortcut.
            const QString texto = d.findChild<QPushButton*>(u"btnCancelar"_s)->text();
            EXPECT_EQ(texto, u"&Cancelar"_s);
            EXPECT_EQ(QKeySequence::mnemonic(texto), QKeySequence(Qt::ALT | Qt::Key_C));
            d.findChild<QRadioButton*>(u"rgModo1"_s)->setChecked(true);
        })
        .key(Qt::Key_Escape)
        .run([](QDialog& d) {
            // Checked after Esc: the dialog must still be showing, and the click on btnCancelar
            // then rejects it with MODO kept at "0".
            EXPECT_TRUE(d.isVisible()) << "Esc moves the focus, it does not close the dialog";
            d.findChild<QPushButton*>(u"btnCancelar"_s)->click();
        });
    auto d = TfrmOpcoesImpressao::OpcoesImpressao(u"Teste"_s);
    EXPECT_EQ(d->result(), int(QDialog::Rejected));
    EXPECT_EQ(LeIni(u"IMPRESSAO"_s, u"MODO"_s, QString()), u"0"_s);
}

TEST(ValidaEnderecoEmail, RegrasDePlausibilidade)
{
    struct Caso
    {
        const char* email;
        bool valido;
    };
    // Each case pairs an address with its expected verdict. Rejected are a second @, a dot beside
    // the @ or doubled, a trailing dot, a space, a leading hyphen, an underscore before the @, a
    // #, non-ASCII letters, the empty string and the domain "com.br" alone.
    for (const Caso& c : {Caso{"joao.silva@loja.com.br", true}, Caso{"compras@costa.example", true},
                          Caso{"joao@x@loja.com.br", false}, Caso{"joao.@loja.com.br", false},
                          Caso{"joao..silva@loja.com.br", false}, Caso{"joao@loja.com.br.", false},
                          Caso{"joao@com.br", false}, Caso{"joao silva@loja.com.br", false},
                          Caso{"-joao@loja.com.br", false}, Caso{"joao_@loja.com.br", false}, Caso{"", false},
                          Caso{"joao#1@loja.com.br", false}, Caso{"joãoç@loja.com.br", false}}) {
        EXPECT_EQ(TDmReport::EnderecoEmailValido(s(c.email)), c.valido) << c.email;
    }
}

} // namespace

namespace {

// The options dialog by keyboard alone: arrows choose inside a group, Enter moves on, Enter on
// "Ok" confirms.
TEST_F(DmReportTest, OpcoesDeImpressaoPeloTeclado)
{
    // The stored 1/1 makes the dialog open with focus on rgModo1. Up moves to rgModo0 (laser),
    // Return goes on to rgVisualizacao1, Up moves to rgVisualizacao0 (printer), Return reaches
    // btnOk, and the last Return accepts.
    GravaIni(u"IMPRESSAO"_s, u"MODO"_s, u"1"_s);
    GravaIni(u"IMPRESSAO"_s, u"VISUALIZACAO"_s, u"1"_s);
    QStringList focos;
    auto foco = [&focos](QDialog& d) {
        // Records the focused widget's name after each step, or "?" when nothing has focus.
        QWidget* w = d.focusWidget();
        focos << (w ? w->objectName() : u"?"_s);
    };
    m_script.expect(u"frmOpcoesImpressao"_s)
        .run(foco)
        .key(Qt::Key_Up)
        .run(foco)
        .key(Qt::Key_Return)
        .run(foco)
        .key(Qt::Key_Up)
        .run(foco)
        .key(Qt::Key_Return)
        .run(foco)
        .key(Qt::Key_Return);
    auto d = TfrmOpcoesImpressao::OpcoesImpressao(u"Impressao de Romaneio"_s);
    EXPECT_EQ(d->result(), int(QDialog::Accepted)) << focos.join(u' ').toStdString();
    EXPECT_EQ(d->FImpModo, TImpModo::imLaser) << focos.join(u' ').toStdString();
    EXPECT_EQ(d->FImpVisualizacao, TImpVisualizacao::ivImpressora) << focos.join(u' ').toStdString();
    EXPECT_EQ(focos, (QStringList{u"rgModo1"_s, u"rgModo0"_s, u"rgVisualizacao1"_s, u"rgVisualizacao0"_s, u"btnOk"_s}));
}

// Down then Enter keeps the second option of the group and moves on; the arrows stop at the ends
// of a group, they do not wrap nor leave it.
TEST_F(DmReportTest, OpcoesDeImpressaoSetasEscolhemNoGrupo)
{
    struct Caso
    {
        const char* descricao;
        QList<int> modo;          // arrows in "Modo Impressão:"
        QList<int> visualizacao;  // arrows in "Visualização:"
        TImpModo esperadoModo;
        TImpVisualizacao esperadoVisualizacao;
        QStringList focos;        // focus after each arrow
    };
    const Caso casos[] = {
        {"Down, Enter takes the second", {Qt::Key_Down}, {Qt::Key_Down}, TImpModo::imMatricial,
         TImpVisualizacao::ivVideo, {u"rgModo1"_s, u"rgVisualizacao1"_s}},
        {"Down stops at the last", {Qt::Key_Down, Qt::Key_Down}, {}, TImpModo::imMatricial,
         TImpVisualizacao::ivImpressora, {u"rgModo1"_s, u"rgModo1"_s}},
        {"Up stops at the first", {Qt::Key_Up}, {Qt::Key_Down, Qt::Key_Up}, TImpModo::imLaser,
         TImpVisualizacao::ivImpressora, {u"rgModo0"_s, u"rgVisualizacao1"_s, u"rgVisualizacao0"_s}},
    };
    for (const Caso& c : casos) {
        // Each case starts from 0/0, so focus begins on rgModo0 and rgVisualizacao0 is the second
        // group's starting choice.
        GravaIni(u"IMPRESSAO"_s, u"MODO"_s, u"0"_s);
        GravaIni(u"IMPRESSAO"_s, u"VISUALIZACAO"_s, u"0"_s);
        QStringList focos;
        auto foco = [&focos](QDialog& d) {
            QWidget* w = d.focusWidget();
            focos << (w ? w->objectName() : u"?"_s);
        };
        auto passo = m_script.expect(u"frmOpcoesImpressao"_s);
        // The keys for the first group, then Return to move on, the keys for the second, and two
        // Returns: one reaches btnOk, the other accepts.
        for (int tecla : c.modo) {
            passo.key(tecla).run(foco);
        }
        passo.key(Qt::Key_Return);
        for (int tecla : c.visualizacao) {
            passo.key(tecla).run(foco);
        }
        passo.key(Qt::Key_Return).key(Qt::Key_Return);
        auto d = TfrmOpcoesImpressao::OpcoesImpressao(u"Teste"_s);
        EXPECT_EQ(d->result(), int(QDialog::Accepted)) << c.descricao;
        EXPECT_EQ(d->FImpModo, c.esperadoModo) << c.descricao;
        EXPECT_EQ(d->FImpVisualizacao, c.esperadoVisualizacao) << c.descricao;
        EXPECT_EQ(focos, c.focos) << c.descricao << ": " << focos.join(u' ').toStdString();
    }
}

// Alt+O takes the dialog as it stands, wherever the cursor is; Alt+C cancels.
TEST_F(DmReportTest, OpcoesDeImpressaoAltOEAltC)
{
    GravaIni(u"IMPRESSAO"_s, u"MODO"_s, u"0"_s);
    GravaIni(u"IMPRESSAO"_s, u"VISUALIZACAO"_s, u"1"_s);
    // Activates the dialog and processes events so a focus widget exists, then sends Alt+key to
    // it, or to the dialog when none has focus.
    auto alt = [](Qt::Key tecla) {
        return [tecla](QDialog& d) {
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            QWidget* foco = QApplication::focusWidget();
            QTest::keyClick(foco != nullptr ? foco : &d, tecla, Qt::AltModifier);
        };
    };
    // Alt+O accepts the stored 0/1 as it stands: imLaser and ivVideo.
    m_script.expect(u"frmOpcoesImpressao"_s).run(alt(Qt::Key_O));
    auto d = TfrmOpcoesImpressao::OpcoesImpressao(u"Impressao de Romaneio"_s);
    EXPECT_EQ(d->result(), int(QDialog::Accepted));
    EXPECT_EQ(d->FImpModo, TImpModo::imLaser);
    EXPECT_EQ(d->FImpVisualizacao, TImpVisualizacao::ivVideo);
    // Alt+C rejects the dialog.
    m_script.expect(u"frmOpcoesImpressao"_s).run(alt(Qt::Key_C));
    d = TfrmOpcoesImpressao::OpcoesImpressao(u"Impressao de Romaneio"_s);
    EXPECT_EQ(d->result(), int(QDialog::Rejected));
}

} // namespace

