#include "quintor/exchange/ArquivoPedidos.h"

#include "kit/RotinasComuns.h"
#include "platform/db/Field.h"
#include "platform/db/FbConnection.h"
#include "platform/db/Query.h"
#include "platform/db/TransactionGuard.h"
#include "quintor/core/LeituraPedido.h"
#include "platform/text/Currency.h"
#include "platform/text/Encoding.h"
#include "platform/text/Numbers.h"

#include "platform/archive/ArquivoInteiro.h"

#include <QDate>
#include <QDir>

#include <algorithm>
#include <cmath>

namespace quintor {

namespace {

// The column that carries each row's order number in the statements below (not written).
const QString ColunaPedido = QStringLiteral("PEDIDO_DO_REGISTRO");

struct Fonte
{
    QChar tipo;
    const char* tabela;
    const char* sql;   // %1: the bound order numbers
};

// Record types in file order. Each statement brings the order number first, then the table's
// columns in table order.
const Fonte Fontes[] = {
    {QLatin1Char('0'), "CAD_DESTINAT",
     "SELECT VEN_PEDIDOC.NUMERO_DO_PEDIDO AS PEDIDO_DO_REGISTRO, CAD_DESTINAT.* FROM CAD_DESTINAT "
     "INNER JOIN VEN_PEDIDOC ON (VEN_PEDIDOC.CODIGO=CAD_DESTINAT.CODIGO) "
     "WHERE (VEN_PEDIDOC.NUMERO_DO_PEDIDO IN (%1)) "
     "ORDER BY VEN_PEDIDOC.NUMERO_DO_PEDIDO, CAD_DESTINAT.ID"},
    {QLatin1Char('1'), "CAD_DESTINFO",
     "SELECT VEN_PEDIDOC.NUMERO_DO_PEDIDO AS PEDIDO_DO_REGISTRO, CAD_DESTINFO.* FROM CAD_DESTINFO "
     "INNER JOIN VEN_PEDIDOC ON (VEN_PEDIDOC.CODIGO=CAD_DESTINFO.CODIGO) "
     "WHERE (VEN_PEDIDOC.NUMERO_DO_PEDIDO IN (%1)) "
     "ORDER BY VEN_PEDIDOC.NUMERO_DO_PEDIDO, CAD_DESTINFO.ID"},
    {QLatin1Char('2'), "VEN_PEDIDOC",
     "SELECT VEN_PEDIDOC.NUMERO_DO_PEDIDO AS PEDIDO_DO_REGISTRO, VEN_PEDIDOC.* FROM VEN_PEDIDOC "
     "WHERE (VEN_PEDIDOC.NUMERO_DO_PEDIDO IN (%1)) "
     "ORDER BY VEN_PEDIDOC.NUMERO_DO_PEDIDO, VEN_PEDIDOC.ID"},
    {QLatin1Char('3'), "VEN_PEDIDOG",
     "SELECT VEN_PEDIDOC.NUMERO_DO_PEDIDO AS PEDIDO_DO_REGISTRO, VEN_PEDIDOG.* FROM VEN_PEDIDOG "
     "INNER JOIN VEN_PEDIDOC ON (VEN_PEDIDOC.NUMERO_DO_PEDIDO=VEN_PEDIDOG.NUMERO_DO_PEDIDO) "
     "WHERE (VEN_PEDIDOC.NUMERO_DO_PEDIDO IN (%1)) "
     "ORDER BY VEN_PEDIDOC.NUMERO_DO_PEDIDO, VEN_PEDIDOG.ITEM_DO_PEDIDO, VEN_PEDIDOG.ID"},
    {QLatin1Char('4'), "VEN_PEDIDOV",
     "SELECT VEN_PEDIDOC.NUMERO_DO_PEDIDO AS PEDIDO_DO_REGISTRO, VEN_PEDIDOV.* FROM VEN_PEDIDOV "
     "INNER JOIN VEN_PEDIDOC ON (VEN_PEDIDOC.NUMERO_DO_PEDIDO=VEN_PEDIDOV.NUMERO_DO_PEDIDO) "
     "WHERE (VEN_PEDIDOC.NUMERO_DO_PEDIDO IN (%1)) "
     "ORDER BY VEN_PEDIDOC.NUMERO_DO_PEDIDO, VEN_PEDIDOV.SEQUENCIA, VEN_PEDIDOV.ID"},
    {QLatin1Char('5'), "VEN_PEDIDOD",
     "SELECT VEN_PEDIDOC.NUMERO_DO_PEDIDO AS PEDIDO_DO_REGISTRO, VEN_PEDIDOD.* FROM VEN_PEDIDOD "
     "INNER JOIN VEN_PEDIDOC ON (VEN_PEDIDOC.NUMERO_DO_PEDIDO=VEN_PEDIDOD.NUMERO_DO_PEDIDO) "
     "WHERE (VEN_PEDIDOC.NUMERO_DO_PEDIDO IN (%1)) "
     "ORDER BY VEN_PEDIDOC.NUMERO_DO_PEDIDO, VEN_PEDIDOD.SEQUENCIA, VEN_PEDIDOD.ID"},
    {QLatin1Char('6'), "VEN_PEDLOTE",
     "SELECT VEN_PEDIDOC.NUMERO_DO_PEDIDO AS PEDIDO_DO_REGISTRO, VEN_PEDLOTE.* FROM VEN_PEDLOTE "
     "INNER JOIN VEN_PEDIDOC ON (VEN_PEDIDOC.NUMERO_DO_PEDIDO=VEN_PEDLOTE.NUMERO_DO_PEDIDO) "
     "WHERE (VEN_PEDIDOC.NUMERO_DO_PEDIDO IN (%1)) "
     "ORDER BY VEN_PEDIDOC.NUMERO_DO_PEDIDO, VEN_PEDLOTE.MES, VEN_PEDLOTE.ID"},
};

[[noreturn]] void recusa(const QString& onde, const QString& motivo)
{
    throw RecusaArquivoPedidos(QStringLiteral("O arquivo não pode ser gerado\r\n%1: %2").arg(onde, motivo));
}

QString texto(const QVariant& valor)
{
    if (valor.typeId() == QMetaType::QByteArray) {
        return text::fromWindows1252(valor.toByteArray());
    }
    return valor.toString();
}

} // namespace

RecusaArquivoPedidos::RecusaArquivoPedidos(const QString& message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

CodificadorPedidos::CodificadorPedidos(db::Connection& conexao)
    : m_conexao(conexao)
{
}

int CodificadorPedidos::larguraLayout(const QString& tabela, const QString& coluna, int declarada)
{
    if (tabela.compare(QLatin1String("VEN_PEDIDOV"), Qt::CaseInsensitive) == 0
        && coluna.compare(QLatin1String("CPF"), Qt::CaseInsensitive) == 0) {
        return LarguraCpfParcela;
    }
    return declarada;
}

QString CodificadorPedidos::codificaValor(db::FieldType tipo, const QVariant& valor, int largura, const QString& onde)
{
    const bool nulo = !valor.isValid() || valor.isNull();
    switch (tipo) {
    case db::FieldType::String:
    case db::FieldType::Memo:
    case db::FieldType::Blob: {
        if (nulo) {
            return QString(largura, QLatin1Char(' '));
        }
        QString t = kit::RemoveAcentos(texto(valor));
        t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (t.size() > largura) {
            recusa(onde, QStringLiteral("texto de %1 caracteres num campo de %2").arg(t.size()).arg(largura));
        }
        return t.leftJustified(largura, QLatin1Char(' '));
    }
    case db::FieldType::SmallInt:
    case db::FieldType::Integer: {
        if (nulo) {
            return QStringLiteral("0000000000");
        }
        if (const QString motivo = MotivoValorForaDoArquivo(tipo, valor); !motivo.isEmpty()) {
            recusa(onde, motivo);
        }
        return QString::number(valor.toLongLong()).rightJustified(10, QLatin1Char('0'));
    }
    case db::FieldType::Float:
    case db::FieldType::Currency: {
        if (nulo) {
            return QStringLiteral("00000000.00");
        }
        if (const QString motivo = MotivoValorForaDoArquivo(tipo, valor); !motivo.isEmpty()) {
            recusa(onde, motivo);
        }
        const text::Currency centavos = text::roundHalfEven(text::Currency(valor.toDouble()), 2);
        QString t = QString::number(centavos.units() / 100).rightJustified(10, QLatin1Char('0'));
        t.insert(8, QLatin1Char('.'));
        return t;
    }
    case db::FieldType::Date: {
        if (nulo) {
            return QStringLiteral("00000000");
        }
        const QDate data = valor.toDate();
        if (!data.isValid() || data.year() < 1 || data.year() > 9999) {
            recusa(onde, QStringLiteral("data inválida"));
        }
        return data.toString(QStringLiteral("ddMMyyyy"));
    }
    default:
        recusa(onde, QStringLiteral("coluna do tipo %1, que o leiaute não prevê").arg(db::fieldTypeName(tipo)));
    }
}

QByteArray CodificadorPedidos::gera(QStringList pedidos)
{
    return gera(std::move(pedidos), nullptr);
}

QByteArray CodificadorPedidos::gera(QStringList pedidos, QStringList* deixados, const std::function<void(const QStringList&)>& lidos)
{
    pedidos.removeAll(QString());
    std::sort(pedidos.begin(), pedidos.end());
    pedidos.erase(std::unique(pedidos.begin(), pedidos.end()), pedidos.end());
    if (pedidos.isEmpty()) {
        throw RecusaArquivoPedidos(QStringLiteral("O arquivo não pode ser gerado\r\nNenhum pedido selecionado."));
    }
    constexpr int tipos = int(std::size(Fontes));
    QByteArray porTipo[tipos];
    QStringList gravados;
    auto* fb = dynamic_cast<db::FbConnection*>(&m_conexao);
    // One transaction: each order is asked whether it may be read and is then read in it; the
    // lock the question takes on its header holds until the file's rows (and the caller's) are
    // read, so no station alters an order between its question and its rows.
    db::TransactionGuard guarda(m_conexao);
    for (const QString& pedido : pedidos) {
        if (fb) {
            const LeituraPedido estado = PodeLerPedido(*fb, pedido);
            if (estado != LeituraPedido::Legivel) {
                const QString motivo = QStringLiteral("Pedido %1 %2").arg(pedido, MotivoLeitura(estado));
                if (!deixados) {
                    throw RecusaArquivoPedidos(QStringLiteral("O arquivo não pode ser gerado\r\n") + motivo);
                }
                deixados->append(motivo);
                continue;
            }
        }
        QByteArray deste[tipos];
        try {
            for (int i = 0; i < tipos; ++i) {
                int linhas = 0;
                gravaRegistros(Fontes[i].tipo, QString::fromLatin1(Fontes[i].tabela), QString::fromLatin1(Fontes[i].sql), {pedido},
                               deste[i], &linhas);
                if (Fontes[i].tipo == QLatin1Char('2') && linhas == 0) {
                    break;   // no header: no lines, instalments nor lots either
                }
            }
        } catch (const RecusaArquivoPedidos& e) {
            if (!deixados) {
                throw;
            }
            QString motivo = e.message();
            motivo.remove(QStringLiteral("O arquivo não pode ser gerado\r\n"));
            deixados->append(motivo);
            continue;
        }
        for (int i = 0; i < tipos; ++i) {
            porTipo[i] += deste[i];
        }
        gravados << pedido;
    }
    if (lidos) {
        lidos(gravados);
    }
    guarda.commit();
    QByteArray saida;
    for (int i = 0; i < tipos; ++i) {
        saida += porTipo[i];
    }
    return saida;
}

void CodificadorPedidos::gravaRegistros(QChar tipo, const QString& tabela, const QString& sql, const QStringList& pedidos,
                                        QByteArray& saida, int* linhas)
{
    QStringList marcas;
    for (int i = 0; i < pedidos.size(); ++i) {
        marcas << QStringLiteral(":pPedido%1").arg(i);
    }
    db::Query q(m_conexao, sql.arg(marcas.join(QLatin1Char(','))));
    for (int i = 0; i < pedidos.size(); ++i) {
        q.setParam(QStringLiteral("pPedido%1").arg(i), pedidos.at(i));
    }
    q.open();
    while (!q.eof()) {
        const QString pedido = q.fieldByName(ColunaPedido).asString();
        QString linha(tipo);
        for (int i = 0; i < q.fieldCount(); ++i) {
            const db::Field& campo = q.field(i);
            if (i == 0 || campo.fieldName().compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) {
                continue;
            }
            const QString onde = QStringLiteral("pedido %1, tabela %2, coluna %3").arg(pedido, tabela, campo.fieldName());
            int largura = campo.size();
            if (campo.dataType() == db::FieldType::Memo || campo.dataType() == db::FieldType::Blob) {
                largura = LarguraMemo;
            }
            const int layout = larguraLayout(tabela, campo.fieldName(), largura);
            QVariant valor = campo.value();
            if (layout < largura && valor.isValid() && !valor.isNull()) {
                const QString t = valor.toString();
                if (t.size() > layout) {
                    QString digitos;
                    for (QChar c : t) {
                        if (c.isDigit()) {
                            digitos += c;
                        }
                    }
                    valor = digitos;
                }
            }
            linha += codificaValor(campo.dataType(), valor, layout, onde);
        }
        saida += text::toWindows1252(linha);
        saida += "\r\n";
        ++*linhas;
        q.next();
    }
    q.close();
}

bool NomeSimples(const QString& texto)
{
    if (texto.isEmpty()) {
        return false;
    }
    for (QChar c : texto) {
        if (!(c.unicode() < 128 && c.isLetterOrNumber())) {
            return false;
        }
    }
    return true;
}

QString NomeArquivoPedidos(const QString& prefixo, const QString& representante, const QDateTime& agora,
                           const QString& extensao)
{
    return prefixo + representante + QLatin1Char('.') + agora.toString(QStringLiteral("ddMMyy.hhmmss")) + extensao;
}

QString GravaArquivoPedidos(db::Connection& conexao, const QStringList& pedidos, const QString& pasta,
                            const QString& representante, const QDateTime& agora, QStringList* deixados,
                            const std::function<void(const QStringList&)>& lidos)
{
    if (!NomeSimples(representante)) {
        throw RecusaArquivoPedidos(QStringLiteral("O arquivo não pode ser gerado\r\nCódigo de representante inválido para "
                                                  "nome de arquivo: \"%1\"").arg(representante));
    }
    QStringList fora;
    const QByteArray bytes = CodificadorPedidos(conexao).gera(pedidos, deixados ? &fora : nullptr, lidos);
    if (deixados) {
        *deixados = fora;
        if (bytes.isEmpty()) {
            // Not one order could go: no file, and why each stayed out.
            throw RecusaArquivoPedidos(QStringLiteral("O arquivo não pode ser gerado\r\n") + fora.join(QStringLiteral("\r\n")));
        }
    }
    if (!QDir().mkpath(pasta)) {
        throw archive::ArchiveError(QStringLiteral("Não foi possível criar a pasta %1").arg(pasta));
    }
    const QString caminho = QDir(pasta).filePath(NomeArquivoPedidos(QStringLiteral("PCTNS"), representante, agora,
                                                                     QStringLiteral(".txt")));
    archive::gravaInteiro(caminho, bytes);
    return caminho;
}

} // namespace quintor
