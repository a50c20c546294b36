#include "quintor/core/LeituraPedido.h"

#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"
#include "platform/db/TransactionGuard.h"
#include "platform/text/Currency.h"
#include "platform/text/Numbers.h"

#include <cmath>

namespace quintor {

LeituraPedido PodeLerPedido(db::Connection& conexao, const QString& numero)
{
    if (!conexao.inTransaction()) {
        throw db::DbError(db::ErrorKind::BadState, QStringLiteral("a leitura de um pedido pede uma transação aberta"));
    }
    const db::Params p{{QStringLiteral("pNumero"), numero}};
    bool existe = false;
    try {
        auto cab = conexao.select(QStringLiteral("SELECT VEN_PEDIDOC.ID FROM VEN_PEDIDOC WHERE (VEN_PEDIDOC.NUMERO_DO_PEDIDO = :pNumero) "
                                                 "WITH LOCK"),
                                  p);
        while (cab->next()) {
            existe = true;
        }
    } catch (const db::DbError& e) {
        if (e.kind() == db::ErrorKind::RecordLocked) {
            return LeituraPedido::EmEdicao;
        }
        throw;
    }
    auto marca = conexao.select(QStringLiteral("SELECT COUNT(*) FROM VEN_PEDIDO_EDICAO WHERE (VEN_PEDIDO_EDICAO.NUMERO_DO_PEDIDO = :pNumero)"), p);
    if (marca->next() && marca->value(0).toInt() > 0) {
        return LeituraPedido::EmEdicao;
    }
    return existe ? LeituraPedido::Legivel : LeituraPedido::Inexistente;
}

LeituraPedido PodeLerPedidoAgora(db::FbConnection& conexao, const QString& numero)
{
    db::TransactionGuard guarda(conexao);
    const LeituraPedido estado = PodeLerPedido(conexao, numero);
    guarda.commit();
    return estado;
}

QString MotivoLeitura(LeituraPedido estado)
{
    switch (estado) {
    case LeituraPedido::EmEdicao:
        return QStringLiteral("está em digitação ou alteração");
    case LeituraPedido::Inexistente:
        return QStringLiteral("não existe mais");
    case LeituraPedido::Legivel:
        break;
    }
    return QString();
}

QString MotivoValorForaDoArquivo(db::FieldType tipo, const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull()) {
        return QString();
    }
    switch (tipo) {
    case db::FieldType::SmallInt:
    case db::FieldType::Integer: {
        const qlonglong n = valor.toLongLong();
        if (n < 0) {
            return QStringLiteral("número negativo (%1)").arg(n);
        }
        if (QString::number(n).size() > 10) {
            return QStringLiteral("número de mais de 10 dígitos (%1)").arg(n);
        }
        return QString();
    }
    case db::FieldType::Float:
    case db::FieldType::Currency: {
        const double d = valor.toDouble();
        if (!std::isfinite(d)) {
            return QStringLiteral("valor inválido");
        }
        text::Currency quatro;
        try {
            quatro = text::Currency(d);
        } catch (const std::exception&) {
            return d < 0 ? QStringLiteral("valor negativo") : QStringLiteral("valor acima de 99999999.99");
        }
        const text::Currency centavos = text::roundHalfEven(quatro, 2);
        if (centavos.units() < 0) {
            return QStringLiteral("valor negativo (%1)").arg(centavos.toString());
        }
        if (centavos.units() / 100 > 9999999999LL) {
            return QStringLiteral("valor acima de 99999999.99 (%1)").arg(centavos.toString());
        }
        return QString();
    }
    default:
        return QString();
    }
}

} // namespace quintor
