#include "sarvel/core/SarvelFixture.h"

#include "sarvel/app/TfrmPrincipal.h"
#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/UConsultaClientes.h"
#include "sarvel/core/UDm.h"

#include "kit/Janelas.h"
#include "kit/UBarraBotoes.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/RibbonBar.h"
#include "platform/ui/Snapshot.h"
#include "platform/ui/StatusPanelBar.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using sarveltest::SarvelTest;
using namespace sarvel;

namespace {

// A child window that takes its task-bar button away when it closes, as every child does.
class FormFilha : public QWidget
{
public:
    FormFilha() { setObjectName(u"frmFilha"_s); }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        kit::barraBotoes()->DelButton(this);
        event->accept();
    }
};

QToolButton* botaoDaFaixa(const TfrmPrincipal& principal, const QString& acao)
{
    const QAction* action = principal.actions()->action(acao);
    for (QToolButton* b : principal.ribbon()->findChildren<QToolButton*>()) {
        if (b->defaultAction() == action) {
            return b;
        }
    }
    return nullptr;
}

// Pictures go to $TOLM_SNAPSHOT_DIR when set (to look at them), else to the test's folder.
QString pastaFiguras(const QString& padrao)
{
    const QString pasta = qEnvironmentVariable("TOLM_SNAPSHOT_DIR", padrao);
    QDir().mkpath(pasta);
    return pasta;
}

} // namespace

TEST_F(SarvelTest, JanelaPrincipalDoBalconista)
{
    Sys.Chapa_Usuario = u"0002"_s;
    Sys.Nome_Usuario = u"MARIA APARECIDA DOS SANTOS - SARVEL"_s;
    const QString figuras = pastaFiguras(m_dir.path());
    TfrmPrincipal principal;
    principal.defineTextoDiretorio(u"Diretorio: X:\\"_s);
    principal.resize(1100, 650);
    principal.show();
    EXPECT_EQ(principal.windowTitle(), u"Tolm - Sarvel - 0002 MARIA APARECIDA DOS SANTOS - SARVEL"_s);
    EXPECT_EQ(principal.statusPanels()->panelText(4), u"Diretorio: X:\\"_s);
    EXPECT_FALSE(principal.actions()->action(u"act_Caixa"_s)->isVisible());
    EXPECT_FALSE(principal.actions()->action(u"act_Inventario"_s)->isVisible());
    ui::gravaSnapshot(principal, figuras + u"/sarvel-principal.png"_s);
    principal.close();
    QFile log(ArquivoAcesso());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("* FINALIZADO SARVEL WINDOWS"));
}

