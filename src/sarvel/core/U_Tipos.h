#pragma once

#include <QString>

namespace sarvel {

// The operation asked of the record-lock gateway (TDM_Cupom::LockRecord).
enum class TTipoNaveg { tnEditar, tnSalvar, tnDeletar };

// The kind of operation of a sale, derived from its destination's description.
enum class TTipoDestinacao { tdVenda, tdTroca, tdDevolucao, tdOrcamento, tdConsignado };

// The operation of a sale line passed to the stock ledger (TDM_Cupom::Atualiza_Estoque): the line
// was added, is being removed, or its quantity changed.
enum class TTipoOperacao { toInserir, toExcluir, toAlterar };

// How a client check was released: not at all (the plain check), by a supervisor, or for a
// cash-only sale.
enum class TTipoLiberacao { tlNenhum, tlSupervisor, tlAVista };

// The aliases a statement may run on; the name of each value is the alias it selects.
// N_ICMS_IPI is bound by the session but holds no table of this program, so it has no value here.
enum class TPathDirBDE { N_CADASTRO, N_VENDAS, N_ESTOQUE, N_CTACOR, N_CTAREC, N_CTAPAG, N_CHEQREC, N_COMPRAS };

QString nomeAlias(TPathDirBDE alias);

} // namespace sarvel
