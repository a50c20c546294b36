// The item dialog, the size-by-colour grid and the product query of the order screen, on the
// offscreen platform, answered through the modal seam.

#include "ItemPedidoFixture.h"

#include "platform/db/DataSetModel.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/text/Currency.h"
#include <QPushButton>
#include <QKeyEvent>
#include "platform/db/Table.h"
#include "platform/ui/DBCalcEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/StatusPanelBar.h"
#include "platform/os/IniFile.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/PesquisaProdutos.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/orders/RegrasItemPedido.h"
#include "quintor/orders/U_CPP005.h"
#include "quintor/orders/UConsulta.h"
#include "quintor/orders/UGradeItens.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace quintor;
using text::Currency;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }
Currency c(const char* t) { return *Currency::fromC(QString::fromLatin1(t)); }

// Types into a line editor as the user would and leaves it towards `proximo`.
void digita(QLineEdit* editor, const QString& texto, QWidget* proximo)
{
    // A message box shown meanwhile took the activation: the dialog gets it back.
    editor->window()->activateWindow();
    QApplication::processEvents();
    editor->setFocus();
    editor->selectAll();
    editor->insert(texto);
    proximo->setFocus();
    QApplication::processEvents();
}

class JanelasItemTest : public quintortest::ItemPedidoFixture
{
protected:
    void SetUp() override
    {
        ItemPedidoFixture::SetUp();
        TParametros& p = Parametros();
        p.UTILIZA_GRADE = u("N");
        p.DESCONTO_UNITARIO = u("S");
        p.UTILIZA_ALTERACAO_PRECO = u("P");
        p.IMPOSTOS = u("S");
    }
};

// Ins, "0000000002", quantity 2, rate 10: 143,10; OK stores ICMS 24,33 and IPI 7,16.
// Then the same line changed: F5 (supervisor), price 75,00 gives 135,00 at once; OK 22,95 / 6,75.
TEST_F(JanelasItemTest, ItemDialogoExemploDaCalcaMoletom)
{
    TfrmItemG dialogo;
    db::Table& g = novaLinha();
    ui::ModalScript s;
    s.expect(u("frmItemG")).run([&](QDialog&) {
        digita(dialogo.Edt_Referencia(), u("0000000002"), dialogo.DBEdt_Descricao());
        EXPECT_EQ(g.fieldByName(u("DESCRICAO_DO_ITEM")).asString(), u("CALCA MOLETOM"));
        EXPECT_EQ(g.fieldByName(u("PRECO_UNITARIO")).asCurrency(), c("79.50"));
        digita(dialogo.cxEdt(), u("2"), dialogo.DBEdt_Descricao());
        digita(dialogo.cxDBCalcTxDescto(), u("10"), dialogo.Btn_Ok());
        EXPECT_EQ(g.fieldByName(u("VALOR_DESCONTO_UNITARIO")).asCurrency(), c("7.95"));
        EXPECT_EQ(g.fieldByName(u("PRECO_TOTAL")).asCurrency(), c("143.10"));
        dialogo.Btn_OkClick();
    });
    {
        ui::ScriptScope scope(s);
        EXPECT_EQ(ui::ModalRunner::exec(dialogo), QDialog::Accepted);
    }
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
    EXPECT_EQ(g.fieldByName(u("VALOR_DO_ICMS")).asCurrency(), c("24.33"));
    EXPECT_EQ(g.fieldByName(u("VALOR_DO_IPI")).asCurrency(), c("7.16"));
    g.post();

    g.edit();
    ui::ModalScript t;
    t.expect(u("frmItemG")).run([&](QDialog&) {
        EXPECT_FALSE(dialogo.Edt_Referencia()->isEnabled());
        EXPECT_TRUE(dialogo.DBEdt_VrUnit()->isReadOnly());
        EXPECT_TRUE(dialogo.act_AlteraPreco()->isEnabled());
        dialogo.act_AlteraPreco()->trigger();
        EXPECT_FALSE(dialogo.DBEdt_VrUnit()->isReadOnly());
        digita(dialogo.DBEdt_VrUnit(), u("75,00"), dialogo.Btn_Ok());
        EXPECT_EQ(g.fieldByName(u("PRECO_TOTAL")).asCurrency(), c("135.00"));
        dialogo.Btn_OkClick();
    });
    t.expect(u("FUsuarios")).run([](QDialog& d) { d.done(1); });
    {
        ui::ScriptScope scope(t);
        EXPECT_EQ(ui::ModalRunner::exec(dialogo), QDialog::Accepted);
    }
    EXPECT_TRUE(t.errors().isEmpty()) << t.errors().join(u("; ")).toStdString();
    EXPECT_EQ(g.fieldByName(u("VALOR_DO_ICMS")).asCurrency(), c("22.95"));
    EXPECT_EQ(g.fieldByName(u("VALOR_DO_IPI")).asCurrency(), c("6.75"));
}

