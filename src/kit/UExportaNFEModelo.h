#pragma once

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <exception>

class QAction;
class QDateEdit;
class QLineEdit;
class QTableWidget;

namespace ui { class StatusPanelBar; }

namespace kit {

// One invoiced sale of the NF-e export list.
struct FaturaNFe
{
    QString empresa, numeroOf, vendedor, cliente, destinacao, hora, notaGerada;
    QDate dataSaida;
    double valor = 0;
};

// "Exporta NFE", the window both programs show for their NF-e export: the invoiced sales of a
// period and the export of the chosen one. The program says where its sales come from, how one is
// exported, where the period and folder are kept ([EXPNFE] DTINI, DTFIM, DIRETORIO) and whether
// the last search is kept.
//
// Keys: F2 searches (also at show), Ctrl+E exports the current sale (only with a row, also on the
// list's menu), Esc closes; the period and folder are stored on closing. Export: "Exportar Nº NF: "
// + note + "?"; a typed folder that does not exist: "Diretório Inválido !"; the hourglass while
// exporting; a failure shows its text, a success first the warnings, then "Exportação realizada com
// sucesso !". The status bar shows "Registro n de m".
class TfrmExportaNFEModelo : public QDialog
{
    Q_OBJECT
public:
    void act_IrExecute();
    void act_ExportaNFEExecute();
    void btnDiretorioClick();

    QDateEdit *edDataInicial = nullptr, *edDataFinal = nullptr;
    QLineEdit* edDiretorio = nullptr;
    QTableWidget* tvNFE = nullptr;
    QAction *act_Ir = nullptr, *act_ExportaNFE = nullptr, *act_Fechar = nullptr;
    ui::StatusPanelBar* StatusBar = nullptr;

protected:
    explicit TfrmExportaNFEModelo(QWidget* parent);

    // The invoiced sales of the logged company whose emission date lies in the period.
    virtual QList<FaturaNFe> Faturas(const QDate& inicial, const QDate& final) = 0;
    // Exports one sale into the folder (empty: the program folder); answers the warnings. Throws
    // ErroExportacaoNFe (or another exception) with the text to show.
    virtual QStringList Exporta(const FaturaNFe& fatura, const QString& diretorio) = 0;
    // The company keeps the last search's period (MANTEM_ULTIMA_CONSULTA "S").
    virtual bool MantemUltimaConsulta() const = 0;
    // A value of the program's settings file, section EXPNFE (empty when missing), and its storing.
    virtual QString Configuracao(const QString& chave) const = 0;
    virtual void GuardaConfiguracao(const QString& chave, const QString& valor) = 0;
    // Whether the "Valor" column is shown.
    virtual bool MostraValor() const { return true; }

    void showEvent(QShowEvent* event) override;
    void done(int r) override;

private:
    void mostraPosicao();
    QList<FaturaNFe> m_faturas;
};

} // namespace kit
