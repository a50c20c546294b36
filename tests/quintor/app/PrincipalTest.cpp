#include "quintor/core/QuintorFixture.h"

#include "quintor/app/USplash.h"
#include "quintor/app/Uprincipal.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/orders/EdicaoPedido.h"

#include "kit/UBarraBotoes.h"
#include "platform/db/FbConnection.h"
#include "platform/ui/ActionList.h"
#include "platform/os/Paths.h"
#include "platform/ui/Snapshot.h"
#include "platform/ui/StatusPanelBar.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include <functional>

using namespace quintortest;
using namespace quintor;

namespace {

// A factory for AbreFormMDI: a plain window of that name and title.
std::function<QWidget*()> janelaSimples(const QString& nome, const QString& titulo)
{
    return [nome, titulo]() {
        auto* w = new QWidget;
        w->setObjectName(nome);
        w->setWindowTitle(titulo);
        return w;
    };
}

// The script answered every dialog it expected and met none other.
void confereRoteiro(const ui::ModalScript& s)
{
    EXPECT_FALSE(s.hasSteps());
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
}

// A child window closed as its own close does: its button goes, the window is deleted.
void fechaFilha(TfrmPrincipal& principal, QPointer<QWidget>& filha)
{
    principal.barraBotoes()->DelButton(filha);
    principal.subWindowOf(filha)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The notice of a package waiting, then the importer it opens closed.
void avisoDePacote(ui::ModalScript& s)
{
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Existem dados a serem importados ! Aguarde !"))
        .press(QStringLiteral("&Ok"));
    s.expect(QStringLiteral("frmImpDadosD")).press(QStringLiteral("&Fechar"));
}

} // namespace

TEST_F(QuintorTest, ConfirmacoesNaAtivacaoDaJanelaPrincipal)
{
    inicia();
    const QString pasta = m_dir.file(QStringLiteral("sync"));
    QDir().mkpath(pasta);
    exec(QStringLiteral("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CGC, DATA_DE_EMISSAO, SITUACAO_DO_PEDIDO) VALUES ('000002', '22.222.222/0001-22', '2024-03-02', 'ABERTO')"));
    escreve(pasta + QStringLiteral("/LOG2.txt"), QStringLiteral("000002;22.222.222/0001-22;02/03/2024\n000009;X;01/01/2024\nlinha ruim\n"));

    // The main window's activation: in mode "D" with the folder set it reads them and shows the box
    // only when something was confirmed.
    Parametros().FORMA_DE_SINCRONIA = QStringLiteral("D");
    GravaIni(QStringLiteral("DADOS"), QStringLiteral("DropBox"), pasta);
    exec(QStringLiteral("UPDATE VEN_PEDIDOC SET SITUACAO_DO_PEDIDO = 'ABERTO'"));
    TfrmPrincipal principal;
    ui::ModalScript s;
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Pedido 000002 de 02/03/2024")).press(QStringLiteral("&Ok"));
    {
        ui::ScriptScope scope(s);
        principal.FormActivate();
        principal.FormActivate();   // nothing confirmed any more: no box
    }
    confereRoteiro(s);
    Parametros().FORMA_DE_SINCRONIA = QStringLiteral("N");
    principal.FormActivate();
}

// A confirmation of an order that a program which died left under alteration (line 1 raised from
// 1 x 10,00 to 2 x 10,00 under the stored 10,00, its mark held by nobody): the activation puts the
// order back as it was first, then confirms it, and the file goes. One a live station is altering
// still waits (the file kept).
TEST_F(QuintorTest, ConfirmacaoDePedidoDeixadoEmAlteracaoPoeDeVoltaEConfirma)
{
    inicia();
    const QString pasta = m_dir.file(QStringLiteral("sync"));
    QDir().mkpath(pasta);
    exec(QStringLiteral("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CGC, DATA_DE_EMISSAO, SITUACAO_DO_PEDIDO, VALOR_MERCADORIA, "
                        "VALOR_NOTA_FISCAL) VALUES ('000002', '22.222.222/0001-22', '2024-03-02', 'ABERTO', 10, 10)"));
    exec(QStringLiteral("INSERT INTO VEN_PEDIDOG (NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, QUANTIDADE, PRECO_UNITARIO, "
                        "PRECO_TOTAL) VALUES ('000002', 1, '0000010000', 1, 10, 10)"));
    {
        auto marca = EdicaoPedido::inicia(QStringLiteral("000002"), EdicaoPedido::Tipo::Alteracao);
        exec(QStringLiteral("UPDATE VEN_PEDIDOG SET QUANTIDADE = 2, PRECO_TOTAL = 20 WHERE NUMERO_DO_PEDIDO = '000002'"));
    }
    const QString log = pasta + QStringLiteral("/LOG2.txt");
    escreve(log, QStringLiteral("000002;22.222.222/0001-22;02/03/2024\n"));
    Parametros().FORMA_DE_SINCRONIA = QStringLiteral("D");
    GravaIni(QStringLiteral("DADOS"), QStringLiteral("DropBox"), pasta);
    TfrmPrincipal principal;
    ui::ModalScript s;
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Pedido 000002 de 02/03/2024")).press(QStringLiteral("&Ok"));
    {
        ui::ScriptScope scope(s);
        principal.FormActivate();
    }
    confereRoteiro(s);
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM VEN_PEDIDO_EDICAO")).toInt(), 0);
    EXPECT_EQ(escalar(QStringLiteral("SELECT QUANTIDADE FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = '000002'")).toDouble(), 1.0);
    EXPECT_EQ(escalar(QStringLiteral("SELECT PRECO_TOTAL FROM VEN_PEDIDOG WHERE NUMERO_DO_PEDIDO = '000002'")).toDouble(), 10.0);
    EXPECT_EQ(escalar(QStringLiteral("SELECT SITUACAO_DO_PEDIDO FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000002'")).toString(),
              QStringLiteral("IMPORTADO"));
    EXPECT_FALSE(QFile::exists(log));

    // This program altering it (a live entry): the confirmation waits, the file stays.
    exec(QStringLiteral("UPDATE VEN_PEDIDOC SET SITUACAO_DO_PEDIDO = 'ABERTO'"));
    escreve(log, QStringLiteral("000002;22.222.222/0001-22;02/03/2024\n"));
    auto viva = EdicaoPedido::inicia(QStringLiteral("000002"), EdicaoPedido::Tipo::Alteracao);
    ui::ModalScript espera;
    espera.expect(QStringLiteral("Mensagens"), QStringLiteral("Pedidos com importação confirmada:")).press(QStringLiteral("&Ok"));
    {
        ui::ScriptScope scope(espera);
        principal.FormActivate();
    }
    confereRoteiro(espera);
    EXPECT_TRUE(QFile::exists(log));
    EXPECT_EQ(escalar(QStringLiteral("SELECT SITUACAO_DO_PEDIDO FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000002'")).toString(),
              QStringLiteral("ABERTO"));
    viva->desfaz();
    Parametros().FORMA_DE_SINCRONIA = QStringLiteral("N");
}

// An order left under alteration whose copy cannot be read cannot be put back: its confirmation
// waits, and the failure is told once while it stays the same, since every box shown activates
// the window again (a box each time would never let the window be used).
TEST_F(QuintorTest, ConfirmacaoDePedidoQueNaoVoltaAvisaAFalhaUmaVez)
{
    inicia();
    const QString pasta = m_dir.file(QStringLiteral("sync"));
    QDir().mkpath(pasta);
    exec(QStringLiteral("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CGC, DATA_DE_EMISSAO, SITUACAO_DO_PEDIDO, VALOR_MERCADORIA, "
                        "VALOR_NOTA_FISCAL) VALUES ('000002', '22.222.222/0001-22', '2024-03-02', 'ABERTO', 10, 10)"));
    exec(QStringLiteral("INSERT INTO VEN_PEDIDOG (NUMERO_DO_PEDIDO, ITEM_DO_PEDIDO, CODIGO_DO_ITEM, QUANTIDADE, PRECO_UNITARIO, "
                        "PRECO_TOTAL) VALUES ('000002', 1, '0000010000', 1, 10, 10)"));
    {
        auto marca = EdicaoPedido::inicia(QStringLiteral("000002"), EdicaoPedido::Tipo::Alteracao);
        exec(QStringLiteral("UPDATE VEN_PEDIDOG SET QUANTIDADE = 2, PRECO_TOTAL = 20 WHERE NUMERO_DO_PEDIDO = '000002'"));
    }
    exec(QStringLiteral("UPDATE VEN_PEDIDO_EDICAO SET COPIA = :c"), {{QStringLiteral("c"), QByteArray("nada disso")}});
    const QString log = pasta + QStringLiteral("/LOG2.txt");
    escreve(log, QStringLiteral("000002;22.222.222/0001-22;02/03/2024\n"));
    Parametros().FORMA_DE_SINCRONIA = QStringLiteral("D");
    GravaIni(QStringLiteral("DADOS"), QStringLiteral("DropBox"), pasta);
    TfrmPrincipal principal;
    ui::ModalScript s;
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Pedido 000002: a cópia do pedido antes da alteração está ilegível"))
        .press(QStringLiteral("&Ok"));
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Pedidos com importação confirmada:")).press(QStringLiteral("&Ok"));
    {
        ui::ScriptScope scope(s);
        principal.FormActivate();
        principal.FormActivate();   // the activation each box's close brings: nothing new, no box
    }
    confereRoteiro(s);
    EXPECT_TRUE(QFile::exists(log));
    EXPECT_EQ(escalar(QStringLiteral("SELECT SITUACAO_DO_PEDIDO FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = '000002'")).toString(),
              QStringLiteral("ABERTO"));
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM VEN_PEDIDO_EDICAO")).toInt(), 1);
    // Put back by hand.
    exec(QStringLiteral("UPDATE VEN_PEDIDOG SET QUANTIDADE = 1, PRECO_TOTAL = 10 WHERE NUMERO_DO_PEDIDO = '000002'"));
    exec(QStringLiteral("DELETE FROM VEN_PEDIDO_EDICAO"));
    Parametros().FORMA_DE_SINCRONIA = QStringLiteral("N");
}

// The box comes whenever files were read, also with an empty list: an empty confirmation file is
// confirmed, deleted and announced; a kept file with nothing confirmed is announced once while it
// stays the same. Lines ended by CR alone are lines.
TEST_F(QuintorTest, ConfirmacoesListaVaziaTambemMostrada)
{
    inicia();
    const QString pasta = m_dir.file(QStringLiteral("sync"));
    QDir().mkpath(pasta);
    Parametros().FORMA_DE_SINCRONIA = QStringLiteral("D");
    GravaIni(QStringLiteral("DADOS"), QStringLiteral("DropBox"), pasta);
    exec(QStringLiteral("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CGC, DATA_DE_EMISSAO, SITUACAO_DO_PEDIDO) VALUES ('000003', '33.333.333/0001-33', '2024-03-03', 'ABERTO')"));
    exec(QStringLiteral("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CGC, DATA_DE_EMISSAO, SITUACAO_DO_PEDIDO) VALUES ('000004', '44.444.444/0001-44', '2024-03-04', 'ABERTO')"));
    TfrmPrincipal principal;
    const struct
    {
        const char* caso;
        const char* arquivo;
        QByteArray conteudo;
        const char* mensagem;   // the whole text of the box (line ends as the box shows them); empty: no box
        bool apagado;
    } casos[] = {
        {"an empty file", "LOG1.txt", QByteArray(), "Pedidos com importação confirmada:\n\n", true},
        {"CR-only line ends", "LOG2.txt", QByteArray("000003;33.333.333/0001-33;03/03/2024\r000004;44.444.444/0001-44;04/03/2024\r"),
         "Pedidos com importação confirmada:\n\nPedido 000003 de 03/03/2024\nPedido 000004 de 04/03/2024", true},
        {"an unknown order: kept, told once", "LOG3.txt", QByteArray("000099;X;01/01/2024\r\n"), "Pedidos com importação confirmada:\n\n",
         false},
        {"the same kept file again: no box", "", QByteArray(), "", false},
    };
    for (const auto& c : casos) {
        if (*c.arquivo) {
            QFile f(pasta + QLatin1Char('/') + QString::fromLatin1(c.arquivo));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.conteudo);
        }
        ui::ModalScript s;
        if (*c.mensagem) {
            s.expect(QStringLiteral("Mensagens"), QStringLiteral("Pedidos com importação confirmada:")).press(QStringLiteral("&Ok"));
        }
        {
            ui::ScriptScope scope(s);
            principal.FormActivate();
        }
        confereRoteiro(s);
        if (*c.mensagem) {
            ASSERT_FALSE(ui::ModalRunner::records().isEmpty()) << c.caso;
            EXPECT_EQ(ui::ModalRunner::records().constLast().text.toStdString(), std::string(c.mensagem)) << c.caso;
        }
        if (*c.arquivo) {
            EXPECT_EQ(QFile::exists(pasta + QLatin1Char('/') + QString::fromLatin1(c.arquivo)), !c.apagado) << c.caso;
        }
    }
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM VEN_PEDIDOC WHERE SITUACAO_DO_PEDIDO = 'IMPORTADO'")).toInt(), 2);
    Parametros().FORMA_DE_SINCRONIA = QStringLiteral("N");
}

