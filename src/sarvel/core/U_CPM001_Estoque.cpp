// The data module's stock ledger: the monthly balance rows of SDESTQ with their ESTQPRM rows.
#include "sarvel/core/U_CPM001.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TDados.h"
#include "sarvel/core/U_CPR001.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"
#include "platform/os/Clock.h"
#include "platform/text/Currency.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

const QString CRLF = u"\r\n"_s;
const QString ChaveFicha = u"Codigo da Empresa;Codigo do Item;Ano Referencia;Mes Referencia"_s;
const QString ChaveParametro = u"Codigo da Empresa;Codigo do Item"_s;

QString textoSemFicha()
{
    return u"Não foi possível criar a ficha desse item tente criar pelo sistema retaguarda !"_s + CRLF
           + u"Se o erro persistir entre em contato com o suporte Tolm"_s;
}

QString textoEmUso(const QString& item)
{
    return u"Estoque do Item "_s + item + CRLF + u"em uso por outra estação."_s + CRLF
           + u"Operação não realizada, tente novamente !"_s;
}

QString textoSaldoNegativo(const QString& item, double saldo)
{
    return u"Esta operação fez com que o Item "_s + item + CRLF + u"fique com o saldo negativo de "_s
           + text::formatFloat(QString(), saldo) + u"."_s + CRLF + CRLF + u"Você está desfazendo uma entrada "_s
           + CRLF + u"que já foi utilizada em outra operação"_s + CRLF + CRLF + u"Guarde o código do Item "_s + CRLF
           + u"Será necessário corrigir o saldo do estoque manualmente !"_s;
}

double T2(double valor)
{
    return TruncaDecimais(2, valor);
}

double T3(double valor)
{
    return TruncaDecimais(3, valor);
}

double T5(double valor)
{
    return TruncaDecimais(5, valor);
}

text::Currency T2(text::Currency valor)
{
    return text::truncate(valor, 2);
}

struct Destinacao
{
    QString atualizaEstoque;
    QString tipoMovimento;
};

// "Atualiza Estoque" and "Tipo Movimento Estoque" of a destination (both empty when it is missing).
Destinacao leDestinacao(const QString& codigo)
{
    TDados dados(TPathDirBDE::N_VENDAS,
                 u"select Destin.\"Atualiza Estoque\", Destin.\"Tipo Movimento Estoque\" "
                 u"from \":N_Vendas:Destin\" Destin Where (Destin.\"Codigo da Destinacao\" = :pCodigo)"_s,
                 {{u"pCodigo"_s, codigo}});
    db::Query& q = dados.Qry();
    q.open();
    if (q.isEmpty()) {
        return {};
    }
    return {q.field(0).asString(), q.field(1).asString()};
}

// Quantity of an item over the lines of a sale.
double somaDoItem(const QString& numeroOf, const QString& item)
{
    TDados dados(TPathDirBDE::N_VENDAS,
                 u"select Sum(FaturaI.\"Quantidade\") from \":N_Vendas:FaturaI\" FaturaI "
                 u"where (FaturaI.\"Numero da Of\"=:pOF) and (FaturaI.\"Codigo do Item\"=:pItem)"_s,
                 {{u"pOF"_s, numeroOf}, {u"pItem"_s, item}});
    db::Query& q = dados.Qry();
    q.open();
    return q.isEmpty() ? 0.0 : q.field(0).asFloat();
}

QString linhaRelatorio(const QString& titulo, const QString& item, const QString& descricao, const QString& valor)
{
    return titulo + FormataTexto(item, 10, u"N"_s) + u" - "_s + FormataTexto(descricao, 30, u"S"_s) + u" - "_s
           + u"["_s + FormataTexto(valor, 9, u"P"_s) + u"]"_s + CRLF;
}

} // namespace

std::pair<QString, QString> TDM_Cupom::mesDaVenda() const
{
    QDate data;
    if (FaturaC != nullptr && FaturaC->isActive()) {
        data = FaturaC->fieldByName(u"Data de Saida"_s).asDate();
        if (!data.isValid()) {
            data = FaturaC->fieldByName(u"Data de Emissao"_s).asDate();
        }
    }
    if (!data.isValid()) {
        // A header without dates moves the month the sale is entered in.
        data = os::Clock::today();
    }
    return {text::formatDateTime(u"yyyy"_s, data), text::formatDateTime(u"mm"_s, data)};
}

