#include "sarvel/core/SarvelFixture.h"

#include "sarvel/app/TfrmPrincipal.h"
#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/UCaixa.h"
#include "sarvel/core/UClientes.h"
#include "sarvel/core/UConsultaClientes.h"
#include "sarvel/core/UDm.h"
#include "sarvel/core/UDmReport.h"
#include "sarvel/sale/TFCupom.h"

#include "kit/RotinasComuns.h"
#include "kit/UBarraBotoes.h"
#include "support/FechoDoGerenciador.h"
#include "platform/db/Table.h"
#include "platform/ui/DBGrid.h"
#include "platform/report/PreviewWindow.h"
#include "platform/ui/ActionList.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using sarveltest::SarvelTest;
using namespace sarvel;

namespace {

// The main window with its registrations over the demo firm, company 0001 (no till control), and
// every child window it opens: the sale screen (F2, open from the set-up on, with the keyboard),
// the client card (F3), the credit query (F4), the till (F8, shown as for a firm under till
// control), a report preview.
class JanelasPeloTecladoTest : public SarvelTest
{
protected:
    void SetUp() override
    {
        SarvelTest::SetUp();
        m_dm->CarregaParametrosEmpresa(u"0001"_s);
        Param.Controla_Caixa = u"N"_s;
        Param.Codigo_Cliente = u"0004"_s;
        Sys.Nivel_Usuario = u"S"_s;
        Sys.IsSupervisor = true;
        chamadasCupom() = ChamadasCupom();
        m_principal = std::make_unique<TfrmPrincipal>();
        m_registros = std::make_unique<TDm>();
        m_principal->resize(1200, 760);
        m_principal->show();
        QApplication::setActiveWindow(m_principal.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_principal.get()));
        // The clerk's first key: F2 with no control holding the keyboard yet reaches the main
        // window, as the window system hands it to the active window; the sale screen then has the
        // keyboard, where the keys of every test start.
        QTest::keyClick(m_principal.get(), Qt::Key_F2);
        m_venda = filha<TFCupom>();
        ASSERT_TRUE(m_venda) << "F2 opened the sale screen";
        ASSERT_TRUE(temOTeclado(m_venda)) << "the sale screen has the keyboard";
        ASSERT_EQ(m_venda->StatusVenda(), TStatusBotoes::tInicial);
    }

