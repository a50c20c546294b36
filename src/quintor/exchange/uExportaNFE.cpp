#include "quintor/exchange/uExportaNFE.h"

#include "quintor/core/TDados.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPR001.h"

#include "kit/UMensagensTolm.h"

#include "platform/db/FbConnection.h"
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
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quintor {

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
    return os::driveRoot(u'X') + u"/Sistemas/Vendas"_s;
}

QList<kit::TabelaNFe> TabelasNFePedido()
{
    return {
        {u"OF_NFEC"_s, u"C"_s, true, u"FaturaC"_s},
        {u"OF_NFEI"_s, u"I"_s, true, u"FaturaI"_s},
        {u"OF_NFEV"_s, u"V"_s, false, u"FaturaV"_s},
        {u"OF_NFED"_s, u"D"_s, false, u"Destinat"_s},
    };
}

void CriaModelosNFePedido()
{
    QDir().mkpath(PastaModelosNFe());
    kit::CriaModelosNFe(PastaModelosNFe(), {u"OF_NFEC"_s, u"OF_NFEI"_s, u"OF_NFEV"_s, u"OF_NFED"_s});
}

QStringList ExportaNFEPedido(db::Connection& conexao, const QString& numeroOf, const QString& diretorio)
{
    QString pasta = diretorio;
    if (!pasta.isEmpty() && !QFileInfo(pasta).isDir()) {
        throw kit::ErroExportacaoNFe(u"Diretório Inválido !"_s);
    }
    if (pasta.isEmpty()) {
        pasta = os::programFolder();
    }
    kit::ExportacaoNFe exportacao(PastaModelosNFe(), TabelasNFePedido());
    exportacao.VerificaModelos();
    exportacao.CriaCopias();

    db::Query cabecalho(conexao, u"SELECT VEN_FATURAC.* FROM VEN_FATURAC WHERE VEN_FATURAC.CODIGO_DA_EMPRESA = :pEmpresa "
                                 u"AND VEN_FATURAC.NUMERO_DA_OF = :pOf"_s);
    cabecalho.setParam(u"pEmpresa"_s, Sys().Cod_Empresa);
    cabecalho.setParam(u"pOf"_s, numeroOf);
    cabecalho.open();
    if (cabecalho.isEmpty()) {
        throw kit::ErroExportacaoNFe(u"Sem registros para exportar da FaturaC!"_s);
    }
    const QString nota = cabecalho.fieldByName(u"NUMERO_NOTA_GERADA"_s).asString().trimmed();
    if (!kit::NomeSimplesNFe(Sys().Cod_Empresa) || !kit::NomeSimplesNFe(nota)) {
        throw kit::ErroExportacaoNFe(u"Nº NF \"%1\" da empresa \"%2\" não serve para nome de arquivo !"_s
                                         .arg(nota, Sys().Cod_Empresa));
    }
    const QString cliente = cabecalho.fieldByName(u"CODIGO"_s).asString();
    exportacao.Grava(0, cabecalho, true);

    const QStringList detalhes = {
        u"SELECT VEN_FATURAI.* FROM VEN_FATURAI WHERE VEN_FATURAI.NUMERO_DA_OF = :pOf ORDER BY VEN_FATURAI.ID"_s,
        u"SELECT VEN_FATURAV.* FROM VEN_FATURAV WHERE VEN_FATURAV.NUMERO_DA_OF = :pOf ORDER BY VEN_FATURAV.ID"_s,
    };
    for (int i = 0; i < detalhes.size(); ++i) {
        db::Query q(conexao, detalhes.at(i));
        q.setParam(u"pOf"_s, numeroOf);
        q.open();
        exportacao.Grava(i + 1, q, true);
    }
    db::Query destinat(conexao, u"SELECT CAD_DESTINAT.* FROM CAD_DESTINAT WHERE CAD_DESTINAT.CODIGO = :pCodigo"_s);
    destinat.setParam(u"pCodigo"_s, cliente);
    destinat.open();
    exportacao.Grava(3, destinat, true);

    exportacao.Entrega(pasta, Sys().Cod_Empresa + u"_"_s + nota, true);
    return exportacao.RemoveCopias();
}

