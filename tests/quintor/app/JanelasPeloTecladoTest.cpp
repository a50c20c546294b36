#include "quintor/core/QuintorFixture.h"

#include "quintor/app/Uprincipal.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/uConsultaCliente.h"
#include "quintor/orders/UDialogosPedido.h"
#include "quintor/orders/U_CPP001.h"
#include "kit/UfrmModelo.h"
#include "platform/ui/ModalRunner.h"
#include "platform/db/Table.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/core/URelatorio.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/PreviewWindow.h"

#include "kit/UBarraBotoes.h"
#include "support/FechoDoGerenciador.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBGrid.h"

#include <QAction>
#include <QTableView>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <memory>
#include <string_view>

using namespace quintortest;
using namespace quintor;

namespace {

// Quintor's main window on the demo-like rows, every child window opened through its ribbon.
class JanelasQuintorTest : public QuintorTest
{
protected:
    void SetUp() override
    {
        QuintorTest::SetUp();
        inicia();
        dadosBasicos();
        Sys().Cod_Empresa = QStringLiteral("0002");
        Sys().Cod_Representante = QStringLiteral("0001");
        m_dm->CarregaParametros();
        Parametros().FORMA_DE_SINCRONIA = QStringLiteral("N");
        m_principal = std::make_unique<TfrmPrincipal>();
        m_principal->resize(1200, 760);
        m_principal->show();
        QApplication::setActiveWindow(m_principal.get());
    }

