#include "sarvel/closing/CalculaVenctos.h"

#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_Tipos.h"

#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

using namespace Qt::StringLiterals;
using text::Currency;

namespace sarvel {

namespace {

// "Numero de Dias" is a small integer column.
constexpr int kMaiorDia = 32767;

// cut(x / n) and cut(x × c / 100), each computed exactly and cut once.
Currency cortaDivisao(Currency valor, int n)
{
    return text::truncateQuotient(valor, n, 2);
}

Currency cortaPercentual(Currency valor, double taxa)
{
    return text::truncatePercentage(valor, taxa, 2);
}

bool formaCartao(const QString& forma)
{
    return forma == u"CT"_s || forma == u"CL"_s || forma == u"CD"_s;
}

} // namespace

QString MsgParcelasDemais()
{
    return u"Nº Parcelas acima do permitido !\r\nO máximo é "_s + QString::number(MaiorNumeroParcelas) + u" parcelas."_s;
}

QString MsgComposicaoVazia()
{
    return u"Formato da Composicao de Dias Invalido!\r\nExemplo= 30/60/90"_s;
}

QString MsgComposicaoInvalida()
{
    return u"Formato da Composicao de Dias Invalido !\r\nExemplo= 30/60/90"_s;
}

QString MsgEntradaNaoMenor(Currency entrada, Currency total)
{
    return u"O Valor da entrada ("_s + text::formatCurrency(entrada, u",0.00"_s)
           + u") deve ser menor que o total a parcelar ("_s + text::formatCurrency(total, u",0.00"_s)
           + u") !\r\nInforme a entrada novamente (F4)."_s;
}

QString MsgVencimentoNaoPositivo(const QString& sequencia)
{
    return u"Vencimento "_s + sequencia + u" com valor menor ou igual a zero !\r\nCorrigir antes de prosseguir"_s;
}

QString MsgParcelaNaoPositiva()
{
    return u"O valor de cada vencimento deve ser maior que 0 !\r\nVerificar o total, a entrada e o número de parcelas."_s;
}

QStringList ValidaComposicaoDias(const QString& composicao)
{
    QStringList mensagens;
    if (composicao.isEmpty()) {
        return mensagens;
    }
    for (const QString& pedaco : composicao.split(u'/')) {
        if (pedaco.isEmpty()) {
            mensagens << MsgComposicaoVazia();
            return mensagens;
        }
        for (const QChar c : pedaco) {
            if (c < u'0' || c > u'9') {
                mensagens << MsgComposicaoInvalida();
                break;
            }
        }
    }
    return mensagens;
}

TResultadoVenctos CalculaVenctos(const TEntradaVenctos& e)
{
    TResultadoVenctos r;
    const Currency T = e.Total;
    if (T <= Currency() || e.TipoPagamento == u"O"_s) {
        return r;
    }
    r.Mensagens = ValidaComposicaoDias(e.ComposicaoDias);
    if (!r.Mensagens.isEmpty()) {
        r.ok = false;
        return r;
    }
    const QStringList pedacos = e.ComposicaoDias.isEmpty() ? QStringList() : e.ComposicaoDias.split(u'/');
    QList<int> dias;
    for (const QString& p : pedacos) {
        bool ok = false;
        const qlonglong d = p.toLongLong(&ok);
        if (!ok || d > kMaiorDia) {
            r.ok = false;
            r.Mensagens << MsgComposicaoInvalida();
            return r;
        }
        dias << int(d);
    }
    // An empty composition has no day numbers to give the instalments.
    if (dias.isEmpty()) {
        r.ok = false;
        r.Mensagens << MsgComposicaoVazia();
        return r;
    }
    int n = int(dias.size());
    if ((dias.size() == 1 && e.NumeroParcelas > 1) || (dias.size() == 2 && e.NumeroParcelas > 2)) {
        n = e.NumeroParcelas;
    }
    if (n < 1) {
        r.ok = false;
        r.Mensagens << MsgComposicaoVazia();
        return r;
    }
    if (n > MaiorNumeroParcelas) {
        r.ok = false;
        r.Mensagens << MsgParcelasDemais();
        return r;
    }

    const bool usaEntrada = e.Utiliza_Entrada == u"1"_s || e.Utiliza_Entrada == u"2"_s;
    bool comEntrada = usaEntrada && e.Entrada > Currency() && n > 1;
    // A down payment asked for another total (the discount changed since F4) may no longer be
    // below it: the instalments after it would be negative.
    if (comEntrada && e.Entrada >= T) {
        r.ok = false;
        r.Mensagens << MsgEntradaNaoMenor(e.Entrada, T);
        return r;
    }
    const Currency E = comEntrada ? e.Entrada : Currency();
    const Currency R = T - E;
    Currency P = comEntrada ? cortaDivisao(R, n - 1) : cortaDivisao(T, n);
    if (comEntrada && P == E) {
        comEntrada = false;
    }
    const Currency resto = comEntrada ? R - P * (n - 1) : T - P * n;

    Currency cE, cp, cResto;
    if (e.Calcula_Comissao_Vencto == u"S"_s) {
        const double c = e.Comissao;
        if (comEntrada) {
            cE = cortaPercentual(E, c);
            const Currency cR = cortaPercentual(R, c);
            cp = cortaDivisao(cR, n - 1);
            cResto = cR - cp * (n - 1);
        } else {
            const Currency cT = cortaPercentual(T, c);
            cp = cortaDivisao(cT, n);
            cResto = cT - cp * n;
        }
    }

    const bool mensal = e.Datas_Vencimentos == u"F"_s;
    const bool doisNumeros = dias.size() == 2 && n > 2;
    const bool umNumero = dias.size() == 1 && n > 1;
    r.gera = true;
    for (int i = 1; i <= n; ++i) {
        TParcelaGerada p;
        p.Sequencia = u"%1"_s.arg(i, 2, 10, QChar(u'0'));
        int diaLido = 0;
        if (doisNumeros) {
            const int a = dias.at(0), s = dias.at(1);
            diaLido = s;
            if (i == 1) {
                p.NumeroDias = a;
                p.Data = e.Emissao.addDays(a);
            } else if (mensal) {
                p.Data = e.Emissao.addMonths(i - 1);
            } else {
                p.NumeroDias = (i - 1) * s;
                p.Data = e.Emissao.addDays(qint64(i - 1) * s);
            }
        } else if (umNumero) {
            const int s = dias.at(0);
            diaLido = s;
            if (mensal) {
                p.Data = e.Emissao.addMonths(i);
            } else {
                p.NumeroDias = i * s;
                p.Data = e.Emissao.addDays(qint64(i) * s);
            }
        } else {
            diaLido = dias.at(i - 1);
            p.NumeroDias = diaLido;
            p.Data = e.Emissao.addDays(diaLido);
        }
        p.Valor = P;
        p.ValorComissao = cp;
        if (i == n) {
            p.Valor = P + resto;
            p.ValorComissao = cp + cResto;
        }
        if (comEntrada && i == 1) {
            p.Valor = E;
            p.ValorComissao = cE;
        }
        p.FormaPagamento = (i == 1 && n > 1 && diaLido == 0) ? u"DN"_s : e.FormaPagamento;
        if (formaCartao(p.FormaPagamento)) {
            p.NomeCartao = e.NomeCartao;
            p.NumeroCartao = e.NumeroCartao;
        }
        r.Parcelas.push_back(p);
    }
    // Too many instalments for the amount (or for what is left after the down payment) would
    // leave some at 0,00.
    for (const TParcelaGerada& p : r.Parcelas) {
        if (p.Valor <= Currency()) {
            r.ok = false;
            r.gera = false;
            r.Parcelas.clear();
            r.Mensagens << MsgParcelaNaoPositiva();
            return r;
        }
    }
    return r;
}

namespace {

void apagaParcelas(TDM_Cupom& dm, db::Table& parcelas, const QString& numero)
{
    parcelas.first();
    while (!parcelas.eof()) {
        if (parcelas.fieldByName(u"Numero da OF"_s).asString() != numero) {
            parcelas.next();
            continue;
        }
        if (!dm.LockRecord(parcelas, TTipoNaveg::tnDeletar, false)) {
            throw db::DbError(db::ErrorKind::RecordLocked, u"Não foi possível excluir os vencimentos da venda."_s);
        }
    }
}

} // namespace

QString GravaVencimentos(TDM_Cupom& dm, const std::vector<TParcelaGerada>& lista)
{
    db::Table& cab = *dm.FaturaC;
    db::Table& parcelas = *dm.FaturaV;
    if (!parcelas.isActive()) {
        parcelas.open();
    }
    const QString numero = cab.fieldByName(u"Numero da OF"_s).asString();
    QString falha;
    parcelas.disableControls();
    try {
        db::TransactionGuard guarda(parcelas.connection(), {u"N_VENDAS"_s});
        apagaParcelas(dm, parcelas, numero);
        for (const TParcelaGerada& p : lista) {
            parcelas.append();
            parcelas.fieldByName(u"Numero da OF"_s).setAsString(numero);
            parcelas.fieldByName(u"Sequencia"_s).setAsString(p.Sequencia);
            if (p.NumeroDias) {
                parcelas.fieldByName(u"Numero de Dias"_s).setValue(*p.NumeroDias);
            } else {
                parcelas.fieldByName(u"Numero de Dias"_s).clear();
            }
            parcelas.fieldByName(u"Data"_s).setAsDate(p.Data);
            parcelas.fieldByName(u"Valor"_s).setAsCurrency(p.Valor);
            parcelas.fieldByName(u"Forma de Pagamento"_s).setAsString(p.FormaPagamento);
            parcelas.fieldByName(u"Valor da Comissao"_s).setAsCurrency(p.ValorComissao);
            if (!p.NomeCartao.isEmpty() || !p.NumeroCartao.isEmpty()) {
                parcelas.fieldByName(u"Nome do Cartao"_s).setAsString(p.NomeCartao);
                parcelas.fieldByName(u"Numero do Cartao"_s).setAsString(p.NumeroCartao);
            }
            if (!dm.LockRecord(parcelas, TTipoNaveg::tnSalvar, false)) {
                throw db::DbError(db::ErrorKind::RecordLocked, u"Não foi possível gravar o vencimento "_s + p.Sequencia + u"."_s);
            }
        }
        guarda.commit();
    } catch (const db::DbError& erro) {
        if (parcelas.isEditing()) {
            parcelas.cancel();
        }
        falha = erro.message().isEmpty() ? u"Não foi possível gravar os vencimentos."_s : erro.message();
    }
    parcelas.enableControls();
    parcelas.first();
    return falha;
}

QString DeletaVencimentos(TDM_Cupom& dm)
{
    return GravaVencimentos(dm, {});
}

Currency SomaVencimentos(TDM_Cupom& dm)
{
    db::Table& cab = *dm.FaturaC;
    db::Table& parcelas = *dm.FaturaV;
    Currency soma;
    if (!parcelas.isActive()) {
        return soma;
    }
    const QString numero = cab.fieldByName(u"Numero da OF"_s).asString();
    const db::Field* fNumero = parcelas.findField(u"Numero da OF"_s);
    const db::Field* fValor = parcelas.findField(u"Valor"_s);
    auto leitor = parcelas.openReader();
    while (leitor->next()) {
        const QVariantList& v = leitor->values();
        if (v.value(fNumero->index()).toString() == numero) {
            soma += Currency(v.value(fValor->index()).toDouble());
        }
    }
    return soma;
}

} // namespace sarvel
