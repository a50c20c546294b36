#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QAction;

namespace db { class Query; }
namespace ui { class ActionList; class DBGrid; }
namespace Ui { class TFRateioComissao; }

namespace sarvel {

class TDM_Cupom;

// The commission split of a sale or of one of its lines: the representatives that share the
// commission, kept in FATURAIC (one row per representative, "Item da OF" "0" for the whole sale).
//
// The dialog works on the data module's current sale (FaturaC) and, when the company splits by
// line (Utiliza_Rateio_Comissao "I"), on its current line (FaturaI). On show it loads the
// representatives (QryRepresen) and the split list (QryListaRepresen, values bound). Choosing a
// representative in either combo (or typing a code and Enter) puts it in both and copies its
// commission into the commission edit. act_Adicionar (Alt+A) appends the row unless the
// representative is listed already; act_Remover (Alt+R) deletes the current one after "Sim";
// act_Fechar (Alt+F) and Esc close.
//
// Rows are written through the data module's LockRecord; messages go through TMensagens.
class TFRateioComissao : public QDialog
{
    Q_OBJECT
public:
    explicit TFRateioComissao(TDM_Cupom& dm, QWidget* parent = nullptr);
    ~TFRateioComissao() override;

    // Shows the dialog modally for the current sale line (installation 7308: only for a service
    // line). Answers whether it was shown; the close goes on either way.
    // `janela`: the screen that opens it (the closing or the sale screen), which the dialog stays
    // over, its values on show.
    static bool VerificarComissoes(TDM_Cupom& dm, QWidget* janela = nullptr);
    // Deletes every split row of the current line (every representative).
    static bool ExcluirComissaoItem(TDM_Cupom& dm);

    QString Titulo1;
    QString Titulo2;

    db::Query& QryListaRepresen() const { return *m_lista; }
    db::Query& QryRepresen() const { return *m_representantes; }
    ui::DBGrid* GrdListaRepresen() const { return m_grid; }
    QAction* act_Adicionar() const { return m_adicionar; }
    QAction* act_Remover() const { return m_remover; }
    QAction* act_Fechar() const { return m_fechar; }
    QString itemDaOF() const { return m_item; }

    void act_AdicionarExecute();
    void act_RemoverExecute();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void FormShow();
    void FormClose();
    void abreLista();
    void escolheRepresentante(int indice);
    void codigoDigitado();
    void atualizaAcoes();
    bool excluiRepresentante(const QString& codigo);

    std::unique_ptr<Ui::TFRateioComissao> m_ui;
    TDM_Cupom& m_dm;
    std::unique_ptr<db::Query> m_lista;
    std::unique_ptr<db::Query> m_representantes;
    ui::DBGrid* m_grid = nullptr;
    ui::ActionList* m_acoes = nullptr;
    QAction* m_adicionar = nullptr;
    QAction* m_remover = nullptr;
    QAction* m_fechar = nullptr;
    QString m_empresa;
    QString m_numero;
    QString m_item;
    QString m_tipoItem;
    bool m_preparado = false;
    bool m_escolhendo = false;
};

} // namespace sarvel
