// The returned goods of an exchange come back into stock through an entry note of the stock
// system, bound to the issued document by its number and series.
#include "sarvel/closing/EmissaoDocumento.h"

#include "sarvel/closing/NotaEntradaEstoque.h"
#include "sarvel/core/TChecaUsuario.h"
#include "sarvel/core/U_CPM001.h"

#include "platform/db/Query.h"
#include "platform/db/Table.h"

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

// Separates the two lines of the lock-failure message that ApagaDevolucao passes to Apaga.
const QString CRLF = u"\r\n"_s;

// One row of a register; empty values when there is none.
QVariantMap leRegistro(TPathDirBDE alias, const QString& sql, const QVariant& chave, const QStringList& campos)
{
    // Runs the query on the alias's connection and binds the key to the one parameter named "p",
    // so every SQL text passed in must use ":p". Only the first row is read.
    db::Query q(DM_Cupom->conexao(alias), sql);
    q.setParam(u"p"_s, chave);
    q.open();
    QVariantMap linha;
    // eof right after open means no row matched; the map stays empty, and callers test isEmpty
    // before copying from it.
    if (!q.eof()) {
        for (const QString& campo : campos) {
            linha.insert(campo, q.fieldByName(campo).value());
        }
    }
    q.close();
    return linha;
}

} // namespace

// Builds the search key from the sale's company, operation "D", generator "NF", the note number,
// and the series and code that DocumentoDaNota derives from CODFISC and SERIEFISC.
bool TEmissaoDocumento::ApagaDevolucao()
{
    const db::Table& venda = *DM_Cupom->FaturaC;
    const TNotaEntradaEstoque::Documento documento = TNotaEntradaEstoque::DocumentoDaNota(CODFISC, SERIEFISC);
    const QStringList campos{u"Codigo da Empresa"_s,   u"Tipo de Operacao"_s,   u"Sistema Gerador"_s,
                             u"Numero do Documento"_s, u"Serie do Documento"_s, u"Codigo do Documento"_s};
    // Each value pairs by position with the column in campos, so both lists must keep the same
    // order.
    const QVariantList valores{venda.fieldByName(u"Codigo da Empresa"_s).asString(), u"D"_s, u"NF"_s, NOTAFISC,
                               documento.serie, documento.codigo};
    // Every earlier entry note of the document goes (older registrations may have left more than one).
    while (TNotaEntradaEstoque::Localiza(campos, valores)) {
        // The loop ends only when Localiza finds no match, so it relies on each Apaga call
        // removing the note it located.
        TNotaEntradaEstoque::Apaga(u"Estornar devolução ! O registro está sendo utilizado por outro usuáio.[Nota de Entrada] "_s
                                       + CRLF + u"Finalize e refaça novamente a operação !"_s,
                                   u"Não foi possível Limpar a Devolução [NotaEC] !"_s);
    }
    // Returns true on every path; a failed erase surfaces through Apaga rather than through this
    // result.
    return true;
}

