/*
 * Holds the order screen's rules, kept apart from its windows; every database read and write goes
 * through TDados' connection. It decides which actions each button state allows and turns a
 * "quantity*bar code" entry into a ready line, priced from the order's table. It numbers lines and
 * orders, re-prices and sums lines, builds the item grid's columns, and checks the CFOP against
 * the states of customer and company. Whole orders are deleted, snapshotted and restored, or
 * copied in single transactions, and a customer is loaded into the header. GuardaDetalhes must run
 * before the changes that RestauraDetalhes is meant to undo, and CopiaPedido draws its new number
 * before it opens its own transaction.
 */
#include "quintor/orders/RegrasPedido.h"

#include "quintor/core/LeituraPedido.h"
#include "quintor/orders/EdicaoPedido.h"
#include "quintor/orders/RegrasItemPedido.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"
#include "platform/text/Numbers.h"
#include "platform/text/Parse.h"
#include "quintor/core/TDados.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/core/U_CPR001.h"

#include <QRegularExpression>
#include <QDate>
#include <QTime>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace quintor {

namespace {

// Turns a UTF-8 literal into a QString so the accented Portuguese messages keep their letters.
QString s(const char* texto) { return QString::fromUtf8(texto); }

// A parameter set with a single named value, for statements with one placeholder.
db::Params um(const QString& nome, const QVariant& valor) { return {{nome, valor}}; }

} // namespace

// --- states -----------------------------------------------------------------------------------------

std::optional<bool> AcaoNoEstado(const QString& acao, TStatusBotoes estado, const CondicoesAcoes& c)
{
    // The array index below depends on the states having the values 0 to 3, in the order this
    // comment lists them.
    const int e = int(estado);  // tInicial, tNovaVenda, tAlterar, tPedidoLocalizado
    // Picks the flag of the current state from four flags given in state order: initial, new sale,
    // altering, order located. For example, linha(true, false, false, true) in tAlterar (index 2)
    // answers false.
    auto linha = [e](bool i, bool n, bool a, bool l) { return std::optional<bool>(std::array<bool, 4>{i, n, a, l}[size_t(e)]); };
    if (acao == QLatin1String("actNovaVenda") || acao == QLatin1String("actLocalizarVenda") || acao == QLatin1String("actSair"))
        return linha(true, false, false, true);
    if (acao == QLatin1String("actConsultarTabela"))
        return linha(true, true, true, true);
    if (acao == QLatin1String("actExportaNFE"))
        return linha(c.exportaNFE, false, false, c.exportaNFE);
    if (acao == QLatin1String("actIncluiItem") || acao == QLatin1String("actExcluiItem") || acao == QLatin1String("actTotalizar")
        || acao == QLatin1String("actObsPedido"))
        return linha(false, true, true, false);
    if (acao == QLatin1String("actAlterarItem"))
        return linha(false, false, c.temItens, false);
    if (acao == QLatin1String("actAbortaVenda"))
        return linha(false, true, false, false);
    if (acao == QLatin1String("actEditarCliente"))
        return linha(false, !c.clienteDiversos, !c.clienteDiversos, false);
    if (acao == QLatin1String("actImprimir") || acao == QLatin1String("actVencimentos") || acao == QLatin1String("actAlterar"))
        return linha(false, false, false, true);
    if (acao == QLatin1String("actExcluir")) {
        // The only answer without a flag: in the altering state actExcluir gets nullopt, and the
        // caller decides.
        if (estado == TStatusBotoes::tAlterar)
            return std::nullopt;
        return linha(false, false, false, true);
    }
    if (acao == QLatin1String("actVoltar") || acao == QLatin1String("actAlteraPreco"))
        return linha(false, false, true, false);
    // A name not listed above is disabled in every state.
    return false;
}

// --- bar-code line ------------------------------------------------------------------------------------

std::optional<EntradaCodigoBarras> LeEntradaCodigoBarras(const QString& texto)
{
    // Without an asterisk the whole trimmed text is the code, and the quantity keeps the struct's
    // default.
    EntradaCodigoBarras entrada;
    const int asterisco = texto.indexOf(QLatin1Char('*'));
    if (asterisco < 0) {
        entrada.codigo = texto.trimmed();
        return entrada;
    }
    // A quantity is kept to three places; a negative one is a line given back. It is digits with
    // at most one decimal comma: "1e2" or "1.000" is no quantity.
    static const QRegularExpression numero(QStringLiteral("^-?(?=.*[0-9])[0-9]*,?[0-9]*$"));
    // The lookahead demands at least one digit, so "," or "-" alone fails; "-2,5" passes, while
    // "1.000" and "1e2" fail.
    if (!numero.match(texto.left(asterisco).trimmed()).hasMatch())
        return std::nullopt;
    const std::optional<double> quantidade = text::parseNumber(texto.left(asterisco));
    // A zero quantity is refused, and so is one with more than three decimals, because rounding it
    // to three places changes it ("1,2345" is refused, "0,5" is kept).
    if (!quantidade || *quantidade == 0 || text::roundHalfEven(*quantidade, 3) != *quantidade)
        return std::nullopt;
    entrada.quantidade = *quantidade;
    // Only the first asterisk splits the text, so any later asterisk stays in the code.
    entrada.codigo = texto.mid(asterisco + 1).trimmed();
    return entrada;
}

QString PegaCodigoRaiz(const QString& codigo)
{
    // For example, "1234567890" becomes "1234560000".
    return codigo.left(6) + QStringLiteral("0000");
}