    void TearDown() override
    {
        // The program's own end: every child window goes, whatever is current.
        if (FCupom != nullptr && FCupom->StatusVenda() != TStatusBotoes::tInicial) {
            m_script.expect(u"Mensagens"_s, u"Deseja realmente fechar a venda sem finalizá-la?"_s).press(u"&Sim"_s);
        }
        // A card left in edit by a failed step is undone, so that it closes.
        if (auto* ficha = filha<TfrmClientes>(); ficha != nullptr && ficha->alMenu->action(u"actDesfazer"_s)->isEnabled()) {
            ficha->alMenu->action(u"actDesfazer"_s)->trigger();
        }
        for (QMdiSubWindow* j : m_principal->mdiArea()->subWindowList()) {
            j->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_registros.reset();
        m_principal.reset();
        chamadasCupom() = ChamadasCupom();
        Param = TParametrosBalcao();
        Sys = TSys();
        SarvelTest::TearDown();
    }

    QMdiArea* area() const { return m_principal->mdiArea(); }

    // A control with its parents, to say where the keyboard went.
    static QString descreve(const QWidget* w)
    {
        QStringList partes;
        for (; w != nullptr; w = w->parentWidget()) {
            QString nome = w->objectName();
            if (auto* janela = qobject_cast<const QMdiSubWindow*>(w); janela != nullptr && janela->widget() != nullptr) {
                nome = u"frame of "_s + janela->widget()->objectName();
            }
            partes << QString::fromLatin1(w->metaObject()->className()) + u'"' + nome + u'"';
        }
        return partes.join(u" < "_s);
    }

    static bool temOTeclado(const QWidget* form)
    {
        const QWidget* foco = QApplication::focusWidget();
        return foco != nullptr && (foco == form || form->isAncestorOf(foco));
    }

    template <class T> T* filha() const
    {
        for (QMdiSubWindow* j : area()->subWindowList()) {
            if (auto* f = qobject_cast<T*>(j->widget())) {
                return f;
            }
        }
        return nullptr;
    }

    // A key to the control that has the keyboard, as a person types it.
    void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, k, m);
    }

    // Text typed key by key, each to the control that has the keyboard then (the first key of a
    // grid cell opens its editor, which takes the others).
    void digita(const QString& texto)
    {
        for (const QChar c : texto) {
            QWidget* foco = QApplication::focusWidget();
            ASSERT_NE(foco, nullptr);
            QTest::keyClick(foco, c.toLatin1());
        }
    }

    // What the desktop's window manager sends the program's top-level window on Alt+F4 or on its
    // close button.
    void fechoDoGerenciador()
    {
        testsupport::fechoDoGerenciador(*m_principal);
    }

    void ativa(QWidget* form)
    {
        m_principal->showChild(form);
        ASSERT_EQ(area()->currentSubWindow(), m_principal->subWindowOf(form));
    }

    // A preview of a one-page report, as the print to "Vídeo" opens it.
    report::PreviewWindow* abrePreview()
    {
        report::PreparedReport r;
        r.title = u"Romaneio"_s;
        r.pages.append(report::PreparedPage{});
        return AbrePreviewSarvel(std::move(r));
    }

    // Tab (or Shift+Tab) `vezes` times from the control that has the keyboard: the focus never
    // leaves `form`. Answers the controls visited, in order.
    QList<QWidget*> andaTab(QWidget* form, int vezes, bool volta = false)
    {
        QList<QWidget*> visitados;
        for (int i = 0; i < vezes; ++i) {
            QWidget* foco = QApplication::focusWidget();
            if (foco == nullptr) {
                ADD_FAILURE() << form->objectName().toStdString() << ": nothing has the keyboard after " << i << " Tab";
                break;
            }
            QTest::keyClick(foco, volta ? Qt::Key_Backtab : Qt::Key_Tab, volta ? Qt::ShiftModifier : Qt::NoModifier);
            foco = QApplication::focusWidget();
            if (foco == nullptr || (foco != form && !form->isAncestorOf(foco))) {
                ADD_FAILURE() << form->objectName().toStdString() << ": Tab " << i + 1 << " left for "
                              << (foco ? descreve(foco).toStdString() : std::string("nothing"));
                break;
            }
            visitados << foco;
        }
        return visitados;
    }

    std::unique_ptr<TfrmPrincipal> m_principal;
    std::unique_ptr<TDm> m_registros;
    QPointer<TFCupom> m_venda;
};

} // namespace

// The authorised persons of the card: a value a column refuses is told by the column's caption,
// and the "Cpf" column takes only a valid CPF (or CNPJ), as the card's own document field.
TEST_F(JanelasPeloTecladoTest, AutorizadosCpfConferidoEColunaPeloTitulo)
{
    m_principal->actions()->action(u"actClientes"_s)->trigger();
    QPointer<TfrmClientes> ficha = filha<TfrmClientes>();
    ASSERT_TRUE(ficha);
    ficha->alMenu->action(u"actAlterar"_s)->trigger();
    ASSERT_TRUE(ficha->alMenu->action(u"actGravar"_s)->isEnabled());
    db::Table& aut = *m_registros->tbDestAut;
    aut.append();
    aut.fieldByName(u"Nome"_s).setValue(u"MARIA ANDRADE"_s);
    esperaMensagem(u"CPF Inválido !"_s);
    aut.fieldByName(u"CgcCpf"_s).setValue(u"MARIA ANDRADE"_s);
    EXPECT_FALSE(m_script.hasSteps());
    EXPECT_TRUE(aut.fieldByName(u"CgcCpf"_s).asString().isEmpty()) << "a refused document is not stored";
    aut.fieldByName(u"CgcCpf"_s).setValue(u"111.444.777-35"_s);   // check digits 3 and 5
    EXPECT_EQ(aut.fieldByName(u"CgcCpf"_s).asString(), u"111.444.777-35"_s);
    try {
        aut.fieldByName(u"DataAutorizacao"_s).setValue(u"11144477735"_s);
        ADD_FAILURE() << "a document is no date";
    } catch (const std::exception& e) {
        EXPECT_EQ(kit::TextoDaExcecao(e), u"'11144477735' não é um valor data válido para o campo 'Data'."_s);
    }
    aut.cancel();
    ficha->alMenu->action(u"actDesfazer"_s)->trigger();
}

