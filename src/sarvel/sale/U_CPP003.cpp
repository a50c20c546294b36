/*
 * Runs an item lookup: TFConsulta builds a LIKE query over stock items joined to one price table
 * and fills a read-only grid. For the current row it shows stock, cost and open-order figures in a
 * panel of labels. Free helpers supply the search options and their columns, the pattern, the SQL
 * text, the open sales and purchase sums, the price by condition and the per-item balances.
 * FormShow reloads the combos and the saved choices from the ini section at each show, and done
 * writes them back. F6 and F7 open TfrmPrecoCondPagto and TfrmCompras modally for the current row,
 * and ConsultaProdutos returns the chosen item code, empty when cancelled.
 */
#include "sarvel/sale/U_CPP003.h"

#include "ui_U_CPP003.h"
#include "ui_U_CPP003_Compras.h"
#include "ui_U_CPP003_PrecoCondPagto.h"

#include "kit/ListaSomenteLeitura.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "kit/RotinasComuns.h"
#include "kit/UMensagensTolm.h"

#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/text/Format.h"
#include "platform/text/Parse.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/RibbonBar.h"
#include "platform/ui/StatusPanelBar.h"
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace sarvel {

// When set, ConsultaProdutos reuses this dialog instead of creating a new one.
TFConsulta* FConsulta = nullptr;

namespace {

// Ini section read by FormShow and written by GravaEscolhas.
const QString SECAO = u"CONSULTA_ITENS"_s;

// Runs an aggregate query whose only parameter is :pItem and returns its first column. No row, no
// column or a NULL sum (no matching lines) all give 0.
double soma(TPathDirBDE alias, const QString& sql, const QString& item)
{
    db::Query q(DM_Cupom->conexao(alias), sql);
    q.setParam(u"pItem"_s, item);
    q.open();
    if (q.isEmpty() || q.fieldCount() == 0 || q.field(0).isNull()) {
        return 0;
    }
    return q.field(0).asFloat();
}

// Creates a cell that can be selected but not edited, because ItemIsEditable is not among its
// flags.
QTableWidgetItem* celula(const QString& texto)
{
    auto* c = new QTableWidgetItem(texto);
    c->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return c;
}

} // namespace

// The list position is the index CampoPesquisa maps to a column, so the two lists must stay
// aligned: "4 - Cód. Barras" is index 3, which is Codigo de Barras.
QStringList OpcoesPesquisa()
{
    return {u"1 - Descrição"_s, u"2 - Código"_s, u"3 - Cód. Fornecedor"_s, u"4 - Cód. Barras"_s,
            u"5 - Localização"_s, u"6 - Marca"_s, u"7 - Cód. Origem (Obs)"_s, u"8 - Família"_s,
            u"9 - Descrição Complementar"_s, u"10 - Grupo"_s};
}

QString CampoPesquisa(int opcao)
{
    static const QStringList colunas = {
        u"Descricao do Item"_s, u"Codigo do Item"_s, u"Codigo Fornecedor"_s, u"Codigo de Barras"_s,
        u"Localizacao"_s, u"Descricao da Marca"_s, u"Observacao"_s, u"Descricao da Familia"_s,
        u"Descricao Complementar"_s, u"Descricao do Grupo"_s};
    // act_IrExecute rejects index -1 (no option chosen) before this name is built into the SQL.
    return opcao >= 0 && opcao < colunas.size() ? colunas.at(opcao) : QString();
}

// Turns the typed text into a LIKE pattern. Words are split on spaces and commas, quotes keep a
// phrase together and are dropped, and each word is followed by %. So PARAF 10 becomes %PARAF%10%,
// "A B",C becomes %A B%C%, and empty text gives %. The words must appear in the value in the typed
// order.
QString PadraoPesquisa(const QString& valor, const QString& instalacao)
{
    // At installation 7342 the text goes to LIKE as typed, with no % added.
    if (instalacao == u"7342"_s) {
        return valor;
    }
    QStringList palavras;
    QString atual;
    bool aspas = false;
    for (const QChar c : valor) {
        if (c == u'"') {
            aspas = !aspas;
        } else if (!aspas && (c == u' ' || c == u',')) {
            if (!atual.isEmpty()) {
                palavras << atual;
            }
            atual.clear();
        } else {
            atual += c;
        }
    }
    if (!atual.isEmpty()) {
        palavras << atual;
    }
    QString padrao = u"%"_s;
    for (const QString& p : palavras) {
        padrao += p + u"%"_s;
    }
    return padrao;
}

// The column name is spliced into the text, not bound, because a parameter cannot name a column;
// the search value and the price table go in as :pPadrao and :pTabela. The aliases Cod_Item,
// CBarras, Marca, Fornecedor and Grupo are the names act_IrExecute reads back.
QString SqlConsultaItens(int opcao)
{
    return u"select Itens.\"Descricao do Item\", Itens.\"Descricao Complementar\", Itens.\"Codigo do Item\" as \"Cod_Item\", "
           u"Itens.\"Unidade Fiscal\", Itens.\"Tipo do Item\", Itens.\"Descricao da Marca\" as \"Marca\", "
           u"Itens.\"Localizacao\", Itens.\"Codigo de Barras\" as \"CBarras\", Itens.\"Codigo Fornecedor\" as \"Fornecedor\", "
           u"Itens.\"Descricao da Familia\", Itens.\"Observacao\", Itens.\"Descricao do Grupo\" as \"Grupo\", "
           u"Itens.\"Unidade Embalagem\", Itens.\"Fator Conversao Embalagem\", "
           u"TbPrIte.\"Codigo da Tabela\", TbPrIte.\"Preco Unitario\", TbPrIte.\"Em Promocao\" "
           u"from \":N_Estoque:Itens\" Itens left join \":N_Vendas:TbPrIte\" TbPrIte "
           u"on (TbPrIte.\"Codigo do Item\" = Itens.\"Codigo do Item\") "
           u"where (Itens.\""_s
           + CampoPesquisa(opcao)
           + u"\" like :pPadrao) and (Itens.\"Tipo do Item\" in ('C', 'P', 'T', 'O', 'M', 'D')) "
             u"and ((Itens.\"Inativo\" = 'N') or (Itens.\"Inativo\" = '') or (Itens.\"Inativo\" is null)) "
             u"and ((TbPrIte.\"Codigo da Tabela\" = :pTabela) or (TbPrIte.\"Codigo da Tabela\" is null)) "
             u"order by Itens.\"Descricao do Item\""_s;
}

// Sums the quantity still to deliver on open sales orders whose destination contains VEND or
// SIMPLES REMESSA ENTR. A NULL billed quantity counts as 0, so a line of 10 with nothing billed
// adds 10.
double SomaPedidosAbertos(const QString& item)
{
    return soma(TPathDirBDE::N_VENDAS,
                u"select sum(PedidoI.\"Quantidade\" - coalesce(PedidoI.\"Quantidade Faturada\", 0)) "
                u"from \":N_VENDAS:PedidoI\" PedidoI join \":N_VENDAS:PedidoC\" PedidoC "
                u"on (PedidoC.\"Numero do Pedido\" = PedidoI.\"Numero do Pedido\") "
                u"where (PedidoC.\"Situacao do Pedido\" = 'ABERTO') "
                u"and ((upper(PedidoC.\"Descricao da Destinacao\") like '%VEND%') "
                u"or (upper(PedidoC.\"Descricao da Destinacao\") like '%SIMPLES REMESSA ENTR%')) "
                u"and (PedidoI.\"Codigo do Item\" = :pItem) "
                u"and (coalesce(PedidoI.\"Quantidade Faturada\", 0) < PedidoI.\"Quantidade\")"_s,
                item);
}

// Same rule for open purchase orders: ordered minus delivered, with a NULL delivered quantity
// counted as 0.
double SomaComprasAbertas(const QString& item)
{
    return soma(TPathDirBDE::N_COMPRAS,
                u"select sum(OCI.\"Quantidade\" - coalesce(OCI.\"Quantidade Entregue\", 0)) "
                u"from \":N_COMPRAS:OCI\" OCI join \":N_COMPRAS:OCC\" OCC on (OCC.\"Numero da OC\" = OCI.\"Numero da OC\") "
                u"where (OCC.\"Situacao da OC\" = 'ABERTO') and (OCI.\"Codigo do Item\" = :pItem) "
                u"and (coalesce(OCI.\"Quantidade Entregue\", 0) < OCI.\"Quantidade\")"_s,
                item);
}

double PrecoCondicao(double preco, double taxaFinanceira)
{
    // The increase is preco * taxaFinanceira / 100 passed through TruncaDecimais with 2; price 10
    // at rate 5 gives 0.5 before that call.
    return preco + TruncaDecimais(2, preco * taxaFinanceira / 100);
}

// Without a ledger row for the company, item and current year and month, saldo and the cost fields
// keep the struct's initial values and ficha stays false.
TSaldosConsulta SaldosItem(const QString& empresa, const QString& item)
{
    TSaldosConsulta r;
    db::Table& sdestq = *DM_Cupom->Sdestq;
    if (!sdestq.isActive()) {
        sdestq.open();
    }
    // The composite key is a semicolon-separated list of field names, with the values in the same
    // order.
    if (sdestq.locate(u"Codigo da Empresa;Codigo do Item;Ano Referencia;Mes Referencia"_s,
                      {empresa, item, AnoAtual(), MesAtual()})) {
        r.saldo = sdestq.fieldByName(u"Saldo Atual"_s).asFloat();
        r.ficha = true;
        r.ultimaEntrada = sdestq.fieldByName(u"Data do Preco de Custo"_s).asDate();
        r.custoMedio = sdestq.fieldByName(u"Ultimo Custo Atual"_s).asFloat();
        r.ultimoCusto = sdestq.fieldByName(u"Preco de Custo"_s).asFloat();
    }
    // At installation 7320 the two sums are skipped and calculados stays false, so Pedido,
    // Compras, S-P and S-P+C stay blank.
    if (Sys.Codigo_Cliente != u"7320"_s) {
        r.pedido = SomaPedidosAbertos(item);
        r.compras = SomaComprasAbertas(item);
        r.calculados = true;
    }
    return r;
}

TFConsulta::TFConsulta(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TFConsulta>())
{
    m_ui->setupUi(this);
    cbEmpresa = m_ui->cbEmpresa;
    cbTabela = m_ui->cbTabela;
    cbOpcao = m_ui->cbOpcao;
    edValor = m_ui->edValor;
    grid = m_ui->grid;
    kit::ListaSomenteLeitura(grid);
    StatusBar = m_ui->StatusBar;

    cbOpcao->addItems(OpcoesPesquisa());
    // Starts with no search option; FormShow later selects the saved one by its text.
    cbOpcao->setCurrentIndex(-1);
    // Column 8 carries each row's extra fields as a string list in UserRole, read by
    // dsItensDataChange.
    grid->setColumnHidden(8, true);
    grid->setColumnWidth(1, 300);
    grid->setColumnWidth(2, 300);
    grid->setColumnWidth(3, 130);
    grid->setColumnWidth(4, 130);

    // The "Dados" group: one caption and one value per column of the current row.
    const QList<std::pair<QString, QString>> campos = {
        {u"Cod_Item"_s, u"Código"_s}, {u"CBarras"_s, u"CBarras"_s}, {u"Saldo Atual"_s, u"Saldo Atual"_s},
        {u"Localizacao"_s, u"Local"_s}, {u"Marca"_s, u"Marca"_s}, {u"Fornecedor"_s, u"Fornecedor"_s},
        {u"Grupo"_s, u"Grupo"_s}, {u"Unidade Embalagem"_s, u"Un Embal."_s},
        {u"Fator Conversao Embalagem"_s, u"Ft. Conv. Emb."_s}, {u"Observacao"_s, u"Observação"_s},
        {u"Descricao Complementar"_s, u"Desc. Compl."_s}, {u"Data do Preco de Custo"_s, u"Última Entrada"_s},
        {u"Ultimo Custo Atual"_s, u"Custo médio"_s}, {u"Preco de Custo"_s, u"Último Custo"_s},
        {u"Pedido"_s, u"Pedido"_s}, {u"Compras"_s, u"Compras"_s}, {u"S-P"_s, u"=S - P"_s},
        {u"S-P+C"_s, u"=S - P + C"_s}};
    // Places the caption/value pairs three per row: pair i goes to row i / 3, columns (i % 3) * 2
    // and the next one, so pair 4 sits on row 1 in columns 2 and 3.
    int i = 0;
    for (const auto& [nome, rotulo] : campos) {
        auto* l = new QLabel(rotulo, m_ui->grpDados);
        QLabel* v = dado(nome, rotulo);
        m_ui->dados->addWidget(l, i / 3, (i % 3) * 2);
        m_ui->dados->addWidget(v, i / 3, (i % 3) * 2 + 1);
        // The two cost pairs are collected so FormShow can hide them when
        // Exibe_Custo_Item_Consulta is not S.
        if (nome == u"Ultimo Custo Atual"_s || nome == u"Preco de Custo"_s) {
            m_custos << l << v;
        }
        ++i;
    }

    StatusBar->addPanel(120, Qt::AlignCenter);
    StatusBar->addPanel();
    StatusBar->setPanelText(1, u" [Enter] Selecionar  [ F6] Preço pela Condição de Pagamento   [ F7] Compras"_s);

    kit::CampoDoIni(edValor);
    // Uppercases the text as it is typed and restores the cursor position, because setText moves
    // the cursor to the end.
    connect(edValor, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = edValor->cursorPosition();
        edValor->setText(t.toUpper());
        edValor->setCursorPosition(pos);
    });
    connect(m_ui->btIr, &QPushButton::clicked, this, &TFConsulta::act_IrExecute);
    connect(m_ui->btFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->btPreco, &QPushButton::clicked, this, &TFConsulta::act_PrecoCondPagtoExecute);
    connect(m_ui->btCompras, &QPushButton::clicked, this, &TFConsulta::act_ComprasExecute);
    // Every change of current cell refreshes the panel, which runs the balance queries again.
    connect(grid, &QTableWidget::currentCellChanged, this, [this] { dsItensDataChange(); });
    // A double click picks the row, as Enter does away from the editors.
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this] { Seleciona(); });
    // "Fechar (Alt+F4)": also where no window manager closes the window on Alt+F4.
    auto* fechar = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(fechar, &QShortcut::activated, this, &QDialog::reject);
}