TEST_F(QuintorTest, AbreFormMDIUmaVezSoEImportadorAbertoBloqueia)
{
    inicia();
    dadosBasicos();
    TfrmPrincipal principal;
    principal.show();
    QPointer<QWidget> frmClientes;
    int criados = 0;
    auto cria = [&criados, janela = janelaSimples(QStringLiteral("frmClientes"), QStringLiteral("Clientes"))]() {
        ++criados;
        return janela();
    };
    principal.AbreFormMDI(frmClientes, cria, 0);
    principal.AbreFormMDI(frmClientes, cria, 0);
    EXPECT_EQ(criados, 1);
    EXPECT_EQ(principal.mdiArea()->subWindowList().size(), 1);
    ASSERT_EQ(principal.barraBotoes()->formularios().size(), 1);
    EXPECT_EQ(principal.barraBotoes()->botoes().constFirst()->text(), QStringLiteral("Clientes"));

    EXPECT_FALSE(principal.importadorAberto());
    QPointer<QWidget> importador;
    principal.AbreFormMDI(importador, janelaSimples(QStringLiteral("frmImportaDados"), QStringLiteral("Importador de dados")), 5);
    ui::ModalScript s;
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Feche o Importador de dados antes de continuar !"))
        .press(QStringLiteral("&Ok"));
    {
        ui::ScriptScope scope(s);
        EXPECT_TRUE(principal.importadorAberto());
    }
    confereRoteiro(s);

    fechaFilha(principal, frmClientes);
    EXPECT_TRUE(frmClientes.isNull());
    EXPECT_EQ(principal.barraBotoes()->formularios().size(), 1);
}

