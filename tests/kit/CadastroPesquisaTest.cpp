#include "PerfisDeTeste.h"

#include "kit/GatewayCadastro.h"
#include "kit/Programa.h"
#include "kit/ULocaliza.h"
#include "kit/UPesquisaModelo.h"
#include "kit/UfrmModelo.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/os/BeepRecorder.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBTextEdit.h"
#include "platform/ui/MainWindowShell.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/StatusPanelBar.h"
#include "support/DuasBases.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

struct Cliente
{
    const char* codigo;
    const char* razao;
    const char* cidade;
};
const Cliente clientes[] = {
    {"0001", "ABACATE COMERCIO", "SAO PAULO"}, {"0002", "ABC MATERIAIS", "CAMPINAS"},
    {"0003", "BETA LTDA", "SAO PAULO"},        {"0004", "D'ANGELO PECAS", "SANTOS"},
    {"0005", "JOÃO DA SILVA", "SAO PAULO"},    {"0006", "ZULU ATACADO", "CAMPINAS"},
};

// The general query of the searches and the direct gateway, on one engine.
class Gateway final : public kit::GatewayCadastro
{
public:
    explicit Gateway(db::Connection& conexao) : consulta(conexao) {}
    bool lockRecord(db::DataSet& tabela, kit::OperacaoCadastro operacao, bool mensagens) override
    {
        ++chamadas;
        kit::defineGatewayCadastro(nullptr);
        const bool ok = kit::gatewayCadastro().lockRecord(tabela, operacao, mensagens);
        kit::defineGatewayCadastro(this);
        return ok;
    }
    db::Query* consultaGeral() override { return &consulta; }
    db::Query consulta;
    int chamadas = 0;
};

class CadastroPesquisa : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        try {
            base = testsupport::criaBase(GetParam());
            base->criaTabela(QStringLiteral("Destinat"),
                             {{QStringLiteral("Codigo"), 4}, {QStringLiteral("Razao Social"), 40}, {QStringLiteral("Cidade"), 30}});
            for (const Cliente& c : clientes) {
                insere(c);
            }
        } catch (const db::DbError& e) {
            FAIL() << "DbError: " << e.message().toStdString() << "\nSQL: " << e.sql().toStdString();
        }
        kit::PerfilPrograma perfil = kittest::perfilPadrao();
        perfil.cadastroComTitulo = !GetParam();
        perfil.pesquisaComEdit = !GetParam();
        perfil.pesquisaColunaEntreAspas = !GetParam();
        kit::definePerfil(perfil);
        gateway = std::make_unique<Gateway>(base->conexao());
        kit::defineGatewayCadastro(gateway.get());
        ui::ModalRunner::clearRecords();
    }
    void TearDown() override
    {
        kit::defineGatewayCadastro(nullptr);
        kit::definePerfil(kittest::perfilPadrao());
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
        EXPECT_FALSE(script.hasSteps()) << "steps left over";
    }

    void insere(const Cliente& c)
    {
        base->conexao().execute(QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (:c, :r, :d)")
                                    .arg(tabelaSql(), col("Codigo"), col("Razao Social"), col("Cidade")),
                                {{QStringLiteral("c"), QString::fromUtf8(c.codigo)},
                                 {QStringLiteral("r"), QString::fromUtf8(c.razao)},
                                 {QStringLiteral("d"), QString::fromUtf8(c.cidade)}});
    }
    QString col(const char* nome) const { return base->colunaSql(QString::fromUtf8(nome)); }
    QString tabelaSql() const
    {
        return base->ehFirebird() ? base->tabela(QStringLiteral("Destinat"))
                                  : QLatin1Char('"') + base->tabela(QStringLiteral("Destinat")) + QLatin1Char('"');
    }
    int contaLinhas()
    {
        db::Query q(base->conexao(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabelaSql()));
        q.open();
        return q.field(0).value().toInt();
    }

    // The heir's texts of a client search over the test table; with `cidade`, the rows of that
    // city only (a parameter of the heir).
    void configura(kit::TfrmPesquisaModelo& form, const QString& cidade = QString())
    {
        const QString colunas = QStringLiteral("SELECT D.%1, D.%2, D.%3 FROM %4 D ")
                                    .arg(col("Codigo"), col("Razao Social"), col("Cidade"), tabelaSql());
        const QString filtro = cidade.isEmpty() ? QString() : QStringLiteral("(D.%1 = :pCidade) AND ").arg(col("Cidade"));
        const QString ordem = QStringLiteral("ORDER BY D.%1").arg(col("Razao Social"));
        form.SetTitulo(QStringLiteral("Clientes"));
        form.SetCmdTodos(colunas + (cidade.isEmpty() ? QString() : QStringLiteral("WHERE ") + filtro.chopped(5) + QLatin1Char(' ')) + ordem);
        form.SetCmdSelect(colunas);
        form.SetCmdWhere(QStringLiteral("WHERE ") + filtro + (base->ehFirebird() ? QStringLiteral("(UPPER(D.") : QStringLiteral("(Upper(D.\"")));
        form.SetCmdOrderBy(ordem);
        form.SetCampoPadrao(base->coluna(QStringLiteral("Razao Social")));
        form.SetTituloCampoPadrao(QStringLiteral("Razão Social"));
        if (!cidade.isEmpty()) {
            form.SetParametros({{QStringLiteral("pCidade"), cidade}});
        }
    }
    QStringList codigos(db::DataSet& ds)
    {
        QStringList lista;
        ds.first();
        while (!ds.eof()) {
            lista << ds.field(0).value().toString();
            ds.next();
        }
        ds.first();
        return lista;
    }

    std::unique_ptr<testsupport::Base> base;
    std::unique_ptr<Gateway> gateway;
    ui::ModalScript script;
    os::BeepRecorder tons;
};

} // namespace

