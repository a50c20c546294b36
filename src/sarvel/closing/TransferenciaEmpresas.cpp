// A sale from one company of the firm to another: the goods enter the receiving company's stock
// through its entry note and its month balance.
#include "sarvel/closing/EmissaoDocumento.h"

#include "sarvel/closing/NotaEntradaEstoque.h"
#include "sarvel/core/TChecaUsuario.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"
#include "sarvel/sale/TPegaCFOP.h"

#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/text/Currency.h"
#include "platform/text/Numbers.h"

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

// Key of the month stock balance (Sdestq): company, item, year and month. The year is four-digit
// text and the month two-digit text, as mesDaEntrada builds them, so a locate needs both in that
// form.
const QString ChaveFicha = u"Codigo da Empresa;Codigo do Item;Ano Referencia;Mes Referencia"_s;

// Runs the one-parameter query (":p" := chave) on the alias's connection and copies the named
// columns of its first row. When no row matches, the map is empty and the callers' value() lookups
// give empty QVariants.
QVariantMap leRegistro(TPathDirBDE alias, const QString& sql, const QVariant& chave, const QStringList& campos)
{
    db::Query q(DM_Cupom->conexao(alias), sql);
    q.setParam(u"p"_s, chave);
    q.open();
    QVariantMap linha;
    if (!q.eof()) {
        for (const QString& campo : campos) {
            linha.insert(campo, q.fieldByName(campo).value());
        }
    }
    q.close();
    return linha;
}

// The month of the stock balance: that of the entry date, or of the emission date when the
// note has no entry date.
std::pair<QString, QString> mesDaEntrada(const QDate& entrada, const QDate& emissao)
{
    // For example, month 3 of year 987 gives {"0987", "03"}. A reversal must find the same row the
    // entry moved, so both paths use this one rule.
    const QDate data = entrada.isValid() ? entrada : emissao;
    return {QString::number(data.year()).rightJustified(4, u'0'), u"%1"_s.arg(data.month(), 2, 10, QChar(u'0'))};
}

// The balance table is shared by the reversal and the new entry, and is opened on first use. Each
// caller positions it with locate before touching a row.
db::Table& ficha()
{
    db::Table& t = *DM_Cupom->Sdestq;
    if (!t.isActive()) {
        t.open();
    }
    return t;
}

// The month balance gains (or loses) the quantity at the cost given; the cost total moves by the
// quantity times that cost cut to cents, so a later reversal takes out exactly what went in.
void moveSaldo(db::Table& saldo, double quantidade, double custoUnitario, bool entrada)
{
    // Worked example: balance 10 at total 100,00, entry of 3 at 4,567. The line cost truncates
    // 13,701 to 13,70, giving balance 13 and total 113,70. Last cost becomes 113,70 / 13 truncated
    // to 5 places = 8,74615. Taking the same 3 out at the same cost gives 10 and 100,00 again.
    const double sa = saldo.fieldByName(u"Saldo Atual"_s).asFloat();
    const text::Currency ct = saldo.fieldByName(u"Custo Total Atual"_s).asCurrency();
    const text::Currency custoLinha(TruncaDecimais(2, quantidade * custoUnitario));
    const double novoSaldo = TruncaDecimais(3, entrada ? sa + quantidade : sa - quantidade);
    const text::Currency novoCusto = text::truncate(entrada ? ct + custoLinha : ct - custoLinha, 2);
    saldo.fieldByName(u"Saldo Atual"_s).setAsFloat(novoSaldo);
    saldo.fieldByName(u"Custo Total Atual"_s).setAsCurrency(novoCusto);
    // A zero or negative balance, or a non-positive average, keeps the previous last cost, so
    // there is no division by zero.
    if (novoSaldo > 0 && novoCusto.toDouble() / novoSaldo > 0) {
        saldo.fieldByName(u"Ultimo Custo Atual"_s).setAsFloat(TruncaDecimais(5, novoCusto.toDouble() / novoSaldo));
    }
}