// Answers nullopt only when (table, item) has no row; a row priced zero comes back as a value.
std::optional<double> PrecoDaTabela(const QString& tabela, const QString& codigoItem)
{
    db::Query q(TDados::conexao(),
                QStringLiteral("SELECT VEN_TBPRITE.PRECO_UNITARIO FROM VEN_TBPRITE WHERE (VEN_TBPRITE.CODIGO_DA_TABELA = :pTabela) "
                               "AND (VEN_TBPRITE.CODIGO_DO_ITEM = :pItem)"));
    q.setParam(QStringLiteral("pTabela"), tabela);
    q.setParam(QStringLiteral("pItem"), codigoItem);
    q.open();
    if (q.eof())
        return std::nullopt;
    return q.fieldByName(QStringLiteral("PRECO_UNITARIO")).asFloat();
}

double Pega_Preco(const QString& tabela, const QString& codigoItem, const QString& codigoGrade, const QString& codEmpresa)
{
    // The fallback price: the root code is used when the item has a non-blank grade or the company
    // code is 7325. No row gives 0.
    QString codigo = codigoItem;
    if (!codigoGrade.trimmed().isEmpty())
        codigo = PegaCodigoRaiz(codigo);
    if (codEmpresa == QLatin1String("7325"))
        codigo = PegaCodigoRaiz(codigo);
    return PrecoDaTabela(tabela, codigo).value_or(0.0);
}

text::Currency TotalLinha(double preco, double descontoUnitario, double quantidade)
{
    // The item dialog's rule for a line's total, on a unit discount already in money.
    return TotalLinhaPedido(text::Currency(preco), 0, text::Currency(descontoUnitario), quantidade);
}

std::optional<QVariantMap> MontaLinhaCodigoBarras(const EntradaCodigoBarras& entrada, const QString& tabela,
                                                  const QString& codEmpresa, QString* erro)
{
    static const char* const colunas[] = {
        "CODIGO_DO_ITEM", "TIPO_DO_ITEM", "DESCRICAO_DO_ITEM", "UNIDADE_FISCAL", "TRIBUTACAO_DE_IPI", "ALIQUOTA_DE_IPI",
        "TRIBUTACAO_DE_ICMS", "ALIQUOTA_REDUZIDA_BCICMS", "ALIQUOTA_DE_ICMS", "TRIBUTACAO_DE_ISSQN", "ALIQUOTA_DE_ISSQN",
        "TIPO_TRIBUTACAO", "COMISSAO_DO_ITEM", "CODIGO_DA_GRADE", "CODIGO_DA_COR_TECIDO", "REFERENCIA"};
    // The first row the query returns is the item, even when several items share the bar code.
    db::Query item(TDados::conexao(),
                   QStringLiteral("SELECT * FROM EST_ITENS WHERE EST_ITENS.CODIGO_DE_BARRAS = :pBarras"));
    item.setParam(QStringLiteral("pBarras"), entrada.codigo);
    item.open();
    // An empty code is refused even when the query found an item with an empty bar code.
    if (entrada.codigo.isEmpty() || item.eof()) {
        if (erro)
            *erro = s("Item não Encontrado !\rTente novamente a leitura !");
        return std::nullopt;
    }
    QVariantMap linha;
    // Copies the sixteen listed item columns under their own names, so the map's keys must match
    // the order line's columns.
    for (const char* c : colunas) {
        const QString nome = QString::fromLatin1(c);
        linha.insert(nome, item.fieldByName(nome).value());
    }
    const QString codigo = item.fieldByName(QStringLiteral("CODIGO_DO_ITEM")).asString();
    // Whether the line's description may be typed over: the item's complement row.
    db::Query complemento(TDados::conexao(), QStringLiteral("SELECT EST_ITEN_COM.EDITA_DESCRICAO_DO_ITEM FROM EST_ITEN_COM "
                                                            "WHERE EST_ITEN_COM.CODIGO_DO_ITEM = :pItem"));
    complemento.setParam(QStringLiteral("pItem"), codigo);
    complemento.open();
    // A missing complement row leaves EDITA_DESCRICAO_DO_ITEM null rather than absent from the
    // map.
    linha.insert(QStringLiteral("EDITA_DESCRICAO_DO_ITEM"),
                 complemento.eof() ? QVariant() : complemento.fieldByName(QStringLiteral("EDITA_DESCRICAO_DO_ITEM")).value());
    complemento.close();
    double preco = 0;
    // The item's own code is tried first. Only when it has no row at all does the price fall back
    // to Pega_Preco, so an exact row priced 0 keeps 0.
    if (const std::optional<double> exato = PrecoDaTabela(tabela, codigo))
        preco = *exato;
    else
        preco = Pega_Preco(tabela, codigo, item.fieldByName(QStringLiteral("CODIGO_DA_GRADE")).asString(), codEmpresa);
    // A quantity whose line is beyond any amount the order can hold is refused as a bad one.
    text::Currency total;
    try {
        // An overflow_error raised while totalling turns into the quantity error, and no line is
        // built.
        total = TotalLinha(preco, 0, entrada.quantidade);
    } catch (const std::overflow_error&) {
        if (erro)
            *erro = s("Quantidade informada com erros.");
        return std::nullopt;
    }
    // A priced item whose quantity is too small to cost a cent would make a line of nothing.
    if (preco > 0 && total.isZero()) {
        if (erro)
            *erro = s("Quantidade informada com erros.");
        return std::nullopt;
    }
    linha.insert(QStringLiteral("QUANTIDADE"), entrada.quantidade);
    linha.insert(QStringLiteral("PRECO_UNITARIO_TABELA"), preco);
    linha.insert(QStringLiteral("PRECO_UNITARIO"), preco);
    // The total leaves the map as a double, taken from the already truncated Currency.
    linha.insert(QStringLiteral("PRECO_TOTAL"), total.toDouble());
    return linha;
}

