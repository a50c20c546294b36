#pragma once

#include "quintor/core/ULog.h"

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

namespace quintor {

// The automatic importer of the synchronised-folder mode ("Importação de Dados"): when shown it
// imports, on its own, every waiting package of [DADOS] DropBox (FormActivate).
//
// FormActivate: the folder is [DADOS] DropBox, or, when empty, the folder dialog's answer (stored
// there; a cancelled dialog stores nothing and nothing more happens). No package "PCTSN*.arj":
// "Não existem Pacotes para importar !" and the window closes. Otherwise the packages, in name
// order, one after the other ("Importando Pacote i de n"): ImportaPacote (own extraction folder,
// one transaction, renamed "IMPORTADO_…" after its commit), then the data module's tables are
// read again and "Importação Concluída !" is logged. The first package that fails stops the run
// (its message is shown, it keeps its name, the later ones wait), so that an older package never
// lands after a newer one. A matching that finds nothing to import closes the window after the
// run.
//
// "&Abortar" first asks "Deseja Abotar a Importação dos Dados ?" while the import waits where it
// was: no lets it go on from there; yes stops it at its next step, rolls the package back (the log
// says that nothing was stored), ends the run with "Importação Cancelada !", and the package keeps
// its name. When a package fails or is cancelled, the log names the packages left waiting. The
// footer counts the records stored. "&Ver Detalhes" shows the log "Detalhes" (client height 540, caption "Ocultar Detalhes");
// again hides it (130). The window cannot be closed while the run goes on.
class TfrmImpDadosD : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmImpDadosD(QWidget* parent = nullptr);
    ~TfrmImpDadosD() override;

    void FormActivate();
    void actAbortarExecute();
    void actVerDetalhesExecute();

    QString NomePacote() const { return m_nomePacote; }
    QTextEdit* reLog() const { return m_reLog; }
    QLabel* lblProgresso() const { return m_lblProgresso; }
    void setProximoCodigo(std::function<QString()> f) { m_proximoCodigo = std::move(f); }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_lblProgresso;
    QLabel* m_lblTabela;
    QLabel* m_lblregistro;
    QProgressBar* m_cxpgTabelas;
    QProgressBar* m_cxpgRegistros;
    QGroupBox* m_detalhes;
    QTextEdit* m_reLog;
    QPushButton* m_btnAbortar;
    QPushButton* m_btnDetalhes;
    QPushButton* m_btnFechar;
    TLog m_log;
    QString m_nomePacote;
    std::function<QString()> m_proximoCodigo;
    bool m_abortaImp = false;
    bool m_fechaForm = false;
    bool m_executando = false;
    bool m_ativado = false;
    bool m_perguntando = false;
};

} // namespace quintor