bool TDM_Cupom::localizaFicha(const QString& empresa, const QString& item, const QString& ano, const QString& mes)
{
    if (!Sdestq->isActive()) {
        Sdestq->open();
    }
    return Sdestq->locate(ChaveFicha, {empresa, item, ano, mes});
}

// The unit cost a line keeps: its column holds four places, and the stock's unit cost five, so
// the value written is the four-place cost nearest the stock's whose cut product with the
// quantity is exactly the amount this movement moved (what an undo gives back).
std::optional<double> TDM_Cupom::CustoUnitarioDaLinha(double q, double custoMedio, double movido)
{
    const double arredondado = text::roundHalfAwayFromZero(custoMedio, 4);
    if (q <= 0) {
        return arredondado;
    }
    const double candidatos[] = {arredondado, text::truncate(custoMedio, 4),
                                 std::ceil(movido / q * 10000.0 - 1e-7) / 10000.0,
                                 std::floor(movido / q * 10000.0 + 1e-7) / 10000.0};
    for (double candidato : candidatos) {
        const double x = text::roundHalfAwayFromZero(candidato, 4);
        if (x >= 0 && std::fabs(T2(q * x) - movido) < 1e-9) {
            return x;
        }
    }
    return std::nullopt;
}

bool TDM_Cupom::TipoMovimentaEstoque(const QString& tipoItem)
{
    return !tipoItem.isEmpty() && !u"CDFGHI"_s.contains(tipoItem.at(0));
}

void TDM_Cupom::Atualiza_Estoque(db::DataSet& TabelaItens, TTipoOperacao TipoOperacao, const QString& TipoMovimento)
{
    if (FaturaC->fieldByName(u"Atualiza Estoque"_s).asString() != u"S"_s) {
        return;
    }
    if (TabelaItens.fieldByName(u"Item da OF"_s).asInteger() == 0) {
        return;
    }
    if (!TipoMovimentaEstoque(TabelaItens.fieldByName(u"Tipo do Item"_s).asString())) {
        return;
    }
    const bool entrada = TipoMovimento == u"E"_s;
    if (!entrada && TipoMovimento != u"S"_s) {
        return;
    }
    const QString item = TabelaItens.fieldByName(u"Codigo do Item"_s).asString();
    const double q = TabelaItens.fieldByName(u"Quantidade"_s).asFloat();
    const QString empresa = Param.Codigo_Empresa;
    const auto [ano, mes] = mesDaVenda();

    // Only the stock files take part: a movement commits without a multi-file journal and
    // other stations keep writing the sale files meanwhile.
    db::TransactionGuard transacao(conexao(TPathDirBDE::N_ESTOQUE), {u"N_ESTOQUE"_s});
    db::Table& ficha = *Sdestq;
    // Cria_Ficha leaves the month row current when it answers true.
    if (!localizaFicha(empresa, item, ano, mes) && !Cria_Ficha(empresa, item, false, false)) {
        throw EEstoque(textoSemFicha());
    }
    if (!LockRecord(ficha, TTipoNaveg::tnEditar, false)) {
        throw EEstoque(textoEmUso(item));
    }
    QString aviso;
    try {
        // Read after the lock: edit() reads the row again, so another station's last movement counts.
        double sa = ficha.fieldByName(u"Saldo Atual"_s).asFloat();
        text::Currency ct = ficha.fieldByName(u"Custo Total Atual"_s).asCurrency();
        const double c = (sa > 0 && ct > text::Currency()) ? T5(ct.toDouble() / sa)
                                                           : ficha.fieldByName(u"Ultimo Custo Atual"_s).asFloat();
        // What this line moves: a line being removed gives back what it took (its own unit cost
        // times its quantity); otherwise the month's average, cut to cents, unless no four-place
        // cost reproduces that amount: then the line's rounded cost decides, so that an undo
        // always gives back exactly what was taken.
        db::Field* custoDaLinha = TabelaItens.findField(u"Custo Medio Unitario"_s);
        double custoUnitario = c;
        text::Currency custoLinha;
        if (TipoOperacao == TTipoOperacao::toExcluir) {
            if (custoDaLinha != nullptr && !custoDaLinha->isNull()) {
                custoUnitario = custoDaLinha->asFloat();
            }
            custoLinha = text::Currency(T2(q * custoUnitario));
        } else {
            const double movido = T2(q * c);
            const std::optional<double> exato = CustoUnitarioDaLinha(q, c, movido);
            custoUnitario = exato ? *exato : text::roundHalfAwayFromZero(c, 4);
            custoLinha = text::Currency(exato ? movido : T2(q * custoUnitario));
        }
        switch (TipoOperacao) {
        case TTipoOperacao::toInserir:
            sa = entrada ? T3(sa + q) : T3(sa - q);
            ct = entrada ? T2(ct + custoLinha) : T2(ct - custoLinha);
            break;
        case TTipoOperacao::toExcluir:
            sa = entrada ? T3(sa - q) : T3(sa + q);
            ct = entrada ? T2(ct - custoLinha) : T2(ct + custoLinha);
            if (entrada && sa < 0) {
                aviso = textoSaldoNegativo(item, sa);
            }
            break;
        case TTipoOperacao::toAlterar: {
            const double quantAnterior = FCupom != nullptr ? FCupom->QUANT() : 0.0;
            // A line that kept no cost gives back what its old quantity costs at the average.
            const text::Currency custoAnterior(FCupom == nullptr         ? 0.0
                                               : FCupom->CTTOTALGuardado() ? FCupom->CTTOTAL()
                                                                           : T2(quantAnterior * c));
            sa = entrada ? T3(q + (sa - quantAnterior)) : T3((sa + quantAnterior) - q);
            ct = entrada ? T2(ct - custoAnterior + custoLinha) : T2(ct + custoAnterior - custoLinha);
            break;
        }
        }
        // The line keeps the unit cost its quantity left (or entered) the stock at, so that an
        // alteration or a cancellation gives back exactly what this movement took.
        if (TipoOperacao != TTipoOperacao::toExcluir && TabelaItens.isEditing() && custoDaLinha != nullptr) {
            custoDaLinha->setAsFloat(custoUnitario);
        }
        ficha.fieldByName(u"Saldo Atual"_s).setAsFloat(sa);
        ficha.fieldByName(u"Custo Total Atual"_s).setAsCurrency(ct);
        if (sa > 0 && ct > text::Currency()) {
            ficha.fieldByName(u"Ultimo Custo Atual"_s).setAsFloat(T5(ct.toDouble() / sa));
        }
        if (!LockRecord(ficha, TTipoNaveg::tnSalvar, false)) {
            throw EEstoque(textoEmUso(item));
        }
    } catch (...) {
        ficha.cancel();
        throw;
    }
    transacao.commit();
    if (!aviso.isEmpty()) {
        AvisosEstoque << aviso;
    }
}