TEST_F(JanelasItemTest, ValorUnitarioDigitadoDaOitoECinco)
{
    TfrmItemG dialogo;
    db::Table& g = novaLinha();
    ui::ModalScript s;
    s.expect(u("frmItemG")).run([&](QDialog&) {
        digita(dialogo.Edt_Referencia(), u("0000000002"), dialogo.DBEdt_Descricao());
        digita(dialogo.cxEdt(), u("2"), dialogo.DBEdt_Descricao());
        digita(dialogo.cxDBCalcVrDescto(), u("8,05"), dialogo.Btn_Ok());
        EXPECT_EQ(g.fieldByName(u("PRECO_TOTAL")).asCurrency(), c("142.90"));
        dialogo.Btn_OkClick();
    });
    ui::ScriptScope scope(s);
    EXPECT_EQ(ui::ModalRunner::exec(dialogo), QDialog::Accepted);
    EXPECT_EQ(g.fieldByName(u("VALOR_DO_IPI")).asCurrency(), c("7.14"));
    EXPECT_EQ(g.fieldByName(u("VALOR_DO_ICMS")).asCurrency(), c("24.29"));
}

// The dialog lives for the whole run: a later showing was sized with the controls the settings
// hide (size grid, legend, discount editors) left in at the first one, and came up narrower.
TEST_F(JanelasItemTest, DialogoReabertoTemOTamanhoDaPrimeiraVez)
{
    const struct
    {
        const char* grade;
        const char* desconto;
    } casos[] = {{"N", "S"}, {"N", "N"}, {"S", "S"}};
    for (const auto& k : casos) {
        Parametros().UTILIZA_GRADE = u(k.grade);
        Parametros().DESCONTO_UNITARIO = u(k.desconto);
        TfrmItemG dialogo;
        QList<QSize> tamanhos;
        for (int vez = 0; vez < 2; ++vez) {
            db::Table& g = novaLinha();
            ui::ModalScript s;
            s.expect(u("frmItemG")).run([&](QDialog& d) {
                QApplication::processEvents();
                tamanhos << d.size();
                // Nothing but what is shown takes room: the dialog is no larger than it needs.
                EXPECT_EQ(d.size(), d.sizeHint().expandedTo(d.minimumSizeHint())) << k.grade << k.desconto << vez;
                d.reject();
            });
            {
                ui::ScriptScope scope(s);
                ui::ModalRunner::exec(dialogo);
            }
            EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
            g.cancel();
        }
        ASSERT_EQ(tamanhos.size(), 2);
        EXPECT_EQ(tamanhos[0], tamanhos[1]) << k.grade << k.desconto;
    }
}

// Bad input gets its message and leaves the row as it was.
TEST_F(JanelasItemTest, CodigoDesconhecidoEUnidadeFracionada)
{
    TfrmItemG dialogo;
    db::Table& g = novaLinha();
    ui::ModalScript s;
    s.expect(u("frmItemG")).run([&](QDialog&) {
        digita(dialogo.Edt_Referencia(), u("9999"), dialogo.DBEdt_Descricao());
        EXPECT_TRUE(g.fieldByName(u("CODIGO_DO_ITEM")).isNull());
        EXPECT_EQ(dialogo.focusWidget(), dialogo.Edt_Referencia());
        digita(dialogo.Edt_Referencia(), u("0000000002"), dialogo.DBEdt_Descricao());
        digita(dialogo.cxEdt(), u("1,5"), dialogo.Btn_Ok());
        dialogo.Btn_OkClick();
        EXPECT_TRUE(g.fieldByName(u("VALOR_DO_ICMS")).isNull());
        dialogo.reject();
    });
    s.expect(u(""), u("Item não Encontrado !")).press(u("&Ok"));
    s.expect(u(""), u("Quantidade está fracionada")).press(u("&Ok"));
    ui::ScriptScope scope(s);
    EXPECT_EQ(ui::ModalRunner::exec(dialogo), QDialog::Rejected);
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
}

