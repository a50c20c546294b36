/*
 * Decides whether a state registration number is valid by the check-digit rule of its state.
 * ValidaIE trims the text, strips the separators, takes off the SP rural "P" and turns each
 * character into a digit. It then hands the cleaned text and the digit list to valida, which picks
 * a branch by UF. Each branch checks the length, and often a prefix, then recomputes the check
 * digits with soma, mod11, mod11Resto and decrescente and compares them with the digits in place.
 * Nothing is kept between calls.
 */
#include "kit/ValidaIE.h"

#include <QList>
#include <functional>

namespace kit {
namespace {

using Digitos = QList<int>;

// Σ digit × weight over the first weights.size() digits.
int soma(const Digitos& d, const QList<int>& pesos, int inicio = 0)
{
    // The caller must supply at least inicio + pesos.size() digits; every branch of valida checks
    // the length before summing. Example: digits 1,2,3 with weights 3,2 give 1×3 + 2×2 = 7, and
    // the third digit is not read.
    int s = 0;
    for (int i = 0; i < pesos.size(); ++i) {
        s += d[inicio + i] * pesos[i];
    }
    return s;
}

// 11 − (sum mod 11), 10 and 11 becoming 0.
int mod11(int s)
{
    // Example: s = 24 leaves 2 and gives 9; s = 22 leaves 0 (11 becomes 0) and s = 23 leaves 1 (10
    // becomes 0).
    const int dv = 11 - s % 11;
    return dv >= 10 ? 0 : dv;
}

// Remainder 0 or 1 gives 0, otherwise 11 − remainder.
int mod11Resto(int s)
{
    // Example: s = 35 leaves 2 and gives 9; s = 34 leaves 1 and gives 0.
    const int r = s % 11;
    return r <= 1 ? 0 : 11 - r;
}

// decrescente(9) is 9,8,7,6,5,4,3,2: eight weights, so soma reads only the first eight digits. An
// ate above de gives an empty list and a sum of 0.
QList<int> decrescente(int de, int ate = 2)
{
    QList<int> p;
    for (int w = de; w >= ate; --w) {
        p << w;
    }
    return p;
}

bool comeca(const QString& n, std::initializer_list<const char*> prefixos)
{
    for (const char* p : prefixos) {
        if (n.startsWith(QLatin1String(p))) {
            return true;
        }
    }
    return false;
}

// `n` is the cleaned text and `d` its digits, so t equals n.size(); `uf` is already upper case.
// When a weight list is shorter than the number, only the leading digits are weighed, and the
// result is compared with the digit that follows them.
bool valida(const QString& n, const Digitos& d, const QString& uf)
{
    const int t = int(d.size());
    if (uf == u"AC") {
        if (t != 13 || !n.startsWith(u"01")) return false;
        return mod11(soma(d, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[11]
               && mod11(soma(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[12];
    }
    if (uf == u"AL") {
        if (t != 9 || !n.startsWith(u"24")) return false;
        // The sum is multiplied by 10 before taking the remainder: a sum of 100 gives 1000 % 11 =
        // 10, which counts as 0.
        const int dv = soma(d, decrescente(9)) * 10 % 11;
        return (dv == 10 ? 0 : dv) == d[8];
    }
    if (uf == u"AP") {
        if (t != 9 || !n.startsWith(u"03")) return false;
        const qlonglong base = n.left(8).toLongLong();
        int p = 0, dd = 0;
        // The first eight digits, read as a number, choose the constants. Up to 3017000, 5 is
        // added to the sum. Up to 3019022, 9 is added and a result of 11 becomes 1. Above that
        // both are 0, so 11 becomes 0.
        if (base <= 3017000) {
            p = 5;
        } else if (base <= 3019022) {
            p = 9;
            dd = 1;
        }
        int dv = 11 - (p + soma(d, decrescente(9))) % 11;
        if (dv == 10) dv = 0;
        else if (dv == 11) dv = dd;
        return dv == d[8];
    }
    if (uf == u"AM") {
        if (t != 9) return false;
        const int s = soma(d, decrescente(9));
        // A sum below 11 gives 11 − s directly (s = 7 gives 4); from 11 up the remainder rule
        // applies.
        const int dv = s < 11 ? 11 - s : mod11Resto(s);
        return dv == d[8];
    }
    if (uf == u"BA") {
        if (t != 8 && t != 9) return false;
        // The first digit picks the modulus for 8 digits, the second for 9. A value of 0 to 5, or
        // 8, uses modulo 10; 6, 7 and 9 use modulo 11.
        const int chave = t == 8 ? d[0] : d[1];
        const bool modulo10 = chave <= 5 || chave == 8;
        auto dv = [modulo10](int s) {
            if (modulo10) {
                const int r = s % 10;
                return r == 0 ? 0 : 10 - r;
            }
            return mod11Resto(s);
        };
        const int base = t - 2;
        // The last check digit is computed first. For 8 digits, weights 7..2 over d[0..5] give d2.
        // Weights 8..2 over d[0..5] followed by d2 then give d1, which must stand at d[6].
        const int d2 = dv(soma(d, decrescente(base + 1)));
        Digitos comD2 = d.mid(0, base);
        comD2 << d2;
        const int d1 = dv(soma(comD2, decrescente(base + 2)));
        return d1 == d[base] && d2 == d[base + 1];
    }
    if (uf == u"CE" || uf == u"PB" || uf == u"PI" || uf == u"SE") {
        return t == 9 && mod11(soma(d, decrescente(9))) == d[8];
    }
    if (uf == u"DF") {
        if (t != 13 || !comeca(n, {"07", "08"})) return false;
        return mod11(soma(d, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[11]
               && mod11(soma(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[12];
    }
    if (uf == u"ES" || uf == u"SC" || uf == u"MA" || uf == u"PA") {
        if (t != 9) return false;
        if (uf == u"MA" && !n.startsWith(u"12")) return false;
        if (uf == u"PA" && !comeca(n, {"15", "75", "76", "77", "78", "79"})) return false;
        return mod11Resto(soma(d, decrescente(9))) == d[8];
    }
    if (uf == u"GO") {
        if (t != 9 || !comeca(n, {"10", "11", "15", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29"}))
            return false;
        // A remainder of 1 gives 1 only for a number whose first eight digits lie between 10103105
        // and 10119997, otherwise 0.
        const int r = soma(d, decrescente(9)) % 11;
        const qlonglong base = n.left(8).toLongLong();
        int dv = 11 - r;
        if (r == 0) dv = 0;
        else if (r == 1) dv = (base >= 10103105 && base <= 10119997) ? 1 : 0;
        return dv == d[8];
    }
    if (uf == u"MT") {
        if (t > 11) return false;
        Digitos c = d;
        while (c.size() < 11) c.prepend(0);
        return mod11Resto(soma(c, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == c[10];
    }
    if (uf == u"MS") {
        if (t != 9 || !comeca(n, {"28", "50"})) return false;
        const int r = soma(d, decrescente(9)) % 11;
        int dv = r == 0 ? 0 : 11 - r;
        if (dv > 9) dv = 0;
        return dv == d[8];
    }
    if (uf == u"MG") {
        if (t != 13) return false;
        // The municipality's code gets a zero after it; products alternate 1 and 2, their digits
        // are added, and the digit completes the sum to the next ten.
        Digitos c = d.mid(0, 3);
        c << 0;
        // c holds twelve entries: three digits, the zero, then d[3..10]. Entries at odd positions
        // are doubled, and a two-digit product adds its digits: 7 × 2 = 14 adds 1 + 4 = 5.
        c << d.mid(3, 8);
        int s = 0;
        for (int i = 0; i < 12; ++i) {
            const int prod = c[i] * (i % 2 == 0 ? 1 : 2);
            s += prod / 10 + prod % 10;
        }
        // The digit completes the sum to the next ten: s = 37 gives 3, s = 40 gives 0.
        const int d1 = (10 - s % 10) % 10;
        // Weighted over the first twelve original digits, the first check digit d[11] included.
        const int d2 = mod11Resto(soma(d, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
        return d1 == d[11] && d2 == d[12];
    }
    if (uf == u"PR") {
        if (t != 10) return false;
        return mod11Resto(soma(d, {3, 2, 7, 6, 5, 4, 3, 2})) == d[8]
               && mod11Resto(soma(d, {4, 3, 2, 7, 6, 5, 4, 3, 2})) == d[9];
    }
    if (uf == u"PE") {
        if (t == 9) {
            // Nine digits carry two check digits: d[7] over the first seven (weights 8..2) and
            // d[8] over the first eight (weights 9..2).
            return mod11Resto(soma(d, decrescente(8))) == d[7] && mod11Resto(soma(d, decrescente(9))) == d[8];
        }
        if (t == 14) {
            int dv = 11 - soma(d, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
            // In the 14-digit form a result of 10 becomes 0 and 11 becomes 1.
            if (dv > 9) dv -= 10;
            return dv == d[13];
        }
        return false;
    }
    if (uf == u"RJ") {
        return t == 8 && mod11Resto(soma(d, {2, 7, 6, 5, 4, 3, 2})) == d[7];
    }
    if (uf == u"RN") {
        if ((t != 9 && t != 10) || !n.startsWith(u"20")) return false;
        // Weights run from t down to 2 and cover every digit but the last: 9..2 over eight digits,
        // or 10..2 over nine.
        int dv = soma(d, decrescente(t)) * 10 % 11;
        if (dv == 10) dv = 0;
        return dv == d[t - 1];
    }
    if (uf == u"RS") {
        return t == 10 && mod11(soma(d, {2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[9];
    }
    if (uf == u"RO") {
        int s = 0;
        if (t == 9) {
            // The 9-digit form skips the first three digits and weighs d[3..7]; the 14-digit form
            // weighs the first thirteen.
            s = soma(d, {6, 5, 4, 3, 2}, 3);
        } else if (t == 14) {
            s = soma(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
        } else {
            return false;
        }
        int dv = 11 - s % 11;
        if (dv >= 10) dv -= 10;
        return dv == d[t - 1];
    }
    if (uf == u"RR") {
        if (t != 9 || !n.startsWith(u"24")) return false;
        return soma(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 9 == d[8];
    }
    if (uf == u"SP") {
        if (t != 12) return false;
        // Taking % 10 after % 11 turns a remainder of 10 into 0. d1 stands at d[8], inside the
        // number, and d2 is weighted over the first eleven digits, d1 included.
        const int d1 = soma(d, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10;
        const int d2 = soma(d, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10;
        return d1 == d[8] && d2 == d[11];
    }
    if (uf == u"TO") {
        Digitos base;
        if (t == 11) {
            // The third and fourth digits must be 01, 02, 03 or 99 and are left out. The eight
            // remaining digits before the last are then weighed 9..2, as in the 9-digit form.
            const QString meio = n.mid(2, 2);
            if (meio != u"01" && meio != u"02" && meio != u"03" && meio != u"99") return false;
            base = d.mid(0, 2);
            base << d.mid(4, 6);
        } else if (t == 9) {
            base = d.mid(0, 8);
        } else {
            return false;
        }
        return mod11Resto(soma(base, decrescente(9))) == d[t - 1];
    }
    return false;
}

} // namespace

bool ValidaIE(const QString& ie, const QString& uf)
{
    // Only the ends are trimmed; a blank inside the number fails the digit test below.
    QString n = ie.trimmed();
    n.remove(QLatin1Char('.'));
    n.remove(QLatin1Char('/'));
    n.remove(QLatin1Char('-'));
    const QString estado = uf.trimmed().toUpper();
    bool rural = false;
    // The "P" comes off before the empty test, so a lone "P" answers false.
    if (estado == u"SP" && n.startsWith(QLatin1Char('P'), Qt::CaseInsensitive)) {
        rural = true;
        n = n.mid(1);
    }
    if (n.isEmpty()) {
        return false;
    }
    Digitos d;
    for (const QChar c : n) {
        // Only ASCII 0 to 9 pass; any other character, including digits of other scripts, fails
        // before digitValue is reached.
        if (c < u'0' || c > u'9') {
            return false;
        }
        d << c.digitValue();
    }
    if (rural) {
        // P + 12 digits: the 9th is the check digit of the first 8.
        return d.size() == 12 && soma(d, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10 == d[8];
    }
    return valida(n, d, estado);
}

} // namespace kit
