/*
 * Keeps the fields of one order line and the size-by-colour grid in step with the item register,
 * the price table and the line's own discount and tax rules. A single line goes through
 * CopiaItemParaLinha, which fills it from the item, and then RecalculaLinha, which rebuilds
 * PRECO_TOTAL as prices, rates or values are typed. ConfirmaItem then checks the line, recomputes
 * it and sets its ICMS and IPI through CalculaImpostosLinha. The grid is built by CriaTabelaGrade,
 * filled one row per colour by PreencheGrade from LocalizaReferencia, PrecoGrade and CoresGrade,
 * and written back as order lines by GravaGrade inside one transaction. Queries share the
 * connection of TDados::conexao, and the copy uses the items table of DM_Cupom.
 */
#include "quintor/orders/RegrasItemPedido.h"

#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/FbConnection.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"
#include "platform/text/Numbers.h"
#include "quintor/core/TDados.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/core/U_CPR001.h"

#include <cmath>
#include <stdexcept>

namespace quintor {

namespace {

using text::Currency;

// A filter appended to the item lookups: it accepts an item whose INATIVO is 'N', empty or null,
// so an item marked with any other value is not found.
const QString kInativo = QStringLiteral("((EST_ITENS.INATIVO = 'N') OR (EST_ITENS.INATIVO = '') OR (EST_ITENS.INATIVO IS NULL))");

// A field of the data set by its Latin-1 column name. Every helper below reads and writes columns
// through it.
db::Field& f(db::DataSet& ds, const char* nome)
{
    return ds.fieldByName(QString::fromLatin1(nome));
}

// A null money column reads 0.
Currency dinheiro(db::DataSet& ds, const char* nome)
{
    // Reads through asFloat, so the value passes through a double before it becomes a Currency.
    const db::Field& campo = f(ds, nome);
    return campo.isNull() ? Currency() : Currency(campo.asFloat());
}

// A null numeric column reads 0.0, so rates and quantities left blank act as zero.
double numero(db::DataSet& ds, const char* nome)
{
    const db::Field& campo = f(ds, nome);
    return campo.isNull() ? 0.0 : campo.asFloat();
}

// The unit discount that the total subtracts: the rate's, cut to cents, or the typed value cut.
Currency descontoEfetivo(Currency preco, double taxa, Currency valorDesconto)
{
    // The rate wins whenever it is above 0, and the typed value is then ignored. For example, a
    // price of 99,99 at 10 % gives 9,999, which is cut to 9,99. With no rate, the typed value is
    // cut to two places.
    if (taxa > 0) {
        return Currency(text::truncate(taxa * preco.toDouble() / 100.0, 2));
    }
    return text::truncate(valorDesconto, 2);
}

// Runs a select with named parameters on the shared connection. The caller owns the returned
// result set and steps it with next().
std::unique_ptr<db::ResultSet> consulta(const QString& sql, const db::Params& params = {})
{
    return TDados::conexao().select(sql, params);
}

// Finds a column by case-insensitive name, so rows of a SELECT * can be read by column name. It
// returns a null QVariant when no column matches.
QVariant coluna(db::ResultSet& rs, const QString& nome)
{
    const auto& colunas = rs.columns();
    for (int i = 0; i < colunas.size(); ++i) {
        if (colunas.at(i).name.compare(nome, Qt::CaseInsensitive) == 0) {
            return rs.value(i);
        }
    }
    return {};
}

} // namespace

// --- line total ------------------------------------------------------------------------------------

Currency TotalLinhaPedido(Currency preco, double taxa, Currency valorDesconto, double quantidade)
{
    // The discount is taken off the unit price, and the net is multiplied by the quantity and cut
    // to the cent. For example, price 10,00 at 15 % gives a discount of 1,50 and a net of 8,50;
    // times 3,333 that is 28,3305, which is cut to 28,33.
    const Currency d = descontoEfetivo(preco, taxa, valorDesconto);
    return Currency(text::truncate((preco - d).toDouble() * quantidade, 2));
}

void RecalculaLinha(db::DataSet& linha, OrigemRecalculo origem)
{
    // Only a line in edit or insert is recomputed. A browsed line is left as it is.
    if (!linha.isEditing()) {
        return;
    }
    // Null discount fields are stored as zero, so the line never keeps a null discount after a
    // recompute.
    if (f(linha, "VALOR_DESCONTO_UNITARIO").isNull()) {
        f(linha, "VALOR_DESCONTO_UNITARIO").setAsCurrency(Currency());
    }
    if (f(linha, "TAXA_DESCONTO_UNITARIO").isNull()) {
        f(linha, "TAXA_DESCONTO_UNITARIO").setAsFloat(0);
    }
    const Currency preco = dinheiro(linha, "PRECO_UNITARIO");
    double taxa = numero(linha, "TAXA_DESCONTO_UNITARIO");
    // When the rate, the price or OK triggered the recompute, a positive rate drives the stored
    // value. That stored value is the price times the rate as Currency multiplication gives it,
    // while the total below cuts the rate's discount to the cent. A rate of 0 leaves the typed
    // value alone.
    const bool comoTaxa = origem == OrigemRecalculo::TaxaDesconto || origem == OrigemRecalculo::PrecoUnitario
        || origem == OrigemRecalculo::Ok;
    if (comoTaxa && taxa > 0) {
        f(linha, "VALOR_DESCONTO_UNITARIO").setAsCurrency(preco * (taxa / 100.0));
    }
    // Typing a positive value clears the rate, so the value becomes the discount in the total. A
    // value of zero leaves the rate in place.
    if (origem == OrigemRecalculo::ValorDesconto && dinheiro(linha, "VALOR_DESCONTO_UNITARIO") > Currency()) {
        f(linha, "TAXA_DESCONTO_UNITARIO").setAsFloat(0);
        taxa = 0;
    }
    // The total is taken from descontoEfetivo, so a positive rate still left in the field
    // outweighs the typed value.
    f(linha, "PRECO_TOTAL").setAsCurrency(
        TotalLinhaPedido(preco, taxa, dinheiro(linha, "VALOR_DESCONTO_UNITARIO"), numero(linha, "QUANTIDADE")));
}

std::optional<double> QuantidadeDoTotal(Currency total, Currency preco)
{
    // Returns nothing when the price or the total is not positive, which keeps the division away
    // from zero and negatives. For example, a total of 100,00 at a price of 3,00 gives 33,333.
    if (preco <= Currency() || total <= Currency()) {
        return std::nullopt;
    }
    return text::roundHalfAwayFromZero(total.toDouble() / preco.toDouble(), 3);
}

void AplicaQuantidadeDoTotal(db::DataSet& linha)
{
    // Only an edited line is changed. The quantity stays as it was when QuantidadeDoTotal returns
    // nothing.
    if (!linha.isEditing()) {
        return;
    }
    if (const auto q = QuantidadeDoTotal(dinheiro(linha, "PRECO_TOTAL"), dinheiro(linha, "PRECO_UNITARIO"))) {
        f(linha, "QUANTIDADE").setAsFloat(*q);
    }
}

// Adds QTD1 to QTD12 and skips the nulls. The grid's calculated QUANTIDADE comes from this sum.
qlonglong SomaTamanhos(const db::DataSet& linha)
{
    qlonglong soma = 0;
    for (int n = 1; n <= 12; ++n) {
        const db::Field& q = linha.fieldByName(QStringLiteral("QTD%1").arg(n));
        if (!q.isNull()) {
            soma += q.asInteger();
        }
    }
    return soma;
}

// --- taxes ------------------------------------------------------------------------------------------

void CalculaImpostosLinha(db::DataSet& linha, bool impostos)
{
    // The ICMS part runs only when impostos is set, but the IPI part always runs. Both taxes use
    // PRECO_TOTAL as it stands, so the total must be recomputed first.
    const double total = dinheiro(linha, "PRECO_TOTAL").toDouble();
    if (impostos) {
        const QString trib = f(linha, "TRIBUTACAO_DE_ICMS").asString();
        // A "D" line with a positive rate gets its ICMS from the base less the reduction percent,
        // rounded half to even. For example, a total of 200,00 with a 20 % reduction gives a base
        // of 160,00, and at 18 % that is 28,80. A "D" line with rate 0 keeps its stored ICMS.
        if (trib == QLatin1String("D")) {
            const double aliquota = numero(linha, "ALIQUOTA_DE_ICMS");
            if (aliquota > 0) {
                const double reducao = numero(linha, "ALIQUOTA_REDUZIDA_BCICMS");
                const double base = reducao > 0 ? total - total * reducao / 100.0 : total;
                f(linha, "VALOR_DO_ICMS").setAsCurrency(Currency(text::roundHalfEven(aliquota * base / 100.0, 2)));
            }
        } else if (!trib.isEmpty()) {
            f(linha, "ALIQUOTA_REDUZIDA_BCICMS").setAsFloat(0);
            f(linha, "ALIQUOTA_DE_ICMS").setAsFloat(0);
            f(linha, "VALOR_DO_ICMS").setAsCurrency(Currency());
        }
    }
    const QString tribIpi = f(linha, "TRIBUTACAO_DE_IPI").asString();
    // IPI has no base reduction and is the rate on the whole total, rounded half to even.
    if (tribIpi == QLatin1String("D")) {
        const double aliquota = numero(linha, "ALIQUOTA_DE_IPI");
        if (aliquota > 0) {
            f(linha, "VALOR_DO_IPI").setAsCurrency(Currency(text::roundHalfEven(aliquota * total / 100.0, 2)));
        }
    } else if (!tribIpi.isEmpty()) {
        f(linha, "TRIBUTACAO_DE_IPI").setAsString(QString());
        f(linha, "ALIQUOTA_DE_IPI").setAsFloat(0);
        f(linha, "VALOR_DO_IPI").setAsCurrency(Currency());
    }
}

// --- price change -------------------------------------------------------------------------------------

PermissaoPreco PermissaoAlteraPreco(const QString& utilizaAlteracaoPreco, const QString& nivelUsuario)
{
    // Only the first character of the user's level counts, and "E" or "S" is a high level. The
    // price is editable only when the setting is "S". F5 is offered unless the setting is "N" or
    // the level is high, and it asks for a supervisor only under "P". For example, "P" with level
    // "S..." offers no F5.
    PermissaoPreco p;
    const QString nivel = nivelUsuario.left(1);
    const bool nivelAlto = nivel == QLatin1String("E") || nivel == QLatin1String("S");
    p.precoEditavel = utilizaAlteracaoPreco == QLatin1String("S");
    p.f5Disponivel = !(utilizaAlteracaoPreco == QLatin1String("N") || nivelAlto);
    p.f5PedeSupervisor = p.f5Disponivel && utilizaAlteracaoPreco == QLatin1String("P");
    return p;
}

// --- item lookup ----------------------------------------------------------------------------------------

std::optional<QString> LocalizaItemPedido(const QString& texto, bool utilizaGrade)
{
    // With the grid, the text is matched against the REFERENCIA of items of kind 'D'. Without it,
    // the text is matched against CODIGO_DO_ITEM for any kind. Both lookups skip inactive items.
    const QString sql = utilizaGrade
        ? QStringLiteral("SELECT EST_ITENS.CODIGO_DO_ITEM FROM EST_ITENS WHERE (EST_ITENS.TIPO_DO_ITEM = 'D') AND "
                         "(EST_ITENS.REFERENCIA = :pTexto) AND ")
            + kInativo
        : QStringLiteral("SELECT EST_ITENS.CODIGO_DO_ITEM FROM EST_ITENS WHERE (EST_ITENS.CODIGO_DO_ITEM = :pTexto) AND ")
            + kInativo;
    TDados dados(sql, {{QStringLiteral("pTexto"), texto}});
    db::Query& q = dados.GetDados();
    // A query that is not active or returns no rows gives nothing. Otherwise the code of the first
    // row is returned, even when several items share the reference.
    if (!q.isActive() || q.isEmpty()) {
        return std::nullopt;
    }
    return q.field(0).asString();
}

QList<CorItem> CoresDoItem(const QString& codigoItem)
{
    // The item's colours in sequence order. Each entry is built from the three selected columns in
    // order: sequence, code and description.
    QList<CorItem> cores;
    auto rs = consulta(QStringLiteral("SELECT EST_ITEN_COR.SEQUENCIA_DA_COR_TECIDO, EST_ITEN_COR.CODIGO_DA_COR_TECIDO, "
                                      "EST_ITEN_COR.DESCRICAO_DA_COR_TECIDO FROM EST_ITEN_COR WHERE "
                                      "(EST_ITEN_COR.CODIGO_DO_ITEM = :pCODIGO_DO_ITEM) ORDER BY EST_ITEN_COR.SEQUENCIA_DA_COR_TECIDO"),
                       {{QStringLiteral("pCODIGO_DO_ITEM"), codigoItem}});
    while (rs->next()) {
        cores.append({rs->value(0).toString(), rs->value(1).toString(), rs->value(2).toString()});
    }
    return cores;
}

bool CopiaItemParaLinha(db::DataSet& linha, const QString& codigoItem, bool utilizaGrade, const QString& tabelaPreco)
{
    // Returns false when there is no data module, or when the item is still missing after a
    // refresh of the register.
    TDM_Cupom* dm = DM_Cupom();
    if (!dm) {
        return false;
    }
    db::Table& itens = dm->ibctbItens();
    if (!itens.isActive()) {
        itens.open();
    }
    if (!itens.locate(QStringLiteral("CODIGO_DO_ITEM"), codigoItem)) {
        // A register refreshed elsewhere (an import) since it was opened.
        itens.refresh();
        if (!itens.locate(QStringLiteral("CODIGO_DO_ITEM"), codigoItem)) {
            return false;
        }
    }
    // These columns share their names between the register and the line, so each one is copied as
    // it is.
    for (const char* c : {"CODIGO_DO_ITEM", "TIPO_DO_ITEM", "DESCRICAO_DO_ITEM", "UNIDADE_FISCAL", "TRIBUTACAO_DE_IPI",
                          "ALIQUOTA_DE_IPI", "TRIBUTACAO_DE_ICMS", "ALIQUOTA_REDUZIDA_BCICMS", "ALIQUOTA_DE_ICMS",
                          "TRIBUTACAO_DE_ISSQN", "ALIQUOTA_DE_ISSQN", "TIPO_TRIBUTACAO"}) {
        f(linha, c).setValue(itens.fieldValue(QString::fromLatin1(c)));
    }
    auto com = consulta(QStringLiteral("SELECT EST_ITEN_COM.EDITA_DESCRICAO_DO_ITEM FROM EST_ITEN_COM WHERE "
                                       "(EST_ITEN_COM.CODIGO_DO_ITEM = :pItem)"),
                        {{QStringLiteral("pItem"), codigoItem}});
    // EDITA_DESCRICAO_DO_ITEM becomes null when the item has no row in EST_ITEN_COM.
    f(linha, "EDITA_DESCRICAO_DO_ITEM").setValue(com->next() ? com->value(0) : QVariant());
    f(linha, "COMISSAO_DO_ITEM").setValue(itens.fieldValue(QStringLiteral("COMISSAO_DO_ITEM")));
    f(linha, "CODIGO_DA_GRADE").setValue(itens.fieldValue(QStringLiteral("CODIGO_DA_GRADE")));
    f(linha, "CODIGO_DA_COR_TECIDO").setValue(itens.fieldValue(QStringLiteral("CODIGO_DA_COR_TECIDO")));
    // The item's group code and description are stored in the line's EMPRESA_ATENDIMENTO and
    // DESCRICAO_DA_UNIDADE.
    f(linha, "EMPRESA_ATENDIMENTO").setValue(itens.fieldValue(QStringLiteral("CODIGO_DO_GRUPO")));
    f(linha, "DESCRICAO_DA_UNIDADE").setValue(itens.fieldValue(QStringLiteral("DESCRICAO_DO_GRUPO")));
    if (!utilizaGrade) {
        f(linha, "REFERENCIA").setAsString(f(linha, "CODIGO_DO_ITEM").asString());
    }

    const QList<CorItem> cores = CoresDoItem(codigoItem);
    // A colour is picked automatically only when the item has exactly one. Otherwise the
    // register's colour copied above stays.
    if (cores.size() == 1) {
        f(linha, "CODIGO_DA_COR_TECIDO").setAsString(cores.first().codigo);
    }

    auto preco = consulta(QStringLiteral("SELECT VEN_TBPRITE.PRECO_UNITARIO FROM VEN_TBPRITE WHERE "
                                         "(VEN_TBPRITE.CODIGO_DA_TABELA = :pTabela) AND (VEN_TBPRITE.CODIGO_DO_ITEM = :pItem)"),
                          {{QStringLiteral("pTabela"), tabelaPreco}, {QStringLiteral("pItem"), codigoItem}});
    // With no row for this table and item, both price fields keep their previous values.
    if (preco->next()) {
        f(linha, "PRECO_UNITARIO_TABELA").setValue(preco->value(0));
        f(linha, "PRECO_UNITARIO").setValue(preco->value(0));
    }
    return true;
}

// --- OK -------------------------------------------------------------------------------------------------

QString ChecaMarcaConsignado(const QString& cliente, const QString& codigoItem)
{
    // Only a customer of type "F" is checked. A customer that is unknown or of another type passes
    // with an empty text.
    auto destinat = consulta(QStringLiteral("SELECT CAD_DESTINAT.TIPO FROM CAD_DESTINAT WHERE (CAD_DESTINAT.CODIGO = :pCodigo)"),
                             {{QStringLiteral("pCodigo"), cliente}});
    if (!destinat->next() || destinat->value(0).toString() != QLatin1String("F")) {
        return {};
    }
    auto marca = consulta(QStringLiteral("SELECT EST_MARCAS.CODIGO_FORNECEDOR_MARCA FROM EST_MARCAS "
                                         "INNER JOIN EST_ITENS ON (EST_ITENS.CODIGO_DA_MARCA = EST_MARCAS.CODIGO_DA_MARCA) "
                                         "WHERE (EST_ITENS.CODIGO_DO_ITEM = :pItem)"),
                          {{QStringLiteral("pItem"), codigoItem}});
    // The refusal comes only when the item's brand names a supplier other than this customer. An
    // item with no brand row passes.
    if (marca->next() && marca->value(0).toString() != cliente) {
        return QStringLiteral("A Marca desse produto não está cadastrada para esse fornecedor !");
    }
    return {};
}

QString RecusaDescontoNegativo(db::DataSet& linha, bool* taxa)
{
    // *taxa reports whether the rate is negative even when nothing is refused. With both the rate
    // and the value negative, the caller puts the focus on the rate.
    const bool taxaNegativa = numero(linha, "TAXA_DESCONTO_UNITARIO") < 0;
    const bool valorNegativo = dinheiro(linha, "VALOR_DESCONTO_UNITARIO") < Currency();
    if (taxa) {
        *taxa = taxaNegativa;
    }
    if (!taxaNegativa && !valorNegativo) {
        return QString();
    }
    return TextoDescontoNegativo();
}

QString TextoDescontoNegativo()
{
    return QString::fromUtf8("Desconto negativo não é permitido!\r\n"
                             "Informe uma taxa ou um valor de desconto maior ou igual a zero.");
}

ResultadoOk ConfirmaItem(db::DataSet& linha, const ContextoOk& contexto)
{
    ResultadoOk r;
    // Fills the shared result as a refusal and returns a copy of it. A result that is never passed
    // here goes back as default-built.
    auto recusa = [&r](const QString& mensagem, bool erro, FocoOk foco) {
        r.aceito = false;
        r.erro = erro;
        r.mensagem = mensagem;
        r.foco = foco;
        return r;
    };
    // The checks run in this order and stop at the first refusal, so a refused line gets no
    // recompute or no taxes. Only the brand refusal is flagged as an error.
    if (contexto.consignado) {
        const QString m = ChecaMarcaConsignado(contexto.cliente, f(linha, "CODIGO_DO_ITEM").asString());
        if (!m.isEmpty()) {
            return recusa(m, true, FocoOk::Referencia);
        }
    }
    bool taxaNegativa = false;
    if (const QString m = RecusaDescontoNegativo(linha, &taxaNegativa); !m.isEmpty()) {
        return recusa(m, false, taxaNegativa ? FocoOk::TaxaDesconto : FocoOk::ValorDesconto);
    }
    // The total of the line as it stands now (a price typed or a rate changed since).
    RecalculaLinha(linha, OrigemRecalculo::Ok);
    const double quantidade = numero(linha, "QUANTIDADE");
    static const QStringList inteiras = {QStringLiteral("CX"), QStringLiteral("UN"), QStringLiteral("PC"),
                                         QStringLiteral("PT"), QStringLiteral("RL")};
    // The quantity is turned into a Currency and tested for a remainder of the scale. So 2,5 in
    // "CX" is refused while 3 is accepted.
    if (inteiras.contains(f(linha, "UNIDADE_FISCAL").asString()) && Currency(quantidade).units() % Currency::kScale != 0) {
        return recusa(QStringLiteral("Quantidade está fracionada e a unidade do produto é inteira !"), false, FocoOk::Nenhum);
    }
    if (f(linha, "DESCRICAO_DO_ITEM").asString().isEmpty()) {
        return recusa(QStringLiteral("Descrição de Item inválida!"), false, FocoOk::Nenhum);
    }
    // A total not above zero is refused, so a line discounted to nothing cannot be confirmed.
    if (quantidade <= 0 || dinheiro(linha, "PRECO_TOTAL") <= Currency()) {
        return recusa(QStringLiteral("Quantidade ou Preço c/ valor inválido!"), false, FocoOk::Nenhum);
    }
    if (contexto.utilizaGrade && f(linha, "CODIGO_DA_COR_TECIDO").asString().isEmpty()) {
        return recusa(QStringLiteral("Informe a cor !"), false, FocoOk::Cor);
    }
    const double taxa = numero(linha, "TAXA_DESCONTO_UNITARIO");
    if (taxa > 0 && dinheiro(linha, "VALOR_DESCONTO_UNITARIO") <= Currency()) {
        f(linha, "VALOR_DESCONTO_UNITARIO")
            .setAsCurrency(Currency(text::roundHalfAwayFromZero(taxa * dinheiro(linha, "PRECO_UNITARIO").toDouble() / 100.0, 2)));
    }
    // Taxes are set last, from the total confirmed above.
    CalculaImpostosLinha(linha, contexto.impostos);
    return r;
}

// --- size-by-colour grid -------------------------------------------------------------------------------

bool TamanhoEditavel(const QString& status)
{
    // A size is editable only when its status is not empty and is neither "I" nor "E".
    return !status.isEmpty() && status != QLatin1String("I") && status != QLatin1String("E");
}

void CriaTabelaGrade(db::MemTable& grade)
{
    // The table is closed and its fields rebuilt on every call. The layout is the colour, QTD1 to
    // QTD12, the price, the item, the twelve statuses (STATUS4 holds 4 characters, the rest 1) and
    // the item's columns, where size 0 means a currency field.
    grade.close();
    grade.clearFields();
    CriaCampoString(grade, QStringLiteral("CODIGO_DA_COR_TECIDO"), 4);
    CriaCampoString(grade, QStringLiteral("DESCRICAO_DA_COR_TECIDO"), 20);
    for (int n = 1; n <= 12; ++n) {
        CriaCampoInteiro(grade, QStringLiteral("QTD%1").arg(n));
    }
    grade.addField(QStringLiteral("PRECO_UNITARIO"), db::FieldType::Currency);
    CriaCampoString(grade, QStringLiteral("CODIGO_DO_ITEM"), 10);
    for (int n = 1; n <= 12; ++n) {
        CriaCampoString(grade, QStringLiteral("STATUS%1").arg(n), n == 4 ? 4 : 1);
    }
    const struct
    {
        const char* nome;
        int tamanho;  // 0: currency
    } campos[] = {
        {"TIPO_DO_ITEM", 1},          {"DESCRICAO_DO_ITEM", 45},      {"UNIDADE_FISCAL", 4},
        {"TRIBUTACAO_DE_IPI", 1},     {"ALIQUOTA_REDUZIDA_BCIPI", 0}, {"ALIQUOTA_DE_IPI", 0},
        {"TRIBUTACAO_DE_ICMS", 1},    {"ALIQUOTA_REDUZIDA_BCICMS", 0}, {"ALIQUOTA_DE_ICMS", 0},
        {"TRIBUTACAO_DE_ISSQN", 1},   {"ALIQUOTA_DE_ISSQN", 0},       {"TRIBUTACAO_DE_INSS", 1},
        {"ALIQUOTA_DE_INSS", 0},      {"TIPO_TRIBUTACAO", 3},         {"EDITA_DESCRICAO_DO_ITEM", 1},
        {"FATOR_DE_CONVERSAO_SAIDA", 0}, {"COMISSAO_DO_ITEM", 0},     {"CODIGO_DA_GRADE", 1},
        {"REFERENCIA", 20},           {"CODIGO_DO_GRUPO", 4},         {"DESCRICAO_DO_GRUPO", 20},
        {"OBSERVACAO_ITEM", 20},      {"PRODUCAO_ESGOTADA", 1},
    };
    for (const auto& c : campos) {
        if (c.tamanho == 0) {
            grade.addField(QString::fromLatin1(c.nome), db::FieldType::Currency);
        } else {
            CriaCampoString(grade, QString::fromLatin1(c.nome), c.tamanho);
        }
    }
    // The calculated fields and their handler are added only when there is no QUANTIDADE field.
    // This keeps the += from attaching a second handler on a later call.
    if (!grade.findField(QStringLiteral("QUANTIDADE"))) {
        grade.addCalculatedField(QStringLiteral("QUANTIDADE"), db::FieldType::Integer);
        grade.addCalculatedField(QStringLiteral("PRECO_TOTAL"), db::FieldType::Currency);
        // QUANTIDADE is the sum of the sizes, and PRECO_TOTAL is the price times that sum, cut to
        // the cent. A null price reads 0. For example, sizes 2, 3 and 5 at 12,50 give 10 and
        // 125,00.
        grade.onCalcFields += [](db::DataSet& ds) {
            const qlonglong q = SomaTamanhos(ds);
            ds.fieldByName(QStringLiteral("QUANTIDADE")).setAsInteger(q);
            const db::Field& preco = ds.fieldByName(QStringLiteral("PRECO_UNITARIO"));
            const Currency p = preco.isNull() ? Currency() : preco.asCurrency();
            ds.fieldByName(QStringLiteral("PRECO_TOTAL")).setAsCurrency(text::truncate(p * int(q), 2));
        };
    }
    // The data set is created only after all fields, stored and calculated, exist.
    grade.createDataSet();
}

std::optional<ItemGrade> LocalizaReferencia(const QString& referencia)
{
    TDados dados(QStringLiteral("SELECT EST_ITENS.CODIGO_DO_ITEM, EST_ITENS.DESCRICAO_DO_ITEM, EST_ITENS.DESCRICAO_COMPLEMENTAR, "
                                "EST_ITENS.CODIGO_DA_GRADE, EST_ITENS.TIPO_DO_ITEM, EST_ITENS.UNIDADE_FISCAL, "
                                "EST_ITENS.TRIBUTACAO_DE_IPI, EST_ITENS.ALIQUOTA_DE_IPI, EST_ITENS.TRIBUTACAO_DE_ICMS, "
                                "EST_ITENS.ALIQUOTA_REDUZIDA_BCICMS, EST_ITENS.ALIQUOTA_DE_ICMS, EST_ITENS.TRIBUTACAO_DE_ISSQN, "
                                "EST_ITENS.ALIQUOTA_DE_ISSQN, EST_ITENS.TIPO_TRIBUTACAO, EST_ITENS.COMISSAO_DO_ITEM, "
                                "EST_ITENS.CODIGO_DO_GRUPO, EST_ITENS.DESCRICAO_DO_GRUPO, EST_ITENS.REFERENCIA "
                                "FROM EST_ITENS WHERE (EST_ITENS.TIPO_DO_ITEM = 'D') AND (EST_ITENS.REFERENCIA = :pReferencia) AND ")
                     + kInativo,
                 {{QStringLiteral("pReferencia"), referencia}});
    db::Query& q = dados.GetDados();
    if (!q.isActive() || q.isEmpty()) {
        return std::nullopt;
    }
    // s reads a column as text, and v keeps the raw value, so null rates and commission stay null
    // when copied into the grid.
    auto s = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asString(); };
    auto v = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).value(); };
    ItemGrade item;
    item.codigo = s("CODIGO_DO_ITEM");
    item.descricao = s("DESCRICAO_DO_ITEM");
    item.descricaoComplementar = s("DESCRICAO_COMPLEMENTAR");
    item.codigoGrade = s("CODIGO_DA_GRADE");
    item.tipo = s("TIPO_DO_ITEM");
    item.unidade = s("UNIDADE_FISCAL");
    item.tributacaoIpi = s("TRIBUTACAO_DE_IPI");
    item.aliquotaIpi = v("ALIQUOTA_DE_IPI");
    item.tributacaoIcms = s("TRIBUTACAO_DE_ICMS");
    item.reducaoIcms = v("ALIQUOTA_REDUZIDA_BCICMS");
    item.aliquotaIcms = v("ALIQUOTA_DE_ICMS");
    item.tributacaoIssqn = s("TRIBUTACAO_DE_ISSQN");
    item.aliquotaIssqn = v("ALIQUOTA_DE_ISSQN");
    item.tipoTributacao = s("TIPO_TRIBUTACAO");
    item.comissao = v("COMISSAO_DO_ITEM");
    item.referencia = s("REFERENCIA");
    item.codigoGrupo = s("CODIGO_DO_GRUPO");
    item.descricaoGrupo = s("DESCRICAO_DO_GRUPO");
    return item;
}