TEST_F(SarvelTest, JanelasFilhasComBotaoNaBarra)
{
    TfrmPrincipal principal;
    principal.resize(900, 600);
    principal.show();
    QPointer<QWidget> filha;
    int criadas = 0;
    const auto cria = [&criadas] {
        ++criadas;
        return new FormFilha;
    };
    AbreFormMDI(filha, cria, 1);
    ASSERT_TRUE(filha);
    AbreFormMDI(filha, cria, 1);
    EXPECT_EQ(criadas, 1) << "an open child is brought forward, not made again";
    EXPECT_EQ(principal.mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(principal.barraBotoes()->formularios(), QList<QWidget*>{filha.data()});
    principal.subWindowOf(filha)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(filha);
    EXPECT_TRUE(principal.barraBotoes()->formularios().isEmpty());
    EXPECT_TRUE(principal.mdiArea()->subWindowList().isEmpty());
    principal.close();
}

TEST_F(SarvelTest, PrincipalNaoDesenhaAcoesOcultas)
{
    struct Caso { const char* caixa; const char* inventario; bool f6; bool f8; };
    const Caso casos[] = {{"N", "", false, false}, {"S", "/opt/inventario", true, true}, {"", "", false, false}};
    for (const Caso& c : casos) {
        Param.Controla_Caixa = QString::fromLatin1(c.caixa);
        PastaInventario = QString::fromLatin1(c.inventario);
        Sys.Nome_Usuario = u"ANTONIO CARLOS FERREIRA - SARVEL"_s;
        TfrmPrincipal principal;
        principal.resize(1000, 600);
        principal.show();
        QToolButton* f6 = botaoDaFaixa(principal, u"act_Inventario"_s);
        QToolButton* f8 = botaoDaFaixa(principal, u"act_Caixa"_s);
        ASSERT_TRUE(f6 != nullptr && f8 != nullptr);
        EXPECT_EQ(f6->isVisible(), c.f6) << c.caixa << c.inventario;
        EXPECT_EQ(f8->isVisible(), c.f8) << c.caixa << c.inventario;
        EXPECT_TRUE(botaoDaFaixa(principal, u"actVenda"_s)->isVisible());
        EXPECT_EQ(principal.statusPanels()->panelText(1), u"Versão: "_s + VersaoSistema());
        EXPECT_EQ(principal.statusPanels()->panelText(3), Sys.Nome_Usuario);
        EXPECT_EQ(principal.statusPanels()->panelText(5), u"PrivDir: "_s + DiretorioSistema());
        principal.close();
    }
    Param = TParametrosBalcao();
    PastaInventario.clear();
}

// F3 (clients) and F4 (credit query) are disabled at show time by the company's parameters for a
// user who is not a supervisor; a supervisor (level "E" or "S") keeps them whatever they say. The
// keys themselves reach only an enabled action.
TEST_F(SarvelTest, PortoesDeF3EF4PelosParametrosEPeloNivel)
{
    struct Caso
    {
        const char* alteraCadastro;
        const char* verCredito;
        const char* nivel;
        bool clientes;
        bool credito;
    };
    const Caso casos[] = {
        {"N", "N", "V", false, false}, {"S", "N", "V", true, false}, {"N", "S", "V", false, true},
        {"S", "S", "V", true, true},   {"N", "N", "E", true, true},  {"N", "N", "S", true, true},
    };
    TDm registros;
    for (const Caso& c : casos) {
        const std::string nome = std::string(c.alteraCadastro) + c.verCredito + c.nivel;
        Param.Altera_Cadastro_Cliente = QString::fromLatin1(c.alteraCadastro);
        Param.Ver_Credito_Cliente = QString::fromLatin1(c.verCredito);
        Sys.Nivel_Usuario = QString::fromLatin1(c.nivel);
        Sys.IsSupervisor = nivelSupervisor(Sys.Nivel_Usuario);
        TfrmPrincipal principal;
        principal.show();
        QApplication::setActiveWindow(&principal);
        EXPECT_EQ(principal.actions()->action(u"actClientes"_s)->isEnabled(), c.clientes) << nome;
        EXPECT_EQ(principal.actions()->action(u"actConsCredito"_s)->isEnabled(), c.credito) << nome;
        ui::ModalRunner::clearRecords();
        QTest::keyClick(&principal, Qt::Key_F3);
        QTest::keyClick(&principal, Qt::Key_F4);
        // A gate that is open opens its window; a closed one does nothing and says nothing.
        EXPECT_EQ(principal.mdiArea()->subWindowList().size(), int(c.clientes) + int(c.credito)) << nome;
        EXPECT_TRUE(ui::ModalRunner::records().isEmpty()) << nome;
        principal.close();
    }
    Param = TParametrosBalcao();
}

// Ending the program (the window manager's close, Alt+F4) with the client card and the credit
// query open aborted it: closing the main window only queued the windows' deletion, so they were
// freed with the main window, after the data modules it outlives, still speaking to their tables.
// The main window is built before the data modules here as in the program.
TEST_F(SarvelTest, FecharComFichaECreditoAbertosLiberaAsJanelasAntesDosDados)
{
    auto principal = std::make_unique<TfrmPrincipal>();
    auto registros = std::make_unique<TDm>();
    principal->show();
    QApplication::setActiveWindow(principal.get());
    QTest::keyClick(principal.get(), Qt::Key_F3);
    QTest::keyClick(principal.get(), Qt::Key_F4);
    QPointer<QWidget> ficha;
    QPointer<TfrmConsultaClientes> credito;
    for (QMdiSubWindow* janela : principal->mdiArea()->subWindowList()) {
        if (auto* c = qobject_cast<TfrmConsultaClientes*>(janela->widget())) {
            credito = c;
        } else {
            ficha = janela->widget();
        }
    }
    ASSERT_TRUE(ficha && credito);
    credito->edCodigo->setText(u"0030"_s);
    credito->act_IrExecute();
    EXPECT_TRUE(principal->close());
    EXPECT_FALSE(ficha) << "the card is freed when the main window closes";
    EXPECT_FALSE(credito) << "the credit query is freed when the main window closes";
    registros.reset();
    principal.reset();
}

// The credit query's "Fechar (Alt+F4)" (and a registration's "Fechar") closes the whole child
// window: no empty frame stays in the client area.
TEST_F(SarvelTest, FecharDaJanelaFilhaLevaOQuadroJunto)
{
    auto principal = std::make_unique<TfrmPrincipal>();
    auto registros = std::make_unique<TDm>();
    principal->show();
    QApplication::setActiveWindow(principal.get());
    for (int tecla : {int(Qt::Key_F4), int(Qt::Key_F3)}) {
        QTest::keyClick(principal.get(), Qt::Key(tecla));
        ASSERT_EQ(principal->mdiArea()->subWindowList().size(), 1);
        QMdiSubWindow* janela = principal->mdiArea()->subWindowList().first();
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        ASSERT_TRUE(janela->isAncestorOf(foco));
        QTest::keyClick(foco, Qt::Key_F4, Qt::AltModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(principal->mdiArea()->subWindowList().isEmpty()) << tecla;
        EXPECT_TRUE(principal->barraBotoes()->formularios().isEmpty()) << tecla;
    }
    registros.reset();
    principal.reset();
}
