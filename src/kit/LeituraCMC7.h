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

// The checked reading of a band, as a keyboard-wedge reader types it (or a person copies it):
//   "<" bank (3) agency (4) DV2 "<" clearing (3) cheque (6) type (1) ">" DV1 account (10) DV3 ":"
// 34 characters. DV1 checks bank + agency, DV2 the second field (clearing, cheque and type), DV3
// the account; each is the modulo-10 digit (weights 2, 1, 2, ... from the right, the digits of
// each product summed, (10 - sum mod 10) mod 10).
//
// The account is the 10 digits of the band as they stand (no cut by bank).
struct LeituraCMC7
{
    std::optional<DadosCMC7> dados;   // set when the band passed every check
    QString motivo;                   // otherwise: the failed check, in Portuguese
};
LeituraCMC7 ValidaCMC7(const QString& banda);

// The band as its editor stores it: the 30 digits typed alone (or with blanks or the separators
// around them) are laid out with "<", "<", ">", ":" at their places; anything else is returned
// trimmed, for ValidaCMC7 to explain.
QString NormalizaCMC7(const QString& texto);

// The band's editor when nothing was typed: the four separators with 8, 10 and 12 blanks.
QString BandaCMC7Vazia();

// The modulo-10 digit of a run of digits (weights 2, 1, 2, ... from the right).
int DigitoModulo10CMC7(const QString& digitos);

} // namespace kit
