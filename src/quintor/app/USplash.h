#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace quintor {

// The start-up splash: borderless, on top, centred, with its progress bar, "Aguarde
// Carregando..." and the version ("Versão: " + VersaoSistema).
class TFSplash : public QWidget
{
    Q_OBJECT
public:
    explicit TFSplash(QWidget* parent = nullptr);
    QProgressBar* cxProgressBar1() const { return m_barra; }
    // Sets the bar and repaints at once.
    void posicao(int valor);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QProgressBar* m_barra;
    QLabel* m_versao;
};

} // namespace quintor
