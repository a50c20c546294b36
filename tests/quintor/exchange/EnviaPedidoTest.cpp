// The export window on stored orders: the order file with its summary, zipped in the normal mode,
// written into the synchronised folder in mode "D"; the e-mail offer; the desktop mail client.

#include "PedidosFixture.h"

#include "kit/TValida.h"
#include "platform/archive/Zip.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/ModalRunner.h"
#include "quintor/exchange/ArquivoPedidos.h"
#include "quintor/exchange/uEnviaEmail.h"
#include "quintor/exchange/uEnviaPedido.h"
#include "quintor/orders/EdicaoPedido.h"
#include "quintor/core/PastaSincronizada.h"
#include "quintor/core/UDmReport.h"
#include "platform/os/Paths.h"
#include "quintor/core/U_CPM001.h"
#include "platform/db/Table.h"

#include <QDateEdit>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QThread>

using namespace quintor;
using namespace exchangetest;

namespace {

// Fixture for the export window: on top of PedidosTest it freezes the clock, and it gives each
// test a freshly opened window and a way to list output folders.
class EnviaPedidoTest : public PedidosTest
{
protected:
    void SetUp() override
    {
        PedidosTest::SetUp();
        // Every generated name and mail text below derives from this instant: 10 March 2024
        // 14:07:09 becomes the stamp 100324.140709 in file names and 10/03/2024 - 14:07 in
        // subjects and bodies.
        m_clock->setNow(QDateTime(QDate(2024, 3, 10), QTime(14, 7, 9)));
    }

    std::unique_ptr<TfrmEnviaPedido> abre()
    {
        auto tela = std::make_unique<TfrmEnviaPedido>();
        // Closing must only hide the window, because the unique_ptr still owns it and the Alt+F4
        // test reads isVisible after the close.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        tela->show();
        return tela;
    }