// The window manager's close of the top-level window while a child window is current runs that
// child's own close path (its questions included) and leaves the program and the other child
// windows open; with no child window the program ends.
TEST_F(JanelasPeloTecladoTest, FechoDoGerenciadorFechaAJanelaFilhaAtual)
{
    QPointer<TFCupom> venda = m_venda;
    tecla(Qt::Key_F1);
    ASSERT_EQ(venda->StatusVenda(), TStatusBotoes::tNovaVenda) << mostradas().join(u'|').toStdString();
    m_principal->actions()->action(u"actConsCredito"_s)->trigger();
    QPointer<TfrmConsultaClientes> credito = filha<TfrmConsultaClientes>();
    ASSERT_TRUE(credito);
    m_principal->actions()->action(u"actClientes"_s)->trigger();
    QPointer<TfrmClientes> ficha = filha<TfrmClientes>();
    ASSERT_TRUE(ficha);
    QAction* caixa = m_principal->actions()->action(u"act_Caixa"_s);
    caixa->setVisible(true);   // a firm under till control
    caixa->trigger();
    QPointer<TfrmCaixa> controle = filha<TfrmCaixa>();
    ASSERT_TRUE(controle);
    QPointer<report::PreviewWindow> preview = abrePreview();
    ASSERT_TRUE(preview);
    ASSERT_EQ(area()->subWindowList().size(), 5);
    ASSERT_EQ(m_principal->barraBotoes()->formularios().size(), 5);

    // The sale being entered: its own question comes; "Não" keeps it, "Sim" closes it.
    ativa(venda);
    m_script.expect(u"Mensagens"_s, u"Deseja realmente fechar a venda sem finalizá-la?"_s).press(u"&Não"_s);
    fechoDoGerenciador();
    EXPECT_FALSE(m_script.hasSteps());
    EXPECT_TRUE(venda);
    EXPECT_FALSE(mostradas().contains(u"Finalize a tela de vendas antes de fechar !"_s)) << mostradas().join(u'|').toStdString();
    m_script.expect(u"Mensagens"_s, u"Deseja realmente fechar a venda sem finalizá-la?"_s).press(u"&Sim"_s);
    fechoDoGerenciador();
    EXPECT_FALSE(venda) << "the sale screen closed";
    EXPECT_EQ(FCupom, nullptr);
    EXPECT_TRUE(m_principal->isVisible());

    // The card in edit: its close query refuses; browsing, it closes.
    ativa(ficha);
    ficha->alMenu->action(u"actAlterar"_s)->trigger();
    ASSERT_TRUE(ficha->alMenu->action(u"actGravar"_s)->isEnabled());
    esperaMensagem(u"Você precisa salvar ou desfazer alterações antes de Sair !"_s);
    fechoDoGerenciador();
    EXPECT_TRUE(ficha);
    ficha->alMenu->action(u"actDesfazer"_s)->trigger();
    fechoDoGerenciador();
    EXPECT_FALSE(ficha);

    // The windows with no question: each goes, with its task-bar button, the others stay.
    struct Caso
    {
        const char* janela;
        QPointer<QWidget> form;
    };
    const Caso casos[] = {
        {"credit query", credito.data()},
        {"till", controle.data()},
        {"preview", preview.data()},
    };
    int abertas = 3;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.janela);
        ASSERT_TRUE(c.form);
        ativa(c.form);
        fechoDoGerenciador();
        EXPECT_FALSE(c.form) << "closed by the window manager's close";
        EXPECT_EQ(area()->subWindowList().size(), --abertas);
        EXPECT_EQ(m_principal->barraBotoes()->formularios().size(), abertas);
        EXPECT_TRUE(m_principal->isVisible());
    }

    // No child window left: the program ends.
    fechoDoGerenciador();
    EXPECT_FALSE(m_principal->isVisible());
}