std::optional<Currency> PrecoGrade(const QString& tabela, const QString& codigoItem)
{
    auto rs = consulta(QStringLiteral("SELECT VEN_TBPRITE.PRECO_UNITARIO FROM VEN_TBPRITE WHERE "
                                      "(VEN_TBPRITE.CODIGO_DA_TABELA = :pTabela) AND (VEN_TBPRITE.CODIGO_DO_ITEM = :pItem)"),
                       {{QStringLiteral("pTabela"), tabela}, {QStringLiteral("pItem"), codigoItem}});
    // A missing row, a null price or a zero price all give nothing, so a price of zero counts as
    // no price.
    if (!rs->next() || rs->value(0).isNull()) {
        return std::nullopt;
    }
    const Currency preco(rs->value(0).toDouble());
    if (preco.isZero()) {
        return std::nullopt;
    }
    return preco;
}

QStringList TitulosGrade(const QString& codigoGrade)
{
    QStringList titulos;
    QString sql = QStringLiteral("SELECT ");
    for (int n = 1; n <= 12; ++n) {
        // Builds the list TITULO_GRADE1 to TITULO_GRADE12, with a comma after each but the last.
        sql += QStringLiteral("EST_TPGRADE.TITULO_GRADE%1%2").arg(n).arg(n < 12 ? QStringLiteral(", ") : QString());
    }
    sql += QStringLiteral(" FROM EST_TPGRADE WHERE (EST_TPGRADE.CODIGO_DA_GRADE = :pGrade)");
    auto rs = consulta(sql, {{QStringLiteral("pGrade"), codigoGrade}});
    const bool tem = rs->next();
    // The result always holds twelve trimmed titles. They are all empty when the grid code is not
    // found.
    for (int n = 0; n < 12; ++n) {
        titulos.append(tem ? rs->value(n).toString().trimmed() : QString());
    }
    return titulos;
}