// The description is editable only for an item whose complement says so; the code's hint.
TEST_F(JanelasItemTest, DescricaoEditavelPeloComplementoEDicaDoCodigo)
{
    TfrmItemG dialogo;
    db::Table& g = novaLinha();
    ui::ModalScript s;
    s.expect(u("frmItemG")).run([&](QDialog&) {
        dialogo.Edt_Referencia()->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(dialogo.statusBar()->panelText(0), u("Código do Item   Consulta[F1]"));
        digita(dialogo.Edt_Referencia(), u("0000000002"), dialogo.DBEdt_Descricao());
        EXPECT_TRUE(dialogo.DBEdt_Descricao()->isReadOnly());
        g.cancel();
        novaLinha();
        digita(dialogo.Edt_Referencia(), u("1000010101"), dialogo.DBEdt_Descricao());
        EXPECT_FALSE(dialogo.DBEdt_Descricao()->isReadOnly());
        // A field's hint is its caption on the window, not the column's name.
        dialogo.cxEdt()->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(dialogo.statusBar()->panelText(0), u("Quantidade"));
        dialogo.Btn_Ok()->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(dialogo.statusBar()->panelText(0), u("  Confirma &OK"));
        dialogo.reject();
    });
    ui::ScriptScope scope(s);
    ui::ModalRunner::exec(dialogo);
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
}

// F1 in the code opens the query; "CALCA", F2 (the value's Enter), Enter picks the item.
TEST_F(JanelasItemTest, ConsultaPeloF1EscolheOItem)
{
    GravaIni(u("CONSULTA_ITENS"), u("TAB_PRECO"), u("00001"));
    GravaIni(u("CONSULTA_ITENS"), u("OPCAO_PESQUISA"), u("1 - Descrição"));
    exec(u("INSERT INTO VEN_TBPRCAB (ID, CODIGO_DA_TABELA, DESCRICAO_DA_TABELA, USA_TLMK, ATIVA) VALUES (1, '00001', 'TABELA', 'S', 'S')"));
    TfrmItemG dialogo;
    db::Table& g = novaLinha();
    ui::ModalScript s;
    s.expect(u("frmItemG")).run([&](QDialog&) {
        // The keyboard is elsewhere when the query closes (it comes back to the dialog later):
        // the picked item is looked up all the same.
        dialogo.Edt_Referencia()->setFocus();
        dialogo.Btn_Cancela()->setFocus();
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(dialogo.Edt_Referencia(), &f1);
        EXPECT_EQ(g.fieldByName(u("DESCRICAO_DO_ITEM")).asString(), u("CALCA MOLETOM"));
        EXPECT_EQ(g.fieldByName(u("PRECO_UNITARIO")).asCurrency(), c("79.50"));
        dialogo.reject();
    });
    s.expect(u(""), u("Informe o valor de Pesquisa!")).press(u("&Ok"));
    s.expect(u("FConsulta")).run([](QDialog& d) {
        auto& consulta = static_cast<TFConsulta&>(d);
        consulta.edValor()->setText(u("CALCA"));
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QApplication::sendEvent(consulta.edValor(), &f2);
        EXPECT_EQ(consulta.cdsItens().recordCount(), 1);
        EXPECT_EQ(consulta.cdsItens().fieldByName(u("Preco_unitario")).asFloat(), 79.5);
        // Enter in the value just searched picks the listed product.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(consulta.edValor(), &enter);
    });
    ui::ScriptScope scope(s);
    ui::ModalRunner::exec(dialogo);
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
}

// --- product query --------------------------------------------------------------------------------

class ConsultaTest : public JanelasItemTest
{
protected:
    void SetUp() override
    {
        JanelasItemTest::SetUp();
        exec(u("INSERT INTO VEN_TBPRCAB (ID, CODIGO_DA_TABELA, DESCRICAO_DA_TABELA, USA_TLMK, ATIVA) VALUES (1, '00001', 'TABELA', 'S', 'S')"));
        exec(u("INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, TIPO_DO_ITEM, INATIVO) VALUES (20, '0000001234', 'TORNEIRA D''AGUA', 'P', 'N')"));
    }
    QStringList pesquisa(int opcao, const QString& valor)
    {
        TFConsulta consulta;
        QStringList codigos;
        GravaIni(u("CONSULTA_ITENS"), u("TAB_PRECO"), u("00001"));
        GravaIni(u("CONSULTA_ITENS"), u("OPCAO_PESQUISA"), OpcoesPesquisaProdutos().at(opcao));
        GravaIni(u("CONSULTA_ITENS"), u("VALOR_PESQUISA"), valor);
        ui::ModalScript s;
        s.expect(u("FConsulta")).run([&](QDialog& d) {
            db::MemTable& itens = consulta.cdsItens();
            for (itens.first(); !itens.eof(); itens.next())
                codigos << itens.fieldByName(u("Codigo_do_item")).asString();
            d.reject();
        });
        ui::ScriptScope scope(s);
        ui::ModalRunner::exec(consulta);
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
        return codigos;
    }
};

