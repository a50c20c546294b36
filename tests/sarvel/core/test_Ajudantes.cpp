/*
 * Exercises the shared helpers of the sarvel core against the fixture's demo data: the seller
 * password dialog, the modal and search form runners, the loading of a company's representatives,
 * the rereading of a dataset and the grid formatting by field type. Dialogs are answered through
 * m_script, whose queued expectations answer the next modal windows in order. Each esperaMensagem
 * is queued before the action that shows its message. The tests set fields of the global Sys, and
 * some clear them again at the end.
 */
#include "SarvelFixture.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TfrmChecaSenha.h"

#include "kit/UBarraBotoes.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/Table.h"
#include "platform/os/SingleInstance.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/RibbonBar.h"
#include "platform/ui/StatusPanelBar.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QToolButton>

#include <stdexcept>

using namespace Qt::StringLiterals;
using sarveltest::SarvelTest;
using namespace sarvel;

namespace {

// Walks the dataset from its first row to eof and collects the first field of each row as text, so
// the cursor is left at eof and an empty dataset gives an empty list.
QStringList primeiraColuna(db::DataSet& dados)
{
    QStringList codigos;
    for (dados.first(); !dados.eof(); dados.next()) {
        codigos << dados.field(0).asString();
    }
    return codigos;
}

} // namespace

TEST_F(SarvelTest, SenhaDoVendedor)
{
    // Company 0001 stays set for every dialog in this test.
    Sys.Cod_Empresa = u"0001"_s;
    {
        // Wrong password first: the dialog stays open; Enter in the password is OK.
        TfrmChecaSenha dialogo(u"0002"_s);
        // Queues the first answer for the frmChecaSenha dialog: a wrong password confirmed with
        // Return, which must bring up the message expected next.
        m_script.expect(u"frmChecaSenha"_s).fill(u"cxedt_Senha"_s, u"9999"_s).key(Qt::Key_Return);
        esperaMensagem(u"Senha Inválida"_s);
        // Second answer to the same dialog, still open after the wrong password: the right one,
        // through the OK button.
        m_script.expect(u"frmChecaSenha"_s).fill(u"cxedt_Senha"_s, u"4321"_s).press(u"&OK"_s);
        // Both queued answers are used up before exec returns, and only the second one ends the
        // dialog.
        EXPECT_EQ(ui::ModalRunner::exec(dialogo), QDialog::Accepted);
    }
    // A passed check copies the representative's code, name and level into the supervisor fields
    // of Sys.
    EXPECT_EQ(Sys.Chapa_Supervisor, u"0002"_s);
    EXPECT_EQ(Sys.Nome_Supervisor, u"MARIA APARECIDA DOS SANTOS"_s);
    EXPECT_EQ(Sys.Nivel_Supervisor, u"V"_s);
    EXPECT_TRUE(Sys.Chapa_Usuario.isEmpty()) << "the seller check does not log anybody in";
    EXPECT_TRUE(Sys.Numero_ContrDia.isEmpty());

    // A representative without a linked user (and a code that would break pasted SQL).
    for (const QString& representante : {u"0001"_s, u"0'1"_s}) {
        // Cleared each round, so the isEmpty check below shows this round set nothing.
        Sys.Chapa_Supervisor.clear();
        TfrmChecaSenha dialogo(representante);
        m_script.expect(u"frmChecaSenha"_s).fill(u"cxedt_Senha"_s, u"4321"_s).press(u"&OK"_s);
        esperaMensagem(u"Usuário não cadastrado como representante !"_s);
        // Unlike a wrong password, this refusal ends the dialog as Rejected.
        EXPECT_EQ(ui::ModalRunner::exec(dialogo), QDialog::Rejected);
        EXPECT_TRUE(Sys.Chapa_Supervisor.isEmpty());
    }

    // Esc cancels without any check.
    TfrmChecaSenha dialogo(u"0003"_s);
    m_script.expect(u"frmChecaSenha"_s).fill(u"cxedt_Senha"_s, u"1111"_s).key(Qt::Key_Escape);
    EXPECT_EQ(ui::ModalRunner::exec(dialogo), QDialog::Rejected);
    // Still empty from the loop, which shows that Esc left it untouched.
    EXPECT_TRUE(Sys.Chapa_Supervisor.isEmpty());
}

