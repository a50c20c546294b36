/*
 * Provides the abstract NF-e export window: a period and folder bar, the action buttons and a
 * nine-column read-only list of sales. Heirs supply the sales (Faturas), the export (Exporta), the
 * settings storage and two options. showEvent restores the period and folder and runs a search.
 * act_IrExecute fills m_faturas and the table in the same order, so a row index is also an index
 * into m_faturas. act_ExportaNFEExecute exports the sale of the current row, and done stores the
 * period and folder on every close.
 */
#include "kit/UExportaNFEModelo.h"

#include "kit/ListaSomenteLeitura.h"
#include "kit/ExportacaoNFe.h"
#include "kit/RotinasComuns.h"
#include "kit/UMensagensTolm.h"

#include "platform/os/Clock.h"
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

namespace kit {

namespace {

// The same format shows the dates and stores DTINI and DTFIM, so a stored date parses back with
// it.
const QString FORMATO = u"dd/MM/yyyy"_s;

QDate hoje()
{
    return os::Clock::now().date();
}

} // namespace

TfrmExportaNFEModelo::TfrmExportaNFEModelo(QWidget* parent) : QDialog(parent)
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
        // Both dates start at today; showEvent replaces them.
        d->setDate(hoje());
    }
    edDiretorio = new QLineEdit(this);
    edDiretorio->setObjectName(u"edDiretorio"_s);
    CampoDoIni(edDiretorio);
    auto* btnDiretorio = new QToolButton(this);
    btnDiretorio->setObjectName(u"btnDiretorio"_s);
    btnDiretorio->setText(u"..."_s);
    btnDiretorio->setToolTip(u"Diretório de envio"_s);
    connect(btnDiretorio, &QToolButton::clicked, this, &TfrmExportaNFEModelo::btnDiretorioClick);

    act_Ir = new QAction(u"Ir (F2)"_s, this);
    act_Ir->setShortcut(Qt::Key_F2);
    act_Ir->setToolTip(u"Pesquisar"_s);
    act_ExportaNFE = new QAction(u"Exporta NFE"_s, this);
    act_ExportaNFE->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // The action stays disabled until a search returns rows.
    act_ExportaNFE->setEnabled(false);
    act_Fechar = new QAction(u"Fechar (Alt+F4)"_s, this);
    act_Fechar->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    for (QAction* a : {act_Ir, act_ExportaNFE, act_Fechar}) {
        // With this context the shortcuts fire only while focus is inside this dialog.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
    connect(act_Ir, &QAction::triggered, this, &TfrmExportaNFEModelo::act_IrExecute);
    connect(act_ExportaNFE, &QAction::triggered, this, &TfrmExportaNFEModelo::act_ExportaNFEExecute);
    connect(act_Fechar, &QAction::triggered, this, &QDialog::reject);

    // Column 8 is "Valor": showEvent hides it when MostraValor answers false, and act_IrExecute
    // right-aligns it.
    tvNFE = new QTableWidget(0, 9, this);
    tvNFE->setObjectName(u"tvNFE"_s);
    tvNFE->setHorizontalHeaderLabels({u"Emp."_s, u"Nº OF"_s, u"Vendedor"_s, u"Cliente"_s, u"Destinação"_s,
                                      u"Data"_s, u"Hora"_s, u"Nº NF"_s, u"Valor"_s});
    ListaSomenteLeitura(tvNFE);
    tvNFE->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvNFE->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list's context menu shows the actions added to the list, which is only the export.
    tvNFE->setContextMenuPolicy(Qt::ActionsContextMenu);
    tvNFE->addAction(act_ExportaNFE);
    connect(tvNFE, &QTableWidget::currentCellChanged, this, &TfrmExportaNFEModelo::mostraPosicao);

    StatusBar = new ui::StatusPanelBar(this);
    StatusBar->addPanel();

    auto botao = [this](QAction* a) {
        auto* b = new QToolButton(this);
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    auto* periodo = new QHBoxLayout;
    auto* l1 = new QLabel(u"Data &Inicial"_s, this);
    l1->setBuddy(edDataInicial);
    auto* l2 = new QLabel(u"Data &Final  "_s, this);
    l2->setBuddy(edDataFinal);
    auto* l3 = new QLabel(u"&Diretório"_s, this);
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

void TfrmExportaNFEModelo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A stored DTINI that does not parse falls back to today. A stored DTFIM that does not parse
    // keeps whatever the edit already holds: today on the first show, the last value shown on a
    // later one.
    if (MantemUltimaConsulta()) {
        const QDate inicial = QDate::fromString(Configuracao(u"DTINI"_s), FORMATO);
        const QDate final = QDate::fromString(Configuracao(u"DTFIM"_s), FORMATO);
        edDataInicial->setDate(inicial.isValid() ? inicial : hoje());
        edDataFinal->setDate(final.isValid() ? final : edDataFinal->date());
    } else {
        edDataInicial->setDate(hoje());
        edDataFinal->setDate(hoje());
    }
    // The folder is restored whether or not the last search is kept.
    edDiretorio->setText(Configuracao(u"DIRETORIO"_s));
    tvNFE->setColumnHidden(8, !MostraValor());
    // The search runs on every show, so the list always matches the period shown.
    act_IrExecute();
    tvNFE->setFocus();
}

void TfrmExportaNFEModelo::done(int r)
{
    // done is reached by accept and by reject (Fechar, Esc, closing the window), so the period and
    // folder are stored on every close.
    GuardaConfiguracao(u"DTINI"_s, edDataInicial->date().toString(FORMATO));
    GuardaConfiguracao(u"DTFIM"_s, edDataFinal->date().toString(FORMATO));
    GuardaConfiguracao(u"DIRETORIO"_s, edDiretorio->text());
    QDialog::done(r);
}

void TfrmExportaNFEModelo::act_IrExecute()
{
    // Signals are blocked so that clearing and filling the rows does not call mostraPosicao on
    // every change; it is called once at the end.
    const QSignalBlocker bloqueio(tvNFE);
    tvNFE->setRowCount(0);
    // The list is cleared first, so when Faturas throws, the table and the list stay empty after
    // the error is shown.
    m_faturas.clear();
    try {
        m_faturas = Faturas(edDataInicial->date(), edDataFinal->date());
    } catch (const std::exception& e) {
        MostraExcecao(e);
    }
    for (const FaturaNFe& f : std::as_const(m_faturas)) {
        const int linha = tvNFE->rowCount();
        // Rows are appended in m_faturas order and the table is never re-sorted;
        // act_ExportaNFEExecute relies on row n being m_faturas[n].
        tvNFE->insertRow(linha);
        const QStringList textos = {f.empresa, f.numeroOf, f.vendedor, f.cliente, f.destinacao,
                                    text::formatDateTime(u"dd/mm/yyyy"_s, f.dataSaida), f.hora, f.notaGerada,
                                    text::formatFloat(u",0.00;-,0.00"_s, f.valor)};
        for (int c = 0; c < textos.size(); ++c) {
            auto* celula = new QTableWidgetItem(textos.at(c));
            // The cells are selectable but not editable.
            celula->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            if (c == 8) {
                celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            tvNFE->setItem(linha, c, celula);
        }
    }
    if (!m_faturas.isEmpty()) {
        // The first row becomes current, on its "Nº OF" cell.
        tvNFE->setCurrentCell(0, 1);
    }
    act_ExportaNFE->setEnabled(!m_faturas.isEmpty());
    mostraPosicao();
}

void TfrmExportaNFEModelo::act_ExportaNFEExecute()
{
    const int linha = tvNFE->currentRow();
    // This guards against no current row (-1) and against a row index beyond the list.
    if (linha < 0 || linha >= m_faturas.size()) {
        return;
    }
    const FaturaNFe fatura = m_faturas.at(linha);
    if (!TMensagens::MSG_Conf_Geral(u"Exportar Nº NF: "_s + fatura.notaGerada + u"?"_s)) {
        return;
    }
    const QString diretorio = edDiretorio->text().trimmed();
    // An empty folder is allowed and passed on as empty; a typed one must be an existing
    // directory.
    if (!diretorio.isEmpty() && !QFileInfo(diretorio).isDir()) {
        TMensagens::MSG_Erro(u"Diretório Inválido !"_s);
        return;
    }
    QStringList avisos;
    QString erro;
    // Both catch branches come before the restore, so the wait cursor is removed after a failure
    // too.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        avisos = Exporta(fatura, diretorio);
    } catch (const ErroExportacaoNFe& e) {
        // ErroExportacaoNFe brings its own text through texto(); any other std::exception shows
        // what() read as UTF-8.
        erro = e.texto();
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    QApplication::restoreOverrideCursor();
    if (!erro.isEmpty()) {
        TMensagens::MSG_Erro(erro);
        return;
    }
    // Each warning gets its own message before the success message.
    for (const QString& aviso : std::as_const(avisos)) {
        TMensagens::MSG_Atencao(aviso);
    }
    TMensagens::MSG_Informacao(u"Exportação realizada com sucesso !"_s);
}

void TfrmExportaNFEModelo::btnDiretorioClick()
{
    QFileDialog dialogo(this, u"Diretório de envio"_s, edDiretorio->text());
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly, true);
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    if (ui::ModalRunner::exec(dialogo) == QDialog::Accepted && !dialogo.selectedFiles().isEmpty()) {
        // A separator is appended to the chosen folder: "/tmp" becomes "/tmp/".
        edDiretorio->setText(dialogo.selectedFiles().constFirst() + u"/"_s);
    }
}

void TfrmExportaNFEModelo::mostraPosicao()
{
    const int total = tvNFE->rowCount();
    // With three rows and row 0 current, the panel reads "Registro 1 de 3"; an empty table clears
    // the panel.
    StatusBar->setPanelText(0, total == 0 ? QString()
                                          : u"Registro %1 de %2"_s.arg(tvNFE->currentRow() + 1).arg(total));
}

} // namespace kit