    void TearDown() override
    {
        for (QMdiSubWindow* j : m_principal->mdiArea()->subWindowList()) {
            j->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_principal.reset();
        QuintorTest::TearDown();
    }

    QWidget* abre(const char* acao)
    {
        const QList<QMdiSubWindow*> antes = m_principal->mdiArea()->subWindowList();
        m_principal->acoes()->action(QString::fromLatin1(acao))->trigger();
        for (QMdiSubWindow* j : m_principal->mdiArea()->subWindowList()) {
            if (!antes.contains(j)) {
                return j->widget();
            }
        }
        return nullptr;
    }

    void fechoDoGerenciador()
    {
        testsupport::fechoDoGerenciador(*m_principal);
    }

    // Tab and Shift+Tab, `vezes` each, from the control that has the keyboard: the focus never
    // leaves `form`.
    void andaTab(QWidget* form, int vezes)
    {
        // A box answered through the modal seam leaves no window active on the virtual screen.
        QApplication::setActiveWindow(m_principal.get());
        m_principal->showChild(form);
        for (bool volta : {false, true}) {
            for (int i = 0; i < vezes; ++i) {
                QWidget* foco = QApplication::focusWidget();
                ASSERT_TRUE(foco != nullptr && (foco == form || form->isAncestorOf(foco)))
                    << form->objectName().toStdString() << ": the keyboard is not in the window";
                QTest::keyClick(foco, volta ? Qt::Key_Backtab : Qt::Key_Tab, volta ? Qt::ShiftModifier : Qt::NoModifier);
                foco = QApplication::focusWidget();
                ASSERT_TRUE(foco != nullptr && (foco == form || form->isAncestorOf(foco)))
                    << form->objectName().toStdString() << ": Tab " << i + 1 << " left for "
                    << (foco ? (foco->objectName() + QStringLiteral(" of ") + foco->window()->objectName()).toStdString()
                             : std::string("nothing"));
            }
        }
    }

    std::unique_ptr<TfrmPrincipal> m_principal;
};

} // namespace

// Every child window, with others open: its Tab chain stays inside it, and the window manager's
// close with it current closes it alone (the program stays); with none left the program ends.
TEST_F(JanelasQuintorTest, CadaJanelaFilhaGuardaOTabEFechaPeloGerenciador)
{
    Sys().Nivel_Usuario = QStringLiteral("S");
    Sys().IsSupervisor = true;
    QList<QPointer<QWidget>> janelas;
    for (const char* acao : {"actConsCredito", "actClientes", "actCidades", "actConsProduto", "actVendaRepresent",
                             "actParametros"}) {
        ui::ModalScript s;
        if (std::string_view(acao) == "actConsProduto") {
            // The product query runs its last search when it opens: none was chosen yet.
            s.expect(QStringLiteral("Mensagens"), QStringLiteral("Informe a Tabela de Preços!")).press(QStringLiteral("&Ok"));
        }
        ui::ScriptScope scope(s);
        QWidget* w = abre(acao);
        ASSERT_NE(w, nullptr) << acao;
        EXPECT_FALSE(s.hasSteps()) << acao;
        janelas << w;
    }
    for (const QPointer<QWidget>& w : std::as_const(janelas)) {
        SCOPED_TRACE(w->objectName().toStdString());
        andaTab(w, 40);
    }
    for (const QPointer<QWidget>& w : std::as_const(janelas)) {
        const std::string nome = w->objectName().toStdString();
        m_principal->showChild(w);
        fechoDoGerenciador();
        EXPECT_FALSE(w) << nome << " closed by the window manager's close";
        EXPECT_TRUE(m_principal->isVisible()) << nome;
    }

    // The order screen beside the credit query.
    QPointer<QWidget> credito = abre("actConsCredito");
    QPointer<QWidget> pedido = abre("actVenda");
    ASSERT_TRUE(credito && pedido);
    andaTab(pedido, 40);
    andaTab(credito, 40);
    m_principal->showChild(pedido);
    fechoDoGerenciador();
    EXPECT_FALSE(pedido);
    EXPECT_TRUE(credito);

    // "Enviar Pedido" (which the order screen keeps out) beside the credit query.
    QPointer<QWidget> envia = abre("actEnviarPedido");
    ASSERT_TRUE(envia);
    andaTab(envia, 40);
    andaTab(credito, 40);
    m_principal->showChild(envia);
    fechoDoGerenciador();
    EXPECT_FALSE(envia);
    EXPECT_TRUE(credito);
    fechoDoGerenciador();
    EXPECT_FALSE(credito);
    EXPECT_TRUE(m_principal->isVisible());
    fechoDoGerenciador();
    EXPECT_FALSE(m_principal->isVisible());
}

// The credit query's pages turn with Ctrl+Tab and Ctrl+Shift+Tab from the code edit above them,
// round from the last page to the first, also with another child window open (whose window the
// area would otherwise bring forward).
TEST_F(JanelasQuintorTest, ConsultaDeCreditoPaginasPorCtrlTab)
{
    QPointer<QWidget> cidades = abre("actCidades");
    auto* credito = qobject_cast<TfrmConsultaClientes*>(abre("actConsCredito"));
    ASSERT_NE(credito, nullptr);
    ASSERT_TRUE(cidades);
    credito->edtCodPesquisa->setFocus();
    ASSERT_EQ(credito->pcPosicao->currentIndex(), 0);
    const int n = credito->pcPosicao->count();
    ASSERT_EQ(n, 6);
    struct Passo
    {
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        int pagina;
    };
    const Passo passos[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_Tab, Qt::ControlModifier, 2},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 5},
        {Qt::Key_Tab, Qt::ControlModifier, 0},
    };
    for (const Passo& p : passos) {
        QTest::keyClick(credito->edtCodPesquisa, p.tecla, p.modificadores);
        EXPECT_EQ(credito->pcPosicao->currentIndex(), p.pagina);
        EXPECT_EQ(m_principal->mdiArea()->currentSubWindow(), m_principal->subWindowOf(credito))
            << "the credit query stays the current window";
    }
    // From the open orders' list on its page, too.
    credito->pcPosicao->setCurrentIndex(2);
    auto* grade = credito->findChild<ui::DBGrid*>(QStringLiteral("grPedidos"));
    ASSERT_NE(grade, nullptr);
    QTableView* lista = grade->view();
    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(credito->pcPosicao->currentIndex(), 3);
}