QList<FaturaNFe> FaturasParaNFe(db::Connection& conexao, const QDate& inicial, const QDate& final)
{
    db::Query q(conexao,
                u"SELECT VEN_FATURAC.CODIGO_DA_EMPRESA, VEN_FATURAC.NUMERO_DA_OF, VEN_FATURAC.NOME_FANTASIA_REPRESENT, "
                u"VEN_FATURAC.RAZAO_SOCIAL, VEN_FATURAC.DESCRICAO_DA_DESTINACAO, VEN_FATURAC.DATA_DE_SAIDA, "
                u"VEN_FATURAC.HORA_DE_SAIDA, VEN_FATURAC.NUMERO_NOTA_GERADA, VEN_FATURAC.VALOR_NOTA_FISCAL "
                u"FROM VEN_FATURAC WHERE (VEN_FATURAC.CODIGO_DA_EMPRESA = :pEmpresa) AND "
                u"(VEN_FATURAC.DATA_DE_EMISSAO BETWEEN :pInicial AND :pFinal) AND "
                u"(VEN_FATURAC.NUMERO_NOTA_GERADA <> '') ORDER BY VEN_FATURAC.NUMERO_DA_OF"_s);
    q.setParam(u"pEmpresa"_s, Sys().Cod_Empresa);
    q.setParam(u"pInicial"_s, inicial);
    q.setParam(u"pFinal"_s, final);
    q.open();
    QList<FaturaNFe> faturas;
    for (q.first(); !q.eof(); q.next()) {
        FaturaNFe f;
        f.empresa = q.fieldByName(u"CODIGO_DA_EMPRESA"_s).asString();
        f.numeroOf = q.fieldByName(u"NUMERO_DA_OF"_s).asString();
        f.vendedor = q.fieldByName(u"NOME_FANTASIA_REPRESENT"_s).asString();
        f.cliente = q.fieldByName(u"RAZAO_SOCIAL"_s).asString();
        f.destinacao = q.fieldByName(u"DESCRICAO_DA_DESTINACAO"_s).asString();
        f.dataSaida = q.fieldByName(u"DATA_DE_SAIDA"_s).asDate();
        f.hora = q.fieldByName(u"HORA_DE_SAIDA"_s).asString();
        f.notaGerada = q.fieldByName(u"NUMERO_NOTA_GERADA"_s).asString().trimmed();
        f.valor = q.fieldByName(u"VALOR_NOTA_FISCAL"_s).asFloat();
        faturas << f;
    }
    return faturas;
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

    actIr = new QAction(u"Ir (F2)"_s, this);
    actIr->setShortcut(Qt::Key_F2);
    actIr->setToolTip(u"Pesquisar"_s);
    actExportaNFE = new QAction(u"Exporta NFE"_s, this);
    actExportaNFE->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    actExportaNFE->setEnabled(false);
    actFechar = new QAction(u"Fechar (Alt+F4)"_s, this);
    for (QAction* a : {actIr, actExportaNFE, actFechar}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
    connect(actIr, &QAction::triggered, this, &TfrmExportaNFE::actIrExecute);
    connect(actExportaNFE, &QAction::triggered, this, &TfrmExportaNFE::actExportaNFEExecute);
    connect(actFechar, &QAction::triggered, this, &QDialog::reject);

    tvNFE = new QTableWidget(0, 9, this);
    tvNFE->setObjectName(u"tvNFE"_s);
    tvNFE->setHorizontalHeaderLabels({u"Emp."_s, u"Nº OF"_s, u"Vendedor"_s, u"Cliente"_s, u"Destinação"_s,
                                      u"Data"_s, u"Hora"_s, u"Nº NF"_s, u"Valor"_s});
    tvNFE->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvNFE->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvNFE->setSelectionMode(QAbstractItemView::SingleSelection);
    tvNFE->setContextMenuPolicy(Qt::ActionsContextMenu);
    tvNFE->addAction(actExportaNFE);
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
    periodo->addWidget(botao(actIr));
    auto* opcoes = new QHBoxLayout;
    opcoes->addWidget(botao(actExportaNFE));
    opcoes->addWidget(botao(actFechar));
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
    if (Parametros().MANTEM_ULTIMA_CONSULTA == u"S"_s) {
        const QDate inicial = QDate::fromString(LeIni(SECAO, u"DTINI"_s), FORMATO);
        const QDate final = QDate::fromString(LeIni(SECAO, u"DTFIM"_s), FORMATO);
        edDataInicial->setDate(inicial.isValid() ? inicial : hoje());
        edDataFinal->setDate(final.isValid() ? final : edDataFinal->date());
    } else {
        edDataInicial->setDate(hoje());
        edDataFinal->setDate(hoje());
    }
    edDiretorio->setText(LeIni(SECAO, u"DIRETORIO"_s));
    actIrExecute();
    tvNFE->setFocus();
}

void TfrmExportaNFE::done(int r)
{
    GravaIni(SECAO, u"DTINI"_s, edDataInicial->date().toString(FORMATO));
    GravaIni(SECAO, u"DTFIM"_s, edDataFinal->date().toString(FORMATO));
    GravaIni(SECAO, u"DIRETORIO"_s, edDiretorio->text());
    QDialog::done(r);
}

void TfrmExportaNFE::actIrExecute()
{
    const QSignalBlocker bloqueio(tvNFE);
    tvNFE->setRowCount(0);
    m_faturas.clear();
    try {
        m_faturas = FaturasParaNFe(TDados::conexao(), edDataInicial->date(), edDataFinal->date());
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
    }
    for (const FaturaNFe& f : std::as_const(m_faturas)) {
        const int linha = tvNFE->rowCount();
        tvNFE->insertRow(linha);
        const QStringList textos = {f.empresa, f.numeroOf, f.vendedor, f.cliente, f.destinacao,
                                    text::formatDateTime(u"dd/mm/yyyy"_s, f.dataSaida), f.hora, f.notaGerada,
                                    text::formatFloat(u",0.00;-,0.00"_s, f.valor)};
        for (int c = 0; c < textos.size(); ++c) {
            auto* celula = new QTableWidgetItem(textos.at(c));
            celula->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            if (c == 8) {
                celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            tvNFE->setItem(linha, c, celula);
        }
    }
    if (!m_faturas.isEmpty()) {
        tvNFE->setCurrentCell(0, 1);
    }
    actExportaNFE->setEnabled(!m_faturas.isEmpty());
    mostraPosicao();
}

void TfrmExportaNFE::actExportaNFEExecute()
{
    const int linha = tvNFE->currentRow();
    if (linha < 0 || linha >= m_faturas.size()) {
        return;
    }
    const FaturaNFe fatura = m_faturas.at(linha);
    if (!kit::TMensagens::MSG_Conf_Geral(u"Exportar Nº NF: "_s + fatura.notaGerada + u"?"_s)) {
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
        avisos = ExportaNFEPedido(TDados::conexao(), fatura.numeroOf, diretorio);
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

} // namespace quintor