TFConsulta::~TFConsulta() = default;

QLabel* TFConsulta::dado(const QString& nome, const QString&)
{
    auto* v = new QLabel(m_ui->grpDados);
    // Value labels are found again by the object name "lbl_" plus the field name, the key that
    // textoDados and poe use.
    v->setObjectName(u"lbl_"_s + nome);
    m_dados << v;
    return v;
}

// Searches the labels linearly by name and returns empty when no label matches.
QString TFConsulta::textoDados(const QString& nome) const
{
    for (QLabel* l : m_dados) {
        if (l->objectName() == u"lbl_"_s + nome) {
            return l->text();
        }
    }
    return {};
}

int TFConsulta::linhas() const
{
    return grid->rowCount();
}

void TFConsulta::setLinhaAtual(int linha)
{
    grid->setCurrentCell(linha, 0);
}

void TFConsulta::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Positions the window before FormShow loads data, so it is already in place when a saved
    // search runs.
    AbaixoDaFaixa();
    FormShow();
}

void TFConsulta::AbaixoDaFaixa()
{
    // The query opens below the main window's ribbon, so that its captions stay readable; it
    // gets shorter when the screen leaves it less room.
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (janela == this || !janela->isVisible()) {
            continue;
        }
        const auto* faixa = janela->findChild<ui::RibbonBar*>();
        if (faixa == nullptr || !faixa->isVisible()) {
            continue;
        }
        // Bottom edge of the ribbon, in screen coordinates.
        const int baixo = faixa->mapToGlobal(QPoint(0, faixa->height())).y();
        const QRect moldura = frameGeometry();
        // The window is already at or below the ribbon, so it stays where it is.
        if (moldura.top() >= baixo) {
            return;
        }
        // Height of the title bar and borders: frame height minus client height.
        const int bordas = moldura.height() - height();
        if (const QScreen* tela = screen()) {
            // Room left below the ribbon: usable bottom 1040, ribbon bottom 200 and 30 px of frame
            // leave 810, so a window 900 px tall shrinks to 810, but never below its minimum size
            // hint.
            const int livre = tela->availableGeometry().bottom() - baixo - bordas;
            if (livre < height()) {
                resize(width(), std::max(livre, minimumSizeHint().height()));
            }
        }
        // Only the first visible top-level window with a visible ribbon is used; the method
        // returns after it.
        move(moldura.left(), baixo);
        return;
    }
}

