#pragma once

#include "kit/ExportacaoNFe.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <QStringList>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QAction;

namespace ui { class StatusPanelBar; }

namespace sarvel {

// The folder of the firm's NF-e templates: Sistemas/VENDAS of the session's data drive.
QString PastaModelosNFe();

// The five tables of a sale's NF-e export, in the order of their files:
// OF_NFEC (FaturaC, with .MB), OF_NFEH (FaturaCC), OF_NFEI (FaturaI, with .MB), OF_NFEV
// (FaturaV), OF_NFED (Destinat).
QList<kit::TabelaNFe> TabelasNFeVenda();

// Exports the sale `numeroOf` of Sys.Cod_Empresa, whose note number is `notaGerada`, into
// `diretorio` (empty: the program folder) as Cod_Empresa + "_" + notaGerada + "C.DB", "C.MB",
// "H.DB", "I.DB", "I.MB", "V.DB", "D.DB".
//
// The templates are only read: each working copy is a new table with its template's fields, filled
// column by column with the typed values of the sale's FaturaC row (company and sale), its
// FaturaCC, FaturaI and FaturaV rows (by sale) and its client's Destinat row; a template whose field
// count differs from its source's is refused. Each result file arrives under a temporary name and
// is renamed over the result name (an earlier export is overwritten); files already delivered
// stay when a later one fails. The working copies are removed in every case.
//
// Throws kit::ErroExportacaoNFe with the message to show ("Diretório Inválido !", a missing
// template, "Sem registros para exportar da FaturaC!", a failed write or copy, a note number or
// company code that cannot name a file). Answers the warnings for working copies that could not be
// removed.
QStringList ExportaNFEVenda(const QString& numeroOf, const QString& notaGerada, const QString& diretorio);

// The sales with a note of the logged company whose "Data de Emissao" lies in the period.
struct VendaNFe
{
    QString empresa, numeroOf, vendedor, cliente, destinacao, hora, notaGerada;
    QDate dataSaida;
    double valor = 0;
};
QList<VendaNFe> VendasParaNFe(const QDate& inicial, const QDate& final);

// "Exporta NFE": the invoiced sales of a period and the export of the chosen one. Shown modally by
// the sale screen. F2 reloads, Ctrl+E exports the current sale (only with a row), Esc closes;
// the period and folder are kept in Sarvel.ini [EXPNFE] DTINI, DTFIM, DIRETORIO on closing.
class TfrmExportaNFE : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmExportaNFE(QWidget* parent = nullptr);

    void act_IrExecute();
    void act_ExportaNFEExecute();
    void btnDiretorioClick();

    QDateEdit *edDataInicial = nullptr, *edDataFinal = nullptr;
    QLineEdit* edDiretorio = nullptr;
    QTableWidget* tvNFE = nullptr;
    QAction *act_Ir = nullptr, *act_ExportaNFE = nullptr, *act_Fechar = nullptr;
    ui::StatusPanelBar* StatusBar = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int r) override;

private:
    void mostraPosicao();
    QList<VendaNFe> m_vendas;
};

} // namespace sarvel
