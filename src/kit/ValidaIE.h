#pragma once

#include <QString>

namespace kit {

// Whether `ie` is a valid state registration (Inscrição Estadual) of the state `uf` (two letters,
// any case), by the state's own check-digit rule. The characters ".", "/" and "-" are ignored;
// any other character but digits makes it invalid, except the leading "P" of a São Paulo rural
// producer. Every format a state still accepts is recognised (SP rural; BA with 8 or 9 digits,
// mod 10 or 11; RO, PE, RN and TO old and new lengths; GO and AP ranges; MG's inserted zero).
// An unknown UF answers false.
bool ValidaIE(const QString& ie, const QString& uf);

} // namespace kit