void TFConsulta::FormShow()
{
    // Runs at every show, so the combos are rebuilt and the saved choices reapplied each time.
    Item_Selecionado.clear();
    cbEmpresa->clear();
    cbTabela->clear();
    db::Table& empresas = *DM_Cupom->Empresas;
    db::Table& tabelas = *DM_Cupom->TbPrCab;
    for (db::Table* t : {&empresas, &tabelas}) {
        if (!t->isActive()) {
            t->open();
        }
    }
    // Each company entry shows name and code and carries the code as item data, which findData and
    // GravaIni use.
    for (empresas.first(); !empresas.eof(); empresas.next()) {
        cbEmpresa->addItem(empresas.fieldByName(u"Nome Fantasia Empresa"_s).asString() + u" - "_s
                               + empresas.fieldByName(u"Codigo da Empresa"_s).asString(),
                           empresas.fieldByName(u"Codigo da Empresa"_s).asString());
    }
    for (tabelas.first(); !tabelas.eof(); tabelas.next()) {
        cbTabela->addItem(tabelas.fieldByName(u"Descricao da Tabela"_s).asString(),
                          tabelas.fieldByName(u"Codigo da Tabela"_s).asString());
    }
    // A saved value missing from the list makes findData return -1 and leaves the combo with no
    // selection, which act_IrExecute then reports.
    cbEmpresa->setCurrentIndex(cbEmpresa->findData(LeIni(SECAO, u"EMPRESA"_s, Param.Codigo_Empresa)));
    cbTabela->setCurrentIndex(cbTabela->findData(LeIni(SECAO, u"TAB_PRECO"_s, Param.Tabela_Preco)));
    cbOpcao->setCurrentIndex(cbOpcao->findText(LeIni(SECAO, u"OPCAO_PESQUISA"_s, QString())));
    edValor->setText(LeIni(SECAO, u"VALOR_PESQUISA"_s, QString()));
    edValor->setFocus();
    const bool custos = Param.Exibe_Custo_Item_Consulta == u"S"_s;
    for (QLabel* l : m_custos) {
        l->setVisible(custos);
    }
    // Columns 1 and 2 exclude each other: with Exibe_Desc_Complete set to S, the complementary
    // description replaces the plain one.
    grid->setColumnHidden(2, Param.Exibe_Desc_Complete != u"S"_s);
    grid->setColumnHidden(1, Param.Exibe_Desc_Complete == u"S"_s);
    // While DM_Cupom->FPrimeiraConsulta is true the grid opens empty; it is then set false, so
    // later shows rerun the saved search at once.
    if (!DM_Cupom->FPrimeiraConsulta) {
        act_IrExecute();
    } else {
        grid->setRowCount(0);
        dsItensDataChange();
    }
    DM_Cupom->FPrimeiraConsulta = false;
}

