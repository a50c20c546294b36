/*
 * Builds and runs the counter-sales query and lists its result in a grid backed by an in-memory
 * table. The free functions SqlConsultaVenda and PeriodoConsultaVenda read the session and
 * parameters; the dialog calls them on each showing and search. act_IrExecute copies each query
 * row into qryConstultaVendas, whose after-scroll event keeps the status line's position current.
 * act_OkExecute copies the current row's sale and note numbers and accepts. The period is stored
 * on every close through done.
 */
#include "sarvel/sale/TFConsultaVenda.h"

#include "ui_TFConsultaVenda.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "kit/RotinasComuns.h"
#include "kit/uResorceStringsPortugues.h"

#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/os/Clock.h"
#include "platform/text/Format.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/StatusPanelBar.h"

#include <QAction>
#include <QDateEdit>
#include <QHeaderView>
#include <QScreen>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QValidator>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

// Settings section and date format shared by the read in PeriodoConsultaVenda and the write in
// done.
const QString SECAO = u"CONSULTA_VENDA"_s;
const QString FORMATO = u"dd/MM/yyyy"_s;

QDate hoje()
{
    return os::Clock::now().date();
}

} // namespace

TConsultaVendaSql SqlConsultaVenda(const QDate& inicial, const QDate& final)
{
    TConsultaVendaSql r;
    // SQL AND binds tighter than Or. A row with "Sistema Gerador" 'BA' is kept whatever its
    // origin, while a 'BALCAO' row is kept only when its generator is not 'C'.
    r.sql = u"Select FaturaC.\"Codigo da Empresa\", FaturaC.\"Numero da OF\", FaturaC.\"Nome Fantasia Represent\", "
            u"FaturaC.\"Razao Social\", FaturaC.\"Descricao da Destinacao\", FaturaC.\"Data de Saida\", "
            u"FaturaC.\"Hora de Saida\", FaturaC.\"Numero Nota Gerada\", FaturaC.\"Placa do Veiculo\", "
            u"FaturaC.\"Valor Nota Fiscal\", FaturaC.\"Valor TC\", FaturaC.\"Valor DebitoCredito\" "
            u"from \":N_Vendas:FaturaC\" FaturaC where (FaturaC.\"Codigo da Empresa\" = :pEmpresa) and "
            u"((FaturaC.\"Sistema Gerador\" = 'BA') Or (FaturaC.\"Origem do Pedido\" = 'BALCAO') AND "
            u"(FaturaC.\"Sistema Gerador\" <> 'C')) and "
            u"(FaturaC.\"Data de Emissao\" between :pInicial and :pFinal) "_s;
    r.parametros = {{u"pEmpresa"_s, Sys.Cod_Empresa}, {u"pInicial"_s, inicial}, {u"pFinal"_s, final}};
    // Only the first character of the user level is compared, so any level starting with "E" or
    // "S" sees every sale.
    const QString nivel = Sys.Nivel_Usuario.left(1);
    if (Param.Exibe_Todas_Vendas != u"S"_s && nivel != u"E"_s && nivel != u"S"_s) {
        if (Sys.Codigo_Cliente == u"7329"_s) {
            r.sql += u" and (FaturaC.\"Codigo do Representante\" = :pRepresentante)"_s;
            r.parametros.insert(u"pRepresentante"_s, Sys.Codigo_Representante);
        } else {
            r.sql += u" and ((FaturaC.\"Numero Nota Gerada\" is null) Or (FaturaC.\"Numero Nota Gerada\" = ''))"_s;
        }
    }
    return r;
}

std::pair<QDate, QDate> PeriodoConsultaVenda(const QDate& finalAtual)
{
    if (Param.Mantem_Ultima_Consulta != u"S"_s) {
        return {hoje(), hoje()};
    }
    // A missing or unparseable entry gives an invalid date, which falls back below: the start to
    // today and the end to finalAtual.
    QDate inicial = QDate::fromString(LeIni(SECAO, u"DTINI"_s, QString()), FORMATO);
    QDate final = QDate::fromString(LeIni(SECAO, u"DTFIM"_s, QString()), FORMATO);
    return {inicial.isValid() ? inicial : hoje(), final.isValid() ? final : finalAtual};
}

