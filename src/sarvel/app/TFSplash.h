#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace sarvel {

// The splash window of the start-up: borderless, on top, centred; "Aguarde Carregando...", a
// progress bar of maximum 100, the version ("Versão: ...") and the flag picture when
// "Imagens\Windows Flag.png" exists beside the program.
class TFSplash : public QWidget
{
    Q_OBJECT
public:
    explicit TFSplash(QWidget* parent = nullptr);
    QProgressBar* ProgressBar() const { return m_barra; }
    void posicao(int valor);

private:
    QProgressBar* m_barra;
    QLabel* m_versao;
};

} // namespace sarvel