int ProximoItem(db::DataSet& itens)
{
    // An empty dataset starts numbering at 1.
    if (itens.isEmpty())
        return 1;
    const db::Bookmark marca = itens.bookmark();
    // The last row's number plus one is the highest only while the dataset is in ITEM_DO_PEDIDO
    // order; the bookmark puts the cursor back.
    itens.last();
    const int ultimo = itens.fieldByName(QStringLiteral("ITEM_DO_PEDIDO")).asInteger();
    itens.gotoBookmark(marca);
    return ultimo + 1;
}

int ProximoItem(const QString& numero)
{
    // Counts only lines already stored in the database, not unposted rows of a dataset.
    db::Query q(TDados::conexao(),
                QStringLiteral("SELECT MAX(VEN_PEDIDOG.ITEM_DO_PEDIDO) FROM VEN_PEDIDOG WHERE VEN_PEDIDOG.NUMERO_DO_PEDIDO = :pNumero"));
    q.setParam(QStringLiteral("pNumero"), numero);
    q.open();
    return (q.eof() ? 0 : q.field(0).asInteger()) + 1;
}

void GravaLinha(db::Table& itens, const QString& numero, int item, const QVariantMap& colunas)
{
    // The map's keys must be column names of `itens`; NUMERO_DO_PEDIDO and ITEM_DO_PEDIDO are set
    // first, so a key with either name overrides them.
    itens.append();
    try {
        itens.fieldByName(QStringLiteral("NUMERO_DO_PEDIDO")).setAsString(numero);
        itens.fieldByName(QStringLiteral("ITEM_DO_PEDIDO")).setAsInteger(item);
        for (auto it = colunas.cbegin(); it != colunas.cend(); ++it)
            itens.fieldByName(it.key()).setValue(it.value());
        itens.post();
    } catch (...) {
        // A failed field or post cancels the appended row, so the table is not left in insert
        // state, and the error is raised again.
        if (itens.isEditing())
            itens.cancel();
        throw;
    }
}

bool RecalculaPrecos(const QString& tabela, db::Table& itens)
{
    // Walks every line and leaves the cursor past the last row; lines already re-priced stay
    // posted when the user stops.
    for (itens.first(); !itens.eof(); itens.next()) {
        const QString item = itens.fieldByName(QStringLiteral("CODIGO_DO_ITEM")).asString();
        const std::optional<double> preco = PrecoDaTabela(tabela, item);
        if (!preco) {
            // A line missing from the table asks whether to go on: no answers false at once, yes
            // skips the line unchanged.
            const bool continua = kit::TMensagens::MSG_Conf_Geral(
                s("O Item [") + item + s("] näo consta na Tabela de Preço [") + tabela + s("]!") + s("\r\n")
                + s("Valor do Item näo foi alterado, Anote e Verifique !") + s("\r\n") + s("Continuar a alteraçäo nos outros Itens ?"));
            if (!continua)
                return false;
            continue;
        }
        // A row priced zero or less is reported and skipped without asking.
        if (*preco <= 0) {
            kit::TMensagens::MSG_Erro(s("O Item [") + item + s("] está sem valor na Tabela de Preço [") + tabela + s("]!") + s("\r\n")
                                      + s("Valor do Item näo foi alterado, Anote e Verifique !"));
            continue;
        }
        const double taxa = itens.fieldByName(QStringLiteral("TAXA_DESCONTO_UNITARIO")).asFloat();
        // The unit discount is rebuilt from the rate: price 20.00 at rate 5 gives 1.00, and with
        // quantity 2 the total is truncate(19.00 × 2, 2) = 38.00. A rate of 0 sets the discount to
        // 0, so a line with only a money discount loses it.
        const double desconto = taxa > 0 ? text::truncate(*preco * taxa / 100.0, 2) : 0.0;
        itens.edit();
        try {
            itens.fieldByName(QStringLiteral("PRECO_UNITARIO_TABELA")).setAsFloat(*preco);
            itens.fieldByName(QStringLiteral("PRECO_UNITARIO")).setAsFloat(*preco);
            itens.fieldByName(QStringLiteral("VALOR_DESCONTO_UNITARIO")).setAsFloat(desconto);
            itens.fieldByName(QStringLiteral("PRECO_TOTAL"))
                .setAsCurrency(TotalLinha(*preco, desconto, itens.fieldByName(QStringLiteral("QUANTIDADE")).asFloat()));
            itens.post();
        } catch (...) {
            if (itens.isEditing())
                itens.cancel();
            throw;
        }
    }
    return true;
}

text::Currency SomaValorMercadoria(db::DataSet& itens)
{
    text::Currency soma;
    // An inactive or empty dataset sums to zero without moving the cursor.
    if (!itens.isActive() || itens.isEmpty())
        return soma;
    // Controls stay off during the walk, and both the cursor and the controls come back, on error
    // too.
    itens.disableControls();
    const db::Bookmark marca = itens.bookmark();
    try {
        for (itens.first(); !itens.eof(); itens.next()) {
            // Lines of type "C" are left out; a null type reads as "" and counts.
            if (itens.fieldByName(QStringLiteral("TIPO_DO_ITEM")).asString() != QLatin1String("C"))
                soma = soma + itens.fieldByName(QStringLiteral("PRECO_TOTAL")).asCurrency();
        }
    } catch (...) {
        itens.gotoBookmark(marca);
        itens.enableControls();
        throw;
    }
    itens.gotoBookmark(marca);
    itens.enableControls();
    return soma;
}

