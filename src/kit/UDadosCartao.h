#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kit {

// The card of a card payment ("Dados Cartão"): a list of the program's cards register and, where
// the program asks for it, the card number. The list is bound to the card of the current
// instalment: it opens on that card, and "&Ok" writes the chosen card into the instalment when the
// caller holds it in edit or insert state (a stored instalment in browse state is left as it is;
// the caller takes the name and the number through TrazerDados and puts them where they belong).
//
// Keys: Enter moves to the next control (from the number to "&Ok"; on a button it presses it);
// Esc in the number returns to the list, elsewhere it cancels.
class TfrmDadosCartao : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDadosCartao(QWidget* parent = nullptr);
    ~TfrmDadosCartao() override;

    QString NomeCartao() const;
    QString NumeroCartao() const;

    // Shows the dialog modally; true with the chosen name and the typed number on "&Ok", false
    // with both empty otherwise.
    static bool TrazerDados(QString& Cartao, QString& Numero, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cxBtnOkClick();
    QComboBox* cxDBcbCartoes;
    QLineEdit* cxTextEdit1;
    QPushButton* cxBtnOk;
    QPushButton* cxBtnCancela;
};

} // namespace kit
