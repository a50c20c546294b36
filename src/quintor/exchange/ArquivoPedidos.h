#pragma once

#include "platform/db/FieldType.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <stdexcept>

namespace db { class Connection; class Field; }

namespace quintor {

// The generation of the order file was refused; the text says why (Portuguese, naming the order,
// the table and the column when a value is at fault).
class RecusaArquivoPedidos : public std::runtime_error
{
public:
    explicit RecusaArquivoPedidos(const QString& message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The order file that goes to the head office: fixed-width lines, one per row of seven sources,
// record type first ("0" customers, "1" customers' extra data, "2" order headers, "3" lines,
// "4" instalments, "5" lot notes, "6" monthly lots), then every column of the row except ID, in
// the table's column order, without separators.
//
// Bytes: Windows-1252 without BOM, every line (the last one too) ends in CR LF. Values by type:
// - text, memo, binary: accents removed (RemoveAcentos), CR and LF turned into blanks, padded with
//   blanks on the right to the declared size (memos: 300); null gives the blanks alone;
// - small integer, integer: ten digits, zeros on the left; null "0000000000";
// - float and exact decimal (NUMERIC): the amount taken to four places, then to cents with a half
//   cent to the even cent, ten digits with a "." before the ninth: "00001234.50"; null
//   "00000000.00";
// - date: "ddMMyyyy"; null "00000000".
// The instalments' CPF keeps the 14 characters of the head office's layout: a stored value longer
// than 14 (a formatted CNPJ) is written as its digits alone.
//
// Rows of each record type are in order number order, then by line, sequence or month, so that the
// same orders always give the same file. The orders are bound as parameters.
//
// Errors (RecusaArquivoPedidos, nothing is produced): no order ("O arquivo não pode ser gerado");
// a value its field cannot hold (a negative number, an amount above 99999999.99, a text longer
// than its field, an integer over ten digits) or a column of a type the layout has no encoding for
// (date-time, time, large integer, boolean). An engine failure is raised as DbError.
class CodificadorPedidos
{
public:
    explicit CodificadorPedidos(db::Connection& conexao);

    // Every order must be written: a refusal (or an order under entry or alteration, or gone)
    // raises RecusaArquivoPedidos.
    QByteArray gera(QStringList pedidos);
    // Each order is first asked whether it may be read (PodeLerPedido) and then read, all in one
    // transaction. With `deixados`, an order that cannot be read or written is left out and named
    // there ("Pedido 000104 está em digitação ou alteração", "pedido 000105, tabela VEN_PEDIDOG,
    // coluna QUANTIDADE: valor negativo (-1.0000)"), and the others are written. `lidos` runs
    // inside that transaction with the orders written, for whatever the caller reads beside them.
    QByteArray gera(QStringList pedidos, QStringList* deixados, const std::function<void(const QStringList&)>& lidos = {});

    // One value as the layout writes it (text before the code page); `largura` is the field's size
    // for texts. Throws RecusaArquivoPedidos with `onde` in its text when the value does not fit.
    static QString codificaValor(db::FieldType tipo, const QVariant& valor, int largura, const QString& onde);

    // Width in the file of the text columns whose layout differs from their declared size.
    static int larguraLayout(const QString& tabela, const QString& coluna, int declarada);

    static constexpr int LarguraMemo = 300;
    static constexpr int LarguraCpfParcela = 14;

private:
    void gravaRegistros(QChar tipo, const QString& tabela, const QString& sql, const QStringList& pedidos,
                        QByteArray& saida, int* linhas);

    db::Connection& m_conexao;
};

// True when `texto` is not empty and holds only ASCII letters and digits: the only codes (of the
// representative, of a customer) that may become part of a file name.
bool NomeSimples(const QString& texto);

// "PCTNS" + representative + "." + ddmmyy.hhmmss + extension (".txt", ".pdf", ".zip").
QString NomeArquivoPedidos(const QString& prefixo, const QString& representante, const QDateTime& agora,
                           const QString& extensao);

// Writes the order file of `pedidos` into `pasta` (created when missing) and answers its path.
// The file is written whole under a temporary name and then renamed: on any failure (refusal,
// engine error, disk) no file is left. Throws RecusaArquivoPedidos (also for a representative
// code that is not a plain code), db::DbError or archive::ArchiveError.
// With `deixados`, the orders that cannot go are left out and named there (see
// CodificadorPedidos::gera); when none can go, RecusaArquivoPedidos names them all.
QString GravaArquivoPedidos(db::Connection& conexao, const QStringList& pedidos, const QString& pasta,
                            const QString& representante, const QDateTime& agora, QStringList* deixados = nullptr,
                            const std::function<void(const QStringList&)>& lidos = {});

} // namespace quintor