bool TDM_Cupom::Cria_Ficha(const QString& ESTQ_EMPRESA, const QString& ESTQ_ITEM, bool ESTQ_CONFIRMA, bool Mensagem)
{
    const auto [ano, mes] = mesDaVenda();
    if (Mensagem) {
        QString texto = u"Não foi encontrada a ficha de estoque referente a "_s + mes + u"/"_s + ano + u" !"_s + CRLF
                        + CRLF + FormataTexto(u"Empresa"_s, 8, u"S"_s) + u"| "_s + FormataTexto(u"Item"_s, 11, u"S"_s)
                        + CRLF + FormataTexto(ESTQ_EMPRESA, 8, u"S"_s) + u"| "_s + FormataTexto(ESTQ_ITEM, 11, u"S"_s)
                        + CRLF + u"Observações:"_s + CRLF
                        + u"1. Talvez não foi executada a transferlncia de saldos do mes anterior; "_s + CRLF;
        if (ESTQ_CONFIRMA) {
            texto += u"2. Se for criada agora o saldo inicial deste item será\u00A0 igual a 0."_s + CRLF + CRLF
                     + u"Deseja cria-la agora ?"_s;
            if (!kit::TMensagens::MSG_Conf_Geral(texto)) {
                return false;
            }
        } else {
            texto += u"2. A ficha do item será criada com o saldo inicial igual a 0. "_s;
            kit::TMensagens::MSG_Atencao(texto);
        }
    }

    // Each row is stored on its own (joining the caller's transaction when there is one): a
    // parameter row without its month row is a valid state, filled in by the next call.
    db::Table& parametros = *Estqprm;
    if (!parametros.isActive()) {
        parametros.open();
    }
    bool temParametro = false;
    for (int tentativa = 0; tentativa < 5 && !temParametro; ++tentativa) {
        if (parametros.locate(ChaveParametro, {ESTQ_EMPRESA, ESTQ_ITEM})) {
            temParametro = true;
            break;
        }
        parametros.append();
        parametros.fieldByName(u"Codigo da Empresa"_s).setAsString(ESTQ_EMPRESA);
        parametros.fieldByName(u"Codigo do Item"_s).setAsString(ESTQ_ITEM);
        temParametro = LockRecord(parametros, TTipoNaveg::tnSalvar, false);
        if (!temParametro) {
            parametros.cancel();
        }
    }
    if (!temParametro) {
        return false;
    }

    // A store refused for its key means another station stored the row meanwhile: the next find
    // sees it. Any other failure ends the attempt.
    db::Table& ficha = *Sdestq;
    for (int falhas = 0;; ++falhas) {
        if (localizaFicha(ESTQ_EMPRESA, ESTQ_ITEM, ano, mes)) {
            return true;
        }
        if (falhas == 5) {
            return false;
        }
        ficha.append();
        ficha.fieldByName(u"Codigo da Empresa"_s).setAsString(ESTQ_EMPRESA);
        ficha.fieldByName(u"Codigo do Item"_s).setAsString(ESTQ_ITEM);
        ficha.fieldByName(u"Ano Referencia"_s).setAsString(ano);
        ficha.fieldByName(u"Mes Referencia"_s).setAsString(mes);
        if (LockRecord(ficha, TTipoNaveg::tnSalvar, false)) {
            return true;
        }
        const bool outraEstacao = FalhouPorChaveDuplicada();
        ficha.cancel();
        if (!outraEstacao) {
            return false;
        }
    }
}

