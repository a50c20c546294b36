/*
 * Fills one kit::DialogosVenda description with this program's datasets, captions and city picker,
 * then hands it to kit::defineDialogosVenda for the shared sale dialogs. The dataset accessors are
 * lambdas that look up DM_Cupom at each call. So registering before the data module exists works,
 * and while it is absent they answer null rather than a stale pointer.
 */
#include "sarvel/core/DialogosVendaSarvel.h"

#include "sarvel/core/UCidades.h"
#include "sarvel/core/U_CPM001.h"

#include "kit/DialogosVenda.h"

#include "platform/db/Table.h"

using namespace Qt::StringLiterals;

namespace sarvel {

void RegistraDialogosVenda()
{
    kit::DialogosVenda d;
    d.cabecalho = []() -> db::DataSet* { return DM_Cupom != nullptr ? DM_Cupom->FaturaC : nullptr; };
    d.parcelas = []() -> db::DataSet* { return DM_Cupom != nullptr ? DM_Cupom->FaturaV : nullptr; };
    d.cidades = []() -> db::DataSet* { return DM_Cupom != nullptr ? DM_Cupom->Cidades : nullptr; };
    d.cartoes = []() -> db::DataSet* { return DM_Cupom != nullptr ? DM_Cupom->Cartoes : nullptr; };
    // The city register opened in selection mode answers an optional choice. A cancelled choice
    // becomes nullopt; a chosen one is copied into the kit's own type, carrying only its cidade
    // and uf.
    d.escolheCidade = [](QWidget* parent) -> std::optional<kit::CidadeDialogo> {
        if (const auto escolha = TfrmCidades::SelecionaCidade(parent)) {
            return kit::CidadeDialogo{escolha->cidade, escolha->uf};
        }
        return std::nullopt;
    };
    d.defineColunas([](const QString& nome) { return nome; });
    d.textoIgnorar = u"Ignorar as alterações ?"_s;
    d.legendaCartao = u"Cartão"_s;
    d.numeroCartaoVisivel = false;
    // Each pair holds a full column name and its shorter caption, in the order the instalments
    // grid shows them.
    d.colunasParcelas = {{u"Sequencia"_s, u"Seq"_s},
                         {u"Numero de Dias"_s, u"Nº Dias"_s},
                         {u"Data"_s, u"Data"_s},
                         {u"Valor"_s, u"Valor"_s},
                         {u"Forma de Pagamento"_s, u"F.Pagto"_s},
                         {u"Observacao"_s, u"Observacao"_s}};
    // "Devoluções" and "Total" show the returns and the note total: the sale writes no income-tax
    // or social-security amounts.
    d.valoresCabecalho = {{u"Mercadorias"_s, u"Valor Mercadoria"_s},
                          {u"Merc. Líq."_s, u"Valor Mercadoria Liquido"_s},
                          {u"Acréscimo"_s, u"Valor Despesas Acessorias"_s},
                          {u"Serviços"_s, u"Valor Servico"_s},
                          {u"Devoluções"_s, u"Valor Devolucao"_s},
                          {u"Total"_s, u"Valor Nota Fiscal"_s}};
    d.colObservacao = u"Observacao na Nota Fiscal"_s;
    d.botaoFechar = false;
    // Comes last, once every member of d is set, so the kit receives the finished description.
    kit::defineDialogosVenda(d);
}

} // namespace sarvel
