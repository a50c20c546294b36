#pragma once

#include <QString>

namespace kit {

// Brazilian document numbers and e-mail addresses, shared by both programs' registrations.
//
// CPF (individual, 11 digits) and CNPJ (company, 14 digits; "CGC" in the messages) carry two
// check digits, modulo 11 with the weights of the Receita Federal; a remainder of 0 or 1 gives 0,
// any other r gives 11 - r.

// `texto` without any ".", "-" and "/".
QString LimpaCpfCnpj(const QString& texto);

// Check digits only, no message. The text is cleaned as LimpaCpfCnpj; an empty result is
// accepted (true); any other length, or a non-digit among the first nine (CPF) / twelve (CNPJ)
// characters, is refused, and so is one digit repeated over the whole number ("000.000.000-00",
// "111.111.111-11", "00.000.000/0000-00"). Blanks are not removed: a caller that allows them
// trims first.
bool ChecaCpf(const QString& texto);
bool ChecaCnpj(const QString& texto);

// Keeps only the digits of `texto`: 14 digits are checked as a CNPJ and formatted
// "99.999.999/9999-99", 11 as a CPF and formatted "999.999.999-99"; the result goes into
// `formatado`. Any other count, wrong check digits or one repeated digit, shows its MSG_Erro and answers false,
// leaving `formatado` as it was.
bool ValidaCpfCnpj(QString& formatado, const QString& texto);

// A CEP: exactly 8 digits once "." and "-" are removed (no state range is checked).
bool ValidaCep(const QString& cep);

// Plausibility of an e-mail address (no trimming, no message). False when:
// - empty, no "@" or no ".";
// - the first "@" or the first "." is the first or last character; a blank anywhere;
// - the first "@" and the first "." stand side by side;
// - one of ! # $ % ¨ & * ( ) + = § ¬ ¢ ¹ ² ³ £ ´ ` ç Ç , ; : < > ~ ^ ? / | [ ] { } º ª °;
// - two dots in a row; a final "." (with fewer than two "@"); two or more "@";
//   a first character ".", "_" or "-";
// - the first label of the domain is exactly "com" ("nome@com.br"; "vendas@comercial.com.br"
//   passes);
// - the first "-" or the first "_" stands right before or right after the first "@".
bool ValidaEmail(const QString& email);

} // namespace kit
