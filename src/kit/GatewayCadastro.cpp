/*
 * Resolves the program's record-lock gateway: the pointer plugged in through
 * defineGatewayCadastro, or else a built-in one that calls the data set's edit, post or remove
 * itself.
 */
#include "kit/GatewayCadastro.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/DataSet.h"

#include <exception>

namespace kit {
namespace {

class GatewayDireto final : public GatewayCadastro
{
public:
    bool lockRecord(db::DataSet& tabela, OperacaoCadastro operacao, bool mostrarMsgErro) override
    {
        try {
            switch (operacao) {
            case OperacaoCadastro::Editar:
                tabela.edit();
                break;
            case OperacaoCadastro::Salvar:
                tabela.post();
                break;
            case OperacaoCadastro::Deletar:
                tabela.remove();
                break;
            }
            return true;
        } catch (const std::exception& e) {
            if (mostrarMsgErro) {
                TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
            }
            return false;
        }
    }
    db::Query* consultaGeral() override { return nullptr; }
};

GatewayCadastro*& plugado()
{
    // This is a function-local static, so it is null before any plugging, whatever the order of
    // static initialisation.
    static GatewayCadastro* gateway = nullptr;
    return gateway;
}

} // namespace

void defineGatewayCadastro(GatewayCadastro* gateway)
{
    plugado() = gateway;
}

GatewayCadastro& gatewayCadastro()
{
    static GatewayDireto direto;
    return plugado() != nullptr ? *plugado() : direto;
}

} // namespace kit
