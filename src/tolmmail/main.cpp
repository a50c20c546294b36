// TolmMail: sends a document by e-mail for the counter-sale program (see tolmmail/core/TolmMail.h).
#include "tolmmail/core/TolmMail.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TolmMail"));
    QStringList argumentos = QApplication::arguments();
    argumentos.removeFirst();
    return tolmmail::Executa(argumentos);
}
