#pragma once

#include "kit/ULocaliza.h"

#include <QDialog>

#include <memory>

class QLineEdit;
class QTimer;

namespace db { class DataSet; class Query; }
namespace ui { class ActionList; class DBGrid; class StatusPanelBar; }

namespace kit {

// Base of every search window: a read-only grid over the program's general query (or a query the
// heir names), filled with every row when shown and narrowed by a prefix search (TLocaliza) on
// the column the user focuses. It is shown modally; Accepted means the query's current row is the
// chosen one.
//
// Heirs set Titulo, CmdTodos, CmdSelect, CmdWhere, CmdOrderBy, CampoPadrao, TituloCampoPadrao
// (and Parametros for their own named parameters) in their constructor, and the grid's captions.
//
// The counter program's look has a search edit in the status bar (panels: "Filtrar:", the edit,
// the position, the searched column's title); every key released in the edit other than Enter
// searches, Enter goes to the grid, Ctrl+Z focuses the edit and Ctrl+T loads every row again. The
// order program's look has the grid's filter row instead (panels: a picture, the position).
//
// The position panel shows "n de total"; where the total would cost a statement of its own (a
// large register not read whole), it shows "n de ..." and the count follows as soon as the rows
// are drawn.
//
// Enter or a double click on the grid closes with Accepted when the query has rows; Esc closes
// with Rejected. A statement that fails is shown with MSG_Erro; the window stays open.
class TfrmPesquisaModelo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPesquisaModelo(QWidget* parent = nullptr, db::Query* consulta = nullptr);
    ~TfrmPesquisaModelo() override;

    QString Titulo() const { return FTitulo; }
    void SetTitulo(const QString& valor);
    void SetCmdSelect(const QString& valor);
    void SetCmdWhere(const QString& valor);
    void SetCmdOrderBy(const QString& valor);
    void SetCmdTodos(const QString& valor);
    void SetCampoPadrao(const QString& valor);
    void SetTituloCampoPadrao(const QString& valor);
    void SetParametros(const db::Params& parametros);

    TLocaliza* Localiza() const { return FLocaliza.get(); }
    db::Query* Consulta() const;

    // Load every row (Ctrl+T) / focus the search edit (Ctrl+Z) / confirm the current row.
    void act_CtrlTExecute();
    void act_CtrlZExecute();
    void act_OkExecute();

    ui::DBGrid* cxGrid = nullptr;
    ui::StatusPanelBar* barraStatus = nullptr;
    QLineEdit* Edit = nullptr;   // counter program only
    ui::ActionList* alAcoes = nullptr;

    // Panel indexes of the position and of the searched column's title (-1: none).
    int painelPosicao() const { return m_painelPosicao; }
    int painelTitulo() const { return m_painelTitulo; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Posicao;
    void pesquisa(const QString& valor);
    void mostraPosicao();
    // Asks the query for its record count (a statement over a large register) and shows it.
    void contaRegistros();
    void mostraTitulo();

    QString FTitulo;
    std::unique_ptr<TLocaliza> FLocaliza;
    db::Query* m_consulta = nullptr;
    std::unique_ptr<Posicao> m_posicao;
    QTimer* m_contagem = nullptr; // the count, once the rows are on screen
    bool m_contagemPendente = false;
    int m_painelPosicao = -1;
    int m_painelTitulo = -1;
    bool m_exibiu = false;
};

} // namespace kit
