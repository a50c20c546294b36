#include "sarvel/sale/TFConsultaVenda.h"

#include "ui_TFConsultaVenda.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "kit/RotinasComuns.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Clock.h"
#include "platform/text/Format.h"
#include "platform/ui/StatusPanelBar.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>

#include <iterator>

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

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
    r.sql = u"Select FaturaC.\"Codigo da Empresa\", FaturaC.\"Numero da OF\", FaturaC.\"Nome Fantasia Represent\", "
            u"FaturaC.\"Razao Social\", FaturaC.\"Descricao da Destinacao\", FaturaC.\"Data de Saida\", "
            u"FaturaC.\"Hora de Saida\", FaturaC.\"Numero Nota Gerada\", FaturaC.\"Placa do Veiculo\", "
            u"FaturaC.\"Valor Nota Fiscal\", FaturaC.\"Valor TC\", FaturaC.\"Valor DebitoCredito\" "
            u"from \":N_Vendas:FaturaC\" FaturaC where (FaturaC.\"Codigo da Empresa\" = :pEmpresa) and "
            u"((FaturaC.\"Sistema Gerador\" = 'BA') Or (FaturaC.\"Origem do Pedido\" = 'BALCAO') AND "
            u"(FaturaC.\"Sistema Gerador\" <> 'C')) and "
            u"(FaturaC.\"Data de Emissao\" between :pInicial and :pFinal) "_s;
    r.parametros = {{u"pEmpresa"_s, Sys.Cod_Empresa}, {u"pInicial"_s, inicial}, {u"pFinal"_s, final}};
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
    QDate inicial = QDate::fromString(LeIni(SECAO, u"DTINI"_s, QString()), FORMATO);
    QDate final = QDate::fromString(LeIni(SECAO, u"DTFIM"_s, QString()), FORMATO);
    return {inicial.isValid() ? inicial : hoje(), final.isValid() ? final : finalAtual};
}

TFConsultaVenda::TFConsultaVenda(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TFConsultaVenda>())
{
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
    const QString c = Sys.Codigo_Cliente;
    tvConsVendas->setColumnHidden(4, !(c == u"7304"_s || c == u"7308"_s || c == u"7342"_s || c == u"7340"_s));
    // Every column fits in the window: the client's name takes the width the others leave.
    const int larguras[] = {45, 60, 110, 0, 80, 120, 80, 50, 60, 90, 130};
    for (int c = 0; c < int(std::size(larguras)); ++c) {
        tvConsVendas->setColumnWidth(c, larguras[c]);
    }
    tvConsVendas->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);

    connect(m_ui->btIr, &QPushButton::clicked, this, &TFConsultaVenda::act_IrExecute);
    connect(btOk, &QPushButton::clicked, this, &TFConsultaVenda::act_OkExecute);
    connect(m_ui->btFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(tvConsVendas, &QTableWidget::currentCellChanged, this, &TFConsultaVenda::mostraPosicao);
    connect(tvConsVendas, &QTableWidget::cellDoubleClicked, this, &TFConsultaVenda::gridDblClick);
}

TFConsultaVenda::~TFConsultaVenda() = default;

void TFConsultaVenda::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const auto [inicial, final] = PeriodoConsultaVenda(edDataFinal->date());
    edDataInicial->setDate(inicial);
    edDataFinal->setDate(final);
    tvConsVendas->setColumnHidden(9, Sys.Codigo_Cliente == u"7320"_s);
    tvConsVendas->setColumnHidden(10, Sys.Codigo_Cliente == u"7320"_s);
    act_IrExecute();
    tvConsVendas->setFocus();
}

void TFConsultaVenda::done(int r)
{
    GravaIni(SECAO, u"DTINI"_s, edDataInicial->date().toString(FORMATO));
    GravaIni(SECAO, u"DTFIM"_s, edDataFinal->date().toString(FORMATO));
    QDialog::done(r);
}

void TFConsultaVenda::act_IrExecute()
{
    tvConsVendas->setRowCount(0);
    try {
        const TConsultaVendaSql consulta = SqlConsultaVenda(edDataInicial->date(), edDataFinal->date());
        db::Query q(DM_Cupom->conexao(TPathDirBDE::N_VENDAS), consulta.sql);
        for (auto it = consulta.parametros.cbegin(); it != consulta.parametros.cend(); ++it) {
            q.setParam(it.key(), it.value());
        }
        q.open();
        const QStringList colunas = {u"Codigo da Empresa"_s, u"Numero da OF"_s, u"Nome Fantasia Represent"_s,
                                     u"Razao Social"_s, u"Placa do Veiculo"_s, u"Descricao da Destinacao"_s,
                                     u"Data de Saida"_s, u"Hora de Saida"_s, u"Numero Nota Gerada"_s,
                                     u"Valor Nota Fiscal"_s, u"Valor DebitoCredito"_s};
        const QSignalBlocker bloqueio(tvConsVendas);
        for (q.first(); !q.eof(); q.next()) {
            const int linha = tvConsVendas->rowCount();
            tvConsVendas->insertRow(linha);
            double valor = q.fieldByName(u"Valor Nota Fiscal"_s).asFloat();
            const double debitoCredito = q.fieldByName(u"Valor DebitoCredito"_s).asFloat();
            // Display only: the sale's own "Valor Nota Fiscal" stays as stored.
            if (Sys.Codigo_Cliente == u"7344"_s && q.fieldByName(u"Descricao da Destinacao"_s).asString().contains(u"TROCA"_s)) {
                valor = debitoCredito >= 0 ? 0 : -debitoCredito;
            }
            for (int c = 0; c < colunas.size(); ++c) {
                db::Field& f = q.fieldByName(colunas.at(c));
                QString texto = f.asString().toUpper();
                if (colunas.at(c) == u"Data de Saida"_s) {
                    texto = text::formatDateTime(u"dd/mm/yyyy"_s, f.asDate());
                } else if (c == 9) {
                    texto = text::formatFloat(u",0.00;-,0.00"_s, valor);
                } else if (c == 10) {
                    texto = text::formatFloat(u",0.00;-,0.00"_s, debitoCredito);
                }
                auto* celula = new QTableWidgetItem(texto);
                celula->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
                tvConsVendas->setItem(linha, c, celula);
            }
        }
    } catch (const std::exception& e) {
        kit::MostraExcecao(e);
    }
    if (tvConsVendas->rowCount() > 0) {
        tvConsVendas->setCurrentCell(0, 1);
        // Enter after a search takes the sale found, wherever the search was started from.
        tvConsVendas->setFocus();
    }
    btOk->setEnabled(tvConsVendas->rowCount() > 0);
    mostraPosicao();
}

void TFConsultaVenda::mostraPosicao()
{
    StatusBar->setPanelText(0, u"Registro "_s + QString::number(tvConsVendas->currentRow() + 1) + u" de "_s
                                   + QString::number(tvConsVendas->rowCount()));
}

void TFConsultaVenda::act_OkExecute()
{
    const int linha = tvConsVendas->currentRow();
    if (linha < 0 || !btOk->isEnabled()) {
        return;
    }
    FNumOf = tvConsVendas->item(linha, 1)->text();
    FNumNotaGerada = tvConsVendas->item(linha, 8)->text();
    accept();
}

void TFConsultaVenda::gridDblClick()
{
    // An empty list has nothing to take.
    if (tvConsVendas->rowCount() == 0) {
        return;
    }
    act_OkExecute();
}

void TFConsultaVenda::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (event->key() == Qt::Key_F2) {
        act_IrExecute();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && focusWidget() == tvConsVendas) {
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