void TFConsulta::GravaEscolhas()
{
    GravaIni(SECAO, u"EMPRESA"_s, cbEmpresa->currentData().toString());
    GravaIni(SECAO, u"TAB_PRECO"_s, cbTabela->currentData().toString());
    GravaIni(SECAO, u"OPCAO_PESQUISA"_s, cbOpcao->currentText());
    GravaIni(SECAO, u"VALOR_PESQUISA"_s, edValor->text());
}

// reject, accept, Esc and the Alt+F4 shortcut all pass through done, so the choices are saved
// however the dialog ends.
void TFConsulta::done(int r)
{
    GravaEscolhas();
    QDialog::done(r);
}

void TFConsulta::act_IrExecute()
{
    ui::WaitCursor cursor;
    // Checks the four inputs in screen order, stops at the first missing one and puts focus there.
    if (cbEmpresa->currentText().isEmpty()) {
        kit::TMensagens::MSG_Atencao(u"Informe a Empresa!"_s);
        cbEmpresa->setFocus();
        return;
    }
    if (cbTabela->currentText().isEmpty()) {
        kit::TMensagens::MSG_Atencao(u"Informe a Tabela de Preços!"_s);
        cbTabela->setFocus();
        return;
    }
    if (cbOpcao->currentIndex() < 0) {
        kit::TMensagens::MSG_Atencao(u"Informe a Opção de Pesquisa!"_s);
        cbOpcao->setFocus();
        return;
    }
    if (edValor->text().isEmpty()) {
        kit::TMensagens::MSG_Atencao(u"Informe o valor de Pesquisa!"_s);
        edValor->setFocus();
        return;
    }
    try {
        // The shared ledger is closed and reopened at each search, before SaldosItem locates on it
        // for each row.
        DM_Cupom->Sdestq->close();
        DM_Cupom->Sdestq->open();
        db::Query q(DM_Cupom->conexao(TPathDirBDE::N_ESTOQUE), SqlConsultaItens(cbOpcao->currentIndex()));
        q.setParam(u"pPadrao"_s, PadraoPesquisa(edValor->text(), Sys.Codigo_Cliente));
        q.setParam(u"pTabela"_s, cbTabela->currentData().toString());
        q.open();
        // Blocks signals while rows are rebuilt, so currentCellChanged does not run the balance
        // queries for every inserted row; dsItensDataChange runs once at the end instead.
        const QSignalBlocker bloqueio(grid);
        grid->setRowCount(0);
        // Grid columns 0 to 7 follow this order, and other methods read cells by position: 0 code,
        // 2 complementary description, 4 group, 6 price.
        const QStringList colunas = {u"Cod_Item"_s, u"Descricao do Item"_s, u"Descricao Complementar"_s,
                                     u"Descricao da Familia"_s, u"Grupo"_s, u"Unidade Fiscal"_s,
                                     u"Preco Unitario"_s, u"Em Promocao"_s};
        // Must match the extras list in dsItensDataChange position by position, because only the
        // values are stored.
        const QStringList extras = {u"CBarras"_s, u"Localizacao"_s, u"Marca"_s, u"Fornecedor"_s,
                                    u"Unidade Embalagem"_s, u"Fator Conversao Embalagem"_s, u"Observacao"_s};
        for (q.first(); !q.eof(); q.next()) {
            const int linha = grid->rowCount();
            grid->insertRow(linha);
            for (int c = 0; c < colunas.size(); ++c) {
                db::Field& f = q.fieldByName(colunas.at(c));
                QString texto = f.asString();
                QTableWidgetItem* item = celula(texto);
                if (colunas.at(c) == u"Preco Unitario"_s) {
                    // The shown price has two decimals; a NULL price, as for an item with no row
                    // in the table, leaves the cell blank.
                    item->setText(f.isNull() ? QString() : text::formatFloat(u",0.00"_s, f.asFloat()));
                    // The stored price (four places) for the price by condition, not the text.
                    item->setData(Qt::UserRole, f.isNull() ? QVariant() : QVariant(f.asFloat()));
                }
                grid->setItem(linha, c, item);
            }
            QStringList resto;
            for (const QString& e : extras) {
                resto << q.fieldByName(e).asString();
            }
            auto* oculto = celula(QString());
            oculto->setData(Qt::UserRole, resto);
            // Column 8 has no text, only the extras list.
            grid->setItem(linha, 8, oculto);
        }
    } catch (const std::exception& e) {
        // A failing query reports the error and keeps any rows already inserted.
        kit::MostraExcecao(e);
    }
    if (grid->rowCount() > 0) {
        grid->setCurrentCell(0, 0);
        // Enter after a search takes the row found; in the value editor it would search again.
        grid->setFocus();
    }
    dsItensDataChange();
}

