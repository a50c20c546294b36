#include "QuintorFixture.h"

#include "platform/db/FbConnection.h"
#include "platform/db/Query.h"
#include "platform/ui/StatusPanelBar.h"
#include "quintor/core/TDados.h"
#include "quintor/core/U_CPR001.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <stdexcept>

using namespace quintortest;
using namespace quintor;

namespace {

QDialog* dialogo(const QString& nome)
{
    auto* d = new QDialog;
    d->setObjectName(nome);
    return d;
}

// form > tab widget > page > group box "gbParcelas" > (table "grdParcelas", line edit "edtValor")
struct FormComAbas
{
    QWidget form;
    QGroupBox* grupo = nullptr;
    QTableView* grade = nullptr;
    QLineEdit* valor = nullptr;

    FormComAbas()
    {
        form.setObjectName(QStringLiteral("frmFechamento"));
        auto* abas = new QTabWidget(&form);
        auto* pagina = new QWidget;
        pagina->setObjectName(QStringLiteral("tsParcelas"));
        abas->addTab(pagina, QStringLiteral("Parcelas"));
        grupo = new QGroupBox(pagina);
        grupo->setObjectName(QStringLiteral("gbParcelas"));
        grade = new QTableView(grupo);
        grade->setObjectName(QStringLiteral("grdParcelas"));
        valor = new QLineEdit(grupo);
        valor->setObjectName(QStringLiteral("edtValor"));
        auto* layout = new QVBoxLayout(grupo);
        layout->addWidget(grade);
        layout->addWidget(valor);
        (new QVBoxLayout(pagina))->addWidget(grupo);
        (new QVBoxLayout(&form))->addWidget(abas);
        form.show();
        QApplication::setActiveWindow(&form);
    }
};

} // namespace

