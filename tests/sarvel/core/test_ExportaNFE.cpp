/*
 * Tests that a sale's NF-e tables are exported as Paradox files named after the company and the
 * note, on every database engine the suite is instantiated with. SetUp creates the templates in
 * the VENDAS folder and inserts a client and a sale, and each test calls sarvel::ExportaNFEVenda
 * and reads the files back from the destination folder. The tests cover the seven result files and
 * their layouts, a sale without lines, re-export, leftover working copies and the failure
 * messages. They also cover an empty folder, the export window driven by the keyboard, and the
 * data tree laying out the templates.
 */
#include "SarvelFixture.h"

#include "sarvel/core/ArvoreDados.h"
#include "sarvel/core/UExportaNFE.h"

#include "platform/db/Connection.h"
#include "platform/paradox/Paradox.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace {

using namespace Qt::StringLiterals;

// The sale number used as the key in every sale table. NOTA is the note number, and it appears in
// every result file name that resultado builds.
const QString OF = u"990001"_s;
const QString NOTA = u"000777"_s;
const QStringList ARQUIVOS = {u"C.DB"_s, u"C.MB"_s, u"H.DB"_s, u"I.DB"_s, u"I.MB"_s, u"V.DB"_s, u"D.DB"_s};
// Holds ';', '|' and accented letters, so the read-back at the C.DB checks shows that none of them
// alters the stored text.
const QString OBS = u"Entregar após às 14h; não dobrar | frágil"_s;

// A sale of company 0001 with a note (its header, complement, two lines, two instalments) and its
// client "0991", on both engines; the NF-e templates in drive X's Sistemas/VENDAS.
class ExportaNFETest : public sarveltest::SarvelMotorTest
{
protected:
    // The order matters. The company code is set first because result names start with it, and the
    // templates exist before any export. The client's Data_Cadastro is a leap day, read back from
    // D.DB.
    void SetUp() override
    {
        SarvelMotorTest::SetUp();
        sarvel::Sys.Cod_Empresa = u"0001"_s;
        QDir().mkpath(vendas());
        sarvel::CriaModelosNFe(vendas());
        QDir().mkpath(destino());
        exec(u"N_CADASTRO"_s,
             u"insert into \":N_CADASTRO:Destinat\" (\"Codigo\", \"Tipo\", \"Razao Social\", \"Cidade\", \"UF\", "
             u"\"Data_Cadastro\", \"Taxa_Desconto Permitido\") values ('0991', 'C', 'JOSÉ DA CONCEIÇÃO', 'SÃO PAULO', "
             u"'SP', :d, 2.5)"_s, {{u"d"_s, QDate(2020, 2, 29)}});
        // The default sale has its complement, two lines and two instalments, which the seven-file
        // test counts.
        venda(OF, NOTA, true);
    }