text::Currency SomaValorMercadoria(const QString& numero)
{
    // The stored-lines twin of the dataset sum: COALESCE makes a null type count, as the dataset
    // version does.
    db::Query q(TDados::conexao(),
                QStringLiteral("SELECT SUM(VEN_PEDIDOG.PRECO_TOTAL) FROM VEN_PEDIDOG WHERE (VEN_PEDIDOG.NUMERO_DO_PEDIDO = :pNumero) "
                               "AND (COALESCE(VEN_PEDIDOG.TIPO_DO_ITEM, '') <> 'C')"));
    q.setParam(QStringLiteral("pNumero"), numero);
    q.open();
    return q.eof() ? text::Currency() : q.field(0).asCurrency();
}

TotaisItens SomaItens(const QString& numero)
{
    // Unlike SomaValorMercadoria, this counts and sums every line, type "C" included.
    db::Query q(TDados::conexao(),
                QStringLiteral("SELECT COUNT(*), SUM(VEN_PEDIDOG.QUANTIDADE), SUM(VEN_PEDIDOG.PRECO_TOTAL) FROM VEN_PEDIDOG "
                               "WHERE VEN_PEDIDOG.NUMERO_DO_PEDIDO = :pNumero"));
    q.setParam(QStringLiteral("pNumero"), numero);
    q.open();
    TotaisItens t;
    if (!q.eof()) {
        t.itens = int(q.field(0).asInteger());
        t.quantidade = q.field(1).asFloat();
        t.total = q.field(2).asCurrency();
    }
    return t;
}

// --- item grid ---------------------------------------------------------------------------------------

QList<ColunaItens> ColunasGradeItens(bool utilizaGrade, db::DataSet* tiposGrade)
{
    // Without size mode the grid has nine fixed columns.
    if (!utilizaGrade) {
        return {{QStringLiteral("ITEM_DO_PEDIDO"), s("Seq")},          {QStringLiteral("CODIGO_DO_ITEM"), s("Código")},
                {QStringLiteral("REFERENCIA"), s("Referência")},       {QStringLiteral("CODIGO_DA_COR_TECIDO"), s("Cor")},
                {QStringLiteral("DESCRICAO_DO_ITEM"), s("Item")},      {QStringLiteral("UNIDADE_FISCAL"), s("UF")},
                {QStringLiteral("QUANTIDADE"), s("Qtd.")},             {QStringLiteral("PRECO_UNITARIO"), s("Pr. Unit.")},
                {QStringLiteral("PRECO_TOTAL"), s("Pr. Total")}};
    }
    QString grade;
    // Twelve empty titles; each grade type then adds "\n" and its own title, so a header lists
    // every grade's title on its own line. For example, grades "01" and "02" with size-1 titles
    // "P" and "36" give "\nP\n36".
    QStringList tamanhos(12);
    if (tiposGrade && tiposGrade->isActive() && !tiposGrade->isEmpty()) {
        const db::Bookmark marca = tiposGrade->bookmark();
        for (tiposGrade->first(); !tiposGrade->eof(); tiposGrade->next()) {
            grade += QLatin1Char('\n') + tiposGrade->fieldByName(QStringLiteral("CODIGO_DA_GRADE")).asString();
            for (int n = 1; n <= 12; ++n)
                tamanhos[n - 1] += QLatin1Char('\n') + tiposGrade->fieldByName(QStringLiteral("TITULO_GRADE%1").arg(n)).asString();
        }
        // The cursor goes back to where it was; the titles keep the dataset's row order.
        tiposGrade->gotoBookmark(marca);
    }
    // Size mode gives 4 + 12 + 2 = 18 columns, the twelve QTD columns titled by the stacked size
    // names.
    QList<ColunaItens> colunas = {{QStringLiteral("ITEM_DO_PEDIDO"), s("Seq.")},
                                  {QStringLiteral("REFERENCIA"), s("Refer.")},
                                  {QStringLiteral("CODIGO_DA_COR_TECIDO"), s("Cor")},
                                  {QStringLiteral("CODIGO_DA_GRADE"), grade}};
    for (int n = 1; n <= 12; ++n)
        colunas.append({QStringLiteral("QTD%1").arg(n), tamanhos[n - 1]});
    colunas.append({QStringLiteral("QUANTIDADE"), s("Qtd.")});
    colunas.append({QStringLiteral("PRECO_TOTAL"), s("Preço Total")});
    return colunas;
}

// --- CFOP against the state ---------------------------------------------------------------------------

QString UfEmpresa(const QString& codigoEmpresa)
{
    db::Query q(TDados::conexao(),
                QStringLiteral("SELECT CAD_EMPRESAS.UF_EMPRESA FROM CAD_EMPRESAS WHERE CAD_EMPRESAS.CODIGO_DA_EMPRESA = :pEmpresa"));
    q.setParam(QStringLiteral("pEmpresa"), codigoEmpresa);
    q.open();
    if (q.eof())
        return QStringLiteral("??");
    return q.fieldByName(QStringLiteral("UF_EMPRESA")).asString();
}