// Ctrl+F4 and the "Sair (Alt+F4)" of the sale screen close it by keys in its start state; the
// main window's Alt+F4 while it is open closes the sale screen, not the program.
TEST_F(JanelasPeloTecladoTest, TelaDeVendaFechaPeloTeclado)
{
    struct Caso
    {
        const char* tecla;
        Qt::Key key;
        Qt::KeyboardModifiers mod;
    };
    const Caso casos[] = {
        {"Ctrl+F4", Qt::Key_F4, Qt::ControlModifier},
        {"Alt+F4", Qt::Key_F4, Qt::AltModifier},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecla);
        if (!m_venda) {
            QTest::keyClick(m_principal.get(), Qt::Key_F2);
            m_venda = filha<TFCupom>();
            ASSERT_TRUE(m_venda);
        }
        ASSERT_TRUE(temOTeclado(m_venda));
        QPointer<TFCupom> venda = m_venda;
        tecla(c.key, c.mod);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(venda) << "the sale screen closed";
        EXPECT_TRUE(m_principal->isVisible()) << "the program stays";
        EXPECT_FALSE(mostradas().contains(u"Finalize a tela de vendas antes de fechar !"_s));
    }
}

// Each child window's Tab chain stays inside it while other child windows are open: Tab and
// Shift+Tab never hand the keyboard to the window behind.
TEST_F(JanelasPeloTecladoTest, TabNuncaSaiDaJanelaFilha)
{
    QPointer<TFCupom> venda = m_venda;
    m_principal->actions()->action(u"actConsCredito"_s)->trigger();
    m_principal->actions()->action(u"actClientes"_s)->trigger();
    QAction* caixa = m_principal->actions()->action(u"act_Caixa"_s);
    caixa->setVisible(true);
    caixa->trigger();
    QPointer<TfrmConsultaClientes> credito = filha<TfrmConsultaClientes>();
    QPointer<TfrmClientes> ficha = filha<TfrmClientes>();
    QPointer<TfrmCaixa> controle = filha<TfrmCaixa>();
    QPointer<report::PreviewWindow> preview = abrePreview();
    ASSERT_TRUE(credito && ficha && controle && preview);
    for (QWidget* form : std::initializer_list<QWidget*>{ficha, venda, credito, controle, preview}) {
        SCOPED_TRACE(form->objectName().toStdString());
        ativa(form);
        ASSERT_TRUE(temOTeclado(form));
        andaTab(form, 40);
        andaTab(form, 40, true);
    }
}

// The client card opened over the sale screen, by keys: Down chooses client 0002, Alt+A alters it, Alt+2 shows
// "Complementos 2" (its tab takes the keyboard), Tab walks the delivery and the billing address
// (address, district, CEP, city each; the "..." buttons take no keyboard) to the authorised
// persons' grid, Ins adds a person whose name and CPF are typed, and Alt+G stores the client with
// the person.
TEST_F(JanelasPeloTecladoTest, AutorizadoIncluidoPeloTecladoSobreATelaDeVenda)
{
    m_principal->actions()->action(u"actClientes"_s)->trigger();
    QPointer<TfrmClientes> ficha = filha<TfrmClientes>();
    ASSERT_TRUE(ficha);
    ASSERT_TRUE(temOTeclado(ficha));
    // Down in the list: client 0002, GABRIEL COSTA (the first, 0001, has no document to store).
    tecla(Qt::Key_Down);
    const QString codigo = Dm->tbDestinat->fieldByName(u"Codigo"_s).asString();
    ASSERT_EQ(codigo, u"0002"_s);
    tecla(Qt::Key_A, Qt::AltModifier);
    ASSERT_TRUE(ficha->alMenu->action(u"actGravar"_s)->isEnabled()) << "Alt+A: the client in edit";
    tecla(Qt::Key_2, Qt::AltModifier);
    for (int i = 0; i < 9; ++i) {
        tecla(Qt::Key_Tab);
        ASSERT_TRUE(temOTeclado(ficha)) << "Tab " << i + 1 << " left the card for "
                                        << descreve(QApplication::focusWidget()).toStdString();
    }
    QWidget* foco = QApplication::focusWidget();
    ASSERT_TRUE(foco == ficha->grAutorizados || ficha->grAutorizados->isAncestorOf(foco))
        << "nine Tabs reach the authorised persons' grid, not " << descreve(foco).toStdString();
    tecla(Qt::Key_Insert);
    digita(u"MARIA ANDRADE"_s);
    tecla(Qt::Key_Tab);
    digita(u"11144477735"_s);
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_G, Qt::AltModifier);
    EXPECT_FALSE(ficha->alMenu->action(u"actGravar"_s)->isEnabled()) << mostradas().join(u'|').toStdString();
    EXPECT_EQ(valorOutra(u"SELECT CgcCpf FROM N_CADASTRO.DESTAUT WHERE Codigo = :c AND Nome = 'MARIA ANDRADE'"_s,
                         {{u"c"_s, codigo}})
                  .toString()
                  .remove(u'.')
                  .remove(u'-'),
              u"11144477735"_s);
    EXPECT_TRUE(m_venda) << "the sale screen behind stays open";
}

