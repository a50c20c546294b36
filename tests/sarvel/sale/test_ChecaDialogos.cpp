// The seller and client dialogs of a new sale, driven by keys on the demo tree.
#include "sarvel/sale/TFChecaCliente.h"
#include "sarvel/sale/PesquisasVenda.h"
#include "sarvel/sale/TfrmChecaRepresentante.h"

#include "sarvel/core/SarvelFixture.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TChecaUsuario.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/Table.h"
#include "platform/ui/StatusPanelBar.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using sarveltest::SarvelTest;
using namespace sarvel;

namespace {

// Converts UTF-8 literals to QString; the expected message texts carry accented letters.
QString s(const char* texto)
{
    return QString::fromUtf8(texto);
}

// Company 0001's parameters (default seller 0001, default client 0001), a sale header in edit
// state with no client.
class DialogosTest : public SarvelTest
{
protected:
    // The base setup runs first, then company 0001's parameters, the user check and a fixed clock.
    // A header with OF number 900001 is appended and posted, then put back in edit, so the dialogs
    // write seller and client into an existing record that has no client yet.
    void SetUp() override
    {
        SarvelTest::SetUp();
        m_dm->CarregaParametrosEmpresa(u"0001"_s);
        Sys.Cod_Empresa = u"0001"_s;
        Param.Utiliza_Dias_Atraso = u"N"_s;
        RegistraChecaUsuario();
        m_relogio.setNow(QDateTime(QDate(2026, 12, 13), QTime(10, 0)));
        db::Table& c = *m_dm->FaturaC;
        c.open();
        c.append();
        c.fieldByName(u"Numero da OF"_s).setAsString(u"900001"_s);
        c.post();
        c.edit();
    }
    // Cancels the header's pending edit before the base teardown, so whatever a dialog wrote is
    // discarded and FaturaC is not left in edit state.
    void TearDown() override
    {
        m_dm->FaturaC->cancel();
        SarvelTest::TearDown();
    }
    void executa(const QString& sql, const db::Params& parametros = {}) { m_dm->sessao().execute(sql, parametros); }
    // Reads a column of the current header by its UTF-8 name, which is how the tests see what the
    // dialogs wrote.
    QString cab(const char* coluna) const { return m_dm->FaturaC->fieldByName(QString::fromUtf8(coluna)).asString(); }
    // Shows the dialog and makes it the active window, so key clicks and focus checks go to its
    // widgets.
    void mostra(QDialog& d)
    {
        d.show();
        QApplication::setActiveWindow(&d);
    }
};

// Text of the refusal message for an unknown or inactive seller code, compared with the message
// the dialog shows.
const char* NAO_CADASTRADO = "Representante não cadastrado, inativado ou empresa diferente !";

TEST_F(DialogosTest, VendedorCompletaComZerosEConfirmaComEnter)
{
    TfrmChecaRepresentante d;
    mostra(d);
    EXPECT_EQ(cab("Codigo do Representante"), u"0001"_s);
    EXPECT_EQ(d.focusWidget(), d.Edit_Codigo);
    EXPECT_EQ(d.StatusBar->panelCount(), 3);

    // The script step is queued before the keys that bring up the message. "6" plus Enter is
    // padded to "0006", which is refused, and the edit still shows "0006" while the message is up.
    // After Ok the edit is empty and the header keeps "0001".
    m_script.expect(u"Mensagens"_s, s(NAO_CADASTRADO)).run([&d](QDialog&) {
        EXPECT_EQ(d.Edit_Codigo->text(), u"0006"_s);   // the padded code stands while the message is up
    }).press(u"&Ok"_s);
    QTest::keyClicks(d.Edit_Codigo, u"6"_s);
    QTest::keyClick(d.Edit_Codigo, Qt::Key_Return);
    EXPECT_EQ(d.Edit_Codigo->text(), QString());
    EXPECT_EQ(cab("Codigo do Representante"), u"0001"_s);

    // "2" is padded to "0002" and accepted. The header gets its code and name, focus moves to Ok
    // with the Enter hint in the first status panel, and Enter on Ok accepts.
    QTest::keyClicks(d.Edit_Codigo, u"2"_s);
    QTest::keyClick(d.Edit_Codigo, Qt::Key_Return);
    EXPECT_EQ(d.Edit_Codigo->text(), u"0002"_s);
    EXPECT_EQ(cab("Codigo do Representante"), u"0002"_s);
    EXPECT_EQ(cab("Nome Fantasia Represent"), u"MARIA APARECIDA"_s);
    EXPECT_EQ(d.focusWidget(), d.BitBtn_Ok);
    EXPECT_EQ(d.StatusBar->panelText(0), u"[Enter]= Confirmar"_s);
    QTest::keyClick(d.BitBtn_Ok, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(DialogosTest, VendedorOkSemDigitarAceitaOPadrao)
{
    TfrmChecaRepresentante d;
    mostra(d);
    // Ok with nothing typed accepts the default seller that was loaded from the parameters.
    d.BitBtn_Ok->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(cab("Codigo do Representante"), u"0001"_s);
}

// Enter in the empty code once looked up "0000" and refused the default seller shown.
TEST_F(DialogosTest, VendedorEnterSemDigitarFicaComOPadrao)
{
    TfrmChecaRepresentante d;
    mostra(d);
    // Enter in the empty code keeps the default "0001" instead of looking up a padded empty code.
    // Focus moves to Ok just as after a valid code.
    QTest::keyClick(d.Edit_Codigo, Qt::Key_Return);
    EXPECT_EQ(d.focusWidget(), d.BitBtn_Ok);
    EXPECT_EQ(cab("Codigo do Representante"), u"0001"_s);
    QTest::keyClick(d.BitBtn_Ok, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(cab("Codigo do Representante"), u"0001"_s);
}

TEST_F(DialogosTest, VendedorPadraoInativoERecusadoNoOk)
{
    // With the default set to a refused code, Ok shows the refusal and the dialog stays open
    // without being accepted.
    Param.Codigo_Vendedor = u"0006"_s;
    TfrmChecaRepresentante d;
    mostra(d);
    esperaMensagem(s(NAO_CADASTRADO));
    d.BitBtn_Ok->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.isVisible());
}

TEST_F(DialogosTest, VendedorDigitadoSemEnterEConferidoNoOk)
{
    TfrmChecaRepresentante d;
    mostra(d);
    // A code typed without Enter is checked on Ok. The refused "6" leaves the header at "0001";
    // typing "3" and Ok then writes "0003".
    QTest::keyClicks(d.Edit_Codigo, u"6"_s);
    esperaMensagem(s(NAO_CADASTRADO));
    d.BitBtn_Ok->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(cab("Codigo do Representante"), u"0001"_s);
    QTest::keyClicks(d.Edit_Codigo, u"3"_s);
    d.BitBtn_Ok->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(cab("Codigo do Representante"), u"0003"_s);
}

TEST_F(DialogosTest, VendedorEscNoCodigoCancelaENoOkVolta)
{
    TfrmChecaRepresentante d;
    mostra(d);
    // Escape on Ok only sends focus back to the code; Escape in the code rejects and hides the
    // dialog.
    d.BitBtn_Ok->setFocus();
    QTest::keyClick(d.BitBtn_Ok, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.focusWidget(), d.Edit_Codigo);
    QTest::keyClick(d.Edit_Codigo, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_F(DialogosTest, VendedorSenhaNas7315E7328)
{
    // In these two installations a seller is confirmed through a password dialog. Right passwords
    // accept. A wrong one presses OK and then Cancelar, followed by a "Senha" message. With no
    // code typed, OK on the empty password dialog is followed by the message that the user is not
    // a registered seller.
    struct Caso
    {
        const char* nome;
        QString instalacao, codigo, senha;
        const char* mensagem;
        bool aceito;
    };
    const Caso casos[] = {
        {"senha certa 7315", u"7315"_s, u"2"_s, u"4321"_s, nullptr, true},
        {"senha certa 7328", u"7328"_s, u"3"_s, u"1111"_s, nullptr, true},
        {"senha errada", u"7315"_s, u"2"_s, u"9999"_s, "Senha", false},
        {"sem usuario", u"7328"_s, {}, {}, "Usuário não cadastrado como representante !", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case puts its installation in the global Sys before the dialog is built.
        Sys.Codigo_Cliente = c.instalacao;
        TfrmChecaRepresentante d;
        mostra(d);
        QTest::keyClicks(d.Edit_Codigo, c.codigo);
        // Script steps are queued before the click because the password dialog and the messages
        // appear while the click is handled. hasSteps being false afterwards proves every queued
        // step was consumed.
        if (c.aceito) {
            m_script.expect(u"frmChecaSenha"_s).fill(u"cxedt_Senha"_s, c.senha).press(u"&OK"_s);
        } else if (!c.senha.isEmpty()) {
            m_script.expect(u"frmChecaSenha"_s)
                .fill(u"cxedt_Senha"_s, c.senha)
                .press(u"&OK"_s)
                .press(u"&Cancelar"_s);
            m_script.expect(u"Mensagens"_s, QString::fromUtf8(c.mensagem)).press(u"&Ok"_s);
        } else {
            m_script.expect(u"frmChecaSenha"_s).press(u"&OK"_s);
            esperaMensagem(QString::fromUtf8(c.mensagem));
        }
        d.BitBtn_Ok->click();
        EXPECT_EQ(d.result() == QDialog::Accepted, c.aceito);
        EXPECT_EQ(d.isVisible(), !c.aceito);
        EXPECT_FALSE(m_script.hasSteps());
    }
}

// A search window that "chooses" the code by leaving it current in the data module's GQuery.
std::function<QDialog*()> pesquisaQueEscolhe(const QString& codigo)
{
    // Each call builds a new dialog named "Pesquisa". Before returning it, the factory reopens
    // GQuery as a one-row select of the given code, so the caller finds the chosen code in the
    // current row's Codigo.
    return [codigo] {
        auto* d = new QDialog;
        d->setObjectName(u"Pesquisa"_s);
        db::Query& q = *DM_Cupom->GQuery;
        q.close();
        q.setSql(u"select '"_s + codigo + u"' as Codigo"_s);
        q.open();
        return d;
    };
}

TEST_F(DialogosTest, F1AbreAsPesquisasEUsaOCodigoEscolhido)
{
    // Installs the factories the dialogs use on F1. They are cleared at the end so other tests get
    // the default search windows.
    CriaPesquisaRepresentantes = pesquisaQueEscolhe(u"0003"_s);
    CriaPesquisaCliente = pesquisaQueEscolhe(u"0031"_s);
    {
        TfrmChecaRepresentante d;
        mostra(d);
        // The script accepts the search window that F1 opens. The chosen "0003" fills both the
        // edit and the header. In the client dialog F1 is pressed in the name field, and "0031"
        // fills the code while the name is looked up.
        m_script.expect(u"Pesquisa"_s).run([](QDialog& p) { p.accept(); });
        QTest::keyClick(d.Edit_Codigo, Qt::Key_F1);
        EXPECT_EQ(d.Edit_Codigo->text(), u"0003"_s);
        EXPECT_EQ(cab("Codigo do Representante"), u"0003"_s);
    }
    {
        TFChecaCliente d;
        mostra(d);
        m_script.expect(u"Pesquisa"_s).run([](QDialog& p) { p.accept(); });
        QTest::keyClick(d.edtRazaoSocial, Qt::Key_F1);
        EXPECT_EQ(d.cxEdt_Clientes->text(), u"0031"_s);
        EXPECT_EQ(d.edtRazaoSocial->text(), u"GERSON MACEDO FILHO"_s);
    }
    CriaPesquisaRepresentantes = {};
    CriaPesquisaCliente = {};
}

// --- client dialog ---

TEST_F(DialogosTest, ClienteComecaPeloPadraoEMostraONome)
{
    TFChecaCliente d;
    mostra(d);
    EXPECT_EQ(d.cxEdt_Clientes->text(), Param.Codigo_Cliente);
    EXPECT_FALSE(d.edtRazaoSocial->text().isEmpty());
    EXPECT_EQ(d.focusWidget(), d.cxEdt_Clientes);
}

TEST_F(DialogosTest, ClienteNomeAoSairDoCodigoMenosParaOCancelar)
{
    TFChecaCliente d;
    mostra(d);
    // setText alone does no lookup, and moving focus to Cancel does not fill the name either.
    // Enter in the code fills it with "GERSON MACEDO FILHO".
    d.cxEdt_Clientes->setText(u"0031"_s);
    d.BitBtn_Cancel->setFocus();
    EXPECT_NE(d.edtRazaoSocial->text(), u"GERSON MACEDO FILHO"_s);
    d.cxEdt_Clientes->setFocus();
    QTest::keyClick(d.cxEdt_Clientes, Qt::Key_Return);
    EXPECT_EQ(d.edtRazaoSocial->text(), u"GERSON MACEDO FILHO"_s);
}

TEST_F(DialogosTest, ClienteEscNaoFecha)
{
    TFChecaCliente d;
    mostra(d);
    // Escape leaves the client dialog open; only Cancel rejects it.
    QTest::keyClick(d.cxEdt_Clientes, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    d.BitBtn_Cancel->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_F(DialogosTest, ClienteVazioOuApostrofoNaoMudaNada)
{
    TFChecaCliente d;
    mostra(d);
    // An empty code gives "Informe o cliente !" and a code with an apostrophe gives "not found".
    // After either, the header's Codigo stays empty and the edit is cleared.
    d.cxEdt_Clientes->clear();
    esperaMensagem(u"Informe o cliente !"_s);
    d.BitBtn_Ok->click();
    d.cxEdt_Clientes->setText(u"0'1"_s);
    esperaMensagem(s("Cliente não localizado !"));
    d.BitBtn_Ok->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(cab("Codigo"), QString());
    EXPECT_EQ(d.cxEdt_Clientes->text(), QString());
}

TEST_F(DialogosTest, ClienteAceitoComBloqueioLiberadoPeloSupervisor)
{
    TFChecaCliente d;
    mostra(d);
    d.cxEdt_Clientes->setText(u"0031"_s);
    // The scripted dialogs must appear in this order. First the blocked message, answered with
    // opcao0 then Ok; then a message answered with Desbloquear; then supervisor login 0001/1234;
    // then the returned-cheques notice. Afterwards Liberacao records the supervisor and the header
    // holds "0031".
    m_script.expect(u"Mensagens"_s, s("Está bloqueado p/ novas vendas !")).press(u"opcao0"_s).press(u"&Ok"_s);
    m_script.expect(u"Mensagens"_s).press(u"Desbloquear"_s);
    m_script.expect(u"FUsuarios"_s).fill(u"edtCodigo"_s, u"0001"_s).fill(u"edtSenha"_s, u"1234"_s).press(u"&OK"_s);
    esperaMensagem(u"CLIENTE COM CHEQUES DEVOLVIDOS"_s);
    d.BitBtn_Ok->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Liberacao, TTipoLiberacao::tlSupervisor);
    EXPECT_EQ(cab("Codigo"), u"0031"_s);
}

TEST_F(DialogosTest, Cliente7320RecusaAntesDeCopiar)
{
    // Installation 7320 adds checks on the client record. C902 differs from C901 by its empty
    // Cidade and triggers the pending-data message. C901, named "CONSUMIDOR FINAL", is refused.
    // Neither is copied into the header.
    Sys.Codigo_Cliente = u"7320"_s;
    executa(u"INSERT INTO N_CADASTRO.DESTINAT (\"Codigo\", \"Tipo\", \"Nome Fantasia EmitDest\", \"Tipo Pessoa\", "
            u"\"Razao Social\", \"Cidade\", \"UF\", \"CGC\", \"Regime_Tributario\") VALUES "
            u"('C901', 'C', 'CONSUMIDOR FINAL', 'FISICA', 'CONSUMIDOR FINAL', 'CAMPINAS', 'SP', "
            u"'111.444.777-35', '1'), ('C902', 'C', 'LOJA', 'FISICA', 'LOJA X', '', 'SP', '111.444.777-35', '1')"_s);
    TFChecaCliente d;
    mostra(d);
    d.cxEdt_Clientes->setText(u"C902"_s);
    esperaMensagem(u"Existem informações pendentes no cadastro desse Cliente"_s);
    d.BitBtn_Ok->click();
    d.cxEdt_Clientes->setText(u"C901"_s);
    esperaMensagem(s("\"DIVERSOS\" ou \"CONSUMIDOR FINAL\" não é permitido."));
    d.BitBtn_Ok->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(cab("Codigo"), QString());
}

TEST_F(DialogosTest, Cliente7303LevaOVendedorDoCliente)
{
    // Installation 7303 takes the seller from the client record. Client 0004, given seller "0003",
    // overrides the dialog's "0002". Client 0005 has an empty seller, so the dialog's own "0002"
    // is written.
    Sys.Codigo_Cliente = u"7303"_s;
    executa(u"UPDATE N_CADASTRO.DESTINAT SET \"Codigo do Representante\" = '0003', "
            u"\"Nome Fantasia Represent\" = 'JOSE ROBERTO' WHERE \"Codigo\" = '0004'"_s);
    executa(u"UPDATE N_CADASTRO.DESTINAT SET \"Codigo do Representante\" = '' WHERE \"Codigo\" = '0005'"_s);
    TFChecaCliente d;
    d.codVendedor = u"0002"_s;
    d.NomeVendedor = u"MARIA APARECIDA"_s;
    mostra(d);
    d.cxEdt_Clientes->setText(u"0004"_s);
    d.BitBtn_Ok->click();
    EXPECT_EQ(cab("Codigo do Representante"), u"0003"_s);
    EXPECT_EQ(cab("Nome Fantasia Represent"), u"JOSE ROBERTO"_s);

    TFChecaCliente e;
    e.codVendedor = u"0002"_s;
    e.NomeVendedor = u"MARIA APARECIDA"_s;
    mostra(e);
    e.cxEdt_Clientes->setText(u"0005"_s);
    e.BitBtn_Ok->click();
    EXPECT_EQ(cab("Codigo"), u"0005"_s);
    EXPECT_EQ(cab("Codigo do Representante"), u"0002"_s);
    EXPECT_EQ(cab("Nome Fantasia Represent"), u"MARIA APARECIDA"_s);
}

} // namespace