void TFConsulta::dsItensDataChange()
{
    const int linha = grid->currentRow();
    StatusBar->setPanelText(0, QString::number(linha + 1) + u" de "_s + QString::number(grid->rowCount()));
    for (QLabel* l : m_dados) {
        l->clear();
    }
    // No current row, or a row without a code, leaves the panel blank.
    if (linha < 0 || !grid->item(linha, 0) || grid->item(linha, 0)->text().isEmpty()) {
        return;
    }
    const QString item = grid->item(linha, 0)->text();
    // Sets every label with the given name; a name with no label is ignored.
    auto poe = [this](const QString& nome, const QString& texto) {
        for (QLabel* l : m_dados) {
            if (l->objectName() == u"lbl_"_s + nome) {
                l->setText(texto);
            }
        }
    };
    poe(u"Cod_Item"_s, item);
    poe(u"Descricao Complementar"_s, grid->item(linha, 2)->text());
    poe(u"Grupo"_s, grid->item(linha, 4)->text());
    const QStringList resto = grid->item(linha, 8)->data(Qt::UserRole).toStringList();
    const QStringList extras = {u"CBarras"_s, u"Localizacao"_s, u"Marca"_s, u"Fornecedor"_s,
                                u"Unidade Embalagem"_s, u"Fator Conversao Embalagem"_s, u"Observacao"_s};
    // Bounded by both lists, so a shorter stored list fills only the first labels.
    for (int i = 0; i < extras.size() && i < resto.size(); ++i) {
        poe(extras.at(i), resto.at(i));
    }
    try {
        // Runs the ledger lookup and, outside installation 7320, two SQL sums each time the
        // current row changes.
        const TSaldosConsulta s = SaldosItem(cbEmpresa->currentData().toString(), item);
        poe(u"Saldo Atual"_s, text::formatFloat(QString(), s.saldo));
        // Only the item's own month row: without it the three stay empty (the ledger may still
        // stand on another item's row).
        if (s.ficha) {
            poe(u"Data do Preco de Custo"_s,
                s.ultimaEntrada.isValid() ? text::formatDateTime(u"dd/mm/yyyy"_s, s.ultimaEntrada) : QString());
            poe(u"Ultimo Custo Atual"_s, text::formatFloat(u",0.00"_s, s.custoMedio));
            poe(u"Preco de Custo"_s, text::formatFloat(u",0.00"_s, s.ultimoCusto));
        }
        if (s.calculados) {
            // Negative values take a leading minus: saldo 5 and pedido 8 give S - P of -3.00, and
            // with compras of 10, S - P + C gives 7.00.
            const QString f = u",0.00;-,0.00"_s;
            poe(u"Pedido"_s, text::formatFloat(f, s.pedido));
            poe(u"Compras"_s, text::formatFloat(f, s.compras));
            poe(u"S-P"_s, text::formatFloat(f, s.saldo - s.pedido));
            poe(u"S-P+C"_s, text::formatFloat(f, s.saldo - s.pedido + s.compras));
        }
    } catch (const std::exception& e) {
        kit::MostraExcecao(e);
    }
}

