#pragma once

#include <QDialog>

#include <memory>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace sarvel {

enum class TImpModo { imLaser, imMatricial };
enum class TImpVisualizacao { ivImpressora, ivVideo };

// The print options dialog ("Opções para Impressão"): the message of the document in its label,
// "Modo Impressão:" Laser (0) / Matricial (1) and "Visualização:" Impressora (0) / Vídeo (1).
//
// On show both choices are read from Sarvel.ini [IMPRESSAO] MODO and VISUALIZACAO (default "1";
// a value that is not 0 or 1 counts as the default). "Ok" keeps the choices in FImpModo and
// FImpVisualizacao, writes them back as "0"/"1" and closes Accepted; "Cancelar" (Alt+C) closes
// Rejected and writes nothing. Enter and Esc move the focus (NavegaEnterEsc); Enter on a button
// presses it.
class TfrmOpcoesImpressao : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmOpcoesImpressao(QWidget* parent = nullptr);

    // Creates the dialog with the message, runs it modally (ui::ModalRunner) and hands it back
    // still alive: the caller reads result(), FImpModo and FImpVisualizacao, then frees it.
    static std::unique_ptr<TfrmOpcoesImpressao> OpcoesImpressao(const QString& mensagem);

    TImpModo FImpModo = TImpModo::imMatricial;
    TImpVisualizacao FImpVisualizacao = TImpVisualizacao::ivVideo;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void carrega();
    void btnOkClick();

    QLabel* lblMensagem;
    QButtonGroup* rgModo;
    QButtonGroup* rgVisualizacao;
    QPushButton* btnOk;
    QPushButton* btnCancelar;
};

} // namespace sarvel
