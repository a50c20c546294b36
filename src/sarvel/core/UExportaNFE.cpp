#include "sarvel/core/UExportaNFE.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "kit/RotinasComuns.h"
#include "kit/UMensagensTolm.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Clock.h"
#include "platform/os/Paths.h"
#include "platform/text/Format.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/StatusPanelBar.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

const QString SECAO = u"EXPNFE"_s;
const QString FORMATO = u"dd/MM/yyyy"_s;

QDate hoje()
{
    return os::Clock::now().date();
}

} // namespace

QString PastaModelosNFe()
{
    const QChar letra = LetraDrive.isEmpty() ? QChar(u'X') : LetraDrive.at(0);
    return os::driveRoot(letra) + u"/Sistemas/VENDAS"_s;
}

QList<kit::TabelaNFe> TabelasNFeVenda()
{
    return {
        {u"OF_NFEC"_s, u"C"_s, true, u"FaturaC"_s},
        {u"OF_NFEH"_s, u"H"_s, false, u"FaturaCC"_s},
        {u"OF_NFEI"_s, u"I"_s, true, u"FaturaI"_s},
        {u"OF_NFEV"_s, u"V"_s, false, u"FaturaV"_s},
        {u"OF_NFED"_s, u"D"_s, false, u"Destinat"_s},
    };
}

QStringList ExportaNFEVenda(const QString& numeroOf, const QString& notaGerada, const QString& diretorio)
{
    QString pasta = diretorio;
    if (!pasta.isEmpty() && !QFileInfo(pasta).isDir()) {
        throw kit::ErroExportacaoNFe(u"Diretório Inválido !"_s);
    }
    if (pasta.isEmpty()) {
        pasta = os::programFolder();
    }
    if (!kit::NomeSimplesNFe(Sys.Cod_Empresa) || !kit::NomeSimplesNFe(notaGerada)) {
        throw kit::ErroExportacaoNFe(u"Nº NF \"%1\" da empresa \"%2\" não serve para nome de arquivo !"_s
                                         .arg(notaGerada, Sys.Cod_Empresa));
    }
    kit::ExportacaoNFe exportacao(PastaModelosNFe(), TabelasNFeVenda());
    exportacao.VerificaModelos();
    exportacao.CriaCopias();

    db::Connection& vendas = DM_Cupom->conexao(TPathDirBDE::N_VENDAS);
    db::Query cabecalho(vendas, u"select * from \":N_VENDAS:FaturaC\" where \"Codigo da Empresa\" = :pEmpresa "
                                u"and \"Numero da OF\" = :pOf"_s);
    cabecalho.setParam(u"pEmpresa"_s, Sys.Cod_Empresa);
    cabecalho.setParam(u"pOf"_s, numeroOf);
    cabecalho.open();
    if (cabecalho.isEmpty()) {
        throw kit::ErroExportacaoNFe(u"Sem registros para exportar da FaturaC!"_s);
    }
    const QString cliente = cabecalho.fieldByName(u"Codigo"_s).asString();
    exportacao.Grava(0, cabecalho, false);

    const QStringList detalhes = {
        u"select * from \":N_VENDAS:FaturaCC\" where \"Numero da OF\" = :pOf"_s,
        u"select * from \":N_VENDAS:FaturaI\" where \"Numero da OF\" = :pOf order by \"Item da OF\""_s,
        u"select * from \":N_VENDAS:FaturaV\" where \"Numero da OF\" = :pOf order by \"Sequencia\""_s,
    };
    for (int i = 0; i < detalhes.size(); ++i) {
        db::Query q(vendas, detalhes.at(i));
        q.setParam(u"pOf"_s, numeroOf);
        q.open();
        exportacao.Grava(i + 1, q, false);
    }
    db::Query destinat(DM_Cupom->conexao(TPathDirBDE::N_CADASTRO),
                       u"select * from \":N_CADASTRO:Destinat\" where \"Codigo\" = :pCodigo"_s);
    destinat.setParam(u"pCodigo"_s, cliente);
    destinat.open();
    exportacao.Grava(4, destinat, false);

    exportacao.Entrega(pasta, Sys.Cod_Empresa + u"_"_s + notaGerada, false);
    return exportacao.RemoveCopias();
}

