#pragma once

#include "kit/ExportacaoNFe.h"
#include "kit/UExportaNFEModelo.h"

#include <QDate>
#include <QString>
#include <QStringList>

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
using VendaNFe = kit::FaturaNFe;
QList<VendaNFe> VendasParaNFe(const QDate& inicial, const QDate& final);

// "Exporta NFE": the invoiced sales of a period and the export of the chosen one. Shown modally by
// the sale screen. F2 reloads, Ctrl+E exports the current sale (only with a row), Esc closes;
// the period and folder are kept in Sarvel.ini [EXPNFE] DTINI, DTFIM, DIRETORIO on closing; the
// "Valor" column is hidden at installation 7320.
class TfrmExportaNFE : public kit::TfrmExportaNFEModelo
{
    Q_OBJECT
public:
    explicit TfrmExportaNFE(QWidget* parent = nullptr);

protected:
    QList<kit::FaturaNFe> Faturas(const QDate& inicial, const QDate& final) override;
    QStringList Exporta(const kit::FaturaNFe& fatura, const QString& diretorio) override;
    bool MantemUltimaConsulta() const override;
    QString Configuracao(const QString& chave) const override;
    void GuardaConfiguracao(const QString& chave, const QString& valor) override;
    bool MostraValor() const override;
};

} // namespace sarvel
