#include "sarvel/closing/CalculoNota.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"
#include "platform/text/Format.h"

using namespace Qt::StringLiterals;
using text::Currency;

namespace sarvel {

namespace {

const QString CRLF = u"\r\n"_s;

bool simplesNacional(const QString& tipoEmpresa)
{
    return tipoEmpresa == u"SIMPLES NACIONAL"_s || tipoEmpresa == u"SIMPLES NAC. ESRB"_s;
}

QString texto(const db::DataSet& ds, const QString& campo)
{
    return ds.fieldByName(campo).asString();
}

double numero(const db::DataSet& ds, const QString& campo)
{
    return ds.fieldByName(campo).asFloat();
}

Currency dinheiro(const db::DataSet& ds, const QString& campo)
{
    return ds.fieldByName(campo).asCurrency();
}

// Walks the rows of a detail table from the first, leaving it where it was.
template <class F> void percorre(db::Table& tabela, F&& f)
{
    if (!tabela.isActive()) {
        tabela.open();
    }
    const db::Bookmark marca = tabela.isEmpty() ? db::Bookmark() : tabela.bookmark();
    tabela.disableControls();
    try {
        tabela.first();
        while (!tabela.eof()) {
            f(tabela);
            tabela.next();
        }
    } catch (...) {
        if (marca.isValid()) {
            tabela.gotoBookmark(marca);
        }
        tabela.enableControls();
        throw;
    }
    if (marca.isValid()) {
        tabela.gotoBookmark(marca);
    }
    tabela.enableControls();
}

} // namespace

QString TextoAvisoCreditoSN(const QString& empresa, const QString& tipoEmpresa, const QString& cliente,
                            const QString& regime, double aliquotaCredNOSN)
{
    const auto linha = [](const QString& t) { return FormataTexto(t, 70, u"S"_s); };
    return linha(empresa + u" = "_s + tipoEmpresa) + CRLF
           + linha(cliente + u" = "_s + regime) + CRLF + CRLF
           + u"Destinatário com direito a crêdito de ICMS !"_s + CRLF + CRLF
           + linha(u"Verificar/Corrigir:"_s) + CRLF + CRLF
           + linha(u"- Exite(m) iten(s) Isento/Outros de ICMS;"_s) + CRLF
           + linha(u"- Voce esta usando uma destinação sem crédito de icms: "_s
                   + text::formatFloat(u",0.00;-,0.00"_s, aliquotaCredNOSN) + u"%"_s)
           + CRLF
           + linha(u"- Se regime tributário do destinatário é realmente "_s + regime) + CRLF;
}

TCalculoNota::TCalculoNota(TDM_Cupom& dm) : m_dm(dm) {}

void TCalculoNota::aviso(TAvisoCalculo::Tipo tipo, const QString& t)
{
    m_avisos.append({tipo, t});
}

void TCalculoNota::ZeraTotais()
{
    m_totalMercadorias = Currency();
    m_totalServicos = Currency();
}

void TCalculoNota::CarregaItensCalculo()
{
    db::Table& cab = *m_dm.FaturaC;
    m_itens.clear();
    ZeraTotais();

    // The destination, company and client rows, once.
    m_calculaNota.clear();
    m_semReducao.clear();
    m_aliquotaCredNOSN = 0;
    m_destinoEncontrado = false;
    m_tipoEmpresa.clear();
    {
        db::Query q(m_dm.conexao(u"N_VENDAS"_s),
                    u"select \"Calcula_nota\", \"Sem Reducao BCICMS\", \"Aliquota credICMS NOSN\" "
                    "from DESTIN where \"Codigo da Destinacao\" = :pDestino"_s);
        q.setParam(u"pDestino"_s, texto(cab, u"Codigo da Destinacao"_s));
        q.open();
        if (!q.isEmpty()) {
            m_destinoEncontrado = true;
            m_calculaNota = texto(q, u"Calcula_nota"_s);
            m_semReducao = texto(q, u"Sem Reducao BCICMS"_s);
            m_aliquotaCredNOSN = numero(q, u"Aliquota credICMS NOSN"_s);
        }
    }
    {
        db::Query q(m_dm.conexao(u"N_CADASTRO"_s),
                    u"select \"Tipo da Empresa\" from EMPRESAS where \"Codigo da Empresa\" = :pEmpresa"_s);
        q.setParam(u"pEmpresa"_s, texto(cab, u"Codigo da Empresa"_s));
        q.open();
        if (!q.isEmpty()) {
            m_tipoEmpresa = texto(q, u"Tipo da Empresa"_s);
        }
    }
    const bool sn = simplesNacional(m_tipoEmpresa);
    const bool driveX = Sys.Diretorio.left(1).toUpper() == u"X"_s;
    const bool notaEletronica = Param.Not_Codigo_do_Documento.left(3) == u"NFE"_s;
    const bool mantemBase = !(m_calculaNota == u"A"_s || m_calculaNota == u"N"_s);

    Currency baseCredito;
    percorre(*m_dm.FaturaI, [&](db::Table& l) {
        TItemCalculo item;
        item.Item = l.fieldByName(u"Item da OF"_s).asInteger();
        item.CodigoItem = texto(l, u"Codigo do Item"_s);
        item.DescricaoItem = texto(l, u"Descricao do Item"_s);
        item.TipoItem = texto(l, u"Tipo do Item"_s);
        item.CFOP = texto(l, u"CFO"_s);
        item.CST = texto(l, u"Tipo Tributacao"_s);
        item.TributacaoICMS = texto(l, u"Tributacao de ICMS"_s);
        item.CSOSN = texto(l, u"CSOSN"_s);
        item.IPI_CST = texto(l, u"IPI_CST"_s);
        item.PIS_CST = texto(l, u"PIS_CST"_s);
        item.COFINS_CST = texto(l, u"Cofins_CST"_s);
        item.TributacaoIPI = texto(l, u"Tributacao de IPI"_s);
        item.TributacaoISSQN = texto(l, u"Tributacao de ISSQN"_s);
        item.PrecoTotal = dinheiro(l, u"Preco Total"_s);
        item.AliquotaReduzida = numero(l, u"Aliquota Reduzida BCICMS"_s);
        item.AliquotaICMS = numero(l, u"Aliquota de ICMS"_s);
        item.BaseICMS = mantemBase ? dinheiro(l, u"ICMS_BC"_s) : Currency();
        item.AliquotaCredSN = numero(l, u"ICMS_CredSN_Aliquota"_s);
        item.MVA = numero(l, u"MVA"_s);
        item.AliquotaST = numero(l, u"ICMS_ST_Aliquota"_s);
        item.AliquotaIPI = numero(l, u"Aliquota de IPI"_s);
        item.AliquotaISSQN = numero(l, u"Aliquota de ISSQN"_s);
        item.AliquotaPIS = numero(l, u"PIS_Aliquota"_s);
        item.AliquotaCOFINS = numero(l, u"Cofins_Aliquota"_s);
        // The import tax column is stored as "II_Valor Imposto".
        item.ValorII = dinheiro(l, u"II_Valor Imposto"_s);

        if (item.servico()) {
            m_totalServicos += item.PrecoTotal;
        } else {
            m_totalMercadorias += item.PrecoTotal;
        }
        if (notaEletronica && item.CST.isEmpty()) {
            aviso(TAvisoCalculo::Tipo::Atencao, u"Este item: "_s + CRLF + item.CodigoItem + CRLF + item.DescricaoItem
                                                     + CRLF + CRLF + u"CST/ICMS inválido, verificar !"_s);
        }
        if (sn && !driveX && (item.CSOSN == u"101"_s || item.CSOSN == u"201"_s)) {
            baseCredito += item.PrecoTotal;
        }
        m_itens.push_back(std::move(item));
    });

    if (!sn || driveX || Sys.Codigo_Cliente == u"7321"_s || !(baseCredito > Currency()) || m_aliquotaCredNOSN > 0) {
        return;
    }
    db::Query q(m_dm.conexao(u"N_CADASTRO"_s),
                u"select \"Regime_Tributario\" from DESTINAT where \"Codigo\" = :pCodigo"_s);
    q.setParam(u"pCodigo"_s, texto(cab, u"Codigo"_s));
    q.open();
    if (q.isEmpty()) {
        return;
    }
    const QString regime = texto(q, u"Regime_Tributario"_s);
    if (simplesNacional(regime)) {
        return;
    }
    aviso(TAvisoCalculo::Tipo::Atencao,
          TextoAvisoCreditoSN(texto(cab, u"Nome Fantasia Empresa"_s), m_tipoEmpresa,
                              texto(cab, u"Nome Fantasia EmitDest"_s), regime, m_aliquotaCredNOSN));
}

Currency TCalculoNota::somaDevolucao()
{
    db::Query q(m_dm.conexao(u"N_VENDAS"_s),
                u"select \"Preco Total\" from FATURAID where \"Numero da OF\" = :pNumero"_s);
    q.setParam(u"pNumero"_s, texto(*m_dm.FaturaC, u"Numero da OF"_s));
    q.open();
    Currency soma;
    while (!q.eof()) {
        soma += dinheiro(q, u"Preco Total"_s);
        q.next();
    }
    return soma;
}

void TCalculoNota::AtualizaDevolucao()
{
    db::Table& cab = *m_dm.FaturaC;
    if (!cab.isEditing()) {
        m_dm.LockRecord(cab, TTipoNaveg::tnEditar, false);
    }
    cab.fieldByName(u"Valor Devolucao"_s).setAsCurrency(somaDevolucao());
}

TEntradaNota TCalculoNota::entrada()
{
    const db::Table& cab = *m_dm.FaturaC;
    TEntradaNota e;
    e.TaxaDesconto = numero(cab, u"Taxa de Desconto"_s);
    e.ValorDesconto = dinheiro(cab, u"Valor Desconto"_s);
    e.TaxaDescontoServico = numero(cab, u"Taxa de Desconto Servico"_s);
    e.ValorDescontoServico = dinheiro(cab, u"Valor Desconto Servico"_s);
    e.ValorFrete = dinheiro(cab, u"Valor do Frete"_s);
    e.ValorSeguro = dinheiro(cab, u"Valor do Seguro"_s);
    e.ValorDespesas = dinheiro(cab, u"Valor Despesas Acessorias"_s);
    e.FreteIncluso = texto(cab, u"Frete Incluso na Nota"_s);
    e.ConsumidorFinal = texto(cab, u"Consumidor Final"_s);
    e.TipoMovimentoEstoque = texto(cab, u"Tipo Movimento Estoque"_s);
    e.DescricaoDestinacao = texto(cab, u"Descricao da Destinacao"_s);
    e.AliquotaBCFreteNota = numero(cab, u"Aliquota BCFrete Nota"_s);
    e.AliquotaBCICMSFrete = numero(cab, u"Aliquota BCICMS Frete"_s);
    e.AliquotaICMSFrete = numero(cab, u"Aliquota de ICMS Frete"_s);
    e.CalculaNota = m_calculaNota;
    e.SemReducaoBCICMS = m_semReducao;
    e.SimplesNacional = simplesNacional(m_tipoEmpresa);
    e.TipoDestinacao = TipoDestinacao;
    e.TotalDevolvido = TipoDestinacao == TTipoDestinacao::tdTroca ? somaDevolucao() : Currency();
    e.AliquotaICMSEstado = AliquotaICMSEstado;
    e.CodigoCliente = Sys.Codigo_Cliente;
    e.FreteMinimo = FreteMinimo;
    return e;
}

void TCalculoNota::gravaCabecalho(const TResultadoNota& r)
{
    db::Table& cab = *m_dm.FaturaC;
    const auto valor = [&cab](const QString& campo, Currency v) { cab.fieldByName(campo).setAsCurrency(v); };
    // Columns that the note leaves empty rather than 0.
    const auto valorOuNulo = [&cab](const QString& campo, Currency v) {
        if (v.isZero()) {
            cab.fieldByName(campo).clear();
        } else {
            cab.fieldByName(campo).setAsCurrency(v);
        }
    };
    const auto taxa = [&cab](const QString& campo, double v) { cab.fieldByName(campo).setAsFloat(v); };

    valorOuNulo(u"Valor Mercadoria"_s, r.ValorMercadoria);
    taxa(u"Taxa de Desconto"_s, r.TaxaDesconto);
    valor(u"Valor do Desconto"_s, r.ValorDoDesconto);
    valorOuNulo(u"Valor Desconto"_s, r.ValorDesconto);
    valorOuNulo(u"Valor Mercadoria Liquido"_s, r.ValorMercadoriaLiquido);
    valorOuNulo(u"Valor Servico"_s, r.ValorServico);
    taxa(u"Taxa de Desconto Servico"_s, r.TaxaDescontoServico);
    valor(u"Valor do Desconto Servico"_s, r.ValorDoDescontoServico);
    valorOuNulo(u"Valor Desconto Servico"_s, r.ValorDescontoServico);
    valorOuNulo(u"Valor Servico Liquido"_s, r.ValorServicoLiquido);
    valor(u"Valor Devolucao"_s, r.ValorDevolucao);
    valor(u"Valor DebitoCredito"_s, r.ValorDebitoCredito);
    valorOuNulo(u"Valor BCICMS"_s, r.ValorBCICMS);
    valorOuNulo(u"Valor ICMS"_s, r.ValorICMS);
    valorOuNulo(u"Valor IPI"_s, r.ValorIPI);
    valorOuNulo(u"Valor BCISSQN"_s, r.ValorBCISSQN);
    valorOuNulo(u"Valor ISSQN"_s, r.ValorISSQN);
    valorOuNulo(u"Valor II"_s, r.ValorII);
    valorOuNulo(u"Valor PIS"_s, r.ValorPIS);
    valorOuNulo(u"Valor COFINS"_s, r.ValorCOFINS);
    valorOuNulo(u"Valor BCSubstituicao ICMS"_s, r.ValorBCSubstituicaoICMS);
    // The note total keeps the ST amount; the column itself reads 0.
    valor(u"Valor Substituicao ICMS"_s, Currency());
    valor(u"Valor Nota Fiscal"_s, r.ValorNotaFiscal);
    valor(u"Valor Recebimento"_s, r.ValorRecebimento);
    valorOuNulo(u"Valor do Frete"_s, r.ValorFrete);
    valorOuNulo(u"Valor do Seguro"_s, r.ValorSeguro);
    valorOuNulo(u"Valor Despesas Acessorias"_s, r.ValorDespesas);
}

TResultadoNota TCalculoNota::CalculaNota()
{
    db::Table& cab = *m_dm.FaturaC;
    if (!cab.isEditing()) {
        if (!m_dm.LockRecord(cab, TTipoNaveg::tnEditar, false)) {
            aviso(TAvisoCalculo::Tipo::Erro, u"A venda "_s + texto(cab, u"Numero da OF"_s)
                                                 + u" está em uso por outra estação."_s);
            return {};
        }
    }
    CarregaItensCalculo();
    TResultadoNota r = CalculaNotaValores(entrada(), m_itens);
    m_itens = r.Itens;
    gravaCabecalho(r);
    if (Param.Utiliza_Comissao_Vendedor == u"S"_s || Param.Utiliza_Comissao_VendReal == u"S"_s) {
        BuscaTaxaComissao();
    }
    return r;
}

bool TCalculoNota::RateiaDescontos()
{
    db::Table& cab = *m_dm.FaturaC;
    db::Table& linhas = *m_dm.FaturaI;
    if (!linhas.isActive()) {
        linhas.open();
    }
    if (linhas.isEmpty()) {
        return true;
    }

    std::vector<TItemRateio> itens;
    percorre(linhas, [&](db::Table& l) {
        TItemRateio item;
        item.Item = l.fieldByName(u"Item da OF"_s).asInteger();
        item.TipoItem = texto(l, u"Tipo do Item"_s);
        item.PrecoTotal = dinheiro(l, u"Preco Total"_s);
        item.AliquotaICMS = numero(l, u"Aliquota de ICMS"_s);
        item.AliquotaReduzida = numero(l, u"Aliquota Reduzida BCICMS"_s);
        itens.push_back(item);
    });
    TEntradaRateio e;
    e.TaxaDesconto = numero(cab, u"Taxa de Desconto"_s);
    e.ValorDesconto = dinheiro(cab, u"Valor Desconto"_s);
    e.ValorMercadoria = dinheiro(cab, u"Valor Mercadoria"_s);
    e.TaxaDescontoServico = numero(cab, u"Taxa de Desconto Servico"_s);
    e.ValorDescontoServico = dinheiro(cab, u"Valor Desconto Servico"_s);
    e.ValorServico = dinheiro(cab, u"Valor Servico"_s);
    const TResultadoRateio r = RateiaDescontosValores(e, std::move(itens));

    QString falha;
    const db::Bookmark marca = linhas.bookmark();
    linhas.disableControls();
    {
        db::TransactionGuard guarda(linhas.connection(), {u"N_VENDAS"_s});
        try {
            for (const TItemRateio& item : r.Itens) {
                if (!linhas.locate(u"Item da OF"_s, item.Item)) {
                    falha = u"O item %1 da venda não foi encontrado."_s.arg(item.Item, 3, 10, QChar(u'0'));
                    break;
                }
                if (!m_dm.LockRecord(linhas, TTipoNaveg::tnEditar, false)) {
                    falha = u"O item %1 da venda está em uso por outra estação."_s.arg(item.Item, 3, 10, QChar(u'0'));
                    break;
                }
                linhas.fieldByName(u"Taxa Desconto Total"_s).setAsFloat(item.TaxaDescontoTotal);
                linhas.fieldByName(u"Valor Desconto Total"_s).setAsCurrency(item.ValorDescontoTotal);
                if (item.icmsCalculado) {
                    linhas.fieldByName(u"Valor do ICMS"_s).setAsCurrency(item.ValorICMS);
                }
                if (!m_dm.LockRecord(linhas, TTipoNaveg::tnSalvar, false)) {
                    falha = u"Não foi possível gravar o item %1 da venda."_s.arg(item.Item, 3, 10, QChar(u'0'));
                    break;
                }
            }
            if (falha.isEmpty()) {
                guarda.commit();
            } else {
                if (linhas.isEditing()) {
                    linhas.cancel();
                }
                guarda.rollback();
            }
        } catch (...) {
            if (linhas.isEditing()) {
                linhas.cancel();
            }
            guarda.rollback();
            linhas.refresh();
            linhas.gotoBookmark(marca);
            linhas.enableControls();
            throw;
        }
    }
    if (!falha.isEmpty()) {
        // The rows as stored again, after the rollback.
        linhas.refresh();
    }
    linhas.gotoBookmark(marca);
    linhas.enableControls();
    if (!falha.isEmpty()) {
        aviso(TAvisoCalculo::Tipo::Erro, falha + CRLF + u"Nenhum desconto foi gravado nos itens; a venda não foi finalizada."_s);
        return false;
    }
    if (r.somaCabecalho) {
        if (!cab.isEditing()) {
            m_dm.LockRecord(cab, TTipoNaveg::tnEditar, false);
        }
        cab.fieldByName(u"Valor BCICMS"_s).setAsCurrency(r.ValorBCICMS);
        cab.fieldByName(u"Valor ICMS"_s).setAsCurrency(r.ValorICMS);
        cab.fieldByName(u"Valor BCSubstituicao ICMS"_s).setAsCurrency(Currency());
        cab.fieldByName(u"Valor Substituicao ICMS"_s).setAsCurrency(Currency());
    }
    return true;
}

bool TCalculoNota::BuscaTaxaComissao()
{
    db::Table& cab = *m_dm.FaturaC;
    if (texto(cab, u"Tipo de Pagamento"_s) == u"O"_s) {
        return false;
    }
    const QString numeroOF = texto(cab, u"Numero da OF"_s);
    Currency valorTabela;
    const bool vendaReal = Param.Utiliza_Comissao_VendReal == u"S"_s;
    if (vendaReal) {
        db::Query q(m_dm.conexao(u"N_VENDAS"_s),
                    u"select \"Quantidade\", \"Preco Unitario Tabela\" from FATURAI where \"Numero da OF\" = :pNumero"_s);
        q.setParam(u"pNumero"_s, numeroOF);
        q.open();
        while (!q.eof()) {
            valorTabela += Currency(numero(q, u"Quantidade"_s) * numero(q, u"Preco Unitario Tabela"_s));
            q.next();
        }
    }
    const double desconto = DescontoComissao(vendaReal, valorTabela, dinheiro(cab, u"Valor Mercadoria Liquido"_s),
                                             numero(cab, u"Taxa de Desconto"_s), dinheiro(cab, u"Valor do Desconto"_s),
                                             dinheiro(cab, u"Valor Mercadoria"_s));

    const QString empresa = texto(cab, u"Codigo da Empresa"_s);
    const QString tabela = texto(cab, u"Codigo da Tabela"_s);
    const QString representante = texto(cab, u"Codigo do Representante"_s);
    const QString composicao = texto(cab, u"Composicao de Dias"_s);
    db::Query q(m_dm.conexao(u"N_VENDAS"_s),
                u"select \"Taxa de Desconto\", \"Taxa de Comissao Normal\" from TRDESCTO "
                "where \"Codigo da Empresa\" = :pEmpresa and \"Codigo da Tabela\" = :pTabela "
                "and \"Codigo do Representante\" = :pRepresentante and \"Composicao de Dias\" = :pComposicao "
                "order by \"Taxa de Desconto\""_s);
    q.setParam(u"pEmpresa"_s, empresa);
    q.setParam(u"pComposicao"_s, composicao);
    const QList<std::pair<QString, QString>> buscas = {
        {tabela, representante}, {tabela, u"0000"_s}, {u"00000"_s, representante}, {u"00000"_s, u"0000"_s}};
    std::vector<TFaixaComissao> faixas;
    for (const auto& [t, rep] : buscas) {
        q.close();
        q.setParam(u"pTabela"_s, t);
        q.setParam(u"pRepresentante"_s, rep);
        q.open();
        if (!q.isEmpty()) {
            while (!q.eof()) {
                faixas.push_back({numero(q, u"Taxa de Desconto"_s), numero(q, u"Taxa de Comissao Normal"_s)});
                q.next();
            }
            break;
        }
    }
    q.close();
    const double taxa = TaxaComissaoDasFaixas(faixas, desconto);
    if (faixas.empty() || taxa == 0.0) {
        aviso(TAvisoCalculo::Tipo::Erro, u"% Comissão não encontrada conforme tabela:\rRepresentante/Composição de Dias/"
                                         "Descontos,\r\rVerificar OK!"_s);
        return false;
    }
    if (!cab.isEditing()) {
        m_dm.LockRecord(cab, TTipoNaveg::tnEditar, false);
    }
    cab.fieldByName(u"Comissao do Representante"_s).setAsFloat(taxa);
    return true;
}

} // namespace sarvel