// --- search ------------------------------------------------------------------------------------

TEST_P(CadastroPesquisa, PrefixSearchCases)
{
    struct Caso
    {
        const char* descricao;
        const char* coluna;   // "" keeps the default column
        const char* valor;
        QStringList esperados;
    };
    const Caso casos[] = {
        {"a and b on the default column", "", "ab", {"0001", "0002"}},
        {"apostrophe is only looked for", "", "d'a", {"0004"}},
        {"accented prefix in lower case", "", "joão", {"0005"}},
        {"nothing found", "", "x", {}},
        {"another column focused", "Cidade", "camp", {"0002", "0006"}},
        {"quote of a statement is plain text", "", "' OR 1=1 --", {}},
        {"a typed % is a wildcard at the start", "", "%silva", {"0005"}},
        {"a typed _ stands for one letter", "", "a_c", {"0002"}},
    };
    for (const Caso& caso : casos) {
        kit::TfrmPesquisaModelo form;
        configura(form);
        form.show();
        db::Query& q = gateway->consulta;
        ASSERT_EQ(q.recordCount(), 6) << caso.descricao;
        if (*caso.coluna) {
            form.cxGrid->setFocusedField(base->coluna(QString::fromUtf8(caso.coluna)));
        }
        form.Localiza()->SetVrPesquisa(QString::fromUtf8(caso.valor));
        ASSERT_NO_THROW(form.Localiza()->Localiza()) << caso.descricao;
        EXPECT_EQ(codigos(q), caso.esperados) << caso.descricao;
        EXPECT_EQ(q.param(QStringLiteral("pVrPesquisa")).toString(), QString::fromUtf8(caso.valor).toUpper() + u'%')
            << caso.descricao;
    }
}

