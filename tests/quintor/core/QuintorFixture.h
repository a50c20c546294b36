#pragma once

#include "platform/db/Connection.h"
#include "platform/db/FbConnection.h"
#include "platform/os/TestClock.h"
#include "platform/ui/ModalRunner.h"
#include "quintor/core/Aguarde.h"
#include "quintor/core/U_CPM001.h"
#include "support/TempDir.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace quintortest {

// What the "Aguarde" window was told during a start-up.
struct AguardeVisto
{
    QStringList mensagens;
    QStringList log;
    int maximo = 0;
    int ultimaPosicao = -1;
};

// A Quintor installation in a temporary folder: the program folder with Dados/ (the shipped
// scripts) and Quintor.ini (embedded engine, or the server of TOLM_FB_SERVER), the clock
// replaced so that the start-up's pauses are recorded, not slept. Every message box must be
// answered by the test's script (modal seam); one that is not fails the test.
class QuintorTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString pasta() const { return m_dir.path(); }
    QString dados(const QString& nome) const;
    void escreve(const QString& caminho, const QString& texto);
    QString le(const QString& caminho) const;
    // Starts the data module; a template database made once per run is copied in first unless
    // `novaBase` (then the start-up creates it from DBTOLM.sql).
    quintor::TDM_Cupom& inicia(bool novaBase = false);
    // Starts the data module while the script answers the messages it shows.
    void iniciaComScript(ui::ModalScript& script, bool novaBase = false);
    void exec(const QString& sql, const db::Params& params = {});
    QVariant escalar(const QString& sql, const db::Params& params = {});
    // The demo-like rows: companies 0001/0002 with parameters, representative 0001, users.
    void dadosBasicos(int representantes = 1);
    void finaliza();
    // Checks every stored order without an entry mark (run after each test, before the data
    // module goes): its lines add up to VALOR_MERCADORIA, its instalments (when it has any) add up
    // to VALOR_NOTA_FISCAL under distinct SEQUENCIA, and the order file's writer takes it. Each
    // order that fails is one test failure naming it.
    void verificaPedidosGravados();
    // Orders a test stores inconsistent on purpose (each exempted with the reason beside it).
    QStringList m_pedidosIsentos;

    testsupport::TempDir m_dir{testsupport::TempDir::Servidor};
    std::unique_ptr<os::TestClock> m_clock;
    ui::ModalScript m_semMensagens;
    std::unique_ptr<ui::ScriptScope> m_scope;
    AguardeVisto m_aguarde;
    std::unique_ptr<quintor::TDM_Cupom> m_dm;
    std::function<void(const QString&)> m_mostraErroAnterior;
};

bool servidor();

// The order file's writer for the after-test check: the refusal of one order (empty when it is
// written). Set by the test programs that link the writer; unset, that part is skipped.
std::function<QString(db::FbConnection&, const QString& numero)>& escritorDePedidos();

// Creates the Firebird database `arquivo` (on the server of the run, or embedded) as the program's
// start does, runs the shipped script `script` of resources/quintor/Dados in it when one is named,
// and returns the settings that attach to it.
db::FbConnection::Settings criaBase(const QString& arquivo, const QString& script = {});

} // namespace quintortest
