#include "quintor/core/LeituraPedido.h"

#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"
#include "platform/db/TransactionGuard.h"
#include "platform/text/Currency.h"
#include "platform/text/Numbers.h"

#include <QDataStream>
#include <QIODevice>

#include <cmath>

namespace quintor {

namespace {

// The first thing of a copy's bytes, and the stream's format with it.
const quint32 kAssinatura = 0x51504544; // "QPED"
const qint32 kVersao = 1;

} // namespace

QByteArray CopiaEmBytes(const DetalhesPedido& copia)
{
    QByteArray bytes;
    QDataStream saida(&bytes, QIODevice::WriteOnly);
    saida.setVersion(QDataStream::Qt_6_0);
    saida << kAssinatura << kVersao << copia.numero << qint32(copia.linhas.size());
    for (const auto& [tabela, linha] : copia.linhas) {
        saida << tabela << linha;
    }
    return bytes;
}

std::optional<DetalhesPedido> CopiaDeBytes(const QByteArray& bytes)
{
    QDataStream entrada(bytes);
    entrada.setVersion(QDataStream::Qt_6_0);
    quint32 assinatura = 0;
    qint32 versao = 0;
    qint32 quantas = 0;
    DetalhesPedido copia;
    entrada >> assinatura >> versao >> copia.numero >> quantas;
    if (entrada.status() != QDataStream::Ok || assinatura != kAssinatura || versao != kVersao || quantas < 0) {
        return std::nullopt;
    }
    for (qint32 i = 0; i < quantas; ++i) {
        QString tabela;
        QVariantMap linha;
        entrada >> tabela >> linha;
        if (entrada.status() != QDataStream::Ok) {
            return std::nullopt;
        }
        copia.linhas.emplace_back(tabela, linha);
    }
    return copia;
}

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

PedidoParaMostrar PedidoComoGravado(db::FbConnection& conexao, const QString& numero)
{
    PedidoParaMostrar r;
    r.estado = PodeLerPedido(conexao, numero);
    if (r.estado != LeituraPedido::EmEdicao) {
        return r;
    }
    auto marca = conexao.select(QStringLiteral("SELECT VEN_PEDIDO_EDICAO.TIPO, VEN_PEDIDO_EDICAO.GRAVADO, VEN_PEDIDO_EDICAO.COPIA "
                                               "FROM VEN_PEDIDO_EDICAO WHERE (VEN_PEDIDO_EDICAO.NUMERO_DO_PEDIDO = :pNumero)"),
                                {{QStringLiteral("pNumero"), numero}});
    if (!marca->next()) {
        // Held, but no entry under way: its header exists (it was held) and is the finished one.
        r.estado = LeituraPedido::Legivel;
        return r;
    }
    const QString tipo = marca->value(0).toString().trimmed();
    const QString gravado = marca->value(1).toString().trimmed();
    const QByteArray bytes = marca->value(2).toByteArray();
    while (marca->next()) {
    }
    if (gravado == QLatin1String("S")) {
        r.estado = LeituraPedido::Legivel;
        return r;
    }
    if (tipo == QLatin1String("A")) {
        if (std::optional<DetalhesPedido> copia = CopiaDeBytes(bytes); copia && copia->numero == numero) {
            r.antes = std::move(copia);
        }
    }
    return r;
}

LeituraPedido PodeMostrarPedidoAgora(db::FbConnection& conexao, const QString& numero)
{
    db::TransactionGuard guarda(conexao);
    const LeituraPedido estado = PedidoComoGravado(conexao, numero).estado;
    guarda.commit();
    return estado;
}

std::vector<QVariantMap> LinhasDaCopia(const DetalhesPedido& copia, const QString& tabela)
{
    std::vector<QVariantMap> linhas;
    for (const auto& [t, linha] : copia.linhas) {
        if (t == tabela) {
            linhas.push_back(linha);
        }
    }
    return linhas;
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
