#include "quintor/core/PesquisaProdutos.h"

#include "kit/RotinasComuns.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/FbConnection.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/StatusPanelBar.h"
#include "platform/ui/WaitCursor.h"
#include "quintor/core/TDados.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/U_CPR001.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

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

const QString kSecao = QStringLiteral("CONSULTA_ITENS");

// Fills a picker with (key, text) rows of a statement; the text shown is "key - text".
void preenche(QComboBox* combo, const QString& sql)
{
    combo->clear();
    if (!TDados::temConexao()) {
        return;
    }
    auto rs = TDados::conexao().select(sql);
    while (rs->next()) {
        const QString chave = rs->value(0).toString();
        combo->addItem(chave + QStringLiteral(" - ") + rs->value(1).toString(), chave);
    }
    combo->setCurrentIndex(-1);
}

void escolhe(QComboBox* combo, const QString& chave)
{
    combo->setCurrentIndex(chave.isEmpty() ? -1 : combo->findData(chave));
}

QString chave(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? QString() : combo->currentData().toString();
}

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
    // The description's 30 characters whole.
    grade.setColumnWidth(QStringLiteral("Descricao_do_Item"), 300);
    grade.setColumnWidth(QStringLiteral("Descricao_da_Familia"), 160);
    grade.setFilterRowVisible(true);
    grade.setNavigatorVisible(true);
    // Long descriptions wrap and their rows grow to them.
    grade.setRowsFitText(true);
}

} // namespace quintor

