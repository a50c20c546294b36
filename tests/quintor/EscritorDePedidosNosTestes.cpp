// The order file's writer for the after-test check of every stored order (QuintorFixture), in
// the test programs that link it.

#include "core/QuintorFixture.h"

#include "platform/db/DbError.h"
#include "quintor/exchange/ArquivoPedidos.h"

namespace {

const bool registrado = [] {
    quintortest::escritorDePedidos() = [](db::FbConnection& conexao, const QString& numero) -> QString {
        QStringList fora;
        try {
            quintor::CodificadorPedidos(conexao).gera({numero}, &fora);
        } catch (const quintor::RecusaArquivoPedidos& e) {
            return e.message();
        }
        // An order under entry or alteration is not the check's to judge.
        if (!fora.isEmpty() && !fora.first().contains(QStringLiteral("digitação ou alteração"))) {
            return fora.join(QStringLiteral("; "));
        }
        return QString();
    };
    return true;
}();

} // namespace
