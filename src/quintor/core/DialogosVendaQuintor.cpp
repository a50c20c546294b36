#include "quintor/core/DialogosVendaQuintor.h"

#include "quintor/core/UCidades.h"
#include "quintor/core/U_CPM001.h"

#include "kit/DialogosVenda.h"

#include "platform/db/Table.h"

using namespace Qt::StringLiterals;

namespace quintor {

namespace {
db::DataSet* tabelaDoModulo(const QString& nome)
{
    TDM_Cupom* dm = DM_Cupom();
    return dm != nullptr && dm->conectado() ? &dm->tabela(nome) : nullptr;
}
} // namespace

void RegistraDialogosVenda()
{
    kit::DialogosVenda d;
    d.cabecalho = [] { return tabelaDoModulo(u"ibctbVEN_PedidoC"_s); };
    d.parcelas = [] { return tabelaDoModulo(u"ibctbVEN_PedidoV"_s); };
    d.cidades = [] { return tabelaDoModulo(u"ibctbCidades"_s); };
    d.cartoes = [] { return tabelaDoModulo(u"ibctbCartoes"_s); };
    d.escolheCidade = [](QWidget* parent) -> std::optional<kit::CidadeDialogo> {
        const std::optional<CidadeEscolhida> escolhida = TfrmCidades::SelecionaCidade(parent);
        if (!escolhida) {
            return std::nullopt;
        }
        return kit::CidadeDialogo{escolhida->cidade, escolhida->uf};
    };
    d.colNomeFantasia = u"NOME_FANTASIA_EMITDEST"_s;
    d.colCgc = u"CGC"_s;
    d.colTelefone = u"TELEFONE"_s;
    d.colRazaoSocial = u"RAZAO_SOCIAL"_s;
    d.colEndereco = u"ENDERECO"_s;
    d.colCep = u"CEP"_s;
    d.colBairro = u"BAIRRO"_s;
    d.colCidade = u"CIDADE"_s;
    d.colUf = u"UF"_s;
    d.cidadesCidade = u"CIDADE"_s;
    d.cidadesUf = u"UF"_s;
    d.textoIgnorar = u"Ignorar as alterações de dados do Cliente ?"_s;
    d.cartoesNome = u"NOME_DO_CARTAO"_s;
    d.legendaCartao = u"Nome do cartão"_s;
    d.numeroCartaoVisivel = true;
    d.colunasParcelas = {{u"SEQUENCIA"_s, u"Seq."_s},
                         {u"NUMERO_DE_DIAS"_s, u"Nº Dias"_s},
                         {u"DATA"_s, u"Data"_s},
                         {u"VALOR"_s, u"Valor"_s},
                         {u"OBSERVACAO"_s, u"Observação"_s}};
    d.valoresCabecalho = {{u"Mercadorias"_s, u"VALOR_MERCADORIA"_s},
                          {u"Merc. Líq."_s, u"VALOR_MERCADORIA_LIQUIDO"_s},
                          {u"Acréscimo"_s, u"VALOR_DESPESAS_ACESSORIAS"_s},
                          {u"Total"_s, u"VALOR_NOTA_FISCAL"_s}};
    d.colTaxaDesconto = u"TAXA_DE_DESCONTO"_s;
    d.colValorDesconto = u"VALOR_DESCONTO"_s;
    d.colDescricaoCondicao = u"DESCRICAO_CONDPAGTO"_s;
    d.colFormaPagamento = u"FORMA_DE_PAGAMENTO"_s;
    d.colNumeroParcelas = u"NUMERO_DE_PARCELAS"_s;
    d.colComposicaoDias = u"COMPOSICAO_DE_DIAS"_s;
    d.botaoFechar = true;
    kit::defineDialogosVenda(d);
}

} // namespace quintor