    QStringList arquivos(const QString& pastaRel) const
    {
        // Hidden files are listed too, so a leftover temporary file would fail a comparison;
        // sorting by name lets tests compare whole lists.
        return QDir(pasta() + pastaRel).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

TEST_F(EnviaPedidoTest, ListaOsPedidosDoPeriodoTodosMarcados)
{
    auto tela = abre();
    // The default period start follows from the frozen clock, and both fixture orders inside it
    // come in ticked.
    EXPECT_EQ(tela->cxedtDataIni()->date(), QDate(2023, 12, 11));
    ASSERT_EQ(tela->gdPedidoC()->rowCount(), 2);
    EXPECT_EQ(tela->pedidosMarcados(), (QStringList{u("000010"), u("000011")}));
    // Unticking row 1 drops 000011 from pedidosMarcados without writing to the table, as the next
    // check shows.
    tela->marca(1, false);
    EXPECT_EQ(tela->pedidosMarcados(), QStringList{u("000010")});
    // The stored flag is not touched by a tick.
    EXPECT_FALSE(escalar(u("SELECT SELECAO FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000011'")).isValid());
    // A new search rebuilds the list with every row ticked again, so the earlier untick does not
    // survive it.
    tela->Pesquisar();
    EXPECT_EQ(tela->pedidosMarcados().size(), 2);
}

// A copied order (totals and lines of its source, no delivery date, no instalments) was never
// finished: it is not listed until it is.
TEST_F(EnviaPedidoTest, PedidoCopiadoNaoFinalizadoNaoELista)
{
    pedido("000012", "0123", "0001", "REPRES 1", "2024-03-07", 79.8);
    linha("000012", 1, "0000010000", "CAMISA POLO", "B", 1, 1, 0, 39.9);
    // Only the missing delivery date marks 000012 as unfinished here; its header and line look
    // like any other order.
    exec(u("UPDATE VEN_PEDIDOC SET DATA_DE_ENTREGA = NULL WHERE NUMERO_DO_PEDIDO = '000012'"));
    auto tela = abre();
    EXPECT_EQ(tela->pedidosMarcados(), (QStringList{u("000010"), u("000011")}));
    // Giving it a delivery date is enough: the next search lists it, ticked like the rest.
    exec(u("UPDATE VEN_PEDIDOC SET DATA_DE_ENTREGA = '2024-03-20' WHERE NUMERO_DO_PEDIDO = '000012'"));
    tela->Pesquisar();
    EXPECT_EQ(tela->pedidosMarcados().size(), 3);
}

// Alt+F4 closes the window, as on the program's other windows.
TEST_F(EnviaPedidoTest, AltF4Fecha)
{
    auto tela = abre();
    ASSERT_TRUE(tela->isVisible());
    QKeyEvent altF4(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
    // dispatch sends the key through the window's action list, the path a real key press takes;
    // true means an action handled it.
    EXPECT_TRUE(tela->acoes()->dispatch(altF4));
    EXPECT_FALSE(tela->isVisible());
}

TEST_F(EnviaPedidoTest, ModoNormalDeixaSoOZipComTxtEPdf)
{
    // Company 0002, with its parameters reloaded before the window opens; the tests that need the
    // synchronised folder keep the fixture's company instead.
    quintor::Sys().Cod_Empresa = u("0002");
    m_dm->CarregaParametros();
    auto tela = abre();
    tela->marca(1, false);
    // false skips the success box that offers the e-mail; the default argument shows it, and
    // OfertaDeEmailVaiParaAMatrizComOZip answers it.
    const QString zip = tela->GeraArquivo(false);
    // The name ends in the frozen clock's stamp, 100324.140709, and the zip lands in Enviar under
    // the program folder.
    EXPECT_EQ(zip, pasta() + u("/Enviar/PCTNS0001.100324.140709.zip"));
    // Only the zip remains: the txt and pdf packed into it are not left beside it.
    EXPECT_EQ(arquivos(u("/Enviar")), QStringList{u("PCTNS0001.100324.140709.zip")});
    const auto entradas = archive::leZip(zip);
    ASSERT_EQ(entradas.size(), 2);
    EXPECT_EQ(entradas.at(0).nome, u("PCTNS0001.100324.140709.txt"));
    // The txt entry must match the encoder's output for 000010 alone, because row 1 (000011) was
    // unticked.
    EXPECT_EQ(entradas.at(0).conteudo, CodificadorPedidos(m_dm->IBCConnection()).gera({u("000010")}));
    EXPECT_EQ(entradas.at(1).nome, u("PCTNS0001.100324.140709.pdf"));
    // The summary entry is written back to disk so its text can be extracted and searched.
    const QString pdf = pasta() + u("/resumo.pdf");
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(entradas.at(1).conteudo);
    f.close();
    const QString texto = textoPdf(pdf);
    EXPECT_TRUE(texto.contains(u("000010"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(u("000011")));
    // The summary prints the period with dotted dates, while the mail body in a later test uses
    // slashes.
    EXPECT_TRUE(texto.contains(u("Período: 11.12.2023 a 10.03.2024"))) << texto.toStdString();
}

// Regression: the generation wrote what the list said was ticked as it stood when the list was
// made: an order deleted since gave an order file without it beside a summary listing it (all of
// them deleted: a file of 0 bytes, reported as done); one altered since went with its unfinished
// lines; one with a value the file cannot carry stopped every order. Now each ticked order is read
// again in the file's transaction: one gone, under alteration or not writable is left out and
// named, the others go, and the summary lists just the orders written.
TEST_F(EnviaPedidoTest, GeracaoDeixaDeForaPedidoExcluidoEmAlteracaoOuQueOArquivoNaoLeva)
{
    quintor::Sys().Cod_Empresa = u("0002");
    m_dm->CarregaParametros();
    const struct
    {
        const char* caso;
        const char* motivo;   // how 000011 is left out
    } casos[] = {
        {"excluido", "Pedido 000011 não existe mais"},
        {"em alteracao", "Pedido 000011 está em digitação ou alteração"},
        {"quantidade negativa", "pedido 000011, tabela VEN_PEDIDOG, coluna QUANTIDADE: valor negativo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString caso = u(c.caso);
        // Each case starts from an empty Enviar, so the zip read back is the one this case wrote.
        QDir(pasta() + u("/Enviar")).removeRecursively();
        auto tela = abre();
        ASSERT_EQ(tela->pedidosMarcados(), (QStringList{u("000010"), u("000011")}));
        // After the list was made.
        std::unique_ptr<EdicaoPedido> marca;
        if (caso == u("excluido"))
            exec(u("DELETE FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000011'"));
        if (caso == u("em alteracao"))
            marca = EdicaoPedido::inicia(u("000011"), EdicaoPedido::Tipo::Alteracao);
        if (caso == u("quantidade negativa"))
            exec(u("UPDATE VEN_PEDIDOG SET QUANTIDADE = -1 WHERE NUMERO_DO_PEDIDO = '000011'"));
        // The one expected box names the left-out order and is confirmed; ScriptScope routes every
        // modal raised inside its block to this script.
        ui::ModalScript script;
        script.expect(u("Mensagens"), u(c.motivo)).press(u("&Ok"));
        QString zip;
        {
            ui::ScriptScope scope(script);
            zip = tela->GeraArquivo(false);
        }
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u("\n")).toStdString();
        // No steps left means the box really appeared, not merely that nothing unexpected did.
        EXPECT_FALSE(script.hasSteps());
        ASSERT_EQ(zip, pasta() + u("/Enviar/PCTNS0001.100324.140709.zip"));
        // pedidosDeixados keeps one entry per left-out order, beginning with the reason the box
        // showed.
        ASSERT_EQ(tela->pedidosDeixados().size(), 1);
        EXPECT_TRUE(tela->pedidosDeixados().first().startsWith(u(c.motivo))) << tela->pedidosDeixados().first().toStdString();
        const auto entradas = archive::leZip(zip);
        ASSERT_EQ(entradas.size(), 2);
        // The order file holds 000010 alone, byte for byte as written on its own.
        EXPECT_EQ(entradas.at(0).conteudo, CodificadorPedidos(m_dm->IBCConnection()).gera({u("000010")}));
        EXPECT_FALSE(entradas.at(0).conteudo.contains("000011"));
        const QString pdf = pasta() + u("/resumo.pdf");
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(entradas.at(1).conteudo);
        f.close();
        const QString texto = textoPdf(pdf);
        EXPECT_TRUE(texto.contains(u("000010"))) << texto.toStdString();
        EXPECT_FALSE(texto.contains(u("000011"))) << texto.toStdString();
        // 000011 back as the fixture made it, for the next case.
        if (marca)
            marca->desfaz();
        // Each undo matches one change above, so the next case again finds both orders ticked and
        // writable.
        if (caso == u("quantidade negativa"))
            exec(u("UPDATE VEN_PEDIDOG SET QUANTIDADE = 2 WHERE NUMERO_DO_PEDIDO = '000011'"));
        if (caso == u("excluido"))
            pedido("000011", "Z998", "0002", "REPRES 2", "2024-03-06", 79.8);
    }
}

// Every ticked order gone since the list was made: no file at all, and why.
TEST_F(EnviaPedidoTest, TodosOsMarcadosExcluidosNaoGeraArquivo)
{
    quintor::Sys().Cod_Empresa = u("0002");
    m_dm->CarregaParametros();
    auto tela = abre();
    // All three order tables are emptied after the window listed them, while the window still
    // holds both ticks.
    exec(u("DELETE FROM VEN_PEDIDOG"));
    exec(u("DELETE FROM VEN_PEDIDOV"));
    exec(u("DELETE FROM VEN_PEDIDOC"));
    ui::ModalScript script;
    script.expect(u("Mensagens"), u("Pedido 000011 não existe mais")).press(u("&Ok"));
    {
        ui::ScriptScope scope(script);
        // Nothing was written, so an empty path comes back instead of the success box the default
        // argument would show.
        EXPECT_TRUE(tela->GeraArquivo().isEmpty());
    }
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u("\n")).toStdString();
    EXPECT_FALSE(script.hasSteps());
    EXPECT_TRUE(arquivos(u("/Enviar")).isEmpty());
    // ModalRunner keeps a record of each box shown; the last one opens with the failure and then
    // names every left-out order, one per line.
    ASSERT_FALSE(ui::ModalRunner::records().isEmpty());
    EXPECT_EQ(ui::ModalRunner::records().constLast().text,
              u("O arquivo não pode ser gerado\nPedido 000010 não existe mais\nPedido 000011 não existe mais"));
}

TEST_F(EnviaPedidoTest, ModoSincronizadoGravaTxtEPdfNaPastaCompartilhada)
{
    // An existing absolute folder in the setting switches the export to mode D: txt and pdf go
    // there unzipped and Enviar stays empty.
    QDir().mkpath(pasta() + u("/DropBox"));
    GravaIni(u("DADOS"), u("DropBox"), pasta() + u("/DropBox"));
    auto tela = abre();
    const QString txt = tela->GeraArquivo(false);
    // In this mode the returned path is the txt, not a zip.
    EXPECT_EQ(txt, pasta() + u("/DropBox/PCTNS0001.100324.140709.txt"));
    EXPECT_EQ(arquivos(u("/DropBox")), (QStringList{u("PCTNS0001.100324.140709.pdf"), u("PCTNS0001.100324.140709.txt")}));
    EXPECT_TRUE(arquivos(u("/Enviar")).isEmpty());
}

// Regression: with [DADOS] DropBox holding a drive letter or a relative name the order file went
// to a folder literally named "X:\\Sinc" under the process's current folder, while the confirmations
// and packages were looked for in the mapped folder, and the box named the unmapped value. Every
// path now uses the one mapping: the export, its box and the PDF of "Enviar Email".
TEST_F(EnviaPedidoTest, PastaSincronizadaComLetraDeUnidadeOuCaminhoRelativo)
{
    // Drive letters resolve under pasta()/drives, so X:\Sinc becomes drives/X/Sinc; relative
    // values resolve under the program folder.
    os::setDriveMapFolder(pasta() + u("/drives"));
    const struct
    {
        const char* caso;
        const char* valor;
        const char* pasta;   // under the test's program folder
    } casos[] = {
        {"letra de unidade", "X:\\Sinc", "/drives/X/Sinc"},
        {"letra de unidade com barra no fim", "X:\\Sinc\\", "/drives/X/Sinc"},
        {"caminho relativo", "Sinc", "/Sinc"},
        {"relativo com barras invertidas", "Troca\\Sinc", "/Troca/Sinc"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString esperada = pasta() + u(c.pasta);
        // Recreated empty so that the final listing holds only this case's three files.
        QDir(esperada).removeRecursively();
        QDir().mkpath(esperada);
        GravaIni(u("DADOS"), u("DropBox"), u(c.valor));
        // The export, its success box and the Enviar Email PDF all take the folder from
        // PastaSincronizada, so the mapping must happen there.
        EXPECT_EQ(PastaSincronizada(), esperada);
        auto tela = abre();
        ui::ModalScript script;
        // Declining the offer ends the export; the mail window that actEnviar opens later is read
        // for its attachment and rejected unsent.
        script.expect(u("Mensagens"), u("Arquivo de Pedidos gerado com sucesso em:")).press(u("&Não"));
        QString anexo;
        script.expect(u("frmEnviaEmail")).run([&](QDialog& d) {
            anexo = static_cast<TfrmEnviaEmail&>(d).edtAnexos()->text();
            d.reject();
        });
        {
            ui::ScriptScope scope(script);
            EXPECT_EQ(tela->GeraArquivo(true), esperada + u("/PCTNS0001.100324.140709.txt"));
            ASSERT_FALSE(ui::ModalRunner::records().isEmpty());
            // The success box must show the mapped path, not the raw setting.
            EXPECT_EQ(ui::ModalRunner::records().constLast().text,
                      u("Arquivo de Pedidos gerado com sucesso em: \n") + esperada
                          + u("/PCTNS0001.100324.140709.txt\n\nEnviar E-Mail com o arquivo do Pedido?"));
            // Triggered inside the scope so that the script's second step, the mail window, is
            // answered.
            tela->acoes()->action(u("actEnviar"))->trigger();
        }
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u("\n")).toStdString();
        EXPECT_FALSE(script.hasSteps());
        EXPECT_EQ(anexo, esperada + u("/PEDIDO0001.100324.140709.pdf"));
        // Three files: the export's txt and summary pdf, and the order PDF from Enviar Email, all
        // in the one mapped folder.
        EXPECT_EQ(QDir(esperada).entryList(QDir::Files, QDir::Name),
                  (QStringList{u("PCTNS0001.100324.140709.pdf"), u("PCTNS0001.100324.140709.txt"), u("PEDIDO0001.100324.140709.pdf")}));
        // Nothing under a folder named after the setting itself.
        EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + u("/") + u(c.valor)));
    }
    // Clears the drive mapping so it does not reach later tests.
    os::setDriveMapFolder({});
}

TEST_F(EnviaPedidoTest, NadaMarcadoNaoGeraArquivo)
{
    quintor::Sys().Cod_Empresa = u("0002");
    m_dm->CarregaParametros();
    auto tela = abre();
    // With both rows unticked the export refuses with the message and writes nothing to Enviar.
    tela->marca(0, false);
    tela->marca(1, false);
    ui::ModalScript script;
    script.expect(u("Mensagens"), u("O arquivo não pode ser gerado")).press(u("&Ok"));
    {
        ui::ScriptScope scope(script);
        EXPECT_TRUE(tela->GeraArquivo().isEmpty());
    }
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u("\n")).toStdString();
    EXPECT_TRUE(arquivos(u("/Enviar")).isEmpty());
}

TEST_F(EnviaPedidoTest, ResumoQueFalhaNaoDeixaArquivoNenhum)
{
    // Without the summary's report template no PDF can be made, and neither it nor any order file
    // may be left in Enviar.
    QFile::remove(pasta() + u("/Relatorios/RM_0032.fr3"));
    quintor::Sys().Cod_Empresa = u("0002");
    m_dm->CarregaParametros();
    auto tela = abre();
    ui::ModalScript script;
    script.expect(u("Mensagens"), u("O arquivo não pode ser gerado")).press(u("&Ok"));
    {
        ui::ScriptScope scope(script);
        EXPECT_TRUE(tela->GeraArquivo().isEmpty());
    }
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u("\n")).toStdString();
    EXPECT_TRUE(arquivos(u("/Enviar")).isEmpty());
}

TEST_F(EnviaPedidoTest, OfertaDeEmailVaiParaAMatrizComOZip)
{
    quintor::Sys().Cod_Empresa = u("0002");
    // A name with <, & and > shows that the subject takes it raw while the HTML body escapes it.
    quintor::Sys().Nome_Usuario = u("ANA <B&C>");
    m_dm->CarregaParametros();
    // Recipient and copy come from the [EMAIL] section, and the recipient is already in the
    // window's field on opening.
    GravaIni(u("EMAIL"), u("Destinatario"), u("matriz@firma.example"));
    GravaIni(u("EMAIL"), u("CC"), u("copia@firma.example"));
    auto tela = abre();
    EXPECT_EQ(tela->cxedtDestinatario()->text(), u("matriz@firma.example"));
    QString para, assunto, anexo;
    ui::ModalScript script;
    // Yes opens the mail window, whose fields are read before it is rejected unsent.
    script.expect(u("Mensagens"), u("Arquivo de Pedidos gerado com sucesso em:")).press(u("&Sim"));
    script.expect(u("frmEnviaEmail")).run([&](QDialog& d) {
        auto& janela = static_cast<TfrmEnviaEmail&>(d);
        para = janela.edtAddressEmail()->text();
        assunto = janela.edSubject()->text();
        anexo = janela.edtAnexos()->text();
        d.reject();
    });
    QString zip;
    {
        ui::ScriptScope scope(script);
        zip = tela->GeraArquivo();
    }
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u("\n")).toStdString();
    EXPECT_EQ(para, u("matriz@firma.example"));
    // The copy address is no field of the mail window, so it is read from the current send
    // instead.
    EXPECT_EQ(EnvioEmailAtual().cc, u("copia@firma.example"));
    EXPECT_EQ(assunto, u("Pedidos - ANA <B&C> - 10/03/2024 - 14:07"));
    EXPECT_EQ(anexo, zip);
    // The zip is marked for deletion after sending, unlike the PDF kept in the synchronised folder
    // in the next test.
    EXPECT_TRUE(EnvioEmailAtual().apagaAnexo);
    const QString corpo = EnvioEmailAtual().corpo.join(u("\n"));
    EXPECT_TRUE(corpo.contains(u("<p>Att.: ANA &lt;B&amp;C&gt; - 10/03/2024 - 14:07<p>"))) << corpo.toStdString();
    // The body's period uses slashed dates taken from the window's range.
    EXPECT_TRUE(corpo.contains(u("<p>Período referente - de 11/12/2023 até 10/03/2024</p>")));
    // The window was closed without sending: the zip stays.
    EXPECT_TRUE(QFile::exists(zip));
}