// The window manager's close with each child window current runs that window's own close path:
// a registration being edited refuses with its message and stays, and closes once the edit is
// undone; the order screen with an order under entry asks, stays on "Não" and, on "Sim", closes
// dropping the order; a preview and "Enviar Pedido" close and take their task-bar buttons along.
// The main window stays throughout.
TEST_F(JanelasQuintorTest, FechoDoGerenciadorPassaPeloFechoDeCadaJanela)
{
    exec(QStringLiteral("INSERT INTO VEN_DESTIN (ID, CODIGO_DA_DESTINACAO, DESCRICAO_DA_DESTINACAO, CFO, UTILIZA_BALCAO) VALUES (1, '001', 'VENDA', '5101', 'S')"));
    exec(QStringLiteral("INSERT INTO VEN_TBPRCAB (ID, CODIGO_DA_TABELA, DESCRICAO_DA_TABELA, ATIVA, USA_TLMK) VALUES (1, '00001', 'TABELA 1', 'S', 'S')"));
    exec(QStringLiteral("INSERT INTO VEN_TRANSPOR (ID, CODIGO_DA_TRANSPORTADORA, NOME_FANTASIA_TRANSPORT) VALUES (1, '0001', 'RAPIDO')"));
    exec(QStringLiteral("INSERT INTO CAD_DESTINAT (ID, CODIGO, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, CIDADE, UF, INATIVO, CODIGO_DA_TRANSPORTADORA) "
                        "VALUES (1, 'Z999', 'LOJA AZUL', 'AZUL', 'JOINVILLE', 'SC', 'N', '0001')"));
    exec(QStringLiteral("INSERT INTO CAD_CIDADES (ID, CIDADE, UF) VALUES (1, 'JOINVILLE', 'SC')"));
    for (const char* t : {"ibctbDestin", "ibctbTbPrCab", "ibctbTranspor"}) {
        m_dm->tabela(QString::fromLatin1(t)).close();
        m_dm->tabela(QString::fromLatin1(t)).open();
    }
    GravaIni(QStringLiteral("PARAMETROS"), QStringLiteral("TABELA_DE_PRECO"), QStringLiteral("00001"));

    // The window manager's close answered by `roteiro`, every step of it used.
    const auto fecha = [this](ui::ModalScript& roteiro) {
        ui::ScriptScope scope(roteiro);
        fechoDoGerenciador();
        EXPECT_FALSE(roteiro.hasSteps());
        EXPECT_TRUE(roteiro.errors().isEmpty()) << roteiro.errors().join(QStringLiteral("; ")).toStdString();
        EXPECT_TRUE(m_principal->isVisible());
    };

    // The registrations, each in the middle of a new record.
    for (const char* acao : {"actClientes", "actCidades"}) {
        SCOPED_TRACE(acao);
        QPointer<QWidget> form = abre(acao);
        ASSERT_TRUE(form);
        auto* modelo = qobject_cast<kit::TfrmModelo*>(form.data());
        ASSERT_NE(modelo, nullptr);
        modelo->acao(QStringLiteral("actNovo"))->trigger();
        ASSERT_TRUE(modelo->EmEdicao());
        ui::ModalScript recusa;
        recusa.expect(QStringLiteral("Mensagens"), QStringLiteral("Você precisa salvar ou desfazer alterações antes de Sair !"))
            .press(QStringLiteral("&Ok"));
        fecha(recusa);
        ASSERT_TRUE(form) << "the registration being edited stays";
        modelo->acao(QStringLiteral("actDesfazer"))->trigger();
        ASSERT_FALSE(modelo->EmEdicao());
        ui::ModalScript nada;
        fecha(nada);
        EXPECT_FALSE(form);
    }

    // The order screen with an order under entry for customer Z999.
    QPointer<QWidget> pedido = abre("actVenda");
    auto* tela = qobject_cast<TfrmPedidoG*>(pedido.data());
    ASSERT_NE(tela, nullptr);
    {
        ui::ModalScript s;
        s.expect(QStringLiteral("FChecaCliente")).fill(QStringLiteral("cxEdt_Clientes"), QStringLiteral("Z999")).run([](QDialog& d) {
            static_cast<TFChecaCliente&>(d).BitBtn_OkClick();
        });
        ui::ScriptScope scope(s);
        tela->actNovaVendaExecute();
        EXPECT_FALSE(s.hasSteps());
    }
    ASSERT_EQ(tela->StatusVenda(), TStatusBotoes::tNovaVenda);
    ASSERT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM VEN_PEDIDOC")).toInt(), 1);
    for (const char* resposta : {"&Não", "&Sim"}) {
        ui::ModalScript s;
        s.expect(QStringLiteral("Mensagens"), QStringLiteral("Deseja realmente fechar a venda sem finalizá-la?"))
            .press(QString::fromUtf8(resposta));
        fecha(s);
    }
    EXPECT_FALSE(pedido) << "closed on Sim";
    EXPECT_EQ(escalar(QStringLiteral("SELECT COUNT(*) FROM VEN_PEDIDOC")).toInt(), 0) << "the order under entry is dropped";

    // A report's preview ("Vídeo") beside the credit query: its Tab chain stays in it, and the
    // window manager's close takes it and its task-bar button away.
    QPointer<QWidget> credito = abre("actConsCredito");
    ASSERT_TRUE(credito);
    report::PreparedReport relatorio;
    relatorio.title = QStringLiteral("Pedido");
    relatorio.pages.append(report::PreparedPage{});
    relatorio.pages.append(report::PreparedPage{});
    QPointer<QWidget> previa = AbrePreview(relatorio);
    ASSERT_TRUE(previa);
    ASSERT_TRUE(m_principal->barraBotoes()->formularios().contains(previa.data()));
    andaTab(previa, 20);
    andaTab(credito, 20);
    m_principal->showChild(previa);
    ui::ModalScript semPergunta;
    fecha(semPergunta);
    EXPECT_FALSE(previa);
    EXPECT_TRUE(credito);
    EXPECT_EQ(m_principal->barraBotoes()->formularios().size(), 1) << "the preview's button went with it";
    fecha(semPergunta);
    EXPECT_FALSE(credito);

    // "Enviar Pedido".
    QPointer<QWidget> envia = abre("actEnviarPedido");
    ASSERT_TRUE(envia);
    ASSERT_TRUE(m_principal->barraBotoes()->formularios().contains(envia.data()));
    ui::ModalScript nada;
    fecha(nada);
    EXPECT_FALSE(envia);
    EXPECT_TRUE(m_principal->barraBotoes()->formularios().isEmpty());
}