TEST_F(QuintorTest, SplashMostraVersaoEProgresso)
{
    TFSplash splash;
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    splash.show();
    QStringList textos;
    for (const QLabel* l : splash.findChildren<QLabel*>()) {
        textos.append(l->text());
    }
    EXPECT_TRUE(textos.contains(QStringLiteral("Aguarde Carregando...")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Versão: ") + VersaoSistema())) << textos.join(QLatin1Char('|')).toStdString();
    splash.posicao(40);
    EXPECT_EQ(splash.cxProgressBar1()->value(), 40);
    if (const QScreen* tela = QApplication::primaryScreen()) {
        EXPECT_EQ(splash.geometry().center(), tela->availableGeometry().center());
    }
}

TEST_F(QuintorTest, SobrePeloMenuMostraVersaoELink)
{
    inicia();
    dadosBasicos();
    TfrmPrincipal principal;
    ui::ModalScript s;
    s.expect(QStringLiteral("FSobre")).run([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Sobre"));
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("lblTitulo"))->text(), QStringLiteral("Tolm - Quintor®"));
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("lblVersao"))->text(), QStringLiteral("Versão: ") + VersaoSistema());
        const QLabel* link = d.findChild<QLabel*>(QStringLiteral("lblLink"));
        ASSERT_NE(link, nullptr);
        EXPECT_TRUE(link->openExternalLinks());
        EXPECT_TRUE(link->text().contains(QLatin1String("href=")));
    }).press(QStringLiteral("&Ok"));
    {
        ui::ScriptScope scope(s);
        principal.acoes()->action(QStringLiteral("act_About"))->trigger();
    }
    confereRoteiro(s);
    ASSERT_FALSE(ui::ModalRunner::records().isEmpty());
    EXPECT_EQ(ui::ModalRunner::records().constLast().result, QDialog::Accepted);
}

