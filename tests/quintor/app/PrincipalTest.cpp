#include "quintor/core/QuintorFixture.h"

#include "quintor/app/USplash.h"
#include "quintor/app/Uprincipal.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/U_CPR001.h"

#include "kit/UBarraBotoes.h"
#include "platform/db/FbConnection.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/Snapshot.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

using namespace quintortest;
using namespace quintor;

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
    EXPECT_FALSE(s.hasSteps());
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
    Parametros().FORMA_DE_SINCRONIA = QStringLiteral("N");
    principal.FormActivate();
}

TEST_F(QuintorTest, AbreFormMDIUmaVezSoEImportadorAbertoBloqueia)
{
    inicia();
    dadosBasicos();
    TfrmPrincipal principal;
    principal.show();
    QPointer<QWidget> frmClientes;
    int criados = 0;
    auto cria = [&criados]() {
        ++criados;
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("frmClientes"));
        w->setWindowTitle(QStringLiteral("Clientes"));
        return w;
    };
    principal.AbreFormMDI(frmClientes, cria, 0);
    principal.AbreFormMDI(frmClientes, cria, 0);
    EXPECT_EQ(criados, 1);
    EXPECT_EQ(principal.mdiArea()->subWindowList().size(), 1);
    ASSERT_EQ(principal.barraBotoes()->formularios().size(), 1);
    EXPECT_EQ(principal.barraBotoes()->botoes().constFirst()->text(), QStringLiteral("Clientes"));

    EXPECT_FALSE(principal.importadorAberto());
    QPointer<QWidget> importador;
    principal.AbreFormMDI(importador, []() {
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("frmImportaDados"));
        w->setWindowTitle(QStringLiteral("Importador de dados"));
        return w;
    }, 5);
    ui::ModalScript s;
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Feche o Importador de dados antes de continuar !"))
        .press(QStringLiteral("&Ok"));
    {
        ui::ScriptScope scope(s);
        EXPECT_TRUE(principal.importadorAberto());
    }
    EXPECT_FALSE(s.hasSteps());
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();

    principal.barraBotoes()->DelButton(frmClientes);
    principal.subWindowOf(frmClientes)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
    EXPECT_FALSE(s.hasSteps());
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(ui::ModalRunner::records().isEmpty());
    EXPECT_EQ(ui::ModalRunner::records().constLast().result, QDialog::Accepted);
}