// A key of the sale screen that its state turns off (F8 "Alterar"/"Fatura Pedido", F3 "Aborta
// Venda") is refused there: it does not fall through to the main window's action of the same key
// ("Caixa F8" bringing the till forward, "Clientes F3").
TEST_F(JanelasPeloTecladoTest, TeclaDesligadaDaVendaNaoCaiNaJanelaPrincipal)
{
    ASSERT_EQ(m_venda->StatusVenda(), TStatusBotoes::tInicial);
    m_principal->actions()->action(u"act_Caixa"_s)->setVisible(true);   // a firm under till control
    ASSERT_TRUE(temOTeclado(m_venda));
    tecla(Qt::Key_F8);
    tecla(Qt::Key_F3);
    EXPECT_EQ(area()->subWindowList().size(), 1) << "neither the till nor the card opened";
    EXPECT_EQ(filha<TfrmCaixa>(), nullptr);
    EXPECT_EQ(area()->currentSubWindow(), m_principal->subWindowOf(m_venda));
}

// A child window that closes hands the keyboard back to the one that was current before it, not
// to the first one opened: Esc or Ctrl+F4 on the preview of a sale printed from the sale screen,
// with the till opened before it, leaves the sale screen in front with the keyboard.
TEST_F(JanelasPeloTecladoTest, JanelaFechadaDevolveOTecladoAAnterior)
{
    // The till opened first (as where the day starts by opening it), the sale screen after it.
    m_principal->subWindowOf(m_venda)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(m_venda);
    QAction* caixa = m_principal->actions()->action(u"act_Caixa"_s);
    caixa->setVisible(true);
    caixa->trigger();
    QPointer<TfrmCaixa> controle = filha<TfrmCaixa>();
    ASSERT_TRUE(controle);
    m_principal->actions()->action(u"actVenda"_s)->trigger();
    m_venda = filha<TFCupom>();
    ASSERT_TRUE(m_venda);
    struct Caso
    {
        const char* fecho;
        Qt::Key key;
        Qt::KeyboardModifiers mod;
    };
    const Caso casos[] = {
        {"Esc", Qt::Key_Escape, Qt::NoModifier},
        {"Ctrl+F4", Qt::Key_F4, Qt::ControlModifier},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fecho);
        ativa(m_venda);
        QPointer<report::PreviewWindow> preview = abrePreview();
        ASSERT_TRUE(preview);
        ASSERT_TRUE(temOTeclado(preview));
        // A message over the preview (the client's e-mail) takes the activation and gives it back.
        QWidget mensagem;
        mensagem.show();
        QApplication::setActiveWindow(&mensagem);
        mensagem.hide();
        QApplication::setActiveWindow(m_principal.get());
        ASSERT_TRUE(temOTeclado(preview));
        tecla(c.key, c.mod);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(preview);
        EXPECT_EQ(area()->currentSubWindow(), m_principal->subWindowOf(m_venda)) << "the sale screen is in front again";
        EXPECT_TRUE(temOTeclado(m_venda)) << descreve(QApplication::focusWidget()).toStdString();
    }
    // The preview closed while no control of the program holds the keyboard (the desktop has it
    // elsewhere): the area itself chooses the window that comes to the front.
    ativa(m_venda);
    QPointer<report::PreviewWindow> preview = abrePreview();
    ASSERT_TRUE(preview);
    QWidget outro;
    outro.show();
    QApplication::setActiveWindow(&outro);
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    m_principal->subWindowOf(preview)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(preview);
    outro.hide();
    QApplication::setActiveWindow(m_principal.get());
    EXPECT_EQ(area()->currentSubWindow(), m_principal->subWindowOf(m_venda))
        << "in front: " << (area()->currentSubWindow() ? descreve(area()->currentSubWindow()->widget()).toStdString() : std::string("none"));
}