// Re-activating the main window while a package waits used to show the notice again after every
// box it had shown (each box re-activates the window), so the window could not be used.
TEST_F(QuintorTest, PacotePendenteAvisadoUmaVezPorPacote)
{
    inicia();
    dadosBasicos();
    const QString pasta = m_dir.file(QStringLiteral("sync"));
    QDir().mkpath(pasta);
    escreve(pasta + QStringLiteral("/PCTSN0001.arj"), QStringLiteral("pacote"));
    Parametros().FORMA_DE_SINCRONIA = QStringLiteral("D");
    GravaIni(QStringLiteral("DADOS"), QStringLiteral("DropBox"), pasta);
    TfrmPrincipal principal;
    ui::ModalScript s;
    // While the notice is open the window is activated again: nothing more is shown.
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Existem dados a serem importados ! Aguarde !"))
        .run([&principal](QDialog&) { principal.FormActivate(); })
        .press(QStringLiteral("&Ok"));
    s.expect(QStringLiteral("frmImpDadosD")).press(QStringLiteral("&Fechar"));
    {
        ui::ScriptScope scope(s);
        principal.FormActivate();
        principal.FormActivate();   // the same package: already announced
        principal.FormActivate();
    }
    confereRoteiro(s);

    // Another package is announced once in its turn.
    escreve(pasta + QStringLiteral("/PCTSN0002.arj"), QStringLiteral("outro pacote"));
    ui::ModalScript s2;
    avisoDePacote(s2);
    {
        ui::ScriptScope scope(s2);
        principal.FormActivate();
        principal.FormActivate();
    }
    confereRoteiro(s2);

    // Mode "N": no folder is read.
    Parametros().FORMA_DE_SINCRONIA = QStringLiteral("N");
    escreve(pasta + QStringLiteral("/PCTSN0003.arj"), QStringLiteral("terceiro"));
    principal.FormActivate();
}

