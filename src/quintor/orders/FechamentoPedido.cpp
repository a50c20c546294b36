#include "quintor/orders/FechamentoPedido.h"
#include "quintor/core/LeituraPedido.h"
#include "quintor/orders/EdicaoPedido.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/FbConnection.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"
#include "quintor/core/TDados.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/orders/RegrasPedido.h"
#include "platform/text/Format.h"

#include <QVariant>

#include <algorithm>
#include <stdexcept>

namespace quintor {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
QString L(const char* t) { return QString::fromLatin1(t); }

db::Field& f(const db::DataSet& d, const char* nome) { return d.fieldByName(L(nome)); }
Currency cur(const db::DataSet& d, const char* nome) { return f(d, nome).isNull() ? Currency() : f(d, nome).asCurrency(); }
double dbl(const db::DataSet& d, const char* nome) { return f(d, nome).isNull() ? 0.0 : f(d, nome).asFloat(); }
QString str(const db::DataSet& d, const char* nome) { return f(d, nome).asString(); }
void poe(db::DataSet& d, const char* nome, Currency v) { f(d, nome).setAsCurrency(v); }

void emEdicao(db::DataSet& d)
{
    if (!d.isEditing()) {
        d.edit();
    }
}

std::unique_ptr<db::Query> consulta(const QString& sql, const db::Params& params)
{
    auto q = std::make_unique<db::Query>(TDados::conexao(), sql);
    for (auto it = params.begin(); it != params.end(); ++it) {
        q->setParam(it.key(), it.value());
    }
    q->open();
    return q;
}

// Walks a data set from its first row and puts it back on the row where it stood.
template <class F>
void percorre(db::DataSet& d, F&& cada)
{
    const auto marca = d.isEmpty() ? db::Bookmark() : d.bookmark();
    d.first();
    while (!d.eof()) {
        if (!cada()) {
            break;
        }
        d.next();
    }
    if (d.bookmarkValid(marca)) {
        d.gotoBookmark(marca);
    }
}

} // namespace

// --- totals --------------------------------------------------------------------------------------

std::vector<LinhaImposto> LinhasImposto(db::DataSet& itens)
{
    std::vector<LinhaImposto> r;
    percorre(itens, [&] {
        LinhaImposto l;
        l.tipoItem = str(itens, "TIPO_DO_ITEM");
        l.precoTotal = cur(itens, "PRECO_TOTAL");
        l.tributacaoIcms = str(itens, "TRIBUTACAO_DE_ICMS");
        l.aliquotaIcms = dbl(itens, "ALIQUOTA_DE_ICMS");
        l.reducaoIcms = dbl(itens, "ALIQUOTA_REDUZIDA_BCICMS");
        l.valorIcms = cur(itens, "VALOR_DO_ICMS");
        l.tributacaoIpi = str(itens, "TRIBUTACAO_DE_IPI");
        l.aliquotaIpi = dbl(itens, "ALIQUOTA_DE_IPI");
        l.valorIpi = cur(itens, "VALOR_DO_IPI");
        r.push_back(l);
        return true;
    });
    return r;
}

double AliquotaEstado(const QString& uf)
{
    auto q = consulta(L("SELECT VEN_ESTADOS.ALIQUOTA_DE_ICMS FROM VEN_ESTADOS WHERE VEN_ESTADOS.UF = :pUF"), {{L("pUF"), uf}});
    return q->eof() ? 0.0 : q->fieldByName(L("ALIQUOTA_DE_ICMS")).asFloat();
}

FaixaFrete FaixaFreteCliente(const QString& codigoCliente)
{
    FaixaFrete r;
    auto q = consulta(L("SELECT CAD_DESTINAT.KM_FRETE, CAD_DESTINAT.TAXA_DESCONTO_PERMITIDO FROM CAD_DESTINAT "
                        "WHERE (CAD_DESTINAT.CODIGO =:pCODIGO)"),
                      {{L("pCODIGO"), codigoCliente}});
    if (!q->eof()) {
        r.km = q->fieldByName(L("KM_FRETE")).asInteger();
    }
    auto t = consulta(L("SELECT VEN_TABFRETE.TAXA, VEN_TABFRETE.VALOR_MINIMO FROM VEN_TABFRETE "
                        "WHERE VEN_TABFRETE.KM_INICIAL <= :pKM AND VEN_TABFRETE.KM_FINAL >= :pKM ORDER BY VEN_TABFRETE.KM_INICIAL"),
                      {{L("pKM"), r.km}});
    if (!t->eof()) {
        r.taxa = t->fieldByName(L("TAXA")).asFloat();
        r.minimo = t->fieldByName(L("VALOR_MINIMO")).isNull() ? Currency() : t->fieldByName(L("VALOR_MINIMO")).asCurrency();
    }
    return r;
}