// "Enviar Email": the PDF of the current order through the order print module, attached to the mail.
TEST_F(EnviaPedidoTest, EnviarEmailAnexaOPdfDoPedidoAtual)
{
    // Company 0001: grades (template PEDIDOG) and the synchronised folder.
    QDir().mkpath(pasta() + u("/DropBox"));
    GravaIni(u("DADOS"), u("DropBox"), pasta() + u("/DropBox"));
    const struct
    {
        const char* caso;
        int linhaAtual;
        bool desmarcaAtual;
        const char* pedido;
        const char* outro;
    } casos[] = {
        {"the current row", 0, false, "000010", "000011"},
        {"the current row unticked: the first ticked one", 0, true, "000011", "000010"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Recreated empty for each case, since both cases attach a PDF of the same name.
        QDir(pasta() + u("/DropBox")).removeRecursively();
        QDir().mkpath(pasta() + u("/DropBox"));
        auto tela = abre();
        // Unticking the current row makes Enviar Email fall back to the first ticked order,
        // 000011.
        if (c.desmarcaAtual) {
            tela->marca(c.linhaAtual, false);
        }
        tela->gdPedidoC()->setCurrentCell(c.linhaAtual, 1);
        // Records whether the header table was open, to check that the print leaves it in that
        // state.
        const bool abertaAntes = m_dm->ibctbVEN_PedidoC().isActive();
        QString anexo, texto;
        ui::ModalScript script;
        script.expect(u("frmEnviaEmail")).run([&](QDialog& d) {
            anexo = static_cast<TfrmEnviaEmail&>(d).edtAnexos()->text();
            // The PDF is read while the dialog is still open.
            texto = textoPdf(anexo);
            d.reject();
        });
        {
            ui::ScriptScope scope(script);
            tela->acoes()->action(u("actEnviar"))->trigger();
        }
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u("\n")).toStdString();
        EXPECT_FALSE(script.hasSteps());
        EXPECT_EQ(anexo, pasta() + u("/DropBox/PEDIDO0001.100324.140709.pdf"));
        EXPECT_TRUE(texto.contains(u("Pedido Nº ") + u(c.pedido))) << texto.toStdString();
        EXPECT_FALSE(texto.contains(u("Pedido Nº ") + u(c.outro))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(u("Tamanhos"))) << texto.toStdString();
        if (QString::fromLatin1(c.pedido) == QLatin1String("000010")) {
            EXPECT_TRUE(texto.contains(u("P:2"))) << texto.toStdString();   // the grade titles of its lines
        }
        // In the synchronised folder the PDF stays; the module's variables are gone; the header
        // table is as it was found.
        EXPECT_FALSE(EnvioEmailAtual().apagaAnexo);
        EXPECT_TRUE(QFile::exists(anexo));
        // The variables the print sets on the report module must be removed once the PDF exists.
        for (const char* v : {"P_FATURA", "pDATA_INICIO", "pDATA_FIM"}) {
            EXPECT_FALSE(quintor::DmReport()->variaveis().contains(u(v))) << v;
        }
        EXPECT_EQ(m_dm->ibctbVEN_PedidoC().isActive(), abertaAntes);
        // The window remembers the path of the last PDF it produced.
        EXPECT_EQ(tela->FArquivoPDF(), anexo);
    }
}