QList<CorItem> CoresGrade(const QString& codigoItem, const std::optional<QString>& regra)
{
    // Without a rule, all the item's colours come back. With a rule, only the colours that
    // VEN_VEN_REGD lists for that rule come back, in the same order.
    if (!regra) {
        return CoresDoItem(codigoItem);
    }
    QList<CorItem> cores;
    auto rs = consulta(QStringLiteral("SELECT EST_ITEN_COR.SEQUENCIA_DA_COR_TECIDO, EST_ITEN_COR.CODIGO_DA_COR_TECIDO, "
                                      "EST_ITEN_COR.DESCRICAO_DA_COR_TECIDO FROM EST_ITEN_COR INNER JOIN VEN_VEN_REGD ON "
                                      "(VEN_VEN_REGD.CODIGO_DA_COR_TECIDO = EST_ITEN_COR.CODIGO_DA_COR_TECIDO) WHERE "
                                      "(EST_ITEN_COR.CODIGO_DO_ITEM = :pItem) AND (VEN_VEN_REGD.CODIGO_DA_REGRA = :pRegra) "
                                      "ORDER BY EST_ITEN_COR.SEQUENCIA_DA_COR_TECIDO"),
                       {{QStringLiteral("pItem"), codigoItem}, {QStringLiteral("pRegra"), *regra}});
    while (rs->next()) {
        cores.append({rs->value(0).toString(), rs->value(1).toString(), rs->value(2).toString()});
    }
    return cores;
}