// The import replaces tables that child windows edit: an activation with one open leaves the
// package for the next activation with none.
TEST_F(QuintorTest, PacoteEsperaAsJanelasFilhasFecharem)
{
    inicia();
    dadosBasicos();
    const QString pasta = m_dir.file(QStringLiteral("sync"));
    QDir().mkpath(pasta);
    escreve(pasta + QStringLiteral("/PCTSN0001.arj"), QStringLiteral("pacote"));
    Parametros().FORMA_DE_SINCRONIA = QStringLiteral("D");
    GravaIni(QStringLiteral("DADOS"), QStringLiteral("DropBox"), pasta);
    TfrmPrincipal principal;
    QPointer<QWidget> filha;
    principal.AbreFormMDI(filha, janelaSimples(QStringLiteral("frmClientes"), QStringLiteral("Clientes")), 0);
    ui::ModalScript s;
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Feche todas as janelas abertas antes abrir o importador !"))
        .press(QStringLiteral("&Ok"));
    {
        ui::ScriptScope scope(s);
        principal.FormActivate();   // nothing: a child window is open
        principal.acoes()->action(QStringLiteral("actImportaDados"))->trigger();
    }
    confereRoteiro(s);

    fechaFilha(principal, filha);
    ui::ModalScript s2;
    avisoDePacote(s2);
    {
        ui::ScriptScope scope(s2);
        principal.FormActivate();
    }
    confereRoteiro(s2);
}

