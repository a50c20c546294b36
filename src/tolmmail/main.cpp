// TolmMail: sends a document by e-mail for the counter-sale program (see tolmmail/core/TolmMail.h).
#include "tolmmail/core/TolmMail.h"

#include "platform/ui/Translations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    ui::preparaLocalePortugues();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TolmMail"));
    // Qt's own texts (file chooser, buttons) in Portuguese, as in the two programs.
    ui::instalaTraducoesPortugues();
    QStringList argumentos = QApplication::arguments();
    argumentos.removeFirst();
    return tolmmail::Executa(argumentos);
}
