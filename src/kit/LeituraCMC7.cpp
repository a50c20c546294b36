/*
 * Reads and checks cheque CMC-7 bands. LeCMC7 cuts fixed positions from a raw line without
 * checking them. NormalizaCMC7 lays out 30 typed digits as the 34-character band, which ValidaCMC7
 * then checks for length, separators, digits and the three modulo-10 digits computed by
 * DigitoModulo10CMC7.
 */
#include "kit/LeituraCMC7.h"

using namespace Qt::StringLiterals;

namespace kit {

std::optional<DadosCMC7> LeCMC7(const QString& linha)
{
    // For a 34-character band, this takes the bank from indices 1-3, the agency from 4-7, the
    // cheque from 13-18 and the account from 24-31.
    if (linha.size() <= 33) {
        return std::nullopt;
    }
    // Positions are counted from 1, as printed on the cheque's band.
    auto trecho = [&](int de, int ate) { return linha.mid(de - 1, ate - de + 1).trimmed(); };
    return DadosCMC7{trecho(2, 4), trecho(5, 8), trecho(14, 19), trecho(25, 32)};
}

namespace {

// Positions (from 0) of the separators and the widths of the three digit fields.
constexpr int kTamanho = 34;
// Band indices: '<' at 0, field one at 1-8, '<' at 9, field two at 10-19, '>' at 20, field three
// at 21-32 and ':' at 33.
constexpr int kSeparadores[] = {0, 9, 20, 33};
const char kSimbolos[] = {'<', '<', '>', ':'};

bool soDigitos(const QString& t)
{
    for (QChar c : t) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return !t.isEmpty();
}

} // namespace

int DigitoModulo10CMC7(const QString& digitos)
{
    int soma = 0;
    int peso = 2;
    // For example, "12" gives 2×2=4 and 1×1=1, a sum of 5 and a digit of 5; a product of 18 counts
    // as 1+8=9. ValidaCMC7 passes only checked digits here.
    for (int i = digitos.size() - 1; i >= 0; --i) {
        const int produto = (digitos.at(i).unicode() - u'0') * peso;
        soma += produto / 10 + produto % 10;
        peso = peso == 2 ? 1 : 2;
    }
    return (10 - soma % 10) % 10;
}

QString BandaCMC7Vazia()
{
    return u"<"_s + QString(8, u' ') + u"<"_s + QString(10, u' ') + u">"_s + QString(12, u' ') + u":"_s;
}

QString NormalizaCMC7(const QString& texto)
{
    const QString t = texto.trimmed();
    QString digitos;
    bool outros = false;
    for (QChar c : t) {
        if (c >= u'0' && c <= u'9') {
            digitos += c;
        } else if (c != u' ' && c != u'<' && c != u'>' && c != u':') {
            outros = true;
        }
    }
    // Letters, or any count other than 30 digits, leave the text as typed, for ValidaCMC7 to
    // report.
    if (outros || digitos.size() != 30) {
        return t;
    }
    // The separators typed with the digits must stand where the band has them.
    if (t.size() == kTamanho) {
        for (int i = 0; i < 4; ++i) {
            if (t.at(kSeparadores[i]) != QChar::fromLatin1(kSimbolos[i])) {
                return t;
            }
        }
    } else if (t.size() != 30) {
        return t;
    }
    return u"<"_s + digitos.mid(0, 8) + u"<"_s + digitos.mid(8, 10) + u">"_s + digitos.mid(18, 12) + u":"_s;
}

LeituraCMC7 ValidaCMC7(const QString& banda)
{
    LeituraCMC7 r;
    if (banda.size() != kTamanho) {
        r.motivo = u"A banda deve ter 34 caracteres; foram lidos %1."_s.arg(banda.size());
        return r;
    }
    for (int i = 0; i < 4; ++i) {
        if (banda.at(kSeparadores[i]) != QChar::fromLatin1(kSimbolos[i])) {
            r.motivo = u"Formato da banda inválido: esperado \"%1\" na posição %2."_s.arg(QChar::fromLatin1(kSimbolos[i]))
                           .arg(kSeparadores[i] + 1);
            return r;
        }
    }
    const QString campo1 = banda.mid(1, 8);
    const QString campo2 = banda.mid(10, 10);
    const QString campo3 = banda.mid(21, 12);
    // Each character is checked on its own, so the message can name its band position counted from
    // 1.
    for (const auto& [campo, inicio] : {std::pair{campo1, 1}, std::pair{campo2, 10}, std::pair{campo3, 21}}) {
        for (int i = 0; i < campo.size(); ++i) {
            if (!soDigitos(campo.mid(i, 1))) {
                r.motivo = u"Formato da banda inválido: caractere \"%1\" na posição %2, onde se espera um dígito."_s
                               .arg(campo.at(i))
                               .arg(inicio + i + 1);
                return r;
            }
        }
    }
    const QString banco = campo1.left(3);
    const QString agencia = campo1.mid(3, 4);
    // DV2 sits at band index 8, DV1 at 21 and DV3 at 32. They are checked in the order DV1, DV2,
    // DV3, and the first mismatch becomes the reason.
    const int dv2 = campo1.at(7).unicode() - u'0';
    const int dv1 = campo3.at(0).unicode() - u'0';
    const QString conta = campo3.mid(1, 10);
    const int dv3 = campo3.at(11).unicode() - u'0';
    if (DigitoModulo10CMC7(banco + agencia) != dv1) {
        r.motivo = u"Dígito verificador do banco e agência (DV1) não confere."_s;
        return r;
    }
    if (DigitoModulo10CMC7(campo2) != dv2) {
        r.motivo = u"Dígito verificador da compensação, número do cheque e tipo (DV2) não confere."_s;
        return r;
    }
    if (DigitoModulo10CMC7(conta) != dv3) {
        r.motivo = u"Dígito verificador da conta (DV3) não confere."_s;
        return r;
    }
    r.dados = DadosCMC7{banco, agencia, campo2.mid(3, 6), conta};
    return r;
}

} // namespace kit
