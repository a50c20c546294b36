/*
 * Routes the kit's record locking and general query to the data module DM_Cupom, through one
 * static gateway object registered as the kit's current gateway.
 */
#include "sarvel/core/GatewaySarvel.h"

#include "kit/GatewayCadastro.h"
#include "sarvel/core/U_CPM001.h"

namespace sarvel {
namespace {

class GatewaySarvel final : public kit::GatewayCadastro
{
public:
    bool lockRecord(db::DataSet& tabela, kit::OperacaoCadastro operacao, bool mostrarMsgErro) override
    {
        // Without a data module, the kit's default gateway answers. This object is unregistered
        // for the call, the default is asked, and this object is registered again; the order of
        // the three steps matters.
        if (DM_Cupom == nullptr) {
            kit::defineGatewayCadastro(nullptr);
            const bool ok = kit::gatewayCadastro().lockRecord(tabela, operacao, mostrarMsgErro);
            kit::defineGatewayCadastro(this);
            return ok;
        }
        // Editar and Salvar map to their own navigation kinds; any other operation is sent as a
        // delete.
        const TTipoNaveg tipo = operacao == kit::OperacaoCadastro::Editar   ? TTipoNaveg::tnEditar
                                : operacao == kit::OperacaoCadastro::Salvar ? TTipoNaveg::tnSalvar
                                                                            : TTipoNaveg::tnDeletar;
        return DM_Cupom->LockRecord(tabela, tipo, mostrarMsgErro);
    }
    db::Query* consultaGeral() override { return DM_Cupom != nullptr ? DM_Cupom->GQuery : nullptr; }
};

} // namespace

void RegistraGatewayCadastro()
{
    // A function-local static, so the registered pointer stays valid for the rest of the run.
    static GatewaySarvel gateway;
    kit::defineGatewayCadastro(&gateway);
}

} // namespace sarvel