QList<VendaNFe> VendasParaNFe(const QDate& inicial, const QDate& final)
{
    db::Query q(DM_Cupom->conexao(TPathDirBDE::N_VENDAS),
                u"select \"Codigo da Empresa\", \"Numero da OF\", \"Nome Fantasia Represent\", \"Razao Social\", "
                u"\"Descricao da Destinacao\", \"Data de Saida\", \"Hora de Saida\", \"Numero Nota Gerada\", "
                u"\"Valor Nota Fiscal\" from \":N_VENDAS:FaturaC\" where \"Codigo da Empresa\" = :pEmpresa "
                u"and \"Data de Emissao\" between :pInicial and :pFinal and \"Numero Nota Gerada\" <> '' "
                u"order by \"Numero da OF\""_s);
    q.setParam(u"pEmpresa"_s, Sys.Cod_Empresa);
    q.setParam(u"pInicial"_s, inicial);
    q.setParam(u"pFinal"_s, final);
    q.open();
    QList<VendaNFe> vendas;
    for (q.first(); !q.eof(); q.next()) {
        VendaNFe v;
        v.empresa = q.fieldByName(u"Codigo da Empresa"_s).asString();
        v.numeroOf = q.fieldByName(u"Numero da OF"_s).asString();
        v.vendedor = q.fieldByName(u"Nome Fantasia Represent"_s).asString();
        v.cliente = q.fieldByName(u"Razao Social"_s).asString();
        v.destinacao = q.fieldByName(u"Descricao da Destinacao"_s).asString();
        v.dataSaida = q.fieldByName(u"Data de Saida"_s).asDate();
        v.hora = q.fieldByName(u"Hora de Saida"_s).asString();
        v.notaGerada = q.fieldByName(u"Numero Nota Gerada"_s).asString().trimmed();
        v.valor = q.fieldByName(u"Valor Nota Fiscal"_s).asFloat();
        vendas << v;
    }
    return vendas;
}