QString MensagemCfopUF(const QString& cfo, const QString& ufCliente, const QString& ufEmpresa, bool clienteEhEmpresa)
{
    // A customer who is the company itself is never refused.
    if (clienteEhEmpresa)
        return {};
    const QChar primeiro = cfo.isEmpty() ? QChar() : cfo.at(0);
    QString meio1;
    QString meio2;
    bool recusa = false;
    // First digit 1 or 5 requires the same state, and 2 or 6 a different one; any other first
    // digit, or an empty CFOP, is not checked. For example, "5102" with customer "SP" and company
    // "RJ" gives: O Estado "SP" de destino usado para o CFOP "5102" é diferente da sua Empresa
    // "RJ" !
    if (primeiro == QLatin1Char('1') || primeiro == QLatin1Char('5')) {
        recusa = ufCliente != ufEmpresa;
        meio1 = primeiro == QLatin1Char('1') ? s(" de origem usado para o CFOP ") : s(" de destino usado para o CFOP ");
        meio2 = s(" é diferente da sua Empresa ");
    } else if (primeiro == QLatin1Char('2') || primeiro == QLatin1Char('6')) {
        recusa = ufCliente == ufEmpresa;
        meio1 = primeiro == QLatin1Char('2') ? s(" de origem usado para o CFOP ") : s(" de destino usado para o CFOP ");
        meio2 = s(" é igual a sua Empresa ");
    }
    if (!recusa)
        return {};
    const QString q = QStringLiteral("\"");
    return QStringLiteral("O Estado ") + q + ufCliente + q + meio1 + q + cfo + q + meio2 + q + ufEmpresa + q + QStringLiteral(" !");
}

QString MensagemCfopUF(const db::DataSet& cabecalho)
{
    const QString empresa = cabecalho.fieldByName(QStringLiteral("CODIGO_DA_EMPRESA")).asString();
    const QString cliente = cabecalho.fieldByName(QStringLiteral("CODIGO")).asString();
    // Uses the state stored in the header; the customer counts as the company when the header's
    // CODIGO equals its CODIGO_DA_EMPRESA.
    return MensagemCfopUF(cabecalho.fieldByName(QStringLiteral("CFO")).asString(),
                          cabecalho.fieldByName(QStringLiteral("UF")).asString(), UfEmpresa(empresa), cliente == empresa);
}

QString MensagemCfopUFCliente(const db::DataSet& cabecalho, const QString& codigo)
{
    // Takes the state from the registered customer rather than the header; an unknown code gives
    // no message.
    db::Query q(TDados::conexao(), QStringLiteral("SELECT CAD_DESTINAT.UF FROM CAD_DESTINAT WHERE CAD_DESTINAT.CODIGO = :pCodigo"));
    q.setParam(QStringLiteral("pCodigo"), codigo);
    q.open();
    if (q.eof())
        return {};
    const QString empresa = cabecalho.fieldByName(QStringLiteral("CODIGO_DA_EMPRESA")).asString();
    return MensagemCfopUF(cabecalho.fieldByName(QStringLiteral("CFO")).asString(), q.fieldByName(QStringLiteral("UF")).asString(),
                          UfEmpresa(empresa), codigo == empresa);
}

// --- whole orders -------------------------------------------------------------------------------------

namespace {


// The generator is made with the database (DBTOLM.sql) or by the start-up's upgrade, never here:
// making it at the first new order held every station starting one in a silent wait.
void confereGeradorNumero(db::FbConnection& conexao)
{
    // RDB$GENERATORS is Firebird's catalogue of generators; a count of zero raises NotFound with
    // the upgrade advice.
    auto r = conexao.select(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = :pNome"),
                            um(QStringLiteral("pNome"), QString::fromLatin1(kGeradorNumeroPedido)));
    if (!(r->next() && r->value(0).toInt() > 0))
        throw db::DbError(db::ErrorKind::NotFound,
                          s("O gerador dos números de pedido (%1) não existe: a atualização da Base de Dados não o criou. "
                            "Feche o Quintor e abra-o de novo para atualizá-la.")
                              .arg(QString::fromLatin1(kGeradorNumeroPedido)));
}

} // namespace

qlonglong MaiorNumeroPedido(db::FbConnection& conexao)
{
    qlonglong maior = 0;
    // The highest number across the header and the four detail tables. Tables without rows (a null
    // or blank MAX) are skipped.
    for (const char* t : {"VEN_PEDIDOC", "VEN_PEDIDOG", "VEN_PEDIDOV", "VEN_PEDIDOD", "VEN_PEDLOTE"}) {
        auto r = conexao.select(QStringLiteral("SELECT MAX(%1.NUMERO_DO_PEDIDO) FROM %1").arg(QString::fromLatin1(t)));
        const QString texto = r->next() ? r->value(0).toString().trimmed() : QString();
        if (texto.isEmpty())
            continue;
        bool ok = false;
        const qlonglong valor = texto.toLongLong(&ok);
        // A non-numeric MAX aborts numbering instead of being ignored.
        if (!ok)
            throw db::DbError(db::ErrorKind::Other, s("Número de pedido não numérico em %1: %2").arg(QString::fromLatin1(t), texto));
        maior = std::max(maior, valor);
    }
    return maior;
}

QString ProximoNumeroPedido(db::FbConnection& conexao)
{
    confereGeradorNumero(conexao);
    const QString gerador = QString::fromLatin1(kGeradorNumeroPedido);
    // Each value of the generator goes to one caller only, whatever the station; it is raised
    // past the numbers on file (orders made before it, or by an older version) when it lags.
    qlonglong numero = conexao.nextGeneratorValue(gerador, 1).toLongLong();
    const qlonglong maior = MaiorNumeroPedido(conexao);
    if (numero <= maior)
        numero = conexao.nextGeneratorValue(gerador, int(maior - numero + 1)).toLongLong();
    // Numbers are six digits, so anything above 999999 is refused; otherwise they are zero-padded,
    // and 58 becomes "000058".
    if (numero > 999999)
        throw db::DbError(db::ErrorKind::Other, s("Os números de pedido se esgotaram (999999) !"));
    return QString::number(numero).rightJustified(6, QLatin1Char('0'));
}