    // Templates and working copies live in Sistemas/VENDAS under raiz(). Results go to a separate
    // folder inside the test's temporary directory.
    QString vendas() const { return raiz() + u"/Sistemas/VENDAS"_s; }
    QString destino() const { return m_dir.path() + u"/envio"_s; }
    // For example, resultado("C.DB") gives destino() + "/0001_000777C.DB", and resultado("C.DB",
    // "000778") gives ".../0001_000778C.DB".
    QString resultado(const QString& arquivo, const QString& nota = NOTA) const
    {
        return destino() + u"/0001_"_s + nota + arquivo;
    }
    void exec(const QString& alias, const QString& sql, const db::Params& p = {})
    {
        m_dm->conexao(alias).execute(sql, p);
    }
    // With comLinhas false, only the FaturaC header is inserted, so the detail tables have no rows
    // for this OF.
    void venda(const QString& of, const QString& nota, bool comLinhas)
    {
        exec(u"N_VENDAS"_s,
             u"insert into \":N_VENDAS:FaturaC\" (\"Numero da OF\", \"Codigo da Empresa\", \"Data de Emissao\", "
             u"\"Data de Saida\", \"Hora de Saida\", \"Codigo\", \"Razao Social\", \"Numero de Parcelas\", "
             u"\"Comissao do Representante\", \"Valor Nota Fiscal\", \"Observacao na Nota Fiscal\", "
             u"\"Numero Nota Gerada\", \"Descricao da Destinacao\") values (:of, '0001', :d, :d, '10:15', '0991', "
             u"'JOSÉ DA CONCEIÇÃO', 2, 3.5, 1234.56, :obs, :nf, 'VENDA')"_s,
             {{u"of"_s, of}, {u"d"_s, QDate(2021, 3, 15)}, {u"obs"_s, OBS}, {u"nf"_s, nota}});
        if (!comLinhas) {
            return;
        }
        // The Justificativa is 255 characters long, and the seven-file test checks that all 255
        // survive in H.DB.
        exec(u"N_VENDAS"_s,
             u"insert into \":N_VENDAS:FaturaCC\" (\"Numero da OF\", \"Endereco de Entrega\", \"Justificativa\") "
             u"values (:of, 'RUA DAS AÇUCENAS, 10', :j)"_s,
             {{u"of"_s, of}, {u"j"_s, QString(u"x"_s).repeated(255)}});
        exec(u"N_VENDAS"_s,
             u"insert into \":N_VENDAS:FaturaI\" (\"Numero da OF\", \"Item da OF\", \"Codigo do Item\", "
             u"\"Descricao do Item\", \"Quantidade\", \"Preco Unitario\", \"Preco Total\", \"Informacoes_Adicionais\", "
             u"\"Data a Entregar\") values (:of, 1, 'A1', 'CAMISA | GOLA V ÇÃ', 3, 12.5, 37.5, 'lote 7 | caixa 2', :d)"_s,
             {{u"of"_s, of}, {u"d"_s, QDate(2021, 3, 20)}});
        exec(u"N_VENDAS"_s,
             u"insert into \":N_VENDAS:FaturaI\" (\"Numero da OF\", \"Item da OF\", \"Codigo do Item\", "
             u"\"Descricao do Item\", \"Quantidade\", \"Preco Unitario\", \"Preco Total\") "
             u"values (:of, 2, 'B2', 'CALÇA', 1.25, 100, 125)"_s,
             {{u"of"_s, of}});
        // With s=1 this inserts Sequencia "01", 30 days, 2021-04-14. With s=2 it inserts "02", 60
        // days, 2021-05-14. The two 617.28 instalments add up to the note's 1234.56.
        for (int s = 1; s <= 2; ++s) {
            exec(u"N_VENDAS"_s,
                 u"insert into \":N_VENDAS:FaturaV\" (\"Numero da OF\", \"Sequencia\", \"Numero de Dias\", \"Data\", "
                 u"\"Valor\", \"Forma de Pagamento\") values (:of, :s, :n, :d, 617.28, 'NP')"_s,
                 {{u"of"_s, of}, {u"s"_s, u"0%1"_s.arg(s)}, {u"n"_s, 30 * s}, {u"d"_s, QDate(2021, 3, 15).addDays(30 * s)}});
        }
    }
    // The pattern OF_0* matches working copies but not the OF_NFE* templates, because the
    // character after "OF_" differs.
    QStringList copiasDeTrabalho() const
    {
        return QDir(vendas()).entryList({u"OF_0*"_s}, QDir::Files, QDir::Name);
    }
    // Looks up a field's position in the template layout by its name. An unknown name records a
    // test failure and returns -1.
    int campo(const QString& modelo, const QString& nome) const
    {
        const QList<paradox::FieldDef> campos = sarvel::LayoutModeloNFe(modelo);
        for (int i = 0; i < campos.size(); ++i) {
            if (campos.at(i).name == nome) {
                return i;
            }
        }
        ADD_FAILURE() << nome.toStdString();
        return -1;
    }
    // Returns the text of the export's kit::ErroExportacaoNFe, or an empty string when the export
    // succeeds. Any other exception passes through.
    QString erroDe(const QString& of, const QString& nota, const QString& pasta)
    {
        try {
            sarvel::ExportaNFEVenda(of, nota, pasta);
        } catch (const kit::ErroExportacaoNFe& e) {
            return e.texto();
        }
        return {};
    }
};