void PreencheGrade(db::MemTable& grade, const ItemGrade& item, Currency preco, const QString& editaDescricao,
                   const QList<CorItem>& cores, db::DataSet& linhasPedido, QString* observacao)
{
    // One grid row per colour, each appended and posted. Every row carries the same item data and
    // price.
    for (const CorItem& cor : cores) {
        grade.append();
        auto set = [&grade](const char* c, const QVariant& v) { grade.fieldByName(QString::fromLatin1(c)).setValue(v); };
        set("CODIGO_DA_COR_TECIDO", cor.codigo);
        set("DESCRICAO_DA_COR_TECIDO", cor.descricao);
        grade.fieldByName(QStringLiteral("PRECO_UNITARIO")).setAsCurrency(preco);
        set("CODIGO_DO_ITEM", item.codigo);
        set("TIPO_DO_ITEM", item.tipo);
        set("DESCRICAO_DO_ITEM", item.descricao);
        set("UNIDADE_FISCAL", item.unidade);
        set("TRIBUTACAO_DE_IPI", item.tributacaoIpi);
        set("ALIQUOTA_DE_IPI", item.aliquotaIpi);
        set("TRIBUTACAO_DE_ICMS", item.tributacaoIcms);
        set("ALIQUOTA_REDUZIDA_BCICMS", item.reducaoIcms);
        set("ALIQUOTA_DE_ICMS", item.aliquotaIcms);
        set("TRIBUTACAO_DE_ISSQN", item.tributacaoIssqn);
        set("ALIQUOTA_DE_ISSQN", item.aliquotaIssqn);
        set("TIPO_TRIBUTACAO", item.tipoTributacao);
        set("EDITA_DESCRICAO_DO_ITEM", editaDescricao);
        set("COMISSAO_DO_ITEM", item.comissao);
        set("CODIGO_DA_GRADE", item.codigoGrade);
        set("REFERENCIA", item.referencia);
        set("CODIGO_DO_GRUPO", item.codigoGrupo);
        set("DESCRICAO_DO_GRUPO", item.descricaoGrupo);

        // The statuses are read by name through coluna from SELECT *. When the colour has no row,
        // its statuses and sizes stay null but the row is still posted.
        auto rs = consulta(QStringLiteral("SELECT EST_ITEN_COR.* FROM EST_ITEN_COR WHERE (EST_ITEN_COR.CODIGO_DO_ITEM = :pItem) "
                                          "AND (EST_ITEN_COR.CODIGO_DA_COR_TECIDO = :pCor)"),
                           {{QStringLiteral("pItem"), item.codigo}, {QStringLiteral("pCor"), cor.codigo}});
        if (rs->next()) {
            for (int n = 1; n <= 12; ++n) {
                grade.fieldByName(QStringLiteral("STATUS%1").arg(n))
                    .setAsString(coluna(*rs, QStringLiteral("STATUS_GRADE%1").arg(n)).toString());
            }
            // The line sought has the order number of the line now current, plus the reference and
            // the colour. Only its sizes of at least 1 are copied. Each colour that matches
            // overwrites the observation, so the last match wins.
            if (linhasPedido.isActive()
                && linhasPedido.locate(QStringLiteral("NUMERO_DO_PEDIDO;REFERENCIA;CODIGO_DA_COR_TECIDO"),
                                       {linhasPedido.fieldValue(QStringLiteral("NUMERO_DO_PEDIDO")), item.referencia, cor.codigo})) {
                for (int n = 1; n <= 12; ++n) {
                    const db::Field& q = linhasPedido.fieldByName(QStringLiteral("QTD%1").arg(n));
                    if (!q.isNull() && q.asInteger() >= 1) {
                        grade.fieldByName(QStringLiteral("QTD%1").arg(n)).setAsInteger(q.asInteger());
                    }
                }
                if (observacao) {
                    *observacao = linhasPedido.fieldByName(QStringLiteral("OBSERVACAO_ITEM")).asString();
                }
            }
        }
        grade.post();
    }
}

