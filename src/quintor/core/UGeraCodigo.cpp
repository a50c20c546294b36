#include "quintor/core/UGeraCodigo.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/Query.h"
#include "quintor/core/TDados.h"
#include "quintor/core/U_CPR001.h"

using namespace Qt::StringLiterals;

namespace quintor {

TCodCliente::TCodCliente()
    : FCliente_Inicial(u"0001"_s)
    , FCliente_Final(u"Z999"_s)
{
}

QString TCodCliente::CodigoCompleto(const QString& digitado)
{
    if (!digitado.isEmpty() && digitado.at(0).isLetter() && digitado.size() < 4) {
        return digitado.left(1) + FormataTexto(digitado.mid(1), 3, u'N');
    }
    return FormataTexto(digitado, 4, u'N');
}

QString TCodCliente::Codigo_Anterior(const QString& codigo)
{
    if (codigo.size() != 4) {
        return QString();
    }
    bool ok = false;
    const int numero = codigo.mid(1).toInt(&ok);
    if (!ok) {
        return QString();
    }
    const QChar inicial = codigo.at(0);
    if (numero > 0) {
        return inicial + QString::number(numero - 1).rightJustified(3, u'0');
    }
    if (inicial == u'A' || inicial == u'0' || inicial == u'a') {
        return QString();
    }
    return QChar(inicial.unicode() - 1) + u"999"_s;
}

QString TCodCliente::ProximoLivre(const QSet<QString>& usados)
{
    QString candidato = u"Z999"_s;
    while (!candidato.isEmpty() && usados.contains(candidato)) {
        candidato = Codigo_Anterior(candidato);
    }
    return candidato;
}

QString TCodCliente::Proximo_Codigo_Subtrair()
{
    TCodCliente gerador;
    QSet<QString> usados;
    TDados dados(u"SELECT CAD_DESTINAT.CODIGO, CAD_DESTINAT.RAZAO_SOCIAL FROM CAD_DESTINAT"_s);
    db::Query& q = dados.GetDados();
    if (q.isActive()) {
        for (q.first(); !q.eof(); q.next()) {
            usados.insert(q.fieldByName(u"CODIGO"_s).asString());
        }
    }
    const QString codigo = ProximoLivre(usados);
    if (codigo.isEmpty()) {
        kit::TMensagens::MSG_Atencao(u"Fim dos códigos disponíveis!"_s);
    }
    return codigo;
}

int TCodCliente::compara(const QString& a, const QString& b)
{
    const bool numA = !a.isEmpty() && a.at(0).isDigit();
    const bool numB = !b.isEmpty() && b.at(0).isDigit();
    if (numA != numB) {
        return numA ? -1 : 1;
    }
    if (numA) {
        const int va = a.toInt();
        const int vb = b.toInt();
        return va < vb ? -1 : (va > vb ? 1 : 0);
    }
    const ushort ca = a.isEmpty() ? 0 : a.at(0).unicode();
    const ushort cb = b.isEmpty() ? 0 : b.at(0).unicode();
    if (ca != cb) {
        return ca < cb ? -1 : 1;
    }
    const int ra = a.mid(1).toInt();
    const int rb = b.mid(1).toInt();
    return ra < rb ? -1 : (ra > rb ? 1 : 0);
}

bool TCodCliente::Eh_Menor(const QString& Valor1, const QString& Valor2)
{
    return compara(Valor1, Valor2) < 0;
}

bool TCodCliente::Eh_Maior(const QString& Valor1, const QString& Valor2)
{
    return compara(Valor1, Valor2) > 0;
}

TCodCliente::Parametros TCodCliente::LeParametros()
{
    Parametros p;
    TDados dados(u"SELECT CAD_P_DEST.CLIENTE_INICIAL, CAD_P_DEST.CLIENTE_FINAL, CAD_P_DEST.REUTILIZA_COD, "
                 u"CAD_P_DEST.UTILIZA_CGC_CLIENTE FROM CAD_P_DEST ORDER BY CAD_P_DEST.ID"_s);
    db::Query& q = dados.GetDados();
    if (q.isActive() && !q.isEmpty()) {
        q.first();
        const QString inicial = q.fieldByName(u"CLIENTE_INICIAL"_s).asString().trimmed();
        const QString final_ = q.fieldByName(u"CLIENTE_FINAL"_s).asString().trimmed();
        if (!inicial.isEmpty()) {
            p.clienteInicial = inicial;
        }
        if (!final_.isEmpty()) {
            p.clienteFinal = final_;
        }
        p.reutilizaCod = q.fieldByName(u"REUTILIZA_COD"_s).asString().trimmed() == u"S"_s;
        p.utilizaCgcCliente = q.fieldByName(u"UTILIZA_CGC_CLIENTE"_s).asString().trimmed() == u"S"_s;
    }
    return p;
}

bool TCodCliente::ForaDoIntervalo(const QString& codigo, const Parametros& parametros)
{
    return parametros.reutilizaCod
        && (Eh_Menor(codigo, parametros.clienteInicial) || Eh_Maior(codigo, parametros.clienteFinal));
}

bool TCodCliente::CodigoEmUso(const QString& codigo)
{
    TDados dados(u"SELECT CAD_DESTINAT.CODIGO FROM CAD_DESTINAT WHERE (CAD_DESTINAT.CODIGO = :pCODIGO)"_s,
                 {{u"pCODIGO"_s, codigo}});
    db::Query& q = dados.GetDados();
    return q.isActive() && !q.isEmpty();
}

} // namespace quintor