Totais CalculaDescontoPedido(db::DataSet& cab, const Baldes& baldes)
{
    emEdicao(cab);
    const Desconto d = CalculaDesconto(dbl(cab, "TAXA_DE_DESCONTO"), cur(cab, "VALOR_DESCONTO"), cur(cab, "VALOR_MERCADORIA"));
    if (dbl(cab, "TAXA_DE_DESCONTO") > 0) {
        poe(cab, "VALOR_DO_DESCONTO", Currency());
        poe(cab, "VALOR_DESCONTO", d.valorDesconto);
    }
    if (d.valorDesconto > Currency() && !(dbl(cab, "TAXA_DE_DESCONTO") > 0)) {
        f(cab, "TAXA_DE_DESCONTO").setAsFloat(0);
        poe(cab, "VALOR_DO_DESCONTO", d.valorDesconto);
    } else if (d.valorDesconto.isZero() && !(dbl(cab, "TAXA_DE_DESCONTO") > 0)) {
        // A value typed back to 0 takes the discount off: the applied value never stays behind
        // an editor that shows none (the total would keep a discount that the lines never get).
        poe(cab, "VALOR_DO_DESCONTO", Currency());
    }
    return CalculaTotaisPedido(cab, baldes);
}

Totais CalculaTotaisPedido(db::DataSet& cab, const Baldes& baldes)
{
    emEdicao(cab);
    EntradaTotais e;
    e.taxaDesconto = dbl(cab, "TAXA_DE_DESCONTO");
    e.valorDoDesconto = cur(cab, "VALOR_DO_DESCONTO");
    e.despesas = cur(cab, "VALOR_DESPESAS_ACESSORIAS");
    e.seguro = cur(cab, "VALOR_DO_SEGURO");
    e.trocoAnterior = cur(cab, "VALOR_SUBSTITUICAO_ICMS");
    e.freteIncluso = str(cab, "FRETE_INCLUSO_NA_NOTA") == QLatin1String("+");
    e.aliquotaBcFrete = dbl(cab, "ALIQUOTA_BCFRETE_NOTA");
    e.valorFrete = cur(cab, "VALOR_DO_FRETE");
    e.reducaoBcIcmsFrete = dbl(cab, "ALIQUOTA_BCICMS_FRETE");
    e.aliquotaIcmsFrete = dbl(cab, "ALIQUOTA_DE_ICMS_FRETE");
    if (e.aliquotaBcFrete > 0) {
        e.minimoFrete = FaixaFreteCliente(str(cab, "CODIGO")).minimo;
    }
    e.consumidorFinal = str(cab, "CONSUMIDOR_FINAL") == QLatin1String("S");
    if (e.consumidorFinal) {
        e.aliquotaEstado = AliquotaEstado(str(cab, "UF"));
    }
    const Totais t = CalculaTotais(baldes, e);
    poe(cab, "VALOR_MERCADORIA", t.mercadoria);
    if (e.taxaDesconto > 0) {
        poe(cab, "VALOR_DESCONTO", t.valorDesconto);
    }
    poe(cab, "VALOR_DO_DESCONTO", t.valorDoDesconto);
    poe(cab, "VALOR_MERCADORIA_LIQUIDO", t.liquido);
    poe(cab, "VALOR_BCICMS", t.bcIcms);
    poe(cab, "VALOR_ICMS", t.icms);
    poe(cab, "VALOR_IPI", t.ipi);
    poe(cab, "VALOR_NOTA_FISCAL", t.notaFiscal);
    poe(cab, "VALOR_BCSUBSTITUICAO_ICMS", t.recebido);
    poe(cab, "VALOR_SUBSTITUICAO_ICMS", t.troco);
    if (e.aliquotaBcFrete > 0) {
        poe(cab, "VALOR_DO_FRETE", t.valorFrete);
    }
    return t;
}

// --- finishing -----------------------------------------------------------------------------------

ValoresTotais ValoresDoCabecalho(const db::DataSet& cab)
{
    ValoresTotais v;
    v.taxaDesconto = dbl(cab, "TAXA_DE_DESCONTO");
    v.valorDesconto = cur(cab, "VALOR_DESCONTO");
    v.valorDoDesconto = cur(cab, "VALOR_DO_DESCONTO");
    v.despesas = cur(cab, "VALOR_DESPESAS_ACESSORIAS");
    v.seguro = cur(cab, "VALOR_DO_SEGURO");
    v.mercadoria = cur(cab, "VALOR_MERCADORIA");
    return v;
}

ValoresTotais ValoresDigitados(const db::DataSet& cab)
{
    ValoresTotais v = ValoresDoCabecalho(cab);
    if (v.taxaDesconto > 0) {
        v.valorDesconto = CalculaDesconto(v.taxaDesconto, v.valorDesconto, v.mercadoria).valorDesconto;
    }
    v.valorDoDesconto = v.valorDesconto;
    return v;
}

QString EditorDoCampo(const QString& campo)
{
    return QStringLiteral("cxDBedt") + campo;
}

std::optional<RecusaFechamento> ValidaFechamento(const db::DataSet& cab, TTipoDestinacao tipo, const QString& instalacao)
{
    if (str(cab, "CONDICAO_DE_PAGAMENTO").isEmpty() && instalacao != QLatin1String("7323")) {
        return RecusaFechamento{s("Informe a condição de pagamento !"), L("cxDBcbCondPagto")};
    }
    if (instalacao == QLatin1String("7322") && str(cab, "OBSERVACAO_DO_PEDIDO").isEmpty()) {
        return RecusaFechamento{s("Informe a observação do Pedido !"), L("cxDBmemObsPedido")};
    }
    if (str(cab, "NOME_FANTASIA_EMITDEST").toUpper().contains(QLatin1String("DIVERSOS"))
        && str(cab, "TIPO_DE_PAGAMENTO").toUpper() == QLatin1String("P")) {
        return RecusaFechamento{s("Para o cliente Diversos só pode ser realizada venda \"A Vista\" !"), L("cxDBcbCondPagto")};
    }
    return ValidaValoresFechamento(cab, tipo);
}

