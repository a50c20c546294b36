#pragma once

#include "kit/ExportacaoNFe.h"
#include "kit/UExportaNFEModelo.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace db { class Connection; }

namespace quintor {

// The folder of the firm's NF-e templates: Sistemas/Vendas of drive X.
QString PastaModelosNFe();

// The four tables of an invoiced sale's NF-e export, in the order of their files: OF_NFEC
// (FaturaC, with .MB), OF_NFEI (FaturaI, with .MB), OF_NFEV (FaturaV), OF_NFED (Destinat).
QList<kit::TabelaNFe> TabelasNFePedido();

// Writes the four templates into PastaModelosNFe() when they are missing (the demo's).
void CriaModelosNFePedido();

// Exports the invoiced sale `numeroOf` of Sys.Cod_Empresa (VEN_FATURAC with its VEN_FATURAI,
// VEN_FATURAV rows and its CAD_DESTINAT customer) into `diretorio` (empty: the program folder)
// as Cod_Empresa + "_" + NUMERO_NOTA_GERADA + "C.DB", "C.MB", "I.DB", "I.MB", "V.DB", "D.DB".
//
// Each working copy is a new table with its template's fields, filled by name (case, blanks and
// "_" ignored; ID left out) with the typed values; the six files are written under temporary
// names and renamed only when all are complete, so a failure leaves no result (and an earlier
// export of the same invoice as it was). Company, sale and customer are bound.
//
// Throws kit::ErroExportacaoNFe with the message to show; answers the warnings for working copies
// that could not be removed.
QStringList ExportaNFEPedido(db::Connection& conexao, const QString& numeroOf, const QString& diretorio);

// The invoiced sales of the logged company whose DATA_DE_EMISSAO lies in the period.
using FaturaNFe = kit::FaturaNFe;
QList<FaturaNFe> FaturasParaNFe(db::Connection& conexao, const QDate& inicial, const QDate& final);

// "Exporta NFE" (UExportaNFE): the invoiced sales of a period and the export of the chosen one,
// shown modally by the order screen (Ctrl+E). F2 searches, Ctrl+E exports (only with a row, also on
// the list's menu), Esc closes; [EXPNFE] DTINI, DTFIM, DIRETORIO of Quintor.ini are stored on
// closing.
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
};

} // namespace quintor