void TFConsulta::Seleciona()
{
    // Takes column 0, the item code, and accepts; ConsultaProdutos reads Item_Selecionado
    // afterwards.
    const int linha = grid->currentRow();
    if (linha < 0 || !grid->item(linha, 0)) {
        return;
    }
    Item_Selecionado = grid->item(linha, 0)->text();
    accept();
}

void TFConsulta::act_PrecoCondPagtoExecute()
{
    const int linha = grid->currentRow();
    if (linha < 0) {
        return;
    }
    // Uses the unformatted price from UserRole; an empty price cell gives 0, so every condition
    // then shows 0.00.
    const double preco = grid->item(linha, 6) ? grid->item(linha, 6)->data(Qt::UserRole).toDouble() : 0.0;
    const QString tabela = cbTabela->currentData().toString();
    kit::MostraFormModal([&] {
        auto* f = new TfrmPrecoCondPagto;
        // CodigodaTabela must be set before setPrItem, which binds it into its query.
        f->CodigodaTabela = tabela;
        f->setPrItem(preco);
        return static_cast<QDialog*>(f);
    });
}

void TFConsulta::act_ComprasExecute()
{
    const int linha = grid->currentRow();
    if (linha < 0) {
        return;
    }
    const QString item = grid->item(linha, 0)->text();
    kit::MostraFormModal([&] {
        auto* f = new TfrmCompras;
        f->FCodigoDoItem = item;
        return static_cast<QDialog*>(f);
    });
}

