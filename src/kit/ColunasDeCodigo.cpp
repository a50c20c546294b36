/*
 * Decides from the column's name alone whether a column holds a code, and installs that test as
 * the data layer's rule.
 */
#include "kit/ColunasDeCodigo.h"

#include "platform/db/CodeColumns.h"

namespace kit {

// The table name is ignored, so a column of a given name counts the same in every table.
bool ColunaDeCodigo(const QString&, const QString& coluna)
{
    QString nome = coluna.trimmed().toUpper();
    // Case and blanks are folded first, so "Numero da OF" becomes "NUMERO_DA_OF" and matches
    // "NUMERO".
    nome.replace(QLatin1Char(' '), QLatin1Char('_'));
    static const char* const inicios[] = {"CODIGO",        "COD_",       "NUMERO",        "SEQUENCIA",
                                          "ITEM_DA_OF",    "ITEM_DO_PEDIDO", "CONDICAO_DE_PAGAMENTO", "CONDPAGTO",
                                          "FORMA_DE_PAGAMENTO", "EMPRESA_ATENDIMENTO", "ANO_REFERENCIA", "MES_REFERENCIA"};
    for (const char* inicio : inicios) {
        // Only the start is compared, so any name that begins with a listed word counts, whatever
        // follows it.
        if (nome.startsWith(QLatin1String(inicio))) {
            return true;
        }
    }
    return false;
}

void DeclaraColunasDeCodigo()
{
    db::setCodeColumnRule(&ColunaDeCodigo);
}

} // namespace kit