TEST_F(ConsultaTest, PadraoTiposInativosEAspas)
{
    EXPECT_EQ(ValorPesquisa(u("12 34")), u("%12%34%"));
    EXPECT_EQ(ValorPesquisa(u("CAMISA,AZUL")), u("%CAMISA%AZUL%"));
    EXPECT_EQ(ValorPesquisa(u("\"CAMISA AZUL\" M")), u("%CAMISA AZUL%M%"));
    EXPECT_EQ(pesquisa(1, u("00 02")), QStringList{u("0000000002")});
    EXPECT_EQ(pesquisa(0, u("D'AGUA")), QStringList{u("0000001234")});
    // INATIVO "N" or null listed ("S" and "" not); without sizes C, P, T and D.
    EXPECT_EQ(pesquisa(1, u("00000000")), (QStringList{u("0000000002"), u("0000000004")}));
    Parametros().UTILIZA_GRADE = u("S");
    EXPECT_EQ(pesquisa(1, u("0101")), (QStringList{u("2000010101"), u("1000010101")}));
}

// Enter in a newly typed value searches it (the window stays); Enter again, or in the grid, picks.
TEST_F(ConsultaTest, EnterNoValorPesquisaOQueMudouEEscolheOListado)
{
    GravaIni(u("CONSULTA_ITENS"), u("TAB_PRECO"), u("00001"));
    GravaIni(u("CONSULTA_ITENS"), u("OPCAO_PESQUISA"), u("1 - Descrição"));
    GravaIni(u("CONSULTA_ITENS"), u("VALOR_PESQUISA"), u("TORNEIRA"));
    TFConsulta consulta;
    ui::ModalScript s;
    s.expect(u("FConsulta")).run([&](QDialog& d) {
        ASSERT_EQ(consulta.cdsItens().recordCount(), 1);
        consulta.edValor()->setText(u("CALCA"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(consulta.edValor(), &enter);
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(consulta.cdsItens().recordCount(), 1);
        EXPECT_EQ(consulta.cdsItens().fieldByName(u("Codigo_do_item")).asString(), u("0000000002"));
        QApplication::sendEvent(consulta.edValor(), &enter);
    });
    ui::ScriptScope scope(s);
    EXPECT_EQ(ui::ModalRunner::exec(consulta), QDialog::Accepted);
    EXPECT_EQ(consulta.Item_Selecionado, u("0000000002"));
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
}

// The shipped settings are written as the program reads its settings file (Windows-1252): in
// UTF-8 the option "1 - Descrição" was not found and the first F1 said "Informe a Opção de
// Pesquisa!".
TEST(ConfiguracaoEntregue, ConsultaComTabelaEOpcaoLegiveis)
{
    const os::IniFile ini(qEnvironmentVariable("TOLM_SOURCE_DIR") + u("/resources/quintor/Quintor.ini"));
    EXPECT_EQ(ini.readString(u("CONSULTA_ITENS"), u("TAB_PRECO"), QString()), u("00001"));
    const QString opcao = ini.readString(u("CONSULTA_ITENS"), u("OPCAO_PESQUISA"), QString());
    EXPECT_EQ(opcao, u("1 - Descrição"));
    EXPECT_TRUE(OpcoesPesquisaProdutos().contains(opcao));
}

TEST_F(ConsultaTest, PrimeiroUsoPedeATabelaEGuardaAsEscolhas)
{
    TFConsulta consulta;
    ui::ModalScript s;
    s.expect(u(""), u("Informe a Tabela de Preços!")).press(u("&Ok"));
    s.expect(u("FConsulta")).run([&](QDialog& d) {
        EXPECT_EQ(consulta.cbEmpresa()->currentData().toString(), u("0001"));
        EXPECT_EQ(QApplication::focusWidget(), consulta.cbTabela());
        consulta.cbTabela()->setCurrentIndex(0);
        consulta.cbOpcao()->setCurrentIndex(0);
        consulta.edValor()->setText(u("CALCA"));
        consulta.act_IrExecute();
        ASSERT_EQ(consulta.cdsItens().recordCount(), 1);
        EXPECT_EQ(consulta.statusBar()->panelText(0), u("1 de 1"));
        d.reject();
    });
    {
        ui::ScriptScope scope(s);
        ui::ModalRunner::exec(consulta);
    }
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
    EXPECT_EQ(LeIni(u("CONSULTA_ITENS"), u("EMPRESA")), u("0001"));
    EXPECT_EQ(LeIni(u("CONSULTA_ITENS"), u("TAB_PRECO")), u("00001"));
    EXPECT_EQ(LeIni(u("CONSULTA_ITENS"), u("OPCAO_PESQUISA")), u("1 - Descrição"));
    EXPECT_EQ(LeIni(u("CONSULTA_ITENS"), u("VALOR_PESQUISA")), u("CALCA"));
}

// Also the search by a whole code: the pattern (12 characters) is longer than the column (10).
TEST_F(ConsultaTest, ProdutoSemPrecoFicaComPrecoVazioEPadraoMaiorQueAColuna)
{
    TFConsulta consulta;
    GravaIni(u("CONSULTA_ITENS"), u("TAB_PRECO"), u("00001"));
    GravaIni(u("CONSULTA_ITENS"), u("OPCAO_PESQUISA"), u("2 - Código"));
    GravaIni(u("CONSULTA_ITENS"), u("VALOR_PESQUISA"), u("0000000004"));
    ui::ModalScript s;
    s.expect(u("FConsulta")).run([&](QDialog& d) {
        ASSERT_EQ(consulta.cdsItens().recordCount(), 1);
        EXPECT_TRUE(consulta.cdsItens().fieldByName(u("Preco_unitario")).isNull());
        consulta.Seleciona();
        EXPECT_EQ(consulta.Item_Selecionado, u("0000000004"));
        Q_UNUSED(d);
    });
    ui::ScriptScope scope(s);
    EXPECT_EQ(ui::ModalRunner::exec(consulta), QDialog::Accepted);
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
}

// --- size-by-colour grid ------------------------------------------------------------------------------

TEST_F(JanelasItemTest, GradeCarregaBloqueiaTamanhosEGrava)
{
    Parametros().UTILIZA_GRADE = u("S");
    linhaExistente(1, u("REF100"), u("02"), {2});
    m_dm->ibctbVEN_PedidoG().refresh();
    TfrmGradeItens grade;
    ui::ModalScript s;
    s.expect(u("frmGradeItens")).run([&](QDialog&) {
        grade.edtReferencia()->setText(u("REF100"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(grade.edtReferencia(), &enter);
        db::MemTable& t = grade.cdsGradeItens();
        ASSERT_EQ(t.recordCount(), 2);
        EXPECT_EQ(grade.edtPreco_Unitario()->text(), u("59,90"));
        // The footer sums the rows' calculated totals: the order's 2 of PRETO at 59,90 (it said 0,00).
        EXPECT_EQ(grade.gdGradeItens()->footerText(u("PRECO_TOTAL")), u("119,80"));
        QTableView* view = grade.gdGradeItens()->view();
        const int col1 = grade.gdGradeItens()->columnOf(u("QTD1"));
        const int col2 = grade.gdGradeItens()->columnOf(u("QTD2"));
        const int col5 = grade.gdGradeItens()->columnOf(u("QTD5"));
        EXPECT_TRUE(view->isColumnHidden(col5));
        // Row AZUL: size M sold out.
        EXPECT_TRUE(grade.tamanhoEditavel(1));
        EXPECT_FALSE(grade.tamanhoEditavel(2));
        EXPECT_FALSE(view->model()->flags(view->model()->index(0, col2)) & Qt::ItemIsEditable);
        EXPECT_TRUE(view->model()->flags(view->model()->index(0, col1)) & Qt::ItemIsEditable);
        view->model()->setData(view->model()->index(0, col1), 4, Qt::EditRole);
        t.next();
        // Row PRETO: M open, G inactive, GG not offered; the order's 2 shown.
        EXPECT_TRUE(grade.tamanhoEditavel(2));
        EXPECT_FALSE(grade.tamanhoEditavel(3));
        EXPECT_FALSE(grade.tamanhoEditavel(4));
        EXPECT_EQ(t.fieldByName(u("QTD1")).asInteger(), 2);
        t.edit();
        t.fieldByName(u("QTD1")).clear();
        t.post();
        grade.Btn_OkClick();
    });
    ui::ScriptScope scope(s);
    EXPECT_EQ(ui::ModalRunner::exec(grade), QDialog::Accepted);
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
    const auto r = linhas();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].cor, u("01"));
    EXPECT_EQ(r[0].qtd1, 4);
    EXPECT_EQ(r[0].item, 1);   // the order's only line was replaced
}

TEST_F(JanelasItemTest, GradeFalhaAoGravarMostraEFicaAberta)
{
    Parametros().UTILIZA_GRADE = u("S");
    exec(u("ALTER TABLE VEN_PEDIDOG ADD CONSTRAINT CK_TESTE_QTD2 CHECK (QTD1 IS NULL OR QTD1 < 90)"));
    m_dm->ibctbVEN_PedidoG().close();
    m_dm->ibctbVEN_PedidoG().open();
    linhaExistente(1, u("REF100"), u("02"), {2});
    m_dm->ibctbVEN_PedidoG().refresh();
    TfrmGradeItens grade;
    ui::ModalScript s;
    s.expect(u("frmGradeItens")).run([&](QDialog& d) {
        grade.edtReferencia()->setText(u("REF100"));
        grade.CarregaReferencia();
        db::MemTable& t = grade.cdsGradeItens();
        t.first();
        t.edit();
        t.fieldByName(u("QTD1")).setAsInteger(95);
        t.post();
        grade.Btn_OkClick();
        EXPECT_TRUE(d.isVisible());
        d.reject();
    });
    s.expect(u(""), u("Não foi possível incluir este item !")).press(u("&Ok"));
    ui::ScriptScope scope(s);
    EXPECT_EQ(ui::ModalRunner::exec(grade), QDialog::Rejected);
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
    const auto r = linhas();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].cor, u("02"));
    EXPECT_EQ(r[0].qtd1, 2);
}