// The function keys work from any child that passes the key up: F2 searches, F1 and F3 go to the
// value field, F6 and F7 open the popups.
void TFConsulta::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F2:
        act_IrExecute();
        return;
    case Qt::Key_F1:
    case Qt::Key_F3:
        edValor->setFocus();
        return;
    case Qt::Key_F6:
        act_PrecoCondPagtoExecute();
        return;
    case Qt::Key_F7:
        act_ComprasExecute();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter searches from the value field, moves on from the company combo and picks the
        // current row anywhere else.
        if (focusWidget() == edValor) {
            act_IrExecute();
        } else if (focusWidget() == cbEmpresa) {
            focusNextChild();
        } else {
            Seleciona();
        }
        return;
    case Qt::Key_Escape:
        // In the company combo Esc goes back one control, as Enter goes on.
        if (focusWidget() == cbEmpresa) {
            focusPreviousChild();
            return;
        }
        // Outside the company combo, Esc closes the dialog through reject, so the choices are
        // still saved in done.
        reject();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

QString ConsultaProdutos(const QString& tabelaPreco)
{
    // With FConsulta set, the same dialog is reused, so its grid and choices carry over between
    // calls; a cancel returns empty.
    if (FConsulta) {
        FConsulta->TabPrecoSel = tabelaPreco;
        FConsulta->Item_Selecionado.clear();
        return ui::ModalRunner::exec(*FConsulta) == QDialog::Accepted ? FConsulta->Item_Selecionado : QString();
    }
    QString item;
    kit::MostraFormModal([&] {
        auto* f = new TFConsulta;
        f->TabPrecoSel = tabelaPreco;
        // Copies the code into item only on accept, so a cancelled dialog returns the empty
        // string.
        QObject::connect(f, &QDialog::accepted, f, [f, &item] { item = f->Item_Selecionado; });
        return static_cast<QDialog*>(f);
    });
    return item;
}