TEST(QuintorLadrilho, DivideAAreaNasDuasDirecoes)
{
    struct Caso
    {
        QRect area;
        int quantas;
        Qt::Orientation direcao;
        QList<QRect> esperado;
    };
    const Caso casos[] = {
        {QRect(0, 0, 900, 600), 3, Qt::Horizontal,
         {QRect(0, 0, 900, 200), QRect(0, 200, 900, 200), QRect(0, 400, 900, 200)}},
        {QRect(0, 0, 900, 600), 3, Qt::Vertical,
         {QRect(0, 0, 300, 600), QRect(300, 0, 300, 600), QRect(600, 0, 300, 600)}},
        // The last strip takes what the division leaves over.
        {QRect(0, 0, 1000, 500), 3, Qt::Vertical,
         {QRect(0, 0, 333, 500), QRect(333, 0, 333, 500), QRect(666, 0, 334, 500)}},
        {QRect(10, 20, 400, 301), 2, Qt::Horizontal, {QRect(10, 20, 400, 150), QRect(10, 170, 400, 151)}},
        {QRect(0, 0, 800, 600), 1, Qt::Vertical, {QRect(0, 0, 800, 600)}},
        {QRect(0, 0, 800, 600), 0, Qt::Horizontal, {}},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(TfrmPrincipal::LadrilhoJanelas(c.area, c.quantas, c.direcao), c.esperado)
            << c.quantas << (c.direcao == Qt::Horizontal ? " horizontal" : " vertical");
    }
}

// Both tiling commands used to make the same grid.
TEST_F(QuintorTest, TituloHorizontalEVerticalLadrilhamEmDirecoesDiferentes)
{
    inicia();
    dadosBasicos();
    TfrmPrincipal principal;
    principal.resize(1000, 700);
    principal.show();
    QPointer<QWidget> janelas[3];
    for (int i = 0; i < 3; ++i) {
        principal.AbreFormMDI(janelas[i], janelaSimples(QStringLiteral("frmJanela%1").arg(i), QStringLiteral("Janela %1").arg(i)), 0);
    }
    const QRect area = principal.mdiArea()->viewport()->rect();
    ASSERT_GT(area.width(), 300);
    ASSERT_GT(area.height(), 300);

    principal.acoes()->action(QStringLiteral("actHorizontal"))->trigger();
    int topo = -1;
    for (QMdiSubWindow* janela : principal.mdiArea()->subWindowList()) {
        EXPECT_EQ(janela->width(), area.width());
        EXPECT_LT(janela->height(), area.height() / 2);
        EXPECT_GT(janela->y(), topo);
        topo = janela->y();
    }
    principal.acoes()->action(QStringLiteral("actVertical"))->trigger();
    int esquerda = -1;
    for (QMdiSubWindow* janela : principal.mdiArea()->subWindowList()) {
        EXPECT_EQ(janela->height(), area.height());
        EXPECT_LT(janela->width(), area.width() / 2);
        EXPECT_GT(janela->x(), esquerda);
        esquerda = janela->x();
    }
    EXPECT_EQ(principal.acoes()->action(QStringLiteral("actHorizontal"))->text(), QStringLiteral("Titulo &Horizontal"));
    EXPECT_EQ(principal.acoes()->action(QStringLiteral("actVertical"))->text(), QStringLiteral("&Titulo Vertical"));
}

// The ribbon's texts are Portuguese: the about box's action read "About".
TEST_F(QuintorTest, FaixaEmPortugues)
{
    inicia();
    dadosBasicos();
    TfrmPrincipal principal;
    EXPECT_EQ(principal.acoes()->action(QStringLiteral("act_About"))->text(), QStringLiteral("Sobre"));
    for (QAction* acao : principal.acoes()->actions()) {
        EXPECT_NE(acao->text(), QStringLiteral("About"));
    }
}

// Venda opens the order screen once; the customer registration open refuses it.
TEST_F(QuintorTest, VendaAbreTelaDePedidosERecusas)
{
    inicia();
    dadosBasicos();
    TfrmPrincipal principal;
    principal.show();
    QPointer<QWidget> frmClientes;
    principal.AbreFormMDI(frmClientes, janelaSimples(QStringLiteral("frmClientes"), QStringLiteral("Clientes")), 0);
    {
        ui::ModalScript s;
        s.expect(QStringLiteral("Mensagens"), QStringLiteral("Feche a janela de Clientes antes abrir Venda !")).press(QStringLiteral("&Ok"));
        ui::ScriptScope scope(s);
        principal.acoes()->action(QStringLiteral("actVenda"))->trigger();
        confereRoteiro(s);
    }
    fechaFilha(principal, frmClientes);
    principal.acoes()->action(QStringLiteral("actVenda"))->trigger();
    principal.acoes()->action(QStringLiteral("actVenda"))->trigger();
    int pedidos = 0;
    for (QMdiSubWindow* w : principal.mdiArea()->subWindowList())
        pedidos += w->widget() && w->widget()->objectName() == QLatin1String("frmPedidoG");
    EXPECT_EQ(pedidos, 1);
}