std::optional<RecusaFechamento> ValidaPedido(const db::DataSet& cab, const db::DataSet& itens, TTipoDestinacao tipo,
                                             const QString& instalacao)
{
    if (!itens.isActive() || itens.isEmpty()) {
        return RecusaFechamento{s("Não foram inseridos itens de Entrada ou de Saída !"), {}};
    }
    if (f(cab, "DATA_DE_ENTREGA").isNull()) {
        return RecusaFechamento{s("Informe a data de Entrega !"), L("cxDBDATA_DE_ENTREGA")};
    }
    if (str(cab, "CODIGO_DA_DESTINACAO").isEmpty()) {
        return RecusaFechamento{s("Informe a Destinação !"), L("cxDBCODIGO_DA_DESTINACAO")};
    }
    if (const QString cfop = MensagemCfopUF(cab); !cfop.isEmpty()) {
        return RecusaFechamento{cfop, {}};
    }
    if (auto recusa = ValidaFechamento(cab, tipo, instalacao)) {
        return recusa;
    }
    if (const QString arquivo = RecusaValoresArquivo(cab, itens); !arquivo.isEmpty()) {
        return RecusaFechamento{arquivo, {}};
    }
    return std::nullopt;
}

QString RecusaValoresArquivo(const db::DataSet& cab, const db::DataSet& itens)
{
    auto motivo = [](const db::DataSet& d) -> std::pair<QString, QString> {
        for (int i = 0; i < d.fieldCount(); ++i) {
            const db::Field& campo = d.field(i);
            if (campo.fieldName().compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) {
                continue;
            }
            const QString m = MotivoValorForaDoArquivo(campo.dataType(), campo.value());
            if (!m.isEmpty()) {
                return {campo.fieldName(), m};
            }
        }
        return {};
    };
    const QString fim = s("\r\nO arquivo de pedidos não leva valores negativos nem acima de 99.999.999,99.");
    QString recusa;
    auto& linhas = const_cast<db::DataSet&>(itens);
    if (linhas.isActive()) {
        percorre(linhas, [&] {
            const auto [coluna, m] = motivo(linhas);
            if (!coluna.isEmpty()) {
                recusa = s("O pedido não pode ser finalizado: item %1, %2: %3")
                             .arg(f(linhas, "ITEM_DO_PEDIDO").asString().rightJustified(3, QLatin1Char('0')), coluna, m)
                         + fim;
                return false;
            }
            return true;
        });
    }
    if (!recusa.isEmpty()) {
        return recusa;
    }
    if (const auto [coluna, m] = motivo(cab); !coluna.isEmpty()) {
        return s("O pedido não pode ser finalizado: %1: %2").arg(coluna, m) + fim;
    }
    return QString();
}

bool ConfereVencimentos(const db::DataSet& cab, TTipoDestinacao tipo, const QString& instalacao)
{
    return tipo != TTipoDestinacao::tdDevolucao && instalacao != QLatin1String("7323")
           && str(cab, "TIPO_DE_PAGAMENTO").toUpper() != QLatin1String("O");
}

bool VencimentosDiferem(Currency somaVencimentos, Currency total)
{
    const QString fmt = QStringLiteral("0.00");
    return text::formatCurrency(somaVencimentos, fmt) != text::formatCurrency(total, fmt);
}

QString PerguntaVencimentos()
{
    return s("Total dos Vencimentos difere do Total da Venda !\r\nFechar assim mesmo ?");
}

std::optional<RecusaFechamento> ValidaValoresFechamento(const db::DataSet& cab, TTipoDestinacao tipo)
{
    const bool comTotal = tipo == TTipoDestinacao::tdVenda || tipo == TTipoDestinacao::tdDevolucao
                          || tipo == TTipoDestinacao::tdOrcamento;
    if (!(cur(cab, "VALOR_NOTA_FISCAL") > Currency()) && comTotal) {
        return RecusaFechamento{s("Esta Venda não poderá ser Finalizada !\r\nTotal das Mercadorias = 0,00 !"), {}};
    }
    if (cur(cab, "VALOR_DO_DESCONTO") < Currency()) {
        return RecusaFechamento{s("Valor Desconto inválido!"), L("cxDBedtVALOR_DESCONTO")};
    }
    // The typed discount, "Acréscimo" and "Seguro" as the dialog's editors take them: a value
    // that reached the header by another way (the items changed after the discount) stops here.
    if (const auto recusa = RecusaValoresTotais(ValoresDoCabecalho(cab))) {
        return RecusaFechamento{recusa->mensagem, EditorDoCampo(recusa->campo)};
    }
    if (!(cur(cab, "VALOR_BCSUBSTITUICAO_ICMS") > Currency()) && comTotal) {
        return RecusaFechamento{s("Valor Recebido inválido!"), {}};
    }
    const Currency troco = cur(cab, "VALOR_SUBSTITUICAO_ICMS");
    if (troco < Currency()) {
        return RecusaFechamento{s("Valor do Troco inválido verificar !"), {}};
    }
    if (!troco.isZero() && EhCartao(str(cab, "FORMA_DE_PAGAMENTO"))) {
        return RecusaFechamento{s("Valor do Troco inválido para cartão, verificar !"), {}};
    }
    return std::nullopt;
}

