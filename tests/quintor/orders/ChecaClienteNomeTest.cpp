// The customer dialog of the order screen: pick by name, typed text in upper case, F1's search.

#include "../core/QuintorFixture.h"

#include "kit/UPesquisaModelo.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/StatusPanelBar.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/orders/UDialogosPedido.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace quintor;
using quintortest::QuintorTest;

namespace {

// Converts a UTF-8 literal to QString, so accented expectations such as "Razão social" compare as
// the dialog shows them.
QString u(const char* t) { return QString::fromUtf8(t); }

// Each test gets three active customers of state SC with transport 0001 and representative 0001,
// plus an order header row appended and left in edit, which the dialog writes into.
class ChecaClienteNomeTest : public QuintorTest
{
protected:
    void SetUp() override
    {
        QuintorTest::SetUp();
        inicia();
        dadosBasicos();
        // Every customer below points to this transport code, 0001.
        exec(u("INSERT INTO VEN_TRANSPOR (ID, CODIGO_DA_TRANSPORTADORA, NOME_FANTASIA_TRANSPORT) VALUES (1, '0001', 'RAPIDO')"));
        // The rows are not in name order, so the list test can check that the combo sorts by
        // company name: BAZAR CENTRAL, LOJA AZUL, MERCADO NORTE.
        const char* linhas[][4] = {{"1", "Z999", "LOJA AZUL", "JOINVILLE"},
                                   {"2", "Z998", "BAZAR CENTRAL", "CURITIBA"},
                                   {"3", "Z997", "MERCADO NORTE", "BLUMENAU"}};
        // The name fills both RAZAO_SOCIAL and NOME_FANTASIA_EMITDEST through the same :r
        // parameter.
        for (const auto& l : linhas)
            exec(u("INSERT INTO CAD_DESTINAT (ID, CODIGO, RAZAO_SOCIAL, NOME_FANTASIA_EMITDEST, CIDADE, UF, INATIVO, "
                   "CODIGO_DA_TRANSPORTADORA, TIPO, CODIGO_DO_REPRESENTANTE, CGC) "
                   "VALUES (:id, :c, :r, :r, :cid, 'SC', 'N', '0001', 'C', '0001', '')"),
                 {{u("id"), QString::fromLatin1(l[0]).toInt()}, {u("c"), u(l[1])}, {u("r"), u(l[2])}, {u("cid"), u(l[3])}});
        // Company and representative are set before CarregaParametros runs.
        Sys().Cod_Empresa = u("0001");
        Sys().Cod_Representante = u("0001");
        m_dm->CarregaParametros();
        db::Table& c = m_dm->ibctbVEN_PedidoC();
        // The header table is opened only when it is not already open, then a fresh row is
        // appended for the dialog to fill.
        if (!c.isActive())
            c.open();
        c.append();
    }
    void TearDown() override
    {
        // Cancelling drops the appended row, so no header is left from one test to the next.
        m_dm->ibctbVEN_PedidoC().cancel();
        QuintorTest::TearDown();
    }
    db::Table& cabecalho() { return m_dm->ibctbVEN_PedidoC(); }
};

TEST_F(ChecaClienteNomeTest, ListaPorRazaoSocialComQuatroColunas)
{
    // The second argument is left empty.
    TFChecaCliente d(cabecalho(), QString());
    QComboBox* nome = d.nome();
    // All three customers are listed.
    ASSERT_EQ(nome->count(), 3);
    EXPECT_EQ(nome->itemText(0), u("BAZAR CENTRAL"));
    EXPECT_EQ(nome->itemText(1), u("LOJA AZUL"));
    EXPECT_EQ(nome->itemText(2), u("MERCADO NORTE"));
    EXPECT_EQ(nome->model()->headerData(0, Qt::Horizontal).toString(), u("Razão social"));
    EXPECT_EQ(nome->model()->headerData(1, Qt::Horizontal).toString(), u("Código"));
    EXPECT_EQ(nome->model()->headerData(2, Qt::Horizontal).toString(), u("CGC"));
    EXPECT_EQ(nome->model()->headerData(3, Qt::Horizontal).toString(), u("Cidade"));
    // Row 0 is BAZAR CENTRAL, so CURITIBA in column 3 shows that this column holds the city.
    EXPECT_EQ(nome->model()->index(0, 3).data().toString(), u("CURITIBA"));
    // Alt+N reaches the combo.
    bool achou = false;
    // The test looks for the label whose text is "&Nome" and checks that its buddy is the combo.
    for (QLabel* l : d.findChildren<QLabel*>())
        if (l->text() == u("&Nome")) {
            EXPECT_EQ(l->buddy(), nome);
            achou = true;
        }
    EXPECT_TRUE(achou);
}

TEST_F(ChecaClienteNomeTest, EscolhaPeloNomePreencheOCodigoEOkAceita)
{
    TFChecaCliente d(cabecalho(), QString());
    EXPECT_TRUE(d.codigo()->text().isEmpty());
    // The code box starts empty and is filled only when a name is chosen.
    d.nome()->setCurrentIndex(d.nome()->findText(u("MERCADO NORTE")));
    EXPECT_EQ(d.codigo()->text(), u("Z997"));
    d.BitBtn_OkClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // OK copies both the code and the company name into the appended header row.
    EXPECT_EQ(cabecalho().fieldByName(u("CODIGO")).asString(), u("Z997"));
    EXPECT_EQ(cabecalho().fieldByName(u("RAZAO_SOCIAL")).asString(), u("MERCADO NORTE"));
}

TEST_F(ChecaClienteNomeTest, TextoDigitadoEmMaiusculasAcha)
{
    TFChecaCliente d(cabecalho(), QString());
    // The dialog is shown and the combo given focus so that the typed keys reach its line edit.
    d.show();
    d.nome()->setFocus();
    // The text is typed in lower case, and the combo shows it in upper case as LOJA AZUL.
    QTest::keyClicks(d.nome()->lineEdit(), u("loja azul"));
    EXPECT_EQ(d.nome()->currentText(), u("LOJA AZUL"));
    EXPECT_EQ(d.valorCombo(), u("Z999"));
    EXPECT_EQ(d.codigo()->text(), u("Z999"));
    d.BitBtn_OkClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(cabecalho().fieldByName(u("CODIGO")).asString(), u("Z999"));
}

TEST_F(ChecaClienteNomeTest, OkSemCodigoENomeAvisaInformeOCliente)
{
    TFChecaCliente d(cabecalho(), QString());
    ui::ModalScript s;
    // The script expects the box titled "Mensagens" with this text and presses &Ok. ScriptScope
    // keeps the script active for the dialogs opened while the scope lives.
    s.expect(u("Mensagens"), u("Informe o cliente !")).press(u("&Ok"));
    ui::ScriptScope scope(s);
    d.BitBtn_OkClick();
    // hasSteps is false only when every expected dialog appeared, and errors lists any that did
    // not match.
    EXPECT_FALSE(s.hasSteps());
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
    // The refused dialog is not accepted and the header code stays empty.
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_TRUE(cabecalho().fieldByName(u("CODIGO")).asString().isEmpty());
}

TEST_F(ChecaClienteNomeTest, CodigoDigitadoMostraONome)
{
    TFChecaCliente d(cabecalho(), QString());
    d.MostraCliente(u("Z998"));
    EXPECT_EQ(d.nome()->currentText(), u("BAZAR CENTRAL"));
    // An unknown code leaves the current selection as it was.
    d.MostraCliente(u("X000"));  // unknown: the combo stays as it is
    EXPECT_EQ(d.nome()->currentText(), u("BAZAR CENTRAL"));
}

TEST_F(ChecaClienteNomeTest, F1AbreAPesquisaEAEscolhaPreencheOCodigo)
{
    TFChecaCliente d(cabecalho(), QString());
    ui::ModalScript s;
    // Inside the search, the shared query ibcGQuery is positioned on Z998 before accepting. The
    // checks below show that the code is taken from that row.
    s.expect(u("frmPesquisaCliente")).run([this](QDialog& p) {
        static_cast<kit::TfrmPesquisaModelo&>(p).act_CtrlTExecute();
        ASSERT_TRUE(m_dm->ibcGQuery().locate(u("CODIGO"), u("Z998")));
        p.accept();
    });
    ui::ScriptScope scope(s);
    // F1 is sent as a key press straight to the code box.
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(d.codigo(), &f1);
    EXPECT_FALSE(s.hasSteps());
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
    EXPECT_EQ(d.codigo()->text(), u("Z998"));
    EXPECT_EQ(d.nome()->currentText(), u("BAZAR CENTRAL"));
    d.BitBtn_OkClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(cabecalho().fieldByName(u("CODIGO")).asString(), u("Z998"));
}

// Panel 0 of the status bar tells what Enter does on the focused button, reached by Enter.
TEST_F(ChecaClienteNomeTest, BarraDeStatusDizOQueEnterFazNosBotoes)
{
    TFChecaCliente d(cabecalho(), QString());
    ASSERT_NE(d.StatusBar, nullptr);
    EXPECT_EQ(d.StatusBar->panelCount(), 3);
    QStringList vistos;
    ui::ModalScript s;
    // The steps run while ModalRunner::exec holds the dialog. Two Enters from the code box lead to
    // BitBtn_Ok and a Tab leads to BitBtn_Cancel, and the panel text is recorded at each stop.
    s.expect(u("FChecaCliente")).run([&](QDialog& dlg) {
        d.codigo()->setFocus();
        QTest::keyClick(dlg.focusWidget(), Qt::Key_Return);
        QTest::keyClick(dlg.focusWidget(), Qt::Key_Return);
        vistos << dlg.focusWidget()->objectName() << d.StatusBar->panelText(0);
        QTest::keyClick(dlg.focusWidget(), Qt::Key_Tab);
        vistos << dlg.focusWidget()->objectName() << d.StatusBar->panelText(0);
    });
    // Pressing &Cancelar in the second step is what makes exec return Rejected.
    s.expect(u("FChecaCliente")).press(u("&Cancelar"));
    ui::ScriptScope scope(s);
    EXPECT_EQ(ui::ModalRunner::exec(d), QDialog::Rejected);
    EXPECT_EQ(vistos, (QStringList{u("BitBtn_Ok"), u("[Enter]= Confirmar"), u("BitBtn_Cancel"), u("[Enter]= Cancelar")}));
}

} // namespace