bool TDM_Cupom::Checa_Estoque(const QString& NewDestinacao, const QString& OldDestinacao)
{
    const Destinacao nova = leDestinacao(NewDestinacao);
    if (nova.atualizaEstoque != u"S"_s || nova.tipoMovimento == u"E"_s) {
        return true;
    }
    const Destinacao antiga = leDestinacao(OldDestinacao);
    const QString empresa = FaturaC->fieldByName(u"Codigo da Empresa"_s).asString();
    const QString ano = AnoAtual();
    const QString mes = MesAtual();

    bool resultado = true;
    QString relatorio = u"Situação do(s) item(s):"_s + CRLF + CRLF;
    db::Table& linhas = *FaturaI;
    const bool estavaAberta = linhas.isActive();
    if (!estavaAberta) {
        linhas.open();
    }
    const db::Bookmark posicao = linhas.bookmark();
    linhas.disableControls();
    try {
        for (linhas.first(); !linhas.eof(); linhas.next()) {
            const QString item = linhas.fieldByName(u"Codigo do Item"_s).asString();
            const QString descricao = linhas.fieldByName(u"Descricao do Item"_s).asString();
            if (!localizaFicha(empresa, item, ano, mes)) {
                resultado = false;
                relatorio += linhaRelatorio(u"Sem Ficha - "_s, item, descricao, u"0.00"_s);
                continue;
            }
            const double saldo = Sdestq->fieldByName(u"Saldo Atual"_s).asFloat();
            const double soma = somaDoItem(linhas.fieldByName(u"Numero da OF"_s).asString(), item);
            // What the old destination did with these lines is given back, then the new exit taken.
            double devolvido = 0;
            if (antiga.atualizaEstoque == u"S"_s) {
                if (antiga.tipoMovimento == u"S"_s) {
                    devolvido = soma;
                } else if (antiga.tipoMovimento == u"E"_s) {
                    devolvido = -soma;
                }
            }
            const double novoSaldo = T3(saldo + devolvido - soma);
            if (novoSaldo < 0 && Param.Bloqueia_Estoque_Negativo == u"S"_s) {
                resultado = false;
                relatorio += linhaRelatorio(u"Negativo  - "_s, item, descricao, text::formatFloat(u",0.00"_s, novoSaldo));
            }
        }
    } catch (...) {
        linhas.enableControls();
        throw;
    }
    if (posicao.isValid()) {
        linhas.gotoBookmark(posicao);
    }
    linhas.enableControls();
    if (!estavaAberta) {
        linhas.close();
    }
    if (!resultado) {
        kit::TMensagens::MSG_Erro(relatorio + CRLF + u"Verificar!"_s);
    }
    return resultado;
}

bool TDM_Cupom::GetAtualizaEstoqueDestin(const QString& CodigoDestin)
{
    const Destinacao destinacao = leDestinacao(CodigoDestin);
    return destinacao.atualizaEstoque == u"S"_s && destinacao.tipoMovimento == u"S"_s;
}

void TDM_Cupom::MostraAvisosEstoque()
{
    const QStringList avisos = AvisosEstoque;
    AvisosEstoque.clear();
    for (const QString& aviso : avisos) {
        kit::TMensagens::MSG_Atencao(aviso);
    }
}

} // namespace sarvel
