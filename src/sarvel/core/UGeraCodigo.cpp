/*
 * Generates and orders client codes. Codigo_Seguinte steps a code through the sequence of digit
 * codes followed by letter codes. compara gives the order that all the Eh_ predicates share.
 * Proximo_Codigo reads the range and the reuse flag from P_dest, then either fills the first gap
 * from Cliente_Inicial or takes the code after the highest one in Destinat. The other statics each
 * read one P_dest setting and fall back to a default when there is no row.
 */
#include "sarvel/core/UGeraCodigo.h"

#include "sarvel/core/TDados.h"
#include "sarvel/core/U_CPR001.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/Query.h"

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

// An empty text counts as all nines, so the one-character code "9" has an empty rest and rolls
// over.
bool todosNoves(QStringView texto)
{
    for (QChar c : texto) {
        if (c != u'9') {
            return false;
        }
    }
    return true;
}

} // namespace

QString Codigo_Seguinte(const QString& codigo, int largura)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty()) {
        return FormataTexto(u"1"_s, largura, u"N"_s);
    }
    const QChar primeiro = c.at(0);
    // A numeric code just adds one: "0041" gives 42, which is passed to FormataTexto at the full
    // width. "9999" does not take this path.
    if (primeiro.isDigit() && !todosNoves(c)) {
        return FormataTexto(QString::number(c.toLongLong() + 1), largura, u"N"_s);
    }
    // From here on, the code starts with a letter or is all nines. For example, "A041" keeps its
    // letter, and its rest becomes 42 at the width minus one.
    const QString resto = c.mid(1);
    if (!todosNoves(resto)) {
        return QString(primeiro) + FormataTexto(QString::number(resto.toLongLong() + 1), largura - 1, u"N"_s);
    }
    // The rest is all nines: "9999" rolls over to "A000", "A999" to "B000", and "Z999" has no
    // successor. The letter is upper-cased only here, so "a999" gives "B000" while "a041" keeps
    // its "a".
    const QString zeros(largura - 1, u'0');
    if (primeiro == u'9') {
        return u"A"_s + zeros;
    }
    const QChar letra = primeiro.toUpper();
    if (letra == u'Z') {
        return {};
    }
    return QString(QChar(letra.unicode() + 1)) + zeros;
}

bool TCodCliente::Eh_Numero(const QString& Valor)
{
    return !Valor.isEmpty() && Valor.at(0) >= u'0' && Valor.at(0) <= u'9';
}