TEST_F(JanelasItemTest, GradeReferenciaDesconhecidaEDaRegra)
{
    Parametros().UTILIZA_GRADE = u("S");
    TfrmGradeItens grade;
    ui::ModalScript s;
    s.expect(u("frmGradeItens")).run([&](QDialog& d) {
        grade.edtReferencia()->setText(u("REFP"));
        grade.CarregaReferencia();
        EXPECT_EQ(grade.cdsGradeItens().recordCount(), 0);
        Parametros().UtilizaRegraVenda = true;
        grade.edtReferencia()->setText(u("REF100"));
        grade.CarregaReferencia();
        ASSERT_EQ(grade.cdsGradeItens().recordCount(), 1);
        EXPECT_EQ(grade.cdsGradeItens().fieldByName(u("CODIGO_DA_COR_TECIDO")).asString(), u("02"));
        grade.edtReferencia()->setText(u("REFINAT"));
        grade.CarregaReferencia();
        EXPECT_EQ(grade.cdsGradeItens().recordCount(), 1);
        Parametros().UtilizaRegraVenda = false;
        d.reject();
    });
    s.expect(u(""), u("Item não encontrado !")).press(u("&Ok"));
    s.expect(u(""), u("Item não encontrado ou não pertence a regra !")).press(u("&Ok"));
    ui::ScriptScope scope(s);
    ui::ModalRunner::exec(grade);
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
}

} // namespace