QString ObservacaoDestinacao(const QString& codigoDestinacao)
{
    auto q = consulta(L("SELECT VEN_DESTIN.OBSERVACAO_DESTINACAO FROM VEN_DESTIN WHERE VEN_DESTIN.CODIGO_DA_DESTINACAO = :pCODIGO"),
                      {{L("pCODIGO"), codigoDestinacao}});
    return q->eof() ? QString() : q->fieldByName(L("OBSERVACAO_DESTINACAO")).asString();
}

void RateiaDescontoPedido(db::Table& cab, db::Table& itens)
{
    std::vector<LinhaRateio> linhas;
    percorre(itens, [&] {
        if (f(itens, "ITEM_DO_PEDIDO").asInteger() == 0) {
            return false;
        }
        linhas.push_back({cur(itens, "PRECO_TOTAL"), dbl(itens, "ALIQUOTA_DE_ICMS"), dbl(itens, "ALIQUOTA_REDUZIDA_BCICMS"),
                          str(itens, "TIPO_DO_ITEM"), str(itens, "TRIBUTACAO_DE_ICMS")});
        return true;
    });
    const Rateio r = RateiaDesconto(dbl(cab, "TAXA_DE_DESCONTO"), cur(cab, "VALOR_DESCONTO"), cur(cab, "VALOR_MERCADORIA"), linhas);
    db::TransactionGuard guarda(TDados::conexao());
    size_t i = 0;
    percorre(itens, [&] {
        if (i >= r.linhas.size()) {
            return false;
        }
        const RateioLinha& x = r.linhas[i++];
        itens.edit();
        f(itens, "TAXA_DESCONTO_TOTAL").setAsFloat(x.taxa);
        poe(itens, "VALOR_DESCONTO_TOTAL", x.desconto);
        if (x.temIcms) {
            poe(itens, "VALOR_DO_ICMS", x.icms);
        }
        itens.post();
        return true;
    });
    emEdicao(cab);
    poe(cab, "VALOR_BCSUBSTITUICAO_ICMS", Currency());
    poe(cab, "VALOR_SUBSTITUICAO_ICMS", Currency());
    poe(cab, "VALOR_BCICMS", r.bcIcms);
    poe(cab, "VALOR_ICMS", r.icms);
    cab.post();
    // From this commit the stored order is the finished one.
    MarcaPedidoGravado(str(cab, "NUMERO_DO_PEDIDO"));
    guarda.commit();
}

