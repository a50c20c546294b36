#pragma once

#include <QString>

namespace sarvel {

// The code under which an installation keeps the price of an item sold in sizes and colours:
// the item code cut after its reference digits and completed with zeros to ten characters.
//
// The installation codes come from the session record (Sys.Codigo_Cliente, the second one
// Sys.Cliente_confec). The rules run in order and a later one that applies replaces the result,
// always built from the code passed in:
//   default                                          the code unchanged
//   Codigo_Cliente 7325 or 7302, Cliente_confec 7312 first 6 characters + "0000"
//   otherwise Cliente_confec 7322 or 7307            first 6 characters + "0000"
//   Cliente_confec 7314, 7316 or 7317                first 7 characters + "000"
//   Cliente_confec 7318 or 7319, Codigo_Cliente 7335 first 8 characters + "00"
// A code shorter than the count is taken whole, then the zeros follow ("12345" → "123450000").
QString CodigoReferencia(const QString& Codigo);

} // namespace sarvel
