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
    // The order tables spell the firm's columns upper-cased, "_" for blanks.
    d.defineColunas([](const QString& nome) { return nome.toUpper().replace(u' ', u'_'); });
    d.textoIgnorar = u"Ignorar as alterações de dados do Cliente ?"_s;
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
    d.botaoFechar = true;
    kit::defineDialogosVenda(d);
}

} // namespace quintor