namespace {

// Enter in the grid goes to the next size cell that takes a quantity, then to the next colour.
TEST_F(JanelasItemTest, EnterNaGradePulaTamanhosBloqueados)
{
    Parametros().UTILIZA_GRADE = u("S");
    TfrmGradeItens grade;
    ui::ModalScript s;
    s.expect(u("frmGradeItens")).run([&](QDialog& d) {
        grade.edtReferencia()->setText(u("REF100"));
        grade.CarregaReferencia();
        ui::DBGrid* g = grade.gdGradeItens();
        EXPECT_EQ(g->focusedFieldName(), u("QTD1"));
        QStringList visitados;
        for (int i = 0; i < 3; ++i) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(g->view(), &enter);
            visitados << g->focusedFieldName() + u("/") + grade.cdsGradeItens().fieldByName(u("CODIGO_DA_COR_TECIDO")).asString();
        }
        EXPECT_EQ(visitados, (QStringList{u("QTD3/01"), u("QTD4/01"), u("QTD1/02")}));
        d.reject();
    });
    ui::ScriptScope scope(s);
    ui::ModalRunner::exec(grade);
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
}

} // namespace

namespace {

// A negative unit discount is refused where it is typed and at OK, as the counter sale's item
// dialog refuses it: "UTILIZA_ALTERACAO_PRECO" "N", item 0000000002 (79,50), quantity 2. A value of
// -20,00 made 2 x 99,50 = 199,00 with taxes on it; a rate of -10 was stored as -10. After the
// refusal the editor holds what it held before (0) and OK stores 2 x 79,50 = 159,00.
TEST_F(JanelasItemTest, DescontoUnitarioNegativoRecusadoNoCampoENoOk)
{
    Parametros().UTILIZA_ALTERACAO_PRECO = u("N");
    struct Caso
    {
        const char* nome;
        bool taxa;            // the rate editor, else the value editor
        const char* texto;
        bool pelaSaida;       // left towards the next editor; else OK pressed from the editor
    } casos[] = {
        {"valor -20 saindo", false, "-20,00", true},
        {"valor -20 OK", false, "-20,00", false},
        {"taxa -10 saindo", true, "-10", true},
        {"taxa -10 OK", true, "-10", false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        TfrmItemG dialogo;
        db::Table& g = novaLinha();
        ui::ModalScript s;
        s.expect(u("frmItemG")).run([&](QDialog&) {
            digita(dialogo.Edt_Referencia(), u("0000000002"), dialogo.DBEdt_Descricao());
            digita(dialogo.cxEdt(), u("2"), dialogo.DBEdt_Descricao());
            ui::DBCalcEdit* editor = k.taxa ? dialogo.cxDBCalcTxDescto() : dialogo.cxDBCalcVrDescto();
            editor->window()->activateWindow();
            QApplication::processEvents();
            editor->setFocus();
            editor->selectAll();
            editor->insert(u(k.texto));
            if (k.pelaSaida) {
                dialogo.cxDBCalcVrTotal()->setFocus();
                QApplication::processEvents();
            } else {
                dialogo.Btn_OkClick();
            }
            EXPECT_TRUE(dialogo.isVisible());
            EXPECT_EQ(dialogo.focusWidget(), editor);
            EXPECT_EQ(g.fieldByName(u("VALOR_DESCONTO_UNITARIO")).asFloat(), 0.0);
            EXPECT_EQ(g.fieldByName(u("TAXA_DESCONTO_UNITARIO")).asFloat(), 0.0);
            EXPECT_EQ(g.fieldByName(u("PRECO_TOTAL")).asCurrency(), c("159.00"));
            dialogo.Btn_OkClick();
        });
        s.expect(u("Mensagens"), u("Desconto negativo não é permitido!")).press(u("&Ok"));
        {
            ui::ScriptScope scope(s);
            EXPECT_EQ(ui::ModalRunner::exec(dialogo), QDialog::Accepted);
        }
        EXPECT_FALSE(s.hasSteps()) << s.remainingSteps();
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
        EXPECT_EQ(g.fieldByName(u("PRECO_TOTAL")).asCurrency(), c("159.00"));
        EXPECT_EQ(g.fieldByName(u("VALOR_DO_ICMS")).asCurrency(), c("27.03"));   // 17 % of 159,00
        g.cancel();
    }
}

// A negative discount that reached the line by no editor is refused by OK's rule, the row
// untouched.
TEST_F(JanelasItemTest, OkRecusaDescontoNegativoSemMudarALinha)
{
    db::Table& g = novaLinha();
    g.fieldByName(u("CODIGO_DO_ITEM")).setAsString(u("0000000002"));
    g.fieldByName(u("DESCRICAO_DO_ITEM")).setAsString(u("CALCA MOLETOM"));
    g.fieldByName(u("QUANTIDADE")).setAsFloat(2);
    g.fieldByName(u("PRECO_UNITARIO")).setAsCurrency(c("79.50"));
    g.fieldByName(u("VALOR_DESCONTO_UNITARIO")).setAsCurrency(c("-20.00"));
    g.fieldByName(u("PRECO_TOTAL")).setAsCurrency(c("159.00"));
    const ResultadoOk r = ConfirmaItem(g, ContextoOk{});
    EXPECT_FALSE(r.aceito);
    EXPECT_TRUE(r.mensagem.startsWith(u("Desconto negativo não é permitido!")));
    EXPECT_EQ(r.foco, FocoOk::ValorDesconto);
    EXPECT_EQ(g.fieldByName(u("PRECO_TOTAL")).asCurrency(), c("159.00"));
    g.cancel();
}

// The dialog and the order's grid show what the line holds: a rate of 7 on 79,50 is a unit
// discount of 5,565 (the line takes 5,56 off each unit); a quantity of 2,345 shows three places.
TEST_F(JanelasItemTest, DescontoUnitarioEQuantidadeComAsCasasGuardadas)
{
    TfrmItemG dialogo;
    db::Table& g = novaLinha();
    ui::ModalScript s;
    s.expect(u("frmItemG")).run([&](QDialog&) {
        digita(dialogo.Edt_Referencia(), u("0000000002"), dialogo.DBEdt_Descricao());
        digita(dialogo.cxEdt(), u("2"), dialogo.DBEdt_Descricao());
        digita(dialogo.cxDBCalcTxDescto(), u("7"), dialogo.Btn_Ok());
        EXPECT_EQ(g.fieldByName(u("VALOR_DESCONTO_UNITARIO")).asFloat(), 5.565);
        EXPECT_EQ(dialogo.cxDBCalcVrDescto()->text(), u("5,565"));
        EXPECT_EQ(dialogo.cxDBCalcTxDescto()->text(), u("7,00"));
        EXPECT_EQ(g.fieldByName(u("PRECO_TOTAL")).asCurrency(), c("147.88"));   // (79,50 - 5,56) x 2
        dialogo.reject();
    });
    ui::ScriptScope scope(s);
    ui::ModalRunner::exec(dialogo);
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
    const db::Field& q = g.fieldByName(u("QUANTIDADE"));
    EXPECT_EQ(db::DataSetModel::displayText(q, 2.345), u("2,345"));
    EXPECT_EQ(db::DataSetModel::displayText(q, 2.0), u("2,000"));
    const db::Field& d = g.fieldByName(u("VALOR_DESCONTO_UNITARIO"));
    EXPECT_EQ(db::DataSetModel::displayText(d, 5.565), u("5,565"));
    EXPECT_EQ(db::DataSetModel::displayText(d, 8.05), u("8,05"));
    EXPECT_EQ(db::DataSetModel::displayText(d, 1.2345), u("1,2345"));
    if (g.isEditing()) {
        g.cancel();
    }
}

} // namespace

namespace {

// The line's editors take the places the columns keep: a fourth decimal of the quantity and a
// fifth of the unit discount or its rate are not taken. Item 0000000002 (79,50), quantity 2
// where not typed. 2,3456 used to be stored whole (2,346 shown, 186,47 for 2,345 x 79,50 =
// 186,42); 5,56555 went in rounded to 5,5656; a rate of 7,12345 was stored with five places.
TEST_F(JanelasItemTest, EditoresDaLinhaTomamAsCasasDaColuna)
{
    struct Caso
    {
        const char* coluna;     // the editor's column
        const char* texto;
        double guardado;        // the column afterwards
        const char* mostrado;   // the editor afterwards
        const char* total;      // PRECO_TOTAL
    } casos[] = {
        {"QUANTIDADE", "2,3456", 2.345, "2,345", "186.42"},                      // 2,345 x 79,50 = 186,4275
        {"VALOR_DESCONTO_UNITARIO", "5,56555", 5.5655, "5,5655", "147.88"},      // (79,50 - 5,56) x 2
        {"TAXA_DESCONTO_UNITARIO", "7,12345", 7.1234, "7,1234", "147.68"},       // 5,6631: (79,50 - 5,66) x 2
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.coluna);
        TfrmItemG dialogo;
        db::Table& g = novaLinha();
        ui::ModalScript s;
        s.expect(u("frmItemG")).run([&](QDialog&) {
            digita(dialogo.Edt_Referencia(), u("0000000002"), dialogo.DBEdt_Descricao());
            const QString coluna = u(k.coluna);
            if (coluna != u("QUANTIDADE")) {
                digita(dialogo.cxEdt(), u("2"), dialogo.DBEdt_Descricao());
            }
            ui::DBCalcEdit* editor = coluna == u("QUANTIDADE")           ? dialogo.cxEdt()
                                     : coluna == u("TAXA_DESCONTO_UNITARIO") ? dialogo.cxDBCalcTxDescto()
                                                                            : dialogo.cxDBCalcVrDescto();
            // Typed key by key: a digit the editor does not take is dropped.
            editor->window()->activateWindow();
            QApplication::processEvents();
            editor->setFocus();
            editor->selectAll();
            QTest::keyClicks(editor, u(k.texto));
            dialogo.DBEdt_Descricao()->setFocus();
            QApplication::processEvents();
            EXPECT_NEAR(g.fieldByName(coluna).asFloat(), k.guardado, 1e-9);
            EXPECT_EQ(editor->text(), u(k.mostrado));
            EXPECT_EQ(g.fieldByName(u("PRECO_TOTAL")).asCurrency(), c(k.total));
            dialogo.reject();
        });
        ui::ScriptScope scope(s);
        ui::ModalRunner::exec(dialogo);
        EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(u("; ")).toStdString();
        if (g.isEditing()) {
            g.cancel();
        }
    }
}

} // namespace