// "&Enviar Email" answers to Alt+E wherever the cursor is in the window, and the key types nothing.
TEST_F(EnviaPedidoTest, EnviarEmailPeloTecladoComAltE)
{
    QDir().mkpath(pasta() + u("/DropBox"));
    GravaIni(u("DADOS"), u("DropBox"), pasta() + u("/DropBox"));
    for (const char* onde : {"cliente", "grade"}) {
        SCOPED_TRACE(onde);
        auto tela = abre();
        tela->show();
        // One case focuses a text field and the other the grid, so the shortcut must work from
        // either.
        QWidget* foco = QByteArray(onde) == "cliente" ? static_cast<QWidget*>(tela->cxSlct_Clientes())
                                                      : static_cast<QWidget*>(tela->gdPedidoC());
        // A current row gives Enviar Email an order to print.
        tela->gdPedidoC()->setCurrentCell(0, 1);
        foco->setFocus();
        // Kept to show that Alt+E typed no letter into the customer field.
        const QString codigoAntes = tela->cxSlct_Clientes()->text();
        QString anexo;
        ui::ModalScript script;
        script.expect(u("frmEnviaEmail")).run([&](QDialog& d) {
            anexo = static_cast<TfrmEnviaEmail&>(d).edtAnexos()->text();
            d.reject();
        });
        {
            ui::ScriptScope scope(script);
            // The key goes to the focused child, not the window, as a real key press would.
            QTest::keyClick(foco, Qt::Key_E, Qt::AltModifier);
        }
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u("\n")).toStdString();
        EXPECT_FALSE(script.hasSteps());
        EXPECT_TRUE(anexo.endsWith(u(".pdf"))) << anexo.toStdString();
        EXPECT_EQ(tela->cxSlct_Clientes()->text(), codigoAntes);
    }
}