TEST_P(CadastroPesquisa, DefaultColumnAndTheStatementAsWritten)
{
    kit::TfrmPesquisaModelo form;
    configura(form);
    form.show();
    kit::TLocaliza& loc = *form.Localiza();
    loc.SetVrPesquisa(QStringLiteral("ab"));
    ASSERT_TRUE(loc.Localiza());
    EXPECT_EQ(loc.Campo(), base->coluna(QStringLiteral("Razao Social")));
    EXPECT_EQ(loc.TituloCampo(), QStringLiteral("Razão Social"));
    // Firebird's indexes serve a bound prefix only through STARTING WITH: the pattern's fixed
    // start is asked for too, bound on its own.
    const QString esperado = base->ehFirebird()
        ? QStringLiteral("WHERE (UPPER(D.RAZAO_SOCIAL) Like :pVrPesquisa) and (UPPER(D.RAZAO_SOCIAL) Starting With "
                         ":pPrefixoPesquisa) ORDER BY D.RAZAO_SOCIAL")
        : QStringLiteral("WHERE (Upper(D.\"Razao Social\") Like :pVrPesquisa) ORDER BY D.\"Razao Social\"");
    EXPECT_TRUE(gateway->consulta.sql().endsWith(esperado)) << gateway->consulta.sql().toStdString();
    EXPECT_EQ(gateway->consulta.param(QStringLiteral("pVrPesquisa")).toString(), QStringLiteral("AB%"));
    if (base->ehFirebird()) {
        EXPECT_EQ(gateway->consulta.param(QStringLiteral("pPrefixoPesquisa")).toString(), QStringLiteral("AB"));
    }
}

TEST_P(CadastroPesquisa, EmptyValueKeepsTheRowsOnScreen)
{
    kit::TfrmPesquisaModelo form;
    configura(form);
    form.show();
    kit::TLocaliza& loc = *form.Localiza();
    loc.SetVrPesquisa(QStringLiteral("ab"));
    loc.Localiza();
    const QString sql = gateway->consulta.sql();
    loc.SetVrPesquisa(QString());
    EXPECT_FALSE(loc.Localiza());
    EXPECT_EQ(gateway->consulta.sql(), sql);
    EXPECT_EQ(codigos(gateway->consulta), (QStringList{"0001", "0002"}));
}

TEST_P(CadastroPesquisa, HeirsParameterIsBoundToBothStatements)
{
    kit::TfrmPesquisaModelo form;
    configura(form, QStringLiteral("SAO PAULO"));
    form.show();
    EXPECT_EQ(codigos(gateway->consulta), (QStringList{"0001", "0003", "0005"}));
    form.Localiza()->SetVrPesquisa(QStringLiteral("b"));
    form.Localiza()->Localiza();
    EXPECT_EQ(codigos(gateway->consulta), (QStringList{"0003"}));
}

TEST_P(CadastroPesquisa, UnknownColumnIsRefusedAndTheQueryKept)
{
    kit::TfrmPesquisaModelo form;
    configura(form);
    form.show();
    const QString sql = gateway->consulta.sql();
    form.Localiza()->SetCampo(QStringLiteral("Codigo\") = '' OR (1"));
    form.Localiza()->SetVrPesquisa(QStringLiteral("a"));
    EXPECT_THROW(form.Localiza()->Localiza(), db::DbError);
    EXPECT_EQ(gateway->consulta.sql(), sql);
    EXPECT_EQ(gateway->consulta.recordCount(), 6);
}

TEST_P(CadastroPesquisa, EnterOnAnEmptyResultKeepsTheWindowEscCancels)
{
    ui::ScriptScope scope(script);
    QString escolhido;
    script.expect(QStringLiteral("frmPesquisaModelo")).run([&](QDialog& d) {
        auto& form = static_cast<kit::TfrmPesquisaModelo&>(d);
        form.Localiza()->SetVrPesquisa(QStringLiteral("XYZ"));
        form.Localiza()->Localiza();
        QTest::keyClick(form.cxGrid->view(), Qt::Key_Return);
        EXPECT_TRUE(form.isVisible()) << "Enter on an empty result";
        form.act_CtrlTExecute();
        QTest::keyClick(form.cxGrid->view(), Qt::Key_Escape);
    });
    kit::TfrmPesquisaModelo form;
    configura(form);
    EXPECT_EQ(ui::ModalRunner::exec(form), int(QDialog::Rejected));
}