bool TCodCliente::Eh_Letra(const QString& Valor)
{
    if (Valor.isEmpty()) {
        return false;
    }
    const QChar c = Valor.at(0);
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Digit-led codes sort before all others. Anything not led by a digit, including an empty code,
// goes through the letter branch, where an empty code's null character sorts below every letter.
// Values come from toLongLong, so "007" and "7" compare equal.
int TCodCliente::compara(const QString& a, const QString& b)
{
    const bool numA = Eh_Numero(a);
    const bool numB = Eh_Numero(b);
    if (numA != numB) {
        return numA ? -1 : 1;
    }
    if (numA) {
        const qlonglong x = a.toLongLong();
        const qlonglong y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const QChar la = a.isEmpty() ? QChar() : a.at(0).toUpper();
    const QChar lb = b.isEmpty() ? QChar() : b.at(0).toUpper();
    if (la != lb) {
        return la < lb ? -1 : 1;
    }
    const qlonglong x = a.mid(1).toLongLong();
    const qlonglong y = b.mid(1).toLongLong();
    return x < y ? -1 : (x > y ? 1 : 0);
}

bool TCodCliente::Eh_Maior(const QString& Valor1, const QString& Valor2)
{
    return compara(Valor1, Valor2) > 0;
}

bool TCodCliente::Eh_Maior_Igual(const QString& Valor1, const QString& Valor2)
{
    return compara(Valor1, Valor2) >= 0;
}

bool TCodCliente::Eh_Menor(const QString& Valor1, const QString& Valor2)
{
    return compara(Valor1, Valor2) < 0;
}

bool TCodCliente::Eh_Menor_Igual(const QString& Valor1, const QString& Valor2)
{
    return compara(Valor1, Valor2) <= 0;
}

QString TCodCliente::Proximo_Codigo()
{
    // "-1" is answered, with no message, only when the Destinat query is not active. The range
    // stays "0000" to "0001" when P_dest has no row or no Cliente_Inicial.
    QString resposta = u"-1"_s;
    QString inicial = u"0000"_s;
    QString final_ = u"0001"_s;
    QString reutiliza;
    {
        TDados parametros(TPathDirBDE::N_CADASTRO,
                          u"select pd.\"Cliente_Inicial\", pd.\"Cliente_Final\", pd.\"Reutiliza_Cod\" "
                          "from \":N_CADASTRO:P_dest\" pd"_s);
        db::Query& p = parametros.GetDados();
        if (p.isActive() && !p.isEmpty()) {
            if (!p.field(0).asString().isEmpty()) {
                inicial = p.field(0).asString();
                final_ = p.field(1).asString();
            }
            reutiliza = p.field(2).asString();
        }
    }
    if (reutiliza == u"S"_s) {
        const QString inicio = FormataTexto(inicial, 4, u"N"_s);
        TDados clientes(TPathDirBDE::N_CADASTRO,
                        u"select Destinat.\"Codigo\", Destinat.\"Razao Social\" from \":N_CADASTRO:Destinat\" "
                        "order by Destinat.\"Codigo\""_s);
        db::Query& q = clientes.GetDados();
        if (!q.isActive()) {
            return resposta;
        }
        // When the start of the range is not yet taken, it is answered directly, without checking
        // it against Cliente_Final.
        if (q.isEmpty() || !q.locate(u"Codigo"_s, inicio)) {
            resposta = inicio;
        } else {
            // The loop walks forward from the start's row and advances the expected code on each
            // match; the first higher code reveals a gap. Example: start 0001 with codes 0001,
            // 0002, 0004 makes expected 0003, then 0004 is higher, so 0003 is answered.
            QString esperado = inicio;
            QString ultimo;
            resposta.clear();
            while (!q.eof()) {
                const QString codigo = q.field(0).asString();
                ultimo = codigo;
                if (codigo == esperado) {
                    esperado = Codigo_Seguinte(esperado, 4);
                } else if (Eh_Maior(codigo, esperado)) {
                    resposta = esperado;
                    break;
                }
                q.next();
            }
            // When there is no gap, the code after the last row is kept only if it does not pass
            // Cliente_Final. A gap beyond Cliente_Final is dropped as well, and an empty answer
            // shows the message below.
            if (resposta.isEmpty()) {
                const QString seguinte = Codigo_Seguinte(ultimo, 4);
                if (!seguinte.isEmpty() && Eh_Menor_Igual(seguinte, final_)) {
                    resposta = seguinte;
                }
            } else if (Eh_Maior(resposta, final_)) {
                resposta.clear();
            }
        }
    } else {
        TDados clientes(TPathDirBDE::N_CADASTRO,
                        u"select dest.\"Codigo\", dest.\"Razao Social\" from \":N_CADASTRO:Destinat\" dest "
                        "order by dest.\"Codigo\""_s);
        db::Query& q = clientes.GetDados();
        if (!q.isActive()) {
            return resposta;
        }
        // Without reuse, the range is not consulted: the answer is the code after the highest
        // Destinat code, or 0001 for an empty table.
        if (q.isEmpty()) {
            resposta = u"0001"_s;
        } else {
            q.last();
            resposta = Codigo_Seguinte(q.field(0).asString(), 4);
        }
    }
    if (resposta.isEmpty()) {
        kit::TMensagens::MSG_Atencao(u"Fim dos códigos disponíveis!"_s);
    }
    return resposta;
}

bool TCodCliente::ForaDoIntervalo(const QString& codigo)
{
    TDados parametros(TPathDirBDE::N_CADASTRO,
                      u"select pd.\"Cliente_Inicial\", pd.\"Cliente_Final\", pd.\"Reutiliza_Cod\" "
                      "from \":N_CADASTRO:P_dest\" pd"_s);
    db::Query& p = parametros.GetDados();
    // No code is out of range when reuse is off, when there is no row, or when the query is
    // inactive; an empty bound is not checked.
    if (!p.isActive() || p.isEmpty() || p.field(2).asString() != u"S"_s) {
        return false;
    }
    const QString inicial = p.field(0).asString();
    const QString final_ = p.field(1).asString();
    return (!inicial.isEmpty() && Eh_Menor(codigo, FormataTexto(inicial, 4, u"N"_s)))
           || (!final_.isEmpty() && Eh_Maior(codigo, FormataTexto(final_, 4, u"N"_s)));
}

bool TCodCliente::UmClientePorDocumento()
{
    TDados parametro(TPathDirBDE::N_CADASTRO, u"select pd.\"Utiliza_CGC_Cliente\" from \":N_CADASTRO:P_dest\" pd"_s);
    db::Query& p = parametro.GetDados();
    return p.isActive() && !p.isEmpty() && p.field(0).asString() == u"S"_s;
}

text::Currency TCodCliente::Param_L_Credito()
{
    TDados dados(TPathDirBDE::N_CADASTRO,
                 u"select pd.\"Limite_Credito_Padrao\" from \":N_CADASTRO:P_dest\" pd"_s);
    db::Query& q = dados.GetDados();
    if (!q.isActive() || q.isEmpty()) {
        return text::Currency();
    }
    return q.field(0).asCurrency();
}

int TCodCliente::Param_ND_Atraso()
{
    TDados dados(TPathDirBDE::N_CADASTRO,
                 u"select pd.\"NDias_Atraso_Padrao\" from \":N_CADASTRO:P_dest\" pd"_s);
    db::Query& q = dados.GetDados();
    if (!q.isActive() || q.isEmpty()) {
        return 0;
    }
    return q.field(0).asInteger();
}

} // namespace sarvel