// Regression: the main window showed neither the firm's logo nor the user's picture of the
// installation's Imagens folder. Each is shown when its file exists, and only then.
TEST_F(QuintorTest, LogoEFiguraDoUsuarioQuandoExistem)
{
    inicia();
    const struct
    {
        const char* caso;
        bool logo;
        bool usuario;
    } casos[] = {{"nenhuma figura", false, false}, {"só o logo", true, false}, {"as duas", true, true}};
    Parametros().FORMA_DE_SINCRONIA = QStringLiteral("N");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QDir(pasta() + QStringLiteral("/Imagens")).removeRecursively();
        QDir().mkpath(pasta() + QStringLiteral("/Imagens"));
        QImage figura(40, 20, QImage::Format_RGB32);
        figura.fill(Qt::red);
        if (c.logo) {
            ASSERT_TRUE(figura.save(pasta() + QStringLiteral("/Imagens/TOLM_ Logo.png")));
        }
        if (c.usuario) {
            ASSERT_TRUE(figura.save(pasta() + QStringLiteral("/Imagens/User.png")));
        }
        TfrmPrincipal principal;
        principal.show();
        EXPECT_EQ(!principal.statusPanels()->panelPixmap(TfrmPrincipal::PainelLogo).isNull(), c.logo);
        EXPECT_EQ(!principal.statusPanels()->panelPixmap(TfrmPrincipal::PainelUsuario).isNull(), c.usuario);
        principal.hide();
    }
}

// The confirmations are read from the same folder the order file goes to when [DADOS] DropBox
// holds a drive letter or a relative name (see PastaSincronizada).
TEST_F(QuintorTest, ConfirmacoesNaPastaSincronizadaMapeada)
{
    inicia();
    os::setDriveMapFolder(pasta() + QStringLiteral("/drives"));
    exec(QStringLiteral("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CGC, DATA_DE_EMISSAO, SITUACAO_DO_PEDIDO) VALUES ('000005', '55.555.555/0001-55', '2024-03-05', 'ABERTO')"));
    exec(QStringLiteral("INSERT INTO VEN_PEDIDOC (NUMERO_DO_PEDIDO, CGC, DATA_DE_EMISSAO, SITUACAO_DO_PEDIDO) VALUES ('000006', '66.666.666/0001-66', '2024-03-06', 'ABERTO')"));
    Parametros().FORMA_DE_SINCRONIA = QStringLiteral("D");
    const struct
    {
        const char* caso;
        const char* valor;
        const char* pasta;
        const char* linha;
        const char* pedido;
    } casos[] = {
        {"letra de unidade", "X:\\Sinc", "/drives/X/Sinc", "000005;55.555.555/0001-55;05/03/2024\n", "Pedido 000005 de 05/03/2024"},
        {"caminho relativo", "Sinc", "/Sinc", "000006;66.666.666/0001-66;06/03/2024\n", "Pedido 000006 de 06/03/2024"},
    };
    TfrmPrincipal principal;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString local = pasta() + QString::fromLatin1(c.pasta);
        QDir().mkpath(local);
        escreve(local + QStringLiteral("/LOG1.txt"), QString::fromLatin1(c.linha));
        GravaIni(QStringLiteral("DADOS"), QStringLiteral("DropBox"), QString::fromLatin1(c.valor));
        ui::ModalScript s;
        s.expect(QStringLiteral("Mensagens"), QString::fromLatin1(c.pedido)).press(QStringLiteral("&Ok"));
        {
            ui::ScriptScope scope(s);
            principal.FormActivate();
        }
        confereRoteiro(s);
        EXPECT_FALSE(QFile::exists(local + QStringLiteral("/LOG1.txt")));
    }
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM VEN_PEDIDOC WHERE SITUACAO_DO_PEDIDO = 'IMPORTADO'")).toInt(), 2);
    Parametros().FORMA_DE_SINCRONIA = QStringLiteral("N");
    os::setDriveMapFolder({});
}
