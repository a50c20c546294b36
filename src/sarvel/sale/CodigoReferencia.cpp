/*
 * Builds the price code of an item sold in sizes and colours from the installation codes in Sys.
 * The item code is cut to 6, 7 or 8 characters and padded with zeros to ten characters; later
 * rules that apply override earlier ones.
 */
#include "sarvel/sale/CodigoReferencia.h"

#include "sarvel/core/TSys.h"

using namespace Qt::StringLiterals;

namespace sarvel {

QString CodigoReferencia(const QString& Codigo)
{
    const QString& cliente = Sys.Codigo_Cliente;
    const QString& confec = Sys.Cliente_confec;
    // The cut takes the first digitos characters and adds 10 − digitos zeros: corta(6) of
    // "12345678901" gives "1234560000".
    const auto corta = [&Codigo](int digitos) { return Codigo.left(digitos) + QString(10 - digitos, u'0'); };

    QString resultado = Codigo;
    if (cliente == u"7325"_s || cliente == u"7302"_s || confec == u"7312"_s) {
        resultado = corta(6);
    } else if (confec == u"7322"_s || confec == u"7307"_s) {
        resultado = corta(6);
    }
    if (confec == u"7314"_s || confec == u"7316"_s || confec == u"7317"_s) {
        resultado = corta(7);
    }
    if (confec == u"7318"_s || confec == u"7319"_s || cliente == u"7335"_s) {
        resultado = corta(8);
    }
    return resultado;
}

} // namespace sarvel