QString ProximoNumeroPedido()
{
    return ProximoNumeroPedido(TDados::conexao());
}

namespace {

// The detail tables, deleted in this order; the header is handled apart by each caller.
const char* const tabelasDetalhe[] = {"VEN_PEDLOTE", "VEN_PEDIDOD", "VEN_PEDIDOV", "VEN_PEDIDOG"};

// The table name is spliced into the statement text, so only this file's fixed names are passed
// in.
void apagaDe(db::Connection& conexao, const QString& tabela, const QString& numero)
{
    conexao.execute(QStringLiteral("DELETE FROM %1 WHERE (%1.NUMERO_DO_PEDIDO = :pNumero)").arg(tabela),
                    um(QStringLiteral("pNumero"), numero));
}

} // namespace

void ApagaPedido(const QString& numero)
{
    db::Connection& conexao = TDados::conexao();
    // Details, header, the entry mark and the edit row all go in one transaction; the commit is
    // reached only when every step has passed.
    db::TransactionGuard guarda(conexao);
    for (const char* t : tabelasDetalhe)
        apagaDe(conexao, QString::fromLatin1(t), numero);
    apagaDe(conexao, QStringLiteral("VEN_PEDIDOC"), numero);
    // The order goes with its entry mark; another station's mark (held) refuses the removal.
    SoltaMarcaDoPedido(numero);
    apagaDe(conexao, QStringLiteral("VEN_PEDIDO_EDICAO"), numero);
    guarda.commit();
}

void LimpaDetalhesPedido(const QString& numero)
{
    // Only the detail rows go; the header row stays.
    db::Connection& conexao = TDados::conexao();
    db::TransactionGuard guarda(conexao);
    for (const char* t : tabelasDetalhe)
        apagaDe(conexao, QString::fromLatin1(t), numero);
    guarda.commit();
}

DetalhesPedido GuardaDetalhes(const QString& numero)
{
    // Snapshot in memory of the header and every detail row, each as column name → value. It is
    // read outside any transaction.
    DetalhesPedido copia;
    copia.numero = numero;
    db::Connection& conexao = TDados::conexao();
    // The header too: its totals must go back with the lines they were computed from.
    for (const char* t : {"VEN_PEDIDOC", "VEN_PEDLOTE", "VEN_PEDIDOD", "VEN_PEDIDOV", "VEN_PEDIDOG"}) {
        const QString tabela = QString::fromLatin1(t);
        db::Query q(conexao, QStringLiteral("SELECT * FROM %1 WHERE (%1.NUMERO_DO_PEDIDO = :pNumero)").arg(tabela));
        q.setParam(QStringLiteral("pNumero"), numero);
        for (q.open(); !q.eof(); q.next()) {
            QVariantMap linha;
            for (int i = 0; i < q.fieldCount(); ++i)
                linha.insert(q.field(i).fieldName(), q.field(i).value());
            copia.linhas.emplace_back(tabela, linha);
        }
    }
    return copia;
}

void RestauraDetalhes(const DetalhesPedido& copia)
{
    // A default snapshot with no number restores nothing.
    if (copia.numero.isEmpty())
        return;
    db::Connection& conexao = TDados::conexao();
    db::TransactionGuard guarda(conexao);
    // The current details are deleted first, so the order ends with exactly the saved lines.
    for (const char* t : tabelasDetalhe)
        apagaDe(conexao, QString::fromLatin1(t), copia.numero);
    for (const auto& [tabela, linha] : copia.linhas) {
        // Saved rows of another order number are skipped.
        if (linha.value(QStringLiteral("NUMERO_DO_PEDIDO")).toString() != copia.numero)
            continue;
        QStringList nomes;
        QStringList marcadores;
        db::Params valores;
        int i = 0;
        // Placeholders p0, p1, … follow the map's key order, keeping names and values paired.
        for (auto it = linha.cbegin(); it != linha.cend(); ++it, ++i) {
            const QString marcador = QStringLiteral("p%1").arg(i);
            nomes << it.key();
            marcadores << QLatin1Char(':') + marcador;
            valores.insert(marcador, it.value());
        }
        if (tabela == QLatin1String("VEN_PEDIDOC")) {
            // The header row stays (its ID and whatever points at it); its columns get their
            // values back.
            QStringList atribuicoes;
            for (int k = 0; k < nomes.size(); ++k) {
                // ID and number are left out of the SET. A header deleted since the snapshot is
                // not brought back: the UPDATE then matches no row.
                if (nomes[k] != QLatin1String("ID") && nomes[k] != QLatin1String("NUMERO_DO_PEDIDO"))
                    atribuicoes << nomes[k] + QLatin1Char('=') + marcadores[k];
            }
            valores.insert(QStringLiteral("pNumero"), copia.numero);
            conexao.execute(QStringLiteral("UPDATE VEN_PEDIDOC SET %1 WHERE (VEN_PEDIDOC.NUMERO_DO_PEDIDO = :pNumero)")
                                .arg(atribuicoes.join(QLatin1Char(','))),
                            valores);
            continue;
        }
        // Detail rows go back with every saved column, their IDs included.
        conexao.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, nomes.join(QLatin1Char(',')), marcadores.join(QLatin1Char(','))),
                        valores);
    }
    guarda.commit();
}