// The note's goods discount rate: the typed rate, or the discount value over the goods total.
double taxaDescontoMercadorias(const db::Table& venda)
{
    // With no typed rate, goods 200,00 and discount 10,00 give 5%. Goods of 0 give a rate of 0
    // instead of a division by zero.
    const double taxa = venda.fieldByName(u"Taxa de Desconto"_s).asFloat();
    if (taxa > 0) {
        return taxa;
    }
    const double mercadorias = venda.fieldByName(u"Valor Mercadoria"_s).asFloat();
    return mercadorias != 0 ? venda.fieldByName(u"Valor Desconto"_s).asFloat() / mercadorias * 100 : 0.0;
}

QString textoSaldo(const QString& empresa, const QString& item)
{
    return u"Não foi possível atualizar o estoque do item "_s + item + u" na empresa "_s + empresa
           + u" (transferência)."_s;
}

} // namespace

// Only a sale whose destination description contains "TRANSF", of Tipo "E", that moves stock out
// ("S") and whose client code differs from the emitting company is handled. The client code
// doubles as the receiving company's code. The emitting company's code is read as the DESTINAT row
// that becomes the note's issuer.
void TEmissaoDocumento::RegistraTransferencia()
{
    const db::Table& venda = *DM_Cupom->FaturaC;
    auto s = [&](const QString& campo) { return venda.fieldByName(campo).asString(); };
    const QString emissora = s(u"Codigo da Empresa"_s);
    const QString recebedora = s(u"Codigo"_s);
    if (!s(u"Descricao da Destinacao"_s).contains(u"TRANSF"_s) || s(u"Tipo"_s) != u"E"_s
        || s(u"Tipo Movimento Estoque"_s) != u"S"_s || recebedora == emissora) {
        return;
    }

    // The earlier transfer of the document leaves the receiving stock, then its note goes.
    const TNotaEntradaEstoque::Documento documento = TNotaEntradaEstoque::DocumentoDaNota(CODFISC, SERIEFISC);
    const QStringList campos{u"Codigo"_s,          u"Numero do Documento"_s, u"Serie do Documento"_s,
                             u"Codigo do Documento"_s, u"Tipo de Operacao"_s,   u"Sistema Gerador"_s};
    // These values match what this routine writes below (operation "T", generator "BA", the
    // emitting company as issuer). So a repeated close finds and reverses its own earlier note
    // before writing the new one.
    const QVariantList valores{emissora, NOTAFISC, documento.serie, documento.codigo, u"T"_s, u"BA"_s};
    db::Table& nota = *DM_Cupom->NotaEC;
    // Each pass takes out one earlier note. The loop ends when Localiza finds none, which depends
    // on Apaga removing the note it found.
    while (TNotaEntradaEstoque::Localiza(campos, valores)) {
        // Uses the earlier note's own dates. Its entry date is the sale's exit date written below,
        // so the month matches the one the entry moved.
        const auto [ano, mes] = mesDaEntrada(nota.fieldByName(u"Data de Entrada"_s).asDate(),
                                             nota.fieldByName(u"Data de Emissao"_s).asDate());
        TNotaEntradaEstoque::Apaga({}, u"Não foi possível estornar a transferência "_s + NOTAFISC + u"."_s,
                                   [&, ano = ano, mes = mes](db::Table& linha) {
            const QString empresa = linha.fieldByName(u"Codigo da Empresa"_s).asString();
            const QString item = linha.fieldByName(u"Codigo do Item"_s).asString();
            db::Table& saldo = ficha();
            // A line whose month balance no longer exists has nothing to take back and is skipped.
            if (!saldo.locate(ChaveFicha, {empresa, item, ano, mes})) {
                return;
            }
            if (!DM_Cupom->LockRecord(saldo, TTipoNaveg::tnEditar, true)) {
                TNotaEntradaEstoque::Falha(textoSaldo(empresa, item));
            }
            // The line's average cost was written as its unit price, which is the price the entry
            // added. The subtraction therefore removes exactly the truncated line cost that went
            // in.
            moveSaldo(saldo, linha.fieldByName(u"Quantidade"_s).asFloat(),
                      linha.fieldByName(u"Custo Medio Unitario"_s).asFloat(), false);
            // A failed store cancels the pending edit before the failure message naming company
            // and item.
            if (!DM_Cupom->LockRecord(saldo, TTipoNaveg::tnSalvar, true)) {
                saldo.cancel();
                TNotaEntradaEstoque::Falha(textoSaldo(empresa, item));
            }
        });
    }

    // The new entry note of the receiving company.
    const QVariantMap empresa = leRegistro(
        TPathDirBDE::N_CADASTRO,
        u"SELECT \"Nome Fantasia Empresa\", \"Atividade\" FROM EMPRESAS WHERE \"Codigo da Empresa\" = :p"_s, recebedora,
        {u"Nome Fantasia Empresa"_s, u"Atividade"_s});
    const QVariantMap cliente = leRegistro(
        TPathDirBDE::N_CADASTRO,
        u"SELECT \"Nome Fantasia EmitDest\", \"Tipo Pessoa\", \"Razao Social\", \"Cidade\", \"CGC\" FROM DESTINAT "
        u"WHERE \"Codigo\" = :p"_s,
        emissora,
        {u"Nome Fantasia EmitDest"_s, u"Tipo Pessoa"_s, u"Razao Social"_s, u"Cidade"_s, u"CGC"_s});

    // The reserved number must already exist as a row that can be locked for editing. Otherwise
    // the failure names that number.
    const QString codigo = TNotaEntradaEstoque::ReservaNumero();
    if (!nota.findKey({codigo}) || !DM_Cupom->LockRecord(nota, TTipoNaveg::tnEditar, false)) {
        TNotaEntradaEstoque::Falha(u"Não foi possível completar a nota de entrada "_s + codigo + u" da transferência."_s);
    }
    auto n = [&](const QString& campo) -> db::Field& { return nota.fieldByName(campo); };
    auto v = [&](const QString& campo) { return venda.fieldByName(campo).value(); };
    n(u"Codigo da Empresa"_s).setAsString(recebedora);
    n(u"Nome Fantasia Empresa"_s).setValue(empresa.value(u"Nome Fantasia Empresa"_s));
    n(u"Codigo"_s).setAsString(emissora);
    for (const QString& campo :
         {u"Nome Fantasia EmitDest"_s, u"Tipo Pessoa"_s, u"Razao Social"_s, u"Cidade"_s, u"CGC"_s}) {
        n(campo).setValue(cliente.value(campo));
    }
    n(u"UF"_s).setValue(v(u"UF"_s));
    n(u"Numero do Documento"_s).setAsString(NOTAFISC);
    n(u"Codigo do Documento"_s).setAsString(documento.codigo);
    n(u"Tipo do Documento"_s).setAsString(documento.tipo);
    n(u"Serie do Documento"_s).setAsString(documento.serie);
    n(u"Tipo de Operacao"_s).setAsString(u"T"_s);
    n(u"Descricao da Operacao"_s).setAsString(u"TRANSFERENCIA"_s);
    // A sale CFO starting with '5' gives "1152". Any other, empty included, gives "2152".
    n(u"CFO"_s).setAsString(s(u"CFO"_s).startsWith(u'5') ? u"1152"_s : u"2152"_s);
    n(u"Data de Emissao"_s).setValue(v(u"Data de Emissao"_s));
    // The entry date is the sale's exit date. This is the date mesDaEntrada reads when the note is
    // later reversed.
    n(u"Data de Entrada"_s).setValue(v(u"Data de Saida"_s));
    n(u"Tipo de Pagamento"_s).setAsString(u"O"_s);
    n(u"Descricao Tipo Pagamento"_s).setAsString(u"OUTROS"_s);
    // The entry note carries no representative, so its fields are cleared rather than copied from
    // the sale.
    for (const QString& campo :
         {u"Codigo do Representante"_s, u"Nome Fantasia Represent"_s, u"Comissao do Representante"_s}) {
        n(campo).clear();
    }
    TNotaEntradaEstoque::Copia(
        nota, venda,
        {u"Valor Mercadoria"_s, u"Valor Servico"_s, u"Valor Desconto"_s, u"Valor Mercadoria Liquido"_s,
         u"Valor BCICMS"_s, u"Valor ICMS"_s, u"Valor IPI"_s, u"Valor Nota Fiscal"_s, u"Valor Despesas Acessorias"_s,
         u"Valor Substituicao ICMS"_s, u"Frete Incluso na Nota"_s, u"Valor do Frete"_s, u"Valor do Seguro"_s});
    const double frete = venda.fieldByName(u"Valor do Frete"_s).asFloat();
    const double reducao = venda.fieldByName(u"Aliquota BCICMS Frete"_s).asFloat();
    const double aliquota = venda.fieldByName(u"Aliquota de ICMS Frete"_s).asFloat();
    // Example: freight 100,00, reduction 20, rate 12 gives 12 × (100 − 20) / 100 = 9,60. Without a
    // reduction it gives 12,00. The result is truncated to cents.
    const double icmsFrete =
        reducao > 0 ? aliquota * (frete - reducao * frete / 100) / 100 : aliquota * frete / 100;
    n(u"Valor ICMS Frete"_s).setAsCurrency(text::Currency(TruncaDecimais(2, icmsFrete)));
    n(u"Sistema Gerador"_s).setAsString(u"BA"_s);
    CarimbaUsuario(nota);
    TNotaEntradaEstoque::Grava(nota, u"Não foi possível gravar a nota de entrada "_s + codigo + u" da transferência."_s);

    const QString cfoNota = n(u"CFO"_s).asString();
    const QDate emissao = venda.fieldByName(u"Data de Emissao"_s).asDate();
    // Same month rule as the reversal above, with the sale's exit date playing the note's entry
    // date.
    const auto [ano, mes] = mesDaEntrada(venda.fieldByName(u"Data de Saida"_s).asDate(), emissao);
    // One rate for the whole note, applied to every line's total below.
    const double taxaDesconto = taxaDescontoMercadorias(venda);

    db::Table& linhas = *DM_Cupom->FaturaI;
    db::Table& linha = *DM_Cupom->NotaEI;
    // One entry line for each line of FaturaI, walked from its first row. Each line also adds its
    // quantity to the receiving company's month balance.
    for (linhas.first(); !linhas.eof(); linhas.next()) {
        auto f = [&](const QString& campo) -> const db::Field& { return linhas.fieldByName(campo); };
        const QString item = f(u"Codigo do Item"_s).asString();
        const double quantidade = f(u"Quantidade"_s).asFloat();
        const double preco = f(u"Preco Unitario"_s).asFloat();

        linha.append();
        auto l = [&](const QString& campo) -> db::Field& { return linha.fieldByName(campo); };
        l(u"Numero do Lancamento"_s).setAsString(codigo);
        // The line keeps the sale's item number as its sequence, so the failure message below can
        // name it.
        l(u"Sequencia do Lancamento"_s).setValue(f(u"Item da OF"_s).value());
        l(u"Codigo da Empresa"_s).setAsString(recebedora);
        TNotaEntradaEstoque::Copia(linha, linhas,
                                   {u"Codigo do Item"_s, u"Tipo do Item"_s, u"Descricao do Item"_s,
                                    u"Codigo da Cor_Tecido"_s, u"Descricao da Cor_Tecido"_s, u"Tamanho"_s,
                                    u"Quantidade"_s, u"Unidade Fiscal"_s, u"Preco Unitario"_s,
                                    u"Taxa Desconto Unitario"_s, u"Valor Desconto Unitario"_s, u"Preco Total"_s,
                                    u"Preco Unitario Tabela"_s});
        // The cost is the sale's unit price, the same price moveSaldo adds below and the reversal
        // later subtracts.
        l(u"Custo Medio Unitario"_s).setValue(f(u"Preco Unitario"_s).value());
        // Example: line total 50,00 at a 5% note rate gives 2,5, truncated to five places.
        l(u"Valor Desconto Total"_s).setAsFloat(
            TruncaDecimais(5, f(u"Preco Total"_s).asFloat() * taxaDesconto / 100));
        TNotaEntradaEstoque::Copia(linha, linhas,
                                   {u"Tributacao de IPI"_s, u"Aliquota de IPI"_s, u"Valor do IPI"_s, u"IPI_CST"_s,
                                    u"IPI_BC"_s, u"Tributacao de ICMS"_s, u"Aliquota Reduzida BCICMS"_s,
                                    u"Aliquota de ICMS"_s, u"Valor do ICMS"_s, u"ICMS_BC"_s, u"ICMS_ST_BC"_s,
                                    u"ICMS_ST_Valor"_s, u"Tipo Tributacao"_s, u"CSOSN"_s});
        l(u"Fator de Conversao"_s).setAsFloat(1);
        l(u"Quantidade Convertida"_s).setValue(f(u"Quantidade"_s).value());
        l(u"Comissao do Item"_s).setValue(f(u"Comissao do Item"_s).value());

        // The entry CFOP of each line comes from the note's CFO, the item's type and taxation, and
        // the receiving company with its activity.
        TPegaCFOP cfop(u"E"_s, cfoNota, f(u"Tipo do Item"_s).asString(), f(u"Tributacao de ICMS"_s).asString(),
                       f(u"Tipo Tributacao"_s).asString(), recebedora, empresa.value(u"Atividade"_s).toString());
        cfop.PegaCFOP();
        l(u"CFO"_s).setAsString(cfop.CFO_C());

        // The month balance of the receiving company, created when the item has none.
        db::Table& saldo = ficha();
        // When the month row is missing, Cria_Ficha creates it and the row is searched again. Only
        // if both fail is the appended line dropped before the failure.
        if (!saldo.locate(ChaveFicha, {recebedora, item, ano, mes})
            && !(DM_Cupom->Cria_Ficha(recebedora, item, false, false)
                 && saldo.locate(ChaveFicha, {recebedora, item, ano, mes}))) {
            linha.cancel();
            TNotaEntradaEstoque::Falha(textoSaldo(recebedora, item));
        }
        if (!DM_Cupom->LockRecord(saldo, TTipoNaveg::tnEditar, true)) {
            linha.cancel();
            TNotaEntradaEstoque::Falha(textoSaldo(recebedora, item));
        }
        moveSaldo(saldo, quantidade, preco, true);
        const QDate dataCusto = saldo.fieldByName(u"Data do Preco de Custo"_s).asDate();
        // Example: a cost price dated after this emission is kept. One with no date, or dated on
        // or before the emission, takes this unit price and the emission date.
        if (!dataCusto.isValid() || dataCusto <= emissao) {
            saldo.fieldByName(u"Data do Preco de Custo"_s).setAsDate(emissao);
            saldo.fieldByName(u"Preco de Custo"_s).setValue(f(u"Preco Unitario"_s).value());
        }
        // A failed store drops both the balance edit and the unposted line, so neither is left
        // pending.
        if (!DM_Cupom->LockRecord(saldo, TTipoNaveg::tnSalvar, true)) {
            saldo.cancel();
            linha.cancel();
            TNotaEntradaEstoque::Falha(textoSaldo(recebedora, item));
        }

        // The line is posted only after its balance is stored.
        TNotaEntradaEstoque::Grava(linha, u"Não foi possível gravar o item "_s + f(u"Item da OF"_s).asString()
                                              + u" da nota de entrada da transferência."_s);
    }
}

} // namespace sarvel