TEST_F(SarvelTest, MostraFormModalEPesquisaModal)
{
    // An expectation with no form name answers whatever dialog comes next; MostraFormModal hands
    // back the dialog's result code.
    m_script.expect().run([](QDialog& d) { d.reject(); });
    EXPECT_EQ(MostraFormModal([] { return new QDialog; }), QDialog::Rejected);

    // A form that fails while it is made: its text is shown and nothing is left open.
    esperaMensagem(u"Tabela de preços sem itens"_s);
    // A factory that throws gives 0, both for a std::runtime_error and for a db::DbError.
    EXPECT_EQ(MostraFormModal([]() -> QDialog* { throw std::runtime_error("Tabela de preços sem itens"); }), 0);
    esperaMensagem(u"Campo inexistente"_s);
    EXPECT_EQ(MostraFormModal([]() -> QDialog* {
                  throw db::DbError(db::ErrorKind::UnknownField, u"Campo inexistente"_s);
              }),
              0);

    // A search window: the chosen row is the general query's current row.
    db::Query& consulta = *m_dm->GQuery;
    // Ordered by code, so the third row is fixed and can be found again after the dialog closes.
    consulta.setSql(u"select Itens.\"Codigo do Item\", Itens.\"Descricao do Item\" from Itens "
                    "order by Itens.\"Codigo do Item\""_s);
    QVariant valor;
    // Inside the dialog the query is opened and moved two rows on, to its third row, before
    // accepting.
    m_script.expect().run([&consulta](QDialog& d) {
        consulta.open();
        consulta.next();
        consulta.next();
        d.accept();
    });
    EXPECT_EQ(PesquisaModal([] { return new QDialog; }, valor), QDialog::Accepted);
    // Moves to the third row again, on its own, to get the code that should have been returned.
    consulta.first();
    consulta.next();
    consulta.next();
    EXPECT_EQ(valor.toString(), consulta.field(0).asString());
    EXPECT_FALSE(valor.toString().isEmpty());

    m_script.expect().run([](QDialog& d) { d.reject(); });
    EXPECT_EQ(PesquisaModal([] { return new QDialog; }, valor), QDialog::Rejected);
    // On Rejected the out value is reset to an invalid QVariant, although it still held a code
    // from the previous call.
    EXPECT_FALSE(valor.isValid());
}

TEST_F(SarvelTest, RepresentantesAtivosDaEmpresa)
{
    // Adds representative 0007 to company 0001 with the management description GERENTE, which the
    // GER case finds.
    m_dm->sessao().execute(u"INSERT INTO N_CADASTRO.REPRESEN (\"Codigo do Representante\", "
                           "\"Nome Fantasia Represent\", \"Cod_Empresa\", \"Descricao Gerencia\") "
                           "VALUES ('0007', 'SEM SITUACAO', '0001', 'GERENTE')"_s);
    db::Query consulta(m_dm->conexao(TPathDirBDE::N_VENDAS));
    // Each case gives the installation code, the company and the search text, and the codes
    // expected, in sorted order.
    struct Caso { const char* instalacao; const char* empresa; const char* texto; QStringList codigos; };
    const Caso casos[] = {
        {"", "0001", "", {u"0001"_s, u"0002"_s, u"0003"_s, u"0007"_s}},   // 0006 is inactive
        {"", "0002", "GERENTE", {u"0004"_s, u"0005"_s}},                   // the text counts only in 7324
        {"7324", "0001", "VEND", {u"0001"_s, u"0002"_s, u"0003"_s}},
        {"7324", "0001", "GER", {u"0007"_s}},
        {"7324", "0001", "D'AVILA", {}},
        {"", "0'1", "", {}},
    };
    // The cases share one query, so each call must reload it for new values of Sys.
    for (const Caso& c : casos) {
        Sys.Codigo_Cliente = QString::fromLatin1(c.instalacao);
        Sys.Cod_Empresa = QString::fromLatin1(c.empresa);
        CarregaRepresentantes(consulta, QString::fromLatin1(c.texto));
        QStringList codigos = primeiraColuna(consulta);
        // Sorted so that the comparison does not depend on the order the query returns.
        codigos.sort();
        EXPECT_EQ(codigos, c.codigos) << c.instalacao << " " << c.empresa << " " << c.texto;
        // Four columns come back in every case, even when there are no rows.
        EXPECT_EQ(consulta.fieldCount(), 4);
    }
}