std::optional<RecusaFechamento> GravaTotaisAlteracao(db::Table& cab, db::Table& itens, TTipoDestinacao tipo,
                                                     const QString& instalacao,
                                                     const std::function<bool(const QString&)>& pergunta)
{
    const QString numero = str(cab, "NUMERO_DO_PEDIDO");
    emEdicao(cab);
    const Baldes baldes = SomaImpostos(LinhasImposto(itens));
    poe(cab, "VALOR_MERCADORIA", baldes.mercadoria);
    CalculaDescontoPedido(cab, baldes);
    // What F7 or F12 refuses is not stored by ending the alteration either.
    if (auto recusa = ValidaPedido(cab, itens, tipo, instalacao)) {
        recusa->mensagem += s("\r\nVolte a Totalizar (F7) e corrija antes de finalizar.");
        return recusa;
    }
    // As F12 does: the note observation of the destination the order ends with.
    f(cab, "OBSERVACAO_NA_NOTA_FISCAL").setAsString(ObservacaoDestinacao(str(cab, "CODIGO_DA_DESTINACAO")));
    const Currency novo = cur(cab, "VALOR_NOTA_FISCAL");
    const bool confere = ConfereVencimentos(cab, tipo, instalacao);
    // Instalments the closing makes for an order that has none, stored with the order below.
    std::optional<std::vector<Vencimento>> novos;
    if (confere) {
        auto q = consulta(L("SELECT COUNT(*), SUM(VEN_PEDIDOV.VALOR) FROM VEN_PEDIDOV WHERE VEN_PEDIDOV.NUMERO_DO_PEDIDO = :pNumero"),
                          {{L("pNumero"), numero}});
        const bool tem = !q->eof() && q->field(0).asInteger() > 0;
        const Currency soma = tem && !q->field(1).isNull() ? q->field(1).asCurrency() : Currency();
        q->close();
        if (!tem && !novo.isZero()) {
            // An order without instalments (never totalled, or its condition changed in the
            // totals and left with F2) gets them as F12 makes them, or is refused with its message;
            // one closed at zero (an exchange, a consignment) has nothing to pay and gets none.
            QString erro;
            novos = VencimentosDoFechamento(cab, &erro);
            if (!novos) {
                return RecusaFechamento{erro, {}};
            }
        } else if (VencimentosDiferem(soma, novo) && !(pergunta && pergunta(PerguntaVencimentos()))) {
            return RecusaFechamento{};
        }
    } else if (tipo != TTipoDestinacao::tdDevolucao && instalacao != QLatin1String("7323")) {
        // A condition of kind "O" ends with no instalments, as F12 leaves it: any made by F4 or
        // typed in the totals go with the order's transaction.
        QString erro;
        novos = VencimentosDoFechamento(cab, &erro);
        if (!novos) {
            return RecusaFechamento{erro, {}};
        }
    }
    // Every instalment above zero, as F12 takes them.
    bool positivas = true;
    if (novos) {
        for (const Vencimento& v : *novos) {
            positivas = positivas && v.valor > Currency();
        }
    } else {
        auto q = consulta(L("SELECT COUNT(*) FROM VEN_PEDIDOV WHERE VEN_PEDIDOV.NUMERO_DO_PEDIDO = :pNumero "
                            "AND (VEN_PEDIDOV.VALOR IS NULL OR VEN_PEDIDOV.VALOR <= 0)"),
                          {{L("pNumero"), numero}});
        positivas = q->eof() || q->field(0).asInteger() == 0;
    }
    if (!positivas) {
        return RecusaFechamento{s(kRecusaParcelaNaoPositiva), {}};
    }
    auto guardado = consulta(L("SELECT VEN_PEDIDOC.VALOR_NOTA_FISCAL FROM VEN_PEDIDOC WHERE VEN_PEDIDOC.NUMERO_DO_PEDIDO = :pNumero"),
                             {{L("pNumero"), numero}});
    const Currency antigo = guardado->eof() ? Currency() : cur(*guardado, "VALOR_NOTA_FISCAL");
    guardado->close();
    if (novo != antigo) {
        // Instalments F9 does not hold against the total (a condition of kind "O", whose
        // instalments only F12 makes anew) and monthly lots: those that added up to the stored
        // total would no longer add up to the new one.
        const struct
        {
            const char* tabela;
            const char* coluna;
            const char* recusa;
        } partes[] = {
            {"VEN_PEDIDOV", "VALOR", "Total dos Vencimentos difere do Total do Pedido !\r\nRefaça os vencimentos em Totalizar (F7)."},
            {"VEN_PEDLOTE", "VALOR_MES", "Total dos Lotes difere do Total do Pedido !\r\nRefaça os lotes em Totalizar (F7)."},
        };
        for (const auto& p : partes) {
            if ((confere || novos) && QLatin1String(p.tabela) == QLatin1String("VEN_PEDIDOV"))
                continue;
            auto q = consulta(QStringLiteral("SELECT COUNT(*), SUM(%1.%2) FROM %1 WHERE %1.NUMERO_DO_PEDIDO = :pNumero")
                                  .arg(L(p.tabela), L(p.coluna)),
                              {{L("pNumero"), numero}});
            const bool tem = !q->eof() && q->field(0).asInteger() > 0;
            const Currency soma = tem && !q->field(1).isNull() ? q->field(1).asCurrency() : Currency();
            q->close();
            if (tem && soma == antigo)
                return RecusaFechamento{s(p.recusa), {}};
        }
    }
    db::TransactionGuard guarda(TDados::conexao());
    if (novos) {
        GravaVencimentos(DM_Cupom()->tabela(L("ibctbVEN_PedidoV")), cab, *novos, QString(), QString());
    }
    RateiaDescontoPedido(cab, itens);
    guarda.commit();
    return std::nullopt;
}

bool AtualizaFichaCliente(const db::DataSet& cab)
{
    if (str(cab, "RAZAO_SOCIAL") == QLatin1String("DIVERSOS")) {
        return true;
    }
    TDM_Cupom& dm = *DM_Cupom();
    db::Table& ficha = dm.tabela(L("ibctbFichaCli"));
    if (!ficha.isActive()) {
        ficha.open();
    } else {
        ficha.refresh();
    }
    if (ficha.locate(L("CODIGO"), str(cab, "CODIGO"))) {
        if (!dm.LockRecordII(ficha, TTipoNaveg::tnEditar)) {
            kit::TMensagens::MSG_Erro(s("Ficha do Cliente não atualizada !"));
            return false;
        }
    } else {
        ficha.append();
        f(ficha, "CODIGO").setAsString(str(cab, "CODIGO"));
    }
    const QDate emissao = f(cab, "DATA_DE_EMISSAO").asDate();
    const Currency total = cur(cab, "VALOR_NOTA_FISCAL");
    if (f(ficha, "DATA_DA_PRIMEIRA_COMPRA").isNull()) {
        f(ficha, "DATA_DA_PRIMEIRA_COMPRA").setAsDate(emissao);
        poe(ficha, "VALOR_DA_PRIMEIRA_COMPRA", total);
        f(ficha, "DATA_CADASTRO").setAsDate(emissao);
    }
    if (total >= cur(ficha, "MAIOR_FATURA")) {
        f(ficha, "DATA_DA_MAIOR_FATURA").setAsDate(emissao);
        poe(ficha, "MAIOR_FATURA", total);
    }
    f(ficha, "DATA_DA_ULTIMA_COMPRA").setAsDate(emissao);
    poe(ficha, "VALOR_DA_ULTIMA_COMPRA", total);
    if (!dm.LockRecordII(ficha, TTipoNaveg::tnSalvar)) {
        if (ficha.isEditing()) {
            ficha.cancel();
        }
        kit::TMensagens::MSG_Erro(s("Ficha do Cliente não atualizada !"));
        return false;
    }
    return true;
}

// --- instalments ---------------------------------------------------------------------------------

bool EhCartao(const QString& forma)
{
    return forma == QLatin1String("CT") || forma == QLatin1String("CD");
}

