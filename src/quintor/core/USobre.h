#pragma once

#include <QDialog>

class QLabel;

namespace quintor {

// The about box ("Sobre"): the program's title, "Versão: " + VersaoSistema (set when shown), the
// maker's contact lines, a link opened by the desktop's default handler, and "&Ok" to close.
class TFSobre : public QDialog
{
    Q_OBJECT
public:
    explicit TFSobre(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_versao;
};

} // namespace quintor