TEST_F(SarvelTest, AtualizaDataSetReleAsLinhas)
{
    db::Table& feriados = *m_dm->Feriados;
    feriados.open();
    const qint64 antes = feriados.recordCount();
    // Inserted straight through the session, so the open table does not show the row until it is
    // read again.
    m_dm->sessao().execute(u"INSERT INTO N_CADASTRO.FERIADOS (\"Data do Feriado\") VALUES ('2099-12-25')"_s);
    // On an open table the reread picks up the new row; on the closed one below, the call opens
    // it.
    AtualizaDataSet(feriados);
    EXPECT_TRUE(feriados.isActive());
    EXPECT_EQ(feriados.recordCount(), antes + 1);
    feriados.close();
    AtualizaDataSet(feriados);
    EXPECT_TRUE(feriados.isActive());
    feriados.close();
}

TEST_F(SarvelTest, FormataGridPorTipoDeCampo)
{
    Sys.Chapa_Usuario = u"0002"_s;
    Sys.NConexao = 1;
    // Writes a log row for user 0002 on connection 1. That is the L row the query reads, and
    // Exclui_Log undoes it at the end.
    m_dm->Grava_Log();
    // There is no condition on L, so each LOGNET row is paired with the single row of
    // representative 0003.
    db::Query consulta(m_dm->conexao(TPathDirBDE::N_CADASTRO),
                       u"select L.Data, L.NConexao, R.\"Comissao do Representante\", L.Nome "
                       "from LOGNET L, REPRESEN R where R.\"Codigo do Representante\"='0003'"_s);
    consulta.open();
    ui::DBGrid grade;
    grade.setDataSet(&consulta);
    // Formats go by field type: the date gets dd/mm/yyyy, the integer gets thousands grouping, the
    // commission gets two decimals and the text field gets none.
    FormataGrid(grade);
    EXPECT_EQ(consulta.fieldByName(u"Data"_s).displayFormat(), u"dd/mm/yyyy"_s);
    EXPECT_EQ(consulta.fieldByName(u"NConexao"_s).displayFormat(), u"###,###,##0"_s);
    EXPECT_EQ(consulta.fieldByName(u"Comissao do Representante"_s).displayFormat(), u"###,###,##0.00"_s);
    EXPECT_TRUE(consulta.fieldByName(u"Nome"_s).displayFormat().isEmpty());
    QAbstractItemModel* modelo = grade.view()->model();
    // Keeps only the horizontal part of the alignment, so a vertical flag does not upset the
    // comparisons.
    const auto alinhamento = [modelo](int coluna) {
        return modelo->index(0, coluna).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(alinhamento(0), Qt::AlignRight);
    EXPECT_EQ(alinhamento(1), Qt::AlignRight);
    EXPECT_EQ(alinhamento(2), Qt::AlignRight);
    // Displayed values pass through those formats, with a decimal comma: the commission shows as
    // 2,50.
    EXPECT_EQ(modelo->index(0, 0).data().toString(), u"15/03/2021"_s);
    EXPECT_EQ(modelo->index(0, 2).data().toString(), u"2,50"_s);
    grade.setDataSet(nullptr);
    m_dm->Exclui_Log();
    Sys.Chapa_Usuario.clear();
}