TEST_P(CadastroPesquisa, EnterPicksTheCurrentRow)
{
    ui::ScriptScope scope(script);
    script.expect(QStringLiteral("frmPesquisaModelo")).run([&](QDialog& d) {
        auto& form = static_cast<kit::TfrmPesquisaModelo&>(d);
        if (form.Edit != nullptr) {
            form.Edit->setFocus();
            QTest::keyClicks(form.Edit, "bet");
            EXPECT_EQ(form.barraStatus->panelText(form.painelPosicao()), QStringLiteral("1 de 1"));
            EXPECT_EQ(form.barraStatus->panelText(form.painelTitulo()), QStringLiteral("Razão Social"));
            QTest::keyClick(form.Edit, Qt::Key_Return);
        } else {
            form.Localiza()->SetVrPesquisa(QStringLiteral("bet"));
            form.Localiza()->Localiza();
        }
        QTest::keyClick(form.cxGrid->view(), Qt::Key_Return);
    });
    kit::TfrmPesquisaModelo form;
    configura(form);
    EXPECT_EQ(ui::ModalRunner::exec(form), int(QDialog::Accepted));
    EXPECT_EQ(gateway->consulta.field(0).value().toString(), QStringLiteral("0003"));
}

// --- registration form -------------------------------------------------------------------------

namespace {
class Cadastro : public kit::TfrmModelo
{
public:
    Cadastro(db::Table& tabela, const QString& campoNome)
    {
        tabela.open();
        auto* layout = new QVBoxLayout(cxtsDados);
        edCodigo = new ui::DBTextEdit(cxtsDados);
        edCodigo->setDataField(&tabela, tabela.field(0).fieldName());
        edNome = new ui::DBTextEdit(cxtsDados);
        edNome->setDataField(&tabela, campoNome);
        layout->addWidget(edCodigo);
        layout->addWidget(edNome);
        SetCadastro(&tabela);
        SetTitulo(QStringLiteral("Cadastro de Teste"));
    }
    ui::DBTextEdit* edCodigo;
    ui::DBTextEdit* edNome;
};

QStringList habilitadas(const kit::TfrmModelo& form)
{
    QStringList nomes;
    for (QAction* a : form.alMenu->actions()) {
        if (a->isEnabled()) {
            nomes << a->objectName();
        }
    }
    return nomes;
}
} // namespace

