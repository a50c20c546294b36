#include "quintor/core/Confirmacoes.h"
#include "quintor/core/LeituraPedido.h"
#include "platform/db/TransactionGuard.h"

#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"
#include "platform/text/Encoding.h"
#include "platform/text/Lines.h"
#include "platform/text/Parse.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace quintor {

namespace {

// The fields of a line: ";" separates them, an empty field between two ";" included (an order
// without CGC); blanks separate as well, so no field holds one.
QStringList camposDaLinha(const QString& linha)
{
    static const QRegularExpression brancos(QStringLiteral("\\s+"));
    QStringList campos;
    for (const QString& parte : linha.split(QLatin1Char(';'))) {
        const QStringList palavras = parte.split(brancos, Qt::SkipEmptyParts);
        if (palavras.isEmpty()) {
            campos.append(QString());
        } else {
            campos.append(palavras);
        }
    }
    // A ";" closing the line adds no field of its own.
    while (campos.size() > 3 && campos.last().isEmpty()) {
        campos.removeLast();
    }
    return campos;
}

// The file's text: Windows-1252, or the encoding its byte-order mark names (UTF-8, UTF-16).
QString textoDoArquivo(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        return QString::fromUtf8(bytes.mid(3));
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decodificador(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return decodificador(bytes.mid(2));
    }
    return text::fromWindows1252(bytes);
}

} // namespace

ResultadoConfirmacoes ProcessaConfirmacoes(db::FbConnection& conexao, const QString& pasta)
{
    ResultadoConfirmacoes resultado;
    const QDir dir(pasta);
    const QStringList arquivos = dir.entryList({QStringLiteral("LOG*.txt")}, QDir::Files, QDir::Name);
    for (const QString& nome : arquivos) {
        const QString caminho = dir.filePath(nome);
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly)) {
            resultado.arquivosMantidos.append(caminho);
            continue;
        }
        ++resultado.arquivosLidos;
        const QStringList linhas = text::textLines(textoDoArquivo(arquivo.readAll()));
        arquivo.close();
        bool todos = true;
        for (const QString& linha : linhas) {
            if (linha.trimmed().isEmpty()) {
                continue;
            }
            const QStringList campos = camposDaLinha(linha.trimmed());
            const std::optional<QDate> data =
                campos.size() == 3 ? text::parseDate(campos.at(2), QStringLiteral("dd/mm/yyyy")) : std::nullopt;
            if (!data) {
                todos = false;
                continue;
            }
            const db::Params chave{{QStringLiteral("pSituacao"), QStringLiteral("IMPORTADO")},
                                   {QStringLiteral("pNumero"), campos.at(0)},
                                   {QStringLiteral("pCgc"), campos.at(1)},
                                   {QStringLiteral("pData"), *data}};
            qint64 marcados = 0;
            try {
                db::TransactionGuard guarda(conexao);
                auto pedido = conexao.select(QStringLiteral("SELECT VEN_PEDIDOC.NUMERO_DO_PEDIDO FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = :pNumero "
                                                            "AND COALESCE(CGC, '') = :pCgc AND DATA_DE_EMISSAO = :pData"),
                                             chave);
                const bool existe = pedido->next();
                pedido.reset();
                // An order under entry or alteration (held by a station, or marked by a program
                // that died and not yet put back) waits: the put-back would undo the confirmation.
                if (existe && PodeLerPedido(conexao, campos.at(0)) == LeituraPedido::EmEdicao) {
                    guarda.commit();
                    todos = false;
                    continue;
                }
                marcados = conexao.execute(
                    QStringLiteral("UPDATE VEN_PEDIDOC SET SITUACAO_DO_PEDIDO = :pSituacao "
                                   "WHERE NUMERO_DO_PEDIDO = :pNumero AND COALESCE(CGC, '') = :pCgc AND DATA_DE_EMISSAO = :pData "
                                   "AND SITUACAO_DO_PEDIDO IS DISTINCT FROM :pSituacao"),
                    chave);
                guarda.commit();
            } catch (const db::DbError& e) {
                if (e.kind() != db::ErrorKind::RecordLocked) {
                    throw;
                }
                // An order held by a station (under alteration): not confirmed yet, the file stays.
                todos = false;
                continue;
            }
            if (marcados > 0) {
                resultado.pedidos.append(QStringLiteral("Pedido ") + campos.at(0) + QStringLiteral(" de ") + campos.at(2));
                continue;
            }
            // Confirmed by an earlier reading of a file that was kept: found, nothing new to list.
            auto ja = conexao.select(QStringLiteral("SELECT 1 FROM VEN_PEDIDOC WHERE NUMERO_DO_PEDIDO = :pNumero "
                                                    "AND COALESCE(CGC, '') = :pCgc AND DATA_DE_EMISSAO = :pData"),
                                     chave);
            if (!ja->next()) {
                todos = false;
            }
        }
        if (todos) {
            QFile::remove(caminho);
            resultado.arquivosApagados.append(caminho);
        } else {
            resultado.arquivosMantidos.append(caminho);
        }
    }
    return resultado;
}

} // namespace quintor