namespace {

// The grid's columns, in order: field, caption, width.
struct ColunaVenda
{
    const char* campo;
    const char* titulo;
    // A width of 0 leaves the column at the grid's own width; "Razao Social" is stretched later
    // instead.
    int largura;
};
const ColunaVenda COLUNAS[] = {
    {"Codigo da Empresa", "Emp.", 45},
    {"Numero da OF", "Nº OF", 60},
    {"Nome Fantasia Represent", "Vendedor", 110},
    {"Razao Social", "Cliente", 0},
    {"Placa do Veiculo", "Placa", 80},
    {"Descricao da Destinacao", "Destinação", 120},
    {"Data de Saida", "Data", 80},
    {"Hora de Saida", "Hora", 50},
    {"Numero Nota Gerada", "Nº NF", 60},
    {"Valor Nota Fiscal", "Valor", 90},
    {"Valor DebitoCredito", "Valor DebitoCredito", 130},
};
const QString FORMATO_VALOR = u",0.00;-,0.00"_s;

// A filter cell that turns what is typed into upper case as it is typed.
class FiltroMaiusculo : public QValidator
{
public:
    using QValidator::QValidator;
    // Every input is accepted after upper-casing, so the validator never blocks a keystroke; it
    // only changes the case.
    State validate(QString& texto, int&) const override
    {
        texto = texto.toUpper();
        return Acceptable;
    }
};

} // namespace

