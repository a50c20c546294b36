#pragma once

#include <QDialog>

class QRadioButton;

namespace quintor {

// "Sincronização de Dados": the exchange mode when the company parameter holds none. The radio
// group "Selecione o tipo de Sincronização de Dados" offers "Normal" and "Dropbox"; "&Ok" closes.
// On close the loaded parameter FORMA_DE_SINCRONIA (Parametros(), in memory only, for as long as
// the program runs) becomes "N" or "D"; with no item chosen it stays as it was.
class TfrmSincParametro : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSincParametro(QWidget* parent = nullptr);

    void done(int resultado) override;

private:
    QRadioButton* m_normal;
    QRadioButton* m_dropbox;
};

// The importer of the exchange mode, shown modally: first the mode dialog when the parameter is
// neither "D" nor "N", then TfrmImpDadosD for "D", TfrmImportaDados otherwise.
void ImportaDadosDoModo(QWidget* parent);

} // namespace quintor