namespace {

// Inserts the current row of `origem` into `tabela`, column by column, with the given overrides.
void insereCopia(db::Connection& conexao, const QString& tabela, const db::Query& origem, const QVariantMap& troca)
{
    QStringList nomes;
    QStringList marcadores;
    db::Params valores;
    // Each column keeps the source value unless `troca` names it. For example, ID and
    // NUMERO_DO_PEDIDO are always replaced by CopiaPedido.
    for (int i = 0; i < origem.fieldCount(); ++i) {
        const QString nome = origem.field(i).fieldName();
        const QString marcador = QStringLiteral("p%1").arg(i);
        nomes << nome;
        marcadores << QLatin1Char(':') + marcador;
        valores.insert(marcador, troca.contains(nome) ? troca.value(nome) : origem.field(i).value());
    }
    conexao.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, nomes.join(QLatin1Char(',')), marcadores.join(QLatin1Char(','))),
                    valores);
}

} // namespace

QString CopiaPedido(const QString& numero)
{
    db::Connection& conexao = TDados::conexao();
    // The number first, outside the copy's transaction (the generator may have to be made).
    const QString novo = ProximoNumeroPedido();
    db::TransactionGuard guarda(conexao);
    // The source as it is stored now, finished: one being entered or altered (here or on another
    // station) is refused, and its header stays locked until the copy is stored.
    if (PodeLerPedido(TDados::conexao(), numero) == LeituraPedido::EmEdicao)
        throw db::DbError(db::ErrorKind::Other, s("O pedido ") + numero
                                                    + s(" está em digitação ou alteração e não pode ser copiado !\r\nFinalize-o antes de copiar."));
    db::Query cab(conexao, QStringLiteral("SELECT * FROM VEN_PEDIDOC WHERE VEN_PEDIDOC.NUMERO_DO_PEDIDO = :pNumero"));
    cab.setParam(QStringLiteral("pNumero"), numero);
    cab.open();
    // An unknown source raises inside the transaction, so nothing is committed.
    if (cab.eof())
        throw db::DbError(db::ErrorKind::Other, s("Pedido ") + numero + s(" não localizado !"));
    const QDate hoje = QDate::currentDate();
    QVariantMap troca;
    // The copy gets a fresh header ID, today's dates and time, an open status, and no delivery
    // date, invoice or selection.
    troca.insert(QStringLiteral("ID"), ProximoGenerator(QStringLiteral("GEN_VEN_PEDIDOC_ID"), 1));
    troca.insert(QStringLiteral("NUMERO_DO_PEDIDO"), novo);
    troca.insert(QStringLiteral("DATA_DE_EMISSAO"), hoje);
    troca.insert(QStringLiteral("DATA_INCLUSAO"), hoje);
    // The time is stored as "hh:mm" text.
    troca.insert(QStringLiteral("HORA_INCLUSAO"), QTime::currentTime().toString(QStringLiteral("hh:mm")));
    troca.insert(QStringLiteral("SITUACAO_DO_PEDIDO"), QStringLiteral("ABERTO"));
    troca.insert(QStringLiteral("DATA_DE_ENTREGA"), QVariant());
    troca.insert(QStringLiteral("NUMERO_NOTA_GERADA_ULTIMA"), QVariant());
    troca.insert(QStringLiteral("SELECAO"), QVariant());
    insereCopia(conexao, QStringLiteral("VEN_PEDIDOC"), cab, troca);
    cab.close();

    // Only header and lines are copied; the other detail tables of the source are not.
    db::Query itens(conexao, QStringLiteral("SELECT * FROM VEN_PEDIDOG WHERE VEN_PEDIDOG.NUMERO_DO_PEDIDO = :pNumero ORDER BY VEN_PEDIDOG.ITEM_DO_PEDIDO"));
    itens.setParam(QStringLiteral("pNumero"), numero);
    for (itens.open(); !itens.eof(); itens.next()) {
        QVariantMap trocaItem;
        // Each line gets a new ID and keeps its ITEM_DO_PEDIDO; the invoiced quantities, overall
        // and per size, are cleared.
        trocaItem.insert(QStringLiteral("ID"), ProximoGenerator(QStringLiteral("GEN_VEN_PEDIDOG_ID"), 1));
        trocaItem.insert(QStringLiteral("NUMERO_DO_PEDIDO"), novo);
        // A copy is a new order: nothing of it is invoiced yet.
        trocaItem.insert(QStringLiteral("QUANTIDADE_FATURADA"), QVariant());
        for (int i = 1; i <= 12; ++i)
            trocaItem.insert(QStringLiteral("QTDF%1").arg(i), QVariant());
        insereCopia(conexao, QStringLiteral("VEN_PEDIDOG"), itens, trocaItem);
    }
    itens.close();
    guarda.commit();
    return novo;
}

// --- customer -------------------------------------------------------------------------------------------

