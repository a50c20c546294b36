#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class QAction;
class QDialog;
class QLabel;
class QTabWidget;

namespace db { class DataSet; }
namespace ui { class ActionList; class DBGrid; class DBNavigator; class FieldExitHandler; class RibbonBar; class StatusPanelBar; }

namespace kit {

// Base of the registration windows: a list page (grid) and a card page (filled by the heir) over
// one edited data set, nine actions on the ribbon "Menu", the data-aware controls read-only
// outside editing, and every edit, save and delete sent through the program's record-lock gateway
// (GatewayCadastro).
//
// Heirs call SetCadastro with their table (and AdicionaFonte with every other data set the window
// shows), fill cxtsDados, and override the action handlers, calling the base ones.
//
// States: browsing (Gravar and Desfazer disabled, the other seven enabled, controls read-only)
// and editing (after Novo or Alterar until Gravar or Desfazer: only those two enabled, controls
// writable). The window refuses to close while editing ("Você precisa salvar ou desfazer
// alterações antes de Sair !"); when it closes, FormClose closes the data sets of the window.
//
// Gravar (by its key, its button or any other path) first settles the field that holds the cursor
// as leaving it would: with the heir's field-exit handler (DefineSaidasCampos) its exit runs, and
// a refusal there stops the save; without one the focus moves on.
//
// The position panel reads "Registro <number> de <count>" ("Registro 0 de 0" for an empty set).
// Enter moves to the next control and Esc to the previous one unless a drop-down list is open.
class TfrmModelo : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmModelo(QWidget* parent = nullptr);
    ~TfrmModelo() override;

    QString Titulo() const { return FTitulo; }
    void SetTitulo(const QString& valor);

    // The edited data set (dsCadastro's); opened when closed.
    void SetCadastro(db::DataSet* dataSet);
    db::DataSet* Cadastro() const { return m_cadastro; }
    // Another data set shown by the window (its data sources): opened with it, cancelled by
    // Desfazer, closed by FormClose.
    void AdicionaFonte(db::DataSet* dataSet);

    bool EmEdicao() const;
    void HabilitaCampos(bool editando);

    virtual void actNovoExecute();
    virtual void actAlterarExecute();
    virtual void actExcluirExecute();
    virtual void actGravarExecute();
    virtual void actDesfazerExecute();
    virtual void actAtualizarExecute();
    virtual void actLocalizarExecute() {}
    virtual void actModoVisaoExecute();
    virtual void actFecharExecute();

    // Close: the data sets of the window closed (heirs that keep them open override it).
    virtual void FormClose();
    // Reacts to a state change of the edited data set (actions, read-only controls).
    virtual void dsCadastroStateChange();
    // The position panel.
    virtual void dsCadastroDataChange();

    QAction* acao(const QString& nome) const;

    // The field exits of the card (not owned); Gravar settles the focused one through it.
    void DefineSaidasCampos(ui::FieldExitHandler* saidas) { m_saidasCampos = saidas; }
    // Runs the exit of the watched field holding the cursor (when any) as if it were left; false
    // when that exit refused its value (it has shown its message and keeps the keyboard).
    bool SaiCampoEmFoco();

    // Puts the window (owned by the dialog from then on) inside a modal dialog named `nome` whose
    // closing asks the window first: a window being edited keeps the dialog open. The dialog ends
    // when the window closes.
    static std::unique_ptr<QDialog> EmDialogo(TfrmModelo* form, const QString& nome, QWidget* parent = nullptr);
    // The text of the position panel.
    QString posicao() const;

    QLabel* cxLbTitulo = nullptr;   // counter program only
    ui::RibbonBar* dxRibbon = nullptr;
    QTabWidget* cxPageControl = nullptr;
    QWidget* cxtsLista = nullptr;
    QWidget* cxtsDados = nullptr;
    ui::DBGrid* cxGrid = nullptr;
    ui::StatusPanelBar* dxRibbonStatusBar = nullptr;
    ui::DBNavigator* cxDBNavigator = nullptr;
    ui::ActionList* alMenu = nullptr;

signals:
    // The window closed (heirs and the main window remove its task-bar button).
    void fechou();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Shows the page (0 list, 1 card) and updates the caption of actModoVisao.
    void mostraPagina(int pagina);

    int m_painelPosicao = 1;

private:
    class Observador;
    QString FTitulo;
    db::DataSet* m_cadastro = nullptr;
    QList<db::DataSet*> m_fontes;
    std::unique_ptr<Observador> m_observador;
    bool m_editando = false;
    ui::FieldExitHandler* m_saidasCampos = nullptr;
};

} // namespace kit