namespace quintor {

TelaProdutos MontaTelaProdutos(QWidget& janela, db::MemTable& cdsItens, bool utilizaGrade, const TextosTelaProdutos& textos)
{
    TelaProdutos t;
    t.cdsItens = &cdsItens;
    t.empresa = new QComboBox(&janela);
    t.empresa->setObjectName(QStringLiteral("dxBarLookupCbEmpresa"));
    t.tabela = new QComboBox(&janela);
    t.tabela->setObjectName(QStringLiteral("dxBarLookupCbTbPreco"));
    t.opcao = new QComboBox(&janela);
    t.opcao->setObjectName(QStringLiteral("dxBarCbOpcPesquisa"));
    t.opcao->addItems(OpcoesPesquisaProdutos());
    t.opcao->setCurrentIndex(-1);
    t.valor = new QLineEdit(&janela);
    t.valor->setObjectName(QStringLiteral("cxBarEditItemVrPesquisa"));
    QLineEdit* valor = t.valor;
    kit::CampoDoIni(valor);
    QObject::connect(valor, &QLineEdit::textEdited, valor, [valor](const QString& texto) {
        const int pos = valor->cursorPosition();
        valor->setText(texto.toUpper());
        valor->setCursorPosition(pos);
    });
    t.detalhe = new QCheckBox(QStringLiteral("Detalhe"), &janela);
    t.agrupa = new QCheckBox(textos.agrupa, &janela);
    t.ir = new QPushButton(QStringLiteral("Ir (F2)"), &janela);
    t.ir->setObjectName(QStringLiteral("act_Ir"));
    t.fechar = new QPushButton(QStringLiteral("Fechar (Alt+F4)"), &janela);
    t.fechar->setObjectName(QStringLiteral("act_Fechar"));
    t.ir->setAutoDefault(false);
    t.fechar->setAutoDefault(false);

    QWidget* caixaBarra = nullptr;
    QHBoxLayout* barra = nullptr;
    if (textos.tituloBarra.isEmpty()) {
        barra = new QHBoxLayout;
    } else {
        caixaBarra = new QGroupBox(textos.tituloBarra, &janela);
        barra = new QHBoxLayout(caixaBarra);
    }
    auto rotulo = [&janela, barra](const QString& texto, QWidget* w, int estica) {
        auto* l = new QLabel(texto, &janela);
        l->setBuddy(w);
        barra->addWidget(l);
        barra->addWidget(w, estica);
    };
    rotulo(QStringLiteral("Empresa"), t.empresa, 1);
    rotulo(QStringLiteral("Tabela Preço"), t.tabela, 1);
    rotulo(QStringLiteral("Opções"), t.opcao, 0);
    rotulo(textos.vrPesquisa, t.valor, 1);
    barra->addWidget(t.detalhe);
    barra->addWidget(t.agrupa);
    barra->addWidget(t.ir);
    barra->addWidget(t.fechar);

    t.grade = new ui::DBGrid(&janela);
    t.grade->setObjectName(QStringLiteral("tvProdutos"));
    t.grade->setDataSet(&cdsItens);
    ConfiguraGradeProdutos(*t.grade, utilizaGrade);

    t.dados = new QGroupBox(QStringLiteral("Dados"), &janela);
    t.dados->setMinimumWidth(260);
    auto* formDados = new QFormLayout(t.dados);
    for (const auto& [campo, texto] : textos.dados) {
        auto* l = new QLabel(t.dados);
        l->setObjectName(campo);
        l->setWordWrap(true);
        formDados->addRow(texto, l);
        t.rotulosDados.append({campo, l});
    }
    t.dados->setVisible(false);

    t.status = new ui::StatusPanelBar(&janela);
    t.status->addPanel(160);
    t.status->addPanel();

    auto* layout = new QVBoxLayout(&janela);
    if (caixaBarra) {
        layout->addWidget(caixaBarra);
    } else {
        layout->addLayout(barra);
    }
    auto* meio = new QHBoxLayout;
    meio->addWidget(t.grade, 1);
    meio->addWidget(t.dados);
    layout->addLayout(meio, 1);
    layout->addWidget(t.status);

    QObject::connect(t.detalhe, &QCheckBox::toggled, t.dados, &QWidget::setVisible);
    ui::DBGrid* grade = t.grade;
    QObject::connect(t.agrupa, &QCheckBox::toggled, grade, [grade](bool v) { grade->setGroupPanelVisible(v); });
    return t;
}

void TelaProdutos::leConfiguracao()
{
    try {
        preenche(empresa, QStringLiteral("SELECT CAD_EMPRESAS.CODIGO_DA_EMPRESA, CAD_EMPRESAS.RAZAO_SOCIAL_EMPRESA "
                                         "FROM CAD_EMPRESAS ORDER BY CAD_EMPRESAS.CODIGO_DA_EMPRESA"));
        preenche(tabela, QStringLiteral("SELECT VEN_TBPRCAB.CODIGO_DA_TABELA, VEN_TBPRCAB.DESCRICAO_DA_TABELA FROM VEN_TBPRCAB "
                                        "WHERE (VEN_TBPRCAB.USA_TLMK = 'S') AND (VEN_TBPRCAB.ATIVA = 'S') "
                                        "ORDER BY VEN_TBPRCAB.CODIGO_DA_TABELA"));
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(mensagemDe(e));
    }
    escolhe(empresa, LeIni(kSecao, QStringLiteral("EMPRESA"), Parametros().CODIGO_EMPRESA));
    escolhe(tabela, LeIni(kSecao, QStringLiteral("TAB_PRECO")));
    opcao->setCurrentIndex(opcao->findText(LeIni(kSecao, QStringLiteral("OPCAO_PESQUISA"))));
    valor->setText(LeIni(kSecao, QStringLiteral("VALOR_PESQUISA")));
    valor->setFocus();
}

void TelaProdutos::gravaConfiguracao() const
{
    GravaIni(kSecao, QStringLiteral("EMPRESA"), chave(empresa));
    GravaIni(kSecao, QStringLiteral("TAB_PRECO"), chave(tabela));
    GravaIni(kSecao, QStringLiteral("OPCAO_PESQUISA"), opcao->currentText());
    GravaIni(kSecao, QStringLiteral("VALOR_PESQUISA"), valor->text());
}

bool TelaProdutos::confere() const
{
    struct Checagem
    {
        bool falta;
        const char* mensagem;
        QWidget* foco;
    };
    const Checagem checagens[] = {
        {empresa->currentIndex() < 0, "Informe a Empresa!", empresa},
        {tabela->currentIndex() < 0, "Informe a Tabela de Preços!", tabela},
        {opcao->currentIndex() < 0, "Informe a Opção de Pesquisa!", opcao},
        {valor->text().isEmpty(), "Informe o valor de Pesquisa!", valor},
    };
    for (const Checagem& c : checagens) {
        if (c.falta) {
            kit::TMensagens::MSG_Atencao(QString::fromUtf8(c.mensagem));
            c.foco->setFocus();
            return false;
        }
    }
    return true;
}

bool TelaProdutos::pesquisa(db::MemTable& cdsTbPrIte, const FiltroProdutos& filtro, bool utilizaGrade)
{
    if (!confere()) {
        return false;
    }
    try {
        ui::WaitCursor cursor;
        grade->setDataSet(nullptr);
        PesquisaProdutos(*cdsItens, cdsTbPrIte, opcao->currentIndex(), valor->text(), filtro, chave(tabela));
    } catch (const std::exception& e) {
        grade->setDataSet(cdsItens);
        ConfiguraGradeProdutos(*grade, utilizaGrade);
        kit::TMensagens::MSG_Erro(mensagemDe(e));
        return false;
    }
    grade->setDataSet(cdsItens);
    ConfiguraGradeProdutos(*grade, utilizaGrade);
    mostraPosicao();
    mostraDados();
    return true;
}

void TelaProdutos::mostraPosicao()
{
    const int total = cdsItens->isActive() ? cdsItens->recordCount() : 0;
    const int atual = total > 0 ? cdsItens->recNo() : 0;
    status->setPanelText(0, QStringLiteral("%1 de %2").arg(atual).arg(total));
}

void TelaProdutos::mostraDados()
{
    const bool tem = cdsItens->isActive() && !cdsItens->isEmpty();
    for (const auto& [campo, rotulo] : rotulosDados) {
        rotulo->setText(tem ? cdsItens->fieldByName(campo).asString() : QString());
    }
}

bool TelaProdutos::teclaJanela(QKeyEvent* tecla, const std::function<void()>& pesquisar)
{
    switch (tecla->key()) {
    case Qt::Key_F2:
        if (ir->isVisible()) {
            pesquisar();
        }
        return true;
    case Qt::Key_F3:
        valor->setFocus();
        valor->selectAll();
        return true;
    default:
        return false;
    }
}

bool TelaProdutos::teclaSolta(QKeyEvent* tecla)
{
    if (tecla->key() != Qt::Key_F1) {
        return false;
    }
    valor->setFocus();
    valor->selectAll();
    return true;
}

} // namespace quintor
