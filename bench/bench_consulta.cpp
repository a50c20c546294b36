// The order screen's product query: a search that lists 5,000 of 50,000 products with their prices,
// time from the search to the filled grid, on the engine of the run (embedded, or the server of
// TOLM_FB_SERVER). Prints the figures; asserts nothing about speed.
//     TOLM_SOURCE_DIR=<source> QT_QPA_PLATFORM=offscreen build/bin/tolm_bench_consulta

#include "../tests/quintor/core/QuintorFixture.h"

#include "platform/db/FbConnection.h"
#include "platform/db/MemTable.h"
#include "platform/db/TransactionGuard.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ModalRunner.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/orders/UConsulta.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>

#include <cstdio>

using quintortest::QuintorTest;

namespace {

// This turns a UTF-8 literal into a QString, which keeps accented text such as "Descrição" intact.
QString u(const char* t) { return QString::fromUtf8(t); }

TEST_F(QuintorTest, CincoMilDeCinquentaMilProdutosComPreco)
{
    inicia();
    dadosBasicos();
    quintor::Sys().Cod_Empresa = u("0001");
    // The company code is set before the parameters load. UTILIZA_GRADE is assigned after the
    // load, so it overrides whatever value was loaded.
    m_dm->CarregaParametros();
    quintor::Parametros().UTILIZA_GRADE = u("N");
    exec(u("INSERT INTO VEN_TBPRCAB (ID, CODIGO_DA_TABELA, DESCRICAO_DA_TABELA, USA_TLMK, ATIVA) VALUES (1, '00001', 'TABELA', 'S', 'S')"));
    {
        db::FbConnection& con = m_dm->IBCConnection();
        db::TransactionGuard guard(con);
        // Every tenth product is named "CAMISA ALVO", so 5,000 of the 50,000 match ALVO. The price
        // is 10 + i % 100; for example, i=37 costs 47.
        for (int i = 1; i <= 50000; ++i) {
            // The item code is i zero-padded to ten digits, shared by the item row and its price
            // line.
            const QString codigo = QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0'));
            const QString descricao = (i % 10 == 0 ? QStringLiteral("CAMISA ALVO %1") : QStringLiteral("CALCA COMUM %1")).arg(i);
            con.execute(u("INSERT INTO EST_ITENS (ID, CODIGO_DO_ITEM, DESCRICAO_DO_ITEM, UNIDADE_FISCAL, TIPO_DO_ITEM, INATIVO) "
                          "VALUES (:id, :c, :d, 'PC', 'P', 'N')"),
                        {{u("id"), i}, {u("c"), codigo}, {u("d"), descricao}});
            con.execute(u("INSERT INTO VEN_TBPRITE (ID, CODIGO_DA_TABELA, CODIGO_DO_ITEM, PRECO_UNITARIO, TIPO_DO_ITEM) "
                          "VALUES (:id, '00001', :c, :p, 'P')"),
                        {{u("id"), i}, {u("c"), codigo}, {u("p"), 10.0 + i % 100}});
        }
        guard.commit();
    }
    // The stored search value "XX" is replaced with ALVO by the script before the search runs.
    quintor::GravaIni(u("CONSULTA_ITENS"), u("TAB_PRECO"), u("00001"));
    quintor::GravaIni(u("CONSULTA_ITENS"), u("OPCAO_PESQUISA"), u("1 - Descrição"));
    quintor::GravaIni(u("CONSULTA_ITENS"), u("VALOR_PESQUISA"), u("XX"));

    quintor::TFConsulta consulta;
    qint64 ms = 0;
    int linhas = 0;
    ui::ModalScript s;
    // This runs once the FConsulta dialog opens. It times from act_IrExecute through
    // processEvents, reads the grid's row count, then rejects the dialog so exec returns.
    s.expect(u("FConsulta")).run([&](QDialog& d) {
        consulta.edValor()->setText(u("ALVO"));
        QElapsedTimer relogio;
        relogio.start();
        consulta.act_IrExecute();
        QApplication::processEvents();
        ms = relogio.elapsed();
        linhas = consulta.grade()->view()->model()->rowCount();
        d.reject();
    });
    {
        ui::ScriptScope scope(s);
        ui::ModalRunner::exec(consulta);
    }
    std::printf("motor: %s; 5.000 de 50.000 produtos com preço até a grade cheia: %lld ms (%d linhas)\n",
                quintortest::servidor() ? "servidor" : "embutido", static_cast<long long>(ms), linhas);
    // Only the number of rows in cdsItens is asserted; the time is printed, not checked.
    EXPECT_EQ(consulta.cdsItens().recordCount(), 5000);
}

} // namespace
