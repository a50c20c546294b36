#include "kit/ValidaDocumentos.h"

#include "kit/UMensagensTolm.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace kit {

namespace {

bool soDigitos(const QString& texto)
{
    for (QChar c : texto) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

int digitoModulo11(const QString& digitos, const QList<int>& pesos)
{
    int soma = 0;
    for (int i = 0; i < pesos.size(); ++i) {
        soma += (digitos.at(i).unicode() - '0') * pesos.at(i);
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

// One digit repeated over the whole number (000.000.000-00, 11.111.111/1111-11): its check
// digits come out right, but the Receita Federal hands out no such number.
bool umDigitoRepetido(const QString& d)
{
    return !d.isEmpty() && d.count(d.at(0)) == d.size();
}

// `d`: 14 characters whose first twelve are digits.
bool cnpjValido(const QString& d)
{
    if (umDigitoRepetido(d)) {
        return false;
    }
    const int d1 = digitoModulo11(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    QString comPrimeiro = d.left(12) + QChar(u'0' + d1);
    const int d2 = digitoModulo11(comPrimeiro, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    return d.at(12).unicode() - '0' == d1 && d.at(13).unicode() - '0' == d2;
}

// `d`: 11 characters whose first nine are digits.
bool cpfValido(const QString& d)
{
    if (umDigitoRepetido(d)) {
        return false;
    }
    const int d1 = digitoModulo11(d, {10, 9, 8, 7, 6, 5, 4, 3, 2});
    QString comPrimeiro = d.left(9) + QChar(u'0' + d1);
    const int d2 = digitoModulo11(comPrimeiro, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
    return d.at(9).unicode() - '0' == d1 && d.at(10).unicode() - '0' == d2;
}

} // namespace

QString LimpaCpfCnpj(const QString& texto)
{
    QString resultado = texto;
    resultado.remove(u'.').remove(u'-').remove(u'/');
    return resultado;
}

bool ChecaCnpj(const QString& texto)
{
    const QString d = LimpaCpfCnpj(texto);
    if (d.isEmpty()) {
        return true;
    }
    return d.size() == 14 && soDigitos(d.left(12)) && cnpjValido(d);
}

bool ChecaCpf(const QString& texto)
{
    const QString d = LimpaCpfCnpj(texto);
    if (d.isEmpty()) {
        return true;
    }
    return d.size() == 11 && soDigitos(d.left(9)) && cpfValido(d);
}

bool ValidaCpfCnpj(QString& formatado, const QString& texto)
{
    QString d;
    for (QChar c : texto) {
        if (c >= u'0' && c <= u'9') {
            d += c;
        }
    }
    if (d.size() == 14) {
        if (!cnpjValido(d)) {
            TMensagens::MSG_Erro(u"O número informado NÃO representa um CGC\rválido pelas regras da Receita Federal"_s);
            return false;
        }
        formatado = d.left(2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
        return true;
    }
    if (d.size() == 11) {
        if (!cpfValido(d)) {
            TMensagens::MSG_Erro(u"O número informado NÃO representa um CPF\rválido pelas regras da Receita Federal"_s);
            return false;
        }
        formatado = d.left(3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
        return true;
    }
    TMensagens::MSG_Erro(u"ATENÇÃO: O número informado NÃO representa\rum CPF ou CGC válido pelas regras da Receita Federal"_s);
    return false;
}

bool ValidaCep(const QString& cep)
{
    QString d = cep;
    d.remove(u'.').remove(u'-');
    return d.size() == 8 && soDigitos(d);
}

bool ValidaEmail(const QString& email)
{
    if (email.isEmpty()) {
        return false;
    }
    const qsizetype arroba = email.indexOf(u'@');
    const qsizetype ponto = email.indexOf(u'.');
    if (arroba < 0 || ponto < 0) {
        return false;
    }
    const qsizetype ultimo = email.size() - 1;
    if (arroba == 0 || arroba == ultimo || ponto == 0 || ponto == ultimo) {
        return false;
    }
    if (email.contains(u' ')) {
        return false;
    }
    if (arroba - ponto == 1 || ponto - arroba == 1) {
        return false;
    }
    static const QString proibidos = u"!#$%¨&*()+=§¬¢¹²³£´`çÇ,;:<>~^?/|[]{}ºª°"_s;
    for (QChar c : email) {
        if (proibidos.contains(c)) {
            return false;
        }
    }
    if (email.contains(u".."_s)) {
        return false;
    }
    const qsizetype arrobas = email.count(u'@');
    if (arrobas >= 2) {
        return false;
    }
    if (email.at(ultimo) == u'.') {
        return false;
    }
    const QChar primeiro = email.at(0);
    if (primeiro == u'.' || primeiro == u'_' || primeiro == u'-') {
        return false;
    }
    // First label of the domain exactly "com".
    const QString dominio = email.mid(arroba + 1);
    if (dominio.section(u'.', 0, 0) == u"com"_s) {
        return false;
    }
    for (QChar sinal : {QChar(u'-'), QChar(u'_')}) {
        const qsizetype pos = email.indexOf(sinal);
        if (pos >= 0 && (pos == arroba - 1 || pos == arroba + 1)) {
            return false;
        }
    }
    return true;
}

} // namespace kit