void DeletaVencimentos(db::Table& vencimentos, const QString& numero)
{
    if (vencimentos.isEditing()) {
        vencimentos.cancel();
    }
    vencimentos.close();
    QString erro;
    const bool ok = TDados::SetComando(L("DELETE FROM VEN_PEDIDOV WHERE (VEN_PEDIDOV.NUMERO_DO_PEDIDO = :pNumero)"),
                                       {{L("pNumero"), numero}}, &erro);
    vencimentos.open();
    if (!ok) {
        throw std::runtime_error(erro.toStdString());
    }
}

Currency SomaVencimentos(db::DataSet& vencimentos)
{
    Currency soma;
    if (!vencimentos.isActive()) {
        return soma;
    }
    percorre(vencimentos, [&] {
        soma += cur(vencimentos, "VALOR");
        return true;
    });
    return soma;
}

const char* const kRecusaParcelaNaoPositiva = "Valor de parcela inválido !\r\nToda parcela deve ser maior que zero.";

bool ParcelasPositivas(db::DataSet& vencimentos)
{
    bool positivas = true;
    if (vencimentos.isActive()) {
        percorre(vencimentos, [&] {
            positivas = cur(vencimentos, "VALOR") > Currency();
            return positivas;
        });
    }
    return positivas;
}

void GravaVencimentos(db::Table& vencimentos, const db::DataSet& cab, const std::vector<Vencimento>& lista,
                      const QString& nomeCartao, const QString& numeroCartao)
{
    const QString numero = str(cab, "NUMERO_DO_PEDIDO");
    const QString forma = str(cab, "FORMA_DE_PAGAMENTO");
    if (vencimentos.isEditing()) {
        vencimentos.cancel();
    }
    // A value refused on the way (a sequence that does not fit its column) leaves the order's
    // instalments as they were: the half-made row is dropped and the stored ones shown again.
    try {
        db::TransactionGuard guarda(TDados::conexao());
        vencimentos.close();
        TDados::conexao().execute(L("DELETE FROM VEN_PEDIDOV WHERE (VEN_PEDIDOV.NUMERO_DO_PEDIDO = :pNumero)"),
                                  {{L("pNumero"), numero}});
        vencimentos.open();
        // The row being made is dropped while the transaction is still open: nothing of it
        // reaches the table once the transaction is undone.
        try {
            for (const Vencimento& v : lista) {
                vencimentos.append();
                f(vencimentos, "NUMERO_DO_PEDIDO").setAsString(numero);
                f(vencimentos, "SEQUENCIA").setAsString(v.sequencia);
                if (v.numeroDias) {
                    f(vencimentos, "NUMERO_DE_DIAS").setAsInteger(*v.numeroDias);
                } else {
                    f(vencimentos, "NUMERO_DE_DIAS").clear();
                }
                f(vencimentos, "DATA").setAsDate(v.data);
                poe(vencimentos, "VALOR", v.valor);
                poe(vencimentos, "VALOR_DA_COMISSAO", v.comissao);
                f(vencimentos, "FORMA_DE_PAGAMENTO").setAsString(forma);
                if (EhCartao(forma)) {
                    f(vencimentos, "NOME_DO_CARTAO").setAsString(nomeCartao);
                    f(vencimentos, "NUMERO_DO_CARTAO").setAsString(numeroCartao);
                }
                vencimentos.post();
            }
        } catch (...) {
            if (vencimentos.isEditing()) {
                vencimentos.cancel();
            }
            throw;
        }
        guarda.commit();
    } catch (...) {
        if (vencimentos.isEditing()) {
            vencimentos.cancel();
        }
        vencimentos.close();
        vencimentos.open();
        throw;
    }
    vencimentos.first();
}

std::optional<std::vector<Vencimento>> VencimentosDoFechamento(db::DataSet& cab, QString* erro)
{
    if (!(cur(cab, "VALOR_MERCADORIA") > Currency())) {
        emEdicao(cab);
        f(cab, "NUMERO_DE_PARCELAS").setAsInteger(1);
        f(cab, "COMPOSICAO_DE_DIAS").setAsString(L("0"));
    }
    if (str(cab, "TIPO_DE_PAGAMENTO") == QLatin1String("O")) {
        return std::vector<Vencimento>();
    }
    return CalculaVencimentos(EntradaDoCabecalho(cab, false), erro);
}

EntradaVencimentos EntradaDoCabecalho(const db::DataSet& cab, bool dataEntrega)
{
    EntradaVencimentos e;
    e.valorNota = cur(cab, "VALOR_NOTA_FISCAL");
    e.numeroParcelas = f(cab, "NUMERO_DE_PARCELAS").isNull() ? 1 : f(cab, "NUMERO_DE_PARCELAS").asInteger();
    e.composicao = str(cab, "COMPOSICAO_DE_DIAS");
    e.dataBase = f(cab, dataEntrega ? "DATA_DE_ENTREGA" : "DATA_DE_EMISSAO").asDate();
    e.comissao = dbl(cab, "COMISSAO_DO_REPRESENTANTE");
    return e;
}

// --- delivery lots -------------------------------------------------------------------------------