void GravaGrade(db::MemTable& grade, db::Table& linhasPedido, const QString& numeroPedido, const QString& observacao,
                bool impostos)
{
    // All deletes and inserts below share one transaction, committed only when every line has been
    // posted.
    db::TransactionGuard guard(TDados::conexao());
    try {
        // A pending edit or insert is posted first, so its item number is counted and the locates
        // below can move the cursor.
        if (linhasPedido.state() == db::DataSetState::Edit || linhasPedido.state() == db::DataSetState::Insert) {
            linhasPedido.post();
        }
        // The order's item numbers, then the line of each row's reference and colour deleted.
        QList<int> numeros;
        // Gathers every item number in the data set before any delete.
        linhasPedido.first();
        while (!linhasPedido.eof()) {
            numeros.append(linhasPedido.fieldByName(QStringLiteral("ITEM_DO_PEDIDO")).asInteger());
            linhasPedido.next();
        }
        grade.first();
        while (!grade.eof()) {
            const QString referencia = grade.fieldByName(QStringLiteral("REFERENCIA")).asString();
            const QString cor = grade.fieldByName(QStringLiteral("CODIGO_DA_COR_TECIDO")).asString();
            // Each grid row deletes the line of its reference and colour, even when all its sizes
            // are now zero. Clearing a colour in the grid therefore removes that colour's line.
            if (linhasPedido.locate(QStringLiteral("NUMERO_DO_PEDIDO;REFERENCIA;CODIGO_DA_COR_TECIDO"),
                                    {numeroPedido, referencia, cor})) {
                numeros.removeOne(linhasPedido.fieldByName(QStringLiteral("ITEM_DO_PEDIDO")).asInteger());
                linhasPedido.remove();
            }
            grade.next();
        }
        // The next number follows the highest one left.
        int item = 1;
        for (int n : numeros) {
            item = std::max(item, n + 1);
        }

        // Rows with no size of at least 1 are skipped, so they add no line.
        grade.first();
        while (!grade.eof()) {
            bool algum = false;
            for (int n = 1; n <= 12 && !algum; ++n) {
                const db::Field& q = grade.fieldByName(QStringLiteral("QTD%1").arg(n));
                algum = !q.isNull() && q.asInteger() >= 1;
            }
            if (!algum) {
                grade.next();
                continue;
            }
            linhasPedido.append();
            auto g = [&grade](const char* c) { return grade.fieldByName(QString::fromLatin1(c)).value(); };
            auto set = [&linhasPedido](const char* c, const QVariant& v) {
                linhasPedido.fieldByName(QString::fromLatin1(c)).setValue(v);
            };
            set("NUMERO_DO_PEDIDO", numeroPedido);
            set("ITEM_DO_PEDIDO", item);
            for (const char* c : {"CODIGO_DO_ITEM", "TIPO_DO_ITEM", "DESCRICAO_DO_ITEM", "UNIDADE_FISCAL", "TRIBUTACAO_DE_IPI",
                                  "ALIQUOTA_DE_IPI", "TRIBUTACAO_DE_ICMS", "ALIQUOTA_REDUZIDA_BCICMS", "ALIQUOTA_DE_ICMS",
                                  "TRIBUTACAO_DE_ISSQN", "ALIQUOTA_DE_ISSQN", "TIPO_TRIBUTACAO", "EDITA_DESCRICAO_DO_ITEM",
                                  "COMISSAO_DO_ITEM", "CODIGO_DA_GRADE", "CODIGO_DA_COR_TECIDO", "DESCRICAO_DA_COR_TECIDO"}) {
                set(c, g(c));
            }
            set("EMPRESA_ATENDIMENTO", g("CODIGO_DO_GRUPO"));
            set("DESCRICAO_DA_UNIDADE", g("DESCRICAO_DO_GRUPO"));
            set("REFERENCIA", g("REFERENCIA"));
            set("PRECO_UNITARIO_TABELA", g("PRECO_UNITARIO"));
            set("PRECO_UNITARIO", g("PRECO_UNITARIO"));
            set("OBSERVACAO_ITEM", observacao);
            // Sizes below 1 are stored as null, not 0.
            for (int n = 1; n <= 12; ++n) {
                const db::Field& q = grade.fieldByName(QStringLiteral("QTD%1").arg(n));
                db::Field& destino = linhasPedido.fieldByName(QStringLiteral("QTD%1").arg(n));
                if (!q.isNull() && q.asInteger() >= 1) {
                    destino.setAsInteger(q.asInteger());
                } else {
                    destino.clear();
                }
            }
            set("QUANTIDADE", g("QUANTIDADE"));
            // The quantity and total come from the grid's calculated fields, the closing discounts
            // start at zero, and the taxes follow from that total.
            linhasPedido.fieldByName(QStringLiteral("PRECO_TOTAL")).setAsCurrency(grade.fieldByName(QStringLiteral("PRECO_TOTAL")).asCurrency());
            linhasPedido.fieldByName(QStringLiteral("VALOR_DESCONTO_TOTAL")).setAsFloat(0);
            linhasPedido.fieldByName(QStringLiteral("TAXA_DESCONTO_TOTAL")).setAsFloat(0);
            CalculaImpostosLinha(linhasPedido, impostos);
            ++item;
            grade.next();
            // The item number and the grid cursor have already moved on. A line that did not stay
            // in insert raises the error, which is handled below.
            if (!linhasPedido.isEditing()) {
                throw std::runtime_error(
                    "Não foi possível incluir este item !\r\nVerifique com o Suporte da Tolm Sistemas !");
            }
            linhasPedido.post();
        }
        // The data set is refreshed only after the commit, so it rereads the lines as stored.
        guard.commit();
        linhasPedido.refresh();
    } catch (...) {
        // A pending insert or edit is cancelled and the exception rethrown, with the guard left
        // uncommitted.
        if (linhasPedido.isEditing()) {
            linhasPedido.cancel();
        }
        throw;
    }
}

} // namespace quintor