TEST_P(CadastroPesquisa, StatesActionsAndReadOnlyOutsideEdit)
{
    db::Table tabela(base->conexao(), base->tabela(QStringLiteral("Destinat")));
    Cadastro form(tabela, base->coluna(QStringLiteral("Razao Social")));
    form.show();
    const QStringList navegando{"actNovo", "actAlterar", "actExcluir", "actAtualizar", "actLocalizar", "actModoVisao", "actFechar"};
    EXPECT_EQ(habilitadas(form), navegando);
    EXPECT_TRUE(form.edNome->isReadOnly());
    EXPECT_EQ(form.posicao(), QStringLiteral("Registro 1 de 6"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Cadastro de Teste"));

    form.acao(QStringLiteral("actAlterar"))->trigger();
    EXPECT_EQ(tabela.state(), db::DataSetState::Edit);
    EXPECT_EQ(habilitadas(form), (QStringList{"actGravar", "actDesfazer"}));
    EXPECT_FALSE(form.edNome->isReadOnly());
    EXPECT_EQ(gateway->chamadas, 1);

    form.acao(QStringLiteral("actDesfazer"))->trigger();
    EXPECT_EQ(tabela.state(), db::DataSetState::Browse);
    EXPECT_EQ(habilitadas(form), navegando);
    EXPECT_EQ(form.cxPageControl->currentIndex(), 0);

    form.acao(QStringLiteral("actModoVisao"))->trigger();
    EXPECT_EQ(form.cxPageControl->currentIndex(), 1);
    EXPECT_EQ(form.acao(QStringLiteral("actModoVisao"))->text(), QStringLiteral("Lista"));
    form.acao(QStringLiteral("actModoVisao"))->trigger();
    EXPECT_EQ(form.acao(QStringLiteral("actModoVisao"))->text(), QStringLiteral("Ficha"));
}

// Two registrations open as child windows of a main window: Tab and Shift+Tab keep the keyboard
// in the one that has it, on the list while browsing and round the card's two fields while
// editing (the hidden page tabs never take it, nor the child window's frame).
TEST_P(CadastroPesquisa, TabStaysInTheRegistrationAmongItsControls)
{
    db::Table tabela(base->conexao(), base->tabela(QStringLiteral("Destinat")));
    db::Table outra(base->conexao(), base->tabela(QStringLiteral("Destinat")));
    ui::MainWindowShell shell;
    shell.resize(1000, 700);
    shell.show();
    QApplication::setActiveWindow(&shell);
    auto* form = new Cadastro(tabela, base->coluna(QStringLiteral("Razao Social")));
    shell.addChild(form);
    shell.addChild(new Cadastro(outra, base->coluna(QStringLiteral("Razao Social"))));
    const auto anda = [&](int vezes) {
        QSet<QWidget*> vistos;
        shell.showChild(form);
        for (const bool volta : {false, true}) {
            for (int i = 0; i < vezes; ++i) {
                QWidget* foco = QApplication::focusWidget();
                EXPECT_TRUE(foco != nullptr && form->isAncestorOf(foco));
                if (foco == nullptr) {
                    return vistos;
                }
                QTest::keyClick(foco, volta ? Qt::Key_Backtab : Qt::Key_Tab, volta ? Qt::ShiftModifier : Qt::NoModifier);
                foco = QApplication::focusWidget();
                EXPECT_TRUE(foco != nullptr && form->isAncestorOf(foco) && foco->isVisible())
                    << (volta ? "Shift+Tab " : "Tab ") << i + 1 << " gave the keyboard to "
                    << (foco ? foco->metaObject()->className() : "nothing");
                vistos << foco;
            }
        }
        return vistos;
    };
    const QSet<QWidget*> lista = anda(4);
    EXPECT_TRUE(lista.contains(form->cxGrid->view()));
    form->acao(QStringLiteral("actModoVisao"))->trigger();
    form->acao(QStringLiteral("actAlterar"))->trigger();
    ASSERT_EQ(form->cxPageControl->currentIndex(), 1);
    form->edCodigo->setFocus();
    EXPECT_EQ(anda(4), (QSet<QWidget*>{form->edCodigo->focusProxy() ? form->edCodigo->focusProxy() : form->edCodigo,
                                       form->edNome->focusProxy() ? form->edNome->focusProxy() : form->edNome}));
    form->acao(QStringLiteral("actDesfazer"))->trigger();
}

TEST_P(CadastroPesquisa, GravarWithTheCursorInAnEditorStoresWhatWasTyped)
{
    db::Table tabela(base->conexao(), base->tabela(QStringLiteral("Destinat")));
    Cadastro form(tabela, base->coluna(QStringLiteral("Razao Social")));
    form.show();
    QApplication::setActiveWindow(&form);
    form.acao(QStringLiteral("actNovo"))->trigger();
    EXPECT_EQ(tabela.state(), db::DataSetState::Insert);
    EXPECT_EQ(form.cxPageControl->currentIndex(), 1);
    form.edCodigo->setFocus();
    QTest::keyClicks(form.edCodigo, "0007");
    form.edNome->setFocus();
    QTest::keyClicks(form.edNome, "OMEGA LTDA");
    ASSERT_TRUE(form.edNome->hasFocus());
    form.acao(QStringLiteral("actGravar"))->trigger();
    EXPECT_EQ(tabela.state(), db::DataSetState::Browse);
    EXPECT_EQ(contaLinhas(), 7);
    db::Query q(base->conexao(), QStringLiteral("SELECT %1 FROM %2 WHERE %3 = '0007'")
                                     .arg(col("Razao Social"), tabelaSql(), col("Codigo")));
    q.open();
    EXPECT_EQ(q.field(0).value().toString(), QStringLiteral("OMEGA LTDA"));
}

TEST_P(CadastroPesquisa, CloseRefusedWhileEditing)
{
    db::Table tabela(base->conexao(), base->tabela(QStringLiteral("Destinat")));
    Cadastro form(tabela, base->coluna(QStringLiteral("Razao Social")));
    form.show();
    ui::ScriptScope scope(script);
    script.expect("Mensagens", "Você precisa salvar ou desfazer alterações antes de Sair !").press("&Ok");
    form.acao(QStringLiteral("actNovo"))->trigger();
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(tabela.isActive());
    form.acao(QStringLiteral("actDesfazer"))->trigger();
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(tabela.isActive()) << "the close closes the window's data sets";
}

TEST_P(CadastroPesquisa, ExcluirAnsweredNaoChangesNothingSimDeletes)
{
    db::Table tabela(base->conexao(), base->tabela(QStringLiteral("Destinat")));
    Cadastro form(tabela, base->coluna(QStringLiteral("Razao Social")));
    form.show();
    ui::ScriptScope scope(script);
    script.expect("Mensagens", "Deseja excluir o registro?").press("&Não");
    form.acao(QStringLiteral("actExcluir"))->trigger();
    EXPECT_EQ(contaLinhas(), 6);
    EXPECT_EQ(gateway->chamadas, 0);
    script.expect("Mensagens", "Deseja excluir o registro?").press("&Sim");
    form.acao(QStringLiteral("actExcluir"))->trigger();
    EXPECT_EQ(contaLinhas(), 5);
    EXPECT_EQ(gateway->chamadas, 1);
}

// A register larger than what the first screen reads: the rows are shown at once and the total,
// a statement of its own, follows once they are drawn.
TEST_P(CadastroPesquisa, PositionOfALargeRegisterCountsOnceTheRowsAreDrawn)
{
    for (int i = 0; i < 200; ++i) {
        const QByteArray codigo = QByteArray::number(1000 + i);
        const QByteArray razao = "ZETA " + QByteArray::number(i);
        insere({codigo.constData(), razao.constData(), "SANTOS"});
    }
    kit::TfrmPesquisaModelo form;
    configura(form);
    form.show();
    const auto posicao = [&form] { return form.barraStatus->panelText(form.painelPosicao()); };
    EXPECT_EQ(posicao(), QStringLiteral("1 de ..."));
    EXPECT_TRUE(QTest::qWaitFor([&] { return posicao() == QStringLiteral("1 de 206"); }, 5000)) << posicao().toStdString();
    form.Localiza()->SetVrPesquisa(QStringLiteral("ab"));
    form.Localiza()->Localiza();
    EXPECT_TRUE(QTest::qWaitFor([&] { return posicao() == QStringLiteral("1 de 2"); }, 5000)) << posicao().toStdString();
}

TEST_P(CadastroPesquisa, EmptyTableShowsRegistroZeroDeZero)
{
    base->conexao().execute(QStringLiteral("DELETE FROM %1").arg(tabelaSql()));
    db::Table tabela(base->conexao(), base->tabela(QStringLiteral("Destinat")));
    Cadastro form(tabela, base->coluna(QStringLiteral("Razao Social")));
    form.show();
    EXPECT_EQ(form.posicao(), QStringLiteral("Registro 0 de 0"));
    EXPECT_EQ(form.cxGrid->emptyText(), QStringLiteral("<Sem registros>"));
}

TEST_P(CadastroPesquisa, ModalWindowKeepsItsDialogOpenWhileEditing)
{
    db::Table tabela(base->conexao(), base->tabela(QStringLiteral("Destinat")));
    auto* form = new Cadastro(tabela, base->coluna(QStringLiteral("Razao Social")));
    auto dialogo = kit::TfrmModelo::EmDialogo(form, QStringLiteral("cadastroModal"));
    ui::ScriptScope scope(script);
    script.expect(QStringLiteral("cadastroModal")).run([&](QDialog& d) {
        form->acao(QStringLiteral("actNovo"))->trigger();
        d.reject();   // Esc or the window's close button
        EXPECT_TRUE(d.isVisible());
        form->acao(QStringLiteral("actDesfazer"))->trigger();
        form->acao(QStringLiteral("actFechar"))->trigger();
    });
    script.expect("Mensagens", "Você precisa salvar ou desfazer alterações antes de Sair !").press("&Ok");
    EXPECT_EQ(ui::ModalRunner::exec(*dialogo), int(QDialog::Rejected));
    EXPECT_EQ(contaLinhas(), 6);
}

INSTANTIATE_TEST_SUITE_P(DuasBases, CadastroPesquisa, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Firebird" : "Sqlite"; });
