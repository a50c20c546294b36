#include "quintor/core/PesquisaProdutos.h"

#include "platform/db/FbConnection.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "quintor/core/TDados.h"
#include "quintor/core/U_CPR001.h"

#include <QHash>

namespace quintor {

namespace {

struct Coluna
{
    const char* nome;
    int tamanho;
};

// The product columns of cdsItens, in the order of the statement.
const Coluna kColunas[] = {
    {"Codigo_do_item", 10},      {"Descricao_do_Item", 30}, {"Descricao_Complementar", 120}, {"Unidade_Fiscal", 4},
    {"Tipo_do_Item", 1},         {"Descricao_da_Marca", 20}, {"Localizacao", 10},           {"Codigo_de_Barras", 25},
    {"Codigo_Fornecedor", 15},   {"Descricao_da_Familia", 20}, {"Observacao", 1000},        {"Descricao_do_Grupo", 20},
    {"Referencia", 20},
};

} // namespace

QStringList OpcoesPesquisaProdutos()
{
    return {QStringLiteral("1 - Descrição"),       QStringLiteral("2 - Código"),
            QStringLiteral("3 - Referência"),      QStringLiteral("4 - Cód. Fornecedor"),
            QStringLiteral("5 - Cód. Barras"),     QStringLiteral("6 - Localização"),
            QStringLiteral("7 - Marca"),           QStringLiteral("8 - Cód. Origem (Obs)"),
            QStringLiteral("9 - Família"),         QStringLiteral("10 - Descrição Complementar"),
            QStringLiteral("11 - Grupo")};
}

QString CampoPesquisaProdutos(int opcao)
{
    static const char* const campos[] = {
        "EST_ITENS.DESCRICAO_DO_ITEM",  "EST_ITENS.CODIGO_DO_ITEM",     "EST_ITENS.REFERENCIA",
        "EST_ITENS.CODIGO_FORNECEDOR",  "EST_ITENS.CODIGO_DE_BARRAS",   "EST_ITENS.LOCALIZACAO",
        "EST_ITENS.DESCRICAO_DA_MARCA", "EST_ITENS.OBSERVACAO",         "EST_ITENS.DESCRICAO_DA_FAMILIA",
        "EST_ITENS.DESCRICAO_COMPLEMENTAR", "EST_ITENS.DESCRICAO_DO_GRUPO",
    };
    if (opcao < 0 || opcao >= int(std::size(campos))) {
        return {};
    }
    return QString::fromLatin1(campos[opcao]);
}

QString ValorPesquisa(const QString& valor)
{
    QStringList palavras;
    QString atual;
    bool aspas = false;
    bool temPalavra = false;
    for (const QChar c : valor) {
        if (c == QLatin1Char('"')) {
            aspas = !aspas;
            temPalavra = true;
            continue;
        }
        if (!aspas && (c == QLatin1Char(' ') || c == QLatin1Char(','))) {
            if (temPalavra) {
                palavras.append(atual);
            }
            atual.clear();
            temPalavra = false;
            continue;
        }
        atual += c;
        temPalavra = true;
    }
    if (temPalavra) {
        palavras.append(atual);
    }
    QString padrao = QStringLiteral("%");
    for (const QString& p : palavras) {
        padrao += p + QLatin1Char('%');
    }
    return padrao;
}

void DeclaraConjuntosProdutos(db::MemTable& cdsItens, db::MemTable& cdsTbPrIte)
{
    cdsItens.close();
    cdsItens.clearFields();
    for (const Coluna& c : kColunas) {
        CriaCampoString(cdsItens, QString::fromLatin1(c.nome), c.tamanho);
    }
    CriaCampoFloat(cdsItens, QStringLiteral("Preco_unitario"));
    cdsTbPrIte.close();
    cdsTbPrIte.clearFields();
    CriaCampoString(cdsTbPrIte, QStringLiteral("Codigo_do_Item"), 10);
    CriaCampoFloat(cdsTbPrIte, QStringLiteral("Preco_Unitario"));
}

QString SqlPesquisaProdutos(int opcao, const FiltroProdutos& filtro)
{
    return QStringLiteral(
               "SELECT EST_ITENS.CODIGO_DO_ITEM, EST_ITENS.DESCRICAO_DO_ITEM, EST_ITENS.DESCRICAO_COMPLEMENTAR, "
               "EST_ITENS.UNIDADE_FISCAL, EST_ITENS.TIPO_DO_ITEM, EST_ITENS.DESCRICAO_DA_MARCA, EST_ITENS.LOCALIZACAO, "
               "EST_ITENS.CODIGO_DE_BARRAS, EST_ITENS.CODIGO_FORNECEDOR, EST_ITENS.DESCRICAO_DA_FAMILIA, "
               "EST_ITENS.OBSERVACAO, EST_ITENS.DESCRICAO_DO_GRUPO, EST_ITENS.REFERENCIA FROM EST_ITENS WHERE ")
        + filtro.tipo + filtro.inativo + QLatin1Char('(') + CampoPesquisaProdutos(opcao)
        + QStringLiteral(" LIKE CAST(:pPadrao AS VARCHAR(2000))) ORDER BY EST_ITENS.DESCRICAO_DO_ITEM");
}

void PesquisaProdutos(db::MemTable& cdsItens, db::MemTable& cdsTbPrIte, int opcao, const QString& valor,
                      const FiltroProdutos& filtro, const QString& tabelaPreco)
{
    CriaDataSet(cdsItens);
    CriaDataSet(cdsTbPrIte);

    db::Query precos(TDados::conexao(),
                     QStringLiteral("SELECT VEN_TBPRITE.CODIGO_DO_ITEM, VEN_TBPRITE.PRECO_UNITARIO FROM VEN_TBPRITE "
                                    "WHERE (VEN_TBPRITE.TIPO_DO_ITEM IN ('C','P','T','D')) AND "
                                    "(VEN_TBPRITE.CODIGO_DA_TABELA=:pCODIGO_DA_TABELA)"));
    precos.setParam(QStringLiteral("pCODIGO_DA_TABELA"), tabelaPreco);
    precos.open();
    QHash<QString, QVariant> precoPorItem;
    cdsTbPrIte.disableControls();
    try {
        while (!precos.eof()) {
            const QString codigo = precos.field(0).asString();
            const QVariant preco = precos.field(1).value();
            cdsTbPrIte.append();
            cdsTbPrIte.field(0).setAsString(codigo);
            cdsTbPrIte.field(1).setValue(preco);
            cdsTbPrIte.post();
            // The first price row of a code is the one a lookup finds.
            if (!precoPorItem.contains(codigo)) {
                precoPorItem.insert(codigo, preco);
            }
            precos.next();
        }
    } catch (...) {
        cdsTbPrIte.enableControls();
        throw;
    }
    cdsTbPrIte.enableControls();
    cdsTbPrIte.first();

    db::Query itens(TDados::conexao(), SqlPesquisaProdutos(opcao, filtro));
    itens.setParam(QStringLiteral("pPadrao"), ValorPesquisa(valor));
    itens.open();
    const int colunas = int(std::size(kColunas));
    cdsItens.disableControls();
    try {
        while (!itens.eof()) {
            cdsItens.append();
            for (int i = 0; i < colunas; ++i) {
                cdsItens.field(i).setValue(itens.field(i).value());
            }
            cdsItens.field(colunas).setValue(precoPorItem.value(itens.field(0).asString()));
            cdsItens.post();
            itens.next();
        }
    } catch (...) {
        cdsItens.enableControls();
        throw;
    }
    cdsItens.enableControls();
    cdsItens.first();
}

void ConfiguraGradeProdutos(ui::DBGrid& grade, bool utilizaGrade)
{
    grade.setEditable(false);
    const struct
    {
        const char* campo;
        const char* titulo;
    } titulos[] = {
        {"Codigo_do_item", "Código Raiz"},
        {"Referencia", "Referência"},
        {"Descricao_do_Item", "Descrição do Item"},
        {"Descricao_Complementar", "Descrição Complementar"},
        {"Descricao_da_Familia", "Família"},
        {"Unidade_Fiscal", "Un"},
        {"Preco_unitario", "Vr Unitário"},
    };
    db::DataSet* ds = grade.dataSet();
    if (ds) {
        for (int i = 0; i < ds->fieldCount(); ++i) {
            grade.setColumnHidden(ds->field(i).fieldName(), true);
        }
        if (db::Field* preco = ds->findField(QStringLiteral("Preco_unitario"))) {
            preco->setDisplayFormat(QStringLiteral(",0.00"));
        }
    }
    for (const auto& t : titulos) {
        const QString campo = QString::fromUtf8(t.campo);
        grade.setColumnCaption(campo, QString::fromUtf8(t.titulo));
        grade.setColumnHidden(campo, false);
    }
    grade.setColumnHidden(QStringLiteral("Descricao_Complementar"), true);
    grade.setColumnHidden(QStringLiteral("Referencia"), !utilizaGrade);
    grade.setColumnHidden(QStringLiteral("Codigo_do_item"), utilizaGrade);
    grade.setColumnAlignment(QStringLiteral("Preco_unitario"), Qt::AlignRight | Qt::AlignVCenter);
    grade.setFilterRowVisible(true);
    grade.setNavigatorVisible(true);
    // Long descriptions wrap and their rows grow to them.
    grade.setRowsFitText(true);
}

} // namespace quintor
