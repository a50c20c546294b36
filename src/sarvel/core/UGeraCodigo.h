#pragma once

#include "platform/text/Currency.h"

#include <QString>

namespace sarvel {

// The next code in the firm's key sequence at a width of 4 or 6: digits first (0000..9999), then
// a letter and digits (A000..A999, B000.., ..Z999). Answers "" after the last code (Z999 / Z99999).
QString Codigo_Seguinte(const QString& codigo, int largura);

// Codes of new clients (DESTINAT "Codigo"), within the range of the client parameters (P_DEST),
// reusing gaps when "Reutiliza_Cod" is "S".
//
// Proximo_Codigo answers the next code, or "" after showing "Fim dos códigos disponíveis!" when
// the range is used up. The code is read, not reserved: two stations may get the same one, and
// the second store meets a key violation.
//
// Code order (Eh_Maior...): a code beginning with a digit comes before one beginning with a
// letter; digit codes compare by value; letter codes by the letter, then by the value of the rest.
class TCodCliente
{
public:
    static QString Proximo_Codigo();
    static bool Eh_Numero(const QString& Valor);
    static bool Eh_Letra(const QString& Valor);
    static bool Eh_Maior(const QString& Valor1, const QString& Valor2);
    static bool Eh_Maior_Igual(const QString& Valor1, const QString& Valor2);
    static bool Eh_Menor(const QString& Valor1, const QString& Valor2);
    static bool Eh_Menor_Igual(const QString& Valor1, const QString& Valor2);
    // True when codes are reused ("Reutiliza_Cod" "S") and `codigo` (4 wide) lies below
    // "Cliente_Inicial" or above "Cliente_Final" in code order: a typed code the range refuses.
    static bool ForaDoIntervalo(const QString& codigo);
    // "Utiliza_CGC_Cliente" of P_DEST is "S" (one client per CPF/CNPJ); no row counts as "N".
    static bool UmClientePorDocumento();
    // "Limite_Credito_Padrao" and "NDias_Atraso_Padrao" of P_DEST; 0 without a row.
    static text::Currency Param_L_Credito();
    static int Param_ND_Atraso();

private:
    static int compara(const QString& a, const QString& b);
};

} // namespace sarvel