std::vector<MesPlano> CarregaPlano(const QString& numero, const QString& codigoRegra)
{
    std::vector<MesPlano> plano;
    auto q = consulta(L("SELECT VEN_PEDLOTE.NUMERO_DO_PEDIDO, VEN_PEDLOTE.MES, VEN_PEDLOTE.NOME_MES, VEN_PEDLOTE.VALOR_MES, "
                        "VEN_PEDLOTE.NUMERO_DE_PARCELAS, VEN_PEDLOTE.VALOR_PARCELA, VEN_PEDLOTE.CONDICAO_DE_PAGAMENTO, "
                        "VEN_PEDLOTE.DESCRICAO_CONDPAGTO, VEN_PEDLOTE.COMPOSICAO_DE_DIAS, VEN_PEDLOTE.FORMPAGTO, "
                        "VEN_PEDLOTE.DESCRICAO_FORMPAGTO, VEN_PEDLOTE.HABILITADO FROM VEN_PEDLOTE "
                        "WHERE VEN_PEDLOTE.NUMERO_DO_PEDIDO = :pNumero ORDER BY VEN_PEDLOTE.MES"),
                      {{L("pNumero"), numero}});
    for (; !q->eof(); q->next()) {
        MesPlano m;
        m.lote.mes = str(*q, "MES");
        m.lote.nomeMes = str(*q, "NOME_MES");
        m.lote.selecionado = true;
        m.lote.valorMes = cur(*q, "VALOR_MES");
        m.lote.numeroParcelas = f(*q, "NUMERO_DE_PARCELAS").asInteger();
        m.lote.valorParcela = cur(*q, "VALOR_PARCELA");
        m.lote.condicao = str(*q, "CONDICAO_DE_PAGAMENTO");
        m.descricaoCondicao = str(*q, "DESCRICAO_CONDPAGTO");
        m.composicao = str(*q, "COMPOSICAO_DE_DIAS");
        m.formPagto = str(*q, "FORMPAGTO");
        m.descricaoFormPagto = str(*q, "DESCRICAO_FORMPAGTO");
        plano.push_back(m);
    }
    // The order's own rule, also when it has since been marked inactive: an inactive rule is no
    // longer offered for new orders, but an order made under it must still be programmed and closed.
    auto regra = consulta(L("SELECT * FROM VEN_VEN_REGC WHERE VEN_VEN_REGC.CODIGO_DA_REGRA = :pRegra"),
                          {{L("pRegra"), codigoRegra}});
    const bool temRegra = !regra->eof();
    std::vector<MesPlano> r;
    for (int mes = 1; mes <= 12; ++mes) {
        const QString codigo = QString::number(mes).rightJustified(2, QLatin1Char('0'));
        const bool permitido = temRegra && regra->fieldByName(L("MES") + QString::number(mes)).asString() == QLatin1String("X");
        if (!permitido) {
            continue;
        }
        auto it = std::find_if(plano.begin(), plano.end(), [&](const MesPlano& m) { return m.lote.mes == codigo; });
        if (it != plano.end()) {
            r.push_back(*it);
        } else {
            MesPlano m;
            m.lote.mes = codigo;
            m.lote.nomeMes = NomeMes(mes);
            r.push_back(m);
        }
    }
    return r;
}

void GravaLotes(db::Table& lotes, const QString& numero, const std::vector<MesPlano>& plano)
{
    if (lotes.isEditing()) {
        lotes.cancel();
    }
    {
        db::TransactionGuard guarda(TDados::conexao());
        lotes.close();
        TDados::conexao().execute(L("DELETE FROM VEN_PEDLOTE WHERE VEN_PEDLOTE.NUMERO_DO_PEDIDO = :pNumero"), {{L("pNumero"), numero}});
        lotes.open();
        std::vector<const MesPlano*> ordem;
        for (const MesPlano& m : plano) {
            if (m.lote.selecionado) {
                ordem.push_back(&m);
            }
        }
        std::stable_sort(ordem.begin(), ordem.end(), [](const MesPlano* a, const MesPlano* b) { return a->lote.mes < b->lote.mes; });
        for (const MesPlano* m : ordem) {
            lotes.append();
            f(lotes, "NUMERO_DO_PEDIDO").setAsString(numero);
            f(lotes, "MES").setAsString(m->lote.mes);
            f(lotes, "NOME_MES").setAsString(m->lote.nomeMes);
            poe(lotes, "VALOR_MES", m->lote.valorMes);
            f(lotes, "NUMERO_DE_PARCELAS").setAsInteger(m->lote.numeroParcelas);
            poe(lotes, "VALOR_PARCELA", m->lote.valorParcela);
            f(lotes, "CONDICAO_DE_PAGAMENTO").setAsString(m->lote.condicao);
            f(lotes, "DESCRICAO_CONDPAGTO").setAsString(m->descricaoCondicao);
            f(lotes, "COMPOSICAO_DE_DIAS").setAsString(m->composicao);
            f(lotes, "FORMPAGTO").setAsString(m->formPagto);
            f(lotes, "DESCRICAO_FORMPAGTO").setAsString(m->descricaoFormPagto);
            lotes.post();
        }
        guarda.commit();
    }
}