TEST_F(EnviaPedidoTest, EnviarEmailSemParametrosDaEmpresaNaoAbreOEmail)
{
    // Without the company parameter row, GeraPdfPedidoAtual stops at the message and returns an
    // empty path.
    exec(u("DELETE FROM VEN_P_QUIWIN"));
    auto tela = abre();
    ui::ModalScript script;
    script.expect(u("Mensagens"), u("Empresa não cadastrada em P_QuiWin !")).press(u("&Ok"));
    {
        ui::ScriptScope scope(script);
        EXPECT_TRUE(tela->GeraPdfPedidoAtual().isEmpty());
    }
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u("\n")).toStdString();
    EXPECT_FALSE(script.hasSteps());
    EXPECT_TRUE(arquivos(u("/Enviar")).isEmpty());
    // Nothing ticked: "Sem registros !".
    tela->marca(0, false);
    tela->marca(1, false);
    ui::ModalScript vazio;
    vazio.expect(u("Mensagens"), u("Sem registros !")).press(u("&Ok"));
    {
        ui::ScriptScope scope(vazio);
        tela->acoes()->action(u("actEnviar"))->trigger();
    }
    EXPECT_TRUE(vazio.errors().isEmpty()) << vazio.errors().join(u("\n")).toStdString();
    EXPECT_FALSE(vazio.hasSteps());
}