// A child window that closes hands the front and the keyboard back to the one used before it, not
// to another opened earlier or later: the customer registration used (opened after the cities),
// then the credit query; Ctrl+F4 or the window manager's close on the credit query leaves the
// customers in front with the keyboard.
TEST_F(JanelasQuintorTest, JanelaFechadaDevolveOTecladoAAnterior)
{
    for (const bool gerenciador : {false, true}) {
        SCOPED_TRACE(gerenciador ? "window manager's close" : "Ctrl+F4");
        QPointer<QWidget> cidades = abre("actCidades");
        QPointer<QWidget> clientes = abre("actClientes");
        QPointer<QWidget> credito = abre("actConsCredito");
        ASSERT_TRUE(cidades && clientes && credito);
        m_principal->showChild(clientes);
        m_principal->showChild(credito);
        ASSERT_TRUE(QApplication::focusWidget() != nullptr && credito->isAncestorOf(QApplication::focusWidget()));
        if (gerenciador) {
            fechoDoGerenciador();
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(credito);
        EXPECT_EQ(m_principal->mdiArea()->currentSubWindow(), m_principal->subWindowOf(clientes));
        QWidget* foco = QApplication::focusWidget();
        EXPECT_TRUE(foco != nullptr && clientes->isAncestorOf(foco));
        for (QMdiSubWindow* j : m_principal->mdiArea()->subWindowList()) {
            j->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
