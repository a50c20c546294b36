#pragma once

#include <QSet>
#include <QString>

namespace quintor {

// Codes of the representative's new customers (CAD_DESTINAT.CODIGO, 4 characters), handed out
// downwards from "Z999": each time the highest code no customer (of any representative or type)
// holds. Z999, Z998, ..., Z000, Y999, ..., A000; after A000 there is none.
//
// Code order (range check of a typed code): a code whose first character is a digit is numeric,
// any other is a letter code; every numeric code comes before every letter code; numeric codes
// compare by the value of their four characters; letter codes by the character of their first
// position, then by the value of characters 2 to 4.
//
// The code is read, not reserved: the save checks again before it posts.
class TCodCliente
{
public:
    TCodCliente();

    // The code for a new customer; "" after MSG_Atencao "Fim dos códigos disponíveis!".
    static QString Proximo_Codigo_Subtrair();
    // The same rule over a given set of codes in use (no message): "" when none is left.
    static QString ProximoLivre(const QSet<QString>& usados);
    // The code before `codigo` in the downward order (Z999 -> Z998, Z000 -> Y999); "" for A000
    // (and for a numeric code "0..."), which have none.
    static QString Codigo_Anterior(const QString& codigo);

    // A typed code completed to four characters with zeros: a number on its left; a code that
    // begins with a letter after the letter, so that it stays a letter followed by three digits
    // (A1 gives A001). Every place that takes a typed customer code completes it this way.
    static QString CodigoCompleto(const QString& digitado);

    static bool Eh_Menor(const QString& Valor1, const QString& Valor2);
    static bool Eh_Maior(const QString& Valor1, const QString& Valor2);

    // Customer-code parameters: the first row of CAD_P_DEST; an empty table gives the defaults.
    struct Parametros
    {
        QString clienteInicial = QStringLiteral("0001");
        QString clienteFinal = QStringLiteral("Z999");
        bool reutilizaCod = false;        // REUTILIZA_COD "S"
        bool utilizaCgcCliente = false;   // UTILIZA_CGC_CLIENTE "S": one customer per CPF/CNPJ
    };
    static Parametros LeParametros();
    // True when the range applies (REUTILIZA_COD "S") and `codigo` lies before the first or after
    // the last code of the range.
    static bool ForaDoIntervalo(const QString& codigo, const Parametros& parametros);

    // True when any customer (of any representative) holds the code.
    static bool CodigoEmUso(const QString& codigo);

    QString FCliente_Inicial;
    QString FCliente_Final;

private:
    static int compara(const QString& a, const QString& b);
};

} // namespace quintor
