// A sale for future delivery is invoiced now; the goods leave later against an open order of
// the firm's order tables, made here under the note's number.
#include "sarvel/closing/EmissaoDocumento.h"

#include "sarvel/closing/LancamentosComum.h"
#include "sarvel/closing/NotaEntradaEstoque.h"
#include "sarvel/core/U_CPM001.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

const QString CRLF = u"\r\n"_s;
const QString NaoSalvou = u"Não foi possível salvar o Pedido! "_s;

// Reads the first row of a query with one parameter into a map of the named columns. An empty map
// means no row was found, and callers test for that with isEmpty().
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

// Opens the table if needed and returns it, so the order tables can be used without opening them
// first.
db::Table& aberta(db::Table* t)
{
    if (!t->isActive()) {
        t->open();
    }
    return *t;
}

// Deletes every row of a detail of PedidoC (the order current there).
void apagaDetalhe(db::Table& detalhe, const QString& mensagem)
{
    // Restarts from the first row after each delete, so the loop ends only when the detail is
    // empty. The first failed delete throws through Falha.
    detalhe.first();
    while (!detalhe.eof()) {
        if (!DM_Cupom->LockRecord(detalhe, TTipoNaveg::tnDeletar, true)) {
            TNotaEntradaEstoque::Falha(mensagem);
        }
        detalhe.first();
    }
}

} // namespace