void TEmissaoDocumento::RegistraDevolucao()
{
    // Clears any earlier entry note of this document first, so that issuing the same note again
    // replaces its entry note instead of adding a second one.
    ApagaDevolucao();

    const QString codigo = TNotaEntradaEstoque::ReservaNumero();
    db::Table& nota = *DM_Cupom->NotaEC;
    // The reserved code must already have a row in NotaEC that can be locked for editing;
    // otherwise Falha is called with the in-use message before any column is written.
    if (!nota.findKey({codigo}) || !DM_Cupom->LockRecord(nota, TTipoNaveg::tnEditar, false)) {
        TNotaEntradaEstoque::Falha(
            u"Impossível alterar devolução! O registro está sendo utilizado por outro usuário."_s);
    }

    const db::Table& venda = *DM_Cupom->FaturaC;
    auto v = [&](const QString& campo) { return venda.fieldByName(campo).value(); };
    const TNotaEntradaEstoque::Documento documento = TNotaEntradaEstoque::DocumentoDaNota(CODFISC, SERIEFISC);
    // Reads the description of payment type "O", the same type the entry note gets below.
    const QVariantMap pagamento = leRegistro(
        TPathDirBDE::N_ESTOQUE,
        u"SELECT \"Descricao Tipo Pagamento\" FROM TPPAGTO WHERE \"Tipo de Pagamento\" = :p"_s, u"O"_s,
        {u"Descricao Tipo Pagamento"_s});

    auto n = [&](const QString& campo) -> db::Field& { return nota.fieldByName(campo); };
    TNotaEntradaEstoque::Copia(nota, venda, {u"Tipo"_s, u"Codigo da Empresa"_s, u"Codigo"_s, u"UF"_s});
    n(u"Numero do Documento"_s).setAsString(NOTAFISC);
    n(u"Codigo do Documento"_s).setAsString(CODFISC);
    n(u"Tipo de Operacao"_s).setAsString(u"D"_s);
    n(u"Descricao da Operacao"_s).setAsString(u"DEVOLUCAO"_s);
    // Chooses the entry CFOP from the sale's CFO: "5102" starts with '5' and gives "1949", while
    // "6102" or an empty CFO gives "2949".
    n(u"CFO"_s).setAsString(venda.fieldByName(u"CFO"_s).asString().startsWith(u'5') ? u"1949"_s : u"2949"_s);
    n(u"Data de Emissao"_s).setValue(v(u"Data de Emissao"_s));
    // The entry date of the returned goods is the sale's exit date, not its emission date.
    n(u"Data de Entrada"_s).setValue(v(u"Data de Saida"_s));
    n(u"Tipo de Pagamento"_s).setAsString(u"O"_s);
    TNotaEntradaEstoque::Copia(nota, venda, {u"Codigo do Representante"_s, u"Nome Fantasia Represent"_s});
    // The goods, net goods and note totals of the entry note all take the sale's "Valor
    // Devolucao", the value of the returned goods.
    for (const QString& campo : {u"Valor Mercadoria"_s, u"Valor Mercadoria Liquido"_s, u"Valor Nota Fiscal"_s}) {
        n(campo).setValue(v(u"Valor Devolucao"_s));
    }
    // The sale's ST base and ST value become the entry note's ICMS base and ICMS value.
    n(u"Valor BCICMS"_s).setValue(v(u"Valor BCSubstituicao ICMS"_s));
    n(u"Valor ICMS"_s).setValue(v(u"Valor Substituicao ICMS"_s));
    n(u"Numero Nota Original"_s).setAsString(NOTAFISC);
    n(u"Serie Nota Original"_s).setAsString(SERIEFISC);
    n(u"Sistema Gerador"_s).setAsString(u"NF"_s);
    TNotaEntradaEstoque::Copia(nota, venda,
                               {u"Nome Fantasia Empresa"_s, u"Nome Fantasia EmitDest"_s, u"Tipo Pessoa"_s,
                                u"Razao Social"_s, u"Cidade"_s, u"CGC"_s});
    n(u"Tipo do Documento"_s).setAsString(documento.tipo);
    n(u"Serie do Documento"_s).setAsString(documento.serie);
    // The description is set only when TPPAGTO has a row for "O"; otherwise the column keeps what
    // the row already had.
    if (!pagamento.isEmpty()) {
        n(u"Descricao Tipo Pagamento"_s).setValue(pagamento.value(u"Descricao Tipo Pagamento"_s));
    }
    CarimbaUsuario(nota);
    TNotaEntradaEstoque::Grava(nota, u"Não foi possível gravar a nota de entrada "_s + codigo + u" da devolução."_s);

    // The lines are written after the header has been saved, under the same reserved code.
    GravaItensDevolucao(codigo);
}