TfrmExportaNFE::TfrmExportaNFE(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmExportaNFE"_s);
    setWindowTitle(u"Exporta NFE"_s);
    edDataInicial = new QDateEdit(this);
    edDataInicial->setObjectName(u"edDataInicial"_s);
    edDataFinal = new QDateEdit(this);
    edDataFinal->setObjectName(u"edDataFinal"_s);
    for (QDateEdit* d : {edDataInicial, edDataFinal}) {
        d->setDisplayFormat(FORMATO);
        d->setCalendarPopup(true);
        d->setDate(hoje());
    }
    edDiretorio = new QLineEdit(this);
    edDiretorio->setObjectName(u"edDiretorio"_s);
    auto* btnDiretorio = new QToolButton(this);
    btnDiretorio->setObjectName(u"btnDiretorio"_s);
    btnDiretorio->setText(u"..."_s);
    btnDiretorio->setToolTip(u"Diretório de envio"_s);
    connect(btnDiretorio, &QToolButton::clicked, this, &TfrmExportaNFE::btnDiretorioClick);

    act_Ir = new QAction(u"Ir (F2)"_s, this);
    act_Ir->setShortcut(Qt::Key_F2);
    act_Ir->setToolTip(u"Pesquisar"_s);
    act_ExportaNFE = new QAction(u"Exporta NFE"_s, this);
    act_ExportaNFE->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    act_ExportaNFE->setEnabled(false);
    act_Fechar = new QAction(u"Fechar (Alt+F4)"_s, this);
    for (QAction* a : {act_Ir, act_ExportaNFE, act_Fechar}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
    connect(act_Ir, &QAction::triggered, this, &TfrmExportaNFE::act_IrExecute);
    connect(act_ExportaNFE, &QAction::triggered, this, &TfrmExportaNFE::act_ExportaNFEExecute);
    connect(act_Fechar, &QAction::triggered, this, &QDialog::reject);

    tvNFE = new QTableWidget(0, 9, this);
    tvNFE->setObjectName(u"tvNFE"_s);
    tvNFE->setHorizontalHeaderLabels({u"Emp."_s, u"Nº OF"_s, u"Vendedor"_s, u"Cliente"_s, u"Destinação"_s,
                                      u"Data"_s, u"Hora"_s, u"Nº NF"_s, u"Valor"_s});
    tvNFE->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvNFE->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvNFE->setSelectionMode(QAbstractItemView::SingleSelection);
    tvNFE->setContextMenuPolicy(Qt::ActionsContextMenu);
    tvNFE->addAction(act_ExportaNFE);
    connect(tvNFE, &QTableWidget::currentCellChanged, this, &TfrmExportaNFE::mostraPosicao);

    StatusBar = new ui::StatusPanelBar(this);
    StatusBar->addPanel();

    auto botao = [this](QAction* a) {
        auto* b = new QToolButton(this);
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    auto* periodo = new QHBoxLayout;
    auto* l1 = new QLabel(u"Data Inicial"_s, this);
    l1->setBuddy(edDataInicial);
    auto* l2 = new QLabel(u"Data Final  "_s, this);
    l2->setBuddy(edDataFinal);
    auto* l3 = new QLabel(u"Diretório"_s, this);
    l3->setBuddy(edDiretorio);
    periodo->addWidget(l1);
    periodo->addWidget(edDataInicial);
    periodo->addWidget(l2);
    periodo->addWidget(edDataFinal);
    periodo->addWidget(l3);
    periodo->addWidget(edDiretorio, 1);
    periodo->addWidget(btnDiretorio);
    periodo->addWidget(botao(act_Ir));
    auto* opcoes = new QHBoxLayout;
    opcoes->addWidget(botao(act_ExportaNFE));
    opcoes->addWidget(botao(act_Fechar));
    opcoes->addStretch(1);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(periodo);
    principal->addLayout(opcoes);
    principal->addWidget(tvNFE, 1);
    principal->addWidget(StatusBar);
    resize(900, 450);
}

void TfrmExportaNFE::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (Param.Mantem_Ultima_Consulta == u"S"_s) {
        const QDate inicial = QDate::fromString(LeIni(SECAO, u"DTINI"_s, QString()), FORMATO);
        const QDate final = QDate::fromString(LeIni(SECAO, u"DTFIM"_s, QString()), FORMATO);
        edDataInicial->setDate(inicial.isValid() ? inicial : hoje());
        edDataFinal->setDate(final.isValid() ? final : edDataFinal->date());
    } else {
        edDataInicial->setDate(hoje());
        edDataFinal->setDate(hoje());
    }
    edDiretorio->setText(LeIni(SECAO, u"DIRETORIO"_s, QString()));
    tvNFE->setColumnHidden(8, Sys.Codigo_Cliente == u"7320"_s);
    act_IrExecute();
    tvNFE->setFocus();
}

void TfrmExportaNFE::done(int r)
{
    GravaIni(SECAO, u"DTINI"_s, edDataInicial->date().toString(FORMATO));
    GravaIni(SECAO, u"DTFIM"_s, edDataFinal->date().toString(FORMATO));
    GravaIni(SECAO, u"DIRETORIO"_s, edDiretorio->text());
    QDialog::done(r);
}

void TfrmExportaNFE::act_IrExecute()
{
    const QSignalBlocker bloqueio(tvNFE);
    tvNFE->setRowCount(0);
    m_vendas.clear();
    try {
        m_vendas = VendasParaNFe(edDataInicial->date(), edDataFinal->date());
    } catch (const std::exception& e) {
        kit::MostraExcecao(e);
    }
    for (const VendaNFe& v : std::as_const(m_vendas)) {
        const int linha = tvNFE->rowCount();
        tvNFE->insertRow(linha);
        const QStringList textos = {v.empresa, v.numeroOf, v.vendedor, v.cliente, v.destinacao,
                                    text::formatDateTime(u"dd/mm/yyyy"_s, v.dataSaida), v.hora, v.notaGerada,
                                    text::formatFloat(u",0.00;-,0.00"_s, v.valor)};
        for (int c = 0; c < textos.size(); ++c) {
            auto* celula = new QTableWidgetItem(textos.at(c));
            celula->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            if (c == 8) {
                celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            tvNFE->setItem(linha, c, celula);
        }
    }
    if (!m_vendas.isEmpty()) {
        tvNFE->setCurrentCell(0, 1);
    }
    act_ExportaNFE->setEnabled(!m_vendas.isEmpty());
    mostraPosicao();
}

void TfrmExportaNFE::act_ExportaNFEExecute()
{
    const int linha = tvNFE->currentRow();
    if (linha < 0 || linha >= m_vendas.size()) {
        return;
    }
    const VendaNFe venda = m_vendas.at(linha);
    if (!kit::TMensagens::MSG_Conf_Geral(u"Exportar Nº NF: "_s + venda.notaGerada + u"?"_s)) {
        return;
    }
    const QString diretorio = edDiretorio->text().trimmed();
    if (!diretorio.isEmpty() && !QFileInfo(diretorio).isDir()) {
        kit::TMensagens::MSG_Erro(u"Diretório Inválido !"_s);
        return;
    }
    QStringList avisos;
    QString erro;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        avisos = ExportaNFEVenda(venda.numeroOf, venda.notaGerada, diretorio);
    } catch (const kit::ErroExportacaoNFe& e) {
        erro = e.texto();
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    QApplication::restoreOverrideCursor();
    if (!erro.isEmpty()) {
        kit::TMensagens::MSG_Erro(erro);
        return;
    }
    for (const QString& aviso : std::as_const(avisos)) {
        kit::TMensagens::MSG_Atencao(aviso);
    }
    kit::TMensagens::MSG_Informacao(u"Exportação realizada com sucesso !"_s);
}

void TfrmExportaNFE::btnDiretorioClick()
{
    QFileDialog dialogo(this, u"Diretório de envio"_s, edDiretorio->text());
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly, true);
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    if (ui::ModalRunner::exec(dialogo) == QDialog::Accepted && !dialogo.selectedFiles().isEmpty()) {
        edDiretorio->setText(dialogo.selectedFiles().constFirst() + u"/"_s);
    }
}

void TfrmExportaNFE::mostraPosicao()
{
    const int total = tvNFE->rowCount();
    StatusBar->setPanelText(0, total == 0 ? QString()
                                          : u"Registro %1 de %2"_s.arg(tvNFE->currentRow() + 1).arg(total));
}

} // namespace sarvel