// A stand-in named xdg-email, first on PATH, that writes each argument it gets on a line of its own.
class ClienteEmailTest : public EnviaPedidoTest
{
protected:
    void SetUp() override
    {
        EnviaPedidoTest::SetUp();
        const QString bin = pasta() + u("/bin");
        QDir().mkpath(bin);
        m_registro = pasta() + u("/xdg-email.args");
        QFile script(bin + u("/xdg-email"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script writes all arguments to a .tmp file and then renames it, so argumentos never
        // reads a half-written record.
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$TOLM_XDG_REGISTRO.tmp\"\n"
                     "mv \"$TOLM_XDG_REGISTRO.tmp\" \"$TOLM_XDG_REGISTRO\"\n");
        script.close();
        QFile::setPermissions(bin + u("/xdg-email"), QFileDevice::Permissions(0x7755));
        m_path = qgetenv("PATH");
        // bin goes first on PATH so that launching xdg-email finds this script; the old PATH is
        // kept for TearDown.
        qputenv("PATH", (bin + u(":")).toUtf8() + m_path);
        // Tells the script where to write its record.
        qputenv("TOLM_XDG_REGISTRO", m_registro.toUtf8());
    }
    void TearDown() override
    {
        // Restores PATH and drops the variable before the base tear-down.
        qputenv("PATH", m_path);
        qunsetenv("TOLM_XDG_REGISTRO");
        EnviaPedidoTest::TearDown();
    }
    // Polls for up to 20 s because the client runs apart from the test, and returns an empty list
    // if the record never appears.
    QStringList argumentos()
    {
        QElapsedTimer t;
        t.start();
        while (!QFile::exists(m_registro) && t.elapsed() < 20000) {
            QThread::msleep(20);
        }
        QFile f(m_registro);
        if (!f.open(QIODevice::ReadOnly)) {
            return {};
        }
        QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        // The text ends in a newline, so the last element of the split is empty and is dropped.
        linhas.removeLast();
        return linhas;
    }
    // Path of the argument record; if it does not exist, no client was launched.
    QString m_registro;
    QByteArray m_path;
};

TEST_F(ClienteEmailTest, EnviaPedidoParaClienteAbreOClienteDeEmailComOPdf)
{
    auto tela = abre();
    // Quotes and $HOME in the copy must reach the client as one argument, unexpanded.
    tela->cxedtCC()->setText(u("copia \"$HOME\"@firma.example"));
    tela->gdPedidoC()->setCurrentCell(0, 1);
    tela->EnviaPedidoCli();
    const QStringList args = argumentos();
    // The PDF is made in Enviar, named with 0123 followed by the frozen clock as ddMMyyyyhhmmss.
    const QString pdf = pasta() + u("/Enviar/0123-10032024140709.pdf");
    // Options come first and the recipient last; the body is plain text, not the HTML of the
    // export mail.
    EXPECT_EQ(args, (QStringList{u("--utf8"), u("--cc"), u("copia \"$HOME\"@firma.example"), u("--subject"), u("Pedido: 000010"),
                                 u("--body"), u("Att.: SUPERVISOR - 10/03/2024 - 14:07"), u("--attach"), pdf,
                                 u("compras@loja.example")}));
    EXPECT_TRUE(QFile::exists(pdf));
    // The send leaves the window on page index 1.
    EXPECT_EQ(tela->paginas()->currentIndex(), 1);
}

TEST_F(ClienteEmailTest, AssuntoVazioMarcaOCampoENaoAbreNada)
{
    auto tela = abre();
    tela->cxedtAssunto()->clear();
    // An empty subject stops the send before any launch and reports false.
    EXPECT_FALSE(tela->EnviaEmailMapi());
    // Waits long enough for a launched client to have written its record; none may exist.
    QThread::msleep(300);
    EXPECT_FALSE(QFile::exists(m_registro));
    EXPECT_EQ(tela->paginas()->currentIndex(), 1);
    EXPECT_TRUE(tela->FValida()->resumo().join(u(" ")).contains(u("Informe o assunto !")));
    // Besides the summary line, the field itself carries a validation mark.
    EXPECT_NE(tela->FValida()->indicador(tela->cxedtAssunto()), nullptr);
}

} // namespace
