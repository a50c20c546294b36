#pragma once

#include "quintor/core/Aguarde.h"

#include <QDialog>

class QGroupBox;
class QProgressBar;
class QTextEdit;

namespace quintor {

// The "Aguarde" window: a group box whose caption is the message, a progress bar and the error
// log ("Log de Erros:") under it. Shown (not modal) while the start-up creates the database or
// runs a script; setPosicao() lets pending window messages run.
class TfrmAguarde : public QDialog, public Aguarde
{
    Q_OBJECT
public:
    explicit TfrmAguarde(QWidget* parent = nullptr);

    void setMensagem(const QString& mensagem) override;
    void setMaximo(int maximo) override;
    void setPosicao(int posicao) override;
    QStringList LogErro() const override;
    void setLogErro(const QStringList& linhas) override;
    void mostra() override;

private:
    QGroupBox* m_grupo;
    QProgressBar* m_barra;
    QTextEdit* m_reLog;
};

} // namespace quintor