namespace {
std::vector<CondicaoPagto> condicoes(const QString& sql, int parcelas)
{
    std::vector<CondicaoPagto> r;
    auto q = consulta(sql, {{L("pParcelas"), parcelas}});
    for (; !q->eof(); q->next()) {
        r.push_back({str(*q, "CONDICAO_DE_PAGAMENTO"), str(*q, "DESCRICAO_CONDPAGTO"), f(*q, "NUMERO_DE_PARCELAS").asInteger(),
                     str(*q, "COMPOSICAO_DE_DIAS")});
    }
    return r;
}
const char* const kCamposCondicao = "SELECT VEN_CONDPGTO.CONDICAO_DE_PAGAMENTO, VEN_CONDPGTO.DESCRICAO_CONDPAGTO, "
                                    "VEN_CONDPGTO.NUMERO_DE_PARCELAS, VEN_CONDPGTO.COMPOSICAO_DE_DIAS FROM VEN_CONDPGTO "
                                    "WHERE VEN_CONDPGTO.NUMERO_DE_PARCELAS = :pParcelas ";
} // namespace

std::optional<CondicaoPagto> CondicaoPorParcelas(int parcelas)
{
    const auto r = condicoes(L(kCamposCondicao) + L("ORDER BY VEN_CONDPGTO.ID"), parcelas);
    if (r.empty()) {
        return std::nullopt;
    }
    return r.front();
}

std::vector<CondicaoPagto> CondicoesComParcelas(int parcelas)
{
    return condicoes(L(kCamposCondicao) + L("ORDER BY VEN_CONDPGTO.NUMERO_DE_PARCELAS DESC, VEN_CONDPGTO.ID"), parcelas);
}

void AdicionaNotaLote(db::Table& notas, const QString& numero, const QString& lote, const QString& condicao,
                      const QString& observacao)
{
    int maior = 0;
    percorre(notas, [&] {
        maior = std::max(maior, str(notas, "SEQUENCIA").trimmed().toInt());
        return true;
    });
    notas.append();
    f(notas, "NUMERO_DO_PEDIDO").setAsString(numero);
    f(notas, "SEQUENCIA").setAsString(QString::number(maior + 1).rightJustified(2, QLatin1Char('0')));
    f(notas, "DESCRICAO_NUM_LOTE").setAsString(lote);
    f(notas, "DESCRICAO_COND_PAGTO").setAsString(condicao);
    f(notas, "OBSERVACAO").setAsString(observacao);
    try {
        notas.post();
    } catch (...) {
        notas.cancel();
        throw;
    }
}

// --- freight -------------------------------------------------------------------------------------

DadosFrete DadosFreteDoPedido(const db::DataSet& cab)
{
    const FaixaFrete faixa = FaixaFreteCliente(str(cab, "CODIGO"));
    DadosFrete d;
    const QString incluso = str(cab, "FRETE_INCLUSO_NA_NOTA");
    d.somaNaNota = incluso == QLatin1String("+") || incluso == QLatin1String("S");
    d.km = faixa.km;
    d.aplicar = f(cab, "ALIQUOTA_BCFRETE_NOTA").isNull() ? faixa.taxa : dbl(cab, "ALIQUOTA_BCFRETE_NOTA");
    d.minimo = faixa.minimo;
    d.valor = cur(cab, "VALOR_DO_FRETE");
    if (!f(cab, "ALIQUOTA_DE_ICMS_FRETE").isNull()) {
        d.aliquotaIcms = dbl(cab, "ALIQUOTA_DE_ICMS_FRETE");
    }
    d.reducaoBcIcms = dbl(cab, "ALIQUOTA_BCICMS_FRETE");
    d.cfo = str(cab, "CFO_FRETE");
    return d;
}

bool CfoCadastrado(const QString& cfo)
{
    if (cfo.trimmed().isEmpty()) {
        return false;
    }
    auto q = consulta(L("SELECT CAD_CFO.CODIGO_FISCAL_DE_OPERACAO FROM CAD_CFO WHERE (CAD_CFO.CODIGO_FISCAL_DE_OPERACAO =:pCODIGO_FISCAL_DE_OPERACAO)"),
                      {{L("pCODIGO_FISCAL_DE_OPERACAO"), cfo}});
    return !q->eof();
}

void GravaFrete(db::DataSet& cab, const DadosFrete& d)
{
    emEdicao(cab);
    if (d.valor > Currency()) {
        f(cab, "FRETE_INCLUSO_NA_NOTA").setAsString(d.somaNaNota ? L("+") : L(":"));
        f(cab, "ALIQUOTA_BCFRETE_NOTA").setAsFloat(d.aplicar);
        poe(cab, "VALOR_DO_FRETE", d.valor);
        f(cab, "ALIQUOTA_DE_ICMS_FRETE").setAsFloat(d.aliquotaIcms.value_or(0));
        f(cab, "ALIQUOTA_BCICMS_FRETE").setAsFloat(d.reducaoBcIcms);
        f(cab, "CFO_FRETE").setAsString(d.cfo);
        return;
    }
    f(cab, "FRETE_INCLUSO_NA_NOTA").setAsString(L(":"));
    f(cab, "ALIQUOTA_BCFRETE_NOTA").setAsFloat(0);
    poe(cab, "VALOR_DO_FRETE", Currency());
    f(cab, "ALIQUOTA_DE_ICMS_FRETE").setAsFloat(0);
    f(cab, "ALIQUOTA_BCICMS_FRETE").setAsFloat(0);
    f(cab, "CFO_FRETE").setAsString(QString());
}

} // namespace quintor