bool TEmissaoDocumento::GravaItensDevolucao(const QString& numero)
{
    // Each FATURAID row, one returned line of the exchange, becomes one NotaEI line.
    db::Table& devolvidos = *DM_Cupom->Faturaid;
    if (!devolvidos.isActive()) {
        devolvidos.open();
    }
    db::Table& linha = *DM_Cupom->NotaEI;
    if (!linha.isActive()) {
        linha.open();
    }
    const QString empresa = DM_Cupom->FaturaC->fieldByName(u"Codigo da Empresa"_s).asString();
    // For each returned item, three lookups: the item register, its complement, and its type's
    // ledger account. The type is read from the first lookup, so a missing item gives an empty
    // type and no account.
    for (devolvidos.first(); !devolvidos.eof(); devolvidos.next()) {
        const QString item = devolvidos.fieldByName(u"Codigo do Item"_s).asString();
        const QVariantMap cadastro = leRegistro(
            TPathDirBDE::N_ESTOQUE,
            u"SELECT \"Tipo do Item\", \"Unidade Interna\", \"Unidade Entrada\", \"Tipo Tributacao\" FROM ITENS "
            u"WHERE \"Codigo do Item\" = :p"_s,
            item, {u"Tipo do Item"_s, u"Unidade Interna"_s, u"Unidade Entrada"_s, u"Tipo Tributacao"_s});
        const QVariantMap complemento = leRegistro(
            TPathDirBDE::N_ESTOQUE, u"SELECT \"Edita Descricao do Item\" FROM ITEN_COM WHERE \"Codigo do Item\" = :p"_s,
            item, {u"Edita Descricao do Item"_s});
        const QVariantMap tipo = leRegistro(
            TPathDirBDE::N_ESTOQUE, u"SELECT \"Conta Contabil\" FROM TPITEM WHERE \"Tipo do Item\" = :p"_s,
            cadastro.value(u"Tipo do Item"_s).toString(), {u"Conta Contabil"_s});

        linha.append();
        auto l = [&](const QString& campo) -> db::Field& { return linha.fieldByName(campo); };
        l(u"Numero do Lancamento"_s).setAsString(numero);
        // The sequence is the sale's "Item da OF", so the entry lines keep the sale's numbering.
        l(u"Sequencia do Lancamento"_s).setValue(devolvidos.fieldByName(u"Item da OF"_s).value());
        l(u"Codigo da Empresa"_s).setAsString(empresa);
        TNotaEntradaEstoque::Copia(
            linha, devolvidos,
            {u"Codigo do Item"_s, u"Tipo do Item"_s, u"Descricao do Item"_s, u"Codigo da Cor_Tecido"_s,
             u"Descricao da Cor_Tecido"_s, u"Tamanho"_s, u"Quantidade"_s, u"Unidade Fiscal"_s, u"Preco Unitario"_s,
             u"Taxa Desconto Unitario"_s, u"Valor Desconto Unitario"_s, u"Preco Total"_s, u"Preco Unitario Tabela"_s,
             u"Custo Medio Unitario"_s, u"Tributacao de IPI"_s, u"Aliquota de IPI"_s, u"Valor do IPI"_s,
             u"Tributacao de ICMS"_s, u"Aliquota Reduzida BCICMS"_s, u"Aliquota de ICMS"_s, u"Valor do ICMS"_s});
        // A factor of 1 makes the converted quantity equal to the returned quantity.
        l(u"Fator de Conversao"_s).setAsFloat(1);
        l(u"Quantidade Convertida"_s).setValue(devolvidos.fieldByName(u"Quantidade"_s).value());
        l(u"Comissao do Item"_s).setValue(devolvidos.fieldByName(u"Comissao do Item"_s).value());
        // Register values are set only when their lookup found a row; otherwise these columns keep
        // what append left in them.
        if (!tipo.isEmpty()) {
            l(u"Conta Contabil"_s).setValue(tipo.value(u"Conta Contabil"_s));
        }
        if (!cadastro.isEmpty()) {
            l(u"Unidade Interna"_s).setValue(cadastro.value(u"Unidade Interna"_s));
            l(u"Unidade Entrada"_s).setValue(cadastro.value(u"Unidade Entrada"_s));
            l(u"Tipo Tributacao"_s).setValue(cadastro.value(u"Tipo Tributacao"_s));
        }
        if (!complemento.isEmpty()) {
            l(u"Edita Descricao do Item"_s).setValue(complemento.value(u"Edita Descricao do Item"_s));
        }
        TNotaEntradaEstoque::Grava(linha, u"Não foi possível gravar o item "_s
                                              + devolvidos.fieldByName(u"Item da OF"_s).asString()
                                              + u" da nota de entrada da devolução."_s);
    }
    // Always true; a failed write surfaces through Grava.
    return true;
}

} // namespace sarvel
