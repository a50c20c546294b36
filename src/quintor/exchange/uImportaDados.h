#pragma once

#include "quintor/core/ULog.h"
#include "quintor/exchange/uImportaTabelas.h"

#include <QDialog>
#include <QList>

#include <functional>

class QProgressBar;
class QPushButton;
class QTableWidget;
class QTextEdit;

namespace db { class Connection; }

namespace quintor {

// The CGC_EMPRESA of the logged company (Sys().Cod_Empresa) in CAD_EMPRESAS; empty when there is
// none (no login yet, no row).
QString CgcEmpresaAtual(db::Connection& conexao);
// Reads again every open table of the data module (after an import).
void ReabreTabelas();
// The fresh code the customer merge gives a local customer whose code the head office brings:
// TCodCliente's rule (downwards from "Z999") over the codes in CAD_DESTINAT.
QString ProximoCodigoImportacao();

// The manual importer ("Importação de Dados"): the table files of a folder the user picks.
//
// "&Carregar Arquivos": the folder dialog "Selecione a pasta com os arquivos para importação"
// (opened on [DADOS] DropBox); a chosen folder is written to [DADOS] DropBox and matched
// (CasaArquivos); the grid lists the tables found ("Seq.", "Tabela", "Arquivo", "Nº de
// Registros"); a refusal of the matching is shown. A cancelled dialog changes nothing.
// "&Importar" (enabled while the grid has a row): "Importar registros ?"; yes imports every found
// table in one transaction (TImportador), logging into "Mensagens"; after the commit the data
// module's tables are read again and "Importação concluída" is logged; a failure is shown, and
// nothing of the database has changed. The footer (the records stored) follows in both cases. "&Fechar" closes; the
// window cannot be closed while an import runs.
class TfrmImportaDados : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmImportaDados(QWidget* parent = nullptr);
    ~TfrmImportaDados() override;

    void actCarregarArquivosExecute();
    void actImportarExecute();
    // The matching of a folder, without the dialog.
    void CarregaPasta(const QString& pasta);

    const QList<ArquivoImportacao>& arquivos() const { return m_arquivos; }
    QTableWidget* grade() const { return m_grade; }
    QTextEdit* reLog() const { return m_reLog; }
    // The fresh-code source of the merge (tests replace it).
    void setProximoCodigo(std::function<QString()> f) { m_proximoCodigo = std::move(f); }

    void reject() override;

private:
    void mostraArquivos();

    QTableWidget* m_grade;
    QTextEdit* m_reLog;
    QProgressBar* m_cxpgTabelas;
    QProgressBar* m_cxpgRegistros;
    QPushButton* m_btnCarregar;
    QPushButton* m_btnImportar;
    QPushButton* m_btnFechar;
    TLog m_log;
    QList<ArquivoImportacao> m_arquivos;
    std::function<QString()> m_proximoCodigo;
    bool m_executando = false;
};

} // namespace quintor