TEST_P(ExportaNFETest, SeteArquivosLidosDeVolta)
{
    // The folder is given with a trailing slash here and without one in the other tests, so both
    // forms are exercised.
    const QStringList avisos = sarvel::ExportaNFEVenda(OF, NOTA, destino() + u"/"_s);
    EXPECT_TRUE(avisos.isEmpty());
    for (const QString& a : ARQUIVOS) {
        EXPECT_TRUE(QFile::exists(resultado(a))) << a.toStdString();
    }
    // Exactly seven files in the destination shows that the export leaves no extra file behind.
    EXPECT_EQ(QDir(destino()).entryList(QDir::Files).size(), ARQUIVOS.size()) << "no temporary file left";
    EXPECT_TRUE(copiasDeTrabalho().isEmpty());

    const QStringList modelos = {u"OF_NFEC"_s, u"OF_NFEH"_s, u"OF_NFEI"_s, u"OF_NFEV"_s, u"OF_NFED"_s};
    const QStringList letras = {u"C"_s, u"H"_s, u"I"_s, u"V"_s, u"D"_s};
    // Expected rows per table: one header, one complement, two lines, two instalments and one
    // client. totais gives each template's field count, the same counts the tree test checks.
    const QList<int> registros = {1, 1, 2, 2, 1};
    const QList<int> totais = {133, 17, 95, 22, 72};
    for (int i = 0; i < modelos.size(); ++i) {
        const QList<paradox::FieldDef> campos = paradox::readFields(resultado(letras[i] + u".DB"_s));
        EXPECT_EQ(campos, sarvel::LayoutModeloNFe(modelos[i])) << modelos[i].toStdString();
        EXPECT_EQ(campos.size(), totais[i]);
        EXPECT_EQ(paradox::readRecords(resultado(letras[i] + u".DB"_s)).size(), registros[i]);
        // The templates must still have no records, so the export never writes rows into them.
        EXPECT_TRUE(paradox::readRecords(vendas() + u"/"_s + modelos[i] + u".DB"_s).isEmpty()) << "template only read";
    }

    const QVariantList c = paradox::readRecords(resultado(u"C.DB"_s)).at(0);
    EXPECT_EQ(c[0].toString(), OF);
    EXPECT_EQ(c[campo(u"OF_NFEC"_s, u"Razao Social"_s)].toString(), u"JOSÉ DA CONCEIÇÃO"_s);
    EXPECT_EQ(c[campo(u"OF_NFEC"_s, u"Data de Emissao"_s)].toDate(), QDate(2021, 3, 15));
    EXPECT_EQ(c[campo(u"OF_NFEC"_s, u"Numero de Parcelas"_s)].toInt(), 2);
    EXPECT_DOUBLE_EQ(c[campo(u"OF_NFEC"_s, u"Comissao do Representante"_s)].toDouble(), 3.5);
    EXPECT_DOUBLE_EQ(c[campo(u"OF_NFEC"_s, u"Valor Nota Fiscal"_s)].toDouble(), 1234.56);
    EXPECT_EQ(c[campo(u"OF_NFEC"_s, u"Observacao na Nota Fiscal"_s)].toString(), OBS);
    EXPECT_EQ(c[campo(u"OF_NFEC"_s, u"Numero Nota Gerada"_s)].toString(), NOTA);
    // Valor IPI is not inserted, so its null reads back as an invalid QVariant.
    EXPECT_FALSE(c[campo(u"OF_NFEC"_s, u"Valor IPI"_s)].isValid());

    const QVariantList h = paradox::readRecords(resultado(u"H.DB"_s)).at(0);
    EXPECT_EQ(h[1].toString(), u"RUA DAS AÇUCENAS, 10"_s);
    EXPECT_EQ(h[16].toString().size(), 255);

    const QList<QVariantList> itens = paradox::readRecords(resultado(u"I.DB"_s));
    const int descricao = campo(u"OF_NFEI"_s, u"Descricao do Item"_s);
    EXPECT_EQ(itens[0][1].toInt(), 1);
    EXPECT_EQ(itens[0][descricao].toString(), u"CAMISA | GOLA V ÇÃ"_s) << "a '|' shifts no column";
    // The column right after the description must stay empty, which shows the '|' inside the text
    // did not split it.
    EXPECT_EQ(itens[0][descricao + 1].toString(), QString()) << "the next field stays as it was";
    EXPECT_DOUBLE_EQ(itens[0][campo(u"OF_NFEI"_s, u"Quantidade"_s)].toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(itens[1][campo(u"OF_NFEI"_s, u"Preco Total"_s)].toDouble(), 125.0);
    EXPECT_EQ(itens[0][campo(u"OF_NFEI"_s, u"Informacoes_Adicionais"_s)].toString(), u"lote 7 | caixa 2"_s);
    EXPECT_EQ(itens[0][campo(u"OF_NFEI"_s, u"Data a Entregar"_s)].toDate(), QDate(2021, 3, 20));

    const QList<QVariantList> parcelas = paradox::readRecords(resultado(u"V.DB"_s));
    EXPECT_EQ(parcelas[1][1].toString(), u"02"_s);
    EXPECT_EQ(parcelas[1][2].toInt(), 60);
    EXPECT_EQ(parcelas[1][3].toDate(), QDate(2021, 5, 14));
    EXPECT_DOUBLE_EQ(parcelas[1][4].toDouble(), 617.28);

    const QVariantList d = paradox::readRecords(resultado(u"D.DB"_s)).at(0);
    EXPECT_EQ(d[0].toString(), u"0991"_s);
    EXPECT_EQ(d[7].toString(), u"SÃO PAULO"_s);
    EXPECT_EQ(d[campo(u"OF_NFED"_s, u"Data_Cadastro"_s)].toDate(), QDate(2020, 2, 29));
    EXPECT_DOUBLE_EQ(d[campo(u"OF_NFED"_s, u"Taxa_Desconto Permitido"_s)].toDouble(), 2.5);
}

TEST_P(ExportaNFETest, VendaSemLinhasDaTabelasVazias)
{
    // A second sale with a different note and no lines, so its files do not overwrite those of
    // 000777.
    venda(u"990002"_s, u"000778"_s, false);
    sarvel::ExportaNFEVenda(u"990002"_s, u"000778"_s, destino());
    EXPECT_EQ(paradox::readRecords(resultado(u"C.DB"_s, u"000778"_s)).size(), 1);
    for (const QString& a : {u"H.DB"_s, u"I.DB"_s, u"V.DB"_s}) {
        EXPECT_TRUE(paradox::readRecords(resultado(a, u"000778"_s)).isEmpty()) << a.toStdString();
    }
    // I.MB is still written even though the sale has no item rows.
    EXPECT_TRUE(QFile::exists(resultado(u"I.MB"_s, u"000778"_s)));
}

// The second export replaces the files. The renamed client appears in C.DB, item 2 is gone from
// I.DB, and the folder still holds seven files.
TEST_P(ExportaNFETest, SegundaExportacaoSobrescreve)
{
    sarvel::ExportaNFEVenda(OF, NOTA, destino());
    exec(u"N_VENDAS"_s, u"update \":N_VENDAS:FaturaC\" set \"Razao Social\" = 'OUTRO NOME' where \"Numero da OF\" = :of"_s,
         {{u"of"_s, OF}});
    exec(u"N_VENDAS"_s, u"delete from \":N_VENDAS:FaturaI\" where \"Numero da OF\" = :of and \"Item da OF\" = 2"_s,
         {{u"of"_s, OF}});
    sarvel::ExportaNFEVenda(OF, NOTA, destino());
    EXPECT_EQ(paradox::readRecords(resultado(u"C.DB"_s)).at(0)[campo(u"OF_NFEC"_s, u"Razao Social"_s)].toString(),
              u"OUTRO NOME"_s);
    EXPECT_EQ(paradox::readRecords(resultado(u"I.DB"_s)).size(), 1);
    EXPECT_EQ(QDir(destino()).entryList(QDir::Files).size(), ARQUIVOS.size());
}

TEST_P(ExportaNFETest, CopiasDeTrabalhoEsquecidasFicam)
{
    // These stray files match the working-copy pattern. The export must neither delete them nor be
    // disturbed by them, and it still writes both item rows.
    for (const QString& estranho : {u"OF_0000C.DB"_s, u"OF_0000I.MB"_s, u"OF_0001I.DB"_s}) {
        QFile f(vendas() + u"/"_s + estranho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("lixo");
    }
    sarvel::ExportaNFEVenda(OF, NOTA, destino());
    EXPECT_EQ(copiasDeTrabalho(), (QStringList{u"OF_0000C.DB"_s, u"OF_0000I.MB"_s, u"OF_0001I.DB"_s}));
    EXPECT_EQ(paradox::readRecords(resultado(u"I.DB"_s)).size(), 2);
}

TEST_P(ExportaNFETest, FalhasNaoDeixamCopias)
{
    // Missing template, in the order checked.
    QFile::remove(vendas() + u"/OF_NFEI.MB"_s);
    // The message puts "\r\n" before the full path. Once OF_NFEC.DB is also missing, it is
    // reported instead of OF_NFEI.MB, so C.DB is checked first.
    EXPECT_EQ(erroDe(OF, NOTA, destino()), u"Não foi encontrado o arquivo \r\n"_s + vendas() + u"/OF_NFEI.MB"_s);
    QFile::remove(vendas() + u"/OF_NFEC.DB"_s);
    EXPECT_EQ(erroDe(OF, NOTA, destino()), u"Não foi encontrado o arquivo \r\n"_s + vendas() + u"/OF_NFEC.DB"_s);
    QFile::remove(vendas() + u"/OF_NFEI.DB"_s);
    // Recreates the removed templates, so the next checks meet only the fault each of them sets
    // up.
    sarvel::CriaModelosNFe(vendas());

    // A template of another layout.
    {
        // The block ends the writer before the export reads this one-field table.
        paradox::TableWriter w;
        w.create(vendas() + u"/OF_NFEH.DB"_s, {paradox::fieldFromCode(u"Numero da OF"_s, u"A6"_s)});
    }
    // The template's field count is compared with the source table. Here OF_NFEH has 1 field,
    // while FaturaCC has the 17 that the real template holds.
    EXPECT_EQ(erroDe(OF, NOTA, destino()), u"O modelo OF_NFEH.DB tem 1 campos e a tabela FaturaCC tem 17: o modelo não serve !"_s);
    QFile::remove(vendas() + u"/OF_NFEH.DB"_s);
    sarvel::CriaModelosNFe(vendas());

    // A missing folder, an unknown OF, a note with a relative path and an empty note each raise an
    // error. The checks at the end show that none of these failures leaves a working copy or a
    // result file.
    EXPECT_EQ(erroDe(OF, NOTA, m_dir.path() + u"/nao-existe"_s), u"Diretório Inválido !"_s);
    EXPECT_EQ(erroDe(u"999999"_s, NOTA, destino()), u"Sem registros para exportar da FaturaC!"_s);
    EXPECT_FALSE(erroDe(OF, u"../x"_s, destino()).isEmpty());
    EXPECT_FALSE(erroDe(OF, QString(), destino()).isEmpty());
    EXPECT_TRUE(copiasDeTrabalho().isEmpty());
    EXPECT_TRUE(QDir(destino()).entryList(QDir::Files).isEmpty());
}

TEST_P(ExportaNFETest, DiretorioVazioEhAPastaDoPrograma)
{
    // An empty folder sends the files to os::programFolder().
    sarvel::ExportaNFEVenda(OF, NOTA, QString());
    EXPECT_TRUE(QFile::exists(os::programFolder() + u"/0001_000777C.DB"_s));
}

TEST_P(ExportaNFETest, JanelaPeloTeclado)
{
    sarvel::TfrmExportaNFE janela;
    janela.show();
    janela.activateWindow();
    QApplication::setActiveWindow(&janela);
    janela.edDataInicial->setDate(QDate(2021, 3, 1));
    janela.edDiretorio->setText(destino());
    // F2 lists the notes from the initial date onward. Column 7 holds the note, and column 8 holds
    // the value in the "1.234,56" form.
    QTest::keyClick(&janela, Qt::Key_F2);
    ASSERT_EQ(janela.tvNFE->rowCount(), 1);
    EXPECT_EQ(janela.tvNFE->item(0, 7)->text(), NOTA);
    EXPECT_EQ(janela.tvNFE->item(0, 8)->text(), u"1.234,56"_s);
    ASSERT_TRUE(janela.act_ExportaNFE->isEnabled());
    // The scripted "Sim" answers the confirmation shown when Ctrl+E is pressed, and it must be
    // queued before the key press.
    m_script.expect(u"Mensagens"_s, u"Exportar Nº NF: 000777?"_s).press(u"&Sim"_s);
    esperaMensagem(u"Exportação realizada com sucesso !"_s);
    QTest::keyClick(janela.tvNFE, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(resultado(u"D.DB"_s)));

    // The same export into a missing folder shows "Diretório Inválido !" instead of creating the
    // folder.
    janela.edDiretorio->setText(m_dir.path() + u"/nao-existe"_s);
    m_script.expect(u"Mensagens"_s, u"Exportar Nº NF: 000777?"_s).press(u"&Sim"_s);
    esperaMensagem(u"Diretório Inválido !"_s);
    QTest::keyClick(janela.tvNFE, Qt::Key_E, Qt::ControlModifier);
    janela.edDiretorio->setText(destino());
    // "Fechar (Alt+F4)" closes it by its key.
    QTest::keyClick(janela.tvNFE, Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.result(), QDialog::Rejected);
    // On closing, the folder is saved under EXPNFE/DIRETORIO. It holds destino(), the text in the
    // field at that moment, and not the invalid folder typed before.
    EXPECT_EQ(sarvel::LeIni(u"EXPNFE"_s, u"DIRETORIO"_s, QString()), destino());
}

// The list is only read: Tab, Shift+Tab, Ctrl+Tab and Ctrl+Shift+Tab leave it, and Alt+D reaches
// the folder from anywhere.
TEST_P(ExportaNFETest, ListaDeixaOTecladoSair)
{
    sarvel::TfrmExportaNFE janela;
    janela.show();
    janela.activateWindow();
    QApplication::setActiveWindow(&janela);
    janela.edDataInicial->setDate(QDate(2021, 3, 1));
    QTest::keyClick(&janela, Qt::Key_F2);
    ASSERT_EQ(janela.tvNFE->rowCount(), 1);
    // Each pair is a key and its modifiers. Each one must take the focus out of the list while
    // leaving the current row at 0.
    const struct
    {
        Qt::Key tecla;
        Qt::KeyboardModifiers mods;
    } saidas[] = {{Qt::Key_Tab, Qt::NoModifier},
                  {Qt::Key_Backtab, Qt::ShiftModifier},
                  {Qt::Key_Tab, Qt::ControlModifier},
                  {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}};
    for (const auto& saida : saidas) {
        janela.tvNFE->setFocus();
        ASSERT_TRUE(janela.tvNFE->hasFocus());
        QTest::keyClick(janela.tvNFE, saida.tecla, saida.mods);
        EXPECT_FALSE(janela.tvNFE->hasFocus()) << saida.tecla << " " << int(saida.mods);
        EXPECT_EQ(janela.tvNFE->currentRow(), 0);
    }
    janela.tvNFE->setFocus();
    QTest::keyClick(&janela, Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(janela.edDiretorio->hasFocus());
    janela.tvNFE->setFocus();
    QTest::keyClick(&janela, Qt::Key_I, Qt::AltModifier);
    // The focus may land on a child of the date edit rather than on the edit itself, so either
    // case is accepted.
    EXPECT_TRUE(janela.edDataInicial->hasFocus() || janela.edDataInicial->isAncestorOf(QApplication::focusWidget()));
}

// Laying out the data tree must create the five template .DB files and the two .MB files, with the
// same layouts LayoutModeloNFe gives.
TEST(ModelosNFe, ArvoreTrazOsCincoModelosEGuardaOsQueExistem)
{
    testsupport::TempDir dir;
    sarvel::CriaArvoreDados(dir.path(), false);
    const QString vendas = dir.path() + u"/Sistemas/VENDAS"_s;
    EXPECT_EQ(QDir(vendas).entryList({u"OF_NFE*"_s}, QDir::Files, QDir::Name),
              (QStringList{u"OF_NFEC.DB"_s, u"OF_NFEC.MB"_s, u"OF_NFED.DB"_s, u"OF_NFEH.DB"_s, u"OF_NFEI.DB"_s,
                           u"OF_NFEI.MB"_s, u"OF_NFEV.DB"_s}));
    const QList<int> totais = {133, 17, 95, 22, 72};
    const QStringList modelos = {u"OF_NFEC"_s, u"OF_NFEH"_s, u"OF_NFEI"_s, u"OF_NFEV"_s, u"OF_NFED"_s};
    for (int i = 0; i < modelos.size(); ++i) {
        const QList<paradox::FieldDef> campos = paradox::readFields(vendas + u"/"_s + modelos[i] + u".DB"_s);
        EXPECT_EQ(campos.size(), totais[i]);
        EXPECT_EQ(campos, sarvel::LayoutModeloNFe(modelos[i]));
    }
    // Spot checks of the type codes: Data de Emissao is a date at position 3, and Descricao do
    // Item is a 100-character alpha field at position 6.
    EXPECT_EQ(sarvel::LayoutModeloNFe(u"OF_NFEC"_s).at(3), paradox::fieldFromCode(u"Data de Emissao"_s, u"D"_s));
    EXPECT_EQ(sarvel::LayoutModeloNFe(u"OF_NFEI"_s).at(6), paradox::fieldFromCode(u"Descricao do Item"_s, u"A100"_s));

    // The firm's own template is kept when the tree is laid out again.
    {
        paradox::TableWriter w;
        w.create(vendas + u"/OF_NFEV.DB"_s, {paradox::fieldFromCode(u"Numero da OF"_s, u"A6"_s)});
    }
    // Laying the tree out again must keep the one-field OF_NFEV.DB written above rather than
    // replace it.
    sarvel::CriaArvoreDados(dir.path(), false);
    EXPECT_EQ(paradox::readFields(vendas + u"/OF_NFEV.DB"_s).size(), 1);
}

// Runs every ExportaNFETest once per engine from sarveltest::motores(), with each run named by
// sarveltest::nomeMotor.
INSTANTIATE_TEST_SUITE_P(Motores, ExportaNFETest, sarveltest::motores(), sarveltest::nomeMotor);

} // namespace