TEST_F(QuintorTest, MostraFormModalLiberaOFormEMostraAsExcecoes)
{
    QPointer<QDialog> criado;
    ui::ModalScript s;
    s.expect(QStringLiteral("frmTeste")).run([](QDialog& d) { d.accept(); });
    s.expect(QStringLiteral("Mensagens"), QStringLiteral("Tabela em uso")).press(QStringLiteral("&Ok"));
    ui::ScriptScope scope(s);
    EXPECT_EQ(MostraFormModal([&criado]() { return criado = dialogo(QStringLiteral("frmTeste")); }), QDialog::Accepted);
    EXPECT_TRUE(criado.isNull());
    EXPECT_EQ(MostraFormModal([]() -> QDialog* { throw std::runtime_error("Tabela em uso"); }), 0);
    // An exception without text shows nothing.
    EXPECT_EQ(MostraFormModal([]() -> QDialog* { throw std::runtime_error(""); }), 0);
    EXPECT_FALSE(s.hasSteps());
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(QuintorTest, PesquisaModalDevolveAPrimeiraColunaDaLinhaAtual)
{
    inicia();
    dadosBasicos();
    db::Query consulta(TDados::conexao());
    consulta.setSql(QStringLiteral("SELECT CODIGO_DA_EMPRESA, NOME_FANTASIA_EMPRESA FROM CAD_EMPRESAS ORDER BY CODIGO_DA_EMPRESA"));
    consulta.open();
    ui::ModalScript s;
    s.expect(QStringLiteral("frmPesquisa")).run([&consulta](QDialog& d) {
        consulta.next();
        d.accept();
    });
    s.expect(QStringLiteral("frmPesquisa")).run([](QDialog& d) { d.reject(); });
    ui::ScriptScope scope(s);
    EXPECT_EQ(PesquisaModal([]() { return dialogo(QStringLiteral("frmPesquisa")); }, consulta), QStringLiteral("0002"));
    EXPECT_EQ(PesquisaModal([]() { return dialogo(QStringLiteral("frmPesquisa")); }, consulta), QString());
    EXPECT_FALSE(s.hasSteps());
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
}

TEST(QuintorFormularios, ProcuraPaiControleAtivoETemFoco)
{
    FormComAbas f;
    f.grade->setFocus();
    ASSERT_EQ(f.form.focusWidget(), f.grade);

    const struct
    {
        const char* nome;
        bool esperado;
    } casos[] = {
        {"grdParcelas", true}, {"GRDPARCELAS", true}, {"QTableView", true}, {"qabstractitemview", true},
        {"gbParcelas", true},  {"QGroupBox", true},   {"tsParcelas", false}, {"QTabWidget", false},
        {"edtValor", false},   {"frmFechamento", false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(TemFoco(&f.form, QString::fromLatin1(c.nome)), c.esperado) << c.nome;
    }

    QWidget* controle = f.valor;
    EXPECT_TRUE(ProcuraPaiDaClasse(controle, "QGroupBox"));
    EXPECT_EQ(controle, f.grupo);
    controle = f.valor;
    EXPECT_FALSE(ProcuraPaiDaClasse(controle, "QTableView"));
    EXPECT_EQ(controle, f.valor);

    EXPECT_EQ(ControleAtivoDaClasse(&f.form, "QTableView"), f.grade);
    EXPECT_EQ(ControleAtivoDaClasse(&f.form, "QGroupBox"), f.grupo);
    EXPECT_EQ(ControleAtivoDaClasse(&f.form, "QLineEdit"), nullptr);
    EXPECT_EQ(ControleAtivoDaClasse(nullptr, "QWidget"), nullptr);
}

TEST(QuintorFormularios, EnterEEscNavegamEHabilitaEdicaoEDica)
{
    QWidget form;
    auto* primeiro = new QLineEdit(&form);
    auto* segundo = new QLineEdit(&form);
    auto* gravar = new QPushButton(QStringLiteral("&Gravar"), &form);
    auto* status = new ui::StatusPanelBar(&form);
    status->addPanel();
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(primeiro);
    layout->addWidget(segundo);
    layout->addWidget(gravar);
    layout->addWidget(status);
    form.show();
    QApplication::setActiveWindow(&form);
    primeiro->setFocus();

    const QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    const QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    const QKeyEvent letra(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_TRUE(NavegaEnterEsc(&form, enter));
    EXPECT_EQ(form.focusWidget(), segundo);
    EXPECT_TRUE(NavegaEnterEsc(&form, esc));
    EXPECT_EQ(form.focusWidget(), primeiro);
    EXPECT_FALSE(NavegaEnterEsc(&form, letra));
    EXPECT_EQ(form.focusWidget(), primeiro);

    HabilitaEdicao(&form, false);
    EXPECT_FALSE(gravar->isEnabled());
    HabilitaEdicao(&form, true);
    EXPECT_TRUE(gravar->isEnabled());

    MostraDicaCampo(gravar);
    EXPECT_EQ(status->panelText(0), QStringLiteral("  Confirma Gravar"));
}

TEST(QuintorFormularios, SelecionaPastaLembraAUltimaEscolha)
{
    testsupport::TempDir raiz;
    const QString a = raiz.file(QStringLiteral("a"));
    const QString b = raiz.file(QStringLiteral("b"));
    QDir().mkpath(a);
    QDir().mkpath(b);
    QStringList abertaEm;
    bool novaPastaVisivel = true;
    ui::ModalScript s;
    s.expect(QStringLiteral("SelecionaPasta")).run([&](QDialog& d) {
        auto& fd = static_cast<QFileDialog&>(d);
        abertaEm.append(fd.directory().absolutePath());
        EXPECT_EQ(fd.windowTitle(), QStringLiteral("Pasta de sincronia"));
        EXPECT_EQ(fd.fileMode(), QFileDialog::Directory);
        if (auto* botao = fd.findChild<QWidget*>(QStringLiteral("newFolderButton"))) {
            novaPastaVisivel = !botao->isHidden();
        }
        fd.setDirectory(b);
        d.accept();
    });
    s.expect(QStringLiteral("SelecionaPasta")).run([&](QDialog& d) {
        abertaEm.append(static_cast<QFileDialog&>(d).directory().absolutePath());
        d.reject();
    });
    ui::ScriptScope scope(s);
    EXPECT_EQ(SelecionaPasta(QStringLiteral("Pasta de sincronia"), a, false), b);
    EXPECT_FALSE(novaPastaVisivel);
    // No initial folder: it opens on the last choice; cancelled: "".
    EXPECT_EQ(SelecionaPasta(QStringLiteral("Pasta"), QString(), true), QString());
    EXPECT_EQ(abertaEm, (QStringList{a, b}));
    EXPECT_FALSE(s.hasSteps());
    EXPECT_TRUE(s.errors().isEmpty()) << s.errors().join(QLatin1Char('\n')).toStdString();
}

TEST(QuintorFormularios, EscolheTextoEValorEmCentavos)
{
    EXPECT_EQ(EscolheTexto(true, QStringLiteral("Sim"), QStringLiteral("Não")), QStringLiteral("Sim"));
    EXPECT_EQ(EscolheTexto(false, QStringLiteral("Sim"), QStringLiteral("Não")), QStringLiteral("Não"));
    const struct
    {
        int tamanho;
        double valor;
        const char* esperado;
    } casos[] = {
        {10, 12.34, "0000001234"}, {6, 12.345, "001234"}, {6, 12.355, "001236"}, {4, -1.5, "-0150"},
        {2, 123.45, "12345"},      {3, 0, "000"},         {1, 0.004, "0"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FormataValorCentavos(c.tamanho, c.valor), QString::fromLatin1(c.esperado)) << c.valor;
    }
}