TfrmPrecoCondPagto::TfrmPrecoCondPagto(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TfrmPrecoCondPagto>())
{
    m_ui->setupUi(this);
    grid = m_ui->grid;
    kit::ListaSomenteLeitura(grid);
    connect(m_ui->btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmPrecoCondPagto::~TfrmPrecoCondPagto() = default;

// Fills one row per payment condition with Utiliza_Quintor set to S that has a rate in the chosen
// table, with the price raised by that rate through PrecoCondicao.
void TfrmPrecoCondPagto::setPrItem(double preco)
{
    grid->setRowCount(0);
    db::Query q(DM_Cupom->conexao(TPathDirBDE::N_VENDAS),
                u"select CondPgto.\"Descricao CondPagto\", TbPrCpg.\"Taxa Financeira\" "
                u"from \":N_VENDAS:CondPgto\" CondPgto join \":N_VENDAS:TbPrCpg\" TbPrCpg "
                u"on (TbPrCpg.\"Condicao de Pagamento\" = CondPgto.\"Condicao de Pagamento\") "
                u"where (CondPgto.\"Utiliza_Quintor\" = 'S') and (TbPrCpg.\"Codigo da Tabela\" = :PCodigodaTabela)"_s);
    q.setParam(u"PCodigodaTabela"_s, CodigodaTabela);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        const int linha = grid->rowCount();
        grid->insertRow(linha);
        grid->setItem(linha, 0, celula(q.fieldByName(u"Descricao CondPagto"_s).asString()));
        grid->setItem(linha, 1, celula(text::formatFloat(u",0.00"_s, PrecoCondicao(preco, q.fieldByName(u"Taxa Financeira"_s).asFloat()))));
    }
}

TfrmCompras::TfrmCompras(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::TfrmCompras>())
{
    m_ui->setupUi(this);
    grid = m_ui->grid;
    kit::ListaSomenteLeitura(grid);
    connect(m_ui->btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmCompras::~TfrmCompras() = default;

void TfrmCompras::showEvent(QShowEvent* event)
{
    // The query runs on every show, after the caller has set FCodigoDoItem.
    QDialog::showEvent(event);
    grid->setRowCount(0);
    db::Query q(DM_Cupom->conexao(TPathDirBDE::N_COMPRAS),
                u"select OCI.\"Numero da OC\", OCI.\"Codigo do Item\", OCI.\"Quantidade\", OCI.\"Quantidade Entregue\", "
                u"OCC.\"Situacao da OC\", OCC.\"Data de Entrega\" "
                u"from \":N_COMPRAS:OCI\" OCI join \":N_COMPRAS:OCC\" OCC on (OCC.\"Numero da OC\" = OCI.\"Numero da OC\") "
                u"where (OCC.\"Situacao da OC\" = 'ABERTO') and (OCI.\"Codigo do Item\" = :PCodigoDoItem)"_s);
    q.setParam(u"PCodigoDoItem"_s, FCodigoDoItem);
    q.open();
    int seq = 0;
    for (q.first(); !q.eof(); q.next()) {
        // Pending is ordered minus delivered: 10 ordered with 10 delivered is skipped, and 10 with
        // 3 delivered shows 7.00. The sequence numbers count only the rows shown.
        const double pendente = q.fieldByName(u"Quantidade"_s).asFloat() - q.fieldByName(u"Quantidade Entregue"_s).asFloat();
        if (pendente <= 0) {
            continue;
        }
        const int linha = grid->rowCount();
        grid->insertRow(linha);
        grid->setItem(linha, 0, celula(QString::number(++seq)));
        grid->setItem(linha, 1, celula(text::formatDateTime(u"dd/mm/yyyy"_s, q.fieldByName(u"Data de Entrega"_s).asDate())));
        grid->setItem(linha, 2, celula(q.fieldByName(u"Numero da OC"_s).asString()));
        grid->setItem(linha, 3, celula(text::formatFloat(u",0.00"_s, pendente)));
    }
}

} // namespace sarvel