// Builds the open order for this future-delivery sale from FaturaC, FaturaI and FaturaCC. If an
// order with number NOTAFISC already exists, it is replaced only when it is this sale's own, still
// ABERTO and has no invoiced item; otherwise a warning is shown and nothing is written. The header
// is posted first, then one item for each sale line. PedidoV rows are only deleted here, never
// written.
void TEmissaoDocumento::GeraPedidoEntregaFutura()
{
    const db::Table& venda = *DM_Cupom->FaturaC;
    db::Table& pedido = aberta(DM_Cupom->PedidoC);
    db::Table& itens = aberta(DM_Cupom->PedidoI);
    db::Table& parcelas = aberta(DM_Cupom->PedidoV);
    auto s = [&](const QString& campo) { return venda.fieldByName(campo).asString(); };

    // When the number is taken, PedidoI and PedidoV hold that order's rows, which the checks and
    // deletes below use.
    if (pedido.findKey({NOTAFISC})) {
        auto p = [&](const QString& campo) { return pedido.fieldByName(campo).asString(); };
        // The order tables are keyed by number alone: an order of the firm's order program, of
        // another company, or of another sale's document of the same number (a romaneio and a
        // note) may hold it. Only this sale's own order is rebuilt: made here, for the sale's
        // company and client, carrying the sale's own stamp (the order takes it from the sale),
        // and not claimable as well by another sale's future-delivery document of the number.
        const QStringList carimbo{u"Codigo_Usuario"_s, u"Data_Inclusao"_s, u"Hora_Inclusao"_s, u"Numero_Controle_Dia"_s};
        // The order must come from this program ("BA") and match the sale's company and client;
        // after that, each stamp column must equal the sale's.
        bool proprio = p(u"Sistema Gerador"_s) == u"BA"_s && p(u"Codigo da Empresa"_s) == s(u"Codigo da Empresa"_s)
                       && p(u"Codigo"_s) == s(u"Codigo"_s);
        for (const QString& campo : carimbo) {
            proprio = proprio && p(campo) == s(campo);
        }
        if (proprio) {
            // Looks for other notes of the same company and number, under a different OF and with
            // a future-delivery destination. If any such note's sale carries the same stamp, the
            // order could belong to it.
            const QList<lancamentos::Linha> outras = lancamentos::LeLinhas(
                TPathDirBDE::N_VENDAS,
                u"SELECT f.\"Codigo_Usuario\", f.\"Data_Inclusao\", f.\"Hora_Inclusao\", f.\"Numero_Controle_Dia\" "
                u"FROM NOTAC n JOIN FATURAC f ON f.\"Numero da OF\" = n.\"Numero da OF\" "
                u"WHERE n.\"Codigo da Empresa\" = :pEmpresa AND n.\"Numero do Documento\" = :pNumero "
                u"AND n.\"Numero da OF\" <> :pOF AND n.\"Descricao da Destinacao\" LIKE '%ENTREGA FUTURA%'"_s,
                {{u"pEmpresa"_s, s(u"Codigo da Empresa"_s)}, {u"pNumero"_s, NOTAFISC}, {u"pOF"_s, s(u"Numero da OF"_s)}},
                carimbo);
            for (const lancamentos::Linha& outra : outras) {
                bool mesmoCarimbo = true;
                for (const QString& campo : carimbo) {
                    mesmoCarimbo = mesmoCarimbo && outra.v(campo).toString() == venda.fieldByName(campo).value().toString();
                }
                // Example: proprio is true and one other sale has the same four stamp values. Then
                // mesmoCarimbo is true, proprio becomes false, and the order is left alone.
                proprio = proprio && !mesmoCarimbo;
            }
        }
        // A foreign order, or one that is no longer ABERTO, stops here with a warning and a normal
        // return; no exception is thrown.
        if (!proprio || p(u"Situacao do Pedido"_s) != u"ABERTO"_s) {
            kit::TMensagens::MSG_Atencao(u"Já existe pedido de entrega! "_s + CRLF + u"Verificar pedido e o estorno."_s
                                         + CRLF + u"Pedido não foi gerado !"_s);
            return;
        }
        // Any item with a quantity already invoiced blocks the rebuild.
        for (itens.first(); !itens.eof(); itens.next()) {
            if (itens.fieldByName(u"Quantidade Faturada"_s).asFloat() > 0) {
                kit::TMensagens::MSG_Atencao(u"Já existe item do pedido entregue! "_s + CRLF
                                             + u"Verificar pedido e o estorno."_s + CRLF + u"Pedido não foi gerado !"_s);
                return;
            }
        }
        const QString mensagem = u"Não foi possível excluir o pedido de entrega "_s + NOTAFISC + u"."_s;
        // Instalments and items are deleted before the header.
        apagaDetalhe(parcelas, mensagem);
        apagaDetalhe(itens, mensagem);
        if (!DM_Cupom->LockRecord(pedido, TTipoNaveg::tnDeletar, true)) {
            TNotaEntradaEstoque::Falha(mensagem);
        }
    }

    // Looked up by description, with the lowest code first when several rows match. An empty map
    // leaves the destination and CFO unset on the order and its items.
    const QVariantMap destino = leRegistro(
        TPathDirBDE::N_VENDAS,
        u"SELECT \"Codigo da Destinacao\", \"Descricao da Destinacao\", \"CFO\" FROM DESTIN "
        u"WHERE \"Descricao da Destinacao\" = :p ORDER BY \"Codigo da Destinacao\""_s,
        u"SIMPLES REMESSA ENTR.FUTURA"_s, {u"Codigo da Destinacao"_s, u"Descricao da Destinacao"_s, u"CFO"_s});
    // "OUTROS" is looked up the same way; if it is not found, both condition columns stay empty.
    const QVariantMap condicao = leRegistro(
        TPathDirBDE::N_VENDAS,
        u"SELECT \"Condicao de Pagamento\", \"Descricao CondPagto\" FROM CONDPGTO "
        u"WHERE \"Descricao CondPagto\" = :p ORDER BY \"Condicao de Pagamento\""_s,
        u"OUTROS"_s, {u"Condicao de Pagamento"_s, u"Descricao CondPagto"_s});
    const db::Table& enderecos = aberta(DM_Cupom->FaturaCC);
    // Delivery and billing addresses are copied from FaturaCC's current row only when FaturaCC has
    // a row.
    const bool temEnderecos = !enderecos.isEmpty();

    pedido.append();
    auto c = [&](const QString& campo) -> db::Field& { return pedido.fieldByName(campo); };
    auto copia = [&](const db::Table& origem, const QStringList& campos) {
        TNotaEntradaEstoque::Copia(pedido, origem, campos);
    };
    c(u"Numero do Pedido"_s).setAsString(NOTAFISC);
    copia(venda, {u"Codigo da Empresa"_s, u"Nome Fantasia Empresa"_s, u"Data de Emissao"_s});
    // The delivery date starts as the sale's issue date.
    c(u"Data de Entrega"_s).setValue(venda.fieldByName(u"Data de Emissao"_s).value());
    copia(venda, {u"Tipo"_s, u"Codigo"_s, u"Nome Fantasia EmitDest"_s, u"Tipo Pessoa"_s, u"Consumidor Final"_s,
                  u"Razao Social"_s, u"Endereco"_s, u"Bairro"_s, u"CEP"_s, u"Cidade"_s, u"UF"_s, u"CGC"_s, u"IE"_s,
                  u"Telefone"_s});
    if (temEnderecos) {
        copia(enderecos, {u"Endereco de Entrega"_s, u"Bairro de Entrega"_s, u"CEP de Entrega"_s,
                          u"Cidade de Entrega"_s, u"UF de Entrega"_s, u"Endereco de Cobranca"_s,
                          u"Bairro de Cobranca"_s, u"CEP de Cobranca"_s, u"Cidade de Cobranca"_s,
                          u"UF de Cobranca"_s});
    }
    copia(venda, {u"Codigo do Representante"_s, u"Nome Fantasia Represent"_s, u"Comissao do Representante"_s});
    if (!condicao.isEmpty()) {
        c(u"Condicao de Pagamento"_s).setValue(condicao.value(u"Condicao de Pagamento"_s));
        c(u"Descricao CondPagto"_s).setValue(condicao.value(u"Descricao CondPagto"_s));
    }
    c(u"Tipo de Pagamento"_s).setAsString(u"O"_s);
    c(u"Forma de Pagamento"_s).setAsString(u"OU"_s);
    if (!destino.isEmpty()) {
        c(u"Codigo da Destinacao"_s).setValue(destino.value(u"Codigo da Destinacao"_s));
        c(u"Descricao da Destinacao"_s).setValue(destino.value(u"Descricao da Destinacao"_s));
        c(u"CFO"_s).setValue(destino.value(u"CFO"_s));
    }
    copia(venda, {u"Codigo da Transportadora"_s, u"Nome Fantasia Transport"_s, u"Razao Social Transport"_s,
                  u"Endereco Transport"_s, u"Bairro Transport"_s, u"CEP Transport"_s, u"Cidade Transport"_s,
                  u"UF Transport"_s, u"CGC Transport"_s, u"IE Transport"_s, u"Codigo do Veiculo"_s,
                  u"Placa do Veiculo"_s, u"UF Veiculo"_s, u"Frete por Conta"_s});
    copia(venda, {u"Taxa de Desconto"_s, u"Valor do Desconto"_s, u"Valor Mercadoria"_s, u"Valor Desconto"_s,
                  u"Valor Mercadoria Liquido"_s, u"Valor BCICMS"_s, u"Valor ICMS"_s, u"Valor IPI"_s,
                  u"Valor Nota Fiscal"_s, u"Valor Despesas Acessorias"_s, u"Valor BCSubstituicao ICMS"_s,
                  u"Valor Substituicao ICMS"_s});
    copia(venda, {u"Frete Incluso na Nota"_s, u"Aliquota BCFrete Nota"_s, u"Valor do Frete"_s,
                  u"Aliquota BCICMS Frete"_s, u"Aliquota de ICMS Frete"_s, u"Cfo Frete"_s, u"Valor do Seguro"_s,
                  u"Marca dos Volumes"_s, u"Numero de Volumes"_s, u"Especie de Volumes"_s, u"Peso Bruto"_s,
                  u"Peso Liquido"_s});
    c(u"Observacao na Nota Fiscal"_s).setValue(venda.fieldByName(u"Observacao na Nota Fiscal"_s).value());
    // Both observation columns take the note's observation.
    c(u"Observacao do Pedido"_s).setValue(venda.fieldByName(u"Observacao na Nota Fiscal"_s).value());
    c(u"Situacao do Pedido"_s).setAsString(u"ABERTO"_s);
    copia(venda, {u"Codigo da Tabela"_s});
    // The "BA" value is what the own-order check above requires when the order is rebuilt later.
    c(u"Sistema Gerador"_s).setAsString(u"BA"_s);
    // The sale's own stamp: the order belongs to the sale, not to this registration.
    copia(venda, {u"Codigo_Usuario"_s, u"Data_Inclusao"_s, u"Hora_Inclusao"_s, u"Numero_Controle_Dia"_s});
    copia(venda, {u"Valor Servico"_s, u"Valor BCISSQN"_s, u"Valor ISSQN"_s, u"Valor PIS"_s, u"Valor COFINS"_s});
    try {
        // A post error cancels the insert and fails the registration with the database message
        // followed by NaoSalvou.
        pedido.post();
    } catch (const db::DbError& erro) {
        pedido.cancel();
        TNotaEntradaEstoque::Falha(erro.message() + CRLF + NaoSalvou);
    }

    db::Table& linhas = *DM_Cupom->FaturaI;
    // One item for each sale line, numbered by that line's "Item da OF".
    for (linhas.first(); !linhas.eof(); linhas.next()) {
        itens.append();
        itens.fieldByName(u"Numero do Pedido"_s).setAsString(NOTAFISC);
        itens.fieldByName(u"Item do Pedido"_s).setValue(linhas.fieldByName(u"Item da OF"_s).value());
        TNotaEntradaEstoque::Copia(
            itens, linhas,
            {u"Codigo do Item"_s, u"Tipo do Item"_s, u"Descricao do Item"_s, u"Codigo da Cor_Tecido"_s,
             u"Descricao da Cor_Tecido"_s, u"Tamanho"_s, u"Quantidade"_s, u"Unidade Fiscal"_s, u"Preco Unitario"_s,
             u"Taxa Desconto Unitario"_s, u"Valor Desconto Unitario"_s, u"Preco Total"_s, u"Preco Unitario Tabela"_s,
             u"Tributacao de IPI"_s, u"Aliquota de IPI"_s, u"Valor do IPI"_s, u"Tributacao de ICMS"_s,
             u"Aliquota Reduzida BCICMS"_s, u"Aliquota de ICMS"_s, u"Valor do ICMS"_s, u"Tributacao de ISSQN"_s,
             u"Aliquota de ISSQN"_s, u"Taxa Desconto Total"_s, u"Valor Desconto Total"_s, u"Peso Liquido"_s,
             u"Peso Embalagem"_s, u"Volumes"_s, u"Tipo Tributacao"_s, u"Codigo da Tabela"_s});
        if (!destino.isEmpty()) {
            itens.fieldByName(u"CFO"_s).setValue(destino.value(u"CFO"_s));
        }
        // Items are stored through LockRecord rather than the header's plain post; a failure
        // cancels that item and fails the registration.
        if (!DM_Cupom->LockRecord(itens, TTipoNaveg::tnSalvar, true)) {
            itens.cancel();
            TNotaEntradaEstoque::Falha(NaoSalvou);
        }
    }
}

} // namespace sarvel
