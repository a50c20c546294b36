/*
 * Keeps one process-wide DialogosVenda. Registration replaces it with a copy, and the sale dialogs
 * read it through dialogosVenda(). defineColunas fills the column names both programs share
 * through the program's own spelling function.
 */
#include "kit/DialogosVenda.h"

using namespace Qt::StringLiterals;

namespace kit {

namespace {
DialogosVenda& atual()
{
    // A function-local static is built on first use, so a dialog that reads it before any
    // registration sees null getters and empty names.
    static DialogosVenda dialogos;
    return dialogos;
}
} // namespace

// Only the names below are set. Getters, captions, flags, textoIgnorar, colObservacao and the two
// pair lists keep whatever values they already had.
void DialogosVenda::defineColunas(const std::function<QString(const QString&)>& nome)
{
    colNomeFantasia = nome(u"Nome Fantasia EmitDest"_s);
    colCgc = nome(u"CGC"_s);
    colTelefone = nome(u"Telefone"_s);
    colRazaoSocial = nome(u"Razao Social"_s);
    colEndereco = nome(u"Endereco"_s);
    colCep = nome(u"CEP"_s);
    colBairro = nome(u"Bairro"_s);
    colCidade = nome(u"Cidade"_s);
    colUf = nome(u"UF"_s);
    cidadesCidade = nome(u"Cidade"_s);
    cidadesUf = nome(u"UF"_s);
    cartoesNome = nome(u"Nome do Cartao"_s);
    // The cards register and the instalments both use the name "Nome do Cartao", so both names
    // come from the same call.
    colCartaoParcela = nome(u"Nome do Cartao"_s);
    colTaxaDesconto = nome(u"Taxa de Desconto"_s);
    colValorDesconto = nome(u"Valor Desconto"_s);
    colDescricaoCondicao = nome(u"Descricao CondPagto"_s);
    colFormaPagamento = nome(u"Forma de Pagamento"_s);
    colNumeroParcelas = nome(u"Numero de Parcelas"_s);
    colComposicaoDias = nome(u"Composicao de Dias"_s);
}

void defineDialogosVenda(const DialogosVenda& dialogos)
{
    atual() = dialogos;
}

const DialogosVenda& dialogosVenda()
{
    return atual();
}

} // namespace kit