std::optional<QString> ChecaClientePedido(db::DataSet& cabecalho, const QString& codigo, const QString& codigoTransportadora)
{
    // Any std::exception is shown (when it has text) and turns into nullopt; the header may
    // already be partly written by then.
    try {
        db::Connection& conexao = TDados::conexao();
        db::Query cli(conexao, QStringLiteral("SELECT * FROM CAD_DESTINAT WHERE (CAD_DESTINAT.CODIGO = :pCodigo)"));
        cli.setParam(QStringLiteral("pCodigo"), codigo);
        cli.open();
        if (cli.eof()) {
            kit::TMensagens::MSG_Erro(s("Cliente não localizado !"));
            return std::nullopt;
        }
        auto c = [&cli](const char* nome) { return cli.fieldByName(QString::fromLatin1(nome)).value(); };
        // An inactive customer ("S") is taken only when the user confirms.
        if (cli.fieldByName(QStringLiteral("INATIVO")).asString() == QLatin1String("S")
            && !kit::TMensagens::MSG_Conf_Geral(s("Cliente inativo, deseja efetuar esta venda ?")))
            return std::nullopt;
        // The code as stored is the one written to the header, returned, and used for the note
        // lookup.
        const QString armazenado = cli.fieldByName(QStringLiteral("CODIGO")).asString();

        db::Query end(conexao, QStringLiteral("SELECT * FROM CAD_END_COB WHERE (CAD_END_COB.CODIGO = :pCodigo)"));
        end.setParam(QStringLiteral("pCodigo"), codigo);
        end.open();
        QVariantMap endereco;
        if (!end.eof()) {
            for (const char* nome : {"ENDERECO_DE_ENTREGA", "BAIRRO_DE_ENTREGA", "CEP_DE_ENTREGA", "CIDADE_DE_ENTREGA", "UF_DE_ENTREGA",
                                     "ENDERECO_DE_COBRANCA", "BAIRRO_DE_COBRANCA", "CEP_DE_COBRANCA", "CIDADE_DE_COBRANCA", "UF_DE_COBRANCA"})
                endereco.insert(QString::fromLatin1(nome), end.fieldByName(QString::fromLatin1(nome)).value());
        }
        end.close();

        // A non-blank note of the customer is shown as a warning before the header is filled.
        db::Query msg(conexao, QStringLiteral("SELECT CAD_DESTMSG.OBSERVACOES FROM CAD_DESTMSG WHERE (CAD_DESTMSG.CODIGO = :pCodigo)"));
        msg.setParam(QStringLiteral("pCodigo"), armazenado);
        msg.open();
        if (!msg.eof()) {
            const QString nota = msg.fieldByName(QStringLiteral("OBSERVACOES")).asString();
            msg.close();
            if (!nota.trimmed().isEmpty())
                kit::TMensagens::MSG_Atencao(nota);
        }

        auto poe = [&cabecalho](const char* nome, const QVariant& v) { cabecalho.fieldByName(QString::fromLatin1(nome)).setValue(v); };
        poe("CODIGO", armazenado);
        poe("TIPO", c("TIPO"));
        poe("NOME_FANTASIA_EMITDEST", c("NOME_FANTASIA_EMITDEST"));
        poe("TIPO_PESSOA", c("TIPO_PESSOA"));
        const QString consumidor = cli.fieldByName(QStringLiteral("CONSUMIDOR_FINAL")).asString();
        // An empty CONSUMIDOR_FINAL is written as "N".
        poe("CONSUMIDOR_FINAL", consumidor.isEmpty() ? QStringLiteral("N") : consumidor);
        poe("RAZAO_SOCIAL", c("RAZAO_SOCIAL"));
        poe("SITUACAO_DO_CLIENTE", c("SITUACAO_DO_CLIENTE"));
        for (const char* nome : {"CIDADE", "UF", "CGC", "IE", "ENDERECO", "CEP", "BAIRRO", "TELEFONE"})
            poe(nome, c(nome));
        // A given transporter wins; an empty one takes the customer's.
        poe("CODIGO_DA_TRANSPORTADORA",
            codigoTransportadora.isEmpty() ? c("CODIGO_DA_TRANSPORTADORA") : QVariant(codigoTransportadora));
        for (const char* grupo : {"ENTREGA", "COBRANCA"}) {
            const QString g = QString::fromLatin1(grupo);
            const QString rua = endereco.value(QStringLiteral("ENDERECO_DE_") + g).toString();
            // A group is copied only when its street is not blank. Otherwise the street becomes "O
            // MESMO" and the rest of that group is nulled.
            if (!rua.trimmed().isEmpty()) {
                for (const char* parte : {"ENDERECO_DE_", "BAIRRO_DE_", "CEP_DE_", "CIDADE_DE_", "UF_DE_"}) {
                    const QString col = QString::fromLatin1(parte) + g;
                    cabecalho.fieldByName(col).setValue(endereco.value(col));
                }
            } else {
                // A customer without an address row takes none of the previous customer's: on a
                // change of customer its neighbourhood, CEP, city and state would stay behind.
                cabecalho.fieldByName(QStringLiteral("ENDERECO_DE_") + g).setAsString(QStringLiteral("O MESMO"));
                for (const char* parte : {"BAIRRO_DE_", "CEP_DE_", "CIDADE_DE_", "UF_DE_"})
                    cabecalho.fieldByName(QString::fromLatin1(parte) + g).setValue(QVariant());
            }
        }
        return armazenado;
    } catch (const std::exception& e) {
        const QString texto = QString::fromUtf8(e.what());
        if (!texto.isEmpty())
            kit::TMensagens::MSG_Erro(texto);
        return std::nullopt;
    }
}

bool CidadeCadastrada(const QString& cidade, const QString& uf)
{
    // Needs an exact match on both city and state.
    db::Query q(TDados::conexao(),
                QStringLiteral("SELECT CAD_CIDADES.CIDADE FROM CAD_CIDADES WHERE (CAD_CIDADES.CIDADE = :pCidade) AND (CAD_CIDADES.UF = :pUf)"));
    q.setParam(QStringLiteral("pCidade"), cidade);
    q.setParam(QStringLiteral("pUf"), uf);
    q.open();
    return !q.eof();
}

} // namespace quintor
