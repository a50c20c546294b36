#pragma once

#include <QString>

#include <optional>

namespace kit {

// The fields of a cheque's CMC-7 code line as read by a band reader: a line longer than 33
// characters gives the bank (characters 2-4), the agency (5-8), the cheque number (14-19) and
// the account (25-32), each trimmed; a shorter line gives nullopt. Whether the bank exists is
// the caller's check.
struct DadosCMC7
{
    QString banco;
    QString agencia;
    QString numeroCheque;
    QString conta;
};
std::optional<DadosCMC7> LeCMC7(const QString& linha);

} // namespace kit