TFConsultaVenda::TFConsultaVenda(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TFConsultaVenda>())
{
    // The grid pack's own texts (filter row, footer) in Portuguese.
    kit::TraduzDevExpress();
    m_ui->setupUi(this);
    edDataInicial = m_ui->edDataInicial;
    edDataFinal = m_ui->edDataFinal;
    tvConsVendas = m_ui->tvConsVendas;
    btOk = m_ui->btOk;
    StatusBar = m_ui->StatusBar;
    StatusBar->addPanel();
    for (QDateEdit* d : {edDataInicial, edDataFinal}) {
        d->setDate(hoje());
    }

    // m_resultado owns the table; the raw pointer stays for the grid and the other methods.
    qryConstultaVendas = new db::MemTable(u"qryConstultaVendas"_s);
    m_resultado.reset(qryConstultaVendas);
    for (const ColunaVenda& c : COLUNAS) {
        const QString campo = QString::fromUtf8(c.campo);
        // Every column is a 40-character string except the sale date, which is a date, and the
        // columns starting with "Valor", which are currency. "Hora de Saida" stays text.
        db::FieldType tipo = db::FieldType::String;
        int tamanho = 40;
        if (campo == u"Data de Saida"_s) {
            tipo = db::FieldType::Date;
            tamanho = 0;
        } else if (campo.startsWith(u"Valor"_s)) {
            tipo = db::FieldType::Currency;
            tamanho = 0;
        }
        qryConstultaVendas->addField(campo, tipo, tamanho);
    }
    // The data set is created once every field has been added; the display formats below are set
    // on the fields it then holds.
    qryConstultaVendas->createDataSet();
    for (const ColunaVenda& c : COLUNAS) {
        const QString campo = QString::fromUtf8(c.campo);
        if (campo.startsWith(u"Valor"_s)) {
            qryConstultaVendas->fieldByName(campo).setDisplayFormat(FORMATO_VALOR);
        }
    }
    tvConsVendas->setDataSet(qryConstultaVendas);
    tvConsVendas->setNavigatorVisible(false);
    for (const ColunaVenda& c : COLUNAS) {
        const QString campo = QString::fromUtf8(c.campo);
        tvConsVendas->setColumnCaption(campo, QString::fromUtf8(c.titulo));
        if (c.largura > 0) {
            tvConsVendas->setColumnWidth(campo, c.largura);
        }
        if (campo.startsWith(u"Valor"_s)) {
            tvConsVendas->setColumnAlignment(campo, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    const QString c = Sys.Codigo_Cliente;
    // The plate column is shown only at the four listed installations.
    tvConsVendas->setColumnHidden(u"Placa do Veiculo"_s,
                                  !(c == u"7304"_s || c == u"7308"_s || c == u"7342"_s || c == u"7340"_s));
    // Every column fits in the window: the client's name takes the width the others leave.
    tvConsVendas->view()->horizontalHeader()->setSectionResizeMode(tvConsVendas->columnOf(u"Razao Social"_s),
                                                                   QHeaderView::Stretch);
    // The window widens (within the screen) so that the client's name keeps a readable width
    // beside the other columns, the plate's among them when it is shown.
    int fixas = 0;
    for (const ColunaVenda& col : COLUNAS) {
        const int coluna = tvConsVendas->columnOf(QString::fromUtf8(col.campo));
        if (col.largura > 0 && coluna >= 0 && !tvConsVendas->view()->isColumnHidden(coluna)) {
            fixas += tvConsVendas->view()->columnWidth(coluna);
        }
    }
    // For example, visible fixed widths summing to 700 give 1080. A 900-wide window then becomes
    // 1000 wide on a 1000-wide screen, and 1080 wide on a 1920-wide one.
    const int desejada = fixas + 300 + 80;
    if (width() < desejada) {
        const QScreen* tela = screen();
        // Without a screen, the full desired width is used. std::max keeps the window from ever
        // getting narrower.
        const int disponivel = tela != nullptr ? tela->availableGeometry().width() : desejada;
        resize(std::max(width(), std::min(desejada, disponivel)), height());
    }
    tvConsVendas->setFilterRowVisible(true);
    // The list shows its texts in upper case: the filter row reads what is typed the same way.
    for (QLineEdit* filtro : tvConsVendas->findChildren<QLineEdit*>()) {
        filtro->setValidator(new FiltroMaiusculo(filtro));
    }
    tvConsVendas->setFooterSummary(u"Razao Social"_s, ui::DBGrid::Summary::Count);
    tvConsVendas->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* menuOk = new QAction(u"&Ok (Alt+O)"_s, tvConsVendas->view());
    menuOk->setObjectName(u"act_Ok"_s);
    tvConsVendas->view()->addAction(menuOk);
    connect(menuOk, &QAction::triggered, this, &TFConsultaVenda::act_OkExecute);
    // The handler's id is kept so the destructor can remove it.
    m_posicao = qryConstultaVendas->afterScroll.add([this](db::DataSet&) { mostraPosicao(); });

    connect(m_ui->btIr, &QPushButton::clicked, this, &TFConsultaVenda::act_IrExecute);
    connect(btOk, &QPushButton::clicked, this, &TFConsultaVenda::act_OkExecute);
    connect(m_ui->btFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(tvConsVendas->view(), &QAbstractItemView::doubleClicked, this, &TFConsultaVenda::gridDblClick);
    // "Fechar (Alt+F4)": also where no window manager closes the window on Alt+F4.
    auto* fechar = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(fechar, &QShortcut::activated, this, &QDialog::reject);
}

TFConsultaVenda::~TFConsultaVenda()
{
    // Members are destroyed before the QDialog base deletes the grid widget, so m_resultado frees
    // the table while the grid still exists. Detaching the table and removing the handler first
    // keeps the grid off the freed table.
    tvConsVendas->setDataSet(nullptr);
    qryConstultaVendas->afterScroll.remove(m_posicao);
}

int TFConsultaVenda::linhas() const
{
    // A closed table counts as zero rows, which keeps the OK button, the menu and the position
    // line off before the first search.
    return qryConstultaVendas->isActive() ? int(qryConstultaVendas->recordCount()) : 0;
}

void TFConsultaVenda::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The end date currently in the editor is the fallback: today from the constructor on first
    // showing, or whatever it held later.
    const auto [inicial, final] = PeriodoConsultaVenda(edDataFinal->date());
    edDataInicial->setDate(inicial);
    edDataFinal->setDate(final);
    // At installation 7320 both value columns are hidden; at 7331 the value column gets no footer
    // sum.
    const bool valores = Sys.Codigo_Cliente != u"7320"_s;
    tvConsVendas->setColumnHidden(u"Valor Nota Fiscal"_s, !valores);
    tvConsVendas->setColumnHidden(u"Valor DebitoCredito"_s, !valores);
    tvConsVendas->setFooterSummary(u"Valor Nota Fiscal"_s,
                                   Sys.Codigo_Cliente == u"7331"_s ? ui::DBGrid::Summary::None : ui::DBGrid::Summary::Sum,
                                   FORMATO_VALOR);
    act_IrExecute();
    tvConsVendas->view()->setFocus();
}

void TFConsultaVenda::done(int r)
{
    // Every close goes through done, accept and reject alike. The dates are therefore stored even
    // when Mantem_Ultima_Consulta is not "S", and then they are not read back.
    GravaIni(SECAO, u"DTINI"_s, edDataInicial->date().toString(FORMATO));
    GravaIni(SECAO, u"DTFIM"_s, edDataFinal->date().toString(FORMATO));
    QDialog::done(r);
}

void TFConsultaVenda::act_IrExecute()
{
    // The table is emptied before the query, so a failing query never leaves the previous result
    // listed.
    qryConstultaVendas->emptyDataSet();
    try {
        const TConsultaVendaSql consulta = SqlConsultaVenda(edDataInicial->date(), edDataFinal->date());
        // The statement runs on the N_VENDAS connection, and every parameter from SqlConsultaVenda
        // is bound by name.
        db::Query q(DM_Cupom->conexao(TPathDirBDE::N_VENDAS), consulta.sql);
        for (auto it = consulta.parametros.cbegin(); it != consulta.parametros.cend(); ++it) {
            q.setParam(it.key(), it.value());
        }
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            qryConstultaVendas->append();
            for (const ColunaVenda& c : COLUNAS) {
                const QString campo = QString::fromUtf8(c.campo);
                db::Field& origem = q.fieldByName(campo);
                db::Field& destino = qryConstultaVendas->fieldByName(campo);
                if (origem.isNull()) {
                    continue;
                }
                if (campo == u"Data de Saida"_s) {
                    destino.setValue(origem.asDate());
                } else if (campo.startsWith(u"Valor"_s)) {
                    destino.setAsFloat(origem.asFloat());
                } else {
                    // Texts are stored upper-cased, matching the upper-case filter row.
                    destino.setAsString(origem.asString().toUpper());
                }
            }
            // Display only: the sale's own "Valor Nota Fiscal" stays as stored.
            if (Sys.Codigo_Cliente == u"7344"_s && q.fieldByName(u"Descricao da Destinacao"_s).asString().contains(u"TROCA"_s)) {
                const double debitoCredito = q.fieldByName(u"Valor DebitoCredito"_s).asFloat();
                // For example, a DebitoCredito of -150.00 shows 150.00, and one of 20.00 shows 0.
                qryConstultaVendas->fieldByName(u"Valor Nota Fiscal"_s).setAsFloat(debitoCredito >= 0 ? 0 : -debitoCredito);
            }
            qryConstultaVendas->post();
        }
    } catch (const std::exception& e) {
        // The error is shown and the method goes on, so the position, footer and buttons still
        // reflect what the table holds.
        kit::MostraExcecao(e);
    }
    qryConstultaVendas->first();
    tvConsVendas->refreshFooter();
    if (linhas() > 0) {
        // Enter after a search takes the sale found, wherever the search was started from.
        tvConsVendas->view()->setFocus();
    }
    // OK and the pop-up action are enabled only when at least one row is listed. The action is
    // found by the object name given in the constructor.
    btOk->setEnabled(linhas() > 0);
    if (auto* menuOk = tvConsVendas->view()->findChild<QAction*>(u"act_Ok"_s)) {
        menuOk->setEnabled(btOk->isEnabled());
    }
    mostraPosicao();
}

void TFConsultaVenda::mostraPosicao()
{
    // With no rows the line reads "Registro 0 de 0"; otherwise recNo gives the current row, as in
    // "Registro 3 de 10".
    const int atual = linhas() > 0 ? qryConstultaVendas->recNo() : 0;
    StatusBar->setPanelText(0, u"Registro "_s + QString::number(atual) + u" de "_s + QString::number(linhas()));
}

void TFConsultaVenda::act_OkExecute()
{
    // Alt+O and Enter reach here even when the button is disabled, so both guards are checked
    // again.
    if (!btOk->isEnabled() || linhas() == 0) {
        return;
    }
    FNumOf = qryConstultaVendas->fieldByName(u"Numero da OF"_s).asString();
    FNumNotaGerada = qryConstultaVendas->fieldByName(u"Numero Nota Gerada"_s).asString();
    accept();
}

void TFConsultaVenda::gridDblClick()
{
    // An empty list has nothing to take.
    if (linhas() == 0) {
        return;
    }
    act_OkExecute();
}

void TFConsultaVenda::keyPressEvent(QKeyEvent* event)
{
    // Esc closes without a choice, and F2 runs the search again.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (event->key() == Qt::Key_F2) {
        act_IrExecute();
        return;
    }
    // Enter takes the sale only while the grid has the focus; elsewhere it goes on to
    // QDialog::keyPressEvent.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && tvConsVendas->view()->hasFocus()) {
        act_OkExecute();
        return;
    }
    if (event->key() == Qt::Key_O && event->modifiers() == Qt::AltModifier) {
        act_OkExecute();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace sarvel
