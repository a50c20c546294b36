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
// every child window it opens by keys: the sale screen (F2), the client card (F3), the credit
// query (F4), a report preview.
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
    }

    void TearDown() override
    {
        // The program's own end: every child window goes, whatever is current.
        if (FCupom != nullptr && FCupom->StatusVenda() != TStatusBotoes::tInicial) {
            m_script.expect(u"Mensagens"_s, u"Deseja realmente fechar a venda sem finalizá-la?"_s).press(u"&Sim"_s);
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
                              << (foco ? (foco->objectName() + u" of "_s + foco->window()->objectName()).toStdString()
                                       : std::string("nothing"));
                break;
            }
            visitados << foco;
        }
        return visitados;
    }

    std::unique_ptr<TfrmPrincipal> m_principal;
    std::unique_ptr<TDm> m_registros;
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
