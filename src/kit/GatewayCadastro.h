#pragma once

namespace db { class DataSet; class Query; }

namespace kit {

// The operation asked of a program's record-lock gateway (TTipoNaveg without the programs' own
// extras).
enum class OperacaoCadastro { Editar, Salvar, Deletar };

// What the kit's registration and search forms (TfrmModelo, TfrmPesquisaModelo, TLocaliza) need
// of the running program's data module: its record-lock gateway and its general query. Each
// program plugs its own in at start (Sarvel: LockRecord and GQuery; Quintor: LockRecordII and
// ibcGQuery), as it plugs its users check into TFUsuarios.
//
// Contract:
// - lockRecord(table, operation, messages) puts the row in edit state, posts it or deletes it and
//   answers true on success; on failure it has already shown its own message when `messages`.
// - consultaGeral() is the general query the searches rewrite and open; null when the program has
//   none (no data module yet).
//
// Without a plugged gateway the kit works on the data set directly (edit, post, remove), shows an
// engine failure through TMensagens.MSG_Erro and has no general query.
class GatewayCadastro
{
public:
    virtual ~GatewayCadastro() = default;
    virtual bool lockRecord(db::DataSet& tabela, OperacaoCadastro operacao, bool mostrarMsgErro) = 0;
    virtual db::Query* consultaGeral() = 0;
};

// Plugs the program's gateway in (not owned; null returns to the kit's direct one).
void defineGatewayCadastro(GatewayCadastro* gateway);
// The plugged gateway, or the kit's direct one.
GatewayCadastro& gatewayCadastro();

} // namespace kit
